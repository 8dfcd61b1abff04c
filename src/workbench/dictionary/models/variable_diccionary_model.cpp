/*
 * Presents an entity's variables as a flat, editable table that can also be dragged. Each index
 * carries a pointer to its record, which data, setData and mimeData get back through recordOf, so
 * edits go straight into the dictionary's records. Before a name, alias or group is stored,
 * acceptsName compares it with the entities and the other variables under the root. The row list
 * is taken once, in the constructor, while the records themselves stay shared.
 */
#include "variable_diccionary_model.h"

#include <QIcon>
#include <QMimeData>

#include <cstdlib>

#include "dictionary_util.h"
#include "drag_payload.h"
#include "tvp_entity.h"
#include "tvp_variable.h"

namespace {

// Upper limit of a tag typed in the table; setData lowers larger values to it.
constexpr qint64 kMaximumTag = 9999;

// Answers an empty list for a null root, so name checks without a root find no duplicates.
QList<TVpEntity*> entitiesOf(TVpEntity* root) {
  QList<TVpEntity*> entities;
  if (root) DictionaryUtil().getStructEntitiesDictionary(root, &entities);
  return entities;
}

// Ignores case and outer blanks: " Age" and "AGE " are the same name.
bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

// Copies the list of pointers, not the records. A variable added to the entity later does not
// appear here, and a record deleted elsewhere would leave a dangling pointer in rows_. A null
// entity gives an empty table.
VariableDiccionaryModel::VariableDiccionaryModel(QObject* parent, TVpEntity* entity, TVpEntity* root)
    : QAbstractItemModel(parent), entity_(entity), root_(root) {
  if (entity_) rows_ = *entity_->getVariables();
}

// Counts the variables of every entity under the root and measures the count as text: 250
// variables give "250", so 3 digits. A null root counts 0, which still gives a width of 1.
int VariableDiccionaryModel::tagWidthOf(TVpEntity* root) {
  int count = 0;
  for (const TVpEntity* entity : entitiesOf(root)) count += entity->getVariables()->size();
  return QString::number(count).size();
}

int VariableDiccionaryModel::columnCount(const QModelIndex&) const { return 5; }

// Only the invisible root has rows; answering 0 for a valid parent keeps the table flat.
int VariableDiccionaryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.size(); }

QModelIndex VariableDiccionaryModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || row >= rows_.size() || column < 0 || column >= 5) return {};
  // The record pointer stored here is what recordOf casts back, so both must keep using the same
  // type. The bounds check above also protects rows_.at.
  return createIndex(row, column, rows_.at(row));
}

QModelIndex VariableDiccionaryModel::parent(const QModelIndex&) const { return {}; }

QVariant VariableDiccionaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case NameColumn: return tr("Name");
    case AliasColumn: return tr("Alias");
    case GroupColumn: return tr("Group");
    case LabelColumn: return tr("Label");
    case TagColumn: return tr("Tag");
    default: return {};
  }
}

Qt::ItemFlags VariableDiccionaryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return QAbstractItemModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

// Accepts only indexes made by this model, since the internal pointer is cast without a check. An
// index from a proxy must be mapped to the source first.
TVpVariable* VariableDiccionaryModel::recordOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpVariable*>(index.internalPointer()) : nullptr;
}

// The first match decides. For a STRING variable the entity's code comes before its weight and its
// label, so a variable that is both code and weight gets the code icon. For other types the weight
// comes before the type. Code and label names are compared with regard to case, the weight is not:
// entity HOME with variable Size matches a weight stored as "home.size".
QString VariableDiccionaryModel::iconPath(const TVpVariable& variable) const {
  const QString type = variable.getType().trimmed().toUpper();
  const QString name = variable.getName().trimmed();
  // The entity names its weight as ENTITY.VARIABLE, whatever the variable's type.
  const bool weight = entity_ && !entity_->getWeightVariable().trimmed().isEmpty() &&
                      sameName(entity_->getName().trimmed() + "." + name, entity_->getWeightVariable());
  if (type == "STRING") {
    if (entity_ && name == entity_->getRefCode().trimmed()) return ":/icons/res/icons/48px-Entity-code.png";
    if (weight) return ":/icons/res/icons/48px-Entity-weight.png";
    if (entity_ && name == entity_->getRefLabel().trimmed()) return ":/icons/res/icons/48px-Entity-label.png";
    return ":/icons/res/icons/48px-Variable-string.png";
  }
  if (weight) return ":/icons/res/icons/48px-Entity-weight.png";
  if (type == "INTEGER") return ":/icons/res/icons/48px-Variable-integer.png";
  if (type == "REAL") return ":/icons/res/icons/48px-Variable-decimal.png";
  // The records name the type BOOLEAN.
  if (type == "BOOL" || type == "BOOLEAN") return ":/icons/res/icons/48px-Variable-bool.png";
  return ":/icons/res/icons/48px-Project-preferences.png";
}

QVariant VariableDiccionaryModel::data(const QModelIndex& index, int role) const {
  const TVpVariable* variable = recordOf(index);
  if (!variable) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    switch (index.column()) {
      case NameColumn: return variable->getName();
      case AliasColumn: return variable->getAlias();
      case GroupColumn: return variable->getGroup();
      case LabelColumn: return variable->getLabel();
      // With a width of 3, tag 7 reads "007"; a tag longer than the width is shown whole. Editors
      // receive the padded text too, which setData reads back as 7.
      case TagColumn: return QString::number(variable->getTag()).rightJustified(tagWidth_, '0');
      default: return {};
    }
  }
  if (role == Qt::DecorationRole && index.column() == NameColumn) return QIcon(iconPath(*variable));
  return {};
}

// Tests the text itself first and gathers the dictionary's records only when that passes. Only the
// name column has the separate test for emptiness.
bool VariableDiccionaryModel::acceptsName(const TVpVariable* variable, int column, const QString& text) {
  if (column == NameColumn && !validate_.validateEmpty(text)) return false;
  if (!validate_.validateName(text)) return false;
  const QList<TVpEntity*> entities = entitiesOf(root_);
  // Every variable of the dictionary but the one edited, which may keep or retype its own text.
  QList<TVpVariable*> others;
  for (const TVpEntity* entity : entities)
    for (TVpVariable* other : *entity->getVariables())
      if (other && other != variable) others << other;
  // A variable may share its own name with a variable of another entity.
  const bool ownName = column == NameColumn && sameName(text, variable->getName());
  // All five lookups run while this array is built; the loop then reports the first hit in array
  // order. A text that equals both a variable's group and an entity's alias is therefore reported
  // as kind 2, not 4. The kind selects the message, so the numbers must agree with
  // showNameConflictMessage.
  const struct {
    int kind;
    NameCheckResult found;
  } checks[] = {{2, validate_.checkDuplicateNameAll(others, text, Validate::Group)},
                {5, ownName ? NameCheckResult() : validate_.checkDuplicateNameAll(others, text, Validate::Name)},
                {6, validate_.checkDuplicateNameAll(others, text, Validate::Alias)},
                {3, validate_.checkDuplicateName(entities, text, Validate::Name)},
                {4, validate_.checkDuplicateName(entities, text, Validate::Alias)}};
  for (const auto& check : checks) {
    if (!check.found.found) continue;
    validate_.showNameConflictMessage(check.kind, check.found.owner);
    return false;
  }
  return true;
}

bool VariableDiccionaryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpVariable* variable = recordOf(index);
  if (!variable) return false;
  if (role == Qt::EditRole) {
    const QString text = value.toString();
    const int column = index.column();
    // A refused text returns before anything is stored or announced, so the cell keeps its old
    // value. Labels and tags skip the name checks.
    if ((column == NameColumn || column == AliasColumn || column == GroupColumn) && !acceptsName(variable, column, text))
      return false;
    switch (column) {
      case NameColumn: variable->setName(text); break;
      case AliasColumn: variable->setAlias(text); break;
      case GroupColumn: variable->setGroup(text); break;
      case LabelColumn: variable->setLabel(text); break;
      case TagColumn: {
        bool ok = false;
        const int tag = value.toInt(&ok);
        // The sign is dropped and the result capped: -12 becomes 12 and 12000 becomes 9999. The
        // 64-bit absolute value also holds that of the smallest int, which would overflow in 32
        // bits.
        if (ok) variable->setTag(static_cast<int>(qMin<qint64>(std::llabs(tag), kMaximumTag)));
        break;
      }
      default: break;
    }
  }
  emit dataChanged(index, index);
  return true;
}

QStringList VariableDiccionaryModel::mimeTypes() const { return {DragPayload::mimeType()}; }

// Builds two forms of the same drag: structured items for lists that read the payload, and plain
// text with the qualified names. Without an entity the items carry an empty entity name and level
// 1.
QMimeData* VariableDiccionaryModel::mimeData(const QModelIndexList& indexes) const {
  const QString entityName = entity_ ? entity_->getName() : QString();
  const int level = entity_ ? entity_->getLevel() : 1;
  QList<QJsonObject> items;
  QStringList names;
  for (const QModelIndex& index : indexes) {
    const TVpVariable* variable = recordOf(index);
    if (!variable) continue;
    items << DragPayloadWriter::variableItem(*variable, entityName, level);
    // Only the name cell adds to the text, so a row selected across all five columns contributes
    // its name once.
    if (index.column() == NameColumn) names << entityName.trimmed() + "." + variable->getName().trimmed();
  }
  QMimeData* data = DragPayloadWriter::mimeData(items);
  data->setText(names.join(' '));
  return data;
}
