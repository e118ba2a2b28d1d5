// The layout of the main window: every control at its place and size in
// twips, with its caption, font and name; the menus.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/list_rows.h"
#include "ui/twips.h"
#include "ui/window_icon.h"

namespace pitboard::ui {
namespace {

// The client area below the menu bar, in twips.
constexpr int kClientWidth = 7095;
constexpr int kClientHeight = 6300;

QFont SansSerif825() { return LayoutFont(QStringLiteral("MS Sans Serif"), 8.25); }

// An information label: one line on white with a single-line border.
QLabel* AddInformationLabel(QWidget* parent, int index, const QString& caption, QRect place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("Label1_%1").arg(index));
  label->setGeometry(place);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setAccessibleName(caption);
  return label;
}

QListWidget* AddList(QWidget* parent, const char* name, const QString& accessibleName,
                     QRect place) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setGeometry(place);
  list->setAccessibleName(accessibleName);
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideNone);
  list->setItemDelegate(new ListRows(0, list));
  return list;
}

QAction* AddEntry(QMenu& menu, const char* name, const char* text, bool enabled = true) {
  QAction* action = menu.addAction(QString::fromLatin1(text));
  action->setObjectName(QLatin1String(name));
  action->setEnabled(enabled);
  return action;
}

}  // namespace

QLabel* Form1::AddCaption(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void Form1::BuildControls() {
  const Twips twips(*this);
  setWindowTitle(QString::fromLatin1(kApplicationTitle));  // until the Load event
  setWindowIcon(PitboardIcon());
  setFont(LayoutFont(QStringLiteral("Fixedsys"), 9));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Form1Client"));
  // The controls' face, which each control below takes from the client area
  // unless it sets a face of its own, and none from the window: a control
  // made on the client area measures its text in it as it is made, where in
  // the window's own face it would load that face for nothing.
  client->setFont(SansSerif825());
  // A line of that face: the folder list's rows and icons follow it. Read
  // before the first caption, whose text starts Qt's link to assistive
  // tools, which waits for the session bus: the face loads meanwhile.
  const int lineHeight = QFontMetrics(client->font()).height();
  client->setFixedSize(twips.X(kClientWidth), twips.Y(kClientHeight));
  setCentralWidget(client);
  // The window keeps its designed size: client area, menu bar and border.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  label10_ = AddCaption(client, "Label10", "Actual Track Set :", twips.Rect(0, 0, 1695, 255));
  list1_ =
      AddList(client, "List1", QStringLiteral("Actual track set"), twips.Rect(0, 240, 2175, 3180));
  label11_ = AddCaption(client, "Label11", "New Set :", twips.Rect(2280, 0, 1815, 255));
  list2_ = AddList(client, "List2", QStringLiteral("New set"), twips.Rect(2280, 240, 2175, 3180));
  label12_ = AddCaption(client, "Label12", "Available files :", twips.Rect(4560, 0, 1815, 255));

  drive1_ = new QComboBox(client);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setGeometry(twips.Rect(4560, 240, 2535, 315));
  // Its face comes from the client area: a face set on a combo box makes
  // its drop-down list at once, which the list otherwise makes when first
  // opened, in the same face.
  drive1_->setAccessibleName(QStringLiteral("Drives"));
  // Qt names a combo box by its chosen item on Linux; this says what it is.
  drive1_->setAccessibleDescription(QStringLiteral("The drive that the folder list shows"));

  dir1_ = AddList(client, "Dir1", QStringLiteral("Folders"), twips.Rect(4560, 600, 2535, 1830));
  dir1_->setItemDelegate(new ListRows(lineHeight / 2, dir1_));
  dir1_->setIconSize(QSize(lineHeight, lineHeight - 2));
  file1_ = AddList(client, "File1", QStringLiteral("Available files"),
                   twips.Rect(4560, 2520, 2535, 3375));
  // A folder may hold thousands of circuits: the rows are laid out a batch
  // at a time between events, so that the first rows show at once.
  file1_->setLayoutMode(QListView::Batched);

  frame1_ = new QGroupBox(client);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(twips.Rect(120, 3480, 4335, 2775));
  frame1_->setTitle(QStringLiteral("Circuit Informations"));
  frame1_->setAccessibleName(QStringLiteral("Circuit Informations"));

  // Caption label, its text, its place; the information label's place.
  struct Information {
    const char* captionName;
    const char* caption;
    QRect captionPlace;
    QRect labelPlace;
  };
  const Information informations[8] = {
      {"Label2", "Name :", twips.Rect(120, 240, 1935, 255), twips.Rect(120, 480, 2055, 255)},
      {"Label3", "Country :", twips.Rect(2280, 240, 1935, 255), twips.Rect(2280, 480, 1935, 255)},
      {"Label4", "Editor :", twips.Rect(120, 2190, 2655, 255), twips.Rect(120, 2400, 4095, 255)},
      {"Label5", "Author :", twips.Rect(120, 1710, 2055, 255), twips.Rect(120, 1920, 4095, 255)},
      {"Label6", "Year :", twips.Rect(2280, 750, 1935, 255), twips.Rect(2280, 960, 1935, 255)},
      {"Label7", "Event :", twips.Rect(120, 750, 1935, 255), twips.Rect(120, 960, 2055, 255)},
      {"Label8", "Description :", twips.Rect(120, 1230, 2415, 255),
       twips.Rect(120, 1440, 3495, 255)},
      {"Label9", "Laps :", twips.Rect(3720, 1230, 495, 255), twips.Rect(3720, 1440, 495, 255)},
  };
  for (int i = 0; i < 8; ++i) {
    const Information& information = informations[i];
    QLabel* caption =
        AddCaption(frame1_, information.captionName, information.caption, information.captionPlace);
    // The player hears "Name", not "Name :".
    const QString name = caption->text().chopped(2);
    label1_[i] = AddInformationLabel(frame1_, i, name, information.labelPlace);
  }
  // The country stands out a little larger than the other texts, which take
  // the frame's.
  label1_[1]->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 9.75));

  // Carries the text of a dragged circuit; never shown.
  txtItem_ = new QLineEdit(client);
  txtItem_->setObjectName(QStringLiteral("txtItem"));
  txtItem_->setGeometry(twips.Rect(4800, 5880, 2055, 285));
  txtItem_->setAccessibleName(QStringLiteral("Dragged circuit"));
  txtItem_->hide();

  const QFont buttonFont = LayoutFont(QStringLiteral("Arial"), 9.75, true);
  command3_ = new QPushButton(QStringLiteral("&Install Set"), client);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setGeometry(twips.Rect(4560, 6000, 1215, 255));
  command3_->setFont(buttonFont);
  command3_->setAccessibleName(QStringLiteral("Install Set"));
  command2_ = new QPushButton(QStringLiteral("&Exit"), client);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(twips.Rect(5880, 6000, 1215, 255));
  command2_->setFont(buttonFont);
  command2_->setAccessibleName(QStringLiteral("Exit"));

  // The hover tips' poll; it runs from the end of the Load event on.
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(controls_.Tips().IntervalMs());
}

void Form1::BuildMenus() {
  // The menus in the menu font of the game's days rather than the
  // window's; one face for the whole window starts it faster, too.
  menuBar()->setFont(SansSerif825());
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->setFont(SansSerif825());
  mnuOpen_ = AddEntry(*file, "mnuOpen", "&Open");
  mnuSave_ = AddEntry(*file, "mnuSave", "&Save Track List");
  mnuSaveAs_ = AddEntry(*file, "mnuSaveAs", "&Save Track List As...");
  mnuTrackSet_ = AddEntry(*file, "mnuTrackSet", "&Save TrackSet", false);
  mnuTrackSetAs_ = AddEntry(*file, "mnuTrackSetAs", "&Save TrackSet As...", false);
  file->addSeparator()->setObjectName(QStringLiteral("sep1"));
  mnuQuit_ = AddEntry(*file, "mnuQuit", "&Quitter");

  QMenu* config = menuBar()->addMenu(QStringLiteral("&Configuration"));
  config->setObjectName(QStringLiteral("mnuConfig"));
  config->setFont(SansSerif825());
  mnuGP2Path_ = AddEntry(*config, "mnuGP2Path", "&GP2 Location");
  mnuRestore_ = AddEntry(*config, "mnuRestore", "&Restore Original Season");
  mnuUndo_ = AddEntry(*config, "mnuUndo", "&Undo Last Installation");

  // Finding a circuit anywhere below the trackset folder: a menu of its
  // own after the others, which stay as they are. Ctrl+F works from the
  // find window too, where it puts the focus back in the text box.
  QMenu* search = menuBar()->addMenu(QStringLiteral("&Search"));
  search->setObjectName(QStringLiteral("mnuSearch"));
  search->setFont(SansSerif825());
  mnuFind_ = AddEntry(*search, "mnuFind", "&Find Circuits...");
  mnuFind_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  mnuFind_->setShortcutContext(Qt::ApplicationShortcut);
}

}  // namespace pitboard::ui
