// The least a Qt Widgets window costs to start: an empty main window of
// the same size as Pitboard's, shown and painted once. The start of
// pitboard is measured against it (scripts/bench-window). With
// PITBOARD_EMPTY_WINDOW_TEXT=1 it shows one line of text, which makes it
// pay what any window with text pays first: the system's font set-up.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/first_paint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(473, 440);
  if (qEnvironmentVariableIntValue("PITBOARD_EMPTY_WINDOW_TEXT") == 1)
    window.setCentralWidget(new QLabel(QStringLiteral("Actual Track Set :")));
  pitboard::ui::QuitAfterFirstPaintWhenAsked(window);
  window.show();
  return QApplication::exec();
}
