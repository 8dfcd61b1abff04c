/*
 * Presents entity names for editing in place and stores a new name only after it has passed a
 * chain of checks against the whole tree. setData collects the names, groups and aliases afresh
 * from the root on each call, so no cached list can go stale. The first failed check ends the call
 * with the entity unchanged. The two helper objects belong to the model, while the tree is only
 * referenced.
 */
#include "business/dictionary_tree_model.h"

#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "model/tvp_entity.h"
#include "names/validate.h"

namespace {
constexpr int kMaximumNameLength = 50;
}

dictionaryTreeModel::dictionaryTreeModel(QObject* parent, TVpEntity* root)
    : EntityTreeModel(parent, root), validate_(new Validate), dictionaryUtil_(new DictionaryUtil) {}

dictionaryTreeModel::~dictionaryTreeModel() {
  delete dictionaryUtil_;
  delete validate_;
}

QVariant dictionaryTreeModel::data(const QModelIndex& index, int role) const {
  TVpEntity* entity = entityOf(index);
  if (entity == nullptr || index.column() != 0) return {};
  // Both roles give the same text, so an editor opens on the stored name and setData can recognise
  // an unchanged one.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return getItemData(entity, 0);
  return {};
}

bool dictionaryTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpEntity* entity = entityOf(index);
  if (entity == nullptr) return false;
  const QString text = value.toString();
  // An editor closed on the name it opened with renames nothing, whatever that name is.
  if (text.trimmed() == entity->getName()) return true;

  // Only another entity's name is a duplicate: a change of case or blanks of
  // the own name is not.
  QStringList names;
  // For a mere change of case, such as "Person" to "PERSON", the list stays empty and the
  // duplicate check below is skipped; the group and alias checks still run.
  if (entity->getName().toUpper().trimmed() != text.toUpper().trimmed())
    names = dictionaryUtil_->getNamesEntitiesDictionary(root(), QStringList());
  const QStringList groups = dictionaryUtil_->getGroupEntitiesDictionary(root(), QStringList());
  const QStringList aliases = dictionaryUtil_->getAliasEntitiesDictionary(root(), QStringList());

  if (!validate_->validateEmpty(text)) return false;
  if (!validate_->validateName(text)) return false;
  if (validate_->compare(groups, text)) {
    UtilForms::showInfoMessage(tr("Entity name already exists as a group name"));
    return false;
  }
  if (!names.isEmpty() && validate_->compare(names, text)) {
    UtilForms::showInfoMessage(tr("Entity name already exists"));
    return false;
  }
  if (validate_->compare(aliases, text)) {
    UtilForms::showInfoMessage(tr("Entity name already exists as an alias name"));
    return false;
  }
  if (!validate_->validateStringC(text)) {
    UtilForms::showInfoMessage(tr("Invalid string"));
    return false;
  }
  // The length is taken after trimming, as the name is stored: 50 characters pass, 51 are refused.
  if (text.trimmed().size() > kMaximumNameLength) {
    UtilForms::showInfoMessage(tr("Chain with length greater than 50"));
    return false;
  }
  if (role == Qt::EditRole && index.column() == 0) entity->setName(text.trimmed());
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags dictionaryTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
