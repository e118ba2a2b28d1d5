// The "&File" menu: opening and saving track lists, and the track set
// commands, which record a path and write nothing.
#include <utility>

#include "app/main_window_model.h"
#include "files/track_list.h"

namespace pitboard {
namespace {

constexpr const char* kOpenTitle = "Open a TrackSet or a TrackList";
constexpr const char* kOpenFilter =
    "Pitboard Formats|*.trk;*.trs|GP2 TrackList|*.trk|GP2 TrackSet|*.trs";
constexpr const char* kSaveListTitle = "Save a TrackList";
constexpr const char* kSaveListFilter = "GP2 TrackList|*.trk";
constexpr const char* kSaveSetTitle = "Save a TrackSet";
constexpr const char* kSaveSetFilter = "GP2 TrackSet|*.trs";

constexpr const char* kEmptySet = "Your set does not contain any data !";
constexpr const char* kEmptySetTitle = "Error";
constexpr const char* kNotSupported = "Sorry... This function is not yet supported...";
constexpr const char* kNotSupportedTitle = "Beta Function";

// Ask before replacing an existing file; no read-only box.
constexpr DialogFlags kSaveFlags = DialogFlags::kOverwritePrompt | DialogFlags::kHideReadOnly;

}  // namespace

FileDialogSettings MainWindowModel::SaveDialog(const char* title, const char* filter) const {
  return {kSaveFlags, title, filter, services_.programFolder, ""};
}

bool MainWindowModel::RefuseWhenEmpty() {
  if (!newSet_.empty()) return false;
  services_.messages.Show(kEmptySet, MessageStyle::kExclamation, kEmptySetTitle);
  return true;
}

Changed MainWindowModel::LoadTrackList(const std::string& title, const std::string& listBefore,
                                       const std::string& setBefore) {
  OpenedTrackList opened = OpenTrackSet(trackListPath_, info_, language_, services_.files);
  switch (opened.outcome) {
    case OpenOutcome::NotATrackList:
      return Changed::kNothing;
    case OpenOutcome::CannotOpen:
    case OpenOutcome::Invalid:
      trackListPath_ = listBefore;
      trackSetPath_ = setBefore;
      services_.messages.Show(opened.status.error(), MessageStyle::kExclamation, title);
      return Changed::kNothing;
    case OpenOutcome::Loaded:
      break;
  }
  newSet_.clear();
  for (CircuitRow& row : opened.rows) newSet_.push_back({std::move(row.path), std::move(row.text)});
  // The list's rows are new: none of them is selected.
  selectedNewSetRow_ = -1;
  return Changed::kNewSet | Changed::kSelection;
}

Changed MainWindowModel::Open() {
  const std::string listBefore = trackListPath_;
  const std::string setBefore = trackSetPath_;
  const std::string chosen = services_.dialogs.ShowOpen(
      {DialogFlags::kHideReadOnly, kOpenTitle, kOpenFilter, services_.programFolder, ""});
  if (!chosen.empty() && IsTrackListName(chosen)) {
    trackListPath_ = chosen;
  } else {
    trackListPath_.clear();
    if (chosen.empty()) return Changed::kNothing;
    // A track set, or a name of no known kind, is only recorded.
    trackSetPath_ = chosen;
  }
  return LoadTrackList(kOpenFailedTitle, listBefore, setBefore);
}

bool MainWindowModel::SaveTrackList() { return SaveNewSet(trackListPath_); }

bool MainWindowModel::SaveTrackListAs() {
  // Emptied first, also when the set turns out empty or the dialog is
  // cancelled; only a failed write puts the path back.
  const std::string listBefore = trackListPath_;
  trackListPath_.clear();
  return SaveNewSet(listBefore);
}

bool MainWindowModel::SaveNewSet(const std::string& listBefore) {
  if (RefuseWhenEmpty()) return false;
  if (trackListPath_.empty()) {
    trackListPath_ = services_.dialogs.ShowSave(SaveDialog(kSaveListTitle, kSaveListFilter));
    if (trackListPath_.empty()) return false;
  }
  std::vector<std::string> paths;
  for (const NewSetRow& row : newSet_) paths.push_back(row.path);
  // The old list is replaced only once the new one is complete, so a failed
  // save leaves it whole.
  const Status saved = pitboard::SaveTrackList(trackListPath_, paths, services_.files);
  if (!saved.ok()) {
    trackListPath_ = listBefore;
    services_.messages.Show(saved.error(), MessageStyle::kExclamation, kSaveFailedTitle);
    return false;
  }
  return true;
}

void MainWindowModel::SaveTrackSet() {
  if (RefuseWhenEmpty() || !trackSetPath_.empty()) return;
  trackSetPath_ = services_.dialogs.ShowSave(SaveDialog(kSaveSetTitle, kSaveSetFilter));
  if (trackSetPath_.empty()) return;
  services_.messages.Show(kNotSupported, MessageStyle::kInformation, kNotSupportedTitle);
}

void MainWindowModel::SaveTrackSetAs() {
  trackSetPath_.clear();
  SaveTrackSet();
}

}  // namespace pitboard
