/*
 * Translates the rows and indices that a window's controls report into calls on the model, the
 * folder browser, the tips and the found-circuit search, and their contents back into display
 * text. Events that may move the browser's folder go through Follow, which brings the folder list
 * and the model to the same folder. Moves that begin in the browser go straight to FolderListed.
 * Texts stay in the model's own form inside and are converted only on their way out. The search
 * object exists from OpenFind until CloseFind, and the calls that need it do nothing without it.
 */
#include "app/main_window_controls.h"

#include <utility>

#include "game/game_folder.h"
#include "platform/paths.h"
#include "tracks/unicode_text.h"

namespace pitboard {
namespace {

// The program's version, shown in the caption.
constexpr int kVersionMajor = PITBOARD_VERSION_MAJOR;
constexpr int kVersionMinor = PITBOARD_VERSION_MINOR;
constexpr int kVersionRevision = PITBOARD_VERSION_PATCH;

// What text makes of the row-th of rows; nothing for no such row.
template <typename Rows, typename Text>
auto RowOf(const Rows& rows, int row, Text text) -> std::optional<decltype(text(rows.front()))> {
  // The size is cast to int so that a row of -1 is compared as a negative number. With three rows,
  // 0 to 2 pass, while -1 and 3 give nothing.
  if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
  return text(rows[static_cast<std::size_t>(row)]);
}

// Keeps the order and gives one text per row, so a row number reported by a control is also the
// index into the source rows.
template <typename Rows, typename Text>
std::vector<std::string> TextsOf(const Rows& rows, Text text) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const auto& row : rows) texts.push_back(text(row));
  return texts;
}

}  // namespace

// Members are built in their declared order, browser_ before model_, so services.files is used
// before services is moved from. Swapping the two declarations would break this.
MainWindowControls::MainWindowControls(WindowServices services, std::vector<std::string> driveRoots,
                                       const std::string& startFolder)
    : browser_(services.files, std::move(driveRoots), startFolder), model_(std::move(services)) {}

// Members go in reverse order of declaration, so search_ is destroyed before model_, whose file
// services it was given.
MainWindowControls::~MainWindowControls() = default;

std::string MainWindowControls::Caption() {
  return MainWindowModel::Caption(kVersionMajor, kVersionMinor, kVersionRevision);
}

// Passes changes through untouched unless they include kBrowserFolder. FolderListed calls
// ChangeFolder on the model directly and not through Follow, so the two cannot call each other
// endlessly.
Changed MainWindowControls::Follow(Changed changes) {
  if (!Has(changes, Changed::kBrowserFolder)) return changes;
  // Setting the folder list's folder from the program raises its change
  // event, as the player's choice does: the file list follows.
  browser_.SetFolder(model_.BrowserFolder());
  return changes | FolderListed();
}

Changed MainWindowControls::FolderListed() {
  // The folder as the list holds it (made absolute), which File1's paths
  // are joined to.
  return model_.ChangeFolder(browser_.Folder());
}

std::optional<std::string> MainWindowControls::FileOf(int row) const {
  return RowOf(browser_.Files(), row, [](const std::string& name) { return name; });
}

Changed MainWindowControls::Start(const std::string& commandLine) {
  return Follow(model_.Start(commandLine));
}

Changed MainWindowControls::ChooseGameLocation() { return Follow(model_.ChooseGameLocation()); }

Changed MainWindowControls::ClickInstalled(int row) { return Follow(model_.ClickInstalled(row)); }

// The row is looked up in the same listing that browser_.Folder() names, so folder and file name
// belong together when the model joins them.
Changed MainWindowControls::ClickFile(int row) {
  const std::optional<std::string> file = FileOf(row);
  if (!file) return Changed::kNothing;
  return Follow(model_.ClickFile(browser_.Folder(), *file));
}

Changed MainWindowControls::ClickNewSet(int row) { return Follow(model_.ClickNewSet(row)); }

// The browser moves first here and the model follows, the reverse of Follow. When the browser
// refuses the index, the model keeps its folder.
Changed MainWindowControls::ChooseDrive(int index) {
  if (!browser_.ChooseDrive(index)) return Changed::kNothing;
  return FolderListed();
}

Changed MainWindowControls::OpenFolderRow(int row) {
  if (!browser_.OpenFolderRow(row)) return Changed::kNothing;
  return FolderListed();
}

Changed MainWindowControls::AddCurrentFile() { return Follow(model_.AddCurrentFile()); }

Changed MainWindowControls::RemoveSelected() { return Follow(model_.RemoveSelected()); }

Changed MainWindowControls::KeyOnNewSet(char key) { return Follow(model_.KeyOnNewSet(key)); }

std::optional<std::string> MainWindowControls::PressInstalled(int row) {
  const std::optional<std::string> text = model_.PressInstalled(row);
  if (!text) return std::nullopt;
  return ShownText(*text);
}

std::optional<std::string> MainWindowControls::PressFile(int row) {
  const std::optional<std::string> file = FileOf(row);
  if (!file) return std::nullopt;
  const std::optional<std::string> text = model_.PressFile(browser_.Folder(), *file);
  if (!text) return std::nullopt;
  return ShownText(*text);
}

Changed MainWindowControls::DropOnNewSet(int row) { return Follow(model_.DropOnNewSet(row)); }

Changed MainWindowControls::Open() { return Follow(model_.Open()); }

bool MainWindowControls::SaveTrackList() { return model_.SaveTrackList(); }

bool MainWindowControls::SaveTrackListAs() { return model_.SaveTrackListAs(); }

void MainWindowControls::SaveTrackSet() { model_.SaveTrackSet(); }

void MainWindowControls::SaveTrackSetAs() { model_.SaveTrackSetAs(); }

// The returned bool can be dropped because changes carries the outcome: kNothing after a refused
// or failed installation, everything after a successful one, which also takes the browser to the
// trackset folder.
Changed MainWindowControls::InstallNewSet() {
  Changed changes = Changed::kNothing;
  model_.InstallNewSet(changes);
  return Follow(changes);
}

Changed MainWindowControls::RestoreOriginalSeason() {
  return Follow(model_.RestoreOriginalSeason());
}

Changed MainWindowControls::UndoLastInstallation() { return Follow(model_.UndoLastInstallation()); }

// search_ stays set after its walk has ended, so another call starts a new walk only once
// CloseFind has run.
FindChanged MainWindowControls::OpenFind(std::function<void()> wake) {
  if (search_ != nullptr) return FindChanged::kNothing;
  // The game's trackset folder, as the browser spells it when it goes
  // there: a circuit found here is then the very path File1 gives it.
  SearchRequest request;
  request.root = TracksetDirIn(model_.Game().GameDir);
  request.language = model_.Naming();
  request.cachePath = model_.Services().circuitCache;
  std::string root;
  if (!platform::MakeAbsolute(request.root, root).ok()) root = request.root;
  // The find model begins its walk before the search object exists, so it is ready before the
  // first batch can be taken.
  const FindChanged changes = find_.StartWalk(root);
  search_ = std::make_unique<FoundCircuitSearch>(std::move(request), model_.Services().files,
                                                 std::move(wake));
  return changes;
}

FindChanged MainWindowControls::FoundArrived() {
  // A note posted by wake can still be waiting when CloseFind has dropped the search; it then
  // finds nothing to take.
  if (search_ == nullptr) return FindChanged::kNothing;
  FoundCircuitSearch::Batch batch = search_->Take();
  // The last batch may bring circuits along with the end, so they are added before the walk is
  // closed.
  FindChanged changes = find_.AddFound(batch.circuits, batch.folders);
  if (batch.ended) changes = changes | find_.EndWalk(batch.cancelled, batch.failure, batch.skipped);
  return changes;
}

FindChanged MainWindowControls::CancelFind() {
  if (search_ == nullptr || !find_.Walking()) return FindChanged::kNothing;
  // The walk stops at its next file and says so through wake; its thread
  // is waited for when the window closes.
  search_->Cancel();
  // Nothing changes yet: the find model counts as walking until FoundArrived takes the batch
  // marked as ended.
  return FindChanged::kNothing;
}

FindChanged MainWindowControls::CloseFind() {
  if (search_ == nullptr) return FindChanged::kNothing;
  // The walk stops at its next file; its thread is waited for here, and
  // what it found meanwhile goes with it.
  search_->Cancel();
  search_.reset();
  // With the search gone, FoundArrived can no longer report the end, so a walk still open is ended
  // here as cancelled. One that has already ended is not ended twice.
  if (!find_.Walking()) return FindChanged::kNothing;
  return find_.EndWalk(true, "", 0);
}

FindChanged MainWindowControls::TypeFindText(const std::string& utf8) {
  return find_.SetQuery(utf8);
}

FindChanged MainWindowControls::SortFound(FoundColumn column) { return find_.SortBy(column); }

// The model answers with kLabels at most, so the browser stays in its folder even when the circuit
// lies in another.
Changed MainWindowControls::ClickFound(int row) {
  if (find_.Select(row) == FindChanged::kNothing) return Changed::kNothing;
  return Follow(model_.ClickFoundCircuit(find_.PathOf(row)));
}

std::optional<std::string> MainWindowControls::PressFound(int row) {
  if (find_.Select(row) == FindChanged::kNothing) return std::nullopt;
  const std::optional<std::string> text = model_.PressFoundCircuit(find_.PathOf(row));
  if (!text) return std::nullopt;
  return ShownText(*text);
}

bool MainWindowControls::Exit() {
  // After a No the New Set still holds its rows, so asking the model again would repeat the
  // question. A failed installation leaves ended_ false, and the next call asks anew.
  if (!ended_) ended_ = model_.Exit();
  return ended_;
}

std::vector<std::string> MainWindowControls::InstalledRowTexts() const {
  return TextsOf(model_.InstalledRows(), [](const CircuitRow& row) { return ShownText(row.text); });
}

std::vector<std::string> MainWindowControls::NewSetRowTexts() const {
  return TextsOf(model_.NewSetRows(), [](const NewSetRow& row) { return ShownText(row.text); });
}

std::array<std::string, 8> MainWindowControls::LabelTexts() const {
  std::array<std::string, 8> texts;
  const std::array<std::string, 8>& labels = model_.Labels();
  for (std::size_t i = 0; i < labels.size(); ++i) texts[i] = ShownText(labels[i]);
  return texts;
}

// Drive, folder and file names from the browser go through ShownSystemText, whereas the model's
// texts go through ShownText.
std::vector<std::string> MainWindowControls::DriveTexts() const {
  return TextsOf(browser_.DriveLabels(), ShownSystemText);
}

std::vector<ShownFolderRow> MainWindowControls::ShownFolderRows() const {
  std::vector<ShownFolderRow> shown;
  shown.reserve(browser_.FolderRows().size());
  for (const FolderRow& row : browser_.FolderRows())
    shown.push_back({ShownSystemText(row.name), row.level, row.open});
  return shown;
}

std::vector<std::string> MainWindowControls::FileRowTexts() const {
  return TextsOf(browser_.Files(), ShownSystemText);
}

// Gives the text unconverted, since ListTip compares it with what it stored and, for File1, has
// the name joined to a folder to read the file.
std::optional<std::string> MainWindowControls::RowText(ListName list, int row) const {
  switch (list) {
    case ListName::List1:
      return RowOf(model_.InstalledRows(), row, [](const CircuitRow& shown) { return shown.text; });
    case ListName::List2:
      return RowOf(model_.NewSetRows(), row, [](const NewSetRow& shown) { return shown.text; });
    case ListName::File1:
      break;
  }
  return FileOf(row);
}

void MainWindowControls::PointerOnList(ListName list, int row, double xTwips) {
  const std::optional<std::string> text = RowText(list, row);
  // The optional is tested, not the text, so an existing row with an empty text keeps its number.
  // A row past the end, such as 7 in a list of five, becomes -1 and clears the tip. Over File1
  // this call may read a file and so change the model's current file.
  tips_.ListTip(list, text ? row : -1, text.value_or(""), xTwips);
}

TipAction MainWindowControls::TickTip(bool mainWindowActive, TipWindow windowUnderPointer) {
  TipAction action = tips_.TimerTick(mainWindowActive, windowUnderPointer);
  // Converted on the returned copy, so the text kept in tips_ still matches the rows' own text at
  // the next pointer move.
  action.text = ShownText(action.text);
  return action;
}

}  // namespace pitboard
