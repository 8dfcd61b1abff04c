/*
 * Checks how a dictionary's tree of entities is walked, how entities and variables are found by
 * name or alias, and how virtual entities merge into their real parent. The tests use either the
 * census, which the fixture reads before each test, or small trees built by hand in a
 * MemoryDictionary. Most results are turned into lists of names and compared whole, so the
 * visiting order is checked along with the content. The last tests cover the search for data
 * files, an empty dictionary, the properties of variables and the defaults of a run definition.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "census.h"
#include "memory_dictionary.h"
#include "vorengine/rundef.h"

namespace fs = std::filesystem;
using vortest::entityNames;
using vortest::variableNames;
using V = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture object for each test, so dict_ is filled by SetUp before the
// body runs. The pointers returned by entity() are raw and belong to the dictionary, so use them
// only while dict_ is held.
class Census : public ::testing::Test {
 protected:
  void SetUp() override { dict_ = vortest::readCensus(); }
  TVorEntity* entity(const std::string& name) { return dict_->findEntity(name); }
  std::shared_ptr<TVorDictionary> dict_;
};

// root -> (A, B), A -> (A1, A2)
struct SmallTree {
  // The order of these calls matters: A is created before B and A1 before A2, and the name lists
  // in the traversal test rely on that order. The null parent makes ROOT the top of the tree.
  SmallTree() {
    root = dict.entity(nullptr, "ROOT");
    a = dict.entity(root, "A");
    b = dict.entity(root, "B");
    a1 = dict.entity(a, "A1");
    a2 = dict.entity(a, "A2");
  }
  vortest::MemoryDictionary dict;
  TVorEntity *root, *a, *b, *a1, *a2;
};

// The dictionary's walk starts with the root and goes down each branch before the next one. An
// entity's own walk leaves out the entity itself, and its flag chooses between the whole subtree
// and the direct children. The deep walk is not a plain reversal: B comes before A, yet A1 still
// comes before A2.
TEST(DictionaryTraversal, BothOrders) {
  SmallTree t;
  std::vector<TVorEntity*> seen;
  t.dict.forEachEntity([&](TVorEntity* e) { seen.push_back(e); });
  EXPECT_EQ(entityNames(seen), V({"ROOT", "A", "A1", "A2", "B"}));
  seen.clear();
  t.root->forEachEntity([&](TVorEntity* e) { seen.push_back(e); }, true);
  EXPECT_EQ(entityNames(seen), V({"B", "A", "A1", "A2"}));
  seen.clear();
  t.root->forEachEntity([&](TVorEntity* e) { seen.push_back(e); }, false);
  EXPECT_EQ(entityNames(seen), V({"A", "B"}));
  EXPECT_EQ(t.dict.countEntities(), 5);
  // An empty std::function throws when it is called, and the tree has entities to visit, so the
  // walk must reach the call and let the exception through.
  EXPECT_THROW(t.dict.forEachEntity(std::function<void(TVorEntity*)>()), std::bad_function_call);
}

// The two walks order the children of HOUSEHOLD differently. In the variable list INCOME, which
// belongs to HHINCOME, comes before PERSON's AGE, while the deep entity walk gives PERSON before
// HHINCOME.
TEST_F(Census, VariablesAreVisitedInEntityOrder) {
  std::vector<TVorVariable*> seen;
  dict_->forEachVariable([&](TVorVariable* v) { seen.push_back(v); });
  EXPECT_EQ(variableNames(seen), V({"PROV", "PROVNAME", "HHNUM", "WEIGHT", "OWNER", "DWELLID", "INCOME",
                                    "AGE", "SEX", "SCHOOL", "NAME"}));
  std::vector<TVorEntity*> deep;
  entity("HOUSEHOLD")->forEachEntity([&](TVorEntity* e) { deep.push_back(e); }, true);
  EXPECT_EQ(entityNames(deep), V({"PERSON", "HHINCOME"}));
}

// Names and aliases match in any letter case, so "hh" finds HOUSEHOLD by its alias. On an entity,
// false limits the search to direct children: the root finds PROVINCE that way but needs true for
// PERSON. An empty name also behaves differently there, since HOUSEHOLD's shallow search returns
// null for it.
TEST_F(Census, FindEntity) {
  struct Case {
    const char* name;
    const char* found;
  } cases[] = {{"household", "HOUSEHOLD"}, {"hh", "HOUSEHOLD"}, {"HHINCOME", "HHINCOME"},
               {"nosuch", "<null>"},       {"census", "CENSUS"},
               // The alias is compared even when empty: the last entity without alias wins.
               {"", "PERSON"}};
  // The braces wrap the single result in a list, so a failed lookup shows up as the name "<null>"
  // and can sit in the same table as the hits.
  for (const auto& c : cases) EXPECT_EQ(entityNames({dict_->findEntity(c.name)}), V{c.found}) << c.name;

  TVorEntity* root = dict_->root().get();
  EXPECT_EQ(root->findEntity("province", false), entity("PROVINCE"));
  EXPECT_EQ(root->findEntity("person", false), nullptr);
  EXPECT_EQ(root->findEntity("person", true), entity("PERSON"));
  EXPECT_EQ(root->findEntity("HH", true), entity("HOUSEHOLD"));
  EXPECT_EQ(entity("HOUSEHOLD")->findEntity("", false), nullptr);
}

// Duplicate names are treated differently by kind. Of two entities that differ only in letter
// case, the later one is returned; two variables that match the same bare name give null, because
// neither can be preferred.
TEST(DictionaryFind, LastMatchWinsAndAmbiguousVariablesAreNull) {
  SmallTree t;
  auto* houseA = t.dict.entity(t.a1, "HOUSE");
  auto* houseB = t.dict.entity(t.b, "house");
  EXPECT_EQ(t.dict.findEntity("House"), houseB);
  t.dict.variable(houseA, "AGE", "integer");
  EXPECT_NE(t.dict.findVariable("age"), nullptr);
  t.dict.variable(houseB, "Age", "integer");
  EXPECT_EQ(t.dict.findVariable("AGE"), nullptr);
  // Both the name X and the alias x match the search, but they are one variable, so this must not
  // count as ambiguous.
  auto* self = t.dict.variable(t.a2, "X", "integer");
  self->setAlias("x");
  // The entity name itself holds a dot. "P.Q.C" has to be read as variable C of entity P.Q, not as
  // something inside an entity P.
  auto* dotted = t.dict.entity(t.a2, "P.Q");
  auto* c = t.dict.variable(dotted, "C", "integer");
  EXPECT_EQ(t.dict.findVariable("X"), self);
  EXPECT_EQ(t.dict.findVariable("P.Q.C"), c);
}

// A qualified name restricts the search to the named entity: PERSON.WEIGHT is null because WEIGHT
// belongs to HOUSEHOLD. An entity that does not exist is ignored, so NOSUCH.AGE still finds AGE.
// HOUSEHOLD.INCOME is null too, although allVariables() of HOUSEHOLD includes INCOME: the lookup
// wants the declaring entity, HHINCOME.
TEST_F(Census, FindVariable) {
  struct Case {
    const char* name;
    const char* found;
  } cases[] = {{"AGE", "AGE"},           {"edad", "AGE"},           {"PERSON.AGE", "AGE"},
               {"person.EDAD", "AGE"},   {"PERSON.WEIGHT", "<null>"}, {"NOSUCH.AGE", "AGE"},
               {"HH.hhnum", "HHNUM"},    {"HOUSENUM", "HHNUM"},     {"HHINCOME.INCOME", "INCOME"},
               {"HOUSEHOLD.INCOME", "<null>"}, {"", "<null>"},      {"NOSUCH", "<null>"}};
  for (const auto& c : cases) {
    EXPECT_EQ(variableNames({dict_->findVariable(c.name)}), V{c.found}) << c.name;
  }
  EXPECT_EQ(entity("HOUSEHOLD")->findVariable("AGE", false), nullptr);
  EXPECT_EQ(entity("HOUSEHOLD")->findVariable("age", true), dict_->findVariable("AGE"));
}

// A virtual entity counts as its real one here. HHINCOME with PROVINCE therefore gives HOUSEHOLD
// as the lowest, and HHINCOME with PERSON is no unrelated pair, since HOUSEHOLD lies above PERSON.
TEST_F(Census, LowestAndUnrelatedEntities) {
  const std::pair<TVorEntity*, TVorEntity*> kNoPair{nullptr, nullptr};
  auto* person = entity("PERSON");
  auto* household = entity("HOUSEHOLD");
  auto* province = entity("PROVINCE");
  auto* income = entity("HHINCOME");
  EXPECT_EQ(vor::lowestEntity({person, household, province}), person);
  EXPECT_EQ(vor::lowestEntity({income, province}), household);
  EXPECT_EQ(vor::lowestEntity({}), nullptr);
  EXPECT_EQ(vor::findUnrelatedEntities({person, household}), kNoPair);
  EXPECT_EQ(vor::findUnrelatedEntities({income, person}), kNoPair);
  EXPECT_EQ(vor::findUnrelatedEntities({}), kNoPair);

  SmallTree t;
  // ROOT is an ancestor of both others, so A1 and B are the one unrelated pair. Either order is
  // accepted, as the function's result need not follow the argument order.
  const auto pair = vor::findUnrelatedEntities({t.a1, t.b, t.root});
  EXPECT_TRUE((pair == std::make_pair(t.a1, t.b)) || (pair == std::make_pair(t.b, t.a1)));
}

// The flag of isMyAncestor says whether an entity counts as its own ancestor. HHINCOME passes as
// an ancestor of PERSON because it stands for HOUSEHOLD. For a variable, entity(true) gives the
// real entity and entity(false) the declaring one, and fullName() uses the declaring one.
TEST_F(Census, AncestryAcrossVirtualEntities) {
  auto* person = entity("PERSON");
  auto* household = entity("HOUSEHOLD");
  auto* income = entity("HHINCOME");
  EXPECT_TRUE(person->isMyAncestor(person, true));
  EXPECT_FALSE(person->isMyAncestor(person, false));
  EXPECT_TRUE(person->isMyAncestor(dict_->root().get(), false));
  EXPECT_TRUE(person->isMyAncestor(income, false));
  EXPECT_FALSE(person->isMyAncestor(nullptr, true));
  EXPECT_TRUE(household->isSameBranch(income));
  EXPECT_TRUE(income->isSameBranch(person));
  EXPECT_FALSE(household->isMyAncestor(person, false));
  EXPECT_EQ(income->getRealEntity(), household);
  EXPECT_TRUE(income->isVirtual());
  EXPECT_EQ(dict_->findVariable("INCOME")->entity(true), household);
  EXPECT_EQ(dict_->findVariable("INCOME")->entity(false), income);
  EXPECT_EQ(dict_->findVariable("INCOME")->fullName(), "HHINCOME.INCOME");
}

// The entity's own variables come first, followed by those of its virtual children;
// virtualVariables() gives the second part alone and is empty for PERSON.
TEST_F(Census, AllVariablesTakeThoseOfVirtualChildren) {
  auto* household = entity("HOUSEHOLD");
  EXPECT_EQ(variableNames(household->allVariables()), V({"HHNUM", "WEIGHT", "OWNER", "DWELLID", "INCOME"}));
  EXPECT_EQ(variableNames(household->virtualVariables()), V({"INCOME"}));
  EXPECT_EQ(variableNames(entity("PERSON")->virtualVariables()), V{});
}

// Names are compared here with their letter case, unlike in the lookups by name. The tree grows
// step by step: V1 adds "rooms", which is accepted beside "ROOMS"; V2 adds "ROOMS", which clashes
// with HOUSEHOLD's own; V3 repeats "rooms", which clashes with V1.
TEST(DictionaryVariables, DuplicatesAcrossVirtualChildrenAreRefused) {
  vortest::MemoryDictionary dict;
  auto* root = dict.entity(nullptr, "ROOT");
  auto* house = dict.entity(root, "HOUSEHOLD");
  dict.variable(house, "ID", "integer");
  dict.variable(house, "ROOMS", "integer");
  auto* v1 = dict.entity(house, "V1", true);
  dict.variable(v1, "rooms", "integer");  // other letter case: a different name here
  EXPECT_EQ(variableNames(house->allVariables()), V({"ID", "ROOMS", "rooms"}));
  auto* v2 = dict.entity(house, "V2", true);
  dict.variable(v2, "ROOMS", "integer");
  // ADD_FAILURE records the failure when the call returns normally. The whole message is compared,
  // so the name must appear in the letter case of the duplicate.
  auto expectDuplicate = [](const std::function<void()>& call, const std::string& name) {
    try {
      call();
      ADD_FAILURE() << "expected a duplicate of " << name;
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "Duplicated variable '" + name + "' found in more than one virtual entity");
    }
  };
  // The own variables take part in the check of allVariables only.
  expectDuplicate([house] { house->allVariables(); }, "ROOMS");
  EXPECT_EQ(variableNames(house->virtualVariables()), V({"rooms", "ROOMS"}));
  auto* v3 = dict.entity(house, "V3", true);
  dict.variable(v3, "rooms", "integer");
  expectDuplicate([house] { house->virtualVariables(); }, "rooms");
}

// Activating PERSON marks it and its ancestors up to the root, but not the sibling HHINCOME. With
// codes, PROV and HHNUM become active as well; without them no variable does.
TEST_F(Census, ActivateBranch) {
  for (bool withCodes : {true, false}) {
    // Clears the flags of the previous pass, so that the pass without codes does not start with
    // PROV and HHNUM active.
    dict_->dereferAll();
    entity("PERSON")->activateBranch(withCodes);
    std::vector<TVorEntity*> active;
    dict_->forEachEntity([&](TVorEntity* e) {
      if (e->active()) active.push_back(e);
    });
    EXPECT_EQ(entityNames(active), V({"CENSUS", "PROVINCE", "HOUSEHOLD", "PERSON"}));
    std::vector<TVorVariable*> activeVariables;
    dict_->forEachVariable([&](TVorVariable* v) {
      if (v->active()) activeVariables.push_back(v);
    });
    EXPECT_EQ(variableNames(activeVariables), withCodes ? V({"PROV", "HHNUM"}) : V{});
  }
  // A virtual entity passes its flag to its parent.
  dict_->dereferAll();
  entity("HHINCOME")->setActive(true);
  EXPECT_TRUE(entity("HOUSEHOLD")->active());
}

// A name that leads to an existing file is returned as a full path, with relative names tried in
// the dictionary's directory. The step through "nosub/.." works although nosub is never created,
// and a name found nowhere comes back unchanged.
TEST(EntityFiles, FullFileNameLooksBesideTheDictionary) {
  const fs::path dir = fs::temp_directory_path() / "vor-fullfilename";
  // Removes what an interrupted run may have left behind, so the cases see only the file created
  // below.
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // first lookup.
  std::ofstream(dir / "data" / "ptr.dat") << "x";
  vortest::MemoryDictionary dict;
  dict.setFileName((dir / "data" / "dict.json").string());
  EXPECT_EQ(dict.filePath(), (dir / "data").string());
  auto* e = dict.entity(nullptr, "ROOT");
  struct Case {
    std::string fileName;
    std::string full;
  } cases[] = {{(dir / "data" / "ptr.dat").string(), (dir / "data" / "ptr.dat").string()},
               {"ptr.dat", (dir / "data" / "ptr.dat").string()},
               {"nosub/../ptr.dat", (dir / "data" / "ptr.dat").generic_string()},
               {"nowhere.dat", "nowhere.dat"}};
  for (const auto& c : cases) {
    e->setFileName(c.fileName);
    EXPECT_EQ(e->fullFileName(), c.full) << c.fileName;
  }
  fs::remove_all(dir);

  vortest::MemoryDictionary other;
  other.setFileName("data/census/cpv.json");
  EXPECT_EQ(other.filePath(), "data/census");
}

// With no entities, walks must end without calling the visitor, lookups must give null, and
// referAll and dereferAll must simply return.
TEST(EmptyDictionary, HasNothingToVisit) {
  vortest::MemoryDictionary dict;
  int visits = 0;
  dict.forEachEntity([&](TVorEntity*) { ++visits; });
  dict.forEachVariable([&](TVorVariable*) { ++visits; });
  dict.referAll();
  dict.dereferAll();
  EXPECT_EQ(visits, 0);
  EXPECT_EQ(dict.countEntities(), 0);
  EXPECT_EQ(dict.findEntity(""), nullptr);
  EXPECT_EQ(dict.findVariable("A.B"), nullptr);
  EXPECT_EQ(dict.getPopulation(true), 0);
  EXPECT_FALSE(dict.dirty());
  EXPECT_FALSE(dict.encrypted());
  EXPECT_EQ(dict.userData(), nullptr);
}

// The special codes are compared as exact numbers: 999 is missing for AGE, 999.5 is not. For SEX,
// zero counts as neither missing nor not applicable.
TEST_F(Census, VariableProperties) {
  auto* age = dict_->findVariable("AGE");
  EXPECT_EQ(age->info(), "Name     : AGE\nType     : integer (value 1)\nFile name: \n");
  EXPECT_TRUE(age->isMissingValue(999.0));
  EXPECT_FALSE(age->isMissingValue(999.5));
  EXPECT_TRUE(age->isNotAppValue(998.0));
  auto* sex = dict_->findVariable("SEX");
  EXPECT_FALSE(sex->isMissingValue(0.0));
  EXPECT_FALSE(sex->isNotAppValue(0.0));
  // A type value without a name of its own must fall back to "none".
  sex->setType(static_cast<eVarType>(7));
  EXPECT_EQ(sex->typeName(), "none");
  EXPECT_EQ(dict_->findVariable("NAME")->info(), "Name     : NAME\nType     : string (value 3)\nFile name: name.col\n");
}

// Overrides return empty or fixed answers, just enough to create an object. The inherited
// constructor takes the dictionary, which the run definition test reads back.
class TestSelection : public TVorSelection {
 public:
  using TVorSelection::TVorSelection;
  std::string label() override { return {}; }
  int type() override { return 1; }
  void add(TVorEntity*, const std::string&, bool) override {}
  void add(const std::string&, const std::string&, bool) override {}
  bool contains(TVorEntity*, const std::string&) override { return false; }
  bool contains(const std::string&, const std::string&) override { return false; }
  std::vector<std::pair<std::string, bool>> codes(TVorEntity*) override { return {}; }
  bool hasEntity(TVorEntity*) override { return false; }
  int reserved() override { return 0; }
  void activate() override {}
  std::string source() override { return {}; }
};

// Copying a run definition shares its selection: both shared pointers lead to the same object, so
// a change made through one is seen through the other. The title is copied by value.
TEST(RunDef, DefaultsAndSharedSelection) {
  TVorRunDef def;
  EXPECT_FALSE(def.name || def.title || def.sdcMethod || def.filterExpression || def.filterLabel);
  EXPECT_FALSE(def.noWeight || def.autoWeight || def.decimalsGiven);
  EXPECT_EQ(def.decimals, -1);
  EXPECT_EQ(def.selection, nullptr);
  vortest::MemoryDictionary dict;
  def.selection = std::make_shared<TestSelection>(&dict);
  def.title = "T";
  const TVorRunDef copy(def);
  EXPECT_EQ(copy.selection.get(), def.selection.get());
  EXPECT_EQ(copy.selection->dictionary(), &dict);
  EXPECT_EQ(copy.title, "T");
}

}  // namespace
