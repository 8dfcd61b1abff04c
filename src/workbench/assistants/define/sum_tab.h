#pragma once

// The SUM function tab of the DEFINE assistant, and the base of the AVERAGE, MAXIMUM, MEDIAN and
// MINIMUM tabs: one numeric variable of an entity below the new variable's, typed or dropped as
// ENTITY.VARIABLE, and an optional WEIGHT.

#include <QString>
#include <QStringList>
#include <QWidget>

class DefineCentralWidget;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TVorEntity;
class WeightAssistantWidget;

class SumTab : public QWidget {
  Q_OBJECT

 public:
  // `commandText` is the simplified, upper-cased command the assistant was opened on, or empty;
  // the central form is the Qt parent.
  SumTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  // Reads the command the tab was made with; the window calls it once, right after construction.
  virtual void loadCommand();

  // False, after an error box, unless the field names a numeric variable of an existing entity and
  // the weight, when given, passes the weight widget's check. `word` names the function.
  bool checkExpression(const QString& word);
  QString expression() const;
  QString weightText() const;

  QLineEdit* variableEdit() const { return leVariable_; }
  WeightAssistantWidget* weightWidget() const { return weightWidget_; }

 public slots:
  void on_saveExpression(const QString& expression);
  void on_btnBuild_clicked();
  void on_selectedTargetEntity(int index);
  void on_leVariable_textChanged(const QString& text);
  void on_leVariable_returnPressed();

 protected:
  // The texts in the language in use.
  virtual void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void setCaption(const QString& caption);
  // Hides (true) or shows the weight widget, which keeps its room in the layout.
  void setWeightHidden(bool hidden);
  // Fills the field from the clause that opens with `keyword` (or one of `spellings`) and the
  // weight from its WEIGHT clause.
  void loadFromCommand(const QString& text, const QStringList& spellings);
  // Selects the central form's type from the named variable's type.
  void setTypeFromVariable();

  DefineCentralWidget* central_ = nullptr;
  QString commandText_;

 private:
  // False, after an error box, unless `text` names a numeric variable of an entity below the
  // new variable's.
  bool checkVariable(const QString& text);
  // True when the drop is refused.
  bool refuseDrop(QDropEvent* event);
  void prepareWeight();

  TVorEntity* root_ = nullptr;
  QStringList entityNames_;
  QString entityPart_;
  QString variablePart_;
  bool suppressNextEdit_ = false;
  QLabel* idLabel_ = nullptr;
  QLineEdit* leVariable_ = nullptr;
  QPushButton* btnBuild_ = nullptr;
  WeightAssistantWidget* weightWidget_ = nullptr;
};
