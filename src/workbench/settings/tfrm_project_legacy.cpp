// The legacy XML project: read only, and only once it conforms to the project schema.
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "project_state.h"
#include "res/schemas/qrc_schema.h"
#include "settings_logging.h"
#include "tfrm_project.h"

namespace {

// One XML element. It owns its children, so the whole tree goes with the root. `text` holds only
// the element's own characters, not those of its children, and attributes are not kept.
struct Node {
  QString name;
  QString text;
  std::vector<std::unique_ptr<Node>> children;
};

// Reads the element the reader stands on, with its text and its child elements.
void readElement(QXmlStreamReader& reader, Node& node) {
  // The name has to be taken before the first readNext, which moves the reader off the start tag.
  node.name = reader.name().toString();
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::Characters) {
      // Added rather than assigned, because the reader may deliver the text in several pieces. The
      // line breaks between child elements land here as well, in the text of the enclosing
      // element.
      node.text += reader.text();
    } else if (token == QXmlStreamReader::StartElement) {
      node.children.push_back(std::make_unique<Node>());
      // The recursive call consumes the child's end tag, so an EndElement seen in this loop closes
      // this element itself.
      readElement(reader, *node.children.back());
    } else if (token == QXmlStreamReader::EndElement) {
      return;
    }
  }
}

// A relative path joined to the project's folder, an absolute one kept, both cleaned.
QString resolved(const QString& folder, const QString& path) {
  // Backslashes go first so that the absolute test and the cleaning see one kind of separator.
  // With the folder "/data/prj", "..\maps\a" becomes "/data/prj/../maps/a" and then
  // "/data/maps/a". An empty path gives the folder itself.
  const QString name = QString(path).replace('\\', '/');
  return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + "/" + name);
}

// Empty text, "0" and "false" in any letter case, with or without blanks around them, are false;
// all other text is true.
bool flag(const QString& text) {
  const QString lower = text.trimmed().toLower();
  return !(lower.isEmpty() || lower == "0" || lower == "false");
}

// The first child of that name wins, and a missing child reads the same as an empty one.
QString childText(const Node& node, const QString& name) {
  for (const auto& child : node.children)
    if (child->name == name) return child->text;
  return QString();
}

// Adds one label and one location per call, so the two lists stay matched by index.
void readElementDir(const Node& dir, const QString& folder, QStringList& labels, QStringList& locations) {
  labels.append(childText(dir, "label"));
  locations.append(resolved(folder, childText(dir, "location")));
  qCDebug(lcWorkbenchSettings).noquote() << "elementDir:" << labels.last() << locations.last();
}

// A project never declares a document type: one that does could name outside files or entities
// that grow without end, and its declaration is refused before anything else reads the file.
bool declaresDocumentType(const QByteArray& bytes) {
  // A document type can only stand before the root element, so reading stops at the first start
  // tag. Malformed text answers false and is left to the schema validation.
  QXmlStreamReader reader(bytes);
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::DTD) return true;
    if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid) return false;
  }
  return false;
}

}  // namespace

// Every refusal returns before `projectFile` and the project's fields are set; keep new checks
// above that point so that a refused file leaves nothing behind.
QString TfrmProject::openLegacyProject(const QString& path) {
  clear();
  ProjectState& s = projectState();
  s.dictionaryOnly = false;
  const QrcSchema schema(QStringLiteral("qrc:/schemas/Vor7Process_Project_XML.xsd"));
  if (!schema.isValid()) return tr("the project schema cannot be loaded");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcWorkbenchSettings) << "Error while loading file";
    return tr("it cannot be opened: %1").arg(file.errorString());
  }
  // The file is read once, and the document type check, the validation and the final reading all
  // use these bytes, so what is read is exactly what was validated.
  const QByteArray bytes = file.readAll();
  if (declaresDocumentType(bytes)) {
    qCWarning(lcWorkbenchSettings).noquote() << "refused a project with a document type declaration:" << path;
    return tr("it declares a document type (DTD) with its own entities, which a project never holds; such "
              "entities could read other files or grow without end, so the file is not read");
  }
  QString error;
  if (!schema.validate(bytes, QUrl::fromLocalFile(path).toString(), &error)) {
    qCDebug(lcWorkbenchSettings).noquote() << "instance document is invalid:" << error;
    // The message ends the sentence the caller makes of it.
    QString why = error.trimmed();
    while (why.endsWith('.')) why.chop(1);
    return tr("it is not a project of this format: %1").arg(why);
  }
  // The absolute folder of the project file, the base for its relative paths. The process's
  // current directory plays no part in resolving them and is only logged.
  const QString folder = QFileInfo(path).absolutePath();
  qCDebug(lcWorkbenchSettings).noquote() << "Current directory:" << QDir::currentPath() << "File Path:" << path
                                         << "project folder:" << folder << "instance document is valid";
  QXmlStreamReader reader(bytes);
  // Puts the reader on the root element, where readElement expects it. The attributes must be
  // fetched before readElement moves the reader on; the id is only logged.
  if (!reader.readNextStartElement()) return tr("it holds no project element");
  const QString id = reader.attributes().value("id").toString();
  qCDebug(lcWorkbenchSettings).noquote() << "Id = " + (id.isEmpty() ? QStringLiteral("noId") : id) << "\n";
  Node root;
  readElement(reader, root);
  s.projectFile = path;
  // Only direct children of the root are looked at, and a name without a branch is passed over.
  // There is no branch for executers, so that recent list gets nothing from a legacy project.
  for (const auto& child : root.children) {
    const Node& node = *child;
    if (node.name == "namePrj") s.projectName = node.text;
    else if (node.name == "label") s.label = node.text;
    else if (node.name == "author") s.author = node.text;
    else if (node.name == "created") s.created = node.text;
    else if (node.name == "updated") s.updated = node.text;
    else if (node.name == "workDir") s.workDir = resolved(folder, node.text);
    else if (node.name == "resultDir") s.resultDir = resolved(folder, node.text);
    else if (node.name == "dictionary") {
      s.dictionaryLabel = childText(node, "label");
      s.dictionaryLocation = resolved(folder, childText(node, "location")).toStdString();
    } else if (node.name == "program") {
      for (const auto& item : node.children) {
        // Each lastPrograms element holds one path and adds one entry, in document order, unlike
        // the JSON form with one array under the key.
        if (item->name == "lastPrograms") s.lastPrograms.append(resolved(folder, item->text));
        else if (item->name == "loadLastProgram") s.loadLastProgram = flag(item->text);
        else if (item->name == "elementDir") readElementDir(*item, folder, s.programDirLabels, s.programDirLocations);
      }
    } else if (node.name == "selection") {
      for (const auto& item : node.children) {
        // An empty defaultSelection is skipped, because resolving "" would make the project's
        // folder the default selection.
        if (item->name == "useSelection") s.useSelection = flag(item->text);
        else if (item->name == "defaultSelection" && !item->text.isEmpty()) s.defaultSelection = resolved(folder, item->text);
        else if (item->name == "lastSelections") s.lastSelections.append(resolved(folder, item->text));
        else if (item->name == "elementDir") readElementDir(*item, folder, s.selectionDirLabels, s.selectionDirLocations);
      }
    } else if (node.name == "map") {
      for (const auto& item : node.children) {
        if (item->name == "lastMaps") s.lastMaps.append(resolved(folder, item->text));
        else if (item->name == "elementDir") readElementDir(*item, folder, s.mapDirLabels, s.mapDirLocations);
      }
    }
  }
  return QString();
}
