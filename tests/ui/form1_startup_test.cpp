// The window's start-up as only the Qt window shows it: the file types
// registered once, and the window centred and titled. The questions of the
// start-up, the installed set and the command line are window scenarios
// (tests/scenarios).
#include <QScreen>
#include <QTest>

#include "platform/program_starter.h"
#include "support/folder_snapshot.h"
#include "window_fixture.h"

namespace pitboard::uitest {

class Form1StartupTest final : public QObject {
  Q_OBJECT

 private slots:
  // The first start registers the file types in the program folder and
  // the user data folder the window is given, here temporary ones; a second
  // start writes nothing and starts nothing.
  void registersTheFileTypesOnceAndOnlyOnce() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    f.Open();
    const std::size_t starts = f.starter_.started.size();
    QVERIFY(starts > 0);
    if constexpr (platform::kHasRegistryEditor) {
      QVERIFY(f.files_.IsFile(JoinPath(f.programDir_, "pitboard.reg")));
    } else {
      QVERIFY(f.files_.IsFile(JoinPath(JoinPath(f.dataDir_, "applications"), "pitboard.desktop")));
    }

    const testing::Snapshot before = testing::TakeSnapshot(f.temp_.path());
    f.Open();
    QCOMPARE(f.starter_.started.size(), starts);
    QVERIFY(testing::TakeSnapshot(f.temp_.path()) == before);
  }

  void placesAndTitlesTheWindow() {
    WindowFixture f;
    f.MakeStoredDemoGame();
    auto form =
        std::make_unique<ui::Form1>(WindowServices{f.files_, f.settings_, f.messages_, f.dialogs_,
                                                   f.starter_, f.busy_, f.programDir_, f.dataDir_},
                                    std::vector<std::string>{});
    QCOMPARE(form->windowTitle(), QStringLiteral("Pitboard"));
    form->Load("");
    QCOMPARE(form->windowTitle(), QStringLiteral("Pitboard v1.01.00"));
    const QRect screen = form->screen()->geometry();
    QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 1);
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1StartupTest)
#include "form1_startup_test.moc"
