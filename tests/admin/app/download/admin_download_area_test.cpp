// The download wizard's area page: the two radio buttons and the select filter they store, the
// selection file chosen or made in the selection builder over the generated census, the filter
// written in the expression builder (over the tree's entities in pre-order), and the messages of
// a dictionary that fails its check or cannot be read.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest/QtTest>

#include <memory>

#include "admin_download_fixture.h"
#include "admin_selection_builder.h"
#include "builders/expression_builder.h"
#include "admin_resources.h"
#include "gui_engine.h"
#include "preferences.h"
#include "vorengine/dictionary.h"

using namespace admindownload;
using vortest::gui::guiFixtureFolder;
using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Drives the area page, which has id 1, through widgets found by object name, then checks both
// what those widgets show and what the shared ConfigDb behind downloadDb() stores, since the two
// can differ. Answers to prompts are queued in prompter() before the action that raises them, and
// the check after a test fails if one is left over. The two builders open as separate top-level
// windows, so the tests reach them by scanning the application's windows and then act on them as a
// user would.
template <typename Window>
Window* openWindow() {
  // A builder is not handed back by the button that opens it, so it is looked up by type. The
  // visibility check skips a window that is closed but not yet destroyed; without a match the
  // result is null.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible()) return window;
  return nullptr;
}

QAction* actionNamed(QWidget* window, const char* name) {
  for (QAction* action : window->findChildren<QAction*>())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

}  // namespace

class DownloadAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    vortest::gui::ensureEngine();
  }
  // Runs after every test function and data row. A remaining answer means that an expected prompt
  // did not come.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void theRadioButtonsStoreTheSelectFilter() {
    Wizard wizard(guiFixtureFolder() + "/census.vxdb");
    auto* all = wizard.widget<QRadioButton>(1, "checkSelectAll");
    auto* file = wizard.widget<QRadioButton>(1, "checkSelectFile");
    auto* group = wizard.widget<QGroupBox>(1, "groupSelectFile");
    auto* field = wizard.widget<QLineEdit>(1, "txtNameFile");
    QVERIFY(!all->isChecked() && !file->isChecked());
    // The wizard is not shown here, so isVisible() would be false whatever the page did;
    // isHidden() tells whether the group itself was hidden.
    QVERIFY(group->isHidden());
    QVERIFY(!field->isEnabled());

    file->click();
    QVERIFY(!group->isHidden());
    QCOMPARE(downloadDb()->getSelectFilter(), QString("FILTER"));
    const QString chosen = guiFixtureFolder() + "/areas.json";
    // The answer has to be queued before the button is released, because the file dialog is
    // answered while the button's handler runs.
    prompter().answer(chosen, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("openFileName"));
      QCOMPARE(prompt.title, QString("Open Primary Database"));
      QCOMPARE(prompt.filters, QString("VorX Config (*.json *.JSON)"));
      QCOMPARE(prompt.folder, Preferences::instance()->getLastDirectoryDefault());
    });
    wizard.widget<QPushButton>(1, "btnNameFile")->released();
    QCOMPARE(field->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(downloadDb()->getFileFilter(), QDir::toNativeSeparators(chosen));

    all->click();
    QVERIFY(group->isHidden());
    QCOMPARE(field->text(), QString());
    QCOMPARE(downloadDb()->getSelectFilter(), QString("ALL"));
    // Going back to the whole database empties the field but keeps the stored path, so the select
    // filter, not the path, tells whether a file is in use.
    QCOMPARE(downloadDb()->getFileFilter(), QDir::toNativeSeparators(chosen));
  }

  void enteringThePageShowsTheConfiguration_data() {
    QTest::addColumn<QString>("selectFilter");
    QTest::addColumn<bool>("allChecked");
    QTest::addColumn<bool>("fileChecked");
    QTest::addColumn<QString>("shownFile");
    // The test stores /data/areas.json for each row, yet here the field is expected empty: the
    // path is shown only when the select filter is FILTER.
    QTest::newRow("whole database") << "ALL" << true << false << "";
    QTest::newRow("a selection file") << "FILTER" << false << true << "/data/areas.json";
    QTest::newRow("nothing chosen") << "" << false << false << "";
  }
  void enteringThePageShowsTheConfiguration() {
    QFETCH(QString, selectFilter);
    QFETCH(bool, allChecked);
    QFETCH(bool, fileChecked);
    QFETCH(QString, shownFile);
    Wizard wizard(guiFixtureFolder() + "/census.vxdb");
    downloadDb()->setSelectFilter(selectFilter);
    downloadDb()->setFileFilter("/data/areas.json");
    downloadDb()->setFilter("PERSON.AGE > 10");
    // The configuration was changed after the wizard was built, so the page is entered by hand to
    // make it read the new values.
    wizard.step2()->initializePage();
    QCOMPARE(wizard.widget<QRadioButton>(1, "checkSelectAll")->isChecked(), allChecked);
    QCOMPARE(wizard.widget<QRadioButton>(1, "checkSelectFile")->isChecked(), fileChecked);
    QCOMPARE(wizard.widget<QGroupBox>(1, "groupSelectFile")->isHidden(), !fileChecked);
    QCOMPARE(wizard.widget<QLineEdit>(1, "txtNameFile")->text(), shownFile);
    QCOMPARE(wizard.widget<QLineEdit>(1, "weightInput")->text(), QString("PERSON.AGE > 10"));
    QCOMPARE(downloadDb()->getFilter(), QString("PERSON.AGE > 10"));
  }

  void theExpressionBuilderFillsTheFilter() {
    Wizard wizard(guiFixtureFolder() + "/census.vxdb");
    wizard.widget<QPushButton>(1, "btnExpresion")->released();
    ExpressionBuilder* builder = openWindow<ExpressionBuilder>();
    QVERIFY(builder != nullptr);
    QCOMPARE(builder->windowModality(), Qt::ApplicationModal);
    QStringList names;
    for (const ExpressionEntity& entity : builder->entityList()) names << entity.name;
    QCOMPARE(names, QStringList({"CENSUS", "PROVINCE", "HOUSEHOLD", "DWELLING", "PERSON"}));
    builder->findChild<QPlainTextEdit*>()->setPlainText("PERSON.AGE > 17");
    QAction* save = actionNamed(builder, "actionSave");
    QVERIFY(save != nullptr);
    save->trigger();
    // Objects given to deleteLater() wait for an event loop that is not running here. Delivering
    // those events now makes the checks below run after such objects are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(wizard.widget<QLineEdit>(1, "weightInput")->text(), QString("PERSON.AGE > 17"));
    QCOMPARE(downloadDb()->getFilter(), QString("PERSON.AGE > 17"));
    // Back to the first page and forward again.
    wizard.step1()->initializePage();
    // Entering the page refills the field from the configuration, so the filter written by the
    // builder must have been stored there to survive.
    wizard.step2()->initializePage();
    QCOMPARE(wizard.widget<QLineEdit>(1, "weightInput")->text(), QString("PERSON.AGE > 17"));
    QCOMPARE(downloadDb()->getFilter(), QString("PERSON.AGE > 17"));
  }

  void theSelectionBuilderOpensOnTheDictionaryAndNamesTheFile() {
    const QString census = vortest::gui::guiGeneratedCensus(300);
    QVERIFY(!census.isEmpty());
    Wizard wizard(census);
    // Cleared first, so that the non-null check below proves the button loaded the dictionary
    // rather than finding one left by an earlier test.
    AdminGlobals::setEngineDictionary(nullptr);
    downloadDb()->setFileFilter("/kept/areas.json");
    wizard.widget<QPushButton>(1, "btnNew")->released();
    AdminSelectionBuilder* builder = openWindow<AdminSelectionBuilder>();
    QVERIFY(builder != nullptr);
    QVERIFY(AdminGlobals::getEngineDictionary() != nullptr);
    QCOMPARE(QString::fromStdString(AdminGlobals::getEngineDictionary()->name()).isEmpty(), false);
    QCOMPARE(builder->windowModality(), Qt::ApplicationModal);
    emit builder->selection("/made/areas.json");
    QCOMPARE(wizard.widget<QLineEdit>(1, "txtNameFile")->text(), QString("/made/areas.json"));
    // The builder's signal fills the field only: the path stored before the builder opened is
    // still the stored one.
    QCOMPARE(downloadDb()->getFileFilter(), QString("/kept/areas.json"));
    // Removes the window by hand, since a visible builder left behind would be found by the later
    // test that expects none.
    delete builder;
  }

  void aDictionaryThatFailsOpensNoBuilder_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("fails the check")
        << QStringLiteral(VOR_TEST_DATA_DIR "/admin/download/wrong_document_element.dicx") << "Invalid Dictionary";
    QTest::newRow("cannot be read") << guiFixtureFolder() + "/absent.vxdb" << "sending event";
  }
  void aDictionaryThatFailsOpensNoBuilder() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    // The prompt callback holds a copy of its captures, so the list is shared through a pointer
    // for the test to see what the callback adds.
    auto shown = std::make_shared<QStringList>();
    // The third page checks the dictionary too while the wizard is built.
    Wizard wizard(path, [=] { prompter().answer(QMessageBox::Ok); });
    // Waits up to 200 times 50 ms, or 10 seconds, for the prompt of the third page. The button's
    // own answer is queued after that, so the list receives just the message that the button
    // caused.
    for (int tries = 0; tries < 200 && prompter().answersLeft() > 0; ++tries) QTest::qWait(50);
    prompter().answer(QMessageBox::Ok, [=](const RecordedPrompt& prompt) { *shown << prompt.text; });
    wizard.widget<QPushButton>(1, "btnNew")->released();
    for (int tries = 0; tries < 200 && shown->isEmpty(); ++tries) QTest::qWait(50);
    QCOMPARE(shown->size(), 1);
    QVERIFY2(shown->first().contains(message), qPrintable(shown->first()));
    QVERIFY(openWindow<AdminSelectionBuilder>() == nullptr);
  }
};

VORX_GUI_TEST_MAIN(DownloadAreaTest)
#include "admin_download_area_test.moc"
