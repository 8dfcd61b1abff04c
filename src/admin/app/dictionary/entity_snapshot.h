#pragma once

// The fields of an entity that its properties dialog may change, copied into a snapshot when the
// dialog opens and written back when the user discards the changes. The child and variable lists
// are shared, never copied.

class TVpEntity;

class EntitySnapshot {
 public:
  static void copyFields(const TVpEntity& from, TVpEntity& to);
  // True at the first snapshot field that differs.
  static bool isModified(const TVpEntity& entity, const TVpEntity& snapshot);
};
