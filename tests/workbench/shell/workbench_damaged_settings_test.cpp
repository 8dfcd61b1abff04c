// A start over a damaged json settings file: the file is kept beside as ".damaged", the user is
// told once, when the window is up, and the program goes on from the defaults.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "language_manager.h"
#include "main_window.h"
#include "settings/damaged_settings.h"
#include "settings/json_settings_store.h"
#include "settings_resources.h"
#include "shell_fixture.h"
#include "shell_resources.h"
#include "workbench_settings.h"
#include "workbench_start.h"

using namespace vortest::gui;

class WorkbenchDamagedSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxsettings::initResources();
    vorxshell::initResources();
    setWorkbenchIdentity();
    installWorkbenchSettings();
  }

  void aDamagedSettingsFileIsKeptBesideAndToldOnce() {
    // Cut short in the middle of the preferences, as a crash of another writer leaves it.
    const QByteArray damaged = "{\"Preferences\": [{\"ftu\": false, \"language\": \"Process_pt\"}], \"vorSystem\": [{\"deci";
    const QString folder = privateFolder() + "/config/Ostrel/VortabX";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/VorProcess.json";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    // The first-start question comes back, since nothing of the file could be read.
    prompter().answer(QString("English"), [](const RecordedPrompt& prompt) { QCOMPARE(prompt.kind, QString("item")); });
    prompter().answer(QMessageBox::Ok, [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("message"));
      QCOMPARE(prompt.icon, QMessageBox::Warning);
      QCOMPARE(prompt.title, QString("Settings"));
      QCOMPARE(prompt.text, QString("The settings file %1 is damaged and could not be read. It was kept as %1.damaged, "
                                    "and the settings start again from their defaults.")
                                .arg(path));
    });
    WorkbenchSession session;
    startWorkbench(session);
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(JsonSettingsStore::fileName(), path);

    QFile aside(path + ".damaged");
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    // The new file is whole, with the language chosen now.
    QFile rewritten(path);
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    QVERIFY(QJsonDocument::fromJson(rewritten.readAll()).isObject());
    QCOMPARE(session.window->interfaceLanguage(), QString("Process_en"));

    // Once: asking again tells nothing more.
    const int prompts = prompter().prompts().size();
    tellOfDamagedSettings(session.window.get());
    QCOMPARE(prompter().prompts().size(), prompts);
    QVERIFY(session.window->close());
  }
};

VORX_GUI_TEST_MAIN(WorkbenchDamagedSettingsTest)
#include "workbench_damaged_settings_test.moc"
