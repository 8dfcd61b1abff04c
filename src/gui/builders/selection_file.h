#pragma once

// The selection file both programs write and read: a label and, per entity, the complete codes of
// the marked areas. A marked area whose siblings are all marked is written as its parent, so a
// wholly marked tree writes no codes. The engine reads "label", "entity" and "codes".

#include <QJsonObject>
#include <QString>
#include <QStringList>

class SelectionTreeUnit;

namespace selection_file {

// The file's object for the tree below `top`; "typeFile" "selection" only with `withTypeFile`.
QJsonObject toJson(const SelectionTreeUnit& top, const QString& label, bool withTypeFile);

struct Content {
  QString label;
  // Every element's codes in file order, a single text read as one code.
  QStringList codes;
};

// Reads what the builder needs; codes of unreadable elements are passed over.
Content fromJson(const QJsonObject& object);

}  // namespace selection_file
