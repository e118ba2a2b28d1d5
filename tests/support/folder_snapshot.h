#pragma once

#include <map>
#include <string>

namespace pitboard::testing {

// Every entry under a folder by its path relative to it ('/' between the
// names), a file with its bytes and a folder as "<folder>", so that a
// changed, stray or lost file or folder shows.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const std::string& root);

}  // namespace pitboard::testing
