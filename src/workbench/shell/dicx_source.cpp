/*
 * Turns XML text into a tree of elements that remember their positions, collects changes against
 * those positions and produces the changed bytes. parse builds the tree, which elements_ owns and
 * document_ heads; callers walk it and hand its elements back to replaceContent, remove or
 * insertChild. These only queue an Edit, so the tree goes on describing the text as read, even for
 * an element already changed. edited applies the queue to a copy of the text. A new parse drops
 * tree and queue, which invalidates the element pointers handed out before.
 */
#include "dicx_source.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "text_export.h"

const DicxElement* DicxElement::child(const QString& childName) const {
  for (const DicxElement* element : children)
    if (element->name == childName) return element;
  return nullptr;
}

QList<const DicxElement*> DicxElement::childrenNamed(const QString& childName) const {
  QList<const DicxElement*> found;
  for (const DicxElement* element : children)
    if (element->name == childName) found.append(element);
  return found;
}

bool DicxSource::parse(const QByteArray& bytes, QString* error) {
  text_ = QString::fromUtf8(bytes);
  elements_.clear();
  edits_.clear();
  document_ = nullptr;
  QXmlStreamReader reader(text_);
  QList<DicxElement*> open;
  // The reader's offset after a tag is exact; before one it may already stand past the '<' it
  // looked ahead at, so the '<' of a tag is found from the tag's end.
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    const int after = static_cast<int>(reader.characterOffset());
    if (token == QXmlStreamReader::DTD) {
      if (error != nullptr) *error = QStringLiteral("a document type declaration is not accepted");
      return false;
    }
    if (token == QXmlStreamReader::StartElement) {
      elements_.push_back(std::make_unique<DicxElement>());
      DicxElement* element = elements_.back().get();
      element->name = reader.name().toString();
      // Well-formed XML allows no bare '<' inside an attribute value, so the last one before the
      // tag's end is the one that opens it.
      element->start = static_cast<int>(text_.lastIndexOf('<', after - 1));
      element->contentStart = after;
      if (open.isEmpty())
        document_ = element;
      else
        open.last()->children.append(element);
      open.append(element);
    } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
      DicxElement* element = open.takeLast();
      // The reader reports a self-closed tag as a start and an end at one offset, while an empty
      // element with a separate end tag ends further on and keeps a content range of length 0.
      element->selfClosed = after == element->contentStart && text_.midRef(after - 2, 2) == QLatin1String("/>");
      element->contentEnd = element->selfClosed ? after : static_cast<int>(text_.lastIndexOf('<', after - 1));
      element->end = after;
    } else if (token == QXmlStreamReader::Characters && !open.isEmpty()) {
      // Child elements and comments split the character data into several tokens, so the pieces
      // are joined.
      open.last()->text += reader.text();
    }
  }
  if (reader.hasError() || document_ == nullptr) {
    if (error != nullptr)
      *error = QStringLiteral("%1:%2: %3").arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
    // After an error the tree may be half built, so documentElement must not lead to it.
    document_ = nullptr;
    return false;
  }
  return true;
}

void DicxSource::addEdit(int start, int end, const QString& text) {
  edits_.push_back({start, end, text, static_cast<int>(edits_.size())});
}

void DicxSource::replaceContent(const DicxElement& element, const QString& content) {
  if (element.selfClosed)
    addEdit(element.start, element.end, "<" + element.name + ">" + content + "</" + element.name + ">");
  else
    addEdit(element.contentStart, element.contentEnd, content);
}

void DicxSource::remove(const DicxElement& element) {
  // The line break and indentation go with the element; otherwise its removal would leave a blank
  // line.
  const QString indent = indentOf(element);
  addEdit(element.start - static_cast<int>(indent.size()), element.end, QString());
}

void DicxSource::insertChild(const DicxElement& parent, const QStringList& order, const QString& name,
                             const QString& content) {
  const qsizetype rank = order.indexOf(name);
  const DicxElement* anchor = nullptr;
  for (const DicxElement* sibling : parent.children) {
    const qsizetype siblingRank = order.indexOf(sibling->name);
    // Siblings whose name is not in the order are passed over. With name, alias and selectable
    // present, a new label is placed after alias.
    if (siblingRank >= 0 && siblingRank < rank) anchor = sibling;
  }
  const QString element = "<" + name + ">" + content + "</" + name + ">";
  if (anchor != nullptr) {
    // Insertions sharing an anchor come out in the order of the calls, so callers add new siblings
    // in the format's order.
    addEdit(anchor->end, anchor->end, indentOf(*anchor) + element);
  } else if (parent.selfClosed) {
    addEdit(parent.start, parent.end, "<" + parent.name + ">" + element + "</" + parent.name + ">");
  } else {
    const QString indent = parent.children.isEmpty() ? QString() : indentOf(*parent.children.first());
    addEdit(parent.contentStart, parent.contentStart, indent + element);
  }
}

QString DicxSource::indentOf(const DicxElement& element) const {
  int from = element.start;
  while (from > 0 && (text_[from - 1] == ' ' || text_[from - 1] == '\t')) --from;
  if (from == 0 || text_[from - 1] != '\n') return QString();
  --from;
  if (from > 0 && text_[from - 1] == '\r') --from;
  return text_.mid(from, element.start - from);
}

QByteArray DicxSource::edited() const {
  std::vector<Edit> edits = edits_;
  // From the end of the text back, so that the positions of the edits still to come hold. At one
  // position a replacement goes before the insertions, and insertions go last-made first, so that
  // they read in the order they were made.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
    if (a.start != b.start) return a.start > b.start;
    const bool aRange = a.end > a.start;
    const bool bRange = b.end > b.start;
    // Removing an element starts at its indentation, which is where the sibling before it ends. An
    // insertion made there first would be swallowed by the removal.
    if (aRange != bRange) return aRange;
    return a.sequence > b.sequence;
  });
  QString text = text_;
  for (const Edit& edit : edits) text.replace(edit.start, edit.end - edit.start, edit.text);
  return text.toUtf8();
}

QString DicxSource::escaped(const QString& text) { return QString::fromStdString(escapeMarkup(text.toStdString())); }
