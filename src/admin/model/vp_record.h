#pragma once

// One record of a data provider's record tree: children chained by their next-brother links, each
// pointing at its parent. A record frees none of the records it links to.

#include <QList>
#include <QString>

#include <memory>

#include "model/model_export.h"

class TQuestIndex;
class TVpRecordReference;

class MODEL_VORADMIN_API TVpRecord {
 public:
  TVpRecord();
  virtual ~TVpRecord();

  // The name, with " (label)" when there is a label.
  QString nodeCaption() const;
  // The next record in pre-order, null after the last.
  TVpRecord* preOrderNext();
  // The first record of that name in pre-order from here (brothers of the records below included);
  // a record named "COMMON" also answers to "Common".
  TVpRecord* retrieveRecord(QString name);

  QString name;
  QString label;
  QString recordTypeValue;
  int recordNumber = -1;

 private:
  friend class DataProviderTest;

  void addChild(TVpRecord* record);
  void addBrother(TVpRecord* record);
  void insertChild(TVpRecord* before, TVpRecord* record);
  void deleteChild(QString name, bool flag);
  TVpRecord* preOrderNextBrother();
  void addRecordReferenceToList(TVpRecordReference* reference);
  void removeRecordReferenceFromList(TVpRecordReference* reference);
  QString getKeyValue(QString line);
  QString getParentKeyValue(QString line);
  QString assembleRecord(TQuestIndex* index);
  QString assembleRecord(TQuestIndex* index, QString key);
  QString checkQuestionnaire(TQuestIndex* index);
  QString checkQuestionnaire(TQuestIndex* index, QString key);
  bool answersTo(const QString& name) const;

  TVpRecord* firstChild_ = nullptr;
  TVpRecord* parent_ = nullptr;
  TVpRecord* nextBrother_ = nullptr;
  // Shared by copies of the record; the references themselves are not owned.
  std::shared_ptr<QList<TVpRecordReference*>> references_;
  TVpRecord* keyRecord_ = nullptr;
};
