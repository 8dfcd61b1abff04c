#include "append_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

#include "forms/util_forms.h"
#include "tool_window_support.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

AppendWindow::AppendWindow(QWidget* parent) : DatabaseToolWindow(parent, "AppendWindow", tr("Append Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* buttonLoadDb1 =
      addChooser(addRow("groupBoxDb1", tr("First database"), "horizontalLayout_2"), "buttonLoadDb1", &linePathDb1,
                 "linePathDb1");
  QPushButton* buttonLoadDb2 =
      addChooser(addRow("groupBoxDb2", tr("Second database"), "horizontalLayout_21"), "buttonLoadDb2", &linePathDb2,
                 "linePathDb2");
  QHBoxLayout* entityRow = addRow("groupBoxEntity", tr("Pivot Entity"), "horizontalLayout_3");
  comboBoxPivoteEntity = new QComboBox(entityRow->parentWidget());
  comboBoxPivoteEntity->setObjectName("comboBoxPivoteEntity");
  comboBoxPivoteEntity->setMinimumHeight(29);
  comboBoxPivoteEntity->setStyleSheet("font-weight:normal;");
  entityRow->addWidget(comboBoxPivoteEntity);
  entityRow->addStretch();
  QPushButton* buttonLoadOutputFolder =
      addChooser(addRow("groupBoxOutput", tr("Output Folder"), "horizontalLayout_31", true), "buttonLoadOutputFolder",
                 &lineOutputFolder, "lineOutputFolder");
  finishForm();

  connect(buttonLoadDb1, &QPushButton::clicked, this, &AppendWindow::on_loadDb1);
  connect(buttonLoadDb2, &QPushButton::clicked, this, &AppendWindow::on_loadDb2);
  connect(buttonLoadOutputFolder, &QPushButton::clicked, this, &AppendWindow::on_loadOutputFolder);
  connect(buttonLoadScheme, &QPushButton::clicked, this, &AppendWindow::on_loadScheme);
  connect(buttonSaveScheme, &QPushButton::clicked, this, &AppendWindow::on_saveScheme);
  connect(buttonRun, &QPushButton::clicked, this, &AppendWindow::on_run);
  connect(buttonHelp, &QPushButton::clicked, this, &AppendWindow::on_help);
}

bool AppendWindow::validateInputs() {
  if (linePathDb1->text().isEmpty()) return tooldb::showMissing("database 1"), false;
  if (linePathDb2->text().isEmpty()) return tooldb::showMissing("database 2"), false;
  if (comboBoxPivoteEntity->currentText().isEmpty()) return tooldb::showMissing("pivot entity"), false;
  if (lineOutputFolder->text().isEmpty()) return tooldb::showMissing("output folder"), false;
  return true;
}

void AppendWindow::fillPivotEntities() {
  comboBoxPivoteEntity->clear();
  if (!linePathDb1->text().isEmpty()) {
    try {
      tooldb::appendEntityNames(comboBoxPivoteEntity, linePathDb1->text());
    } catch (const std::exception& error) {
      UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    }
  }
  if (!linePathDb2->text().isEmpty()) {
    try {
      tooldb::appendEntityNames(comboBoxPivoteEntity, linePathDb2->text());
    } catch (const std::exception& error) {
      UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    }
  }
  comboBoxPivoteEntity->adjustSize();
  comboBoxPivoteEntity->setCurrentIndex(comboBoxPivoteEntity->count() > 0 ? 0 : -1);
}

void AppendWindow::on_loadDb1() {
  const QString path = tooldb::selectOpenFile(this, tr("Open database"), "(*.vxdb)");
  if (path.isEmpty()) return;
  linePathDb1->setText(path);
  fillPivotEntities();
}

void AppendWindow::on_loadDb2() {
  const QString path = tooldb::selectOpenFile(this, tr("Open database"), "(*.vxdb)");
  if (path.isEmpty()) return;
  linePathDb2->setText(path);
  fillPivotEntities();
}

void AppendWindow::on_loadOutputFolder() {
  const QString folder = tooldb::selectFolder(this, tr("Select output folder"));
  if (!folder.isEmpty()) lineOutputFolder->setText(folder);
}

void AppendWindow::on_loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"database1", "database2", "pivotEntity", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  const QString database1 = scheme.value("database1").toString();
  const QString database2 = scheme.value("database2").toString();
  const QString folder = scheme.value("outputFolder").toString();
  for (const QString& database : {database1, database2}) {
    if (!tooldb::checkSchemeFile(database, ".vxdb", tr("Dictionary must be .vxdb"))) return;
  }
  if (!tooldb::checkSchemeFolder(folder)) return;
  linePathDb1->setText(database1);
  linePathDb2->setText(database2);
  lineOutputFolder->setText(folder);
  fillPivotEntities();
  const QString pivot = scheme.value("pivotEntity").toString();
  const int index = comboBoxPivoteEntity->findText(pivot, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return UtilForms::showErrorMessage(tr("Invalid pivot entity: ") + pivot);
  comboBoxPivoteEntity->setCurrentIndex(index);
}

void AppendWindow::on_saveScheme() {
  if (!validateInputs()) return;
  tooldb::saveScheme(this, QJsonObject{{"type", "append"},
                                       {"database1", linePathDb1->text()},
                                       {"database2", linePathDb2->text()},
                                       {"pivotEntity", comboBoxPivoteEntity->currentText()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

void AppendWindow::on_run() {
  if (!validateInputs()) return;
  const std::string database1 = linePathDb1->text().toStdString();
  const std::string database2 = linePathDb2->text().toStdString();
  const std::string pivot = comboBoxPivoteEntity->currentText().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  runTool([&] { return vor::tools::databaseAppend(database1, database2, pivot, folder); },
          tr("Report") + " - " + tr("Append tool"), tr("Append complete"));
}

void AppendWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Append Database"));
  setRowTitle("groupBoxDb1", tr("First database"));
  setRowTitle("groupBoxDb2", tr("Second database"));
  setRowTitle("groupBoxEntity", tr("Pivot Entity"));
  setRowTitle("groupBoxOutput", tr("Output Folder"));
}
