#pragma once

#include <QFileDialog>
#include <QStringList>

#include "app/user_prompts.h"

namespace pitboard::ui {

// Qt's name filters of a dialog filter "Text|pattern;pattern|Text|pattern":
// "Text (pattern pattern)" for each pair.
QStringList NameFilters(const std::string& filter);

// Sets up dialog for settings, as an open dialog or a save dialog: its
// title ("Open" or "Save As" when empty), filters, folder and file name,
// and the overwrite question only with the flag that asks for it. The
// patterns match file names in any letter case. Qt's dialog has no
// read-only box, so the flag that hides it needs nothing.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSettings& settings, bool save);

// The chosen file of a dialog that was accepted, in the system's separators;
// empty when it was cancelled.
std::string ChosenPath(const QFileDialog& dialog, bool accepted);

// Modal open and save dialogs over parent.
class QtFileDialog final : public FileDialogService {
 public:
  explicit QtFileDialog(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::string ShowOpen(const FileDialogSettings& settings) override;
  std::string ShowSave(const FileDialogSettings& settings) override;

 private:
  std::string Show(const FileDialogSettings& settings, bool save);

  QWidget* parent_;
};

}  // namespace pitboard::ui
