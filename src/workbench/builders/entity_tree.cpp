/*
 * Copies the engine's entities into snapshot records by recursion, one record per entity in a flat
 * list.
 */
#include "entity_tree.h"

#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Each variable carries its entity's name, which ties it to its entity once taken out of the
// record.
ExpressionVariable snapshotOf(TVorVariable* variable, const QString& entityName) {
  ExpressionVariable item;
  item.name = text(variable->name());
  item.label = text(variable->label());
  item.tag = variable->tag();
  item.entity = entityName;
  item.type = variable->type();
  for (const TVorVariableValueLabelData* valueLabel : variable->valueLabels())
    item.categories.append({text(valueLabel->value), text(valueLabel->label)});
  return item;
}

}  // namespace

ExpressionEntityList* collectEntityTree(TVorEntity* root, ExpressionEntityList* out) {
  ExpressionEntity entity;
  entity.name = text(root->name());
  entity.label = text(root->label());
  for (TVorVariable* variable : root->variables()) entity.variables.append(snapshotOf(variable, entity.name));
  // Appending before the recursion puts parents first: A with children B and C, and D under B,
  // gives A, B, D, C.
  out->append(entity);
  for (TVorEntity* child : root->children()) collectEntityTree(child, out);
  return out;
}
