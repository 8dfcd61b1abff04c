// The create-database wizard's first two pages: where the database goes ("...", a typed project
// path, a loaded scheme with each of its refusals) and the source data file (taken from CSV, SPSS
// and STATA sources and shown, chosen with "..." among files of the source's kind, Next only when
// the field names a file).

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "creation_fixture.h"
#include "gui_test_main.h"
#include "preferences.h"
#include "runcreation.h"
#include "scratch_dir.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Looks the configuration up on every call, since loading a scheme puts another Config in the
// application state and a kept pointer would still mean the old one.
ConfigDb* creationDb() { return AdminGlobals::getConfigCreation()->getDataBase(); }

// Finds the button by its object name. A missing button fails the test but returns from this
// helper alone, so the caller's next lines still run.
void click(QWidget* page, const char* button) {
  auto* target = page->findChild<QPushButton*>(button);
  QVERIFY2(target != nullptr, button);
  QTest::mouseClick(target, Qt::LeftButton);
}

}  // namespace

// Every test function and data row gets a new wizard over a newly installed project, while the
// scratch folder is shared by them all. Answers to prompts are queued before the action that opens
// them, and cleanup checks that each was used.
class AdminCreationPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
  }

  void init() {
    prompter().reset();
    creationtest::installProject(scratch_);
    wizard_ = std::make_unique<Runcreation>();
    wizard_->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard_.get()));
    // Looked up again each time because the field belongs to the wizard, which cleanup destroys.
    location_ = wizard_->page(Runcreation::ParametersPage)->findChild<QLineEdit*>("txtLocation");
  }

  // The wizard goes before the project it works on. The answer count is checked last, because a
  // failing QCOMPARE returns and would skip any release placed after it.
  void cleanup() {
    wizard_.reset();
    creationtest::releaseProject();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void aNewConfigurationGeneratesBoth() {
    QVERIFY(AdminGlobals::getConfigCreation() != nullptr);
    QCOMPARE(creationDb()->getGenerationType(), QString("both"));
    QVERIFY(location_->text().isEmpty());
    // An empty location does not hold Next back on this page.
    QVERIFY(wizard_->button(QWizard::NextButton)->isEnabled());
  }

  // "..." names the database after the root entity and shows the folder; finishing an edit of
  // that same text then reads it as a project path, one folder up.
  void findLocationTakesTheRootEntityName() {
    // The blanks around the name show that it is trimmed: "  COUNTRY " must give "COUNTRY" and
    // "COUNTRY.prjX".
    AdminGlobals::getRootEntity()->setName("  COUNTRY ");
    const QString folder = qs(scratch_.path()) + "/census";
    QDir().mkpath(folder);
    prompter().answer(folder, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("existingDirectory"));
      QCOMPARE(prompt.title, QString("Open Directory"));
      QVERIFY(prompt.folder.isEmpty());
    });
    click(wizard_->page(Runcreation::ParametersPage), "btnFindLocation");
    QCOMPARE(creationDb()->getName(), QString("COUNTRY"));
    QCOMPARE(creationDb()->getProject(), QString("COUNTRY.prjX"));
    QCOMPARE(creationDb()->getFolder(), folder);
    QCOMPARE(location_->text(), folder);

    // Return finishes the edit. The text ends in "/census", so that last part becomes the name and
    // the scratch folder, one level up, becomes the folder.
    QTest::keyClick(location_, Qt::Key_Return);
    QCOMPARE(creationDb()->getName(), QString("census"));
    QCOMPARE(creationDb()->getProject(), QString("census.prjX"));
    QCOMPARE(creationDb()->getFolder(), qs(scratch_.path()));

    // A cancelled chooser changes nothing.
    prompter().answer(QString());
    click(wizard_->page(Runcreation::ParametersPage), "btnFindLocation");
    QCOMPARE(creationDb()->getName(), QString("census"));
  }

  // The name is cut at the first dot, so "survey.2020.prjX" gives "survey" and the project
  // "survey.prjX". A relative path is resolved against the current directory. The last row expects
  // the values that the test sets before typing.
  void typedLocations_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("folder");
    QTest::newRow("two dots") << "/out/survey.2020.prjX" << "survey" << "survey.prjX" << "/out";
    QTest::newRow("no suffix") << "/out/deep/plain" << "plain" << "plain.prjX" << "/out/deep";
    QTest::newRow("relative") << "rel/census.prjX" << "census" << "census.prjX" << QDir::currentPath() + "/rel";
    QTest::newRow("empty text changes nothing") << "" << "kept" << "kept.prjX" << "/kept";
  }
  void typedLocations() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, project);
    QFETCH(QString, folder);
    creationDb()->setName("kept");
    creationDb()->setProject("kept.prjX");
    creationDb()->setFolder("/kept");
    // Leaves the field empty for the typing, and makes its text change in the row that types
    // nothing, so that row covers a field emptied by the user and not one never touched.
    location_->setText("something");
    location_->clear();
    QTest::keyClicks(location_, typed);
    QTest::keyClick(location_, Qt::Key_Return);
    QCOMPARE(creationDb()->getName(), name);
    QCOMPARE(creationDb()->getProject(), project);
    QCOMPARE(creationDb()->getFolder(), folder);
  }

  // Next waits for the page to be shown or its text to change, whatever the text.
  void nextFollowsTheLocationText() {
    QAbstractButton* next = wizard_->button(QWizard::NextButton);
    // Switched off by hand, so that finding it enabled afterwards can come from nothing but the
    // change of text. The same is done again before the field is cleared.
    next->setEnabled(false);
    location_->setText("x");
    QVERIFY(next->isEnabled());
    next->setEnabled(false);
    location_->clear();
    QVERIFY(next->isEnabled());
  }

  // Each row breaks one condition: the text must parse, hold an object, not be empty, and carry
  // the type "config" in exactly that case. Empty content stands for a file that does not exist,
  // which gives the same message as broken JSON.
  void schemeRefusals_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("no JSON") << QByteArray("{\"type\": ") << "Failed to create JSON doc.";
    QTest::newRow("missing file") << QByteArray() << "Failed to create JSON doc.";
    QTest::newRow("an array") << QByteArray("[{\"type\": \"config\"}]") << "JSON is not an object.";
    QTest::newRow("an empty object") << QByteArray("{}") << "JSON object is empty.";
    QTest::newRow("no type") << QByteArray("{\"database\": {}}") << "The file does not correspond to a schema";
    QTest::newRow("another type") << QByteArray("{\"type\": \"configDownload\"}")
                                  << "The file does not correspond to a schema";
    QTest::newRow("letter case counts") << QByteArray("{\"type\": \"Config\"}")
                                        << "The file does not correspond to a schema";
  }
  void schemeRefusals() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // The folder is shared between rows, so "absent.json" must stay a name that no test writes.
    const QString path = content.isEmpty() ? qs(scratch_.path("absent.json"))
                                           : qs(scratch_.write("scheme.json", content.toStdString()));
    // Compared by address below: a refused scheme must leave the very same Config object
    // installed, not an equal copy.
    Config* before = AdminGlobals::getConfigCreation();
    location_->setText("kept");
    prompter().answer(path, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Open file Run Creation"));
      QCOMPARE(prompt.filters, QString("Project (*.json *.JSON)"));
    });
    // Second in the queue, since the file chooser opens first and the message box follows once the
    // file has been refused.
    prompter().answer(QMessageBox::Ok, [message](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("message"));
      QCOMPARE(prompt.text, message);
      QCOMPARE(prompt.icon, QMessageBox::NoIcon);
    });
    click(wizard_->page(Runcreation::ParametersPage), "btnLoadScheme");
    QCOMPARE(AdminGlobals::getConfigCreation(), before);
    QCOMPARE(location_->text(), QString("kept"));
    // The chosen file's folder is remembered even though the scheme was refused.
    QCOMPARE(Preferences::instance()->getLastDirectoryDefault(), qs(scratch_.path()));
  }

  // A good scheme replaces the configuration; the location shows only when it names both the
  // folder and the database, and only then is the scheme checked: a box only for problems.
  void aSchemeReplacesTheConfiguration_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("extraEntity");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("messages");
    const QString both = R"("name": " mini ", "folder": "FOLDER", "sourceFile": "SOURCE")";
    QTest::newRow("folder and name") << both << "" << true << QStringList();
    QTest::newRow("an unknown entity") << both << R"(, {"name": "DEATH"})" << true
                                       << QStringList({"Validation errors"});
    // Carries the same unknown entity as the row above but expects no message, which shows that
    // the check was not run.
    QTest::newRow("no name, no check") << R"("folder": "FOLDER", "sourceFile": "SOURCE")" << R"(, {"name": "DEATH"})"
                                       << false << QStringList();
  }
  void aSchemeReplacesTheConfiguration() {
    QFETCH(QString, database);
    QFETCH(QString, extraEntity);
    QFETCH(bool, shown);
    QFETCH(QStringList, messages);
    const QString folder = qs(scratch_.path());
    const QString source = folder + "/persons.csv";
    // Replaces in place, so `database` holds real paths before it goes into the scheme text. The
    // placeholders are needed because the rows do not use the scratch folder.
    database.replace("FOLDER", folder).replace("SOURCE", source);
    // The type is written " config " with blanks and is still accepted, although a different
    // letter case is refused. %1 takes the database fields and %2 the optional fifth entity.
    const QString scheme = QString(R"({"type": " config ", "database": {%1},
        "options": {"createNoRanges": true},
        "entities": [{"name": "COUNTRY", "allVariables": true}, {"name": "PROV", "allVariables": true},
                     {"name": "HOUSEHOLD", "allVariables": true}, {"name": "PERSON", "allVariables": true}%2]})")
                               .arg(database, extraEntity);
    const QString path = qs(scratch_.write("good.json", scheme.toStdString()));
    // The configuration starts with "both" and the scheme gives no generation type. Finding it
    // empty after the load proves that the old configuration was replaced, not merged into.
    QCOMPARE(creationDb()->getGenerationType(), QString("both"));
    location_->setText("kept");
    prompter().answer(path);
    // One Ok for each expected box; the row without problems queues none.
    for (int i = 0; i < messages.size(); ++i) prompter().answer(QMessageBox::Ok);
    click(wizard_->page(Runcreation::ParametersPage), "btnLoadScheme");
    QCOMPARE(vortest::gui::shownMessages(), messages);
    Config* loaded = AdminGlobals::getConfigCreation();
    QVERIFY(loaded->getDataBase()->getGenerationType().isEmpty());
    QCOMPARE(loaded->getDataBase()->getFolder(), folder);
    QCOMPARE(loaded->getDataBase()->getSourceFile(), source);
    QVERIFY(loaded->getOptions()->getCreateNoRanges());
    // The unknown entity is reported but kept: four entities in the scheme, five with DEATH.
    QCOMPARE(loaded->getEntities()->size(), extraEntity.isEmpty() ? 4 : 5);
    // The field shows the trimmed name, "/mini.prjX", while the configuration keeps " mini " with
    // its blanks.
    QCOMPARE(location_->text(), shown ? folder + "/mini.prjX" : QString("kept"));
    // Showing the location is no finished edit: the name stays as the scheme wrote it.
    QCOMPARE(loaded->getDataBase()->getName(), shown ? QString(" mini ") : QString());
  }

  // The field shows the file the run will read: the data source's for CSV, SPSS and STATA, the
  // configuration's (a scheme's) for CSPro; "..." lists the files of that kind.
  void sourceFileFromTheDataSource_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("filter");
    QTest::newRow("CSV") << "CSV" << true << "CSV Files (*.csv *.CSV)";
    QTest::newRow("SPSS") << "SPSS" << true << "SPSS Files (*.sav *.SAV)";
    QTest::newRow("STATA") << "STATA" << true << "STATA Files (*.dta *.DTA)";
    QTest::newRow("CSPRO") << "CSPRO" << false << "Project (*.dat *.DAT)";
  }
  void sourceFileFromTheDataSource() {
    QFETCH(QString, type);
    QFETCH(bool, taken);
    QFETCH(QString, filter);
    Datasource* source = creationtest::projectSource();
    source->setType(type);
    // The same .sav file serves every row, so the outcome depends on the source's type and not on
    // the file's suffix.
    source->setFile(qs(scratch_.write("survey.sav", "x")));
    // Set before next(), because entering the page is what overwrites it. For CSPRO it must
    // survive.
    creationDb()->setSourceFile("/from/scheme.dat");
    wizard_->next();
    QCOMPARE(wizard_->currentId(), int(Runcreation::DataSourcePage));
    const QString expected = taken ? qs(scratch_.path("survey.sav")) : QString("/from/scheme.dat");
    QCOMPARE(creationDb()->getSourceFile(), expected);
    QCOMPARE(wizard_->currentPage()->findChild<QLineEdit*>("txtFileDataSource")->text(), expected);
    // `taken` serves for Next as well: the source's file was just written, while the scheme's path
    // names no file made here.
    QCOMPARE(wizard_->button(QWizard::NextButton)->isEnabled(), taken);

    // The chooser is cancelled, so this checks the filter offered and, below, that the source file
    // stays as it was.
    prompter().answer(QString(), [filter](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.filters, filter + ";;All Files (*)");
    });
    click(wizard_->currentPage(), "btnOpenDataSource");
    QCOMPARE(creationDb()->getSourceFile(), expected);
  }

  // "..." fills the field, its tool tip, the configuration and the default folder; a typed path
  // is the configuration's source file too, and Next follows whether it names a file (a folder
  // is none); the project's file comes back when the page is entered again.
  void dataFileChoiceAndNext() {
    wizard_->next();
    QWizardPage* page = wizard_->currentPage();
    auto* field = page->findChild<QLineEdit*>("txtFileDataSource");
    QAbstractButton* next = wizard_->button(QWizard::NextButton);
    QCOMPARE(field->text(), qs(scratch_.path("persons.csv")));
    QVERIFY(next->isEnabled());

    QDir().mkpath(qs(scratch_.path()) + "/picked");
    // Lies one level below the scratch folder, so that the change of the default folder can be
    // seen.
    const QString picked = qs(scratch_.write("picked/other.csv", "1\n"));
    prompter().answer(picked, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("openFileName"));
      QCOMPARE(prompt.title, QString("Select data file"));
      QCOMPARE(prompt.filters, QString("CSV Files (*.csv *.CSV);;All Files (*)"));
      QCOMPARE(prompt.folder, Preferences::instance()->getLastDirectoryDefault());
    });
    click(page, "btnOpenDataSource");
    QCOMPARE(field->text(), picked);
    QCOMPARE(field->toolTip(), picked);
    QCOMPARE(creationDb()->getSourceFile(), picked);
    QCOMPARE(Preferences::instance()->getLastDirectoryDefault(), qs(scratch_.path()) + "/picked");
    QVERIFY(next->isEnabled());

    // Each text differs from the one before it, so every step is a real change. The existing file
    // comes last to show Next coming back on after three refusals.
    const struct {
      QString typed;
      bool exists;
    } paths[] = {
        {qs(scratch_.path()) + "/nothing.csv", false}, {qs(scratch_.path()), false}, {"", false}, {picked, true}};
    for (const auto& path : paths) {
      field->setText(path.typed);
      QCOMPARE(next->isEnabled(), path.exists);
      // The configuration takes the text even when it names no file; Next is what stops the user
      // there.
      QCOMPARE(creationDb()->getSourceFile(), path.typed);
    }

    // The field holds the picked file at this point, so finding persons.csv afterwards shows that
    // entering the page discards the user's choice.
    wizard_->back();
    wizard_->next();
    QCOMPARE(creationDb()->getSourceFile(), qs(scratch_.path("persons.csv")));
    QCOMPARE(field->text(), qs(scratch_.path("persons.csv")));
  }

 private:
  ScratchDir scratch_;
  std::unique_ptr<Runcreation> wizard_;
  // Owned by the wizard; valid from init until cleanup resets it.
  QLineEdit* location_ = nullptr;
};

VORX_GUI_TEST_MAIN(AdminCreationPagesTest)
#include "admin_creation_pages_test.moc"
