#include "game/streamed_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/crc32.h"
#include "game/installation_limits.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::FaultyFileSystem;
using testing::ReadFileBytes;
using testing::TempFolder;

// A file of several pieces: given bytes around a range of a source that
// takes three pieces of the copy.
struct Streamed {
  Streamed() {
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>(i * 7 % 251);
    from = temp.Write("source.dat", source);
    pieces = {FilePiece::Bytes("head"), FilePiece::Range(from, 5, source.size() - 9),
              FilePiece::Bytes("tail")};
    expected = "head" + source.substr(5, source.size() - 9) + "tail";
    Crc32 crc;
    crc.Add(expected);
    for (int i = 0; i < 4; ++i)
      expected.push_back(static_cast<char>((crc.Value() >> (8 * i)) & 0xFF));
  }

  TempFolder temp;
  std::string source = std::string(2 * kCopyPieceBytes + kCopyPieceBytes / 2, '\0');
  std::string from;
  std::vector<FilePiece> pieces;
  std::string expected;
  std::string target = temp.Join("target.new");
};

TEST(StreamedFileTest, WritesThePiecesInPartsAndTheirChecksum) {
  Streamed s;
  FaultyFileSystem files;
  ASSERT_TRUE(WriteStreamedFile(files, s.target, s.pieces, true).ok());
  EXPECT_EQ(ReadFileBytes(s.target), s.expected);
  EXPECT_EQ(StreamedSize(s.pieces, true), s.expected.size());
  // Written in parts of about a piece each, never the whole at once.
  int writes = 0;
  for (const std::string& change : files.changeLog()) writes += change.starts_with("Write");
  EXPECT_EQ(writes, 3);
}

TEST(StreamedFileTest, AFullDiskADamagedWriteOrAShorterSourceFails) {
  Streamed s;
  for (int n = 1; n <= 3; ++n) {
    for (const bool full : {true, false}) {
      SCOPED_TRACE((full ? "full from write " : "damaged write ") + std::to_string(n));
      FaultyFileSystem files;
      if (full)
        files.FullDiskFromChange(n);
      else
        files.CorruptChange(n);
      const Status status = WriteStreamedFile(files, s.target, s.pieces, true);
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.error(),
                full ? "No space left on device" : "the bytes read back differ from those written");
      EXPECT_FALSE(std::filesystem::exists(s.target)) << "no part of the file is left";
    }
  }
  s.temp.Write("source.dat", s.source.substr(0, kCopyPieceBytes));
  FaultyFileSystem files;
  EXPECT_EQ(WriteStreamedFile(files, s.target, s.pieces, false).error(),
            s.from + " changed while it was copied");
}

TEST(StreamedFileTest, AnEntryPutAtTheNameBetweenTwoPartsIsNeverWritten) {
  // Between the first part and the second, the new file's name becomes a
  // hard link to a file outside: no link flag of an opening refuses that.
  Streamed s;
  TempFolder outside;
  const std::string victim = outside.Write("victim.dat", "not the game's");
  FaultyFileSystem files;
  bool swapped = false;
  files.AtChange(2, [&] {
    std::error_code error;
    std::filesystem::remove(s.target, error);
    if (!error) std::filesystem::create_hard_link(victim, s.target, error);
    swapped = !error;
  });
  const Status status = WriteStreamedFile(files, s.target, s.pieces, true);
  EXPECT_TRUE(ReadFileBytes(victim) == "not the game's") << "the outside file is unchanged";
#ifndef _WIN32
  // Windows lets no one remove a name that the writer holds open.
  ASSERT_TRUE(swapped);
  EXPECT_EQ(status.error(), "the new file was replaced while it was written");
  EXPECT_TRUE(std::filesystem::equivalent(s.target, victim)) << "an entry not ours stays";
#else
  static_cast<void>(status);
  static_cast<void>(swapped);
#endif
}

}  // namespace
}  // namespace pitboard
