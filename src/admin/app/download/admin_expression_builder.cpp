/*
 * Copies admin records into plain snapshot items and hands them to a new ExpressionBuilder.
 * Control runs from newAdminExpressionBuilder through adminExpressionEntities to snapshotOf, which
 * turns the stored type text into an enum value with typeOf. Null entities, variables and labels
 * are left out of the lists on the way.
 */
#include "admin_expression_builder.h"

#include "builders/expression_builder.h"
#include "forms/util_forms.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"

namespace {

// Case and outer spaces do not matter: " integer " gives VAR_TYPE_INTEGER. Text that matches none
// of the four words, empty text included, gives VAR_TYPE_NONE.
eVarType typeOf(const QString& text) {
  const QString upper = text.trimmed().toUpper();
  if (upper == QLatin1String("INTEGER")) return VAR_TYPE_INTEGER;
  if (upper == QLatin1String("REAL")) return VAR_TYPE_REAL;
  if (upper == QLatin1String("STRING")) return VAR_TYPE_STRING;
  if (upper == QLatin1String("BOOLEAN")) return VAR_TYPE_BOOLEAN;
  return VAR_TYPE_NONE;
}

ExpressionVariable snapshotOf(const TVpVariable& variable, const QString& entityName) {
  ExpressionVariable item;
  item.name = variable.getName();
  item.label = variable.getLabel();
  item.tag = variable.getTag();
  item.entity = entityName;
  item.type = typeOf(variable.getVarType());
  if (const QList<ValueLabelElement*>* labels = variable.getValueLabelElementList()) {
    for (const ValueLabelElement* label : *labels)
      if (label != nullptr) item.categories.append({label->getValue(), label->getLabel()});
  }
  return item;
}

}  // namespace

ExpressionEntityList adminExpressionEntities(const QList<TVpEntity*>& entities) {
  ExpressionEntityList list;
  for (const TVpEntity* entity : entities) {
    if (entity == nullptr) continue;
    ExpressionEntity item;
    item.name = entity->getName();
    item.label = entity->getLabel();
    // An entity whose variable list is null still enters the result, with no variables.
    if (const QList<TVpVariable*>* variables = entity->getVariables()) {
      for (const TVpVariable* variable : *variables)
        if (variable != nullptr) item.variables.append(snapshotOf(*variable, item.name));
    }
    list.append(item);
  }
  return list;
}

ExpressionBuilder* newAdminExpressionBuilder(const QString& expression, const QList<TVpEntity*>& entities) {
  auto* builder = new ExpressionBuilder(expression);
  builder->setEntityList(adminExpressionEntities(entities));
  builder->setHelp([] { UtilForms::showInfoMessage(QStringLiteral("HELP CLICKED")); });
  return builder;
}
