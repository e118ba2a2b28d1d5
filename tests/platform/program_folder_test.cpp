#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pitboard::platform {
namespace {

// The test programs lie in the bin folder, beside the shipped dictionary.
TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  namespace fs = std::filesystem;
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::path(folder).is_absolute());
  EXPECT_TRUE(fs::equivalent(folder, PITBOARD_BINARY_DIR)) << folder;
  EXPECT_NE(folder.back(), '/');
  EXPECT_NE(folder.back(), '\\');
}

}  // namespace
}  // namespace pitboard::platform
