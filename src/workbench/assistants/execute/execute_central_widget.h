#pragma once

// The EXECUTE assistant's form: the program file and a table of parameters (Name, Value) that
// always keeps one row to type into, and below the tab a help box for the control under the mouse.

#include <QList>
#include <QString>
#include <QWidget>

#include "execute_command_text.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class ExecuteCentralWidget : public QWidget {
  Q_OBJECT

 public:
  // Reads `commandText` when it is not empty; its faults are shown at once.
  explicit ExecuteCentralWidget(const QString& commandText, QWidget* parent = nullptr);

  // The whole path last put into the form (its field shows it shortened).
  QString programFile() const;
  // Shows the path; an existing file is accepted, a missing one gives its message.
  void setProgramFile(const QString& path);
  bool programAccepted() const { return programAccepted_; }
  // The opening text had no parameters, or they were read without a fault.
  bool parametersRead() const { return parametersRead_; }
  QList<ExecuteParameter> parameters() const;
  ExecuteText parametersText() const { return ExecuteCommandText::parametersText(parameters()); }
  int addRow(const QString& name, const QString& value);

 public slots:
  void on_btnOpen_clicked();
  void on_btnRemove_clicked();
  void on_btnClear_clicked();
  void onExecuteFileSelected(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void on_twTable_cellChanged(int row, int column);

 private:
  void loadFromCommand(const QString& text);
  QString cellText(int row, int column) const;
  void selectRow(int row);
  void retranslate();

  QTabWidget* tabs_ = nullptr;
  QLabel* programLabel_ = nullptr;
  QPushButton* btnOpen_ = nullptr;
  QLabel* parametersLabel_ = nullptr;
  QPushButton* btnRemove_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QLineEdit* leProgram_ = nullptr;
  QTableWidget* twTable_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
  bool programAccepted_ = false;
  bool parametersRead_ = false;
};
