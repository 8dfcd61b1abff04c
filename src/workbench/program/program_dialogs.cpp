// The main window's two ways of choosing a program: a plain file dialog, or the chooser among
// the open project's program folders.

#include "file_opener.h"
#include "filedialog/vortab_file_dialog.h"
#include "process_program_spc.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"

std::unique_ptr<VortabFileDialog> ProcessProgramSPC::openProgramDialog(const QString& folder, bool inFolder) {
  auto dialog = std::make_unique<VortabFileDialog>(tr("Open Program "));
  dialog->setStartFolder(folder);
  dialog->setFilter(tr("VorX Command Set (*.spc)"));
  dialog->selectOpenFile(inFolder);
  return dialog;
}

VortabxSelectorFile* ProcessProgramSPC::programSelectorDialog(const QString& text) {
  auto* chooser = new VortabxSelectorFile(text);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  const auto kind = static_cast<OpenedFileKind>(TfrmProject::openedFileKind());
  if (kind == OpenedFileKind::LegacyProject || kind == OpenedFileKind::JsonProject)
    chooser->setFilter(tr("VorX Command Set (*.spc)") + ";;" + tr("All Files (*.*)"));
  chooser->show();
  return chooser;
}
