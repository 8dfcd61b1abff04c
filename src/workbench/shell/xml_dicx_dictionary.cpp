/*
 * Reads a dictionary file, validates it against the schema, parses it and gathers entries for its
 * variables and the entities that hold them. Each entry then looks for its data file and may ask
 * the user about a missing one. checkFiles runs these steps in order and stops at the first that
 * fails, so nobody is asked about files of a document that is out of schema.
 */
#include "xml_dicx_dictionary.h"

#include <QFile>
#include <QUrl>
#include <exception>

#include "dicx_source.h"
#include "forms/util_forms.h"

namespace {

QString childText(const DicxElement& element, const QString& name) {
  const DicxElement* child = element.child(name);
  return child != nullptr ? child->text : QString();
}

// The entries of one entity: itself before its first variable, then one per variable; nothing for
// an entity without variables. The root's walk stops at its first child entity.
void collectEntity(const DicxElement& entity, bool stopAtEntity, QList<XmlDicxFileItem>& items) {
  bool entityListed = false;
  for (const DicxElement* child : entity.children) {
    if (stopAtEntity && child->name == QLatin1String("entity")) break;
    if (child->name != QLatin1String("variable")) continue;
    if (!entityListed) {
      items.append(XmlDicxFileItem("Entity", childText(entity, "name"), childText(entity, "filename")));
      entityListed = true;
    }
    items.append(XmlDicxFileItem("Variable", childText(*child, "name"), childText(*child, "filename")));
  }
}

// An entity's own entries all precede those of the entities nested in it, even when one of its
// variables stands after a nested entity. The element passed in is not listed itself, which is why
// scan collects the root separately.
void collectEntities(const DicxElement& element, QList<XmlDicxFileItem>& items) {
  for (const DicxElement* child : element.children) {
    if (child->name == QLatin1String("entity")) collectEntity(*child, false, items);
    collectEntities(*child, items);
  }
}

}  // namespace

XmlDicxDictionary::XmlDicxDictionary(QWidget* window, const QString& schemaUrl, const QString& dictionaryPath)
    : window_(window), schema_(schemaUrl), path_(dictionaryPath) {}

QFile* XmlDicxDictionary::file() const { return new QFile(path_); }

bool XmlDicxDictionary::checkFiles() {
  schemaError_.clear();
  try {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
      UtilForms::showErrorMessage(tr("Error by opening the dictionary file"));
      return false;
    }
    const QByteArray document = file.readAll();
    file.close();
    // A refusal here shows no message from this method; the reason is left in schemaError_, and
    // items_ still holds the entries of an earlier scan.
    if (!schema_.validate(document, QUrl::fromLocalFile(path_).toString(), &schemaError_)) return false;
    if (!scan(document)) {
      UtilForms::showErrorMessage(tr("Error opening dictionary [%1]").arg(path_));
      return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool XmlDicxDictionary::scan(const QByteArray& document) {
  items_.clear();
  DicxSource source;
  if (!source.parse(document, nullptr)) return false;
  const DicxElement* root = source.documentElement()->child("root");
  if (root == nullptr) return false;
  collectEntity(*root, true, items_);
  collectEntities(*root, items_);
  // Without a single variable there are no entries, and such a dictionary is refused.
  if (items_.isEmpty()) return false;
  // Taken by reference because check stores its prompt and file name in the entry. Found and No go
  // on to the next entry; Yes or Cancel ends the loop and leaves later entries unasked.
  for (XmlDicxFileItem& item : items_) {
    const int answer = item.check(path_, window_);
    if (answer == XmlDicxFileItem::Yes) {
      UtilForms::showInfoMessage(tr("The files relocation for *.dicx files is not yet supported in VorX"));
      return false;
    }
    if (answer == XmlDicxFileItem::Cancel) return false;
  }
  return true;
}
