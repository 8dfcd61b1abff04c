#pragma once

// The lookup dock's working entries beside the project's lookup list, which stays the record of
// truth: each working entry keeps the project entry it was made from or made with, so that an
// edit reaches that entry even while identifiers repeat or are being typed.

#include <QList>
#include <QString>

class LookupDictionary;
class TVpLookup;

class LookupTableList {
 public:
  // One working entry per project entry, in list order. `project` may be null (no project).
  explicit LookupTableList(QList<LookupDictionary*>* project);
  LookupTableList(const LookupTableList&) = delete;
  LookupTableList& operator=(const LookupTableList&) = delete;
  ~LookupTableList();

  // The list the dock's list model is made from.
  QList<TVpLookup*>* entries() { return &entries_; }
  int size() const { return static_cast<int>(entries_.size()); }
  bool isEmpty() const { return entries_.isEmpty(); }
  TVpLookup* at(int row) const { return entries_.value(row); }
  int rowOf(const TVpLookup* entry) const;

  // The project entry of a working entry; null once it left the project's list.
  LookupDictionary* projectEntry(const TVpLookup* entry) const;
  // A new entry "lookup<n>" with a tab separator, appended to both lists.
  TVpLookup* add();
  // Takes the entry out of both lists and frees both.
  void remove(TVpLookup* entry);

  // "lookup" and the smallest n from 0 that no entry has as identifier (case-sensitive).
  static QString nextIdentifier(const QList<TVpLookup*>& entries);
  // The separator position 0 to 4 as the character kept in a project entry.
  static QString separatorCharacter(int position);
  // A tab, ",", ";" or ":" exactly give 1 to 4; any other text (a blank, empty) gives 0.
  static int separatorPosition(const QString& character);

 private:
  QList<LookupDictionary*>* project_;
  QList<TVpLookup*> entries_;
  QList<LookupDictionary*> pairs_;
};
