#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// One piece of a file to be written: bytes given here, or length bytes of
// the file from, read at offset when the piece is written.
struct FilePiece {
  std::string bytes;
  std::string from;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;

  static FilePiece Bytes(std::string bytes) { return {std::move(bytes), {}, 0, 0}; }
  static FilePiece Range(std::string from, std::uint64_t offset, std::uint64_t length) {
    return {{}, std::move(from), offset, length};
  }
  std::uint64_t Size() const { return from.empty() ? bytes.size() : length; }
};

// Writes the pieces one after the other into a new file at path, through
// pieces of kCopyPieceBytes at most, so that memory holds a few of them
// whatever the size of the file; with checksum, the CRC-32 of everything
// before it follows. Then reads the file back against its pieces, read
// again: a file that holds anything else (a full disk, a failing medium, a
// source that changed under the copy) fails. Last, puts it on the disk.
// All of it goes through the one opening that made the file
// (FileSystem::CreateNewFileWriter); a failure removes the file.
Status WriteStreamedFile(FileSystem& files, const std::string& path,
                         const std::vector<FilePiece>& pieces, bool checksum);

// The size of the file that WriteStreamedFile makes of the pieces.
std::uint64_t StreamedSize(const std::vector<FilePiece>& pieces, bool checksum);

}  // namespace pitboard
