// Values written through both stores and read back from the xml one; the short language codes.
#include <QFile>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_test_main.h"
#include "settings/json_settings_store.h"
#include "settings/languages_dialog.h"
#include "settings/settings_formats.h"

using namespace vortest::gui;

// Writes a language through the dialog and checks where it ends up. Both settings files are
// created, but the value itself is in the XML file alone, and reading goes there too, falling back
// on the caller's default. A second, table-driven test maps the stored language names to
// two-letter codes.
class LanguagesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void aValueGoesToBothFilesAndComesBackFromTheXml() {
    LanguagesDialog settings;
    // Nothing has been stored yet, so the default comes back; the next read, with the same
    // default, must give the stored value.
    QCOMPARE(settings.getValue("language", "Preferences", "Process_en").toString(), QString("Process_en"));
    settings.setValue("language", "Process_pt", "Preferences");
    QCOMPARE(settings.getValue("language", "Preferences", "Process_en").toString(), QString("Process_pt"));
    const std::string xml = vortest::readFile(xmlSettings().fileName().toStdString());
    QVERIFY2(xml.find("<language>Process_pt</language>") != std::string::npos, xml.c_str());
    QVERIFY(QFile::exists(JsonSettingsStore::fileName()));
    QVERIFY(vortest::readFile(JsonSettingsStore::fileName().toStdString()).find("Process_pt") == std::string::npos);
    QCOMPARE(settings.getValue("openedProject", "project", "none").toString(), QString("none"));
  }

  void shortCodes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("Spanish") << QString("Process_es") << QString("es");
    QTest::newRow("Portuguese") << QString("Process_pt") << QString("pt");
    QTest::newRow("English") << QString("Process_en") << QString("en");
    // A name other than the Spanish and Portuguese ones gives "en". The comparison is
    // case-sensitive, so "process_es" gives "en" as well.
    QTest::newRow("French") << QString("Process_fr") << QString("en");
    QTest::newRow("lower case") << QString("process_es") << QString("en");
    QTest::newRow("empty") << QString("") << QString("en");
  }
  void shortCodes() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QCOMPARE(languageShortCode(language), code);
  }
};

VORX_GUI_TEST_MAIN(LanguagesDialogTest)
#include "languages_dialog_test.moc"
