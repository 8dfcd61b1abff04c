#pragma once

// Asks for a line number and hands it to the editor, which closes the dialog or answers why not.

#include <QDialog>

class QLineEdit;
class QPushButton;

class GotoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GotoDialog(QWidget* parent = nullptr);

  QLineEdit* lineEdit() const { return lineNumber; }
  QPushButton* goButton() const { return button; }

 signals:
  void gotoLine(int);

 public slots:
  void onGotoResultReady(QString message);

 private slots:
  void on_gotoButton_clicked();

 private:
  QLineEdit* lineNumber;
  QPushButton* button;
};
