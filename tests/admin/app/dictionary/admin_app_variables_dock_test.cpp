// The Variables dock of the dictionary window: the variable commands on plain entities (deep
// copies, cut and paste, delete with the entity's references, groups), and the dock over a new
// dictionary: fields dropped from the CSV panel, filter, menu, group submenu and the changed flag
// of every command and cell edit.

#include <QtTest/QtTest>

#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "business/csv_properties_model.h"
#include "business/variable_diccionary_model.h"
#include "business/variables_dictionary_proxy_model.h"
#include "dictionary_extend_tree_view.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/tvp_entity.h"
#include "model/tvp_source_field.h"
#include "project_objects.h"
#include "screenshot.h"
#include "tfrm_dictionary.h"
#include "variable_clipboard.h"
#include "views/variables_extend_table_view.h"

using vortest::gui::prompter;

namespace {

// Checks the variable commands at two levels. The first tests call VariableClipboard on bare
// entities, with no window involved. The last one drives the dictionary window from a new project
// through drop, filter, edit, copy, paste, group, delete and cut, and each step works on the
// variables left by the steps before it, so their order matters. There the changed flag is cleared
// before a command, so that finding it set afterwards can be put down to that command.
TVpVariable* variable(TVpEntity* entity, const QString& name, const QString& group = QString()) {
  auto* made = new TVpVariable();
  made->setName(name);
  made->setGroup(group);
  entity->addVariables(made);
  return made;
}

// Reads the entity's own list, so the order is the stored one, whatever the view filters or sorts.
QStringList namesOf(const TVpEntity* entity) {
  QStringList names;
  for (const TVpVariable* v : *entity->getVariables()) names << v->getName();
  return names;
}

// Owns an entity for the length of a test and frees its whole tree on every way out, also when a
// failing check returns early. The member is initialised before the constructor body runs,
// although it is declared last.
struct Entity {
  Entity() { entity->setName("PERSON"); }
  ~Entity() { ProjectObjects::freeTree(entity); }
  TVpEntity* entity = new TVpEntity();
};

}  // namespace

class AdminAppVariablesDockTest : public QObject {
  Q_OBJECT

 private slots:
  // Started once for all tests; menu texts and prompts are compared in English.
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  void cleanupTestCase() {
    AdminGlobals::setFlagSaveDictionary(false);
    window_.reset();
  }

  // The numbers all differ, so a copy that swapped two of them, such as size 3 and field size 4,
  // would be noticed.
  void copyIsDeep() {
    Entity person;
    TVpVariable* age = variable(person.entity, "AGE", "G1");
    age->setLabel("Age");
    age->setMissing(-1);
    age->setNotappl(-2);
    age->setDecimals(1);
    age->setVarType("INTEGER");
    age->setSize(3);
    age->setFieldSize(4);
    age->setFieldRelativePosition(7);
    age->setAlias("EDAD");
    age->setTag(9);
    age->setDocumentation("doc");
    // Field and start are filled only to prove that the copy leaves them at empty and 0.
    age->setField("F_AGE");
    age->setStart(12);
    auto* label = new ValueLabelElement();
    label->setValue("1");
    label->setLabel("One");
    age->addValueLabelElement(label);
    auto* range = new Range();
    range->setRangeMin(0);
    range->setRangeMax(120);
    age->getMetadataVariables()->getRange()->append(range);

    // The copy belongs to no entity at first, so it gets a holder whose tree can be freed at the
    // end.
    std::unique_ptr<TVpEntity> holder(new TVpEntity());
    TVpVariable* copy = VariableClipboard::copyOf(age);
    holder->addVariables(copy);
    QCOMPARE(copy->getName(), QString("AGE"));
    QCOMPARE(copy->getLabel(), QString("Age"));
    QCOMPARE(copy->getMissing(), -1.0);
    QCOMPARE(copy->getNotappl(), -2.0);
    QCOMPARE(copy->getDecimals(), 1);
    QCOMPARE(copy->getVarType(), QString("INTEGER"));
    QCOMPARE(copy->getSize(), 3);
    QCOMPARE(copy->getFieldSize(), 4);
    QCOMPARE(copy->getFieldRelativePosition(), 7);
    QCOMPARE(copy->getAlias(), QString("EDAD"));
    QCOMPARE(copy->getGroup(), QString("G1"));
    QCOMPARE(copy->getTag(), 9);
    QCOMPARE(copy->getDocumentation(), QString("doc"));
    // The data-source side is not copied.
    QVERIFY(copy->getField().isEmpty());
    QCOMPARE(copy->getStart(), 0);
    QCOMPARE(copy->getValueLabelElementList()->size(), 1);
    // A different address with the same content shows that the element was duplicated and not
    // shared. The range is checked the same way.
    QVERIFY(copy->getValueLabelElementList()->at(0) != label);
    QCOMPARE(copy->getValueLabelElementList()->at(0)->getLabel(), QString("One"));
    QCOMPARE(copy->getMetadataVariables()->getRange()->size(), 1);
    QVERIFY(copy->getMetadataVariables()->getRange()->at(0) != range);
    QCOMPARE(copy->getMetadataVariables()->getRange()->at(0)->getRangeMax(), 120.0);
    // release() gives up the pointer, so the entity is freed by freeTree() and not a second time
    // by the holder.
    ProjectObjects::freeTree(holder.release());
  }

  // Cut moves the variable itself, while copy makes new ones. Both work on the selection and fall
  // back to the current row's variable when it is empty.
  void cutPasteDelete() {
    Entity person;
    Entity other;
    TVpVariable* a = variable(person.entity, "A");
    TVpVariable* b = variable(person.entity, "B");
    TVpVariable* c = variable(person.entity, "C");
    VariableClipboard clipboard;
    // Nothing selected: the current row's variable.
    QVERIFY(clipboard.cut(person.entity, {}, b));
    QCOMPARE(namesOf(person.entity), QStringList({"A", "C"}));
    QVERIFY(clipboard.paste(other.entity));
    // Compares addresses: the pasted variable is the very object that was cut from PERSON.
    QCOMPARE(other.entity->getVariables()->at(0), b);
    // Pasted once only.
    QVERIFY(!clipboard.paste(other.entity));
    QCOMPARE(namesOf(other.entity), QStringList({"B"}));

    clipboard.copy({a, c}, nullptr);
    QVERIFY(clipboard.paste(other.entity));
    QCOMPARE(namesOf(other.entity), QStringList({"B", "A", "C"}));
    QVERIFY(other.entity->getVariables()->at(1) != a);
    QCOMPARE(namesOf(person.entity), QStringList({"A", "C"}));

    // Delete clears only the references that name the deleted variable.
    person.entity->setRefCode("A");
    person.entity->setRefLabel("C");
    person.entity->setWeightVariable("PERSON.A");
    // The selection wins over the current row: A goes although C is passed as current.
    QVERIFY(clipboard.remove(person.entity, {a}, c));
    QCOMPARE(namesOf(person.entity), QStringList({"C"}));
    QVERIFY(person.entity->getRefCode().isEmpty());
    QVERIFY(person.entity->getWeightVariable().isEmpty());
    QCOMPARE(person.entity->getRefLabel(), QString("C"));
    // With neither a selection nor a current variable there is nothing to delete, and the call
    // says so.
    QVERIFY(!clipboard.remove(person.entity, {}, nullptr));
  }

  // The index points into the list blank, G1, G2, so 3 is the first one past the end. An index out
  // of range must leave the variable in G1.
  void groups_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("group");
    QTest::newRow("blank") << 0 << true << "";
    QTest::newRow("a group") << 2 << true << "G2";
    QTest::newRow("past the end") << 3 << false << "G1";
    QTest::newRow("negative") << -1 << false << "G1";
  }

  void groups() {
    QFETCH(int, index);
    QFETCH(bool, changed);
    QFETCH(QString, group);
    Entity person;
    TVpVariable* a = variable(person.entity, "A", "G1");
    // The last argument is the caption of the blank entry. Choosing that entry stores an empty
    // group and not the word "blank".
    QCOMPARE(VariableClipboard::setGroup({a}, {"blank", "G1", "G2"}, index, "blank"), changed);
    QCOMPARE(a->getGroup(), group);
    // No fallback to the current row.
    QVERIFY(!VariableClipboard::setGroup({}, {"blank", "G1"}, 1, "blank"));
  }

  // The dock over a new dictionary: drop, filter, commands and their flag.
  void dockOverANewDictionary() {
    window_->newProjectForm();
    // Objects given to deleteLater() are normally freed only when control is back in the event
    // loop, which this test does not reach here. Sending these events by hand frees them before
    // the new window is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfrmDictionary* controller = window_->dictionaryWindow();
    DictionaryExtendTreeView* tree = controller->treeView();
    // Makes the root the current entity, which the Variables dock and the selected entity must
    // follow.
    tree->setCurrentIndex(tree->model()->index(0, 0));
    QVERIFY(window_->hasDockWidget("Variables"));
    QCOMPARE(controller->currentEntity(), AdminGlobals::getRootEntity());
    QCOMPARE(AdminGlobals::getSelectedEntity(), AdminGlobals::getRootEntity());
    VariablesExtendTableView* view = controller->variablesView();
    QVERIFY(view != nullptr);
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DropOnly);
    QCOMPARE(controller->filterEdit()->placeholderText(), QString("Filter..."));

    // Fields dragged from the CSV panel become variables; the drop marks the dictionary.
    AdminGlobals::setFlagSaveDictionary(false);
    QList<TVpSourceField*> fields;
    for (const QString& name : QStringList{"AGE", "AA", "SEX"}) {
      auto* field = new TVpSourceField();
      field->name = name;
      field->label = name.toLower();
      field->setFieldType("INTEGER");
      fields.append(field);
    }
    CsvPropertiesModel csv(nullptr, &fields);
    std::unique_ptr<QMimeData> payload(csv.mimeData({csv.index(0, 0), csv.index(1, 0), csv.index(2, 0)}));
    // Row -1 without a parent is what Qt passes for a drop on the empty area of a view. The source
    // fields are freed only after the drop.
    QVERIFY(view->model()->dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    qDeleteAll(fields);
    TVpEntity* root = AdminGlobals::getRootEntity();
    QCOMPARE(namesOf(root), QStringList({"AGE", "AA", "SEX"}));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());

    // The filter is an upper-cased regular expression.
    controller->filterEdit()->setText(" a+ ");
    QCOMPARE(view->model()->rowCount(), 2);
    controller->filterEdit()->clear();
    QCOMPARE(view->model()->rowCount(), 3);

    // A cell edit marks the dictionary.
    AdminGlobals::setFlagSaveDictionary(false);
    // Looks the row up through the view's model, as its rows need not follow the entity's order.
    const int sexRow = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, "SEX").value(0).row();
    QVERIFY(view->model()->setData(view->model()->index(sexRow, 2), "Sex of the person"));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());

    // Copy changes nothing; paste, cut, delete and a group do.
    auto rowOf = [view](const QString& name) {
      return view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name).value(0).row();
    };
    AdminGlobals::setFlagSaveDictionary(false);
    view->setCurrentIndex(view->model()->index(rowOf("AGE"), 0));
    // Clearing the selection keeps the current index, so the copy has to take the variable of the
    // current row.
    view->clearSelection();
    controller->copyVariableProperties();
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(controller->clipboard().held().size(), 1);

    // A child entity takes the pasted copy.
    tree->setCurrentIndex(tree->model()->index(0, 0));
    controller->insertChild();
    // The first child of the root, which is the entity just inserted.
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    TVpEntity* child = controller->currentEntity();
    QVERIFY(child != root);
    // Cleared again after the insertion, so that only the paste can set it.
    AdminGlobals::setFlagSaveDictionary(false);
    controller->pasteVariableProperties();
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(namesOf(child), QStringList({"AGE"}));

    tree->setCurrentIndex(tree->model()->index(0, 0));
    view = controller->variablesView();
    AdminGlobals::setFlagSaveDictionary(false);
    // The group command needs a real selection, as setGroup() does not fall back to the current
    // row.
    view->selectionModel()->select(view->model()->index(rowOf("AA"), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::unique_ptr<QMenu> menu(controller->buildVariablesMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text();
    // The first entry is left out of the comparison, and separators were dropped above.
    QCOMPARE(texts.mid(1), QStringList({"Rename variable", "Delete selected variables", "Copy", "Cut", "Paste",
                                         "Select all", "Properties", "Group name"}));
    // No variable has a group yet, so the blank entry is the only choice. Applying it below marks
    // the dictionary although AA had no group before.
    QCOMPARE(controller->groupNames(), QStringList({"blank"}));
    controller->setGroupVariableSelect(0);
    QVERIFY(AdminGlobals::getFlagSaveDictionary());

    // Delete asks; Cancel keeps the variable and the flag as it was.
    AdminGlobals::setFlagSaveDictionary(false);
    view->setCurrentIndex(view->model()->index(rowOf("SEX"), 0));
    view->clearSelection();
    // Queued before the key press, as the prompt appears while the key is being handled. The
    // default button is Cancel, so a stray Enter deletes nothing.
    prompter().answer(int(QMessageBox::Cancel), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Confirmation screen"));
      QCOMPARE(prompt.text, QString("Do you want to delete the variable?"));
      QCOMPARE(prompt.defaultButton, QMessageBox::Cancel);
    });
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(namesOf(root), QStringList({"AGE", "AA", "SEX"}));
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    view->setCurrentIndex(view->model()->index(rowOf("SEX"), 0));
    prompter().answer(int(QMessageBox::Yes));
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(namesOf(root), QStringList({"AGE", "AA"}));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());

    AdminGlobals::setFlagSaveDictionary(false);
    view->setCurrentIndex(view->model()->index(rowOf("AA"), 0));
    view->clearSelection();
    controller->cutVariableProperties();
    QCOMPARE(namesOf(root), QStringList({"AGE"}));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    // This class has no cleanup() after each test, so unused answers are checked here.
    QCOMPARE(prompter().answersLeft(), 0);
    AdminGlobals::setFlagSaveDictionary(false);

    // The steps above need no visible window. It is shown only for the picture, at a fixed size so
    // that pictures stay comparable.
    window_->resize(1280, 720);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(vortest::gui::saveScreenshot(window_.get(), "admin_dictionary_window"));
  }

 private:
  // Kept for the whole run, but only dockOverANewDictionary() works with it.
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppVariablesDockTest)
#include "admin_app_variables_dock_test.moc"
