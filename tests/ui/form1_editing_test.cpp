// Composing the New Set in the window: additions by double-click and by
// drag and drop at a row, removals, moves with "+" and "-", and drags the
// New Set refuses. The rules are the model's; these check the gestures.
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <map>

#include "ui/circuit_drag.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

const QString kFull = "message: You can not add more than 16 track to your track set.";

// A circuit of the demo game: "I1" to "I16" for the installed ones, else a
// file of the trackset folder.
class Circuits {
 public:
  explicit Circuits(const WindowFixture& f) : f_(f) {}

  bool Installed(const QString& circuit) const { return circuit.startsWith('I'); }
  int Index(const QString& circuit) const { return circuit.mid(1).toInt(); }
  std::string Path(const QString& circuit) const {
    return Installed(circuit) ? f_.Installed(Index(circuit)) : f_.Trackset(circuit.toStdString());
  }
  QString Text(const QString& circuit) const {
    static const std::map<QString, QString> files = {
        {"lakeside.dat", "Lakeside Park, Canada, 1997"},
        {"cote.dat", "Circuit de la Côte, France, 1998"},
        {"pampa.dat", "Circuito Pampa Verde, Argentina, 1998"},
        {"sierra.dat", "Autódromo Sierra Alta, Spain, 1997"}};
    return Installed(circuit) ? SeasonRows()[Index(circuit) - 1] : files.at(circuit);
  }

 private:
  const WindowFixture& f_;
};

// Adds circuits by double-click on their rows.
void Add(WindowFixture& f, const QStringList& circuits) {
  const Circuits known(f);
  for (const QString& circuit : circuits) {
    if (known.Installed(circuit)) {
      f.Click("List1", known.Index(circuit) - 1, true);
    } else {
      f.Click("File1", circuit, true);
    }
  }
}

// The player presses a circuit's row; a press and release without moving.
void Press(WindowFixture& f, const QString& circuit) {
  const Circuits known(f);
  QListWidget* list = f.List(known.Installed(circuit) ? "List1" : "File1");
  const int row =
      known.Installed(circuit) ? known.Index(circuit) - 1 : f.Rows(list).indexOf(circuit);
  const QPoint point = list->visualItemRect(list->item(row)).center();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, point);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, point);
}

// A drag carrying data comes over List2 and is dropped at point, as the
// system delivers it: it enters, moves, drops. Returns whether List2 took
// the drop.
bool DropAt(WindowFixture& f, QPoint point, const QMimeData& data) {
  QWidget* viewport = f.List("List2")->viewport();
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &move);
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

// The point of List2 on row, or below its last row for -1.
QPoint RowPoint(WindowFixture& f, int row) {
  QListWidget* list = f.List("List2");
  if (row >= 0) return list->visualItemRect(list->item(row)).center();
  const int rows = list->count();
  return rows == 0 ? QPoint(20, 5)
                   : list->visualItemRect(list->item(rows - 1)).center() +
                         QPoint(0, list->visualItemRect(list->item(0)).height());
}

// A circuit dragged from its row and dropped on List2 at row (-1: below
// the last row).
bool Drag(WindowFixture& f, const QString& circuit, int row) {
  Press(f, circuit);
  const std::unique_ptr<QMimeData> data = ui::CircuitMimeData(f.Find<QLineEdit>("txtItem")->text());
  return DropAt(f, RowPoint(f, row), *data);
}

void CheckNewSet(WindowFixture& f, const QStringList& circuits) {
  const Circuits known(f);
  QStringList texts;
  std::array<std::string, kSlotCount> paths{};
  for (int i = 0; i < circuits.size(); ++i) {
    texts << known.Text(circuits[i]);
    paths[static_cast<std::size_t>(i)] = known.Path(circuits[i]);
  }
  QCOMPARE(f.Rows("List2"), texts);
  QVERIFY(f.form_->Model().NewSet() == paths);
}

QStringList Installed(int count) {
  QStringList circuits;
  for (int i = 1; i <= count; ++i) circuits << QStringLiteral("I%1").arg(i);
  return circuits;
}

}  // namespace

class Form1EditingTest final : public QObject {
  Q_OBJECT

 private slots:
  // The 16 installed circuits fill the New Set; a 17th says so and
  // changes nothing.
  void sixteenAdditionsThenTheMessage() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Add(f, Installed(16));
    QCOMPARE(f.Rows("List2"), SeasonRows());
    QVERIFY(f.questions_.isEmpty());

    Add(f, {"cote.dat"});
    QCOMPARE(f.questions_, Questions{kFull});
    QCOMPARE(Q(f.messages_.shown[0].title), "Pitboard");
    QCOMPARE(f.messages_.shown[0].style, MessageStyle::kOk);
    CheckNewSet(f, Installed(16));
  }

  // A circuit already in the New Set is ignored, by double-click and by
  // drop, without a message.
  void aDuplicateIsIgnored() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Add(f, {"cote.dat", "lakeside.dat", "cote.dat"});
    QVERIFY(Drag(f, "lakeside.dat", 0));
    CheckNewSet(f, {"cote.dat", "lakeside.dat"});
    QVERIFY(f.questions_.isEmpty());
  }

  // The dropped circuit goes to the row under the drop point, worked out
  // before it is added; below the last row it goes last. Rows and slots
  // move together.
  void droppingOnTheNewSet_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    const QStringList abc = {"lakeside.dat", "cote.dat", "pampa.dat"};
    QTest::newRow("on row 0") << abc << "sierra.dat" << 0
                              << QStringList{"sierra.dat", "lakeside.dat", "cote.dat", "pampa.dat"};
    QTest::newRow("on a middle row")
        << abc << "sierra.dat" << 1
        << QStringList{"lakeside.dat", "sierra.dat", "cote.dat", "pampa.dat"};
    QTest::newRow("below the last row")
        << abc << "sierra.dat" << -1
        << QStringList{"lakeside.dat", "cote.dat", "pampa.dat", "sierra.dat"};
    QTest::newRow("on an empty list") << QStringList{} << "I3" << -1 << QStringList{"I3"};
    QTest::newRow("on row 0 of 15 rows")
        << Installed(15) << "sierra.dat" << 0 << QStringList{"sierra.dat"} + Installed(15);
    QTest::newRow("from the installed set on the last row")
        << abc << "I16" << 2 << QStringList{"lakeside.dat", "cote.dat", "I16", "pampa.dat"};
  }

  void droppingOnTheNewSet() {
    QFETCH(QStringList, before);
    QFETCH(QString, dropped);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Add(f, before);
    if (!before.isEmpty()) f.Click("List2", before.size() - 1);

    QVERIFY(Drag(f, dropped, row));
    CheckNewSet(f, after);
    QVERIFY(f.questions_.isEmpty());
    // The selection stays on its row.
    QCOMPARE(f.List("List2")->currentRow(), before.isEmpty() ? -1 : before.size() - 1);
  }

  // A drop on a full list says so and leaves the rows in their order.
  void aDropOnAFullListShowsTheMessage() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Add(f, Installed(16));
    Drag(f, "cote.dat", 5);
    QCOMPARE(f.questions_, Questions{kFull});
    CheckNewSet(f, Installed(16));
  }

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

    QVERIFY(!DropAt(f, RowPoint(f, -1), data));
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

  // A double-click on List2 or the Delete key removes the selected row;
  // the slots after it move up and the last one empties.
  void removingARow_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    for (const bool byKey : {false, true}) {
      const char* gesture = byKey ? "Delete" : "double-click";
      QTest::addRow("%s, the first row", gesture)
          << byKey << 0 << QStringList{"cote.dat", "pampa.dat"};
      QTest::addRow("%s, the last row", gesture)
          << byKey << 2 << QStringList{"lakeside.dat", "cote.dat"};
    }
  }

  void removingARow() {
    QFETCH(bool, byKey);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Add(f, {"lakeside.dat", "cote.dat", "pampa.dat"});
    f.Click("List2", row, !byKey);
    if (byKey) QTest::keyClick(f.List("List2"), Qt::Key_Delete);
    CheckNewSet(f, after);
    // Nothing is selected now: the key removes nothing more.
    QTest::keyClick(f.List("List2"), Qt::Key_Delete);
    CheckNewSet(f, after);
  }

  // "+" moves the selected row down, "-" up, and the moved row is selected
  // with its circuit shown; at the ends and with one row nothing moves.
  void movingARow_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selected");
    const QStringList abc = {"lakeside.dat", "cote.dat", "pampa.dat"};
    QTest::newRow("+ on the first row")
        << abc << 0 << "+" << QStringList{"cote.dat", "lakeside.dat", "pampa.dat"} << 1;
    QTest::newRow("- on the last row")
        << abc << 2 << "-" << QStringList{"lakeside.dat", "pampa.dat", "cote.dat"} << 1;
    QTest::newRow("+ on the last row") << abc << 2 << "+" << abc << 2;
    QTest::newRow("- on the first row") << abc << 0 << "-" << abc << 0;
    QTest::newRow("+ with one row")
        << QStringList{"cote.dat"} << 0 << "+" << QStringList{"cote.dat"} << 0;
    QTest::newRow("- with one row")
        << QStringList{"cote.dat"} << 0 << "-" << QStringList{"cote.dat"} << 0;
  }

  void movingARow() {
    QFETCH(QStringList, before);
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QStringList, after);
    QFETCH(int, selected);
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    Add(f, before);
    f.Click("List2", row);
    f.Click("File1", "sierra.dat");  // the labels show another circuit

    QTest::keyClicks(f.List("List2"), key);
    CheckNewSet(f, after);
    QCOMPARE(f.List("List2")->currentRow(), selected);
    if (after != before) {
      QCOMPARE(f.Labels()[0] + ", " + f.Labels()[1] + ", " + f.Labels()[4],
               Circuits(f).Text(after[selected]));
    }
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1EditingTest)
#include "form1_editing_test.moc"
