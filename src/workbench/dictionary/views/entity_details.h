#pragma once

// The information panel's box of an entity: code, label and weight variables, the mother of a
// virtual entity, the number of elements and the data file.

#include "data_file_box.h"

class QLabel;

class EntityDetails : public DataFileBox {
  Q_OBJECT

 public:
  explicit EntityDetails(const QString& title, QWidget* parent = nullptr);

  QLabel* elementsLabel() const { return elements_; }
  QLabel* weightLabel() const { return weight_; }
  QLabel* codeLabel() const { return code_; }
  QLabel* labelLabel() const { return label_; }
  QLabel* motherLabel() const { return mother_; }

 private:
  QLabel* elements_;
  QLabel* weight_;
  QLabel* code_;
  QLabel* label_;
  QLabel* mother_;
};
