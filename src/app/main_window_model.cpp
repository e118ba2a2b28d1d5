#include "app/main_window_model.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "app/command_line.h"
#include "files/registration.h"
#include "files/track_list.h"
#include "game/installation_messages.h"
#include "game/installer.h"
#include "game/recovery.h"
#include "game/season_restore.h"
#include "platform/interruption.h"
#include "platform/paths.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

constexpr const char* kInstallTitle = "Install Set";
constexpr const char* kRecoverTitle = "Recover Installation";
constexpr const char* kExitTitle = "Exit";
constexpr const char* kExitQuestion =
    "The new set was not copied to GP2. Do you want to install it now ?";

constexpr Changed kEverything = Changed::kInstalledSet | Changed::kNewSet | Changed::kLabels |
                                Changed::kBrowserFolder | Changed::kSelection;

// The busy pointer for as long as an operation runs, and back to normal when
// it ends, however it ends.
class BusyScope {
 public:
  explicit BusyScope(BusyPointer& pointer) : pointer_(pointer) { pointer_.SetBusy(true); }
  ~BusyScope() { End(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  void End() {
    if (busy_) pointer_.SetBusy(false);
    busy_ = false;
  }

 private:
  BusyPointer& pointer_;
  bool busy_ = true;
};

std::string TwoDigits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

}  // namespace

MainWindowModel::MainWindowModel(WindowServices services)
    : services_(std::move(services)),
      // English until a game is found, as the game folder starts.
      language_{Edition::English, FindDictionary(services_.programFolder,
                                                 services_.installed.dataFolder, services_.files)} {
}

std::string MainWindowModel::Caption(int major, int minor, int revision) {
  return "Pitboard v" + std::to_string(major) + "." + TwoDigits(minor) + "." + TwoDigits(revision);
}

GameFolderServices MainWindowModel::GameServices() {
  return {services_.files, services_.settings, services_.messages, services_.dialogs};
}

Changed MainWindowModel::Start(const std::string& commandLine) {
  RegisterLinkIn(services_.programFolder, services_.userDataFolder, services_.installed,
                 services_.files, services_.starter);
  GameFolderServices gameServices = GameServices();
  StartPitboard(game_, gameServices);
  RecoverGame();
  language_.edition = game_.GameEdition;
  ListInstalledSet();
  TakeCommandLine(commandLine);
  return kEverything;
}

void MainWindowModel::TakeCommandLine(const std::string& commandLine) {
  const std::string path = CommandLinePath(commandLine);
  if (path.empty()) return;
  // Only a file that a folder listing shows counts: no folder, nothing
  // hidden.
  if (!services_.files.IsFile(path) || services_.files.IsHidden(path)) {
    services_.messages.Show(FileDoesNotExistMessage(path), MessageStyle::kExclamation,
                            kCommandLineErrorTitle);
    trackListPath_.clear();
    return;
  }
  const std::string listBefore = trackListPath_;
  const std::string setBefore = trackSetPath_;
  if (IsTrackListName(path)) {
    trackListPath_ = path;
  } else if (IsTrackSetName(path)) {
    trackSetPath_ = path;
  } else {
    services_.messages.Show(NotAPitboardFileMessage(path), MessageStyle::kExclamation,
                            kCommandLineErrorTitle);
    return;
  }
  LoadTrackList(kCommandLineErrorTitle, listBefore, setBefore);
}

Changed MainWindowModel::ChooseGameLocation() {
  GameFolderServices gameServices = GameServices();
  pitboard::ChooseGameLocation(game_, gameServices);
  RecoverGame();
  language_.edition = game_.GameEdition;
  ListInstalledSet();
  return Changed::kInstalledSet | Changed::kLabels | Changed::kBrowserFolder;
}

void MainWindowModel::RecoverGame() {
  const RecoveryResult recovery = RecoverGameFolder(game_.GameDir, services_.files);
  switch (recovery.outcome) {
    case RecoveryResult::Outcome::kNothing:
      return;
    case RecoveryResult::Outcome::kRecovered:
    case RecoveryResult::Outcome::kDiscarded:
      services_.messages.Show(recovery.message, MessageStyle::kInformation, kRecoverTitle);
      return;
    case RecoveryResult::Outcome::kBusy:
    case RecoveryResult::Outcome::kFailed:
    case RecoveryResult::Outcome::kDamaged:
      services_.messages.Show(recovery.message, MessageStyle::kExclamation, kRecoverTitle);
      return;
  }
}

void MainWindowModel::ListInstalledSet() {
  browserFolder_ = TracksetDirIn(game_.GameDir);
  installed_ = ReadActualSet(game_.GameDir, info_, language_, services_.files);
  ClearLabels();
}

void MainWindowModel::ShowCircuit(const std::string& path) {
  // A file of no known kind leaves TrackInfo as it was, and the labels show
  // that reading again.
  TrackRead(path, info_, language_, services_.files);
  labels_ = InformationLabels(info_);
}

void MainWindowModel::ClearLabels() { labels_ = {}; }

Changed MainWindowModel::ClickInstalled(int row) {
  if (row < 0 || row >= static_cast<int>(installed_.size())) return Changed::kNothing;
  currentFile_ = F1CT(game_.GameDir, row + 1);
  // One attempt tells whether the file is there and reads it.
  if (!TrackRead(currentFile_, info_, language_, services_.files).missing) {
    labels_ = InformationLabels(info_);
  } else {
    info_.Name = kMissingFile;
    ClearLabels();
  }
  return Changed::kLabels;
}

Changed MainWindowModel::ClickFile(const std::string& folder, const std::string& fileName) {
  if (fileName.empty()) return Changed::kNothing;
  // Joined as the file list gives them, so a root's doubled separator stays
  // and the path compares with others exactly as the player reached it.
  currentFile_ = platform::JoinPath(folder, fileName);
  ShowCircuit(currentFile_);
  return Changed::kLabels;
}

Changed MainWindowModel::ClickFoundCircuit(const std::string& path) {
  if (path.empty()) return Changed::kNothing;
  currentFile_ = path;
  ShowCircuit(currentFile_);
  return Changed::kLabels;
}

std::string MainWindowModel::ReadHoveredFile(const std::string& folder,
                                             const std::string& fileName) {
  currentFile_ = platform::JoinPath(folder, fileName);
  // A file that cannot be read leaves TrackInfo as it was, and the tip shows
  // that reading's text.
  TrackRead(currentFile_, info_, language_, services_.files);
  return ListItemText(info_);
}

Changed MainWindowModel::ChangeFolder(const std::string& folder) {
  browserFolder_ = folder;
  return Changed::kBrowserFolder;
}

bool MainWindowModel::InstallNewSet(Changed& changes) {
  changes = Changed::kNothing;
  std::vector<std::string> paths;
  for (const NewSetRow& row : newSet_) paths.push_back(row.path);
  const bool installed = RunInstallation(
      [&](TrackInfo& reading) {
        return InstallSet(paths, game_, language_, reading, services_.files);
      },
      kInstallTitle);
  if (!installed) return false;
  newSet_.clear();
  selectedNewSetRow_ = -1;
  changes = kEverything;
  return true;
}

Changed MainWindowModel::RestoreOriginalSeason() {
  return PutBackKeptSeason(KeptSeason::kOriginal,
                           "Put back the season that GP2 had before its first installation "
                           "by Pitboard ?",
                           "Restore Original Season");
}

Changed MainWindowModel::UndoLastInstallation() {
  return PutBackKeptSeason(KeptSeason::kUndo,
                           "Put back the season that GP2 had before the last installation ?",
                           "Undo Last Installation");
}

Changed MainWindowModel::PutBackKeptSeason(KeptSeason season, const char* question,
                                           const char* title) {
  if (services_.messages.Show(question, MessageStyle::kYesNoQuestion, title) != Answer::kYes)
    return Changed::kNothing;
  const bool restored = RunInstallation(
      [&](TrackInfo& reading) {
        return RestoreSeason(season, game_, language_, reading, services_.files);
      },
      title);
  if (!restored) return Changed::kNothing;
  return Changed::kInstalledSet | Changed::kLabels | Changed::kBrowserFolder;
}

bool MainWindowModel::RunInstallation(const std::function<InstallResult(TrackInfo&)>& install,
                                      const char* title) {
  // The installation reads every circuit into its own TrackInfo, taken over
  // only when it succeeds: a refused one changes nothing here.
  TrackInfo reading = info_;
  BusyScope busy(services_.busy);
  const InstallResult result = install(reading);
  busy.End();
  // Asked to end while it wrote: the player hears what became of the
  // season, then the program ends as asked, by the signal when the old
  // season was put back, with success when the new one was complete.
  if (result.interruption != 0) {
    if (!result.status.ok()) {
      services_.messages.Show(result.status.error(), MessageStyle::kExclamation, title);
      platform::EndAsInterrupted(result.interruption);
    }
    services_.messages.Show(CompletedWhenInterruptedMessage(), MessageStyle::kInformation, title);
    platform::EndAsCompleted();
  }
  if (!result.recovery.empty())
    services_.messages.Show(result.recovery, MessageStyle::kInformation, kRecoverTitle);
  if (!result.status.ok()) {
    services_.messages.Show(result.status.error(), MessageStyle::kExclamation, title);
    return false;
  }
  // The layout written was that of gp2.exe's size now; names follow it.
  game_.GameEdition = result.edition;
  language_.edition = result.edition;
  // The installation has listed the installed set from what it wrote,
  // going on from its own reading, as ReadActualSet would.
  browserFolder_ = TracksetDirIn(game_.GameDir);
  installed_ = result.installed;
  info_ = installed_.empty() ? reading : installed_.back().info;
  ClearLabels();
  return true;
}

bool MainWindowModel::Exit() {
  if (newSet_.empty()) return true;
  const Answer answer =
      services_.messages.Show(kExitQuestion, MessageStyle::kYesNoQuestion, kExitTitle);
  if (answer != Answer::kYes) return true;
  Changed changes = Changed::kNothing;
  return InstallNewSet(changes);
}

std::array<std::string, kSlotCount> MainWindowModel::NewSet() const {
  std::array<std::string, kSlotCount> slots;
  for (std::size_t k = 0; k < newSet_.size() && k < slots.size(); ++k) slots[k] = newSet_[k].path;
  return slots;
}

}  // namespace pitboard
