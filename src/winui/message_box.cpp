/*
 * Puts up a modal message box, turning the message style into MessageBoxW flags and the button
 * pressed back into an Answer.
 */
#include "winui/message_box.h"

#include "tracks/unicode_text.h"
#include "winui/wide_text.h"

namespace pitboard::winui {

UINT MessageBoxStyle(MessageStyle style) {
  switch (style) {
    case MessageStyle::kYesNoQuestion:
      return MB_YESNO | MB_ICONQUESTION;
    case MessageStyle::kExclamation:
      return MB_OK | MB_ICONEXCLAMATION;
    case MessageStyle::kInformation:
      return MB_OK | MB_ICONINFORMATION;
    case MessageStyle::kOk:
      break;
  }
  return MB_OK;
}

Answer AnswerOf(int result, MessageStyle style) {
  if (result == IDYES) return Answer::kYes;
  // The style decides when the result is neither Yes nor No: MessageBoxW returns 0 on failure,
  // which gives kNo for kYesNoQuestion but kOk for kExclamation.
  if (result == IDNO || style == MessageStyle::kYesNoQuestion) return Answer::kNo;
  return Answer::kOk;
}

Answer Win32MessageBox::Show(const std::string& text, MessageStyle style,
                             const std::string& title) {
  const HWND owner = owner_ != nullptr && IsWindowVisible(owner_) ? owner_ : nullptr;
  // An empty title falls back to the application's; both texts pass through ShownSystemText before
  // they are widened.
  const std::wstring shownTitle =
      WideOfUtf8(ShownSystemText(title.empty() ? kApplicationTitle : title));
  const int result = MessageBoxW(owner, WideOfUtf8(ShownSystemText(text)).c_str(),
                                 shownTitle.c_str(), MessageBoxStyle(style));
  return AnswerOf(result, style);
}

}  // namespace pitboard::winui
