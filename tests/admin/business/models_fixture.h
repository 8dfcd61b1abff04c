#pragma once

// The small trees the item-model tests work on: a province with two households, each with its
// persons (the two person entities share their name), and a root without children.

#include <QList>
#include <QString>

class TVpEntity;
class TVpSourceField;
class TVpVariable;

namespace vortest::admin {

struct ModelTree {
  TVpEntity* province = nullptr;
  TVpEntity* household = nullptr;
  TVpEntity* person = nullptr;
  TVpEntity* dwelling = nullptr;
  TVpEntity* lodger = nullptr;  // named PERSON as well, below DWELLING
};

// PROVINCE (selectable; code PROV, label PNAME, weight WGT; variables PROV, PNAME (lookup), WGT,
// AREA (REAL, group GEO), NOTE (DATE)) > HOUSEHOLD (selectable, alias HH_ALIAS; variable SIZE in
// group COUNTS) > PERSON (selectable; AGE with ranges and labels, SEX), and
// PROVINCE > DWELLING > PERSON.
ModelTree modelTree();
// A source field of a data set.
TVpSourceField* sourceField(const QString& name, const QString& record, const QString& type);

}  // namespace vortest::admin
