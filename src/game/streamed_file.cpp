#include "game/streamed_file.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "game/crc32.h"
#include "game/installation_limits.h"
#include "game/rollback_journal.h"

namespace pitboard {
namespace {

const char* const kReadBackDiffers = "the bytes read back differ from those written";

// Hands the bytes of the pieces, in order, to take, at most kCopyPieceBytes
// at a time; a range is read afresh each time.
Status EachPart(const FileSystem& files, const std::vector<FilePiece>& pieces,
                const std::function<Status(const std::string&)>& take) {
  std::string part;
  for (const FilePiece& piece : pieces) {
    if (piece.from.empty()) {
      for (std::size_t done = 0; done < piece.bytes.size(); done += kCopyPieceBytes) {
        if (Status status = take(piece.bytes.substr(done, kCopyPieceBytes)); !status.ok())
          return status;
      }
      continue;
    }
    for (std::uint64_t done = 0; done < piece.length;) {
      const std::uint64_t ask = std::min(kCopyPieceBytes, piece.length - done);
      const Status read = files.ReadBytes(piece.from, piece.offset + done, ask, part);
      if (!read.ok()) return Status::Failure(piece.from + " cannot be read: " + read.error());
      if (part.size() != ask) return Status::Failure(piece.from + " changed while it was copied");
      if (Status status = take(part); !status.ok()) return status;
      done += ask;
    }
  }
  return Status::Ok();
}

}  // namespace

std::uint64_t StreamedSize(const std::vector<FilePiece>& pieces, bool checksum) {
  std::uint64_t size = checksum ? 4 : 0;
  for (const FilePiece& piece : pieces) size += piece.Size();
  return size;
}

Status WriteStreamedFile(FileSystem& files, const std::string& path,
                         const std::vector<FilePiece>& pieces, bool checksum) {
  // One opening makes the file and takes every part, the sync and the
  // reading back: the name is never opened again, so whatever is put at it
  // meanwhile (a link to a file elsewhere) is never written.
  Status status;
  const std::unique_ptr<NewFileWriter> file = files.CreateNewFileWriter(path, status);
  if (!status.ok()) return status;

  // Written in parts of at most kCopyPieceBytes; an empty file is made by
  // one empty part.
  std::string pending;
  bool made = false;
  Crc32 crc;
  auto flush = [&]() -> Status {
    made = true;
    const Status written = file->Append(pending);
    pending.clear();
    return written;
  };
  auto put = [&](const std::string& part) -> Status {
    if (checksum) crc.Add(part);
    pending += part;
    if (pending.size() < kCopyPieceBytes) return Status::Ok();
    return flush();
  };
  status = EachPart(files, pieces, put);
  if (status.ok() && checksum) {
    PutNumber(pending, crc.Value(), 4);
  }
  if (status.ok() && (!pending.empty() || !made)) status = flush();
  if (!status.ok()) return status;

  // Read back against the pieces read again, and nothing after them. Kept,
  // though a read right after the write mostly comes from the page cache:
  // it still catches a write the system took short or wrong (a driver or a
  // network share that reports success) and a source that changed while
  // it was copied, before the journal makes anything depend on the file;
  // at 50 KiB a circuit it costs a few openings, not a second pass of I/O.
  std::uint64_t at = 0;
  std::string back;
  Crc32 again;
  auto compare = [&](const std::string& part) -> Status {
    if (checksum) again.Add(part);
    const Status read = file->ReadBack(at, part.size(), back);
    if (!read.ok()) return read;
    if (back != part) return Status::Failure(kReadBackDiffers);
    at += part.size();
    return Status::Ok();
  };
  status = EachPart(files, pieces, compare);
  if (status.ok() && checksum) {
    std::string trailer;
    PutNumber(trailer, again.Value(), 4);
    status = compare(trailer);
  }
  if (!status.ok()) return status;
  status = file->ReadBack(at, 1, back);
  if (!status.ok()) return status;
  if (!back.empty()) return Status::Failure(kReadBackDiffers);
  status = file->Sync();
  if (!status.ok()) return status;
  return file->Finish();
}

}  // namespace pitboard
