// The area counts of the selection builder's quick view, over engine entities made in the test:
//   R
//   ├─ PROV (selectable, 3 records; areas 01 North, 02 South)
//   │   ├─ HH (selectable, 10; areas 1 and 2 in 01, none in 02)
//   │   │   └─ MEMBER (selectable, 7; no areas)
//   │   └─ PERSON (not selectable, 25), the last child
//   │       ├─ INCOME (virtual, 25)
//   │       └─ DEATH (4)
//   └─ DISTRICT (selectable, 2; area 9)
//       └─ HH (selectable, 5; area 1 in 9), a second entity of that name
#include <QtTest/QtTest>

#include <string>
#include <vector>

#include "builders/selection_tree_unit.h"
#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "test_entity.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"

using namespace vortest::gui;
using vortest::admin::TestEntity;
using vortest::admin::Areas;

namespace {

struct Census {
  std::vector<std::string> questions;
  TestEntity root{"R", false, 1, &questions};
  TestEntity* prov;
  TestEntity* hh;
  TestEntity* district;

  Census() {
    prov = root.add(new TestEntity("PROV", true, 3, &questions));
    hh = prov->add(new TestEntity("HH", true, 10, &questions));
    hh->add(new TestEntity("MEMBER", true, 7, &questions));
    TestEntity* person = prov->add(new TestEntity("PERSON", false, 25, &questions));
    person->add(new TestEntity("INCOME", true, 25, &questions, true));
    person->add(new TestEntity("DEATH", false, 4, &questions));
    district = root.add(new TestEntity("DISTRICT", true, 2, &questions));
    district->add(new TestEntity("HH", true, 5, &questions));
    root.setAreas("", "PROV", {{"01", "North"}, {"02", "South"}});
    root.setAreas("", "DISTRICT", {{"9", "Nine"}});
    prov->setAreas("01", "HH", {{"1", "h1"}, {"2", "h2"}});
    district->setAreas("9", "HH", {{"1", ""}});
  }
};

using Counts = QList<QPair<QString, int>>;

// Opens the protected sum for the test.
class SummingUtil : public DictionaryUtil {
 public:
  using DictionaryUtil::getElementsList;
};

}  // namespace

class AreaWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void walkFromTheRootAsksEveryRootChildAndSumsByName() {
    Census census;
    SelectionTreeUnit unit;
    DictionaryUtil util;
    QCOMPARE(util.recorrido(&census.root, &unit), &unit);
    QCOMPARE(unit.getInfoProperties(),
             (Counts{{"PROV", 3}, {"HH", 15}, {"PERSON", 25}, {"DEATH", 4}, {"DISTRICT", 2}}));
    QCOMPARE(census.questions, (std::vector<std::string>{"R(,PROV)", "PROV(01,HH)", "HH(011,MEMBER)",
                                                         "HH(012,MEMBER)", "PROV(02,HH)", "R(,DISTRICT)",
                                                         "DISTRICT(9,HH)"}));
    // The unit keeps what was set for the last root child.
    QCOMPARE(unit.getCode(), QString());
    QCOMPARE(unit.getChild(), static_cast<TVorEntity*>(&census.root));
    QCOMPARE(unit.getLevel(), 1);
    QCOMPARE(unit.getCodeEntity(), QString("DISTRICT"));
    QCOMPARE(unit.getArea(), (SelectionTreeUnit::Area{"", "R"}));
    QCOMPARE(unit.getChildAreas(), (QList<SelectionTreeUnit::Area>{{"9", "Nine"}}));
  }

  // Below the root the unit's own areas are walked under its code, with dots and blanks dropped;
  // the list of an earlier walk is not carried over.
  void walkBelowTheRootStartsAFreshList() {
    Census census;
    DictionaryUtil util;
    SelectionTreeUnit first;
    util.recorrido(&census.root, &first);
    census.questions.clear();
    SelectionTreeUnit unit;
    unit.setCode(" 0.1 ");
    unit.setChildAreas({{"1", "h1"}});
    census.hh->setAreas("011", "MEMBER", {{"3", "m"}});
    util.recorrido(census.prov, &unit);
    QCOMPARE(census.questions, (std::vector<std::string>{"HH(011,MEMBER)"}));
    QCOMPARE(unit.getInfoProperties(), (Counts{{"HH", 10}, {"MEMBER", 7}, {"PERSON", 25}}));
    QCOMPARE(unit.getCodeEntity(), QString());
  }

  // The engine finds each area by the codes the walk joins: every person is reached through its
  // province and household.
  void walkOverTheFixtureDatabaseReachesEveryLevel() {
    ensureEngine();
    const auto dictionary = vor::readDictionary((guiFixtureFolder() + "/census.vxdb").toStdString(), nullptr, true);
    SelectionTreeUnit unit;
    DictionaryUtil util;
    util.recorrido(dictionary->root().get(), &unit);
    QCOMPARE(unit.getInfoProperties(), (Counts{{"PROVINCE", 3}, {"HOUSEHOLD", 4}, {"PERSON", 5}}));
    QCOMPARE(unit.getCodeEntity(), QString("PROVINCE"));
    QCOMPARE(unit.getChildAreas().size(), 3);
  }

  void aRootChildThatIsNotSelectableStopsTheWalk() {
    Census census;
    census.district->setSelectable(false);
    SelectionTreeUnit unit;
    DictionaryUtil util;
    try {
      util.recorrido(&census.root, &unit);
      QFAIL("the walk went through");
    } catch (const vor::exception& error) {
      QCOMPARE(QString(error.what()), QString("Entity 'DISTRICT' not selectable"));
    }
    QVERIFY(unit.getInfoProperties().isEmpty());
  }

  void infoOfOneAreaIsTheEnginesAnswer() {
    Census census;
    census.prov->setCounts("01", {{"HH", 2}, {"PERSON", 9}, {"DEATH", 0}});
    DictionaryUtil util;
    QCOMPARE(util.getInfoTreeEntity(census.prov, "01"), (Counts{{"HH", 2}, {"PERSON", 9}, {"DEATH", 0}}));
    QVERIFY(util.getInfoTreeEntity(census.prov, "99").isEmpty());
    QVERIFY_EXCEPTION_THROWN(util.getInfoTreeEntity(&census.root, ""), vor::exception);
  }

  void elementsAreSummedByNameInOrderOfFirstAppearance() {
    SummingUtil util;
    Counts pairs{{"A", 3}, {"B", 2}, {"A", 4}};
    QCOMPARE(util.getElementsList(&pairs), (Counts{{"A", 7}, {"B", 2}}));
    Counts none;
    QVERIFY(util.getElementsList(&none).isEmpty());
  }
};

VORX_GUI_TEST_MAIN(AreaWalkTest)
#include "area_walk_test.moc"
