// The window's events bound to its model: clicks and their labels, the
// browser, "&GP2 Location", "&Install Set" and the three ways of leaving.
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "support/temp_folder.h"
#include "window_fixture.h"

namespace pitboard::uitest {

// How the player leaves.
enum class Way { kExitButton, kQuitterEntry, kClosingTheWindow };

}  // namespace pitboard::uitest

Q_DECLARE_METATYPE(pitboard::uitest::Way)
Q_DECLARE_METATYPE(pitboard::Answer)

namespace pitboard::uitest {
namespace {

const QStringList kInterlagosLabels = {"Interlagos",           "Brazil", "Microprose",
                                       "Microprose",           "1994",   "Formula 1",
                                       "Grand Prix of Brazil", "71"};
const QStringList kCoteLabels = {"Circuit de la Côte",    "France", "Pitboard Demo",
                                 "Jean Moreau",           "1998",   "Formule 1",
                                 "Grand Prix de la Côte", "70"};
const QString kExitQuestion =
    "message: The new set was not copied to GP2. Do you want to install it now ?";

void Leave(WindowFixture& f, Way way) {
  switch (way) {
    case Way::kExitButton:
      QTest::mouseClick(f.Find<QPushButton>("Command2"), Qt::LeftButton);
      break;
    case Way::kQuitterEntry:
      f.Find<QAction>("mnuQuit")->trigger();
      break;
    case Way::kClosingTheWindow:
      f.form_->windowHandle()->close();
      break;
  }
}

}  // namespace

class Form1EventsTest final : public QObject {
  Q_OBJECT

 private slots:
  void clickingAnInstalledRowOrAFileShowsItsCircuit() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    std::filesystem::remove(f.Installed(2));
    ui::Form1& form = f.Open();

    f.Click("List1", 0);
    QCOMPARE(f.Labels(), kInterlagosLabels);
    QCOMPARE(Q(form.Model().CurrentFile()), Q(f.Installed(1)));
    f.Click("List1", 0);  // the row already selected
    QCOMPARE(f.Labels(), kInterlagosLabels);

    f.Click("List1", 1);  // missing: the labels empty
    QCOMPARE(f.Labels(), QStringList(8, QString()));

    f.Click("File1", QStringLiteral("cote.dat"));
    QCOMPARE(f.Labels(), kCoteLabels);
    QCOMPARE(Q(form.Model().CurrentFile()), Q(f.Trackset("cote.dat")));

    // The keyboard moves the selection and shows the circuit it reaches.
    QTest::keyClick(f.List("File1"), Qt::Key_Up);
    QCOMPARE(f.Labels()[0], QStringLiteral("Circuit Bergheim"));
  }

  // File1 lists "*.dat" by name; a line break in a name is shown escaped in
  // one row, and the row opens the file of that very name.
  void theFileListShowsEachNameInOneRow() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    std::filesystem::copy_file(f.Trackset("cote.dat"), f.Trackset("new\nline.DAT"));
    ui::Form1& form = f.Open();

    const QStringList files = f.Rows("File1");
    QCOMPARE(files.size(), 13);
    QCOMPARE(files.first(), QStringLiteral("azzurro.dat"));
    QVERIFY(files.contains(QStringLiteral("new\\x0aline.DAT")));
    f.Click("File1", QStringLiteral("new\\x0aline.DAT"));
    QCOMPARE(Q(form.Model().CurrentFile()), Q(f.Trackset("new\nline.DAT")));
    QCOMPARE(f.Labels(), kCoteLabels);
  }

  // Choosing a drive moves the folder list and the file list together;
  // opening a folder row moves both as well.
  void theDriveAndFolderListsMoveTogether() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    ui::Form1& form = f.Open();
    QComboBox* drives = f.Find<QComboBox>("Drive1");
    QCOMPARE(drives->count(), 2);

    drives->setFocus();
    QTest::keyClick(drives, Qt::Key_Down);  // the volume
    QCOMPARE(Q(form.Browser().Folder()), Q(f.volume_));
    QCOMPARE(Q(form.Model().BrowserFolder()), Q(f.volume_));
    QCOMPARE(f.Rows("File1"), QStringList{"volume.dat"});
    QListWidget* folders = f.List("Dir1");
    QCOMPARE(folders->currentItem()->text(), QStringLiteral("Volume"));

    // Up to the folder above, by double-click, then into GP2 by Enter.
    const int above = folders->currentRow() - 1;
    f.Click("Dir1", folders->item(above)->text(), true);
    QCOMPARE(Q(form.Browser().Folder()), Q(f.temp_.path()));
    QVERIFY(f.Rows("File1").isEmpty());
    folders->setCurrentRow(f.Rows("Dir1").indexOf(QStringLiteral("GP2")));
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(Q(form.Browser().Folder()), Q(f.gameDir_));
    QCOMPARE(Q(form.Model().BrowserFolder()), Q(f.gameDir_));
  }

  // "&GP2 Location" twice: each time the chosen game's 16 rows, the browser
  // in its trackset folder, the folder stored.
  void choosingTheGameTwiceListsSixteenRows() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    const std::string other = f.temp_.Join("Other");
    if (!MakeDemoGame(other, f.files_).ok()) QFAIL("no second game");
    std::filesystem::remove(F1CT(other, 1));
    ui::Form1& form = f.Open();
    f.dialogs_.answers = {JoinPath(other, "gp2.exe"), JoinPath(f.gameDir_, "gp2.exe")};

    f.Find<QAction>("mnuGP2Path")->trigger();
    QCOMPARE(f.List("List1")->count(), 16);
    // A missing file takes the country and year of the reading before it.
    QCOMPARE(f.List("List1")->item(0)->text(), QStringLiteral("Missing File, Australia, 1994"));
    QCOMPARE(Q(form.Browser().Folder()), Q(TracksetDirIn(other)));
    QCOMPARE(Q(f.dialogs_.shown[0].title), "Select GP2 Path");

    f.Find<QAction>("mnuGP2Path")->trigger();
    QCOMPARE(f.Rows("List1"), SeasonRows());
    QCOMPARE(Q(form.Browser().Folder()), Q(TracksetDirIn(f.gameDir_)));
    QCOMPARE(f.settings_.saves, (std::vector<std::string>{other, f.gameDir_}));
  }

  // Double-clicks compose the New Set; "&Install Set" installs it with the
  // busy pointer, empties it and lists the installed set again.
  void installsTheNewSetFromTheButton() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    f.Click("File1", QStringLiteral("lakeside.dat"), true);
    f.Click("List1", 1, true);
    f.Click("File1", QStringLiteral("cote.dat"), true);
    QCOMPARE(f.Rows("List2"),
             (QStringList{"Lakeside Park, Canada, 1997", "TI Circuit Aida, Pacific, 1994",
                          "Circuit de la Côte, France, 1998"}));

    QTest::mouseClick(f.Find<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(f.busy_.calls, (std::vector<bool>{true, false}));
    QCOMPARE(f.List("List2")->count(), 0);
    QStringList expected = SeasonRows();
    expected[0] = QStringLiteral("Lakeside Park, Canada, 1997");
    expected[2] = QStringLiteral("Circuit de la Côte, France, 1998");
    QCOMPARE(f.Rows("List1"), expected);
    QCOMPARE(testing::ReadFileBytes(f.Installed(1)),
             testing::ReadFileBytes(f.Trackset("lakeside.dat")));
    QVERIFY(f.questions_.isEmpty());
  }

  // The New Set's own gestures: a click shows its row's circuit, "+" moves
  // the row down, a double-click removes it.
  void theNewSetListTakesClicksKeysAndDoubleClicks() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    for (const char* name : {"lakeside.dat", "cote.dat", "pampa.dat"})
      f.Click("File1", QString::fromLatin1(name), true);
    f.Click("List1", 0);

    f.Click("List2", 1);
    QCOMPARE(f.Labels(), kCoteLabels);
    QTest::keyClicks(f.List("List2"), QStringLiteral("+"));
    QCOMPARE(f.Rows("List2"),
             (QStringList{"Lakeside Park, Canada, 1997", "Circuito Pampa Verde, Argentina, 1998",
                          "Circuit de la Côte, France, 1998"}));
    QCOMPARE(f.List("List2")->currentRow(), 2);
    f.Click("List2", 0, true);
    QCOMPARE(f.Rows("List2"), (QStringList{"Circuito Pampa Verde, Argentina, 1998",
                                           "Circuit de la Côte, France, 1998"}));
    QCOMPARE(Q(f.form_->Model().NewSet()[0]), Q(f.Trackset("pampa.dat")));
  }

  // A refused installation says why and keeps the New Set and the rest.
  void aRefusedInstallationKeepsTheNewSet() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    f.Click("File1", QStringLiteral("lakeside.dat"), true);
    f.Click("File1", QStringLiteral("cote.dat"));
    const QStringList labels = f.Labels();
    f.files_.FailChangesFrom(f.files_.changes() + 1);

    QTest::mouseClick(f.Find<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(f.messages_.shown.size(), std::size_t{1});
    QCOMPARE(Q(f.messages_.shown[0].title), "Install Set");
    QCOMPARE(f.messages_.shown[0].style, MessageStyle::kExclamation);
    QCOMPARE(f.Rows("List2"), QStringList{"Lakeside Park, Canada, 1997"});
    QCOMPARE(f.Rows("List1"), SeasonRows());
    QCOMPARE(f.Labels(), labels);
  }

  // The three ways of leaving run one exit flow: the question only with
  // rows in the New Set; Yes installs, then the program ends; a refused
  // installation keeps the window open with its New Set.
  void leaving_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("rows");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("refused");
    const std::pair<const char*, Way> ways[] = {{"button", Way::kExitButton},
                                                {"menu", Way::kQuitterEntry},
                                                {"closing", Way::kClosingTheWindow}};
    for (const auto& [name, way] : ways) {
      QTest::addRow("%s, no rows", name) << way << 0 << Answer::kYes << false;
      QTest::addRow("%s, No", name) << way << 1 << Answer::kNo << false;
      QTest::addRow("%s, Yes", name) << way << 1 << Answer::kYes << false;
      QTest::addRow("%s, Yes, refused", name) << way << 1 << Answer::kYes << true;
    }
  }

  void leaving() {
    QFETCH(Way, way);
    QFETCH(int, rows);
    QFETCH(Answer, answer);
    QFETCH(bool, refused);
    WindowFixture f;
    f.MakeStoredDemoGame();
    ui::Form1& form = f.Open();
    QSignalSpy ended(&form, &ui::Form1::Ended);
    if (rows > 0) f.Click("File1", QStringLiteral("lakeside.dat"), true);
    if (refused) f.files_.FailChangesFrom(f.files_.changes() + 1);
    const std::string before = testing::ReadFileBytes(f.Installed(1));
    f.messages_.answers = {answer};

    Leave(f, way);
    QCOMPARE(f.questions_.isEmpty() ? QString() : f.questions_.first(),
             rows > 0 ? kExitQuestion : QString());
    if (rows > 0) {
      QCOMPARE(Q(f.messages_.shown[0].title), "Exit");
      QCOMPARE(f.messages_.shown[0].style, MessageStyle::kYesNoQuestion);
    }
    const bool installs = rows > 0 && answer == Answer::kYes && !refused;
    QCOMPARE(testing::ReadFileBytes(f.Installed(1)) != before, installs);
    QCOMPARE(ended.count(), refused ? 0 : 1);
    QCOMPARE(form.isVisible(), refused);
    // Ending, the window shows nothing more; staying, it keeps the New Set.
    if (refused) QCOMPARE(f.Rows("List2"), QStringList{"Lakeside Park, Canada, 1997"});
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1EventsTest)
#include "form1_events_test.moc"
