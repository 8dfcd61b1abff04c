/*
 * Shows each entity's name with a check box taken from its selectable mark and an icon when it is
 * flagged for deletion. Both marks are read from the entity at each request, so a view shows a
 * change once it asks again.
 */
#include "business/dictionary_tree_model_download.h"

#include <QIcon>

#include "dictionary_util.h"
#include "model/tvp_entity.h"
#include "names/validate.h"

const char* const dictionaryTreeModelDownload::kDeletedIcon = ":/icons/res/icons/48px-numberplaceholder.png";

dictionaryTreeModelDownload::dictionaryTreeModelDownload(QObject* parent, TVpEntity* root)
    : EntityTreeModel(parent, root), validate_(new Validate), dictionaryUtil_(new DictionaryUtil) {}

dictionaryTreeModelDownload::~dictionaryTreeModelDownload() {
  delete dictionaryUtil_;
  delete validate_;
}

QVariant dictionaryTreeModelDownload::data(const QModelIndex& index, int role) const {
  TVpEntity* entity = entityOf(index);
  if (entity == nullptr || index.column() != 0) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return getItemData(entity, 0);
    case Qt::DecorationRole:
      if (entity->getCheckDelete()) return QIcon(QString::fromLatin1(kDeletedIcon));
      return {};
    case Qt::CheckStateRole:
      return entity->getSelectable() ? Qt::Checked : Qt::Unchecked;
    default:
      return {};
  }
}

bool dictionaryTreeModelDownload::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpEntity* entity = entityOf(index);
  if (entity == nullptr) return false;
  // Names are stored here without the checks of dictionaryTreeModel. Other roles,
  // Qt::CheckStateRole included, leave the entity alone and only announce a change, which makes
  // views read the row again.
  if (role == Qt::EditRole && index.column() == 0) entity->setName(value.toString().trimmed());
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags dictionaryTreeModelDownload::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Without Qt::ItemIsUserCheckable a click on the check box does not toggle it.
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
