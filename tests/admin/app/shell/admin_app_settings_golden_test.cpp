// The whole settings document of a first run that chose French, against its golden file (the
// Documents folder written as "@DOCUMENTS@").

#include <QtTest/QtTest>

#include <QFile>

#include "admin_settings.h"
#include "command.h"
#include "gui_test_main.h"
#include "preferences.h"
#include "settings/json_settings_store.h"

// Runs one first start with French as the chosen language and compares the settings file it
// leaves, byte for byte, with a stored golden file. When goldens are being updated the golden is
// rewritten first, so the comparison then reads back what was just written.
class AdminAppSettingsGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void firstRunDocument() {
    installAdminSettings();
    vortest::gui::prompter().answer(QString::fromUtf8("Français"));
    Preferences* preferences = Preferences::instance();
    QVERIFY(preferences->isFirstTimeUse());
    preferences->selectLanguage();
    preferences->setFirstTimeUse(false);

    QFile written(JsonSettingsStore::fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QByteArray actual = written.readAll();
    // The Documents folder differs between machines and accounts, so it gives way to a fixed token
    // before the bytes are stored or compared.
    actual.replace(Preferences::documentsFolder().toUtf8(), "@DOCUMENTS@");
    const QString golden = QStringLiteral(VOR_TEST_DATA_DIR "/admin/app/first_run_settings.json");
    if (vortest::updatingGoldens()) {
      QFile out(golden);
      QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(actual);
    }
    QFile expected(golden);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(actual, expected.readAll());
  }
};

VORX_GUI_TEST_MAIN(AdminAppSettingsGoldenTest)
#include "admin_app_settings_golden_test.moc"
