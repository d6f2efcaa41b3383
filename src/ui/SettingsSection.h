#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The sections of the settings window, in the order of its sidebar.
namespace SettingsSections {
Q_NAMESPACE

enum class SettingsSection { general, translate, openAI, privacy, about };
Q_ENUM_NS(SettingsSection)

// The sidebar's and the header's title.
QString title(SettingsSection section);
// The symbol name the sidebar draws beside the title.
QString symbol(SettingsSection section);
// Every section, in sidebar order.
QList<SettingsSection> all();
// The section whose case name is `name` ("openAI"); absent for any other text.
std::optional<SettingsSection> fromName(const QString& name);

} // namespace SettingsSections

using SettingsSection = SettingsSections::SettingsSection;
