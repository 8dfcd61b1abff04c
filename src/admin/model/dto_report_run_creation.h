/*
 * Gathers the captions, values and engine objects of one run behind plain setters and getters.
 * Captions start with translated defaults from the constructor, values start empty, and the
 * pointers stay null until their setters run. Setters only store and emit no signal, so a reader
 * must ask again to see a change.
 */
#pragma once

// The result of a database-creation run, carried from the create-database wizard to the report
// window: the engine's report, the dictionary and settings of the run, and the report's captions.
// The engine objects are shared; the message list is not owned.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/model_export.h"

// Declarations suffice, since a shared_ptr takes its deleter where the object is first wrapped;
// code that uses the objects needs their full types.
class TVorDataset;
class TVorDictionary;
class TVorDatabaseCreationInfo;

class MODEL_VORADMIN_API DtoReportRunCreation : public QObject {
  Q_OBJECT

 public:
  explicit DtoReportRunCreation(QObject* parent = nullptr);
  ~DtoReportRunCreation() override;

  void setTitleReport(const QString& title) { titleReport_ = title; }
  QString titleReport() const { return titleReport_; }
  void setIdLabel(const QString& label) { idLabel_ = label; }
  QString idLabel() const { return idLabel_; }
  void setLabelLabel(const QString& label) { labelLabel_ = label; }
  QString labelLabel() const { return labelLabel_; }
  void setDataFileLabel(const QString& label) { dataFileLabel_ = label; }
  QString dataFileLabel() const { return dataFileLabel_; }
  void setIdValue(const QString& value) { idValue_ = value; }
  QString idValue() const { return idValue_; }
  void setLabelValue(const QString& value) { labelValue_ = value; }
  QString labelValue() const { return labelValue_; }
  void setDataFileValue(const QString& value) { dataFileValue_ = value; }
  QString dataFileValue() const { return dataFileValue_; }
  // Replacing the list deletes nothing; the caller must keep it alive as long as errorMessages()
  // is used.
  void setErrorMessages(QStringList* messages) { errorMessages_ = messages; }
  QStringList* errorMessages() const { return errorMessages_; }
  // Holding a reference keeps the report alive after its maker lets go.
  void setReport(const std::shared_ptr<TVorDataset>& report) { report_ = report; }
  std::shared_ptr<TVorDataset> getReport() const { return report_; }
  void setDic(const std::shared_ptr<TVorDictionary>& dic) { dic_ = dic; }
  std::shared_ptr<TVorDictionary> getDic() const { return dic_; }
  void setInfo(const std::shared_ptr<TVorDatabaseCreationInfo>& info) { info_ = info; }
  std::shared_ptr<TVorDatabaseCreationInfo> getInfo() const { return info_; }

 private:
  QString titleReport_;
  QString idLabel_;
  QString labelLabel_;
  QString dataFileLabel_;
  QString idValue_;
  QString labelValue_;
  QString dataFileValue_;
  // Null until set, so readers must check before use.
  QStringList* errorMessages_ = nullptr;
  std::shared_ptr<TVorDataset> report_;
  std::shared_ptr<TVorDictionary> dic_;
  std::shared_ptr<TVorDatabaseCreationInfo> info_;
};
