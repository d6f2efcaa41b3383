#pragma once

#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

// Waits, handling events, until `condition` holds, and fails the test when it never does. Qt's QTRY_*
// macros report only to Qt's own test runner: under gtest a failed one just returns, and the test passes.
#define ASSERT_EVENTUALLY_WITHIN(condition, milliseconds)                                                    \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, milliseconds))                 \
        << "never true: " #condition
#define ASSERT_EVENTUALLY(condition) ASSERT_EVENTUALLY_WITHIN(condition, 5000)
