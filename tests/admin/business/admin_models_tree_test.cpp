// The entity trees: navigation shared by the three tree models, the checked rename of the
// dictionary window, the download wizard's marks and the deselection question.

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "business/business_entity.h"
#include "business/dictionary_tree_model.h"
#include "business/dictionary_tree_model_download.h"
#include "business/entity_model.h"
#include "gui_test_main.h"
#include "model/tvp_entity.h"
#include "models_fixture.h"
#include "release_tree.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

// Drives three models over the same entity tree and compares how they navigate, show marks and
// store names. A fresh tree and an empty prompt record are set up before each test. Where a
// message box is expected, the test queues its answer first, then makes the call and reads the
// recorded prompt; cleanup fails if a queued answer was not used. The dictionary model checks a
// rename, the download model stores it trimmed, and the picker stores it as given. The last test
// covers the question asked when an entity with selectable descendants is deselected.
class AdminModelsTreeTest : public QObject {
  Q_OBJECT

 private:
  vortest::admin::ModelTree tree_;

  // Expects `count` boxes and answers each with Ok; returns their texts.
  static QStringList boxTexts(int from) {
    // Collects the texts recorded from index `from` onwards, and gives an empty list if no box has
    // appeared since.
    QStringList texts;
    const QList<RecordedPrompt>& prompts = prompter().prompts();
    for (int i = from; i < prompts.size(); ++i) texts.append(prompts.at(i).text);
    return texts;
  }

 private slots:
  void init() {
    tree_ = vortest::admin::modelTree();
    // Indexes and counts of prompts in the tests start from zero, which holds because the record
    // is emptied here.
    prompter().reset();
  }
  void cleanup() {
    // An answer left over means that a box the test expected did not open.
    QCOMPARE(prompter().answersLeft(), 0);
    vortest::admin::releaseTree(tree_.province);
  }

  void everyTreeModelPassesTheChecker() {
    auto* lone = new TVpEntity();
    lone->setName("LONE");
    lone->setLevel(1);
    // The checks run on a tree with children and on a single entity without any.
    for (TVpEntity* root : {tree_.province, lone}) {
      dictionaryTreeModel dictionary(nullptr, root);
      dictionaryTreeModelDownload download(nullptr, root);
      EntityModel picker(nullptr, root);
      for (QAbstractItemModel* model : QList<QAbstractItemModel*>{&dictionary, &download, &picker}) {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The root entity is itself a row under the invisible root index, hence one top row
        // whatever the size of the tree.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->columnCount(), 1);
        QVERIFY(!model->index(0, 1).isValid());
        // Even a vertical section beyond the one column gets the title in the default role, while
        // the tool tip role gets nothing.
        QCOMPARE(model->headerData(3, Qt::Vertical).toString(), QString("Entity"));
        QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
      }
    }
    dictionaryTreeModel model(nullptr, lone);
    const QModelIndex root = model.index(0, 0);
    QCOMPARE(model.rowCount(root), 0);
    QVERIFY(!model.parent(root).isValid());
    // A default picker has one row without an entity: no text, no children.
    EntityModel empty;
    QAbstractItemModelTester tester(&empty, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(empty.rowCount(), 1);
    QVERIFY(!empty.data(empty.index(0, 0)).isValid());
    vortest::admin::releaseTree(lone);
  }

  // The two PERSON entities share their name: each finds its own parent, with the row of that
  // parent among its siblings.
  void parentsFollowThePointersNotTheNames() {
    // The tree is a province with household at row 0 and dwelling at row 1, and each of these has
    // a child named PERSON.
    dictionaryTreeModel model(nullptr, tree_.province);
    const QModelIndex province = model.index(0, 0);
    const QModelIndex household = model.index(0, 0, province);
    const QModelIndex dwelling = model.index(1, 0, province);
    const QModelIndex person = model.index(0, 0, household);
    const QModelIndex lodger = model.index(0, 0, dwelling);
    QCOMPARE(lodger.data().toString(), QString("PERSON"));
    QCOMPARE(model.parent(household), province);
    QCOMPARE(model.parent(person), household);
    // A search by name could stop at the PERSON under household; the right answer is dwelling.
    QCOMPARE(model.parent(lodger), dwelling);
    // The parent index must carry the parent's own row, 1, and not the child's row, 0.
    QCOMPARE(model.parent(lodger).row(), 1);
    QVERIFY(!model.parent(province).isValid());
    auto* stranger = new TVpEntity();
    stranger->setLevel(2);
    // An entity that is not in the searched tree yields an invalid index rather than a wrong
    // position.
    QVERIFY(!model.recorrerStructuraArbol(stranger, tree_.province, tree_.province).isValid());
    vortest::admin::releaseTree(stranger);
  }

  // Several texts break more than one rule, and the expected message shows which check comes
  // first. Three blanks, for instance, are reported as empty, not as containing blanks.
  void renameRunsTheChecksInTheirOrder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted
    // One letter and 49 more make exactly 50 characters, the longest name accepted; one further x
    // is refused.
    const QString fifty = QString("N") + QString(49, 'x');
    QTest::newRow("blank") << "   "
                           << "The typed character string is empty";
    QTest::newRow("reserved word") << "and"
                                   << "The typed character string is a Vortab reserved word";
    QTest::newRow("inner blank") << "NEW NAME"
                                 << "The typed character string contains blanks";
    // The blank check sees the text as typed: a leading blank is refused, not trimmed away.
    QTest::newRow("leading blank") << " NEWNAME"
                                   << "The typed character string contains blanks";
    QTest::newRow("group name") << "geo"
                                << "Entity name already exists as a group name";
    QTest::newRow("other entity") << "Dwelling"
                                  << "Entity name already exists";
    QTest::newRow("alias") << "hh_alias"
                           << "Entity name already exists as an alias name";
    QTest::newRow("leading digit") << "1HOUSE"
                                   << "Invalid string";
    QTest::newRow("51 characters") << fifty + "x"
                                   << "Chain with length greater than 50";
    QTest::newRow("50 characters") << fifty << "";
    // The entity being renamed does not clash with itself, so a change of case alone is accepted.
    QTest::newRow("own name, other case") << "household"
                                          << "";
  }
  void renameRunsTheChecksInTheirOrder() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    dictionaryTreeModel model(nullptr, tree_.province);
    const QModelIndex household = model.index(0, 0, model.index(0, 0));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The answer is queued for refused rows alone; an unexpected box on an accepted row would show
    // up in the recorded texts.
    if (!message.isEmpty()) prompter().answer(QMessageBox::Ok);
    QCOMPARE(model.setData(household, text), message.isEmpty());
    QCOMPARE(boxTexts(0), message.isEmpty() ? QStringList() : QStringList{message});
    // A refused rename sends no change signal and, as the next check shows, leaves the old name in
    // place.
    QCOMPARE(changed.count(), message.isEmpty() ? 1 : 0);
    QCOMPARE(tree_.household->getName(), message.isEmpty() ? text.trimmed() : QString("HOUSEHOLD"));
  }

  void renameWithTheDisplayRoleChangesNothing() {
    dictionaryTreeModel model(nullptr, tree_.province);
    const QModelIndex household = model.index(0, 0, model.index(0, 0));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The call returns true and signals a change although the name stays as it was, so a true
    // result does not prove that something was stored.
    QVERIFY(model.setData(household, "HOME", Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tree_.household->getName(), QString("HOUSEHOLD"));
    QVERIFY(!model.setData(QModelIndex(), "HOME"));
    QVERIFY(model.flags(household).testFlag(Qt::ItemIsEditable));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
  }

  void downloadShowsMarksItCannotToggle() {
    // This flag is what sets dwelling apart here: it is shown unchecked with an icon, while
    // household is checked and has none.
    tree_.dwelling->setCheckDelete(true);
    dictionaryTreeModelDownload model(nullptr, tree_.province);
    const QModelIndex household = model.index(0, 0, model.index(0, 0));
    const QModelIndex dwelling = model.index(1, 0, model.index(0, 0));
    QCOMPARE(household.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(dwelling.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!household.data(Qt::DecorationRole).isValid());
    QVERIFY(dwelling.data(Qt::DecorationRole).canConvert<QIcon>());
    // The flags are compared as a whole, so neither a user-checkable nor an editable flag may be
    // present, although setData still accepts a name.
    QCOMPARE(model.flags(dwelling), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A rename is stored trimmed and unchecked; other roles only announce.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The dictionary model would refuse this name for its blanks; here just the outer ones are
    // removed.
    QVERIFY(model.setData(dwelling, " 9 rooms "));
    QCOMPARE(tree_.dwelling->getName(), QString("9 rooms"));
    QVERIFY(model.setData(dwelling, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 2);
    // Announcing a check state writes to neither flag: the deletion flag set at the start is still
    // there.
    QVERIFY(!tree_.dwelling->getSelectable() && tree_.dwelling->getCheckDelete());
  }

  void pickerStoresNamesUntrimmedAndSilently() {
    EntityModel model(nullptr, tree_.province);
    const QModelIndex household = model.index(0, 0, model.index(0, 0));
    // No edit text and no editable flag are offered, yet the model still takes a name through
    // setData.
    QVERIFY(!household.data(Qt::EditRole).isValid());
    QVERIFY(!model.flags(household).testFlag(Qt::ItemIsEditable));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The display role writes the name here, the reverse of the dictionary model, where that role
    // stores nothing.
    QVERIFY(model.setData(household, " home ", Qt::DisplayRole));
    QCOMPARE(tree_.household->getName(), QString(" home "));
    // Without a change signal an attached view is not told about the new name.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.setData(QModelIndex(), "x"));
  }

  void deselectionAsksAboutSelectableDescendants() {
    BusinessEntity business;
    // The descendant's name stands on a line of its own inside the message, and the whole text is
    // compared, line breaks and punctuation included.
    const QString question = QStringLiteral(
        "You have child entities that are selectable, and they are as follows:\nPERSON\n\nAre you sure you want "
        "to deselect this entity and its child entities?.\n");
    // Passed along with a queued answer to check the prompt it belongs to. The lambda captures
    // `question` by reference, so it must not outlive this test.
    auto check = [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, question);
      QVERIFY(prompt.title.isEmpty());
      QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No);
      QCOMPARE(prompt.defaultButton, QMessageBox::No);
    };
    // No: the household is selected again and nothing is handed back.
    tree_.household->setSelectable(false);
    prompter().answer(QMessageBox::No, check);
    // The caller deletes the returned list. The entities in it still belong to the tree.
    QList<TVpEntity*>* kept = business.verifyChildrenSelectCheck(tree_.household);
    QVERIFY(kept->isEmpty());
    QVERIFY(tree_.household->getSelectable());
    delete kept;
    // Yes: it stays deselected and the selectable descendants come back.
    tree_.household->setSelectable(false);
    prompter().answer(QMessageBox::Yes, check);
    QList<TVpEntity*>* dropped = business.verifyChildrenSelectCheck(tree_.household);
    // The list holds the descendant and not the household itself.
    QCOMPARE(*dropped, QList<TVpEntity*>{tree_.person});
    QVERIFY(!tree_.household->getSelectable());
    delete dropped;
    // Nothing selectable below: no question.
    QList<TVpEntity*>* none = business.verifyChildrenSelectCheck(tree_.dwelling);
    QVERIFY(none->isEmpty());
    // The count still stands at the two boxes of the calls above.
    QCOMPARE(prompter().prompts().size(), 2);
    delete none;
  }
};

VORX_GUI_TEST_MAIN(AdminModelsTreeTest)
#include "admin_models_tree_test.moc"
