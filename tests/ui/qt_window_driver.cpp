/*
 * Plays scenario steps on a real ui::Form1 by sending Qt mouse, key, drag and drop events to its
 * widgets, and reads the result back as plain strings, numbers and flags. Open builds the window
 * that the other actions and queries work on, so it comes first; Shown and FindShown also answer
 * before it. Widgets are looked up afresh by object name on each call, through Find, FindWindow,
 * List, Button and Entry. Most failed look-ups record a test failure and return null, and the
 * callers then give up on that step, so a scenario runs on instead of crashing.
 */
#include "qt_window_driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <utility>

#include "ui/form1.h"

namespace pitboard::uitest {
namespace {

using scenarios::Command;
using scenarios::Key;
using scenarios::ListBox;

// The drag a list started since earlier: a drag is a child of its source.
QDrag* NewDragOf(const QObject& source, const QList<QDrag*>& earlier) {
  // Looks at direct children, the same range Drag uses for its earlier list, so the two can be
  // compared pointer by pointer.
  for (QDrag* drag : source.findChildren<QDrag*>(Qt::FindDirectChildrenOnly)) {
    if (!earlier.contains(drag)) return drag;
  }
  return nullptr;
}

// A copy of a drag's data, which goes with the drag once it has ended.
std::unique_ptr<QMimeData> CopyOf(const QMimeData& data) {
  auto copy = std::make_unique<QMimeData>();
  // Carries over the raw bytes of every format the data lists, so the receiving list can read
  // whichever it understands.
  for (const QString& format : data.formats()) copy->setData(format, data.data(format));
  return copy;
}

// "&Install Set" and "&Exit" are buttons of the window, Cancel one of the
// find window.
bool IsButton(Command command) {
  // Splits the commands between Button and Entry: a command named here is looked up as a push
  // button, the rest as menu actions, apart from kCloseWindow, which is neither.
  return command == Command::kInstallSet || command == Command::kExit ||
         command == Command::kCancelFind;
}

// How long a player waits at most for a search of the demo's trackset.
constexpr int kLongestSearchMs = 10000;

}  // namespace

// Defined here, where ui/form1.h is included, so that creating and destroying form_ sees the
// complete Form1.
QtWindowDriver::QtWindowDriver() = default;
QtWindowDriver::~QtWindowDriver() = default;

void QtWindowDriver::Open(WindowServices services, std::vector<std::string> driveRoots,
                          const std::string& commandLine) {
  // The new window is built before the assignment destroys one left from an earlier Open.
  form_ = std::make_unique<ui::Form1>(std::move(services), std::move(driveRoots));
  // Connected before Load, so that an Ended emitted while loading is noticed too. With the form as
  // context object the connection goes when the form does.
  QObject::connect(form_.get(), &ui::Form1::Ended, form_.get(), [this] { ended_ = true; });
  form_->Load(commandLine);
  form_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get())) << "the window was not shown";
}

// Searches all descendants for both the name and the type T, so a widget of the right name but
// another type also counts as missing.
template <typename T>
T* QtWindowDriver::Find(const char* name) const {
  T* found = form_->findChild<T*>(QLatin1String(name));
  if (found == nullptr) ADD_FAILURE() << "the window has no " << name;
  return found;
}

// Gives a QTableView for kFoundCircuits and a QListWidget for the other lists; the casts in
// SortFound and DropPoint rely on this. Drive1 is refused because it is a combo box: callers that
// support it go through Drives first.
QAbstractItemView* QtWindowDriver::List(ListBox list) const {
  if (list == ListBox::kDrive1) {
    ADD_FAILURE() << "Drive1 is a drop-down list";
    return nullptr;
  }
  if (list == ListBox::kFoundCircuits) {
    QWidget* find = FindWindow();
    if (find == nullptr) {
      ADD_FAILURE() << "the find window was never opened";
      return nullptr;
    }
    return find->findChild<QTableView*>(QLatin1String(scenarios::NameOf(list)));
  }
  return Find<QListWidget>(scenarios::NameOf(list));
}

// Returns null without recording a failure, since having no find window yet is a normal state;
// each caller decides what that means.
QWidget* QtWindowDriver::FindWindow() const {
  return form_->findChild<QWidget*>(QStringLiteral("FindCircuits"));
}

// Null has two meanings here: the command is no button, or it is Cancel and there is no find
// window. Neither records a failure, and for Cancel Entry returns null as well, so Choose then
// does nothing and Enabled answers false.
QAbstractButton* QtWindowDriver::Button(Command command) const {
  if (command == Command::kCancelFind) {
    QWidget* find = FindWindow();
    return find == nullptr
               ? nullptr
               : find->findChild<QPushButton*>(QLatin1String(scenarios::NameOf(command)));
  }
  return IsButton(command) ? Find<QPushButton>(scenarios::NameOf(command)) : nullptr;
}

QAction* QtWindowDriver::Entry(Command command) const {
  // Every other command is a menu entry of the same name.
  if (IsButton(command) || command == Command::kCloseWindow) return nullptr;
  return Find<QAction>(scenarios::NameOf(command));
}

QComboBox* QtWindowDriver::Drives() const {
  return Find<QComboBox>(scenarios::NameOf(ListBox::kDrive1));
}

// The point is in the viewport's coordinates, which is why callers send their events to the
// viewport and not to the list itself.
QPoint QtWindowDriver::RowPoint(QAbstractItemView& list, int row) const {
  const QModelIndex index = list.model()->index(row, 0);
  if (!index.isValid()) {
    ADD_FAILURE() << list.objectName().toStdString() << " has no row " << row;
    return {};
  }
  // Scrolling comes first, because visualRect depends on the scroll position and a row out of view
  // could not be hit.
  list.scrollTo(index);
  return list.visualRect(index).center();
}

void QtWindowDriver::Click(ListBox list, int row) {
  QAbstractItemView* widget = List(list);
  if (widget == nullptr) return;
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, RowPoint(*widget, row));
}

void QtWindowDriver::ChooseDrive(int row) {
  // The player opens the drop-down list and clicks the drive's row.
  auto* drives = Drives();
  if (drives == nullptr) return;
  QTest::mouseClick(drives, Qt::LeftButton);
  QAbstractItemView* popup = drives->view();
  if (!QTest::qWaitForWindowExposed(popup->window())) ADD_FAILURE() << "no drive list shown";
  QWidget* rows = popup->viewport();
  const QPoint point = popup->visualRect(popup->model()->index(row, 0)).center();
  // The pointer goes into the list away from where it opened it, as a
  // player's does: a release right at the opening click picks nothing.
  const QPoint opened = rows->mapFromGlobal(drives->mapToGlobal(drives->rect().center()));
  // Two pixels in from the edge, so that the corners tried below lie well inside the list.
  const QRect inside = rows->rect().adjusted(2, 2, -2, -2);
  QPoint away = inside.topLeft();
  // Picks the corner farthest from the opening click. With a list of 100 by 60 pixels opened from
  // (50, -10), the corners lie at x 2 or 97 and y 2 or 57; the distances are 60 top left, 59 top
  // right, 115 bottom left and 114 bottom right, so the pointer goes to (2, 57).
  for (const QPoint corner : {inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
    if ((corner - opened).manhattanLength() > (away - opened).manhattanLength()) away = corner;
  }
  QTest::mouseMove(rows, away);
  QTest::mouseMove(rows, point);
  QTest::mouseClick(rows, Qt::LeftButton, {}, point);
}

void QtWindowDriver::DoubleClick(ListBox list, int row) {
  QAbstractItemView* widget = List(list);
  if (widget == nullptr) return;
  // As the system sends a double-click: press, release, the double-click's
  // press, release.
  const QPoint point = RowPoint(*widget, row);
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, point);
  QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, point);
  QTest::mouseRelease(widget->viewport(), Qt::LeftButton, {}, point);
}

// Gives a point in List2's viewport: the centre of row toRow, or for kBelowLastRow a place under
// the rows. It uses List2 unchecked, so Drag makes sure that the list exists before calling it.
QPoint QtWindowDriver::DropPoint(int toRow) const {
  auto& list = *static_cast<QListWidget*>(List(ListBox::kList2));
  if (toRow != scenarios::kBelowLastRow) return RowPoint(list, toRow);
  const int rows = list.count();
  if (rows == 0) return {list.viewport()->width() / 2, 5};
  const QRect last = list.visualItemRect(list.item(rows - 1));
  // One row height below the last row's centre, where the next row would be: a last row at y 40
  // with height 20 has its centre at 49, which gives 69, inside 60 to 79.
  const QPoint below = last.center() + QPoint(0, last.height());
  if (!list.viewport()->rect().contains(below)) ADD_FAILURE() << "List2 has no room below its rows";
  return below;
}

// Works in two halves: real mouse events make the source list start a drag, then a copy of its
// data is sent to List2 as enter, move and drop events. A row that starts no drag, or a list that
// refuses the data, ends the step without a failure, so a scenario can check that nothing changed.
void QtWindowDriver::Drag(ListBox from, int row, int toRow) {
  QAbstractItemView* source = List(from);
  QAbstractItemView* target = List(ListBox::kList2);
  if (source == nullptr || target == nullptr) return;
  QWidget* viewport = source->viewport();
  const QPoint pressed = RowPoint(*source, row);

  // The press, then moves in steps until the drag begins; the offscreen
  // system ends the drag at once, and the data it carried is delivered here
  // as the system delivers a drop on List2.
  const QList<QDrag*> earlier = source->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
  QTest::mousePress(viewport, Qt::LeftButton, {}, pressed);
  QPoint at = pressed;
  const int step = QApplication::startDragDistance();
  // A QPointer, because Qt may delete the drag once it has ended; it then reads as null instead of
  // dangling.
  QPointer<QDrag> drag;
  for (int moved = 1; moved <= 3 && drag == nullptr; ++moved) {
    // With a drag distance of 10 the moves reach 6, 11 and 16 pixels below the press, so the
    // second already passes the distance. The loop stops as soon as a drag appears, so one press
    // gives one drag.
    at = pressed + QPoint(0, moved * step / 2 + 1);
    QTest::mouseMove(viewport, at);
    drag = NewDragOf(*source, earlier);
  }
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  if (drag == nullptr || drag->mimeData() == nullptr) return;
  const std::unique_ptr<QMimeData> data = CopyOf(*drag->mimeData());

  QWidget* drop = target->viewport();
  // Worked out only now, after the release, because RowPoint may scroll List2, which can also be
  // the source; scrolling earlier would shift the pressed row.
  const QPoint point = DropPoint(toRow);
  // Enters at the top edge in the same column, then moves to the target point. A refused enter or
  // move ends the sequence, as no drop follows a refusal.
  QDragEnterEvent enter(QPoint(point.x(), 1), Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(drop, &enter);
  if (!enter.isAccepted()) return;
  QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(drop, &move);
  if (!move.isAccepted()) return;
  QDropEvent dropped(point, Qt::CopyAction, data.get(), Qt::NoButton, {});
  QApplication::sendEvent(drop, &dropped);
}

void QtWindowDriver::Type(ListBox list, Key key) {
  QWidget* widget = list == ListBox::kDrive1 ? static_cast<QWidget*>(Drives())
                                             : static_cast<QWidget*>(List(list));
  if (widget == nullptr) return;
  // Sets the focus without a click, which would itself change the selection.
  widget->setFocus(Qt::TabFocusReason);
  switch (key) {
    case Key::kPlus:
      QTest::keyClick(widget, '+');
      return;
    case Key::kMinus:
      QTest::keyClick(widget, '-');
      return;
    case Key::kDelete:
      QTest::keyClick(widget, Qt::Key_Delete);
      return;
    case Key::kEnter:
      QTest::keyClick(widget, Qt::Key_Return);
      return;
    case Key::kUp:
      QTest::keyClick(widget, Qt::Key_Up);
      return;
    case Key::kFind:
      QTest::keyClick(widget, Qt::Key_F, Qt::ControlModifier);
      return;
  }
}

void QtWindowDriver::TypeFindText(const std::string& text) {
  QWidget* find = FindWindow();
  auto* box = find == nullptr ? nullptr : find->findChild<QLineEdit*>(QStringLiteral("FindText"));
  if (box == nullptr) {
    ADD_FAILURE() << "no find window's text box to type in";
    return;
  }
  // The mouse reason keeps QLineEdit from selecting its whole text, as it does for Tab, and
  // end(false) puts the cursor last. Typing therefore appends: "aco" after "mon" gives "monaco".
  box->setFocus(Qt::MouseFocusReason);
  box->end(false);
  QTest::keyClicks(box, QString::fromStdString(text));
}

void QtWindowDriver::SortFound(FoundColumn column) {
  auto* table = static_cast<QTableView*>(List(ListBox::kFoundCircuits));
  if (table == nullptr) return;
  QHeaderView* header = table->horizontalHeader();
  // The value of FoundColumn serves directly as the header's section number.
  const int section = static_cast<int>(column);
  // Brings the column into view sideways, since a header section scrolled out could not be
  // clicked. An empty table gives an invalid index, and nothing scrolls.
  table->scrollTo(table->model()->index(0, section));
  // Aims at the middle of the section, away from the edges where a drag resizes columns: a section
  // at 120 that is 80 wide is clicked at 160.
  const QPoint point(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                     header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
}

// Waits in two stages, first for the window and then for the end of the search, each with its own
// limit of 10 seconds. qWaitFor keeps handling events, so the window can go on working meanwhile.
void QtWindowDriver::WaitForSearch() {
  if (!QTest::qWaitFor([this] { return FindShown(); }, kLongestSearchMs)) {
    ADD_FAILURE() << "the find window did not show";
    return;
  }
  // A search counts as running while the status begins with "Searching"; rfind from position 0
  // tests just that prefix. Any other text ends the wait.
  const bool ended =
      QTest::qWaitFor([this] { return FindStatus().rfind("Searching", 0) != 0; }, kLongestSearchMs);
  if (!ended) ADD_FAILURE() << "the search did not end: " << FindStatus();
}

void QtWindowDriver::Choose(Command command) {
  if (command == Command::kCloseWindow) {
    // Closes through the native window, as the system's close button does. That handle exists once
    // Open has shown the form.
    form_->windowHandle()->close();
    return;
  }
  if (QAbstractButton* button = Button(command)) {
    QTest::mouseClick(button, Qt::LeftButton);
    return;
  }
  if (QAction* entry = Entry(command)) entry->trigger();
}

// Reads the model, so rows scrolled out of view are included. Cells "Monaco" and "1994" give
// "Monaco | 1994", while a list with one column gives its bare text.
std::vector<std::string> QtWindowDriver::Rows(ListBox list) const {
  std::vector<std::string> rows;
  if (list == ListBox::kDrive1) {
    const auto* drives = Drives();
    for (int i = 0; drives != nullptr && i < drives->count(); ++i)
      rows.push_back(drives->itemText(i).toStdString());
    return rows;
  }
  // Each row as the view shows it: its cells, joined.
  const QAbstractItemView* widget = List(list);
  const QAbstractItemModel* model = widget == nullptr ? nullptr : widget->model();
  for (int i = 0; model != nullptr && i < model->rowCount(); ++i) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
      cells << model->index(i, column).data().toString();
    rows.push_back(cells.join(QStringLiteral(" | ")).toStdString());
  }
  return rows;
}

int QtWindowDriver::Selected(ListBox list) const {
  if (list == ListBox::kDrive1) {
    const auto* drives = Drives();
    return drives == nullptr ? -1 : drives->currentIndex();
  }
  const QAbstractItemView* widget = List(list);
  if (widget == nullptr) return -1;
  // Takes the selection and not the current index, as a view can have a current row with nothing
  // selected. In a table several cells of a row may be selected; the first one's row is the
  // answer.
  const QModelIndexList selected = widget->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

std::vector<std::string> QtWindowDriver::Labels() const {
  std::vector<std::string> texts;
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Label1_" + std::to_string(i);
    const auto* label = Find<QLabel>(name.c_str());
    // The placeholder keeps eight entries, so the labels after a missing one hold their positions.
    texts.push_back(label == nullptr ? "<none>" : label->text().toStdString());
  }
  return texts;
}

std::string QtWindowDriver::Caption() const { return form_->windowTitle().toStdString(); }

// For kCloseWindow this means a visible window that has a close button; other commands answer with
// the state of their button or menu entry, and false if there is none.
bool QtWindowDriver::Enabled(Command command) const {
  if (command == Command::kCloseWindow)
    return form_->isVisible() && form_->windowFlags().testFlag(Qt::WindowCloseButtonHint);
  if (const QAbstractButton* button = Button(command)) return button->isEnabled();
  const QAction* entry = Entry(command);
  return entry != nullptr && entry->isEnabled();
}

bool QtWindowDriver::Shown() const { return form_ != nullptr && form_->isVisible(); }

// Reports the form's Ended signal, noted by the connection made in Open, and not whether the
// window is visible.
bool QtWindowDriver::Ended() const { return ended_; }

// A find window that exists but is hidden counts as not shown.
bool QtWindowDriver::FindShown() const {
  const QWidget* find = form_ == nullptr ? nullptr : FindWindow();
  return find != nullptr && find->isVisible();
}

std::string QtWindowDriver::FindStatus() const {
  const QWidget* find = FindWindow();
  const auto* status =
      find == nullptr ? nullptr : find->findChild<QLabel*>(QStringLiteral("FindStatus"));
  // The placeholder also goes into WaitForSearch's failure text, and does not begin with
  // "Searching", so it is not taken for a running search.
  return status == nullptr ? "<no find window>" : status->text().toStdString();
}

}  // namespace pitboard::uitest
