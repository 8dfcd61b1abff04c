/*
 * Builds the merge tool's form: a list of database paths the user edits, then the pivot entity,
 * output folder, scheme and run rows. The list widget is the one store of the paths, and
 * `databases` reads it back whenever they are needed. Each change to the list is followed by a
 * refill of the pivot entities, so what is offered follows the files listed. Saving and running go
 * through `validateInputs`, while loading a scheme makes its own checks before it touches a
 * widget.
 */
#include "merge_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "forms/util_forms.h"
#include "tool_window_support.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

MergeWindow::MergeWindow(QWidget* parent) : DatabaseToolWindow(parent, "MergeWindow", tr("Merge Database")) {
  // Closing destroys the window, so it must be created with `new`, and a plain pointer to it must
  // not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(580, 506);
  setMinimumSize(580, 440);

  QHBoxLayout* dbRow = addRow("dbGroup", tr("Databases"), "unused");
  QWidget* dbGroup = dbRow->parentWidget();
  dbGroup->setMinimumHeight(0);
  // A widget holds one layout at a time: the horizontal one from `addRow` has to go before the
  // vertical one can be set on the same box. The box is read from it first, since `dbRow` is
  // unusable from here on.
  delete dbRow;
  auto* dbLayout = new QVBoxLayout(dbGroup);
  dbLayout->setObjectName("verticalLayout_4");
  dbLayout->setSpacing(5);
  dbLayout->setContentsMargins(5, 5, 5, 5);
  listDatabase = new QListWidget(dbGroup);
  listDatabase->setObjectName("listDatabase");
  listDatabase->setStyleSheet("font-weight:normal;");
  dbLayout->addWidget(listDatabase);
  auto* buttons = new QHBoxLayout;
  buttons->setObjectName("horizontalLayout");
  buttons->setSpacing(5);
  auto* buttonAddDatabase = new QPushButton(dbGroup);
  buttonAddDatabase->setObjectName("buttonAddDatabase");
  auto* buttonDeleteDatabase = new QPushButton(dbGroup);
  buttonDeleteDatabase->setObjectName("buttonDeleteDatabase");
  for (QPushButton* button : {buttonAddDatabase, buttonDeleteDatabase}) {
    button->setMinimumHeight(29);
    button->setStyleSheet("font-weight:normal;");
    buttons->addWidget(button);
  }
  buttons->addStretch();
  dbLayout->addLayout(buttons);
  // The database row takes the spare height, which is why `finishForm` is asked below for no
  // spacer before the run row.
  rows->setStretch(0, 1);
  // Finds the buttons by object name, so it can only run once both are named and belong to the
  // window.
  retranslateDatabaseButtons();

  addPivotEntityRow("db3Group");
  addOutputFolderRow("outputGrp", "horizontalLayout_31", true);
  finishForm(false);
  // Has to follow `finishForm`, which adds the scheme row.
  findChild<QGroupBox*>("groupBoxSchema")->setObjectName("groupBoxLoadFile");

  connect(buttonAddDatabase, &QPushButton::clicked, this, &MergeWindow::addDatabase);
  connect(buttonDeleteDatabase, &QPushButton::clicked, this, &MergeWindow::deleteDatabase);
}

QStringList MergeWindow::databases() const {
  QStringList paths;
  for (int row = 0; row < listDatabase->count(); ++row) paths << listDatabase->item(row)->text();
  return paths;
}

// Each check shows its own message, so callers just return on false. The count comes first: with
// one database listed, the pivot entity and the folder are not looked at yet.
bool MergeWindow::validateInputs() {
  if (listDatabase->count() < 2) {
    UtilForms::showErrorMessage(tr("Databases size must be greater than 1"));
    return false;
  }
  return pivotAndFolderGiven();
}

void MergeWindow::addDatabase() {
  const QString path = tooldb::selectOpenFile(this, tr("Open database"), "*.vxdb");
  // Empty when the user cancelled or when the chooser failed and has already reported it; the list
  // stays as it was.
  if (path.isEmpty()) return;
  listDatabase->addItem(path);
  // Reads the listed databases again and selects the first entity, so a pivot entity picked
  // earlier has to be picked again.
  fillPivotEntities(databases());
}

void MergeWindow::deleteDatabase() {
  // Deleting an item also takes it out of its list widget, so `databases` no longer returns it
  // below. With no current item nothing is removed.
  if (QListWidgetItem* item = listDatabase->currentItem()) delete item;
  fillPivotEntities(databases());
}

// Runs all checks on the file's content before the first widget changes, so a scheme refused for
// its keys, its databases or its folder leaves the form untouched.
void MergeWindow::loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"databases", "pivotEntity", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  if (!scheme.value("databases").isArray()) return UtilForms::showErrorMessage(tr("Databases must be array"));
  const QJsonArray list = scheme.value("databases").toArray();
  if (list.size() < 2) return UtilForms::showErrorMessage(tr("Databases size must be greater than 1"));
  QStringList paths;
  for (const QJsonValue& entry : list) {
    // An entry that is not a string turns into an empty text and fails the suffix check: for
    // ["a.vxdb", 5] the second path is "" and loading stops there.
    paths << entry.toString();
    if (!tooldb::checkSchemeFile(paths.last(), ".vxdb", tr("Dictionary must be .vxdb"))) return;
  }
  const QString folder = scheme.value("outputFolder").toString();
  if (!tooldb::checkSchemeFolder(folder)) return;
  listDatabase->addItems(paths);
  lineOutputFolder->setText(folder);
  // The entities must be listed before the scheme's pivot entity is selected, because the
  // selection looks it up in that list.
  fillPivotEntities(databases());
  selectPivotEntity(scheme.value("pivotEntity").toString());
}

void MergeWindow::saveScheme() {
  if (!validateInputs()) return;
  // `loadScheme` asks for the last three keys by these same names, so a key renamed here must be
  // renamed there too.
  tooldb::saveScheme(this, QJsonObject{{"type", "merge"},
                                       {"databases", QJsonArray::fromStringList(databases())},
                                       {"pivotEntity", comboBoxPivoteEntity->currentText()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

void MergeWindow::run() {
  if (!validateInputs()) return;
  std::vector<std::string> paths;
  for (const QString& database : databases()) paths.push_back(database.toStdString());
  const std::string pivot = comboBoxPivoteEntity->currentText().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  // The lambda borrows the local paths, pivot and folder by reference; they stay alive because
  // `runTool` returns only after the tool has.
  runTool([&] { return vor::tools::databaseMerge(paths, pivot, folder); }, tr("Report") + " - " + tr("Merge tool"),
          tr("Merge complete"));
}

void MergeWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Merge Database"));
  setRowTitle("dbGroup", tr("Databases"));
  retranslateDatabaseButtons();
}

// Called by the constructor and again on a language change. The buttons are not kept as members,
// hence the lookup by name.
void MergeWindow::retranslateDatabaseButtons() {
  // Two "..." buttons side by side would not tell which adds and which removes.
  const QList<QPair<const char*, QPair<QString, QString>>> buttons{
      {"buttonAddDatabase", {tr("Add Database..."), tr("Choose a database to add to the list")}},
      {"buttonDeleteDatabase", {tr("Remove Database"), tr("Remove the selected database from the list")}}};
  for (const auto& [name, texts] : buttons) {
    QPushButton* button = findChild<QPushButton*>(name);
    if (button == nullptr) continue;
    button->setText(texts.first);
    button->setAccessibleName(texts.first);
    button->setToolTip(texts.second);
  }
}
