#pragma once

// The DEFINE assistant: the central form with the entity, name, type and function of the new
// variable, one page for the chosen function and up to five optional panels (Range, Save, Filter,
// Advanced, Documentation) switched by tool-bar buttons. Opened on an existing DEFINE it reads the
// command back into its form as far as it can; Save composes the command and emits it.

#include <QString>
#include <QStringList>

#include "basis_assistant_window.h"

class AdvancedTab;
class DefineCentralWidget;
class DocumentationTab;
class FilterTab;
class QAction;
class RangeTab;
class SavePanelTab;
class TVorEntity;

class DefineAssistantWindow : public BasisAssistantWindow {
  Q_OBJECT

 public:
  // The items of the central form's function combo box, in this order.
  enum eDefineFunctionType {
    EXPRESSION,
    COUNT,
    SUM,
    RECODE,
    SWITCH,
    NUMBER,
    MINIMUM,
    MAXIMUM,
    AVERAGE,
    MEDIAN,
    SAMPLE,
    RATIO,
    FRACTION,
    INDICATOR
  };
  Q_ENUM(eDefineFunctionType)

  // `text` is the DEFINE selected in the program editor, or empty for a new command.
  explicit DefineAssistantWindow(const QString& text, QWidget* parent = nullptr);

  // Runs the checks, composes the command and, when every check passes, emits it and closes the
  // window's sub-window.
  void save() override;
  // Composes the head and the function's lines, then hands them to appendCommonClauses; stops
  // after a failed check of the function's page.
  void buildDefineText(int function);
  // Appends the panels' clauses; when their checks pass, emits saveDefine and closes the window.
  void appendCommonClauses(QString text);

  DefineCentralWidget* central() const { return central_; }
  // The page of the current function; null with no function chosen.
  QWidget* functionPage() const { return functionPage_; }
  QAction* rangeAction() const { return rangeAction_; }
  QAction* savePanelAction() const { return savePanelAction_; }
  QAction* filterAction() const { return filterAction_; }
  QAction* advancedAction() const { return advancedAction_; }
  QAction* documentationAction() const { return documentationAction_; }
  RangeTab* rangePage() const { return rangePage_; }
  FilterTab* filterPage() const { return filterPage_; }
  SavePanelTab* savePage() const { return savePage_; }
  AdvancedTab* advancedPage() const { return advancedPage_; }
  DocumentationTab* documentationPage() const { return documentationPage_; }

 signals:
  void saveDefine(QString text);

 public slots:
  void on_ranges(bool checked);
  void on_savePanel(bool checked);
  void on_filter(bool checked);
  void on_advanced(bool checked);
  void on_documentation(bool checked);
  void on_hovRanges();
  void on_hovSavePanel();
  void on_hovFilter();
  void on_hovAdvanced();
  void on_hovDocumentation();
  void on_selectedFunction(int index);
  void on_selectedVariable(const QString& type);

 protected:
  void retranslate() override;

 private:
  // The window's place among those of its kind made in this run, shown in its title.
  int number_ = 0;
  void addActions();
  void addFunctionPage(QWidget* page, const QString& caption, bool valid);
  void addPanelPage(QWidget* page, const QString& caption);
  void removePage(const QString& name);
  // Reads the command the window was opened on into the form and the panels.
  void loadCommand(const QString& text);
  void loadFilterClause();
  void loadRangeClause();
  void loadDocumentationClauses();
  void loadAdvancedClauses();
  void loadSaveClauses();
  void loadFunction(const QString& text);
  void loadType(const QString& defineText);
  // False, after a message, unless every dot-separated part of `variable` is a plain name.
  bool checkPlacedVariable(const QString& variable);
  void showHelp(const QString& text);

  QStringList typeNames_;
  QAction* rangeAction_ = nullptr;
  QAction* savePanelAction_ = nullptr;
  QAction* filterAction_ = nullptr;
  QAction* advancedAction_ = nullptr;
  QAction* documentationAction_ = nullptr;
  RangeTab* rangePage_ = nullptr;
  QStringList rangeElements_;
  FilterTab* filterPage_ = nullptr;
  SavePanelTab* savePage_ = nullptr;
  QString saveFile_;
  bool saveOverwrite_ = false;
  QString saveAlias_;
  QString saveGroup_;
  AdvancedTab* advancedPage_ = nullptr;
  QString defaultValue_;
  QString missingValue_;
  QString notappValue_;
  QString sensitiveLimit_;
  QString likeVariable_;
  DocumentationTab* documentationPage_ = nullptr;
  QString varLabel_;
  QString documentation_;
  QStringList valueLabels_;
  QWidget* functionPage_ = nullptr;
  DefineCentralWidget* central_ = nullptr;
  TVorEntity* root_ = nullptr;
  QString commandText_;
  QString filterExpression_;
};
