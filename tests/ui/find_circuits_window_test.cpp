// The find window as only the Qt window meets it: the table filling while
// the walk goes on, Cancel, closing the find window or the program while
// it searches, and its place beside the main window. Opening, filtering,
// sorting and adding are window scenarios (tests/scenarios).
#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <chrono>

#include "support/season_rows.h"
#include "support/slow_reads_file_system.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

using namespace std::chrono_literals;

// The find window's parts, once it has opened.
struct FindParts {
  QWidget* window = nullptr;
  QLineEdit* text = nullptr;
  QTableView* table = nullptr;
  QLabel* status = nullptr;
  QPushButton* cancel = nullptr;

  int Rows() const { return table->model()->rowCount(); }
  bool Searching() const { return status->text().startsWith(QStringLiteral("Searching\u2026")); }
};

FindParts OpenFind(WindowFixture& f) {
  f.Find<QAction>("mnuFind")->trigger();
  FindParts parts;
  parts.window = f.form_->findChild<QWidget*>(QStringLiteral("FindCircuits"));
  if (parts.window == nullptr) qFatal("no find window");
  parts.text = parts.window->findChild<QLineEdit*>(QStringLiteral("FindText"));
  parts.table = parts.window->findChild<QTableView*>(QStringLiteral("FoundCircuits"));
  parts.status = parts.window->findChild<QLabel*>(QStringLiteral("FindStatus"));
  parts.cancel = parts.window->findChild<QPushButton*>(QStringLiteral("CancelFind"));
  return parts;
}

// The demo game, and three folders below its trackset folder that each
// hold a copy of every circuit: four folders, 48 circuits.
void MakeNestedCollection(WindowFixture& f) {
  f.MakeStoredDemoGame();
  for (const char* folder : {"a", "b", "c"}) {
    const std::string below = JoinPath(TracksetDirIn(f.gameDir_), folder);
    if (!f.files_.CreateFolder(below).ok()) qFatal("cannot make %s", below.c_str());
    for (const std::string& name : testing::DemoTracksetNames()) {
      if (!f.files_.CopyFile(f.Trackset(name), JoinPath(below, name)).ok())
        qFatal("cannot copy %s", name.c_str());
    }
  }
}

}  // namespace

class FindCircuitsWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  // The rows come folder by folder while the status says that the search
  // goes on and Cancel can be pressed; Cancel stops the walk at its next
  // file and keeps what it found.
  void fillsWhileTheWalkGoesOnAndCancelStopsIt() {
    WindowFixture f;
    MakeNestedCollection(f);
    testing::SlowReadsFileSystem slow(f.files_, 50ms);
    f.Open("", &slow);
    const FindParts find = OpenFind(f);
    QVERIFY(find.window->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return find.Rows() >= 12; }, 10000));
    QVERIFY2(find.Searching(), qPrintable(find.status->text()));
    QVERIFY(find.cancel->isEnabled());
    QVERIFY(find.status->text().endsWith(QStringLiteral(" circuits")));

    QTest::mouseClick(find.cancel, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !find.Searching(); }, 10000));
    const int rows = find.Rows();
    QVERIFY2(rows < 48, "the walk went on after Cancel");
    QCOMPARE(find.status->text(), QStringLiteral("Search cancelled: %1 circuits").arg(rows));
    QVERIFY(!find.cancel->isEnabled());
  }

  // Closing the find window stops its walk at once; so does closing the
  // program, whose window goes while a walk runs.
  void closingWhileItSearchesNeitherCrashesNorHangs() {
    WindowFixture f;
    MakeNestedCollection(f);
    testing::SlowReadsFileSystem slow(f.files_, 100ms);
    f.Open("", &slow);
    FindParts find = OpenFind(f);
    QVERIFY(slow.WaitForFirstRead());
    QElapsedTimer closing;
    closing.start();
    find.window->close();
    QVERIFY(closing.elapsed() < 2000);
    QVERIFY(!find.window->isVisible());
    QVERIFY(!find.Searching());
    const int readsWhenClosed = slow.reads();

    // Opened again, it walks again, and the program ends meanwhile.
    find = OpenFind(f);
    QVERIFY(find.window->isVisible());
    QVERIFY(find.Searching());
    QVERIFY(QTest::qWaitFor([&] { return slow.reads() > readsWhenClosed; }, 10000));
    closing.restart();
    f.form_.reset();
    QVERIFY(closing.elapsed() < 2000);
    QVERIFY(slow.reads() < readsWhenClosed + 48);
  }

  // The find window opens beside the main window and leaves the New Set,
  // where its circuits are dragged, in view; opened again it stays as it
  // is and walks no second time.
  void opensBesideTheMainWindowClearOfTheNewSet() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    const FindParts find = OpenFind(f);
    QVERIFY(QTest::qWaitFor([&] { return !find.Searching(); }, 10000));
    QCOMPARE(find.status->text(), QStringLiteral("12 circuits"));
    QListWidget* newSet = f.List("List2");
    const QRect newSetOnScreen(newSet->mapToGlobal(QPoint(0, 0)), newSet->size());
    QVERIFY(!find.window->frameGeometry().intersects(newSetOnScreen));
    QVERIFY(find.window->screen()->availableGeometry().contains(find.window->frameGeometry()));
    QCOMPARE(find.window->windowTitle(), QStringLiteral("Find Circuits"));

    // The headers, and no sort until one is clicked.
    QStringList headers;
    for (int column = 0; column < find.table->model()->columnCount(); ++column)
      headers << find.table->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers,
             QStringList({"Name", "Country", "Year", "Laps", "Length", "Author", "Folder"}));
    QVERIFY(!find.table->horizontalHeader()->isSortIndicatorShown());

    find.text->setText(QStringLiteral("1998"));
    const QRect place = find.window->geometry();
    const FindParts again = OpenFind(f);
    QCOMPARE(again.window, find.window);
    QCOMPARE(again.window->geometry(), place);
    QCOMPARE(again.status->text(), QStringLiteral("4 of 12 circuits"));
    QCOMPARE(again.text->text(), QStringLiteral("1998"));
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::FindCircuitsWindowTest)
#include "find_circuits_window_test.moc"
