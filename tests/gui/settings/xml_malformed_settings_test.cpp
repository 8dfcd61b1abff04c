// A program that starts with a malformed "xml" settings file: every read gives its default until
// the next write replaces the file.
#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "settings/settings_formats.h"
#include "settings/xml_settings_store.h"

using namespace vortest::gui;

// Puts a broken XML file in place before the settings are first used, then reads and writes
// through the store. The read gives its default and leaves a format error, and the write replaces
// the file with a well-formed one.
class XmlMalformedSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void aMalformedFileGivesDefaultsUntilTheNextWrite() {
    const QString folder = privateFolder() + "/config/Ostrel/VortabX";
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/VorProcess.xml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The language is complete before the break, yet the store must not return it: a file that
    // fails to parse counts as a whole.
    file.write("<vorxAllModules_VCF><Preferences><language>Process_pt</language></Preferences><broken");
    file.close();
    QCOMPARE(xmlSettings().fileName(), file.fileName());

    XmlSettingsStore store;
    QCOMPARE(store.value("language", "Preferences", "none").toString(), QString("none"));
    QCOMPARE(xmlSettings().status(), QSettings::FormatError);
    store.setValue("ftu", "false", "Preferences");

    QVERIFY(file.open(QIODevice::ReadOnly));
    QSettings::SettingsMap keys;
    QVERIFY(readXmlSettings(file, keys));
    // Just the new key is there, so nothing of the broken file was carried over.
    QCOMPARE(keys.keys(), QStringList{"Preferences/ftu"});
    QCOMPARE(store.value("ftu", "Preferences", "none").toString(), QString("false"));
  }
};

VORX_GUI_TEST_MAIN(XmlMalformedSettingsTest)
#include "xml_malformed_settings_test.moc"
