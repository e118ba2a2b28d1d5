#include "app/folder_browser.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/ascii.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

using platform::kDirSep;
using platform::LowerAscii;

// Names in the order of the system's lists: letter case aside, then byte by
// byte, so that the order never depends on the order of the folder.
bool NameBefore(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Eight bytes of name from at, letter case aside, as one number that
// orders as NameBefore does them: the first byte highest, zero bytes after
// the name's end (no name holds a zero byte).
std::uint64_t SortKey(const std::string& name, std::size_t at) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8 && at + i < name.size(); ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(LowerAscii(name[at + i])))
           << (56 - 8 * i);
  return key;
}

// Sorts names by NameBefore. A folder of thousands of circuits is sorted at
// every showing: the names stay where they are while keys of their first
// sixteen bytes are sorted, only names whose keys are equal are compared
// whole, and each name is then moved once into its place.
void SortNames(std::vector<std::string>& names) {
  struct Keyed {
    std::uint64_t first;
    std::uint64_t second;
    std::size_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    keyed.push_back({SortKey(names[i], 0), SortKey(names[i], 8), i});
  std::sort(keyed.begin(), keyed.end(), [&names](const Keyed& a, const Keyed& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    return NameBefore(names[a.index], names[b.index]);
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Keyed& name : keyed) sorted.push_back(std::move(names[name.index]));
  names = std::move(sorted);
}

bool IsCircuitFileName(const std::string& name) {
  constexpr std::string_view kEnding = ".dat";
  return name.size() >= kEnding.size() &&
         platform::EqualIgnoringAsciiCase(
             std::string_view(name).substr(name.size() - kEnding.size()), kEnding);
}

bool EndsWithSeparator(const std::string& path) { return !path.empty() && path.back() == kDirSep; }

// folder + separator + name; a folder that ends in a separator (a root)
// takes the name directly, as a folder list box names its subfolders.
std::string SubfolderPath(const std::string& folder, const std::string& name) {
  return EndsWithSeparator(folder) ? folder + name : platform::JoinPath(folder, name);
}

// A folder root's text with its separator: "C:" is shown and opened as "C:\".
std::string RootText(const std::string& folder, std::size_t rootLength) {
  std::string root = folder.substr(0, rootLength);
  if (!EndsWithSeparator(root)) root += kDirSep;
  return root;
}

// The rows of the folder list for folder, given what listing it gave; the
// names of the subfolders are moved out of the listing.
std::vector<FolderRow> RowsOf(const std::string& folder,
                              std::optional<std::vector<FolderEntry>>& entries) {
  std::vector<FolderRow> rows;
  const std::size_t rootLength = platform::RootLength(folder);
  if (rootLength > 0) {
    const std::string root = RootText(folder, rootLength);
    rows.push_back({root, root, 0, true});
  }
  // Each ancestor opens as the text of folder up to its name, so that its
  // path is spelled as the player's folder is.
  std::size_t start = rootLength;
  while (start < folder.size()) {
    std::size_t end = folder.find(kDirSep, start);
    if (end == std::string::npos) end = folder.size();
    if (end > start) {
      rows.push_back({folder.substr(start, end - start), folder.substr(0, end),
                      static_cast<int>(rows.size()), true});
    }
    start = end + 1;
  }
  if (rows.empty()) return rows;
  rows.back().path = folder;  // the current folder exactly as it was set

  if (!entries) return rows;
  std::vector<std::string> subfolders;
  // Hidden folders are listed too: on Linux the game often lies in one
  // (under Wine's ~/.wine), and a folder list is the only way there.
  for (FolderEntry& entry : *entries) {
    if (entry.folder) subfolders.push_back(std::move(entry.name));
  }
  SortNames(subfolders);
  const int level = rows.back().level + 1;
  for (std::string& name : subfolders) {
    std::string path = SubfolderPath(folder, name);
    rows.push_back({std::move(name), std::move(path), level, false});
  }
  return rows;
}

// The names of the circuit files, moved out of the listing.
std::vector<std::string> CircuitFilesOf(std::optional<std::vector<FolderEntry>>& entries) {
  std::vector<std::string> names;
  if (!entries) return names;
  for (FolderEntry& entry : *entries) {
    if (!entry.folder && !entry.hidden && IsCircuitFileName(entry.name))
      names.push_back(std::move(entry.name));
  }
  SortNames(names);
  return names;
}

}  // namespace

std::vector<FolderRow> FolderListRows(const std::string& folder, const FileSystem& files) {
  auto entries = files.ListFolder(folder);
  return RowsOf(folder, entries);
}

std::vector<std::string> CircuitFilesIn(const std::string& folder, const FileSystem& files) {
  auto entries = files.ListFolder(folder);
  return CircuitFilesOf(entries);
}

FolderBrowser::FolderBrowser(const FileSystem& files, std::vector<std::string> driveRoots,
                             const std::string& startFolder)
    : fileSystem_(files),
      drives_(std::move(driveRoots)),
      lastFolderOn_(drives_.size()),
      selectedDrive_(DriveOf(startFolder)) {}

void FolderBrowser::SetFolder(const std::string& folder) {
  std::string absolute;
  folder_ = platform::MakeAbsolute(folder, absolute).ok() ? absolute : folder;
  // One listing gives both lists, each the names of its own entries.
  auto entries = fileSystem_.ListFolder(folder_);
  folderRows_ = RowsOf(folder_, entries);
  currentRow_ = -1;
  for (std::size_t i = 0; i < folderRows_.size() && folderRows_[i].open; ++i)
    currentRow_ = static_cast<int>(i);
  files_ = CircuitFilesOf(entries);
  if (const int drive = DriveOf(folder_); drive >= 0) lastFolderOn_[drive] = folder_;
}

bool FolderBrowser::ChooseDrive(int index) {
  if (index < 0 || index >= static_cast<int>(drives_.size())) return false;
  selectedDrive_ = index;
  const std::string& last = lastFolderOn_[index];
  // A folder that went away since leaves the drive's root to show.
  SetFolder(!last.empty() && fileSystem_.IsFolder(last) ? last : drives_[index]);
  return true;
}

bool FolderBrowser::OpenFolderRow(int index) {
  if (index < 0 || index >= static_cast<int>(folderRows_.size())) return false;
  SetFolder(folderRows_[index].path);
  return true;
}

std::vector<std::string> FolderBrowser::DriveLabels() const {
  std::vector<std::string> labels;
  for (const std::string& root : drives_) {
    std::string label = root;
    if (label.size() > 1 && EndsWithSeparator(label)) label.pop_back();
    labels.push_back(std::move(label));
  }
  return labels;
}

int FolderBrowser::DriveOf(const std::string& folder) const {
  int best = -1;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    std::string base = drives_[i];
    if (EndsWithSeparator(base)) base.pop_back();
    if (folder.size() < base.size()) continue;
    // Letter case aside, as the file services find folders.
    const bool same =
        platform::EqualIgnoringAsciiCase(std::string_view(folder).substr(0, base.size()), base);
    if (!same || (folder.size() > base.size() && folder[base.size()] != kDirSep)) continue;
    if (folder.size() == base.size() && base.empty()) continue;
    if (best < 0 || base.size() >= bestLength) {
      best = static_cast<int>(i);
      bestLength = base.size();
    }
  }
  return best;
}

}  // namespace pitboard
