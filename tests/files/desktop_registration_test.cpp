/*
 * Checks how the program registers itself and its two file types with a Linux desktop. The first
 * tests look at the generated texts alone; the fixture then runs RegisterWithDesktop on a
 * temporary data folder, with a starter that records the update commands. The desktop entry
 * doubles as the mark of a finished registration: while it exists nothing is done again, so a
 * failed attempt must not leave one behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/registration.h"
#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/recording_program_starter.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::ReadFileBytes;
using testing::RecordingProgramStarter;
using testing::TempFolder;

// The value of key in a desktop entry, or "<none>".
std::string KeyValue(const std::string& entry, const std::string& key) {
  // The line break and "=" pin the whole key: without the break, "Type" would also match inside
  // "MimeType=".
  const std::string start = "\n" + key + "=";
  const std::size_t at = entry.find(start);
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + start.size();
  // On a last line without a line break find returns npos; the count is then huge and substr stops
  // at the end of the text.
  return entry.substr(from, entry.find('\n', from) - from);
}

TEST(DesktopEntry, NamesBothTypesAndQuotesTheProgramPathForExec) {
  struct Case {
    std::string programPath;
    std::string exec;
  };
  // The expected values are raw strings, so their backslashes count as written. In the last case
  // the path holds a real line break, and the entry must hold a backslash and an n instead.
  const std::vector<Case> cases = {
      {"/opt/pitboard/pitboard", R"("/opt/pitboard/pitboard" %f)"},
      {"/home/a b/pitboard", R"("/home/a b/pitboard" %f)"},
      // Inside quotes " ` $ and \ take a backslash, % is doubled, and the
      // string escape then doubles every backslash once more.
      {R"(/x/"q"/`c`/$HOME/50%/back\slash/pitboard)",
       R"("/x/\\"q\\"/\\`c\\`/\\$HOME/50%%/back\\\\slash/pitboard" %f)"},
      {"/x/new\nline/pitboard", R"("/x/new\nline/pitboard" %f)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programPath);
    const std::string entry = DesktopEntry(c.programPath);
    // rfind with position 0 can match only at the very start, so nothing may precede the group
    // header.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_EQ(KeyValue(entry, "Exec"), c.exec);
    EXPECT_EQ(KeyValue(entry, "Type"), "Application");
    EXPECT_EQ(KeyValue(entry, "MimeType"),
              "application/x-gp2-track-list;application/x-gp2-track-set;");
  }
}

// A program registering itself has no icon installed; the package's entry
// names the icon of the theme.
TEST(DesktopEntry, NamesAnIconOnlyWhenGivenOne) {
  EXPECT_EQ(KeyValue(DesktopEntry("/usr/bin/pitboard"), "Icon"), "<none>");
  const std::string entry = DesktopEntry("/usr/bin/pitboard", "pitboard");
  EXPECT_EQ(KeyValue(entry, "Icon"), "pitboard");
  EXPECT_EQ(KeyValue(entry, "Exec"), R"("/usr/bin/pitboard" %f)");
}

TEST(MimeTypes, GiveEachTypeItsGlob) {
  const std::string xml = MimeTypesXml();
  for (const auto& [type, glob] : std::vector<std::pair<std::string, std::string>>{
           {"application/x-gp2-track-list", "*.trk"}, {"application/x-gp2-track-set", "*.trs"}}) {
    SCOPED_TRACE(type);
    const std::size_t at = xml.find("<mime-type type=\"" + type + "\">");
    ASSERT_NE(at, std::string::npos) << xml;
    // The search for the glob ends with this type's element; otherwise the pattern of the other
    // type could satisfy it.
    const std::size_t end = xml.find("</mime-type>", at);
    EXPECT_NE(xml.substr(at, end - at).find("<glob pattern=\"" + glob + "\"/>"), std::string::npos);
  }
}

// Member order matters: data is built from temp, and the two file paths from data through Path().
// Declaring them in another order would read members that are not yet constructed.
class DesktopRegistrationTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& folder, const std::string& name) const {
    return platform::JoinPath(platform::JoinPath(data, folder), name);
  }

  TempFolder temp;
  // Missing, with a missing folder above it.
  std::string data = platform::JoinPath(temp.Join("home"), "share");
  std::string program = "/opt/pitboard/pitboard";
  std::string mimePackage = Path("mime", platform::JoinPath("packages", "pitboard.xml"));
  std::string desktopEntry = Path("applications", "pitboard.desktop");
  RecordingProgramStarter starter;
  std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
};

TEST_F(DesktopRegistrationTest, FirstStartWritesTypesAndEntryAndUpdatesTheDesktop) {
  RegisterWithDesktop(data, program, *files, starter);
  EXPECT_EQ(ReadFileBytes(mimePackage), MimeTypesXml());
  EXPECT_EQ(ReadFileBytes(desktopEntry), DesktopEntry(program));
  // The order is checked too: the MIME database first, then the desktop database, each with its
  // own folder below data.
  EXPECT_EQ(starter.started,
            (std::vector<std::vector<std::string>>{
                {"update-mime-database", platform::JoinPath(data, "mime")},
                {"update-desktop-database", platform::JoinPath(data, "applications")}}));
}

TEST_F(DesktopRegistrationTest, ExistingDesktopEntryMeansRegisteredAlready) {
  // An ofstream creates no folders, so they must exist before the entry is written.
  std::filesystem::create_directories(std::filesystem::path(desktopEntry).parent_path());
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // registration looks for it.
  std::ofstream(desktopEntry) << "edited by the player";
  RegisterWithDesktop(data, program, *files, starter);
  EXPECT_EQ(ReadFileBytes(desktopEntry), "edited by the player");
  EXPECT_FALSE(std::filesystem::exists(mimePackage));
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(DesktopRegistrationTest, AnyFailingStepIsSilentAndRecordsNothing) {
  // Each attempt starts from nothing, so that its steps are counted alike.
  auto dataOfAttempt = [&](int attempt) {
    return platform::JoinPath(temp.Join("attempt" + std::to_string(attempt)), "share");
  };
  testing::FaultyFileSystem counting;
  // A run without a fault only counts the changes a registration makes, so that the loop below can
  // let each of them fail once.
  RegisterWithDesktop(dataOfAttempt(0), program, counting, starter);
  const int steps = counting.changes();
  // With no steps the loop would not run and the test would pass without checking anything.
  ASSERT_GT(steps, 0);
  starter.started.clear();

  for (int failing = 1; failing <= steps; ++failing) {
    SCOPED_TRACE("step " + std::to_string(failing) + " fails");
    const std::string attemptData = dataOfAttempt(failing);
    testing::FaultyFileSystem faulty;
    faulty.FailChange(failing);
    RegisterWithDesktop(attemptData, program, faulty, starter);
    // A leftover entry would count as registered, and the next start would never finish the job.
    EXPECT_FALSE(std::filesystem::exists(
        platform::JoinPath(platform::JoinPath(attemptData, "applications"), "pitboard.desktop")));
    EXPECT_TRUE(starter.started.empty());

    // Nothing recorded: the next start registers.
    RegisterWithDesktop(attemptData, program, *files, starter);
    EXPECT_EQ(starter.started.size(), 2u);
    starter.started.clear();
  }
}

TEST_F(DesktopRegistrationTest, UpdatersThatCannotStartAreSilent) {
  starter.failStarts = true;
  RegisterWithDesktop(data, program, *files, starter);
  // Both commands were tried: a failed start of the first does not keep the second from being
  // started.
  EXPECT_EQ(starter.started.size(), 2u);
  EXPECT_EQ(ReadFileBytes(desktopEntry), DesktopEntry(program));
}

TEST_F(DesktopRegistrationTest, NoDataFolderDoesNothing) {
  // Only the argument is empty. No folder may be made up in its place, and no updater is started.
  RegisterWithDesktop("", program, *files, starter);
  EXPECT_TRUE(starter.started.empty());
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

}  // namespace
}  // namespace pitboard
