#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/hover_tips.h"
#include "app/main_window_controls.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace pitboard::ui {

class FindCircuitsWindow;
class FrmHelp;

// The main window: the controls and menus of the layout, each bound to the
// window's model and browser (MainWindowControls), which keep every rule.
// The window takes its services (files, settings, message boxes, dialogs)
// from outside, so that tests answer its questions.
class Form1 final : public QMainWindow {
  Q_OBJECT

 public:
  // driveRoots: what the drive list offers; the drive of the current
  // folder is shown first.
  Form1(WindowServices services, std::vector<std::string> driveRoots, QWidget* parent = nullptr);
  ~Form1() override;

  // The Load event, before the window is first shown: centres the window on
  // its screen, sets the caption, then starts on the game (the file types,
  // the game folder, the installed set) and takes the command-line text.
  void Load(const std::string& commandLine);

  const MainWindowModel& Model() const { return controls_.Model(); }
  const FolderBrowser& Browser() const { return controls_.Browser(); }

 signals:
  // The exit flow let the program end: it ends now, and nothing of the
  // window runs after it.
  void Ended();

 protected:
  // Closing the window runs the exit flow; it stays open only when the
  // player asked to install and the installation was refused or failed.
  void closeEvent(QCloseEvent* event) override;

 private:
  // form1_layout.cpp: the controls, their places, fonts and names.
  void BuildControls();
  void BuildMenus();
  QLabel* AddCaption(QWidget* parent, const char* name, const char* caption, QRect place);

  void Connect();
  // Shows what an event of the model changed.
  void Apply(Changed changes);
  void ShowInstalledSet();
  void ShowNewSet();
  void ShowSelection();
  void ShowLabels();
  void ShowDrives();
  // The folder list and the file list, after their folder changed.
  void ShowFolder();

  // The find window, made on first use, shown beside this one.
  void OpenFindWindow();

  // Shows what a press read and puts its text into txtItem.
  std::optional<QString> Carry(const std::optional<std::string>& shownText);
  // A circuit dropped on List2 at point, in its viewport.
  void DropOnNewSet(QPoint point);

  // form1_tips.cpp: the hover tips.
  QListWidget& ListOf(ListName list) const;
  // A pointer move over a list, at point in its viewport.
  void PointerOnList(ListName list, QPoint point);
  // The tick of Timer1.
  void TickTip();
  TipWindow WindowUnder(QPoint screenPoint) const;
  // ShowTip with a text: frmHelp, made on first use, at the pointer.
  void ShowTip(const QString& text);

  MainWindowControls controls_;

  QLabel* label10_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLabel* label11_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLabel* label12_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QListWidget* dir1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  std::array<QLabel*, 8> label1_{};
  QLineEdit* txtItem_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command2_ = nullptr;
  QTimer* timer1_ = nullptr;
  FrmHelp* frmHelp_ = nullptr;
  FindCircuitsWindow* frmFind_ = nullptr;  // made on first use

  QAction* mnuOpen_ = nullptr;
  QAction* mnuSave_ = nullptr;
  QAction* mnuSaveAs_ = nullptr;
  QAction* mnuTrackSet_ = nullptr;
  QAction* mnuTrackSetAs_ = nullptr;
  QAction* mnuQuit_ = nullptr;
  QAction* mnuGP2Path_ = nullptr;
  QAction* mnuRestore_ = nullptr;
  QAction* mnuUndo_ = nullptr;
  QAction* mnuFind_ = nullptr;
};

}  // namespace pitboard::ui
