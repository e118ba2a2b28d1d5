/*
 * Checks the registry script's bytes and how the script reaches the registry editor. The first
 * tests build scripts in memory; the fixture's tests register from a temporary program folder and
 * compare the commands the starter recorded. The script file doubles as the mark that registration
 * was done, so they look at both the file and the starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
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

// Ends each line with a carriage return and a line feed, the last one included.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(RegistryScript, ForCToolsIsTheExactScript) {
  const std::string expected = Lines({
      R"(REGEDIT4)",
      R"()",
      R"([HKEY_CLASSES_ROOT\.trk])",
      R"(@="Track_List")",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_List])",
      R"(@="GP2 Track List")",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_List\shell])",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_List\shell\open])",
      R"(@="")",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_List\shell\open\command])",
      R"(@="C:\\Tools\\pitboard.exe \"%1\"")",
      R"([HKEY_CLASSES_ROOT\.trs])",
      R"(@="Track_Set")",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_Set])",
      R"(@="GP2 Track Set")",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_Set\shell])",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_Set\shell\open])",
      R"(@="")",
      R"()",
      R"([HKEY_CLASSES_ROOT\Track_Set\shell\open\command])",
      R"(@="C:\\Tools\\pitboard.exe \"%1\"")",
  });
  // The folder text takes nine bytes with its backslash doubled and stands in two commands: 540 +
  // 2 * 9 = 558.
  EXPECT_EQ(expected.size(), 558u);
  EXPECT_EQ(RegistryScript("C:\\Tools"), expected);
}

TEST(RegistryScript, DoublesEveryBackslashOfTheFolder) {
  struct Case {
    std::string folder;
    std::string commandLine;
  };
  // A trailing backslash is doubled like the others and the separator still follows, so the
  // drive's root gives four backslashes before pitboard.exe.
  const std::vector<Case> cases = {
      {R"(D:\Games\Tools)", R"(@="D:\\Games\\Tools\\pitboard.exe \"%1\"")"},
      {R"(\\server\share\tools)", R"(@="\\\\server\\share\\tools\\pitboard.exe \"%1\"")"},
      {R"(C:\)", R"(@="C:\\\\pitboard.exe \"%1\"")"},
      {R"(C:\Program Files\Pit)", R"(@="C:\\Program Files\\Pit\\pitboard.exe \"%1\"")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string script = RegistryScript(c.folder);
    // The line breaks on both sides make the search match a whole line, not part of a longer one.
    const std::string line = "\r\n" + c.commandLine + "\r\n";
    const std::size_t first = script.find(line);
    ASSERT_NE(first, std::string::npos) << script;
    EXPECT_NE(script.find(line, first + 1), std::string::npos) << "the track set must carry it too";
    // 540 bytes and the doubled folder text twice.
    const std::size_t doubledFolderLength =
        c.commandLine.size() - std::string(R"(@="\\pitboard.exe \"%1\"")").size();
    EXPECT_EQ(script.size(), 540 + 2 * doubledFolderLength);
  }
}

// Members are initialized in the order they are declared: folder needs temp, and script needs
// folder.
class RegistryEditorTest : public ::testing::Test {
 protected:
  TempFolder temp;
  // A program folder with a blank in its name, which the started command
  // must carry as one argument.
  std::string folder = temp.Join("Program Files");
  std::string script = platform::JoinPath(folder, "pitboard.reg");
  RecordingProgramStarter starter;
  std::unique_ptr<FileSystem> files = MakeLocalFileSystem();

  void SetUp() override { std::filesystem::create_directory(folder); }
};

TEST_F(RegistryEditorTest, FirstStartWritesTheScriptAndStartsTheEditorWithIt) {
  RegisterWithRegistryEditor(folder, *files, starter);
  EXPECT_EQ(ReadFileBytes(script), RegistryScript(folder));
  // One start with two separate elements: the blank in the folder's name must neither split the
  // path nor add quotes.
  EXPECT_EQ(starter.started,
            (std::vector<std::vector<std::string>>{{"c:\\windows\\regedit.exe", script}}));
}

TEST_F(RegistryEditorTest, ExistingScriptMeansRegisteredAlready) {
  temp.Write(platform::JoinPath("Program Files", "pitboard.reg"), "edited by the player");
  RegisterWithRegistryEditor(folder, *files, starter);
  EXPECT_EQ(ReadFileBytes(script), "edited by the player");
  EXPECT_TRUE(starter.started.empty());
}

// The three failures share one folder and one starter, so the checks after them catch a leftover
// from any of them. A partial script would be taken for a finished registration at the next start.
TEST_F(RegistryEditorTest, ScriptThatCannotBeWrittenStartsNothingAndLeavesNothing) {
  {
    SCOPED_TRACE("the folder does not exist");
    RegisterWithRegistryEditor(platform::JoinPath(folder, "gone"), *files, starter);
  }
  {
    SCOPED_TRACE("the write fails");
    testing::FaultyFileSystem faulty;
    faulty.FailChange(1);
    RegisterWithRegistryEditor(folder, faulty, starter);
  }
  {
    SCOPED_TRACE("the write stops halfway");
    testing::FaultyFileSystem halfWriting;
    halfWriting.HalfWriteFiles();
    RegisterWithRegistryEditor(folder, halfWriting, starter);
  }
  EXPECT_TRUE(starter.started.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  // Nothing was recorded, so the next start registers.
  RegisterWithRegistryEditor(folder, *files, starter);
  EXPECT_EQ(ReadFileBytes(script), RegistryScript(folder));
  EXPECT_EQ(starter.started.size(), 1u);
}

// The failed attempt is still recorded, hence one start. As the script stays, a later call would
// find it and not try the editor again.
TEST_F(RegistryEditorTest, EditorThatCannotStartIsSilentAndTheScriptStays) {
  starter.failStarts = true;
  RegisterWithRegistryEditor(folder, *files, starter);
  EXPECT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(ReadFileBytes(script), RegistryScript(folder));
}

}  // namespace
}  // namespace pitboard
