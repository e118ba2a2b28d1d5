// The editing gestures of the New Set. The slots are the paths of the rows,
// so every operation that moves a row moves its slot with it.
#include <algorithm>

#include "app/main_window_model.h"

namespace pitboard {
namespace {

constexpr const char* kNewSetFull = "You can not add more than 16 track to your track set.";

}  // namespace

bool MainWindowModel::InNewSet(const std::string& path) const {
  // Against all 16 slots: while a slot is empty, an empty path is in the set
  // and is never added.
  const std::array<std::string, kSlotCount> slots = NewSet();
  return std::find(slots.begin(), slots.end(), path) != slots.end();
}

bool MainWindowModel::RefuseWhenFull() {
  if (newSet_.size() < kSlotCount) return false;
  services_.messages.Show(kNewSetFull, MessageStyle::kOk, kApplicationTitle);
  return true;
}

Changed MainWindowModel::AddCurrentFile() {
  if (RefuseWhenFull() || InNewSet(currentFile_)) return Changed::kNothing;
  newSet_.push_back({currentFile_, ListItemText(info_)});
  return Changed::kNewSet;
}

std::optional<std::string> MainWindowModel::PressInstalled(int row) {
  if (ClickInstalled(row) == Changed::kNothing) return std::nullopt;
  dragText_ = ListItemText(info_);
  return dragText_;
}

std::optional<std::string> MainWindowModel::PressFile(const std::string& folder,
                                                      const std::string& fileName) {
  if (ClickFile(folder, fileName) == Changed::kNothing) return std::nullopt;
  dragText_ = ListItemText(info_);
  return dragText_;
}

std::optional<std::string> MainWindowModel::PressFoundCircuit(const std::string& path) {
  if (ClickFoundCircuit(path) == Changed::kNothing) return std::nullopt;
  dragText_ = ListItemText(info_);
  return dragText_;
}

Changed MainWindowModel::DropOnNewSet(int row) {
  // The drop row is that of the list as it was before the drop.
  const int rows = static_cast<int>(newSet_.size());
  const bool onRow = row >= 0 && row < rows;
  if (RefuseWhenFull() || InNewSet(currentFile_)) return Changed::kNothing;
  newSet_.push_back({currentFile_, dragText_});
  if (onRow) std::rotate(newSet_.begin() + row, newSet_.end() - 1, newSet_.end());
  return Changed::kNewSet;
}

Changed MainWindowModel::ClickNewSet(int row) {
  if (row < 0 || row >= static_cast<int>(newSet_.size())) return Changed::kNothing;
  selectedNewSetRow_ = row;
  const std::string& path = newSet_[static_cast<std::size_t>(row)].path;
  if (services_.files.IsFile(path)) {
    ShowCircuit(path);
  } else {
    // The row stays: its file may come back before the installation.
    ClearLabels();
  }
  return Changed::kSelection | Changed::kLabels;
}

Changed MainWindowModel::RemoveSelected() {
  const int row = selectedNewSetRow_;
  if (row < 0 || row >= static_cast<int>(newSet_.size())) return Changed::kNothing;
  newSet_.erase(newSet_.begin() + row);
  selectedNewSetRow_ = -1;
  return Changed::kNewSet | Changed::kSelection;
}

Changed MainWindowModel::KeyOnNewSet(char key) {
  const int rows = static_cast<int>(newSet_.size());
  const int row = selectedNewSetRow_;
  if (rows < 2 || row < 0 || row >= rows) return Changed::kNothing;
  int target = row;
  if (key == '+' && row < rows - 1) target = row + 1;
  if (key == '-' && row > 0) target = row - 1;
  if (target == row) return Changed::kNothing;
  std::swap(newSet_[static_cast<std::size_t>(row)], newSet_[static_cast<std::size_t>(target)]);
  // Selecting the moved row counts as a click on it.
  return Changed::kNewSet | ClickNewSet(target);
}

}  // namespace pitboard
