/*
 * Collects the texts a user can read in windows, item views, drawings, PDF files and prompts, and
 * finds those that stayed English in another language. The collecting functions pass what they
 * find through one clean-up, so that texts from widgets and from translation catalogues can be
 * compared directly. Three checks then work on the lists: by single words, by whole texts, and by
 * pairing two walks text for text. A walk triggers the actions of a ribbon one by one while a
 * prompter that records and declines stands in for the real dialogs.
 */
#include "language_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>

#include "pdf_text.h"

namespace vortest::gui {

namespace {

// As the user reads it: accelerators gone, rich text as plain text, outer blanks trimmed.
QString readable(QString text) {
  if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
  // A doubled ampersand stands for a real one, so it is parked as U+0001 while the accelerator
  // marks are removed: "Save && &Close" becomes "Save & Close".
  text.replace("&&", QChar(0x1));
  text.remove('&');
  text.replace(QChar(0x1), '&');
  return text.trimmed();
}

void addText(QList<SeenText>& seen, const QString& where, const QString& text, bool mayBeData = false) {
  const QString shown = readable(text);
  if (!shown.isEmpty()) seen.append({where, shown, mayBeData});
}

void addMenu(QList<SeenText>& seen, const QString& where, QMenu* menu, int depth = 0) {
  // Depths 0 to 4 are read, five levels in all; the limit also ends the recursion if a menu leads
  // back to itself.
  if (menu == nullptr || depth > 4) return;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    addText(seen, where + " / menu", action->text());
    addMenu(seen, where, action->menu(), depth + 1);
  }
}

// Gathers only the actions at the ends of the menus, since one with a submenu just opens it.
// Unlike addMenu this skips disabled actions, as they cannot be triggered. An action met twice
// keeps its first place.
void addActions(QList<QAction*>& found, QMenu* menu, int depth = 0) {
  if (menu == nullptr || depth > 4) return;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
    if (action->menu() != nullptr) {
      addActions(found, action->menu(), depth + 1);
    } else if (!found.contains(action)) {
      found << action;
    }
  }
}

// Shown, or shown once the user picks its page: the hidden pages of a stack (tab pages, ribbon
// pages) count, other hidden widgets do not.
bool reachable(QWidget* widget, QWidget* root) {
  // The climb stops before root, so root's own hidden state does not matter and a dialog that was
  // never shown can still be read. A hidden widget passes only when its direct parent is a stack;
  // a hidden widget further up still rules it out.
  for (QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget())
    if (w->isHidden() && qobject_cast<QStackedWidget*>(w->parentWidget()) == nullptr) return false;
  return true;
}

QString titleOf(QWidget* widget) {
  const QString title = readable(widget->windowTitle());
  return title.isEmpty() ? QString(widget->metaObject()->className()) : title;
}

// Letters only; everything else separates words.
const QRegularExpression kNotLetters(QStringLiteral("[^\\p{L}]+"));
// A token holding one of these is a name, a path, a pattern or a number, not a word.
const QRegularExpression kNameSign(QStringLiteral("[0-9/\\\\_*@%{}]|\\p{L}\\.\\p{L}"));

// Tokens with a name sign are passed over, so a text such as "census.vxdb 12" counts as made of
// the same words whatever the set holds. One ordinary word outside the set is enough for false.
bool madeOfSameWords(const QString& text, const QSet<QString>& same) {
  for (const QString& token : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    if (token.contains(kNameSign)) continue;
    for (const QString& word : token.split(kNotLetters, Qt::SkipEmptyParts))
      if (!same.contains(word.toLower())) return false;
  }
  return true;
}

}  // namespace

// Reads the window title and then the widgets below root, picking the text by widget class. The
// order follows findChildren, and englishWordsLeft relies on two walks giving the same order. Tool
// tips and combo box items are marked as possible data, because they may show values and not the
// program's own wording.
QList<SeenText> visibleTexts(QWidget* root, const QString& where) {
  QList<SeenText> seen;
  addText(seen, where + " / title", root->windowTitle());
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!reachable(widget, root)) continue;
    const QString place = where + " / " + widget->metaObject()->className();
    addText(seen, place + " tool tip", widget->toolTip(), true);
    if (qobject_cast<QDockWidget*>(widget) || qobject_cast<QMdiSubWindow*>(widget)) {
      addText(seen, place, widget->windowTitle());
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      addText(seen, place, label->text());
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      addText(seen, place, box->title());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) addText(seen, place, tabs->tabText(i));
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      for (QAction* action : bar->actions()) {
        addText(seen, place, action->text());
        addMenu(seen, place, action->menu());
      }
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      // A header without a model has no titles to ask for.
      if (header->model() == nullptr) continue;
      const int count = header->orientation() == Qt::Horizontal ? header->model()->columnCount(header->rootIndex())
                                                                : 0;  // row numbers are no texts
      for (int i = 0; i < count; ++i)
        if (!header->isSectionHidden(i))
          addText(seen, place, header->model()->headerData(i, header->orientation()).toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) addText(seen, place + " item", combo->itemText(i), true);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) addText(seen, place, list->item(i)->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      addText(seen, place, button->text());
      if (auto* tool = qobject_cast<QToolButton*>(widget)) {
        // The action's tip, which the button shows when it has none of its own.
        if (tool->defaultAction() != nullptr && tool->toolTip().isEmpty())
          addText(seen, place + " tool tip", tool->defaultAction()->toolTip(), true);
        addMenu(seen, place, tool->menu());
        // The action's menu is read separately only when it differs from the button's, or its
        // entries would be listed twice.
        if (tool->defaultAction() != nullptr && tool->defaultAction()->menu() != tool->menu())
          addMenu(seen, place, tool->defaultAction()->menu());
      }
    }
  }
  return seen;
}

// Lists what can be triggered from the bar: the default actions of its enabled tool buttons and
// the actions in their menus, without duplicates. The bar itself may be hidden. walkActions
// addresses the result by index, so the order matters.
QList<QAction*> reachableActions(QWidget* bar) {
  QList<QAction*> found;
  for (QToolButton* button : bar->findChildren<QToolButton*>()) {
    if (!reachable(button, bar) || !button->isEnabled()) continue;
    QAction* action = button->defaultAction();
    if (action != nullptr && action->isEnabled() && !action->isSeparator() && !found.contains(action)) found << action;
    addActions(found, button->menu());
    if (action != nullptr && action->menu() != button->menu()) addActions(found, action->menu());
  }
  return found;
}

// Reads the words that may stay the same in a translation from the glossary's section whose
// heading holds "kept as they are". Entries under "all" count for any language, others only for
// their own code. A glossary that cannot be opened gives an empty set, and then no word is
// excused.
QSet<QString> keptWords(const QString& language) {
  QSet<QString> words;
  QFile file(QStringLiteral(VORX_GLOSSARY_FILE));
  if (!file.open(QIODevice::ReadOnly)) return words;
  bool inSection = false;
  const QRegularExpression entry(QStringLiteral("^- ([a-z]+):"));
  const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
  QString key;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith("## ")) inSection = line.contains("kept as they are", Qt::CaseInsensitive);
    if (!inSection) continue;
    const auto start = entry.match(line);
    // The key stays in force until the next entry starts, so the continuation lines of a wrapped
    // entry still belong to it.
    if (start.hasMatch()) key = start.captured(1);
    if (key != "all" && key != language) continue;
    // Only text between backquotes counts, split at non-letters and lower-cased: `Add-in` gives
    // "add" and "in".
    for (auto match = quoted.globalMatch(line); match.hasNext();)
      for (const QString& word : match.next().captured(1).split(kNotLetters, Qt::SkipEmptyParts))
        words << word.toLower();
  }
  return words;
}

QSet<QString> textsOf(const QList<SeenText>& seen) {
  QSet<QString> texts;
  for (const SeenText& one : seen) texts << one.text;
  return texts;
}

QList<SeenText> itemTexts(QWidget* root, const QString& where) {
  QList<SeenText> seen;
  for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
    if (!reachable(view, root) || view->model() == nullptr) continue;
    // A combo box's list is read with the combo box, a header's titles by visibleTexts.
    if (qobject_cast<QComboBox*>(view->parentWidget()) != nullptr || qobject_cast<QHeaderView*>(view) != nullptr)
      continue;
    const QAbstractItemModel* model = view->model();
    const QString place = where + " / " + view->metaObject()->className() + " cell";
    // Large tables are sampled: at most 500 rows and 100 columns directly under the view's root
    // index. Child rows of a tree are not descended into.
    const int rows = qMin(model->rowCount(view->rootIndex()), 500);
    const int columns = qMin(model->columnCount(view->rootIndex()), 100);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        addText(seen, place, model->index(row, column, view->rootIndex()).data().toString());
  }
  return seen;
}

QList<SeenText> drawnTexts(QWidget* root, const QString& where) {
  QList<SeenText> seen;
  for (QGraphicsView* view : root->findChildren<QGraphicsView*>()) {
    if (!reachable(view, root) || view->scene() == nullptr) continue;
    const QString place = where + " / " + view->metaObject()->className() + " drawing";
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
      if (!item->isVisible()) continue;
      // Graphics items need not be QObjects, so dynamic_cast is used here and not qobject_cast.
      // The two text classes are unrelated to each other and need a branch each.
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
        addText(seen, place, text->toPlainText());
      else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
        addText(seen, place, simple->text());
    }
  }
  return seen;
}

QList<SeenText> pdfLines(const QString& path, const QString& where) {
  QList<SeenText> seen;
  // Form feeds separate lines as newlines do, so the last line of one page is not joined to the
  // first of the next.
  for (const QString& line : pdfText(path).split(QRegularExpression("[\\n\\f]"), Qt::SkipEmptyParts))
    addText(seen, where, line);
  return seen;
}

QStringList wordsOf(const QString& text) {
  QStringList words;
  for (const QString& word : text.split(kNotLetters, Qt::SkipEmptyParts)) words << word.toLower();
  return words;
}

namespace {

// A number as English writes it: digits with a group comma or a decimal point between them.
const QRegularExpression kEnglishNumber(QStringLiteral("^-?\\d[\\d,]*(\\.\\d+)?$"));

QStringList numbersOf(const QString& text) {
  QStringList numbers;
  // Only numbers with a comma or a point can show a language's format. "1,234.5" is taken; "2024"
  // is left out because it has no sign, and "1.234,5" because a comma after the point does not
  // match.
  for (const QString& token : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    if ((token.contains(',') || token.contains('.')) && kEnglishNumber.match(token).hasMatch()) numbers << token;
  return numbers;
}

}  // namespace

// Collects the words of the translations in the given catalogues, lower-cased. A catalogue that
// cannot be opened ends the program through qFatal, since a smaller set would change what the
// checks report.
QSet<QString> catalogueWords(const QStringList& files) {
  QSet<QString> words;
  for (const QString& name : files) {
    QFile file(QStringLiteral(VORX_SOURCE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("the catalogue %s cannot be read", qPrintable(name));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
        for (const QString& word : wordsOf(readable(xml.readElementText()))) words << word;
  }
  return words;
}

// Reports the words and formatted numbers of the translated texts that also occur anywhere in the
// English ones. The two lists need not match in length or order, because the English side is
// pooled into sets. A word is excused when it belongs to the data, to the language itself or to
// the glossary's kept words.
QStringList englishWords(const QList<SeenText>& translated, const QList<SeenText>& english, const QString& language,
                         const QSet<QString>& dataWords, const QSet<QString>& languageWords) {
  QSet<QString> englishWordSet;
  QSet<QString> englishNumbers;
  for (const SeenText& one : english) {
    for (const QString& word : wordsOf(one.text)) englishWordSet << word;
    for (const QString& number : numbersOf(one.text)) englishNumbers << number;
  }
  const QSet<QString> kept = keptWords(language);
  QStringList leaks;
  // The same place and text may be read many times during a walk; a line is reported once.
  const auto add = [&leaks](const QString& line) {
    if (!leaks.contains(line)) leaks << line;
  };
  for (const SeenText& one : translated) {
    for (const QString& word : wordsOf(one.text))
      if (englishWordSet.contains(word) && !dataWords.contains(word) && !languageWords.contains(word) &&
          !kept.contains(word))
        add(one.where + ": \"" + word + "\" in \"" + one.text + "\"");
    for (const QString& number : numbersOf(one.text))
      if (englishNumbers.contains(number)) add(one.where + ": the number " + number + " in \"" + one.text + "\"");
  }
  return leaks;
}

QSet<QString> catalogueSources(const QStringList& files) {
  QSet<QString> texts;
  for (const QString& name : files) {
    QFile file(QStringLiteral(VORX_SOURCE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("the catalogue %s cannot be read", qPrintable(name));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
        texts << readable(xml.readElementText());
  }
  return texts;
}

// Compares whole texts, not words: a leak is a translated text that equals an English one. Names
// are excused, and so are texts whose words are all in the glossary's kept list.
QStringList englishLeaks(const QList<SeenText>& translated, const QSet<QString>& english, const QString& language,
                         const QSet<QString>& catalogued, const QSet<QString>& names) {
  const QSet<QString> same = keptWords(language);
  QStringList leaks;
  for (const SeenText& one : translated) {
    if (!english.contains(one.text) || names.contains(one.text) || madeOfSameWords(one.text, same)) continue;
    // A text that may be data counts only when a catalogue holds it as a source, which shows that
    // the program should have translated it.
    if (one.mayBeData && !catalogued.contains(one.text)) continue;
    const QString line = one.where + ": \"" + one.text + "\"";
    if (!leaks.contains(line)) leaks << line;
  }
  return leaks;
}

namespace {

// The words of a text, lower-cased, that are no names, paths or patterns.
QSet<QString> wordSetOf(const QString& text) {
  QSet<QString> words;
  for (const QString& token : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    if (token.contains(kNameSign)) continue;
    for (const QString& word : token.split(kNotLetters, Qt::SkipEmptyParts)) words << word.toLower();
  }
  return words;
}

}  // namespace

// Compares two walks over the same road position by position, so a word is reported only if the
// English text at that very place has it too. This finds half-translated texts without blaming a
// word that is English elsewhere and valid here. It needs both walks to read the same places in
// the same order.
QStringList englishWordsLeft(const QList<SeenText>& translatedRoad, const QList<SeenText>& englishRoad,
                             const QString& language, const QSet<QString>& names) {
  // Texts that may be data come and go with the text's length (a tip for a cell too narrow).
  const auto ours = [](const QList<SeenText>& road) {
    QList<SeenText> kept;
    for (const SeenText& one : road)
      if (!one.mayBeData) kept << one;
    return kept;
  };
  const QList<SeenText> translated = ours(translatedRoad);
  const QList<SeenText> english = ours(englishRoad);
  // With different lengths the pairs would be shifted and the findings meaningless, so the
  // mismatch itself is the only line returned.
  if (translated.size() != english.size())
    return {QString("the road read %1 texts in English and %2 in %3")
                .arg(english.size())
                .arg(translated.size())
                .arg(language)};
  const QSet<QString> same = keptWords(language);
  QSet<QString> nameWords;
  for (const QString& name : names) nameWords += wordSetOf(name);
  QStringList leaks;
  for (int i = 0; i < translated.size(); ++i) {
    const SeenText& one = translated[i];
    // Equal counts can still hide a different path; the first place that differs ends the
    // comparison and drops the findings made so far.
    if (one.where != english[i].where)
      return {QString("the roads part at text %1: %2 in English, %3 in %4")
                  .arg(i)
                  .arg(english[i].where, one.where, language)};
    if (names.contains(one.text)) continue;
    QStringList left;
    const QSet<QString> englishWords = wordSetOf(english[i].text);
    for (const QString& word : wordSetOf(one.text))
      if (englishWords.contains(word) && !same.contains(word) && !nameWords.contains(word)) left << word;
    if (left.isEmpty()) continue;
    // Set order is not stable between runs; sorting keeps the report the same and lets repeated
    // lines be recognised.
    left.sort();
    const QString line = one.where + ": \"" + one.text + "\" keeps " + left.join(", ");
    if (!leaks.contains(line)) leaks << line;
  }
  return leaks;
}

void WalkingPrompter::add(const QString& kind, const QString& text) { addText(seen, road + " / " + kind, text); }

QMessageBox::StandardButton WalkingPrompter::message(const PromptMessage& request) {
  add("box title", request.title);
  add("box", request.text);
  add("box", request.informativeText);
  // The first offered button in this order is the answer, so the walk declines where it can: Yes
  // and No gives No, and a box with Ok alone gives Ok. A box offering none of the three gets
  // NoButton.
  for (QMessageBox::StandardButton button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
    if (request.buttons.testFlag(button)) return button;
  return QMessageBox::NoButton;
}

void WalkingPrompter::about(QWidget*, const QString& title, const QString& text) {
  add("about title", title);
  add("about", text);
}

namespace {

// Records the caption and the single filters, which Qt joins with ";;": "Text (*.txt);;All (*)"
// becomes two texts.
void addFile(WalkingPrompter& walker, const PromptFile& request, QList<SeenText>& seen) {
  addText(seen, walker.road + " / chooser", request.caption);
  for (const QString& filter : request.filters.split(";;", Qt::SkipEmptyParts))
    addText(seen, walker.road + " / chooser filter", filter);
}

}  // namespace

QString WalkingPrompter::openFileName(const PromptFile& request) {
  addFile(*this, request, seen);
  // An empty name is how Qt's file dialogs report a cancelled choice; the other choosers here
  // answer likewise.
  return {};
}

QStringList WalkingPrompter::openFileNames(const PromptFile& request) {
  addFile(*this, request, seen);
  return {};
}

QString WalkingPrompter::saveFileName(const PromptFile& request) {
  addFile(*this, request, seen);
  return {};
}

QString WalkingPrompter::existingDirectory(const PromptFile& request) {
  addFile(*this, request, seen);
  return {};
}

QString WalkingPrompter::item(const PromptInput& request, const QStringList&, int, bool, bool* ok) {
  add("input title", request.title);
  add("input", request.label);
  // A false ok tells the caller that the input was cancelled, so the returned value is not to be
  // used. The pointer is optional, as in Qt's own input functions.
  if (ok != nullptr) *ok = false;
  return {};
}

QString WalkingPrompter::text(const PromptInput& request, QLineEdit::EchoMode, const QString&, bool* ok) {
  add("input title", request.title);
  add("input", request.label);
  if (ok != nullptr) *ok = false;
  return {};
}

int WalkingPrompter::integer(const PromptInput& request, int value, int, int, int, bool* ok) {
  add("input title", request.title);
  add("input", request.label);
  if (ok != nullptr) *ok = false;
  return value;
}

double WalkingPrompter::doubleValue(const PromptInput& request, double value, double, double, int, bool* ok) {
  add("input title", request.title);
  add("input", request.label);
  if (ok != nullptr) *ok = false;
  return value;
}

QFont WalkingPrompter::font(bool* ok, const QFont& initial, QWidget*, const QString& title) {
  add("font title", title);
  if (ok != nullptr) *ok = false;
  return initial;
}

QColor WalkingPrompter::color(const QColor&, QWidget*, const QString& title) {
  add("colour title", title);
  // A default QColor is invalid, which is how Qt's colour dialog reports a cancelled choice.
  return {};
}

int WalkingPrompter::exec(QDialog* dialog) {
  // The dialog is read without being shown or run, and then counts as rejected, so no event loop
  // waits for a user.
  seen += visibleTexts(dialog, road + " / dialog " + titleOf(dialog));
  return QDialog::Rejected;
}

bool WalkingPrompter::openUrl(const QUrl&) { return false; }

// Triggers the ribbon's actions one after another and returns the texts of the prompts and windows
// they bring up. Each round restores the previous prompter and closes what was opened, so that the
// next action starts from a similar state.
QList<SeenText> walkActions(const std::function<QWidget*()>& ribbon, QMdiArea* area, const QString& where) {
  WalkingPrompter walker;
  UiPrompter* previous = &uiPrompter();
  const int count = reachableActions(ribbon()).size();
  for (int i = 0; i < count; ++i) {
    // Fetched anew in each round, because a triggered action may rebuild or disable parts of the
    // ribbon and leave old pointers dangling. If the list has become shorter, the walk ends early.
    const QList<QAction*> actions = reachableActions(ribbon());
    if (i >= actions.size()) break;
    QAction* action = actions[i];
    // What exists before the trigger is noted, so that only windows opened by this action are read
    // and closed.
    QSet<QWidget*> before;
    for (QWidget* widget : QApplication::topLevelWidgets()) before << widget;
    for (QMdiSubWindow* sub : area->subWindowList()) before << sub;
    // The name is taken before the trigger, which may destroy the action.
    const QString name = action->text().isEmpty() ? action->toolTip() : action->text();
    walker.road = where + " / " + readable(name);
    installUiPrompter(&walker);
    action->trigger();
    QCoreApplication::processEvents();
    QList<QWidget*> opened;
    for (QMdiSubWindow* sub : area->subWindowList())
      if (!before.contains(sub)) opened << sub;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (!before.contains(widget) && widget->isVisible() && qobject_cast<QMenu*>(widget) == nullptr) opened << widget;
    for (QWidget* widget : opened) walker.seen += visibleTexts(widget, walker.road + " / window");
    for (QWidget* widget : opened) widget->close();
    QCoreApplication::processEvents();
    installUiPrompter(previous);
    // processEvents leaves deferred deletions pending, so they are sent explicitly; otherwise
    // closed windows would still be found in the next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return walker.seen;
}

LeftWindows::LeftWindows() {
  // The pointers serve only for comparison in the destructor and are never followed, so a window
  // may go away in between.
  for (QWidget* window : QApplication::topLevelWidgets()) before_.insert(window);
}

LeftWindows::~LeftWindows() {
  // Windows already waiting for deletion go first, so they are not mistaken for windows left
  // behind.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Closing one window may delete another in the list; QPointer then turns null and the loops
  // below skip it.
  QList<QPointer<QWidget>> left;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (before_.contains(window)) continue;
    // Qt's own helper windows are left alone. A class without the Q_OBJECT macro reports the name
    // of its Qt base and is skipped as well.
    if (QString::fromLatin1(window->metaObject()->className()).startsWith('Q')) continue;
    left << window;
  }
  // Closed, not deleted: each window ends as it does when the user closes it, and the windows
  // that free themselves on closing do.
  for (const QPointer<QWidget>& window : left) {
    if (window) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A dialog of its own, which nothing else holds, that stayed because its question was answered
  // No (a wizard asking to discard what it holds) goes now.
  for (const QPointer<QWidget>& window : left) {
    // Only dialogs without a parent are deleted here; one with a parent is owned by it and would
    // be freed with it.
    if (window && window->parentWidget() == nullptr && qobject_cast<QDialog*>(window.data()) != nullptr)
      delete window.data();
  }
}

}  // namespace vortest::gui
