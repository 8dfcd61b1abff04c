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

// A tool that, asked to check, prints `chunks` one by one, each only after the program has read
// the one before ("<folder>/read<n>", written by acknowledge()); any other start records its
// arguments in "<folder>/started".
QString writeTool(const ScratchDir& scratch, const QStringList& chunks, QFileDevice::Permissions permissions) {
  const QString folder = QString::fromStdString(scratch.path());
  // A start that is no check only records its arguments and exits, which lets a test see whether
  // the updater was launched and how.
  QString script = "#!/bin/sh\nif [ \"$1\" != check-updates ]; then echo \"$@\" >> '" + folder +
                   "/started'; exit 0; fi\n";
  // After each piece the script waits at most 200 rounds of 0.05 s, about 10 seconds, so it ends
  // by itself if nobody acknowledges. The count starts at 1 to match the file names acknowledge()
  // writes.
  for (int n = 1; n <= chunks.size(); ++n)
    script += "printf '%s' '" + chunks[n - 1] + "'\ni=0\nwhile [ ! -e '" + folder + "/read" + QString::number(n) +
              "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n";
  const QString path = QString::fromStdString(scratch.write("maintenancetool", script.toStdString()));
  // Set explicitly because the write and execute bits are what unusableToolsAreNotStarted()
  // varies.
  QFile::setPermissions(path, permissions);
  // Points the updater at the script, so writeTool() has to run before the check; cleanup() unsets
  // the variable.
  qputenv("VORX_MAINTENANCETOOL", path.toLocal8Bit());
  return path;
}

// Nobody but the owner may write, and owner and group may run it. The refused modes below add a
// write bit to this or take the execute bits away.
const QFileDevice::Permissions kOwnerTool = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup;

// Tells the tool, after each piece of output the updater has read, that it may write the next.
QProcess* acknowledge(QUpdater& updater, const ScratchDir& scratch) {
  // The process is looked up among the updater's children, so this works only after
  // checkForUpdates(); null means that no tool was started.
  auto* process = updater.findChild<QProcess*>();
  if (process == nullptr) return nullptr;
  // The lambda outlives this call, so the counter lives on the heap and is shared with it.
  auto count = std::make_shared<int>(0);
  const std::string folder = scratch.path();
  // Qt calls slots in the order of their connection. checkForUpdates() has returned by now, so a
  // slot it connected to this signal runs first, and the file appears after that read.
  QObject::connect(process, &QProcess::readyReadStandardOutput, [count, folder] {
    ScratchDir::writeTo(folder + "/read" + std::to_string(++*count), "");
  });
  return process;
}

// Runs the check until the tool has ended and its output was read.
void runCheck(QUpdater& updater, const ScratchDir& scratch) {
  updater.checkForUpdates();
  QProcess* process = acknowledge(updater, scratch);
  QVERIFY(process != nullptr);
  // If the tool has already ended, its finished signal is past and waiting for it would run the
  // full 20 seconds and fail.
  if (process->state() != QProcess::NotRunning)
    QVERIFY(QSignalSpy(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished)).wait(20000));
  QCoreApplication::processEvents();
}

}  // namespace

// Drives QUpdater against shell scripts in the role of the maintenance tool and answers its
// message boxes through the shared prompter. Control goes back and forth: the script prints a
// piece and waits, the updater reads it, and acknowledge() writes the file that lets the script go
// on. Answers are queued before the check starts, because prompts come up while the output is
// being read. The prompter and the environment variable are shared by the slots, so init() and
// cleanup() reset them around each test.
class UpdaterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() {
    // An answer left over means that fewer prompts came than the test had queued.
    QCOMPARE(prompter().answersLeft(), 0);
    qunsetenv("VORX_MAINTENANCETOOL");
  }

  void promptsPerPieceHoldingTheMarker_data() {
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<int>("prompts");
    QTest::newRow("one piece") << QStringList{"<updates><update name=\"x\"/></updates>"} << 1;
    // Pieces are judged one by one: the marker in two pieces asks twice, while a marker cut into
    // "<upd" and "ates>" does not ask at all.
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
    runCheck(updater, scratch);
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
    // After the answer No the tool must not be started again; the check itself leaves no such
    // file.
    QVERIFY(!QFile::exists(QString::fromStdString(scratch.path("started"))));
  }

  void unusableToolsAreNotStarted_data() {
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("present");
    // The mode plays no part in this row, since the file is removed before the updater looks for
    // it.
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
    QProcess* process = acknowledge(updater, scratch);
    QVERIFY(process != nullptr);
    QEventLoop loop;
    // The exit code tells who ended the loop: quitting the application gives 0, this 10-second
    // limit gives 7.
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), 0);
    process->waitForFinished(10000);
    const std::string started = scratch.path("started");
    // The updater runs as a process of its own and may write its record after the loop has ended,
    // so the file is polled for up to 100 times 50 ms, 5 seconds.
    for (int i = 0; i < 100 && vortest::readFile(started).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The script appends one line per start, so a second start recorded by now would show as a
    // second line.
    QCOMPARE(QString::fromStdString(vortest::readFile(started)), QString("--start-updater\n"));
    QCOMPARE(prompter().prompts().size(), 1);
  }
};

VORX_GUI_TEST_MAIN(UpdaterTest)
#include "updater_test.moc"
