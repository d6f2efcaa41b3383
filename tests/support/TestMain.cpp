#include <QCoreApplication>

#include <gtest/gtest.h>

// Preferences watchers, timers and queued signals need a running Qt application object.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
