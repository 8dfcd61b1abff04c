/*
 * Moves project data between the open project, the panels' records and the project file. The load
 * methods build a record from TfrmProject and hand it to a panel, and from then on the panel's
 * record is what gets edited, checked and written. Saving runs through saveAs and write, which
 * settles the path, stamps the date and stores what projectObject assembles from the panels. The
 * modified flags live in those records and are cleared only after the file has been written, or
 * when the model is created.
 */
#include "vor_project_model.h"

#include <QDir>
#include <QFileInfo>

#include "app_settings.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "tfrm_project.h"

namespace {

// Pairs labels and locations by index. Lists of different length cannot be paired, so three labels
// with two locations give a record without directories. The result is never null, and callers can
// set further fields on it.
std::shared_ptr<ProjectFeatureData> directoriesOf(const QStringList& labels, const QStringList& locations) {
  auto record = std::make_shared<ProjectFeatureData>();
  if (!labels.isEmpty() && labels.size() == locations.size())
    for (int i = 0; i < labels.size(); ++i) record->directories.append(ElementDirectory{labels[i], locations[i]});
  return record;
}

}  // namespace

// The panels must already exist and hold records, because resetModified reaches into all eight at
// once.
VorProjectModel::VorProjectModel(GeneralTab* general, ProgramsTab* programs, SelectionsTab* selections, MapsTab* maps,
                                 TableStyleTab* tableStyles, GraphStyleTab* graphStyles, FiltersTab* filters,
                                 DocumentationProTab* documentation)
    : general_(general),
      programs_(programs),
      selections_(selections),
      maps_(maps),
      features_{programs, selections, maps, tableStyles, graphStyles, filters, documentation} {
  resetModified();
}

// Works the answer out from the records on each call. Only the general, programs, selections and
// maps panels count, the same ones projectObject draws on.
bool VorProjectModel::isModified() {
  modified_ = general_->data()->modified || programs_->data()->modified || selections_->data()->modified ||
              maps_->data()->modified;
  return modified_;
}

void VorProjectModel::resetModified() {
  general_->data()->modified = false;
  for (VorProjectFeature* feature : features_) feature->data()->modified = false;
  modified_ = false;
}

// Stops at the first failing check, so the user sees one message at a time. The result is read
// from errorText_, which means a panel that fails must leave a text that is not empty.
bool VorProjectModel::validate() {
  errorText_.clear();
  if (!general_->validate()) {
    errorText_ = general_->errorText();
  } else if (!programs_->isTableComplete("Programs Tab")) {
    errorText_ = programs_->errorText();
  } else if (!selections_->isTableComplete("Selections Tab")) {
    errorText_ = selections_->errorText();
  } else if (!selections_->isDefaultSelectionValid()) {
    errorText_ = selections_->errorText();
  } else if (!maps_->isTableComplete("Maps Tab")) {
    errorText_ = maps_->errorText();
  }
  return errorText_.isEmpty();
}

bool VorProjectModel::validateWorkDir() {
  errorText_.clear();
  if (!general_->validateWorkDir()) errorText_ = general_->errorText();
  return errorText_.isEmpty();
}

// With a working directory but no results directory, the results take the working directory's
// path. In the other cases the two flags say which one is empty: (true, true) for both, (true,
// false) when only the results directory is given, (false, false) for none.
void VorProjectModel::prepareDirectories() {
  const QString work = general_->workDir();
  const QString results = general_->resultsDir();
  if (!work.isEmpty() && results.isEmpty())
    general_->setResultsDirText(work);
  else
    general_->deriveDirectories(work.isEmpty(), results.isEmpty());
}

// Each panel keeps its own copy of the path and refuses to locate a directory while that copy is
// empty, so call this after the general panel's directory changes.
void VorProjectModel::propagateWorkDir() {
  for (VorProjectFeature* feature : features_) feature->setWorkDir(general_->workDir());
}

// A cancelled dialog or a failed write returns early, so the records stay marked as modified.
bool VorProjectModel::saveAs() {
  if (!write(tr("Save VorX Project file"), "default_project_directory", tr("VorX Project ") + "(*.json)")) return false;
  resetModified();
  // The project just written is offered among the recent projects at once.
  appSettings().addRecentFile(savedPath_, "openedProject", "project");
  return true;
}

// Both paths are cleaned first, so that "a/./b.json" and "a/b.json" count as the same file.
bool VorProjectModel::editsOpenProject() const {
  const QString file = general_->data()->projectFile;
  return !file.isEmpty() && TfrmProject::isProjectLoaded() &&
         QDir::cleanPath(file) == QDir::cleanPath(TfrmProject::projectFile());
}

QJsonObject VorProjectModel::projectObject() const {
  const ProjectGeneralData& g = *general_->data();
  QJsonObject project{
      {"typeFile", "project"},
      {"namePrj", g.name},
      {"label", g.label},
      {"author", g.author},
      {"created", g.created},
      {"updated", g.updated},
      {"workDir", g.workDir},
      {"resultDir", g.resultDir},
      {"dictionaries", QJsonArray{QJsonObject{{"label", g.dictionaryLabel}, {"location", g.dictionaryLocation}}}}};
  const bool recent = editsOpenProject();
  // When another project is being edited, each section gets an empty list in place of the open
  // project's recent entries.
  QJsonArray program = programs_->programSection(recent ? TfrmProject::lastPrograms() : QStringList());
  QJsonArray executer = ProgramsTab::executerSection(recent ? TfrmProject::lastExecuters() : QStringList());
  QJsonArray selection = selections_->selectionSection(recent ? TfrmProject::lastSelections() : QStringList());
  QJsonArray map = maps_->mapSection(recent ? TfrmProject::lastMaps() : QStringList());
  return *UtilFile::buildJsonFile(&project, &program, &executer, &selection, &map);
}

// Returns false if the user cancels, declines to replace a file, or the file cannot be saved;
// savedPath_ changes only on success.
bool VorProjectModel::write(const QString& title, const QString& key, const QString& filter) {
  VortabFileDialog dialog(title, key);
  dialog.setFilter(filter);
  if (!general_->workDir().isEmpty()) dialog.setStartFolder(general_->workDir());
  dialog.selectSaveFile(general_->data()->name + "-prj.json");
  const QString chosen = dialog.getFilePath();
  if (chosen.isEmpty()) return false;
  // The written name always ends in "-prj", never twice; the dialog confirmed only the name chosen.
  const QString name = dialog.getFileName();
  const int dot = static_cast<int>(name.lastIndexOf('.'));
  // Only the part before the last dot is tested: "demo-prj.json" gives "demo-prj" and is kept,
  // while "demo.json" gives "demo" and needs the suffix. A name without a dot is tested whole.
  const bool suffixed = (dot < 0 ? name : name.left(dot)).endsWith("-prj");
  const QString path = suffixed ? chosen : dialog.fileNameWithSuffix("-prj");
  if (path != chosen && QFileInfo::exists(path) &&
      !UtilForms::displayYesNoMessageBox(nullptr, tr("Confirm"),
                                         tr("The file %1 already exists. Do you want to replace it?").arg(path)))
    return false;
  // Comes after the last question, so a cancelled save leaves the date alone, and before
  // projectObject, which copies the date into the file.
  general_->stampUpdated();
  const QJsonObject project = projectObject();
  if (!UtilFile::saveJsonFile(path, &project)) return false;
  savedPath_ = path;
  return true;
}

void VorProjectModel::loadGeneral() {
  auto record = std::make_shared<ProjectGeneralData>();
  // editsOpenProject later compares this path with the open project's file.
  record->projectFile = TfrmProject::projectFile();
  record->name = TfrmProject::projectName();
  record->author = TfrmProject::author();
  record->label = TfrmProject::label();
  record->workDir = TfrmProject::workDir();
  record->created = TfrmProject::created();
  record->updated = TfrmProject::updated();
  record->resultDir = TfrmProject::resultDir();
  record->dictionaryLocation = TfrmProject::dictionaryPath();
  record->dictionaryLabel = TfrmProject::dictionaryLabel();
  general_->setData(record);
}

void VorProjectModel::loadPrograms() {
  auto record = directoriesOf(TfrmProject::programDirLabels(), TfrmProject::programDirLocations());
  // Set before setData, which copies the flag into the check box.
  record->loadLastProgram = TfrmProject::loadLastProgram();
  programs_->setData(record);
  // The first recent entry becomes the last program; with an empty list the earlier value stays.
  if (!TfrmProject::lastPrograms().isEmpty()) TfrmProject::setLastProgram(TfrmProject::lastPrograms().first());
}

void VorProjectModel::loadSelections() {
  auto record = directoriesOf(TfrmProject::selectionDirLabels(), TfrmProject::selectionDirLocations());
  record->useDefault = TfrmProject::useSelection();
  record->defaultValue = TfrmProject::defaultSelection();
  selections_->setData(record);
  if (!TfrmProject::lastSelections().isEmpty()) TfrmProject::setLastSelection(TfrmProject::lastSelections().first());
}

void VorProjectModel::loadMaps() {
  maps_->setData(directoriesOf(TfrmProject::mapDirLabels(), TfrmProject::mapDirLocations()));
  if (!TfrmProject::lastMaps().isEmpty()) TfrmProject::setLastMap(TfrmProject::lastMaps().first());
}

// The general panel goes first, since the working directory given to each feature panel is read
// back from it. Because the records are shared, edits and cleared modified flags here show in the
// other model too.
void VorProjectModel::showRecordsOf(const VorProjectModel& other) {
  general_->setData(other.general_->data());
  for (size_t i = 0; i < features_.size(); ++i) {
    features_[i]->setData(other.features_[i]->data());
    features_[i]->setWorkDir(general_->workDir());
  }
}
