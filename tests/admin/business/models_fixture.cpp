/*
 * Builds small entity trees and single source fields in memory, without touching the application
 * state. The tree is assembled top down with the helpers of the project fixture, because a child
 * takes its level from its parent. The struct hands back direct pointers to the entities, and
 * whoever asked for the tree has to release it through its root.
 */
#include "models_fixture.h"

#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_source_field.h"
#include "model/tvp_variable.h"
#include "project_fixture.h"

namespace vortest::admin {

ModelTree modelTree() {
  ModelTree tree;
  tree.province = new TVpEntity();
  tree.province->setName("PROVINCE");
  // The root's level is set by hand; addEntity() counts on from it, giving HOUSEHOLD 2 and PERSON
  // 3.
  tree.province->setLevel(1);
  tree.province->setSelectable(true);
  tree.province->setRefCode("PROV");
  tree.province->setRefLabel("PNAME");
  tree.province->setWeightVariable("WGT");
  addVariable(tree.province, "PROV", "STRING")->setLabel("Province code");
  TVpVariable* pname = addVariable(tree.province, "PNAME", "STRING");
  pname->setLabel("Province name");
  pname->getMetadataVariables()->setLookup(true);
  addVariable(tree.province, "WGT", "REAL")->setLabel("Weight");
  TVpVariable* area = addVariable(tree.province, "AREA", "REAL");
  area->setLabel("Area");
  area->setGroup("GEO");
  addVariable(tree.province, "NOTE", "DATE")->setLabel("Note");

  tree.household = addEntity(tree.province, "HOUSEHOLD");
  tree.household->setSelectable(true);
  tree.household->setAlias("HH_ALIAS");
  TVpVariable* size = addVariable(tree.household, "SIZE", "INTEGER");
  size->setLabel("Size");
  size->setGroup("COUNTS");

  tree.person = addEntity(tree.household, "PERSON");
  tree.person->setSelectable(true);
  TVpVariable* age = addVariable(tree.person, "AGE", "INTEGER");
  age->setLabel("Age");
  auto* range = new Range();
  range->setRangeMin(0);
  // A fractional bound on an INTEGER variable.
  range->setRangeMax(9.7);
  age->getMetadataVariables()->addItemRange(range);
  addLabel(age, "9", "Not stated");
  addVariable(tree.person, "SEX", "INTEGER")->setLabel("Sex");

  tree.dwelling = addEntity(tree.province, "DWELLING");
  // Shares its name with tree.person, so the two are told apart by pointer or path, not by name.
  tree.lodger = addEntity(tree.dwelling, "PERSON");
  return tree;
}

TVpSourceField* sourceField(const QString& name, const QString& record, const QString& type) {
  auto* field = new TVpSourceField();
  field->name = name;
  field->label = name.toLower();
  field->recordName = record;
  field->setFieldType(type);
  return field;
}

}  // namespace vortest::admin
