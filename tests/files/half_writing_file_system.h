/*
 * Passes each file operation on to the local file system, except that a whole-file write is cut
 * short, so a test can see what its caller does about a partial file. The half really lands on the
 * disk before the failure is returned, which leaves the caller something to clean up. Writes at an
 * offset through WriteBytes are not cut.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace pitboard::testing {

// The machine's file system, but every whole-file write stops halfway and
// fails, as on a full disk: the file is left with the first half of its
// bytes.
class HalfWritingFileSystem final : public FileSystem {
 public:
  bool IsFile(const std::string& path) const override { return real_->IsFile(path); }
  bool IsFolder(const std::string& path) const override { return real_->IsFolder(path); }
  std::string FindFirst(const std::string& pattern) const override {
    return real_->FindFirst(pattern);
  }
  std::optional<std::uint64_t> FileLength(const std::string& path) const override {
    return real_->FileLength(path);
  }
  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override {
    return real_->ReadBytes(path, offset, count, out);
  }
  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override {
    return real_->WriteBytes(path, offset, data);
  }
  Status WriteFile(const std::string& path, const std::string& data) override {
    // Division rounds down: five bytes leave two, and one byte or none leaves an empty file.
    const Status half = real_->WriteFile(path, data.substr(0, data.size() / 2));
    // A failure of the real write keeps its own message; either way the caller gets no ok status.
    return half.ok() ? Status::Failure("No space left on device") : half;
  }
  Status SetFileLength(const std::string& path, std::uint64_t length) override {
    return real_->SetFileLength(path, length);
  }
  Status CopyFile(const std::string& from, const std::string& to) override {
    return real_->CopyFile(from, to);
  }
  Status DeleteFile(const std::string& path) override { return real_->DeleteFile(path); }
  Status RenameFile(const std::string& from, const std::string& to) override {
    return real_->RenameFile(from, to);
  }
  Status CreateFolder(const std::string& path) override { return real_->CreateFolder(path); }

 private:
  std::unique_ptr<FileSystem> real_ = MakeLocalFileSystem();
};

}  // namespace pitboard::testing
