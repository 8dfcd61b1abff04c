#pragma once

// The optional Documentation tab of the DEFINE assistant: the variable's label, the labels of its
// categories and a free documentation text, written as the VARLABEL, VALUELABELS and doc clauses.

#include <QString>
#include <QStringList>
#include <QWidget>

class DefineCentralWidget;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableWidget;
class QTextEdit;

class DocumentationTab : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the DEFINE central form; the tab is filled through `setValues`, not from the text.
  DocumentationTab(const QString& defineText, QWidget* parent);

  QString tabName() const { return objectName(); }
  // False, after a message, when a text cannot be written as a command-language string.
  bool isValid() const;
  // Appends a row without reaching the cell-change handling; answers its index.
  int addRow(const QString& code, const QString& label);
  // `valueLabels` holds entries "code "label"" as parseValueLabels makes them.
  void setValues(const QString& varlabel, const QString& documentation, const QStringList& valueLabels);
  // Valid only when isValid holds.
  QString clausesText() const;

  QLineEdit* labelEdit() const { return leLabel_; }
  QTableWidget* table() const { return twTable_; }
  QTextEdit* documentationEdit() const { return teDocumentation_; }

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void onBtnClearClicked();
  void onBtnRemoveClicked();
  void onTwTableCellChanged(int row, int column);

 private:
  QString cellText(int row, int column) const;
  // The rows with a code and a label, both non-blank.
  QList<int> labelledRows() const;

  DefineCentralWidget* centralForm_ = nullptr;
  QLineEdit* leLabel_ = nullptr;
  QTableWidget* twTable_ = nullptr;
  QPushButton* btnRemove_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QTextEdit* teDocumentation_ = nullptr;
};

// From the first whole word VARLABEL to the end of the text; empty when absent.
QString varlabelClause(const QString& text);
// What follows the whole word VALUELABELS, trimmed; empty when absent.
QString valueLabelsClause(const QString& text);
// From the first double quote after the whole word doc or documentation; empty when absent.
QString documentationClause(const QString& text);
// One entry per code and label: the code as written, a blank, the quoted label; empty for an odd
// count of double quotes.
QStringList parseValueLabels(const QString& text);
