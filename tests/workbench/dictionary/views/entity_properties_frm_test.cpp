// The entity dialog: what it shows, what OK and Cancel store, the alias checks on OK, and how it
// keeps inside the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest/QtTest>

#include <optional>

#include "entity_properties_frm.h"
#include "gui_test_main.h"
#include "shown_guide.h"
#include "preferences.h"
#include "scratch_dir.h"
#include "text/gui_fonts.h"
#include "text/path_string.h"
#include "tvp_entity.h"
#include "views_fixture.h"

using namespace vortest::gui;

// Drives the entity dialog through its fields and buttons and checks what reaches the entity,
// whether the dialog closes and which boxes it shows. Most tests start from the Dialog fixture, a
// root with two children and the dialog over the first. The boxes are answered by a shared
// prompter, whose answers must be queued before the click that opens them. The declarations here
// let entity pointers and optional points travel in a QVariant, as signal spies and data rows
// need.
Q_DECLARE_METATYPE(TVpEntity*)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// ROOT (alias RT) > A (alias AA, tag 7) and B (alias BB), and the dialog over A.
struct Dialog {
  Dialog() {
    root.setName("ROOT");
    root.setAlias("RT");
    root.setLevel(1);
    a = addChild(root, "A");
    a->setAlias("AA");
    a->setTag(7);
    a->setLabel("First");
    b = addChild(root, "B");
    b->setAlias("BB");
    // Created last, so the dialog reads an entity whose alias, tag and label are already set and a
    // tree that already holds B.
    frm = std::make_unique<EntityPropertiesFrm>(&host, a, &root);
  }

  void press(const char* button) { QTest::mouseClick(frm->findChild<QPushButton*>(button), Qt::LeftButton); }

  QWidget host;
  TVpEntity root;
  TVpEntity* a = nullptr;
  TVpEntity* b = nullptr;
  // Declared last and so destroyed first, before its parent widget and the entities it was given.
  std::unique_ptr<EntityPropertiesFrm> frm;
};

}  // namespace

class EntityPropertiesFrmTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The spies on entityChanged need the pointer type registered to record the signal's argument.
    qRegisterMetaType<TVpEntity*>();
    startViews();
  }

  void init() { prompter().reset(); }

  // An answer left over means that an expected box never opened, so this fails the test even if
  // its own checks passed.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Shown, the dialog gives every control at least the size it asks for, and the pointer file is
  // shortened to the width its label really has, its whole path in the tool tip.
  void everyControlHasItsSizeAndThePathFitsItsLabel() {
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path()) + "/a-folder-with-a-long-name/and-another-one/data";
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/PERSON.vbfx";
    QFile data(file);
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.close();
    Dialog dialog;
    dialog.a->setRefCode("PERSON_CODE_VARIABLE");
    dialog.a->setPath(file);
    // The fixture's own dialog was built before the path was set, so a second one is made over the
    // same entity.
    EntityPropertiesFrm frm(&dialog.host, dialog.a, &dialog.root);
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    for (QWidget* control : frm.findChildren<QWidget*>()) {
      // Only visible boxes, fields and buttons are measured; labels are left out because the path
      // label is shortened on purpose.
      if (!control->isVisible() || (!qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control) &&
                                    !qobject_cast<QCheckBox*>(control) && !qobject_cast<QPushButton*>(control)))
        continue;
      const QSize wanted = control->minimumSizeHint();
      QVERIFY2(control->height() >= wanted.height() && control->width() >= wanted.width(),
               qPrintable(QString("%1 %2x%3 < %4x%5")
                              .arg(control->metaObject()->className())
                              .arg(control->width())
                              .arg(control->height())
                              .arg(wanted.width())
                              .arg(wanted.height())));
    }
    QLabel* pointer = nullptr;
    // The label is recognised by its tool tip, which holds the whole path, since its text is
    // shortened.
    for (QLabel* label : frm.findChildren<QLabel*>())
      if (label->toolTip() == file) pointer = label;
    QVERIFY(pointer != nullptr);
    // Shortening again with the width after layout must give the same text, which shows that the
    // dialog used the label's real width and not an earlier one.
    QCOMPARE(pointer->text(), vorxtext::getBetterPathString(file, pointer->width(), 10));
    QVERIFY(QFontMetrics(GuiFonts::sans(10)).horizontalAdvance(pointer->text()) <= pointer->width());
    // At least part of the folder must remain, not just the file name behind the dots.
    QVERIFY2(pointer->text().size() > QString(".../PERSON.vbfx").size(), qPrintable(pointer->text()));

    // A wider dialog shows more of the path.
    const QString before = pointer->text();
    frm.resize(frm.width() + 400, frm.height());
    // The new width reaches the label through the event loop, so the check is repeated until the
    // text grows.
    QTRY_VERIFY(pointer->text().size() > before.size());
    QCOMPARE(pointer->text(), vorxtext::getBetterPathString(file, pointer->width(), 10));
  }

  void showsTheEntityWithItsTagInFourDigits() {
    Dialog dialog;
    QCOMPARE(dialog.frm->windowTitle(), QString("Properties of A"));
    QCOMPARE(dialog.frm->tagEdit()->text(), QString("0007"));
    QCOMPARE(dialog.frm->aliasEdit()->text(), QString("AA"));
    QCOMPARE(dialog.frm->labelEdit()->text(), QString("First"));
    QVERIFY(!dialog.frm->isEntityModified());
  }

  void okStoresTypedDigitsOnlyAndAnnouncesTheEntity() {
    Dialog dialog;
    QSignalSpy changed(dialog.frm.get(), &EntityPropertiesFrm::entityChanged);
    // The field starts with "0007", and typed keys would be added to that.
    dialog.frm->tagEdit()->clear();
    // The x is refused by the field itself, so only 15 is left to store.
    QTest::keyClicks(dialog.frm->tagEdit(), "15x");
    QCOMPARE(dialog.frm->tagEdit()->text(), QString("15"));
    dialog.frm->documentationEdit()->setPlainText("notes");
    dialog.press("bOK");
    QCOMPARE(dialog.a->getTag(), 15);
    QCOMPARE(dialog.a->getDocumentation(), QString("notes"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<TVpEntity*>(), dialog.a);
  }

  void cancelAsksOnlyAfterARealChange_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("open");
    // Yes stores the typed label and closes, No closes and leaves the entity as it was, and Cancel
    // stores nothing and stays open.
    QTest::newRow("yes stores") << int(QMessageBox::Yes) << "Second" << false;
    QTest::newRow("no keeps") << int(QMessageBox::No) << "First" << false;
    QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << "First" << true;
  }

  void cancelAsksOnlyAfterARealChange() {
    QFETCH(int, answer);
    QFETCH(QString, label);
    QFETCH(bool, open);
    Dialog dialog;
    // The dialog must be shown first, or isVisible() would be false for every answer.
    dialog.frm->show();
    dialog.frm->labelEdit()->setText("Second");
    // Queued before the click, because the box opens while the click is handled; the function
    // checks its title and text at that moment.
    prompter().answer(answer, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Confirm"));
      QCOMPARE(prompt.text, QString("Entity definition has been modified. Save changes?"));
    });
    dialog.press("bCancel");
    QCOMPARE(dialog.a->getLabel(), label);
    QCOMPARE(dialog.frm->isVisible(), open);
  }

  void aLabelTypedBackClosesWithoutAsking() {
    Dialog dialog;
    dialog.frm->show();
    dialog.frm->labelEdit()->setText("Second");
    // The question depends on whether the label differs from the entity's, not on whether the
    // field was ever touched.
    dialog.frm->labelEdit()->setText("First");
    dialog.press("bCancel");
    QVERIFY(!dialog.frm->isVisible());
    QCOMPARE(prompter().prompts().size(), 0);
  }

  void okRefusesAnAliasTakenElsewhere_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("stored");
    // The alias of B is BB, so the comparison ignores case.
    QTest::newRow("another entity's alias") << "bb" << false;
    // Names of other entities are taken too, not only their aliases.
    QTest::newRow("another entity's name") << "ROOT" << false;
    QTest::newRow("a reserved word") << "FREQ" << false;
    // An entity may use its own name as its alias.
    QTest::newRow("its own name") << "A" << true;
    QTest::newRow("free") << "ALPHA" << true;
  }

  void okRefusesAnAliasTakenElsewhere() {
    QFETCH(QString, alias);
    QFETCH(bool, stored);
    Dialog dialog;
    dialog.frm->show();
    QSignalSpy changed(dialog.frm.get(), &EntityPropertiesFrm::entityChanged);
    dialog.frm->aliasEdit()->setText(alias);
    // Only a refusal opens a box. An answer queued for an accepted alias would stay unused and
    // fail in cleanup().
    if (!stored) prompter().answer(QMessageBox::Ok);
    dialog.press("bOK");
    QCOMPARE(dialog.a->getAlias(), stored ? alias : QString("AA"));
    QCOMPARE(changed.size(), stored ? 1 : 0);
    // After a refusal the dialog stays open for another try and the entity keeps AA.
    QCOMPARE(dialog.frm->isVisible(), !stored);
  }

  // Help opens the installed guide, as the property panels' Help does, and shows no box.
  void helpOpensTheInstalledGuide() {
    Dialog dialog;
    prompter().reset();
    dialog.press("bHelp");
    QVERIFY(prompter().prompts().isEmpty());
    vortest::gui::expectGuideShownAndClose("vorxprocess-guide.md");
  }

  void movesKeepTheDialogInsideTheMainWindow_data() {
    QTest::addColumn<QPoint>("moved");
    // An empty target means that the dialog may stay where it was dropped.
    QTest::addColumn<std::optional<QPoint>>("target");
    // Main window at (100, 100), 800 by 600; dialog 355 by 409.
    QTest::newRow("inside") << QPoint(300, 200) << std::optional<QPoint>();
    // The right side would be at 600 + 355 = 955, past 900. The dialog is moved 10 to the left of
    // where it was dropped, not up to the edge.
    QTest::newRow("past the right edge") << QPoint(600, 200) << std::optional<QPoint>(QPoint(590, 200));
    QTest::newRow("past the left edge") << QPoint(90, 200) << std::optional<QPoint>(QPoint(100, 200));
    // The lower side would be at 330 + 409 = 739, more than 30 below 700. The target 281 puts it
    // at 690, 10 above the edge.
    QTest::newRow("past the bottom") << QPoint(300, 330) << std::optional<QPoint>(QPoint(300, 281));
    // 320 + 409 = 729 is less than 30 below 700, which is tolerated.
    QTest::newRow("bottom within 30") << QPoint(300, 320) << std::optional<QPoint>();
    // At the top there is no such margin: the dialog goes straight to 100.
    QTest::newRow("past the top") << QPoint(300, 50) << std::optional<QPoint>(QPoint(300, 100));
    // Both directions are corrected in one step: 700 becomes 690 and 80 becomes 100.
    QTest::newRow("top and right") << QPoint(700, 80) << std::optional<QPoint>(QPoint(690, 100));
  }

  void movesKeepTheDialogInsideTheMainWindow() {
    QFETCH(QPoint, moved);
    QFETCH(std::optional<QPoint>, target);
    // The rule takes plain numbers, so it is checked without a window on the screen.
    QCOMPARE(positionInside(moved, QRect(100, 100, 800, 600), QSize(355, 409)), target);
  }
};

VORX_GUI_TEST_MAIN(EntityPropertiesFrmTest)
#include "entity_properties_frm_test.moc"
