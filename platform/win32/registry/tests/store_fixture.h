/*
 * Makes a fresh temporary folder for each test and points both registry roots into it through
 * their override variables, which are removed and the folder deleted after the test.
 */
#pragma once
// Moves both registry roots into a fresh temporary folder for one test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "registry-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        user_root = base / "user";
        machine_root = base / "machine";
        // Set before each test and unset after it, so no test sees another's store.
        setenv("WIN32_REGISTRY_HKCU", user_root.c_str(), 1);
        setenv("WIN32_REGISTRY_HKLM", machine_root.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("WIN32_REGISTRY_HKCU");
        unsetenv("WIN32_REGISTRY_HKLM");
        std::error_code ec;
        // The error_code overload keeps a failing cleanup from throwing out of TearDown.
        std::filesystem::remove_all(base, ec);
    }

    std::filesystem::path base, user_root, machine_root;
};
