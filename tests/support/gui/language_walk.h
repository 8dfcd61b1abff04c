#pragma once

// What a user reads in a window, gathered so that a run in one language can be held against the
// same road in English: window titles, labels, buttons, group boxes, tab texts, menu entries,
// header items, list and combo-box items, tool tips of widgets and of the actions on tool bars, and
// the titles and texts of every box, chooser and dialog the road asks through the prompter.

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "prompt/ui_prompter.h"

class QAction;
class QMdiArea;
class QWidget;

namespace vortest::gui {

// One text and where it was read ("dialog Frequencies / QLabel"). A text that may be data (an
// item of a combo box, a tool tip, which often show names, paths or values) is ours only when a
// catalogue holds it.
struct SeenText {
  QString where;
  QString text;
  bool mayBeData = false;
};

// The texts a user sees in `root` and the widgets it holds, hidden ones left out (the pages of tabs
// and of the ribbon count); menus of the buttons and menu bars included.
QList<SeenText> visibleTexts(QWidget* root, const QString& where);

// The words the glossary beside the catalogues keeps as they are in `language` ("es", "fr" …):
// those of every language and the language's own.
QSet<QString> keptWords(const QString& language);

// The English texts of the catalogues `files` (paths under the source tree, "src/gui/i18n/vorxgui_en.ts"),
// as a user reads them.
QSet<QString> catalogueSources(const QStringList& files);

// The texts of `translated` (in `language`) that are found, as they stand, among `english` and are
// not made of words the glossary keeps (names, formats) or of numbers, paths and patterns, one line
// each with its place; a text that may be data counts only when `catalogued` holds it. `names` are
// texts of the data on show (entity names), the same in every language.
QStringList englishLeaks(const QList<SeenText>& translated, const QSet<QString>& english, const QString& language,
                         const QSet<QString>& catalogued, const QSet<QString>& names = {});

// The English words left inside texts put together from parts ("Missing: " and a field's name): the
// words of each text of `translated` that the text read at the same place of the same road in
// English also holds, `english` being that road's texts in the order it read them. Words the
// glossary keeps, numbers, paths and patterns, and `names` are not counted; texts that may be data
// are left out of both roads. One line each with its place, or one line saying the roads differ.
QStringList englishWordsLeft(const QList<SeenText>& translated, const QList<SeenText>& english, const QString& language,
                             const QSet<QString>& names = {});

// The texts of a list, for the English side of the comparison.
QSet<QString> textsOf(const QList<SeenText>& seen);

// The texts of the cells of every item view in `root` (result grids, reports, lists), hidden pages
// of tabs included as visibleTexts counts them: what a user reads once the page is picked.
QList<SeenText> itemTexts(QWidget* root, const QString& where);

// The texts every graphics view in `root` draws (a chart's title, its axes' titles and labels,
// its legend), once the view is laid out.
QList<SeenText> drawnTexts(QWidget* root, const QString& where);

// The lines `pdftotext` reads in a PDF, one text each.
QList<SeenText> pdfLines(const QString& path, const QString& where);

// The words (lower case) of the translations the catalogues `files` hold (paths under the source
// tree, "src/workbench/settings/i18n/Process_es.ts"): words of that language.
QSet<QString> catalogueWords(const QStringList& files);

// What a translated road over data shows in English: the words (runs of letters, in any case) of
// `translated` that the same road shows in English as well, unless they are words of the data
// (`dataWords`, lower case: names and labels of the dictionary, names of the tables), words the
// language writes itself (`languageWords`, as catalogueWords gives them: "total", "document" in
// French) or words the glossary keeps in `language`; and the numbers written as English writes
// them (a group comma or a decimal point) that the English road shows alike. One line each, with
// its place and its text.
QStringList englishWords(const QList<SeenText>& translated, const QList<SeenText>& english, const QString& language,
                         const QSet<QString>& dataWords, const QSet<QString>& languageWords);

// The words of a text as englishWords reads them, lower case.
QStringList wordsOf(const QString& text);

// Answers every prompt as a user leaving it would (Cancel, No, an empty choice, a rejected dialog)
// and records what each one showed; a dialog is read whole before it is rejected.
class WalkingPrompter : public UiPrompter {
 public:
  QList<SeenText> seen;
  QString road;  // the place recorded with the texts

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

 private:
  void add(const QString& kind, const QString& text);
};

// The actions a user can reach on `bar` and in the menus of its buttons, enabled and visible, in
// the order they are found; separators left out.
QList<QAction*> reachableActions(QWidget* bar);

// The program's own top-level windows that appear while it lives and are still there when it
// ends (a wizard a walk opened and never closed, as a user would have) are closed then, as the
// user would close them, so that a walk leaves nothing behind. Qt's own windows (menus, tool tips)
// are left to Qt.
class LeftWindows {
 public:
  LeftWindows();
  ~LeftWindows();
  LeftWindows(const LeftWindows&) = delete;
  LeftWindows& operator=(const LeftWindows&) = delete;

 private:
  QSet<QWidget*> before_;
};

// Triggers each action reachable on the bar `ribbon()` answers (asked again after each one, since
// an action may build the bar anew) with a WalkingPrompter installed, reads the boxes and dialogs
// it asks and the sub-windows of `area` and top-level windows it opens, and closes those; the
// prompter installed before is installed again after each action.
QList<SeenText> walkActions(const std::function<QWidget*()>& ribbon, QMdiArea* area, const QString& where);

}  // namespace vortest::gui
