#include "database_tool_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

#include "forms/util_forms.h"
#include "tools_report.h"

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setMinimumHeight(29);
  button->setStyleSheet("font-weight:normal;");
  return button;
}

QSpacerItem* stretch() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

}  // namespace

DatabaseToolWindow::DatabaseToolWindow(QWidget* parent, const QString& name, const QString& title)
    : QMainWindow(parent) {
  setObjectName(name);
  resize(580, 500);
  setMinimumSize(580, 500);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setWindowTitle(title);
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  auto* centralLayout = new QVBoxLayout(central);
  centralLayout->setObjectName("verticalLayout_3");
  tabWidget = new QTabWidget(central);
  tabWidget->setObjectName("tabWidget");
  centralLayout->addWidget(tabWidget);
  setCentralWidget(central);

  auto* execution = new QWidget;
  execution->setObjectName("tabExecution");
  auto* executionLayout = new QVBoxLayout(execution);
  executionLayout->setObjectName("verticalLayout");
  executionLayout->setContentsMargins(7, 7, 7, 7);
  rows = new QVBoxLayout;
  rows->setObjectName("verticalLayout_2");
  executionLayout->addLayout(rows);
  tabWidget->addTab(execution, tr("Execution"));

  auto* reportPage = new QWidget;
  reportPage->setObjectName("tab");
  tabWidget->addTab(reportPage, tr("Report"));
  report = new ToolsReport(nullptr);
  reportLayout = new QVBoxLayout(reportPage);
  reportLayout->addWidget(report);
  tabWidget->setTabEnabled(reportTabIndex, false);
  tabWidget->setCurrentIndex(executionTabIndex);

  auto* status = new QStatusBar(this);
  status->setObjectName("statusbar");
  setStatusBar(status);
  setWindowModality(Qt::ApplicationModal);
}

void DatabaseToolWindow::retranslate() {
  tabWidget->setTabText(executionTabIndex, tr("Execution"));
  tabWidget->setTabText(reportTabIndex, tr("Report"));
  if (buttonRun == nullptr) return;
  buttonLoadScheme->setText(tr("Load Scheme"));
  buttonSaveScheme->setText(tr("Save Scheme"));
  buttonRun->setText(tr("Run"));
  buttonHelp->setText(tr("Help"));
}

void DatabaseToolWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void DatabaseToolWindow::setRowTitle(const char* name, const QString& title) {
  if (auto* box = findChild<QGroupBox*>(name)) box->setTitle(title);
}

QHBoxLayout* DatabaseToolWindow::addRow(const char* name, const QString& title, const char* layoutName,
                                        bool tightTitle) {
  auto* box = new QGroupBox(title, tabWidget->widget(executionTabIndex));
  box->setObjectName(name);
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  box->setStyleSheet(tightTitle ? "font-weight:bold;" : "font-weight: bold;");
  box->setMinimumHeight(70);
  auto* layout = new QHBoxLayout(box);
  layout->setObjectName(layoutName);
  layout->setSpacing(5);
  layout->setContentsMargins(5, 5, 5, 5);
  rows->addWidget(box);
  return layout;
}

QPushButton* DatabaseToolWindow::addChooser(QHBoxLayout* row, const char* buttonName, QLineEdit** line,
                                            const char* lineName, bool editable) {
  QWidget* box = row->parentWidget();
  QPushButton* button = makeButton(box, buttonName, "...");
  *line = new QLineEdit(box);
  (*line)->setObjectName(lineName);
  (*line)->setStyleSheet("font-weight:normal;");
  (*line)->setEnabled(editable);
  row->addWidget(button);
  row->addWidget(*line);
  return button;
}

void DatabaseToolWindow::finishForm(bool spacerBeforeRun) {
  QWidget* page = tabWidget->widget(executionTabIndex);
  auto* scheme = new QGroupBox(page);
  scheme->setObjectName("groupBoxSchema");
  scheme->setMinimumHeight(40);
  auto* schemeLayout = new QHBoxLayout(scheme);
  schemeLayout->setObjectName("horizontalLayout_4");
  schemeLayout->setSpacing(0);
  schemeLayout->setContentsMargins(0, 0, 0, 0);
  buttonLoadScheme = makeButton(scheme, "buttonLoadScheme", tr("Load Scheme"));
  buttonLoadScheme->setAutoDefault(false);
  buttonSaveScheme = makeButton(scheme, "buttonSaveScheme", tr("Save Scheme"));
  schemeLayout->addItem(stretch());
  schemeLayout->addWidget(buttonLoadScheme);
  schemeLayout->addItem(stretch());
  schemeLayout->addWidget(buttonSaveScheme);
  schemeLayout->addItem(stretch());
  rows->addWidget(scheme);
  if (spacerBeforeRun) rows->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

  auto* run = new QGroupBox(page);
  run->setObjectName("groupBox");
  run->setMinimumHeight(40);
  auto* runLayout = new QHBoxLayout(run);
  runLayout->setObjectName("horizontalLayout_6");
  runLayout->setSpacing(0);
  runLayout->setContentsMargins(0, 0, 0, 0);
  buttonRun = makeButton(run, "buttonRun", tr("Run"));
  buttonHelp = makeButton(run, "buttonHelp", tr("Help"));
  buttonHelp->setEnabled(false);
  runLayout->addItem(stretch());
  runLayout->addWidget(buttonRun);
  runLayout->addWidget(buttonHelp);
  rows->addWidget(run);
}

void DatabaseToolWindow::runTool(const std::function<std::shared_ptr<TVorDataset>()>& tool, const QString& title,
                                 const QString& done, const std::function<void()>& after) {
  // The engine processes events while it reports progress: no second run may start meanwhile.
  QWidget* page = tabWidget->widget(executionTabIndex);
  page->setEnabled(false);
  running = true;
  // The tool's own clock, for the reports that carry no times.
  const QDateTime started = QDateTime::currentDateTime();
  std::shared_ptr<TVorDataset> result;
  QString failure;
  try {
    result = tool();
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  const QDateTime ended = QDateTime::currentDateTime();
  // The work is over: its progress goes before any message shows.
  if (after) after();
  if (failure.isEmpty()) {
    try {
      report->showReport(result, title, started, ended);
      tabWidget->setTabEnabled(reportTabIndex, true);
      tabWidget->setCurrentIndex(reportTabIndex);
      UtilForms::showInfoMessage(done);
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
    }
  }
  if (!failure.isEmpty()) UtilForms::showErrorMessage(failure);
  running = false;
  page->setEnabled(true);
}

void DatabaseToolWindow::closeEvent(QCloseEvent* event) {
  if (running) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}
