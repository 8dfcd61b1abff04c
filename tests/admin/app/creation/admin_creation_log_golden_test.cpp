// What a database creation run and a scheme save write to the tool's log, caught through the Qt
// message handler as the shell's log file would get them. Times, the run's length and the scratch
// folder are masked.

#include <QtTest/QtTest>

#include <QPushButton>
#include <QRegularExpression>

#include "admin_creation_fixture.h"
#include "command.h"
#include "diagnostics.h"
#include "gui_test_main.h"
#include "report_create_bdd.h"
#include "run_create_finish_page.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"

using namespace vortest::creation;
using vortest::gui::prompter;

namespace {

// Engine configuration handed to vor::init; it answers no to logs_enable and inherits the rest
// from TVorConfigImpl.
class PluginConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
};

// The list of the logOf call in progress, null outside one. It is a global because a Qt message
// handler is a plain function and can carry no state of its own.
QStringList* captured = nullptr;

// Keeps debug messages alone. Warnings and other types that arrive while this handler is installed
// are dropped, not passed on to the previous one.
void capture(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg && captured != nullptr) captured->append(message);
}

// The debug messages written while `action` runs, one per line, with what changes between runs masked.
QString logOf(const std::function<void()>& action, const ScratchDir& scratch) {
  const vortest::gui::ProgramDebugLines debugOn;
  QStringList lines;
  captured = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(capture);
  action();
  // The handler goes back before the pointer is cleared and before `lines` goes out of scope, so
  // no later message can reach a dead list.
  qInstallMessageHandler(previous);
  captured = nullptr;
  QString text = lines.join("\n") + "\n";
  text.replace(QString::fromStdString(scratch.path()), "<scratch>");
  text.replace(QRegularExpression("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"), "<time>");
  // The label is captured and put back, so "Duration: seconds 0.42" becomes "Duration: seconds
  // <seconds>".
  text.replace(QRegularExpression("(Duration: seconds )\\S+"), "\\1<seconds>");
  return text;
}

QString golden(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/creation/") + name; }

// In update mode the golden is rewritten and nothing is compared. A failed check returns from this
// helper alone, so callers keep it as their last step.
void compareWithGolden(const QString& actual, const QString& name) {
  if (vortest::updatingGoldens()) {
    QFile out(golden(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(golden(name));
  QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(golden(name)));
  QCOMPARE(actual, QString::fromUtf8(in.readAll()));
}

}  // namespace

class AdminCreationLogGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!vor::config()) vor::init(std::make_shared<PluginConfig>());
  }
  void init() { prompter().reset(); }
  // Runs after a failed test too. The release comes first because a failing QCOMPARE returns at
  // once.
  void cleanup() {
    releaseCreationState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void aRunLogsTheTreeTheEnginesSettingsAndItsReport() {
    ScratchDir scratch;
    installCreationProject(scratch);
    RunCreateFinishPage page;
    const QString log = logOf([&page] { emit page.callRunShema(); }, scratch);
    QVERIFY(page.lastReport() != nullptr);
    // The test frees the report itself, once the log has been taken.
    delete page.lastReport();
    compareWithGolden(log, "run-log.txt");
  }

  void aSchemeSaveLogsTheConfiguration() {
    ScratchDir scratch;
    installCreationProject(scratch);
    AdminGlobals::getConfigCreation()->getDataBase()->setGenerationType("CSV");
    RunCreateFinishPage page;
    // Queued before the click, because the file prompt is answered while the click is still being
    // handled.
    prompter().answer(qpath(scratch, "scheme.json"));
    const QString log =
        logOf([&page] { QTest::mouseClick(page.findChild<QPushButton*>("btnFinalSaveScheme"), Qt::LeftButton); },
              scratch);
    compareWithGolden(log, "scheme-log.txt");
  }
};

VORX_GUI_TEST_MAIN(AdminCreationLogGoldenTest)
#include "admin_creation_log_golden_test.moc"
