#pragma once

// The method page of VIEW: the view level (an entity) and the variables to show, each of which
// must belong to the view level or an entity above it.

#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class TableAssistantCommonListView;
class TableCentralWidget;
class TVpEntity;

class ViewTableTab : public QWidget {
  Q_OBJECT

 public:
  ViewTableTab(TVpEntity* root, const QString& commandText, TableCentralWidget* central);

  // Empty, after an error box, when the list is empty or a name cannot be written.
  QString buildTableText();

  QComboBox* viewLevelCombo() const { return cbViewLevel_; }
  TableAssistantCommonListView* variableList() const { return variableList_; }

 public slots:
  void on_btnClear();
  void on_cbTextChanged(const QString& text);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TVpEntity* rootEntity_ = nullptr;
  TableCentralWidget* central_ = nullptr;
  QComboBox* cbViewLevel_ = nullptr;
  TableAssistantCommonListView* variableList_ = nullptr;
};
