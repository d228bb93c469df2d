#include <gtest/gtest.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read what they need through LogCapture; keep the console quiet.
    vz::Log::SetConsole(false);
    return RUN_ALL_TESTS();
}
