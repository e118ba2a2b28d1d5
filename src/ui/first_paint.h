#pragma once

class QWidget;

namespace pitboard::ui {

// When the environment holds PITBOARD_QUIT_AFTER_FIRST_PAINT=1, the program
// ends as soon as window has been painted once: the measure of how long a
// start takes, from the process's start to the first picture. It leaves
// without the exit flow, which could stop at a question.
void QuitAfterFirstPaintWhenAsked(QWidget& window);

}  // namespace pitboard::ui
