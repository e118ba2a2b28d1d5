/*
 * Passes file operations on to the machine's file system and puts the chosen faults in their way.
 * A changing operation first calls NextChange, which counts and logs it and may fail it or end the
 * process; only then does the operation look at the damage and full-disk settings, which compare
 * against the count just reached. Reads are counted per path and fail for the paths marked
 * unreadable. The nested Writer follows the same course for each piece of a new file. The change
 * counter and log have no lock, so changes must come from one thread at a time.
 */
#include "support/faulty_file_system.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/paths.h"

namespace pitboard::testing {

namespace {
const char* const kInjected = "injected failure";
const char* const kNoSpace = "No space left on device";
}  // namespace

FaultyFileSystem::FaultyFileSystem() : real_(MakeLocalFileSystem()) {}

// Counting starts at 1, so a setting left at 0 matches no change. The count goes up before any
// check and also for changes that then fail, which keeps numbers found in a faultless run valid up
// to the first fault. When several faults name the same change, ending the process comes first,
// then the signal, the action and the failure.
Status FaultyFileSystem::NextChange(const char* operation, const std::string& path,
                                    const std::string* data, std::uint64_t offset, bool whole) {
  if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
  ++changes_;
  changeLog_.push_back(std::string(operation) + " " + path);
  if (changes_ == exitAt_) {
    if (tornExit_ && data != nullptr) {
      // Rounds down: of 5 bytes, 2 are written. A whole write puts them in as the file's content,
      // any other at its offset.
      const std::string half = data->substr(0, data->size() / 2);
      // What the write leaves does not matter: the process ends here.
      if (whole)
        static_cast<void>(real_->WriteFile(path, half));
      else
        static_cast<void>(real_->WriteBytes(path, offset, half));
    }
    // Runs no destructors or exit handlers, so files left half done stay on disk as a killed
    // program would leave them.
    std::_Exit(kKilledExitStatus);
  }
  // Raised before the change is made: the handler only notes it, and the
  // change goes ahead.
  if (changes_ == raiseAt_) std::raise(signal_);
  if (changes_ == actionAt_) action_();
  if (changes_ == failAt_) return Status::Failure(kInjected);
  if (failFrom_ > 0 && changes_ >= failFrom_) return Status::Failure("medium gone");
  return Status::Ok();
}

std::string FaultyFileSystem::Damaged(std::string data) {
  if (data.empty()) return "x";
  // XOR with a nonzero value always changes the byte, and the length stays the same, so only a
  // check of the content can notice. Of 5 bytes the one at index 2 changes. Empty data has no byte
  // to alter, so it becomes one byte instead.
  data[data.size() / 2] = static_cast<char>(data[data.size() / 2] ^ 0x5A);
  return data;
}

// Questions about names and kinds go straight through: they are not counted and succeed or fail as
// the real file system has it, even for paths whose reads fail.
bool FaultyFileSystem::IsFile(const std::string& path) const { return real_->IsFile(path); }
bool FaultyFileSystem::IsFolder(const std::string& path) const { return real_->IsFolder(path); }
bool FaultyFileSystem::IsHidden(const std::string& path) const { return real_->IsHidden(path); }
std::string FaultyFileSystem::FindFirst(const std::string& pattern) const {
  return real_->FindFirst(pattern);
}
std::optional<std::vector<FolderEntry>> FaultyFileSystem::ListFolder(
    const std::string& path) const {
  // Paths are compared as text, so another spelling of the same folder is not caught.
  if (unreadable_.count(path) != 0) return std::nullopt;
  return real_->ListFolder(path);
}
Status FaultyFileSystem::ListFolderDetails(const std::string& path, bool examineFiles,
                                           FolderDetails& out) const {
  if (unreadable_.count(path) != 0) {
    out = FolderDetails();
    return Status::Failure(kInjected);
  }
  return real_->ListFolderDetails(path, examineFiles, out);
}
std::optional<std::uint64_t> FaultyFileSystem::FileLength(const std::string& path) const {
  return real_->FileLength(path);
}

Status FaultyFileSystem::ReadBytes(const std::string& path, std::uint64_t offset,
                                   std::uint64_t count, std::string& out) const {
  // Counted before the check, so a read that fails counts too.
  CountRead(path);
  if (unreadable_.count(path) != 0) {
    out.clear();
    return Status::Failure(kInjected);
  }
  return real_->ReadBytes(path, offset, count, out);
}

Status FaultyFileSystem::ExamineEntry(const std::string& path, EntryKind& kind) const {
  return real_->ExamineEntry(path, kind);
}
std::string FaultyFileSystem::PathAsOnDisk(const std::string& path) const {
  return real_->PathAsOnDisk(path);
}
bool FaultyFileSystem::SameFile(const std::string& a, const std::string& b) const {
  return real_->SameFile(a, b);
}

Status FaultyFileSystem::ReadFileStart(const std::string& path, std::uint64_t count,
                                       FileStart& out) const {
  CountRead(path);
  if (unreadable_.count(path) != 0) {
    out = FileStart();
    // Still tells whether the file is there, so callers can tell an unreadable file from a missing
    // one.
    out.found = real_->IsFile(path);
    return Status::Failure(kInjected);
  }
  return real_->ReadFileStart(path, count, out);
}

Status FaultyFileSystem::ReadFileStartIn(const std::string& folderPath, const FolderDetails& folder,
                                         const std::string& name, std::uint64_t count,
                                         FileStart& out) const {
  const std::string path = platform::JoinPath(folderPath, name);
  // ReadFileStart counts the read itself, so this must come before CountRead or the failed read
  // would count twice.
  if (unreadable_.count(path) != 0) return ReadFileStart(path, count, out);
  CountRead(path);
  return real_->ReadFileStartIn(folderPath, folder, name, count, out);
}

Status FaultyFileSystem::WriteBytes(const std::string& path, std::uint64_t offset,
                                    const std::string& data) {
  if (Status status = NextChange("WriteBytes", path, &data, offset); !status.ok()) return status;
  if (DiskFull()) {
    const std::uint64_t length = real_->FileLength(path).value_or(0);
    if (offset + data.size() > length) {
      // What lies within the file fits, and half of what goes past its end.
      const std::uint64_t within = offset < length ? length - offset : 0;
      // With a file of 10 bytes, 6 bytes at offset 8 have 2 within the file and 4 past its end, so
      // 2 + 4 / 2 = 4 are written. A missing file counts as length 0.
      const std::uint64_t fits = within + (data.size() - within) / 2;
      // A write starting beyond the end puts nothing down and just fails.
      if (offset <= length)
        static_cast<void>(real_->WriteBytes(path, offset, data.substr(0, fits)));
      return Status::Failure(kNoSpace);
    }
  }
  return real_->WriteBytes(path, offset, CurrentChangeCorrupts() ? Damaged(data) : data);
}

Status FaultyFileSystem::CreateNewFile(const std::string& path, std::string_view given) {
  // NextChange takes a pointer to a std::string, which a view cannot give.
  const std::string data(given);
  if (Status status = NextChange("CreateNewFile", path, &data, 0, true); !status.ok())
    return status;
  if (halfWrites_) {
    const Status half = real_->CreateNewFile(path, data.substr(0, data.size() / 2));
    // A real failure is reported in place of the made-up one.
    if (!half.ok()) return half;
    return Status::Failure("No space left on device");
  }
  return real_->CreateNewFile(path, CurrentChangeCorrupts() ? Damaged(data) : data);
}

Status FaultyFileSystem::WriteFile(const std::string& path, const std::string& data) {
  if (Status status = NextChange("WriteFile", path, &data, 0, true); !status.ok()) return status;
  // Empty data needs no room and goes on. Otherwise half of the new content is written, whatever
  // the length of the file it replaces.
  if (DiskFull() && !data.empty()) {
    static_cast<void>(real_->WriteFile(path, data.substr(0, data.size() / 2)));
    return Status::Failure(kNoSpace);
  }
  if (halfWrites_) {
    const Status half = real_->WriteFile(path, data.substr(0, data.size() / 2));
    return half.ok() ? Status::Failure("No space left on device") : half;
  }
  return real_->WriteFile(path, CurrentChangeCorrupts() ? Damaged(data) : data);
}

// Makes the real file at the first piece, so that a first piece that
// fails before touching anything leaves what is at the name as it was.
class FaultyFileSystem::Writer final : public NewFileWriter {
 public:
  // Keeps a reference, so the file system must outlive the writer. Settings are read at each
  // piece, so a fault set after the writer was made still applies.
  Writer(FaultyFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}

  Status Append(std::string_view given) override {
    const std::string data(given);
    // While no real writer exists, a piece counts as the first one, also when an earlier first
    // piece was failed by NextChange.
    if (real_ == nullptr) return Make(data);
    // length_ matters only for a torn exit, where it is the offset at which half of this piece is
    // put.
    if (Status status = files_.NextChange("WriteBytes", path_, &data, length_); !status.ok())
      return status;
    // Every byte of a piece goes past the file's end.
    if (files_.DiskFull() && !data.empty()) {
      static_cast<void>(Put(data.substr(0, data.size() / 2)));
      return Status::Failure(kNoSpace);
    }
    return Put(files_.CurrentChangeCorrupts() ? Damaged(data) : data);
  }

  Status ReadBack(std::uint64_t offset, std::uint64_t count, std::string& out) override {
    out.clear();
    files_.CountRead(path_);
    if (files_.unreadable_.count(path_) != 0) return Status::Failure(kInjected);
    // Before the first piece there is nothing to read back: the result is empty and ok.
    if (real_ == nullptr) return Status::Ok();
    return real_->ReadBack(offset, count, out);
  }

  Status Sync() override {
    if (Status status = files_.NextChange("SyncFile", path_); !status.ok()) return status;
    // Counts as a change even when no piece has come yet and there is nothing to sync.
    return real_ != nullptr ? real_->Sync() : Status::Ok();
  }

  Status Finish() override {
    // A writer that was given no pieces still makes its file, empty, and this counts as a
    // WriteFile change. Finishing is otherwise not counted.
    if (real_ == nullptr) {
      if (Status made = Make(std::string()); !made.ok()) return made;
    }
    return real_->Finish();
  }

 private:
  Status Make(const std::string& data) {
    // Must come before the real writer is made, or a failed first change would already have
    // touched the name.
    if (Status status = files_.NextChange("WriteFile", path_, &data, 0, true); !status.ok())
      return status;
    Status status;
    real_ = files_.real_->CreateNewFileWriter(path_, status);
    if (!status.ok()) return status;
    if (files_.DiskFull() && !data.empty()) {
      static_cast<void>(Put(data.substr(0, data.size() / 2)));
      return Status::Failure(kNoSpace);
    }
    if (files_.halfWrites_) {
      const Status half = Put(data.substr(0, data.size() / 2));
      return half.ok() ? Status::Failure(kNoSpace) : half;
    }
    return Put(files_.CurrentChangeCorrupts() ? Damaged(data) : data);
  }

  Status Put(const std::string& data) {
    const Status written = real_->Append(data);
    // Grows only by pieces the real writer accepted, half pieces included, so it stays the offset
    // of the next piece.
    if (written.ok()) length_ += data.size();
    return written;
  }

  FaultyFileSystem& files_;
  std::string path_;
  std::unique_ptr<NewFileWriter> real_;
  std::uint64_t length_ = 0;
};

std::unique_ptr<NewFileWriter> FaultyFileSystem::CreateNewFileWriter(const std::string& path,
                                                                     Status& status) {
  // Nothing is touched yet, so this always reports ok; errors in making the file come with the
  // first piece or with Finish.
  status = Status::Ok();
  return std::make_unique<Writer>(*this, path);
}

Status FaultyFileSystem::SetFileLength(const std::string& path, std::uint64_t length) {
  if (Status status = NextChange("SetFileLength", path); !status.ok()) return status;
  // Only growth needs room: on a full disk, cutting a 10-byte file to 4 goes ahead, while setting
  // it to 12 fails and leaves it at 10.
  if (DiskFull() && length > real_->FileLength(path).value_or(0)) return Status::Failure(kNoSpace);
  return real_->SetFileLength(path, length);
}

Status FaultyFileSystem::CopyFile(const std::string& from, const std::string& to) {
  // The log names the target, the file that changes, not the source.
  if (Status status = NextChange("CopyFile", to); !status.ok()) return status;
  if (DiskFull()) return Status::Failure(kNoSpace);
  if (CurrentChangeCorrupts()) {
    std::string data;
    // Goes through real_, so the damaged copy adds no read to the counts and its write is no
    // second change.
    Status status = ReadWholeFile(*real_, from, 1u << 30, data);
    if (!status.ok()) return status;
    return real_->WriteFile(to, Damaged(data));
  }
  return real_->CopyFile(from, to);
}

Status FaultyFileSystem::DeleteFile(const std::string& path) {
  if (Status status = NextChange("DeleteFile", path); !status.ok()) return status;
  return real_->DeleteFile(path);
}

Status FaultyFileSystem::RenameFile(const std::string& from, const std::string& to) {
  // Logged under the new name; the old one does not appear in the log.
  if (Status status = NextChange("RenameFile", to); !status.ok()) return status;
  return real_->RenameFile(from, to);
}

Status FaultyFileSystem::SyncFile(const std::string& path) {
  if (Status status = NextChange("SyncFile", path); !status.ok()) return status;
  return real_->SyncFile(path);
}

Status FaultyFileSystem::SyncFolder(const std::string& path) {
  if (Status status = NextChange("SyncFolder", path); !status.ok()) return status;
  return real_->SyncFolder(path);
}

Status FaultyFileSystem::CreateFolder(const std::string& path) {
  // Goes ahead on a full disk and ignores the damage setting; only NextChange can stop it.
  if (Status status = NextChange("CreateFolder", path); !status.ok()) return status;
  return real_->CreateFolder(path);
}

}  // namespace pitboard::testing
