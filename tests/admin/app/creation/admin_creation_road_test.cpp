// The whole creation road: a project saved by the administration tool over a small CSV source
// becomes a database through the wizard, once over its four pages with one variable unticked and
// once from a loaded scheme with page 0's Run; each ends in the database and its report window,
// with nothing asked and nothing else written, the wizard closed and a new empty configuration.

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>

#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "business/run_creation_business.h"
#include "creation_fixture.h"
#include "gui_test_main.h"
#include "road_fixture.h"
#include "main_window.h"
#include "report_create_bdd.h"
#include "run_create_finish_page.h"
#include "runcreation.h"
#include "scratch_dir.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/tools.h"

using vortest::gui::prompter;

using roadtest::clickNext;
using roadtest::find;
using roadtest::settle;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class AdminCreationRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  void cleanupTestCase() { window_.reset(); }

  // The project as the tool saved it, with its source, lookup and an empty output folder.
  void init() {
    prompter().reset();
    scratch_ = std::make_unique<ScratchDir>();
    creationtest::installProject(*scratch_, "CSV", {}, true);
    QVERIFY(QFileInfo::exists(AdminGlobals::getProjectFileName()));
    QVERIFY(QFileInfo(out()).isDir());
  }

  void cleanup() {
    if (report_ != nullptr) report_->close();
    window_->closeRunCreationForm();
    settle();
    creationtest::releaseProject();
    scratch_.reset();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void overTheFourPages() {
    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    QVERIFY(wizard != nullptr);

    prompter().answer(out());
    QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnFindLocation"), Qt::LeftButton);
    clickNext(wizard);
    wizard->currentPage()->findChild<QLineEdit*>("txtFileDataSource")->setText(qs(scratch_->path("persons.csv")));
    clickNext(wizard);

    QWizardPage* variables = wizard->currentPage();
    vortest::gui::expectMessageHolding("All checked");
    QTest::mouseClick(variables->findChild<QPushButton*>("btnCheckAll"), Qt::LeftButton);
    auto* tree = variables->findChild<QTreeView*>("treeViewEntities");
    tree->setCurrentIndex(find(tree->model(), "PERSON"));
    auto* table = variables->findChild<QTableView*>("tableViewVariables");
    const QModelIndex name = find(table->model(), "NAME");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name.sibling(name.row(), 1)).center());
    clickNext(wizard);

    QCOMPARE(wizard->currentId(), int(Runcreation::FinishPage));
    auto* finish = static_cast<RunCreateFinishPage*>(wizard->currentPage());
    QTest::mouseClick(finish->findChild<QPushButton*>("btnFinishRun"), Qt::LeftButton);
    report_ = finish->lastReport();
    checkTheRoadsEnd(wizard, "country");
  }

  // Run right after Load Scheme creates what the scheme says: its entities reach the marks first.
  void fromALoadedSchemeWithPageZerosRun() {
    auto* config = new Config();
    config->getDataBase()->setName("mini");
    config->getDataBase()->setFolder(out());
    config->getDataBase()->setSourceFile(qs(scratch_->path("persons.csv")));
    for (const char* entityName : {"COUNTRY", "PROV", "HOUSEHOLD", "PERSON"}) {
      auto* entity = new ConfigEntities();
      entity->setName(entityName);
      const bool person = QString(entityName) == "PERSON";
      entity->setAllVariables(!person);
      if (person)
        for (const char* kept : {"AGE", "SEX", "INCOME"}) entity->addVariables(kept);
      config->addEntities(entity);
    }
    const QString scheme = qs(scratch_->write(
        "scheme.json", RunCreationBusiness().exportConfigToJson(config).toJson().toStdString()));
    vortest::admin::releaseTree(config);

    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    QWizardPage* parameters = wizard->currentPage();
    prompter().answer(scheme);
    QTest::mouseClick(parameters->findChild<QPushButton*>("btnLoadScheme"), Qt::LeftButton);
    QCOMPARE(vortest::gui::shownMessages(), QStringList());
    QTest::mouseClick(parameters->findChild<QPushButton*>("btnRunScheme"), Qt::LeftButton);
    // The run went through page 0's own hidden finish page: its report is the one window open.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* report = qobject_cast<ReportCreateBdd*>(widget); report != nullptr && report->isVisible())
        report_ = report;
    checkTheRoadsEnd(wizard, "mini");
  }

 private:
  QString out() const { return qs(scratch_->path("out")); }

  void checkTheRoadsEnd(const QPointer<Runcreation>& wizard, const QString& name) {
    QStringList prompts;
    for (const auto& prompt : prompter().prompts())
      prompts << prompt.kind + ": " + prompt.text + " " + prompt.informativeText;
    QVERIFY2(report_ != nullptr && report_->isVisible(), qPrintable(prompts.join("\n")));
    // Exporting the report is the user's choice from its window: no copy of it is made unasked.
    QCOMPARE(QDir(out()).entryList({"*.xlsx", "*.html", "*.csv", "*.pdf", "*.txt"}, QDir::Files), QStringList());
    settle();
    QVERIFY(wizard == nullptr);
    const Config* config = AdminGlobals::getConfigCreation();
    QVERIFY(config != nullptr);
    QVERIFY(config->getDataBase()->getName().isEmpty());
    QVERIFY(config->getEntities()->isEmpty());

    // The database takes the configured name in lower case.
    const QString path = out() + "/" + name + ".vxdb";
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    std::shared_ptr<TVorDictionary> database = vor::readDictionary(path.toStdString(), nullptr, true);
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"PROV", 2}, {"HOUSEHOLD", 3}, {"PERSON", 5}};
    for (const auto& [entity, count] : expected) {
      QVERIFY2(database->findEntity(entity) != nullptr, entity.c_str());
      QCOMPARE(database->findEntity(entity)->recordCount(false), count);
    }
    const QString schema = qs(vor::tools::db_dumpSchema(database->findEntity("PERSON")));
    // NAME, unticked or left out of the scheme, has no column.
    QCOMPARE(schema, QString("age: int64 not null\nsex: bool not null\nincome: double not null\n"));
  }

  std::unique_ptr<ScratchDir> scratch_;
  std::unique_ptr<MainWindow> window_;
  QPointer<ReportCreateBdd> report_;
};

VORX_GUI_TEST_MAIN(AdminCreationRoadTest)
#include "admin_creation_road_test.moc"
