#pragma once

// Which variables a VIEW or an AREALIST of an entity may list: those whose real entity (a virtual
// entity counts as its parent) is that entity or one of its ancestors. A level number cannot tell
// it, since another branch may sit at the same or a smaller level.

#include <QSet>
#include <QString>
#include <QStringList>

class TVpEntity;

class ViewLevel {
 public:
  // No view entity: every entity is accepted.
  ViewLevel() = default;
  // The entities of the tree under `root` accepted for `view`; a null root stands for `view`.
  ViewLevel(TVpEntity* root, TVpEntity* view);

  bool isSet() const { return set_; }
  // Names compare without regard to letter case and surrounding blanks.
  bool accepts(const QString& entityName) const;
  // The accepted names, upper-cased, in the tree's depth-first order.
  QStringList entityNames() const { return names_; }

 private:
  bool set_ = false;
  QStringList names_;
  QSet<QString> keys_;
};
