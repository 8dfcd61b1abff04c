#pragma once

// Checks of a window's fit on a small screen: every control at least the size its layout asks
// for, and the window inside the work area of its screen. With them, the prompter and the
// bookkeeping of the walks that open every window a program's ribbon reaches.

#include <QString>
#include <QStringList>

#include <functional>
#include <set>

#include "scripted_prompter.h"

class QAction;
class QMdiArea;
class QToolButton;
class QWidget;
class QWizard;

namespace vortest::gui {

// One line per visible widget of `window` (itself included) that a layout holds smaller than
// its minimumSizeHint, or that shows a text in a place set by hand too small for it, naming the
// window's `name`, the widget and both sizes. A widget whose size policy ignores its hint in that
// direction does not count, nor Qt's own parts, nor what lies in a splitter pane the user closed.
// A push button needs room for its text and icon, not the style's least width for buttons.
QStringList clippedWidgets(QWidget* window, const QString& name);

// One line when the top-level `window`'s frame is not inside the available geometry of the
// screen under it; empty otherwise.
QStringList outsideWorkArea(QWidget* window, const QString& name);

// One line when the sub-window `window` does not lie inside the visible part of its work area,
// so that the area would have to scroll to show it whole; empty otherwise, and for a widget that
// is no sub-window.
QStringList outsideMdiArea(QWidget* window, const QString& name);

// The checks that apply: the first, then the second for a top-level window and the third for a
// sub-window.
QStringList fitFaults(QWidget* window, const QString& name);

// Both checks of a main window whose ribbon just turned to another page. The page itself, wider
// than the window in some languages, scrolls below its buttons; the tool bar takes the scroll
// bar's room once the page has been laid out, which a slow build reaches later: the window is
// looked at again until it fits, for two seconds at most, and the faults of the last look count.
QStringList settledPageFaults(QWidget* window, const QString& name);

// What the walks do on a wizard page whose Next stays disabled until its fields are filled:
// `filler` fills the current page of the wizard through its widgets, as the user would, so that
// the pages behind it are checked too. Without one, a walk stops at such a page.
void fillWizardPagesWith(std::function<void(QWizard*)> filler);

// What a press of a ribbon button or a choice from its menu runs, in the order the user meets
// them: the button's own action unless its menu is all it opens, then the menu's entries.
QList<QAction*> choices(QToolButton* button);

// Answers every prompt the way a user who looks and goes back does: a dialog run modally is
// shown, checked (its faults collected under `step`), pictured and rejected; questions get No or
// Cancel; choosers get nothing, but for the language of the first start and, when one is set,
// the database asked for by a chooser that offers databases.
class FitPrompter : public ScriptedPrompter {
 public:
  QString language = "English";
  QString database;
  QStringList faults;
  QString step;

  QMessageBox::StandardButton message(const PromptMessage& request) override;
  void about(QWidget* parent, const QString& title, const QString& text) override;
  QString openFileName(const PromptFile& request) override;
  QStringList openFileNames(const PromptFile& request) override;
  QString saveFileName(const PromptFile& request) override;
  QString existingDirectory(const PromptFile& request) override;
  QString item(const PromptInput& request, const QStringList& items, int current, bool editable, bool* ok) override;
  QString text(const PromptInput& request, QLineEdit::EchoMode echo, const QString& value, bool* ok) override;
  int integer(const PromptInput& request, int value, int minimum, int maximum, int step, bool* ok) override;
  double doubleValue(const PromptInput& request, double value, double minimum, double maximum, int decimals,
                     bool* ok) override;
  QFont font(bool* ok, const QFont& initial, QWidget* parent, const QString& title) override;
  QColor color(const QColor& initial, QWidget* parent, const QString& title) override;
  int exec(QDialog* dialog) override;
  bool openUrl(const QUrl& url) override;
};

// The screenshot name of a window reached by `step`: "fit_" and the step's letters and digits.
QString fitShotName(const QString& step);

// The windows open besides `main`: top-level ones and the sub-windows of `area`.
class OpenWindows {
 public:
  OpenWindows(QWidget* main, QMdiArea* area);

  // The windows that came since the last call, each checked, pictured, then closed.
  void checkNew(const QString& step, QStringList& faults);
  // Closes the windows that came since the last call.
  void closeNew();

 private:
  QList<QWidget*> current() const;
  void remember();

  QWidget* main_;
  QMdiArea* area_;
  std::set<QWidget*> known_;
};

}  // namespace vortest::gui
