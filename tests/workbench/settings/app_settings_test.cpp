// The application settings: recent-file lists, sizes, default folders and the file dialog's memory.
#include <QDir>
#include <QJsonArray>
#include <QSettings>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "filedialog/vortab_file_dialog.h"
#include "gui_test_main.h"
#include "settings/settings_formats.h"
#include "settings/xml_settings_store.h"
#include "settings_fixture.h"

using namespace vortest::gui;

// Cases write through appSettings() or XmlSettingsStore and then read the value back from the
// other places it should reach: the native settings, the xml store, Preferences, the json settings
// and the stored snapshot. Those stores are shared by the whole run, so a case first sets or
// resets what it depends on. Each slot ending in _data supplies the rows for the slot of the same
// name after it.
class AppSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startWorkbenchSettings();
    XmlSettingsStore().setValue("ftu", "false", "Preferences");
  }

  // The file is opened a second time by its own name in ini format, which ties the path to the
  // values in it. The fallback 2 differs from the stored 3, so a lookup that missed the key would
  // show.
  void theNativeSettingsLiveUnderTheProgramsNames() {
    appSettings().setSetting("decimals", 3);
    QCOMPARE(QSettings().fileName(), privateFolder() + "/config/Ostrel/VorXProcess.conf");
    QCOMPARE(QSettings(QSettings().fileName(), QSettings::IniFormat).value("decimals").toInt(), 3);
    QCOMPARE(appSettings().getSetting("decimals", 2).toInt(), 3);
    QCOMPARE(appSettings().getSetting("missing", 2).toInt(), 2);
    QVERIFY(appSettings().hasSetting("decimals"));
    QVERIFY(!appSettings().hasSetting("missing"));
    QCOMPARE(jsonSettingsValue("decimals"), QString("3"));
  }

  // Lists are one string with a star after each path, newest first. With limit 3, adding "u" to
  // "p*q*r*s*t*" puts u in front and keeps only p and q behind it: "u*p*q*".
  void addRecentFile_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("result");
    QTest::newRow("known path moves first") << 3 << "a*b*c*" << "b" << "b*a*c*";
    QTest::newRow("new path drops the last") << 3 << "a*b*c*" << "d" << "d*a*b*";
    QTest::newRow("five stored and one new") << 3 << "p*q*r*s*t*" << "u" << "u*p*q*";
    QTest::newRow("below the limit") << 10 << "a*b*" << "c" << "c*a*b*";
    // The added path stays even when the limit is 0; only the older ones are cut.
    QTest::newRow("limit 0") << 0 << "a*b*" << "c" << "c*";
    QTest::newRow("limit 0 known path") << 0 << "a*b*" << "a" << "a*";
    QTest::newRow("empty list") << 3 << "" << "a" << "a*";
    // Paths are compared with case, so "A" is not taken for "a" and both remain.
    QTest::newRow("case differs") << 3 << "A*b*" << "a" << "a*A*b*";
    // A path counts only when a star closes it. In "a*b" that leaves just a, so the result is
    // "c*a*" although limit 3 has room for another.
    QTest::newRow("last path without star is lost") << 3 << "a*b" << "c" << "c*a*";
  }
  void addRecentFile() {
    QFETCH(int, limit);
    QFETCH(QString, stored);
    QFETCH(QString, added);
    QFETCH(QString, result);
    appSettings().setSetting("maxLastFiles", limit);
    XmlSettingsStore().setValue("recentTest", stored, "lists");
    appSettings().addRecentFile(added, "recentTest", "lists");
    QCOMPARE(XmlSettingsStore().value("recentTest", "lists", "").toString(), result);
  }

  void storedProjectAndDictionaryListsReachThePreferences_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QStringList>("dictionaries");
    QTest::newRow("project") << "openedProject" << "C:\\w\\one.vxpj*/two.vxpj*" << QStringList{"C:/w/one.vxpj"}
                             << QStringList{};
    QTest::newRow("dictionary") << "openedDictionary" << "/d/a.vxdb*" << QStringList{} << QStringList{"/d/a.vxdb"};
    QTest::newRow("no star") << "openedProject" << "/x.vxpj" << QStringList{} << QStringList{};
    // The text before the first star is empty, and the valid path after it is not taken in its
    // place.
    QTest::newRow("empty first") << "openedProject" << "*/x.vxpj*" << QStringList{} << QStringList{};
    QTest::newRow("other key") << "openedOther" << "/x.vxpj*" << QStringList{} << QStringList{};
  }
  void storedProjectAndDictionaryListsReachThePreferences() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QStringList, projects);
    QFETCH(QStringList, dictionaries);
    // Rows compare complete lists, so entries from an earlier row must not remain.
    Preferences::instance()->resetDefaults();
    appSettings().storeRecentFiles(key, text, "project");
    QCOMPARE(XmlSettingsStore().value(key, "project", "").toString(), text);
    QCOMPARE(Preferences::instance()->getRecentProjects(), projects);
    QCOMPARE(Preferences::instance()->getRecentDictionaries(), dictionaries);
    const QJsonObject snapshot = storedSnapshot();
    // The snapshot keeps the two lists apart: projects under "vorSystem", dictionaries under
    // "dictionary", both as "lastFiles".
    QCOMPARE(locations(snapshot.value("vorSystem").toObject().value("lastFiles").toArray()), projects);
    QCOMPARE(locations(snapshot.value("dictionary").toObject().value("lastFiles").toArray()), dictionaries);
  }

  // Two additions in a row must accumulate, newest first: adding one and then two gives two, one
  // in the snapshot. Emptying "openedProject" beforehand drops what the rows of the previous case
  // stored there.
  void addingToTheProjectListFeedsTheSnapshot() {
    Preferences::instance()->resetDefaults();
    appSettings().setSetting("maxLastFiles", 10);
    XmlSettingsStore().setValue("openedProject", "", "project");
    appSettings().addRecentFile("/p/one.vxpj", "openedProject", "project");
    appSettings().addRecentFile("/p/two.vxpj", "openedProject", "project");
    QCOMPARE(locations(storedSnapshot().value("vorSystem").toObject().value("lastFiles").toArray()),
             QStringList({"/p/two.vxpj", "/p/one.vxpj"}));
  }

  // The stored text is height*width but the pair comes back as width, height, so "250*800" gives
  // (800, 250). Text that is not exactly two numbers around one star gives (0, 0).
  void getSizeSetting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("height*width") << "250*800" << 800 << 250;
    QTest::newRow("no star") << "250" << 0 << 0;
    QTest::newRow("two stars") << "1*2*3" << 0 << 0;
    QTest::newRow("not numbers") << "a*b" << 0 << 0;
    QTest::newRow("nothing stored") << QString() << 0 << 0;
  }
  void getSizeSetting() {
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, second);
    XmlSettingsStore().setValue("size", text, "dictDock");
    QCOMPARE(appSettings().getSizeSetting("size", "dictDock"), qMakePair(first, second));
  }

  // The first two checks need "default_map_directory" to be still unset; once it is stored, it
  // wins over the documents folder.
  void defaultMapDirectoryFallsBackOnDocuments() {
    QCOMPARE(appSettings().defaultMapDirectory(), Preferences::documentsFolder());
    QCOMPARE(appSettings().defaultMapDirectory(), QDir::homePath());
    appSettings().setSetting("default_map_directory", "/maps");
    QCOMPARE(appSettings().defaultMapDirectory(), QString("/maps"));
  }

  // The first callback would add 1 if it ran, making 5. The total of 4 shows that it was skipped
  // and that the second one received its value.
  void applySettingSkipsNullValues() {
    int calls = 0;
    AppSettings::applySetting(QVariant(), [&](const QVariant&) { ++calls; });
    AppSettings::applySetting(QVariant(4), [&](const QVariant& value) { calls += value.toInt(); });
    QCOMPARE(calls, 4);
  }

  void theFileDialogRemembersThroughTheWorkbench() {
    Preferences::instance()->resetDefaults();
    appSettings().setSetting("default_dictionary_directory", "/start");
    VortabFileDialog dialog("Open dictionary", "default_dictionary_directory");
    // The answer is queued before the dialog asks, and its callback checks that the prompt opens
    // in the stored folder.
    prompter().answer(QString("/data/census/census.dicx"),
                      [](const RecordedPrompt& prompt) { QCOMPARE(prompt.folder, QString("/start")); });
    dialog.selectOpenFile(true);
    // What is remembered is the folder of the chosen file, not the file, and the same folder must
    // arrive in every store read below.
    QCOMPARE(appSettings().getSetting("default_dictionary_directory").toString(), QString("/data/census"));
    QCOMPARE(Preferences::instance()->getLastDirectoryDictionary(), QString("/data/census"));
    QCOMPARE(jsonSettingsValue("DefaultDictionaryDirectory"), QString("/data/census"));
    const QJsonObject folders =
        storedSnapshot().value("vorSystem").toObject().value("lastDirectories").toObject();
    QCOMPARE(folders.value("dictionary").toString(), QString("/data/census"));
    // Choosing a dictionary leaves the general default folder alone.
    QCOMPARE(folders.value("default").toString(), Preferences::documentsFolder());
  }

 private:
  // Keeps the array's order; an element without a "location" gives an empty string, so it still
  // shows up in a comparison.
  static QStringList locations(const QJsonArray& array) {
    QStringList paths;
    for (const QJsonValue& element : array) paths << element.toObject().value("location").toString();
    return paths;
  }
  // What the json settings object holds in the group "Preferences".
  static QString jsonSettingsValue(const QString& key) {
    return jsonSettings().value("Preferences/" + key).toString();
  }
};

VORX_GUI_TEST_MAIN(AppSettingsTest)
#include "app_settings_test.moc"
