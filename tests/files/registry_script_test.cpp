/*
 * Checks the text of the registry script that ties .trk and .trs files to pitboard.exe, and the
 * step that writes it and hands it to the registry editor. The script tests build the expected
 * lines by hand and compare them with the generated bytes, first in the REGEDIT4 form and then in
 * the Unicode form. The editor tests work on a temporary program folder with a starter that
 * records commands. The rule behind them is that an existing pitboard.reg counts as registered, so
 * a failed write must leave no file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/registration.h"
#include "platform/code_page_1252.h"
#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/recording_program_starter.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::ReadFileBytes;
using testing::RecordingProgramStarter;
using testing::TempFolder;

// Ends every line with CR LF, the last one too, so a search for a line between two line ends also
// finds the final command.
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
  // The folder's text enters twice, once per file type: C:\\Tools with its backslash doubled is 9
  // characters, and 540 + 2 * 9 = 558.
  EXPECT_EQ(expected.size(), 558u);
  EXPECT_EQ(RegistryScript("C:\\Tools"), expected);
}

TEST(RegistryScript, DoublesEveryBackslashOfTheFolder) {
  struct Case {
    std::string folder;
    std::string commandLine;
  };
  // The last folder already ends in a backslash. It is doubled like any other and the separator
  // still follows, so four backslashes stand before the program name.
  const std::vector<Case> cases = {
      {R"(D:\Games\Tools)", R"(@="D:\\Games\\Tools\\pitboard.exe \"%1\"")"},
      {R"(\\server\share\tools)", R"(@="\\\\server\\share\\tools\\pitboard.exe \"%1\"")"},
      {R"(C:\)", R"(@="C:\\\\pitboard.exe \"%1\"")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string script = RegistryScript(c.folder);
    // The line ends on both sides make the search match a whole line, not a command with something
    // before or after it.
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

// The script with its two command values, in ASCII but for the command.
std::string ScriptWith(const std::string& header, const std::string& command) {
  return Lines({
      header,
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
      command,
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
      command,
  });
}

// A script in UTF-16 LE after its byte-order mark, as the registry editor
// reads it.
std::u16string Utf16Of(const std::string& script) {
  std::u16string text;
  // Starts at 2 to skip the byte-order mark and takes the low byte first, so 41 01 becomes U+0141.
  // The casts to unsigned char keep bytes from 0x80 up from turning negative and spoiling the
  // other half. An odd last byte would be dropped without notice.
  for (std::size_t i = 2; i + 1 < script.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(script[i]) |
                                  static_cast<unsigned char>(script[i + 1]) << 8);
  return text;
}

// Copies each char as one UTF-16 unit, which is right only for ASCII.
std::u16string Widened(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// On a system of code page 1252 (most Western ones): the REGEDIT4 script
// where its bytes hold the folder, the Unicode script where they cannot;
// the program's path in double quotes where the folder has a blank.
TEST(RegistryScript, ForAFolderOutsideTheCodePageIsUnicodeAndForABlankQuotesTheProgram) {
  // Folders are given in UTF-8, while the REGEDIT4 command holds the single byte F4 for the two
  // bytes C3 B4. The literals are split before the "d" because it is a hex digit and would
  // otherwise be read as part of the escape.
  const struct {
    const char* what;
    std::string folder;
    std::string regedit4Command;  // empty: the Unicode script
    std::u16string unicodeCommand;
  } cases[] = {
      {"fits, no blank",
       "D:\\Jeux\\C\xC3\xB4te",  // Côte
       "@=\"D:\\\\Jeux\\\\C\xF4te\\\\pitboard.exe \\\"%1\\\"\"",
       {}},
      {"fits, a blank",
       R"(C:\Program Files\Pit)",
       R"(@="\"C:\\Program Files\\Pit\\pitboard.exe\" \"%1\"")",
       {}},
      {"outside the code page, no blank",
       "C:\\GP2\\\xC5\x81\xC3\xB3"
       "d\xC5\xBA\xF0\x9F\x8F\x81",  // Łódź and a chequered flag
       "", uR"(@="C:\\GP2\\Łódź🏁\\pitboard.exe \"%1\"")"},
      {"outside the code page, a blank",
       "C:\\Program Files\\\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "", uR"(@="\"C:\\Program Files\\Łódź\\pitboard.exe\" \"%1\"")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The conversion is passed in, so the outcome does not hang on the code page of the machine
    // running the test.
    const std::string script = RegistryScriptIn(c.folder, platform::Utf8InCodePage1252);
    if (!c.regedit4Command.empty()) {
      EXPECT_EQ(script, ScriptWith("REGEDIT4", c.regedit4Command));
      continue;
    }
    EXPECT_EQ(script.substr(0, 2), "\xFF\xFE");
    // Checked before decoding, since Utf16Of would hide a stray last byte.
    ASSERT_EQ(script.size() % 2, 0u);
    // A bare "@" holds the place of both commands, because ScriptWith takes only bytes and these
    // commands are not ASCII.
    std::u16string expected = Widened(ScriptWith("Windows Registry Editor Version 5.00", "@"));
    // Only the placeholders are lines of "@" alone; the other default values go on with "=".
    // Position at + 2 steps over the CR LF, and the inserted command starts with "@=", so it is
    // not found again.
    for (std::size_t at = expected.find(u"\r\n@\r\n"); at != std::u16string::npos;
         at = expected.find(u"\r\n@\r\n", at + 1))
      expected.replace(at + 2, 1, c.unicodeCommand);
    EXPECT_EQ(Utf16Of(script), expected);
  }
}

// The members build on each other in the order they are declared: folder needs temp, and script
// needs folder.
class RegistryEditorTest : public ::testing::Test {
 protected:
  TempFolder temp;
  // A program folder with a blank in its name, which the started command
  // must carry as one argument.
  std::string folder = temp.Join("Program Files");
  std::string script = platform::JoinPath(folder, "pitboard.reg");
  RecordingProgramStarter starter;
  std::unique_ptr<FileSystem> files = MakeLocalFileSystem();

  // Without the folder no script could be written, and the tests that expect one would fail.
  void SetUp() override { std::filesystem::create_directory(folder); }
};

TEST_F(RegistryEditorTest, FirstStartWritesTheScriptAndStartsTheEditorWithIt) {
  RegisterWithRegistryEditor(folder, *files, starter);
  // The expected text comes from the generator itself, so this shows only that it reached the file
  // whole; its wording is pinned by the tests above.
  EXPECT_EQ(ReadFileBytes(script), RegistryScript(folder));
  EXPECT_EQ(starter.started,
            (std::vector<std::vector<std::string>>{{"c:\\windows\\regedit.exe", script}}));
}

TEST_F(RegistryEditorTest, ExistingScriptMeansRegisteredAlready) {
  // Write takes a path relative to the temporary folder, so this is the same file as script. Its
  // text differs from a generated script, which shows that existence alone decides.
  temp.Write(platform::JoinPath("Program Files", "pitboard.reg"), "edited by the player");
  RegisterWithRegistryEditor(folder, *files, starter);
  EXPECT_EQ(ReadFileBytes(script), "edited by the player");
  EXPECT_TRUE(starter.started.empty());
}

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
  // The three failures share one starter, so one check covers them all. It has to come before the
  // successful run below, which adds a start and a file.
  EXPECT_TRUE(starter.started.empty());
  // A half-written script left here would make the next start believe the types are registered.
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  // Nothing was recorded, so the next start registers.
  RegisterWithRegistryEditor(folder, *files, starter);
  EXPECT_EQ(ReadFileBytes(script), RegistryScript(folder));
  EXPECT_EQ(starter.started.size(), 1u);
}

TEST_F(RegistryEditorTest, EditorThatCannotStartIsSilentAndTheScriptStays) {
  starter.failStarts = true;
  RegisterWithRegistryEditor(folder, *files, starter);
  // The starter records the attempt even though it fails, so a count of one also shows that it is
  // not repeated.
  EXPECT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(ReadFileBytes(script), RegistryScript(folder));
}

}  // namespace
}  // namespace pitboard
