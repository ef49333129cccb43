#pragma once
// An empty folder of the running test's own under the tests' output.
#include <gtest/gtest.h>

#include <filesystem>

namespace text {

inline std::filesystem::path FreshTestFolder(const char* suite)
{
    const std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / suite /
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace text
