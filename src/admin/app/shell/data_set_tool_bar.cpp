/*
 * Builds the ribbon page that joins a data source to the project's dictionary and passes its
 * clicks on to the main window. The constructor creates the actions and their groups; the signals
 * of the Connect menu and a plain click on Connect end in the same onConnect slots. Those slots
 * and the lookup one ask requireDictionary first, so without a dictionary the user gets a message
 * and the window is not called.
 */
#include "data_set_tool_bar.h"

#include "business/admin_globals.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_dictionary.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"

namespace {

// A data source to show: of type CSV, or with a file.
bool hasDataSource() {
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return false;
  const Datasource* source = dictionary->getMetadataDictionary()->getDatasource();
  // A CSV source counts even while its file name is empty; an SPSS source with an empty one does
  // not.
  return source != nullptr && (source->getType() == "CSV" || !source->getFile().isEmpty());
}

}  // namespace

DataSetToolBar::DataSetToolBar(tt::Page* page, bool projectOpened, MainWindow* window)
    : QWidget(page), window_(window), projectOpened_(projectOpened) {
  // A child widget appears together with its parent unless it is hidden explicitly; this one only
  // owns the actions and receives their signals.
  hide();
  buildDataSetGroup(page);
  tt::Group* lookups = page->addGroup(QString());
  QAction* lookup = UtilForms::defineQAction(tr("Lookup Table Properties"), ":/icons/res/icons/48px-Project-preferences.png");
  lookup->setParent(this);
  connect(lookup, &QAction::triggered, this, &DataSetToolBar::onOpenLookupTable);
  lookups->addAction(QToolButton::InstantPopup, lookup);
}

void DataSetToolBar::buildDataSetGroup(tt::Page* page) {
  tt::Group* group = page->addGroup(QString());
  remove_ = UtilForms::defineQAction(tr("Remove"), ":/icons/res/icons/48px-DsdRemove.png");
  remove_->setParent(this);
  connect(remove_, &QAction::triggered, this, &DataSetToolBar::onDeleteJoinedVariables);
  group->addAction(QToolButton::InstantPopup, remove_);
  show_ = UtilForms::defineQAction(tr("Show"), ":/icons/res/icons/48px-DsdShow.png");
  show_->setParent(this);
  // Read once, while the page is built: a source connected later does not enable the action from
  // here, which is what showAction() gives access for.
  show_->setEnabled(hasDataSource());
  connect(show_, &QAction::triggered, this, &DataSetToolBar::onShowProperties);
  group->addAction(QToolButton::InstantPopup, show_);
  connect_ = UtilForms::defineQAction(tr("Connect"), ":/icons/res/icons/48px-DsdConnect.png");
  connect_->setParent(this);
  buildConnectMenu();
  // Without an open project the button is split: its face starts a CSPro connection and its arrow
  // opens the menu.
  if (!projectOpened_) {
    connect(connect_, &QAction::triggered, this, &DataSetToolBar::onConnectCsPro);
    group->addAction(QToolButton::MenuButtonPopup, connect_, menu_);
  } else {
    group->addAction(QToolButton::InstantPopup, connect_, menu_);
    // With a project open a click anywhere on the button opens the menu, but the button stays
    // disabled until lockConnect(false).
    connect_->setEnabled(false);
  }
}

void DataSetToolBar::buildConnectMenu() {
  menu_ = new ConnectButtonMenu(this);
  connect(menu_, &ConnectButtonMenu::cspro, this, &DataSetToolBar::onConnectCsPro);
  connect(menu_, &ConnectButtonMenu::csv, this, &DataSetToolBar::onConnectCSV);
  connect(menu_, &ConnectButtonMenu::spss, this, &DataSetToolBar::onConnectSPSS);
  connect(menu_, &ConnectButtonMenu::stata, this, &DataSetToolBar::onConnectSTATA);
}

void DataSetToolBar::lockConnect(bool locked) { connect_->setEnabled(!locked); }

bool DataSetToolBar::requireDictionary(const QString& message) {
  if (AdminGlobals::getDictionary() != nullptr) return true;
  UtilForms::showCustomErrorMessage("VorXAdmin", message);
  return false;
}

void DataSetToolBar::onDeleteJoinedVariables() { window_->deleteJoinedVariables(); }
void DataSetToolBar::onShowProperties() { window_->showProperties(); }

void DataSetToolBar::onOpenLookupTable() {
  if (requireDictionary(tr("Please load a dictionary."))) window_->doOpenLookupFile();
}

void DataSetToolBar::onConnectSPSS() {
  if (requireDictionary(tr("Spss - Please load a dictionary.")))
    window_->connectDataFile(tr("SPSS Files (*.sav)"), "SPSS");
}

void DataSetToolBar::onConnectCsPro() {
  if (requireDictionary(tr("CsPro - Please load a dictionary.")))
    window_->connectDataFile(tr("Dictionary Files (*.dcf)"), "CSPRO");
}

// Passes no file filter, unlike the other kinds: the window opens the CSV properties widget
// instead of asking for a data file.
void DataSetToolBar::onConnectCSV() {
  if (requireDictionary(tr("Csv - Please load a dictionary."))) window_->doOpenCsvPropertiesWidget();
}

void DataSetToolBar::onConnectSTATA() {
  if (requireDictionary(tr("Stata - Please load a dictionary.")))
    window_->connectDataFile(tr("STATA Files (*.dta)"), "STATA");
}
