/*
 * Gives a file-based data source its General and Fields tabs and reloads them when the user picks
 * another file. The provider is the shared state: the General tab shows its layout file name and
 * the table its fields. A new path runs through on_PathChanged(), which reads the file, rebuilds
 * the tabs and then records the path. For the Fields tab, makeFieldsPage() must come before
 * fillFieldsTable(), which needs the table and both layouts.
 */
#include "source_file_set_properties.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "model/data_import.h"
#include "data_set_type.h"
#include "fields_table.h"
#include "model/util_strings.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "variable_file_pick_up.h"

// Group title and filter are passed untranslated; they go through tr() only when buildGeneralTab()
// uses them.
SourceFileSetProperties::SourceFileSetProperties(const QString& kind, const QString& title,
                                                 TVpDataProvider* provider, const char* fileGroupTitle,
                                                 const char* fileFilter)
    : AppProperties(kind, title), fileGroupTitle_(fileGroupTitle), fileFilter_(fileFilter) {
  kind_ = kind;
  setInitialProvider(provider);
}

// The file dialog's start folder is remembered per kind; any other kind gets an empty string.
QString SourceFileSetProperties::lastDirectory() const {
  if (kind_ == "CSPRO") return preferences_->getLastDirectoryCspro();
  if (kind_ == "SPSS") return preferences_->getLastDirectorySpss();
  if (kind_ == "STATA") return preferences_->getLastDirectoryStata();
  return QString();
}

void SourceFileSetProperties::buildGeneralTab() {
  generalPage_ = new QWidget(tabs());
  auto* type = new DataSetType(tr("Dataset Type"), generalPage_);
  type->getEtType()->setText(kind_);
  type->getEtType()->setCursorPosition(0);

  auto* pickUp = new VariableFilePickUp(tr(fileGroupTitle_), generalPage_);
  setFilePickUp(pickUp);
  const QString path = dataProvider()->getLayoutFileName();
  pickUp->getEtDataFile()->setText(path);
  pickUp->getEtDataFile()->setToolTip(path);
  // Puts the cursor at the start, so a path too long for the box shows its beginning.
  pickUp->getEtDataFile()->setCursorPosition(0);
  pickUp->getChkFileExists()->setChecked(VariableFilePickUp::namesFile(path));
  pickUp->setChosenPath(path);
  // Connected after the first fill, so that filling the box cannot reach on_PathChanged() and
  // start a read.
  connect(pickUp, &VariableFilePickUp::pathChanged, this, &SourceFileSetProperties::on_PathChanged);
  connect(pickUp, &VariableFilePickUp::propertiesChanged, this, &AppProperties::on_PropertiesChanged);
  // Qt file dialogs separate filters by ";;".
  pickUp->setOpenFilter(tr(fileFilter_) + ";;" + tr("All Files (*.*)"));
  pickUp->setStartDirectory(lastDirectory());

  auto* form = new QFormLayout(generalPage_);
  form->addRow(type);
  form->addRow(pickUp);
  tabs()->addTab(generalPage_, tr("General"));
}

// Leaves the page without a view, which setFields() makes later. The page's layout is returned so
// that a caller can put widgets above the table before filling it.
QVBoxLayout* SourceFileSetProperties::makeFieldsPage() {
  fieldsPage_ = new QWidget(tabs());
  fieldsLayout_ = new QVBoxLayout(fieldsPage_);
  fieldsTable_ = new FieldsTable(QString(), fieldsPage_);
  connect(fieldsTable_, &FieldsTable::selectedField, this, &AppProperties::on_SelectedField);
  connect(fieldsTable_, &FieldsTable::tablemsgReferedFields, this, &AppProperties::on_AppmsgReferedFields);
  tableLayout_ = new QVBoxLayout(fieldsTable_);
  return fieldsLayout_;
}

void SourceFileSetProperties::fillFieldsTable(const QString& record) {
  // setFields frees the old view, which leaves the layout by itself.
  fieldsTable_->setFields(dataProvider()->fields, record);
  // Each fill makes a new view, so it has to be put into the layout every time.
  tableLayout_->addWidget(fieldsTable_->getTableView());
  // Qt takes a widget already in a layout out before adding it again, so on a refill the table
  // stands there once, at the end.
  fieldsLayout_->addWidget(fieldsTable_);
}

void SourceFileSetProperties::buildFieldsTab() {
  makeFieldsPage();
  fillFieldsTable("*");
  tabs()->addTab(fieldsPage_, tr("Fields"));
}

void SourceFileSetProperties::refreshPathDisplay() {
  VariableFilePickUp* pickUp = filePickUp();
  // Without a pick-up box or a chosen path there is nothing to redraw. Otherwise only the box's
  // text changes; its tooltip and chosen path stay.
  if (pickUp == nullptr || pickUp->getChosenPath().isEmpty()) return;
  pickUp->getEtDataFile()->setText(UtilStrings::getBetterPathString(dataProvider()->getLayoutFileName(), width(), 10));
  pickUp->getEtDataFile()->setCursorPosition(0);
}

// The path is taken by value, so it stays valid even if the box that sent it is replaced during
// the rebuild.
void SourceFileSetProperties::on_PathChanged(QString path) {
  // Read first: a file that cannot be read changes nothing but the box.
  if (!readDataSource(makeImporter(), path)) return;
  buildTabs();
  // Comes after the rebuild because building the General tab makes a new pick-up box, and the path
  // must reach that one.
  applyChosenPath(path, kind_);
  refreshPathDisplay();
  storeSourceFile(path);
}
