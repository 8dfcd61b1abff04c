/*
 * Works out once, in the constructor, which entities a view may draw variables from; accepts then
 * only looks a name up. The lineage is the view plus its ancestors, and each entity of the tree is
 * tested by the real entity behind it. The results are names, not pointers.
 */
#include "view_level.h"

#include <QList>

#include "dictionary_util.h"
#include "tvp_entity.h"

namespace {

QString key(const QString& name) { return name.trimmed().toUpper(); }

}  // namespace

ViewLevel::ViewLevel(TVpEntity* root, TVpEntity* view) : set_(view != nullptr) {
  if (!view) return;
  if (!root) root = view;
  DictionaryUtil util;
  QSet<QString> lineage{key(view->getName())};
  QList<TVpEntity*> ancestors;
  util.getParentList(root, view, &ancestors);
  for (const TVpEntity* ancestor : ancestors)
    if (ancestor) lineage.insert(key(ancestor->getName()));

  QList<TVpEntity*> entities;
  util.getStructEntitiesDictionary(root, &entities);
  for (TVpEntity* entity : entities) {
    TVpEntity* real = entity;
    // Climbs through chained virtual entities: V2 based on V1 based on HOME counts as HOME. A
    // parent that cannot be found ends the climb with null, and the entity is left out unless it
    // is the view.
    while (real && real->getIsVirtual() && !real->getParent().isEmpty())
      real = util.findEntityByName(real->getParent(), root);
    if (entity == view || (real && lineage.contains(key(real->getName())))) {
      names_ << key(entity->getName());
      keys_.insert(key(entity->getName()));
    }
  }
  // The view is accepted even when the tree under the root does not list it.
  if (!keys_.contains(key(view->getName()))) {
    names_ << key(view->getName());
    keys_.insert(key(view->getName()));
  }
}

bool ViewLevel::accepts(const QString& entityName) const { return !set_ || keys_.contains(key(entityName)); }
