// The track list and the registry script as pitboard.exe and pitboard-cli.exe
// write them: this program runs with their code page, UTF-8 (it links the
// tool's manifest), on a system whose own code page is 1252.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/registration.h"
#include "files/track_list.h"
#include "platform/paths.h"
#include "support/circuit_files.h"
#include "support/recording_program_starter.h"
#include "support/row_texts.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TextsOf;

const std::string kCote = "c\xC3\xB4te.dat";  // côte.dat
const std::string kLodz =
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA.dat";  // Łódź.dat, Polish

class StoredTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)) << "the manifest's code page was not taken";
  }

  std::string Circuit(const std::string& file, const std::string& name) {
    return temp.Write(file, testing::HeaderCircuitFile({name, "Country", "Editor", "Author", "1998",
                                                        "Event", "Description", "60"}));
  }

  TempFolder temp;
  std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  Language language{Edition::English, temp.Join("language.dic")};
  TrackInfo info;
};

// The accented name goes in code page 1252, as older programs read it; the
// Polish one, which that code page cannot hold, in UTF-8; both come back.
TEST_F(StoredTextsTest, ATrackListKeepsNamesInAndOutsideTheSystemsCodePage) {
  const std::vector<std::string> paths = {Circuit(kCote, "Cote"), Circuit(kLodz, "Lodz")};
  const std::string list = temp.Join("season.trk");
  ASSERT_TRUE(SaveTrackList(list, paths, *files).ok());

  const std::string bytes = ReadFileBytes(list);
  EXPECT_NE(bytes.find(temp.Join("c\xF4te.dat")), std::string::npos);
  EXPECT_EQ(bytes.find(kCote), std::string::npos);
  EXPECT_NE(bytes.find(temp.Join(kLodz)), std::string::npos);

  const OpenedTrackList opened = OpenTrackSet(list, info, language, *files);
  ASSERT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_EQ(PathsOf(opened.rows), paths);
  EXPECT_EQ(TextsOf(opened.rows),
            (std::vector<std::string>{"Cote, Country, 1998", "Lodz, Country, 1998"}));
}

// A list that pitboard-cli.exe or an older program wrote in code page 1252
// finds its circuit.
TEST_F(StoredTextsTest, AnOlderProgramsTrackListFindsItsCircuits) {
  const std::string circuit = Circuit(kCote, "Cote");
  const std::string older = temp.Join("c\xF4te.dat");
  const std::string list = temp.Join("older.trk");
  const std::string bytes = {'\x01', '\0', static_cast<char>(older.size() & 0xFF),
                             static_cast<char>(older.size() >> 8)};
  temp.Write("older.trk", bytes + older);

  const OpenedTrackList opened = OpenTrackSet(list, info, language, *files);
  ASSERT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_EQ(PathsOf(opened.rows), std::vector<std::string>{circuit});
  ASSERT_EQ(opened.rows.size(), 1u);
  EXPECT_FALSE(opened.rows[0].missing);
}

// The registry editor reads a REGEDIT4 script in the system's code page,
// and its Unicode script whatever that is.
TEST_F(StoredTextsTest, TheRegistryScriptNamesTheFolderInTheSystemsCodePageOrInUnicode) {
  const std::string script = RegistryScript("C:\\Jeux\\Pitboard c\xC3\xB4t\xC3\xA9");
  EXPECT_EQ(script.rfind("REGEDIT4\r\n", 0), 0u) << script;
  EXPECT_NE(
      script.find("@=\"\\\"C:\\\\Jeux\\\\Pitboard c\xF4t\xE9\\\\pitboard.exe\\\" \\\"%1\\\"\"\r\n"),
      std::string::npos)
      << script;

  // Łódź: letters that code page 1252 lacks.
  const std::string unicode = RegistryScript("C:\\" + kLodz.substr(0, kLodz.size() - 4));
  const std::wstring wide(reinterpret_cast<const wchar_t*>(unicode.data() + 2),
                          (unicode.size() - 2) / 2);
  EXPECT_EQ(unicode.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(wide.rfind(L"Windows Registry Editor Version 5.00\r\n", 0), 0u);
  EXPECT_NE(wide.find(L"\r\n@=\"C:\\\\\u0141\u00F3d\u017A\\\\pitboard.exe \\\"%1\\\"\"\r\n"),
            std::wstring::npos);
}

// The first start in a folder that code page 1252 cannot name writes the
// Unicode script there and hands it to the registry editor.
TEST_F(StoredTextsTest, TheFirstStartInAFolderOutsideTheCodePageRegistersInUnicode) {
  const std::string folder = temp.Join("Pit " + kLodz.substr(0, kLodz.size() - 4));
  ASSERT_TRUE(files->CreateFolder(folder).ok());
  testing::RecordingProgramStarter starter;
  RegisterWithRegistryEditor(folder, *files, starter);

  const std::string script = platform::JoinPath(folder, "pitboard.reg");
  const std::optional<std::uint64_t> length = files->FileLength(script);
  ASSERT_TRUE(length.has_value());
  std::string bytes;
  ASSERT_TRUE(files->ReadBytes(script, 0, *length, bytes).ok());
  EXPECT_EQ(bytes, RegistryScript(folder));
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(starter.started,
            (std::vector<std::vector<std::string>>{{"c:\\windows\\regedit.exe", script}}));
}

}  // namespace
}  // namespace pitboard
