#pragma once

// The optional Save page of the DEFINE assistant: the file that keeps the new variable's values
// (SAVE, with OVERWRITE to replace an existing one), and its alias and group.

#include <QString>
#include <QWidget>

class DefineCentralWidget;
class QCheckBox;
class QLineEdit;
class QPushButton;

class SavePanelTab : public QWidget {
  Q_OBJECT

 public:
  explicit SavePanelTab(DefineCentralWidget* central);

  // Non-empty values go into their controls; a file checks the save box and loses its quotes.
  void setSaveOptions(const QString& file, bool overwrite, const QString& alias, const QString& group);
  // False, after an error box, for a checked save box without a file name, a file the command
  // language cannot quote, a database file, or an alias or group that is no plain name.
  bool checkSavePanel();
  // Valid only right after checkSavePanel returned true.
  QString saveClauseText() const;

  QCheckBox* saveBox() const { return cbSaveVariable_; }
  QCheckBox* overwriteBox() const { return cbOverride_; }
  QLineEdit* fileEdit() const { return leFileName_; }
  QLineEdit* aliasEdit() const { return leAlias_; }
  QLineEdit* groupEdit() const { return leGroup_; }

  // Each reader takes a DEFINE text and answers it from its keyword on, letter case kept, or the
  // empty text; the OVERWRITE reader answers "overwrite" or the empty text.
  static QString extractSaveClause(const QString& text);
  static QString extractOverwriteClause(const QString& text);
  static QString extractAliasClause(const QString& text);
  static QString extractGroupClause(const QString& text);

 public slots:
  void on_OpenSaveDialog();

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void on_saveToggled(bool checked);

  DefineCentralWidget* central_ = nullptr;
  QCheckBox* cbSaveVariable_ = nullptr;
  QLineEdit* leFileName_ = nullptr;
  QPushButton* btnSaveDlg_ = nullptr;
  QCheckBox* cbOverride_ = nullptr;
  QLineEdit* leAlias_ = nullptr;
  QLineEdit* leGroup_ = nullptr;
};
