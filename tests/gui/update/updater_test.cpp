// The update check against fake maintenance tools that write their output in pieces.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <chrono>
#include <memory>
#include <thread>

#include "command.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "update/qupdater.h"

using namespace vortest::gui;

namespace {

// A tool that prints `chunks` a third of a second apart when asked to check, and records the
// arguments of any other start in "<folder>/started".
QString writeTool(const ScratchDir& scratch, const QStringList& chunks, QFileDevice::Permissions permissions) {
  QString script = "#!/bin/sh\nif [ \"$1\" != check-updates ]; then echo \"$@\" >> '" +
                   QString::fromStdString(scratch.path("started")) + "'; exit 0; fi\n";
  for (const QString& chunk : chunks) script += "printf '%s' '" + chunk + "'\nsleep 0.3\n";
  const QString path = QString::fromStdString(scratch.write("maintenancetool", script.toStdString()));
  QFile::setPermissions(path, permissions);
  qputenv("VORX_MAINTENANCETOOL", path.toLocal8Bit());
  return path;
}

const QFileDevice::Permissions kOwnerTool = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup;

// Runs the check until the tool has ended and its output was read.
void runCheck(QUpdater& updater) {
  updater.checkForUpdates();
  auto* process = updater.findChild<QProcess*>();
  QVERIFY(process != nullptr);
  if (process->state() != QProcess::NotRunning) QVERIFY(QSignalSpy(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished)).wait(10000));
  QCoreApplication::processEvents();
}

}  // namespace

class UpdaterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    qunsetenv("VORX_MAINTENANCETOOL");
  }

  void promptsPerPieceHoldingTheMarker_data() {
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<int>("prompts");
    QTest::newRow("one piece") << QStringList{"<updates><update name=\"x\"/></updates>"} << 1;
    QTest::newRow("two pieces") << QStringList{"<updates>", "<updates>"} << 2;
    QTest::newRow("split marker") << QStringList{"<upd", "ates>"} << 0;
    QTest::newRow("capital U") << QStringList{"<Updates>"} << 0;
    QTest::newRow("nothing") << QStringList{} << 0;
  }
  void promptsPerPieceHoldingTheMarker() {
    QFETCH(QStringList, chunks);
    QFETCH(int, prompts);
    ScratchDir scratch;
    writeTool(scratch, chunks, kOwnerTool);
    for (int i = 0; i < prompts; ++i) prompter().answer(QMessageBox::No);
    QUpdater updater;
    runCheck(updater);
    QCOMPARE(prompter().prompts().size(), prompts);
    if (prompts == 0) return;
    const RecordedPrompt& p = prompter().prompts()[0];
    QCOMPARE(p.text, QString("<h3>New version has been released!</h3>"));
    QCOMPARE(p.informativeText,
             QString("Would you like to download the update now? Current application will be close"));
    QCOMPARE(p.textFormat, Qt::RichText);
    QCOMPARE(p.icon, QMessageBox::Information);
    QCOMPARE(p.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(p.defaultButton, QMessageBox::Yes);
    QVERIFY(!QFile::exists(QString::fromStdString(scratch.path("started"))));
  }

  void unusableToolsAreNotStarted_data() {
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << int(kOwnerTool) << false;
    QTest::newRow("group-writable") << int(kOwnerTool | QFileDevice::WriteGroup) << true;
    QTest::newRow("others-writable") << int(kOwnerTool | QFileDevice::WriteOther) << true;
    QTest::newRow("not executable") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner) << true;
  }
  void unusableToolsAreNotStarted() {
    QFETCH(int, permissions);
    QFETCH(bool, present);
    ScratchDir scratch;
    const QString tool = writeTool(scratch, {"<updates>"}, QFileDevice::Permissions(permissions));
    if (!present) QFile::remove(tool);
    QCOMPARE(QUpdater::maintenanceTool(), QString());
    QUpdater updater;
    updater.checkForUpdates();
    QCOMPARE(updater.findChild<QProcess*>(), nullptr);
    QCOMPARE(prompter().prompts().size(), 0);
  }

  // Last: accepting ends the application's event loops.
  void yesStartsTheUpdaterAndQuits() {
    ScratchDir scratch;
    writeTool(scratch, {"<updates>"}, kOwnerTool);
    prompter().answer(QMessageBox::Yes);
    QUpdater updater;
    updater.checkForUpdates();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), 0);
    auto* process = updater.findChild<QProcess*>();
    QVERIFY(process != nullptr);
    process->waitForFinished(10000);
    const std::string started = scratch.path("started");
    for (int i = 0; i < 100 && vortest::readFile(started).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QCOMPARE(QString::fromStdString(vortest::readFile(started)), QString("--start-updater\n"));
    QCOMPARE(prompter().prompts().size(), 1);
  }
};

VORX_GUI_TEST_MAIN(UpdaterTest)
#include "updater_test.moc"
