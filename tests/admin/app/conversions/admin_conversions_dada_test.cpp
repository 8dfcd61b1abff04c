// The second legacy conversion window: the same conversion, a report table that keeps the
// entities of every run, its own scheme buttons over the shared scheme file, and no pause after
// the engine.

#include <QtTest/QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTime>

#include "admin_conversions_debug_lines.h"
#include "admin_conversions_legacy.h"
#include "command.h"
#include "convert_dada_to_json.h"
#include "dicx_scheme_file.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"

using adminconversions::copyLegacy;
using adminconversions::filesIn;
using vortest::gui::prompter;
using vortest::gui::shownMessages;

namespace {

// Each test builds its own ConvertDadaToJson under a bare parent widget and drives it by the
// object names of its buttons. Answers are queued on the shared prompter first and the click
// follows, since the dialogs open and take their answers inside the click. One test converts a
// single copied census into two folders and reads the table both runs leave; the other takes a
// scheme file through load and save. The engine is brought up once, before the first test.
void click(QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); }

// A cell without an item reads as an empty text, so a missing cell shows up as a difference in the
// compared list instead of a null dereference.
QStringList column(QTableWidget* table, int column, int from, int count) {
  QStringList texts;
  for (int row = from; row < from + count; ++row) texts << (table->item(row, column) ? table->item(row, column)->text() : "");
  return texts;
}

const QStringList kEntities{"CENSUS", "PROVINCE", "HOUSEHOLD", "DWELLING", "PERSON", "BLOCK", "FLAT"};

}  // namespace

class AdminConversionsDadaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vortest::gui::ensureEngine(); }

  void twoRunsListTheEntitiesOfBoth() {
    ScratchDir scratch;
    const QString dicx = copyLegacy(scratch);
    QWidget main;
    ConvertDadaToJson window(&main);
    auto* tabs = window.findChild<QTabWidget*>("tabWidget");
    QVERIFY(!tabs->isTabEnabled(1) && !tabs->isTabEnabled(2));
    prompter().answer(dicx);
    // The input is chosen once and serves both runs; only the output folder changes inside the
    // loop.
    click(&window, "inputBtn");
    for (const char* folder : {"first", "second"}) {
      const QString out = QString::fromStdString(scratch.path(folder));
      QDir().mkpath(out);
      prompter().answer(out);
      click(&window, "outputBtn");
      prompter().answer(QMessageBox::Ok);
      click(&window, "runBtn");
      // The one-item list has to match in both rounds, so the second run may not report the first
      // one's message again.
      QCOMPARE(shownMessages(), QStringList{"Convertion completed"});
      QCOMPARE(filesIn(out, "*.vxdb"), QStringList{"census.vxdb"});
    }
    QCOMPARE(tabs->currentIndex(), 2);
    // The Log tab holds the last report only.
    QCOMPARE(window.findChild<QTextEdit*>("textEdit")->toPlainText().count("Conversion report"), 1);

    auto* table = window.findChild<QWidget*>("tabTableLog")->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), 14 + 50);
    QCOMPARE(table->item(0, 0)->text(), "Conversion Report " + window.windowTitle());
    QCOMPARE(column(table, 2, 7, 1), QStringList{"Entity"});
    // With the heading in row 7, the entities fill rows 8 to 21: seven from the first run, then
    // the same seven from the second.
    QCOMPARE(column(table, 2, 8, 14), kEntities + kEntities);
    QCOMPARE(table->item(8, 1)->background().color(), QColor(Qt::black));
    QCOMPARE(table->item(3, 1)->background().color(), QColor(128, 128, 128));
    // The run's own span: no pause after the engine.
    const QTime duration = QTime::fromString(table->item(4, 5)->text(), "HH:mm:ss.zzz");
    // A text that does not fit the pattern gives an invalid QTime, so this checks the format as
    // well as the limit of five seconds.
    QVERIFY2(duration.isValid() && duration < QTime(0, 0, 5), qPrintable(table->item(4, 5)->text()));
    // The fourth tab stays empty.
    QVERIFY(window.findChild<QWidget*>("tab")->children().isEmpty());
  }

  void itSharesTheSchemeFileThroughItsOwnButtons() {
    ScratchDir scratch;
    const QString file = QString::fromStdString(
        scratch.write("scheme.json", DicxSchemeFile::write("/data/census.dicx", "/data/out").toStdString()));
    QWidget main;
    ConvertDadaToJson window(&main);
    prompter().answer(file);
    click(&window, "buttonLoadConfig");
    // One dialog per click: the frame's own scheme slots do nothing here.
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(window.findChild<QLineEdit*>("inputFileEdit")->toolTip(), QString("/data/census.dicx"));
    QCOMPARE(window.findChild<QLineEdit*>("outputFileEdit")->toolTip(), QString("/data/out"));
    // Forgets the load dialog before the save dialog and its message box get their answers, in the
    // order they open.
    prompter().reset();

    const QString copy = QString::fromStdString(scratch.path("copy.json"));
    prompter().answer(copy);
    prompter().answer(QMessageBox::Ok);
    click(&window, "buttonSaveConfig");
    QCOMPARE(shownMessages(), QStringList{"Schema saved"});
    // Loading and saving without a change in between must give back the same bytes.
    QCOMPARE(vortest::readFile(copy.toStdString()), vortest::readFile(file.toStdString()));

    adminconversions::DebugLines debug;
    click(&window, "helpBtn");
    QCOMPARE(debug.take(), QStringList{"Help - ConvertDadaToJson"});
  }
};

VORX_GUI_TEST_MAIN(AdminConversionsDadaTest)
#include "admin_conversions_dada_test.moc"
