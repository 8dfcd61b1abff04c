/*
 * Builds the Dictionary page's buttons and passes their clicks on as signals; it opens and saves
 * nothing itself. A recent file leaves through dictionaryFile with its path alone, a file picked
 * in the dialog through readingDictionary with path and suffix. The state of Save is driven from
 * outside through on_enableSaveButton.
 */
#include "dictionary_tool_bar.h"

#include <exception>

#include "app_settings.h"
#include "button_menus.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "ribbon_page.h"

DictionaryToolBar::DictionaryToolBar(tt::Page* page, bool enabled) : QWidget(page) {
  ribbonpage::hideOn(this);
  const QString stored = appSettings().getStoredValue("openedDictionary", "dictionary", QString()).toString();
  // With nothing stored, the split gives one empty part, which the menu removes, so Open simply
  // has no recent entries.
  menu_ = new OpenDictionaryButtonMenu(this, stored.split("*"));
  connect(menu_, &OpenDictionaryButtonMenu::dictionarySelected, this, &DictionaryToolBar::on_dictionaryFile);

  open_ = ribbonpage::action(this, tr("Open"), "48px-Project-open.png");
  save_ = ribbonpage::action(this, tr("Save"), "48px-Project-save.png");
  saveAs_ = ribbonpage::action(this, tr("Save As"), "48px-Project-save_as.png");
  databaseInfo_ = ribbonpage::action(this, tr("Database Info"), "48px-Dict-Database.png");
  report_ = ribbonpage::action(this, tr("Report"), "48px-Checklist.png");

  tt::Group* files = page->addGroup("");
  // MenuButtonPopup splits the button: its face triggers open_ and its arrow shows the recent
  // files.
  files->addAction(QToolButton::MenuButtonPopup, open_, menu_);
  files->addAction(QToolButton::DelayedPopup, save_);
  files->addAction(QToolButton::DelayedPopup, saveAs_);
  tt::Group* views = page->addGroup("");
  views->addAction(QToolButton::DelayedPopup, databaseInfo_);
  views->addAction(QToolButton::DelayedPopup, report_);

  // Save starts disabled whatever `enabled` says, because it depends on unsaved changes and not on
  // a dictionary being open.
  save_->setEnabled(false);
  saveAs_->setEnabled(enabled);
  databaseInfo_->setEnabled(enabled);
  report_->setEnabled(enabled);

  connect(open_, &QAction::triggered, this, &DictionaryToolBar::on_readingDictionary);
  connect(save_, &QAction::triggered, this, &DictionaryToolBar::on_saveOpenDictionary);
  connect(saveAs_, &QAction::triggered, this, &DictionaryToolBar::on_saveAsOpenDictionary);
  connect(report_, &QAction::triggered, this, &DictionaryToolBar::on_printDictionary);
  connect(databaseInfo_, &QAction::triggered, this,
          [this] { UtilForms::showNotInThisVersion(databaseInfo_->text()); });
}

void DictionaryToolBar::on_enableSaveButton(bool enabled) { save_->setEnabled(enabled); }

void DictionaryToolBar::on_dictionaryFile(const QString& path) { emit dictionaryFile(path); }

void DictionaryToolBar::on_readingDictionary() {
  // The emit lies inside the try as well: directly connected slots run within it, so a standard
  // exception from reading the file ends in this message box.
  try {
    VortabFileDialog dialog(tr("Open Dictionary"), "default_dictionary_directory");
    dialog.setFilter(fileFilter(tr("VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx)")));
    dialog.selectOpenFile(true);
    // An empty path means that no file was chosen, so nothing is emitted.
    if (dialog.getFilePath().isEmpty()) return;
    emit readingDictionary(dialog.getFilePath(), dialog.getSuffix());
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %s sending event"), error.what());
  }
}

void DictionaryToolBar::on_saveOpenDictionary() {
  // Disabled before the emit, so that a slot reacting to the signal can enable Save again; the
  // other order would undo that.
  save_->setEnabled(false);
  emit saveDictionary();
}

void DictionaryToolBar::on_saveAsOpenDictionary() { emit saveAsDictionary(); }

void DictionaryToolBar::on_printDictionary() { emit printDictionary(); }
