// The "&File" menu's track lists in the window: saving, saving again,
// "Save As", opening, a track set, cancelled dialogs, an empty New Set, a
// damaged list; and a track list named on the command line.
#include <QAction>
#include <QTest>

#include "files/track_list.h"
#include "window_fixture.h"

namespace pitboard::uitest {
namespace {

const QString kEmptySet = "message: Your set does not contain any data !";

void Trigger(WindowFixture& f, const char* entry) { f.Find<QAction>(entry)->trigger(); }

class ListFixture : public WindowFixture {
 public:
  ListFixture() { MakeStoredDemoGame(); }

  // Adds trackset files by double-click.
  void Add(const QStringList& names) {
    for (const QString& name : names) Click("File1", name, true);
  }
  std::string Encoded(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(Trackset(name));
    return EncodeTrackList(paths);
  }
  QStringList RowsOf(const std::vector<std::string>& names) const {
    const std::map<std::string, QString> texts = {
        {"lakeside.dat", "Lakeside Park, Canada, 1997"},
        {"cote.dat", "Circuit de la Côte, France, 1998"},
        {"pampa.dat", "Circuito Pampa Verde, Argentina, 1998"}};
    QStringList rows;
    for (const std::string& name : names) rows << texts.at(name);
    return rows;
  }
};

}  // namespace

class Form1TrackListsTest final : public QObject {
  Q_OBJECT

 private slots:
  // Saved through the dialog, saved again to the same file without it,
  // saved under another name with "Save As", and opened again in place of
  // what the New Set then holds.
  void aTrackListIsSavedAndOpenedAgain() {
    ListFixture f;
    ui::Form1& form = f.Open();
    f.Add({"lakeside.dat", "cote.dat", "pampa.dat"});
    const std::string first = f.temp_.Join("season.trk");
    const std::string second = f.temp_.Join("other.trk");
    f.dialogs_.answers = {first, second, second};

    Trigger(f, "mnuSave");
    QCOMPARE(f.questions_, Questions{"dialog: Save a TrackList"});
    QCOMPARE(Q(f.dialogs_.shown[0].filter), "GP2 TrackList|*.trk");
    QCOMPARE(f.dialogs_.shown[0].flags, DialogFlags::kOverwritePrompt | DialogFlags::kHideReadOnly);
    QCOMPARE(Q(f.dialogs_.shown[0].initialFolder), Q(f.programDir_));
    QCOMPARE(testing::ReadFileBytes(first), f.Encoded({"lakeside.dat", "cote.dat", "pampa.dat"}));

    f.Click("List2", 0, true);
    Trigger(f, "mnuSave");
    QCOMPARE(f.dialogs_.shown.size(), std::size_t{1});
    QCOMPARE(testing::ReadFileBytes(first), f.Encoded({"cote.dat", "pampa.dat"}));

    Trigger(f, "mnuSaveAs");
    QCOMPARE(f.dialogs_.shown.size(), std::size_t{2});
    QCOMPARE(testing::ReadFileBytes(second), f.Encoded({"cote.dat", "pampa.dat"}));
    QCOMPARE(Q(form.Model().TrackListPath()), Q(second));

    f.Add({"lakeside.dat"});
    Trigger(f, "mnuOpen");
    QCOMPARE(Q(f.dialogs_.shown[2].title), "Open a TrackSet or a TrackList");
    QCOMPARE(Q(f.dialogs_.shown[2].filter),
             "Pitboard Formats|*.trk;*.trs|GP2 TrackList|*.trk|GP2 TrackSet|*.trs");
    QCOMPARE(f.dialogs_.shown[2].flags, DialogFlags::kHideReadOnly);
    QCOMPARE(f.Rows("List2"), f.RowsOf({"cote.dat", "pampa.dat"}));
    QCOMPARE(Q(form.Model().NewSet()[1]), Q(f.Trackset("pampa.dat")));
    QVERIFY(f.messages_.shown.empty());
  }

  // Opening a track set, or cancelling the dialog, loads nothing and
  // leaves no track list to save to: "&Save Track List" then asks, and a
  // cancel there writes nothing.
  void anOpenThatLoadsNothing_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("trackSet");
    QTest::newRow("a track set") << "season.trs"
                                 << "season.trs";
    QTest::newRow("a cancelled dialog") << ""
                                        << "";
  }

  void anOpenThatLoadsNothing() {
    QFETCH(QString, chosen);
    QFETCH(QString, trackSet);
    ListFixture f;
    const std::string list = f.temp_.Write("season.trk", f.Encoded({"cote.dat"}));
    f.temp_.Write("season.trs", "a track set");
    ui::Form1& form = f.Open("\"" + list + "\"");
    f.Add({"lakeside.dat"});
    const std::string path = chosen.isEmpty() ? "" : f.temp_.Join(chosen.toStdString());
    f.dialogs_.answers = {path, ""};

    Trigger(f, "mnuOpen");
    QCOMPARE(f.Rows("List2"), f.RowsOf({"cote.dat", "lakeside.dat"}));
    QCOMPARE(Q(form.Model().TrackListPath()), QString());
    QCOMPARE(Q(form.Model().TrackSetPath()),
             trackSet.isEmpty() ? QString() : Q(f.temp_.Join(trackSet.toStdString())));

    Trigger(f, "mnuSave");
    QCOMPARE(f.dialogs_.shown.size(), std::size_t{2});
    QCOMPARE(testing::ReadFileBytes(list), f.Encoded({"cote.dat"}));
    QVERIFY(f.messages_.shown.empty());
  }

  // Either save with an empty New Set says so, and asks for no file.
  void anEmptyNewSetIsNotSaved() {
    ListFixture f;
    f.Open();
    Trigger(f, "mnuSave");
    Trigger(f, "mnuSaveAs");
    QCOMPARE(f.questions_, (Questions{kEmptySet, kEmptySet}));
    QCOMPARE(Q(f.messages_.shown[0].title), "Error");
    QCOMPARE(f.messages_.shown[0].style, MessageStyle::kExclamation);
  }

  // A damaged list says why and changes nothing: the New Set stays, and so
  // does the list it was saved to.
  void aDamagedTrackListChangesNothing() {
    ListFixture f;
    ui::Form1& form = f.Open();
    f.Add({"lakeside.dat"});
    const std::string saved = f.temp_.Join("season.trk");
    const std::string damaged = f.temp_.Write("damaged.trk", std::string("\x03\x00\x40\x00", 4));
    f.dialogs_.answers = {saved, damaged};
    Trigger(f, "mnuSave");

    Trigger(f, "mnuOpen");
    QCOMPARE(f.messages_.shown.size(), std::size_t{1});
    QCOMPARE(Q(f.messages_.shown[0].title), "Open Track List");
    QCOMPARE(f.messages_.shown[0].style, MessageStyle::kExclamation);
    QCOMPARE(f.Rows("List2"), f.RowsOf({"lakeside.dat"}));
    QCOMPARE(Q(form.Model().TrackListPath()), Q(saved));
  }

  // A track list named on the command line is loaded at the start and is
  // the list that "&Save Track List" writes back to, without asking.
  void aTrackListOnTheCommandLineIsTheOneSavedTo() {
    ListFixture f;
    const std::string list = f.temp_.Write("season.trk", f.Encoded({"cote.dat", "pampa.dat"}));
    f.Open("\"" + list + "\"");
    QCOMPARE(f.Rows("List2"), f.RowsOf({"cote.dat", "pampa.dat"}));

    f.Click("List2", 1, true);
    Trigger(f, "mnuSave");
    QVERIFY(f.questions_.isEmpty());
    QCOMPARE(testing::ReadFileBytes(list), f.Encoded({"cote.dat"}));
  }
};

}  // namespace pitboard::uitest

QTEST_MAIN(pitboard::uitest::Form1TrackListsTest)
#include "form1_track_lists_test.moc"
