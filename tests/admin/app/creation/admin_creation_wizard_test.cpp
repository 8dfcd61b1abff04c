// The create-database wizard as a whole: how the main window opens it (refused for a data source
// without a file, opened also without a project), the walk over its pages, what Cancel, Finish
// and a plain close leave of the configuration and the marks, the guards without a dictionary,
// and the move rule that keeps it over the main window.

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "creation_fixture.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "runcreation.h"
#include "scratch_dir.h"

using vortest::gui::prompter;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Marks {
  bool compound;
  bool sequence;
  bool sdc;
  QString recType;
  int checked;
  int level;
};

// The marks of PERSON and of its first variable.
Marks personMarks() {
  const TVpEntity* person = creationtest::entityNamed("PERSON");
  const TVpVariable* age = person->getVariables()->at(0);
  return {person->getCompound(), person->getSequence(), person->getSdc(), person->getRecType(), age->getChecked(),
          age->getLevel()};
}

void setPersonMarks() {
  TVpEntity* person = creationtest::entityNamed("PERSON");
  person->setCompound(true);
  person->setSequence(true);
  person->setSdc(true);
  person->setRecType("P");
  person->getVariables()->at(0)->setChecked(1);
  person->getVariables()->at(0)->setLevel(2);
  creationtest::entityNamed("HOUSEHOLD")->getVariables()->at(1)->setChecked(1);
}

}  // namespace

class AdminCreationWizardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
    window_->setGeometry(100, 100, 800, 600);
  }

  void cleanupTestCase() { window_.reset(); }

  void init() { prompter().reset(); }

  void cleanup() {
    window_->closeRunCreationForm();
    settle();
    creationtest::releaseProject();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theWizardAndItsPages() {
    Runcreation wizard;
    QCOMPARE(wizard.windowTitle(), QString("Database Generation"));
    QCOMPARE(wizard.size(), QSize(650, 600));
    QVERIFY(wizard.isModal());
    QVERIFY(wizard.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!(wizard.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    QCOMPARE(wizard.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    const QStringList titles{"Step 1 - Define database parameters", "Step 2 - Define Input File",
                             "Step 3 - Select Entities/Variables", "Finish - Generate Database"};
    QCOMPARE(wizard.pageIds(), QList<int>({0, 1, 2, 3}));
    for (int id = 0; id < titles.size(); ++id) QCOMPARE(wizard.page(id)->title(), titles.at(id));
  }

  void aDataSourceWithoutFileIsRefused() {
    creationtest::installProject(scratch_);
    creationtest::projectSource()->setFile(QString());
    vortest::gui::expectMessageHolding("The dataset properties file does not exist.");
    window_->runCreationForm();
    QVERIFY(window_->creationWizard() == nullptr);
    QVERIFY(AdminGlobals::getConfigCreation() == nullptr);
  }

  // Main window to the last page: Next off at first, then on as each page allows.
  void theWalk() {
    creationtest::installProject(scratch_);
    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    QVERIFY(wizard != nullptr && wizard->isVisible());
    QAbstractButton* next = wizard->button(QWizard::NextButton);
    QVERIFY(!next->isEnabled());
    wizard->currentPage()->findChild<QLineEdit*>("txtLocation")->setText(qs(scratch_.path()) + "/mini.prjX");
    QVERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard->currentId(), 1);
    // The CSV source's own file, which the run reads, is there.
    auto* dataFile = wizard->currentPage()->findChild<QLineEdit*>("txtFileDataSource");
    QCOMPARE(dataFile->text(), qs(scratch_.path("persons.csv")));
    QVERIFY(next->isEnabled());
    dataFile->clear();
    QVERIFY(!next->isEnabled());
    dataFile->setText(qs(scratch_.path("persons.csv")));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard->currentId(), 2);
    auto* tree = wizard->currentPage()->findChild<QTreeView*>("treeViewEntities");
    QCOMPARE(tree->model()->index(0, 0).data().toString(), QString("COUNTRY"));
    QVERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard->currentId(), 3);
  }

  // Cancel and Finish clear the configuration and reset every mark but SDC; a close by the title
  // bar keeps both, and the next wizard takes the configuration over with an empty location.
  void whatTheEndsLeave_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("clears");
    QTest::newRow("Cancel") << "cancel" << true;
    QTest::newRow("Finish") << "finish" << true;
    QTest::newRow("title-bar close") << "close" << false;
  }
  void whatTheEndsLeave() {
    QFETCH(QString, end);
    QFETCH(bool, clears);
    creationtest::installProject(scratch_);
    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    Config* config = AdminGlobals::getConfigCreation();
    QVERIFY(config != nullptr);
    config->getDataBase()->setName("mini");
    setPersonMarks();
    if (end == "cancel") {
      QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
    } else if (end == "finish") {
      while (wizard->currentId() != Runcreation::FinishPage) wizard->next();
      QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
    } else {
      wizard->close();
    }
    settle();
    QVERIFY(wizard == nullptr);
    const Marks marks = personMarks();
    QVERIFY(marks.sdc);
    if (clears) {
      QVERIFY(AdminGlobals::getConfigCreation() == nullptr);
      QVERIFY(!marks.compound && !marks.sequence && marks.recType.isEmpty());
      QCOMPARE(marks.checked, 0);
      QCOMPARE(marks.level, 1);
      QCOMPARE(creationtest::entityNamed("HOUSEHOLD")->getVariables()->at(1)->getChecked(), 0);
      return;
    }
    QCOMPARE(AdminGlobals::getConfigCreation(), config);
    QVERIFY(marks.compound && marks.sequence && marks.recType == "P");
    QCOMPARE(marks.checked, 1);
    QCOMPARE(marks.level, 2);
    window_->runCreationForm();
    QVERIFY(window_->creationWizard()->currentPage()->findChild<QLineEdit*>("txtLocation")->text().isEmpty());
    QCOMPARE(AdminGlobals::getConfigCreation(), config);
    QCOMPARE(config->getDataBase()->getName(), QString("mini"));
  }

  // Without a project the wizard opens; "..." and Run refuse with the shell's text, the source
  // page leaves the configuration alone, the variables page is off and Cancel resets nothing.
  void withoutAProject() {
    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    QVERIFY(wizard != nullptr);
    QWizardPage* parameters = wizard->page(Runcreation::ParametersPage);
    for (const char* button : {"btnFindLocation", "btnRunScheme"}) {
      prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.kind, QString("message"));
        QCOMPARE(prompt.text, QString("Please load a dictionary."));
      });
      QTest::mouseClick(parameters->findChild<QPushButton*>(button), Qt::LeftButton);
      QCOMPARE(prompter().answersLeft(), 0);
    }
    QVERIFY(!wizard->page(Runcreation::VariablesPage)->isEnabled());
    AdminGlobals::getConfigCreation()->getDataBase()->setSourceFile("/kept.dat");
    wizard->next();
    QCOMPARE(wizard->currentId(), 1);
    QCOMPARE(AdminGlobals::getConfigCreation()->getDataBase()->getSourceFile(), QString("/kept.dat"));
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    QVERIFY(wizard->currentPage()->findChild<QTreeView*>("treeViewEntities")->model() == nullptr);
    wizard->cancelWizard();
    QVERIFY(AdminGlobals::getConfigCreation() == nullptr);
  }

  // Past the right edge it steps back 10 pixels per move; above the top, or as tall as the main
  // window, it sits on the top edge.
  void theWizardStaysOverTheMainWindow() {
    Runcreation wizard;
    wizard.resize(200, 100);
    const QRect frame(window_->pos(), window_->size());
    const QPoint right(frame.right() - 50, frame.y() + 50);
    QMoveEvent past(right, QPoint());
    QApplication::sendEvent(&wizard, &past);
    QCOMPARE(wizard.pos(), right - QPoint(10, 0));
    const QPoint above(frame.x() + 100, frame.y() - 30);
    QMoveEvent high(above, QPoint());
    QApplication::sendEvent(&wizard, &high);
    QCOMPARE(wizard.pos(), QPoint(above.x(), frame.y()));
    // As tall as the main window and dropped lower, it sits on the top edge, not above it.
    wizard.resize(650, frame.height());
    const QPoint lower(frame.x() + 20, frame.y() + 112);
    QMoveEvent low(lower, QPoint());
    QApplication::sendEvent(&wizard, &low);
    QCOMPARE(wizard.pos(), QPoint(lower.x(), frame.y()));
  }

 private:
  ScratchDir scratch_;
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminCreationWizardTest)
#include "admin_creation_wizard_test.moc"
