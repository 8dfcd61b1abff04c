/*
 * Describes a variable by plain values, a link to its entity and two shared lists, of ranges and
 * of value labels. Setters only store what they get, so the entity name, the owner pointer and the
 * positions do not update one another. Entries handed to the add methods belong to the list from
 * then on.
 */
#pragma once

// The workbench's record of one dictionary variable. A copy shares the owner and the range and
// category lists of the record copied, so edits through a copy reach the record.

#include <QString>

#include "record_list.h"
#include "value_label_element.h"
#include "variable_range.h"

// A forward declaration is enough for a pointer, and tvp_entity.h already includes this header, so
// including it here would be circular.
class TVpEntity;

// The destructor is not virtual and the entity's list deletes through TVpVariable pointers, so a
// derived object must not be put there. Unlike TVpEntity, this class can be moved, which leaves
// the source without its lists.
class TVpVariable {
 public:
  TVpVariable() = default;

  const QString& getEntityName() const { return entity_; }
  void setEntityName(const QString& entity) { entity_ = entity; }
  TVpEntity* getEntity() const { return owner_; }
  void setOwner(TVpEntity* owner) { owner_ = owner; }
  const QString& getPath() const { return path_; }
  void setPath(const QString& path) { path_ = path; }
  const QString& getFullName() const { return fullName_; }
  void setFullName(const QString& fullName) { fullName_ = fullName; }
  const QString& getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  const QString& getAlias() const { return alias_; }
  void setAlias(const QString& alias) { alias_ = alias; }
  const QString& getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }
  const QString& getGroup() const { return group_; }
  void setGroup(const QString& group) { group_ = group; }
  const QString& getType() const { return type_; }
  void setType(const QString& type) { type_ = type; }
  const QString& getDocumentation() const { return documentation_; }
  void setDocumentation(const QString& documentation) { documentation_ = documentation; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int getNotappl() const { return notappl_; }
  void setNotappl(int notappl) { notappl_ = notappl; }
  int getMissing() const { return missing_; }
  void setMissing(int missing) { missing_ = missing; }
  int getDecimals() const { return decimals_; }
  void setDecimals(int decimals) { decimals_ = decimals; }
  int getSize() const { return size_; }
  void setSize(int size) { size_ = size; }
  int getFieldRelativePosition() const { return fieldRelativePosition_; }
  void setFieldRelativePosition(int position) { fieldRelativePosition_ = position; }
  int getPosition() const { return position_; }
  void setPosition(int position) { position_ = position; }
  const QString& getFileName() const { return fileName_; }
  void setFileName(const QString& fileName) { fileName_ = fileName; }
  QList<VariableRange*>* getRangeList() const { return rangeList_.get(); }
  // Gives out the holder itself, so another variable can share the list through setRangeList.
  // Copying the raw pointers into a second list would delete each range twice.
  const RecordList<VariableRange>& sharedRangeList() const { return rangeList_; }
  // Lets go of the former list, freeing its ranges if this was the last holder. A null list must
  // not be passed, because addRange uses it unchecked.
  void setRangeList(const RecordList<VariableRange>& rangeList) { rangeList_ = rangeList; }
  QList<ValueLabelElement*>* getValueLabelElementList() const { return valueLabelElementList_.get(); }
  int getLevel() const { return level_; }
  void setLevel(int level) { level_ = level; }

  // The range must come from new and be added once, and it becomes visible to every variable
  // sharing the list.
  void addRange(VariableRange* range) { rangeList_->append(range); }
  void addValueLabelElement(ValueLabelElement* element) { valueLabelElementList_->append(element); }

 private:
  QString entity_;
  // Not owned: nothing here deletes the entity or notices when it is gone.
  TVpEntity* owner_ = nullptr;
  QString path_;
  QString fullName_;
  QString name_;
  QString alias_;
  QString label_;
  QString group_;
  QString type_;
  QString documentation_;
  int tag_ = 0;
  int notappl_ = 0;
  int missing_ = 0;
  int decimals_ = 0;
  int size_ = 0;
  int fieldRelativePosition_ = 0;
  int position_ = 0;
  QString fileName_;
  RecordList<VariableRange> rangeList_ = newRecordList<VariableRange>();
  RecordList<ValueLabelElement> valueLabelElementList_ = newRecordList<ValueLabelElement>();
  int level_ = 1;
};
