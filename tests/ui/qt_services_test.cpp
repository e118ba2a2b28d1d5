// The Qt services that the window lends its model: message boxes, the open
// and save dialog, the settings store and the busy pointer, each shown for
// real offscreen and answered as a player would.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/temp_folder.h"
#include "ui/qt_busy_pointer.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_message_box.h"
#include "ui/qt_settings_store.h"

Q_DECLARE_METATYPE(pitboard::MessageStyle)

namespace pitboard::uitest {
namespace {

// Runs answer on the modal window the program opens next, once it is up;
// a dialog that answer leaves open (a failed check) is cancelled, so that
// the test goes on.
void WhenModal(std::function<void(QWidget&)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* modal = nullptr;
    QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
    answer(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

// The rows of a file dialog's list once it has read its folder.
QStringList ListedFiles(QFileDialog& dialog) {
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  QStringList names;
  const bool listed = QTest::qWaitFor([&] {
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i)
      names << view->model()->index(i, 0, root).data().toString();
    return !names.isEmpty();
  });
  if (!listed) qWarning("the dialog listed no file in %s", qPrintable(dialog.directory().path()));
  return names;
}

}  // namespace

class QtServicesTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Read once, when the first store is opened.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path()));
  }

  void messageBoxStyles_data() {
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::newRow("0") << MessageStyle::kOk << QMessageBox::NoIcon
                       << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("36") << MessageStyle::kYesNoQuestion << QMessageBox::Question
                        << (QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("48") << MessageStyle::kExclamation << QMessageBox::Warning
                        << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("64") << MessageStyle::kInformation << QMessageBox::Information
                        << QMessageBox::StandardButtons(QMessageBox::Ok);
  }

  void messageBoxStyles() {
    QFETCH(MessageStyle, style);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    const auto box = ui::MakeMessageBox("Text", style, "Title", nullptr);
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->standardButtons(), buttons);
    QCOMPARE(box->windowTitle(), QStringLiteral("Title"));
    QCOMPARE(box->text(), QStringLiteral("Text"));
    QCOMPARE(ui::MakeMessageBox("Text", style, "", nullptr)->windowTitle(),
             QStringLiteral("Pitboard"));
  }

  // The player's button is the answer; Yes answers 6.
  void aMessageBoxAnswersWithThePressedButton() {
    ui::QtMessageBox messages;
    WhenModal([](QWidget& modal) {
      auto& box = static_cast<QMessageBox&>(modal);
      QCOMPARE(box.text(), QStringLiteral("Install now ?"));
      box.button(QMessageBox::Yes)->click();
    });
    const Answer yes = messages.Show("Install now ?", MessageStyle::kYesNoQuestion, "Exit");
    QCOMPARE(yes, Answer::kYes);
    QCOMPARE(static_cast<int>(yes), 6);

    WhenModal([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    QCOMPARE(messages.Show("Install now ?", MessageStyle::kYesNoQuestion, "Exit"), Answer::kNo);
    WhenModal(
        [](QWidget& modal) { static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click(); });
    QCOMPARE(messages.Show("Done", MessageStyle::kInformation, "Info"), Answer::kOk);
  }

  void nameFilters() {
    QCOMPARE(ui::NameFilters("gp2.exe|gp2.exe"), QStringList{"gp2.exe (gp2.exe)"});
    QCOMPARE(ui::NameFilters("Track lists (*.trk)|*.trk|Pitboard files|*.trk;*.trs"),
             (QStringList{"Track lists (*.trk) (*.trk)", "Pitboard files (*.trk *.trs)"}));
    QCOMPARE(ui::NameFilters(""), QStringList{});
  }

  // The open dialog with its title and filter lists gp2.exe in any letter
  // case, and gives the chosen file's full path; a cancel gives "".
  void theOpenDialogGivesTheChosenPath() {
    const std::string exe = folder_.Write("GP2.EXE", "exe");
    folder_.Write("readme.txt", "");
    ui::QtFileDialog dialogs;
    FileDialogSettings settings;
    settings.flags = DialogFlags::kHideReadOnly;
    settings.title = "Select GP2 Path";
    settings.filter = "gp2.exe|gp2.exe";
    settings.initialFolder = folder_.path();

    WhenModal([](QWidget& modal) {
      auto& dialog = static_cast<QFileDialog&>(modal);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Select GP2 Path"));
      QCOMPARE(ListedFiles(dialog), QStringList{"GP2.EXE"});
      // The player types the name and presses Enter.
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QTest::keyClicks(name, QStringLiteral("GP2.EXE"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(QString::fromStdString(dialogs.ShowOpen(settings)), QString::fromStdString(exe));

    settings.title.clear();
    WhenModal([](QWidget& modal) {
      QCOMPARE(modal.windowTitle(), QStringLiteral("Open"));
      static_cast<QFileDialog&>(modal).reject();
    });
    QCOMPARE(QString::fromStdString(dialogs.ShowOpen(settings)), QString());
  }

  // Flag 2 asks before replacing a file; without it the save dialog does not.
  void theSaveDialogAsksBeforeReplacingOnlyWithItsFlag() {
    QFileDialog dialog;
    FileDialogSettings settings;
    settings.filter = "Track list|*.trk";
    ui::ConfigureFileDialog(dialog, settings, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    settings.flags = DialogFlags::kOverwritePrompt | DialogFlags::kHideReadOnly;
    ui::ConfigureFileDialog(dialog, settings, true);
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
  }

  // Values live in the application's own file under XDG_CONFIG_HOME, in a
  // group per section.
  void theSettingsStoreKeepsValuesUnderTheConfigurationFolder() {
    ui::QtSettingsStore store;
    QCOMPARE(QString::fromStdString(store.Read("Pitboard", "Settings", "GPDir", "none")),
             QStringLiteral("none"));
    store.Save("Pitboard", "Settings", "GPDir", "/games/GP2");
    QCOMPARE(QString::fromStdString(store.Read("Pitboard", "Settings", "GPDir", "")),
             QStringLiteral("/games/GP2"));
    QFile file(QString::fromStdString(config_.Join("Pitboard/Pitboard.conf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("[Settings]"));
    QVERIFY(text.contains("GPDir=/games/GP2"));
  }

  void theBusyPointer() {
    {
      ui::QtBusyPointer busy;
      busy.SetBusy(true);
      QVERIFY(QGuiApplication::overrideCursor() != nullptr);
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
      busy.SetBusy(false);
      QVERIFY(QGuiApplication::overrideCursor() == nullptr);
      busy.SetBusy(true);
    }
    // Gone while busy, it leaves the normal pointer.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

 private:
  testing::TempFolder config_;
  testing::TempFolder folder_;
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::QtServicesTest)
#include "qt_services_test.moc"
