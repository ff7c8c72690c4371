#include <gtest/gtest.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new corvane::test::IsolatedHomeEnvironment);
    return RUN_ALL_TESTS();
}
