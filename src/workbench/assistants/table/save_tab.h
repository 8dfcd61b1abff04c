#pragma once

// The optional Save page of the TABLE assistant: the files the engine writes the table and its
// graph to when the program runs, with their type, the graph's format and the overwrite choice.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TableCentralWidget;

class SaveTab : public QWidget {
  Q_OBJECT

 public:
  explicit SaveTab(TableCentralWidget* central);

  // False, after an error box, when a ticked box has no file name or a name cannot be quoted.
  bool isValid() const;
  bool isTableSaved() const;
  bool isGraphSaved() const;
  // The type, the quoted file name and the overwrite word; empty without a file name.
  QString tableOutput() const;
  // The type, the quoted file name, the format and the overwrite word; empty without a file name.
  QString graphOutput() const;

  QCheckBox* saveTableBox() const { return cbSaveTable_; }
  QCheckBox* saveGraphBox() const { return cbSaveGraph_; }
  QComboBox* tableTypeCombo() const { return cbTableFileType_; }
  QComboBox* graphTypeCombo() const { return cbGraphFileType_; }
  QComboBox* graphFormatCombo() const { return cbGraphOutputFormat_; }
  QCheckBox* overwriteTableBox() const { return cbOverwriteTable_; }
  QCheckBox* overwriteGraphBox() const { return cbOverwriteGraph_; }
  QLineEdit* tableFileEdit() const { return leTableFileName_; }
  QLineEdit* graphFileEdit() const { return leGraphFileName_; }

 public slots:
  void onTableFileClick();
  void onGraphFileClick();
  void onTableClearClick();
  void onGraphClearClick();

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a save chooser remembered under `key`; the chosen path replaces `target`'s text.
  static void chooseFile(const QString& key, const QString& caption, const QString& filter,
                         const QString& proposedName, QLineEdit* target);

  TableCentralWidget* central_ = nullptr;
  QCheckBox* cbSaveTable_ = nullptr;
  QComboBox* cbTableFileType_ = nullptr;
  QLineEdit* leTableFileName_ = nullptr;
  QCheckBox* cbOverwriteTable_ = nullptr;
  QCheckBox* cbSaveGraph_ = nullptr;
  QComboBox* cbGraphFileType_ = nullptr;
  QLineEdit* leGraphFileName_ = nullptr;
  QComboBox* cbGraphOutputFormat_ = nullptr;
  QCheckBox* cbOverwriteGraph_ = nullptr;
};
