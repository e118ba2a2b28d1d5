#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/registration.h"
#include "platform/paths.h"
#include "support/folder_snapshot.h"
#include "support/recording_program_starter.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;

// The package's program leaves the types to the package, as long as the
// package's types are there; any other program registers as before, so
// that opening a track list starts that program.
TEST(PackageRegistration, OnlyThePackagesOwnProgramLeavesTheTypesToThePackage) {
  struct Case {
    const char* name;
    bool fromPackageFolder;
    bool packageTypesThere;
    bool layoutKnown;
    bool leftToPackage;
  };
  const Case cases[] = {
      {"the package's program", true, true, true, true},
      {"a build folder's program beside the package", false, true, true, false},
      {"the package's folder without its types", true, false, true, false},
      {"no package layout (an unpacked copy)", true, true, false, false},
  };
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An installed package's folders and a build folder's, side by side.
    const testing::TempFolder temp;
    const platform::InstalledLayout package{temp.Join("bin"), temp.Join("pitboard"),
                                            temp.Join("pitboard.xml")};
    const std::string build = temp.Join("build");
    const std::string userData = temp.Join("home");
    for (const std::string& folder : {package.programFolder, build, userData}) {
      ASSERT_TRUE(files->CreateFolder(folder).ok());
    }
    if (c.packageTypesThere) {
      ASSERT_TRUE(files->WriteFile(package.mimeTypesFile, MimeTypesXml()).ok());
    }
    const std::string program = c.fromPackageFolder ? package.programFolder : build;
    const platform::InstalledLayout layout = c.layoutKnown ? package : platform::InstalledLayout{};

    EXPECT_EQ(RegisteredByPackage(program, layout, *files), c.leftToPackage);
    const testing::Snapshot before = testing::TakeSnapshot(temp.path());
    testing::RecordingProgramStarter starter;
    RegisterLinkIn(program, userData, layout, *files, starter);
    EXPECT_EQ(starter.started.empty(), c.leftToPackage);
    EXPECT_EQ(testing::TakeSnapshot(temp.path()) == before, c.leftToPackage);
  }
}

}  // namespace
}  // namespace pitboard
