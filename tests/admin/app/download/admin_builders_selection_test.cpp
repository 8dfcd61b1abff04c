// The area selection builder as the administration tool opens it over the generated census kept
// in AdminGlobals: the refusal without a dictionary, the tool's form of the window, areas listed
// a level at a time with their marks, the tree's context menu, and the selection files with the
// Save, Open and close flows and their cancel paths. The engine's reader checks what is written.
#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QtTest/QtTest>

#include "admin_selection_builder.h"
#include "builders/selection_builder.h"
#include "builders/selection_builder_tree_model.h"
#include "builders/selection_tree_unit.h"
#include "builders/selection_tree_view_context_menu.h"
#include "business/admin_globals.h"
#include "files/util_file.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "preferences.h"
#include "scratch_dir.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/rundef.h"
#include "vorengine/selection.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// The census is read once and shared by the tests through the static pointer. A failure returns
// null and leaves the static empty, so the next call tries again.
std::shared_ptr<TVorDictionary> census() {
  static std::shared_ptr<TVorDictionary> dictionary;
  if (dictionary != nullptr) return dictionary;
  const QString path = vortest::gui::guiGeneratedCensus(300);
  if (path.isEmpty()) return nullptr;
  // The engine is brought up before its dictionary reader is called.
  vortest::gui::ensureEngine();
  dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  return dictionary;
}

// The window over the census, deleted at the end of the scope unless it closed itself.
class Opened {
 public:
  // open() may refuse and give null, so a test checks alive() before it uses the other members,
  // which dereference the window.
  explicit Opened(const QString& path = QString()) : window_(AdminSelectionBuilder::open(path)) {}
  // The window may have closed and destroyed itself during the test. The QPointer is null then,
  // and the delete does nothing.
  ~Opened() { delete window_.data(); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;

  AdminSelectionBuilder* operator->() const { return window_.data(); }
  AdminSelectionBuilder* get() const { return window_.data(); }
  bool alive() const { return !window_.isNull(); }
  // Asks the window for its current builder at each call. Opening a file replaces the builder, so
  // units, actions and tree views fetched before that belong to the old one and must be fetched
  // again.
  SelectionBuilder& builder() const { return *window_->builder(); }
  SelectionTreeUnit* top() const { return builder().topUnit(); }

  // Looks among the toolbar's actions by object name and gives null if none matches. Separators
  // are searched too but don't carry the names asked for.
  QAction* action(const char* name) const {
    for (QAction* each : builder().toolBar()->actions())
      if (each->objectName() == QLatin1String(name)) return each;
    return nullptr;
  }
  // A failing QVERIFY here leaves only this helper. The failure is recorded, but the calling test
  // goes on to its next line.
  void select(SelectionTreeUnit* unit) const {
    const QModelIndex index = builder().indexOf(unit);
    QVERIFY(index.isValid());
    builder().treeView()->setCurrentIndex(index);
  }
  // The action works on the current node, so the unit is selected first. Children are listed only
  // once their parent is expanded, so a test calls this before it asks for them with childAt().
  void expand(SelectionTreeUnit* unit) const {
    select(unit);
    action("actionExpand")->setChecked(true);
  }
  // Calls the double click slot directly, without mouse events. It toggles, so a second call on
  // the same unit would take the mark away again.
  void toggleMark(SelectionTreeUnit* unit) const { builder().on_TreeViewDoubleClick(builder().indexOf(unit)); }

 private:
  QPointer<AdminSelectionBuilder> window_;
};

// value() gives null for a row out of range where at() would assert, so a test can check the
// result with QVERIFY.
SelectionTreeUnit* childAt(SelectionTreeUnit* unit, int row) { return unit->getChildren()->value(row); }

// Builds one digit per child in row order: "01" means that the first child is unmarked and the
// second marked. The unit must already have its children listed, or the string is empty.
QString states(SelectionTreeUnit* unit) {
  QString text;
  for (const SelectionTreeUnit* child : *unit->getChildren()) text += QString::number(child->getUnitState());
  return text;
}

// Call it before the action that raises the box. The text is captured by value because the check
// runs later, when this function has long returned.
void expectMessage(const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok) {
  prompter().answer(button, [text](const RecordedPrompt& prompt) { QCOMPARE(prompt.text, text); });
}

const QString kQuestion = QStringLiteral("Area selection has been modified. Save changes?");

// A file that can't be opened reads as empty, so a comparison with the expected content fails
// instead of stopping the run.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Separators are dropped and disabled entries get a suffix, so one lookup checks presence and
// state together: "Select Area (disabled)" matches only a disabled entry.
QStringList menuTexts(const QMenu& menu) {
  QStringList list;
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) list << action->text() + (action->isEnabled() ? "" : " (disabled)");
  return list;
}

}  // namespace

class AdminBuildersSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  // When initTestCase fails, Qt Test skips the test functions, so the tests below can rely on a
  // census being there.
  void initTestCase() { QVERIFY(census() != nullptr); }
  void init() {
    prompter().reset();
    // Set again before each test because cleanup() and the test without a dictionary both clear
    // this global.
    AdminGlobals::setEngineDictionary(census());
  }
  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    AdminGlobals::setEngineDictionary(nullptr);
  }

  void withoutADictionaryTheBuilderDoesNotOpen() {
    // init() has just set the census, so it has to be removed again to provoke the refusal.
    AdminGlobals::setEngineDictionary(nullptr);
    expectMessage("Invalid Dictionary");
    // Calls open() directly because the null result itself is what is checked.
    QVERIFY(AdminSelectionBuilder::open(QString()) == nullptr);
  }

  void theWindowHasTheToolsForm() {
    Opened window;
    QVERIFY(window.alive());
    // A window opened without a path has the title "New"; once a file is attached, the title is
    // the file's path.
    QCOMPARE(window->windowTitle(), QString("New"));
    QCOMPARE(window->size(), QSize(650, 294));
    // A name of "-" stands for a separator. For such an entry only isSeparator() is checked and
    // the other fields are ignored.
    struct Expected {
      QString name, text, toolTip;
      bool checkable, enabled;
    };
    // The list is in toolbar order, so moving an action in the tool means moving its entry here.
    // Save and ClearSelection start disabled because a new window has no marks; the propagation
    // test sees Save enabled after the first one.
    const QList<Expected> expected = {
        {"actionSave", "Save", "Save Selection", false, false},
        {"actionSaveInFile", "SaveInFile", "Save Selection to another file ", false, true},
        {"actionOpen", "Open", "Open", false, true},
        {"-", "", "", false, true},
        {"actionMark", "Mark", "Mark area to be used later by the Process", true, true},
        {"actionExpand", "actionExpand", "Show the dependent elements", true, true},
        {"-", "", "", false, true},
        {"actionClearSelection", "ClearSelection", "Clear All Selections", false, false},
        {"-", "", "", false, true},
        {"actionCompleteCode", "CompleteCode", "Hide Complete Code", true, true},
        {"actionEntityName", "EntityName", "Show Entity Name", true, true},
        {"actionShowNode", "ShowNode", "Show node information and counts", false, true},
        {"-", "", "", false, true},
        {"actionHideToolBar", "HideToolBar", "Hide ToolBar", false, true},
        {"actionStatusBar", "StatusBar", "Show/Hide Status Bar", true, true},
        {"-", "", "", false, true},
        {"actionHelp", "Help", "Show Help information for the selection editor", false, true},
        {"-", "", "", false, true},
        {"actionGroupPanel", "GroupPanel", "Show Group Panel", false, true},
        {"actionGroupValue", "GroupValue", "Define a group value for the selection", false, true},
    };
    const QList<QAction*> actions = window.builder().toolBar()->actions();
    // Every action, then the narrow line edit.
    QCOMPARE(actions.size(), expected.size() + 1);
    // The size comparison above keeps at(i) in range here and leaves the last action, the line
    // edit, for the check after the loop.
    for (int i = 0; i < expected.size(); ++i) {
      const Expected& want = expected.at(i);
      QAction* action = actions.at(i);
      if (want.name == "-") {
        QVERIFY2(action->isSeparator(), qPrintable(QString::number(i)));
        continue;
      }
      QCOMPARE(action->objectName(), want.name);
      QCOMPARE(action->text(), want.text);
      QCOMPARE(action->toolTip(), want.toolTip);
      QCOMPARE(action->isCheckable(), want.checkable);
      QCOMPARE(action->isEnabled(), want.enabled);
      QVERIFY(!action->isChecked());
    }
    // A widget in a toolbar is represented by an action, so the edit is reached through
    // widgetForAction(). The cast gives null if the last item is some other widget.
    auto* edit = qobject_cast<QLineEdit*>(window.builder().toolBar()->widgetForAction(actions.last()));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->maximumWidth(), 50);
    const QList<QPushButton*> buttons = window.builder().findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 4);
    for (const QPushButton* button : buttons) QCOMPARE(button->text(), QString("PushButton"));
  }

  // ShowNode has nothing to show in this tool; Help, GroupPanel and GroupValue show their boxes.
  void placeholdersShowTheirBoxes() {
    Opened window;
    // No answer is queued for this trigger, and the count of three prompts at the end proves that
    // it raised no box.
    window.action("actionShowNode")->trigger();
    const QList<QPair<const char*, QString>> boxes = {{"actionHelp", "EN CONSTRUCCION - HELP"},
                                                       {"actionGroupPanel", "EN CONSTRUCCION - GROUP PANEL"},
                                                       {"actionGroupValue", "EN CONSTRUCCION - GROUP VALUE"}};
    for (const auto& [name, text] : boxes) {
      // The answer must be queued before the trigger, one for each box.
      expectMessage(text);
      window.action(name)->trigger();
    }
    QCOMPARE(prompter().prompts().size(), 3);
  }

  void expandListsAreasAndMarksPropagate() {
    Opened window;
    // The provinces don't exist as children of the top unit until it is expanded.
    window.expand(window.top());
    SelectionTreeUnit* province = childAt(window.top(), 0);
    QVERIFY(province != nullptr);
    QCOMPARE(province->getName(), QString("PROVINCE"));
    QCOMPARE(province->getCode().size(), 2);
    // The second part of the area is its label. It is trimmed first, so a label of blanks alone
    // fails the check.
    QVERIFY(!QString::fromStdString(province->getArea().second).trimmed().isEmpty());
    window.expand(province);
    SelectionTreeUnit* municipality = childAt(province, 0);
    QVERIFY(municipality != nullptr);
    QCOMPARE(municipality->getName(), QString("MUNICIPALITY"));
    // getCode() is the complete code, the parent's code followed by the unit's own part: below
    // province 01 each code begins with 01 and is longer.
    QVERIFY(municipality->getCode().startsWith(province->getCode()));
    QVERIFY(municipality->getCode().size() > province->getCode().size());

    window.toggleMark(municipality);
    // The unit states: 0 unmarked, 1 marked, 2 partly marked.
    QCOMPARE(int(municipality->getUnitState()), 1);
    // A province with a single municipality is wholly marked by this one mark, giving 1; with more
    // of them it is partly marked, giving 2. The check holds for both shapes of the census.
    QCOMPARE(int(province->getUnitState()), province->getChildren()->size() == 1 ? 1 : 2);
    // The partial state climbs past the province up to the top unit.
    QCOMPARE(int(window.top()->getUnitState()), 2);
    QVERIFY(window.action("actionSave")->isEnabled());
    QVERIFY(window.builder().isModified());
    // Only units in state 0 are toggled, since toggling the municipality marked above would clear
    // it. Once the last one is marked, the province turns from 2 to 1 without being clicked
    // itself.
    for (SelectionTreeUnit* each : *province->getChildren())
      if (int(each->getUnitState()) == 0) window.toggleMark(each);
    QCOMPARE(int(province->getUnitState()), 1);
    QCOMPARE(int(window.top()->getUnitState()), window.top()->getChildren()->size() == 1 ? 1 : 2);
  }

  void theContextMenuFollowsTheNode() {
    Opened window;
    window.expand(window.top());
    SelectionTreeUnit* first = childAt(window.top(), 0);
    SelectionTreeUnit* second = childAt(window.top(), 1);
    QVERIFY(second != nullptr);
    // Sets up two different nodes: `first` is expanded and has one marked municipality, so it is
    // partly marked, while `second` is wholly marked and stays collapsed.
    window.expand(first);
    window.toggleMark(childAt(first, 0));
    window.toggleMark(second);
    window.select(second);
    QTreeView* tree = window.builder().treeView();
    QWidget* status = window.builder().statusBar();
    QWidget* bar = window.builder().toolBar();
    // Makes the unit current and builds its menu without showing it. The menu is a temporary that
    // lives until menuTexts() has copied the texts, so no pointers to its actions are kept.
    const auto menuOf = [&](SelectionTreeUnit* unit) {
      window.select(unit);
      return menuTexts(SelectionTreeViewContextMenu(tree, unit, bar, status));
    };
    QStringList marked = menuOf(second);
    // A marked node offers to clear its mark, and a collapsed one offers to expand.
    QVERIFY2(marked.contains("Clear Area"), qPrintable(marked.join('|')));
    QVERIFY2(marked.contains("Expand"), qPrintable(marked.join('|')));
    QStringList partly = menuOf(first);
    // A partly marked node lists Select Area as disabled, and an expanded one offers Contract in
    // place of Expand.
    QVERIFY2(partly.contains("Select Area (disabled)"), qPrintable(partly.join('|')));
    QVERIFY2(partly.contains("Contract"), qPrintable(partly.join('|')));
    // The title is the complete code and the label; without a label, the code alone.
    const QString label = QString::fromStdString(second->getArea().second).trimmed();
    QCOMPARE(marked.first(), second->getCode() + " " + label);
    // A unit outside the tree, with a label of two blanks. The blanks count as no label, so the
    // title must be exactly "99", without a trailing space.
    SelectionTreeUnit bare;
    bare.setCode("99");
    bare.setArea({"99", "  "});
    QCOMPARE(menuTexts(SelectionTreeViewContextMenu(tree, &bare, bar, status)).first(), QString("99"));
  }

  // A wholly marked province is written as itself, a partly marked one as its marked
  // municipality; the file holds exactly the label and the selections, under the name chosen,
  // and the engine's reader selects the marked areas with what lies below them.
  void saveAsWritesTheToolsFileAndTheEngineSelectsTheMarks() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("areas.json"));
    Opened window;
    window.expand(window.top());
    SelectionTreeUnit* first = childAt(window.top(), 0);
    SelectionTreeUnit* second = childAt(window.top(), 1);
    QVERIFY(second != nullptr);
    window.expand(second);
    // With a single municipality, marking it would mark the whole province, and the file would no
    // longer show the partly marked case.
    QVERIFY(second->getChildren()->size() > 1);
    SelectionTreeUnit* marked = childAt(second, 0);
    SelectionTreeUnit* sibling = childAt(second, 1);
    // One wholly marked province and one marked municipality of another province cover both ways
    // an area is written.
    window.toggleMark(first);
    window.toggleMark(marked);
    window.builder().labelEdit()->setText("Two areas");
    // The save dialog starts in Documents, not in a folder remembered for the kind.
    prompter().answer(path, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.folder, Preferences::instance()->getDocumentsLocation());
    });
    // Unlike Save, this action keeps the window open. It attaches the chosen file, so the title
    // changes and the modified flag is cleared.
    window.action("actionSaveInFile")->trigger();
    QVERIFY(window.alive());
    QCOMPARE(window->windowTitle(), QDir::toNativeSeparators(path));
    QVERIFY(!window.builder().isModified());

    // QJsonObject keeps its keys sorted, so "codes" comes before "entity". The municipality's
    // entry precedes the province's although the province was marked first. %1 becomes the
    // municipality's complete code and %2 the province's.
    const QString expected = QString(R"({
    "label": "Two areas",
    "selections": [
        {
            "codes": [
                "%1"
            ],
            "entity": "MUNICIPALITY"
        },
        {
            "codes": [
                "%2"
            ],
            "entity": "PROVINCE"
        }
    ]
}
)").arg(marked->getCode(), first->getCode());
    QCOMPARE(QString::fromUtf8(readAll(path)), expected);
    QVERIFY(UtilFile::isSelectionFile(path));

    // The loader gets a raw pointer to the dictionary, which stays valid because census() holds it
    // in a static.
    const std::shared_ptr<TVorSelection> selection = vor::loadSelection(census().get(), path.toStdString());
    QVERIFY(selection != nullptr);
    QVERIFY(selection->contains("PROVINCE", first->getCode().toStdString()));
    QVERIFY(selection->contains("MUNICIPALITY", marked->getCode().toStdString()));
    // The unmarked neighbour must stay out, which shows that the partly marked province wasn't
    // selected as a whole.
    QVERIFY(!selection->contains("MUNICIPALITY", sibling->getCode().toStdString()));
    // A municipality of the wholly marked province is selected through it.
    window.expand(first);
    // The file names only the province, and this municipality was listed after the file had been
    // loaded. The selection can contain it only by way of the province.
    QVERIFY(selection->contains("MUNICIPALITY", childAt(first, 0)->getCode().toStdString()));
  }

  // The workbench's form carries "typeFile"; the tool reads it all the same and marks its areas.
  void aFileWithTypeFileLoads() {
    ScratchDir scratch;
    QString code;
    {
      // Opened just to learn a code that really occurs in the census, and closed again before the
      // window under test opens.
      Opened probe;
      probe.expand(probe.top());
      // The second province is taken, not the first, so the marks read "01" and show that the
      // right row was marked.
      code = childAt(probe.top(), 1)->getCode();
    }
    const QString path = QString::fromStdString(scratch.path("workbench-sel.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"typeFile", "selection"},
                                         {"label", "From the workbench"},
                                         {"selections", QJsonArray{QJsonObject{{"entity", "PROVINCE"},
                                                                               {"codes", QJsonArray{code}}}}}})
                   .toJson());
    // `file` stays in scope, so it is closed explicitly; otherwise buffered content might not be
    // on disk when the file is read below.
    file.close();
    QVERIFY(UtilFile::isSelectionFile(path));
    Opened window(path);
    QVERIFY(window.alive());
    QCOMPARE(window.builder().labelEdit()->text(), QString("From the workbench"));
    // Nothing was expanded by the test, so loading the file must itself have listed the provinces.
    // The first is unmarked and the second marked.
    QCOMPARE(states(window.top()).mid(0, 2), QString("01"));
    QCOMPARE(window->windowTitle(), QDir::toNativeSeparators(path));
  }

  void openAsksFirstAndCancelKeepsTheTree() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("other.json"));
    QString code;
    {
      // Prepares a file with the third province marked. It uses SaveInFile because Save would also
      // close the window.
      Opened probe;
      probe.expand(probe.top());
      code = childAt(probe.top(), 2)->getCode();
      probe.toggleMark(childAt(probe.top(), 2));
      prompter().answer(path);
      probe.action("actionSaveInFile")->trigger();
    }
    Opened window;
    window.expand(window.top());
    // Marks the first province, not the third as in the file, so the two sets of marks can be told
    // apart afterwards.
    window.toggleMark(childAt(window.top(), 0));
    // The address of the builder shows whether Open replaced the tree or kept it.
    SelectionBuilder* before = &window.builder();
    // Cancel to the question: no dialog, the tree and its marks stay.
    expectMessage(kQuestion, QMessageBox::Cancel);
    window.action("actionOpen")->trigger();
    QCOMPARE(&window.builder(), before);
    QCOMPARE(states(window.top()).left(1), QString("1"));
    QVERIFY(window.builder().isModified());
    // No, then a cancelled dialog: nothing changes either.
    expectMessage(kQuestion, QMessageBox::No);
    // An empty path is what a cancelled file dialog returns. Answers are used in the order they
    // are queued: first the question, then the dialog.
    prompter().answer(QString());
    window.action("actionOpen")->trigger();
    QCOMPARE(&window.builder(), before);
    // No, then a file: a new tree from the dictionary holds the file's marks alone.
    expectMessage(kQuestion, QMessageBox::No);
    prompter().answer(path, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("openFileName"));
      QCOMPARE(prompt.title, QString("Locate Selection files"));
      QCOMPARE(prompt.folder, Preferences::instance()->getDocumentsLocation());
      QVERIFY2(prompt.filters.startsWith("VorX Selection Files (*.json"), qPrintable(prompt.filters));
      QVERIFY2(prompt.filters.contains("All Files (*)"), qPrintable(prompt.filters));
    });
    window.action("actionOpen")->trigger();
    QVERIFY(&window.builder() != before);
    // The first province's mark is gone and only the third is set. The provinces are listed
    // although the test never expanded the new tree.
    QCOMPARE(states(window.top()).left(3), QString("001"));
    QCOMPARE(window->windowTitle(), QDir::toNativeSeparators(path));
    // The new builder must bring its own toolbar with it, or the next Open would have nothing to
    // trigger.
    QVERIFY(window.action("actionOpen") != nullptr);
    // Nothing unsaved now: Open asks nothing.
    prompter().answer(QString());
    // The one queued answer is for the file dialog; none is queued for the question, because
    // loading the file left nothing modified.
    window.action("actionOpen")->trigger();
  }

  void closeAsksAndACancelledSaveKeepsTheWindow() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("closing.json"));
    Opened window;
    window->show();
    // Two separate signals are watched: closing with a saved file raises closeSelectionBuilder,
    // while `selection` belongs to the Save action.
    QSignalSpy closed(window.get(), &AdminSelectionBuilder::closeSelectionBuilder);
    QSignalSpy selected(window.get(), &AdminSelectionBuilder::selection);
    window.expand(window.top());
    window.toggleMark(childAt(window.top(), 0));
    // Cancel to the question, then Yes with a cancelled dialog: the window stays.
    expectMessage(kQuestion, QMessageBox::Cancel);
    // close() returns false when the window refuses the close event, which is how Cancel keeps it
    // open.
    QVERIFY(!window->close());
    expectMessage(kQuestion, QMessageBox::Yes);
    // Answers Yes and then cancels the file dialog. As nothing was written, the window must stay,
    // or the marks would be lost.
    prompter().answer(QString());
    QVERIFY(!window->close());
    QVERIFY(window.alive());
    QCOMPARE(closed.count(), 0);
    // Yes with a file: written, announced, closed.
    expectMessage(kQuestion, QMessageBox::Yes);
    prompter().answer(path);
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    // The file was saved on the way out, yet no path is reported through `selection`.
    QCOMPARE(selected.count(), 0);
    QVERIFY(QFile::exists(path));
    // The window is destroyed while events are processed, after close() has returned, so the check
    // polls.
    QTRY_VERIFY(!window.alive());
  }

  void closingWithoutSavingAnnouncesNothing() {
    Opened window;
    window->show();
    QSignalSpy closed(window.get(), &AdminSelectionBuilder::closeSelectionBuilder);
    window.expand(window.top());
    window.toggleMark(childAt(window.top(), 0));
    expectMessage(kQuestion, QMessageBox::No);
    QVERIFY(window->close());
    // With No the window closes, but closeSelectionBuilder stays silent because nothing was saved.
    QCOMPARE(closed.count(), 0);
  }

  // Save writes the attached file, gives its path and closes; a cancelled first save keeps all.
  void saveReportsThePathAndCloses() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("saved.json"));
    Opened window;
    window->show();
    QSignalSpy selected(window.get(), &AdminSelectionBuilder::selection);
    window.expand(window.top());
    window.toggleMark(childAt(window.top(), 0));
    // The window has no file attached yet, so Save asks for one. The cancelled dialog must neither
    // report a path nor close the window, and the same action can then be tried again.
    prompter().answer(QString());
    window.action("actionSave")->trigger();
    QVERIFY(window.alive());
    QCOMPARE(selected.count(), 0);
    prompter().answer(path);
    window.action("actionSave")->trigger();
    QCOMPARE(selected.count(), 1);
    // Reads the first argument of the first emission: the path with the platform's separators, not
    // in the form the dialog returned.
    QCOMPARE(selected.at(0).at(0).toString(), QDir::toNativeSeparators(path));
    // Saving also closes the window. The spy and the test's own path remain usable after it is
    // gone.
    QTRY_VERIFY(!window.alive());
    QVERIFY(UtilFile::isSelectionFile(path));
  }

  // The tree's menu saves as the action does: the path is reported and the window closes.
  void theMenusSaveAlsoReportsAndCloses() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("from-menu.json"));
    Opened window;
    window->show();
    // The position of the row is taken from the tree view below, which needs the window on screen
    // and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy selected(window.get(), &AdminSelectionBuilder::selection);
    window.expand(window.top());
    SelectionTreeUnit* first = childAt(window.top(), 0);
    window.toggleMark(first);
    QTreeView* tree = window.builder().treeView();
    // Sends the view's own signal with the centre of the province's row, as a right click there
    // would. The handler returns with the menu still open, so the test can go on and look for it.
    emit tree->customContextMenuRequested(tree->visualRect(window.builder().indexOf(first)).center());
    auto* menu = window.builder().findChild<SelectionTreeViewContextMenu*>();
    QVERIFY(menu != nullptr);
    QAction* save = nullptr;
    // The menu's entries are matched by their text. Without a match `save` stays null and the next
    // check stops the test before it is used.
    for (QAction* entry : menu->actions())
      if (entry->text() == "Save") save = entry;
    QVERIFY(save != nullptr && save->isEnabled());
    // The marks have never been saved, so this save asks for a file name too, and its answer must
    // be ready before the trigger.
    prompter().answer(path);
    save->trigger();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QDir::toNativeSeparators(path));
    QTRY_VERIFY(!window.alive());
  }
};

VORX_GUI_TEST_MAIN(AdminBuildersSelectionTest)
#include "admin_builders_selection_test.moc"
