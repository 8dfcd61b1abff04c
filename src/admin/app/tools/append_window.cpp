/*
 * Collects two databases, a pivot entity and an output folder and runs databaseAppend on them. The
 * base class supplies the shared rows, the buttons and the report page, and its buttons call the
 * overrides here. The pivot list is refilled from both files whenever a path is chosen or a scheme
 * is loaded, so a pivot can be selected only after the paths are set. Running and saving a scheme
 * share one check of the inputs.
 */
#include "append_window.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

#include "tool_window_support.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

AppendWindow::AppendWindow(QWidget* parent) : DatabaseToolWindow(parent, "AppendWindow", tr("Append Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  // addChooser stores the new line edit in the member whose address it receives, so both members
  // are set before a click can use them.
  QPushButton* buttonLoadDb1 =
      addChooser(addRow("groupBoxDb1", tr("First database"), "horizontalLayout_2"), "buttonLoadDb1", &linePathDb1,
                 "linePathDb1");
  QPushButton* buttonLoadDb2 =
      addChooser(addRow("groupBoxDb2", tr("Second database"), "horizontalLayout_21"), "buttonLoadDb2", &linePathDb2,
                 "linePathDb2");
  addPivotEntityRow("groupBoxEntity");
  addOutputFolderRow("groupBoxOutput", "horizontalLayout_31");
  finishForm();
  connect(buttonLoadDb1, &QPushButton::clicked, this, [this] { chooseDatabase(linePathDb1); });
  connect(buttonLoadDb2, &QPushButton::clicked, this, [this] { chooseDatabase(linePathDb2); });
}

bool AppendWindow::validateInputs() {
  // The comma shows the message first and then yields false as the return value.
  if (linePathDb1->text().isEmpty()) return tooldb::showMissing(tr("database 1")), false;
  if (linePathDb2->text().isEmpty()) return tooldb::showMissing(tr("database 2")), false;
  return pivotAndFolderGiven();
}

// Empty lines are skipped, so one chosen database is enough to fill the list. The refill also
// moves the pivot choice back to the first entry.
void AppendWindow::refreshPivotEntities() {
  QStringList databases;
  for (const QLineEdit* line : {linePathDb1, linePathDb2})
    if (!line->text().isEmpty()) databases << line->text();
  DatabaseToolWindow::fillPivotEntities(databases);
}

void AppendWindow::chooseDatabase(QLineEdit* line) {
  const QString path = tooldb::selectOpenFile(this, tr("Open database"), "(*.vxdb)");
  if (path.isEmpty()) return;
  line->setText(path);
  refreshPivotEntities();
}

void AppendWindow::loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"database1", "database2", "pivotEntity", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  const QString database1 = scheme.value("database1").toString();
  const QString database2 = scheme.value("database2").toString();
  const QString folder = scheme.value("outputFolder").toString();
  // Paths and folder are checked before a line edit changes, so a scheme refused here leaves the
  // form as it was. The pivot is looked up last, because its list comes from the new databases.
  for (const QString& database : {database1, database2}) {
    if (!tooldb::checkSchemeFile(database, ".vxdb", tr("Dictionary must be .vxdb"))) return;
  }
  if (!tooldb::checkSchemeFolder(folder)) return;
  linePathDb1->setText(database1);
  linePathDb2->setText(database2);
  lineOutputFolder->setText(folder);
  refreshPivotEntities();
  selectPivotEntity(scheme.value("pivotEntity").toString());
}

void AppendWindow::saveScheme() {
  if (!validateInputs()) return;
  tooldb::saveScheme(this, QJsonObject{{"type", "append"},
                                       {"database1", linePathDb1->text()},
                                       {"database2", linePathDb2->text()},
                                       {"pivotEntity", comboBoxPivoteEntity->currentText()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

void AppendWindow::run() {
  if (!validateInputs()) return;
  const std::string database1 = linePathDb1->text().toStdString();
  const std::string database2 = linePathDb2->text().toStdString();
  const std::string pivot = comboBoxPivoteEntity->currentText().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  // runTool calls the lambda before it returns, so capturing the local strings by reference is
  // enough.
  runTool([&] { return vor::tools::databaseAppend(database1, database2, pivot, folder); },
          tr("Report") + " - " + tr("Append tool"), tr("Append complete"));
}

void AppendWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Append Database"));
  // The base class sets this title only for windows with a dictionary row. This window has none,
  // so both database rows are handled here.
  setRowTitle("groupBoxDb1", tr("First database"));
  setRowTitle("groupBoxDb2", tr("Second database"));
}
