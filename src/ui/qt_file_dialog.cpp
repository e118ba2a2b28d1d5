/*
 * Turns dialog settings into a Qt file dialog, runs it and returns the chosen path as system text.
 * Opening and saving share one route: Show makes a fresh dialog, ConfigureFileDialog fills it in,
 * and ChosenPath reads the result, so a cancelled dialog comes back as an empty string.
 */
#include "ui/qt_file_dialog.h"

#include <QDir>

#include "ui/qt_text.h"

namespace pitboard::ui {

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = FromSystemText(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts come in pairs, text then patterns: "Tracks|*.dat; *.trk" gives "Tracks (*.dat *.trk)". A
  // last text without patterns is dropped, and an empty filter, which splits into one empty part,
  // gives an empty list.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
      patterns << pattern.trimmed();
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSettings& settings, bool save) {
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setWindowTitle(settings.title.empty()
                            ? (save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                            : FromSystemText(settings.title));
  const QStringList filters = NameFilters(settings.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  // The list of types shows each filter's text alone, as Windows does.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!settings.initialFolder.empty()) dialog.setDirectory(FromSystemText(settings.initialFolder));
  // After the folder, since a bare file name is taken relative to the dialog's current directory.
  if (!settings.fileName.empty()) dialog.selectFile(FromSystemText(settings.fileName));
  // Qt asks by default, so the option is the flag's inverse.
  dialog.setOption(QFileDialog::DontConfirmOverwrite,
                   !HasFlag(settings.flags, DialogFlags::kOverwritePrompt));
#ifndef Q_OS_WIN
  // Qt's own dialog matches the patterns in any letter case, as Windows'
  // does; the desktops' dialogs of Linux tell the case apart.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
}

std::string ChosenPath(const QFileDialog& dialog, bool accepted) {
  const QStringList files = dialog.selectedFiles();
  // selectedFiles can name a file even after a cancel, so accepted decides.
  if (!accepted || files.isEmpty()) return {};
  return ToSystemText(QDir::toNativeSeparators(files.first()));
}

std::string QtFileDialog::ShowOpen(const FileDialogSettings& settings) {
  return Show(settings, false);
}

std::string QtFileDialog::ShowSave(const FileDialogSettings& settings) {
  return Show(settings, true);
}

std::string QtFileDialog::Show(const FileDialogSettings& settings, bool save) {
  QFileDialog dialog(parent_);
  ConfigureFileDialog(dialog, settings, save);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  return ChosenPath(dialog, accepted);
}

}  // namespace pitboard::ui
