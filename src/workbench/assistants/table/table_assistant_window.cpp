/*
 * Runs the TABLE assistant: a method page chosen in the function combo, optional pages switched by
 * toolbar buttons, and the command text made from them. Choosing a method replaces the method page
 * through on_selectedFunction(), which records the page in methodPage_ and its method in
 * pageMethod_. On saving, the method page supplies the command body, commonClauses() adds what the
 * optional pages hold, and saveTable is emitted once for each command before the container closes.
 * An empty body or an invalid Save page stops this with the window left open.
 */
#include "table_assistant_window.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>

#include "area_list_table_tab.h"
#include "common_function_tab.h"
#include "filter_tab.h"
#include "forms/util_forms.h"
#include "presentation_tab.h"
#include "save_tab.h"
#include "stats_quantile_tab.h"
#include "styles_tab.h"
#include "tab_op_tab.h"
#include "table_central_widget.h"
#include "table_clauses.h"
#include "table_list_table_tab.h"
#include "table_method.h"
#include "table_resources.h"
#include "tfrm_project.h"
#include "view_table_tab.h"
#include "vorengine/dictionary.h"

int TableAssistantWindow::counter_ = 0;

namespace {

// Null when no dictionary is open. The pointer does not own the tree, so the tree has to outlive
// the pages that use it.
TVorEntity* dictionaryRoot() {
  auto dictionary = TfrmProject::dictionary();
  return dictionary != nullptr ? dictionary->root().get() : nullptr;
}

}  // namespace

void TableAssistantWindow::retranslate() {
  BasisAssistantWindow::retranslate();
  setWindowTitle(tr("TABLE Assistant_") + QString::number(number_));
  // The panels' actions are added after the first call.
  if (actionFilter_ == nullptr) return;
  const std::pair<QAction*, std::pair<QString, QString>> panels[] = {
      {actionFilter_, {tr("Filter"), tr("Define filter")}},
      {actionPresentation_, {tr("Presentation"), tr("Set Presentation for the Table")}},
      {actionStyles_, {tr("Styles"), tr("Set Styles for the Table")}},
      {actionSaveTab_, {tr("Save"), tr("Set Save for the Table")}},
  };
  for (const auto& [action, texts] : panels) {
    action->setText(texts.first);
    action->setToolTip(texts.second);
  }
  // The pages on show take the captions of the method and the panels they stand for.
  if (central_ == nullptr) return;
  QTabWidget* tabs = central_->tabWidget();
  // pageMethod_ is -1 while there is no method page, so a caption is looked up only for a valid
  // method. Pages that are not on show are skipped below.
  const std::pair<QWidget*, QString> pages[] = {
      {methodPage_, TableMethod::isValid(pageMethod_) ? TableMethod::caption(pageMethod_) : QString()},
      {filterTab_, tr("Filter")},
      {presentationTab_, tr("Presentation")},
      {stylesTab_, tr("Styles")},
      {saveTab_, tr("Save")},
  };
  for (const auto& [page, caption] : pages) {
    const int at = page == nullptr ? -1 : tabs->indexOf(page);
    if (at >= 0) tabs->setTabText(at, caption);
  }
}

TableAssistantWindow::TableAssistantWindow(const QString& commandText, QWidget* parent)
    : BasisAssistantWindow(parent) {
  workbench_assistants_table::initResources();
  setObjectName("TableAssistantWindow");
  number_ = ++counter_;
  // This first call sets the base texts and the title with the number just taken, such as TABLE
  // Assistant_1. The second call, once the actions exist, sets theirs.
  TableAssistantWindow::retranslate();
  hasDictionary_ = dictionaryRoot() != nullptr;

  toolBar()->addSeparator();
  // Makes a toolbar button owned by the window and connects its click and hover slots. Its texts
  // are left empty because retranslate() fills them in.
  const auto action = [this](const char* name, const QString& icon, void (TableAssistantWindow::*triggered)(bool),
                             void (TableAssistantWindow::*hovered)()) {
    QAction* made = UtilForms::defineQAction(QString(), QString(), icon, true);
    made->setParent(this);
    made->setObjectName(name);
    toolBar()->addAction(made);
    connect(made, &QAction::triggered, this, triggered);
    connect(made, &QAction::hovered, this, hovered);
    return made;
  };
  actionFilter_ = action("filterAction", ":/icons/res/icons/48px-Sts-Filter.png", &TableAssistantWindow::on_filter,
                         &TableAssistantWindow::on_hovFilter);
  actionPresentation_ = action("presentationAction", ":/icons/res/icons/TablePresentation.png",
                               &TableAssistantWindow::on_presentation, &TableAssistantWindow::on_hovPresentation);
  actionStyles_ = action("stylesAction", ":/icons/res/icons/48px-File-tablestyle.png", &TableAssistantWindow::on_styles,
                         &TableAssistantWindow::on_hovStyles);
  actionSaveTab_ = action("saveAction", ":/icons/res/icons/TableSave.png", &TableAssistantWindow::on_save,
                          &TableAssistantWindow::on_hovSave);
  TableAssistantWindow::retranslate();

  central_ = new TableCentralWidget(this);
  setCentralWidget(central_);
  for (int method = 0; method < TableMethod::kCount; ++method) central_->functionCombo()->addItem(TableMethod::key(method));
  // Adding items to an empty combo box can make the first one current, so the choice is cleared
  // before the signal is connected.
  central_->functionCombo()->setCurrentIndex(-1);
  // Has to come before setFunction() below, whose choice of FREQUENCY reaches
  // on_selectedFunction() through this signal and creates the first method page.
  connect(central_, &TableCentralWidget::selectedFuntion, this, &TableAssistantWindow::on_selectedFunction);
  connect(this, &TableAssistantWindow::saveTable, this, &AssistantWindowFrame::saveAssistant);

  // Without an open dictionary (the base has said so) no page is made and the window stays invalid.
  if (commandText.isEmpty() && hasDictionary_) central_->setFunction("FREQUENCY");
}

// The cast gives null when the page on show is of another class, as for TABOP. STATS and QUANTILE
// pages pass it, since StatsQuantileTab derives from CommonFunctionTab.
CommonFunctionTab* TableAssistantWindow::commonFunctionTab() const {
  return qobject_cast<CommonFunctionTab*>(methodPage_.data());
}
AreaListTableTab* TableAssistantWindow::areaListTab() const { return qobject_cast<AreaListTableTab*>(methodPage_.data()); }
ViewTableTab* TableAssistantWindow::viewTab() const { return qobject_cast<ViewTableTab*>(methodPage_.data()); }
TableListTableTab* TableAssistantWindow::tableListTab() const {
  return qobject_cast<TableListTableTab*>(methodPage_.data());
}
FilterTab* TableAssistantWindow::filterTab() const { return filterTab_; }
PresentationTab* TableAssistantWindow::presentationTab() const { return presentationTab_; }
StylesTab* TableAssistantWindow::stylesTab() const { return stylesTab_; }
SaveTab* TableAssistantWindow::saveTab() const { return saveTab_; }
TabOpTab* TableAssistantWindow::tabOpTab() const { return qobject_cast<TabOpTab*>(methodPage_.data()); }

void TableAssistantWindow::save() { saveTableText(central_->functionIndex()); }

void TableAssistantWindow::saveTableText(int method) {
  // The page must have been built for this very method; that is what lets the cases below use the
  // cast pointers without a null test.
  if (!TableMethod::isValid(method) || methodPage_ == nullptr || method != pageMethod_) return;
  switch (method) {
    case TableMethod::AREALIST: {
      const QString body = areaListTab()->buildTableText(TableMethod::keyword(method));
      // An AREALIST command gets no line break behind its clauses, unlike those of the other
      // methods.
      if (!body.isEmpty()) emitCommand(body, QString());
      return;
    }
    case TableMethod::VIEW: {
      const QString body = viewTab()->buildTableText();
      if (!body.isEmpty()) emitCommand(body, "\n");
      return;
    }
    case TableMethod::TABOP: {
      const QString body = tabOpTab()->buildTableText();
      if (!body.isEmpty()) emitCommand(body, "\n");
      return;
    }
    case TableMethod::TABLIST: {
      const QString body = tableListTab()->buildTableText(TableMethod::keyword(method));
      if (!body.isEmpty()) emitCommand(body, "\n");
      return;
    }
    default:
      saveCommonFunction(TableMethod::keyword(method));
  }
}

bool TableAssistantWindow::saveCommonFunction(const QString& keyword) {
  CommonFunctionTab* page = commonFunctionTab();
  if (page == nullptr) return false;
  const QStringList bodies = page->buildTableText(keyword);
  if (bodies.isEmpty()) return false;
  // STATS and QUANTILE commands end in two line breaks, those of the other common methods in one.
  const bool statistics = keyword.contains("stats") || keyword.contains("quantile");
  emitCommands(bodies, statistics ? "\n\n" : "\n");
  return true;
}

// A result without a value is a refusal by the Save page, on which the caller emits nothing; it is
// not the same as an empty text. Pages that are switched off leave their clauses at the defaults
// of TableClauses.
std::optional<QString> TableAssistantWindow::commonClauses() const {
  TableClauses clauses;
  if (presentationTab_ != nullptr) {
    clauses.decimals = presentationTab_->decimals();
    clauses.title = presentationTab_->title();
  }
  if (filterTab_ != nullptr) clauses.filter = filterTab_->filter();
  if (saveTab_ != nullptr) {
    if (!saveTab_->isValid()) return std::nullopt;
    if (saveTab_->isTableSaved()) clauses.tableOutput = saveTab_->tableOutput();
    if (saveTab_->isGraphSaved()) clauses.graphOutput = saveTab_->graphOutput();
  }
  if (stylesTab_ != nullptr) {
    clauses.graphStyle = stylesTab_->graphStyle();
    clauses.mapStyle = stylesTab_->mapStyle();
    clauses.tableStyle = stylesTab_->tableStyle();
  }
  return clauses.text();
}

void TableAssistantWindow::emitCommand(const QString& body, const QString& terminator) {
  emitCommands({body}, terminator);
}

void TableAssistantWindow::emitCommands(const QStringList& bodies, const QString& terminator) {
  // Fetched once, ahead of the loop, so a refusal stops all the commands and not just some. Three
  // QUANTILE bodies give three signals, each with the same clauses and terminator.
  const std::optional<QString> clauses = commonClauses();
  if (!clauses) return;
  for (const QString& body : bodies) emit saveTable(body + *clauses + terminator);
  closeContainer();
}

void TableAssistantWindow::closeContainer() {
  if (parentWidget() != nullptr) parentWidget()->close();
}

void TableAssistantWindow::removeTabByName(const QString& objectName) {
  QTabWidget* tabs = central_->tabWidget();
  for (int index = tabs->count() - 1; index >= 0; --index) {
    QWidget* page = tabs->widget(index);
    if (page->objectName() != objectName) continue;
    // removeTab() only takes the page out of the tabs and does not free it, hence the delete that
    // follows.
    tabs->removeTab(index);
    delete page;
    return;
  }
}

void TableAssistantWindow::addFunctionTab(QWidget* page, const QString& caption) {
  QTabWidget* tabs = central_->tabWidget();
  const int index = tabs->addTab(page, caption);
  // The first method page is not brought to the front here, and later ones are only if a table
  // name has been entered.
  if (!firstPage_ && !central_->tableName().isEmpty()) tabs->setCurrentIndex(index);
  firstPage_ = false;
  setValid(hasDictionary_);
}

void TableAssistantWindow::on_selectedFunction(int index) {
  // The old page goes before the new one is added, since both are found by the same name. The
  // reset state, with no page and method -1, is also what an invalid index leaves behind, and
  // saveTableText() then does nothing.
  removeTabByName("functionTab");
  methodPage_ = nullptr;
  pageMethod_ = -1;
  if (!TableMethod::isValid(index)) return;
  // Counted after the removal, this is the index at which the new page will be appended.
  const int before = central_->tabWidget()->count();
  const QString caption = TableMethod::caption(index);
  TVorEntity* root = dictionaryRoot();
  QWidget* page = nullptr;
  switch (index) {
    case TableMethod::STATS:
    case TableMethod::QUANTILE:
      page = new StatsQuantileTab(root, QString(), central_);
      break;
    case TableMethod::AREALIST:
      page = new AreaListTableTab(TfrmProject::rootEntity(), QString(), central_);
      break;
    case TableMethod::VIEW:
      page = new ViewTableTab(TfrmProject::rootEntity(), QString(), central_);
      break;
    case TableMethod::TABOP:
      page = new TabOpTab(root, QString(), central_);
      break;
    case TableMethod::TABLIST:
      page = new TableListTableTab(root, QString(), central_);
      break;
    default: {
      auto* common = new CommonFunctionTab(root, QString(), central_);
      if (index == TableMethod::MINIMUM || index == TableMethod::MAXIMUM) common->disableWeightTally();
      // A GINI table has a single dimension.
      if (index == TableMethod::GINI) common->hideByLists();
      page = common;
    }
  }
  addFunctionTab(page, caption);
  methodPage_ = page;
  pageMethod_ = index;
  // Puts the method page right after the first tab, ahead of the optional ones: with a first tab,
  // Filter and Styles on show, `before` is 3 and the page moves from 3 to 1.
  central_->tabWidget()->tabBar()->moveTab(before, 1);
}

void TableAssistantWindow::addOptionalTab(QWidget* page, const QString& caption) {
  QTabWidget* tabs = central_->tabWidget();
  tabs->setCurrentIndex(tabs->addTab(page, caption));
}

// Unchecking deletes the page with its entries, so checking again starts with a new one. The
// pointer is cleared as well, because commonClauses() reads a page whose pointer is not null.
void TableAssistantWindow::on_filter(bool checked) {
  if (checked) {
    filterTab_ = new FilterTab(QString(), dictionaryRoot(), "Table", central_);
    addOptionalTab(filterTab_, tr("Filter"));
  } else {
    removeTabByName("filterTab");
    filterTab_ = nullptr;
  }
}

void TableAssistantWindow::on_presentation(bool checked) {
  if (checked) {
    presentationTab_ = new PresentationTab(central_);
    addOptionalTab(presentationTab_, tr("Presentation"));
  } else {
    removeTabByName("presentationTab");
    presentationTab_ = nullptr;
  }
}

void TableAssistantWindow::on_styles(bool checked) {
  if (checked) {
    stylesTab_ = new StylesTab(central_);
    addOptionalTab(stylesTab_, tr("Styles"));
  } else {
    removeTabByName("stylesTab");
    stylesTab_ = nullptr;
  }
}

// With the button off, saveTab_ is null, so commonClauses() makes no validity test and sets no
// table or graph output.
void TableAssistantWindow::on_save(bool checked) {
  if (checked) {
    saveTab_ = new SaveTab(central_);
    addOptionalTab(saveTab_, tr("Save"));
  } else {
    removeTabByName("saveTab");
    saveTab_ = nullptr;
  }
}

void TableAssistantWindow::on_hovFilter() {
  central_->setHelpText(
      "The Filter button enables (or disables) the Filter tab, where you can write a filter expression.\n"
      "For example, PERSON.AGE >= 15, which will filter person records with 15 years old or more.\n"
      "Only the cases (observations) that have values satisfying the filter expression will be used to create the "
      "new variable.\n"
      "Values outside the filter will be assigned to a 'not applicable' value.\n"
      "The FILTER clause is optional.");
}

// The action helper in the constructor connects a hover slot for each button, so the buttons
// without a help text have empty ones.
void TableAssistantWindow::on_hovPresentation() {}
void TableAssistantWindow::on_hovStyles() {}
void TableAssistantWindow::on_hovSave() {}
