/*
 * Shows one entity's variables as a flat table and writes accepted edits straight into them. An
 * edit enters through setData, which asks refuseEdit about the four text columns and adjusts the
 * tag itself. A drop enters through dropMimeData, where loadJsonDrop builds one variable per
 * payload text and laodDataPrincipal adds the new ones to the entity and the rows together.
 * Variables turned away at either step go to releaseVariable. The entity and the root are
 * borrowed, and adding a dropped variable needs a non-null entity.
 */
#include "business/variable_diccionary_model.h"

#include <QCoreApplication>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QVariantMap>
#include <cstdlib>

#include "business/variable_payload.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"
#include "names/validate.h"
#include "prompt/ui_prompter.h"

namespace {

// The model has no object macro of its own: its texts live in the base class's
// context.
const char* const kContext = "QAbstractItemModel";
// The context must equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds
// nothing and returns the source text.
QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// The marks only register the texts for translation. The lookup happens on each request, so a
// translator installed later still takes effect.
const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("QAbstractItemModel", "Name"), QT_TRANSLATE_NOOP("QAbstractItemModel", "Label"),
    QT_TRANSLATE_NOOP("QAbstractItemModel", "Alias"), QT_TRANSLATE_NOOP("QAbstractItemModel", "Group"),
    QT_TRANSLATE_NOOP("QAbstractItemModel", "Tag")};
const char* const kEntityNameTaken =
    QT_TRANSLATE_NOOP("QAbstractItemModel", "The typed character string already exists");
const char* const kVariableNameTaken =
    QT_TRANSLATE_NOOP("QAbstractItemModel", "The typed character string already exists as the alias of a variable");
const char* const kAliasTaken =
    QT_TRANSLATE_NOOP("QAbstractItemModel", "The value already exists as the name/alias of a variable alias ");
const char* const kGroupTaken =
    QT_TRANSLATE_NOOP("QAbstractItemModel", "The value already exists as the name-entity/name-variable/alias");
const char* const kInvalidString = QT_TRANSLATE_NOOP("QAbstractItemModel", "Invalid string");
const char* const kLookupNeedsSelectable =
    QT_TRANSLATE_NOOP("QAbstractItemModel", "A lookup variable can only go to a selectable entity.");

// headerData indexes kHeaders up to this count, so the two must change together.
constexpr int kColumns = 5;
constexpr int kTagColumn = 4;
constexpr int kMaximumTag = 9999;
constexpr int kLookupSize = 64;

// Removes the first match only. If two variables share a name, one copy stays in the list and the
// clash is still found.
void removeOne(QStringList& list, const QString& value) {
  const int at = static_cast<int>(list.indexOf(value));
  if (at >= 0) list.removeAt(at);
}

// A dropped variable that the table does not take, with what it alone holds.
void releaseVariable(TVpVariable* variable) {
  // Contents go before the list that holds them, and lists before their owner, because each is
  // reached through the owner's getters.
  MetadataVariables* metadata = variable->getMetadataVariables();
  if (metadata != nullptr) {
    if (metadata->getRange() != nullptr) qDeleteAll(*metadata->getRange());
    delete metadata->getRange();
    delete metadata;
  }
  if (variable->getValueLabelElementList() != nullptr) qDeleteAll(*variable->getValueLabelElementList());
  delete variable->getValueLabelElementList();
  delete variable;
}

}  // namespace

// The two helpers belong to the model and are deleted in the destructor. A null entity, or one
// without variables, leaves the table empty.
VariableDiccionaryModel::VariableDiccionaryModel(QObject* parent, TVpEntity* entity, TVpEntity* root)
    : FlatListModel(parent),
      validate_(new Validate),
      dictionaryUtil_(new DictionaryUtil),
      entity_(entity),
      root_(root) {
  if (entity != nullptr && entity->getVariables() != nullptr) fill(*entity->getVariables());
}

VariableDiccionaryModel::~VariableDiccionaryModel() {
  delete dictionaryUtil_;
  delete validate_;
}

// A row has no children, so a valid parent reports no columns.
int VariableDiccionaryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant VariableDiccionaryModel::getItemData(TVpVariable* variable, int column) const {
  if (variable == nullptr) return {};
  switch (column) {
    case 0:
      return variable->getName();
    case 1:
      return variable->getLabel();
    case 2:
      return variable->getAlias();
    case 3:
      return variable->getGroup();
    case kTagColumn:
      // Pads the tag to four digits: 7 shows as "0007". The value is a text, and the padding makes
      // a text sort agree with numeric order, "0007" before "0012". When edited, "0007" reads back
      // as 7.
      return QStringLiteral("%1").arg(variable->getTag(), 4, 10, QLatin1Char('0'));
    default:
      return {};
  }
}

// The first match wins: lookup, then the entity's code, weight and label variables, then the type.
// A lookup that is also the code variable therefore gets the lookup icon.
QString VariableDiccionaryModel::iconPath(TVpVariable* variable) const {
  const QString name = variable->getName().trimmed();
  if (variable->getMetadataVariables() != nullptr && variable->getMetadataVariables()->getLookup())
    return QStringLiteral(":/icons/res/icons/48px-Project-save.png");
  if (entity_ != nullptr) {
    if (name == entity_->getRefCode().trimmed()) return QStringLiteral(":/icons/res/icons/48px-DsdConnect.png");
    if (name == entity_->getWeightVariable().trimmed()) return QStringLiteral(":/icons/res/icons/48px_Search.png");
    if (name == entity_->getRefLabel().trimmed()) return QStringLiteral(":/icons/res/icons/48px-numberplaceholder.png");
  }
  // Trimmed and upper-cased, so " integer" and "INTEGER" get the same icon. A type outside the
  // four named here gets the last one.
  const QString type = variable->getVarType().trimmed().toUpper();
  if (type == QLatin1String("STRING")) return QStringLiteral(":/icons/res/icons/48px-Project-show.png");
  if (type == QLatin1String("INTEGER") || type == QLatin1String("REAL") || type == QLatin1String("BOOL"))
    return QStringLiteral(":/icons/res/icons/48px-Project-new.png");
  return QStringLiteral(":/icons/res/icons/48px-Project-preferences.png");
}

QVariant VariableDiccionaryModel::data(const QModelIndex& index, int role) const {
  TVpVariable* variable = itemOf(index);
  if (variable == nullptr) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return getItemData(variable, index.column());
  if (role == Qt::DecorationRole && index.column() == 0) return QIcon(iconPath(variable));
  return {};
}

// Returns true when the edit must not be stored. The caller must pass an index that has a
// variable, as setData has checked, because the item is used here without a test. The label column
// is tested only for emptiness; the others are also compared with names already in use.
bool VariableDiccionaryModel::refuseEdit(const QModelIndex& index, const QString& text) {
  TVpVariable* variable = itemOf(index);
  const int column = index.column();
  if (!validate_->validateEmpty(text)) return true;

  // Entity names are gathered from the root, but variable names and aliases only from this entity.
  // The lists are built anew for each edit, so they reflect earlier edits and drops.
  const QStringList entityNames = dictionaryUtil_->getNamesEntitiesDictionary(root_, QStringList());
  QStringList variableNames = dictionaryUtil_->getNamesVariablesByEntities(entity_, QStringList());
  QStringList variableAliases = dictionaryUtil_->getAliasVariableByEntity(entity_, QStringList());
  // The variable's own current value is taken out first; otherwise confirming a cell without
  // changing it would count as a duplicate.
  if (column == 0) removeOne(variableNames, variable->getName());
  if (column == 2) removeOne(variableAliases, variable->getAlias());

  if (column == 0) {
    if (validate_->compare(entityNames, text)) {
      UtilForms::showErrorMessage(translated(kEntityNameTaken));
      return true;
    }
    if (validate_->compare(variableNames, text)) {
      UtilForms::showErrorMessage(translated(kVariableNameTaken));
      return true;
    }
  }
  // Only the alias list was reduced for this column, so the variable's own name still counts as
  // taken for its alias.
  if (column == 2 && (validate_->compare(variableAliases, text) || validate_->compare(variableNames, text))) {
    UtilForms::showErrorMessage(translated(kAliasTaken));
    return true;
  }
  // Groups are not compared with other groups, so several variables can share one.
  if (column == 3 && (validate_->compare(entityNames, text) || validate_->compare(variableAliases, text) ||
                      validate_->compare(variableNames, text))) {
    UtilForms::showErrorMessage(translated(kGroupTaken));
    return true;
  }
  // The character rule comes after the duplicate tests, so a text that breaks both gets the
  // duplicate message. Labels and groups are exempt from it.
  if ((column == 0 || column == 2) && !validate_->validateStringC(text)) {
    UtilForms::showInfoMessage(translated(kInvalidString));
    return true;
  }
  return false;
}

// A refused text returns false with nothing stored and no signal, so listeners see no change. A
// role other than EditRole stores nothing but still signals.
bool VariableDiccionaryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpVariable* variable = itemOf(index);
  if (variable == nullptr) return false;
  if (role != Qt::EditRole) {
    emit dataChanged(index, index);
    return true;
  }
  const QString text = value.toString();
  switch (index.column()) {
    case kTagColumn: {
      bool isInteger = false;
      const int tag = value.toInt(&isInteger);
      // 12000 is stored as 9999 and -5 as 5. Text that is no integer leaves the tag as it was.
      if (isInteger) variable->setTag(tag > kMaximumTag ? kMaximumTag : std::abs(tag));
      break;
    }
    case 0:
    case 1:
    case 2:
    case 3:
      if (refuseEdit(index, text)) return false;
      if (index.column() == 0) variable->setName(text);
      if (index.column() == 1) variable->setLabel(text);
      if (index.column() == 2) variable->setAlias(text);
      if (index.column() == 3) variable->setGroup(text);
      break;
    default:
      break;
  }
  emit dataChanged(index, index);
  return true;
}

QVariant VariableDiccionaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The bounds test protects the array access below.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
  return translated(kHeaders[section]);
}

// Qt's views compare a drag's formats with this list before they offer the drop.
QStringList VariableDiccionaryModel::mimeTypes() const { return {VariablePayload::mimeType()}; }

// Qt's views start no drag when they get null here, even though flags marks the rows as draggable.
QMimeData* VariableDiccionaryModel::mimeData(const QModelIndexList&) const { return nullptr; }

bool VariableDiccionaryModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int column,
                                           const QModelIndex&) {
  // An ignored action counts as handled, with nothing read or added.
  if (action == Qt::IgnoreAction) return true;
  // Column -1, which Qt passes for a drop on an item or on empty space, is accepted like column 0.
  // The drop row is not used, as new variables go to the end.
  if (data == nullptr || !data->hasFormat(VariablePayload::mimeType()) || column > 0) return false;

  QList<TVpVariable*> accepted;
  for (const QString& text : VariablePayload::read(data)) {
    TVpVariable* variable = loadJsonDrop(text);
    // Relies on a new TVpVariable already having its metadata object. A refused lookup is reported
    // and freed, and the rest of the drop continues.
    if (variable->getMetadataVariables()->getLookup() && !entity_->getSelectable()) {
      PromptMessage request;
      request.text = translated(kLookupNeedsSelectable);
      uiPrompter().message(request);
      releaseVariable(variable);
      continue;
    }
    accepted.append(variable);
  }
  // Runs once, after all texts are read, and takes over the accepted variables.
  laodDataPrincipal(&accepted);
  return true;
}

// The list itself keeps its pointers, including those to freed duplicates, so the caller must not
// use its entries afterwards without checking the rows.
void VariableDiccionaryModel::laodDataPrincipal(QList<TVpVariable*>* variables) {
  for (TVpVariable* variable : *variables) {
    bool held = false;
    // rows_ grows inside the outer loop, so two equal variables in one drop are caught too: the
    // second finds the first.
    for (const TVpVariable* row : rows_) {
      if (row->getName() == variable->getName() && row->getLabel() == variable->getLabel() &&
          row->getGroup() == variable->getGroup()) {
        held = true;
        break;
      }
    }
    if (held) {
      releaseVariable(variable);
      continue;
    }
    const int row = static_cast<int>(rows_.size());
    // Views must hear of the insertion before rows_ changes. With 3 rows the new one gets index 3.
    beginInsertRows(QModelIndex(), row, row);
    entity_->addVariables(variable);
    rows_.append(variable);
    endInsertRows();
  }
}

// Text that is not a JSON object gives no keys, and the result is an INTEGER variable with no
// field set. Range and special codes are only collected in the loop and applied after it, since a
// later key can cancel them.
TVpVariable* VariableDiccionaryModel::loadJsonDrop(const QString& text) {
  auto* variable = new TVpVariable;
  variable->setVarType(QStringLiteral("INTEGER"));
  MetadataVariables* metadata = variable->getMetadataVariables();
  // The engine finds a dropped field by its name (and record) in the source's own layout: the
  // position the source gives is no slice of it, and the variable has a range, a not-applicable and
  // a missing code only where the source declares them.
  bool declaredRange = false;
  // A declared range lacking one bound keeps 0 there: a maximum of 5 alone gives 0 to 5.
  double rangeMin = 0;
  double rangeMax = 0;
  QString notApplicable;
  QString missing;

  // A map visits its keys in ascending order, so "type" comes last and
  // overrides what it must.
  const QVariantMap object = QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    const QString& key = it.key();
    const QVariant& value = it.value();
    if (key == QLatin1String("categoria")) {
      QList<ValueLabelElement*>* elements = loadJsonDropCategties(value);
      for (ValueLabelElement* element : *elements) variable->addValueLabelElement(element);
      // Deletes only the list; its elements now belong to the variable.
      delete elements;
    } else if (key == QLatin1String("fieldDecs")) {
      variable->setDecimals(value.toInt());
    } else if (key == QLatin1String("fieldMissing")) {
      missing = value.toString().trimmed();
    } else if (key == QLatin1String("fieldNotApp")) {
      notApplicable = value.toString().trimmed();
    } else if (key == QLatin1String("fieldRange")) {
      declaredRange = value.toBool();
    } else if (key == QLatin1String("fieldRangeMax")) {
      rangeMax = value.toDouble();
    } else if (key == QLatin1String("fieldRangeMin")) {
      rangeMin = value.toDouble();
    } else if (key == QLatin1String("fieldSize")) {
      variable->setSize(value.toInt());
    } else if (key == QLatin1String("getFieldType")) {
      variable->setVarType(value.toString());
    } else if (key == QLatin1String("label")) {
      variable->setLabel(value.toString());
    } else if (key == QLatin1String("name")) {
      variable->setName(value.toString());
      // The name is also kept as the source field, so renaming the variable in the table leaves
      // the link to its field intact.
      metadata->setField(value.toString());
    } else if (key == QLatin1String("record")) {
      metadata->setRecord(value.toString());
    } else if (key == QLatin1String("tag")) {
      // Every variable of one drop gets the same tag: the table grows after the
      // whole drop.
      variable->setTag(rowCount() + 1);
    } else if (key == QLatin1String("type")) {
      metadata->setLookup(false);
      if (value.toString().trimmed() == QLatin1String("LOOKUP")) {
        metadata->setLookup(true);
        // These replace the values from "fieldSize" and "getFieldType", which sort before "type"
        // and were already applied.
        variable->setSize(kLookupSize);
        variable->setVarType(QStringLiteral("STRING"));
        declaredRange = false;
        notApplicable.clear();
        missing.clear();
      }
    }
  }
  // A STRING variable, lookups included, gets neither a range nor numeric codes, even if the
  // source declared them.
  if (variable->getVarType() == QLatin1String("STRING")) return variable;
  if (declaredRange) {
    auto* range = new Range;
    range->setRangeMin(rangeMin);
    range->setRangeMax(rangeMax);
    metadata->addItemRange(range);
  }
  bool isNumber = false;
  const double notApplicableCode = notApplicable.toDouble(&isNumber);
  if (isNumber) variable->setNotappl(notApplicableCode);
  const double missingCode = missing.toDouble(&isNumber);
  if (isNumber) variable->setMissing(missingCode);
  return variable;
}

// The caller owns both the list and its elements. The list is never null, but can be empty.
QList<ValueLabelElement*>* VariableDiccionaryModel::loadJsonDropCategties(const QVariant& value) {
  auto* elements = new QList<ValueLabelElement*>();
  auto build = [elements](const QVariantMap& member) {
    auto* element = new ValueLabelElement;
    element->setLabel(member.value(QStringLiteral("nombreCategoria")).toString());
    element->setValue(member.value(QStringLiteral("codigoCategoria")).toString());
    elements->append(element);
  };
  // Accepts an array of categories or a single bare object. An empty object, or a value of another
  // kind, gives no elements.
  if (value.type() == QVariant::List) {
    for (const QVariant& item : value.toList()) build(item.toMap());
  } else if (value.type() == QVariant::Map && !value.toMap().isEmpty()) {
    build(value.toMap());
  }
  return elements;
}

Qt::DropActions VariableDiccionaryModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::ItemFlags VariableDiccionaryModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the empty area, which must accept drops so that a table without
  // rows can be filled.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
