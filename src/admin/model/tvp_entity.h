#pragma once

// One level of the administration tool's entity tree: its child entities and its variables.
// Copies share both lists; the destructor frees the texts only, and whoever built the tree frees
// the lists and what they hold. Final, because the destructor is not virtual.

#include <QList>
#include <QString>
#include <string>

#include "model/model_export.h"
#include "model/tvp_variable.h"

class MODEL_VORADMIN_API TVpEntity final {
 public:
  TVpEntity();

  // The entity's name as UTF-8.
  virtual std::string toString();

  // The first entity of this subtree, in pre-order, whose name equals `name` (letter case
  // included). When none does, a new entity named "nullEntity" that the caller owns.
  TVpEntity* findEntity(QString name);

  QString getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  QString getAlias() const { return alias_; }
  void setAlias(const QString& alias) { alias_ = alias; }
  QString getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }
  bool getSelectable() const { return selectable_; }
  void setSelectable(const bool& selectable) { selectable_ = selectable; }
  QString getRefCode() const { return refCode_; }
  void setRefCode(const QString& refCode) { refCode_ = refCode; }
  QString getRefLabel() const { return refLabel_; }
  void setRefLabel(const QString& refLabel) { refLabel_ = refLabel; }
  int getTag() const { return tag_; }
  void setTag(const int& tag) { tag_ = tag; }
  QList<TVpEntity*>* getChildren() const { return children_; }
  void setChildren(QList<TVpEntity*>* children) { children_ = children; }
  void addChildren(TVpEntity* child) { children_->append(child); }
  QList<TVpVariable*>* getVariables() const { return variables_; }
  void setVariables(QList<TVpVariable*>* variables) { variables_ = variables; }
  void addVariables(TVpVariable* variable) { variables_->append(variable); }
  int getLevel() const { return level_; }
  void setLevel(const int& level) { level_ = level; }
  bool getCompound() const { return compound_; }
  void setCompound(const bool& compound) { compound_ = compound; }
  bool getSequence() const { return sequence_; }
  void setSequence(const bool& sequence) { sequence_ = sequence; }
  bool getSdc() const { return sdc_; }
  void setSdc(const bool& sdc) { sdc_ = sdc; }
  QString getRecType() const { return recType_; }
  void setRecType(const QString& recType) { recType_ = recType; }
  QString getDocumentationEntity() const { return documentationEntity_; }
  void setDocumentationEntity(const QString& documentation) { documentationEntity_ = documentation; }
  QString getWeightVariable() const { return weightVariable_; }
  void setWeightVariable(const QString& weightVariable) { weightVariable_ = weightVariable; }
  bool getSensitiveEntity() const { return sensitiveEntity_; }
  void setSensitiveEntity(const bool& sensitive) { sensitiveEntity_ = sensitive; }
  bool getIsvirtual() const { return isvirtual_; }
  void setIsvirtual(const bool& isvirtual) { isvirtual_ = isvirtual; }
  const QString& parent() const { return parent_; }
  void setParent(const QString& parent) { parent_ = parent; }
  const QString& getPath() const { return path_; }
  void setPath(const QString& path) { path_ = path; }
  int getNrElements() const { return nrElements_; }
  void setNrElements(const int& nrElements) { nrElements_ = nrElements; }
  bool getCheckDelete() const { return checkDelete_; }
  void setCheckDelete(const bool& checkDelete) { checkDelete_ = checkDelete; }

 private:
  // The pre-order match, or null.
  TVpEntity* find(const QString& name);

  QString name_;
  QString alias_;
  QString label_;
  bool selectable_ = false;
  QString refCode_;
  QString refLabel_;
  int tag_ = 0;
  QList<TVpEntity*>* children_;
  QList<TVpVariable*>* variables_;
  int level_ = 0;
  bool compound_ = false;
  bool sequence_ = false;
  bool sdc_ = false;
  QString recType_;
  QString documentationEntity_;
  QString weightVariable_;
  bool sensitiveEntity_ = false;
  bool isvirtual_ = false;
  QString parent_;
  QString path_;
  int nrElements_ = 0;
  bool checkDelete_ = false;
};
