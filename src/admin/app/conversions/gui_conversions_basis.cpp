/*
 * Holds what the conversion windows share: the form, the button wiring, the file choosers and the
 * limit on moving. A subclass slot sets dialogCaption and dialogFilter and then calls the base
 * slot, which asks for a file and shows its path. An empty choice leaves the shown path unchanged.
 */
#include "gui_conversions_basis.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>

#include "files/util_file.h"
#include "gui_conversions_basis_form.h"
#include "keep_inside.h"
#include "model/util_strings.h"
#include "tool_window_support.h"

namespace {

constexpr int kPathPointSize = 10;
constexpr int kBottomMargin = 30;

}  // namespace

GuiConversionsBasis::GuiConversionsBasis(QWidget* parent) : QMainWindow(parent), ui(new GuiConversionsBasisForm) {
  ui->setupUi(this);
  // Without a parent the frame stays null and moveEvent() limits nothing.
  if (parent != nullptr) parentFrame = QRect(parent->pos(), parent->size());
  GuiConversionsBasis::retranslate();
  // Connecting the virtual slots here still runs a subclass's override when a button is clicked.
  connect(ui->inputBtn, &QPushButton::clicked, this, &GuiConversionsBasis::on_inputBtnClicked);
  connect(ui->outputBtn, &QPushButton::clicked, this, &GuiConversionsBasis::on_outputBtnClicked);
  connect(ui->buttonLoadConfig, &QPushButton::clicked, this, &GuiConversionsBasis::on_loadScheme);
  connect(ui->buttonSaveConfig, &QPushButton::clicked, this, &GuiConversionsBasis::on_saveScheme);
  connect(ui->runBtn, &QPushButton::clicked, this, &GuiConversionsBasis::on_runBtnClicked);
  connect(ui->helpBtn, &QPushButton::clicked, this, &GuiConversionsBasis::on_helpBtnClicked);
}

// Frees only the form object with its pointers; the widgets belong to the window and go with it.
GuiConversionsBasis::~GuiConversionsBasis() { delete ui; }

void GuiConversionsBasis::retranslate() { allFilesFilter = tr("All Files (*.*)"); }

void GuiConversionsBasis::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui->retranslateUi(this);
  // Must follow retranslateUi(), which sets the title to "MainWindow"; the subclass's
  // retranslate() then puts its own title back.
  retranslate();
}

void GuiConversionsBasis::on_inputBtnClicked() {
  const QString path = chooseFile(dialogCaption, dialogFilter);
  if (!path.isEmpty()) setInputPath(path);
}

void GuiConversionsBasis::on_outputBtnClicked() {
  const QString path = chooseFile(dialogCaption, dialogFilter);
  if (!path.isEmpty()) setOutputPath(path);
}

QString GuiConversionsBasis::chooseFile(const QString& caption, const QString& filter) {
  return tooldb::selectOpenFile(this, caption, fileFilter(filter));
}

void GuiConversionsBasis::setInputPath(const QString& path) { showPath(ui->inputFileEdit, path); }

void GuiConversionsBasis::setOutputPath(const QString& path) { showPath(ui->outputFileEdit, path); }

void GuiConversionsBasis::showPath(QLineEdit* edit, const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  // Shortened for the width at this moment; a later resize does not redo it, so the tool tip holds
  // the full path.
  edit->setText(UtilStrings::getBetterPathString(native, width(), kPathPointSize));
  edit->setToolTip(native);
}

QString GuiConversionsBasis::filterOf(const QString& label, const QString& pattern) const {
  // In Qt, ";;" separates filters: "V + TB WIP files " with "(*.wip)" gives "V + TB WIP files
  // (*.wip);;All Files (*.*)".
  return label + pattern + ";;" + allFilesFilter;
}

void GuiConversionsBasis::moveEvent(QMoveEvent* event) {
  if (parentFrame.isNull()) return;
  const QPoint target = keepInside(QRect(event->pos(), size()), parentFrame, kBottomMargin);
  // This move brings another move event; the comparison ends the chain once the position needs no
  // correction.
  if (target != event->pos()) move(target);
}
