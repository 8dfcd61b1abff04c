/*
 * Builds the ribbon's drop-down menus and turns each choice into a signal or a notice. The
 * recent-file menus number their entries through a QSignalMapper, whose integer is a position in
 * files_, so the order in which that list is filled matters. RecentFileMenu creates New and Open
 * but leaves them unconnected, and its derived classes join them to their own signals. The fixed
 * menus are assembled from addEntry, for working commands, and addNotice, for entries that only
 * show a message.
 */
#include "button_menus.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QSignalMapper>

#include "app_settings.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "shell_logging.h"

namespace {

const QString kIcons = ":/icons/res/icons/";

// The menu owns the new action. Without an icon name the entry stays plain text, and no icon path
// is built.
QAction* addEntry(QMenu* menu, const QString& text, const QString& icon = QString()) {
  QAction* action = menu->addAction(text);
  if (!icon.isEmpty()) action->setIcon(UtilForms::setIcon(kIcons + icon));
  return action;
}

// An entry of a command this version does not carry: it says so, under the command's name.
void addNotice(QMenu* menu, const QString& text, const QString& icon, const QString& command) {
  // The command is captured by value because the lambda runs long after this call has returned.
  // Naming the menu as context ends the connection together with the menu.
  QObject::connect(addEntry(menu, text, icon), &QAction::triggered, menu,
                   [command] { UtilForms::showNotInThisVersion(command); });
}

}  // namespace

// Read afresh at each call, so a changed setting reaches the menus built afterwards, not those
// already open. A stored value that does not convert to a number gives 0.
int recentFilesLimit() { return appSettings().getSetting("maxLastFiles", 10).toInt(); }

// Lists the stored paths that exist, and writes the list back when an entry had to be dropped.
// `kept` collects what stays stored, `listed` the cleaned spellings already shown, and files_ the
// paths behind the entries.
OpenDictionaryButtonMenu::OpenDictionaryButtonMenu(QWidget* parent, const QStringList& stored)
    : ToolTipButtonMenu(parent, recentFilesLimit()) {
  QStringList entries = stored;
  // Splitting "a*b*" at "*" gives "a", "b" and an empty part; that last part is no path and must
  // not count as a missing file.
  if (!entries.isEmpty() && entries.last().isEmpty()) entries.removeLast();
  auto* mapper = new QSignalMapper(this);
  QStringList kept;
  QStringList listed;
  bool missing = false;
  for (int i = 0; i < entries.size(); ++i) {
    // The limit counts stored positions, not shown entries. With a limit of 10, twelve stored
    // paths and one of the first ten missing, nine are listed, while the last two are kept
    // unchecked and so survive a rewrite.
    if (i >= entryLimit()) {
      kept << entries[i];
      continue;
    }
    const QString path = QDir::toNativeSeparators(entries[i]);
    // A file written twice into the list, however spelled, is listed once.
    const QString file = QDir::cleanPath(QDir::fromNativeSeparators(entries[i]));
    // A repeat is treated like a missing file: it is skipped and also causes the rewrite.
    // "/d/./a.dicx" and "/d/a.dicx" both clean to "/d/a.dicx", so the second of them is dropped.
    if (!UtilFile::fileExists(path) || listed.contains(file)) {
      missing = true;
      continue;
    }
    listed << file;
    kept << entries[i];
    QAction* entry = addPathEntry(path);
    // The size before the append is the index this path is about to get in files_. The loop index
    // would not do: if entry 0 is missing, entry 1 is stored at position 0. The append must
    // therefore stay after this line.
    mapper->setMapping(entry, files_.size());
    connect(entry, &QAction::triggered, mapper, qOverload<>(&QSignalMapper::map));
    files_ << path;
  }
  connect(mapper, &QSignalMapper::mappedInt, this, &OpenDictionaryButtonMenu::on_optionClick);
  if (missing) {
    QString text;
    // Each path is followed by "*", the last one too, which is the form this constructor expects
    // on the next start. If nothing was kept, an empty text is stored.
    for (const QString& path : kept) text += path + "*";
    appSettings().storeRecentFiles("openedDictionary", text, "dictionary");
  }
}

void OpenDictionaryButtonMenu::on_optionClick(int i) {
  emit optionClicked(i);
  // value() gives an empty path for an index outside the list instead of failing.
  emit dictionarySelected(files_.value(i));
}

// Unlike the dictionary menu, this one neither checks that the files exist nor changes the list it
// was given.
RecentFileMenu::RecentFileMenu(QWidget* parent, const QStringList& paths)
    : ToolTipButtonMenu(parent, recentFilesLimit()), mapper_(new QSignalMapper(this)) {
  // No entry is skipped, so the number sent with optionClicked is the position both in files_ and
  // in `paths`. Entries beyond the limit are left out of fileList() as well.
  for (int i = 0; i < paths.size() && i < entryLimit(); ++i) {
    const QString path = QDir::toNativeSeparators(paths[i]);
    QAction* entry = addPathEntry(path);
    mapper_->setMapping(entry, i);
    connect(entry, &QAction::triggered, mapper_, qOverload<>(&QSignalMapper::map));
    files_ << path;
  }
  // These two actions get no mapping, so choosing them does not emit optionClicked.
  newAction_ = new QAction(UtilForms::setIcon(kIcons + "new.png"), tr("New"), this);
  openAction_ = new QAction(UtilForms::setIcon(kIcons + "48px-Document-open.png"), tr("Open"), this);
  connect(mapper_, &QSignalMapper::mappedInt, this, &RecentFileMenu::on_optionClick);
  // The separator divides recent files from New and Open, so an empty list does without it.
  if (!files_.isEmpty()) addSeparator();
  addAction(newAction_);
  addAction(openAction_);
}

void RecentFileMenu::on_optionClick(int i) { emit optionClicked(i); }

// The base constructor has already run here, so newAction_ and openAction_ exist and can be
// connected. Each signal is joined directly to a signal of this class; the sibling menus below
// differ only in the signals they name.
ProgramsButtonMenu::ProgramsButtonMenu(QWidget* parent, const QStringList& paths) : RecentFileMenu(parent, paths) {
  connect(newAction_, &QAction::triggered, this, &ProgramsButtonMenu::newCommandSet);
  connect(openAction_, &QAction::triggered, this, &ProgramsButtonMenu::openCommandSet);
}

ExecuteButtonMenu::ExecuteButtonMenu(QWidget* parent, const QStringList& paths) : RecentFileMenu(parent, paths) {
  connect(newAction_, &QAction::triggered, this, &ExecuteButtonMenu::newExecuteSet);
  connect(openAction_, &QAction::triggered, this, &ExecuteButtonMenu::openExecuteSet);
}

SelectionsButtonMenu::SelectionsButtonMenu(QWidget* parent, const QStringList& paths)
    : RecentFileMenu(parent, paths) {
  connect(newAction_, &QAction::triggered, this, &SelectionsButtonMenu::newSelection);
  connect(openAction_, &QAction::triggered, this, &SelectionsButtonMenu::openSelection);
}

MapsButtonMenu::MapsButtonMenu(QWidget* parent, const QStringList& paths) : RecentFileMenu(parent, paths) {
  connect(newAction_, &QAction::triggered, this, &MapsButtonMenu::newMap);
  connect(openAction_, &QAction::triggered, this, &MapsButtonMenu::openMap);
}

// Working entries forward their click to a signal of this class. The two style entries need none,
// because addNotice handles the click itself.
NewFileButtonMenu::NewFileButtonMenu(QWidget* parent) : QMenu(parent) {
  connect(addEntry(this, tr("Command"), "new.png"), &QAction::triggered, this, &NewFileButtonMenu::newCommandSet);
  connect(addEntry(this, tr("Execute"), "48px-New-execute.png"), &QAction::triggered, this,
          &NewFileButtonMenu::newExecuteSet);
  addSeparator();
  connect(addEntry(this, tr("Selection"), "48px-Selection.png"), &QAction::triggered, this,
          &NewFileButtonMenu::newSelection);
  addSeparator();
  connect(addEntry(this, tr("Map Composition")), &QAction::triggered, this, &NewFileButtonMenu::mapComposition);
  addSeparator();
  addNotice(this, tr("Table Style"), QString(), tr("New table style"));
  addNotice(this, tr("Graph Style"), QString(), tr("New graph style"));
}

ExistingFileButtonMenu::ExistingFileButtonMenu(QWidget* parent) : QMenu(parent) {
  connect(addEntry(this, tr("Command"), "48px-Document-open.png"), &QAction::triggered, this,
          &ExistingFileButtonMenu::openCommandSet);
  addSeparator();
  connect(addEntry(this, tr("Execute"), "48px-File-execute.png"), &QAction::triggered, this,
          &ExistingFileButtonMenu::openExecuteSet);
  addSeparator();
  connect(addEntry(this, tr("Selection"), "48px-Document-open.png"), &QAction::triggered, this,
          &ExistingFileButtonMenu::openSelection);
  addSeparator();
  // The notice repeats the entry's text here, while the style entries below pass a longer command
  // name, since "Table Style" alone would not say which command was meant.
  addNotice(this, tr("Import V+TB Map Composition"), QString(), tr("Import V+TB Map Composition"));
  connect(addEntry(this, tr("Map Composition")), &QAction::triggered, this, &ExistingFileButtonMenu::openMap);
  addSeparator();
  addNotice(this, tr("Table Style"), "48px-Document-open.png", tr("Open table style"));
  addNotice(this, tr("Graph Style"), "48px-Document-open.png", tr("Open graph style"));
}

// Both entries only show the notice, which is why the class declares no signals of its own; a
// working entry would need one.
TableStylesButtonMenu::TableStylesButtonMenu(QWidget* parent) : QMenu(parent) {
  addNotice(this, tr("New"), "new.png", tr("New table style"));
  addNotice(this, tr("Open"), "48px-Document-open.png", tr("Open table style"));
}

GraphStylesButtonMenu::GraphStylesButtonMenu(QWidget* parent) : QMenu(parent) {
  addNotice(this, tr("New"), "new.png", tr("New graph style"));
  addNotice(this, tr("Open"), "48px-Document-open.png", tr("Open graph style"));
}

// Each entry forwards its click to a signal; no value is computed here.
FunctionsButtonMenu::FunctionsButtonMenu(QWidget* parent) : QMenu(parent) {
  connect(addEntry(this, tr("Average"), "48px-Sts-Average.png"), &QAction::triggered, this,
          &FunctionsButtonMenu::average);
  connect(addEntry(this, tr("Median"), "48px-Sts-Median.png"), &QAction::triggered, this,
          &FunctionsButtonMenu::median);
  connect(addEntry(this, tr("Maximum"), "48px-Sts-Max.png"), &QAction::triggered, this,
          &FunctionsButtonMenu::maximum);
  connect(addEntry(this, tr("Minimum"), "48px-Sts-Min.png"), &QAction::triggered, this,
          &FunctionsButtonMenu::minimum);
}

NewProjectButtonMenu::NewProjectButtonMenu(QWidget* parent) : QMenu(parent) {
  connect(addEntry(this, tr("Custom")), &QAction::triggered, this, &NewProjectButtonMenu::custom);
  connect(addEntry(this, tr("Standard")), &QAction::triggered, this, &NewProjectButtonMenu::standard);
  connect(addEntry(this, tr("Wizard")), &QAction::triggered, this, &NewProjectButtonMenu::wizard);
}
