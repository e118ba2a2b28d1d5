#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/registration.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "support/recording_program_starter.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

// Without a registry editor the types go to the user's desktop data, with
// the window program beside this one.
TEST(RegisterLink, GivesTheDesktopTheWindowProgramBesideThisOne) {
  testing::TempFolder data;
  ASSERT_EQ(setenv("XDG_DATA_HOME", data.path().c_str(), 1), 0);
  auto files = MakeLocalFileSystem();
  testing::RecordingProgramStarter starter;

  RegisterLink(*files, starter);
  unsetenv("XDG_DATA_HOME");

  const std::string entry =
      platform::JoinPath(platform::JoinPath(data.path(), "applications"), "pitboard.desktop");
  EXPECT_EQ(testing::ReadFileBytes(entry),
            DesktopEntry(platform::JoinPath(platform::ProgramFolder(), "pitboard")));
  EXPECT_EQ(starter.started.size(), 2u);
  EXPECT_FALSE(files->IsFile(platform::JoinPath(platform::ProgramFolder(), "pitboard.reg")));
}

// The running program's folder comes with its links resolved; the
// package's, from the install prefix, may be spelled through one.
TEST(RegisteredByPackage, KnowsThePackagesFolderThroughALink) {
  testing::TempFolder temp;
  const std::string programs = temp.Join("usr-bin");
  ASSERT_TRUE(std::filesystem::create_directory(programs));
  std::filesystem::create_directory_symlink(programs, temp.Join("bin"));
  const platform::InstalledLayout package{temp.Join("bin"), temp.Join("pitboard"),
                                          temp.Write("pitboard.xml", MimeTypesXml())};
  EXPECT_TRUE(RegisteredByPackage(programs, package, *MakeLocalFileSystem()));
}

}  // namespace
}  // namespace pitboard
