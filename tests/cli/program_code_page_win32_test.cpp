#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/wide_text_win32.h"
#include "support/temp_folder.h"

namespace pitboard::testing {
namespace {

// A text of this program's code page (1252: it has no manifest) in UTF-16.
std::wstring Wide(const std::string& text) { return platform::WideOf(CP_ACP, text); }

// Runs the built pitboard-cli.exe through the system's shell with a command
// line in UTF-16, which holds letters of every code page.
int RunProgram(const std::wstring& arguments) {
  const std::wstring program = Wide(platform::JoinPath(platform::ProgramFolder(), "pitboard-cli"));
  return _wsystem((program + L" " + arguments).c_str());
}

// pitboard-cli.exe takes UTF-8 for its code page, as pitboard.exe does: a
// name outside the system's code page (1252) reaches it whole, and its
// track lists are what pitboard.exe reads.
TEST(ProgramCodePageTest, TheToolTakesAndStoresNamesOfEveryCodePage) {
  TempFolder temp;
  const std::string list = temp.Join("season.trk");
  const std::wstring folder = Wide(temp.path()) + L"\\";
  const std::wstring cote = folder + L"c\u00F4te.dat";
  const std::wstring lodz = folder + L"\u0141\u00F3d\u017A.dat";
  ASSERT_EQ(RunProgram(L"make-list \"" + Wide(list) + L"\" \"" + cote + L"\" \"" + lodz + L"\""),
            0);
  // côte.dat in code page 1252, Łódź.dat in UTF-8.
  const std::string bytes = ReadFileBytes(list);
  EXPECT_NE(bytes.find(temp.path() + "\\c\xF4te.dat"), std::string::npos);
  EXPECT_NE(bytes.find(temp.path() + "\\\xC5\x81\xC3\xB3"
                                     "d\xC5\xBA.dat"),
            std::string::npos);

  const std::string output = temp.Join("listed.txt");
  ASSERT_EQ(RunProgram(L"list \"" + Wide(list) + L"\" > \"" + Wide(output) + L"\""), 0);
  std::string listed = ReadFileBytes(output);
  listed.erase(std::remove(listed.begin(), listed.end(), '\r'), listed.end());
  EXPECT_EQ(listed, temp.path() + "\\c\xC3\xB4te.dat\n" + temp.path() +
                        "\\\xC5\x81\xC3\xB3"
                        "d\xC5\xBA.dat\n");
}

}  // namespace
}  // namespace pitboard::testing
