// The hover tips over the three lists, with the real pointer of the
// offscreen platform: its moves reach the lists, Timer1 polls the window
// under it, and frmHelp shows the row's text below it.
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <filesystem>

#include "ui/twips.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

// Longer than List2 is wide.
const QString kPampa = QStringLiteral("Circuito Pampa Verde, Argentina, 1998");

// Counts the times a window is hidden, which polling its state may miss
// when it shows again at the next tick.
class HideCounter final : public QObject {
 public:
  explicit HideCounter(QWidget& window) { window.installEventFilter(this); }
  int hides = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return QObject::eventFilter(watched, event);
  }
};

class TipFixture : public WindowFixture {
 public:
  TipFixture() {
    MakeStoredDemoGame();
    // Rows 1 and 2 of the installed set read the same.
    std::filesystem::copy_file(Installed(1), Installed(2),
                               std::filesystem::copy_options::overwrite_existing);
  }

  // The pointer comes to rest over a list's row, x pixels from the list's
  // left edge; returns where it is on the screen.
  QPoint PointAt(const char* list, int row, int x) {
    QListWidget* widget = List(list);
    const QPoint rowCentre = widget->visualItemRect(widget->item(row)).center();
    const int y = widget->viewport()->mapTo(widget, rowCentre).y();
    return MoveTo(widget->mapToGlobal(QPoint(x, y)));
  }
  QPoint PointAt(const char* list, const QString& text, int x) {
    return PointAt(list, Rows(list).indexOf(text), x);
  }
  QPoint MoveTo(QPoint screen) {
    QCursor::setPos(screen);
    return screen;
  }

  QFrame* Tip() const { return form_->findChild<QFrame*>(QStringLiteral("frmHelp")); }
  QLabel* TipLabel() const { return Tip()->findChild<QLabel*>(QStringLiteral("Label1")); }
  QString TipText() const {
    return Tip() != nullptr && Tip()->isVisible() ? TipLabel()->text() : QString();
  }
  // The tip's place for the pointer at pointer: 18 pixels below it, 2 left,
  // around its label.
  QRect PlaceFor(QPoint pointer) const {
    const QSize label = TipLabel()->size();
    return {pointer + QPoint(-2, 18), label + QSize(12, 6)};
  }
  // More than two ticks of the timer over a list.
  static void WaitTicks() { QTest::qWait(250); }
};

}  // namespace

class Form1TipsTest final : public QObject {
  Q_OBJECT

 private slots:
  // frmHelp shows a List2 row's whole text below the pointer, sized to its
  // label, in the tooltip colours, without taking the focus; it moves only
  // when the pointer comes to a row of another text.
  void aTipOverTheNewSetShowsTheRowsText() {
    TipFixture f;
    ui::Form1& form = f.Open();
    for (const char* name : {"lakeside.dat", "pampa.dat"})
      f.Click("File1", QString::fromLatin1(name), true);

    const QPoint pointer = f.PointAt("List2", 1, 30);
    QTRY_COMPARE(f.TipText(), kPampa);
    QFrame* tip = f.Tip();
    QCOMPARE(tip->geometry(), f.PlaceFor(pointer));
    QVERIFY(f.TipLabel()->width() > f.List("List2")->viewport()->width());
    QCOMPARE(f.TipLabel()->pos(), QPoint(4, ui::Twips(*tip).Y(20)));
    QCOMPARE(tip->windowType(), Qt::ToolTip);
    QVERIFY(tip->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(f.TipLabel()->font().bold());
    QCOMPARE(tip->palette().color(QPalette::Window),
             QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase));
    QCOMPARE(tip->palette().color(QPalette::WindowText),
             QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText));
    QCOMPARE(QApplication::activeWindow(), &form);

    // Within the row the tip stays where it is.
    f.PointAt("List2", 1, 90);
    TipFixture::WaitTicks();
    QCOMPARE(tip->geometry(), f.PlaceFor(pointer));

    // The next row moves it to the pointer with that row's text.
    const QPoint next = f.PointAt("List2", 0, 90);
    QTRY_COMPARE(f.TipText(), QStringLiteral("Lakeside Park, Canada, 1997"));
    QCOMPARE(tip->geometry(), f.PlaceFor(next));
  }

  // Over List1: a neighbour with the same text leaves the tip where it is.
  void aNeighbourWithTheSameTextKeepsTheTip() {
    TipFixture f;
    f.Open();
    const QPoint pointer = f.PointAt("List1", 0, 40);
    QTRY_COMPARE(f.TipText(), QStringLiteral("Interlagos, Brazil, 1994"));
    const QRect place = f.Tip()->geometry();

    f.PointAt("List1", 1, 40);
    TipFixture::WaitTicks();
    QCOMPARE(f.Tip()->geometry(), place);
    QCOMPARE(place, f.PlaceFor(pointer));

    f.PointAt("List1", 2, 40);
    QTRY_COMPARE(f.TipText(), SeasonRows()[2]);
  }

  // Over File1 the tip reads the file: it becomes the current circuit, the
  // labels stay. At 2200 twips from the list's left edge or more a row reads
  // nothing and shows no tip, also when the pointer then moves left in it.
  void aTipOverTheFileListReadsTheFileLeftOfItsLine() {
    TipFixture f;
    ui::Form1& form = f.Open();
    const int line = ui::Twips(form).X(2200);

    f.PointAt("File1", QStringLiteral("cote.dat"), line - 10);
    QTRY_COMPARE(f.TipText(), QStringLiteral("Circuit de la Côte, France, 1998"));
    QCOMPARE(Q(form.Model().CurrentFile()), Q(f.Trackset("cote.dat")));
    QCOMPARE(f.Labels(), QStringList(8, QString()));

    f.PointAt("File1", QStringLiteral("lakeside.dat"), line + 2);
    QTRY_VERIFY(!f.Tip()->isVisible());
    f.PointAt("File1", QStringLiteral("lakeside.dat"), 20);
    TipFixture::WaitTicks();
    QVERIFY(!f.Tip()->isVisible());
    QCOMPARE(Q(form.Model().CurrentFile()), Q(f.Trackset("cote.dat")));
  }

  // The pointer over the tip hides it; the next tick finds the list under
  // the pointer again and shows the tip below it.
  void thePointerOverTheTipHidesIt() {
    TipFixture f;
    f.Open();
    f.PointAt("List1", 3, 40);
    QTRY_VERIFY(f.Tip() != nullptr && f.Tip()->isVisible());
    const HideCounter counter(*f.Tip());

    const QPoint onTip = f.MoveTo(f.Tip()->geometry().center());
    QTRY_COMPARE(counter.hides, 1);
    QTRY_COMPARE(f.Tip()->geometry(), f.PlaceFor(onTip));
    QVERIFY(f.Tip()->isVisible());
  }

  // Timer1 polls every 100 ms over a list and every 500 ms elsewhere, where
  // the tip hides.
  void theTimerSlowsDownAwayFromTheLists() {
    TipFixture f;
    ui::Form1& form = f.Open();
    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);

    f.PointAt("List1", 0, 40);
    QTRY_VERIFY(f.Tip() != nullptr && f.Tip()->isVisible());
    f.MoveTo(f.Find<QWidget>("Frame1")->mapToGlobal(QPoint(10, 10)));
    QTRY_COMPARE(timer->interval(), 500);
    QVERIFY(!f.Tip()->isVisible());
    f.PointAt("List1", 0, 40);
    QTRY_COMPARE(timer->interval(), 100);
    QTRY_VERIFY(f.Tip()->isVisible());
  }

  // While a message box of the program is open the tip neither changes nor
  // hides; once it is closed the tips follow the pointer again.
  void nothingChangesWhileAMessageBoxIsOpen() {
    TipFixture f;
    ui::Form1& form = f.Open();
    f.PointAt("List1", 3, 40);
    QTRY_COMPARE(f.TipText(), SeasonRows()[3]);
    const QRect place = f.Tip()->geometry();

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pitboard"), QStringLiteral("Open"),
                    QMessageBox::Ok, &form);
    box.open();
    QTRY_COMPARE(QApplication::activeWindow(), &box);
    f.PointAt("List1", 5, 40);
    TipFixture::WaitTicks();
    QCOMPARE(f.TipText(), SeasonRows()[3]);
    QCOMPARE(f.Tip()->geometry(), place);
    f.MoveTo(f.Find<QWidget>("Frame1")->mapToGlobal(QPoint(10, 10)));
    TipFixture::WaitTicks();
    QVERIFY(f.Tip()->isVisible());

    // The system gives the focus back to the main window; the offscreen
    // platform leaves that to the program.
    box.close();
    form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTRY_VERIFY(!f.Tip()->isVisible());
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1TipsTest)
#include "form1_tips_test.moc"
