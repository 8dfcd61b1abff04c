#pragma once

// Reads a CSPro dictionary (.dcf) into its records, its items (repeated items expanded into one
// copy per occurrence) and each item's first value set with its labels and special codes. One
// reader per reading; it owns what it read.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "model/cspro_record.h"
#include "model/model_export.h"

class TCSProItem;
class TCSProValueSet;
class TValueSetItem;

class MODEL_VORADMIN_API TCSPro : public QObject {
  Q_OBJECT

 public:
  // The question modes: ask, convert without asking, decline without asking.
  enum Mode { Ask = 0, ConvertAll = 1, DeclineAll = 2 };

  TCSPro();
  ~TCSPro() override;

  // Reads the file; a file that cannot be read gives an empty dictionary. A line whose handling
  // fails raises error 242 (class "CSPro") with the line's position, counted from 0.
  void readFile(QString path);

  int getRecordsCount() const { return records_.size(); }
  TCSProRecord* getRecord(int index) const { return records_.value(index, nullptr); }
  int getItemsCount() const { return items_.size(); }
  TCSProItem* getItem(int index) const { return items_.value(index, nullptr); }
  // The last record read for that type value, or null.
  TCSProRecord* recordOfType(const QString& value) const { return recordIndex_.value(value, nullptr); }
  const TCSProRecord* commonRecord() const { return &common_; }

  QString version;
  QString label;
  QString name;
  int recordTypeStart = 1;
  int recordTypeLength = 1;
  QString positions;
  QString zeroFill;
  QString decimalChar;

 private:
  void parse(const QStringList& lines);
  void readDictionarySection(const QStringList& lines);
  void readRecordSection(const QStringList& lines);
  void readItemSection(const QStringList& lines);
  void readValueSetSection(const QStringList& lines);
  void addEntry(TCSProValueSet* set, TValueSetItem* entry);
  // Whether the set's decimal values are to be converted; asks when the mode says so.
  bool acceptsConversion();
  void attach(TCSProValueSet* set);

  TCSProRecord common_;
  QList<TCSProRecord*> records_;
  QMap<QString, TCSProRecord*> recordIndex_;
  QList<TCSProItem*> items_;
  QList<TCSProValueSet*> valueSets_;
  TCSProItem* lastItem_ = nullptr;
  TCSProRecord* currentRecord_;
  bool lastItemNumeric_ = false;
  int mode_ = Ask;
  int lastAnswer_ = 0;
};
