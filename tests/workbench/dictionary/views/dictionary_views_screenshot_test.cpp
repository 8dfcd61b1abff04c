// The main window drawn for review with the entity tree, the variables table and the
// information panel docked.
#include <QDockWidget>
#include <QFormLayout>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "main_window.h"
#include "screenshot.h"
#include "tvp_variable.h"
#include "views_fixture.h"
#include "vor_tree_view.h"
#include "vor_variables_table_view.h"

using namespace vortest::gui;

// Builds the main window with a tree, a filled variables table in a dock and the properties panel,
// then saves a picture of it. The only checks are that the panel opened and that the picture was
// saved; the look itself is left to a person.
class DictionaryViewsScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { startViews(); }

  void threeDocks() {
    TreeWindow tree([](TreeWindow& t) {
      for (const char* name : {"AGE", "SEX", "RELATION"}) {
        auto* variable = new TVpVariable();
        variable->setName(name);
        variable->setType("INTEGER");
        variable->setLabel(QString(name).toLower());
        t.a->getVariables()->append(variable);
      }
    });
    auto* table = new VorVariablesTableView(tree.window.get());
    table->setRootEntity(&tree.root);
    table->setEntity(tree.a);
    table->setVariables();
    auto* container = new QWidget();
    auto* layout = new QFormLayout(container);
    // The table supplies its own filter field, which is placed above it here.
    layout->addRow(table->filterEdit());
    layout->addRow(table);
    auto* dock = new QDockWidget("Variables");
    dock->setObjectName("Variables");
    dock->setWidget(container);
    tree.window->addLeftDockWidget(dock);
    tree.window->resize(1280, 720);
    tree.view->setCurrentIndex(tree.at({0, 0}));
    // F8 acts on the tree's current entry, so that is set first; the key opens the VarProperties
    // dock.
    QTest::keyClick(tree.view, Qt::Key_F8);
    QVERIFY(tree.window->hasDockWidget("VarProperties"));
    // Lets pending layout and paint events run, so that the docks are in place in the picture.
    QCoreApplication::processEvents();
    QVERIFY(saveScreenshot(tree.window.get(), "dictionary_views"));
  }
};

VORX_GUI_TEST_MAIN(DictionaryViewsScreenshotTest)
#include "dictionary_views_screenshot_test.moc"
