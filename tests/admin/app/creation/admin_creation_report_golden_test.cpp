// The report of a database creation run over a report made with the engine's dataset API: what
// the grid shows, a rebuild after a search and after the tool moved on to a new configuration,
// and the five file forms (text, CSV and HTML against golden files, the workbook's parts, the PDF's
// text). Times are those of the report, shown in UTC.

#include <QtTest/QtTest>

#include <QAction>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include <cstdlib>
#include <ctime>

#include "admin_creation_fixture.h"
#include "admin_resources.h"
#include "creation_progress.h"
#include "command.h"
#include "gui_test_main.h"
#include "pdf_text.h"
#include "model/dto_report_run_creation.h"
#include "report_create_bdd.h"
#include "vorengine/dataset.h"
#include "zip_member.h"

using namespace vortest::creation;
using vortest::gui::prompter;

namespace {

// 2023-11-14 22:13:20 UTC, and a run of 83.5 seconds.
constexpr std::int64_t kStart = 1700000000;
// Whole seconds only: 83 after the start, so the grid's End reads 22:14:43. The half second is
// carried by time.duration alone, which shows as "00:01:23 500".
constexpr std::int64_t kEnd = 1700000083;

// One report row before it enters the dataset. The pointers are borrowed, so the texts behind them
// must live until creationReport has copied the row in.
struct Row {
  const char* num;
  const char* name;
  std::int64_t total;
  // Negative: null.
  std::int64_t na;
  std::int64_t mv;
  // Null: a null file.
  const char* file;
};

// The creation report's eight fields; `extra` more variable rows after the given ones.
std::shared_ptr<TVorDataset> creationReport(const QList<Row>& rows, int extra = 0) {
  std::shared_ptr<TVorDataset> report = vor::createDatasetPtr();
  // Fields are declared between open and prepare, and rows are added between prepare and build.
  // Later code addresses fields by position, so the order of the names here fixes num as 0 up to
  // file as 5; sdc and cmpcode, 6 and 7, stay unset.
  report->open({});
  for (const char* name : {"num", "ent_var"}) report->addField(report->createField(name, "", "", VAR_TYPE_STRING, 2));
  for (const char* name : {"total", "na", "mv"}) report->addField(report->createField(name, "", "", VAR_TYPE_INTEGER, 2));
  for (const char* name : {"file", "sdc", "cmpcode"})
    report->addField(report->createField(name, "", "", VAR_TYPE_STRING, 2));
  report->prepare();
  QList<Row> all = rows;
  // Owns the bytes the extra rows point at, two entries a row, so it has to outlive the loop that
  // fills the dataset. For i = 594 the entries 1188 and 1189 are "2_595" and "  X595", and the
  // row's total is 594.
  QList<QByteArray> names;
  for (int i = 0; i < extra; ++i) names << QByteArray("2_") + QByteArray::number(i + 1) << "  X" + QByteArray::number(i + 1);
  for (int i = 0; i < extra; ++i) all.append({names[2 * i].constData(), names[2 * i + 1].constData(), i, 0, 0, nullptr});
  for (const Row& row : all) {
    report->newRow();
    report->field(0)->setString(row.num);
    report->field(1)->setString(row.name);
    report->field(2)->setInteger(row.total);
    // A zero is written and a negative leaves the field null. The grid shows "0" for both, as the
    // rows of HH (zeros) and HOUSEHOLD (nulls) check.
    if (row.na >= 0) report->field(3)->setInteger(row.na);
    if (row.mv >= 0) report->field(4)->setInteger(row.mv);
    if (row.file != nullptr) report->field(5)->setString(row.file);
    report->appendRow();
  }
  report->build();
  report->setMetadata("time.start", kStart);
  report->setMetadata("time.end", kEnd);
  report->setMetadata("time.duration", 83.5);
  return report;
}

// Chosen for the cases that the file forms treat differently: null and zero counts, indented
// variable names, absent files, and a file name with a comma that the CSV has to quote.
const QList<Row> kRows{
    {"1", "HOUSEHOLD", 3, -1, -1, "household.parquet"},
    {"1_1", "  HH", 3, 0, 0, nullptr},
    {"2", "PERSON", 1234567, -1, -1, "person, adults.parquet"},
    {"2_1", "  AGE", 1234567, 12, 3, nullptr},
    {"2_2", "  INCOME", 1234560, -1, 7, nullptr},
};

// A report window over the rows; its own copy is declined, the standard one lands in "out".
ReportCreateBdd* openReport(const std::shared_ptr<TVorDataset>& dataset) {
  auto* dto = new DtoReportRunCreation();
  dto->setReport(dataset);
  dto->setTitleReport(QStringLiteral("Generación de bases de datos VorX - Informe de generación"));
  // The caller owns the window; the tests put it in a unique_ptr declared after the scratch
  // directory, so the window goes first.
  return new ReportCreateBdd(dto);
}

QString golden(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/creation/") + name; }

// When goldens are being updated this writes the file and compares nothing. A failed check here
// returns from this helper only, so the calling test goes on with its next statement while the
// failure is recorded.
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

// The scratch path is replaced by a fixed mark, since it would otherwise tie the golden files to
// one run's directory. A file that cannot be opened gives an empty text instead of a failure here,
// and is left to the caller's checks.
QString fileText(const QString& path, const ScratchDir& scratch) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll()).replace(QString::fromStdString(scratch.path()), "<scratch>");
}

// The fields of a CSV line, a comma inside double quotes being text.
int csvFields(const QString& line) {
  // Without this an empty line would count as one field, because the count starts at one and grows
  // with each separator.
  if (line.isEmpty()) return 0;
  int fields = 1;
  bool quoted = false;
  for (const QChar c : line) {
    // A doubled quote inside a quoted field flips the state twice and so leaves it unchanged. In a
    // line such as 2,PERSON,1234567,0,0,"person, adults.parquet" five of the six commas are
    // separators, which gives six fields.
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) ++fields;
  }
  return fields;
}

}  // namespace

// Each test installs a project in its own scratch directory, builds a dataset and opens a window
// over it. The project, the configuration and the queued dialog answers are global, so init and
// cleanup reset them around each test; a test must queue an answer before it triggers the command
// that asks for it.
class AdminCreationReportGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    // The expected clock times are in UTC. The C library takes up the changed variable at tzset,
    // which therefore has to run before a test formats a time.
    qputenv("TZ", "UTC");
    tzset();
  }
  void init() { prompter().reset(); }
  // An answer still queued at the end means that a dialog the test counted on never asked, so that
  // fails the test too.
  void cleanup() {
    releaseCreationState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theGridShowsTheRunItsSourcesAndOneRowPerReportRow() {
    ScratchDir scratch;
    installCreationProject(scratch, false);
    AdminGlobals::setProjectFileName(qpath(scratch, "project.json"));
    std::unique_ptr<ReportCreateBdd> report(openReport(creationReport(kRows)));
    QCOMPARE(report->windowTitle(), QString("VorX Create BD Report"));
    QTableWidget* table = report->findChild<QTableWidget*>("tableWidget");
    // A small report keeps a grid of fixed size: the five rows here end at grid row 22. The long
    // report's test covers the growth beyond 500.
    QCOMPARE(table->rowCount(), 500);
    QCOMPARE(table->columnCount(), 100);

    // Keyed by grid row, counted from zero, with the cells from column 0 on. Dataset rows start at
    // 18, so the five rows fill 18 to 22, and row 23 checks that nothing follows them.
    const QList<QPair<int, QStringList>> expected{
        {1, {"", "Generación de bases de datos VorX - Informe de generación"}},
        {5, {"Date", "", "Start", "End", "Duration", "State"}},
        {6, {"2023-11-14", "", "22:13:20", "22:14:43", "00:01:23 500", "Created successfully"}},
        {8, {"Source data dictionary", "", "", "", "", qpath(scratch, "persons.csv")}},
        {9, {"Source data", "", "", "", "", qpath(scratch, "persons.csv")}},
        {10, {"VorX creation project", "", "", "", "", qpath(scratch, "project.json")}},
        {11, {"VorX database folder", "", "", "", "", qpath(scratch, "out")}},
        {12, {"VorX project", "", "", "", "", "mini.prjX"}},
        {13, {"VorX dictionary", "", "", "", "", "mini"}},
        {14, {"VorX database file", "", "", "", "", qpath(scratch, "out/mini.vxdb")}},
        {17, {"Number", "Entity/Variable", "Registers/Valid values", "No apply", "Invalid", "Pointer/Data File/Filter"}},
        {18, {"1", "HOUSEHOLD", "3", "0", "0", "household.parquet"}},
        {19, {"1_1", "  HH", "3", "0", "0", ""}},
        {20, {"2", "PERSON", "1234567", "0", "0", "person, adults.parquet"}},
        {21, {"2_1", "  AGE", "1234567", "12", "3", ""}},
        {22, {"2_2", "  INCOME", "1234560", "0", "7", ""}},
        {23, {"", "", "", "", "", ""}},
    };
    const auto shown = [&report](int row) {
      QStringList cells;
      for (int column = 0; column < 6; ++column) cells << report->shownText(row, column);
      return cells;
    };
    for (const auto& [row, cells] : expected) {
      // Cells left out of the table must be empty: the title row lists two, so its other four are
      // compared with empty strings. The comparison after the rebuild looks at the listed cells
      // only.
      QStringList wanted = cells;
      while (wanted.size() < 6) wanted << QString();
      QCOMPARE(shown(row), wanted);
    }
    // The title covers columns 1 to 7. In the source rows the label covers 0 to 2 and the value 5
    // to 7, which is why the value is expected in column 5.
    QCOMPARE(table->columnSpan(1, 1), 7);
    QCOMPARE(table->columnSpan(8, 0), 3);
    QCOMPARE(table->columnSpan(8, 5), 3);
    QCOMPARE(table->item(6, 5)->background().color(), QColor("#40e320"));
    QCOMPARE(table->item(17, 2)->background().color(), QColor("#a9a9a9"));
    // Opening the window writes nothing.
    QVERIFY(QDir(qpath(scratch, "out")).entryList(QDir::Files).isEmpty());

    // A search marks the labels, and a rebuild after the configuration was replaced shows the same.
    report->findChild<QLineEdit*>("searchBox")->setText("AGE");
    // The configuration the window was opened with is freed before the rebuild, so values such as
    // the database name "mini" must come from what the window kept, not from the new empty
    // configuration.
    freeConfig(AdminGlobals::getConfigCreation());
    AdminGlobals::setConfigCreation(new Config());
    report->rebuildReport();
    QCOMPARE(table->rowCount(), 500);
    for (const auto& [row, cells] : expected) QCOMPARE(shown(row).mid(0, cells.size()), cells);
  }

  void aLongReportGrowsTheGridAndLongDaysLeaveTheDurationEmpty() {
    ScratchDir scratch;
    installCreationProject(scratch, false);
    // 5 given and 595 extra rows make 600, so the grid needs 18 + 600 = 618 rows and the last one
    // is 617.
    std::shared_ptr<TVorDataset> dataset = creationReport(kRows, 595);
    // Exactly 24 hours, the first duration that no longer fits a time of day. The start and end
    // stay 83 seconds apart, so the empty cell shows that the duration is read from this value and
    // not worked out from them.
    dataset->setMetadata("time.duration", 86400.0);
    std::unique_ptr<ReportCreateBdd> report(openReport(dataset));
    QTableWidget* table = report->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), 18 + 600);
    QCOMPARE(report->shownText(18 + 599, 1), QString("  X595"));
    QCOMPARE(report->shownText(18 + 599, 2), QString("594"));
    QCOMPARE(report->shownText(6, 4), QString());
  }

  void theFileFormsFollowTheReport() {
    ScratchDir scratch;
    installCreationProject(scratch, false);
    AdminGlobals::setProjectFileName(qpath(scratch, "project.json"));
    // The workbook is the one the user asks for from the window's Excel command.
    auto* dto = new DtoReportRunCreation();
    dto->setReport(creationReport(kRows));
    dto->setTitleReport(QStringLiteral("Generación de bases de datos VorX - Informe de generación"));
    std::unique_ptr<ReportCreateBdd> report(new ReportCreateBdd(dto));
    prompter().answer(qpath(scratch, "own.xlsx"));
    report->findChild<QAction*>("actionExcel")->trigger();
    QVERIFY(QFileInfo::exists(qpath(scratch, "own.xlsx")));
    // One call serves the four forms, and the extension of the path is all that tells them apart.
    for (const char* name : {"report.txt", "report.csv", "report.html", "report.pdf"})
      QVERIFY2(report->exportToFile(qpath(scratch, name)).success, name);

    compareWithGolden(fileText(qpath(scratch, "report.txt"), scratch), "report.txt");
    const QString csv = fileText(qpath(scratch, "report.csv"), scratch);
    compareWithGolden(csv, "report.csv");
    // The report's six columns and its rows only: none of the grid's spare cells.
    const QStringList lines = csv.split('\n');
    // This is an upper limit because blank lines count zero fields. The grid's 100 columns would
    // show up here as longer lines.
    for (const QString& line : lines) QVERIFY2(csvFields(line) <= 6, qPrintable(line));
    // In the CSV the name loses its indent, the null count becomes 0 and the null file becomes a
    // quoted empty text.
    QVERIFY2(csv.endsWith("2_2,INCOME,1234560,0,7,\"\"\n\n\n"), qPrintable(csv.right(200)));
    compareWithGolden(fileText(qpath(scratch, "report.html"), scratch), "report.html");

    const std::string book = scratch.path("own.xlsx");
    const QString workbook = QString::fromStdString(vortest::gui::zipMember(book, "xl/workbook.xml"));
    QVERIFY2(workbook.contains("<sheet name=\"VorX Create BDD Report\""), qPrintable(workbook));
    const QString sheet = QString::fromStdString(vortest::gui::zipMember(book, "xl/worksheets/sheet1.xml"));
    for (const char* range : {"A2:F2", "A4:E4", "F4:H4", "F7:H7", "A10:E10", "F15:H15"})
      QVERIFY2(sheet.contains(QString("<mergeCell ref=\"%1\"/>").arg(range)), range);
    QVERIFY(!sheet.contains("B4:C4"));
    // Three merges for the title and the saved-in line, one for the state, and two for each of the
    // seven source rows, grid rows 8 to 14. Sheet rows count from 1, so those are sheet rows 9 to
    // 15.
    QCOMPARE(sheet.count("<mergeCell "), 3 + 1 + 14);
    // The counts are numbers, not texts.
    QVERIFY2(QRegularExpression("<c r=\"C21\" s=\"\\d+\"><v>1234567</v></c>").match(sheet).hasMatch(), qPrintable(sheet));
    QVERIFY(QRegularExpression("<c r=\"E22\" s=\"\\d+\"><v>3</v></c>").match(sheet).hasMatch());
    // HOUSEHOLD's null count is written as a numeric 0, not as a blank cell. It stands in grid row
    // 18, hence sheet row 19.
    QVERIFY(QRegularExpression("<c r=\"D19\" s=\"\\d+\"><v>0</v></c>").match(sheet).hasMatch());
    // A workbook keeps its shared texts in this part and the cells refer to them by index, so the
    // texts are looked for here and not in the sheet. Unlike in the CSV, "  AGE" keeps its indent.
    const QString strings = QString::fromStdString(vortest::gui::zipMember(book, "xl/sharedStrings.xml"));
    for (const char* text : {"Creation report saved in", "household.parquet", "  AGE", "2023-11-14"})
      QVERIFY2(strings.contains(QString::fromUtf8(text)), text);
    QVERIFY(strings.contains(qpath(scratch, "own.xlsx")));

    const QString pdfText = vortest::gui::pdfText(QString::fromStdString(scratch.path("report.pdf")));
    for (const char* text : {"Informe de generación", "Creation report saved", "22:13:20", "00:01:23 500",
                             "VorX database folder", "1234567", "household.parquet"})
      QVERIFY2(pdfText.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + "\n" + pdfText));
  }

  // The report, its files and the progress of the run speak the interface language, whichever
  // it is; the English interface shows no Spanish heading.
  void theReportAndItsProgressFollowTheInterfaceLanguage_data() {
    // The order of these columns is the order in which each row below streams its values, and
    // QFETCH finds them by these names.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("cancel");
    // English has a catalogue of its own: it gives "Records/Valid values" and "Not applicable"
    // where the untranslated window of the first test shows "Registers/Valid values" and "No
    // apply".
    QTest::newRow("en") << "Admin_en" << QStringList{"Date", "Start", "End", "Duration", "State"}
                        << "Created successfully"
                        << QStringList{"Number", "Entity/Variable", "Records/Valid values", "Not applicable",
                                       "Invalid", "Pointer/Data File/Filter"}
                        << "Cancel";
    QTest::newRow("es") << "Admin_es" << QStringList{"Fecha", "Inicio", "Término", "Duración", "Estado"}
                        << "Ha sido generado con éxito"
                        << QStringList{"Número", "Entidad/Variable", "Registros/Valores válidos", "No se aplica",
                                       "Inválido", "Puntero/Archivo de datos/Filtro"}
                        << "Cancelar";
    QTest::newRow("fr") << "Admin_fr" << QStringList{"Date", "Début", "Fin", "Durée", "État"} << "Créée avec succès"
                        << QStringList{"Numéro", "Entité/Variable", "Enregistrements/Valeurs valides", "Sans objet",
                                       "Invalide", "Pointeur/Fichier de données/Filtre"}
                        << "Annuler";
    QTest::newRow("pt") << "Admin_pt" << QStringList{"Data", "Início", "Fim", "Duração", "Estado"}
                        << "Criado com sucesso"
                        << QStringList{"Número", "Entidade/Variável", "Registros/Valores válidos", "Não se aplica",
                                       "Inválido", "Ponteiro/Arquivo de dados/Filtro"}
                        << "Cancelar";
  }
  void theReportAndItsProgressFollowTheInterfaceLanguage() {
    QFETCH(QString, catalogue);
    QFETCH(QStringList, times);
    QFETCH(QString, state);
    QFETCH(QStringList, columns);
    QFETCH(QString, cancel);
    QTranslator translation;
    QVERIFY(translation.load(":/i18n/" + catalogue));
    QCoreApplication::installTranslator(&translation);
    // Runs on each way out, a failed check's early return included, so the next language starts
    // without this one installed.
    const auto uninstall = qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
    ScratchDir scratch;
    installCreationProject(scratch, false);
    std::unique_ptr<ReportCreateBdd> report(openReport(creationReport(kRows)));
    QStringList shownTimes;
    // Column 1 is skipped because the grid leaves it empty between the date and the start.
    for (const int column : {0, 2, 3, 4, 5}) shownTimes << report->shownText(5, column);
    QCOMPARE(shownTimes, times);
    QCOMPARE(report->shownText(6, 5), state);
    QStringList shownColumns;
    for (int column = 0; column < 6; ++column) shownColumns << report->shownText(17, column);
    QCOMPARE(shownColumns, columns);
    const QString sourceLabel = report->shownText(8, 0);
    if (catalogue != "Admin_es") QVERIFY2(!sourceLabel.contains("origen"), qPrintable(sourceLabel));

    // The files say what the window says.
    QVERIFY(report->exportToFile(qpath(scratch, "report.csv")).success);
    QVERIFY(report->exportToFile(qpath(scratch, "report.html")).success);
    const QString csv = fileText(qpath(scratch, "report.csv"), scratch);
    // The CSV drops the grid's empty column 1, so the five headings stand side by side, as in
    // "Date,Start,End,Duration,State".
    QVERIFY2(csv.contains(times.join(',')) && csv.contains(state) && csv.contains(sourceLabel), qPrintable(csv));
    const QString html = fileText(qpath(scratch, "report.html"), scratch);
    for (const QString& text : QStringList{times[0], state, columns[1], sourceLabel})
      QVERIFY2(html.contains(text.toHtmlEscaped()), qPrintable(text));

    CreationProgress progress(nullptr);
    QCOMPARE(progress.dialog()->findChild<QPushButton*>()->text(), cancel);
    // Checked for the Spanish interface as well: this fixed text must not appear in any of the
    // four languages.
    QVERIFY(progress.dialog()->labelText() != QString("Compilando..."));
  }

  void aFileThatCannotBeWrittenSaysSo() {
    ScratchDir scratch;
    installCreationProject(scratch, false);
    std::unique_ptr<ReportCreateBdd> report(openReport(creationReport(kRows)));
    // The folder "missing" is never created, so the save has to fail. Answers are taken in order:
    // this path for the file dialog, then Ok for the message that reports the failure.
    prompter().answer(qpath(scratch, "missing/report.xlsx"));
    prompter().answer(QMessageBox::Ok);
    report->findChild<QAction*>("actionExcel")->trigger();
    const QStringList shown = vortest::gui::shownMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains("missing/report.xlsx"), qPrintable(shown[0]));
  }
};

VORX_GUI_TEST_MAIN(AdminCreationReportGoldenTest)
#include "admin_creation_report_golden_test.moc"
