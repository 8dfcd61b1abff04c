// The programs of the statistics windows run by the workbench's own runner over a generated census,
// against PSPP's FREQUENCIES and CROSSTABS over the same persons and against the generator's
// persons per household.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QtTest>

#include <cstdlib>
#include <map>
#include <string>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "output_cells.h"
#include "prerequisite.h"
#include "program_runner.h"
#include "command.h"
#include "scratch_dir.h"
#include "statistics_fixture.h"
#include "sts_count.h"
#include "sts_cross_tab.h"
#include "sts_frequencies.h"
#include "tfrm_project.h"

using namespace stsfixture;
using Cells = std::map<std::string, std::int64_t>;

namespace {

bool havePspp() { return std::system("command -v pspp >/dev/null 2>&1") == 0; }

QString folderOf(const QString& database) { return QFileInfo(database).absolutePath(); }

// The cells of the one output the last run left.
Cells lastCells() {
  const std::vector<TVorOutput*> outputs = TfrmProject::outputs();
  if (outputs.size() != 1) return {{"outputs", static_cast<std::int64_t>(outputs.size())}};
  return vortest::outputCells(outputs.front());
}

// PSPP over the generator's script: the CSV lines of its output for `commands`.
QStringList pspp(const QString& folder, const QString& commands) {
  ScratchDir scratch;
  const std::string script = scratch.path() + "/check.sps";
  const std::string out = scratch.path() + "/out.csv";
  ScratchDir::writeTo(script, "INCLUDE FILE='" + (folder + "/census.sps").toStdString() + "'.\nSET TNUMBERS=VALUES.\n" +
                                  commands.toStdString());
  const auto run = vortest::runCommand("LC_ALL=C.UTF-8 pspp -o '" + out + "' -O format=csv '" + script + "' 2>&1");
  if (run.status != 0) return {"pspp failed: " + QString::fromStdString(run.out)};
  return QString::fromStdString(vortest::readFile(out)).split('\n');
}

// The counts of PSPP's frequency table: "Valid,1,158,..." and ",2,142,...".
Cells frequencyCells(const QStringList& lines) {
  Cells cells;
  for (const QString& line : lines) {
    const QStringList fields = line.split(',');
    if (fields.size() < 3 || (fields[0] != "Valid" && !fields[0].isEmpty()) || fields[1].isEmpty()) continue;
    cells[fields[1].toStdString()] = fields[2].toLongLong();
  }
  return cells;
}

// The counts of PSPP's cross table: the column values on the line after its title's, then one
// "…,row,Count,n,n,…,total" line per row value.
Cells crossCells(const QStringList& lines) {
  Cells cells;
  QStringList columns;
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(',');
    if (lines[i].startsWith("Table: ") && lines[i].contains(QChar(0x00D7)) && i + 2 < lines.size())
      columns = lines[i + 2].split(',').mid(3);
    if (fields.size() < 4 || fields[2] != "Count" || fields[1].isEmpty()) continue;
    for (int c = 0; c < columns.size() && c + 3 < fields.size(); ++c)
      if (!columns[c].isEmpty() && fields[c + 3].toLongLong() != 0)
        cells[fields[1].toStdString() + "|" + columns[c].toStdString()] = fields[c + 3].toLongLong();
  }
  return cells;
}

// The rows of an output's grid, each cell as text.
class GridRows : public TVorOutputPrinter {
 public:
  void beginTable(size_t, size_t) override {}
  void setCell(size_t row, size_t column, vor::vor_variant value) override {
    if (rows.size() <= row) rows.resize(row + 1);
    while (static_cast<size_t>(rows[row].size()) <= column) rows[row] << QString();
    rows[row][static_cast<int>(column)] = QString::fromStdString(vor::variant_to_string(value));
  }
  void endTable() override {}
  std::vector<QStringList> rows;
};

QString describe(const Cells& cells) {
  QStringList parts;
  for (const auto& [key, count] : cells) parts << QString::fromStdString(key) + "=" + QString::number(count);
  return parts.join(" ");
}

}  // namespace

class StsCensusInteropTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    database = vortest::gui::guiGeneratedCensus(300);
    QVERIFY(!database.isEmpty());
    openDictionary(database);
    installProgramRunner(nullptr);  // the workbench's own runner
  }

  // The frequency window's table of PERSON.SEX and the cross tab of PERSON.SEX by PROVINCE.PROV.
  void frequencyAndCrossTabAgainstPspp() {
    VORX_NEED(havePspp(), "pspp is not installed");
    StsFrequencies frequencies;
    open(&frequencies);
    QCOMPARE(drop(frequencies.rowList(), {"PERSON.SEX"}), 1);
    frequencies.actionRun->trigger();
    const Cells ours = lastCells();
    const Cells theirs = frequencyCells(pspp(folderOf(database), "FREQUENCIES /VARIABLES=SEX /STATISTICS=NONE.\n"));
    QVERIFY2(!theirs.empty(), "PSPP gave no frequency table");
    QVERIFY2(ours == theirs, qPrintable(describe(ours) + " against " + describe(theirs)));

    StsCrossTab cross;
    open(&cross);
    drop(cross.rowList(), {"PERSON.SEX"});
    drop(cross.columnList(), {"PROVINCE.PROV"});
    cross.actionRun->trigger();
    const Cells ourCross = lastCells();
    const Cells theirCross = crossCells(pspp(folderOf(database), "CROSSTABS /TABLES=SEX BY PROV.\n"));
    QVERIFY2(theirCross.size() > 2, "PSPP gave no cross table");
    QVERIFY2(ourCross == theirCross, qPrintable(describe(ourCross) + " against " + describe(theirCross)));
  }

  // The count window's persons per household, against the generator's person rows.
  void personsPerHousehold() {
    StsCount count;
    open(&count);
    count.outputLevelBox()->setCurrentText("HOUSEHOLD");
    QCOMPARE(drop(count.table(), {"PERSON"}), 1);
    count.actionRun->trigger();
    const std::vector<TVorOutput*> outputs = TfrmProject::outputs();
    QCOMPARE(outputs.size(), std::size_t{1});
    GridRows grid;
    outputs.front()->exporter(0)->print(&grid);
    // A heading row ("vorcode" and the count's column), then each household's code and count;
    // a household without persons has none in the generator's rows.
    QVERIFY(grid.rows.size() > 1);
    QCOMPARE(grid.rows.front().value(0), QString("vorcode"));
    Cells ours;
    for (std::size_t i = 1; i < grid.rows.size(); ++i)
      if (grid.rows[i].value(1).toLongLong() != 0) ours[grid.rows[i].value(0).toStdString()] = grid.rows[i].value(1).toLongLong();

    Cells theirs;
    QFile persons(folderOf(database) + "/persons.csv");
    QVERIFY(persons.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(persons.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.first().split(',');
    const int prov = header.indexOf("PROV"), muni = header.indexOf("MUNI"), hh = header.indexOf("HH");
    std::int64_t total = 0;
    for (const QString& line : lines.mid(1)) {
      const QStringList fields = line.split(',');
      ++theirs[(fields[prov] + fields[muni] + fields[hh]).toStdString()];
      ++total;
    }
    QCOMPARE(total, std::int64_t{300});
    QVERIFY2(ours == theirs, qPrintable(describe(ours).left(400) + " against " + describe(theirs).left(400)));
  }

 private:
  QString database;
};

VORX_GUI_TEST_MAIN(StsCensusInteropTest)
#include "sts_census_interop_test.moc"
