/*
 * Pairs the entries the dock edits with the project entries behind them. entries_ and pairs_ run
 * in parallel: row n of one belongs to row n of the other, so both grow and shrink together. The
 * working entries are owned here and freed by the destructor, while the project entries stay with
 * the project's list. A pointer kept in pairs_ is used only after that list is seen to still
 * contain it.
 */
#include "lookup_table_list.h"

#include "model/lookup_dictionary.h"
#include "model/vp_lookup.h"

namespace {

// The index is the separator position; the blank at 0 doubles as the fallback.
const QString kSeparators[] = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral(","), QStringLiteral(";"),
                               QStringLiteral(":")};

}  // namespace

LookupTableList::LookupTableList(QList<LookupDictionary*>* project) : project_(project) {
  if (project_ == nullptr) return;
  for (LookupDictionary* stored : *project_) {
    auto* entry = new TVpLookup();
    entry->setId(stored->getName());
    entry->setLabel(stored->getLabel());
    entry->setFfileName(stored->getFile());
    entry->setSeparator(separatorPosition(stored->getSeparator()));
    entries_.append(entry);
    pairs_.append(stored);
  }
}

LookupTableList::~LookupTableList() { qDeleteAll(entries_); }

int LookupTableList::rowOf(const TVpLookup* entry) const {
  for (int row = 0; row < entries_.size(); ++row)
    if (entries_.at(row) == entry) return row;
  return -1;
}

LookupDictionary* LookupTableList::projectEntry(const TVpLookup* entry) const {
  const int row = rowOf(entry);
  if (row < 0 || project_ == nullptr) return nullptr;
  // May point to an entry already freed elsewhere; contains compares addresses only, so it is not
  // dereferenced here.
  LookupDictionary* stored = pairs_.at(row);
  // Another window may have emptied the project's list meanwhile.
  return project_->contains(stored) ? stored : nullptr;
}

TVpLookup* LookupTableList::add() {
  auto* entry = new TVpLookup();
  entry->setId(nextIdentifier(entries_));
  entry->setSeparator(1);
  // Stays null without a project, and is still appended to keep both lists the same length.
  LookupDictionary* stored = nullptr;
  if (project_ != nullptr) {
    stored = new LookupDictionary();
    stored->setName(entry->getId());
    stored->setSeparator(separatorCharacter(1));
    project_->append(stored);
  }
  entries_.append(entry);
  pairs_.append(stored);
  return entry;
}

void LookupTableList::remove(TVpLookup* entry) {
  const int row = rowOf(entry);
  if (row < 0) return;
  // Fetched before the rows go, because projectEntry finds it through the entry's row.
  LookupDictionary* stored = projectEntry(entry);
  // An entry that another window took out of the project is that window's to free.
  if (stored != nullptr) {
    project_->removeOne(stored);
    delete stored;
  }
  entries_.removeAt(row);
  pairs_.removeAt(row);
  delete entry;
}

QString LookupTableList::nextIdentifier(const QList<TVpLookup*>& entries) {
  // With lookup0 and lookup2 taken, the loop stops at 1, so gaps are filled first.
  for (int n = 0;; ++n) {
    const QString candidate = QStringLiteral("lookup") + QString::number(n);
    bool taken = false;
    for (const TVpLookup* entry : entries) taken = taken || entry->getId() == candidate;
    if (!taken) return candidate;
  }
}

QString LookupTableList::separatorCharacter(int position) {
  return position >= 1 && position <= 4 ? kSeparators[position] : kSeparators[0];
}

int LookupTableList::separatorPosition(const QString& character) {
  for (int position = 1; position <= 4; ++position)
    if (character == kSeparators[position]) return position;
  return 0;
}
