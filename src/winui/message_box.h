#pragma once

#include <windows.h>

#include "app/user_prompts.h"

namespace pitboard::winui {

// Modal message boxes (MessageBoxW) with the styles' own numbers, over the
// owner window while it is on screen; before it is first shown, as in the
// start-up, they stand alone.
class Win32MessageBox final : public MessageBoxService {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  Answer Show(const std::string& text, MessageStyle style, const std::string& title) override;

 private:
  HWND owner_ = nullptr;
};

// The MessageBoxW style of a message style: 0 OK, 36 Yes and No with a
// question icon, 48 OK with an exclamation icon, 64 OK with an information
// icon.
UINT MessageBoxStyle(MessageStyle style);
// The answer of a box's result; a box that could not be shown answers No
// to a question and OK to the others.
Answer AnswerOf(int result, MessageStyle style);

}  // namespace pitboard::winui
