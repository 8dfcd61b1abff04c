/*
 * Turns the text of a DEFINE command into a form with one function page and optional clause pages,
 * and turns the form back into command text on save. On opening, the name is read first, then the
 * panel clauses, the function and last the type; commandText_ carries the command to the function
 * page and is emptied once that page is made. On save, buildDefineText writes the head and the
 * function's lines, appendCommonClauses adds those of the open pages, and saveDefine sends the
 * result out. A failed check ends the save with nothing sent.
 */
#include "define_assistant_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

#include "advanced_tab.h"
#include "average_tab.h"
#include "count_tab.h"
#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "documentation_tab.h"
#include "expression_tab.h"
#include "filter_tab.h"
#include "forms/util_forms.h"
#include "fraction_tab.h"
#include "indicator_tab.h"
#include "maximum_tab.h"
#include "median_tab.h"
#include "minimum_tab.h"
#include "names/command_names.h"
#include "number_tab.h"
#include "range_tabs.h"
#include "ratio_tab.h"
#include "recode_tab.h"
#include "sample_tab.h"
#include "save_panel_tab.h"
#include "sum_tab.h"
#include "switch_tab.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"

namespace {

// Counts the windows made since the program started, not those open, so a number in a window title
// is not used again after its window closes. The first window gets 1.
int& windowCount() {
  static int count = 0;
  return count;
}

// The tab in front and the line break behind let the line be appended as it is. RATIO, FRACTION
// and INDICATOR do not use it; they write a decimals line instead.
QString typeLine(const DefineCentralWidget* central) { return "\ttype " + central->typeText() + "\n"; }

// The panels' values stand in the command from their keyword on.
QString fromKeyword(const QString& text, const QString& keyword) {
  const int at = defineclauses::findKeyword(text, keyword);
  return at < 0 ? QString() : text.mid(at);
}

// A cell that was never filled has no item, hence the null test. Cells holding nothing but blanks
// count as empty.
bool anyCellText(const QTableWidget* table) {
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < table->columnCount(); ++column)
      if (table->item(row, column) != nullptr && !table->item(row, column)->text().trimmed().isEmpty()) return true;
  return false;
}

}  // namespace

// Serves both the constructor and later language changes. In the constructor it runs when the
// actions exist but the central form does not, so it sets the window title and the action texts
// and stops before the pages.
void DefineAssistantWindow::retranslate() {
  BasisAssistantWindow::retranslate();
  setWindowTitle(tr("DEFINE Assistant_") + QString::number(number_));
  // The panels' actions are added after the first call.
  if (rangeAction_ == nullptr) return;
  const std::pair<QAction*, std::pair<QString, QString>> panels[] = {
      {rangeAction_, {tr("Range"), tr("Define ranges")}},
      {savePanelAction_, {tr("Save Panel"), tr("Show the save panel")}},
      {filterAction_, {tr("Filter"), tr("Define filter")}},
      {advancedAction_, {tr("Advanced"), tr("Show the advanced panel")}},
      {documentationAction_, {tr("Documentation"), tr("Show the documentation panel")}},
  };
  for (const auto& [action, texts] : panels) {
    action->setText(texts.first);
    action->setToolTip(texts.second);
  }
  // The pages on show take the captions of the function and the panels they stand for.
  QTabWidget* tabs = central_ == nullptr ? nullptr : central_->tabWidget();
  if (tabs == nullptr) return;
  // The keys are the function values, because the caption is looked up by the central form's
  // function index. The captions repeat those given when the pages are opened; a change to one has
  // to be made in both places.
  const QMap<int, QString> functionCaptions = {
      {EXPRESSION, tr("Expression")}, {COUNT, tr("Count")},       {NUMBER, tr("Number")},
      {SUM, tr("Sum")},               {MINIMUM, tr("Minimum")},   {MAXIMUM, tr("Maximum")},
      {AVERAGE, tr("Average")},       {MEDIAN, tr("Median")},     {RECODE, tr("Recode")},
      {SWITCH, tr("Switch")},         {SAMPLE, tr("Sample")},     {RATIO, tr("Ratio")},
      {FRACTION, tr("Fraction")},     {INDICATOR, tr("Indicator")}};
  const std::pair<QWidget*, QString> pages[] = {
      {functionPage_, functionCaptions.value(central_->functionIndex())},
      {rangePage_, tr("Range")},
      {savePage_, tr("Save")},
      {filterPage_, tr("Filter")},
      {advancedPage_, tr("Advanced")},
      {documentationPage_, tr("Documentation")},
  };
  for (const auto& [page, caption] : pages) {
    // A panel that is closed has a null page and is passed over.
    const int at = page == nullptr ? -1 : tabs->indexOf(page);
    if (at >= 0) tabs->setTabText(at, caption);
  }
}

DefineAssistantWindow::DefineAssistantWindow(const QString& text, QWidget* parent)
    : BasisAssistantWindow(parent), typeNames_({"INTEGER", "REAL", "STRING", "BOOL"}) {
  setObjectName("DefineAssistantWindow");
  number_ = ++windowCount();
  // The actions must exist before retranslate gives them their texts and before the save action is
  // enabled or disabled below.
  addActions();
  DefineAssistantWindow::retranslate();
  if (auto dictionary = TfrmProject::dictionary()) {
    // The pointer is borrowed from the project's dictionary, which has to outlive this window and
    // its pages.
    root_ = dictionary->root().get();
    const QString file = QString::fromStdString(dictionary->fileName());
    // Just a dictionary file ending in .vxdb, in either letter case, allows saving the variable.
    // loadSaveClauses relies on this state when it decides whether to open the panel.
    savePanelAction_->setEnabled(file.endsWith(".vxdb", Qt::CaseInsensitive));
  } else {
    savePanelAction_->setEnabled(false);
  }

  central_ = new DefineCentralWidget();
  setCentralWidget(central_);
  central_->entityCombo()->addItems(entityNames());
  central_->typeCombo()->addItems(typeNames_);
  const QMetaEnum functions = QMetaEnum::fromType<eDefineFunctionType>();
  // The combo is filled in the order the enum declares its keys. on_selectedFunction compares the
  // index it receives with the enum values, so the values must run from 0 without gaps in that
  // order.
  for (int i = 0; i < functions.keyCount(); ++i) central_->functionCombo()->addItem(QIcon(), functions.key(i));
  // Filling an empty combo selects its first entry. Going back to -1 before the signals are
  // connected keeps that from building a page, and makes a later choice of the first entry a real
  // change.
  central_->functionCombo()->setCurrentIndex(-1);
  connect(central_, &DefineCentralWidget::selectedFuntion, this, &DefineAssistantWindow::on_selectedFunction);
  connect(central_, &DefineCentralWidget::selectedVariable, this, &DefineAssistantWindow::on_selectedVariable);
  connect(this, &DefineAssistantWindow::saveDefine, this, &AssistantWindowFrame::saveAssistant);
  // Without a dictionary the window opens, but neither a command nor a function page is loaded.
  if (root_ == nullptr) return;

  const QString simplified = defineclauses::simplified(text);
  if (simplified.isEmpty()) {
    // Adding the names selected the first entity; a new DEFINE starts with none, so that the user
    // has to choose and save can refuse a missing one.
    central_->entityCombo()->setCurrentIndex(-1);
    central_->setFunction("EXPRESSION");
  } else {
    loadCommand(simplified);
  }
}

void DefineAssistantWindow::addActions() {
  toolBar()->addSeparator();
  struct Panel {
    QAction** action;
    const char* name;
    QString icon;
    void (DefineAssistantWindow::*toggled)(bool);
    void (DefineAssistantWindow::*hovered)();
  };
  // One row describes each panel. The first member is the address of the window's own action
  // field, filled at the end of the loop, so a new panel needs a row here and a text in
  // retranslate.
  const Panel panels[] = {
      {&rangeAction_, "rangeAction", "48px-Ranges.png", &DefineAssistantWindow::on_ranges,
       &DefineAssistantWindow::on_hovRanges},
      {&savePanelAction_, "savePanelAction", "48px-Save-Panel.png", &DefineAssistantWindow::on_savePanel,
       &DefineAssistantWindow::on_hovSavePanel},
      {&filterAction_, "filterAction", "48px-Sts-Filter.png", &DefineAssistantWindow::on_filter,
       &DefineAssistantWindow::on_hovFilter},
      {&advancedAction_, "advancedAction", "48px-Advanced.png", &DefineAssistantWindow::on_advanced,
       &DefineAssistantWindow::on_hovAdvanced},
      {&documentationAction_, "documentationAction", "48px-Documentation.png", &DefineAssistantWindow::on_documentation,
       &DefineAssistantWindow::on_hovDocumentation},
  };
  for (const Panel& panel : panels) {
    QAction* action = UtilForms::defineQAction(QString(), QString(), ":/icons/res/icons/" + panel.icon, true);
    action->setParent(this);
    action->setObjectName(panel.name);
    toolBar()->addAction(action);
    // QAction sends triggered for a user's click but not for setChecked. The load methods
    // therefore check the action and then call the slot themselves.
    connect(action, &QAction::triggered, this, panel.toggled);
    connect(action, &QAction::hovered, this, panel.hovered);
    *panel.action = action;
  }
}

// ---- Reading a command back ----

void DefineAssistantWindow::loadCommand(const QString& text) {
  // Text in front of the DEFINE keyword is dropped. Without the keyword the whole text is kept and
  // its first word is taken as the name.
  const int define = defineclauses::findKeyword(text, "DEFINE");
  commandText_ = define < 0 ? text : text.mid(define);
  // An entity the text does not name, or names but the dictionary lacks, stays unchosen.
  central_->entityCombo()->setCurrentIndex(-1);
  const QStringList words = defineclauses::words(commandText_);
  const int nameAt = define < 0 ? 0 : 1;
  if (words.size() > nameAt) {
    const QString name = words.at(nameAt);
    // In "DEFINE PERSON.OLD AS" the word at index 1 is PERSON.OLD and its dot is at 6, so PERSON
    // becomes the entity and OLD the variable. A name without a dot sets the variable and leaves
    // the entity unchosen.
    const int dot = name.indexOf('.');
    if (dot >= 0) {
      central_->setEntity(name.left(dot));
      central_->setVariableName(name.mid(dot + 1));
    } else {
      central_->setVariableName(name);
    }
  }
  // The copy is needed for the type, because loading the function replaces or empties
  // commandText_. For the same reason the panel clauses, which read commandText_, come before the
  // function. The type comes last so that a TYPE clause wins over a type set by the function page.
  const QString defineText = commandText_;
  loadFilterClause();
  loadRangeClause();
  loadDocumentationClauses();
  loadAdvancedClauses();
  loadSaveClauses();
  loadFunction(text);
  loadType(defineText);
}

// The filter runs to the first clause keyword; AND, OR, NOT, TRUE and FALSE belong to it and a
// quoted value is read whole.
void DefineAssistantWindow::loadFilterClause() {
  if (defineclauses::findKeyword(commandText_, "FILTER") < 0) return;
  filterExpression_ = defineclauses::readClauseValue(commandText_, "FILTER");
  // Checking the action does not run its slot, so the page is opened by the call that follows. The
  // value must be stored before that, because the slot hands it to the new page.
  filterAction_->setChecked(true);
  on_filter(true);
}

void DefineAssistantWindow::loadRangeClause() {
  const QString part = rangePart(commandText_);
  if (part.isEmpty()) return;
  // The list is cut at the next clause keyword before it is split, so that later clauses do not
  // end up as range elements.
  rangeElements_ = splitRangeList(defineclauses::clauseUpToNextKeyword(part));
  rangeAction_->setChecked(true);
  on_ranges(true);
}

void DefineAssistantWindow::loadDocumentationClauses() {
  varLabel_ = defineclauses::clauseValue(varlabelClause(commandText_));
  const QString labels = valueLabelsClause(commandText_);
  if (!labels.isEmpty()) valueLabels_ = parseValueLabels(labels);
  // Quotes are removed throughout the text, not just at its two ends.
  documentation_ = defineclauses::clauseUpToNextKeyword(documentationClause(commandText_)).remove('"');
  // One of the three values is enough to open the page, which then shows them together.
  if (varLabel_.isEmpty() && documentation_.isEmpty() && valueLabels_.isEmpty()) return;
  documentationAction_->setChecked(true);
  on_documentation(true);
}

void DefineAssistantWindow::loadAdvancedClauses() {
  // The clause functions return everything from their keyword to the end of the command;
  // clauseValue takes the value out of that tail. An absent clause leaves its value empty.
  defaultValue_ = defineclauses::clauseValue(defaultClause(commandText_));
  missingValue_ = defineclauses::clauseValue(missingClause(commandText_));
  notappValue_ = defineclauses::clauseValue(notappClause(commandText_));
  sensitiveLimit_ = defineclauses::clauseValue(fromKeyword(commandText_, "SENSITIVE"));
  likeVariable_ = defineclauses::clauseValue(likeClause(commandText_));
  if (defaultValue_.isEmpty() && missingValue_.isEmpty() && notappValue_.isEmpty() && sensitiveLimit_.isEmpty() &&
      likeVariable_.isEmpty())
    return;
  advancedAction_->setChecked(true);
  on_advanced(true);
}

// SAVE needs a container dictionary; over any other the panel stays off.
void DefineAssistantWindow::loadSaveClauses() {
  saveFile_ = defineclauses::clauseValue(SavePanelTab::extractSaveClause(commandText_));
  // OVERWRITE has no value of its own, so its mere presence sets the flag.
  saveOverwrite_ = !SavePanelTab::extractOverwriteClause(commandText_).isEmpty();
  saveAlias_ = defineclauses::clauseValue(SavePanelTab::extractAliasClause(commandText_));
  saveGroup_ = defineclauses::clauseValue(SavePanelTab::extractGroupClause(commandText_));
  if (saveFile_.isEmpty() && !saveOverwrite_ && saveAlias_.isEmpty() && saveGroup_.isEmpty()) return;
  if (!savePanelAction_->isEnabled()) return;
  savePanelAction_->setChecked(true);
  on_savePanel(true);
}

// The word after AS names the function; MAX and MIN are the lexer's short forms of MAXIMUM and
// MINIMUM, and any other word starts an expression. Without AS the expression starts empty.
void DefineAssistantWindow::loadFunction(const QString& text) {
  // White space is required on both sides, so the letters AS inside a name such as CLASS or ASSETS
  // do not match. The first match in the text is the one used.
  static const QRegularExpression as(QStringLiteral("\\s+[Aa][Ss]\\s+"));
  const QRegularExpressionMatch match = as.match(text);
  if (!match.hasMatch()) {
    commandText_.clear();
    central_->setFunction("EXPRESSION");
    return;
  }
  // The tail begins with AS itself, which puts the function at index 1. In "AS MAX PERSON.AGE"
  // that word is MAX, which becomes MAXIMUM.
  const QString fromAs = text.mid(match.capturedStart()).trimmed();
  const QStringList words = defineclauses::words(fromAs);
  QString function = words.size() > 1 ? words.at(1).toUpper() : QString();
  if (function == "MAX") function = "MAXIMUM";
  if (function == "MIN") function = "MINIMUM";
  // keyToValue gives -1 for a word that is not a function. The expression page then receives the
  // text from AS on, such as "AS PERSON.AGE + 30". A known function keeps the command from DEFINE
  // on, which a page like the count tab needs because it finds its entity by word position.
  if (QMetaEnum::fromType<eDefineFunctionType>().keyToValue(function.toLatin1().constData()) < 0) {
    function = "EXPRESSION";
    commandText_ = fromAs;
  }
  central_->setFunction(function);
}

void DefineAssistantWindow::loadType(const QString& defineText) {
  // These three are REAL whatever TYPE clause the command has, and the text written for them has
  // no type line.
  const int function = central_->functionIndex();
  if (function == RATIO || function == FRACTION || function == INDICATOR) {
    central_->setType("REAL");
    return;
  }
  const QStringList words = defineclauses::words(fromKeyword(defineText, "TYPE"));
  const QString type = words.size() > 1 ? words.at(1).toUpper() : QString();
  // A missing or unknown type leaves the choice already made in the form, for example the REAL set
  // by the average page.
  if (typeNames_.contains(type)) central_->setType(type);
  // A guess from an expression may leave no type; the language's own default then stands, so the
  // saved command never has an empty TYPE line.
  if (central_->typeIndex() < 0) central_->setType("INTEGER");
}

// ---- Pages ----

void DefineAssistantWindow::on_selectedFunction(int index) {
  // The old page is found by its object name, so each function page has to call itself
  // functionTab. The removal must come before the new page is inserted, or the two would share the
  // name.
  removePage("functionTab");
  functionPage_ = nullptr;
  // With no function chosen the pending command is dropped too, so that it cannot reach a page
  // opened later.
  if (index < 0 || root_ == nullptr) {
    commandText_.clear();
    return;
  }
  // Keywords are found without regard to case; names and literals reach the page as written.
  const QString handed = defineclauses::simplified(commandText_);
  // The count and number pages work on this tree, the other pages that need entities on root_.
  TVpEntity* viewRoot = TfrmProject::rootEntity();
  switch (index) {
    case EXPRESSION:
      addFunctionPage(new ExpressionTab(root_, handed, central_), tr("Expression"), true);
      break;
    case COUNT: {
      auto* page = new CountTab(viewRoot, handed, central_);
      // Loading is a separate call because it is virtual: from the base constructor the number
      // page's own version could not be reached.
      page->loadFromDefine();
      addFunctionPage(page, tr("Count"), true);
      break;
    }
    case NUMBER: {
      auto* page = new NumberTab(viewRoot, handed, central_);
      page->loadFromDefine();
      addFunctionPage(page, tr("Number"), true);
      break;
    }
    case SUM:
    case MINIMUM:
    case MAXIMUM:
    case AVERAGE:
    case MEDIAN: {
      SumTab* page = nullptr;
      QString caption;
      if (index == SUM) {
        page = new SumTab(root_, handed, central_);
        caption = tr("Sum");
      } else if (index == MINIMUM) {
        page = new MinimumTab(root_, handed, central_);
        caption = tr("Minimum");
      } else if (index == MAXIMUM) {
        page = new MaximumTab(root_, handed, central_);
        caption = tr("Maximum");
      } else if (index == AVERAGE) {
        page = new AverageTab(root_, handed, central_);
        caption = tr("Average");
      } else {
        page = new MedianTab(root_, handed, central_);
        caption = tr("Median");
      }
      // Called through the base pointer once the page is complete, so the override of the actual
      // class runs. The average page, for one, sets the type to REAL there.
      page->loadCommand();
      addFunctionPage(page, caption, true);
      break;
    }
    case RECODE:
      addFunctionPage(new RecodeTab(root_, handed, central_), tr("Recode"), true);
      break;
    case SWITCH:
      addFunctionPage(new SwitchTab(root_, handed, central_), tr("Switch"), true);
      break;
    case SAMPLE: {
      auto* page = new SampleTab(handed, central_);
      // The sample page judges for itself whether what it read is valid; the other function pages
      // are entered as valid.
      addFunctionPage(page, tr("Sample"), page->isValidSample());
      break;
    }
    case RATIO:
      addFunctionPage(new RatioTab(root_, handed, central_), tr("Ratio"), true);
      break;
    case FRACTION:
      addFunctionPage(new FractionTab(root_, handed, central_), tr("Fraction"), true);
      break;
    case INDICATOR:
      addFunctionPage(new IndicatorTab(root_, handed, central_), tr("Indicator"), true);
      break;
    default:
      break;
  }
  // The command serves one page. Emptied here, it cannot fill the page of a function chosen later.
  // It must stay until now because addFunctionPage tests it to decide whether to bring the page to
  // the front.
  commandText_.clear();
}

// The function page stands right after "Define"; it becomes current when it was read from a
// command or when the variable is already named.
void DefineAssistantWindow::addFunctionPage(QWidget* page, const QString& caption, bool valid) {
  functionPage_ = page;
  central_->tabWidget()->insertTab(1, page, caption);
  if (!commandText_.isEmpty() || (!central_->variableName().isEmpty() && central_->entityIndex() >= 0))
    central_->tabWidget()->setCurrentWidget(page);
  setValid(valid);
}

// Panels go to the end in the order they are opened, and the newest comes to the front. While a
// command with a function is loaded, the function page is added after the panels and takes the
// front from them.
void DefineAssistantWindow::addPanelPage(QWidget* page, const QString& caption) {
  central_->tabWidget()->addTab(page, caption);
  central_->tabWidget()->setCurrentWidget(page);
}

// The page leaves the page area but lives on, hidden, until the window closes; it no longer
// follows the central form, so it cannot split the entity lists under the page that replaced it.
void DefineAssistantWindow::removePage(const QString& name) {
  QTabWidget* tabs = central_->tabWidget();
  for (int i = tabs->count() - 1; i >= 0; --i) {
    QWidget* page = tabs->widget(i);
    if (page->objectName() == name) {
      tabs->removeTab(i);
      central_->disconnect(page);
      return;
    }
  }
}

void DefineAssistantWindow::on_ranges(bool checked) {
  if (!checked) {
    removePage("rangeTab");
    // A null page is the sign that the panel is closed: appendCommonClauses leaves its clause out
    // and retranslate skips its caption. The other four panels follow the same pattern.
    rangePage_ = nullptr;
    return;
  }
  // A new page is made at each opening and filled from the values read from the command. The type
  // is passed as it stands in the form at that moment.
  rangePage_ = new RangeTab(root_, central_, central_->typeText());
  fillRanges(rangePage_, rangeElements_);
  addPanelPage(rangePage_, tr("Range"));
}

void DefineAssistantWindow::on_savePanel(bool checked) {
  if (!checked) {
    removePage("savePanelTab");
    savePage_ = nullptr;
    return;
  }
  savePage_ = new SavePanelTab(central_);
  savePage_->setSaveOptions(saveFile_, saveOverwrite_, saveAlias_, saveGroup_);
  addPanelPage(savePage_, tr("Save"));
}

void DefineAssistantWindow::on_filter(bool checked) {
  if (!checked) {
    removePage("filterTab");
    filterPage_ = nullptr;
    return;
  }
  // The expression goes in through the constructor; the other panels are filled by a call after
  // construction.
  filterPage_ = new FilterTab(filterExpression_, root_, "Define", central_);
  addPanelPage(filterPage_, tr("Filter"));
}

void DefineAssistantWindow::on_advanced(bool checked) {
  if (!checked) {
    removePage("advancedTab");
    advancedPage_ = nullptr;
    return;
  }
  advancedPage_ = new AdvancedTab(central_);
  advancedPage_->setValues(defaultValue_, missingValue_, notappValue_, sensitiveLimit_, likeVariable_);
  addPanelPage(advancedPage_, tr("Advanced"));
}

void DefineAssistantWindow::on_documentation(bool checked) {
  if (!checked) {
    removePage("documentationTab");
    documentationPage_ = nullptr;
    return;
  }
  documentationPage_ = new DocumentationTab(QString(), central_);
  documentationPage_->setValues(varLabel_, documentation_, valueLabels_);
  addPanelPage(documentationPage_, tr("Documentation"));
}

// A STRING variable takes no ranges, so its button is switched off, and it comes back with the
// next type that allows them.
void DefineAssistantWindow::on_selectedVariable(const QString& type) { rangeAction_->setEnabled(type != "STRING"); }

// ---- Help ----

void DefineAssistantWindow::showHelp(const QString& text) { central_->showHelp(text); }

// The help is translated when the mouse reaches the button, so it follows the language in use
// without a part in retranslate. The other hover slots work alike.
void DefineAssistantWindow::on_hovRanges() {
  showHelp(
      tr("A variable might have a range, that is, an interval (or intervals) of accepted values.\nFor example, the "
         "ranges 1-3 9-9 mean that the new defined variable will accept only the values 1,2,3 or 9.\nValues outside "
         "the ranges will be assigned to a 'missing' value.\nThe RANGE clause is optional, but a variable with no "
         "range cannot display its categories in a frequency, nor be used in the column of a two dimension "
         "table.\nUse the Range buttom to enable (or disable) the Range tab and go there to define the RANGE "
         "clause."));
}

void DefineAssistantWindow::on_hovSavePanel() {
  showHelp(
      tr("The new variable can be saved in the database, to be used later by other programs.\nVariables with no "
         "SAVE clause are temporary, and they will be available only during the program execution.\nUse the Save "
         "buttom to enable (or disable) the Save tab, to specify the saving parameters.\nThe SAVE clause is "
         "optional."));
}

void DefineAssistantWindow::on_hovFilter() {
  showHelp(
      tr("The Filter button enables (or disables) the Filter tab, where you can write a filter expression.\nFor "
         "example, PERSON.AGE >= 15, which will filter person records with 15 years old or more.\nOnly the cases "
         "(observations) that have values satisfying the filter expression will be used to create the new "
         "variable.\nValues outside the filter will be assigned to a 'not applicable' value.\nThe FILTER clause is "
         "optional."));
}

void DefineAssistantWindow::on_hovAdvanced() {
  showHelp(
      tr("The Advanced button enables (or disables) the Advanced tab.\nThis tab contains several optional clauses "
         "that can be established for the new variable, such as the 'not applicable' value, the 'missing' value, "
         "etc."));
}

void DefineAssistantWindow::on_hovDocumentation() {
  showHelp(
      tr("The Documentation button enables (or disables) the Documentation tab.\nThis tab is used to define a label "
         "for the variable, and its categories, each with a category code and a category label."));
}

// ---- The command text ----

bool DefineAssistantWindow::checkPlacedVariable(const QString& variable) {
  // Both sides of the dot are tested: PERSON.AGE is checked as PERSON and as AGE. Empty parts are
  // kept, so for "PERSON." the empty second part goes through the test as well. The message names
  // the whole variable, not the part refused.
  for (const QString& part : variable.trimmed().split('.', Qt::KeepEmptyParts)) {
    if (!CommandNames::isPlainName(part)) {
      UtilForms::showErrorMessage(CommandNames::refusedName(variable));
      return false;
    }
  }
  return true;
}

// The checks run from the name to the function, and the first to fail ends the save with the
// window still open, so the user can correct the form.
void DefineAssistantWindow::save() {
  if (central_->variableName().isEmpty()) {
    UtilForms::showErrorMessage(tr("Variable must have a name"));
    return;
  }
  if (central_->entityIndex() < 0) {
    UtilForms::showErrorMessage(tr("Invalid Entity"));
    return;
  }
  // Both names are written into the command as they stand, so both have to be plain names.
  for (const QString& name : {central_->currentEntity(), central_->variableName()}) {
    if (!CommandNames::isPlainName(name)) {
      UtilForms::showErrorMessage(CommandNames::refusedName(name));
      return;
    }
  }
  if (central_->functionIndex() < 0) return;
  buildDefineText(central_->functionIndex());
}

void DefineAssistantWindow::buildDefineText(int function) {
  // The casts below trust that the page belongs to the function. on_selectedFunction keeps the two
  // in step by replacing the page whenever the function changes.
  if (function < EXPRESSION || function > INDICATOR || functionPage_ == nullptr) return;
  QString text = "define " + central_->qualifiedName() + "\n";
  switch (function) {
    case EXPRESSION:
      text += "\tas " + static_cast<ExpressionTab*>(functionPage_)->expression() + "\n" + typeLine(central_);
      break;
    case COUNT:
    case NUMBER: {
      auto* page = static_cast<CountTab*>(functionPage_);
      const QString word = function == COUNT ? QStringLiteral("count") : QStringLiteral("number");
      if (page->entityIndex() < 0) {
        UtilForms::showErrorMessage(tr("Entity to be processed in the [%1] panel is invalid").arg(word.toUpper()));
        // Returning here leaves the text unsent; the same holds for each return in the cases
        // below.
        return;
      }
      if (!checkPlacedVariable(page->countedEntity())) return;
      text += "\tas " + word + " " + page->countedEntity() + "\n";
      // Just NUMBER writes its weight here, ahead of the type line. The weight of COUNT is added
      // by appendCommonClauses, after the type.
      if (function == NUMBER && !page->weightText().isEmpty()) text += "\tweight " + page->weightText() + "\n";
      text += typeLine(central_);
      break;
    }
    case SUM:
    case MINIMUM:
    case MAXIMUM:
    case AVERAGE:
    case MEDIAN: {
      auto* page = static_cast<SumTab*>(functionPage_);
      // The enum key doubles as the keyword: MAXIMUM is used in the check and written in lower
      // case as "maximum".
      const QString word = QString(QMetaEnum::fromType<eDefineFunctionType>().valueToKey(function));
      if (!page->checkExpression(word) || !checkPlacedVariable(page->expression())) return;
      // A weight is an integer constant or ENTITY.VARIABLE. The dot tells them apart: a weight of
      // 2 skips the name check, PERSON.W goes through it.
      if (page->weightText().contains('.') && !checkPlacedVariable(page->weightText())) return;
      text += "\tas " + word.toLower() + " " + page->expression() + "\n";
      if (!page->weightText().isEmpty()) text += "\tweight " + page->weightText() + "\n";
      text += typeLine(central_);
      break;
    }
    case RECODE: {
      auto* page = static_cast<RecodeTab*>(functionPage_);
      if (!page->checkRecode() || !checkPlacedVariable(page->sourceVariable())) return;
      // The recode ranges follow the source variable and come before the type line, so
      // recodeRangesText has to end its own last line.
      text += "\tas recode " + page->sourceVariable() + "\n" + page->recodeRangesText() + typeLine(central_);
      break;
    }
    case SWITCH: {
      auto* page = static_cast<SwitchTab*>(functionPage_);
      if (!page->checkSwitch()) return;
      text += "\tas switch \n" + page->switchCasesText() + typeLine(central_);
      break;
    }
    case SAMPLE: {
      auto* page = static_cast<SampleTab*>(functionPage_);
      if (!page->checkSample()) return;
      text += "\tas sample " + page->sampleMethodText() + " " + page->sampleNumber() + "\n" + typeLine(central_);
      break;
    }
    case RATIO: {
      auto* page = static_cast<RatioTab*>(functionPage_);
      // The page's own check runs first, and the name is tested only if it passes, so the two do
      // not report one after the other.
      if (!page->check("RATIO") || !checkPlacedVariable(page->variable())) return;
      // The decimals line takes the place of a type line here and in the two cases below.
      text += "\tas ratio " + page->variable() + "\n" + page->rangeClause() + "\tdecimals 2\n";
      break;
    }
    case FRACTION: {
      auto* page = static_cast<FractionTab*>(functionPage_);
      if (!page->check() || !checkPlacedVariable(page->numeratorVariable()) ||
          !checkPlacedVariable(page->denominatorVariable()))
        return;
      // The two halves have the same shape, a variable followed by its ranges: num on one line,
      // denom on the next.
      text += "\tas fraction\n\tnum " + page->numeratorVariable() + " " + page->numeratorRanges() + "\n\tdenom " +
              page->denominatorVariable() + " " + page->denominatorRanges() + "\n\tdecimals 2\n";
      break;
    }
    case INDICATOR: {
      auto* page = static_cast<IndicatorTab*>(functionPage_);
      if (!page->check()) return;
      text += "\tas indicator\n\tnum " + page->numerator() + "\n\tdenom " + page->denominator() + "\n\tdecimals 2\n";
      break;
    }
    default:
      return;
  }
  appendCommonClauses(text);
}

// The text is taken by value and grows here. The clauses are written in a fixed order: weight,
// filter, range, documentation, the advanced ones and save.
void DefineAssistantWindow::appendCommonClauses(QString text) {
  if (central_->functionIndex() == COUNT && functionPage_ != nullptr) {
    const QString weight = static_cast<CountTab*>(functionPage_)->weightText();
    if (weight.contains('.') && !checkPlacedVariable(weight)) return;
    if (!weight.isEmpty()) text += "\tweight " + weight + "\n";
  }
  // An open filter page without an expression writes nothing and does not stop the save, unlike an
  // open range page without elements.
  if (filterPage_ != nullptr && !filterPage_->filter().isEmpty()) text += "\tfilter " + filterPage_->filter() + "\n";
  if (rangePage_ != nullptr) {
    // An empty range table fails its check silently; the user is told why nothing is saved.
    if (!anyCellText(rangePage_->table())) {
      UtilForms::showErrorMessage(tr("No valid elements in the Range panel"));
      return;
    }
    if (!rangePage_->isValid()) return;
    // simplified turns line breaks and runs of blanks into single spaces, which puts the list on
    // one line.
    text += "\trange " + rangePage_->rangeList().simplified() + "\n";
  }
  if (documentationPage_ != nullptr) {
    if (!documentationPage_->isValid()) return;
    text += documentationPage_->clausesText();
  }
  if (advancedPage_ != nullptr && advancedPage_->isValid()) text += advancedPage_->clausesText();
  if (savePage_ != nullptr) {
    if (!savePage_->checkSavePanel()) return;
    text += savePage_->saveClauseText();
  }
  // The signal is sent once the text is complete and no check can refuse it any more. The parent
  // is closed after that, so a refused save leaves it open.
  emit saveDefine(text);
  if (parentWidget() != nullptr) parentWidget()->close();
}
