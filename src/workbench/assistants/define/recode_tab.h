#pragma once

// The RECODE function tab of the DEFINE assistant: a source variable of the new variable's entity
// or one above it, a table of intervals From, To, Code that keeps one empty row at its end, and an
// optional ELSE code. The tab also keeps the central form's entity lists split at the target.

#include <QModelIndex>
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

class RecodeTab : public QWidget {
  Q_OBJECT

 public:
  // `commandText` is the simplified, upper-cased command the assistant was opened on, or empty.
  RecodeTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  // False, after an error box, for a bad source variable, no complete interval, a type other than
  // INTEGER or BOOL, or a row the command language cannot take.
  bool checkRecode();
  QString sourceVariable() const;
  // One "\t(From : To = Code)" line per complete row, then the ELSE line while leElse is
  // switched on and holds text.
  QString recodeRangesText() const;
  // Appends a row without reaching the cell-change rule; answers its index.
  int addRow(const QString& from, const QString& to, const QString& code);

  QLineEdit* variableEdit() const { return leRecodeVariable_; }
  QLineEdit* elseEdit() const { return leElse_; }
  QTableWidget* table() const { return twTable_; }

 public slots:
  void on_btnRemove_clicked();
  void on_btnClear_clicked();
  void on_btnLowest_clicked();
  void on_btnHighest_clicked();
  void on_btnElse_clicked();
  void on_twTable_cellChanged(int row, int column);
  void on_twTable_clicked(const QModelIndex& index);
  void on_leRecodeVariable_returnPressed();
  void on_leRecodeVariable_textChanged(const QString& text);
  void on_selectedTargetEntity(int index);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadFromCommand(const QString& text);
  bool checkSourceVariable(const QString& text);
  // True when the drop is refused.
  bool refuseDrop(QDropEvent* event);
  void refreshEntities();
  QString cellText(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  // Shows the message in an error box and in the help area.
  void reportRow(const QString& message);

  DefineCentralWidget* central_ = nullptr;
  TVorEntity* root_ = nullptr;
  QStringList entityNames_;
  QModelIndex currentCell_;
  QString entityPart_;
  QString variablePart_;
  bool dropPending_ = false;
  QLabel* lbRecode_ = nullptr;
  QLineEdit* leRecodeVariable_ = nullptr;
  QPushButton* btnRemove_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QPushButton* btnLowest_ = nullptr;
  QPushButton* btnHighest_ = nullptr;
  QPushButton* btnElse_ = nullptr;
  QLineEdit* leElse_ = nullptr;
  QTableWidget* twTable_ = nullptr;
};

// A recode code or ELSE value the command language takes: digits only, TRUE or FALSE.
bool isRecodeCode(const QString& text);
