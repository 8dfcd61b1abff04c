/*
 * Turns one shared base form into the seven element-directory panels and builds the project-file
 * sections of programs, selections and maps. The constructors show or hide widgets of
 * VorProjectFeature and set the element name used by the form. A section is a JSON array with a
 * fixed order: an object of settings if the panel has them, then what appendElementDirs() adds,
 * then the recent files.
 */
#include "project_feature_tabs.h"

#include <QJsonObject>

#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "tfrm_project.h"

namespace {

// An empty list adds no entry at all, so a section never carries a key with nothing under it. With
// no recent sets, executerSection() returns an empty array.
void appendLocations(QJsonArray& section, const QStringList& list, const QString& key) {
  if (!list.isEmpty()) section.append(TfrmProject::locationList(list, key));
}

}  // namespace

ProgramsTab::ProgramsTab(QWidget* parent) : VorProjectFeature(parent) {
  cbLastProgram->show();
  setElementName(tr("program"));
}

QJsonArray ProgramsTab::programSection(const QStringList& lastPrograms) const {
  // The settings object comes first and is written even when the box is unchecked, with the value
  // false.
  QJsonArray section{QJsonObject{{"loadLastProgram", cbLastProgram->isChecked()}}};
  appendElementDirs(section);
  appendLocations(section, lastPrograms, "lastPrograms");
  return section;
}

// Static because it reads no panel: the list handed in is the whole content of the section.
QJsonArray ProgramsTab::executerSection(const QStringList& lastExecuters) {
  QJsonArray section;
  appendLocations(section, lastExecuters, "lastExecuters");
  return section;
}

SelectionsTab::SelectionsTab(QWidget* parent) : VorProjectFeature(parent) {
  widgetDefault->show();
  // The base form offers two kinds of default, a path field with a button and a combo box.
  // Selections keeps the path; table styles, graph styles and filters hide it and keep the combo
  // box.
  lbDefaultSelector->hide();
  cboxSelector->hide();
  connect(btnDefault, &QPushButton::pressed, this, &SelectionsTab::onLocateDefault);
  setElementName(tr("selection"));
}

// With the box unchecked any path passes, even an empty one. With it checked the path must be
// filled in and pass UtilFile::fileExists(). Each call overwrites errorText_, so a passing check
// also removes an older message.
bool SelectionsTab::isDefaultSelectionValid() {
  QString error;
  const QString selection = leDefaultSelection->text();
  if (cbUse->isChecked() && selection.isEmpty())
    error = tr("Selection default has to be informed because the 'Use selection default' checkbox is checked");
  else if (cbUse->isChecked() && !UtilFile::fileExists(selection))
    error += tr("Default selection directory does not exist") + "\n";
  errorText_ = error;
  return errorText_.isEmpty();
}

void SelectionsTab::onLocateDefault() {
  VortabFileDialog dialog(tr("Locate Selection Files"), "default_outside_directory");
  dialog.setFilter("VorX " + tr("Selection files") + " (*.json)");
  dialog.selectOpenFile(true);
  // An empty path from the dialog leaves the field alone instead of wiping the present default.
  if (!dialog.getFilePath().isEmpty()) leDefaultSelection->setText(dialog.getFilePath());
}

QJsonArray SelectionsTab::selectionSection(const QStringList& lastSelections) const {
  // The path is written whether or not the box is checked, so switching the default off does not
  // drop it from the file.
  QJsonArray section{
      QJsonObject{{"useSelection", cbUse->isChecked()}, {"defaultSelection", leDefaultSelection->text()}}};
  appendElementDirs(section);
  appendLocations(section, lastSelections, "lastSelections");
  return section;
}

MapsTab::MapsTab(QWidget* parent) : VorProjectFeature(parent) { setElementName(tr("map")); }

QJsonArray MapsTab::mapSection(const QStringList& lastMaps) const {
  // Maps has no settings, so unlike programs and selections no leading object is written.
  QJsonArray section;
  appendElementDirs(section);
  appendLocations(section, lastMaps, "lastMaps");
  return section;
}

TableStyleTab::TableStyleTab(QWidget* parent) : VorProjectFeature(parent) {
  btnEdit->show();
  widgetDefault->show();
  lbDefault->hide();
  leDefaultSelection->hide();
  btnDefault->hide();
  setElementName(tr("table style file"));
  // Qt disables child widgets along with their parent, so the controls shown above can be seen but
  // not used. Graph styles and filters do the same.
  setEnabled(false);
}

void TableStyleTab::retranslate() {
  // The base goes first so that the texts set below are the ones that stay; the other overrides
  // keep this order too.
  VorProjectFeature::retranslate();
  cbUse->setText(tr("Use Default Table Style"));
  cbUse->setToolTip(tr("Use the table style default when producing a table"));
}

GraphStyleTab::GraphStyleTab(QWidget* parent) : VorProjectFeature(parent) {
  btnEdit->show();
  widgetDefault->show();
  lbDefault->hide();
  leDefaultSelection->hide();
  btnDefault->hide();
  setElementName(tr("graph style file"));
  setEnabled(false);
}

void GraphStyleTab::retranslate() {
  VorProjectFeature::retranslate();
  cbUse->setText(tr("Use Default Graph Style"));
  cbUse->setToolTip(tr("Use the graph style default when producing a graph"));
  lbDefaultSelector->setText(tr("Graph Style Default"));
}

FiltersTab::FiltersTab(QWidget* parent) : VorProjectFeature(parent) {
  btnBuilder->show();
  widgetDefault->show();
  // A filter row holds an expression rather than a file location, as the column titles in
  // retranslate() show, so there is nothing to locate.
  btnLocate->hide();
  lbDefault->hide();
  leDefaultSelection->hide();
  btnDefault->hide();
  {
    // The first item added to an empty combo box becomes current and sends a change signal. The
    // blocker keeps that from looking like a user's choice, and the inner braces end it right
    // after.
    const QSignalBlocker quiet(cboxSelector);
    cboxSelector->addItem(tr("None"));
  }
  setElementName(tr("filter"));
  setEnabled(false);
}

void FiltersTab::retranslate() {
  VorProjectFeature::retranslate();
  tableWidget->setToolTip(tr("Label (free text) and expression of filters to be associated with the project"));
  tableWidget->setHorizontalHeaderLabels({tr("Reference"), tr("Expression")});
  cbUse->setText(tr("Use Default Filter"));
  cbUse->setToolTip(tr("Use the default Filter when calling a new program or the Easies"));
  lbDefaultSelector->setText(tr("Default Filter"));
  cboxSelector->setToolTip(tr("Filter to be used in a new program or in the Easies"));
  // Renames the entry in place, which keeps the current choice. Entry 0 must stay the "None" item,
  // and the count test covers a call made before it is added.
  if (cboxSelector->count() > 0) cboxSelector->setItemText(0, tr("None"));
}

DocumentationProTab::DocumentationProTab(QWidget* parent) : VorProjectFeature(parent) {
  setElementName(tr("documentation file"));
  setEnabled(false);
}
