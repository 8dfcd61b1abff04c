// The main window drawn for review with an opened census: the entity tree, the variables of
// PERSON and both property docks tabbed with them.
#include <QDockWidget>
#include <QtTest/QtTest>

#include "document_fixture.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "screenshot.h"
#include "tfrm_dictionary.h"
#include "tvp_entity.h"
#include "vor_tree_view.h"
#include "vor_variables_table_view.h"

using namespace vortest::gui;

namespace {

// A dock that is already its window's last child ignores raise(): lowered first, it becomes the
// current tab of its group.
void bringForward(QDockWidget* dock) {
  dock->show();
  dock->lower();
  dock->raise();
}

}  // namespace

class DictionaryDocumentScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { startDocument(); }

  void docksOfAnOpenedCensus() {
    DocumentWindow fixture;
    fixture.window->resize(1280, 800);
    TfrmDictionary* document = fixture.open("legacy/census.dicx");
    QVERIFY(document != nullptr);
    document->treeView()->expandAll();
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    emit document->tableView()->selectedItem(fixture.variable("PERSON", "SEX"));
    QVERIFY(fixture.window->hasDockWidget("Entity Properties"));
    QVERIFY(fixture.window->hasDockWidget("Variable Properties"));
    QDockWidget* variableDock = fixture.docks("Variable Properties").first();
    bringForward(variableDock);
    QTest::qWait(100);
    QVERIFY(saveScreenshot(fixture.window.get(), "dictionary_document_variable"));
    emit document->treeView()->selectedEntity(fixture.entity("HOUSEHOLD"));
    QDockWidget* entityDock = fixture.docks("Entity Properties").first();
    bringForward(entityDock);
    QTest::qWait(100);
    QVERIFY(saveScreenshot(fixture.window.get(), "dictionary_document_entity"));
  }
};

VORX_GUI_TEST_MAIN(DictionaryDocumentScreenshotTest)
#include "dictionary_document_screenshot_test.moc"
