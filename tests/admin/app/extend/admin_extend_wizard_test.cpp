// The extend wizard on the fixture databases: the census as primary, the generated census and the
// legacy census as secondaries. Page 0 waits for the secondary database, the right tree follows
// each choice, a drop moves an entity into the left tree and into step 3, Finish and Cancel, an
// unreadable primary, and the marks of step 3.

#include <QtTest/QtTest>

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>

#include <memory>

#include "business/admin_globals.h"
#include "extend_step1.h"
#include "extend_step2.h"
#include "extend_step3.h"
#include "extend_wizard.h"
#include "filedialog/vortab_file_dialog.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/config.h"
#include "model/config_tools_extend.h"
#include "model/tvp_entity.h"
#include "ribbon/tab_toolbar.h"
#include "scratch_dir.h"
#include "tools_tool_bar.h"

using vortest::gui::prompter;
using vortest::gui::shownMessages;

namespace {

QString census() { return vortest::gui::guiFixtureFolder() + "/census.vxdb"; }
QString legacy() { return vortest::gui::guiFixtureFolder() + "/legacy/census.dicx"; }

// A wizard on `primary`, shown, that goes when the test ends unless it went by itself.
struct Wizard {
  // Turns null by itself when the wizard is deleted on closing, so tests can ask isNull() and the
  // destructor never deletes a wizard twice.
  QPointer<ExtendWizard> window;

  // The answer is queued before selectOpenFile asks for it. The file dialog ends with this
  // constructor while the wizard lives on, so the wizard must have taken what it needs from it by
  // then.
  explicit Wizard(const QString& primary) {
    VortabFileDialog dialog("Open Dictionary", "DEFAULT");
    prompter().answer(primary);
    dialog.selectOpenFile(true);
    window = new ExtendWizard(nullptr, dialog);
    window->show();
  }
  ~Wizard() { delete window.data(); }
  ExtendWizard* operator->() const { return window; }

  // Queues the path first, because click() runs the button's handler before it returns. An empty
  // path plays the part of a cancelled choice.
  void chooseSecondary(const QString& path) const {
    prompter().answer(path);
    window->step1()->findChild<QPushButton*>("btnSecondaryDb")->click();
  }
  // Asks the view for its model on each call. A legacy primary gets its tree only after its check,
  // and the right tree gets another model after a drop, so a pointer kept by a test can be out of
  // date.
  QAbstractItemModel* left() const { return window->step2()->primaryTree()->model(); }
  QAbstractItemModel* right() const { return window->step2()->secondaryTree()->model(); }
  // Gives an empty string while no secondary tree exists, so tests can compare the root before and
  // after a choice without testing for null.
  QString rightRoot() const { return right() == nullptr ? QString() : right()->index(0, 0).data().toString(); }
};

// Searches depth first, a node before its children and those before its next sibling, and returns
// the first match. An invalid parent means the top level, and an invalid result means the name is
// nowhere in the model.
QModelIndex find(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = {}) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    if (index.data().toString() == name) return index;
    const QModelIndex below = find(model, name, index);
    if (below.isValid()) return below;
  }
  return {};
}

// Only nodes with children are asked, since a leaf has nothing to expand. A model without rows
// therefore counts as expanded, so callers check the root's name as well.
bool allExpanded(const QTreeView* view, const QModelIndex& parent = {}) {
  for (int row = 0; row < view->model()->rowCount(parent); ++row) {
    const QModelIndex index = view->model()->index(row, 0, parent);
    if (view->model()->rowCount(index) > 0 && (!view->isExpanded(index) || !allExpanded(view, index))) return false;
  }
  return true;
}

// The name and checksum of every file below `folder`.
QMap<QString, QByteArray> contentsOf(const QString& folder) {
  // A map sorted by file name makes two snapshots comparable whatever order the iterator delivers.
  // An added, removed or changed file each makes them differ.
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    // A file that cannot be opened gets no entry, so one that becomes unreadable between two
    // snapshots shows up as a difference.
    if (file.open(QIODevice::ReadOnly))
      files.insert(file.fileName(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
  }
  return files;
}

QList<QMenu*> shownMenus() {
  QList<QMenu*> menus;
  // An open popup menu is a top-level widget, so it is found here without a pointer from the page
  // that opened it.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(top); menu != nullptr && menu->isVisible()) menus << menu;
  return menus;
}

// The names and marks of the table's rows as shown.
QStringList rows(const QTableView* table) {
  QStringList shown;
  const QAbstractItemModel* model = table->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    // Column 0 carries both the name and the check state: a marked INCOME reads "INCOME+", an
    // unmarked one "INCOME".
    shown << index.data().toString() + (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : "");
  }
  return shown;
}

// Clicks in column 1, away from the check state in column 0, so the toggle has to come from the
// row click. visualRect is in viewport coordinates, which is why the viewport gets the click;
// `row` counts as the view shows it, after sorting.
void clickRow(QTableView* table, int row) {
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 1)).center());
}

}  // namespace

// Each test builds its own Wizard, but all of them share the prompter's queue and the state behind
// AdminGlobals, so what one test leaves there can reach the next.
class AdminExtendWizardTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    // The count is taken before reset() and compared after it. QCOMPARE returns on failure, so
    // comparing first would skip the reset and hand the leftover answers to the next test.
    const int unused = prompter().answersLeft();
    prompter().reset();
    QCOMPARE(unused, 0);
  }

  void nextWaitsForTheSecondaryDatabase() {
    Wizard wizard(census());
    QCOMPARE(wizard->windowTitle(), QString("VorX Extend Tools"));
    QCOMPARE(wizard->currentId(), 0);
    // findChild compares object names literally, so the spelling has to be the widget's own; any
    // other gives null, which the next line would dereference.
    auto* name = wizard->step1()->findChild<QLineEdit*>("txtNameSecodaryDb");
    QVERIFY(!name->isEnabled());
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    // A cancelled choice and a file of another kind change nothing.
    for (const QString& choice : {QString(), QString("/d/x.json"), QString("/d/x.dicx.bak")}) {
      wizard.chooseSecondary(choice);
      QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    }
    QCOMPARE(shownMessages(), QStringList());
    QCOMPARE(wizard.left()->index(0, 0).data().toString(), QString("CENSUS"));
    QVERIFY(wizard.right() == nullptr);

    wizard.chooseSecondary(vortest::gui::guiGeneratedCensus(300));
    QVERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    QCOMPARE(name->text(), vortest::gui::guiGeneratedCensus(300));
    QCOMPARE(AdminGlobals::getConfigToolsExtend()->getUrlSecondaryBd(), vortest::gui::guiGeneratedCensus(300));
    QCOMPARE(wizard.rightRoot(), QString("COUNTRY"));
    QVERIFY(allExpanded(wizard->step2()->secondaryTree()));

    // The legacy dictionary is checked first, so its tree comes later.
    wizard.chooseSecondary(legacy());
    // Compared without waiting, so this still sees the generated census with its root COUNTRY. The
    // next line polls while events are processed, until the checked dictionary has put CENSUS in
    // its place.
    QCOMPARE(wizard.rightRoot(), QString("COUNTRY"));
    QTRY_COMPARE(wizard.rightRoot(), QString("CENSUS"));
    QVERIFY(find(wizard.right(), "BLOCK").isValid());
    QCOMPARE(shownMessages(), QStringList());

    // A dictionary that fails its check, and a database that cannot be read, leave the tree shown.
    prompter().answer(qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/admin/download/wrong_document_element.dicx");
    // The queue is used up in order: the path above goes to the file dialog, this Ok to the
    // message that reports the failed check.
    prompter().answer(QMessageBox::Ok);
    wizard->step1()->findChild<QPushButton*>("btnSecondaryDb")->click();
    // An empty queue means the message box has been answered, so the check is over and the shown
    // messages can be compared.
    QTRY_COMPARE(prompter().answersLeft(), 0);
    QCOMPARE(shownMessages(), QStringList({"Invalid Dictionary"}));
    ScratchDir scratch;
    prompter().answer(QString::fromStdString(scratch.write("broken.vxdb", "not a database")));
    vortest::gui::expectMessageHolding("sending event");
    wizard->step1()->findChild<QPushButton*>("btnSecondaryDb")->click();
    QCOMPARE(wizard.rightRoot(), QString("CENSUS"));
    QVERIFY(find(wizard.right(), "BLOCK").isValid());
  }

  void aLegacyPrimaryShowsOnceChecked() {
    Wizard wizard(legacy());
    // Step 3 has the primary's entities at once, while the left tree of step 2 may still be
    // without a model. The next line therefore waits for the model before find() uses it.
    QCOMPARE(wizard->step3()->entityTree()->model()->index(0, 0).data().toString(), QString("CENSUS"));
    QTRY_VERIFY(wizard.left() != nullptr);
    QVERIFY(find(wizard.left(), "FLAT").isValid());
  }

  void anUnreadablePrimaryOpensNoWizard() {
    ScratchDir scratch;
    const QString broken = QString::fromStdString(scratch.write("broken.vxdb", "not a database"));
    tt::Page page(100, nullptr);
    ToolsToolBar tools(&page, nullptr);
    prompter().answer(broken);
    vortest::gui::expectMessageHolding("sending event");
    tools.on_showExtend();
    QVERIFY(tools.extendWizard() == nullptr);
    // Looks past the tool bar's own pointer, so a wizard that was built but not kept by the tool
    // bar would be found too.
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(qobject_cast<ExtendWizard*>(top) == nullptr);
  }

  void aDropMovesTheEntityIntoBothViewsOfTheFirstTree() {
    Wizard wizard(census());
    wizard.chooseSecondary(vortest::gui::guiGeneratedCensus(300));
    QAbstractItemModel* left = wizard.left();
    QAbstractItemModel* right = wizard.right();
    // The testers watch the models from before the drop, so the rows it inserts are checked as
    // they arrive. Fatal mode aborts at the first broken model rule.
    QAbstractItemModelTester checkLeft(left, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester checkRight(right, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The drop adds rows to this model, and a plain QModelIndex is not meant to be kept across
    // such a change; the persistent one follows its node.
    const QPersistentModelIndex target = find(left, "PROVINCE");

    // mimeData hands the object to its caller, so the unique_ptr frees it.
    std::unique_ptr<QMimeData> data(right->mimeData({find(right, "MUNICIPALITY")}));
    // Row -1 with a valid parent is Qt's way of saying dropped on the node itself, not between two
    // children. The entity is appended: if PROVINCE had n children, it is found at row n, which is
    // rowCount - 1 after the drop.
    QVERIFY(left->dropMimeData(data.get(), Qt::CopyAction, -1, 0, target));
    QCOMPARE(shownMessages(), QStringList());
    const QModelIndex moved = left->index(left->rowCount(target) - 1, 0, target);
    QCOMPARE(moved.data().toString(), QString("MUNICIPALITY"));
    QVERIFY(find(left, "MUNICIPALITY").isValid());
    QVERIFY(wizard.right() != right);
    QVERIFY(!find(wizard.right(), "MUNICIPALITY").isValid());
    QVERIFY(find(wizard.right(), "PROVINCE").isValid());
    QVERIFY(allExpanded(wizard->step2()->secondaryTree()));
    const QAbstractItemModel* step3 = wizard->step3()->entityTree()->model();
    // Step 3 has to show the same move, with the entity below PROVINCE and its own subtree, down
    // to PERSON, still attached.
    const QModelIndex shown = find(step3, "MUNICIPALITY");
    QCOMPARE(shown.parent().data().toString(), QString("PROVINCE"));
    QVERIFY(find(step3, "PERSON", shown).isValid());

    // A name the first tree holds stays where it is.
    std::unique_ptr<QMimeData> again(wizard.right()->mimeData({find(wizard.right(), "PROVINCE")}));
    vortest::gui::expectMessageHolding("The node already exists");
    // The drop returns true although nothing moves: the message reports the duplicate name, and
    // the entity stays in the right tree.
    QVERIFY(wizard.left()->dropMimeData(again.get(), Qt::CopyAction, -1, 0, find(wizard.left(), "CENSUS")));
    QVERIFY(find(wizard.right(), "PROVINCE").isValid());
    QAbstractItemModelTester checkNewRight(wizard.right(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  }

  void finishSaysInConstructionAndWritesNothing() {
    const QMap<QString, QByteArray> before = contentsOf(vortest::gui::guiFixtureFolder());
    // Takes the whole folder around the generated database, so a new file written beside it would
    // count as well as a change to the database.
    const QString generated = QFileInfo(vortest::gui::guiGeneratedCensus(300)).absolutePath();
    const QMap<QString, QByteArray> generatedBefore = contentsOf(generated);
    Wizard wizard(census());
    wizard.chooseSecondary(vortest::gui::guiGeneratedCensus(300));
    wizard->next();
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    vortest::gui::expectMessageHolding("In construction");
    wizard->button(QWizard::FinishButton)->click();
    QVERIFY(!wizard->isVisible());
    // Closing only posts the deletion, which waits for an event loop to deliver it. Sending the
    // event by hand deletes the wizard now, so the isNull() check below can hold.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(wizard.window.isNull());
    QCOMPARE(contentsOf(vortest::gui::guiFixtureFolder()), before);
    QCOMPARE(contentsOf(generated), generatedBefore);
  }

  void cancelLeavesTheNextWizardAnEmptyState() {
    {
      Wizard wizard(census());
      // Puts an entity and a name into the shared state, so that Cancel has something to clear.
      // Without them the checks for an empty state would pass even if Cancel cleared nothing.
      AdminGlobals::getToolRootEntity()->addChildren(new TVpEntity());
      AdminGlobals::getConfigDownload()->getDataBase()->setName("kept");
      wizard->button(QWizard::CancelButton)->click();
      QVERIFY(!wizard->isVisible());
      // The shared state is already empty when the click returns, before the wizard itself is
      // deleted.
      QVERIFY(AdminGlobals::getToolRootEntity()->getChildren()->isEmpty());
      QCOMPARE(AdminGlobals::getConfigDownload()->getDataBase()->getName(), QString());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(wizard.window.isNull());
    }
    QVERIFY(AdminGlobals::getExtendStep2() == nullptr);
    Wizard next(census());
    QVERIFY(AdminGlobals::getToolRootEntity()->getChildren()->isEmpty());
    QCOMPARE(AdminGlobals::getConfigDownload()->getDataBase()->getName(), QString());
    QCOMPARE(next->findChild<QLineEdit*>("txtNameSecodaryDb")->text(), QString());
  }

  void aRowClickTogglesItsMarkOnce() {
    Wizard wizard(census());
    // Page 0 only needs some secondary database to let Next through, so the primary's own file
    // serves here.
    wizard.chooseSecondary(census());
    wizard->next();
    wizard->next();
    QTreeView* tree = wizard->step3()->entityTree();
    QTableView* table = wizard->step3()->variableTable();
    // PERSON is chosen twice on purpose. A click handled twice would cancel itself out and leave
    // INCOME without its mark.
    for (const char* name : {"PERSON", "HOUSEHOLD", "PERSON"}) tree->setCurrentIndex(find(tree->model(), name));
    QCOMPARE(rows(table), QStringList({"AGE", "INCOME", "NAME", "PNUM", "WORKER"}));
    clickRow(table, 1);
    QCOMPARE(rows(table), QStringList({"AGE", "INCOME+", "NAME", "PNUM", "WORKER"}));
    clickRow(table, 1);
    clickRow(table, 4);
    QCOMPARE(rows(table), QStringList({"AGE", "INCOME", "NAME", "PNUM", "WORKER+"}));
    // Under another order the click still finds its own variable.
    table->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(rows(table), QStringList({"WORKER+", "PNUM", "NAME", "INCOME", "AGE"}));
    // Row 4 was WORKER in ascending order and is AGE now. A click that used the view's row as the
    // variable's own position would clear WORKER instead of marking AGE.
    clickRow(table, 4);
    QCOMPARE(rows(table), QStringList({"WORKER+", "PNUM", "NAME", "INCOME", "AGE+"}));
  }

  void theMenuMarksTheCurrentEntityOnly() {
    Wizard wizard(census());
    ExtendStep3* step3 = wizard->step3();
    QTreeView* tree = step3->entityTree();
    // No entity is current yet, so there is no menu to build, and the request below must show
    // none.
    QVERIFY(step3->entityMenu() == nullptr);
    emit tree->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(shownMenus().isEmpty());

    // Several entities are visited before the menu is asked for, ending on HOUSEHOLD. One request
    // must still open a single menu, and its marks must go to the last choice only.
    for (const char* name : {"PERSON", "CENSUS", "HOUSEHOLD"}) tree->setCurrentIndex(find(tree->model(), name));
    emit tree->customContextMenuRequested(QPoint(5, 5));
    const QList<QMenu*> menus = shownMenus();
    QCOMPARE(menus.size(), 1);
    QMenu* menu = menus.first();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QString("Mark all"));
    QCOMPARE(menu->actions().at(1)->text(), QString("UnMark all"));
    QVERIFY(menu->actions().at(0)->isEnabled());
    menu->actions().at(0)->trigger();
    menu->close();
    QCOMPARE(rows(step3->variableTable()), QStringList({"HHNO+", "OWNER+", "ROOMS+"}));
    // The cast relies on the tree's own model keeping TVpEntity pointers in its indexes. A proxy
    // model set on the view would put something else there.
    auto* household = static_cast<TVpEntity*>(find(tree->model(), "HOUSEHOLD").internalPointer());
    for (const TVpEntity* below : *household->getChildren())
      for (const TVpVariable* variable : *below->getVariables()) QCOMPARE(variable->getChecked(), 0);

    // The caller owns the menu that entityMenu() returns, unlike the one opened by the request
    // above.
    std::unique_ptr<QMenu> unmark(step3->entityMenu());
    unmark->actions().at(1)->trigger();
    QCOMPARE(rows(step3->variableTable()), QStringList({"HHNO", "OWNER", "ROOMS"}));

    tree->setCurrentIndex(find(tree->model(), "CENSUS"));
    // CENSUS still gets a menu rather than null, but with both actions disabled.
    std::unique_ptr<QMenu> empty(step3->entityMenu());
    QVERIFY(!empty->actions().at(0)->isEnabled());
    QVERIFY(!empty->actions().at(1)->isEnabled());
  }
};

VORX_GUI_TEST_MAIN(AdminExtendWizardTest)
#include "admin_extend_wizard_test.moc"
