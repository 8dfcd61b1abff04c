#pragma once

// The method page of AREALIST: the variables dropped into a table, the output level whose areas
// become the rows of the list, and an optional sort column with its direction. The page owns the
// records its rows show and keeps them in `variables` in row order.

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class AssistantTableAreaListModel;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableView;
class TableCentralWidget;
class TVpEntity;
class TVpVariable;

class AreaListTableTab : public QWidget {
  Q_OBJECT

 public:
  AreaListTableTab(TVpEntity* root, const QString& commandText, TableCentralWidget* central);
  ~AreaListTableTab() override;

  // Empty, after an error box, when the table has no row or a name cannot be written.
  QString buildTableText(const QString& method);

  const QList<TVpVariable*>& variables() const { return variables_; }
  QTableView* table() const { return tvTable_; }
  AssistantTableAreaListModel* listModel() const { return model_; }
  QComboBox* outputLevelCombo() const { return cbOutputLevel_; }
  QComboBox* sortCombo() const { return cbSpecification_; }
  QRadioButton* descendingButton() const { return rbDesc_; }
  QModelIndex current() const { return currentIndex_; }

 public slots:
  void on_btnClear();
  void on_btnRemove();
  void on_btnUp();
  void on_btnDown();
  void on_ItemClicked(const QModelIndex& index);
  void on_ItemDoubleClicked(const QModelIndex& index);
  void on_RowsInsert(const QModelIndex& parent, int first, int last);
  void on_OutputLevelChange(const QString& text);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;

 private:
  void rebuildModel();
  void fillSortSpecification(const TVpVariable* variable);
  void resetSortSpecification();
  void setCurrentRow(int row);
  void move(int step);

  TVpEntity* rootEntity_ = nullptr;
  TableCentralWidget* central_ = nullptr;
  QList<TVpVariable*> variables_;
  AssistantTableAreaListModel* model_ = nullptr;
  QModelIndex currentIndex_;
  TVpEntity* outputLevelEntity_ = nullptr;
  QComboBox* cbOutputLevel_ = nullptr;
  QTableView* tvTable_ = nullptr;
  QComboBox* cbSpecification_ = nullptr;
  QRadioButton* rbAsc_ = nullptr;
  QRadioButton* rbDesc_ = nullptr;
};
