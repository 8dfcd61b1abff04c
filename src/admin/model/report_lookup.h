#pragma once

// The data of a lookup report: the lookup's identity, the messages and value counts of its last
// check and the kind of that check, with the report's fixed title and captions.

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/consistency_check.h"
#include "model/model_export.h"
#include "model/vp_lookup.h"

class MODEL_VORADMIN_API ReportLookup : public QObject {
  Q_OBJECT

 public:
  explicit ReportLookup(QObject* parent = nullptr);
  ~ReportLookup() override;

  QString titleReport() const { return titleReport_; }
  QString idLabel() const { return idLabel_; }
  QString labelLabel() const { return labelLabel_; }
  QString getLabelLabel() const { return labelLabel_; }
  QString dataFileLabel() const { return dataFileLabel_; }

  void setIdValue(QString value) { idValue_ = value; }
  QString idValue() const { return idValue_; }
  void setLabelValue(QString value) { labelValue_ = value; }
  QString labelValue() const { return labelValue_; }
  void setDataFileValue(QString value) { dataFileValue_ = value; }
  QString dataFileValue() const { return dataFileValue_; }
  // Copies the values and the counter pointers; the counters stay the caller's.
  void setFrequenciesTree(const LookupFrequencies& frequencies) { frequencies_ = frequencies; }
  LookupFrequencies frequenciesTree() const { return frequencies_; }
  // Not owned.
  void setErrorMessages(QStringList* messages) { errorMessages_ = messages; }
  QStringList* errorMessages() const { return errorMessages_; }
  void setConsistency(const econsistencyCheck& kind) { consistency_ = kind; }
  econsistencyCheck getConsistency() const { return consistency_; }

 private:
  QString titleReport_;
  QString idLabel_;
  QString labelLabel_;
  QString dataFileLabel_;
  QString idValue_;
  QString labelValue_;
  QString dataFileValue_;
  LookupFrequencies frequencies_;
  QStringList* errorMessages_ = nullptr;
  econsistencyCheck consistency_ = CONSISTENCY_NONE;
};
