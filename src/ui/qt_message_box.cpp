/*
 * Builds a Qt message box for a text and style, runs it and turns the result into an Answer. Show
 * blocks in exec until the player is done, then gives the result and the same style to AnswerOf;
 * the box is destroyed as Show returns.
 */
#include "ui/qt_message_box.h"

#include "ui/qt_text.h"

namespace pitboard::ui {

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MessageStyle style,
                                            const std::string& title, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(ShownSystemText(title.empty() ? kApplicationTitle : title));
  box->setText(ShownSystemText(text));
  // Without this Qt guesses the format, and a text holding something like "<b>" could be shown as
  // markup.
  box->setTextFormat(Qt::PlainText);
  switch (style) {
    case MessageStyle::kYesNoQuestion:
      box->setIcon(QMessageBox::Question);
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setDefaultButton(QMessageBox::Yes);
      // Escape and the window's close button count as No, so dismissing the question does not
      // confirm it.
      box->setEscapeButton(QMessageBox::No);
      break;
    case MessageStyle::kExclamation:
      box->setIcon(QMessageBox::Warning);
      box->setStandardButtons(QMessageBox::Ok);
      break;
    case MessageStyle::kInformation:
      box->setIcon(QMessageBox::Information);
      box->setStandardButtons(QMessageBox::Ok);
      break;
    case MessageStyle::kOk:
      box->setIcon(QMessageBox::NoIcon);
      box->setStandardButtons(QMessageBox::Ok);
      break;
  }
  return box;
}

Answer AnswerOf(int button, MessageStyle style) {
  if (button == QMessageBox::Yes) return Answer::kYes;
  if (button == QMessageBox::No || style == MessageStyle::kYesNoQuestion) return Answer::kNo;
  return Answer::kOk;
}

Answer QtMessageBox::Show(const std::string& text, MessageStyle style, const std::string& title) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, style, title, parent_);
  return AnswerOf(box->exec(), style);
}

}  // namespace pitboard::ui
