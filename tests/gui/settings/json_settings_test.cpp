// The "json" settings format: its reader, the snapshot its writer makes, and the store's reads.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_test_main.h"
#include "settings/json_settings_store.h"
#include "settings/settings_formats.h"
#include "settings/settings_layout.h"

using namespace vortest::gui;

namespace {

// Feeds the JSON reader, the store and its writer with this sample object and compares what comes
// back. Writing a value through the store saves a snapshot of the whole layout, supplied by a
// callback, instead of the key that was set. The tests share one settings file and depend on
// running in declaration order: first without a file, then writing it, then reading it, and last a
// write that fails. The sample has a plain object, a list inside it and a top-level list, the
// three shapes the store looks into.
QJsonObject snapshot{{"dictionary", QJsonObject{{"presentation", "VERTICAL"}, {"colWidth0", 121},
                                                 {"lastFiles", QJsonArray{QJsonObject{{"location", "/a/b.dicx"}},
                                                                          QJsonObject{{"other", 1}},
                                                                          QJsonObject{{"location", "/c.dicx"}}}}}},
                     {"Fonts", QJsonArray{QJsonObject{{"size", 8}}, QJsonObject{{"name", "Arial"}}}}};

// While true, the layout callback returns no snapshot, which makes the next write fail.
bool failSnapshot = false;

std::string fileBytes() { return vortest::readFile(JsonSettingsStore::fileName().toStdString()); }

}  // namespace

class JsonSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SettingsLayout layout;
    // The callback reads the globals on each call, so a test can change the snapshot or make it
    // fail after the layout has been set.
    layout.snapshot = []() -> std::optional<QJsonObject> {
      if (failSnapshot) return std::nullopt;
      return snapshot;
    };
    setSettingsLayout(layout);
  }

  void readerTakesOnlyThePreferencesArray_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("keys");
    // Texts and booleans are taken over with their types, while the number x is dropped.
    QTest::newRow("texts and flags") << QString(R"({"Preferences": [{"ftu": true, "language": "Process_en", "x": 5}]})")
                                     << QString("ftu=bool:true;language=QString:Process_en");
    QTest::newRow("two objects") << QString(R"({"Preferences": [{"a": "1"}, {"b": false}]})")
                                 << QString("a=QString:1;b=bool:false");
    QTest::newRow("snapshot") << QString(R"({"dictionary": {"presentation": "VERTICAL"}})") << QString();
    QTest::newRow("preferences not a list") << QString(R"({"Preferences": {"ftu": true}})") << QString();
    // Even text that is not JSON counts as a successful read with no keys, since readJsonSettings
    // must return true for each of these rows.
    QTest::newRow("not json") << QString("{oops") << QString();
  }
  void readerTakesOnlyThePreferencesArray() {
    QFETCH(QString, json);
    QFETCH(QString, keys);
    QByteArray bytes = json.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    QVERIFY(readJsonSettings(buffer, map));
    QStringList read;
    // SettingsMap is a sorted QMap, so the joined text does not depend on the order of the keys in
    // the file.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
      read << it.key() + "=" + it.value().typeName() + ":" + it.value().toString();
    QCOMPARE(read.join(';'), keys);
  }

  void readsOfAMissingFileGiveTheDefaults() {
    // Has to run before the first write, which creates the file.
    QVERIFY(!QFile::exists(JsonSettingsStore::fileName()));
    JsonSettingsStore store;
    QCOMPARE(store.objectValue("presentation", "dictionary", "dflt").toString(), QString("dflt"));
    QCOMPARE(store.value("size", "Fonts", 3).toInt(), 3);
    QCOMPARE(store.values("location", "lastFiles", "dictionary"), QStringList());
  }

  void setValueWritesTheSnapshotAndNotTheKey() {
    JsonSettingsStore store;
    // The key and its value appear nowhere in the file: it must equal the snapshot exactly.
    store.setValue("DefaultProjectDirectory", QString("/projects"), "Preferences");
    QCOMPARE(JsonSettingsStore::fileName(), privateFolder() + "/config/Ostrel/VortabX/VorProcess.json");
    const QJsonObject written = QJsonDocument::fromJson(QByteArray::fromStdString(fileBytes())).object();
    QCOMPARE(written, snapshot);
  }

  void storeReadsTheSnapshot() {
    JsonSettingsStore store;
    QCOMPARE(store.objectValue("presentation", "dictionary", "dflt").toString(), QString("VERTICAL"));
    QCOMPARE(store.objectValue("colWidth0", "dictionary", 0).toInt(), 121);
    QCOMPARE(store.objectValue("presentation", "mainForm", "dflt").toString(), QString("dflt"));
    // In a list, the first object that has the key gives the value: "name" comes from the second
    // entry of Fonts and "size" from the first.
    QCOMPARE(store.value("name", "Fonts", "x").toString(), QString("Arial"));
    QCOMPARE(store.value("size", "Fonts", 0).toInt(), 8);
    QCOMPARE(store.value("name", "dictionary", "x").toString(), QString("x"));
    // The middle entry of lastFiles has no location and is skipped, so two paths come back from
    // three entries.
    QCOMPARE(store.values("location", "lastFiles", "dictionary"), (QStringList{"/a/b.dicx", "/c.dicx"}));
  }

  void aFailingSnapshotLeavesTheOldFileByteIdentical() {
    const std::string before = fileBytes();
    QVERIFY(!before.empty());
    failSnapshot = true;
    // The snapshot is changed first, so a write that went through by mistake would alter the
    // bytes.
    snapshot.insert("changed", true);
    JsonSettingsStore().setValue("language", QVariant(QString("Process_es")), "Preferences");
    failSnapshot = false;
    QCOMPARE(fileBytes(), before);
    QVERIFY(jsonSettings().status() != QSettings::NoError);
  }

  void writeDocumentFailsWhenTheDeviceTakesNothing() {
    // This buffer is never opened, so it accepts no bytes and the writer must report failure.
    QBuffer closed;
    QVERIFY(!JsonSettingsStore::writeDocument(closed, snapshot));
    QByteArray bytes;
    QBuffer open(&bytes);
    open.open(QIODevice::WriteOnly);
    QVERIFY(JsonSettingsStore::writeDocument(open, snapshot));
    QCOMPARE(QJsonDocument::fromJson(bytes).object(), snapshot);
  }
};

VORX_GUI_TEST_MAIN(JsonSettingsTest)
#include "json_settings_test.moc"
