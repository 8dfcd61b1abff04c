/*
 * Collects the optional save, alias and group settings of a new variable and turns them into
 * command lines. Values enter through setSaveOptions, the file dialog or typing. checkSavePanel
 * tests them and saveClauseText then writes them without testing again, so that order matters. The
 * static extract functions work the other way, cutting clauses out of an existing command, and use
 * no panel state. The save box governs the file and overwrite settings, while alias and group
 * count even when it is unchecked.
 */
#include "save_panel_tab.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app_settings.h"
#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "forms/util_forms.h"
#include "names/command_names.h"
#include "prompt/ui_prompter.h"

namespace {

// The result runs to the end of the text, not to the end of the clause. For a command ending in
// save "a.vbf" alias X, the SAVE reader returns the alias part too, and the caller has to cut it
// off.
QString fromKeyword(const QString& text, const QString& keyword) {
  const int at = defineclauses::findKeyword(text, keyword);
  return at < 0 ? QString() : text.mid(at);
}

// The engine keeps the values of a saved variable in a file of its own, never in a database file.
bool isDatabaseFile(const QString& file) {
  // Trimming and lower-casing make "Data.VXDB " count as a database file as well. Only the part
  // after the last dot decides, so "a.vxdb.vbf" is accepted.
  const QString suffix = QFileInfo(file.trimmed()).suffix().toLower();
  return suffix == "vxdb" || suffix == "vbfx";
}

}  // namespace

SavePanelTab::SavePanelTab(DefineCentralWidget* central) : QWidget(central), central_(central) {
  setObjectName("savePanelTab");
  resize(400, 208);
  auto* layout = new QGridLayout(this);
  cbSaveVariable_ = new QCheckBox(this);
  cbSaveVariable_->setObjectName("cbSaveVariable");
  auto* fileLabel = new QLabel(this);
  // This label and the two below have no member pointer. retranslate finds them by object name, so
  // the names must be set before it runs and must match the ones used there.
  fileLabel->setObjectName("lbFileName");
  leFileName_ = new QLineEdit(this);
  leFileName_->setObjectName("leFileName");
  btnSaveDlg_ = new QPushButton(this);
  btnSaveDlg_->setObjectName("btnSaveDlg");
  btnSaveDlg_->setMaximumSize(24, 24);
  cbOverride_ = new QCheckBox(this);
  cbOverride_->setObjectName("cbOverride");
  auto* aliasLabel = new QLabel(this);
  aliasLabel->setObjectName("label_2");
  leAlias_ = new QLineEdit(this);
  leAlias_->setObjectName("leAlias");
  auto* groupLabel = new QLabel(this);
  groupLabel->setObjectName("label_3");
  leGroup_ = new QLineEdit(this);
  leGroup_->setObjectName("leGroup");
  layout->addWidget(cbSaveVariable_, 0, 0, 1, 2);
  layout->addWidget(fileLabel, 1, 0);
  auto* fileRow = new QHBoxLayout();
  fileRow->addWidget(leFileName_, 1);
  fileRow->addWidget(btnSaveDlg_);
  layout->addLayout(fileRow, 1, 1);
  layout->addWidget(cbOverride_, 2, 1);
  auto* namesRow = new QHBoxLayout();
  namesRow->setSpacing(28);
  auto* aliasRow = new QHBoxLayout();
  aliasRow->addWidget(aliasLabel);
  aliasRow->addWidget(leAlias_);
  auto* groupRow = new QHBoxLayout();
  groupRow->addWidget(groupLabel);
  groupRow->addWidget(leGroup_);
  namesRow->addLayout(aliasRow);
  namesRow->addLayout(groupRow);
  layout->addLayout(namesRow, 3, 0, 1, 2);
  layout->setRowStretch(4, 1);

  // OVERWRITE belongs to a SAVE line: it is offered only while the save box is checked.
  cbOverride_->setEnabled(false);
  // toggled fires only on a change of state, which is why the overwrite box needs its explicit
  // disabled start above.
  connect(cbSaveVariable_, &QCheckBox::toggled, this, &SavePanelTab::on_saveToggled);
  connect(btnSaveDlg_, &QPushButton::clicked, this, &SavePanelTab::on_OpenSaveDialog);
  leFileName_->installEventFilter(this);
  cbSaveVariable_->installEventFilter(this);
  retranslate();
}

void SavePanelTab::on_saveToggled(bool checked) { cbOverride_->setEnabled(checked); }

// Empty arguments leave their controls untouched, so this adds to the current state and doesn't
// reset it.
void SavePanelTab::setSaveOptions(const QString& file, bool overwrite, const QString& alias, const QString& group) {
  if (!file.isEmpty()) {
    // Checking the box emits toggled, which enables the overwrite box through on_saveToggled.
    cbSaveVariable_->setChecked(true);
    // Removes every double quote, not just the outer pair. The field holds the bare path, and
    // saveClauseText passes it through stringLiteral again when writing.
    leFileName_->setText(QString(file).remove('"'));
  }
  if (overwrite) cbOverride_->setChecked(true);
  if (!alias.isEmpty()) leAlias_->setText(alias);
  if (!group.isEmpty()) leGroup_->setText(group);
}

// Tests run in order and stop at the first failure, so the user sees one message at a time. The
// file is tested only while the save box is checked.
bool SavePanelTab::checkSavePanel() {
  if (cbSaveVariable_->isChecked()) {
    const QString file = leFileName_->text();
    if (file.isEmpty()) {
      UtilForms::showErrorMessage(tr("Filename is empty"));
      return false;
    }
    if (!CommandNames::stringLiteral(file)) {
      UtilForms::showErrorMessage(tr("The text [ %1 ] cannot be written in the command").arg(file));
      return false;
    }
    if (isDatabaseFile(file)) {
      UtilForms::showErrorMessage(tr("The variable cannot be saved into the database file [ %1 ]").arg(file));
      return false;
    }
  }
  // Empty names are skipped because both clauses are optional.
  for (const QString& name : {leAlias_->text(), leGroup_->text()}) {
    if (!name.isEmpty() && !CommandNames::isPlainName(name)) {
      UtilForms::showErrorMessage(CommandNames::refusedName(name));
      return false;
    }
  }
  return true;
}

// An overwrite line appears only beneath a save line, even if its box is still checked from
// earlier. With the save box off and alias AGE2, the result is just a tab, "alias AGE2" and a
// newline.
QString SavePanelTab::saveClauseText() const {
  QString text;
  if (cbSaveVariable_->isChecked()) {
    // The fallback yields a save line with no file name; checkSavePanel refuses the texts that
    // would lead to it.
    text += "\tsave " + CommandNames::stringLiteral(leFileName_->text()).value_or(QString()) + "\n";
    if (cbOverride_->isChecked()) text += "\toverwrite\n";
  }
  if (!leAlias_->text().isEmpty()) text += "\talias " + leAlias_->text() + "\n";
  if (!leGroup_->text().isEmpty()) text += "\tgroup " + leGroup_->text() + "\n";
  return text;
}

QString SavePanelTab::extractSaveClause(const QString& text) { return fromKeyword(text, "SAVE"); }
// Unlike its neighbours it returns a fixed word, since this clause has no argument to read.
QString SavePanelTab::extractOverwriteClause(const QString& text) {
  return defineclauses::findKeyword(text, "OVERWRITE") < 0 ? QString() : QStringLiteral("overwrite");
}
QString SavePanelTab::extractAliasClause(const QString& text) { return fromKeyword(text, "ALIAS"); }
QString SavePanelTab::extractGroupClause(const QString& text) { return fromKeyword(text, "GROUP"); }

void SavePanelTab::on_OpenSaveDialog() {
  AppSettings& settings = appSettings();
  // On first use the project directory is copied into the data dictionary setting. The copy is
  // stored, so later changes to the project directory don't move this dialog's starting folder.
  if (settings.getSetting("default_datadictionary_directory").toString().isEmpty())
    settings.setSetting("default_datadictionary_directory", settings.getSetting("default_project_directory"));
  PromptFile request;
  request.parent = this;
  request.caption = tr("Save VorX data file ");
  request.folder = settings.getSetting("default_datadictionary_directory").toString();
  request.filters = tr("Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)");
  const QString chosen = uiPrompter().saveFileName(request);
  // An empty answer leaves the current file name in place.
  if (chosen.isEmpty()) return;
  // Refusing here gives the message at once and keeps the old name. checkSavePanel repeats the
  // test because a name can also be typed directly.
  if (isDatabaseFile(chosen)) {
    UtilForms::showErrorMessage(tr("The variable cannot be saved into the database file [ %1 ]").arg(chosen));
    return;
  }
  // Shows the path in the platform's style, for example with backslashes on Windows. The save box
  // is not changed here.
  leFileName_->setText(QDir::toNativeSeparators(chosen));
}

bool SavePanelTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && central_ != nullptr) {
    if (watched == leFileName_)
      central_->showHelp(
          tr("If you want to save the defined variable permanently in the database, you have to choose a file to "
             "store the variable values.\nYou can write the filename directly in the field, or use the right button "
             "to navigate and find the directory and the filename.\nThe OVERWRITE checkbox is used to prevent the "
             "system to ask for permision to rewrite the file if it already exists. "));
    else if (watched == cbSaveVariable_)
      central_->showHelp(
          tr("Check it if you want to save the defined variable into the database.\nThere is no need to save a "
             "variable, unless you are going to use it often, or in other programs,or you want that other users "
             "have access to it.\nIf you really want to store it into the database, do not forget to save the "
             "dictionary after executing the program."));
  }
  // The event still reaches the control, so hovering works as usual after the help text is shown.
  return QWidget::eventFilter(watched, event);
}

void SavePanelTab::retranslate() {
  cbSaveVariable_->setText(tr("Save variable"));
  cbSaveVariable_->setToolTip(tr("Mark to state the SAVE clause in the program"));
  // The result is used without a null test, so renaming a label in the constructor alone would
  // crash here.
  findChild<QLabel*>("lbFileName")->setText(tr("File Name"));
  leFileName_->setToolTip(tr("Filename for the output file to store the variable values"));
  btnSaveDlg_->setText(tr("..."));
  btnSaveDlg_->setToolTip(tr("Search for Output Filename"));
  cbOverride_->setText(tr("Overwrite"));
  cbOverride_->setToolTip(tr("Prevent the system asking permission to override the output file "));
  findChild<QLabel*>("label_2")->setText(tr("Alias"));
  leAlias_->setToolTip(tr(" Alias name (optional) of the new variable"));
  findChild<QLabel*>("label_3")->setText(tr("Group"));
  leGroup_->setToolTip(tr("Group name (optional) of the new variable"));
}

void SavePanelTab::changeEvent(QEvent* event) {
  // The base class handles the event first; only a language change rewrites the texts, and the
  // entered values stay.
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
