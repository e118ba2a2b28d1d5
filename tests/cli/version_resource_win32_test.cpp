/*
 * Reads the version resource of the built pitboard-cli.exe and compares it with PITBOARD_VERSION,
 * first as texts and then as the packed numbers. The program must lie in the test program's own
 * folder. The resource is loaded once into a buffer, and both lookups return pointers into it, so
 * the buffer must outlive them.
 */
#define WIN32_LEAN_AND_MEAN
#include <gtest/gtest.h>
#include <windows.h>
#include <winver.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard {
namespace {

// A text of the version resource's US English Unicode table, or "<none>".
std::string VersionText(const std::vector<char>& resource, const char* name) {
  const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(resource.data(), key.c_str(), &value, &length) || length == 0)
    return "<none>";
  // Copied into a string here, so the result does not depend on the buffer.
  return static_cast<const char*>(value);
}

// Windows shows these in the program file's properties; the zip's players
// see which version they unpacked.
TEST(VersionResource, NamesTheProductAndTheVersionOfTheTool) {
  const std::string program = platform::JoinPath(platform::ProgramFolder(), "pitboard-cli.exe");
  const DWORD size = GetFileVersionInfoSizeA(program.c_str(), nullptr);
  ASSERT_GT(size, 0u) << program << " has no version resource";
  std::vector<char> resource(size);
  ASSERT_TRUE(GetFileVersionInfoA(program.c_str(), 0, size, resource.data()));

  EXPECT_EQ(VersionText(resource, "ProductName"), "Pitboard");
  EXPECT_EQ(VersionText(resource, "ProductVersion"), PITBOARD_VERSION);
  EXPECT_EQ(VersionText(resource, "FileVersion"), PITBOARD_VERSION);
  EXPECT_EQ(VersionText(resource, "OriginalFilename"), "pitboard-cli.exe");

  // The numbers that Windows compares: 1.1.0 is 1, 1, 0, 0.
  void* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(resource.data(), "\\", &fixed, &length));
  // The size is checked before the cast, so that the fields read below lie within the block.
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  const std::string numbers = std::to_string(HIWORD(info->dwProductVersionMS)) + "." +
                              std::to_string(LOWORD(info->dwProductVersionMS)) + "." +
                              std::to_string(HIWORD(info->dwProductVersionLS)) + "." +
                              std::to_string(LOWORD(info->dwProductVersionLS));
  // The added ".0" means that PITBOARD_VERSION must have exactly three parts.
  EXPECT_EQ(numbers, std::string(PITBOARD_VERSION) + ".0");
}

}  // namespace
}  // namespace pitboard
