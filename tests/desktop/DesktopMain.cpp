#include <gtest/gtest.h>

#include "DesktopSession.h"

// The tests run on a display of their own with a window manager; listing them starts none.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const DesktopSession session;
    return RUN_ALL_TESTS();
}
