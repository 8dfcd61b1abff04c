/*
 * Stores an entity's descriptive fields by value and its children and variables as shared lists of
 * pointers. A name set on a copy stays with that copy, while a child appended through it appears
 * in the original as well. Links between entities are not maintained here: setParent only stores a
 * text and changes no child list.
 */
#pragma once

// The workbench's record of one dictionary entity. It owns its child and variable records with
// every copy of it: the last of them frees the lists and their entries.

#include <QString>
#include <string>

#include "record_list.h"
#include "tvp_variable.h"

class TVpEntity {
 public:
  TVpEntity() = default;
  // Declaring the copy operations also keeps the compiler from adding moves. A std::move therefore
  // copies, and the two list holders are never left null.
  TVpEntity(const TVpEntity&) = default;
  TVpEntity& operator=(const TVpEntity&) = default;
  // Virtual because the child list deletes its entries through TVpEntity pointers.
  virtual ~TVpEntity() = default;

  virtual std::string toString() const;

  const QString& getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  const QString& getAlias() const { return alias_; }
  void setAlias(const QString& alias) { alias_ = alias; }
  const QString& getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }
  bool getSelectable() const { return selectable_; }
  void setSelectable(bool selectable) { selectable_ = selectable; }
  const QString& getRefCode() const { return refCode_; }
  void setRefCode(const QString& refCode) { refCode_ = refCode; }
  const QString& getRefLabel() const { return refLabel_; }
  void setRefLabel(const QString& refLabel) { refLabel_ = refLabel; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const QString& getParent() const { return parent_; }
  void setParent(const QString& parent) { parent_ = parent; }
  const QString& getFileName() const { return fileName_; }
  void setFileName(const QString& fileName) { fileName_ = fileName; }
  // The list stays owned by the entity and its copies, so the pointer is good only while one of
  // them keeps it. Entries must come from new and stand in one list only, since the last holder
  // deletes them.
  QList<TVpEntity*>* getChildren() const { return children_.get(); }
  QList<TVpVariable*>* getVariables() const { return variables_.get(); }
  int getLevel() const { return level_; }
  void setLevel(int level) { level_ = level; }
  int getTotalCount() const { return totalCount_; }
  void setTotalCount(int totalCount) { totalCount_ = totalCount; }
  const QString& getDocumentation() const { return documentation_; }
  void setDocumentation(const QString& documentation) { documentation_ = documentation; }
  const QString& getWeightVariable() const { return weightVariable_; }
  void setWeightVariable(const QString& weightVariable) { weightVariable_ = weightVariable; }
  bool getSensitive() const { return sensitive_; }
  void setSensitive(bool sensitive) { sensitive_ = sensitive; }
  bool getIsVirtual() const { return isVirtual_; }
  void setIsVirtual(bool isVirtual) { isVirtual_ = isVirtual; }
  const QString& getPath() const { return path_; }
  void setPath(const QString& path) { path_ = path; }

 private:
  QString name_;
  QString alias_;
  QString label_;
  bool selectable_ = false;
  QString refCode_;
  QString refLabel_;
  int tag_ = 0;
  QString parent_;
  QString fileName_;
  RecordList<TVpEntity> children_ = newRecordList<TVpEntity>();
  RecordList<TVpVariable> variables_ = newRecordList<TVpVariable>();
  int level_ = 0;
  int totalCount_ = 0;
  QString documentation_;
  QString weightVariable_;
  bool sensitive_ = false;
  bool isVirtual_ = false;
  QString path_;
};
