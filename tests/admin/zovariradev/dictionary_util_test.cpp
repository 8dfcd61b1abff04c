// Queries and bulk edits over a code-built tree:
//   PROVINCE (alias "PRV", selectable)
//   ├─ HOUSEHOLD (alias " HH", selectable)
//   │   └─ PERSON (alias "   ")
//   └─ PERSON (alias "PRV", selectable), a second entity of that name
// with repeated variable names, blank aliases, groups with blanks and case variants, and lookup
// variables.
#include <QtTest/QtTest>

#include "dictionary_util.h"
#include "gui_test_main.h"
#include "model/tvp_entity.h"
#include "release_tree.h"

using namespace vortest::gui;
using vortest::admin::releaseTree;

namespace {

TVpVariable* variable(const QString& name, const QString& alias = QString(), const QString& group = QString(),
                      bool lookup = false) {
  // The lookup flag sits in the variable's metadata object, not in the variable, and is set for
  // ordinary variables too, so no test depends on its default.
  auto* v = new TVpVariable();
  v->setName(name);
  v->setAlias(alias);
  v->setGroup(group);
  v->getMetadataVariables()->setLookup(lookup);
  return v;
}

TVpEntity* entity(const QString& name, const QString& alias, bool selectable, QList<TVpVariable*> variables) {
  auto* e = new TVpEntity();
  e->setName(name);
  e->setAlias(alias);
  e->setSelectable(selectable);
  for (TVpVariable* v : variables) e->getVariables()->append(v);
  return e;
}

// The four pointers lead into one tree that hangs from province, so the destructor releases only
// that root. Whatever a test takes out of the tree is no longer reached from there, and the test
// has to release it itself.
struct Tree {
  TVpEntity* province;
  TVpEntity* household;
  TVpEntity* person;
  TVpEntity* secondPerson;

  Tree() {
    // The groups "ids", " ids " and "Ids" separate trimming from case folding: the first two count
    // as one value, the third stays apart. The second PROV lets the look-ups show that the first
    // match wins.
    province = entity("PROVINCE", "PRV", true,
                      {variable("PROV", "P", "ids"), variable("PNAME", " ", " ids "), variable("PROV", "P2", "Ids")});
    household = entity("HOUSEHOLD", " HH", true,
                       {variable("HHNUM", " HN ", "ids"), variable("ROOMS", "", "Dwelling"),
                        variable("TENURE", "HN", "dwelling", true)});
    person = entity("PERSON", "   ", false, {variable("AGE", "EDAD", "  "), variable("SEX", "", "")});
    secondPerson = entity("PERSON", "PRV", true, {variable(" age ", "AGE2", "  ")});
    // These appends fix the pre-order as PROVINCE, HOUSEHOLD, PERSON, second PERSON. The expected
    // lists and the "last entity visited" results below rely on it.
    province->getChildren()->append(household);
    household->getChildren()->append(person);
    province->getChildren()->append(secondPerson);
  }
  ~Tree() { releaseTree(province); }
};

QStringList variableNames(TVpEntity* entity) {
  QStringList out;
  for (const TVpVariable* v : *entity->getVariables()) out << v->getName();
  return out;
}

}  // namespace

class DictionaryUtilTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void entityCollectorsWalkInPreOrder() {
    Tree tree;
    DictionaryUtil util;
    // The names collected follow what the passed list held, and a name borne by two entities
    // appears twice; only the variable collectors drop repeats.
    QCOMPARE(util.getNamesEntitiesDictionary(tree.province, {"KEPT"}),
             (QStringList{"KEPT", "PROVINCE", "HOUSEHOLD", "PERSON", "PERSON"}));
    // An alias of blanks alone is left out, so PERSON's "   " is missing, but " HH" keeps its
    // leading blank and the repeated "PRV" stays.
    QCOMPARE(util.getAliasEntitiesDictionary(tree.province, {}), (QStringList{"PRV", " HH", "PRV"}));
    QList<QString> plain{"KEPT"};
    // This form fills the caller's list in place and returns the same pointer, so there is no
    // second list to delete.
    QCOMPARE(util.getEntitiesDictionary(tree.province, &plain), &plain);
    QCOMPARE(plain, (QList<QString>{"KEPT", "PROVINCE", "HOUSEHOLD", "PERSON", "PERSON"}));
    QList<TVpEntity*> all;
    util.getStructEntitiesDictionary(tree.province, &all);
    QCOMPARE(all, (QList<TVpEntity*>{tree.province, tree.household, tree.person, tree.secondPerson}));
    QList<TVpEntity*> checked;
    // Only selectable entities are collected. PERSON is passed over, yet the walk goes on to its
    // sibling branch and finds the second PERSON.
    QCOMPARE(util.getChildEntitiesChecked(tree.province, &checked), &checked);
    QCOMPARE(checked, (QList<TVpEntity*>{tree.province, tree.household, tree.secondPerson}));
  }

  void aRootWithoutChildrenAnswersForItself() {
    TVpEntity* alone = entity("ALONE", " ", true, {variable("X", "AX", "g")});
    DictionaryUtil util;
    QCOMPARE(util.getNamesEntitiesDictionary(alone, {}), QStringList{"ALONE"});
    QVERIFY(util.getAliasEntitiesDictionary(alone, {}).isEmpty());
    QCOMPARE(util.getGroupEntitiesDictionary(alone, {}), QStringList{"g"});
    // The root has no parent, so the third argument, here null, comes back.
    QCOMPARE(util.getParent(alone, alone, nullptr), nullptr);
    // A name that is not found gives the last entity visited, which in a tree of one is the root
    // itself.
    QCOMPARE(util.getEntitiesDictionaryForName(alone, "NONE"), alone);
    releaseTree(alone);
  }

  // Each value once, trimmed, in order of first appearance, after what the list held; a blank
  // value adds an empty entry each time.
  void variableCollectorsKeepEachValueOnce() {
    Tree tree;
    DictionaryUtil util;
    // A held " ROOMS " already counts as ROOMS, so comparison trims the held entries too. In the
    // aliases of the tree the " " of PNAME gives the one empty entry, and the "" of ROOMS and SEX
    // add none. The groups of the tree end with two empty entries, although AGE, SEX and " age "
    // all have a blank group.
    const struct {
      const char* what;
      QStringList got;
      QStringList expected;
    } cases[] = {
        {"names of one entity", util.getNamesVariablesByEntities(tree.province, {}), {"PROV", "PNAME"}},
        {"names after the list", util.getNamesVariablesByEntities(tree.household, {" ROOMS ", ""}),
         {" ROOMS ", "", "HHNUM", "TENURE"}},
        {"second name, case kept", util.getNamesVariablesEntitySelectDictionary(tree.secondPerson, {"AGE"}),
         {"AGE", "age"}},
        {"aliases of one entity", util.getAliasVariableByEntity(tree.province, {}), {"P", "", "P2"}},
        {"groups of one entity", util.getGroupVariablesByEntity(tree.province, {}), {"ids", "Ids"}},
        {"aliases of the tree", util.getAliasVariableDictionary(tree.province, {}),
         {"P", "", "P2", "HN", "EDAD", "AGE2"}},
        {"groups of the tree", util.getGroupEntitiesDictionary(tree.province, {}),
         {"ids", "Ids", "Dwelling", "dwelling", "", ""}},
    };
    for (const auto& c : cases) QVERIFY2(c.got == c.expected, c.what);
  }

  void lookUps() {
    Tree tree;
    DictionaryUtil util;
    QCOMPARE(util.getEntitiesDictionaryForName(tree.province, "PERSON"), tree.person);
    QCOMPARE(util.getEntitiesDictionaryForName(tree.province, "HOUSEHOLD"), tree.household);
    // The comparison is exact, so "person" matches nothing and the result is the last entity of
    // the walk. A caller cannot tell a miss by testing for null; it has to compare the name of
    // what it gets.
    QCOMPARE(util.getEntitiesDictionaryForName(tree.province, "person"), tree.secondPerson);
    QCOMPARE(util.getSelectedTVpEntity("PROVINCE", tree.province), tree.province);
    QCOMPARE(util.getSelectedTVpEntity("ABSENT", tree.province), tree.secondPerson);

    QCOMPARE(util.getEntityDictionaryByName(tree.province, nullptr, "PERSON"), tree.person);
    // A miss here gives neither null nor the second argument but a nameless entity outside the
    // tree. The caller owns it, hence the release below.
    TVpEntity* absent = util.getEntityDictionaryByName(tree.province, tree.household, "ABSENT");
    QVERIFY(absent != nullptr);
    QVERIFY(absent->getName().isEmpty());
    releaseTree(absent);

    QCOMPARE(util.getParent(tree.province, tree.person, nullptr), tree.household);
    // The third argument does not win over a real parent: PERSON is passed in, and PROVINCE comes
    // back.
    QCOMPARE(util.getParent(tree.province, tree.secondPerson, tree.person), tree.province);
    QCOMPARE(util.getParent(tree.province, tree.province, nullptr), nullptr);

    // PROVINCE has two variables named PROV, at positions 0 and 2, and the first is returned. The
    // next two checks show that child entities are not searched and that case counts.
    QCOMPARE(util.getStructVaribleByName(tree.province, "PROV"), tree.province->getVariables()->at(0));
    QCOMPARE(util.getStructVaribleByName(tree.province, "HHNUM"), nullptr);
    QCOMPARE(util.getStructVaribleByName(tree.province, "prov"), nullptr);
    // A variable with an empty name is really present, so the null below shows that an empty
    // search name is refused rather than merely not found.
    tree.person->getVariables()->append(variable(""));
    QCOMPARE(util.getStructVaribleByName(tree.person, ""), nullptr);
  }

  void isExistsVariableInEntityUpperCasesOnlyTheVariable_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("own variable") << 0 << QString("PROV") << true;
    // The argument is trimmed before the comparison, and the search goes below the starting
    // entity: AGE belongs to PERSON, two levels under PROVINCE.
    QTest::newRow("descendant, blanks around both") << 0 << QString(" AGE ") << true;
    // The stored name is upper-cased but the argument is not, so "age" fails even against the
    // variable " age ".
    QTest::newRow("lower-case argument") << 0 << QString("age") << false;
    // A start of 1 means HOUSEHOLD. PROV belongs to its parent, and the search never goes upwards.
    QTest::newRow("not in the subtree") << 1 << QString("PROV") << false;
    QTest::newRow("grandchild") << 1 << QString("SEX") << true;
  }
  void isExistsVariableInEntityUpperCasesOnlyTheVariable() {
    QFETCH(int, start);
    QFETCH(QString, name);
    QFETCH(bool, found);
    Tree tree;
    DictionaryUtil util;
    // The rows hold a number instead of a pointer because each run builds its own Tree, after the
    // data function has finished.
    QCOMPARE(util.isExistsVariableInEntity(start == 0 ? tree.province : tree.household, name), found);
  }

  void clearVariableAllEntitiesKeepsLookupsInOrder() {
    Tree tree;
    TVpVariable* first = variable("L1", "", "", true);
    TVpVariable* plain = variable("P");
    TVpVariable* second = variable("L2", "", "", true);
    TVpVariable* tenure = tree.household->getVariables()->at(2);
    // The test releases every variable the walk takes out.
    QList<TVpVariable*> removed = *tree.province->getVariables() + *tree.household->getVariables() +
                                  *tree.person->getVariables() + *tree.secondPerson->getVariables();
    // TENURE is a lookup and survives the first pass; it joins the list again at the end, so
    // keeping it here would release it twice. The lists were copied before PERSON's was replaced,
    // so AGE and SEX are still released although no entity holds them any more.
    removed.removeAll(tenure);
    removed << plain;
    *tree.person->getVariables() = {first, plain, second};
    DictionaryUtil util;
    // With true, lookups stay. PERSON holds L1, P, L2, so taking out the middle one must neither
    // skip L2 nor change the order.
    util.clearVariableAllEntities(tree.province, true);
    QCOMPARE(variableNames(tree.province), QStringList());
    QCOMPARE(variableNames(tree.household), QStringList{"TENURE"});
    QCOMPARE(*tree.person->getVariables(), (QList<TVpVariable*>{first, second}));
    QCOMPARE(variableNames(tree.secondPerson), QStringList());
    // With false the lookups go too, which empties the TENURE, L1 and L2 that the first pass left.
    util.clearVariableAllEntities(tree.province, false);
    QVERIFY(tree.household->getVariables()->isEmpty() && tree.person->getVariables()->isEmpty());
    QCOMPARE(prompter().prompts().size(), 0);
    removed << first << second << tenure;
    for (TVpVariable* v : removed) releaseTree(v);
  }

  // The lookup variable CODE is the code and the label variable of HOUSEHOLD; an ordinary
  // variable CODE stands before it in the walk, and another lookup CODE after it.
  void deleteLookUpClearsEveryReferenceToTheLookupOnly() {
    Tree tree;
    TVpVariable* ordinary = variable("CODE");
    // The stored name, the search name and the reference codes carry blanks in different places,
    // so the match works only if both sides are trimmed.
    TVpVariable* lookup = variable("CODE ", "", "", true);
    TVpVariable* later = variable("CODE", "", "", true);
    tree.province->getVariables()->append(ordinary);
    // Inserted between HHNUM and ROOMS, the lookup leaves a gap in the middle, and the check below
    // sees whether the others keep their order.
    tree.household->getVariables()->insert(1, lookup);
    tree.person->getVariables()->append(later);
    // PROVINCE refers to its own ordinary CODE. This reference has the same text as HOUSEHOLD's
    // and must survive, so references are cleared only on the entity that loses the lookup.
    tree.province->setRefCode("CODE");
    tree.household->setRefCode(" CODE");
    tree.household->setRefLabel("CODE");
    tree.household->setWeightVariable("HHNUM");
    DictionaryUtil util;
    // One call removes one lookup, the first in pre-order. The later CODE under PERSON needs the
    // second call, and the third returns false because only the ordinary variable is left.
    QVERIFY(util.deleteLookUpEntitiesDictionary(tree.province, " CODE ", false));
    QCOMPARE(variableNames(tree.household), (QStringList{"HHNUM", "ROOMS", "TENURE"}));
    QCOMPARE(tree.household->getRefCode(), QString());
    QCOMPARE(tree.household->getRefLabel(), QString());
    QCOMPARE(tree.household->getWeightVariable(), QString("HHNUM"));
    QVERIFY(tree.province->getVariables()->contains(ordinary));
    QCOMPARE(tree.province->getRefCode(), QString("CODE"));
    QVERIFY(tree.person->getVariables()->contains(later));
    QVERIFY(util.deleteLookUpEntitiesDictionary(tree.province, "CODE", false));
    QVERIFY(!tree.person->getVariables()->contains(later));
    QVERIFY(!util.deleteLookUpEntitiesDictionary(tree.province, "CODE", false));
    QVERIFY(!util.deleteLookUpEntitiesDictionary(tree.province, "", false));
    // The calls took both lookups out of their lists without deleting them, so the test releases
    // them. The ordinary variable is still in PROVINCE and goes with the tree.
    releaseTree(lookup);
    releaseTree(later);
  }
};

VORX_GUI_TEST_MAIN(DictionaryUtilTest)
#include "dictionary_util_test.moc"
