/*
 * Holds one dictionary variable's texts, numbers, value labels and metadata behind plain getters
 * and setters. No setter checks its value or updates another member, so callers keep related
 * values in step themselves. What is held by value belongs to one copy alone, while a change made
 * through either of the two pointers shows in the other copies that still hold it.
 */
#pragma once

// A variable of the administration tool's dictionary tree. Copies share the value-label list and
// the metadata object; the destructor frees the texts only, and whoever built the tree frees the
// rest.

#include <QList>
#include <QString>

#include "model/metadata_variables.h"
#include "model/model_export.h"
#include "model/value_label_element.h"
#include "model/var_wip_choice.h"

class MODEL_VORADMIN_API TVpVariable {
 public:
  TVpVariable();

  // The getters that return a const reference give the member itself: the reference lasts as long
  // as the variable and shows later changes by the setter. Take a copy to keep the old text.
  const QString& getEntity() const { return entity_; }
  void setEntity(const QString& entity) { entity_ = entity; }
  const QString& getPath() const { return path_; }
  void setPath(const QString& path) { path_ = path; }
  const QString& getStorage() const { return storage_; }
  void setStorage(const QString& storage) { storage_ = storage; }
  const QString& getFullName() const { return fullName_; }
  void setFullName(const QString& fullName) { fullName_ = fullName; }
  QString getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  QString getAlias() const { return alias_; }
  void setAlias(const QString& alias) { alias_ = alias; }
  QString getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }
  QString getGroup() const { return group_; }
  void setGroup(const QString& group) { group_ = group; }
  QString getVarType() const { return varType_; }
  void setVarType(const QString& varType) { varType_ = varType; }
  QString getDocumentation() const { return documentation_; }
  void setDocumentation(const QString& documentation) { documentation_ = documentation; }
  QString getRecType() const { return recType_; }
  void setRecType(const QString& recType) { recType_ = recType; }
  QString getField() const { return field_; }
  void setField(const QString& field) { field_ = field; }
  const QString& getFieldName() const { return fieldName_; }
  void setFieldName(const QString& fieldName) { fieldName_ = fieldName; }
  const bool& getLocal() const { return local_; }
  void setLocal(const bool& local) { local_ = local; }
  int getStart() const { return start_; }
  void setStart(const int& start) { start_ = start; }
  QString getDataProvider() const { return dataProvider_; }
  void setDataProvider(const QString& dataProvider) { dataProvider_ = dataProvider; }
  int getTag() const { return tag_; }
  void setTag(const int& tag) { tag_ = tag; }
  // 0 is also the starting value, so a result of 0 does not tell whether a code was ever set.
  double getNotappl() const { return notappl_; }
  void setNotappl(const double& notappl) { notappl_ = notappl; }
  double getMissing() const { return missing_; }
  void setMissing(const double& missing) { missing_ = missing; }
  int getDecimals() const { return decimals_; }
  void setDecimals(const int& decimals) { decimals_ = decimals; }
  int getSize() const { return size_; }
  void setSize(const int& size) { size_ = size; }
  int getFieldSize() const { return fieldSize_; }
  void setFieldSize(const int& fieldSize) { fieldSize_ = fieldSize; }
  int getFieldRelativePosition() const { return fieldRelativePosition_; }
  void setFieldRelativePosition(const int& position) { fieldRelativePosition_ = position; }
  QString getDatasetID() const { return datasetID_; }
  void setDatasetID(const QString& datasetID) { datasetID_ = datasetID; }
  QList<ValueLabelElement*>* getValueLabelElementList() const { return valueLabelElementList_; }
  // Swaps the pointer only. The former list and its elements are not deleted, and copies made
  // earlier go on using them, so free them only when no copy needs them.
  void setValueLabelElementList(QList<ValueLabelElement*>* list) { valueLabelElementList_ = list; }
  // Needs a list that is not null. The element is stored as a pointer, so it must outlive its use
  // through the list, and it appears in each copy that shares the list.
  void addValueLabelElement(ValueLabelElement* element) { valueLabelElementList_->append(element); }
  // Gives a copy: changing the result leaves the variable as it was until setVarWipChoice stores
  // it back.
  VarWipChoice getVarWipChoice() const { return varWipChoice_; }
  void setVarWipChoice(const VarWipChoice& choice) { varWipChoice_ = choice; }
  // Unlike getVarWipChoice, this hands out the object itself, so edits take effect at once and
  // need no setter call.
  MetadataVariables* getMetadataVariables() const { return metadataVariables_; }
  void setMetadataVariables(MetadataVariables* metadata) { metadataVariables_ = metadata; }
  int getLevel() const { return level_; }
  void setLevel(const int& level) { level_ = level; }
  int getChecked() const { return checked_; }
  void setChecked(const int& checked) { checked_ = checked; }

 private:
  QString entity_;
  QString path_;
  QString storage_;
  QString fullName_;
  QString name_;
  QString alias_;
  QString label_;
  QString group_;
  QString varType_;
  QString documentation_;
  QString recType_;
  QString field_;
  QString fieldName_;
  bool local_ = false;
  // The record type, field, data provider and start also exist in varWipChoice_; setting one side
  // does not change the other.
  int start_ = 0;
  QString dataProvider_;
  int tag_ = 0;
  double notappl_ = 0;
  double missing_ = 0;
  int decimals_ = 0;
  int size_ = 0;
  int fieldSize_ = 0;
  int fieldRelativePosition_ = 0;
  QString datasetID_;
  // Set by the constructor, as is metadataVariables_, so both are non-null until a setter replaces
  // them.
  QList<ValueLabelElement*>* valueLabelElementList_;
  VarWipChoice varWipChoice_;
  MetadataVariables* metadataVariables_;
  // A new variable starts at level 1, not 0 as the other numbers do.
  int level_ = 1;
  int checked_ = 0;
};
