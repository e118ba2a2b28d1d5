/*
 * Turns the calls of the FileSystem interface into gMock methods, so that a test states which
 * calls it expects and what they give back. Nothing is stored between calls: a write has no effect
 * on a later read unless the test scripts both. The override in each declaration makes the
 * compiler reject a signature that no longer matches the interface.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::testing {

// A file system whose every call a test scripts; as a StrictMock it fails
// the test on any call that was not expected.
class MockFileSystem : public FileSystem {
 public:
  MOCK_METHOD(bool, IsFile, (const std::string&), (const, override));
  MOCK_METHOD(bool, IsFolder, (const std::string&), (const, override));
  MOCK_METHOD(bool, IsHidden, (const std::string&), (const, override));
  MOCK_METHOD(std::string, FindFirst, (const std::string&), (const, override));
  MOCK_METHOD(std::optional<std::vector<FolderEntry>>, ListFolder, (const std::string&),
              (const, override));
  MOCK_METHOD(std::optional<std::uint64_t>, FileLength, (const std::string&), (const, override));
  // The bytes come back through the last argument, so an expectation that only returns a Status
  // leaves the caller's string as it was; SetArgReferee<3> fills it.
  MOCK_METHOD(Status, ReadBytes, (const std::string&, std::uint64_t, std::uint64_t, std::string&),
              (const, override));
  // The result is argument 2 here, counted from zero.
  MOCK_METHOD(Status, ReadFileStart, (const std::string&, std::uint64_t, FileStart&),
              (const, override));
  MOCK_METHOD(Status, WriteBytes, (const std::string&, std::uint64_t, const std::string&),
              (override));
  MOCK_METHOD(Status, WriteFile, (const std::string&, const std::string&), (override));
  MOCK_METHOD(Status, SetFileLength, (const std::string&, std::uint64_t), (override));
  MOCK_METHOD(Status, CopyFile, (const std::string&, const std::string&), (override));
  MOCK_METHOD(Status, DeleteFile, (const std::string&), (override));
  MOCK_METHOD(Status, RenameFile, (const std::string&, const std::string&), (override));
  MOCK_METHOD(Status, SyncFile, (const std::string&), (override));
  MOCK_METHOD(Status, SyncFolder, (const std::string&), (override));
  MOCK_METHOD(Status, CreateFolder, (const std::string&), (override));
};

}  // namespace pitboard::testing
