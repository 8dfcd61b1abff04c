// The "xml" settings format through its store, in this program's private configuration home.
#include <QBuffer>
#include <QFile>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "settings/settings_formats.h"
#include "settings/xml_settings_store.h"

using namespace vortest::gui;

namespace {

// The keys the file holds, read with the format's own reader.
QSettings::SettingsMap fileKeys(bool* ok = nullptr) {
  QFile file(xmlSettings().fileName());
  QSettings::SettingsMap map;
  // Opens the file afresh, so the result shows what is on disk and not what QSettings holds in
  // memory. When reading fails, the map may still hold the keys found before the error.
  const bool read = file.open(QIODevice::ReadOnly) && readXmlSettings(file, map);
  if (ok != nullptr) *ok = read;
  return map;
}

}  // namespace

// Checks the XML format from both ends: values go in through the store and are read back from the
// file, and hand-written documents go straight to the reader. The tests share one file and run in
// declaration order, and later ones expect the keys that valuesSurviveTheFile left behind.
class XmlSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void theFileLiesInTheConfigurationHome() {
    QCOMPARE(xmlSettings().fileName(), privateFolder() + "/config/Ostrel/VortabX/VorProcess.xml");
  }

  void valuesSurviveTheFile_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // This key and ftu below stay in the file; the next test looks for both of them.
    QTest::newRow("language") << QString("Preferences") << QString("language") << QString("Process_es");
    QTest::newRow("second key of the group") << QString("Preferences") << QString("ftu") << QString("false");
    QTest::newRow("markup characters") << QString("project") << QString("openedProject")
                                       << QString("/a&b/<c>.json*/d\"e'.json");
    QTest::newRow("non-ASCII path") << QString("dictionary") << QString("openedDictionary")
                                    << QString("/home/año/señal/censo.dicx");
    QTest::newRow("dock size") << QString("dictionaryWidget") << QString("size") << QString("300*200");
  }
  void valuesSurviveTheFile() {
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    XmlSettingsStore store;
    store.setValue(key, value, group);
    QCOMPARE(store.value(key, group, "default").toString(), value);
    // The store could answer from memory, so the file is read as well. The value has to be on disk
    // as soon as setValue returns.
    QCOMPARE(fileKeys().value(group + "/" + key).toString(), value);
  }

  void twoKeysOfAGroupAreSiblingChains() {
    const QString xml = QString::fromUtf8(QByteArray::fromStdString(vortest::readFile(xmlSettings().fileName().toStdString())));
    // The writer repeats the group element for each key instead of gathering the keys in one. They
    // come out sorted, ftu before language, although language was stored first.
    QVERIFY2(xml.contains("<Preferences>\n        <ftu>false</ftu>\n    </Preferences>\n    <Preferences>\n        <language>Process_es</language>"),
             qPrintable(xml));
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vorxAllModules_VCF>"));
  }

  void anEmptyValueVanishesAndTheNextKeyStaysIntact() {
    XmlSettingsStore store;
    // The key had a path from an earlier test. Storing an empty text makes it disappear from the
    // file, and the keys after it must not be shifted or lost.
    store.setValue("openedDictionary", "", "dictionary");
    store.setValue("size", "10*20", "dictionaryWidget");
    const QSettings::SettingsMap keys = fileKeys();
    QVERIFY(!keys.contains("dictionary/openedDictionary"));
    QCOMPARE(keys.value("dictionaryWidget/size").toString(), QString("10*20"));
    QCOMPARE(keys.value("Preferences/language").toString(), QString("Process_es"));
  }

  void readerTable_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("ok");
    QTest::newRow("chain") << QString("<vorxAllModules_VCF><a><b>1</b></a></vorxAllModules_VCF>") << QString("a/b=1") << true;
    // An element without text gives no key, and the reader must step back out of it properly, or c
    // would end up under the wrong path.
    QTest::newRow("empty chain then a key") << QString("<vorxAllModules_VCF><a><b/></a><a><c>2</c></a></vorxAllModules_VCF>")
                                            << QString("a/c=2") << true;
    // The reader also accepts several values within one group element, a form the writer does not
    // produce.
    QTest::newRow("two values in one group element")
        << QString("<vorxAllModules_VCF><g><x>1</x><y>2</y></g></vorxAllModules_VCF>") << QString("g/x=1;y=2") << true;
    QTest::newRow("escaped text") << QString("<vorxAllModules_VCF><g><k>a&amp;b&lt;c</k></g></vorxAllModules_VCF>")
                                  << QString("g/k=a&b<c") << true;
    // The root element is not closed, so the reader returns false, yet the key it met before the
    // error stays in the map. A caller therefore has to look at the return value before using the
    // keys.
    QTest::newRow("malformed") << QString("<vorxAllModules_VCF><g><k>1</k></g>") << QString("g/k=1") << false;
  }
  void readerTable() {
    QFETCH(QString, xml);
    QFETCH(QString, keys);
    QFETCH(bool, ok);
    QByteArray bytes = xml.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    QCOMPARE(readXmlSettings(buffer, map), ok);
    QStringList read;
    // The map is sorted by key, which gives the joined text a fixed order.
    for (auto it = map.cbegin(); it != map.cend(); ++it) read << it.key() + "=" + it.value().toString();
    QCOMPARE(read.join(';'), keys);
  }
};

VORX_GUI_TEST_MAIN(XmlSettingsTest)
#include "xml_settings_test.moc"
