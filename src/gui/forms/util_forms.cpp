/*
 * Turns messages, yes/no questions and a save-file choice into request structs for uiPrompter(),
 * and builds actions, buttons and icons in one manner. Plain boxes meet in displayMessageBox,
 * which drops the answer; the yes/no questions meet in question(), which hands back the button
 * pressed. Icons pass through setIcon, so a missing image file shows as the placeholder. Nothing
 * is kept between calls.
 */
#include "forms/util_forms.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>

#include "files/util_file.h"
#include "prompt/ui_prompter.h"
#include "text/path_string.h"

const QString UtilForms::kPlaceholderIcon = QStringLiteral(":/icons/res/icons/48px-Placeholder.png");

QString UtilForms::messageStyleSheet(const QString& text) {
  // The base height covers the first two line feeds: a text with 1 gives 50 + 30 * 0 = 50 pixels,
  // one with 4 gives 50 + 30 * 2 = 110. Without qMax a short text would fall below 50.
  const int feeds = static_cast<int>(text.count('\n'));
  const int height = 50 + 30 * qMax(0, feeds - 2);
  return QStringLiteral("QLabel{min-height: %1px;}").arg(height);
}

void UtilForms::displayMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon) {
  PromptMessage request;
  request.icon = icon;
  request.title = title;
  request.text = text;
  request.buttons = QMessageBox::Ok;
  request.defaultButton = QMessageBox::Ok;
  request.styleSheet = messageStyleSheet(text);
  uiPrompter().message(request);
}

void UtilForms::showErrorMessage(const QString& text) { displayMessageBox(tr("Error"), text, QMessageBox::Critical); }

void UtilForms::showInfoMessage(const QString& text) {
  displayMessageBox(tr("Information"), text, QMessageBox::Information);
}

void UtilForms::showNotInThisVersion(const QString& command) {
  showInfoMessage(tr("\"%1\": this function is not part of this version.").arg(command));
}

void UtilForms::showWarningMessage(const QString& text) {
  displayMessageBox(tr("Warning"), text, QMessageBox::Warning);
}

void UtilForms::showCustomErrorMessage(const QString& title, const QString& text) {
  displayMessageBox(title, text, QMessageBox::Critical);
}

namespace {

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons) {
  PromptMessage request;
  request.icon = QMessageBox::Question;
  request.parent = parent;
  request.title = title;
  request.text = text;
  request.buttons = buttons;
  return uiPrompter().message(request);
}

}  // namespace

bool UtilForms::displayYesNoMessageBox(QWidget* parent, const QString& title, const QString& text) {
  return question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int UtilForms::displayYesNoCancelMessageBox(QWidget* parent, const QString& title, const QString& text) {
  switch (question(parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return 0;
    case QMessageBox::No:
      return 1;
    default:
      return 2;
  }
}

void UtilForms::displayExceptionError(const QString& text, const char* what) {
  const QString message = QString::fromUtf8(what != nullptr ? what : "");
  // %1 is looked for first, then %s. With the message "disk full", "Failed: %1" becomes "Failed:
  // disk full", "Failed" becomes "Failed disk full", and an empty text becomes the message alone,
  // without a leading blank.
  QString shown = text;
  if (shown.contains("%1"))
    shown = shown.arg(message);
  else if (shown.contains("%s"))
    shown.replace("%s", message);
  else
    shown += (shown.isEmpty() ? "" : " ") + message;
  PromptMessage request;
  request.text = shown;
  request.buttons = QMessageBox::Ok;
  uiPrompter().message(request);
}

bool UtilForms::readyVariableToDelete(QWidget* parent, const QString& name, bool ask) {
  if (!ask) return true;
  return question(parent, tr("Confirm"),
                  tr("Are you sure you want to delete the variable [") + name + tr("] from the list?"),
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool UtilForms::readyVariableToMove(QWidget* parent, const QString& name, bool alreadyInList) {
  if (alreadyInList) {
    PromptMessage request;
    request.icon = QMessageBox::Information;
    request.parent = parent;
    request.title = tr("Information");
    request.text =
        tr("The variable [") + name + tr("] can not be moved, because it already exists in the list.");
    request.buttons = QMessageBox::Ok;
    uiPrompter().message(request);
  }
  return true;
}

QString UtilForms::openFileSelector(const QString& caption, const QString& filter, const QString& selectedFilter) {
  // The request holds only the address of this text, so it has to live until saveFileName returns.
  // The filter the user ends on is not passed to the caller.
  QString chosenFilter = fileFilter(selectedFilter);
  PromptFile request;
  request.caption = caption;
  request.filters = fileFilter(filter);
  request.selectedFilter = &chosenFilter;
  const QString path = uiPrompter().saveFileName(request);
  if (path.isEmpty()) return QString();
  return UtilFile::CheckFileSave(path, ".bak") ? path : QString();
}

QAction* UtilForms::defineQAction(const QString& text, const QString& toolTip, const QString& iconPath,
                                  bool checkable) {
  QAction* action = defineQAction(text, iconPath);
  action->setToolTip(toolTip);
  action->setCheckable(checkable);
  return action;
}

QAction* UtilForms::defineQAction(const QString& text, const QString& iconPath) {
  auto* action = new QAction(text);
  // setIcon answers the placeholder for an empty path, so an action meant to have no icon must
  // skip it.
  if (!iconPath.isEmpty()) action->setIcon(setIcon(iconPath));
  return action;
}

QAction* UtilForms::menuEntry(QMenu* menu, const QString& text, const char* slot, const QKeySequence& shortcut,
                              const QString& icon) {
  // The folder goes before a given name only; on its own it would be a non-empty path and defeat
  // the check in defineQAction.
  QAction* action = defineQAction(text, icon.isEmpty() ? QString() : QStringLiteral(":/icons/res/icons/") + icon);
  // This gives the menu ownership only; adding the action to the menu's entries is left to the
  // caller.
  action->setParent(menu);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // The slot text is matched at run time, so a renamed slot still compiles and merely logs a
  // warning. The slot must take no arguments.
  connect(action, SIGNAL(triggered()), menu, slot);
  return action;
}

QRadioButton* UtilForms::defineRadioButton(QRadioButton*, const QString& text, const QString& toolTip, bool checked) {
  auto* button = new QRadioButton(text);
  button->setToolTip(toolTip);
  button->setChecked(checked);
  return button;
}

QPushButton* UtilForms::initPushButton(QPushButton* button, const QString& text, const QString& iconPath,
                                      const QString& styleSheet) {
  button->setText(text);
  button->setStyleSheet(styleSheet);
  button->setIcon(setIcon(iconPath));
  return button;
}

QIcon UtilForms::setIcon(const QString& path) {
  return QIcon(QFileInfo::exists(path) ? path : kPlaceholderIcon);
}

void UtilForms::setWidgetAsDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  // QPalette::All includes the disabled group, the one drawn after setEnabled(false). Enabling the
  // widget later does not bring the earlier colour back.
  palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(QColor("#7c7c7c")));
  widget->setPalette(palette);
  widget->setEnabled(false);
}

void UtilForms::applyAdaptedPath(QLineEdit* edit, const QString& path, int fontSize) {
  // The path is fitted to the width the edit has at this moment, so the layout should have settled
  // before the call; a later resize does not refit it.
  const QString shown = vorxtext::getBetterPathString(path, edit->width(), fontSize);
  edit->setText(shown);
  if (shown != path) edit->setToolTip(path);
}

void UtilForms::changeSplitterSizes(QSplitter* splitter, int first, int second) {
  QList<int> sizes = splitter->sizes();
  if (sizes.size() < 2) return;
  sizes[0] = first;
  sizes[1] = second;
  // QSplitter shares out its length by weight when the sizes do not add up to it: 100 and 300 in a
  // splitter of two panes divide it about 1 to 3.
  splitter->setSizes(sizes);
}

void UtilForms::displaySubWindow(QWidget* widget, QMdiArea* area) {
  if (widget == nullptr) return;
  // The area puts the widget into a sub-window, and that wrapper is what gets shown. Unlike the
  // widget, the area must not be null.
  area->addSubWindow(widget)->show();
}
