/*
 * Builds the page where variables are picked for a table command and turns the choices into
 * command text. The constructor fills lists_ with Variables at index 0 and the BY lists at 1 to 5,
 * then ends in retranslate(), which finds the labels and buttons by object name. buildTableText()
 * checks the lists, copies the choices into a CommonCommandSet and returns its commands. A hidden
 * right panel or disabled tabs are the only record that the BY lists or the weight and tally do
 * not apply, and the build reads that widget state back.
 */
#include "common_function_tab.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "common_command_set.h"
#include "forms/util_forms.h"
#include "quoted_text.h"
#include "table_assistant_common_list_view.h"
#include "table_central_widget.h"
#include "tfrm_project.h"

namespace {

// Callers pass an empty tool tip, because retranslate() sets it in the language in use; the object
// name is what lets it find the button.
QPushButton* clearButton(QWidget* parent, const QString& name, const QString& toolTip) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), parent);
  button->setObjectName(name);
  if (!toolTip.isEmpty()) button->setToolTip(toolTip);
  return button;
}

}  // namespace

CommonFunctionTab::CommonFunctionTab(TVorEntity*, const QString&, TableCentralWidget* central)
    : QWidget(central), central_(central) {
  resize(630, 402);
  auto* grid = new QGridLayout(this);
  grid->setObjectName("gridLayout");
  leftWidget_ = new QWidget(this);
  leftWidget_->setObjectName("leftWidget");
  rightWidget_ = new QWidget(this);
  rightWidget_->setObjectName("rightWidget");
  grid->addWidget(leftWidget_, 0, 0);
  grid->addWidget(rightWidget_, 0, 1);

  auto* left = new QVBoxLayout(leftWidget_);
  left->setObjectName("verticalLayout");
  auto* header = new QHBoxLayout();
  header->setObjectName("horizontalLayout_6");
  auto* lbVariables = new QLabel(leftWidget_);
  lbVariables->setObjectName("lbVariables");
  QPushButton* btnClearVariables = clearButton(leftWidget_, "btnClearVariables", QString());
  header->addWidget(lbVariables);
  header->addStretch();
  header->addWidget(btnClearVariables);
  left->addLayout(header);
  TVpEntity* root = TfrmProject::rootEntity();
  auto* variables = new TableAssistantCommonListView(leftWidget_, nullptr, 0, root);
  variables->setObjectName("listView");
  variables->setMaximumHeight(111);
  // Must be the first append: variablesList() is lists_.at(0), and byList(n) counts on the BY
  // lists following at 1 to 5.
  lists_.append(variables);
  left->addWidget(variables);

  tabWidget_ = new QTabWidget(leftWidget_);
  tabWidget_->setObjectName("tabWidget");
  // Builds one tab page and hands its line edit and clear button back through the pointers. The
  // suffix gives the object names: "Weight" makes lbWeight, btnClearWeight and leWeight, which
  // retranslate() puts together again in the same way.
  const auto expressionPage = [this](const QString& page, const QString& suffix, QLineEdit** edit,
                                     QPushButton** clear) {
    // Made without a parent; addTab() below gives the page to the tab widget, which then owns it.
    auto* widget = new QWidget();
    widget->setObjectName(page);
    auto* layout = new QVBoxLayout(widget);
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(widget);
    label->setObjectName("lb" + suffix);
    *clear = clearButton(widget, "btnClear" + suffix, QString());
    row->addWidget(label);
    row->addStretch();
    row->addWidget(*clear);
    layout->addLayout(row);
    *edit = new QLineEdit(widget);
    (*edit)->setObjectName("le" + suffix);
    layout->addWidget(*edit);
    layout->addStretch();
    tabWidget_->addTab(widget, QString());
  };
  QPushButton* btnClearWeight = nullptr;
  QPushButton* btnClearTally = nullptr;
  // Weight has to be added before tally, since retranslate() sets the tab captions by index, 0 and
  // 1.
  expressionPage("weight", "Weight", &leWeight_, &btnClearWeight);
  expressionPage("tally", "Tally", &leTally_, &btnClearTally);
  tabWidget_->setCurrentIndex(0);
  left->addWidget(tabWidget_);

  auto* right = new QVBoxLayout(rightWidget_);
  right->setObjectName("verticalLayout_2");
  const char* const buttonNames[] = {"btnClearOne", "btnClearTwo", "btnClearThree", "btnClearFour", "btnClearFive"};
  QList<QPushButton*> byButtons;
  // Counts from 1 so that number equals the list's index in lists_, where 0 is already taken; the
  // button names start at 0, so number 1 takes buttonNames[0], "btnClearOne".
  for (int number = 1; number <= 5; ++number) {
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(rightWidget_);
    byLabels_.append(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* list = new TableAssistantCommonListView(rightWidget_, nullptr, 0, root);
    list->setObjectName("listView_" + QString::number(number));
    list->setMaximumHeight(49);
    list->setListNumber(number);
    lists_.append(list);
    QPushButton* button = clearButton(rightWidget_, buttonNames[number - 1], QString());
    byButtons.append(button);
    row->addWidget(label);
    row->addWidget(list);
    row->addWidget(button);
    right->addLayout(row);
  }

  setObjectName("functionTab");
  // Lets eventFilter() see the mouse entering any of the six lists.
  for (TableAssistantCommonListView* list : lists_) list->installEventFilter(this);
  connect(btnClearVariables, &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearVariables);
  // Position 0 in byButtons belongs to BY list 1, so each index here is one less than the list its
  // slot clears.
  connect(byButtons.at(0), &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearOne);
  connect(byButtons.at(1), &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearTwo);
  connect(byButtons.at(2), &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearThree);
  connect(byButtons.at(3), &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearFour);
  connect(byButtons.at(4), &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearFive);
  connect(btnClearWeight, &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearWeight);
  connect(btnClearTally, &QPushButton::clicked, this, &CommonFunctionTab::on_btnClearTally);
  // Has to come after all named children exist: findChild() returns null for a missing name, and
  // retranslate() uses the results without a test.
  retranslate();
}

// Sets all the visible texts again, both at construction and on a language change, so it must
// touch only captions and tips and never what the user has entered.
void CommonFunctionTab::retranslate() {
  const QString dropTip = tr("DragDrop variables from the Dictionary or the Command Editor");
  for (TableAssistantCommonListView* list : lists_) list->setToolTip(dropTip);
  findChild<QLabel*>("lbVariables")->setText(tr("Variables"));
  findChild<QPushButton*>("btnClearVariables")->setToolTip(tr("Clear the selected variables"));
  const QString captions[] = {tr("Weight"), tr("Tally")};
  const char* const suffixes[] = {"Weight", "Tally"};
  for (int page = 0; page < 2; ++page) {
    const QString suffix = suffixes[page];
    findChild<QLabel*>("lb" + suffix)->setText(captions[page]);
    findChild<QPushButton*>("btnClear" + suffix)->setToolTip(tr("Clear the weight expression"));
    findChild<QLineEdit*>("le" + suffix)->setToolTip(tr("Write the weight expression or use the button to build one"));
    tabWidget_->setTabText(page, captions[page]);
  }
  for (QLabel* label : byLabels_) label->setText(tr("BY"));
}

// The base class handles the event first; the texts are then renewed only for a language change,
// not for other state changes such as enabling or fonts.
void CommonFunctionTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

QWidget* CommonFunctionTab::weightTallyTabs() const { return tabWidget_; }

// Also makes weightText() and tallyText() return empty text, whatever the two fields still hold.
void CommonFunctionTab::disableWeightTally() { tabWidget_->setEnabled(false); }

void CommonFunctionTab::hideByLists() {
  // A hidden widget normally gives up its place in the layout. Retaining its size keeps the left
  // column from spreading over the whole page.
  QSizePolicy policy = rightWidget_->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  rightWidget_->setSizePolicy(policy);
  rightWidget_->hide();
}

bool CommonFunctionTab::checkVariables() const {
  if (variablesList()->rowCount() > 0) return true;
  UtilForms::showErrorMessage(tr("Table requires at least one variable in the Variable list"));
  return false;
}

// The enabled state of the tabs decides, not the field: text typed before the tabs were disabled
// stays in the edit but does not reach the command.
QString CommonFunctionTab::weightText() const { return tabWidget_->isEnabled() ? leWeight_->text() : QString(); }
QString CommonFunctionTab::tallyText() const { return tabWidget_->isEnabled() ? leTally_->text() : QString(); }

// Fills items before checking them, so on false they still hold the refused name and must not be
// used. The loop stops at the first refusal, which keeps it to one error box.
bool CommonFunctionTab::acceptedItems(const TableAssistantCommonListView* list, QStringList* items) const {
  *items = list->itemTexts();
  for (const QString& item : *items)
    if (!QuotedText::acceptVariable(item)) return false;
  return true;
}

QStringList CommonFunctionTab::buildTableText(const QString& keyword) {
  // Every early return below gives an empty list after an error box has been shown, so a caller
  // need not report the failure again.
  if (!checkVariables()) return {};
  CommonCommandSet set;
  set.tableName = central_->tableName();
  set.keyword = keyword;
  if (!acceptedItems(variablesList(), &set.variables)) return {};
  // isHidden() is true only after an explicit hide(), as in hideByLists(). isVisible() would also
  // be false while the window or this tab is not showing, and would drop the BY lists then.
  if (!rightWidget_->isHidden()) {
    for (int number = 1; number <= 5; ++number) {
      QStringList items;
      if (!acceptedItems(byList(number), &items)) return {};
      // Empty BY lists are appended too, so byLists has either five entries in screen order or,
      // with the panel hidden, none.
      set.byLists.append(items);
    }
  }
  set.weight = weightText();
  set.tally = tallyText();
  // The name is tested in the form commandName() gives it for number 1, not as the user typed it.
  if (!QuotedText::acceptName(CommonCommandSet::commandName(set.tableName, 1))) return {};
  return set.commands();
}

void CommonFunctionTab::on_btnClearVariables() { variablesList()->clearList(); }
void CommonFunctionTab::on_btnClearOne() { byList(1)->clearList(); }
void CommonFunctionTab::on_btnClearTwo() { byList(2)->clearList(); }
void CommonFunctionTab::on_btnClearThree() { byList(3)->clearList(); }
void CommonFunctionTab::on_btnClearFour() { byList(4)->clearList(); }
void CommonFunctionTab::on_btnClearFive() { byList(5)->clearList(); }
void CommonFunctionTab::on_btnClearWeight() { leWeight_->clear(); }
void CommonFunctionTab::on_btnClearTally() { leTally_->clear(); }

bool CommonFunctionTab::eventFilter(QObject* watched, QEvent* event) {
  // The lambda takes QObject*, so each list pointer is converted to the base type before it is
  // compared with watched.
  const bool isList = std::any_of(lists_.cbegin(), lists_.cend(), [watched](QObject* list) { return list == watched; });
  if (event->type() == QEvent::Enter && isList)
    central_->setHelpText(
        tr("Each of these boxes represent a table dimension.On this Assistant the tables can have up to six "
           "dimensions because of space limitations in the screen, but in the Command Editor the number of "
           "dimensions of a table is limitless.You can drag variable names to these lists from the dictionary or "
           "from the Command Editor.You can also move variables from one list to the others, by dragging them. "));
  // The base filter returns false, so the list still gets the event after the help text is set.
  return QWidget::eventFilter(watched, event);
}
