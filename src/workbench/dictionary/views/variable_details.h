#pragma once

// The information panel's box of a variable: alias, group, tag, the data file and the line of
// type, missing and not-applicable values.

#include "data_file_box.h"

class QLabel;
class QPushButton;

class VariableDetails : public DataFileBox {
  Q_OBJECT

 public:
  explicit VariableDetails(const QString& title, QWidget* parent = nullptr);

  QLabel* tagLabel() const { return tag_; }
  QLabel* groupLabel() const { return group_; }
  QLabel* aliasLabel() const { return alias_; }
  QLabel* typesLabel() const { return types_; }
  QPushButton* browseButton() const { return browse_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QLabel* tag_;
  QLabel* group_;
  QLabel* alias_;
  QPushButton* browse_;
  QLabel* types_;
};
