#pragma once

// The General tab of the variable properties dialog: the label and the value-label list.
#include <QList>

#include "base_tab.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class ValueLabelElement;
class VarValueLabelDiccionaryModel;
class VarValueLabelDiccionaryProxyModel;

class GeneralVariablelTab : public BaseTab {
  Q_OBJECT

 public:
  GeneralVariablelTab(QWidget* parent, TVpVariable* variable);
  ~GeneralVariablelTab() override;

  void refreshValueLabels();

 public slots:
  void slotTxtLabeltextChanged();
  void onBtnAddClicked();
  void onBtnCopyClicked();
  void onBtnPasteClicked();
  void onBtnRemoveClicked();
  void onBtnClearClicked();

 protected:
  void changeEvent(QEvent* event) override;
  void retranslate() override;
  void createConnections() override;

 private:
  QGroupBox* box_;
  QLineEdit* txtLabel_;
  QTableView* table_;
  QPushButton *btnAdd_, *btnCopy_, *btnPaste_, *btnRemove_, *btnClear_;
  VarValueLabelDiccionaryModel* model_ = nullptr;
  VarValueLabelDiccionaryProxyModel* proxy_ = nullptr;
  // Taken out of the list; the old table may still show them.
  QList<ValueLabelElement*> removed_;
};
