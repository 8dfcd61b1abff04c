// The COUNT and NUMBER tabs over the record tree ROOT > HOUSEHOLD > PERSON: the entities each offers
// for the new variable's entity, the reading of an existing command and the weight that follows.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "count_tab.h"
#include "define_central_widget.h"
#include "gui_test_main.h"
#include "number_tab.h"
#include "weight_assistant_widget.h"

using namespace assistfixture;

namespace {

// A central form over the record tree's names, `entity` selected when given.
std::unique_ptr<DefineCentralWidget> treeForm(const QString& entity) {
  openCensus();
  auto form = std::make_unique<DefineCentralWidget>();
  // AREA is offered by the form but is not in the record tree, which gives the tests a valid
  // choice that the tabs cannot place.
  form->entityCombo()->addItems({"ROOT", "HOUSEHOLD", "PERSON", "AREA"});
  // Adding items to an empty combo box selects the first one, so the selection is cleared to start
  // without an entity.
  form->entityCombo()->setCurrentIndex(-1);
  if (!entity.isEmpty()) form->setEntity(entity);
  return form;
}

QStringList items(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts.append(box->itemText(i));
  return texts;
}

}  // namespace

// Each test builds the tree, then the form, then the tabs that point to both, and calls
// loadFromDefine() before looking at the offer. The tabs follow the form's entity afterwards,
// without another load.
class CountTabTest : public QObject {
  Q_OBJECT

 private slots:
  void theOfferedEntitiesFollowTheNewVariablesEntity_data() {
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("selected");
    // COUNT offers the entities below the chosen one from the top down, NUMBER those above it from
    // the nearest up. Without a command the last offer is selected: PERSON for COUNT on ROOT, ROOT
    // for NUMBER on PERSON.
    QTest::newRow("count for HOUSEHOLD") << false << "HOUSEHOLD" << "" << QStringList{"PERSON"} << "PERSON";
    QTest::newRow("count for ROOT") << false << "ROOT" << "" << QStringList{"HOUSEHOLD", "PERSON"} << "PERSON";
    QTest::newRow("count for the deepest") << false << "PERSON" << "" << QStringList{} << "";
    QTest::newRow("count for an entity not in the tree") << false << "AREA" << "" << QStringList{} << "";
    QTest::newRow("count read back") << false << "ROOT" << "DEFINE ROOT.N AS COUNT HOUSEHOLD"
                                     << QStringList{"HOUSEHOLD", "PERSON"} << "HOUSEHOLD";
    // The command stops after COUNT, so there is no entity to read and the default, PERSON, is
    // selected.
    QTest::newRow("count of four words") << false << "ROOT" << "DEFINE ROOT.N AS COUNT"
                                         << QStringList{"HOUSEHOLD", "PERSON"} << "PERSON";
    QTest::newRow("number for PERSON") << true << "PERSON" << "" << QStringList{"HOUSEHOLD", "ROOT"} << "ROOT";
    QTest::newRow("number read back") << true << "PERSON" << "DEFINE PERSON.N AS NUMBER HOUSEHOLD"
                                      << QStringList{"HOUSEHOLD", "ROOT"} << "HOUSEHOLD";
    QTest::newRow("number for the root") << true << "ROOT" << "" << QStringList{} << "";
    QTest::newRow("number for an entity not in the tree") << true << "AREA" << "" << QStringList{} << "";
  }

  void theOfferedEntitiesFollowTheNewVariablesEntity() {
    QFETCH(bool, number);
    QFETCH(QString, entity);
    QFETCH(QString, text);
    QFETCH(QStringList, offered);
    QFETCH(QString, selected);
    RecordTree tree;
    auto form = treeForm(entity);
    // NumberTab derives from CountTab, which lets one pointer serve both kinds. The tab is
    // declared after the tree and the form, so it is destroyed before the objects it was given.
    std::unique_ptr<CountTab> tab(number ? new NumberTab(&tree.root, text, form.get())
                                         : new CountTab(&tree.root, text, form.get()));
    tab->loadFromDefine();
    QCOMPARE(items(tab->entityCombo()), offered);
    QCOMPARE(tab->countedEntity(), selected);
    // For an empty offer both sides are -1, since indexOf() does not find the empty name.
    QCOMPARE(tab->entityIndex(), offered.indexOf(selected));
    // The box depends on whether the form has an entity, not on whether there is something to
    // offer.
    QVERIFY(tab->entityCombo()->isEnabled());
    // Choosing the entity again gives the same offer without the command's preselection for COUNT.
    form->entityCombo()->setCurrentIndex(-1);
    // The selection was cleared first because a combo box reports no change when the same index is
    // set again.
    form->setEntity(entity);
    QCOMPARE(items(tab->entityCombo()), offered);
  }

  void aCommandsWeightIsReadBack() {
    RecordTree tree;
    auto form = treeForm("HOUSEHOLD");
    CountTab tab(&tree.root, "DEFINE HOUSEHOLD.NPERS AS COUNT PERSON WEIGHT PERSON.W", form.get());
    tab.loadFromDefine();
    QCOMPARE(tab.countedEntity(), QString("PERSON"));
    QCOMPARE(tab.weightText(), QString("PERSON.W"));
    // isHidden() asks for the widget's own flag; isVisible() would be false here in any case, as
    // the form is not shown.
    QVERIFY(!tab.weightWidget()->weightBox()->isHidden());
    // The counted entity itself belongs to the upper list, so with PERSON at the bottom of the
    // tree nothing is left below.
    QCOMPARE(tab.weightWidget()->upperEntities(), QStringList({"ROOT", "HOUSEHOLD", "PERSON"}));
    QCOMPARE(tab.weightWidget()->lowerEntities(), QStringList());
  }

  void anotherCountedEntityEmptiesTheWeight() {
    RecordTree tree;
    auto form = treeForm("ROOT");
    CountTab tab(&tree.root, QString(), form.get());
    tab.loadFromDefine();
    QCOMPARE(tab.countedEntity(), QString("PERSON"));
    tab.weightWidget()->on_saveWeight("HOUSEHOLD.W");
    // Index 0 is HOUSEHOLD. Moving from PERSON to it discards the weight even though HOUSEHOLD.W
    // belongs to an entity still in the upper list, and PERSON passes to the lower list.
    tab.entityCombo()->setCurrentIndex(0);
    QCOMPARE(tab.weightText(), QString());
    QCOMPARE(tab.weightWidget()->upperEntities(), QStringList({"ROOT", "HOUSEHOLD"}));
    QCOMPARE(tab.weightWidget()->lowerEntities(), QStringList({"PERSON"}));
  }

  void withoutAnEntityNothingIsOffered() {
    RecordTree tree;
    auto form = treeForm(QString());
    CountTab count(&tree.root, QString(), form.get());
    count.loadFromDefine();
    NumberTab number(&tree.root, QString(), form.get());
    number.loadFromDefine();
    QVERIFY(!count.entityCombo()->isEnabled() && !count.weightWidget()->isEnabled());
    // COUNT shows its weight part disabled until an entity is chosen, while NUMBER hides it.
    QVERIFY(!number.entityCombo()->isEnabled() && number.weightWidget()->isHidden());
    QCOMPARE(count.entityIndex(), -1);
    // Both tabs listen to the same form, so one choice enables the two of them and gives each its
    // own default.
    form->setEntity("HOUSEHOLD");
    QVERIFY(count.entityCombo()->isEnabled() && count.weightWidget()->isEnabled());
    QVERIFY(number.entityCombo()->isEnabled());
    QCOMPARE(count.countedEntity(), QString("PERSON"));
    QCOMPARE(number.countedEntity(), QString("ROOT"));
  }
};

VORX_GUI_TEST_MAIN(CountTabTest)
#include "count_tab_test.moc"
