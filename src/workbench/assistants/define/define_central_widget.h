#pragma once

// The central form of the DEFINE assistant: the entity, name, type and function of the new
// variable on the first page of a tab widget, a help area below it, and the services the tabs
// share: the reserved words, the partition of the entities around a chosen one and the guess of
// the type from an expression. The window fills the combo boxes and writes the command.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class DefineCentralWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DefineCentralWidget(QWidget* parent = nullptr);

  // Entity, ".", name: the variable named after "define ".
  QString qualifiedName() const;
  QString currentEntity() const;
  int entityIndex() const;
  int functionIndex() const;
  int typeIndex() const;
  QString typeText() const;
  QString variableName() const;

  // Select the item whose text is the upper-cased argument; no change when there is none.
  void setEntity(const QString& entity);
  void setFunction(const QString& function);
  void setType(const QString& type);
  // -1 clears the selection.
  void setTypeIndex(int index);
  void setVariableName(const QString& name);

  // Replaces the help area's text.
  void showHelp(const QString& text);

  // The command language's reserved words, upper-cased, in the engine's order.
  static QStringList reservedWords();
  static bool isReservedWord(const QString& word);
  // The index of the first word that, trimmed and upper-cased, is reserved and none of AND, OR,
  // NOT, TRUE, FALSE: where a clause's expression ends. -1 when there is none.
  static int firstKeywordIndex(const QStringList& words);

  // Partitions the depth-first entity names at `entity` (letter case ignored). Upper: the names
  // before it, lower: it and the later ones; with `keep` the entity moves to the end of upper.
  void splitUpperEntities(const QStringList& names, const QString& entity, bool keep);
  // Upper: the names up to and including it, lower: the later ones; with `keep` the entity moves
  // from the end of upper to the end of lower.
  void splitLowerEntities(const QStringList& names, const QString& entity, bool keep);
  QStringList upperEntities() const { return upperEntities_; }
  QStringList lowerEntities() const { return lowerEntities_; }

  // Select the type an expression or a single operand implies; see the .cpp for the rules.
  void guessTypeFromExpression(const QString& expression);
  void guessTypeFromValue(const QString& operand);

  // The form widgets the window fills and extends.
  QComboBox* entityCombo() const { return cbEntity_; }
  QComboBox* typeCombo() const { return cbVariableType_; }
  QComboBox* functionCombo() const { return cbFunction_; }
  QLineEdit* nameEdit() const { return leName_; }
  QTabWidget* tabWidget() const { return tabWidget_; }
  QPlainTextEdit* helpArea() const { return plainTextEdit_; }

 signals:
  void selectedFuntion(int index);
  void selectedEntity(int index);
  void selectedVariable(QString variable);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void on_variableTypeChange(const QString& text);
  void on_cbFunctionIndexChanged(int index);
  void on_cbEntityIndexChanged(int index);

 private:
  QString functionHelp() const;
  void retranslate();

  QTabWidget* tabWidget_ = nullptr;
  QLabel* entityLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* typeLabel_ = nullptr;
  QLabel* asLabel_ = nullptr;
  QComboBox* cbEntity_ = nullptr;
  QLineEdit* leName_ = nullptr;
  QComboBox* cbVariableType_ = nullptr;
  QComboBox* cbFunction_ = nullptr;
  QPlainTextEdit* plainTextEdit_ = nullptr;
  QStringList upperEntities_;
  QStringList lowerEntities_;
};
