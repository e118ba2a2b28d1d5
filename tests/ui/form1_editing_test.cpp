// Drags the New Set refuses, as only the Qt window meets them: another
// program's drag, a drag of another Pitboard, and a drag the system drops
// elsewhere. Composing the New Set by double-click, drag and drop, removals
// and moves are window scenarios (tests/scenarios).
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "ui/circuit_drag.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

// The player presses a file's row; a press and release without moving.
void Press(WindowFixture& f, const QString& file) {
  QListWidget* list = f.List("File1");
  const QPoint point = list->visualItemRect(list->item(f.Rows(list).indexOf(file))).center();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, point);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, point);
}

// A drag carrying data comes over the empty List2 and is dropped there, as
// the system delivers it: it enters, moves, drops. Returns whether List2
// took the drop.
bool Drop(WindowFixture& f, const QMimeData& data) {
  QWidget* viewport = f.List("List2")->viewport();
  const QPoint point(20, 5);
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &move);
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

}  // namespace

class Form1EditingTest final : public QObject {
  Q_OBJECT

 private slots:
  // List2 takes no drag but this program's own: neither another program's
  // text nor a circuit dragged from another Pitboard, which would add this
  // one's circuit.
  void dragsFromElsewhereAreRefused_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("origin");
    QTest::newRow("plain text") << "text/plain" << QByteArray();
    QTest::newRow("another Pitboard")
        << ui::kCircuitMimeType << QByteArray::number(QCoreApplication::applicationPid() + 1);
  }

  void dragsFromElsewhereAreRefused() {
    QFETCH(QString, format);
    QFETCH(QByteArray, origin);
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Press(f, "cote.dat");
    QMimeData data;
    data.setData(format, "Circuit de la Côte, France, 1998");
    if (!origin.isEmpty()) data.setData(ui::kOriginMimeType, origin);

    QVERIFY(!Drop(f, data));
    QCOMPARE(f.List("List2")->count(), 0);
  }

  // A press that moves past the drag distance starts a drag, which the
  // offscreen platform drops nowhere: nothing is added, and the pressed row
  // stays selected and current although the pointer went down the list. A
  // press and release without moving stays a click.
  void aDragDroppedElsewhereDoesNothing() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    QListWidget* files = f.List("File1");
    const int row = f.Rows(files).indexOf("cote.dat");
    const QPoint point = files->visualItemRect(files->item(row)).center();
    QTest::mousePress(files->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(f.Labels()[0], QStringLiteral("Circuit de la Côte"));
    QTest::mouseMove(files->viewport(), point + QPoint(0, 3 * QApplication::startDragDistance()));
    QTest::mouseRelease(files->viewport(), Qt::LeftButton, {},
                        point + QPoint(0, 3 * QApplication::startDragDistance()));
    QCOMPARE(files->currentRow(), row);
    // The moves of the press are the drag's: the hover tip read no file on
    // the way, and the dragged circuit stayed the current one.
    QCOMPARE(Q(f.form_->Model().CurrentFile()), Q(f.Trackset("cote.dat")));
    QCOMPARE(f.List("List2")->count(), 0);
    QCOMPARE(f.Find<QLineEdit>("txtItem")->text(),
             QStringLiteral("Circuit de la Côte, France, 1998"));

    f.Click("File1", "lakeside.dat");
    QCOMPARE(f.Labels()[0], QStringLiteral("Lakeside Park"));
    QCOMPARE(f.List("List2")->count(), 0);
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1EditingTest)
#include "form1_editing_test.moc"
