// The test harness itself: the source check, the leak check, the fixture databases and the
// compile helper.
#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include <memory>

#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "source_check.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

using namespace vortest::gui;

// Tests the tools the other window tests lean on. The source check and the leak check are each
// tried on a planted fault, so that a check which finds nothing can be told from one that does not
// work. The fixture databases are opened through the engine, and the compile helper is run on both
// a good and a bad program.
class HarnessTest : public QObject {
  Q_OBJECT

 private slots:
  void sourceTreeAsksOnlyThroughThePrompter() {
    // The second argument is a folder relative to the first whose files may call the dialogs
    // directly, since the prompter itself lives there.
    const QStringList found = forbiddenPromptCalls(VOR_SOURCE_DIR "/src", "gui/prompt");
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
  }

  void plantedPromptCallsAreFound_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("hits");
    QTest::newRow("information") << QString("  QMessageBox::information(this, \"t\", \"x\");") << 1;
    QTest::newRow("file getter") << QString("auto p = QFileDialog::getOpenFileName(nullptr);") << 1;
    QTest::newRow("input getter") << QString("int v = QInputDialog::getInt(this, a, b);") << 1;
    QTest::newRow("dialog exec") << QString("if (dialog->exec() == QDialog::Accepted) {}") << 1;
    QTest::newRow("url") << QString("QDesktopServices::openUrl(url);") << 1;
    // The last two rows guard against false alarms: a call in a comment, and the exec of a menu,
    // which looks like that of a dialog.
    QTest::newRow("commented out") << QString("// QMessageBox::information(this, a, b);") << 0;
    QTest::newRow("menu exec") << QString("menu.exec(QCursor::pos());") << 0;
  }
  void plantedPromptCallsAreFound() {
    QFETCH(QString, code);
    QFETCH(int, hits);
    ScratchDir scratch;
    const QString root = QString::fromStdString(scratch.path());
    QDir(root).mkpath("app");
    QDir(root).mkpath("gui/prompt");
    scratch.write("app/window.cpp", "#include <QMessageBox>\n\n" + code.toStdString() + "\n");
    // Holds a forbidden call in the allowed folder. If that folder were searched too, every row
    // would count one hit more than it expects.
    scratch.write("gui/prompt/allowed.cpp", "QMessageBox::information(nullptr, a, b);\n");
    const QStringList found = forbiddenPromptCalls(root, "gui/prompt");
    QCOMPARE(found.size(), hits);
    if (hits == 1) QVERIFY2(found[0].contains("app/window.cpp:3:"), qPrintable(found[0]));
  }

  // The leak check must still catch a leak in our own code with the suppressions in force.
  void plantedLeakFailsUnderTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
    // The shell joins the error stream, where AddressSanitizer writes its report, to the output
    // that is searched below.
    const vortest::CommandRun run = vortest::runCommand("'" PLANTED_LEAK_BIN "' 2>&1");
    QVERIFY2(run.status != 0, run.out.c_str());
    // The function's name in the report shows that the run failed for the planted leak and not for
    // some other reason.
    QVERIFY2(run.out.find("plantLeak") != std::string::npos, run.out.c_str());
#else
    QSKIP("only a build with AddressSanitizer checks leaks");
#endif
  }

  void fixtureFolderHoldsBothDatabases_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("root");
    QTest::newRow("container") << QString("census.vxdb") << QString("CENSUS");
    QTest::newRow("legacy") << QString("legacy/census.dicx") << QString("CENSUS");
  }
  void fixtureFolderHoldsBothDatabases() {
    QFETCH(QString, file);
    QFETCH(QString, root);
    const QString folder = guiFixtureFolder();
    // With an empty folder the joined path would start at the root of the file system.
    QVERIFY(!folder.isEmpty());
    ensureEngine();
    std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary((folder + "/" + file).toStdString(), nullptr, true);
    QVERIFY(dictionary);
    QVERIFY(dictionary->root() != nullptr);
    QCOMPARE(QString::fromStdString(dictionary->root()->name()), root);
  }

  void compileWithEngineReportsTheCompilersLines_data() {
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("entity");
    QTest::newRow("json dictionary") << QString(VOR_TEST_DATA_DIR "/language/census.json") << QString("PERSON");
    QTest::newRow("container") << QString("census.vxdb") << QString("PERSON");
  }
  void compileWithEngineReportsTheCompilersLines() {
    QFETCH(QString, dictionary);
    QFETCH(QString, entity);
    QString path = dictionary;
    // The json row is used as it stands; a bare name such as "census.vxdb" is looked up in the
    // fixture folder.
    if (!path.startsWith('/')) path = guiFixtureFolder() + "/" + path;
    QCOMPARE(compileWithEngine("FREQ " + entity + ".*", path), QStringList());
    // One unknown variable must give exactly one line, starting with the code's prefix "SE_".
    const QStringList unknown = compileWithEngine("FREQ " + entity + ".NOSUCHVAR", path);
    QCOMPARE(unknown.size(), 1);
    QVERIFY2(unknown[0].startsWith("SE_"), qPrintable(unknown.join('\n')));
  }
};

VORX_GUI_TEST_MAIN(HarnessTest)
#include "harness_test.moc"
