/*
 * Exercises the list of acknowledged components through its roles, as a view would read it.
 * Toggling a row opens its licence text and closes the one open before, and the model's shown()
 * holds the name of the open component or is empty. A second test replaces the built-in components
 * with one whose licence file does not exist.
 */
#include "AcknowledgementsModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Component = Acknowledgements::Component;

QString role(const AcknowledgementsModel& model, int row, AcknowledgementsModel::Role r) {
    return model.data(model.index(row), r).toString();
}

TEST(AcknowledgementsModel, AtMostOneLicenceIsOpenAndPressingAgainClosesIt) {
    // No opener is needed, since this test never opens a website.
    AcknowledgementsModel model(nullptr);
    ASSERT_EQ(model.rowCount(), Acknowledgements::components().size());
    // Moving the open licence from one row to another takes at least two rows.
    ASSERT_GE(model.rowCount(), 2);
    const QString first = role(model, 0, AcknowledgementsModel::NameRole);
    QSignalSpy rowsChanged(&model, &AcknowledgementsModel::dataChanged);

    model.toggle(0);
    EXPECT_EQ(model.shown(), first);
    EXPECT_EQ(role(model, 0, AcknowledgementsModel::ButtonTitleRole), QStringLiteral("Hide License"));
    EXPECT_EQ(role(model, 1, AcknowledgementsModel::ButtonTitleRole), QStringLiteral("Show License"));
    EXPECT_EQ(role(model, 0, AcknowledgementsModel::LicenseTextRole),
              Acknowledgements::components()[0].text());

    // Opening row 1 must close row 0 without a separate press, which is why this press accounts
    // for two changed rows.
    model.toggle(1);
    EXPECT_EQ(model.shown(), role(model, 1, AcknowledgementsModel::NameRole));
    EXPECT_EQ(role(model, 0, AcknowledgementsModel::ButtonTitleRole), QStringLiteral("Show License"));
    EXPECT_FALSE(model.data(model.index(0), AcknowledgementsModel::LicenseShownRole).toBool());

    model.toggle(1);
    EXPECT_EQ(model.shown(), QString());
    EXPECT_EQ(role(model, 1, AcknowledgementsModel::ButtonTitleRole), QStringLiteral("Show License"));
    // Each press redraws the rows it opened or closed: 1, then 2, then 1.
    EXPECT_EQ(rowsChanged.count(), 4);
}

TEST(AcknowledgementsModel, AMissingLicenceFileShowsTheWebsiteAndTheLinkOpensIt) {
    const QUrl site(QStringLiteral("https://example.org/gone"));
    QList<QUrl> opened;
    // The second argument takes the place of the built-in components, so the missing file can be
    // tested without touching the shipped resources.
    AcknowledgementsModel model(
        [&](const QUrl& url) { opened.append(url); },
        {Component{QStringLiteral("Gone"), QStringLiteral("Nothing"), QStringLiteral("MIT License"), site,
                   QStringLiteral("NoSuchFile")}});
    model.toggle(0);
    EXPECT_EQ(role(model, 0, AcknowledgementsModel::LicenseTextRole), site.toString());
    model.openWebsite(0);
    EXPECT_EQ(opened, QList<QUrl>{site});
}

} // namespace
