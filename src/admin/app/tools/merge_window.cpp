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

#include <exception>
#include <string>
#include <vector>

#include "forms/util_forms.h"
#include "tool_window_support.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

MergeWindow::MergeWindow(QWidget* parent) : DatabaseToolWindow(parent, "MergeWindow", tr("Merge Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  resize(580, 506);
  setMinimumSize(580, 440);

  QHBoxLayout* dbRow = addRow("dbGroup", tr("Databases"), "unused");
  QWidget* dbGroup = dbRow->parentWidget();
  dbGroup->setMinimumHeight(0);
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
  rows->setStretch(0, 1);
  retranslateDatabaseButtons();

  QHBoxLayout* entityRow = addRow("db3Group", tr("Pivot Entity"), "horizontalLayout_3");
  comboBoxPivoteEntity = new QComboBox(entityRow->parentWidget());
  comboBoxPivoteEntity->setObjectName("comboBoxPivoteEntity");
  comboBoxPivoteEntity->setMinimumHeight(29);
  comboBoxPivoteEntity->setStyleSheet("font-weight:normal;");
  entityRow->addWidget(comboBoxPivoteEntity);
  entityRow->addStretch();
  QPushButton* buttonLoadOutputFolder =
      addChooser(addRow("outputGrp", tr("Output Folder"), "horizontalLayout_31", true), "buttonLoadOutputFolder",
                 &lineOutputFolder, "lineOutputFolder", true);
  finishForm(false);
  findChild<QGroupBox*>("groupBoxSchema")->setObjectName("groupBoxLoadFile");

  connect(buttonAddDatabase, &QPushButton::clicked, this, &MergeWindow::on_addDatabase);
  connect(buttonDeleteDatabase, &QPushButton::clicked, this, &MergeWindow::on_deleteDatabase);
  connect(buttonLoadOutputFolder, &QPushButton::clicked, this, &MergeWindow::on_loadOutputFolder);
  connect(buttonLoadScheme, &QPushButton::clicked, this, &MergeWindow::on_loadScheme);
  connect(buttonSaveScheme, &QPushButton::clicked, this, &MergeWindow::on_saveScheme);
  connect(buttonRun, &QPushButton::clicked, this, &MergeWindow::on_run);
  connect(buttonHelp, &QPushButton::clicked, this, &MergeWindow::on_help);
}

QStringList MergeWindow::databases() const {
  QStringList paths;
  for (int row = 0; row < listDatabase->count(); ++row) paths << listDatabase->item(row)->text();
  return paths;
}

bool MergeWindow::validateInputs() {
  if (listDatabase->count() < 2) {
    UtilForms::showErrorMessage(tr("Databases size must be greater than 1"));
    return false;
  }
  if (comboBoxPivoteEntity->currentText().isEmpty()) return tooldb::showMissing("pivot entity"), false;
  if (lineOutputFolder->text().isEmpty()) return tooldb::showMissing("output folder"), false;
  return true;
}

void MergeWindow::fillPivotEntities() {
  comboBoxPivoteEntity->clear();
  for (const QString& database : databases()) {
    try {
      tooldb::appendEntityNames(comboBoxPivoteEntity, database);
    } catch (const std::exception& error) {
      UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    }
  }
  comboBoxPivoteEntity->adjustSize();
  comboBoxPivoteEntity->setCurrentIndex(comboBoxPivoteEntity->count() > 0 ? 0 : -1);
}

void MergeWindow::on_addDatabase() {
  const QString path = tooldb::selectOpenFile(this, tr("Open database"), "*.vxdb");
  if (path.isEmpty()) return;
  listDatabase->addItem(path);
  fillPivotEntities();
}

void MergeWindow::on_deleteDatabase() {
  if (QListWidgetItem* item = listDatabase->currentItem()) delete item;
  fillPivotEntities();
}

void MergeWindow::on_loadOutputFolder() {
  const QString folder = tooldb::selectFolder(this, tr("Select output folder"));
  if (!folder.isEmpty()) lineOutputFolder->setText(folder);
}

void MergeWindow::on_loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"databases", "pivotEntity", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  if (!scheme.value("databases").isArray()) return UtilForms::showErrorMessage(tr("Databases must be array"));
  const QJsonArray list = scheme.value("databases").toArray();
  if (list.size() < 2) return UtilForms::showErrorMessage(tr("Databases size must be greater than 1"));
  QStringList paths;
  for (const QJsonValue& entry : list) {
    paths << entry.toString();
    if (!tooldb::checkSchemeFile(paths.last(), ".vxdb", tr("Dictionary must be .vxdb"))) return;
  }
  const QString folder = scheme.value("outputFolder").toString();
  if (!tooldb::checkSchemeFolder(folder)) return;
  listDatabase->addItems(paths);
  lineOutputFolder->setText(folder);
  fillPivotEntities();
  const QString pivot = scheme.value("pivotEntity").toString();
  const int index = comboBoxPivoteEntity->findText(pivot, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return UtilForms::showErrorMessage(tr("Invalid pivot entity: ") + pivot);
  comboBoxPivoteEntity->setCurrentIndex(index);
}

void MergeWindow::on_saveScheme() {
  if (!validateInputs()) return;
  tooldb::saveScheme(this, QJsonObject{{"type", "merge"},
                                       {"databases", QJsonArray::fromStringList(databases())},
                                       {"pivotEntity", comboBoxPivoteEntity->currentText()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

void MergeWindow::on_run() {
  if (!validateInputs()) return;
  std::vector<std::string> paths;
  for (const QString& database : databases()) paths.push_back(database.toStdString());
  const std::string pivot = comboBoxPivoteEntity->currentText().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  runTool([&] { return vor::tools::databaseMerge(paths, pivot, folder); }, tr("Report") + " - " + tr("Merge tool"),
          tr("Merge complete"));
}

void MergeWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Merge Database"));
  setRowTitle("dbGroup", tr("Databases"));
  setRowTitle("db3Group", tr("Pivot Entity"));
  setRowTitle("outputGrp", tr("Output Folder"));
  retranslateDatabaseButtons();
}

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
