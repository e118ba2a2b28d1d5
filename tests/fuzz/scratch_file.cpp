/*
 * Keeps one file per name and process in the temporary folder, from its empty creation to its
 * removal, and ends the process when a check fails.
 */
#include "scratch_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pitboard::fuzz {

ScratchFile::ScratchFile(std::string_view name) {
  // The process id keeps the files of fuzzers running side by side apart.
  path_ = (std::filesystem::temp_directory_path() /
           ("pitboard-fuzz-" + std::to_string(getpid()) + "-" + std::string(name)))
              .string();
  Write("");
}

ScratchFile::~ScratchFile() {
  // With an error code remove does not throw, which would end the program inside a destructor.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void ScratchFile::Write(std::string_view bytes) const {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a write that fails only then still shows in the test
  // below.
  out.close();
  if (!out) Fail("cannot write the scratch file " + path_);
}

const ScratchFile& ScratchDictionary() {
  static const ScratchFile file("language.dic");
  return file;
}

void Fail(const std::string& message) {
  std::fprintf(stderr, "property broken: %s\n", message.c_str());
  std::abort();
}

}  // namespace pitboard::fuzz
