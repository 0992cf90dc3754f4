#pragma once
// A fixture with an empty folder of its own for each test, removed after it.
// The folder is named after the process, suite and test, so binaries and
// shards running side by side never share one.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace test {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("brenvo-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

}  // namespace test
