#pragma once

#include <QMessageBox>
#include <memory>

#include "app/user_prompts.h"

class QWidget;

namespace pitboard::ui {

// The message box of a text, style and title: style 0 an OK button alone,
// 36 Yes and No with the question icon, 48 OK with the exclamation icon, 64
// OK with the information icon. An empty title is the application's title.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MessageStyle style,
                                            const std::string& title, QWidget* parent);

// The answer of the button the player pressed; a box closed without a
// button answers No where No is offered, else OK.
Answer AnswerOf(int button, MessageStyle style);

// Modal message boxes over parent.
class QtMessageBox final : public MessageBoxService {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Answer Show(const std::string& text, MessageStyle style, const std::string& title) override;

 private:
  QWidget* parent_;
};

}  // namespace pitboard::ui
