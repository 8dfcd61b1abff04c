/*
 * Loads one file into the shared project state of TfrmProject. The state is cleared, the suffix
 * picks the kind, and the file then goes either through openProject or straight to the dictionary
 * hook. Both ways end by recording the kind and whether the dictionary opened, so a project counts
 * as loaded only when its dictionary did.
 */
#include "file_opener.h"

#include <QCoreApplication>

#include <exception>

#include "forms/util_forms.h"
#include "recent_projects.h"
#include "tfrm_project.h"

namespace {

// The opening is the main window's, and so are its texts.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

}  // namespace

OpenedFileKind openedFileKindOf(const QString& extension) {
  // Text without a dot is taken whole, so "json", ".json" and "old.JSON" all give "json"; an empty
  // extension ends as Unsupported.
  const QString last = extension.section('.', -1).toLower();
  if (last == "prjx") return OpenedFileKind::LegacyProject;
  if (last == "dicx") return OpenedFileKind::Dicx;
  if (last == "vxdb") return OpenedFileKind::Vxdb;
  if (last == "json") return OpenedFileKind::JsonProject;
  return OpenedFileKind::Unsupported;
}

FileOpener::FileOpener(Hooks hooks) : hooks_(std::move(hooks)) {}

void FileOpener::open(const QString& path, const QString& extension) {
  try {
    // Cleared before the kind is known, so an unsupported file also leaves the previous project
    // unloaded.
    TfrmProject::clear();
    const OpenedFileKind kind = openedFileKindOf(extension);
    switch (kind) {
      case OpenedFileKind::LegacyProject:
      case OpenedFileKind::JsonProject:
        openProject(path, kind);
        break;
      case OpenedFileKind::Dicx:
      case OpenedFileKind::Vxdb:
        TfrmProject::openDictionaryOnly(path);
        // The enum's numbers are stored as plain integers and compared as 1 and 2 in
        // file_page_actions.cpp, so they must not be renumbered.
        TfrmProject::setOpenedFileKind(static_cast<int>(kind));
        TfrmProject::setDictionaryLoaded(hooks_.openDictionary(path));
        break;
      case OpenedFileKind::Unsupported:
        UtilForms::showErrorMessage(Texts::tr("The file is not valid"));
        break;
    }
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(Texts::tr("Error %s sending event"), error.what());
  }
}

void FileOpener::openProject(const QString& path, OpenedFileKind kind) {
  // The check only gates: the reader is chosen by the suffix, so a ".json" file starting with "<"
  // still goes to the JSON reader.
  if (TfrmProject::checkProjectFile(path).isEmpty()) {
    UtilForms::showErrorMessage(Texts::tr("The project file does not exists in the selected path"));
    return;
  }
  if (kind == OpenedFileKind::LegacyProject) {
    // An empty string means success here; other text is the reason shown to the user.
    const QString refusal = hooks_.readLegacyProject(path);
    if (!refusal.isEmpty()) {
      UtilForms::showErrorMessage(Texts::tr("The project file %1 was refused: %2.").arg(path, refusal));
      return;
    }
    UtilForms::showWarningMessage(Texts::tr(
        "The prjx project extension is supported in read-only mode, if you want to make changes you must save "
        "the project in the new JSON format."));
    TfrmProject::setOpenedFileKind(static_cast<int>(kind));
    TfrmProject::setProjectLoaded(hooks_.openDictionary(TfrmProject::dictionaryPath()));
    return;
  }
  if (!TfrmProject::openJsonProject(path)) {
    RecentProjects::remove(path);
    return;
  }
  TfrmProject::setOpenedFileKind(static_cast<int>(kind));
  // The dictionary path comes from the project just read, so this must follow openJsonProject.
  TfrmProject::setProjectLoaded(hooks_.openDictionary(TfrmProject::dictionaryPath()));
}
