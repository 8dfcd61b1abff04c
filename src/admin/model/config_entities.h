/*
 * Keeps one entity's choices as texts and switches held by value, plus a list of variable names
 * held by pointer. After a copy the texts and switches go their own ways, while a name added
 * through one copy shows in the others.
 */
#pragma once

// The choices of a configuration for one entity. Copies share the variable-name list.

#include <QString>
#include <QStringList>

#include "model/model_export.h"

class MODEL_VORADMIN_API ConfigEntities {
 public:
  ConfigEntities();

  QString getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  QString getRecType() const { return recType_; }
  void setRecType(const QString& recType) { recType_ = recType; }
  bool getCreateCompound() const { return createCompound_; }
  void setCreateCompound(const bool& value) { createCompound_ = value; }
  bool getAllVariables() const { return allVariables_; }
  void setAllVariables(const bool& value) { allVariables_ = value; }
  bool getCheckSequence() const { return checkSequence_; }
  void setCheckSequence(const bool& value) { checkSequence_ = value; }
  bool getCreateSDC() const { return createSDC_; }
  void setCreateSDC(const bool& value) { createSDC_ = value; }
  bool getCheckDelete() const { return checkDelete_; }
  void setCheckDelete(const bool& value) { checkDelete_ = value; }
  bool getCheckSelectable() const { return checkSelectable_; }
  void setCheckSelectable(const bool& value) { checkSelectable_ = value; }
  QStringList* getVariables() const { return variables_; }
  // Only the pointer changes; the list held before is not deleted here.
  void setVariables(QStringList* variables) { variables_ = variables; }
  // Needs a non-null list. Names are appended in call order, without a check for duplicates.
  void addVariables(QString name) { variables_->append(name); }

 private:
  QString name_;
  QString recType_;
  // Every switch is off until its setter is called.
  bool createCompound_ = false;
  bool allVariables_ = false;
  bool checkSequence_ = false;
  bool createSDC_ = false;
  bool checkDelete_ = false;
  bool checkSelectable_ = false;
  QStringList* variables_;
};
