#pragma once

// The property editor of the open dictionary: the "Entity Properties" dock for the entity chosen in
// the tree and the "Variable Properties" dock for the variable chosen in the variables table, never
// both open. Label, tag and documentation go into the shown record at every keystroke; an alias or
// group is checked while it is typed and taken only on Return. The categories of a variable are
// edited in place or through the five buttons beside their table.
//
// The panel widget is the content of the variable dock: once a variable was shown, the dock owns
// it, so callers hold the panel through a QPointer.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "names/validate.h"
#include "wd_entity_properties.h"
#include "wd_variable_properties.h"

class QDockWidget;
class TVpEntity;
class TVpVariable;
class ValueLabelElement;
class VariableCategories;

class TfrmProperties : public QWidget {
  Q_OBJECT

 public:
  // `mainWindow` receives the docks in its left area and is searched for them by object name.
  explicit TfrmProperties(QObject* mainWindow);
  ~TfrmProperties() override;

  void showEntityProperties(TVpEntity* entity);
  void showVariableProperties(TVpVariable* variable);

  bool isModified() const { return modified_; }
  void setModified(bool modified);

  QString entityDockName() const { return entityDockName_; }
  QString variableDockName() const { return variableDockName_; }

  // The records the docks show (not owned); null before the first show.
  TVpEntity* shownEntity() const { return shownEntity_; }
  TVpVariable* shownVariable() const { return shownVariable_; }

  // Before a save: takes what Return would take in the alias and group fields of the shown records
  // and the text of a category cell still being edited.
  void commitPendingEdits();

  // The forms, built on first use of their docks.
  const WdEntityProperties& entityForm() const { return entityForm_; }
  const WdVariableProperties& variableForm() const { return variableForm_; }

 signals:
  // The modified flag changed: true at the first edit after a save, false through setModified.
  void modifiedChanged(bool modified);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void on_LabelTextChanged(QString text);
  void on_AliasTextChanged(QString text);
  void on_AliasReturnPressed();
  void on_TagTextChanged(QString text);
  void on_DocumentationTextChanged();

  void on_VarLabelTextChanged(QString text);
  void on_VarAliasTextChanged(QString text);
  void on_VarGroupTextChanged(QString text);
  void on_VarTagTextChanged(QString text);
  void on_VarDocumentationTextChanged();
  void on_VarAliasReturnPressed();
  void on_VarGroupReturnPressed();

  void on_VarBtnAddClicked();
  void on_VarBtnCopyClicked();
  void on_VarBtnPasteClicked();
  void on_VarBtnRemoveClicked();
  void on_VarBtnClearClicked();
  void on_VarCategoryEdited(ValueLabelElement* category);

 private:
  // A name typed but not yet taken: the text that passed the checks, and the verdict.
  struct PendingName {
    QString text;
    bool valid = false;
    NameCheckResult result;
  };

  QDockWidget* findDock(const QString& name) const;
  void addLeftDock(QDockWidget* dock);
  int dictionaryDockWidth() const;

  void buildEntityDock();
  void setEntitySignals(bool connected);
  void setEntityAliasSignals(bool connected);
  void loadEntityProperties(TVpEntity* entity);
  void updatePointerFileLabel(const TVpEntity* entity);

  QWidget* buildVariablePanel();
  void setVariableSignals(bool connected);
  void setVariableNameSignals(QLineEdit* field, bool connected);
  void loadVariableProperties(TVpVariable* variable);
  QString updateVariableFileLabel(const TVpVariable* variable);
  // What Return does in the alias or group field of the variable dock.
  void commitVariableName(QLineEdit* field, PendingName& pending, bool alias);

  void showCategories(TVpVariable* variable);
  void refreshCategories();
  void enableCategoryButtons();
  void markModified() { setModified(true); }

  QPointer<QDockWidget> variableDock_;
  QPointer<QDockWidget> entityDock_;
  QPointer<QWidget> entityContent_;
  const QString entityDockName_ = QStringLiteral("Entity Properties");
  const QString variableDockName_ = QStringLiteral("Variable Properties");
  QString entityDockTitle_;
  QString variableDockTitle_;
  WdEntityProperties entityForm_;
  WdVariableProperties variableForm_;
  bool variablePanelBuilt_ = false;
  QPointer<VariableCategories> categories_;
  QPointer<QObject> mainWindow_;
  TVpEntity* shownEntity_ = nullptr;
  std::unique_ptr<TVpEntity> entityCopy_;
  std::unique_ptr<TVpVariable> variableCopy_;
  TVpVariable* shownVariable_ = nullptr;
  Validate validate_;
  bool modified_ = false;
  PendingName variableAlias_;
  PendingName variableGroup_;
  PendingName entityAlias_;
};
