#include "AppLanguage.h"

#include <gtest/gtest.h>

#ifdef VAZUD_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Preferences watchers, timers and queued signals need a running Qt application object.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest does to discover them) must work without a display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    TestApplication app(argc, argv);
    // Tests read the English texts, whatever language the machine runs in.
    InterfaceCatalogues english(QStringLiteral("en"), QLocale::c());
    return RUN_ALL_TESTS();
}
