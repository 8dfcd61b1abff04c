#pragma once

// The program window's find-and-replace panel: it checks that a query was typed and hands the
// query and the options to the current editor; the editor answers through onFindResultReady.
// Never modal, since it also sits in the window's console.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FindDialog(QWidget* parent = nullptr);

  QLineEdit* queryEdit() const { return queryText; }
  QLineEdit* replacementEdit() const { return replaceText; }
  QCheckBox* matchCaseBox() const { return caseSensitive; }
  QCheckBox* wholeWordsBox() const { return wholeWords; }
  QPushButton* findNextButton() const { return findNext; }
  QPushButton* findAllButton() const { return findAll; }
  QPushButton* replaceButton() const { return replace; }
  QPushButton* replaceAllButton() const { return replaceAll; }

 signals:
  void startFinding(QString queryText, bool caseSensitive, bool wholeWords);
  void startAllFinding(QString queryText, bool caseSensitive, bool wholeWords);
  void startReplacing(QString what, QString with, bool caseSensitive, bool wholeWords);
  void startReplacingAll(QString what, QString with, bool caseSensitive, bool wholeWords);

 public slots:
  void on_findNextButton_clicked();
  void on_findAllButton();
  void on_replaceOperation_initiated();
  void onFindResultReady(QString message);

 private:
  // False, after telling the user, when the query is empty.
  bool hasQuery();

  QLabel* findLabel;
  QLabel* replaceLabel;
  QPushButton* findNext;
  QPushButton* findAll;
  QPushButton* replace;
  QPushButton* replaceAll;
  QLineEdit* queryText;
  QLineEdit* replaceText;
  QCheckBox* caseSensitive;
  QCheckBox* wholeWords;
};
