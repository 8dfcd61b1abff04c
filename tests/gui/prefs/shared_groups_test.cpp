// The preference groups both programs write: their shapes, the values they copy through the
// installed preference values, and the shared recent-list rule.
#include <QJsonArray>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "prefs/preference_values.h"
#include "prefs/recent_list.h"
#include "prefs/shared_groups.h"

using namespace vortest::gui;

namespace {

// The JSON that the preference groups write is compared with expected keys and values, mostly on
// freshly built groups. Sizes and recent dictionaries come from a PreferenceValues object
// installed for the whole process, so one case compares SetDictionary before and after installing
// FixedValues and then takes it out again. The recent-list cases need none of this: they pass a
// list and an item to recentlist::add and compare the list returned.
class FixedValues : public PreferenceValues {
 public:
  // The first number is the height and the second the width. All four numbers of the two sizes
  // differ, so a swapped pair or a mixed-up group would show.
  QPair<int, int> dictionarySize() const override { return {11, 22}; }
  QPair<int, int> datasetPropertiesSize() const override { return {33, 44}; }
  // The first path has backslashes on purpose: the written location must have forward slashes,
  // C:/d/a.vxdb.
  QStringList recentDictionaries() const override { return {"C:\\d\\a.vxdb", "/d/b.vxdb"}; }
};

QJsonObject position(int height, int width) {
  return {{"top", 0}, {"left", 0}, {"height", height}, {"width", width}, {"state", "NONE"}, {"docked", "NONE"}};
}

}  // namespace

class SharedGroupsTest : public QObject {
  Q_OBJECT

 private slots:
  // The two fields number their keys separately: 2 is MAXIMIZED as a state but LEFT as a docking
  // side. For 9 and -1 the expected text is empty, and since toString() also gives empty text for
  // a missing value, that row accepts either form.
  void positionsWriteEnumerationKeys_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("docked");
    QTest::addColumn<QString>("stateText");
    QTest::addColumn<QString>("dockedText");
    QTest::newRow("defaults") << 0 << 0 << "NONE" << "NONE";
    QTest::newRow("maximized left") << 2 << 2 << "MAXIMIZED" << "LEFT";
    QTest::newRow("normal right") << 3 << 4 << "NORMAL" << "RIGHT";
    QTest::newRow("values without a key") << 9 << -1 << "" << "";
  }
  void positionsWriteEnumerationKeys() {
    QFETCH(int, state);
    QFETCH(int, docked);
    QFETCH(QString, stateText);
    QFETCH(QString, dockedText);
    Position position;
    position.state = state;
    position.docked = docked;
    QCOMPARE(position.toJson().value("state").toString(), stateText);
    QCOMPARE(position.toJson().value("docked").toString(), dockedText);
  }

  void fontGroupsWrapTheirFont_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::newRow("screen") << "vorScreen" << "Arial" << 8;
    QTest::newRow("print") << "vorPrint" << "Tahoma" << 12;
    QTest::newRow("header") << "vorPrintHeader" << "Arial" << 12;
    QTest::newRow("foot") << "vorPrintFoot" << "Arial" << 8;
    QTest::newRow("fixed") << "vorFixed" << "Courier New" << 8;
    QTest::newRow("edit") << "vorEdit" << "Arial" << 9;
  }
  void fontGroupsWrapTheirFont() {
    QFETCH(QString, key);
    QFETCH(QString, font);
    QFETCH(int, size);
    VorScreen screen;
    VorPrint print;
    VorPrintHeader header;
    VorPrintFoot foot;
    VorFixed fixed;
    VorEdit edit;
    // All six groups are built for each row and the row's key picks one through the base class.
    // The return after its checks matters: without it the loop would run on into QFAIL, which is
    // there for a key that no group has.
    for (const SetVor* group : std::initializer_list<const SetVor*>{&screen, &print, &header, &foot, &fixed, &edit}) {
      if (group->groupKey() != key) continue;
      QCOMPARE(group->name, QString("font"));
      const QJsonObject object = group->toJson();
      QCOMPARE(object.keys(), QStringList({"font"}));
      QCOMPARE(object.value("font").toObject().value("name").toString(), font);
      QCOMPARE(object.value("font").toObject().value("size").toInt(), size);
      // The fallback is true, the opposite of what is expected, so a missing fsBold fails instead
      // of passing as false.
      QCOMPARE(object.value("font").toObject().value("attrib").toObject().value("fsBold").toBool(true), false);
      return;
    }
    QFAIL("no group has that key");
  }

  // Without installed values the dictionary position is 800 by 250 and the recent list is empty.
  // These are the fallbacks that the installed 11 by 22 and the two paths must replace.
  void groupsCopyTheInstalledValues() {
    SetDictionary before;
    QCOMPARE(before.toJson().value("position").toObject(), position(800, 250));
    QCOMPARE(before.toJson().value("lastFiles").toArray(), QJsonArray());

    FixedValues values;
    installPreferenceValues(&values);
    const QJsonObject dictionary = SetDictionary().toJson();
    QCOMPARE(dictionary.value("position").toObject(), position(11, 22));
    QCOMPARE(dictionary.value("lastFiles").toArray(),
             QJsonArray({QJsonObject{{"location", "C:/d/a.vxdb"}}, QJsonObject{{"location", "/d/b.vxdb"}}}));
    QCOMPARE(dictionary.value("colWidthAlt3").toInt(), 250);
    // The fallback "x" tells a missing text from an empty one: only a text that is really written
    // passes.
    QCOMPARE(dictionary.value("dictFind").toObject().value("text").toString("x"), QString());
    QCOMPARE(SetDataProperties().toJson().value("position").toObject(), position(33, 44));
    // The installed pointer refers to a local of this function, so it has to be taken out before
    // values goes out of scope, or later groups would read a dead object.
    installPreferenceValues(nullptr);
  }

  // The caller chooses the group key, while the inner name stays "position". The size starts at 0
  // by 0 and changes through setSize, height first.
  void widgetPropertiesKeepTheirKey() {
    SetWidgetProperties widget("lookupProperties");
    QCOMPARE(widget.name, QString("position"));
    QCOMPARE(widget.groupKey(), QString("lookupProperties"));
    QCOMPARE(widget.toJson(), QJsonObject({{"position", position(0, 0)}}));
    widget.setSize({5, 6});
    QCOMPARE(widget.toJson().value("position").toObject(), position(5, 6));
  }

  void tablesAndGraphDefaults() {
    QCOMPARE(SetTablePresentation().toJson().value("limitSIDRAInMemory").toInt(), 100);
    QCOMPARE(SetTableOmission().toJson().size(), 5);
    QCOMPARE(SetProjectForm().toJson().value("graphStyleColWidth").toInt(), 154);
    // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about the
    // order of writing.
    QCOMPARE(SetMiniPreferences().toJson().keys(), QStringList({"position", "workDir"}));
    const QJsonObject graph = Graph().toJson();
    QCOMPARE(graph.size(), 21);
    QCOMPARE(graph.value("graphColorMin").toString(), QString("255.255.128"));
    QCOMPARE(graph.value("graphColorOuterBground").toString(), QString("240.240.240"));
    QCOMPARE(LastFiles().toJson(), QJsonObject());
  }

  void recentListRule_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("new item first") << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
    // An item that equals the first entry but for case leaves the list as it is, with the old
    // spelling "/A".
    QTest::newRow("first in another case") << QStringList{"/A", "/b"} << "/a" << QStringList{"/A", "/b"};
    QTest::newRow("moves up, order kept") << QStringList{"/a", "/b", "/c", "/d"} << "/c"
                                          << QStringList{"/c", "/a", "/b", "/d"};
    // Below the first place only an exact match is removed. "/B" is not "/b", so the item goes in
    // front and the old entry stays.
    QTest::newRow("other case found lower keeps the old entry") << QStringList{"/a", "/B"} << "/b"
                                                                << QStringList{"/b", "/a", "/B"};
    // Repeats of other entries go as well: the second "/a" is dropped although the item added is
    // "/b".
    QTest::newRow("duplicates collapse") << QStringList{"/a", "/b", "/a"} << "/b" << QStringList{"/b", "/a"};
    QTest::newRow("empty list") << QStringList{} << "/a" << QStringList{"/a"};
  }
  void recentListRule() {
    QFETCH(QStringList, list);
    QFETCH(QString, item);
    QFETCH(QStringList, result);
    QCOMPARE(recentlist::add(list, item), result);
  }
};

VORX_GUI_TEST_MAIN(SharedGroupsTest)
#include "shared_groups_test.moc"
