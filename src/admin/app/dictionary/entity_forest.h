#pragma once

// Owns entity trees that may share branches: an entity moved from one tree into another, or a
// root grafted below another tree while it stays where it was. Each entity, with its variables,
// is freed once when the forest goes, however many trees reach it.

#include <QList>

class TVpEntity;

class EntityForest {
 public:
  EntityForest() = default;
  EntityForest(const EntityForest&) = delete;
  EntityForest& operator=(const EntityForest&) = delete;
  ~EntityForest();

  // Takes `root` and everything below it, now or later; null is ignored. Answers `root`.
  TVpEntity* adopt(TVpEntity* root);
  // True when `entity` is `root` or lies below it.
  static bool reaches(const TVpEntity* root, const TVpEntity* entity);

 private:
  QList<TVpEntity*> roots_;
};
