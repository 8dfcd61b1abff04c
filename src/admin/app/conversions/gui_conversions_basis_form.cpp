/*
 * Builds the widget tree of the conversion windows in code and sets its texts. setupUi() creates
 * the four tab pages in the order of the tab constants, gives each widget an object name and
 * leaves the visible texts to retranslateUi(), which it calls last. That second method can be
 * called again after a language change without rebuilding anything. The small helpers at the top
 * join creation, naming and layout in single expressions. The widgets end up owned by the window
 * through parents, layouts and tabs, so the form's pointers are valid only while the window lives.
 */
#include "gui_conversions_basis_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Lets a widget grow both ways. A new policy starts without the height-for-width flag, so the
// widget's own flag is carried over.
QSizePolicy expanding(QWidget* widget) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
  return policy;
}

// Returned without an owner: the layout it is added to takes it over and deletes it.
QSpacerItem* horizontalSpacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// Creating the layout with its owner also installs it there, so no setLayout() call is needed. The
// default margin of -1 keeps the style's own margins; 0 or more sets all four sides alike.
template <typename Layout>
Layout* layoutOn(QWidget* owner, const char* name, int margin = -1) {
  auto* layout = new Layout(owner);
  layout->setObjectName(name);
  if (margin >= 0) layout->setContentsMargins(margin, margin, margin, margin);
  return layout;
}

// Hands back the same pointer with its own type, so an object can be created, named and stored in
// one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// A bold titled group holding a "..." button and its path field.
QGroupBox* chooserGroup(QWidget* page, const char* name, const char* style, const char* layoutName,
                        QPushButton** button, const char* buttonName, QLineEdit** edit, const char* editName) {
  auto* group = named(new QGroupBox(page), name);
  group->setSizePolicy(expanding(group));
  QFont font = group->font();
  font.setWeight(75);
  group->setFont(font);
  // A parent's style sheet reaches its children as well, so the button and the field below set
  // their weight back to normal; only the title stays bold.
  group->setStyleSheet(style);
  auto* layout = layoutOn<QHBoxLayout>(group, layoutName, 7);
  *button = named(new QPushButton("...", group), buttonName);
  (*button)->setStyleSheet("font-weight:normal;");
  *edit = named(new QLineEdit(group), editName);
  (*edit)->setStyleSheet("font-weight:normal;");
  // The button is added first and therefore stands before the path field.
  layout->addWidget(*button);
  layout->addWidget(*edit);
  return group;
}

}  // namespace

// Call it once per window and before any use of the pointers, which are null until then.
void GuiConversionsBasisForm::setupUi(QMainWindow* window) {
  window->setObjectName("GuiConversionsBasis");
  window->resize(580, 512);
  window->setSizePolicy(expanding(window));
  // The starting width of 580 is also the smallest, so the window can be made wider but not
  // narrower; its height can shrink from 512 to 320.
  window->setMinimumSize(580, 320);
  window->setMaximumSize(1000000, 1000000);

  centralwidget = named(new QWidget(window), "centralwidget");
  centralwidget->setSizePolicy(expanding(centralwidget));
  auto* centralLayout = layoutOn<QVBoxLayout>(centralwidget, "verticalLayout_3");
  tabWidget = named(new QTabWidget(centralwidget), "tabWidget");
  centralLayout->addWidget(tabWidget);

  // The pages are created without a parent, because addTab() puts them under the tab widget, which
  // then owns them.
  tabExecution = named(new QWidget, "tabExecution");
  tabExecution->setSizePolicy(expanding(tabExecution));
  auto* executionLayout = layoutOn<QVBoxLayout>(tabExecution, "verticalLayout", 7);
  // A layout nested in the page's layout: it has no owner until addLayout() takes it in on the
  // next line.
  auto* rows = named(new QVBoxLayout, "verticalLayout_2");
  executionLayout->addLayout(rows);

  // The chooser's button and field are handed back through the two pointer addresses, which fills
  // the form's members.
  inputGrp = chooserGroup(tabExecution, "inputGrp", "font-weight: bold;", "horizontalLayout_2", &inputBtn, "inputBtn",
                          &inputFileEdit, "inputFileEdit");
  outputGrp = chooserGroup(tabExecution, "outputGrp", "font-weight:bold;", "horizontalLayout_3", &outputBtn,
                           "outputBtn", &outputFileEdit, "outputFileEdit");
  rows->addWidget(inputGrp);
  rows->addWidget(outputGrp);

  groupBoxLoadFile = named(new QGroupBox(tabExecution), "groupBoxLoadFile");
  groupBoxLoadFile->setSizePolicy(expanding(groupBoxLoadFile));
  auto* schemeLayout = layoutOn<QHBoxLayout>(groupBoxLoadFile, "horizontalLayout_4");
  buttonLoadConfig = named(new QPushButton(groupBoxLoadFile), "buttonLoadConfig");
  buttonLoadConfig->setAutoDefault(false);
  buttonSaveConfig = named(new QPushButton(groupBoxLoadFile), "buttonSaveConfig");
  // Three equal spacers, before, between and after, spread the two buttons evenly over the row.
  schemeLayout->addItem(horizontalSpacer());
  schemeLayout->addWidget(buttonLoadConfig);
  schemeLayout->addItem(horizontalSpacer());
  schemeLayout->addWidget(buttonSaveConfig);
  schemeLayout->addItem(horizontalSpacer());
  rows->addWidget(groupBoxLoadFile);

  groupBoxEntities = named(new QGroupBox(tabExecution), "groupBoxEntities");
  groupBoxEntities->setSizePolicy(expanding(groupBoxEntities));
  auto* entitiesLayout = layoutOn<QHBoxLayout>(groupBoxEntities, "horizontalLayout");
  label = named(new QLabel(groupBoxEntities), "label");
  entitiesLineEdit = named(new QLineEdit(groupBoxEntities), "entitiesLineEdit");
  label_2 = named(new QLabel(groupBoxEntities), "label_2");
  variablesLineEdit = named(new QLineEdit(groupBoxEntities), "variablesLineEdit");
  entitiesLayout->addWidget(label);
  entitiesLayout->addWidget(entitiesLineEdit);
  entitiesLayout->addWidget(label_2);
  entitiesLayout->addWidget(variablesLineEdit);
  rows->addWidget(groupBoxEntities);

  verticalGroupBox = named(new QGroupBox(tabExecution), "verticalGroupBox");
  auto* optionsLayout = layoutOn<QVBoxLayout>(verticalGroupBox, "verticalLayout_6");
  checkBoxSDC = named(new QCheckBox(verticalGroupBox), "checkBoxSDC");
  checkBoxEncrypt = named(new QCheckBox(verticalGroupBox), "checkBoxEncrypt");
  // Encryption is on unless the user clears it, while the SDC option starts off; a conversion run
  // reads both boxes when it starts the engine.
  checkBoxEncrypt->setChecked(true);
  optionsLayout->addWidget(checkBoxSDC);
  optionsLayout->addWidget(checkBoxEncrypt);
  rows->addWidget(verticalGroupBox);

  // The height hint is far larger than the window, so this spacer takes the spare height although
  // the groups above may expand too. That keeps the groups together and puts Run and Help at the
  // bottom.
  rows->addItem(new QSpacerItem(20, 10000000, QSizePolicy::Minimum, QSizePolicy::Expanding));
  auto* runLayout = named(new QHBoxLayout, "horizontalLayout_6");
  runBtn = named(new QPushButton(tabExecution), "runBtn");
  helpBtn = named(new QPushButton(tabExecution), "helpBtn");
  // One spacer in front pushes both buttons to the right edge.
  runLayout->addItem(horizontalSpacer());
  runLayout->addWidget(runBtn);
  runLayout->addWidget(helpBtn);
  rows->addLayout(runLayout);
  // Tabs are added with empty titles, which retranslateUi() fills in. The order of the addTab()
  // calls must match kExecutionTab, kLogTab, kReportTab and kFourthTab, since other code picks
  // tabs by these numbers.
  tabWidget->addTab(tabExecution, QString());

  tabLog = named(new QWidget, "tabLog");
  tabLog->setSizePolicy(expanding(tabLog));
  // A conversion run replaces the whole content of this field with its report text.
  textEdit = named(new QTextEdit(tabLog), "textEdit");
  layoutOn<QVBoxLayout>(tabLog, "verticalLayout_4", 7)->addWidget(textEdit);
  tabWidget->addTab(tabLog, QString());

  tabTableLog = named(new QWidget, "tabTableLog");
  tabTableLog->setSizePolicy(expanding(tabTableLog));
  tableWidget = named(new QTableWidget(tabTableLog), "tableWidget");
  tableWidget->setShowGrid(false);
  // With both headers and the grid hidden, the table shows nothing but its cells; the hidden
  // vertical header still sets the row height of 30.
  tableWidget->horizontalHeader()->setVisible(false);
  tableWidget->verticalHeader()->setVisible(false);
  tableWidget->verticalHeader()->setDefaultSectionSize(30);
  layoutOn<QVBoxLayout>(tabTableLog, "verticalLayout_5", 7)->addWidget(tableWidget);
  tabWidget->addTab(tabTableLog, QString());

  tab = named(new QWidget, "tab");
  // The fourth page shows the per-entity details where a window fills it.
  tabWidget->addTab(tab, QString());
  tabWidget->setCurrentIndex(kExecutionTab);

  // The window takes ownership of the central widget and, through it, of all the pages.
  window->setCentralWidget(centralwidget);
  statusbar = named(new QStatusBar(window), "statusbar");
  window->setStatusBar(statusbar);
  // Comes last because it touches widgets from every part of the form, which must exist by then.
  retranslateUi(window);
}

// Needs a finished setupUi(). It also overwrites the window title, so a window with its own title
// must set it again afterwards.
void GuiConversionsBasisForm::retranslateUi(QMainWindow* window) {
  window->setWindowTitle(tr("MainWindow"));
  inputGrp->setTitle(tr("Input Dictionary"));
  outputGrp->setTitle(tr("Output Folder"));
  buttonLoadConfig->setText(tr("Load Scheme"));
  buttonSaveConfig->setText(tr("Save Scheme"));
  label->setText(tr("Entities   "));
  label_2->setText(tr("Variables"));
  checkBoxSDC->setText(tr("Generate SDC"));
  checkBoxEncrypt->setText(tr("Encrypt database"));
  runBtn->setText(tr("Run"));
  helpBtn->setText(tr("Help"));
  // The index is looked up from the page, so the title stays with its page whatever its position.
  tabWidget->setTabText(tabWidget->indexOf(tabExecution), tr("Execution"));
  tabWidget->setTabText(tabWidget->indexOf(tabLog), tr("Log"));
  tabWidget->setTabText(tabWidget->indexOf(tabTableLog), tr("Report"));
  tabWidget->setTabText(tabWidget->indexOf(tab), tr("Entities"));
}
