#pragma once

// A small admin dictionary for the builder tests: COUNTRY > PROVINCE (PROVCODE, a STRING code
// labelled "01" and "02") > HOUSEHOLD (HHNO) > PERSON (SEX labelled 1 and 2, AGE, NAME a STRING).
// The variables of PERSON are listed in tag order but not in name or label order.

#include <QList>

#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"
#include "release_tree.h"

namespace adminbuilders {

inline TVpVariable* addVariable(TVpEntity* entity, const QString& name, const QString& label, const QString& type,
                                int tag) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setLabel(label);
  variable->setVarType(type);
  variable->setTag(tag);
  variable->setEntity(entity->getName());
  entity->addVariables(variable);
  return variable;
}

inline void addLabel(TVpVariable* variable, const QString& value, const QString& label) {
  auto* element = new ValueLabelElement();
  element->setValue(value);
  element->setLabel(label);
  variable->addValueLabelElement(element);
}

inline TVpEntity* addEntity(TVpEntity* parent, const QString& name, const QString& label) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  entity->setLabel(label);
  if (parent != nullptr) {
    entity->setLevel(parent->getLevel() + 1);
    parent->addChildren(entity);
  }
  return entity;
}

// The tree and its entities in pre-order, as the download wizard hands them over.
struct AdminTree {
  AdminTree() {
    root = addEntity(nullptr, "COUNTRY", "Country");
    province = addEntity(root, "PROVINCE", "Province");
    TVpVariable* code = addVariable(province, "PROVCODE", "Province code", "STRING", 1);
    code->setSize(2);
    addLabel(code, "01", "Capital");
    addLabel(code, "02", "Coast");
    household = addEntity(province, "HOUSEHOLD", "Household");
    addVariable(household, "HHNO", "Household number", "INTEGER", 1);
    person = addEntity(household, "PERSON", "Person");
    TVpVariable* sex = addVariable(person, "SEX", "Sex", "INTEGER", 1);
    addLabel(sex, "1", "Male");
    addLabel(sex, "2", "Female");
    addVariable(person, "AGE", "Years of age", "INTEGER", 2);
    addVariable(person, "NAME", "First name", "STRING", 3)->setSize(10);
    entities = {root, province, household, person};
  }
  ~AdminTree() { vortest::admin::releaseTree(root); }
  AdminTree(const AdminTree&) = delete;
  AdminTree& operator=(const AdminTree&) = delete;

  TVpEntity* root;
  TVpEntity* province;
  TVpEntity* household;
  TVpEntity* person;
  QList<TVpEntity*> entities;
};

// Rows of the entity list.
enum AdminEntityRow { kCountryRow = 0, kProvinceRow = 1, kHouseholdRow = 2, kPersonRow = 3 };

}  // namespace adminbuilders
