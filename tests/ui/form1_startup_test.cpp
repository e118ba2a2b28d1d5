// The window's start-up: the questions it asks before it is shown, in
// their order, the installed set it lists and the command line it takes.
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "files/track_list.h"
#include "platform/program_starter.h"
#include "support/folder_snapshot.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

const QString kNotFound = "message: GP2 was not found, please select the directory of the game.";
const QString kCopyCircuits =
    "message: You must copy the GP2\\CIRCUITS directory of your CD-ROM to your hard drive (don't "
    "copy the big TRACKDAT.BIN), then run the NOCDROM utils (can be found at Tarlo's GP2 "
    "Homepage).";

QString CopyTracks(const std::string& game) {
  return QString::fromStdString("message: Please copy ALL your tracks (new and old) to the " +
                                TracksetDirIn(game) + " directory.");
}

}  // namespace

class Form1StartupTest final : public QObject {
  Q_OBJECT

 private slots:
  // A game folder holding gp2.exe alone: both folders are made and told of,
  // circuits first, all before the window shows; the 16 rows then read
  // "Missing File, , " as nothing was read before them.
  void aFreshGameFolderTellsOfBothFoldersBeforeTheWindowShows() {
    WindowFixture f;
    f.temp_.Write(JoinPath("GP2", "gp2.exe"), "exe");
    f.StoreGameDir(f.gameDir_);
    QList<bool> visible;
    f.messages_.onShow = [&](const FakeMessages::Shown&) { visible << f.form_->isVisible(); };
    ui::Form1& form = f.Open();

    QCOMPARE(f.questions_, (Questions{kCopyCircuits, CopyTracks(f.gameDir_)}));
    QCOMPARE(Q(f.messages_.shown[0].title), "Installation Information");
    QCOMPARE(f.messages_.shown[1].style, MessageStyle::kInformation);
    QCOMPARE(visible, (QList<bool>{false, false}));
    QVERIFY(form.isVisible());
    QCOMPARE(f.Rows("List1"), QStringList(16, QStringLiteral("Missing File, , ")));
    QVERIFY(std::filesystem::is_directory(TracksetDirIn(f.gameDir_)));
  }

  // A stored folder without gp2.exe: the question, then the dialog of the
  // start-up, until a gp2.exe is chosen; a cancelled dialog asks again.
  void aStaleSettingAsksUntilGp2IsChosen() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.StoreGameDir(f.temp_.Join("Gone"));
    f.dialogs_.answers = {"", JoinPath(f.gameDir_, "gp2.exe")};
    f.Open();

    QCOMPARE(f.questions_, (Questions{kNotFound, "dialog: ", kNotFound, "dialog: "}));
    QCOMPARE(Q(f.messages_.shown[0].title), "Pitboard");
    QCOMPARE(f.messages_.shown[0].style, MessageStyle::kOk);
    QCOMPARE(Q(f.dialogs_.shown[0].filter), "gp2.exe|gp2.exe");
    QCOMPARE(f.settings_.saves, (std::vector<std::string>{f.temp_.Join("Gone"), f.gameDir_}));
    QCOMPARE(f.Rows("List1"), SeasonRows());
    QCOMPARE(Q(f.form_->Browser().Folder()), Q(TracksetDirIn(f.gameDir_)));
  }

  // The rows of the installed set; a missing file repeats the country and
  // year of the circuit read before it; the labels end empty.
  void listsTheInstalledSet() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    std::filesystem::copy_file(f.Installed(12), f.Installed(4),
                               std::filesystem::copy_options::overwrite_existing);  // Monza
    std::filesystem::remove(f.Installed(5));
    f.Open();

    QStringList expected = SeasonRows();
    expected[3] = QStringLiteral("Monza, Italy, 1994");
    expected[4] = QStringLiteral("Missing File, Italy, 1994");
    QCOMPARE(f.Rows("List1"), expected);
    QCOMPARE(f.Labels(), QStringList(8, QString()));
    QVERIFY(f.questions_.empty());
  }

  // The first start registers the file types in the program folder and
  // the user data folder the window is given, here temporary ones; a second
  // start writes nothing and starts nothing.
  void registersTheFileTypesOnceAndOnlyOnce() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    const std::size_t starts = f.starter_.started.size();
    QVERIFY(starts > 0);
    if constexpr (platform::kHasRegistryEditor) {
      QVERIFY(f.files_.IsFile(JoinPath(f.programDir_, "pitboard.reg")));
    } else {
      QVERIFY(f.files_.IsFile(JoinPath(JoinPath(f.dataDir_, "applications"), "pitboard.desktop")));
    }

    const testing::Snapshot before = testing::TakeSnapshot(f.temp_.path());
    f.Open();
    QCOMPARE(f.starter_.started.size(), starts);
    QVERIFY(testing::TakeSnapshot(f.temp_.path()) == before);
  }

  void placesAndTitlesTheWindow() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    auto form =
        std::make_unique<ui::Form1>(WindowServices{f.files_, f.settings_, f.messages_, f.dialogs_,
                                                   f.starter_, f.busy_, f.programDir_, f.dataDir_},
                                    std::vector<std::string>{});
    QCOMPARE(form->windowTitle(), QStringLiteral("Pitboard"));
    form->Load("");
    QCOMPARE(form->windowTitle(), QStringLiteral("Pitboard v1.01.00"));
    const QRect screen = form->screen()->geometry();
    QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 1);
  }

  // The command-line text reaches the start-up whole: a track list opens
  // into the New Set, other texts show their message. "%T" stands for the
  // trackset folder.
  void theCommandLine_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("newSetRows");
    QTest::newRow("none") << ""
                          << "" << 0;
    QTest::newRow("a track list in quotes") << "\"%T/season.trk\""
                                            << "" << 2;
    QTest::newRow("a quote at the end only") << "%T/season.trk\""
                                             << "" << 2;
    QTest::newRow("an ending in capitals") << "%T/SEASON2.TRK"
                                           << "" << 2;
    QTest::newRow("a track set") << "%T/season.trs"
                                 << "" << 0;
    QTest::newRow("a missing file") << "%T/missing.trk"
                                    << "The file '%T/missing.trk' does not exist !" << 0;
    QTest::newRow("a folder") << "%T"
                              << "The file '%T' does not exist !" << 0;
    QTest::newRow("a hidden file") << "%T/.hidden.trk"
                                   << "The file '%T/.hidden.trk' does not exist !" << 0;
    QTest::newRow("a circuit file") << "\"%T/cote.dat\""
                                    << "The file '%T/cote.dat' is not a valid Pitboard file !" << 0;
  }

  void theCommandLine() {
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    QFETCH(int, newSetRows);
    WindowFixture f;
    f.MakeStoredDemoGame();
    const std::string list = EncodeTrackList({f.Trackset("lakeside.dat"), f.Trackset("cote.dat")});
    f.temp_.Write(JoinPath(JoinPath("GP2", "circuits"), JoinPath("trackset", "season.trk")), list);
    f.temp_.Write(JoinPath(JoinPath("GP2", "circuits"), JoinPath("trackset", "SEASON2.TRK")), list);
    f.temp_.Write(JoinPath(JoinPath("GP2", "circuits"), JoinPath("trackset", "season.trs")), "");
    testing::HideFile(f.temp_.Write(
        JoinPath(JoinPath("GP2", "circuits"), JoinPath("trackset", ".hidden.trk")), list));
    const QString trackset = QString::fromStdString(TracksetDirIn(f.gameDir_));
    f.Open(commandLine.replace(QStringLiteral("%T"), trackset).toStdString());

    if (message.isEmpty()) {
      QCOMPARE(f.questions_, Questions{});
    } else {
      QCOMPARE(f.questions_, Questions{"message: " + message.replace("%T", trackset)});
      QCOMPARE(Q(f.messages_.shown[0].title), "Command Line Error");
      QCOMPARE(f.messages_.shown[0].style, MessageStyle::kExclamation);
    }
    QCOMPARE(f.List("List2")->count(), newSetRows);
    if (newSetRows > 0) {
      QCOMPARE(f.Rows("List2"), (QStringList{QStringLiteral("Lakeside Park, Canada, 1997"),
                                             QStringLiteral("Circuit de la Côte, France, 1998")}));
    }
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1StartupTest)
#include "form1_startup_test.moc"
