// The variables report of the open dictionary, opened by the main window's Print command: the copy
// of the entity tree it is made from, its files and its closing with the dictionary.
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "admin_report_dictionary.h"
#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "business/admin_globals.h"
#include "business/process_dictionary_business.h"
#include "command.h"
#include "gui_test_main.h"
#include "pdf_text.h"
#include "main_window.h"
#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"
#include "release_tree.h"
#include "report/report_variables.h"
#include "scratch_dir.h"
#include "zip_member.h"

using vortest::gui::prompter;

namespace {

// Builds a small entity tree by hand, sets it as the global root and starts the main window over
// it, then follows the data from the tree to the report's copy, its window and its exported files.
// The first helpers make the tree, with each entity or variable handed to its parent as it is
// created. The tree has to be set before the window starts and must outlive it. One test puts a
// tree read from JSON in its place for a while and has to put the shared one back before it ends.
TVpEntity* entity(const QString& name, TVpEntity* parent) {
  auto* made = new TVpEntity();
  made->setName(name);
  if (parent != nullptr) parent->addChildren(made);
  return made;
}

TVpVariable* variable(TVpEntity* owner, const QString& name, const QString& type, const QString& label) {
  auto* made = new TVpVariable();
  made->setName(name);
  made->setVarType(type);
  made->setLabel(label);
  // The same size for every sample variable; the exported rows show it as 7.
  made->setSize(7);
  owner->addVariables(made);
  return made;
}

void addRange(TVpVariable* owner, double minimum, double maximum) {
  auto* range = new Range();
  range->setRangeMin(minimum);
  range->setRangeMax(maximum);
  owner->getMetadataVariables()->addItemRange(range);
}

void addValueLabel(TVpVariable* owner, const QString& value, const QString& label) {
  auto* element = new ValueLabelElement();
  element->setValue(value);
  element->setLabel(label);
  owner->getValueLabelElementList()->append(element);
}

// root > PROVINCE > HOUSEHOLD > PERSON, and a second child of the root after them.
TVpEntity* sampleTree() {
  TVpEntity* root = entity("CENSUS", nullptr);
  TVpEntity* province = entity("PROVINCE", root);
  TVpEntity* household = entity("HOUSEHOLD", province);
  TVpEntity* person = entity("PERSON", household);
  entity("DWELLING", root);
  TVpVariable* code = variable(province, "PROV", "INTEGER", "Province, \"code\"");
  // The ranges are added out of order, so that the lowest minimum and the highest maximum come
  // from different ones: 9 to 99 and 1 to 5 are reported as 1 to 99.
  addRange(code, 9, 99);
  addRange(code, 1, 5);
  // Seven digits, because formatting with six significant digits would turn the number into 1e+07.
  code->setNotappl(9999999);
  // The label holds characters that HTML and XML must escape, while CSV and PDF show them as they
  // are.
  addValueLabel(code, "1", "Norte & <Sul>");
  addValueLabel(code, "2", "São Tomé");
  TVpVariable* income = variable(household, "INCOME", "REAL", "Income < 1000");
  income->setDecimals(2);
  variable(person, "NAME", "STRING", "Nome, apelido");
  return root;
}

QString readUtf8(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty text, so a missing file shows up as a failed
  // comparison.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Equal to the golden file tests/data/admin/app/<name>, or rewrites it when goldens are updated.
void compareGolden(const QString& name, const QString& actual) {
  const QString golden = QStringLiteral(VOR_TEST_DATA_DIR "/admin/app/") + name;
  // When goldens are updated the text is written and nothing is compared. QVERIFY and QCOMPARE
  // return only from this helper, so the calling test goes on after a mismatch, although it is
  // marked as failed.
  if (vortest::updatingGoldens()) {
    QFile out(golden);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(actual.toUtf8());
    return;
  }
  QCOMPARE(actual, readUtf8(golden));
}

ReportVariables* openReport() {
  // The report has no parent and is therefore among the top-level widgets. Only a visible one
  // counts, which passes over a report that is closed but not yet deleted.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* report = qobject_cast<ReportVariables*>(widget); report != nullptr && report->isVisible())
      return report;
  return nullptr;
}

}  // namespace

class AdminAppVariablesReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
    // Queued before the start, so that the language question finds its answer; the reset
    // afterwards clears what the start left in the prompter.
    prompter().answer(QString("English"));
    window_ = startAdmin();
    prompter().reset();
  }

  void cleanupTestCase() {
    // The window goes first and the global root is cleared next, so nothing still points to the
    // tree when it is released.
    window_.reset();
    AdminGlobals::setRootEntity(nullptr);
    vortest::admin::releaseTree(tree_);
  }

  void theCopyFollowsTheTreeInPreOrder() {
    const ReportDictionary copy = adminReportDictionary(tree_, "/projects/census.vxp");
    QStringList names;
    for (const ReportEntityFacts& facts : copy.entities) names << facts.name;
    QCOMPARE(names, QStringList({"CENSUS", "PROVINCE", "HOUSEHOLD", "PERSON", "DWELLING"}));
    QCOMPARE(copy.location, QString("/projects/census.vxp"));
    // In pre-order PROVINCE is entity 1 and PERSON entity 3.
    const ReportVariableFacts& code = copy.entities[1].variables[0];
    QCOMPARE(code.minimum, 1.0);
    QCOMPARE(code.maximum, 99.0);
    QCOMPARE(code.notApplicable, 9999999);
    QCOMPARE(code.valueLabels.size(), 2);
    QCOMPARE(code.valueLabels[1], qMakePair(QString("2"), QString("São Tomé")));
    const ReportVariableFacts& name = copy.entities[3].variables[0];
    QCOMPARE(name.type, QString("STRING"));
    // A variable without ranges gets 0 for both limits in the copy; it is the report that leaves
    // them empty for a STRING.
    QCOMPARE(name.minimum, 0.0);
    QCOMPARE(name.maximum, 0.0);
    // With no root the copy has no entities, and the call must cope with the null pointer.
    QVERIFY(adminReportDictionary(nullptr, "x").entities.isEmpty());
  }

  void printOpensTheReportWhoseFilesMatchTheirGoldens() {
    ScratchDir scratch;
    window_->doOpenVariablesReportDlg();
    ReportVariables* report = openReport();
    QVERIFY(report != nullptr);
    QVERIFY(report->parent() == nullptr);
    QCOMPARE(report->windowTitle(), QString("Variables from all the entities"));
    auto* entities = report->findChild<QListWidget*>("entitiesList");
    QCOMPARE(entities->count(), 5);
    QCOMPARE(entities->item(2)->text(), QString("HOUSEHOLD"));
    for (int i = 0; i < entities->count(); ++i) QCOMPARE(entities->item(i)->checkState(), Qt::Unchecked);
    // The entities start unchecked, so they are ticked here to get their variables into the files.
    for (int i = 0; i < entities->count(); ++i) entities->item(i)->setCheckState(Qt::Checked);
    report->findChild<QRadioButton*>("extendedButton")->setChecked(true);
    for (const char* name : {"variables_report.txt", "variables_report.csv"}) {
      const QString path = QString::fromStdString(scratch.path(name));
      QVERIFY(report->exportToFile(path).success);
      compareGolden(name, readUtf8(path));
    }
    const QString csv = readUtf8(QString::fromStdString(scratch.path("variables_report.csv")));
    // 2.1 is the first variable of the second entity. The label holds a comma and quotes, so CSV
    // puts it in quotes and doubles the inner ones.
    QVERIFY(csv.contains("2.1,PROV,\"Province, \"\"code\"\"\",INTEGER,"));
    QVERIFY(csv.contains(",1,99,"));
    QVERIFY(csv.contains("9999999"));
    QVERIFY(csv.contains("Norte & <Sul>"));
    QVERIFY(csv.contains("/projects/census.vxp"));
    // A STRING variable leaves the range, decimals, not-applicable and invalid columns empty.
    QVERIFY(csv.contains("4.1,NAME,\"Nome, apelido\",STRING,\"\",\"\",\"\",\"\",7,\"\",\"\",\"\","));
    // The other forms carry the texts unaltered and the numbers whole.
    const QString htmlPath = QString::fromStdString(scratch.path("variables_report.html"));
    const QString pdfPath = QString::fromStdString(scratch.path("variables_report.pdf"));
    const QString xlsxPath = QString::fromStdString(scratch.path("variables_report.xlsx"));
    for (const QString& path : {htmlPath, pdfPath, xlsxPath}) QVERIFY(report->exportToFile(path).success);
    const QString html = readUtf8(htmlPath);
    for (const char* text :
         {"Norte &amp; &lt;Sul&gt;", "São Tomé", "Income &lt; 1000", "9999999", "/projects/census.vxp"})
      QVERIFY2(html.contains(QString::fromUtf8(text)), text);
    const QString pdfText = vortest::gui::pdfText(pdfPath);
    for (const char* text : {"Norte & <Sul>", "São Tomé", "Income < 1000", "9999999", "Province, \"code\""})
      QVERIFY2(pdfText.contains(QString::fromUtf8(text)), text);
    // The workbook is a zip archive, so its sheet and its string table are read as separate
    // members.
    const std::string sheet = vortest::gui::zipMember(xlsxPath.toStdString(), "xl/worksheets/sheet1.xml");
    const std::string strings = vortest::gui::zipMember(xlsxPath.toStdString(), "xl/sharedStrings.xml");
    // Numbers go into typed cells, texts into the shared strings.
    for (const char* number : {"<v>9999999</v>", "<v>99</v>", "<v>1</v>"})
      QVERIFY2(sheet.find(number) != std::string::npos, number);
    // A number found among the shared strings would have been stored as text.
    QVERIFY(strings.find(">9999999<") == std::string::npos);
    QVERIFY(strings.find("Norte &amp; &lt;Sul&gt;") != std::string::npos);
    QVERIFY(strings.find("São Tomé") != std::string::npos);
    // Replacing the dictionary closes the report.
    QPointer<ReportVariables> watched(report);
    emit window_->dictionaryClosing();
    // The report may be deleted only once events are processed, so the check is repeated until the
    // guarded pointer turns null. The report can't be used after this, so this step comes last.
    QTRY_VERIFY(watched.isNull());
  }

  // A dictionary read from a project file holds its types as the file writes them ("real",
  // "integer"): its numeric variables still show their range, not-applicable and invalid values.
  void aDictionaryReadFromItsFileFillsTheNumericColumns() {
    const QJsonObject project = QJsonDocument::fromJson(R"({"root": {"name": "CENSUS", "entities": [
        {"name": "HOUSEHOLD", "variables": [
          {"name": "FACTOR", "type": "real", "notapp": -1, "missing": -2, "metadata": {}},
          {"name": "ROOMS", "type": "integer", "metadata": {"range": [{"min": 1, "max": 12}]}},
          {"name": "HH", "type": "string", "size": 5}]}]}})").object();
    QList<TVpEntity*>* read =
        ProcessDictionaryBusiness().recorrerNodosJsonYCargaEstructuraEntidades(project.toVariantMap(), 0);
    QVERIFY(read != nullptr && read->size() == 1);
    TVpEntity* root = read->first();
    // Deletes only the list; the entity it held lives on through root and is released at the end
    // of the test.
    delete read;
    AdminGlobals::setRootEntity(root);
    window_->doOpenVariablesReportDlg();
    ReportVariables* report = openReport();
    QVERIFY(report != nullptr);
    auto* entities = report->findChild<QListWidget*>("entitiesList");
    for (int i = 0; i < entities->count(); ++i) entities->item(i)->setCheckState(Qt::Checked);
    auto* table = report->findChild<QTableWidget*>("tableWidget");
    // Rows are kept by the text of column 1, the variable's name, so the checks do not depend on
    // where a row stands in the table.
    QMap<QString, QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) != nullptr ? table->item(row, column)->text() : QString());
      if (cells.size() > 1 && !cells[1].isEmpty()) rows.insert(cells[1], cells);
    }
    // Min and max range, not applicable and invalid.
    const auto numbers = [&rows](const QString& name) {
      const QStringList cells = rows.value(name);
      // The last column read is 11, so a row needs at least 12 cells; a missing variable gives an
      // empty list and a failed comparison instead of an index out of range.
      return cells.size() < 12 ? QStringList() : QStringList{cells[6], cells[7], cells[10], cells[11]};
    };
    // FACTOR has no range and shows 0 for both limits, with -1 and -2 taken from notapp and
    // missing. ROOMS has a range but neither of those, so they show as 0. HH is a string and keeps
    // the four cells empty.
    QCOMPARE(numbers("FACTOR"), QStringList({"0", "0", "-1", "-2"}));
    QCOMPARE(numbers("ROOMS"), QStringList({"1", "12", "0", "0"}));
    QCOMPARE(numbers("HH"), QStringList({"", "", "", ""}));
    // The report is closed and the shared tree made the root again before this one is released, so
    // the global root does not point to freed entities.
    report->close();
    AdminGlobals::setRootEntity(tree_);
    vortest::admin::releaseTree(root);
  }

 private:
  // Runs while the test object is constructed, before initTestCase, so the root and the project
  // name are already set when the window starts.
  TVpEntity* tree_ = [] {
    TVpEntity* root = sampleTree();
    AdminGlobals::setRootEntity(root);
    AdminGlobals::setProjectFileName("/projects/census.vxp");
    return root;
  }();
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppVariablesReportTest)
#include "admin_app_variables_report_test.moc"
