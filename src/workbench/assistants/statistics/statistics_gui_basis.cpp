/*
 * Builds the frame that statistics windows share and turns what is entered there into a program
 * text. The upper half of a splitter holds three variable lists, the lower half the run and
 * advanced specifications, and the toolbar checks follow which parts are shown. A request checks
 * the variables and the inline code, joins tables() and runOptions() into one text, and passes it
 * to the program runner or an editor window. The list helpers keep views, models and variable
 * records in step. The constructor runs buildForm() before retranslate(), which writes to the
 * widgets made there.
 */
#include "statistics_gui_basis.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "builders/expression_builder.h"
#include "drag_payload.h"
#include "expression_builders.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "program_runner.h"
#include "selectable_entities.h"
#include "statistics_resources.h"
#include "tfrm_project.h"
#include "tvp_variable.h"
#include "variables_easy_spec_model.h"
#include "vorengine/entity.h"
#include "vortabx_selector_file.h"

namespace {

// Resource prefix for the icon names below; workbench_statistics::initResources() runs in the
// constructor before buildForm() asks for the first icon.
const QString kIcons = QStringLiteral(":/icons/res/icons/");

QPushButton* iconButton(const QString& name, const QString& icon) {
  auto* button = new QPushButton();
  button->setObjectName(name);
  button->setIcon(UtilForms::setIcon(kIcons + icon));
  return button;
}

// The normal weight has to be spelled out: a style sheet also reaches nested widgets, so a plain
// group inside a bold one would otherwise turn bold too.
QGroupBox* group(const QString& name, bool bold = false) {
  auto* box = new QGroupBox();
  box->setObjectName(name);
  box->setStyleSheet(bold ? "QGroupBox { font-weight: bold; }" : "QGroupBox { font-weight: normal; }");
  return box;
}

QLineEdit* lineEdit(const QString& name) {
  auto* edit = new QLineEdit();
  edit->setObjectName(name);
  return edit;
}

}  // namespace

StatisticsGuiBasis::StatisticsGuiBasis(QWidget* parent) : StatisticsWindowFrame(parent) {
  workbench_statistics::initResources();
  setObjectName("StatisticsGuiBasis");
  // checkRequest() and placedNames() read through this pointer, so pointing it at another list
  // changes both the test for an empty request and the names that are checked.
  variables = &variableItems;
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  buildForm();
  StatisticsGuiBasis::retranslate();
  mainSplitterCtrlBtn->hide();
  resize(100, 100);
  move(width() / 2, 180);
  // A lower size of 0 starts the window with only the table half showing, the state in which the
  // three specification actions are unchecked.
  sizeHalves(width(), 0);
  // Filled before the connection below, because the first item moves the index from -1 to 0 and
  // would already call the slot. The order matters as well: entry 0 means every area and the last
  // entry means inline selection, whatever is inserted between them.
  comboBoxFileSelect->addItems({tr("ALL"), tr("INLINE SELECTION")});
  connect(comboBoxFileSelect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &StatisticsGuiBasis::on_fileSelectCurrentIndexChanged);
}

StatisticsGuiBasis::~StatisticsGuiBasis() = default;

void StatisticsGuiBasis::buildForm() {
  auto* bar = new QToolBar(this);
  toolBar = bar;
  addToolBar(Qt::TopToolBarArea, bar);
  // Text and tool tip stay empty here and come from retranslate(), so a language change reaches
  // them by the same path as the first start.
  auto action = [this, bar](const QString& name, const QString& icon, bool checkable) {
    QAction* made = UtilForms::defineQAction(QString(), QString(), kIcons + icon, checkable);
    made->setParent(this);
    made->setObjectName(name);
    bar->addAction(made);
    return made;
  };
  actionTable_Specifications = action("actionTable_Specifications", "48px-Table-Settings.png", true);
  actionRun_Specifications = action("actionRun_Specifications", "48px-Run-Specifications.png", true);
  actionAdvanced_Specifications = action("actionAdvanced_Specifications", "48px-Advanced.png", true);
  bar->addSeparator();
  actionCompile = action("actionCompile", "compile.png", false);
  actionCompile->setShortcut(Qt::Key_F5);
  actionRun = action("actionRun", "run.png", false);
  actionRun->setShortcut(Qt::Key_F9);
  bar->addSeparator();
  action_Programming = action("action_Programming", "48px-File-programs.png", false);
  bar->addSeparator();
  actionHelp = action("actionHelp", "48px-Help.png", false);
  actionHelp->setEnabled(false);
  actionHelp->setVisible(false);
  setStatusBar(new QStatusBar(this));

  // The table action needs both signals. A click sends triggered, which swaps the halves, while
  // toggled also follows setChecked() in code and copies the check to the other two actions. Those
  // two listen to triggered alone, so the copied checks don't start their slots.
  connect(actionTable_Specifications, &QAction::triggered, this, &StatisticsGuiBasis::on_actionTable_Specifications_triggered);
  connect(actionTable_Specifications, &QAction::toggled, this, &StatisticsGuiBasis::on_actionTable_Specifications_toggled);
  connect(actionRun_Specifications, &QAction::triggered, this, &StatisticsGuiBasis::on_actionRun_Specifications_triggered);
  connect(actionAdvanced_Specifications, &QAction::triggered, this,
          &StatisticsGuiBasis::on_actionAdvanced_Specifications_triggered);
  connect(actionCompile, &QAction::triggered, this, &StatisticsGuiBasis::on_actionCompile_triggered);
  connect(actionRun, &QAction::triggered, this, &StatisticsGuiBasis::on_actionRun_triggered);
  connect(action_Programming, &QAction::triggered, this, &StatisticsGuiBasis::on_action_Programming_triggered);

  mainSplitter = new QSplitter(Qt::Vertical, this);
  mainSplitter->setObjectName("mainSplitter");
  mainSplitter->setChildrenCollapsible(true);
  setCentralWidget(mainSplitter);

  // The table half: three lists, each with its buttons on the right.
  tableGrpBox = group("tableGrpBox", true);
  distributionGrp = group("distributionGrp");
  vLayoutDistributionGrp = new QVBoxLayout(distributionGrp);
  // `view` is a reference to the member pointer, so the call fills oneListView and its siblings.
  // Each call appends its box to the same layout, which makes the order of the calls the order on
  // screen.
  auto listGroup = [this](const QString& name, QListView*& view, const QString& viewName,
                          const QList<QPushButton*>& buttons) {
    QGroupBox* box = group(name);
    auto* row = new QHBoxLayout(box);
    view = new QListView();
    view->setObjectName(viewName);
    row->addWidget(view);
    auto* column = new QVBoxLayout();
    for (QPushButton* button : buttons) column->addWidget(button);
    column->addStretch();
    row->addLayout(column);
    vLayoutDistributionGrp->addWidget(box);
    return box;
  };
  deleteAverageMedianBtn = iconButton("deleteAverageMedianBtn", "48px-Close.png");
  moveDownAverageMedianBtn = iconButton("moveDownAverageMedianBtn", "48px-Sts-Up-black.png");
  distributionGrpOne =
      listGroup("distributionGrpOne", oneListView, "oneListView", {deleteAverageMedianBtn, moveDownAverageMedianBtn});
  deleteVariableBtn = iconButton("deleteVariableBtn", "48px-Close.png");
  moveUpVariableBtn = iconButton("moveUpVariableBtn", "48px-Sts-Down-black.png");
  moveDownVariableBtn = iconButton("moveDownVariableBtn", "48px-Sts-Up-black.png");
  distributionGrpTwo = listGroup("distributionGrpTwo", twoListView, "twoListView",
                                 {deleteVariableBtn, moveUpVariableBtn, moveDownVariableBtn});
  deleteCrossedBtn = iconButton("deleteCrossedBtn", "48px-Close.png");
  moveUpCrossedBtn = iconButton("moveUpCrossedBtn", "48px-Sts-Down-black.png");
  distributionGrpThree =
      listGroup("distributionGrpThree", threeListView, "threeListView", {deleteCrossedBtn, moveUpCrossedBtn});
  auto* tableLayout = new QVBoxLayout(tableGrpBox);
  tableLayout->addWidget(distributionGrp);
  mainSplitterCtrlBtn = new QPushButton();
  mainSplitterCtrlBtn->setObjectName("mainSplitterCtrlBtn");
  tableLayout->addWidget(mainSplitterCtrlBtn);
  mainSplitter->addWidget(tableGrpBox);

  // The lower half: run specifications beside the advanced ones.
  subSplitter = new QSplitter(Qt::Horizontal);
  subSplitter->setObjectName("subSplitter");
  runGrpBox = group("runGrpBox", true);
  auto* runLayout = new QVBoxLayout(runGrpBox);
  idGrp = group("idGrp");
  auto* idRow = new QHBoxLayout(idGrp);
  titleLabel = new QLabel();
  idRow->addWidget(titleLabel);
  titleResult = lineEdit("titleResult");
  idRow->addWidget(titleResult);
  runLayout->addWidget(idGrp);

  areaGrp = group("areaGrp");
  auto* areaGrid = new QGridLayout(areaGrp);
  fileLabel = new QLabel();
  areaGrid->addWidget(fileLabel, 0, 0);
  comboBoxFileSelect = new QComboBox();
  comboBoxFileSelect->setObjectName("comboBoxFileSelect");
  areaGrid->addWidget(comboBoxFileSelect, 0, 1, 1, 2);
  clearAreaSelectionBtn = iconButton("clearAreaSelectionBtn", "48px-Close.png");
  btnOpenGeoFile = iconButton("btnOpenGeoFile", "48px-Document-open.png");
  areaGrid->addWidget(clearAreaSelectionBtn, 0, 3);
  areaGrid->addWidget(btnOpenGeoFile, 0, 4);
  inlineLabel = new QLabel();
  // The inline label, entity list and code field start greyed because entry 0 is chosen first;
  // on_fileSelectCurrentIndexChanged() switches the three together.
  inlineLabel->setEnabled(false);
  areaGrid->addWidget(inlineLabel, 1, 0);
  comboBoxEntities = new QComboBox();
  comboBoxEntities->setObjectName("comboBoxEntities");
  comboBoxEntities->setEnabled(false);
  areaGrid->addWidget(comboBoxEntities, 1, 1);
  entityCode = lineEdit("entityCode");
  entityCode->setEnabled(false);
  areaGrid->addWidget(entityCode, 1, 2, 1, 3);
  areaGrid->setColumnStretch(1, 1);
  areaGrid->setColumnStretch(2, 1);
  runLayout->addWidget(areaGrp);

  areabreakGrp = group("areabreakGrp");
  auto* breakRow = new QHBoxLayout(areabreakGrp);
  comboBoxResults = new QComboBox();
  comboBoxResults->setObjectName("comboBoxResults");
  deleteAreabreakBtn = iconButton("deleteAreabreakBtn", "48px-Close.png");
  breakRow->addWidget(comboBoxResults);
  breakRow->addWidget(deleteAreabreakBtn);
  // The engine takes no area break in these programs: the group stays greyed in every window.
  UtilForms::setWidgetAsDisabled(areabreakGrp);
  runLayout->addWidget(areabreakGrp);
  subSplitter->addWidget(runGrpBox);

  advancedGrp = group("advancedGrp", true);
  auto* advancedLayout = new QVBoxLayout(advancedGrp);
  universalGrp = group("universalGrp");
  auto* filterGrid = new QGridLayout(universalGrp);
  universalFilterInput = lineEdit("universalFilterInput");
  deleteFilterBtn = iconButton("deleteFilterBtn", "48px-Close.png");
  availableFiltersCmb = new QComboBox();
  availableFiltersCmb->setObjectName("availableFiltersCmb");
  buildFilterBtn = iconButton("buildFilterBtn", "48px-Sts-FilterExpression.png");
  filterGrid->addWidget(universalFilterInput, 0, 0);
  filterGrid->addWidget(deleteFilterBtn, 0, 1);
  filterGrid->addWidget(availableFiltersCmb, 1, 0);
  filterGrid->addWidget(buildFilterBtn, 1, 1);
  advancedLayout->addWidget(universalGrp);

  weightTallyGrp = group("weightTallyGrp");
  auto* weightGrid = new QGridLayout(weightTallyGrp);
  weightUsageGrp = group("weightUsageGrp");
  auto* radios = new QHBoxLayout(weightUsageGrp);
  // clicked comes from the user and not from setChecked(), so code that changes the weight choice
  // has to call on_weightChoiceClicked() itself to update the weight fields.
  auto radio = [radios, this](const QString& name) {
    auto* button = new QRadioButton();
    button->setObjectName(name);
    radios->addWidget(button);
    connect(button, &QRadioButton::clicked, this, &StatisticsGuiBasis::on_weightChoiceClicked);
    return button;
  };
  spcWeightRadioBtn = radio("spcWeightRadioBtn");
  autoWeightRadioBtn = radio("autoWeightRadioBtn");
  noWeightRadioBtn = radio("noWeightRadioBtn");
  autoWeightRadioBtn->setChecked(true);
  weightGrid->addWidget(weightUsageGrp, 0, 0, 1, 3);
  weightInput = lineEdit("weightInput");
  buildWeightBtn = iconButton("buildWeightBtn", "48px-Sts-FilterExpression.png");
  deleteWeightSpecBtn = iconButton("deleteWeightSpecBtn", "48px-Close.png");
  weightGrid->addWidget(weightInput, 1, 0);
  weightGrid->addWidget(buildWeightBtn, 1, 1);
  weightGrid->addWidget(deleteWeightSpecBtn, 1, 2);
  tallyCheckBox = new QCheckBox();
  tallyCheckBox->setObjectName("tallyCheckBox");
  tallyInput = lineEdit("tallyInput");
  buildTallyBtn = iconButton("buildTallyBtn", "48px-Sts-FilterExpression.png");
  deleteTallySpecBtn = iconButton("deleteTallySpecBtn", "48px-Close.png");
  auto* tallyRow = new QHBoxLayout();
  tallyRow->addWidget(tallyCheckBox);
  tallyRow->addWidget(tallyInput);
  weightGrid->addLayout(tallyRow, 2, 0);
  weightGrid->addWidget(buildTallyBtn, 2, 1);
  weightGrid->addWidget(deleteTallySpecBtn, 2, 2);
  // Matches the starting choices, automatic weight and an unticked tally. No slot has run at this
  // point, so the fields would otherwise accept text that the choices leave out.
  for (QWidget* widget : {static_cast<QWidget*>(weightInput), static_cast<QWidget*>(buildWeightBtn),
                          static_cast<QWidget*>(deleteWeightSpecBtn), static_cast<QWidget*>(tallyInput),
                          static_cast<QWidget*>(buildTallyBtn), static_cast<QWidget*>(deleteTallySpecBtn)})
    widget->setEnabled(false);
  advancedLayout->addWidget(weightTallyGrp);
  subSplitter->addWidget(advancedGrp);
  mainSplitter->addWidget(subSplitter);

  for (QPushButton* button : findChildren<QPushButton*>())
    if (button != mainSplitterCtrlBtn) button->setText(QString());
  connect(btnOpenGeoFile, &QPushButton::clicked, this, &StatisticsGuiBasis::on_btnOpenGeoFile_clicked);
  connect(clearAreaSelectionBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_clearAreaSelectionBtn_clicked);
  connect(deleteFilterBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_deleteFilterBtn_clicked);
  connect(deleteWeightSpecBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_deleteWeightSpecBtn_clicked);
  connect(deleteTallySpecBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_deleteTallySpecBtn_clicked);
  // Unlike the clicked signal of the weight buttons, stateChanged also follows a change made in
  // code, so the tally fields keep up without a further call.
  connect(tallyCheckBox, &QCheckBox::stateChanged, this, &StatisticsGuiBasis::on_tallyCheckBox_stateChanged);
  connect(buildFilterBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_buildFilterBtn_clicked);
  connect(buildWeightBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_buildWeightBtn_clicked);
  connect(buildTallyBtn, &QPushButton::clicked, this, &StatisticsGuiBasis::on_buildTallyBtn_clicked);
}

// Runs at construction and again on each language change, so it rewrites labels, titles and tool
// tips but leaves what the user typed or chose alone.
void StatisticsGuiBasis::retranslate() {
  titlePrefix = tr("Frequency of ");
  toolBar->setWindowTitle(tr("Tool Bar"));
  auto name = [](QAction* action, const QString& text, const QString& toolTip) {
    action->setText(text);
    action->setToolTip(toolTip);
  };
  name(actionTable_Specifications, tr("Table Specifications"), tr("Table Specifications"));
  name(actionRun_Specifications, tr("Run Specifications"), tr("Run Specifications"));
  name(actionAdvanced_Specifications, tr("Advanced Specifications"), tr("Advanced Specifications"));
  name(actionCompile, tr("Compile"), tr("Compile (F5)"));
  name(actionRun, tr("Run"), tr("Run (F9)"));
  name(action_Programming, tr("See request in programming language"), tr("See request in programming language"));
  name(actionHelp, tr("Help"), tr("Help"));

  tableGrpBox->setTitle(tr("Table Specifications"));
  distributionGrp->setTitle(tr("Distribution of"));
  for (QListView* view : {oneListView, twoListView, threeListView})
    view->setToolTip(tr("DragDrop variables from the dictionary"));
  deleteAverageMedianBtn->setToolTip(tr("Delete selected items"));
  moveDownAverageMedianBtn->setToolTip(tr("Move to the row variables"));
  distributionGrpOne->setTitle(tr("Average of"));
  deleteVariableBtn->setToolTip(tr("Delete selected items"));
  moveUpVariableBtn->setToolTip(tr("Move to the calculated variables"));
  moveDownVariableBtn->setToolTip(tr("Move to the column variables"));
  distributionGrpTwo->setTitle(tr("Variable"));
  deleteCrossedBtn->setToolTip(tr("Delete selected items"));
  moveUpCrossedBtn->setToolTip(tr("Move to the row variables"));
  distributionGrpThree->setTitle(tr("Crossed with"));
  mainSplitterCtrlBtn->setText(tr("Show more specifications"));

  runGrpBox->setTitle(tr("Run Specifications"));
  idGrp->setTitle(tr("Identification"));
  titleLabel->setText(tr("Title         "));
  titleResult->setToolTip(tr("Optional title for the result"));
  areaGrp->setTitle(tr("Area Selection"));
  fileLabel->setText(tr("File          "));
  comboBoxFileSelect->setToolTip(tr("Choose one of the available selection files in the list"));
  // The first entry takes every area and the last the selection written here; the chosen files lie
  // between them.
  if (comboBoxFileSelect->count() >= 2) {
    comboBoxFileSelect->setItemText(0, tr("ALL"));
    comboBoxFileSelect->setItemText(comboBoxFileSelect->count() - 1, tr("INLINE SELECTION"));
  }
  clearAreaSelectionBtn->setToolTip(tr("Delete the Geographic Selection File specification"));
  btnOpenGeoFile->setToolTip(tr("Choose the Geographic Selection File"));
  inlineLabel->setText(tr("Inline  "));
  comboBoxEntities->setToolTip(tr("Choose the entity to use as the INLINE selection"));
  entityCode->setToolTip(tr("Entity name and value, for a quick selection. Example COUNTRY6 "));
  areabreakGrp->setTitle(tr("Areabreak"));
  comboBoxResults->setToolTip(tr("Results presented by geographical areas"));
  // Entry 0 is the "None" that setRootEntity() puts in front. Before the first root is set the
  // list is empty and there is nothing to rename.
  if (comboBoxResults->count() > 0) comboBoxResults->setItemText(0, tr("None"));
  deleteAreabreakBtn->setToolTip(tr("Delete the Areabreak specification"));

  advancedGrp->setTitle(tr("Advanced"));
  universalGrp->setTitle(tr("Universal Filter"));
  universalFilterInput->setToolTip(tr("Type the filter expression or use the expression builder "));
  deleteFilterBtn->setToolTip(tr("Delete the filter specification"));
  availableFiltersCmb->setToolTip(tr("Choose one of the available filters in the list"));
  buildFilterBtn->setToolTip(tr("Build the Filter expression"));
  weightTallyGrp->setTitle(tr("Weight and Tally"));
  weightUsageGrp->setTitle(tr("WEIGHT usage"));
  weightUsageGrp->setToolTip(tr("Overrides the weight usage setting in Preferences"));
  for (QRadioButton* button : {spcWeightRadioBtn, autoWeightRadioBtn, noWeightRadioBtn})
    button->setToolTip(tr("Overrides the weight usage setting in preference"));
  spcWeightRadioBtn->setText(tr("Specific weight"));
  autoWeightRadioBtn->setText(tr("Auto weight"));
  noWeightRadioBtn->setText(tr("No weight"));
  weightInput->setToolTip(tr("Type the weight expression or use the expression builder"));
  buildWeightBtn->setToolTip(tr("Build the Weight expression"));
  deleteWeightSpecBtn->setToolTip(tr("Delete the Weight specification"));
  tallyCheckBox->setText(tr("Tally"));
  tallyCheckBox->setToolTip(tr("Use a specific tally"));
  tallyInput->setToolTip(tr("Type the tally expression or use the expression builder"));
  buildTallyBtn->setToolTip(tr("Build the Tally expression"));
  deleteTallySpecBtn->setToolTip(tr("Delete the Tally specification"));
}

void StatisticsGuiBasis::changeEvent(QEvent* event) {
  StatisticsWindowFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// The shared pointer is kept so that the plain pointer beside it stays valid; both have to change
// together. The result list takes copies of the names and no entity pointers, and a null root
// leaves it with "None" alone.
void StatisticsGuiBasis::setRootEntity(std::shared_ptr<TVorEntity> root) {
  rootHolder = std::move(root);
  rootEntity = rootHolder.get();
  comboBoxResults->clear();
  comboBoxResults->addItem(tr("None"));
  QList<TVorEntity*> selectable;
  if (rootEntity) collectSelectableEntities(rootEntity, &selectable);
  for (TVorEntity* entity : selectable) comboBoxResults->addItem(QString::fromStdString(entity->name()));
}

// A collapsed window takes the new height at once. An open one keeps its size, and the value
// counts the next time the lower half collapses.
void StatisticsGuiBasis::setCollapsedHeight(int height) {
  collapsedHeight = height;
  if (lowerCollapsed) sizeHalves(minimumWidth_, 0);
}

// Disabling is enough to keep both out of a program: runOptions() asks whether these controls are
// enabled as well as checked.
void StatisticsGuiBasis::offerNoWeightOrTally() {
  spcWeightRadioBtn->setEnabled(false);
  tallyCheckBox->setEnabled(false);
}

// ---- the halves -------------------------------------------------------------------------------

void StatisticsGuiBasis::showEvent(QShowEvent* event) {
  StatisticsWindowFrame::showEvent(event);
  // sizeHalves() skips this step while the window is hidden, so a window that collapsed before it
  // was shown gets its minimum corrected here.
  holdUpperHalf();
}

// The collapsed heights are what the upper half needs in the program's own font; a larger
// font or longer texts need more, which the layout knows once the window shows.
void StatisticsGuiBasis::holdUpperHalf() {
  const QWidget* upperHalf = mainSplitter->widget(0);
  // Collapsing sets the splitter before the state says so.
  const bool collapsed = lowerCollapsed || mainSplitter->sizes().value(1) == 0;
  if (!collapsed || upperHalf == nullptr) return;
  const QSize upperNeeds = upperHalf->minimumSizeHint();
  // Takes everything outside the splitter, then adds the upper half and the handle. With a window
  // hint of 260, a splitter hint of 150, an upper half of 190 and a handle of 5, the height is 260
  // - 150 + 190 + 5 = 305.
  const int height = minimumSizeHint().height() - mainSplitter->minimumSizeHint().height() + upperNeeds.height() +
                     mainSplitter->handleWidth();
  // expandedTo() takes the larger value per direction, so the minimum can grow here but not
  // shrink. When nothing grows, the early return also leaves the window's size alone.
  const QSize needs = minimumSize().expandedTo(QSize(upperNeeds.width(), height));
  if (needs == minimumSize()) return;
  setMinimumSize(needs);
  resize(size().expandedTo(needs));
}

// The two numbers are shares of the splitter's space and not pixels to rely on, and a 0 hides that
// half. `lower` also picks the window's measures: any other value than 0 applies the expanded
// height, 0 the collapsed one.
void StatisticsGuiBasis::sizeHalves(int upper, int lower) {
  mainSplitter->setSizes({upper, lower});
  if (lower != 0) {
    setMinimumSize(minimumWidth_, expandedHeight);
    // The minimum set above has the last word. An expandedHeight of 300 gives 150 + 180 = 330,
    // above the minimum; from 360 upwards the formula no longer exceeds it and the window gets
    // expandedHeight.
    resize(width(), expandedHeight / 2 + 180);
  } else {
    setMinimumSize(minimumWidth_, collapsedHeight);
    // Collapsing also brings the width back to the minimum, whereas expanding keeps the width the
    // window has.
    resize(minimumWidth_, collapsedHeight);
    if (isVisible()) holdUpperHalf();
  }
  repaint();
}

// Shows the half that is hidden and hides the other, judged by the splitter's real sizes. The
// result is the new value for lowerCollapsed, which this method doesn't set, so the caller has to
// store it.
bool StatisticsGuiBasis::flip() {
  const QList<int> sizes = mainSplitter->sizes();
  if (sizes.value(1) > 0) {
    sizeHalves(height() / 2, 0);
    return true;
  }
  sizeHalves(0, height() / 2);
  return false;
}

// Shares the lower half's width; a 0 hides that pane. It leaves the halves alone, so the panes can
// be arranged while the lower half is collapsed.
void StatisticsGuiBasis::showPanes(int run, int advanced) { subSplitter->setSizes({run, advanced}); }

// Only copies the check. Opening and closing happens in the triggered slots, which setChecked()
// doesn't call, so this can't loop.
void StatisticsGuiBasis::on_actionTable_Specifications_toggled(bool checked) {
  actionRun_Specifications->setChecked(checked);
  actionAdvanced_Specifications->setChecked(checked);
}

// Qt has already changed the check when this runs, and the real state then corrects it. If the
// lower half was opened through the run action alone, the click checks this action, flip() closes
// the half, and the check is taken back, which also unchecks the run and advanced actions.
void StatisticsGuiBasis::on_actionTable_Specifications_triggered() {
  lowerCollapsed = flip();
  actionTable_Specifications->setChecked(!lowerCollapsed);
}

// The checks are read after the click. With both on, the panes share the width; with both off, the
// lower half closes; with one on, that pane takes the full width.
void StatisticsGuiBasis::on_actionRun_Specifications_triggered() {
  const bool run = actionRun_Specifications->isChecked();
  const bool advanced = actionAdvanced_Specifications->isChecked();
  if (run && advanced) {
    actionTable_Specifications->setChecked(true);
    showPanes(width() / 2, width() / 2);
  } else if (!run && !advanced) {
    // The first number has no weight beside a 0: the upper half gets all the space either way. The
    // equal panes set next are what a later opening through the table action shows.
    sizeHalves(height() * 2, 0);
    showPanes(width() / 2, width() / 2);
    actionTable_Specifications->setChecked(false);
    // sizeHalves() doesn't touch this flag. Left false, the next click on one of the two actions
    // would skip flip() and leave the half closed.
    lowerCollapsed = true;
  } else if (run) {
    showPanes(width(), 0);
    // flip() swaps whatever it finds, so calling it on an open lower half would close it.
    if (lowerCollapsed) lowerCollapsed = flip();
  } else {
    // The run action was just switched off while the advanced one stays on, so the half is already
    // open and only the widths change.
    showPanes(0, width());
  }
}

// The mirror of the run action's slot, with the panes exchanged; a change to the opening rules has
// to be made in both.
void StatisticsGuiBasis::on_actionAdvanced_Specifications_triggered() {
  const bool run = actionRun_Specifications->isChecked();
  const bool advanced = actionAdvanced_Specifications->isChecked();
  if (run && advanced) {
    showPanes(width() / 2, width() / 2);
    actionTable_Specifications->setChecked(true);
  } else if (!run && !advanced) {
    sizeHalves(height() * 2, 0);
    showPanes(width() / 2, width() / 2);
    actionTable_Specifications->setChecked(false);
    lowerCollapsed = true;
  } else if (advanced) {
    showPanes(0, width());
    if (lowerCollapsed) lowerCollapsed = flip();
  } else {
    showPanes(width(), 0);
  }
}

// ---- run and advanced choices -------------------------------------------------------------------

void StatisticsGuiBasis::on_fileSelectCurrentIndexChanged(int index) {
  // The test for 0 matters when the list is empty: the index is then -1 and count() - 1 is -1 too,
  // which would pass for the inline entry.
  const bool inlineChosen = index >= 0 && index == comboBoxFileSelect->count() - 1;
  if (inlineChosen) {
    // A file inserted before the chosen last entry shifts its index and signals again. The enabled
    // entity list tells that inline selection is already set up, so the chosen entity survives.
    if (comboBoxEntities->isEnabled()) return;
    comboBoxEntities->clear();
    QList<TVorEntity*> selectable;
    if (rootEntity) collectSelectionEntities(rootEntity, &selectable);
    for (TVorEntity* entity : selectable) comboBoxEntities->addItem(QString::fromStdString(entity->name()));
  } else {
    comboBoxEntities->clear();
    entityCode->clear();
  }
  comboBoxEntities->setEnabled(inlineChosen);
  entityCode->setEnabled(inlineChosen);
  inlineLabel->setEnabled(inlineChosen);
  // A selection file and an inline selection exclude each other, so the file button rests until
  // another entry is chosen.
  btnOpenGeoFile->setEnabled(!inlineChosen);
}

void StatisticsGuiBasis::on_btnOpenGeoFile_clicked() {
  auto* chooser = new VortabxSelectorFile(QString());
  // The chooser has no parent, so closing is what frees it. That is why the branch below calls
  // close() although the chooser was not shown.
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  chooser->setFilter(tr("VorX Selection Files (*.json)") + ";;" + tr("All Files (*)"));
  // Connected ahead of the branch, so that a file signalled on either path reaches the list.
  connect(chooser, &VortabxSelectorFile::selectionFile, this, &StatisticsGuiBasis::on_GeographicSelectionFileAccepted);
  if (TfrmProject::openedFileKind() != 0) {
    chooser->locateSelectionFiles();
    chooser->close();
    return;
  }
  chooser->setDirectories(TfrmProject::selectionDirLabels(), TfrmProject::selectionDirLocations(), "selection");
  chooser->show();
}

// The file takes the inline entry's old place and pushes it back by one. With ALL and INLINE, last
// is 1; after the insertion the file stands at 1, which is then chosen, and INLINE at 2.
void StatisticsGuiBasis::on_GeographicSelectionFileAccepted(const QString& filePath) {
  const int last = comboBoxFileSelect->count() - 1;
  comboBoxFileSelect->insertItem(last, filePath);
  comboBoxFileSelect->setCurrentIndex(last);
}

// Going back to entry 0 runs the index slot, which clears and greys the inline fields and frees
// the file button. The files chosen earlier stay in the list.
void StatisticsGuiBasis::on_clearAreaSelectionBtn_clicked() { comboBoxFileSelect->setCurrentIndex(0); }
void StatisticsGuiBasis::on_deleteFilterBtn_clicked() { universalFilterInput->clear(); }
void StatisticsGuiBasis::on_deleteWeightSpecBtn_clicked() { weightInput->clear(); }
void StatisticsGuiBasis::on_deleteTallySpecBtn_clicked() { tallyInput->clear(); }

// Only the access changes; a typed weight stays in its field and is there again when the specific
// weight is chosen once more.
void StatisticsGuiBasis::on_weightChoiceClicked() {
  const bool specific = spcWeightRadioBtn->isChecked();
  weightInput->setEnabled(specific);
  buildWeightBtn->setEnabled(specific);
  deleteWeightSpecBtn->setEnabled(specific);
}

void StatisticsGuiBasis::on_tallyCheckBox_stateChanged(int state) {
  const bool checked = state == Qt::Checked;
  tallyInput->setEnabled(checked);
  buildTallyBtn->setEnabled(checked);
  deleteTallySpecBtn->setEnabled(checked);
}

// One builder at a time serves the filter, weight and tally fields. `edit` only provides the
// starting text; the finished expression comes back through `slot`, so signal, slot and field have
// to be chosen as a set.
void StatisticsGuiBasis::openBuilder(QLineEdit* edit, const char* signal, const char* slot) {
  if (builderIsOpen) return;
  ExpressionBuilder* builder = newExpressionBuilder(edit->text(), rootEntity);
  if (!builder) return;
  // Connected by text because each field waits for a different signal. Such names are matched at
  // run time, so a renamed signal or slot still compiles but no longer connects.
  connect(builder, signal, this, slot);
  connect(builder, SIGNAL(closeExpressionBuilder()), this, SLOT(on_ExpressionClose()));
  // Set only once a builder exists; if none was made, the buttons keep working.
  builderIsOpen = true;
  builder->show();
}

void StatisticsGuiBasis::on_buildFilterBtn_clicked() {
  openBuilder(universalFilterInput, SIGNAL(filter(QString)), SLOT(on_ExpressionFilterSave(QString)));
}
void StatisticsGuiBasis::on_buildWeightBtn_clicked() {
  openBuilder(weightInput, SIGNAL(weight(QString)), SLOT(on_ExpressionWeightSave(QString)));
}
void StatisticsGuiBasis::on_buildTallyBtn_clicked() {
  openBuilder(tallyInput, SIGNAL(tally(QString)), SLOT(on_ExpressionTallySave(QString)));
}
void StatisticsGuiBasis::on_ExpressionFilterSave(const QString& expression) { universalFilterInput->setText(expression); }
void StatisticsGuiBasis::on_ExpressionWeightSave(const QString& expression) { weightInput->setText(expression); }
void StatisticsGuiBasis::on_ExpressionTallySave(const QString& expression) { tallyInput->setText(expression); }
// The only place that lets a builder open again. Saving an expression doesn't reset the flag, so
// the builder has to send its closing signal.
void StatisticsGuiBasis::on_ExpressionClose() { builderIsOpen = false; }

// Reads the controls into plain values without changing them. The weight and tally texts are
// copied even when unused; the weight and tally settings tell whether they count.
stsprogram::RunOptions StatisticsGuiBasis::runOptions() const {
  stsprogram::RunOptions options;
  options.filter = universalFilterInput->text();
  const int index = comboBoxFileSelect->currentIndex();
  const int last = comboBoxFileSelect->count() - 1;
  // With ALL, one file and INLINE, index 2 is the inline selection, index 1 the file and index 0
  // sets neither. The second test keeps a list with a single entry or none from counting as
  // inline.
  if (index == last && index > 0) {
    options.inlineSelection = true;
    options.inlineEntity = comboBoxEntities->currentText();
    options.inlineCode = entityCode->text();
  } else if (index > 0) {
    options.selectionFile = comboBoxFileSelect->currentText();
  }
  // Automatic weight has no line here: it is what RunOptions holds when neither of these two
  // applies.
  if (spcWeightRadioBtn->isChecked() && spcWeightRadioBtn->isEnabled()) options.weight = stsprogram::Weight::Specific;
  if (noWeightRadioBtn->isChecked()) options.weight = stsprogram::Weight::None;
  options.weightText = weightInput->text();
  options.tally = tallyCheckBox->isChecked() && tallyCheckBox->isEnabled();
  options.tallyText = tallyInput->text();
  options.title = titleResult->text();
  return options;
}

// ---- requests -----------------------------------------------------------------------------------

stsprogram::Text StatisticsGuiBasis::buildProgram(const QString& key) {
  if (const QString refused = stsprogram::refusedName(placedNames()); !refused.isEmpty()) return {QString(), refused};
  return stsprogram::program(tables(key), runOptions());
}

// The base describes no tables; a window built on it has to provide them for buildProgram() to
// have something to write.
QList<stsprogram::Table> StatisticsGuiBasis::tables(const QString&) { return {}; }

QStringList StatisticsGuiBasis::placedNames() const { return fullNames(*variables); }

// The code field is enabled just while inline selection is chosen, so its state stands for that
// choice. True means the request must stop and the user has already seen the message.
bool StatisticsGuiBasis::inlineCodeMissing() const {
  if (!entityCode->isEnabled() || !entityCode->text().isEmpty()) return false;
  UtilForms::showErrorMessage(tr("Error in INLINE Selection Code"));
  return true;
}

// Stops at the first problem, so one request brings up one message: missing variables come before
// a missing inline code.
bool StatisticsGuiBasis::checkRequest(const QString& name) {
  if (variables->isEmpty()) {
    UtilForms::showErrorMessage(name + tr("requires at least one variable"));
    return false;
  }
  return !inlineCodeMissing();
}

// An empty optional means that the request was refused and the reason shown, so the callers just
// stop. It also keeps a refusal apart from a program whose text is empty.
std::optional<QString> StatisticsGuiBasis::checkedProgram(const QString& key, const QString& name) {
  if (!checkRequest(name)) return std::nullopt;
  const stsprogram::Text program = buildProgram(key);
  if (program.ok()) return program.text;
  UtilForms::showErrorMessage(program.error);
  return std::nullopt;
}

void StatisticsGuiBasis::compileRequest(const QString& key, const QString& name) {
  if (const auto program = checkedProgram(key, name)) programRunner().compileProgram(*program);
}

void StatisticsGuiBasis::runRequest(const QString& key, const QString& name) {
  if (const auto program = checkedProgram(key, name)) programRunner().execute(*program);
}

void StatisticsGuiBasis::programRequest(const QString& key, const QString& name) {
  const auto program = checkedProgram(key, name);
  if (!program) return;
  // Forgetting the last editor makes each request open a new one, so an earlier program stays on
  // screen for comparison. Without this line showProgram() would overwrite the visible editor.
  programWindow_ = nullptr;
  showProgram(*program);
}

void StatisticsGuiBasis::showProgram(const QString& text) {
  // The pointer turns null by itself when the editor is deleted, and an editor that was merely
  // hidden is replaced too. A visible one is used again.
  if (programWindow_.isNull() || !programWindow_->isVisible()) {
    // The shell may not have filled this factory; the request then ends without an editor and
    // without a message.
    if (!workbenchWindows().programEditor) return;
    programWindow_ = workbenchWindows().programEditor(QString());
    if (programWindow_.isNull()) return;
  }
  programWindow_->setProgramText(text);
  programWindow_->show();
}

void StatisticsGuiBasis::on_actionCompile_triggered() { compileRequest(keyword, windowName); }
void StatisticsGuiBasis::on_actionRun_triggered() { runRequest(keyword, windowName); }
void StatisticsGuiBasis::on_action_Programming_triggered() { programRequest(keyword, windowName); }

// ---- list helpers -------------------------------------------------------------------------------

void StatisticsGuiBasis::replaceModel(QAbstractItemView* view, QAbstractItemModel* model) {
  QAbstractItemModel* old = view->model();
  view->setModel(model);
  // Later: the old model may be announcing the rows of a drop that installs the new one.
  if (old && old != model && old->parent() == this) old->deleteLater();
}

// The model works on the caller's list and not on a copy, so the list has to outlive it. With this
// window as parent, replaceModel() can delete the model at the next change.
void StatisticsGuiBasis::setVariablesModel(QAbstractItemView* view, QList<TVpVariable*>* list, bool acceptEntities) {
  replaceModel(view, new VariablesEasySpecModel(this, list, acceptEntities));
}

// Keeps a current row if there is one, else takes the row above `row`: 3 gives row 2, while 0
// stays at 0. In an empty model no such row exists and the result is an invalid index. The view
// must have a model.
QModelIndex StatisticsGuiBasis::ensureCurrentIndex(QAbstractItemView* view, int row) {
  if (view->currentIndex().isValid()) return view->currentIndex();
  view->setCurrentIndex(view->model()->index(row == 0 ? 0 : row - 1, 0));
  return view->selectionModel() ? view->selectionModel()->currentIndex() : QModelIndex();
}

// Adds the record without looking for duplicates and takes it into this window's keeping. If the
// row holds no record the list stays as it is, but the index is still returned, so the caller has
// to test it.
QModelIndex StatisticsGuiBasis::selectRowAndCollect(QAbstractItemView* view, QList<TVpVariable*>* list, int row) {
  const QModelIndex index = view->model()->index(row, 0);
  view->setCurrentIndex(index);
  if (TVpVariable* record = recordAt(index)) {
    list->append(record);
    keepRecord(record);
  }
  return index;
}

// The window becomes the record's owner. Two owning pointers made from the same plain pointer
// would delete it twice, hence the search by address first; a record may therefore be handed in
// repeatedly.
void StatisticsGuiBasis::keepRecord(TVpVariable* record) {
  for (const auto& kept : records)
    if (kept.get() == record) return;
  records.emplace_back(record);
}

// Usable only with models that store a TVpVariable in the index's internal pointer, because the
// cast can't tell other contents apart.
TVpVariable* StatisticsGuiBasis::recordAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpVariable*>(index.internalPointer()) : nullptr;
}

// False covers both an index without a record and a variable that is already listed. Unlike
// selectRowAndCollect(), this doesn't call keepRecord(), so ownership of the record stays where it
// was.
bool StatisticsGuiBasis::addUniqueVariable(const QModelIndex& index, QList<TVpVariable*>* list) {
  TVpVariable* record = recordAt(index);
  if (!record) return false;
  // The same variable, not another entity's variable of the same name.
  for (const TVpVariable* listed : *list)
    if (listed->getFullName() == record->getFullName()) return false;
  list->append(record);
  return true;
}

// Finds the record by address, not by name, and doesn't delete it. The position suits
// ensureCurrentIndex(): taking out the third entry returns 2, which then selects row 1. A record
// that isn't listed gives 0, the same as the first one, so 0 doesn't prove a removal.
int StatisticsGuiBasis::removeItem(QList<TVpVariable*>* list, const TVpVariable* variable) {
  const int pos = list->indexOf(const_cast<TVpVariable*>(variable));
  if (pos < 0) return 0;
  list->removeAt(pos);
  return pos;
}

// Keeps the list's order and repeats; the list must not hold null records.
QStringList StatisticsGuiBasis::fullNames(const QList<TVpVariable*>& list) {
  QStringList names;
  for (const TVpVariable* record : list) names << record->getFullName();
  return names;
}

void StatisticsGuiBasis::showVariableProperties(TVpVariable* variable) {
  // Entity records travel in the same type as variables, so they have to be sorted out before the
  // panel treats one as a variable.
  if (!variable || DragPayloadReader::isEntityRecord(*variable)) return;
  MainWindow* main = nullptr;
  // The direct parent need not be the main window, so the search climbs until it meets one or runs
  // out of parents.
  for (QWidget* widget = parentWidget(); widget && !main; widget = widget->parentWidget())
    main = qobject_cast<MainWindow*>(widget);
  // The panel is filled only while it is docked in the main window; otherwise the call does
  // nothing.
  if (!main || !main->infoPanel() || !main->hasDockWidget(main->infoPanel()->objectName())) return;
  main->infoPanel()->setTitleText(variable->getFullName());
  main->infoPanel()->setVariable(variable);
  main->infoPanel()->setKind("Variable");
}
