// The start benchmark's hook: the program ends after its first paint
// without the exit flow, which asks its question when the New Set has rows.
#include "ui/first_paint.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace pitboard::uitest {
namespace {

// Refuses to close, as the exit flow does while its question waits.
class RefusingWindow final : public QWidget {
 public:
  int closeRequests = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closeRequests;
    event->ignore();
  }
};

}  // namespace

class FirstPaintTest final : public QObject {
  Q_OBJECT

 private slots:
  void endsAfterTheFirstPaintWithoutClosingTheWindow() {
    qputenv("PITBOARD_QUIT_AFTER_FIRST_PAINT", "1");
    RefusingWindow window;
    ui::QuitAfterFirstPaintWhenAsked(window);
    window.show();
    // A hook that waits on the window would wait for ever.
    QTimer::singleShot(5000, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(window.closeRequests, 0);
    qunsetenv("PITBOARD_QUIT_AFTER_FIRST_PAINT");
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::FirstPaintTest)
#include "first_paint_test.moc"
