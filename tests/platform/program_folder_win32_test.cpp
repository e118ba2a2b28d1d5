/*
 * Checks how a program's folder is cut from its file path, first on a table of made-up paths, then
 * on the running program, whose folder must lead to a real dictionary file.
 */
#include "platform/program_folder_win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard::platform {
namespace {

TEST(FolderOfProgramFile, KeepsTheBackslashOnlyAtADrivesRoot) {
  struct Case {
    const char* programFile;
    const char* folder;
  };
  // "C:" without its backslash would mean the current folder of that drive, so "C:\pitboard.exe"
  // must give "C:\". A bare name has no folder to cut off and gives ".".
  const std::vector<Case> cases = {
      {"C:\\Tools\\pitboard.exe", "C:\\Tools"},
      {"D:\\Games\\GP2 Tools\\pitboard.exe", "D:\\Games\\GP2 Tools"},
      {"C:\\pitboard.exe", "C:\\"},
      {"\\\\server\\share\\pitboard.exe", "\\\\server\\share"},
      {"\\\\server\\share\\tools\\pitboard.exe", "\\\\server\\share\\tools"},
      {"pitboard.exe", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programFile);
    EXPECT_EQ(FolderOfProgramFile(c.programFile), c.folder);
  }
}

// The dictionary is found as the program's folder, a backslash and its name.
TEST(ProgramFolder, HoldsTheShippedDictionary) {
  const std::string folder = ProgramFolder();
  EXPECT_EQ(folder.find('/'), std::string::npos) << folder;
  EXPECT_TRUE(MakeLocalFileSystem()->IsFile(JoinPath(folder, "language.dic"))) << folder;
}

}  // namespace
}  // namespace pitboard::platform
