// The browser's lists as only the Qt window shows them: a file name with a
// line break in one row, and the folder the window's model follows as the
// player moves through the drives and folders. Clicks and labels, "&GP2
// Location", "&Install Set" and the ways of leaving are window scenarios
// (tests/scenarios).
#include <QTest>
#include <filesystem>

#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

const QStringList kCoteLabels = {"Circuit de la Côte",    "France", "Pitboard Demo",
                                 "Jean Moreau",           "1998",   "Formule 1",
                                 "Grand Prix de la Côte", "70"};

}  // namespace

class Form1EventsTest final : public QObject {
  Q_OBJECT

 private slots:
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
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1EventsTest)
#include "form1_events_test.moc"
