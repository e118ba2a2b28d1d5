#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pitboard::ui {
namespace {

class QuitAfterPaint final : public QObject {
 public:
  explicit QuitAfterPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      // Once this paint and the rest of the window's have been drawn. The
      // event loop ends without closing the windows: quit() would close
      // them, and the main window's exit flow asks its question first when
      // the New Set has rows (a track list opened from the command line).
      QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

}  // namespace

void QuitAfterFirstPaintWhenAsked(QWidget& window) {
  // A variable that is unset or no number reads as 0.
  if (qEnvironmentVariableIntValue("PITBOARD_QUIT_AFTER_FIRST_PAINT") == 1)
    new QuitAfterPaint(window);
}

}  // namespace pitboard::ui
