/*
 * Measures whether windows and their widgets fit, and walks through the windows a program opens to
 * measure each one. The checks return lines of text, so an empty list means a fit, and callers add
 * the lines up. FitPrompter applies them to dialogs run modally, OpenWindows to windows that
 * appear on their own; both let a window settle, picture it and then go on through its later
 * wizard pages. OpenWindows tells new windows from old by the set it remembered last, so it must
 * be built before the step whose windows it is to check.
 */
#include "window_fit.h"

#include "screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWizard>
#include <QtTest/QtTest>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

namespace vortest::gui {

namespace {

// Searches nested layouts too: widgets in a sub-layout are still children of the same parent
// widget, so the parent's top layout alone would miss them.
bool holds(QLayout* layout, const QWidget* widget) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget) return true;
    if (item->layout() != nullptr && holds(item->layout(), widget)) return true;
  }
  return false;
}

bool laidOut(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  // A main window's own layout places its bars, docks and centre by rules of its own.
  if (parent == nullptr || parent->layout() == nullptr || parent->inherits("QMainWindow")) return false;
  return holds(parent->layout(), widget);
}

// A pane the user closed in a splitter, or anything inside one: out of view on purpose.
bool inClosedPane(const QWidget* widget, const QWidget* window) {
  // Looks at every ancestor below the window, since a widget deep in a closed pane can keep a size
  // of its own.
  for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
    if ((w->width() <= 0 || w->height() <= 0) && qobject_cast<const QSplitter*>(w->parentWidget()) != nullptr)
      return true;
  return false;
}

// A closed pane still adds its needs to the hints of what holds it: those hints say nothing.
bool holdsClosedPane(const QWidget* widget) {
  for (const QSplitter* splitter : widget->findChildren<QSplitter*>()) {
    // A splitter out of sight, as on a hidden tab, does not excuse its holder.
    if (!splitter->isVisible()) continue;
    for (int size : splitter->sizes())
      if (size == 0) return true;
  }
  return false;
}

// The width a push button needs: the style asks for at least 80 pixels wherever a button has a
// text, which a small "..." button set narrower does not need; its text and icon must fit.
int pushButtonNeeds(const QPushButton* button, int hint) {
  // With a text 12 pixels wide, no icon and a frame of 2, the need is 12 + 4 + 4 = 20, not the
  // style's 80. The hint stays the upper bound, and an icon beside a text adds 4 for the gap.
  const int text = button->text().isEmpty() ? 0 : button->fontMetrics().horizontalAdvance(button->text());
  const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
  const int frame = 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  return qMin(hint, text + icon + (text > 0 && icon > 0 ? 4 : 0) + frame + 4);
}

bool hasText(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().isEmpty();
  // A label that wraps is left out, as its text can flow onto more lines.
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty() && !label->wordWrap();
  return false;
}

// Gives, for example, QPushButton okButton "OK"; a missing name or text is left out and a long
// text is cut at 40 characters.
QString describe(const QWidget* widget) {
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  else if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) text = group->title();
  QString line = QString::fromLatin1(widget->metaObject()->className());
  if (!widget->objectName().isEmpty()) line += " " + widget->objectName();
  if (!text.isEmpty()) line += " \"" + text.left(40) + "\"";
  return line;
}

QString size(const QSize& s) { return QString("%1x%2").arg(s.width()).arg(s.height()); }

}  // namespace

QStringList clippedWidgets(QWidget* window, const QString& name) {
  QStringList faults;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren leaves out the window itself, so it is put in front.
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    // A dialog parented to this window is among its children but is a window of its own, and is
    // not judged here.
    if (!widget->isVisible() || (widget != window && widget->isWindow())) continue;
    // A widget no layout holds counts when it shows a text: placed by hand, its text must fit.
    const bool placed = widget != window && !laidOut(widget);
    if (placed && !hasText(widget)) continue;
    // Qt's own parts (a dock's title buttons, a scroll area's viewport) follow the style.
    if (widget->objectName().startsWith("qt_")) continue;
    if (inClosedPane(widget, window) || holdsClosedPane(widget)) continue;
    QSize hint = widget->minimumSizeHint();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
      hint.setWidth(pushButtonNeeds(button, hint.width()));
    const QSizePolicy policy = widget->sizePolicy();
    // A widget without a hint reports -1, which the test for a positive hint passes over. Width
    // and height are judged apart, so an ignored policy in one direction does not excuse the
    // other.
    const bool narrow = hint.width() > 0 && policy.horizontalPolicy() != QSizePolicy::Ignored &&
                        widget->width() < hint.width();
    const bool low = hint.height() > 0 && policy.verticalPolicy() != QSizePolicy::Ignored &&
                     widget->height() < hint.height();
    if (narrow || low)
      faults << QString("%1: %2 is %3, needs %4").arg(name, describe(widget), size(widget->size()), size(hint));
  }
  return faults;
}

QStringList outsideWorkArea(QWidget* window, const QString& name) {
  // The frame includes the title bar and borders, which must lie in the work area too.
  const QRect frame = window->frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  // No screen is found when the frame's centre lies off them all; the primary one then serves for
  // the comparison.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  if (area.contains(frame)) return {};
  return {QString("%1: frame %2,%3 %4 outside the work area %5,%6 %7")
              .arg(name)
              .arg(frame.x())
              .arg(frame.y())
              .arg(size(frame.size()))
              .arg(area.x())
              .arg(area.y())
              .arg(size(area.size()))};
}

QStringList outsideMdiArea(QWidget* window, const QString& name) {
  auto* sub = qobject_cast<QMdiSubWindow*>(window);
  if (sub == nullptr || sub->mdiArea() == nullptr || sub->isMinimized()) return {};
  // A sub-window's geometry is given in the viewport's coordinates, so the two rectangles compare
  // directly.
  const QRect room = sub->mdiArea()->viewport()->rect();
  const QRect frame = sub->geometry();
  const QMdiArea* area = sub->mdiArea();
  // A scroll range above zero means something already reaches past the viewport, so even a frame
  // that lies inside counts as a fault then.
  const bool scrolls = area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0;
  if (room.contains(frame) && !scrolls) return {};
  return {QString("%1: sub-window %2,%3 %4 outside its work area %5")
              .arg(name)
              .arg(frame.x())
              .arg(frame.y())
              .arg(size(frame.size()))
              .arg(size(room.size()))};
}

QStringList fitFaults(QWidget* window, const QString& name) {
  QStringList faults = clippedWidgets(window, name);
  // A sub-window inside an MDI area is no top-level window, so the screen check passes it by.
  if (window->isWindow()) faults << outsideWorkArea(window, name);
  faults << outsideMdiArea(window, name);
  return faults;
}

QStringList settledPageFaults(QWidget* window, const QString& name) {
  QStringList faults;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The wait comes before each look, so pending layout and resize events are handled first. 100
    // turns of 20 ms make the two seconds, and a window that fits ends the loop at once.
    QTest::qWait(20);
    faults = fitFaults(window, name);
    if (faults.isEmpty()) break;
  }
  return faults;
}

// One filler for the whole process, empty until set; being a local static, it is built on first
// use.
static std::function<void(QWizard*)>& pageFiller() {
  static std::function<void(QWizard*)> filler;
  return filler;
}

// Replaces the earlier filler; an empty function takes it away again.
void fillWizardPagesWith(std::function<void(QWizard*)> filler) { pageFiller() = std::move(filler); }

// A wizard's later pages, reached with its own Next button as far as it lets the user go, each
// checked and pictured.
QStringList laterWizardPages(QWidget* window, const QString& name) {
  QStringList faults;
  auto* wizard = qobject_cast<QWizard*>(window);
  if (wizard == nullptr) return faults;
  // Counting starts at 2 because the caller has checked the first page. The bound ends the walk
  // after page 9 even if a wizard keeps offering Next.
  for (int page = 2; page < 10; ++page) {
    QAbstractButton* next = wizard->button(QWizard::NextButton);
    if (next != nullptr && next->isVisible() && !next->isEnabled() && pageFiller()) {
      // A page that asks for its fields first: filled as the user would, through its widgets.
      pageFiller()(wizard);
      QCoreApplication::processEvents();
    }
    // Tested after the filler has run: a page still not complete stops the walk, as does a last
    // page, where Next is hidden.
    if (next == nullptr || !next->isVisible() || !next->isEnabled()) break;
    const int before = wizard->currentId();
    next->click();
    QCoreApplication::processEvents();
    // The same page after the click means the wizard refused to go on; without this test that page
    // would be checked again under a new number.
    if (wizard->currentId() == before) break;
    const QString shown = QString("%1 page %2").arg(name).arg(page);
    faults << fitFaults(wizard, shown);
    saveScreenshot(wizard, fitShotName(shown));
  }
  return faults;
}

QMessageBox::StandardButton FitPrompter::message(const PromptMessage& request) {
  // The order picks the most cautious answer offered: Yes, No and Cancel get No, while a plain
  // notice with only Ok gets Ok.
  for (QMessageBox::StandardButton button : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
    if (request.buttons & button) return button;
  return QMessageBox::NoButton;
}

void FitPrompter::about(QWidget*, const QString&, const QString&) {}
QString FitPrompter::openFileName(const PromptFile& request) {
  // Only a chooser whose filters name *.vxdb gets the database; others get a null string, as if
  // cancelled.
  return request.filters.contains("*.vxdb") ? database : QString();
}
QStringList FitPrompter::openFileNames(const PromptFile&) { return {}; }
QString FitPrompter::saveFileName(const PromptFile&) { return {}; }
QString FitPrompter::existingDirectory(const PromptFile&) { return {}; }

// Accepts only a list that contains `language`; other lists are turned down as if cancelled.
QString FitPrompter::item(const PromptInput&, const QStringList& items, int, bool, bool* ok) {
  *ok = items.contains(language);
  return *ok ? language : QString();
}

QString FitPrompter::text(const PromptInput&, QLineEdit::EchoMode, const QString&, bool* ok) {
  *ok = false;
  return {};
}

// Hands the value back unchanged with `ok` false, which is how Qt's own input dialogs report
// Cancel.
int FitPrompter::integer(const PromptInput&, int value, int, int, int, bool* ok) {
  *ok = false;
  return value;
}

double FitPrompter::doubleValue(const PromptInput&, double value, double, double, int, bool* ok) {
  *ok = false;
  return value;
}

QFont FitPrompter::font(bool* ok, const QFont& initial, QWidget*, const QString&) {
  *ok = false;
  return initial;
}

// An invalid colour is what Qt's colour dialog returns on Cancel.
QColor FitPrompter::color(const QColor&, QWidget*, const QString&) { return {}; }
bool FitPrompter::openUrl(const QUrl&) { return false; }

// No modal loop is started: the dialog is shown, checked, hidden, and control returns to the
// caller with Rejected. `step` must be set beforehand, as it begins each fault line and picture
// name, and `faults` grows until the owner clears it.
int FitPrompter::exec(QDialog* dialog) {
  const QString name = step + " / " + dialog->metaObject()->className();
  dialog->show();
  // A dialog that never showed is noted, yet still checked and pictured.
  if (!QTest::qWaitForWindowExposed(dialog)) faults << name + ": never showed";
  QCoreApplication::processEvents();
  faults << settledPageFaults(dialog, name);
  saveScreenshot(dialog, fitShotName(name));
  faults << laterWizardPages(dialog, name);
  dialog->hide();
  return QDialog::Rejected;
}

QString fitShotName(const QString& step) {
  QString name = step;
  // A run of other characters becomes one underscore: "Help / QDialog" gives "fit_Help_QDialog".
  // Steps that differ only in such characters therefore share a name.
  name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
  return "fit_" + name;
}

// Windows open at this moment count as known and are neither checked nor closed later.
OpenWindows::OpenWindows(QWidget* main, QMdiArea* area) : main_(main), area_(area) { remember(); }

void OpenWindows::checkNew(const QString& step, QStringList& faults) {
  // Lets windows the step has only just asked for appear before they are listed.
  QCoreApplication::processEvents();
  for (QWidget* window : current()) {
    if (known_.count(window) != 0) continue;
    const QString name = step + " / " + QString::fromLatin1(window->metaObject()->className());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) {
      // Brings the sub-window to the front, so that it is the active one when checked and
      // pictured.
      area_->setActiveSubWindow(sub);
      QCoreApplication::processEvents();
    } else if (!QTest::qWaitForWindowExposed(window)) {
      faults << name + ": never showed";
    }
    // A window resized after it showed keeps its old size until the window system answers.
    faults << settledPageFaults(window, name);
    saveScreenshot(window, fitShotName(name));
    faults << laterWizardPages(window, name);
  }
  // Closing comes after all checks, so one new window's closing cannot take another away in
  // mid-walk.
  closeNew();
}

void OpenWindows::closeNew() {
  for (QWidget* window : current())
    if (known_.count(window) == 0) window->close();
  // A window set to delete itself on closing does so by a deferred event, which processEvents
  // alone may leave waiting. Sending it here keeps closed windows out of the list remembered next.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // A window that refused to close becomes known and is not reported again. The rebuilt set also
  // drops the addresses of deleted windows, which a later window might reuse.
  remember();
}

QList<QWidget*> OpenWindows::current() const {
  QList<QWidget*> windows;
  // Menus are top-level widgets too, but no windows to check. Sub-windows below are listed even
  // when hidden, unlike top-level ones.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top != main_ && qobject_cast<QMenu*>(top) == nullptr) windows << top;
  if (area_ != nullptr)
    for (QMdiSubWindow* sub : area_->subWindowList()) windows << sub;
  return windows;
}

void OpenWindows::remember() {
  known_.clear();
  for (QWidget* window : current()) known_.insert(window);
}

QList<QAction*> choices(QToolButton* button) {
  QList<QAction*> actions;
  // With MenuButtonPopup the arrow alone opens the menu, and the button itself still runs its own
  // action.
  if (button->menu() == nullptr || button->popupMode() == QToolButton::MenuButtonPopup)
    actions << button->defaultAction();
  if (button->menu() != nullptr)
    for (QAction* entry : button->menu()->actions())
      if (!entry->isSeparator() && entry->menu() == nullptr) actions << entry;
  return actions;
}

}  // namespace vortest::gui
