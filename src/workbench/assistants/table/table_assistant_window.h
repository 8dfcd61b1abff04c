#pragma once

// The TABLE assistant: the central form with the method page the user chose and the optional
// Filter, Presentation, Styles and Save pages, which the window's tool bar switches on and off.
// Save composes the commands and hands each to the editor with saveTable.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

#include "basis_assistant_window.h"

class AreaListTableTab;
class CommonFunctionTab;
class FilterTab;
class PresentationTab;
class QAction;
class SaveTab;
class StatsQuantileTab;
class StylesTab;
class TableCentralWidget;
class TableListTableTab;
class TabOpTab;
class ViewTableTab;

class TableAssistantWindow : public BasisAssistantWindow {
  Q_OBJECT

 public:
  TableAssistantWindow(const QString& commandText, QWidget* parent = nullptr);

  TableCentralWidget* central() const { return central_; }
  QAction* filterAction() const { return actionFilter_; }
  QAction* presentationAction() const { return actionPresentation_; }
  QAction* stylesAction() const { return actionStyles_; }
  QAction* saveAction() const { return actionSaveTab_; }

  // The pages of the current method and the optional pages that are on (null otherwise).
  CommonFunctionTab* commonFunctionTab() const;
  AreaListTableTab* areaListTab() const;
  ViewTableTab* viewTab() const;
  TableListTableTab* tableListTab() const;
  TabOpTab* tabOpTab() const;
  FilterTab* filterTab() const;
  PresentationTab* presentationTab() const;
  StylesTab* stylesTab() const;
  SaveTab* saveTab() const;

  // Builds and emits the commands of `method`; nothing for a value outside the methods.
  void saveTableText(int method);
  // The clause lines of the optional pages that are on; nothing after a failed check.
  std::optional<QString> commonClauses() const;

 public slots:
  void save() override;

 signals:
  void saveTable(QString text);

 private slots:
  void on_filter(bool checked);
  void on_presentation(bool checked);
  void on_styles(bool checked);
  void on_save(bool checked);
  void on_hovFilter();
  void on_hovPresentation();
  void on_hovStyles();
  void on_hovSave();
  void on_selectedFunction(int index);

 protected:
  void retranslate() override;

 private:
  // The window's place among those of its kind made in this run, shown in its title.
  int number_ = 0;
  bool saveCommonFunction(const QString& keyword);
  // One command: body, clauses and terminator; the window then closes.
  void emitCommand(const QString& body, const QString& terminator);
  // Several commands, each with the same clauses and terminator; nothing when the clauses fail.
  void emitCommands(const QStringList& bodies, const QString& terminator);
  void closeContainer();
  void addFunctionTab(QWidget* page, const QString& caption);
  // Appends an optional page as the current tab.
  void addOptionalTab(QWidget* page, const QString& caption);
  // Removes the last tab whose page has `objectName`.
  void removeTabByName(const QString& objectName);

  static int counter_;

  TableCentralWidget* central_ = nullptr;
  QAction* actionFilter_ = nullptr;
  QAction* actionPresentation_ = nullptr;
  QAction* actionStyles_ = nullptr;
  QAction* actionSaveTab_ = nullptr;
  QPointer<FilterTab> filterTab_;
  QPointer<PresentationTab> presentationTab_;
  QPointer<StylesTab> stylesTab_;
  QPointer<SaveTab> saveTab_;
  QPointer<QWidget> methodPage_;
  int pageMethod_ = -1;
  bool firstPage_ = true;
  bool hasDictionary_ = false;
};
