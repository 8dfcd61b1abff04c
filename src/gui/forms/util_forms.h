#pragma once

// Message boxes and small widget recipes shared by every window. All prompts go through the
// installed UiPrompter.

#include <QIcon>
#include <QKeySequence>
#include <QMessageBox>
#include <QObject>
#include <QString>

class QAction;
class QLineEdit;
class QMenu;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QSplitter;
class QWidget;

class UtilForms : public QObject {
  Q_OBJECT

 public:
  // Stands in for an icon file that does not exist.
  static const QString kPlaceholderIcon;

  static void showErrorMessage(const QString& text);
  static void showInfoMessage(const QString& text);
  static void showWarningMessage(const QString& text);
  // The answer of a command this version offers without its work: says so, naming the command
  // by its text in the interface language.
  static void showNotInThisVersion(const QString& command);
  // The standard error box under the caller's title.
  static void showCustomErrorMessage(const QString& title, const QString& text);
  // True only when Yes was pressed.
  static bool displayYesNoMessageBox(QWidget* parent, const QString& title, const QString& text);
  // 0 for Yes, 1 for No, 2 for anything else (Cancel, Escape, the box closed).
  static int displayYesNoCancelMessageBox(QWidget* parent, const QString& title, const QString& text);
  // `text` with the exception's message in place of "%1" or "%s", or after it when it has neither.
  static void displayExceptionError(const QString& text, const char* what);
  static bool readyVariableToDelete(QWidget* parent, const QString& name, bool ask);
  // Shows a notice when the variable is already in the list; true in every case.
  static bool readyVariableToMove(QWidget* parent, const QString& name, bool alreadyInList);
  // A save-file choice, or an empty text when cancelled or when the file cannot be written there.
  static QString openFileSelector(const QString& caption, const QString& filter, const QString& selectedFilter);

  static QAction* defineQAction(const QString& text, const QString& toolTip, const QString& iconPath, bool checkable);
  static QAction* defineQAction(const QString& text, const QString& iconPath);
  // An entry of a context menu, owned by the menu: triggering it calls `slot` (a SLOT(...) of the
  // menu). The shortcut and the icon (a file name of the icon folder, ":/icons/res/icons/") only
  // when given.
  static QAction* menuEntry(QMenu* menu, const QString& text, const char* slot,
                            const QKeySequence& shortcut = QKeySequence(), const QString& icon = QString());
  static QRadioButton* defineRadioButton(QRadioButton* unused, const QString& text, const QString& toolTip,
                                         bool checked);
  // Sets the button's text, then its style sheet, then its icon (the placeholder when nothing is
  // at the path); answers the same button.
  static QPushButton* initPushButton(QPushButton* button, const QString& text, const QString& iconPath,
                                     const QString& styleSheet);
  static QIcon setIcon(const QString& path);
  static void setWidgetAsDisabled(QWidget* widget);
  static void applyAdaptedPath(QLineEdit* edit, const QString& path, int fontSize);
  static void changeSplitterSizes(QSplitter* splitter, int first, int second);
  static void displaySubWindow(QWidget* widget, QMdiArea* area);

  // The style sheet of the standard box: labels at least 50 pixels high, 30 more for every line
  // feed after the second.
  static QString messageStyleSheet(const QString& text);

 private:
  static void displayMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon);
};
