/*
 * Builds a census project, installs it in the application state and takes it down again. The add
 * helpers create one node and append it to its owner, and censusTree() uses them to build the
 * entities from the root down. installCensusProject() puts that tree into a dictionary and
 * publishes dictionary, lookups and root through AdminGlobals. The last two are pointers into the
 * first, which releaseProjectState() must notice to free everything once.
 */
#include "project_fixture.h"

#include "business/admin_globals.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "release_tree.h"

namespace vortest::admin {

TVpVariable* addVariable(TVpEntity* entity, const QString& name, const QString& type) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setVarType(type);
  // The variable records the name of its entity, so the entity must be named before variables are
  // added.
  variable->setEntity(entity->getName());
  entity->addVariables(variable);
  return variable;
}

void addLabel(TVpVariable* variable, const QString& value, const QString& label) {
  auto* element = new ValueLabelElement();
  element->setValue(value);
  element->setLabel(label);
  variable->addValueLabelElement(element);
}

TVpEntity* addEntity(TVpEntity* parent, const QString& name) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  // The parent's level must be set first: CENSUS at 1 gives PROVINCE 2, HOUSEHOLD 3 and PERSON 4.
  entity->setLevel(parent->getLevel() + 1);
  parent->addChildren(entity);
  return entity;
}

namespace {

void addRange(TVpVariable* variable, double min, double max) {
  auto* range = new Range();
  range->setRangeMin(min);
  range->setRangeMax(max);
  variable->getMetadataVariables()->addItemRange(range);
}

}  // namespace

TVpEntity* censusTree() {
  auto* root = new TVpEntity();
  root->setName("CENSUS");
  root->setLabel("Census");
  root->setLevel(1);

  TVpEntity* province = addEntity(root, "PROVINCE");
  province->setLabel("Province");
  province->setAlias("PRV");
  province->setDocumentationEntity("First level of the census");
  province->setSelectable(true);
  province->setRefCode("PROV");
  province->setRefLabel("PNAME");
  TVpVariable* prov = addVariable(province, "PROV", "STRING");
  prov->setLabel("Province code");
  prov->setSize(2);
  prov->getMetadataVariables()->setField("PROV");
  prov->getMetadataVariables()->setRecord("PERSONS");
  TVpVariable* pname = addVariable(province, "PNAME", "STRING");
  pname->setLabel("Province name");
  pname->setSize(40);
  // For this lookup variable the field is the name of a lookup dictionary, the PROVNAMES added in
  // installCensusProject(), and not a CSV column.
  pname->getMetadataVariables()->setField("PROVNAMES");
  pname->getMetadataVariables()->setLookup(true);

  TVpEntity* household = addEntity(province, "HOUSEHOLD");
  household->setLabel("Household");
  household->setSelectable(true);
  household->setRefCode("HH");
  // The weight is qualified with its entity, unlike the plain variable names given as reference
  // code and label.
  household->setWeightVariable("HOUSEHOLD.FACTOR");
  TVpVariable* hh = addVariable(household, "HH", "STRING");
  hh->setSize(0);
  // Variable HH and column HH_ID differ, so code that mixes up name and field is noticed.
  hh->getMetadataVariables()->setField("HH_ID");
  TVpVariable* factor = addVariable(household, "FACTOR", "REAL");
  factor->setLabel("Expansion factor");
  factor->setMissing(9.5);
  TVpVariable* owner = addVariable(household, "OWNER", "BOOL");
  owner->setLabel("Owns the dwelling");
  addLabel(owner, "0", "No");
  addLabel(owner, "1", "Yes");

  TVpEntity* person = addEntity(household, "PERSON");
  person->setLabel("Person");
  TVpVariable* age = addVariable(person, "AGE", "INTEGER");
  age->setLabel("Age in years");
  age->setGroup("Demography");
  age->setTag(3);
  age->setNotappl(-1);
  age->setMissing(999);
  age->setFieldRelativePosition(4);
  age->setFieldSize(3);
  addRange(age, 0, 120);
  // A range of a single value, which takes in the missing code 999 set above.
  addRange(age, 999, 999);
  addLabel(age, "05", "Five");
  // Larger than 2147483647, so this code does not fit a 32-bit signed integer.
  addLabel(age, "3000000000", "Far too old");
  TVpVariable* sex = addVariable(person, "SEX", "INTEGER");
  sex->setAlias("GENDER");
  sex->getMetadataVariables()->setField("P_SEX");
  addLabel(sex, "1", "Male");
  addLabel(sex, "2", "Female");
  TVpVariable* income = addVariable(person, "INCOME", "REAL");
  income->setDocumentation("Monthly, before tax");
  addLabel(income, "2.5", "Two and a half");
  TVpVariable* name = addVariable(person, "NAME", "STRING");
  name->setSize(30);
  // The same code "05" as on AGE, here on a STRING where the leading zero is part of the value.
  // The label holds a non-ASCII letter to exercise the encoding.
  addLabel(name, "05", QString::fromUtf8("Código cinco"));
  return root;
}

void installCensusProject(const QString& dataFile) {
  auto* dictionary = new Dictionary();
  // The root that a new Dictionary brings along is released before censusTree() takes its place,
  // as no pointer to it is kept here afterwards.
  releaseTree(dictionary->getRoot());
  dictionary->setRoot(censusTree());
  MetadataDictionary* metadata = dictionary->getMetadataDictionary();
  Datasource* source = metadata->getDatasource();
  source->setType("CSV");
  source->setFile(dataFile);
  MetadataDataSource* csv = source->getMetadataDataSource();
  csv->setCsvHasHeader(true);
  csv->setCsvSeparator(";");
  // These are the column names: the variables' fields where one is set, such as HH_ID and P_SEX,
  // otherwise the variable names.
  for (const char* field : {"PROV", "HH_ID", "FACTOR", "OWNER", "AGE", "P_SEX", "INCOME", "NAME"}) csv->addCsvFields(field);
  auto* provinces = new LookupDictionary();
  provinces->setName("PROVNAMES");
  provinces->setLabel("Province names");
  provinces->setFile("data/provinces.txt");
  provinces->setSeparator(";");
  metadata->addLookUp(provinces);
  auto* towns = new LookupDictionary();
  towns->setName("TOWNS");
  towns->setFile("data/towns.txt");
  towns->setSeparator(",");
  metadata->addLookUp(towns);

  // The three pointers are overwritten without releasing their old targets, so an earlier project
  // must go through releaseProjectState() first.
  AdminGlobals::setDictionary(dictionary);
  AdminGlobals::setLookups(metadata->getLookUp());
  AdminGlobals::setRootEntity(dictionary->getRoot());
}

void releaseProjectState() {
  Dictionary* dictionary = AdminGlobals::getDictionary();
  TVpEntity* root = AdminGlobals::getRootEntity();
  QList<LookupDictionary*>* lookups = AdminGlobals::getLookups();
  if (dictionary) {
    // When the state's list is the dictionary's own, releasing the dictionary frees it too; the
    // local pointer is cleared to avoid a second delete.
    if (dictionary->getMetadataDictionary() && dictionary->getMetadataDictionary()->getLookUp() == lookups) {
      lookups = nullptr;
    }
    // The same holds for the root. A root that was set apart from the dictionary keeps its pointer
    // and is released below.
    if (dictionary->getRoot() == root) root = nullptr;
    releaseTree(dictionary);
  }
  releaseTree(root);
  if (lookups) {
    qDeleteAll(*lookups);
    delete lookups;
  }
  // Clearing the pointers makes a second call harmless and gives the next test an empty state.
  AdminGlobals::setDictionary(nullptr);
  AdminGlobals::setRootEntity(nullptr);
  AdminGlobals::setLookups(nullptr);
  AdminGlobals::setProjectFileName(QString());
}

}  // namespace vortest::admin
