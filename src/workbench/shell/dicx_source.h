#pragma once

// A .dicx document kept as its own text, with the position of every element, so that a save can
// change single elements and leave every other byte as it was. Edits are collected against the
// text as read and applied together.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct DicxElement {
  QString name;
  // Positions in the text: '<' of the start tag, after the start tag, '<' of the end tag, after
  // the end tag. A self-closed element has its three last positions equal.
  int start = 0;
  int contentStart = 0;
  int contentEnd = 0;
  int end = 0;
  bool selfClosed = false;
  // The character data directly inside, references resolved.
  QString text;
  QList<DicxElement*> children;

  const DicxElement* child(const QString& childName) const;
  QList<const DicxElement*> childrenNamed(const QString& childName) const;
};

class DicxSource {
 public:
  // False, with `error` set, for text that is not well-formed XML or declares a document type.
  bool parse(const QByteArray& bytes, QString* error);
  const DicxElement* documentElement() const { return document_; }

  // Edits of the text as read. `order` lists the element names a parent may hold, in the order the
  // format gives them; a new element goes after the last present sibling that comes before it.
  void replaceContent(const DicxElement& element, const QString& content);
  void remove(const DicxElement& element);
  void insertChild(const DicxElement& parent, const QStringList& order, const QString& name, const QString& content);
  // The line break and indentation before `element` when it starts a line of its own, else empty.
  QString indentOf(const DicxElement& element) const;

  QByteArray edited() const;

  // Element text with "&", "<" and ">" as entity references, as the result exports write it.
  static QString escaped(const QString& text);

 private:
  struct Edit {
    int start;
    int end;
    QString text;
    int sequence;
  };
  void addEdit(int start, int end, const QString& text);

  QString text_;
  std::vector<std::unique_ptr<DicxElement>> elements_;
  DicxElement* document_ = nullptr;
  std::vector<Edit> edits_;
};
