#include <gtest/gtest.h>
#include <windows.h>
#include <winver.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/program_folder.h"
#include "winui/control_ids.h"
#include "winui/wide_text.h"

namespace pitboard::winui {
namespace {

// pitboard.exe as a player gets it, beside this test.
std::wstring ProgramFile() {
  return WideOfSystemText(platform::JoinPath(platform::ProgramFolder(), "pitboard.exe"));
}

// The text of a resource of the program, read as data.
std::string ResourceText(HMODULE program, LPCWSTR type, LPCWSTR name) {
  const HRSRC found = FindResourceW(program, name, type);
  if (found == nullptr) return "<none>";
  const HGLOBAL loaded = LoadResource(program, found);
  return std::string(static_cast<const char*>(LockResource(loaded)),
                     SizeofResource(program, found));
}

// Windows shows the program's icon in the Explorer, reads its manifest as
// it starts it, and its version resource in the file's properties.
TEST(ProgramResources, CarryTheIconTheManifestAndTheVersion) {
  const std::wstring program = ProgramFile();
  const HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(IDI_PITBOARD), RT_GROUP_ICON), nullptr);
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(IDR_MAIN_MENU), RT_MENU), nullptr);
  const std::string manifest = ResourceText(module, RT_MANIFEST, MAKEINTRESOURCEW(1));
  for (const char* setting : {"Microsoft.Windows.Common-Controls", "PerMonitorV2",
                              "<activeCodePage", ">UTF-8</activeCodePage>"})
    EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
  FreeLibrary(module);

  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> resource(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, resource.data()));
  const auto text = [&](const wchar_t* name) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(resource.data(), key.c_str(), &value, &length) || length == 0)
      return std::string("<none>");
    return Utf8OfWide(static_cast<const wchar_t*>(value));
  };
  EXPECT_EQ(text(L"ProductName"), "Pitboard");
  EXPECT_EQ(text(L"ProductVersion"), PITBOARD_VERSION);
  EXPECT_EQ(text(L"OriginalFilename"), "pitboard.exe");
}

}  // namespace
}  // namespace pitboard::winui
