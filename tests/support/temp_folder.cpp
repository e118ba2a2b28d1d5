/*
 * Gives tests real folders and files on disk and clears them away again. The constructor makes a
 * folder of its own and keeps its path, Join and Write work from that path, and the destructor
 * removes the tree. HideFile and ReadFileBytes stand apart and take a full path from the caller.
 * Failures while setting up are thrown, whereas those while cleaning up are ignored.
 */
#include "support/temp_folder.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX  // the C++ library may have defined it already
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/paths.h"

namespace pitboard::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // Shared by the whole process, so two folders made in one run differ in name even if the random
  // part repeats.
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate =
        base / ("pitboard-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
    std::error_code error;
    // A folder that already exists gives false without an error, so only one made here is taken
    // and later deleted.
    if (fs::create_directory(candidate, error)) {
      path_ = candidate.string();
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
  // Error codes are used instead of exceptions, as an exception that leaves a destructor ends the
  // program.
  std::error_code error;
  // Tests may leave read-only folders behind; give write access back first.
  for (fs::recursive_directory_iterator it(path_, error), end; !error && it != end;
       it.increment(error))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  // The walk visits what is inside path_ but not path_ itself.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

std::string TempFolder::Join(const std::string& relative) const {
  return platform::JoinPath(path_, relative);
}

std::string TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  const std::string path = Join(relative);
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

void HideFile(const std::string& path) {
#ifdef _WIN32
  if (!SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN))
    throw std::runtime_error("cannot hide " + path);
#else
  // Searching backwards from position 0 can match only there, which makes this a test of the first
  // character.
  if (fs::path(path).filename().string().rfind('.', 0) != 0)
    throw std::runtime_error("only a name beginning with a dot is hidden: " + path);
#endif
}

// Reads in one go, as gp2.exe is several megabytes.
std::string ReadFileBytes(const std::string& path) {
  // Opening at the end makes tellg give the size; a file that does not open takes -1 instead.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) return "<missing>";
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace pitboard::testing
