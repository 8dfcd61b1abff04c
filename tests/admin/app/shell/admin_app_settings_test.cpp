// The settings document of the administration tool: the first run, reading it back, the recent
// projects and the reset, against the file the json store writes.

#include <QtTest/QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "admin_settings.h"
#include "gui_test_main.h"
#include "preferences.h"
#include "settings/json_settings_store.h"

namespace {

// Drives the single Preferences instance and parses the JSON file its saves leave on disk, so live
// values and stored ones are checked separately. The tests share that instance and that file and
// run in the order they are declared; the first-run test has to lead while the file is still
// absent. Later tests call resetDefaults before they rely on defaults, because earlier ones leave
// languages, folders and projects behind. A file that cannot be opened, or whose root is no
// object, reads here as an empty object.
QJsonObject readDocument() {
  QFile file(JsonSettingsStore::fileName());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// A failed QVERIFY leaves this helper and marks the test as failed, but the calling test still
// goes on. Truncate matters when the new text is shorter: the tail of the old document would
// otherwise remain.
void writeDocument(const QByteArray& bytes) {
  QFile file(JsonSettingsStore::fileName());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A missing key or a value of another type gives an empty object, so a wrong path ends in an
// undefined value that fails the comparison instead of crashing.
QJsonObject objectAt(const QJsonObject& root, const QStringList& path) {
  QJsonObject object = root;
  for (const QString& key : path) object = object.value(key).toObject();
  return object;
}

}  // namespace

class AdminAppSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installAdminSettings(); }

  // First: the run has no settings file yet.
  void firstRunAsksAndWritesTheDocument() {
    QVERIFY(!QFile::exists(JsonSettingsStore::fileName()));
    Preferences* preferences = Preferences::instance();
    QVERIFY(preferences->isFirstTimeUse());
    QCOMPARE(preferences->getLanguage(), QString("Admin_en"));
    vortest::gui::prompter().answer(QString::fromUtf8("Français"));
    preferences->selectLanguage();
    preferences->setFirstTimeUse(false);
    // The count covers the whole first run: selectLanguage asks once, and the other calls ask
    // nothing.
    QCOMPARE(vortest::gui::prompter().prompts().size(), 1);
    QCOMPARE(vortest::gui::prompter().prompts().at(0).title, QString("Select Language"));

    const QJsonObject document = readDocument();
    // Counts the top-level sections, so a section added or dropped fails here even when no check
    // below reads it.
    QCOMPARE(document.size(), 18);
    const QJsonObject system = document.value("vorSystem").toObject();
    QCOMPARE(system.value("ftu"), QJsonValue(false));
    QCOMPARE(system.value("language"), QJsonValue("Admin_fr"));
    // Comparing as QJsonValue also checks the type: the text "10" would not equal the number 10.
    QCOMPARE(system.value("maxLastFiles"), QJsonValue(10));
    QCOMPARE(system.value("menuColor"), QJsonValue(8));
    QCOMPARE(system.value("graph"), QJsonValue(QJsonObject()));
    QCOMPARE(system.value("lastFiles"), QJsonValue(QJsonArray()));
    const QJsonObject folders = system.value("lastDirectories").toObject();
    QCOMPARE(folders.size(), 7);
    for (const QString& key : folders.keys()) QCOMPARE(folders.value(key).toString(), Preferences::documentsFolder());
    QCOMPARE(objectAt(system, {"vorEdit", "font"}).value("name"), QJsonValue("Arial"));
    QCOMPARE(objectAt(system, {"vorFixed", "font"}).value("name"), QJsonValue("Courier New"));
    const QJsonObject dataset = objectAt(document, {"datasetProperties", "position"});
    QCOMPARE(dataset.value("height"), QJsonValue(385));
    QCOMPARE(dataset.value("width"), QJsonValue(390));
    QCOMPARE(objectAt(document, {"varProperties", "position"}).value("width"), QJsonValue(640));
    // The empty array has to be written out, since a missing key reads as undefined and does not
    // equal it.
    QCOMPARE(objectAt(document, {"adminChoice", "adminPrepareFiles", "concat"}).value("inputFile"),
             QJsonValue(QJsonArray()));
    QCOMPARE(objectAt(document, {"createChoice"}).value("createMaxStringSize"), QJsonValue(512));
  }

  void storedValuesAreReadBack() {
    Preferences* preferences = Preferences::instance();
    // A hand-edited file: no "csv" folder, no dataset position, a stored default folder, a recent
    // project with native separators and a colour that is not the tool's.
    writeDocument(R"({"vorSystem": {"ftu": false, "language": "Admin_es", "maxLastFiles": 4, "menuColor": 3,
        "lastDirectories": {"default": "/elsewhere", "cspro": "/data/cspro", "spss": "/data/spss"},
        "lastFiles": [{"location": "/p/one.vxprj"}, {"location": "/p/two.vxprj"}]},
        "datasetProperties": {"sortColumn": 1},
        "entProperties": {"position": {"height": 11, "width": 22}}})");
    // A reset fills the folders from the current default folder, so the default is set to
    // Documents and a second reset spreads it. loadSettings then lays the file's values over these
    // defaults.
    preferences->resetDefaults();
    preferences->setLastDirectoryDefault(Preferences::documentsFolder());
    preferences->resetDefaults();
    preferences->loadSettings();
    QCOMPARE(preferences->readLanguage(), QString("Admin_es"));
    QCOMPARE(preferences->getLanguage(), QString("Admin_es"));
    QCOMPARE(preferences->getMaxLastFiles(), 4);
    QCOMPARE(preferences->getLastDirectoryCspro(), QString("/data/cspro"));
    QCOMPARE(preferences->getLastDirectoryCsv(), Preferences::documentsFolder());
    // The file says "/elsewhere", yet the live default stays at Documents: a stored default folder
    // is not taken over.
    QCOMPARE(preferences->getLastDirectoryDefault(), Preferences::documentsFolder());
    // The pairs are height, then width, as the 11 and 22 of entProperties show. Without a stored
    // position the dataset size is 480 by 640, not the 385 by 390 that a first run writes.
    QCOMPARE(preferences->getDatasetPropertiesSize(), qMakePair(480, 640));
    QCOMPARE(preferences->getEntPropertiesSize(), qMakePair(11, 22));
    QCOMPARE(preferences->getRecentProjects(), QStringList({"/p/one.vxprj", "/p/two.vxprj"}));

    // The next save writes the whole document from the live values.
    preferences->clearFirstTimeUse();
    const QJsonObject system = readDocument().value("vorSystem").toObject();
    QCOMPARE(system.value("menuColor"), QJsonValue(8));
    QCOMPARE(system.value("ftu"), QJsonValue(false));
    QCOMPARE(system.value("language"), QJsonValue("Admin_es"));
    QCOMPARE(system.value("lastFiles").toArray().size(), 2);
    QCOMPARE(objectAt(system, {"lastDirectories"}).value("cspro"), QJsonValue("/data/cspro"));
  }

  // The text is valid JSON, so this covers a wrong root type and not a syntax error.
  void aFileThatIsNoObjectGivesTheDefaults() {
    writeDocument("[1, 2, 3]");
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    preferences->loadSettings();
    QCOMPARE(preferences->getLanguage(), QString("Admin_en"));
    QCOMPARE(preferences->getMaxLastFiles(), 10);
    QCOMPARE(preferences->getDictionarySize(), qMakePair(800, 250));
    QVERIFY(preferences->getRecentProjects().isEmpty());
  }

  void addRecentProject_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("new path first") << 10 << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
    // Paths are compared with regard to case: "/b/P.json" does not replace "/B/p.json", and both
    // stay in the list.
    QTest::newRow("case variant further down stays")
        << 10 << QStringList{"/a", "/B/p.json"} << "/b/P.json" << QStringList{"/b/P.json", "/a", "/B/p.json"};
    // The new path counts towards the maximum: with 3, "/new" leaves room for "/1" and "/2", and
    // "/3" to "/5" drop out.
    QTest::newRow("maximum 3") << 3 << QStringList{"/1", "/2", "/3", "/4", "/5"} << "/new"
                               << QStringList{"/new", "/1", "/2"};
    QTest::newRow("maximum 0 keeps the new path") << 0 << QStringList{"/1", "/2"} << "/new" << QStringList{"/new"};
  }

  void addRecentProject() {
    QFETCH(int, maximum);
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    for (const QString& path : before) preferences->appendRecentProject(path);
    // The maximum is lowered after the list is filled, so the list can be longer than allowed when
    // addRecentProject has to trim it.
    preferences->setMaxLastFiles(maximum);
    preferences->addRecentProject(added);
    QCOMPARE(preferences->getRecentProjects(), after);
    // No save is called here: addRecentProject has to write the file itself, in the same order as
    // the live list.
    QStringList saved;
    for (const QJsonValue& entry : readDocument().value("vorSystem").toObject().value("lastFiles").toArray())
      saved << entry.toObject().value("location").toString();
    QCOMPARE(saved, after);
  }

  void resetWritesNothingUntilTheNextSave() {
    Preferences* preferences = Preferences::instance();
    preferences->setLanguage("Admin_pt");
    preferences->setLastDirectoryDefault("/chosen");
    preferences->setLastDirectoryStata("/stata");
    preferences->clearFirstTimeUse();
    const QByteArray before = [] {
      QFile file(JsonSettingsStore::fileName());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    preferences->resetDefaults();
    QFile file(JsonSettingsStore::fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // "/stata" is gone, but the reset keeps the default folder and copies it into the others,
    // hence "/chosen".
    QCOMPARE(preferences->getLastDirectoryStata(), QString("/chosen"));
    // This save brings the reset values to disk: until here the file still held "Admin_pt".
    preferences->clearFirstTimeUse();
    const QJsonObject system = readDocument().value("vorSystem").toObject();
    QCOMPARE(system.value("language"), QJsonValue("Admin_en"));
    QCOMPARE(system.value("ftu"), QJsonValue(false));
    QCOMPARE(objectAt(system, {"lastDirectories"}).value("stata"), QJsonValue("/chosen"));
  }
};

VORX_GUI_TEST_MAIN(AdminAppSettingsTest)
#include "admin_app_settings_test.moc"
