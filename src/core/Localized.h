#pragma once

#include <QString>

// Every text the user sees is looked up by its key. The English text and the note for translators
// stand at the call site, so a missing translation shows English rather than a key.
QString localized(const char* key, const char* english, const char* translatorComment);
