#pragma once

// The RATIO function tab of the DEFINE assistant: a source variable of an entity below the new
// variable's and the value ranges to be counted, one range per row of a Minimum/Maximum table. The
// FRACTION pages and the Range option tab reuse the form.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class DefineCentralWidget;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TVorEntity;

class RatioTab : public QWidget {
  Q_OBJECT

 public:
  // `defineText` is the upper-cased, simplified command the assistant was opened on, or empty; the
  // central form is the Qt parent.
  RatioTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm);

  QString variable() const;
  // The accepted rows of the last check, one "\t(min : max)" line each, all but the last ending in
  // ",". Empty before any check.
  QString rangeClause() const;
  // The accepted rows of the last check on one line, blank-separated.
  QString rangeList() const;
  // The accepted rows of the last check joined by ", ".
  QString rangeRun() const;
  // Checks the variable and the ranges before saving; `label` names the place in messages.
  bool check(const QString& label);
  // Fills the variable and appends the rows of the clause that opens with `keyword` (a whole word,
  // or one of NUM/NUMERATOR and DENOM/DENOMINATOR), ending at DECIMALS when `endsAtDecimals`.
  void loadFromDefine(const QString& text, const QString& keyword, bool endsAtDecimals);
  void setVariableToolTip(const QString& toolTip);
  // Appends a row without reaching the cell-change handling; answers its index.
  int addRow(const QString& minimum, const QString& maximum);
  // One row per piece "(min : max)"; pieces without a colon are skipped.
  void loadRanges(const QStringList& pieces);

  QLineEdit* variableEdit() const { return leVariable_; }
  QTableWidget* table() const { return twTable_; }

 public slots:
  void on_btnAdd_clicked();
  void on_btnRemove_clicked();
  void on_btnClear_clicked();
  void on_btnLowest_clicked();
  void on_btnHighest_clicked();
  void on_selectedTargetEntity(int index);

 protected:
  // The texts in the language in use.
  virtual void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual bool acceptRangeRow(bool minimumEmpty, bool maximumEmpty, int value);
  virtual void showVariableHelp();
  virtual void showRangeHelp();
  // True when some cell holds text.
  bool hasRanges() const;
  // Rebuilds the accepted rows; false, after a message, at the first bad limit or half-empty row.
  bool convertRanges();
  // Shows the error box and the same text in the help area.
  void reportError(const QString& message);
  void setMargins(int left, int top, int right, int bottom);

  DefineCentralWidget* centralForm_ = nullptr;
  QLabel* lbRecode_ = nullptr;
  QLineEdit* leVariable_ = nullptr;
  QList<int> acceptedRows_;

 private slots:
  void on_twTable_cellChanged(int row, int column);
  void on_leVariable_returnPressed();
  void on_leVariable_textChanged(const QString& text);

 private:
  void initialise(const QString& defineText);
  QString cellText(int row, int column) const;
  QStringList acceptedRanges() const;
  bool checkLimit(const QString& text, const QString& word, int row);
  bool checkVariable(const QString& text);
  bool entityAllowed() const;
  // True when the drop is refused.
  bool checkDrop(QDropEvent* event);
  void setCell(int row, int column, const QString& text);

  QStringList entityNames_;
  bool dropPending_ = false;
  TVorEntity* rootEntity_ = nullptr;
  QString entityPart_;
  int currentRow_ = 0;
  QPushButton* btnAdd_ = nullptr;
  QPushButton* btnRemove_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QPushButton* btnLowest_ = nullptr;
  QPushButton* btnHighest_ = nullptr;
  QTableWidget* twTable_ = nullptr;
};

// The ranges of the RANGE clause of an upper-cased DEFINE text, from its first "(" on; the text
// from RANGE on when no "(" follows; empty without a RANGE clause.
QString rangePart(const QString& defineText);
// The stretches that start at each "(" and run to the next one or to the end.
QStringList splitRangeList(const QString& text);
