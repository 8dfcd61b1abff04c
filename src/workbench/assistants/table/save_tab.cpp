/*
 * Collects the output choices for a table and its graph and turns each into a piece of command
 * text. The widgets themselves are the only state: isValid() checks them, isTableSaved() and
 * isGraphSaved() report the ticks, and tableOutput() and graphOutput() assemble the words. The
 * output methods look neither at the ticks nor for errors, so a caller has to ask for those first.
 * File names are typed or come from chooseFile(), and the event filter sends help for the control
 * under the mouse to the central widget.
 */
#include "save_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_settings.h"
#include "assistant_buttons.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/util_forms.h"
#include "names/command_names.h"
#include "quoted_text.h"
#include "table_central_widget.h"

namespace {


// The constructor passes empty texts and leaves the wording to retranslate(), which finds each
// label by this name.
QLabel* label(QWidget* parent, const QString& name, const QString& text) {
  auto* made = new QLabel(text, parent);
  made->setObjectName(name);
  return made;
}

// The file in quotes after its type (when not the default); nothing without a name.
QString quotedFile(const QComboBox* type, const QLineEdit* file) {
  // An empty name drops the type as well, so the callers can take an empty result to mean that
  // there is no output.
  if (file->text().isEmpty()) return {};
  // Tests the index, not the text, because entry 0 is shown translated. The other entries serve as
  // command words once in lower case: with XLS and out.xlsx the result is xls "out.xlsx", and with
  // the default type just "out.xlsx".
  QString text = type->currentIndex() > 0 ? type->currentText().toLower() + " " : QString();
  // A name that cannot be quoted becomes empty text here without any message; isValid() is the
  // place that reports it, so it has to run first.
  return text + CommandNames::stringLiteral(file->text()).value_or(QString());
}

}  // namespace

SaveTab::SaveTab(TableCentralWidget* central) : QWidget(central), central_(central) {
  resize(400, 300);
  auto* layout = new QVBoxLayout(this);

  auto* tableBox = new QGroupBox(this);
  tableBox->setObjectName("grBoxTable");
  auto* tableGrid = new QGridLayout(tableBox);
  cbSaveTable_ = new QCheckBox(tableBox);
  cbSaveTable_->setObjectName("cbSaveTable");
  cbTableFileType_ = new QComboBox(tableBox);
  cbTableFileType_->setObjectName("cbTableFileType");
  // Entry 0 must stay the default: quotedFile() leaves out the type for it, and retranslate()
  // rewrites its caption.
  cbTableFileType_->addItems({"default", "XLS"});
  leTableFileName_ = new QLineEdit(tableBox);
  leTableFileName_->setObjectName("leTableFileName");
  QPushButton* btnTableFileName =
      assistantIconButton(tableBox, "btnTableFileName", "48px-Document-open.png", QString());
  QPushButton* btnClearTable = assistantIconButton(tableBox, "btnClearTable", "48px-Close.png", QString());
  cbOverwriteTable_ = new QCheckBox(tableBox);
  cbOverwriteTable_->setObjectName("cbOverwriteTable");
  tableGrid->addWidget(cbSaveTable_, 0, 0);
  tableGrid->addWidget(label(tableBox, "lbTableFileType", QString()), 0, 1);
  tableGrid->addWidget(cbTableFileType_, 0, 2, 1, 2);
  tableGrid->addWidget(label(tableBox, "lbTableFileName", QString()), 1, 0);
  auto* tableFileRow = new QHBoxLayout();
  tableFileRow->setSpacing(2);
  tableFileRow->addWidget(leTableFileName_);
  tableFileRow->addWidget(btnTableFileName);
  tableFileRow->addWidget(btnClearTable);
  tableGrid->addLayout(tableFileRow, 1, 1, 1, 3);
  tableGrid->addWidget(cbOverwriteTable_, 2, 3);
  layout->addWidget(tableBox);

  auto* graphBox = new QGroupBox(this);
  graphBox->setObjectName("grBoxGraph");
  auto* graphGrid = new QGridLayout(graphBox);
  cbSaveGraph_ = new QCheckBox(graphBox);
  cbSaveGraph_->setObjectName("cbSaveGraph");
  cbGraphFileType_ = new QComboBox(graphBox);
  cbGraphFileType_->setObjectName("cbGraphFileType");
  // The captions after entry 0 go into the command in lower case, BMP as bmp, so they must not be
  // translated.
  cbGraphFileType_->addItems({"default", "BMP", "EMF", "WMF"});
  leGraphFileName_ = new QLineEdit(graphBox);
  leGraphFileName_->setObjectName("leGraphFileName");
  QPushButton* btnGraphFileName =
      assistantIconButton(graphBox, "btnGraphFileName", "48px-Document-open.png", QString());
  QPushButton* btnClearGraph = assistantIconButton(graphBox, "btnClearGraph", "48px-Close.png", QString());
  cbGraphOutputFormat_ = new QComboBox(graphBox);
  cbGraphOutputFormat_->setObjectName("cbGraphOutputFormat");
  // The words the command takes for each format.
  cbGraphOutputFormat_->addItem("default", QString());
  // The second argument is stored as item data, apart from the caption, so the caption can be
  // translated while graphOutput() still reads the same word.
  cbGraphOutputFormat_->addItem("Pie", "pie");
  cbGraphOutputFormat_->addItem("Bar", "bar");
  cbGraphOutputFormat_->addItem("Line", "line");
  cbGraphOutputFormat_->addItem("Age Pyramid", "pyramid");
  cbOverwriteGraph_ = new QCheckBox(graphBox);
  cbOverwriteGraph_->setObjectName("cbOverwriteGraph");
  graphGrid->addWidget(cbSaveGraph_, 0, 0);
  graphGrid->addWidget(label(graphBox, "lbGraphFileType", QString()), 0, 1);
  graphGrid->addWidget(cbGraphFileType_, 0, 2, 1, 2);
  graphGrid->addWidget(label(graphBox, "lbGraphFileName", QString()), 1, 0);
  auto* graphFileRow = new QHBoxLayout();
  graphFileRow->setSpacing(2);
  graphFileRow->addWidget(leGraphFileName_);
  graphFileRow->addWidget(btnGraphFileName);
  graphFileRow->addWidget(btnClearGraph);
  graphGrid->addLayout(graphFileRow, 1, 1, 1, 3);
  graphGrid->addWidget(label(graphBox, "lbGraphFormat", QString()), 2, 0);
  graphGrid->addWidget(cbGraphOutputFormat_, 2, 1, 1, 2);
  graphGrid->addWidget(cbOverwriteGraph_, 2, 3);
  layout->addWidget(graphBox);
  layout->addStretch();
  setObjectName("saveTab");

  // The casts give the braced list one element type, which the loop needs to deduce it. The
  // controls listed are the ones eventFilter() has a help text for; a new one needs an entry in
  // both places.
  for (QWidget* control : {static_cast<QWidget*>(cbSaveTable_), static_cast<QWidget*>(cbSaveGraph_),
                           static_cast<QWidget*>(leGraphFileName_), static_cast<QWidget*>(cbTableFileType_),
                           static_cast<QWidget*>(cbGraphFileType_), static_cast<QWidget*>(leTableFileName_),
                           static_cast<QWidget*>(cbGraphOutputFormat_)})
    control->installEventFilter(this);
  connect(btnTableFileName, &QPushButton::clicked, this, &SaveTab::onTableFileClick);
  connect(btnGraphFileName, &QPushButton::clicked, this, &SaveTab::onGraphFileClick);
  connect(btnClearTable, &QPushButton::clicked, this, &SaveTab::onTableClearClick);
  connect(btnClearGraph, &QPushButton::clicked, this, &SaveTab::onGraphClearClick);
  // Comes after all widgets are named and the combo entries added, since it looks widgets up by
  // name and replaces entry captions by index.
  retranslate();
}

// Stops at the first problem, so the user sees one error box at a time: first a missing table
// name, then a missing graph name, then a name that cannot be quoted.
bool SaveTab::isValid() const {
  if (isTableSaved() && leTableFileName_->text().isEmpty()) {
    UtilForms::showErrorMessage(tr("Table filename must be informed"));
    return false;
  }
  if (isGraphSaved() && leGraphFileName_->text().isEmpty()) {
    UtilForms::showErrorMessage(tr("Graph filename must be informed"));
    return false;
  }
  // Checks each name that is filled in even when its box is not ticked, because tableOutput() and
  // graphOutput() build their text from the name alone. The quoted result is thrown away; only
  // success counts here.
  for (const QLineEdit* file : {leTableFileName_, leGraphFileName_})
    if (!file->text().isEmpty() && !QuotedText::quoteOrRefuse(file->text())) return false;
  return true;
}

// Reports the tick only. A ticked box with an empty name still gives true here, and isValid() is
// what refuses that pair.
bool SaveTab::isTableSaved() const { return cbSaveTable_->isChecked(); }
bool SaveTab::isGraphSaved() const { return cbSaveGraph_->isChecked(); }

// The order of the words is type, file, overwrite: XLS, out.xlsx and a ticked overwrite box give
// xls "out.xlsx" overwrite.
QString SaveTab::tableOutput() const {
  const QString text = quotedFile(cbTableFileType_, leTableFileName_);
  if (text.isEmpty()) return {};
  return text + (cbOverwriteTable_->isChecked() ? " overwrite" : "");
}

QString SaveTab::graphOutput() const {
  QString text = quotedFile(cbGraphFileType_, leGraphFileName_);
  if (text.isEmpty()) return {};
  // The default entry carries an empty string as data, so it adds no word and no extra space. BMP,
  // g.bmp, Age Pyramid and overwrite give bmp "g.bmp" pyramid overwrite.
  const QString format = cbGraphOutputFormat_->currentData().toString();
  if (!format.isEmpty()) text += " " + format;
  return text + (cbOverwriteGraph_->isChecked() ? " overwrite" : "");
}

// Shared by the table and graph buttons; nothing is written to the output file here, only its path
// goes into the field.
void SaveTab::chooseFile(const QString& key, const QString& caption, const QString& filter,
                         const QString& proposedName, QLineEdit* target) {
  AppSettings& settings = appSettings();
  // With no directory stored under this key yet, the project directory is stored as its starting
  // value. This has to happen before the dialog is built with the same key.
  if (settings.getSetting(key).toString().isEmpty())
    settings.setSetting(key, settings.getSetting("default_project_directory"));
  VortabFileDialog dialog(caption, key);
  dialog.setFilter(filter);
  dialog.selectSaveFile(proposedName);
  // A null path means that nothing was chosen, and the name already in the field is kept.
  if (!dialog.getFilePath().isNull()) target->setText(dialog.getFilePath());
}

// The table and the graph use different keys, so each chooser has its own stored directory.
void SaveTab::onTableFileClick() {
  chooseFile("default_output_table_directory", tr("Output data file "), tr("Excel files (*.xlsx);;All files (*)"),
             tr("Untitled.xlsx"), leTableFileName_);
}

void SaveTab::onGraphFileClick() {
  chooseFile("default_output_graph_directory", tr("Output graph file "),
             tr("Bitmap files (*.bmp);;Enhanced meta files (*.emf);;Windows meta files (*.wmf);;All files (*.*)"),
             tr("Untitled.bmp"), leGraphFileName_);
}

// Clears the name but leaves the tick alone, so a box that is still ticked makes isValid() fail
// until a new name is given.
void SaveTab::onTableClearClick() { leTableFileName_->clear(); }
void SaveTab::onGraphClearClick() { leGraphFileName_->clear(); }

// Picks the help by comparing the watched pointer and always passes the event on, so the controls
// keep their normal mouse behaviour.
bool SaveTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    // Translated at each entry of the mouse, so the help follows a language change without
    // retranslate(). The graph's check box and its file name field share this text.
    const QString fileHelp =
        tr("If you want to save the graph into an output file, you have to choose a filename to store it.\nYou can "
           "write the filename directly in the field, or use the right button to navigate and find the directory "
           "and the filename.\nThe OVERWRITE checkbox is used to prevent the system to ask for permision to rewrite "
           "the file if it already exists. ");
    QString help;
    if (watched == cbSaveTable_)
      help = tr("Check it if you want to save the table into an output file.\nThere is no need to save a table in "
                "advance, unless you are going to use it with a different software.\nBesides, you still can decide "
                "upon saving the table after executing the program, by right clicking in the output list. ");
    else if (watched == cbSaveGraph_ || watched == leGraphFileName_)
      help = fileHelp;
    else if (watched == cbTableFileType_)
      help = tr("You have to decide upon a file type to write the table or leave the system choose it for you (the "
                "default option). ");
    else if (watched == cbGraphFileType_)
      help = tr("You have to decide upon a file type to write the graph or leave the system choose it for you (the "
                "default option).");
    else if (watched == leTableFileName_)
      help = tr("If you want to save the table into an output file, you have to choose a filename to store it.\nYou "
                "can write the filename directly in the field, or use the right button to navigate and find the "
                "directory and the filename.\nThe OVERWRITE checkbox is used to prevent the system to ask for "
                "permision to rewrite the file if it already exists. ");
    else if (watched == cbGraphOutputFormat_)
      help = tr("You have to decide upon a graph format or leave the system choose it for you (the default "
                "option).\nThe default might be established in the graph style files. ");
    // With no match the help stays empty, and the text shown before is left in place rather than
    // wiped.
    if (!help.isEmpty()) central_->setHelpText(help);
  }
  return QWidget::eventFilter(watched, event);
}

void SaveTab::retranslate() {
  // The first value in each row is an object name from the constructor, and the two must be kept
  // the same.
  setNamedTexts(this, {{"cbSaveTable", tr("Save Table"), tr("Mark to save the table in an output file")},
                       {"cbTableFileType", {}, tr("Choose the output file type for the table")},
                       {"btnTableFileName", {}, tr("Search for Output Filename")},
                       {"btnClearTable", {}, tr("Clear the table filename field")},
                       {"cbOverwriteTable", tr("Overwrite"), tr("Overwrite the Output File")},
                       {"lbTableFileType", tr("File Type"), {}},
                       {"lbTableFileName", tr("File Name"), {}},
                       {"cbSaveGraph", tr("Save Graph"), tr("Mark to save the graph in an output file")},
                       {"cbGraphFileType", {}, tr("Choose the output file for the graph")},
                       {"leGraphFileName", {}, tr("Name for the output graph file")},
                       {"btnGraphFileName", {}, tr("Search for Output Filename")},
                       {"btnClearGraph", {}, tr("Clear the graph filename field")},
                       {"cbGraphOutputFormat", {}, tr("Choose the output graph format ")},
                       {"cbOverwriteGraph", tr("Overwrite"), tr("Overwrite the Output File")},
                       {"lbGraphFileType", tr("File Type"), {}},
                       {"lbGraphFileName", tr("File Name"), {}},
                       {"lbGraphFormat", tr("Graph format"), {}}});
  // The first entry of each list leaves the choice to the system; the graph formats keep the
  // words the command takes as their data.
  for (QComboBox* type : {cbTableFileType_, cbGraphFileType_}) type->setItemText(0, tr("default"));
  // The order must be that of the addItem() calls, since captions are matched by index: entry 4 is
  // Age Pyramid, whose data is "pyramid".
  const QStringList formats{tr("default"), tr("Pie"), tr("Bar"), tr("Line"), tr("Age Pyramid")};
  // setItemText() changes the caption only, so both the item data and the user's current choice
  // survive a language change.
  for (int i = 0; i < formats.size(); ++i) cbGraphOutputFormat_->setItemText(i, formats[i]);
}

void SaveTab::changeEvent(QEvent* event) {
  // The base class handles the event before the texts are renewed; other kinds of change leave
  // them as they are.
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
