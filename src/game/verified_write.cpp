/*
 * Each write is followed by a read of the same place, and success needs both calls to succeed and
 * the bytes to match.
 */
#include "game/verified_write.h"

namespace pitboard {
namespace {

const char* const kReadBackDiffers = "the bytes read back differ from those written";

}  // namespace

Status WriteFileVerified(FileSystem& files, const std::string& path, const std::string& data) {
  Status status = files.WriteFile(path, data);
  if (!status.ok()) return status;
  std::string readBack;
  // One byte more than written shows a file that came out longer.
  status = files.ReadBytes(path, 0, data.size() + 1, readBack);
  if (!status.ok()) return status;
  return readBack == data ? Status::Ok() : Status::Failure(kReadBackDiffers);
}

Status WriteBytesVerified(FileSystem& files, const std::string& path, std::uint64_t offset,
                          const std::string& data) {
  Status status = files.WriteBytes(path, offset, data);
  if (!status.ok()) return status;
  std::string readBack;
  // The file may go on after the written part, so only that length is read; a shorter answer fails
  // the comparison.
  status = files.ReadBytes(path, offset, data.size(), readBack);
  if (!status.ok()) return status;
  return readBack == data ? Status::Ok() : Status::Failure(kReadBackDiffers);
}

}  // namespace pitboard
