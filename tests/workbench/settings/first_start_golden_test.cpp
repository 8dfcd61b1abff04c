// The first start: the language question answered through the prompter, the stores it leaves and
// the whole json snapshot against its golden file.
#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_test_main.h"
#include "language_manager.h"
#include "preferences.h"
#include "settings/xml_settings_store.h"
#include "settings_fixture.h"

using namespace vortest::gui;

// Runs a start with no stored settings and checks what it leaves behind. The prompter gets its
// answer first, settleInterfaceLanguage then asks and stores, and the test reads the outcome from
// the xml store, the Preferences singleton and the snapshot file. The slots share these stores and
// the prompter's record, so the second slot depends on the first having run.
class FirstStartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { startWorkbenchSettings(); }

  void firstStartAsksOnceAndWritesTheSnapshot() {
    QVERIFY(!QFile::exists(JsonSettingsStore::fileName()));
    prompter().answer(QString::fromUtf8("Español"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("item"));
      QCOMPARE(prompt.title, QString("Select Language"));
      QCOMPARE(prompt.items.size(), 4);
    });
    settleInterfaceLanguage();
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(prompter().prompts().size(), 1);

    XmlSettingsStore xml;
    // The fallback is the opposite of the expected value, so a missing key fails here.
    QCOMPARE(xml.value("ftu", "Preferences", "true").toString(), QString("false"));
    QCOMPARE(xml.value("language", "Preferences", "").toString(), QString("Process_es"));
    QCOMPARE(Preferences::instance()->getLanguage(), QString("Process_es"));
    QVERIFY(!Preferences::instance()->isFirstTimeUse());

    QFile file(JsonSettingsStore::fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // The documents folder differs by machine, so a placeholder takes its place before the text is
    // written or compared.
    text.replace(Preferences::instance()->getDocumentsLocation(), "<DOCUMENTS>");
    const std::string golden = std::string(VOR_TEST_DATA_DIR) + "/workbench/first_start_snapshot.json";
    // In update mode the golden is written first; out closes at the end of the block, before the
    // file is read back below.
    if (vortest::updatingGoldens()) {
      QFile out(QString::fromStdString(golden));
      QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(text.toUtf8());
    }
    QCOMPARE(text.toStdString(), vortest::readFile(golden));
    QCOMPARE(storedSnapshot().size(), 30);
  }

  void laterLanguageManagersAskNothing() {
    const QString before = vortest::readFile(JsonSettingsStore::fileName().toStdString()).c_str();
    LanguageManager manager;
    QCOMPARE(manager.currentLanguage(), QString("Process_es"));
    QVERIFY(manager.isTranslationLoaded());
    // Still the one prompt of the first slot, as nothing resets the prompter in between.
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(QString(vortest::readFile(JsonSettingsStore::fileName().toStdString()).c_str()), before);
  }
};

VORX_GUI_TEST_MAIN(FirstStartTest)
#include "first_start_golden_test.moc"
