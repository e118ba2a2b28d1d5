// The window's layout: every control at its place in twips, with its
// caption, font and name; the menus; the names that assistive tools read.
#include <QAbstractItemView>
#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/twips.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

// Asks the interface that assistive tools query, not the widget's accessibleName property, so a
// name that Qt derives from a caption counts too. An object without an interface gives a null
// string, which fails the comparison with an expected name instead of crashing the test.
QString AccessibleName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

// The test functions share no window: Qt Test calls init and cleanup around each of them, and
// around each data row, so fixture_ holds a newly opened form every time. The functions read the
// form through its object names, and a renamed control therefore fails here even when it looks the
// same.
class Form1LayoutTest final : public QObject {
  Q_OBJECT

 private slots:
  // Runs once per row for the data-driven test, so placesEveryControl opens the window 28 times,
  // once for each control in its table.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->MakeStoredDemoGame();
    // The tests dereference form_ without checking it, so the window has to be open before any of
    // them starts.
    fixture_->Open();
  }
  // Qt Test calls this even when a failed check has returned early from the test, so one failure
  // leaves no window behind for the next.
  void cleanup() { fixture_.reset(); }

  // Left, top, width and height in twips, within the client area or, for
  // the labels of the information frame, within the frame.
  void placesEveryControl_data() {
    // The column names and types here must match the QFETCH lines of placesEveryControl; a
    // mismatch stops the test at run time, not at compile time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Each QRect only carries four numbers in twips: left, top, width and height. They are
    // converted to pixels in the test itself.
    const std::pair<const char*, QRect> places[] = {
        {"Label10", {0, 0, 1695, 255}},        {"List1", {0, 240, 2175, 3180}},
        {"Label11", {2280, 0, 1815, 255}},     {"List2", {2280, 240, 2175, 3180}},
        {"Label12", {4560, 0, 1815, 255}},     {"Drive1", {4560, 240, 2535, 315}},
        {"Dir1", {4560, 600, 2535, 1830}},     {"File1", {4560, 2520, 2535, 3375}},
        {"Frame1", {120, 3480, 4335, 2775}},   {"txtItem", {4800, 5880, 2055, 285}},
        {"Command3", {4560, 6000, 1215, 255}}, {"Command2", {5880, 6000, 1215, 255}},
        {"Label2", {120, 240, 1935, 255}},     {"Label1_0", {120, 480, 2055, 255}},
        {"Label3", {2280, 240, 1935, 255}},    {"Label1_1", {2280, 480, 1935, 255}},
        {"Label4", {120, 2190, 2655, 255}},    {"Label1_2", {120, 2400, 4095, 255}},
        {"Label5", {120, 1710, 2055, 255}},    {"Label1_3", {120, 1920, 4095, 255}},
        {"Label6", {2280, 750, 1935, 255}},    {"Label1_4", {2280, 960, 1935, 255}},
        {"Label7", {120, 750, 1935, 255}},     {"Label1_5", {120, 960, 2055, 255}},
        {"Label8", {120, 1230, 2415, 255}},    {"Label1_6", {120, 1440, 3495, 255}},
        {"Label9", {3720, 1230, 495, 255}},    {"Label1_7", {3720, 1440, 495, 255}},
    };
    // The row bears the control's name, so a failure report says which control is misplaced.
    for (const auto& [name, twips] : places) QTest::newRow(name) << QString(name) << twips;
  }

  void placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const ui::Twips scale(*fixture_->form_);
    // The search goes through all levels of children, so it also finds the labels that lie inside
    // Frame1.
    QWidget* control = fixture_->form_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // geometry() is relative to the parent widget, which is why the frame's labels have
    // coordinates counted from the frame. At 15 twips a pixel, List1 with {0, 240, 2175, 3180} is
    // expected at left 0, top 16, 145 wide and 212 high.
    QCOMPARE(control->geometry(),
             scale.Rect(twips.left(), twips.top(), twips.width(), twips.height()));
  }

  // 15 twips a pixel at 96 dots per inch; the client area of 7095 by 6300
  // twips lies below the menu bar, and the window keeps its size.
  void sizesTheWindow() {
    ui::Form1& form = *fixture_->form_;
    // The pixel numbers below hold only at this resolution: an inch has 1440 twips, and 1440 / 96
    // = 15.
    QCOMPARE(form.logicalDpiX(), 96);
    QCOMPARE(ui::Twips(form).PerPixelX(), 15.0);
    QWidget* client = form.centralWidget();
    // 7095 / 15 = 473 and 6300 / 15 = 420.
    QCOMPARE(client->size(), QSize(473, 420));
    // QRect::bottom() is top + height - 1, the last row inside the rectangle, so the next free row
    // needs the + 1.
    QCOMPARE(client->geometry().top(), form.menuBar()->geometry().bottom() + 1);
    // height() leaves out the system's window frame, so the menu bar and the client area must
    // account for all of it; a status bar or a margin would break the sum.
    QCOMPARE(form.height(), form.menuBar()->height() + 420);
    // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
  }

  void captionsAndFonts() {
    WindowFixture& f = *fixture_;
    const QFont sans = ui::LayoutFont("MS Sans Serif", 8.25);
    const std::pair<const char*, const char*> captions[] = {{"Label10", "Actual Track Set :"},
                                                            {"Label11", "New Set :"},
                                                            {"Label12", "Available files :"},
                                                            {"Label2", "Name :"},
                                                            {"Label3", "Country :"},
                                                            {"Label4", "Editor :"},
                                                            {"Label5", "Author :"},
                                                            {"Label6", "Year :"},
                                                            {"Label7", "Event :"},
                                                            {"Label8", "Description :"},
                                                            {"Label9", "Laps :"}};
    for (const auto& [name, caption] : captions) {
      QLabel* label = f.Find<QLabel>(name);
      QCOMPARE(label->text(), QString(caption));
      QCOMPARE(label->font(), sans);
    }
    QCOMPARE(f.Find<QGroupBox>("Frame1")->title(), QStringLiteral("Circuit Informations"));
    QCOMPARE(f.Find<QPushButton>("Command3")->text(), QStringLiteral("&Install Set"));
    QCOMPARE(f.Find<QPushButton>("Command2")->text(), QStringLiteral("&Exit"));
    for (const char* name : {"List1", "List2", "File1", "Dir1", "Drive1", "Frame1", "txtItem"})
      QCOMPARE(f.Find<QWidget>(name)->font(), sans);
    // The drive list's drop-down rows, too.
    QCOMPARE(f.Find<QComboBox>("Drive1")->view()->font(), sans);

    const QFont button = f.Find<QPushButton>("Command3")->font();
    // The comparisons with LayoutFont have that function on both sides, so the checks that follow
    // pin the weight and the point sizes as plain values.
    QCOMPARE(button, ui::LayoutFont("Arial", 9.75, true));
    QVERIFY(button.bold());
    // pointSizeF keeps the fraction; the integer pointSize could not tell 9.75 from 10.
    QCOMPARE(button.pointSizeF(), 9.75);
    QCOMPARE(sans.pointSizeF(), 8.25);
    QCOMPARE(f.Find<QLabel>("Label1_1")->font().pointSizeF(), 9.75);
    QCOMPARE(f.Find<QLabel>("Label1_0")->font().pointSizeF(), 8.25);
    QCOMPARE(f.form_->font().pointSizeF(), 9.0);
    // QFontInfo describes the font that was really matched on this machine, not the one requested,
    // so this check also depends on the installed fonts.
    QVERIFY(QFontInfo(f.form_->font()).fixedPitch());
  }

  // The eight information labels: white, with a single-line border.
  void theInformationLabelsAreWhiteAndBordered() {
    for (int i = 0; i < 8; ++i) {
      // Find takes a C string. The temporary byte array lives until the end of this full
      // expression, so its pointer stays valid during the call.
      const QLabel* label =
          fixture_->Find<QLabel>(QStringLiteral("Label1_%1").arg(i).toLatin1().constData());
      // Without this flag the label would not fill its background itself, and the white in its
      // palette would not show.
      QVERIFY(label->autoFillBackground());
      QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
      QCOMPARE(label->frameShape(), QFrame::Box);
      QCOMPARE(label->lineWidth(), 1);
    }
  }

  void theMenus() {
    WindowFixture& f = *fixture_;
    const QList<QAction*> menus = f.form_->menuBar()->actions();
    // The layout's two menus, then the find window's after them.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("mnuFile"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Configuration"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("mnuConfig"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Search"));
    QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("mnuSearch"));

    struct Entry {
      const char* name;
      const char* text;
      bool enabled;
    };
    // The rows stand in menu order, with the states expected just after opening: the two TrackSet
    // entries are still disabled.
    const Entry file[] = {{"mnuOpen", "&Open", true},
                          {"mnuSave", "&Save Track List", true},
                          {"mnuSaveAs", "&Save Track List As...", true},
                          {"mnuTrackSet", "&Save TrackSet", false},
                          {"mnuTrackSetAs", "&Save TrackSet As...", false},
                          {"sep1", "", true},
                          {"mnuQuit", "&Quitter", true}};
    const QList<QAction*> entries = menus[0]->menu()->actions();
    // A wrong count returns here, before the loop can index past the end of the list.
    QCOMPARE(entries.size(), 7);
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(entries[i]->objectName(), QString(file[i].name));
      QCOMPARE(entries[i]->text(), QString(file[i].text));
      QCOMPARE(entries[i]->isEnabled(), file[i].enabled);
      // Index 5 is sep1, the only separator; it is an action like the others and takes up a
      // position.
      QCOMPARE(entries[i]->isSeparator(), i == 5);
    }
    const QList<QAction*> config = menus[1]->menu()->actions();
    QCOMPARE(config.size(), 3);
    QCOMPARE(config[0]->objectName(), QStringLiteral("mnuGP2Path"));
    QCOMPARE(config[0]->text(), QStringLiteral("&GP2 Location"));
    QCOMPARE(config[1]->objectName(), QStringLiteral("mnuRestore"));
    QCOMPARE(config[1]->text(), QStringLiteral("&Restore Original Season"));
    QCOMPARE(config[2]->objectName(), QStringLiteral("mnuUndo"));
    QCOMPARE(config[2]->text(), QStringLiteral("&Undo Last Installation"));
    const QList<QAction*> search = menus[2]->menu()->actions();
    QCOMPARE(search.size(), 1);
    QCOMPARE(search[0]->objectName(), QStringLiteral("mnuFind"));
    QCOMPARE(search[0]->text(), QStringLiteral("&Find Circuits..."));
    QCOMPARE(search[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  }

  void theHiddenCarrierAndTheTimer() {
    QVERIFY(!fixture_->Find<QLineEdit>("txtItem")->isVisible());
    // The timer has no place in the layout; it is found because it is a child object of the form.
    QTimer* timer = fixture_->form_->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), 100);
  }

  // What a screen reader says of each control.
  void everyControlHasANameAPlayerUnderstands() {
    WindowFixture& f = *fixture_;
    // The button names lack the "&" of their captions. The Label1_ labels are named by what they
    // hold, not by the circuit text they show, while Label10 keeps its caption, colon included.
    const std::pair<const char*, const char*> names[] = {
        {"List1", "Actual track set"},
        {"List2", "New set"},
        {"File1", "Available files"},
        {"Dir1", "Folders"},
        {"Frame1", "Circuit Informations"},
        {"Command3", "Install Set"},
        {"Command2", "Exit"},
        {"txtItem", "Dragged circuit"},
        {"Label10", "Actual Track Set :"},
        {"Label1_0", "Name"},
        {"Label1_1", "Country"},
        {"Label1_2", "Editor"},
        {"Label1_3", "Author"},
        {"Label1_4", "Year"},
        {"Label1_5", "Event"},
        {"Label1_6", "Description"},
        {"Label1_7", "Laps"},
    };
    for (const auto& [name, accessible] : names)
      QCOMPARE(AccessibleName(f.Find<QWidget>(name)), QString(accessible));
    // On Linux a combo box is named by its chosen item; it says what it is.
    QWidget* drives = f.Find<QWidget>("Drive1");
    // Reads the widget's own property, because AccessibleName would return the chosen drive here.
    QCOMPARE(drives->accessibleName(), QStringLiteral("Drives"));
    QCOMPARE(QAccessible::queryAccessibleInterface(drives)->text(QAccessible::Description),
             QStringLiteral("The drive that the folder list shows"));

    // The menus and their entries by their texts.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.form_->menuBar());
    QCOMPARE(bar->childCount(), 3);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("File"));
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Configuration"));
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("Search"));
    QAccessibleInterface* file =
        QAccessible::queryAccessibleInterface(f.form_->findChild<QMenu*>("mnuFile"));
    QCOMPARE(file->child(0)->text(QAccessible::Name), QStringLiteral("Open"));
    // The separator counts as a child, so the last of the seven entries is number 6.
    QCOMPARE(file->child(6)->text(QAccessible::Name), QStringLiteral("Quitter"));
    QAccessibleInterface* config =
        QAccessible::queryAccessibleInterface(f.form_->findChild<QMenu*>("mnuConfig"));
    QCOMPARE(config->child(0)->text(QAccessible::Name), QStringLiteral("GP2 Location"));
  }

 private:
  // Qt Test uses one test object for all functions, so the fixture sits behind a pointer that init
  // fills and cleanup empties.
  std::unique_ptr<WindowFixture> fixture_;
};

}  // namespace pitboard::uitest

// Creates the QApplication that widgets need before any test runs. The .moc include after it
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(pitboard::uitest::Form1LayoutTest)
#include "form1_layout_test.moc"
