#include "ui/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>
#include <utility>

#include "ui/circuit_drag.h"
#include "ui/frm_help.h"
#include "ui/list_clicks.h"
#include "ui/list_pointer.h"
#include "ui/list_rows.h"
#include "ui/qt_text.h"
#include "ui/window_icon.h"

namespace pitboard::ui {
namespace {

// The program's version, shown in the caption.
constexpr int kVersionMajor = PITBOARD_VERSION_MAJOR;
constexpr int kVersionMinor = PITBOARD_VERSION_MINOR;
constexpr int kVersionRevision = PITBOARD_VERSION_PATCH;

// Fills a list with texts, keeping no selection; the program's filling is
// no click of the player.
void FillList(QListWidget& list, const QStringList& texts) {
  const QSignalBlocker blocker(list);
  list.clear();
  list.addItems(texts);
}

std::string CurrentFolderText() {
  return ToSystemText(QDir::toNativeSeparators(QDir::currentPath()));
}

// The New Set's "+" and "-" reach the model as typed characters, and the
// Delete key as itself; the list still moves its selection with its own
// keys.
class NewSetKeys final : public QObject {
 public:
  NewSetKeys(QListWidget& list, std::function<void(char)> typed, std::function<void()> deleted)
      : QObject(&list), typed_(std::move(typed)), deleted_(std::move(deleted)) {
    list.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      if (key->key() == Qt::Key_Delete) {
        deleted_();
      } else if (text.size() == 1 && text[0].unicode() < 0x80) {
        typed_(text[0].toLatin1());
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(char)> typed_;
  std::function<void()> deleted_;
};

}  // namespace

Form1::Form1(WindowServices services, std::vector<std::string> driveRoots, QWidget* parent)
    : QMainWindow(parent),
      browser_(services.files, std::move(driveRoots), CurrentFolderText()),
      model_(std::move(services)) {
  setObjectName(QStringLiteral("Form1"));
  BuildControls();
  BuildMenus();
  Connect();
  ShowDrives();
}

Form1::~Form1() = default;

void Form1::Load(const std::string& commandLine) {
  // Centred on the screen in the window's designed size.
  ensurePolished();
  adjustSize();
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  setWindowTitle(QString::fromStdString(
      MainWindowModel::Caption(kVersionMajor, kVersionMinor, kVersionRevision)));
  Apply(model_.Start(commandLine));
  timer1_->start();
}

void Form1::Connect() {
  connect(new ListClicks(*list1_), &ListClicks::Clicked, this, &Form1::ClickInstalled);
  connect(new ListClicks(*file1_), &ListClicks::Clicked, this, &Form1::ClickFile);
  connect(new ListClicks(*list2_), &ListClicks::Clicked, this,
          [this](int row) { Apply(model_.ClickNewSet(row)); });
  connect(list1_, &QListWidget::itemDoubleClicked, this, &Form1::AddCurrentFile);
  connect(file1_, &QListWidget::itemDoubleClicked, this, &Form1::AddCurrentFile);
  connect(list2_, &QListWidget::itemDoubleClicked, this,
          [this] { Apply(model_.RemoveSelected()); });
  new NewSetKeys(
      *list2_, [this](char key) { Apply(model_.KeyOnNewSet(key)); },
      [this] { Apply(model_.RemoveSelected()); });

  // The pointer's moves over the lists reach the hover tips. The drag
  // sources are installed after them, so that their filters run first: the
  // moves of a press that may begin a drag belong to the drag and never
  // reach the tips, which would read the file under the pointer and make it
  // the current circuit in place of the dragged one.
  for (const ListName list : {ListName::List1, ListName::List2, ListName::File1})
    new ListPointer(ListOf(list), [this, list](QPoint point) { PointerOnList(list, point); });
  // Drag and drop, with the outline of txtItem's size.
  const QSize outline = txtItem_->size();
  new CircuitDragSource(
      *list1_, [this](int row) { return PressInstalled(row); }, outline);
  new CircuitDragSource(
      *file1_, [this](int row) { return PressFile(row); }, outline);
  new CircuitDropTarget(*list2_, [this](QPoint point) { DropOnNewSet(point); });
  connect(timer1_, &QTimer::timeout, this, &Form1::TickTip);

  connect(mnuOpen_, &QAction::triggered, this, [this] { Apply(model_.Open()); });
  connect(mnuSave_, &QAction::triggered, this, [this] { model_.SaveTrackList(); });
  connect(mnuSaveAs_, &QAction::triggered, this, [this] { model_.SaveTrackListAs(); });
  connect(mnuTrackSet_, &QAction::triggered, this, [this] { model_.SaveTrackSet(); });
  connect(mnuTrackSetAs_, &QAction::triggered, this, [this] { model_.SaveTrackSetAs(); });

  connect(drive1_, &QComboBox::activated, this, &Form1::ChooseDrive);
  connect(dir1_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenFolderRow(dir1_->row(item)); });

  connect(command3_, &QPushButton::clicked, this, &Form1::InstallSet);
  connect(command2_, &QPushButton::clicked, this, &Form1::close);
  connect(mnuQuit_, &QAction::triggered, this, &Form1::close);
  connect(mnuGP2Path_, &QAction::triggered, this, &Form1::ChooseGameLocation);
  connect(mnuRestore_, &QAction::triggered, this,
          [this] { Apply(model_.RestoreOriginalSeason()); });
  connect(mnuUndo_, &QAction::triggered, this, [this] { Apply(model_.UndoLastInstallation()); });
}

void Form1::closeEvent(QCloseEvent* event) {
  if (ended_ || model_.Exit()) {
    ended_ = true;
    // Every window of the program closes, the tip too, and its timer stops.
    timer1_->stop();
    if (frmHelp_ != nullptr) frmHelp_->hide();
    event->accept();
    emit Ended();
    return;
  }
  // Yes, and the installation was refused: the player's New Set stays.
  event->ignore();
}

void Form1::Apply(Changed changes) {
  if (Has(changes, Changed::kInstalledSet)) ShowInstalledSet();
  if (Has(changes, Changed::kNewSet)) ShowNewSet();
  if (Has(changes, Changed::kNewSet) || Has(changes, Changed::kSelection)) ShowSelection();
  if (Has(changes, Changed::kLabels)) ShowLabels();
  if (Has(changes, Changed::kBrowserFolder)) SetFolder(model_.BrowserFolder());
}

void Form1::ShowInstalledSet() {
  QStringList texts;
  for (const CircuitRow& row : model_.InstalledRows()) texts << ShownGameText(row.text);
  FillList(*list1_, texts);
}

void Form1::ShowNewSet() {
  QStringList texts;
  for (const NewSetRow& row : model_.NewSetRows()) texts << ShownGameText(row.text);
  FillList(*list2_, texts);
}

void Form1::ShowSelection() {
  const QSignalBlocker blocker(list2_);
  list2_->setCurrentRow(model_.SelectedNewSetRow());
}

void Form1::ShowLabels() {
  const std::array<std::string, 8>& labels = model_.Labels();
  for (std::size_t i = 0; i < labels.size(); ++i) label1_[i]->setText(ShownGameText(labels[i]));
}

void Form1::ShowDrives() {
  const QSignalBlocker blocker(drive1_);
  drive1_->clear();
  for (const std::string& label : browser_.DriveLabels()) drive1_->addItem(ShownSystemText(label));
  drive1_->setCurrentIndex(browser_.SelectedDrive());
}

void Form1::SetFolder(const std::string& folder) {
  browser_.SetFolder(folder);
  FolderChanged();
}

void Form1::FolderChanged() {
  static const QIcon openIcon = FolderIcon(true);
  static const QIcon closedIcon = FolderIcon(false);
  {
    const QSignalBlocker blocker(dir1_);
    dir1_->clear();
    for (const FolderRow& row : browser_.FolderRows()) {
      auto* item = new QListWidgetItem(row.open ? openIcon : closedIcon, ShownSystemText(row.name));
      item->setData(kLevelRole, row.level);
      dir1_->addItem(item);
    }
    dir1_->setCurrentRow(browser_.CurrentFolderRow());
  }
  QStringList files;
  for (const std::string& name : browser_.Files()) files << ShownSystemText(name);
  FillList(*file1_, files);
  model_.ChangeFolder(browser_.Folder());
}

void Form1::ChooseDrive(int index) {
  if (!browser_.ChooseDrive(index)) return;
  FolderChanged();
}

void Form1::OpenFolderRow(int row) {
  if (!browser_.OpenFolderRow(row)) return;
  FolderChanged();
}

void Form1::ClickInstalled(int row) { Apply(model_.ClickInstalled(row)); }

void Form1::ClickFile(int row) {
  if (row < 0 || row >= static_cast<int>(browser_.Files().size())) return;
  Apply(model_.ClickFile(browser_.Folder(), browser_.Files()[static_cast<std::size_t>(row)]));
}

void Form1::AddCurrentFile() { Apply(model_.AddCurrentFile()); }

std::optional<QString> Form1::PressInstalled(int row) { return Carry(model_.PressInstalled(row)); }

std::optional<QString> Form1::PressFile(int row) {
  if (row < 0 || row >= static_cast<int>(browser_.Files().size())) return std::nullopt;
  return Carry(
      model_.PressFile(browser_.Folder(), browser_.Files()[static_cast<std::size_t>(row)]));
}

std::optional<QString> Form1::Carry(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // The press read the circuit as a click does, also on the row already
  // selected, which the list tells no click of when a drag follows.
  ShowLabels();
  txtItem_->setText(ShownGameText(*text));
  return txtItem_->text();
}

void Form1::DropOnNewSet(QPoint point) {
  // The row under the point in the list as it is before the drop.
  const QModelIndex row = list2_->indexAt(point);
  Apply(model_.DropOnNewSet(row.isValid() ? row.row() : -1));
}

void Form1::InstallSet() {
  Changed changes = Changed::kNothing;
  model_.InstallNewSet(changes);
  Apply(changes);
}

void Form1::ChooseGameLocation() { Apply(model_.ChooseGameLocation()); }

}  // namespace pitboard::ui
