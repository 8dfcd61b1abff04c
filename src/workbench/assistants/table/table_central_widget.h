#pragma once

// The central form of the TABLE assistant: the "Table" page with the table name and the method
// box, the pages the window adds after it, and the help pane every page writes its hints to.

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class TableCentralWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TableCentralWidget(QWidget* parent = nullptr);

  QString tableName() const;
  int functionIndex() const;
  QString functionText() const;
  // Makes current the method whose key is `name` upper-cased; nothing for an unknown name.
  void setFunction(const QString& name);
  // Clears the help pane and shows `text`.
  void setHelpText(const QString& text);
  // The same, for the pages that reach the form by name.
  Q_INVOKABLE void showHelp(const QString& text) { setHelpText(text); }

  QTabWidget* tabWidget() const { return tabWidget_; }
  QComboBox* functionCombo() const { return cbFunction_; }
  QLineEdit* tableNameEdit() const { return leTableName_; }
  QPlainTextEdit* helpPane() const { return plainTextEdit_; }

 signals:
  void selectedFuntion(int index);

 private slots:
  void on_cbFunction_currentIndexChanged(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QTabWidget* tabWidget_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* methodLabel_ = nullptr;
  QLineEdit* leTableName_ = nullptr;
  QComboBox* cbFunction_ = nullptr;
  QPlainTextEdit* plainTextEdit_ = nullptr;
};
