/*
 * Links records into a tree through first-child, next-brother and parent pointers, and searches
 * and walks that tree in pre-order. Adding a child hands the record to the brother chain of the
 * first child, which appends it at the end; inserting and removing relink the same chain and free
 * nothing. The questionnaire checks recurse along these links, count the key record's name in the
 * index and join the assembled text.
 */
#include "model/vp_record.h"

#include "model/quest_index.h"

TVpRecord::TVpRecord() : references_(std::make_shared<QList<TVpRecordReference*>>()) {}

TVpRecord::~TVpRecord() = default;

QString TVpRecord::nodeCaption() const {
  if (label.isEmpty()) return name;
  return name + QStringLiteral(" (") + label + QStringLiteral(")");
}

TVpRecord* TVpRecord::preOrderNext() {
  if (firstChild_) return firstChild_;
  return preOrderNextBrother();
}

// Climbs from the record until one has a next brother, so the walk goes on after a finished
// subtree. With a root A holding B and C, and B holding D, the climb from D reaches B and returns
// C; from C it passes A and returns null.
TVpRecord* TVpRecord::preOrderNextBrother() {
  for (TVpRecord* record = this; record; record = record->parent_) {
    if (record->nextBrother_) return record->nextBrother_;
  }
  return nullptr;
}

bool TVpRecord::answersTo(const QString& wanted) const {
  return name == wanted || (name == QLatin1String("COMMON") && wanted == QLatin1String("Common"));
}

// Searches the first child before the next brother; the child's own call covers its brothers, so
// one subtree is finished before the next begins.
TVpRecord* TVpRecord::retrieveRecord(QString wanted) {
  if (answersTo(wanted)) return this;
  for (TVpRecord* next : {firstChild_, nextBrother_}) {
    if (!next) continue;
    if (TVpRecord* found = next->retrieveRecord(wanted)) return found;
  }
  return nullptr;
}

void TVpRecord::addChild(TVpRecord* record) {
  record->parent_ = this;
  if (!firstChild_) {
    firstChild_ = record;
    return;
  }
  firstChild_->addBrother(record);
}

void TVpRecord::addBrother(TVpRecord* record) {
  TVpRecord* last = this;
  while (last->nextBrother_) last = last->nextBrother_;
  last->nextBrother_ = record;
  record->parent_ = last->parent_;
}

// A `before` that is not a child of this record leaves the tree as it is.
void TVpRecord::insertChild(TVpRecord* before, TVpRecord* record) {
  if (!before || !record) return;
  // The first child has no brother before it to relink, so this case changes firstChild_ itself.
  if (firstChild_ == before) {
    record->nextBrother_ = before;
    firstChild_ = record;
    record->parent_ = this;
    return;
  }
  for (TVpRecord* child = firstChild_; child; child = child->nextBrother_) {
    if (child->nextBrother_ == before) {
      record->nextBrother_ = before;
      child->nextBrother_ = record;
      record->parent_ = this;
      return;
    }
  }
}

// A record found that is not a child of this record stays where it is.
void TVpRecord::deleteChild(QString wanted, bool) {
  TVpRecord* found = retrieveRecord(wanted);
  if (!found) return;
  if (firstChild_ == found) {
    firstChild_ = found->nextBrother_;
    found->nextBrother_ = nullptr;
    return;
  }
  for (TVpRecord* child = firstChild_; child; child = child->nextBrother_) {
    if (child->nextBrother_ == found) {
      child->nextBrother_ = found->nextBrother_;
      found->nextBrother_ = nullptr;
      return;
    }
  }
}

void TVpRecord::addRecordReferenceToList(TVpRecordReference* reference) { references_->append(reference); }

void TVpRecord::removeRecordReferenceFromList(TVpRecordReference* reference) { references_->removeOne(reference); }

QString TVpRecord::getKeyValue(QString) { return QString(); }

QString TVpRecord::getParentKeyValue(QString) { return QString(); }

QString TVpRecord::assembleRecord(TQuestIndex* index) {
  for (int i = 0; i < references_->size(); ++i) {
    if (index->countKey(getKeyValue(QString())) > 1) index->status = 4;
  }
  return QString();
}

QString TVpRecord::assembleRecord(TQuestIndex* index, QString) { return index->text; }

QString TVpRecord::checkQuestionnaire(TQuestIndex* index) {
  if (!keyRecord_) return QString();
  QString result;
  const QString key = keyRecord_->name;
  const int count = index->countKey(key);
  for (int n = 0; n < count; ++n) {
    if (index->findKey(key, n).isEmpty()) {
      index->status = 6;
      return QString();
    }
    const QString assembled = assembleRecord(index);
    if (assembled.isEmpty()) return QString();
    result += assembled + QStringLiteral("\r\n");
    if (firstChild_) result += firstChild_->checkQuestionnaire(index);
  }
  return result;
}

// Adds one block per occurrence of the key: the assembled text, a line end, then the first child's
// result. The brothers follow once, after the loop. With two occurrences, text "T" and no child or
// brother, the result is "T\r\nT\r\n". An empty assembled text drops everything gathered at this
// level.
QString TVpRecord::checkQuestionnaire(TQuestIndex* index, QString key) {
  if (!keyRecord_) return QString();
  QString result;
  const int count = index->countKey(keyRecord_->name);
  for (int n = 0; n < count; ++n) {
    const QString assembled = assembleRecord(index, key);
    if (assembled.isEmpty()) return QString();
    result += assembled + QStringLiteral("\r\n");
    if (firstChild_) result += firstChild_->checkQuestionnaire(index, key);
  }
  if (nextBrother_) result += nextBrother_->checkQuestionnaire(index, key);
  return result;
}
