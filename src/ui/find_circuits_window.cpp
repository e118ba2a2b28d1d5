#include "ui/find_circuits_window.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/circuit_drag.h"

namespace pitboard::ui {

// The table's rows, read from the find window's model as the view draws
// them: ten thousand rows cost nothing until they are scrolled to.
class FoundRows final : public QAbstractTableModel {
 public:
  FoundRows(const FindWindowModel& find, QObject* parent)
      : QAbstractTableModel(parent), find_(find) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : find_.RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kFoundColumnCount;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(
        find_.Cell(index.row(), static_cast<FoundColumn>(index.column())));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QString::fromLatin1(FindWindowModel::ColumnTitle(static_cast<FoundColumn>(section)));
  }
  // The model changed its rows: the view reads them again.
  void Refill() {
    beginResetModel();
    endResetModel();
  }

 private:
  const FindWindowModel& find_;
};

FindCircuitsWindow::FindCircuitsWindow(MainWindowControls& controls, MainWindowParts main,
                                       QSize outline, QWidget* owner)
    : QWidget(owner, Qt::Window), controls_(controls), main_(std::move(main)), outline_(outline) {
  setObjectName(QStringLiteral("FindCircuits"));
  setWindowTitle(QStringLiteral("Find Circuits"));
  BuildControls();
  Connect();
}

FindCircuitsWindow::~FindCircuitsWindow() = default;

void FindCircuitsWindow::BuildControls() {
  findText_ = new QLineEdit(this);
  findText_->setObjectName(QStringLiteral("FindText"));
  findText_->setAccessibleName(QStringLiteral("Find"));
  findText_->setPlaceholderText(QStringLiteral("Name, country, year, author or file"));
  findText_->setClearButtonEnabled(true);

  rows_ = new FoundRows(controls_.Find(), this);
  foundCircuits_ = new QTableView(this);
  foundCircuits_->setObjectName(QStringLiteral("FoundCircuits"));
  foundCircuits_->setAccessibleName(QStringLiteral("Found circuits"));
  foundCircuits_->setModel(rows_);
  foundCircuits_->setSelectionBehavior(QAbstractItemView::SelectRows);
  foundCircuits_->setSelectionMode(QAbstractItemView::SingleSelection);
  foundCircuits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  foundCircuits_->setWordWrap(false);
  foundCircuits_->setShowGrid(false);
  foundCircuits_->setAlternatingRowColors(true);
  // Rows of one height, which the view then never measures one by one.
  QHeaderView* rowsHeader = foundCircuits_->verticalHeader();
  rowsHeader->hide();
  rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
  rowsHeader->setDefaultSectionSize(fontMetrics().height() + 4);
  QHeaderView* header = foundCircuits_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(true);
  // Each column as wide as a typical text of it, and the folder takes the
  // rest.
  const QFontMetrics metrics = foundCircuits_->fontMetrics();
  const char* typical[kFoundColumnCount] = {
      "Circuito Pampa Verde", "Great Britain", "Year0", "Laps0", "Length0",
      "Anna Lindqvist",       "trackset/1998"};
  int tableWidth = 0;
  for (int column = 0; column < kFoundColumnCount; ++column) {
    const int width = metrics.horizontalAdvance(QString::fromLatin1(typical[column])) + 16;
    header->resizeSection(column, width);
    tableWidth += width;
  }
  findStatus_ = new QLabel(this);
  findStatus_->setObjectName(QStringLiteral("FindStatus"));
  findStatus_->setTextFormat(Qt::PlainText);
  cancelFind_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelFind_->setObjectName(QStringLiteral("CancelFind"));
  cancelFind_->setAccessibleName(QStringLiteral("Cancel the search"));
  cancelFind_->setEnabled(false);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(findStatus_, 1);
  bottom->addWidget(cancelFind_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(findText_);
  layout->addWidget(foundCircuits_, 1);
  layout->addLayout(bottom);
  // The layout's margins, the table's frame and its scroll bar.
  preferredWidth_ = tableWidth + 64;
  resize(preferredWidth_, 32 * (fontMetrics().height() + 4));
}

void FindCircuitsWindow::Connect() {
  connect(findText_, &QLineEdit::textChanged, this,
          [this](const QString& text) { Apply(controls_.TypeFindText(text.toStdString())); });
  connect(foundCircuits_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { Apply(controls_.SortFound(static_cast<FoundColumn>(column))); });
  // A row chosen with the mouse or the keys shows its circuit, as a click
  // on the file list does; the program's own refills choose nothing.
  connect(foundCircuits_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) main_.apply(controls_.ClickFound(current.row()));
          });
  connect(foundCircuits_, &QTableView::doubleClicked, this,
          [this] { main_.apply(controls_.AddCurrentFile()); });
  connect(cancelFind_, &QPushButton::clicked, this, [this] { Apply(controls_.CancelFind()); });
  // A press reads its circuit, also on the row already chosen, and may
  // become a drag onto the New Set.
  new CircuitDragSource(
      *foundCircuits_, [this](int row) { return main_.carry(controls_.PressFound(row)); },
      outline_);
}

void FindCircuitsWindow::Open(QRect keepClear) {
  if (!isVisible()) {
    PlaceBeside(*parentWidget(), keepClear);
    // Queued: the walk's thread only posts; the rows are taken here.
    Apply(controls_.OpenFind([this] {
      QMetaObject::invokeMethod(
          this, [this] { Apply(controls_.FoundArrived()); }, Qt::QueuedConnection);
    }));
    show();
  }
  raise();
  activateWindow();
  findText_->setFocus(Qt::ShortcutFocusReason);
  findText_->selectAll();
}

void FindCircuitsWindow::closeEvent(QCloseEvent* event) {
  Apply(controls_.CloseFind());
  event->accept();
}

void FindCircuitsWindow::Apply(FindChanged changes) {
  const FindWindowModel& find = controls_.Find();
  if (Has(changes, FindChanged::kRows)) {
    // Refilled without a choice of the player's.
    const QSignalBlocker blocker(foundCircuits_->selectionModel());
    rows_->Refill();
  }
  if (Has(changes, FindChanged::kRows) || Has(changes, FindChanged::kSelection)) ShowSelection();
  if (Has(changes, FindChanged::kSort)) {
    QHeaderView* header = foundCircuits_->horizontalHeader();
    header->setSortIndicatorShown(find.SortColumn().has_value());
    if (find.SortColumn())
      header->setSortIndicator(static_cast<int>(*find.SortColumn()),
                               find.Descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  if (Has(changes, FindChanged::kStatus)) {
    findStatus_->setText(QString::fromStdString(find.Status()));
    cancelFind_->setEnabled(find.Walking());
  }
}

void FindCircuitsWindow::ShowSelection() {
  const QSignalBlocker blocker(foundCircuits_->selectionModel());
  const int row = controls_.Find().SelectedRow();
  if (row < 0) {
    foundCircuits_->selectionModel()->clear();
    return;
  }
  const QModelIndex index = rows_->index(row, 0);
  foundCircuits_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FindCircuitsWindow::PlaceBeside(const QWidget& owner, QRect keepClear) {
  // Beside the main window, on the side with more room, as high as it; as
  // wide as that room where it is narrower than the table, down to a width
  // that still shows the names; within the screen, and clear of the New
  // Set, which circuits are dragged to, where there is room for that.
  const QRect frame = owner.frameGeometry();
  const int border = frameGeometry().width() - width();
  int outer = preferredWidth_ + border;
  int left = frame.right() + 1;
  if (const QScreen* screen = owner.screen()) {
    const QRect area = screen->availableGeometry();
    const int rightRoom = area.right() - frame.right();
    const int leftRoom = frame.left() - area.left();
    const bool onRight = rightRoom >= leftRoom;
    outer = std::clamp(std::max(rightRoom, leftRoom), kNarrowest + border, outer);
    left = onRight ? frame.right() + 1 : frame.left() - outer;
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - outer));
    // A gap for the frame, which the system may draw wider than it tells
    // before the window is first shown.
    const QRect clear = keepClear.adjusted(-kFrameGap, 0, kFrameGap, 0);
    if (onRight && left <= clear.right()) {
      left = clear.right() + 1;
      outer = std::max(area.right() + 1 - left, kNarrowest / 2 + border);
    } else if (!onRight && left + outer > clear.left()) {
      outer = std::max(clear.left() - area.left(), kNarrowest / 2 + border);
      left = clear.left() - outer;
    }
  }
  setGeometry(left + (geometry().left() - frameGeometry().left()),
              frame.top() + (geometry().top() - frameGeometry().top()), outer - border,
              owner.height());
}

}  // namespace pitboard::ui
