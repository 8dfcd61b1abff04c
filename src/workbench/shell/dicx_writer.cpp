// Saving a dictionary as .dicx: the records' editable fields are written into the dictionary's own
// .dicx document, element by element, and every other byte of it stays as it was. The storage
// facts (data sets, column layouts, sizes, files, missing codes) are never rebuilt from the
// records, which do not hold them all.
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "dicx_source.h"
#include "dictionary_util.h"
#include "util_strings.h"
#include "files/util_file.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/util_forms.h"
#include "vorengine/dictionary.h"

namespace {

// The children of an entity and of a variable, in the format's order.
const QStringList kEntityOrder{"name", "alias", "label", "selectable", "refCode", "refLabel",
                               "cmpCode", "filename", "weightVar", "isVirtual", "documentation", "tag",
                               "hidden", "sensitive", "variable", "entity"};
// Names that the code below does not write, such as varType and decimals, still decide placement:
// a new documentation goes after decimals when that is present.
const QStringList kVariableOrder{"name", "alias", "label", "group", "varType", "fieldSize",
                                 "range", "notappl", "missing", "decimals", "documentation", "tag",
                                 "sensitive", "valueLabels", "datasetID", "filename", "varDicChoice", "varWipChoice"};

// A text element: removed when emptied (unless required), written when it differs.
void setText(DicxSource& source, const DicxElement& parent, const QStringList& order, const QString& name,
             const QString& value, bool required = false) {
  const DicxElement* element = parent.child(name);
  // An absent element counts as empty, so a missing element and an empty value make no edit, and
  // insertChild below is reached only with text to write. A required element that is emptied keeps
  // its tags.
  if ((element != nullptr ? element->text : QString()) == value) return;
  if (element == nullptr)
    source.insertChild(parent, order, name, DicxSource::escaped(value));
  else if (value.isEmpty() && !required)
    source.remove(*element);
  else
    source.replaceContent(*element, DicxSource::escaped(value));
}

// A flag as the engine reads it: set only by "true".
void setFlag(DicxSource& source, const DicxElement& parent, const QString& name, bool value) {
  const DicxElement* element = parent.child(name);
  // An absent flag reads as false, so an insertion happens only for true. Any text other than
  // "true" already means false and stays as it is when the record's flag is off.
  if ((element != nullptr && element->text.trimmed() == QLatin1String("true")) == value) return;
  const QString text = value ? QStringLiteral("true") : QStringLiteral("false");
  if (element == nullptr)
    source.insertChild(parent, kEntityOrder, name, text);
  else
    source.replaceContent(*element, text);
}

// The format types "sensitive" as an integer: any non-zero value is set, and a set flag is "1".
void setSensitive(DicxSource& source, const DicxElement& parent, bool value) {
  const DicxElement* element = parent.child("sensitive");
  // The comparison is between flags, not numbers: a stored "2" stays "2" while the record is set.
  // Text that is no number reads as 0, and an absent element is inserted only for a set flag.
  if ((element != nullptr && element->text.trimmed().toLongLong() != 0) == value) return;
  if (element == nullptr)
    source.insertChild(parent, kEntityOrder, "sensitive", "1");
  else
    source.replaceContent(*element, value ? "1" : "0");
}

// A tag below 0 means none; an absent tag reads as 0.
void setTag(DicxSource& source, const DicxElement& parent, const QStringList& order, int tag) {
  const DicxElement* element = parent.child("tag");
  if (tag < 0) {
    if (element != nullptr) source.remove(*element);
    return;
  }
  // Numbers are compared, not text, so a stored "07" stays untouched for tag 7, and tag 0 adds no
  // element where there was none.
  if ((element != nullptr ? element->text.trimmed().toLongLong() : 0) == tag) return;
  if (element == nullptr)
    source.insertChild(parent, order, "tag", QString::number(tag));
  else
    source.replaceContent(*element, QString::number(tag));
}

using Labels = QList<QPair<QString, QString>>;

// The categories as the engine reads them: the first two child elements of each pair, the first
// label of a value kept.
Labels storedLabels(const DicxElement* valueLabels) {
  Labels labels;
  if (valueLabels == nullptr) return labels;
  for (const DicxElement* pair : valueLabels->children) {
    // The children are taken by position, whatever their names; a pair with fewer than two has no
    // label to read and is skipped.
    if (pair->children.size() < 2) continue;
    const QString value = pair->children[0]->text;
    // Of two pairs with value 1, labelled Yes and then No, only Yes is kept, as a later duplicate
    // must not make an unchanged list look edited.
    const bool known = std::any_of(labels.begin(), labels.end(), [&](const auto& entry) { return entry.first == value; });
    if (!known) labels.append({value, pair->children[1]->text});
  }
  return labels;
}

void setValueLabels(DicxSource& source, const DicxElement& variable, const QList<ValueLabelElement*>& elements) {
  Labels wanted;
  for (const ValueLabelElement* element : elements) wanted.append({element->getCode(), element->getLabel()});
  const DicxElement* valueLabels = variable.child("valueLabels");
  // The comparison includes the order, so moving a category counts as a change. One difference
  // rewrites the whole list; equal lists leave the stored pairs, duplicates included, as they are.
  if (storedLabels(valueLabels) == wanted) return;
  if (valueLabels == nullptr && wanted.isEmpty()) return;
  // Each pair on a line of its own when the document is laid out in lines.
  const DicxElement* placed = valueLabels != nullptr ? valueLabels : variable.children.value(0);
  // A new list has no position yet, so the variable's first child stands in for the indentation.
  // The string includes the line break and is empty when that element does not start a line.
  const QString outer = placed != nullptr ? source.indentOf(*placed) : QString();
  QString inner = outer.isEmpty() ? QString() : outer + "  ";
  // Pairs already in the document set the indentation, in place of the two extra spaces assumed
  // above.
  if (valueLabels != nullptr && !valueLabels->children.isEmpty()) inner = source.indentOf(*valueLabels->children.first());
  QString content;
  for (const auto& [value, label] : wanted)
    content += inner + "<valueLabelElement><value>" + DicxSource::escaped(value) + "</value><label>" +
               DicxSource::escaped(label) + "</label></valueLabelElement>";
  // Puts the end tag on a line of its own, level with the start tag. An emptied list gets no
  // content at all, but its element stays.
  if (!inner.isEmpty() && !wanted.isEmpty()) content += outer;
  if (valueLabels == nullptr)
    source.insertChild(variable, kVariableOrder, "valueLabels", content);
  else
    source.replaceContent(*valueLabels, content);
}

// The weight variable's own name: the records hold it as ENTITY.NAME.
QString bareName(const QString& fullName) { return fullName.mid(fullName.lastIndexOf('.') + 1); }

}  // namespace

bool DictionaryUtil::saveDicxFile(const QString& path, std::shared_ptr<TVorDictionary> dictionary, TVpEntity* root) {
  return writeDicxXml(path, std::move(dictionary), root);
}

bool DictionaryUtil::writeDicxXml(const QString& path, std::shared_ptr<TVorDictionary> dictionary, TVpEntity* root) {
  // The document is read again from the file the dictionary came from, not from `path`, so saving
  // under another name still starts from the full original text. A null dictionary gives an empty
  // path, which the suffix test refuses.
  const QString sourcePath = dictionary ? QString::fromStdString(dictionary->fileName()) : QString();
  if (root == nullptr || QFileInfo(sourcePath).suffix().compare("dicx", Qt::CaseInsensitive) != 0) {
    UtilForms::showErrorMessage(tr("Only a dictionary opened from a .dicx file can be saved as .dicx."));
    return false;
  }
  try {
    QFile input(sourcePath);
    DicxSource source;
    QString error;
    const DicxElement* rootElement = nullptr;
    // A file that cannot be opened, a failed parse and a document without a root child all leave
    // rootElement null and end in the same message. The pointer belongs to `source` and is valid
    // only as long as it lives.
    if (input.open(QIODevice::ReadOnly) && source.parse(input.readAll(), &error))
      rootElement = source.documentElement()->child("root");
    if (rootElement == nullptr) {
      UtilForms::showErrorMessage(tr("The dictionary file [%1] cannot be read.").arg(sourcePath));
      return false;
    }
    writeEntityTree(source, *rootElement, root);
    // All edits are applied in memory before the target is touched.
    return UtilFile::replaceFile(path, source.edited());
  } catch (const std::exception&) {
    // An exception ends in false without a message from here.
    return false;
  }
}

void DictionaryUtil::writeEntityTree(DicxSource& source, const DicxElement& element, TVpEntity* entity) {
  writeEntity(source, element, entity);
  const QList<const DicxElement*> children = element.childrenNamed("entity");
  const QList<TVpEntity*>& records = *entity->getChildren();
  // The i-th entity element belongs to the i-th child record. Pairing by position rather than name
  // lets a renamed entity find its element, but the records must keep the file's order. Surplus
  // elements or records on either side are left out.
  for (qsizetype i = 0; i < children.size() && i < records.size(); ++i)
    writeEntityTree(source, *children[i], records[i]);
}

void DictionaryUtil::writeEntity(DicxSource& source, const DicxElement& element, TVpEntity* entity) {
  // The calls down to setSensitive follow kEntityOrder, because new elements that share an anchor
  // are laid down in call order. If only name exists, a new alias and a new label both go after
  // it, alias first.
  setText(source, element, kEntityOrder, "name", entity->getName(), true);
  setText(source, element, kEntityOrder, "alias", entity->getAlias());
  setText(source, element, kEntityOrder, "label", entity->getLabel());
  setFlag(source, element, "selectable", entity->getSelectable());
  setText(source, element, kEntityOrder, "refCode", entity->getRefCode());
  setText(source, element, kEntityOrder, "refLabel", entity->getRefLabel());
  // Only the part after the last dot is compared and written: SCHOOL.WGT becomes WGT, and a name
  // without a dot passes whole.
  setText(source, element, kEntityOrder, "weightVar", bareName(entity->getWeightVariable()));
  // The file holds the escaped form, so the record is escaped before the comparison; the raw text
  // would differ wherever it has a line break and cause a needless edit.
  setText(source, element, kEntityOrder, "documentation", UtilStrings::escapeNewlinesAndTabs(entity->getDocumentation()));
  setTag(source, element, kEntityOrder, entity->getTag());
  setSensitive(source, element, entity->getSensitive());
  const QList<const DicxElement*> variables = element.childrenNamed("variable");
  const QList<TVpVariable*>& records = *entity->getVariables();
  // Variables are paired by position like the child entities, so a new name is written into the
  // right element.
  for (qsizetype i = 0; i < variables.size() && i < records.size(); ++i) writeVariable(source, *variables[i], records[i]);
}

void DictionaryUtil::writeVariable(DicxSource& source, const DicxElement& element, TVpVariable* variable) {
  // As in writeEntity, the order of the calls is that of the format. Types, sizes, ranges and
  // missing codes get no call here and so keep the text of the file.
  setText(source, element, kVariableOrder, "name", variable->getName(), true);
  setText(source, element, kVariableOrder, "alias", variable->getAlias());
  setText(source, element, kVariableOrder, "label", variable->getLabel());
  setText(source, element, kVariableOrder, "group", variable->getGroup());
  setText(source, element, kVariableOrder, "documentation", UtilStrings::escapeNewlinesAndTabs(variable->getDocumentation()));
  setTag(source, element, kVariableOrder, variable->getTag());
  setValueLabels(source, element, *variable->getValueLabelElementList());
}

VortabFileDialog* DictionaryUtil::saveDicxDialog(const QString& kind) {
  auto* dialog = new VortabFileDialog(tr("Save file"), kind);
  dialog->setFilter(tr("Files (*.dicx)"));
  dialog->selectSaveFile(QString());
  return dialog;
}

VortabFileDialog* DictionaryUtil::saveVxdbDialog(const QString& kind) {
  auto* dialog = new VortabFileDialog(tr("Save file"), kind);
  dialog->setFilter(tr("Files (*.vxdb)"));
  dialog->selectSaveFile(QString());
  return dialog;
}

namespace {

void takeEntityFacts(const DicxElement& element, TVpEntity* entity) {
  // An absent tag or sensitive element leaves the record's value alone; text that is no number
  // reads as 0.
  if (const DicxElement* tag = element.child("tag")) entity->setTag(tag->text.trimmed().toInt());
  if (const DicxElement* sensitive = element.child("sensitive"))
    entity->setSensitive(sensitive->text.trimmed().toLongLong() != 0);
  const QList<const DicxElement*> children = element.childrenNamed("entity");
  const QList<TVpEntity*>& records = *entity->getChildren();
  // The same pairing by position as in writeEntityTree, so a tag read from the i-th entity is
  // written back to the i-th.
  for (qsizetype i = 0; i < children.size() && i < records.size(); ++i) takeEntityFacts(*children[i], records[i]);
}

}  // namespace

void DictionaryUtil::readDicxEntityFacts(const QString& dictionaryFile, TVpEntity* root) {
  QFile file(dictionaryFile);
  DicxSource source;
  // A file that cannot be opened or parsed is passed over silently, and the records keep the
  // values they had.
  if (!file.open(QIODevice::ReadOnly) || !source.parse(file.readAll(), nullptr)) return;
  if (const DicxElement* element = source.documentElement()->child("root")) takeEntityFacts(*element, root);
}
