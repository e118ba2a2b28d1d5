#pragma once

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "game/demo_game.h"
#include "game/game_folder.h"
#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/recording_program_starter.h"
#include "support/season_rows.h"
#include "support/temp_folder.h"
#include "ui/form1.h"
#include "window_fakes.h"

namespace pitboard::uitest {

using platform::JoinPath;

// The real window over a game in a temporary folder, with a program folder
// and a user data folder of its own, every prompt answered by a fake, and
// files that fail on demand. Drives: the file system's root and a "volume"
// folder holding one circuit file.
class WindowFixture {
 public:
  WindowFixture()
      : gameDir_(temp_.Join("GP2")),
        programDir_(temp_.Join("Program")),
        dataDir_(temp_.Join("Data")),
        volume_(temp_.Join("Volume")),
        messages_(questions_),
        dialogs_(questions_) {
    temp_.Write(JoinPath("Program", "language.dic"), "");
    temp_.Write(JoinPath("Volume", "volume.dat"), "");
  }

  // A demo game, stored as the game folder.
  void MakeStoredDemoGame(const std::string& dir) {
    if (!MakeDemoGame(dir, files_).ok()) qFatal("cannot make a demo game");
    StoreGameDir(dir);
  }
  void MakeStoredDemoGame() { MakeStoredDemoGame(gameDir_); }
  void StoreGameDir(const std::string& dir) {
    settings_.values[{kSettingsApplication, kSettingsSection, kSettingsGameDirKey}] = dir;
  }

  // A new window, loaded with the command-line text and shown; over files
  // when given, else over files_.
  ui::Form1& Open(const std::string& commandLine = "", FileSystem* files = nullptr) {
    const std::string root = temp_.path().substr(0, platform::RootLength(temp_.path()));
    form_ = std::make_unique<ui::Form1>(
        WindowServices{files != nullptr ? *files : files_, settings_, messages_, dialogs_, starter_,
                       busy_, programDir_, dataDir_},
        std::vector<std::string>{root, volume_});
    form_->Load(commandLine);
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the window was not shown");
    return *form_;
  }

  template <typename T>
  T* Find(const char* name) const {
    T* found = form_->findChild<T*>(QLatin1String(name));
    if (found == nullptr) qWarning("no control %s", name);
    return found;
  }
  QListWidget* List(const char* name) const { return Find<QListWidget>(name); }

  static QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }
  QStringList Rows(const char* list) const { return Rows(List(list)); }

  // The texts of Label1(0) to Label1(7).
  QStringList Labels() const {
    QStringList texts;
    for (int i = 0; i < 8; ++i)
      texts << Find<QLabel>(QStringLiteral("Label1_%1").arg(i).toLatin1().constData())->text();
    return texts;
  }

  // The player clicks, or double-clicks, the row of a list showing text.
  void Click(const char* list, const QString& text, bool twice = false) {
    QListWidget* widget = List(list);
    const QList<QListWidgetItem*> items = widget->findItems(text, Qt::MatchExactly);
    if (items.isEmpty()) qFatal("no row %s in %s", qPrintable(text), list);
    widget->scrollToItem(items.first());
    const QPoint point = widget->visualItemRect(items.first()).center();
    // A double-click comes as the system sends it: press, release, the
    // double-click's press, release.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, point);
    if (twice) {
      QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, point);
      QTest::mouseRelease(widget->viewport(), Qt::LeftButton, {}, point);
    }
  }
  void Click(const char* list, int row, bool twice = false) {
    Click(list, List(list)->item(row)->text(), twice);
  }

  std::string Trackset(const std::string& name) const {
    return JoinPath(TracksetDirIn(gameDir_), name);
  }
  std::string Installed(int index) const { return F1CT(gameDir_, index); }

  testing::TempFolder temp_;
  const std::string gameDir_;
  const std::string programDir_;
  const std::string dataDir_;
  const std::string volume_;
  testing::FaultyFileSystem files_;
  Questions questions_;
  FakeMessages messages_;
  FakeDialogs dialogs_;
  FakeSettings settings_;
  FakeBusyPointer busy_;
  testing::RecordingProgramStarter starter_;
  std::unique_ptr<ui::Form1> form_;
};

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The installed set's rows of a game holding its own sixteen circuits.
inline QStringList SeasonRows() {
  QStringList rows;
  for (const std::string& row : testing::SeasonRows()) rows << QString::fromStdString(row);
  return rows;
}

}  // namespace pitboard::uitest
