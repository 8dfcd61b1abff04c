// Both builders on screen in the administration tool's form: the expression builder over the
// admin records with an entity and a variable chosen, and the selection builder over the
// generated census with an expanded, partly marked tree.
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <QTreeView>
#include <QtTest/QtTest>

#include "../../../gui/builders/expression_builder_fixture.h"
#include "admin_builders_fixture.h"
#include "admin_resources.h"
#include "admin_expression_builder.h"
#include "admin_selection_builder.h"
#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "business/admin_globals.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "screenshot.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

class AdminBuildersScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // The tool's own icons, as the program registers them at start.
  void initTestCase() { vorxadmin::initResources(); }

  void theExpressionBuilderDraws() {
    adminbuilders::AdminTree tree;
    QPointer<ExpressionBuilder> builder = newAdminExpressionBuilder("PERSON.SEX = 1 AND", tree.entities);
    builder->show();
    QVERIFY(QTest::qWaitForWindowExposed(builder));
    auto* entities = builder->findChild<QListView*>("lvEntities");
    auto* variables = builder->findChild<QListView*>("lvVariables");
    builderfixture::click(entities, adminbuilders::kPersonRow);
    builderfixture::click(variables, 0);
    QVERIFY(vortest::gui::saveScreenshot(builder, "admin_expression_builder"));
    delete builder.data();
  }

  void theSelectionBuilderDraws() {
    const QString path = vortest::gui::guiGeneratedCensus(300);
    QVERIFY(!path.isEmpty());
    vortest::gui::ensureEngine();
    AdminGlobals::setEngineDictionary(vor::readDictionary(path.toStdString(), nullptr, true));
    QPointer<AdminSelectionBuilder> window = AdminSelectionBuilder::open(QString());
    QVERIFY(window != nullptr);
    SelectionBuilder& builder = *window->builder();
    const auto expand = [&builder](SelectionTreeUnit* unit) {
      builder.treeView()->setCurrentIndex(builder.indexOf(unit));
      for (QAction* action : builder.toolBar()->actions())
        if (action->objectName() == "actionExpand") action->setChecked(true);
    };
    expand(builder.topUnit());
    SelectionTreeUnit* first = builder.topUnit()->getChildren()->value(0);
    QVERIFY(first != nullptr);
    expand(first);
    builder.on_TreeViewDoubleClick(builder.indexOf(first->getChildren()->value(0)));
    builder.labelEdit()->setText("North");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(vortest::gui::saveScreenshot(window, "admin_selection_builder"));
    // Marks unsaved: closing asks nothing here, the window goes with the test.
    delete window.data();
    AdminGlobals::setEngineDictionary(nullptr);
  }
};

VORX_GUI_TEST_MAIN(AdminBuildersScreenshotTest)
#include "admin_builders_screenshot_test.moc"
