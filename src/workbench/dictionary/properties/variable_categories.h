#pragma once

// Holds, for one variable, the categories table model and its proxy, and relays the model's cell
// edits. The model lists the elements the variable held when the holder was made, so the panel
// makes a new holder after every change of the list.

#include <QTableView>

class TVpVariable;
class ValueLabelElement;
class VarValueLabelDiccionaryModel;
class VarValueLabelDiccionaryProxyModel;

class VariableCategories : public QTableView {
  Q_OBJECT

 public:
  explicit VariableCategories(TVpVariable* variable);
  ~VariableCategories() override;

  // Shows the proxy in `view`: one whole row selected at a time, rows in list order, the last
  // column stretched, a bold header.
  void setupView(QTableView* view);
  VarValueLabelDiccionaryProxyModel* proxyModel() const { return proxy_; }

 signals:
  void editedCategory(ValueLabelElement* item);

 private slots:
  void on_editCategory(ValueLabelElement* item);

 private:
  VarValueLabelDiccionaryModel* model_;
  VarValueLabelDiccionaryProxyModel* proxy_;
};
