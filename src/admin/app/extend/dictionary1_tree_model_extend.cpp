/*
 * Accepts entities dragged from the secondary tree and moves them below a target in the primary
 * one. dropMimeData unpacks the strings, readPayload gets the name out of each, and moveEntity
 * looks that name up in both extend roots held by AdminGlobals, so the dragged data identifies an
 * entity but does not carry it. A move changes the first tree, then the second, then has steps 2
 * and 3 build new models.
 */
#include "dictionary1_tree_model_extend.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "dictionary2_tree_model_extend.h"
#include "dictionary_util.h"
#include "entity_forest.h"
#include "extend_step2.h"
#include "extend_step3.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"

Dictionary1TreeModelExtend::Dictionary1TreeModelExtend(QObject* parent, TVpEntity* root)
    : ExtendTreeModel(parent, root) {
  // moveEntity reads the root back from the state, so the model made last decides which tree is
  // searched for duplicates.
  AdminGlobals::setExtendRoot1(root);
}

Qt::ItemFlags Dictionary1TreeModelExtend::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void Dictionary1TreeModelExtend::readPayload(const QString& text, TVpEntity& entity) {
  const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    if (it.key() == "name") {
      entity.setName(it.value().toString());
      qCDebug(lcAdminTools).noquote() << "FullName" << entity.getName().trimmed();
    } else if (it.key() == "level") {
      entity.setLevel(it.value().toInt());
      qCDebug(lcAdminTools).noquote() << "Level" << QString::number(entity.getLevel());
    } else if (it.key() == "label") {
      entity.setLabel(it.value().toString());
      qCDebug(lcAdminTools).noquote() << "Label" << entity.getLabel().trimmed();
    }
  }
}

bool Dictionary1TreeModelExtend::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int column,
                                              const QModelIndex& parent) {
  if (action == Qt::IgnoreAction) return true;
  // Column -1 means a drop right on an item and 0 a drop between rows; the target is the parent
  // index in both cases.
  if (data == nullptr || !data->hasFormat(kMimeType) || column > 0) return false;
  QByteArray bytes = data->data(kMimeType);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  while (!stream.atEnd()) {
    QString text;
    stream >> text;
    // A string cut short ends the loop; entities read before it have already been moved.
    if (stream.status() != QDataStream::Ok) break;
    TVpEntity dropped;
    readPayload(text, dropped);
    // The temporary entity's two lists are freed by hand; from here on it serves for its name
    // alone.
    delete dropped.getChildren();
    delete dropped.getVariables();
    if (parent.isValid()) moveEntity(parent, dropped.getName());
  }
  return true;
}

void Dictionary1TreeModelExtend::moveEntity(const QModelIndex& target, const QString& name) {
  TVpEntity* targetEntity = entityOf(target);
  if (targetEntity == nullptr) return;
  TVpEntity* root1 = AdminGlobals::getExtendRoot1();
  TVpEntity* root2 = AdminGlobals::getExtendRoot2();
  if (root1 == nullptr || root2 == nullptr) return;
  DictionaryUtil util;
  // A search that finds nothing answers a new empty entity, which the caller frees unless it
  // keeps it; an empty entity kept below the target goes with the first tree.
  TVpEntity* existing = util.getEntityDictionaryByName(root1, nullptr, name);
  EntityForest unused;
  if (!EntityForest::reaches(root1, existing)) unused.adopt(existing);
  TVpEntity* moved = util.getEntityDictionaryByName(root2, nullptr, name);
  if (!existing->getName().trimmed().isEmpty()) {
    // On this path nothing hangs the second result below the target, so one made by the search
    // needs an owner too.
    if (!EntityForest::reaches(root2, moved)) unused.adopt(moved);
    PromptMessage message;
    message.text = QCoreApplication::translate("Dictionary1TreeModelExtend", "The node already exists");
    uiPrompter().message(message);
    return;
  }
  // The new row goes last: with three children it is row 3, announced before the list grows.
  const int row = static_cast<int>(targetEntity->getChildren()->size());
  beginInsertRows(target, row, row);
  targetEntity->addChildren(moved);
  endInsertRows();

  TVpEntity* source = util.getParent(root2, moved, nullptr);
  if (source == nullptr) return;
  const QList<TVpEntity*>& brothers = *source->getChildren();
  for (int at = 0; at < brothers.size(); ++at) {
    if (brothers.at(at)->getName().trimmed() != moved->getName().trimmed()) continue;
    Dictionary2TreeModelExtend* second = Dictionary2TreeModelExtend::newest();
    // Only a model showing this root can tell its views of the removal; otherwise the list is
    // changed directly.
    if (second != nullptr && second->root() == root2)
      second->removeChild(source, at);
    else
      source->getChildren()->removeAt(at);
    // The list has changed under the loop, so after both pages are told the method returns at
    // once.
    if (ExtendStep2* step2 = AdminGlobals::getExtendStep2()) emit step2->callLoadModelDictionary2(root2);
    if (ExtendStep3* step3 = AdminGlobals::getExtendStep3()) emit step3->callLoadModelDictionaryStep3(root());
    return;
  }
}
