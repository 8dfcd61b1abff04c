#pragma once

// One lookup file of a project (key, separator and value on each line) and its check: on request
// the whole file is read, its keys verified (one length, each once, separator present) and the
// keys counted by value. Messages go to the caller's list and counts to the caller's map.

#include <QMap>
#include <QString>
#include <QStringList>

#include <map>

#include "model/consistency_check.h"
#include "model/model_export.h"

// Keys per value. The lookup allocates each counter the first time it meets the value; the caller
// deletes them, and keeps them while a ReportLookup holds a copy of the map.
using LookupFrequencies = std::map<QString, int*>;

class MODEL_VORADMIN_API TVpLookup {
 public:
  TVpLookup();
  virtual ~TVpLookup();

  QString getId() const { return id_; }
  void setId(QString id) { id_ = id; }
  QString getLabel() const { return label_; }
  void setLabel(QString label) { label_ = label; }
  // 0 a space, 1 a tab, 2 ",", 3 ";", 4 ":"; any other index means a space.
  int getSeparator() const { return separator_; }
  void setSeparator(int index) { separator_ = index; }
  QString getFfileName() const { return fileName_; }
  void setFfileName(QString name) { fileName_ = name; }
  // Takes the name only when it names an existing path.
  void updateFileName(QString name);
  // Set when a check finds no file: the message and the code 1 (-1 before).
  QString getLastError() const { return lastError_; }
  int getErrorCode() const { return errorCode_; }

  // Reads the file under `kind`. Each check lists at most `maxMessages` messages and then one
  // notice; every entry starts with its line number and "_". A missing file lists nothing.
  void consistencyCheck(econsistencyCheck kind, LookupFrequencies& frequencies, QStringList* messages);

  // Messages listed before the notice that cuts the list short.
  int maxMessages = 0;

 private:
  // Splits the current line into the current key and value; false (with its message) when the
  // line has no separator after a non-empty key.
  bool splitKeyValue(QStringList* messages);
  void issue(const QString& message, QStringList* messages);
  bool checking() const { return kind_ == CONSISTENCY_CHECK || kind_ == CONSISTENCY_ALL; }
  bool counting() const { return kind_ == FREQUENCY_FIELD || kind_ == CONSISTENCY_ALL; }
  QString separatorText() const;

  QString id_;
  QString label_;
  QString lastError_;
  int errorCode_ = -1;
  int separator_ = 0;
  QMap<QString, QString> entries_;
  QString currentKey_;
  QString currentValue_;
  econsistencyCheck kind_ = CONSISTENCY_NONE;
  QString fileName_;
  int lineNumber_ = 0;
  int messageCount_ = 0;
  bool noticeIssued_ = false;
  QString currentLine_;
};
