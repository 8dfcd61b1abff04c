#pragma once

// The structural edits of the entity tree, on plain entities: add a child or a brother, cut and
// paste a branch, move an entity among its brothers, delete it. Each command answers whether it
// changed the tree. Branches that leave the tree (deleted, or held and then dropped by a second
// cut) are kept until the commands object goes, since a window may still point at them.

#include <QList>
#include <QString>

class TVpEntity;

class EntityTreeCommands {
 public:
  // The enabled entries of the entity menu that depend on the current entity.
  struct MenuState {
    bool insertBrother = false;
    bool deleteEntity = false;
    bool cutBranch = false;
    bool pasteUnder = false;
    bool pasteOver = false;
    bool moveUp = false;
    bool moveDown = false;
  };

  // `root` is read anew at every command (the state's root may change).
  explicit EntityTreeCommands(TVpEntity* (*root)());
  ~EntityTreeCommands();
  EntityTreeCommands(const EntityTreeCommands&) = delete;
  EntityTreeCommands& operator=(const EntityTreeCommands&) = delete;

  // The first four characters of the root's name, "_", the number of entities in the tree plus one.
  static QString formEntityName(TVpEntity* root);
  // The entity whose children hold `entity`, or null (the root, or not in the tree).
  static TVpEntity* parentOf(TVpEntity* root, TVpEntity* entity);

  bool insertChild(TVpEntity* current);
  bool insertBrother(TVpEntity* current);
  bool cutBranch(TVpEntity* current);
  bool pasteUnder(TVpEntity* current);
  bool pasteOver(TVpEntity* current);
  bool moveUp(TVpEntity* current);
  bool moveDown(TVpEntity* current);
  bool remove(TVpEntity* current);

  TVpEntity* heldBranch() const { return held_; }
  MenuState menuState(TVpEntity* current) const;

 private:
  bool move(TVpEntity* current, int step);
  // `entity` out of its parent's children; false when it has no parent there.
  bool detach(TVpEntity* entity);

  TVpEntity* (*root_)();
  TVpEntity* held_ = nullptr;
  QList<TVpEntity*> dropped_;
};
