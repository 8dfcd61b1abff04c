#pragma once

// The method page of the common table functions (FREQUENCY, AVERAGE, MEDIAN, SUM, MINIMUM,
// MAXIMUM, GINI): a Variables list, five BY lists and the weight and tally expressions. It gives
// the window one command per combination of one Variables item with one item of each non-empty BY
// list.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TableAssistantCommonListView;
class TableCentralWidget;
class TVorEntity;

class CommonFunctionTab : public QWidget {
  Q_OBJECT

 public:
  CommonFunctionTab(TVorEntity* root, const QString& commandText, TableCentralWidget* central);

  // The commands for `keyword`, in order; empty, after an error box, when the Variables list is
  // empty or a name cannot be written.
  virtual QStringList buildTableText(const QString& keyword);
  // MINIMUM and MAXIMUM take neither weight nor tally.
  void disableWeightTally();
  // GINI has one dimension only: the BY lists are hidden (keeping their room).
  void hideByLists();

  TableAssistantCommonListView* variablesList() const { return lists_.at(0); }
  // BY list 1 to 5.
  TableAssistantCommonListView* byList(int number) const { return lists_.at(number); }
  QLineEdit* weightEdit() const { return leWeight_; }
  QLineEdit* tallyEdit() const { return leTally_; }
  QWidget* weightTallyTabs() const;
  QWidget* byPanel() const { return rightWidget_; }

  bool checkVariables() const;
  QString weightText() const;
  QString tallyText() const;

 public slots:
  void on_btnClearVariables();
  void on_btnClearOne();
  void on_btnClearTwo();
  void on_btnClearThree();
  void on_btnClearFour();
  void on_btnClearFive();
  void on_btnClearWeight();
  void on_btnClearTally();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The Variables items, each a name the command can carry; nothing after an error box.
  bool acceptedItems(const TableAssistantCommonListView* list, QStringList* items) const;

  TableCentralWidget* central_ = nullptr;

 private:
  void retranslate();

  QList<TableAssistantCommonListView*> lists_;
  QList<QLabel*> byLabels_;
  QWidget* leftWidget_ = nullptr;
  QWidget* rightWidget_ = nullptr;
  QTabWidget* tabWidget_ = nullptr;
  QLineEdit* leWeight_ = nullptr;
  QLineEdit* leTally_ = nullptr;
};
