/*
 * Shows the results of a run: a tree of names on the left, and the chosen result as a grid in the
 * List tab and as a report or a notice in the Table tab. The constructor registers the outputs,
 * fills the tree, builds the display tables and shows the last tree entry. Later changes of order,
 * style or language go through rebuildTables(), which registers and builds again. `currentName_`
 * names the table on show and is what copying and the order action work on. Call clearResultView()
 * before showing another result.
 */
#include "process_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "app_settings.h"
#include "chart_entry.h"
#include "display_texts.h"
#include "display_names.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "output_file_writing.h"
#include "output_result.h"
#include "report/report_window.h"
#include "resultwindow_resources.h"
#include "result_table_builder.h"
#include "result_tree_view_context_menu.h"
#include "results_logging.h"
#include "sort_order_form.h"
#include "table_style_form.h"
#include "tfrm_project.h"
#include "tree_model.h"

namespace {

// Holds the outputs of the window constructed last, replaced by each new one. The pointers are
// borrowed; nothing here deletes them.
std::vector<TVorOutput*>& outputsOfLastWindow() {
  static std::vector<TVorOutput*> outputs;
  return outputs;
}

// The order of the four column groups, shared by all result windows and kept after a window
// closes.
std::vector<std::int32_t>& processKeyOrder() {
  static std::vector<std::int32_t> order{0, 1, 2, 3};
  return order;
}

const char* const kLabelMarkup = "<span style=\" font-size:10pt; font-weight:600;\">%1</span>";
const char* const kEmptyLine = "<html><head/><body><p><br/></p></body></html>";

QString boldLabel(const QString& text) { return QString::fromLatin1(kLabelMarkup).arg(text); }

// Translates at the time of the call, so retranslate() can build the same heading again in another
// language. The text must be marked with QT_TRANSLATE_NOOP under "ProcessTable" to be found.
QString formTitle(const char* text) {
  return QString("<html><head/><body><p><span style=\" font-size:10pt; font-weight:600;\">%1</span></p></body></html>")
      .arg(ProcessTable::tr(text));
}

// Takes items from the front until none is left. Deleting a layout item does not delete its
// widget, so widgets are deleted explicitly.
void emptyLayout(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      delete widget;
    } else if (QLayout* inner = item->layout()) {
      emptyLayout(inner);
    }
    // For a nested layout the item is the layout itself, which is why it is emptied first and
    // deleted only here.
    delete item;
  }
}

}  // namespace

ProcessTable::ProcessTable(MainWindow* mainWindow, std::vector<TVorOutput*> outputs, QWidget* parent)
    : ResultWindowFrame(parent), mainWindow_(mainWindow), outputs_(outputs), session_(TfrmProject::session()) {
  // Comes first because everything below works on the widgets it creates.
  buildForm();
  outputsOfLastWindow() = outputs;
  decimals_ = appSettings().getSetting("decimals", 2).toInt();
  // Without a stored setting the code is -1, which keeps the group separator of the interface
  // language.
  separator_ = appSettings().hasSetting("separator") ? appSettings().getSetting("separator", 0).toInt() : -1;
  styleForm_ = new tableStyleForm(this);
  sortForm_ = new sortOrderForm(this);
  connect(styleForm_, &tableStyleForm::refreshSelectedTable, this, &ProcessTable::applyTableStyle);
  connect(sortForm_, &sortOrderForm::refreshSelectedTable, this, &ProcessTable::applySortOrder);
  resultTree_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(resultTree_, &QTreeView::customContextMenuRequested, this, &ProcessTable::on_ContextMenuRequested);

  // The registry answers one name per output, repeats included; the tree and the tables both
  // number them with displayNames(), so a tree entry finds its table by text.
  const std::vector<std::string> names =
      TfrmProject::resultRegistry().registerOutputs(outputs, session_, keyOrder());
  fillResultTree(names);
  fillResultTables(names, false, false);
  // An empty tree gives an invalid index, whose empty name makes showResult() switch the List tab
  // off.
  const QModelIndex last = lastTreeIndex();
  resultTree_->setCurrentIndex(last);
  showResult(last.data().toString().toStdString());
}

std::vector<TVorOutput*> ProcessTable::runOutputs() { return outputsOfLastWindow(); }

std::vector<std::int32_t> ProcessTable::keyOrder() { return processKeyOrder(); }

// Reads one digit per position: "0132" gives {0, 1, 3, 2}. Characters past the fourth are ignored,
// and a missing or non-digit one leaves 0, so "2x" gives {2, 0, 0, 0}.
void ProcessTable::setKeyOrder(const std::string& text) {
  std::vector<std::int32_t> order(4, 0);
  for (std::size_t k = 0; k < order.size() && k < text.size(); ++k)
    if (text[k] >= '0' && text[k] <= '9') order[k] = text[k] - '0';
  processKeyOrder() = order;
}

void ProcessTable::keepProgramText(const std::string& text) { TfrmProject::resultRegistry().setSelectedResultName(text); }

// The object name is what ties the action to the rest: slots are connected by it, and
// retranslate() and showResult() look actions up by it.
QAction* ProcessTable::addExportAction(const QString& name, const QString& text, const QString& toolTip,
                                       const QString& icon) {
  auto* action = new QAction(this);
  action->setObjectName(name);
  action->setText(text);
  if (!toolTip.isEmpty()) action->setToolTip(toolTip);
  if (!icon.isEmpty()) {
    QIcon actionIcon;
    actionIcon.addFile(icon, QSize(), QIcon::Normal, QIcon::Off);
    action->setIcon(actionIcon);
  }
  return action;
}

// Object names set here are used again elsewhere, by findChild() and by the automatic slot
// connection, so renaming one means renaming its users too.
void ProcessTable::buildForm() {
  // Runs before the actions below load their icons from the ":/icons" resource paths.
  workbench_resultwindow::initResources();
  setObjectName("ProcessTable");
  setWindowTitle(tr("Results"));
  resize(866, 673);
  QAction* actionCSV = addExportAction("actionCSV", tr("CSV"), tr("CSV (Label as header)"), ":/icons/res/icons/48px-csv.png");
  QAction* actionExcel = addExportAction("actionExcel", tr("Excel"), QString(), ":/icons/res/icons/48px-xls.png");
  QAction* actionXML = addExportAction("actionXML", tr("XML"), QString(), ":/icons/res/icons/48px-xml.png");
  actionOrder_ = addExportAction("actionOrder", tr("Order"), QString(), QString());
  QAction* actionPDF = addExportAction("actionPDF", tr("PDF"), QString(), ":/icons/res/icons/48px-pdf.png");
  QAction* actionJSON = addExportAction("actionJSON", tr("JSON"), tr("JSON"), ":/icons/res/icons/48px-json.png");
  QAction* actionCSVName =
      addExportAction("actionCSVName", tr("CSV"), tr("CSV (Name as header)"), ":/icons/res/icons/48px-csv-2.png");

  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  auto* verticalLayout = new QVBoxLayout(central);
  verticalLayout->setObjectName("verticalLayout");
  auto* splitter = new QSplitter(Qt::Horizontal, central);
  splitter->setObjectName("splitter");
  resultTree_ = new QTreeView(splitter);
  resultTree_->setObjectName("resultTree");
  resultTree_->setMinimumSize(201, 0);
  // Equal minimum and maximum widths pin the tree at 201 pixels, so the splitter cannot resize it.
  resultTree_->setMaximumSize(201, 16777215);
  resultTree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tabWidget_ = new QTabWidget(splitter);
  tabWidget_->setObjectName("tabWidget");
  auto* tabAnalysis = new QWidget();
  tabAnalysis->setObjectName("tabAnalysis");
  auto* verticalLayout2 = new QVBoxLayout(tabAnalysis);
  verticalLayout2->setObjectName("verticalLayout_2");
  formLayout_ = new QFormLayout();
  formLayout_->setObjectName("formLayout");
  auto* lblTitle = new QLabel(formTitle(QT_TRANSLATE_NOOP("ProcessTable", "Title")), tabAnalysis);
  lblTitle->setObjectName("lblTitle");
  lblTitleText_ = new QLabel(kEmptyLine, tabAnalysis);
  lblTitleText_->setObjectName("lblTitleText");
  auto* lblDatabase = new QLabel(formTitle(QT_TRANSLATE_NOOP("ProcessTable", "Database")), tabAnalysis);
  lblDatabase->setObjectName("lblDatabase");
  lblDatabaseText_ = new QLabel(kEmptyLine, tabAnalysis);
  lblDatabaseText_->setObjectName("lblDatabaseText");
  // Title and database must stay the first two rows of the form: removeHeaderRows() keeps exactly
  // these and drops what follows.
  formLayout_->addRow(lblTitle, lblTitleText_);
  formLayout_->addRow(lblDatabase, lblDatabaseText_);
  verticalLayout2->addLayout(formLayout_);
  tableWidget_ = new QTableWidget(tabAnalysis);
  tableWidget_->setObjectName("tableWidget");
  tableWidget_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  tableWidget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableWidget_->horizontalHeader()->setDefaultSectionSize(100);
  tableWidget_->setStyleSheet(
      "QHeaderView::section {font-weight:600; color: #FFFFFF; background-color: #3399FF; padding: 4px; "
      "font-size: 10pt; border-style: none; border-bottom: 1px solid #fffff8; border-right: 1px solid #fffff8;}"
      "QHeaderView::section:horizontal {border-top: 1px solid #fffff8;}"
      "QHeaderView::section:vertical {border-left: 1px solid #fffff8;}"
      "QTableWidget::item {background-color: #99CCFF;}");
  verticalLayout2->addWidget(tableWidget_);
  tabWidget_->addTab(tabAnalysis, tr("List"));
  tabVisual_ = new QWidget();
  tabVisual_->setObjectName("tabVisual");
  tabWidget_->addTab(tabVisual_, tr("Table"));
  tabWidget_->setCurrentIndex(0);
  verticalLayout->addWidget(splitter);
  setCentralWidget(central);

  auto* menubar = new QMenuBar(this);
  menubar->setObjectName("menubar");
  menubar->setGeometry(0, 0, 866, 25);
  QMenu* menuFile = menubar->addMenu(tr("File"));
  menuFile->setObjectName("menuFile");
  QMenu* menuExport = menuFile->addMenu(tr("Export"));
  menuExport->setObjectName("menuExport");
  QMenu* menuPreferences = menubar->addMenu(tr("Preferences"));
  menuPreferences->setObjectName("menuPreferences");
  setMenuBar(menubar);
  auto* statusbar = new QStatusBar(this);
  statusbar->setObjectName("statusbar");
  setStatusBar(statusbar);
  auto* toolBar = new QToolBar(tr("toolBar"), this);
  toolBar->setObjectName("toolBar");
  addToolBar(Qt::TopToolBarArea, toolBar);
  // One list feeds both the Export menu and the tool bar, which keeps their order alike.
  for (QAction* action : {actionCSV, actionCSVName, actionJSON, actionExcel, actionXML, actionPDF}) {
    menuExport->addAction(action);
    toolBar->addAction(action);
  }
  menuPreferences->addAction(actionOrder_);
  toolBar->addAction(actionOrder_);
  // Connects slots named on_<object>_<signal>, such as on_resultTree_clicked, to the children of
  // that name. It has to run last, as children created later would not be connected.
  QMetaObject::connectSlotsByName(this);
}

// Repeats the texts of buildForm() in the new language; a text added there needs its counterpart
// here.
void ProcessTable::retranslate() {
  setWindowTitle(tr("Results"));
  const struct {
    const char* name;
    QString text;
    QString toolTip;
  } actions[] = {{"actionCSV", tr("CSV"), tr("CSV (Label as header)")},
                 {"actionExcel", tr("Excel"), QString()},
                 {"actionXML", tr("XML"), QString()},
                 {"actionOrder", tr("Order"), QString()},
                 {"actionPDF", tr("PDF"), QString()},
                 {"actionJSON", tr("JSON"), tr("JSON")},
                 {"actionCSVName", tr("CSV"), tr("CSV (Name as header)")}};
  for (const auto& entry : actions) {
    if (auto* action = findChild<QAction*>(entry.name)) {
      action->setText(entry.text);
      // An empty tool tip in the list means that the action never got one of its own, so Qt's
      // default, taken from the text, stays in force.
      if (!entry.toolTip.isEmpty()) action->setToolTip(entry.toolTip);
    }
  }
  // These lookups are used without a null check and rely on the object names given in buildForm().
  findChild<QLabel*>("lblTitle")->setText(formTitle(QT_TRANSLATE_NOOP("ProcessTable", "Title")));
  findChild<QLabel*>("lblDatabase")->setText(formTitle(QT_TRANSLATE_NOOP("ProcessTable", "Database")));
  tabWidget_->setTabText(0, tr("List"));
  tabWidget_->setTabText(1, tr("Table"));
  findChild<QMenu*>("menuFile")->setTitle(tr("File"));
  findChild<QMenu*>("menuExport")->setTitle(tr("Export"));
  findChild<QMenu*>("menuPreferences")->setTitle(tr("Preferences"));
  findChild<QToolBar*>("toolBar")->setWindowTitle(tr("toolBar"));
  if (resultTree_->model() != nullptr) resultTree_->model()->setHeaderData(0, Qt::Horizontal, tr("Results"));
  // The tables name their columns and write their numbers in the language: they are built again,
  // and the one on show is shown again with its header rows (tally, weight, filter ...).
  if (!tables_.isEmpty()) {
    // Copied because rebuilding moves `currentName_`. With A on show out of A and B, the rebuild
    // normally ends on B, and A is then shown again.
    const QString shown = currentName_;
    // The key order is unchanged, and the two omissions are passed on so that a language change
    // does not bring hidden columns back.
    rebuildTables(false, omitNotApplicable_, omitMissing_);
    if (!shown.isEmpty() && shown != currentName_) {
      clearResultView();
      showResult(shown.toStdString());
    }
  }
}

void ProcessTable::changeEvent(QEvent* event) {
  ResultWindowFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// A view does not own its model, so the old one is deleted by hand, and only after setModel() has
// detached the view from it. On the first call there is none, and deleting null does nothing.
void ProcessTable::fillResultTree(const std::vector<std::string>& names) {
  auto* model = new TreeModel(resultTreeLines(displayNames(names)), tr("Results"), resultTree_);
  QAbstractItemModel* old = resultTree_->model();
  resultTree_->setModel(model);
  delete old;
  resultTree_->setEnabled(true);
  resultTree_->expandAll();
  resultTree_->clearSelection();
  resultTree_->setCurrentIndex(model->index(0, 0));
}

// Builds a display table for each name that has both a record and a grid. `names` holds the
// registry's names in output order, so index i means the same result in `names`, in `display` and
// in the registry.
void ProcessTable::fillResultTables(const std::vector<std::string>& names, bool omitNotApplicable, bool omitMissing) {
  // Remembered for retranslate(), which rebuilds with the same omissions.
  omitNotApplicable_ = omitNotApplicable;
  omitMissing_ = omitMissing;
  ResultRegistry& registry = TfrmProject::resultRegistry();
  const std::vector<std::string> display = displayNames(names);
  // Has an entry for every output, even those skipped below, so that a position in it is also a
  // position in `outputs_`. `tableNames_` holds only names that got a table.
  displayNames_ = display;
  tables_.clear();
  tableNames_.clear();
  records_.clear();
  grids_.clear();
  const QString database = QFileInfo(QString::fromStdString(TfrmProject::dictionaryLocation())).fileName();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A repeated name gets a grid of its own: the registry keeps one per name, the first's.
    std::shared_ptr<ResultGrid> grid;
    std::shared_ptr<OutputResult> record;
    if (registry.outputIndex(names[i]) == static_cast<int>(i)) {
      grid = registry.tableResultNamed(names[i]);
      record = registry.resultAt(static_cast<int>(i));
    } else {
      record = registry.resultAt(static_cast<int>(i));
      if (record) grid = std::shared_ptr<ResultGrid>(ResultGridBuilder().build(record.get()));
    }
    // A result lacking either part gets no table; choosing its name later takes the unknown-name
    // path of showResult().
    if (!record || !grid) continue;
    if (record->getDatabase().empty()) record->setDatabase(database.toStdString());
    // A display name starts with the registry name, so the rest is the number: "T_2" for "T"
    // leaves "_2", which also goes on the title.
    const std::string suffix = display[i].substr(names[i].size());
    // A record that already bears its display name is left alone; otherwise a second pass over it
    // would lengthen its title again.
    if (record->getName() != display[i]) {
      record->setName(display[i]);
      record->setTitle(record->getTitle() + suffix);
    }
    // The tables are built from a raw pointer to the record and refer to it as `source`, so the
    // shared pointers kept here must live as long as the tables.
    records_.push_back(record);
    grids_.push_back(grid);
    tables_.insert(QString::fromStdString(display[i]),
                   buildResultTable(decimals_, separator_, record.get(), grid->getHeaderRows(), omitNotApplicable,
                                    omitMissing));
    tableNames_.push_back(display[i]);
  }
  currentName_ = tableNames_.empty() ? QString() : QString::fromStdString(tableNames_.back());
  // Showing a result that has an output file is what writes the file, so this happens even if the
  // user never opens it. showResult() also moves `currentName_`, which leaves it on the last
  // result shown here.
  for (const std::string& name : tableNames_)
    if (ResultRegistry::hasOutfile(tables_.value(QString::fromStdString(name)).source)) showResult(name);
}

// Decides what the tabs hold. An unknown name, a result the engine has saved and one with an
// output file each end early; a result with body rows fills the grid, the header rows and the
// report.
void ProcessTable::showResult(const std::string& name) {
  lblTitleText_->setText(QString());
  lblDatabaseText_->setText(QString());
  const QString key = QString::fromStdString(name);
  // Reached for instance by a click on a stem: with "T_1" and "T_2" in the tree, the line "T" has
  // no table of its own.
  if (!tables_.contains(key)) {
    tabWidget_->setTabEnabled(0, false);
    currentName_.clear();
    return;
  }
  currentName_ = key;
  // Callers do not always clear the view first, as the loop in fillResultTables() shows, and
  // header rows would otherwise pile up.
  removeHeaderRows();
  const ResultTable table = tables_.value(key);
  // Only an area list has column names apart from its titles: other results offer one CSV.
  if (auto* byNames = findChild<QAction*>("actionCSVName")) byNames->setEnabled(table.resultType == "Arealist");
  // Stands before the early returns, so the chart menu also hears of results that show only a
  // notice.
  if (chartResultHandler()) chartResultHandler()(mainWindow_, *table.source);
  if (const std::optional<std::string> savePath = table.source->getSavePath()) {
    tabWidget_->setTabEnabled(0, false);
    showNotice(tr("Table result was exported directly on: ") + QString::fromStdString(*savePath));
    return;
  }
  // Must precede the test for an empty body, since an output file is written and reported even for
  // a table without rows.
  if (ResultRegistry::hasOutfile(table.source)) {
    showOutputFileNotice(key);
    return;
  }
  if (table.cells.empty()) return;
  tabWidget_->setTabEnabled(0, true);
  // The column count has to be set before filling, because the grid ignores items placed outside
  // its bounds.
  tableWidget_->setColumnCount(table.columnNames.size());
  fillListTable(key);
  // Widths follow the cell contents first; fitColumnTitles() then wraps the titles into these
  // widths and widens a column only where its title needs more.
  tableWidget_->resizeColumnsToContents();
  fitColumnTitles(table.columnNames);
  tableWidget_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
  tableWidget_->setHorizontalHeaderLabels(table.columnNames);
  actionOrder_->setEnabled(table.resultType != "Arealist");
  showHeaderRows(table);
  currentName_ = key;
  showReport(key);
}

// Writes the file on the first showing only and keeps the notice, success or failure, under the
// display name. Without this each click or rebuild would write again, and a file opened for
// appending would gain the same rows repeatedly.
void ProcessTable::showOutputFileNotice(const QString& name) {
  tabWidget_->setTabEnabled(0, false);
  auto notice = outputFileNotices_.find(name);
  if (notice == outputFileNotices_.end()) {
    // The position among the display names gives the engine output. A name that is not found
    // yields the length of the list, which the range check below turns away.
    const auto position = std::find(displayNames_.begin(), displayNames_.end(), name.toStdString());
    const auto index = static_cast<std::size_t>(position - displayNames_.begin());
    if (index >= outputs_.size()) return;
    notice = outputFileNotices_.emplace(name, writeOutputFile(outputs_[index], tables_, name)).first;
  }
  showNotice(notice->second);
}

// Gives the heading enough height and each column enough width for its wrapped title. The height
// only grows from column to column; clearResultView() sets it back.
void ProcessTable::fitColumnTitles(const QStringList& titles) {
  QHeaderView* header = tableWidget_->horizontalHeader();
  const QFontMetrics metrics(header->font());
  for (int column = 0; column < titles.size() && column < tableWidget_->columnCount(); ++column) {
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, tableWidget_->columnWidth(column), 0), Qt::TextWordWrap, titles[column]);
    if (header->height() < bounds.height()) header->setFixedHeight(bounds.height());
    // With a title 90 wide, a column of 100 is under the 110 needed and becomes 190, while one of
    // 120 stays as it is.
    if (tableWidget_->columnWidth(column) < bounds.width() + 20)
      tableWidget_->setColumnWidth(column, bounds.width() + 100);
  }
}

// Expects the column count to be set already; it sets only the number of rows.
void ProcessTable::fillListTable(const QString& name) {
  const ResultTable table = tables_.value(name);
  // Texts and flags must come from the same variant, because the one without zeros can have other
  // rows and columns.
  const auto& texts = zerosEnabled_ ? table.cellTexts : table.cellTextsNoZeros;
  const auto& textFlags = zerosEnabled_ ? table.stringCells : table.stringCellsNoZeros;
  tableWidget_->setRowCount(static_cast<int>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t k = 0; k < texts[i].size(); ++k) {
      auto* item = new QTableWidgetItem(texts[i][k]);
      // A cell without a flag counts as a number and is aligned to the right.
      const bool isText = i < textFlags.size() && k < textFlags[i].size() && textFlags[i][k];
      item->setTextAlignment(static_cast<int>((isText ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
      tableWidget_->setItem(static_cast<int>(i), static_cast<int>(k), item);
    }
  }
  tableWidget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Puts the optional rows below title and database, so the extra rows of the previous result must
// be gone by now.
void ProcessTable::showHeaderRows(const ResultTable& table) {
  lblTitleText_->setText(table.title);
  lblDatabaseText_->setText(table.database);
  if (table.hasTally) addHeaderRow(tr("Tally"), table.tally);
  if (table.hasWeight) addHeaderRow(tr("Weight"), table.weight);
  if (table.hasFilter) addHeaderRow(tr("Filter"), table.filter);
  if (table.hasUniversalFilter) addHeaderRow(tr("Universal Filter"), table.universalFilter);
  if (table.hasSort) {
    const QString order = table.sortOrder == "Ascending" ? tr("Ascending") : tr("Descending");
    addHeaderRow(tr("Sorted (") + order + tr(") by"), table.sortVariable);
  }
  if (table.resultType != "Arealist" && table.resultType != "Tabop") {
    addHeaderField(boldLabel(vor::results::resultTypeTitle(table.resultType)), tr("   of ") + table.ofVariable);
    // The empty label lines each "by" variable up under the "of" variable.
    for (const QString& by : table.byVariables) addHeaderField(boldLabel(QString()), tr("   by ") + by);
  }
  if (table.resultType == "Arealist") {
    addHeaderRow(tr("Entity"), table.entity);
    addHeaderRow(tr("Key"), table.key);
  }
}

void ProcessTable::addHeaderRow(const QString& label, const QString& value) { addHeaderField(boldLabel(label), value); }

// Label and field pass to the form layout, and removeRow() later deletes them with their row.
void ProcessTable::addHeaderField(const QString& label, const QString& text) {
  auto* field = new QVBoxLayout();
  field->addWidget(new QLabel(text));
  formLayout_->addRow(label, field);
}

// Removes at index 2 over and over, since the rows below move up each time; rows 0 and 1 are title
// and database.
void ProcessTable::removeHeaderRows() {
  while (formLayout_->rowCount() > 2) formLayout_->removeRow(2);
}

void ProcessTable::clearTableTab() {
  // The report is among the widgets deleted below, so the pointer is reset to avoid leaving it
  // dangling.
  report_ = nullptr;
  if (QLayout* layout = tabVisual_->layout()) {
    emptyLayout(layout);
    // A widget refuses a new layout while it still has one, so the old layout itself must go, not
    // just its contents.
    delete layout;
  }
}

// `name` must be a key of `tables_`; showResult() has checked that. The report starts with the
// style choices that applyTableStyle() last stored.
void ProcessTable::showReport(const QString& name) {
  clearTableTab();
  report_ = new ReportWindow(this, name, tables_[name], defaultReportEnabled_, zerosEnabled_);
  auto* layout = new QVBoxLayout();
  layout->addWidget(report_);
  tabVisual_->setLayout(layout);
}

void ProcessTable::showNotice(const QString& text) {
  clearTableTab();
  auto* label = new QLabel(text);
  label->setObjectName("notice");
  label->setAlignment(Qt::AlignCenter);
  // Lets the user select and copy the file path out of the notice.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout();
  layout->addWidget(label);
  tabVisual_->setLayout(layout);
}

// Empties the grid, the extra header rows and the Table tab but leaves `currentName_`, so callers
// can still tell which result was on show.
void ProcessTable::clearResultView() {
  // Undoes the growth from fitColumnTitles(), which would otherwise carry the tall heading of one
  // result over to the next.
  tableWidget_->horizontalHeader()->setFixedHeight(37);
  tableWidget_->clear();
  tableWidget_->setRowCount(0);
  tableWidget_->setColumnCount(0);
  tableWidget_->clearContents();
  removeHeaderRows();
  clearTableTab();
}

// Follows the last child downwards until a row has no children, so a last stem "T" with the
// entries "T_1" and "T_2" gives "T_2".
QModelIndex ProcessTable::lastTreeIndex() const {
  QAbstractItemModel* model = resultTree_->model();
  QModelIndex index;
  if (model == nullptr) return index;
  while (model->rowCount(index) > 0) index = model->index(model->rowCount(index) - 1, 0, index);
  return index;
}

void ProcessTable::on_resultTree_clicked(const QModelIndex& index) {
  const QString name = index.data().toString();
  // A second click on the result on show does nothing, which spares rebuilding its grid and
  // report.
  if (name == currentName_) return;
  clearResultView();
  showResult(name.toStdString());
}

void ProcessTable::on_ContextMenuRequested(const QPoint& point) {
  if (!resultTree_->selectionModel() || !resultTree_->selectionModel()->hasSelection()) return;
  const QModelIndex current = resultTree_->currentIndex();
  auto* menu = new ResultTreeViewContextMenu(current.row(), current.data().toString(), tabWidget_->currentIndex());
  // popup() returns at once, so the menu must outlive this method; it deletes itself when it
  // closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  connect(menu, SIGNAL(selecTodo()), this, SLOT(on_selecTodo()));
  connect(menu, SIGNAL(deselecTodo()), this, SLOT(on_deselecTodo()));
  connect(menu, SIGNAL(copy()), this, SLOT(on_copy()));
  connect(menu, SIGNAL(map()), this, SLOT(on_map()));
  // The menu's exports reach the same slots as the tool bar actions. These text-based connections
  // are matched at run time, so a misspelt name compiles and fails only then.
  connect(menu, SIGNAL(expCSV()), this, SLOT(on_actionCSV_triggered()));
  connect(menu, SIGNAL(expExcel()), this, SLOT(on_actionExcel_triggered()));
  connect(menu, SIGNAL(expXML()), this, SLOT(on_actionXML_triggered()));
  connect(menu, SIGNAL(expPDF()), this, SLOT(on_actionPDF_triggered()));
  connect(menu, SIGNAL(expJSON()), this, SLOT(on_actionJSON_triggered()));
  menu->popup(mapToGlobal(point + QPoint(0, 30)));
}

void ProcessTable::on_selecTodo() { resultTree_->selectAll(); }

void ProcessTable::on_deselecTodo() { resultTree_->clearSelection(); }

void ProcessTable::on_map() {
  if (mainWindow_ == nullptr || !workbenchWindows().mapViewer) return;
  UtilForms::displaySubWindow(workbenchWindows().mapViewer(QString()), mainWindow_->mdiArea());
}

// Prepares the clipboard text at each change of selection, for keyPressEvent() to hand over. It
// takes the rectangle from the first to the last selected item and reads the raw cells, so copied
// numbers are neither rounded nor grouped.
void ProcessTable::on_tableWidget_itemSelectionChanged() {
  const QList<QTableWidgetItem*> selected = tableWidget_->selectedItems();
  if (selected.isEmpty() || !tables_.contains(currentName_)) {
    copyText_.clear();
    return;
  }
  const ResultTable& table = tables_[currentName_];
  // Has to match the variant that fillListTable() put on screen, or the row and column numbers
  // would point at other cells.
  const auto& cells = zerosEnabled_ ? table.cells : table.cellsNoZeros;
  const int firstRow = selected.first()->row();
  const int firstColumn = selected.first()->column();
  const int lastRow = selected.last()->row();
  const int lastColumn = selected.last()->column();
  QString text;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const bool inside = static_cast<std::size_t>(row) < cells.size() &&
                          static_cast<std::size_t>(column) < cells[static_cast<std::size_t>(row)].size();
      if (inside)
        text += QString::fromStdString(cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
      // Written even for a position outside the body, to keep the columns aligned. The last tab of
      // each row and the last line break are cut off, so two rows of two give "a\tb\nc\td".
      text += '\t';
    }
    text.chop(1);
    text += '\n';
  }
  text.chop(1);
  copyText_ = text;
}

void ProcessTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(copyText_);
    event->accept();
    return;
  }
  ResultWindowFrame::keyPressEvent(event);
}

// The view is emptied while the window still stands, and listeners hear of the closing only after
// that.
void ProcessTable::closeEvent(QCloseEvent* event) {
  clearResultView();
  event->accept();
  emit closeWindow();
}

// Offers the form that suits the result on show: the simple sort form for type 0 with one row key
// or another type with two, the style form for the rest, and none for type 5.
void ProcessTable::on_actionOrder_triggered() {
  // The form fits the result on screen.
  if (!tables_.contains(currentName_)) return;
  const OutputResult* record = tables_.value(currentName_).source;
  const std::size_t keys = record->getRowKeys().size();
  if (record->getType() == 5) return;
  if ((record->getType() == 0 && keys == 1) || (record->getType() != 0 && keys == 2))
    sortForm_->show();
  else
    styleForm_->show();
}

// `keyVars` lists the column groups in their chosen order and `showedVars` tells, position by
// position, which are shown. Groups 2 and 3 are the not-applicable and missing ones, and both may
// stand anywhere.
void ProcessTable::applyTableStyle(int flag, std::vector<std::int32_t> keyVars, std::vector<bool> showedVars,
                                   bool defaultReportEnabled, bool zerosEnabled) {
  // Stored before the rebuild, because filling the grid and creating the report read both.
  defaultReportEnabled_ = defaultReportEnabled;
  zerosEnabled_ = zerosEnabled;
  std::size_t notApplicable = 0;
  std::size_t missing = 0;
  for (std::size_t k = 0; k < keyVars.size(); ++k) {
    qCDebug(lcWorkbenchResults) << "column group" << keyVars[k] << "at" << k;
    if (keyVars[k] == 2) notApplicable = k;
    if (keyVars[k] == 3) missing = k;
  }
  // A position beyond the list counts as hidden. With `keyVars` {0, 1, 3, 2} and `showedVars`
  // {true, true, false, true}, the missing group at position 2 is omitted and the not-applicable
  // one at position 3 stays.
  const auto shown = [&](std::size_t k) { return k < showedVars.size() && showedVars[k]; };
  rebuildTables(flag != 0, !shown(notApplicable), !shown(missing));
}

// Sorting brings back both groups, whatever the style form had left out before.
void ProcessTable::applySortOrder(bool flag) { rebuildTables(flag, false, false); }

// Registers the outputs again and replaces all tables, keeping the tree. A changed order must
// reach the registry before registerOutputs() runs.
void ProcessTable::rebuildTables(bool orderChanged, bool omitNotApplicable, bool omitMissing) {
  ResultRegistry& registry = TfrmProject::resultRegistry();
  if (orderChanged) registry.setOutputOrder(keyOrder());
  clearResultView();
  const std::vector<std::string> names = registry.registerOutputs(outputs_, session_, keyOrder());
  fillResultTables(names, omitNotApplicable, omitMissing);
  // fillResultTables() has moved `currentName_` meanwhile, so this does not necessarily show the
  // earlier result; retranslate() restores that one itself.
  if (!currentName_.isEmpty()) showResult(currentName_.toStdString());
}
