#pragma once

#include <map>
#include <set>
#include <string>

namespace pitboard::testing {

// Every entry under a folder by its path relative to it ('/' between the
// names), a file with its bytes, a folder as "<folder>", a link as
// "<link to TARGET>" (never followed) and any other entry as
// "<special file>", so that a changed, stray or lost entry shows.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const std::string& root);

// The names of the entries right in folder.
std::set<std::string> EntryNamesIn(const std::string& folder);

}  // namespace pitboard::testing
