// A later start: the preferences read back from crafted snapshots, the reset, and the recent
// lists of the preferences themselves.
#include <QJsonArray>
#include <QtTest/QtTest>

#include "command.h"
#include "app_settings.h"
#include "gui_test_main.h"
#include "language_manager.h"
#include "preferences.h"
#include "settings/xml_settings_store.h"
#include "settings_fixture.h"

using namespace vortest::gui;

namespace {

// Writes hand-made snapshots and checks what the Preferences singleton reads from them and, in the
// other direction, what a write puts into the file. A reload takes three steps in order:
// writeSnapshot, resetDefaults to drop values left in memory, loadSettings to read the file. A
// write through JsonSettingsStore saves the preferences held in memory along with it, which the
// later tests use to see the defaults and the groups. The slots share the singleton and the
// stores, and the check of the start must come before the first reset.
QJsonObject editor(const QJsonObject& members) { return {{"cmdEditor", members}}; }

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startWorkbenchSettings();
    // setValue takes the group last, while value takes it second, before the fallback.
    XmlSettingsStore().setValue("ftu", "false", "Preferences");
    // This has to be on disk before the Preferences::instance() call below, as
    // theStartReadsTheSnapshot expects these values without calling loadSettings.
    writeSnapshot(editor({{"tabIndentSpaces", 8}, {"statusbar", false}}));
    QVERIFY(!Preferences::instance()->isFirstTimeUse());
    QCOMPARE(prompter().prompts().size(), 0);
  }

  // A language switched as the main window switches it is the same in both stores; a write
  // without a key, as a file dialog that remembers no folder makes, stores nothing and warns of
  // nothing.
  void storesAgreeAndTakeNoEmptyKey() {
    // Static because a message handler is a plain function pointer, so the lambda cannot capture a
    // local list.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
          if (type == QtWarningMsg) warnings << text;
        });
    LanguageManager(false).setLanguage("Process_pt");
    QCOMPARE(XmlSettingsStore().value("language", "Preferences", "").toString(), QString("Process_pt"));
    // The same setting sits under different groups: Preferences in the xml store, vorSystem in the
    // snapshot.
    QCOMPARE(storedSnapshot().value("vorSystem").toObject().value("language").toString(), QString("Process_pt"));
    // Taken after the language switch, so that a difference later can come only from the writes
    // without a key.
    const QByteArray before = vortest::readFile(JsonSettingsStore::fileName().toStdString()).c_str();
    appSettings().setSetting(QString(), "/somewhere");
    QCOMPARE(appSettings().getSetting(QString(), "fallback").toString(), QString("fallback"));
    XmlSettingsStore().setValue(QString(), "x", "Preferences");
    JsonSettingsStore().setValue(QString(), QString("x"), "Preferences");
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, QStringList());
    QCOMPARE(QByteArray(vortest::readFile(JsonSettingsStore::fileName().toStdString()).c_str()), before);
    LanguageManager(false).setLanguage("Process_en");
  }

  void theStartReadsTheSnapshot() {
    QCOMPARE(Preferences::instance()->getTabIndentSpaces(), 8);
    QCOMPARE(Preferences::instance()->editorStatusbar(), false);
    QCOMPARE(Preferences::instance()->editorToolbar(), true);
  }

  // The read column holds tab indent, status bar, decimals, language, dictionary size and dataset
  // properties size. Sizes are height by width, so a dictionary height of 300 gives 300x250.
  void craftedSnapshotsReload_data() {
    QTest::addColumn<QJsonObject>("snapshot");
    QTest::addColumn<QString>("read");
    QTest::newRow("tab indent 8") << editor({{"tabIndentSpaces", 8}}) << "8 true 2 Process_en 800x250 480x640";
    // A missing indent loads as 12, although a reset sets 4: loadSettings has its own fallback and
    // does not keep the value in memory.
    QTest::newRow("tab indent missing") << editor({}) << "12 true 2 Process_en 800x250 480x640";
    QTest::newRow("status bar false") << editor({{"statusbar", false}}) << "12 false 2 Process_en 800x250 480x640";
    // The array form is not read: neither the 5 decimals nor Process_fr comes through.
    QTest::newRow("legacy preferences array")
        << QJsonObject{{"Preferences", QJsonArray{QJsonObject{{"decimals", 5}, {"language", "Process_fr"}}}}}
        << "12 true 2 Process_en 800x250 480x640";
    QTest::newRow("system and sizes")
        << QJsonObject{{"vorSystem", QJsonObject{{"decimals", 4}, {"language", "Process_pt"}}},
                       {"dictionary", QJsonObject{{"position", QJsonObject{{"height", 300}}}}},
                       {"datasetProperties", QJsonObject{{"position", QJsonObject{{"width", 100}}}}}}
        << "12 true 4 Process_pt 300x250 480x100";
    // A value of the wrong type becomes 0, not the 2 that a missing key gets.
    QTest::newRow("a text for a number") << QJsonObject{{"vorSystem", QJsonObject{{"decimals", "many"}}}}
                                         << "12 true 0 Process_en 800x250 480x640";
    QTest::newRow("not json") << QJsonObject() << "12 true 2 Process_en 800x250 480x640";
  }
  void craftedSnapshotsReload() {
    QFETCH(QJsonObject, snapshot);
    QFETCH(QString, read);
    writeSnapshot(snapshot);
    Preferences* preferences = Preferences::instance();
    // The reset does not touch the file, so the snapshot just written is still there to load.
    preferences->resetDefaults();
    preferences->loadSettings();
    const auto size = [](const QPair<int, int>& s) { return QString("%1x%2").arg(s.first).arg(s.second); };
    QCOMPARE(QString("%1 %2 %3 %4 %5 %6")
                 .arg(preferences->getTabIndentSpaces())
                 .arg(preferences->editorStatusbar() ? "true" : "false")
                 .arg(preferences->getDecimals())
                 .arg(preferences->getLanguage(), size(preferences->getDictionarySize()),
                      size(preferences->getDatasetPropertiesSize())),
             read);
  }

  void lastDirectoriesAndRecentListsReload() {
    writeSnapshot({{"vorSystem", QJsonObject{{"lastDirectories", QJsonObject{{"map", "/maps"}}},
                                             {"lastFiles", QJsonArray{QJsonObject{{"location", "/p/one.vxpj"}},
                                                                      QJsonObject{{"location", "/p/two.vxpj"}}}}}},
                   {"dictionary", QJsonObject{{"lastFiles", QJsonArray{QJsonObject{{"location", "/d/a.vxdb"}}}}}}});
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    preferences->loadSettings();
    QCOMPARE(preferences->getLastDirectoryMap(), QString("/maps"));
    // No program folder is in the snapshot, so the documents folder is the answer.
    QCOMPARE(preferences->getLastDirectoryProgram(), preferences->getDocumentsLocation());
    QCOMPARE(preferences->getRecentProjects(), QStringList({"/p/one.vxpj", "/p/two.vxpj"}));
    QCOMPARE(preferences->getRecentDictionaries(), QStringList({"/d/a.vxdb"}));
  }

  void resetWritesNothingAndTheNextWriteHoldsTheDefaults() {
    Preferences* preferences = Preferences::instance();
    preferences->setDecimals(6);
    preferences->setLanguage("Process_fr");
    preferences->addRecentProject("/p/x.vxpj");
    // Written after the setters, so that file and memory differ: a tab indent of 8 is on disk,
    // while 6 decimals, Process_fr and a recent project are in memory.
    writeSnapshot(editor({{"tabIndentSpaces", 8}}));
    const std::string before = vortest::readFile(JsonSettingsStore::fileName().toStdString());
    preferences->resetDefaults();
    QCOMPARE(vortest::readFile(JsonSettingsStore::fileName().toStdString()), before);
    QVERIFY(!preferences->isFirstTimeUse());

    // The key does not matter; the write is what brings the preferences in memory to disk.
    JsonSettingsStore().setValue("any", QString("x"), "Preferences");
    const QJsonObject system = storedSnapshot().value("vorSystem").toObject();
    QCOMPARE(system.value("decimals").toInt(), 2);
    QCOMPARE(system.value("language").toString(), QString("Process_en"));
    QCOMPARE(system.value("lastFiles").toArray(), QJsonArray());
    // The fallback true makes a missing ftu fail.
    QCOMPARE(system.value("ftu").toBool(true), false);
    // The value is 4 and not the 8 of the file: the snapshot is rebuilt from memory, not merged
    // with what was there.
    QCOMPARE(storedSnapshot().value("cmdEditor").toObject().value("tabIndentSpaces").toInt(), 4);
  }

  void snapshotGroupsCarryThePreferences() {
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    preferences->addRecentDictionary("C:\\data\\census.vxdb");
    // Sizes are given as height then width, positions as left then top: the checks below find 11
    // as the height and 5 as the left edge.
    preferences->setEntityPropertiesSize({11, 22});
    preferences->setEditorPosition({5, 7});
    JsonSettingsStore().setValue("any", QString("x"), "Preferences");
    const QJsonObject snapshot = storedSnapshot();
    QCOMPARE(snapshot.value("dictionary").toObject().value("lastFiles").toArray(),
             QJsonArray({QJsonObject{{"location", "C:/data/census.vxdb"}}}));
    QCOMPARE(snapshot.value("entProperties").toObject().value("position").toObject(),
             QJsonObject({{"top", 0}, {"left", 0}, {"height", 11}, {"width", 22}, {"state", "NONE"}, {"docked", "NONE"}}));
    // The fallback -1 tells a missing height from a stored 0.
    QCOMPARE(snapshot.value("lookupProperties").toObject().value("position").toObject().value("height").toInt(-1), 0);
    const QJsonObject editorPosition = snapshot.value("cmdEditor").toObject().value("position").toObject();
    QCOMPARE(editorPosition.value("left").toInt(), 5);
    QCOMPARE(editorPosition.value("top").toInt(), 7);
    QCOMPARE(editorPosition.value("height").toInt(), 795);
  }

  void recentListsOfThePreferences_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("new path first") << QStringList{"/a", "/b", "/c"} << "/d" << QStringList{"/d", "/a", "/b", "/c"};
    // A match in the first place ignores case and keeps the stored spelling, so /A stays.
    QTest::newRow("already first, other case") << QStringList{"/A", "/b"} << "/a" << QStringList{"/A", "/b"};
    QTest::newRow("further down moves up") << QStringList{"/a", "/b", "/c"} << "/c"
                                           << QStringList{"/c", "/a", "/b"};
    QTest::newRow("empty list") << QStringList{} << "/a" << QStringList{"/a"};
  }
  void recentListsOfThePreferences() {
    QFETCH(QStringList, start);
    QFETCH(QString, added);
    QFETCH(QStringList, result);
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    // Each add goes to the front, so the list is fed in backwards: adding /c, /b, /a gives /a, /b,
    // /c.
    for (auto it = start.crbegin(); it != start.crend(); ++it) preferences->addRecentProject(*it);
    QCOMPARE(preferences->getRecentProjects(), start);
    preferences->addRecentProject(added);
    QCOMPARE(preferences->getRecentProjects(), result);
  }
};

VORX_GUI_TEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
