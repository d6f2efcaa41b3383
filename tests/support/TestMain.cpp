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
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
