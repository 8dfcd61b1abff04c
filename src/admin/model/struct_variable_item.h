#pragma once

// A node of a variable-structure tree wrapping a copy of a variable. Copies share the child list
// (and, through the wrapped variable's own copy rule, its lists); whoever built the tree frees it.

#include <QList>

#include "model/model_export.h"
#include "model/tvp_variable.h"

class MODEL_VORADMIN_API StructVariableItem {
 public:
  StructVariableItem();

  int getLevel() const { return level_; }
  void setLevel(const int& level) { level_ = level; }
  bool getChecked() const { return checked_; }
  void setChecked(const bool& checked) { checked_ = checked; }
  TVpVariable getData() const { return data_; }
  void setData(const TVpVariable& data) { data_ = data; }
  QList<StructVariableItem*>* getChildren() const { return children_; }
  void setChildren(QList<StructVariableItem*>* children) { children_ = children; }
  void addChildren(StructVariableItem* const& child) { children_->append(child); }

 private:
  int level_ = 0;
  bool checked_ = false;
  TVpVariable data_;
  QList<StructVariableItem*>* children_;
};
