#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalog/circuit_cache.h"
#include "platform/command_line_tail.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/installed_layout.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/program_starter.h"
#include "ui/ahead_thread.h"
#include "ui/first_paint.h"
#include "ui/form1.h"
#include "ui/qt_busy_pointer.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_message_box.h"
#include "ui/qt_settings_store.h"
#include "ui/start_up_work.h"

int main(int argc, char** argv) {
  using namespace pitboard;
  ui::AheadWork fonts(ui::ReadFontConfiguration);
  // Qt takes its own options (-platform, -style, ...) out of argv here.
  QApplication application(argc, argv);
  fonts.Wait();
  const ui::AheadWork bus(ui::ConnectSessionBus, ui::AheadThread::kLikeCaller);
  const ui::AheadWork families(ui::ListFontFamilies);
  const ui::AheadWork imageFormats(ui::LoadImageFormats);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  const std::string commandLine = platform::CommandLineTail(argc, argv);

  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  const std::unique_ptr<ProgramStarter> starter = platform::MakeProgramStarter();
  ui::QtSettingsStore settings;
  ui::QtMessageBox messages;
  ui::QtFileDialog dialogs;
  ui::QtBusyPointer busy;
  ui::Form1 window({*files, settings, messages, dialogs, *starter, busy, platform::ProgramFolder(),
                    platform::UserDataFolder(), platform::PackageLayout(), CircuitCachePath()},
                   platform::DriveRoots());
  messages.SetParent(&window);
  dialogs.SetParent(&window);
  // The exit flow ends the program, whichever window is still open.
  QObject::connect(&window, &ui::Form1::Ended, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);

  window.Load(commandLine);
  ui::QuitAfterFirstPaintWhenAsked(window);
  window.show();
  const int status = QApplication::exec();
  // The process ends here, left for the system to take down at once:
  // destroying a list of thousands of rows (a folder of many circuits) one
  // by one costs as long as showing them. Nothing is left to write: every
  // file is written whole before its event ends, and each setting is
  // synced as it is stored.
  std::fflush(nullptr);
  std::_Exit(status);
}
