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
#include "ui/find_circuits_window.h"
#include "ui/frm_help.h"
#include "ui/list_clicks.h"
#include "ui/list_pointer.h"
#include "ui/list_rows.h"
#include "ui/qt_text.h"
#include "ui/window_icon.h"

namespace pitboard::ui {
namespace {

QStringList Texts(const std::vector<std::string>& shown) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(shown.size()));
  for (const std::string& text : shown) texts << QString::fromStdString(text);
  return texts;
}

// Fills a list with texts, keeping no selection; the program's filling is
// no click of the player.
void FillList(QListWidget& list, const std::vector<std::string>& shown) {
  const QSignalBlocker blocker(list);
  list.clear();
  list.addItems(Texts(shown));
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
      controls_(std::move(services), std::move(driveRoots), CurrentFolderText()) {
  setObjectName(QStringLiteral("Form1"));
  BuildControls();
  BuildMenus();
  Connect();
  ShowDrives();
}

Form1::~Form1() {
  // A walk of the find window's ends before the window that it reports to.
  controls_.CloseFind();
}

void Form1::Load(const std::string& commandLine) {
  // Centred on the screen in the window's designed size.
  ensurePolished();
  adjustSize();
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  setWindowTitle(QString::fromStdString(MainWindowControls::Caption()));
  Apply(controls_.Start(commandLine));
  timer1_->start();
}

void Form1::Connect() {
  connect(new ListClicks(*list1_), &ListClicks::Clicked, this,
          [this](int row) { Apply(controls_.ClickInstalled(row)); });
  connect(new ListClicks(*file1_), &ListClicks::Clicked, this,
          [this](int row) { Apply(controls_.ClickFile(row)); });
  connect(new ListClicks(*list2_), &ListClicks::Clicked, this,
          [this](int row) { Apply(controls_.ClickNewSet(row)); });
  connect(list1_, &QListWidget::itemDoubleClicked, this,
          [this] { Apply(controls_.AddCurrentFile()); });
  connect(file1_, &QListWidget::itemDoubleClicked, this,
          [this] { Apply(controls_.AddCurrentFile()); });
  connect(list2_, &QListWidget::itemDoubleClicked, this,
          [this] { Apply(controls_.RemoveSelected()); });
  new NewSetKeys(
      *list2_, [this](char key) { Apply(controls_.KeyOnNewSet(key)); },
      [this] { Apply(controls_.RemoveSelected()); });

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
      *list1_, [this](int row) { return Carry(controls_.PressInstalled(row)); }, outline);
  new CircuitDragSource(
      *file1_, [this](int row) { return Carry(controls_.PressFile(row)); }, outline);
  new CircuitDropTarget(*list2_, [this](QPoint point) { DropOnNewSet(point); });
  connect(timer1_, &QTimer::timeout, this, &Form1::TickTip);

  connect(mnuOpen_, &QAction::triggered, this, [this] { Apply(controls_.Open()); });
  connect(mnuSave_, &QAction::triggered, this, [this] { controls_.SaveTrackList(); });
  connect(mnuSaveAs_, &QAction::triggered, this, [this] { controls_.SaveTrackListAs(); });
  connect(mnuTrackSet_, &QAction::triggered, this, [this] { controls_.SaveTrackSet(); });
  connect(mnuTrackSetAs_, &QAction::triggered, this, [this] { controls_.SaveTrackSetAs(); });

  connect(drive1_, &QComboBox::activated, this,
          [this](int index) { Apply(controls_.ChooseDrive(index)); });
  connect(dir1_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Apply(controls_.OpenFolderRow(dir1_->row(item))); });

  connect(command3_, &QPushButton::clicked, this, [this] { Apply(controls_.InstallNewSet()); });
  connect(command2_, &QPushButton::clicked, this, &Form1::close);
  connect(mnuQuit_, &QAction::triggered, this, &Form1::close);
  connect(mnuGP2Path_, &QAction::triggered, this,
          [this] { Apply(controls_.ChooseGameLocation()); });
  connect(mnuRestore_, &QAction::triggered, this,
          [this] { Apply(controls_.RestoreOriginalSeason()); });
  connect(mnuUndo_, &QAction::triggered, this, [this] { Apply(controls_.UndoLastInstallation()); });
  connect(mnuFind_, &QAction::triggered, this, &Form1::OpenFindWindow);
}

void Form1::OpenFindWindow() {
  if (frmFind_ == nullptr) {
    frmFind_ = new FindCircuitsWindow(
        controls_,
        {[this](Changed changes) { Apply(changes); },
         [this](const std::optional<std::string>& text) { return Carry(text); }},
        txtItem_->size(), this);
  }
  // Circuits are dragged from it to the New Set, which it leaves in view.
  frmFind_->Open(QRect(list2_->mapToGlobal(QPoint(0, 0)), list2_->size()));
}

void Form1::closeEvent(QCloseEvent* event) {
  if (controls_.Exit()) {
    // Every window of the program closes, the tip too, and its timer stops.
    timer1_->stop();
    if (frmHelp_ != nullptr) frmHelp_->hide();
    if (frmFind_ != nullptr) frmFind_->hide();
    controls_.CloseFind();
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
  if (Has(changes, Changed::kBrowserFolder)) ShowFolder();
}

void Form1::ShowInstalledSet() { FillList(*list1_, controls_.InstalledRowTexts()); }

void Form1::ShowNewSet() { FillList(*list2_, controls_.NewSetRowTexts()); }

void Form1::ShowSelection() {
  const QSignalBlocker blocker(list2_);
  list2_->setCurrentRow(controls_.SelectedNewSetRow());
}

void Form1::ShowLabels() {
  const std::array<std::string, 8> labels = controls_.LabelTexts();
  for (std::size_t i = 0; i < labels.size(); ++i)
    label1_[i]->setText(QString::fromStdString(labels[i]));
}

void Form1::ShowDrives() {
  const QSignalBlocker blocker(drive1_);
  drive1_->clear();
  drive1_->addItems(Texts(controls_.DriveTexts()));
  drive1_->setCurrentIndex(controls_.SelectedDrive());
}

void Form1::ShowFolder() {
  static const QIcon openIcon = FolderIcon(true);
  static const QIcon closedIcon = FolderIcon(false);
  {
    const QSignalBlocker blocker(dir1_);
    dir1_->clear();
    for (const ShownFolderRow& row : controls_.ShownFolderRows()) {
      auto* item =
          new QListWidgetItem(row.open ? openIcon : closedIcon, QString::fromStdString(row.text));
      item->setData(kLevelRole, row.level);
      dir1_->addItem(item);
    }
    dir1_->setCurrentRow(controls_.CurrentFolderRow());
  }
  FillList(*file1_, controls_.FileRowTexts());
}

std::optional<QString> Form1::Carry(const std::optional<std::string>& shownText) {
  if (!shownText) return std::nullopt;
  // The press read the circuit as a click does, also on the row already
  // selected, which the list tells no click of when a drag follows.
  ShowLabels();
  txtItem_->setText(QString::fromStdString(*shownText));
  return txtItem_->text();
}

void Form1::DropOnNewSet(QPoint point) {
  // The row under the point in the list as it is before the drop.
  const QModelIndex row = list2_->indexAt(point);
  Apply(controls_.DropOnNewSet(row.isValid() ? row.row() : -1));
}

}  // namespace pitboard::ui
