// The create-database wizard's variables page: the entity tree, which options each entity offers,
// the record types of the data source, the mark buttons and menu, a loaded scheme's entries put on
// the tree, and one turn of a variable's mark per click, whatever the table's sorting and however
// often the entity changed.

#include <QtTest/QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "creation_fixture.h"
#include "gui_test_main.h"
#include "run_create_select_variables_page.h"
#include "runcreation.h"

using vortest::gui::prompter;

namespace {

QModelIndex find(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = {}) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    if (index.data().toString() == name) return index;
    const QModelIndex below = find(model, name, index);
    if (below.isValid()) return below;
  }
  return {};
}

TVpVariable* variable(const QString& entity, const QString& name) {
  for (TVpVariable* candidate : *creationtest::entityNamed(entity)->getVariables())
    if (candidate->getName() == name) return candidate;
  return nullptr;
}

QStringList names(const QAbstractItemModel* model) {
  QStringList shown;
  for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, 0).data().toString();
  return shown;
}

}  // namespace

class AdminCreationVariablesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
  }

  void init() {
    prompter().reset();
    creationtest::installProject(scratch_, "CSV", {" H ", "P", "P"});
    creationtest::addEntity(creationtest::entityNamed("HOUSEHOLD"), "DEATH");
    variable("PERSON", "INCOME")->setLevel(2);
    open();
  }

  void cleanup() {
    wizard_.reset();
    creationtest::releaseProject();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theTreeAndTheOptionsEachEntityOffers_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("codeOptions");
    QTest::addColumn<bool>("recordType");
    QTest::newRow("selectable, only key variables") << "PROV" << QStringList() << true << false;
    QTest::newRow("not selectable, with variables") << "PERSON" << QStringList({"AGE", "INCOME", "NAME", "SEX"})
                                                    << false << true;
    QTest::newRow("not selectable, no variables") << "DEATH" << QStringList() << false << false;
  }
  void theTreeAndTheOptionsEachEntityOffers() {
    QFETCH(QString, entity);
    QFETCH(QStringList, variables);
    QFETCH(bool, codeOptions);
    QFETCH(bool, recordType);
    QVERIFY(tree()->isHeaderHidden());
    QVERIFY(tree()->isExpanded(find(tree()->model(), "HOUSEHOLD")));
    select(entity);
    QCOMPARE(names(table()->model()), variables);
    QCOMPARE(page()->findChild<QCheckBox*>("chkCompound")->isEnabled(), codeOptions);
    QCOMPARE(page()->findChild<QCheckBox*>("chkSequence")->isEnabled(), codeOptions);
    QCOMPARE(page()->findChild<QCheckBox*>("chkSdc")->isEnabled(), !codeOptions);
    QCOMPARE(combo()->isEnabled(), recordType);
  }

  // Only level-1 variables carry a mark; the option boxes write the current entity's marks.
  void optionsAndRecordTypes() {
    select("PERSON");
    QVERIFY(find(table()->model(), "INCOME").data(Qt::CheckStateRole).isNull());
    QCOMPARE(find(table()->model(), "AGE").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    page()->findChild<QCheckBox*>("chkSdc")->click();
    QVERIFY(creationtest::entityNamed("PERSON")->getSdc());

    QStringList items;
    for (int i = 0; i < combo()->count(); ++i) items << combo()->itemText(i);
    QCOMPARE(items, QStringList({"", "H", "P", "P"}));
    combo()->setCurrentIndex(2);
    QCOMPARE(creationtest::entityNamed("PERSON")->getRecType(), QString("P"));
    // Another entity with no record type puts the empty item back; coming back shows "P" again.
    select("HOUSEHOLD");
    QCOMPARE(combo()->currentIndex(), 0);
    QCOMPARE(creationtest::entityNamed("PERSON")->getRecType(), QString("P"));
    select("PERSON");
    QCOMPARE(combo()->currentText(), QString("P"));
    // A record type the source does not list leaves the choice where it was, and the entity alone.
    creationtest::entityNamed("DEATH")->setRecType("X");
    select("DEATH");
    QCOMPARE(combo()->currentText(), QString("P"));
    QCOMPARE(creationtest::entityNamed("DEATH")->getRecType(), QString("X"));
  }

  void withoutRecordTypesTheChoiceChangesNothing() {
    wizard_.reset();
    creationtest::releaseProject();
    creationtest::installProject(scratch_);
    open();
    select("PERSON");
    QCOMPARE(combo()->count(), 1);
    creationtest::entityNamed("PERSON")->setRecType("P");
    combo()->setCurrentIndex(0);
    QCOMPARE(creationtest::entityNamed("PERSON")->getRecType(), QString("P"));
  }

  // "Mark all" marks every variable of the entity, also the key variables the table leaves out;
  // the two "to all" buttons mark the tree and say so, also without a dictionary.
  void theMarkButtonsAndTheMenu() {
    select("HOUSEHOLD");
    click("btnCheck");
    QCOMPARE(variable("HOUSEHOLD", "HH")->getChecked(), 1);
    QCOMPARE(variable("HOUSEHOLD", "FACTOR")->getChecked(), 1);
    QCOMPARE(variable("PERSON", "AGE")->getChecked(), 0);
    click("btnUnCheck");
    QCOMPARE(variable("HOUSEHOLD", "HH")->getChecked(), 0);

    vortest::gui::expectMessageHolding("All checked");
    click("btnCheckAll");
    QCOMPARE(variable("PROV", "PNAME")->getChecked(), 1);
    QCOMPARE(variable("PERSON", "INCOME")->getChecked(), 1);
    select("PERSON");
    QCOMPARE(find(table()->model(), "AGE").data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    vortest::gui::expectMessageHolding("All unchecked");
    click("btnUnCheckAll");
    QCOMPARE(variable("PERSON", "INCOME")->getChecked(), 0);
    QCOMPARE(find(table()->model(), "AGE").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    select("DEATH");
    std::unique_ptr<QMenu> menu(page()->buildEntityMenu());
    QVERIFY(menu != nullptr);
    QStringList entries;
    QList<bool> enabled;
    for (const QAction* action : menu->actions()) {
      entries << action->text();
      enabled << action->isEnabled();
    }
    QCOMPARE(entries, QStringList({"Mark all", "UnMark all", "Mark all to all", "UnMark all to all"}));
    QCOMPARE(enabled, QList<bool>({false, false, true, true}));
    vortest::gui::expectMessageHolding("All checked");
    menu->actions().at(2)->trigger();
    QCOMPARE(variable("PERSON", "AGE")->getChecked(), 1);

    tree()->selectionModel()->clearSelection();
    QVERIFY(page()->buildEntityMenu() == nullptr);

    TVpEntity* root = AdminGlobals::getRootEntity();
    AdminGlobals::setRootEntity(nullptr);
    vortest::gui::expectMessageHolding("All checked");
    click("btnCheckAll");
    AdminGlobals::setRootEntity(root);
  }

  // The entries go onto the tree each time the page is entered; an entry naming no entity, and a
  // variable name the entity lacks, change nothing.
  void aSchemesEntriesGoOntoTheTree() {
    wizard_.reset();
    Config* config = AdminGlobals::getConfigCreation();
    auto* person = new ConfigEntities();
    person->setName("PERSON");
    person->setCheckSequence(true);
    person->setCreateCompound(true);
    person->setCreateSDC(true);
    person->setRecType("P");
    person->addVariables("AGE");
    person->addVariables("NOPE");
    config->addEntities(person);
    auto* household = new ConfigEntities();
    household->setName("HOUSEHOLD");
    household->setAllVariables(true);
    config->addEntities(household);
    auto* unknown = new ConfigEntities();
    unknown->setName("UNKNOWN");
    unknown->setAllVariables(true);
    unknown->setCreateSDC(true);
    unknown->setRecType("H");
    config->addEntities(unknown);
    open();

    const TVpEntity* entity = creationtest::entityNamed("PERSON");
    QVERIFY(entity->getSequence() && entity->getCompound() && entity->getSdc());
    QCOMPARE(entity->getRecType(), QString("P"));
    QCOMPARE(variable("PERSON", "AGE")->getChecked(), 1);
    QCOMPARE(variable("PERSON", "SEX")->getChecked(), 0);
    QCOMPARE(variable("HOUSEHOLD", "FACTOR")->getChecked(), 1);
    // The last entity of the walk, which the look-up answers for an unknown name, stays untouched.
    const TVpEntity* death = creationtest::entityNamed("DEATH");
    QVERIFY(!death->getSdc());
    QVERIFY(death->getRecType().isEmpty());

    select("PERSON");
    QVERIFY(page()->findChild<QCheckBox*>("chkSdc")->isChecked());
    QCOMPARE(combo()->currentText(), QString("P"));
    variable("PERSON", "AGE")->setChecked(0);
    creationtest::entityNamed("PERSON")->setRecType("");
    wizard_->back();
    wizard_->next();
    QCOMPARE(variable("PERSON", "AGE")->getChecked(), 1);
    QCOMPARE(creationtest::entityNamed("PERSON")->getRecType(), QString("P"));
  }

  // A click on the check box turns the mark through the model, a click elsewhere on the row through
  // the page: once each, after several changes of entity and under either sorting; a row without a
  // mark does not turn.
  void oneTurnPerClick() {
    for (const char* entity : {"PERSON", "HOUSEHOLD", "PERSON", "PROV", "PERSON"}) select(entity);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
      table()->sortByColumn(0, order);
      const QModelIndex sex = find(table()->model(), "SEX");
      const QPoint label = table()->visualRect(sex.sibling(sex.row(), 1)).center();
      QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, label);
      QCOMPARE(variable("PERSON", "SEX")->getChecked(), 1);
      QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, checkBoxCentre(sex));
      QCOMPARE(variable("PERSON", "SEX")->getChecked(), 0);
      QCOMPARE(variable("PERSON", "AGE")->getChecked(), 0);
      const QModelIndex income = find(table()->model(), "INCOME");
      QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(income).center());
      QCOMPARE(variable("PERSON", "INCOME")->getChecked(), 0);
    }
  }

 private:
  void open() {
    wizard_ = std::make_unique<Runcreation>();
    wizard_->show();
    wizard_->next();
    wizard_->next();
    QCOMPARE(wizard_->currentId(), int(Runcreation::VariablesPage));
  }
  RunCreateSelectVariablesPage* page() const {
    return static_cast<RunCreateSelectVariablesPage*>(wizard_->page(Runcreation::VariablesPage));
  }
  QTreeView* tree() const { return page()->findChild<QTreeView*>("treeViewEntities"); }
  QTableView* table() const { return page()->findChild<QTableView*>("tableViewVariables"); }
  QComboBox* combo() const { return page()->findChild<QComboBox*>("cmbRecordType"); }
  void select(const QString& entity) {
    const QModelIndex index = find(tree()->model(), entity);
    QVERIFY2(index.isValid(), qPrintable(entity));
    tree()->setCurrentIndex(index);
  }
  void click(const char* button) { QTest::mouseClick(page()->findChild<QPushButton*>(button), Qt::LeftButton); }
  // Where the style draws the row's check box.
  QPoint checkBoxCentre(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.initFrom(table());
    option.rect = table()->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    return table()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table()).center();
  }

  ScratchDir scratch_;
  std::unique_ptr<Runcreation> wizard_;
};

VORX_GUI_TEST_MAIN(AdminCreationVariablesTest)
#include "admin_creation_variables_test.moc"
