// The dictionary document over scratch copies of the fixture databases: opening by suffix, the
// schema check's thread, the "Variables" dock, saves and save-as by the real format, the close
// question and the dock sizes kept for the next opening.
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest/QtTest>

#include "closable_qdocked_widget.h"
#include "dicx_fixture.h"
#include "entity_properties_frm.h"
#include "document_fixture.h"
#include "gui_test_main.h"
#include "install_dictionary_document.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "settings/xml_settings_store.h"
#include "tfrm_dictionary.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "util_strings.h"
#include "tvp_variable.h"
#include "value_label_element.h"
#include "vor_tree_view.h"
#include "vor_variables_table_view.h"
#include "wd_variable_properties.h"
#include "workbench_windows.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using namespace vortest::gui;

namespace {

// The engine's own reading of a saved dictionary: the variable's texts and codes as one line.
QString engineView(const QString& path, const QString& entityName, const QString& variableName) {
  // The file is read afresh from disk, apart from the records the window holds, so the result
  // shows what a save really wrote.
  const auto dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  TVorEntity* entity = dictionary->root()->findEntity(entityName.toStdString(), true);
  if (entity == nullptr) return "no entity";
  TVorVariable* variable = entity->findVariable(variableName.toStdString(), false);
  if (variable == nullptr) return "no variable";
  QStringList labels;
  for (const TVorVariableValueLabelData* label : variable->valueLabels())
    labels << QString::fromStdString(label->value + "=" + label->label);
  // An absent code prints as "-", and a stored 999.0 prints as "999", which is the form the tests
  // search for.
  const auto code = [](const std::optional<double>& value) { return value ? QString::number(*value) : QString("-"); };
  // An edited variable gives "label=Edited label alias=EDITED tag=7 missing=..." and so on. The
  // label comes first and the documentation last, so tests can check them with startsWith() and
  // endsWith().
  return QString("label=%1 alias=%2 tag=%3 missing=%4 notapp=%5 labels=%6 doc=%7")
      .arg(QString::fromStdString(variable->label()), QString::fromStdString(variable->alias()))
      .arg(variable->tag())
      .arg(code(variable->missing()), code(variable->notapp()), labels.join(","),
           QString::fromStdString(variable->documentation()));
}

// The first variable element with its name after its label: out of the schema's order.
QByteArray misorderedDicx() {
  // Starts from a dictionary built by the shared fixture and swaps two neighbouring elements of
  // one variable. Both elements and their texts stay, so their order is the only thing changed.
  QString xml = QString::fromStdString(vortest::dicxXml(vortest::censusDicx()));
  const QRegularExpression first("<variable><name>([^<]*)</name><label>([^<]*)</label>");
  const QRegularExpressionMatch match = first.match(xml);
  xml.replace(match.capturedStart(), match.capturedLength(),
              "<variable><label>" + match.captured(2) + "</label><name>" + match.captured(1) + "</name>");
  return xml.toUtf8();
}

// The edits a user makes in the property docks, straight into the records.
void editRecords(DocumentWindow& fixture, const QString& entityName, const QString& variableName) {
  // The setters write past the docks that would report a change, so callers follow this with
  // markDirty(). A failed check here returns from this helper, not from the test that called it.
  TVpVariable* variable = fixture.variable(entityName, variableName);
  QVERIFY(variable != nullptr);
  variable->setLabel("Edited label");
  variable->setAlias("EDITED");
  variable->setTag(7);
  variable->setDocumentation("first line\nsecond line");
  // A variable without categories gets "1=One", while one that has some gets its first category
  // renamed. Either way a category change is there to be looked for after the save.
  QList<ValueLabelElement*>& labels = *variable->getValueLabelElementList();
  if (labels.isEmpty())
    variable->addValueLabelElement(new ValueLabelElement("1", "One"));
  else
    labels.first()->setLabel("Edited category");
  // The entity is edited as well, so a save has to carry more than the variable's own fields.
  fixture.entity(entityName)->setLabel("Edited entity");
}

void markDirty(TfrmDictionary* document) {
  // Callers select an entity first, because the Variables dock is made on the first selection. The
  // signal below then stands in for an edit in the table.
  QVERIFY(document->tableView() != nullptr);
  emit document->tableView()->tableInfoChange(true);
  QVERIFY(document->isDirty());
}

}  // namespace

// Each test makes its own DocumentWindow and so works on fresh copies of the files. Most select an
// entity by emitting the tree view's signal, edit records, then save or close through the main
// window. Answers to prompts are queued before the action that raises them, in the order the
// prompts come, and answersLeft() shows whether all were used. Saved files are read back with
// engineView(), so a value that is right only in memory does not pass. Opened kinds appear as
// numbers: 1 for a .dicx, 2 for a .vxdb and 3 for a project.
class TfrmDictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { startDocument(); }

  void opensByTheLastSuffix_data() {
    QTest::addColumn<QString>("file");
    // True for files whose opening goes through the schema check on its own thread.
    QTest::addColumn<bool>("checked");
    QTest::newRow("vxdb") << "census.vxdb" << false;
    QTest::newRow("vxdb upper case") << "CENSUS.VXDB" << false;
    QTest::newRow("dicx") << "legacy/census.dicx" << true;
    // The name ends in ".v2.dicx": the part after the last dot decides, so it opens like any other
    // .dicx.
    QTest::newRow("dicx with a dot in its name") << "legacy/census.v2.dicx" << true;
  }

  void opensByTheLastSuffix() {
    QFETCH(QString, file);
    QFETCH(bool, checked);
    DocumentWindow fixture;
    // These two names are not among the fixture files and are made by copying the file they vary.
    if (file == "CENSUS.VXDB") QVERIFY(QFile::copy(fixture.path("census.vxdb"), fixture.path(file)));
    if (file.contains(".v2.")) QVERIFY(QFile::copy(fixture.path("legacy/census.dicx"), fixture.path(file)));
    // The window is called directly because fixture.open() would wait until the check's thread is
    // gone, and this test has to see it.
    QVERIFY(fixture.window->openFile(fixture.path(file)));
    TfrmDictionary* document = fixture.document();
    QVERIFY(document != nullptr);
    if (checked) {
      QPointer<QThread> thread = document->validationThread();
      QVERIFY(thread != nullptr);
      QSignalSpy ended(thread.data(), &QThread::finished);
      // The thread may finish before wait() begins, and wait() returns only on a further signal.
      // One already counted is therefore accepted first.
      QVERIFY(ended.count() == 1 || ended.wait(10000));
      // The thread object must also be deleted after it finishes, not just stop.
      QTRY_VERIFY(thread.isNull());
      // The dock appears once the result of the check has been handled, which can come after the
      // thread's end, so this is retried.
      QTRY_COMPARE(fixture.docks("Dictionary").size(), 1);
    } else {
      // Read at once: no thread, the dock already there.
      QVERIFY(document->validationThread() == nullptr);
      QCOMPARE(fixture.docks("Dictionary").size(), 1);
    }
    QCOMPARE(fixture.window->statusBar()->currentMessage(), QString("Dictionary Loaded"));
    QVERIFY(fixture.docks("Dictionary").first()->isVisible());
    // The one top-level row is the root entity, with the rest of the tree below it.
    QCOMPARE(document->treeView()->model()->rowCount(), 1);
    QVERIFY(fixture.entity("PERSON") != nullptr);
    QCOMPARE(document->dictionaryDock()->fullTitleText(), fixture.path(file));
    QCOMPARE(shownBoxes(), QStringList());
  }

  // Unknown suffixes are passed over in silence; a .dicx out of schema says why it is refused.
  void refusesWhatItCannotOpen_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("reported");
    QTest::newRow("unknown suffix") << "census.dat" << false;
    QTest::newRow("no suffix") << "census" << false;
    QTest::newRow("dicx out of schema order") << "legacy/misordered.dicx" << true;
  }

  void refusesWhatItCannotOpen() {
    QFETCH(QString, file);
    QFETCH(bool, reported);
    DocumentWindow fixture;
    // A .dicx gets well-formed content in the wrong order, so it reaches the schema check. For the
    // other two files the content does not matter, as the suffix already rules them out.
    writeFile(fixture.path(file), file.endsWith(".dicx") ? misorderedDicx() : QByteArray("data"));
    // The document is made by hand here, not by the main window, so the project state is pointed
    // at the file first.
    TfrmProject::openDictionaryOnly(fixture.path(file));
    auto* document = new TfrmDictionary(fixture.window.get(), fixture.path(file));
    QString shown;
    // Queued before the call, because the box is shown and answered inside openDictionaryFile().
    if (reported)
      prompter().answer(QMessageBox::Ok, [&shown](const RecordedPrompt& prompt) {
        QCOMPARE(prompt.title, QString("Error"));
        shown = prompt.text;
      });
    QVERIFY(!document->openDictionaryFile());
    QCOMPARE(prompter().answersLeft(), 0);
    // The refusal comes within the call itself, so no thread was started and no dock was made.
    QVERIFY(document->validationThread() == nullptr);
    QVERIFY(fixture.docks("Dictionary").isEmpty());
    QCOMPARE(shownBoxes().size(), reported ? 1 : 0);
    if (reported) {
      // The schema's own first complaint follows, naming the element met out of order.
      QVERIFY2(shown.startsWith("Invalid Dictionary\n") && shown.contains("label"), qPrintable(shown));
      QCOMPARE(fixture.window->statusBar()->currentMessage(), QString("Invalid Dictionary"));
    }
    // This test made the document itself and deletes it while the window passed to it still
    // exists.
    delete document;
  }

  // A check that fails on the worker's side, or an engine that cannot read the file, opens nothing
  // and says so.
  void reportsAnInvalidDictionary() {
    DocumentWindow fixture;
    TfrmProject::openDictionaryOnly(fixture.path("legacy/census.dicx"));
    auto* document = new TfrmDictionary(fixture.window.get(), fixture.path("legacy/census.dicx"));
    expectError("Invalid Dictionary");
    // Calling the slot with false plays the part of the worker's answer, so the outcome does not
    // depend on a thread.
    document->on_finishedValidation(false);
    QVERIFY(fixture.docks("Dictionary").isEmpty());
    QCOMPARE(fixture.window->statusBar()->currentMessage(), QString("Invalid Dictionary"));

    // The suffix is accepted and the content is not, so the failure comes from reading the file.
    writeFile(fixture.path("broken.vxdb"), "not a container");
    TfrmProject::openDictionaryOnly(fixture.path("broken.vxdb"));
    auto* broken = new TfrmDictionary(fixture.window.get(), fixture.path("broken.vxdb"));
    // A file that is read and refused says which file and why.
    expectError("The database " + fixture.path("broken.vxdb") + " could not be opened: the file is not a database container: it does not begin "
                "with the bytes \"VXDB\"");
    QVERIFY(!broken->openDictionaryFile());
    QVERIFY(fixture.docks("Dictionary").isEmpty());

    // A worker that stops with an error reports through another slot, and its text follows the
    // heading on a new line.
    expectError("Error validating Dictionary:\nboom");
    document->on_finishedErrorThread("boom");
    QCOMPARE(prompter().answersLeft(), 0);
    delete document;
    delete broken;
  }

  // A .dicx whose check fails after the opening began leaves no dictionary open: the ribbon's
  // commands that need one are off again.
  void aFailedCheckTurnsTheRibbonOff() {
    DocumentWindow fixture;
    TfrmProject::openDictionaryOnly(fixture.path("legacy/census.dicx"));
    // The state is set as it stands once an opening has begun: kind 1, marked as loaded. The
    // ribbon is rebuilt from it, so that the commands are on before the check fails.
    TfrmProject::setOpenedFileKind(1);
    TfrmProject::setDictionaryLoaded(true);
    fixture.window->rebuildRibbon();
    // Collects the enabled ones among three commands that need a dictionary. Sorting makes the
    // list independent of where the buttons sit, hence "Database Info", "Report", "Save As" below.
    const auto enabledCommands = [&fixture] {
      QStringList enabled;
      for (QToolButton* button : fixture.window->ribbon()->findChildren<QToolButton*>()) {
        QAction* action = button->defaultAction();
        if (action != nullptr && action->isEnabled() &&
            QStringList({"Save As", "Database Info", "Report"}).contains(action->text()))
          enabled << action->text();
      }
      enabled.sort();
      return enabled;
    };
    QCOMPARE(enabledCommands(), (QStringList{"Database Info", "Report", "Save As"}));
    auto* document = new TfrmDictionary(fixture.window.get(), fixture.path("legacy/census.dicx"));
    expectError("Invalid Dictionary");
    document->on_finishedValidation(false);
    QVERIFY(!TfrmProject::isDictionaryLoaded());
    QVERIFY(!TfrmProject::isProjectLoaded());
    // Buttons waiting for their deferred deletion would still be found by findChildren() and be
    // counted, so they are destroyed first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(enabledCommands(), QStringList());
    delete document;
  }

  // A database keeps a variable's values in its entity's file: the variable's panel shows that
  // file, found on disk.
  void databaseVariableShowsItsEntityFile() {
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    emit document->tableView()->selectedItem(fixture.variable("PERSON", "AGE"));
    const WdVariableProperties& form = document->properties()->variableForm();
    const QString file = fixture.entity("PERSON")->getPath();
    // Checked on disk before the comparison; otherwise an empty path would match an empty tool tip
    // and pass.
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    QCOMPARE(form.lbFileValue->toolTip(), file);
    QVERIFY(form.cbDataFile->isChecked());
  }

  // OK in an entity's properties dialog stores the entity, marks the document modified, so that
  // closing asks about it, and shows the stored values in the entity's dock.
  void entityDialogMarksTheDocument() {
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    TVpEntity* person = fixture.entity("PERSON");
    emit document->treeView()->selectedEntity(person);
    QSignalSpy dirtySignals(fixture.window.get(), &MainWindow::signalDictIsDirty);
    VorTreeView* tree = document->treeView();
    tree->expandAll();
    QModelIndex at;
    // A search level by level: the first index is taken from the queue and its children are added
    // at the end, until one is found whose internal pointer is the PERSON record. The tree needs a
    // real current index, which emitting selectedEntity() does not supply.
    QList<QModelIndex> open{tree->model()->index(0, 0)};
    while (!open.isEmpty() && !at.isValid()) {
      const QModelIndex index = open.takeFirst();
      if (static_cast<TVpEntity*>(index.internalPointer()) == person) at = index;
      for (int row = 0; row < tree->model()->rowCount(index); ++row) open << tree->model()->index(row, 0, index);
    }
    QVERIFY(at.isValid());
    tree->setCurrentIndex(at);
    // F3 opens the properties dialog for the current entity. Opening it must not mark the
    // document, as checked two lines on.
    QTest::keyClick(tree, Qt::Key_F3);
    const QList<EntityPropertiesFrm*> dialogs = fixture.window->findChildren<EntityPropertiesFrm*>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(!document->isDirty());
    QLineEdit* label = dialogs.first()->labelEdit();
    // Selecting everything first makes the typed text replace the old label instead of being added
    // to it.
    label->selectAll();
    QTest::keyClicks(label, "Residents");
    QTest::mouseClick(dialogs.first()->findChild<QPushButton*>("bOK"), Qt::LeftButton);
    QCOMPARE(person->getLabel(), QString("Residents"));
    QVERIFY(document->isDirty());
    QCOMPARE(dirtySignals.size(), 1);
    QCOMPARE(document->properties()->entityForm().leLabel->text(), QString("Residents"));
    // The dock is refilled with the stored label, and that refill must not count as an edit made
    // in the dock.
    QVERIFY(!document->properties()->isModified());

    // The edit is not lost: closing the dictionary asks first.
    prompter().answer(QMessageBox::Cancel, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Dictionary has been modified. Save modifications?"));
    });
    // Cancel makes closeDictionary() return false, and the dock stays.
    QVERIFY(!document->closeDictionary());
    QCOMPARE(fixture.docks("Dictionary").size(), 1);
  }

  void variablesDockIsMadeOnceAndReused() {
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    // Opening a dictionary makes only the tree's dock; this one waits for the first selected
    // entity.
    QVERIFY(document->variablesDock() == nullptr);
    document->treeView()->expandAll();
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    QCOMPARE(fixture.docks("Variables").size(), 1);
    QDockWidget* dock = document->variablesDock();
    QCOMPARE(dock->windowTitle(), QString("Variables"));
    QVERIFY(dock->isVisible());
    QCOMPARE(document->getSelectedEntity(), fixture.entity("PERSON"));
    QCOMPARE(document->tableView()->model()->rowCount(), fixture.entity("PERSON")->getVariables()->size());

    // The filter narrows PERSON to one row. Choosing another entity must clear it, or HOUSEHOLD
    // would show up with rows missing.
    document->tableView()->filterEdit()->setText("AGE");
    QCOMPARE(document->tableView()->model()->rowCount(), 1);
    emit document->treeView()->selectedEntity(fixture.entity("HOUSEHOLD"));
    QCOMPARE(fixture.docks("Variables").size(), 1);
    QCOMPARE(document->variablesDock(), dock);
    QCOMPARE(document->tableView()->filterEdit()->text(), QString());
    QCOMPARE(document->tableView()->model()->rowCount(), fixture.entity("HOUSEHOLD")->getVariables()->size());
    // The dock is left without a minimum width, so the user can still make it narrow.
    QCOMPARE(dock->minimumWidth(), 0);
  }

  // The property docks follow the selections, tabbed with "Variables"; showing records marks
  // nothing, one keystroke does, and their edits reach the file on save.
  void propertyDocksFollowTheSelections() {
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    QSignalSpy dirtySignals(fixture.window.get(), &MainWindow::signalDictIsDirty);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    QCOMPARE(fixture.docks("Entity Properties").size(), 1);
    QVERIFY(fixture.window->tabifiedDockWidgets(document->variablesDock()).contains(fixture.docks("Entity Properties").first()));
    TVpVariable* income = fixture.variable("PERSON", "INCOME");
    emit document->tableView()->selectedItem(income);
    QCOMPARE(fixture.docks("Variable Properties").size(), 1);
    QVERIFY(fixture.window->tabifiedDockWidgets(document->variablesDock()).contains(fixture.docks("Variable Properties").first()));
    QVERIFY(!document->isDirty());
    QCOMPARE(dirtySignals.count(), 0);

    const WdVariableProperties& form = document->properties()->variableForm();
    // End puts the cursor after the last character, so the "!" is appended. Real key events are
    // sent because the mark has to follow from typing.
    QTest::keyClick(form.leVarLabel, Qt::Key_End);
    QTest::keyClicks(form.leVarLabel, "!");
    QVERIFY(document->isDirty());
    // The signal is sent once, when the document turns from unmodified to modified, and carries
    // true.
    QCOMPARE(dirtySignals.count(), 1);
    QCOMPARE(dirtySignals.first().first().toBool(), true);
    // setText() is not typing, so the Return that follows is what commits the alias to the record.
    form.leVarAlias->setText("EARNINGS");
    QTest::keyClick(form.leVarAlias, Qt::Key_Return);
    QCOMPARE(income->getAlias(), QString("EARNINGS"));

    emit fixture.window->saveClick();
    QCOMPARE(shownBoxes(), QStringList());
    QVERIFY(!document->isDirty());
    QVERIFY(!document->properties()->isModified());
    const QString saved = engineView(fixture.path("census.vxdb"), "PERSON", "INCOME");
    // The label was typed without a Return in its own field and the alias with one; the save has
    // to carry both.
    QVERIFY2(saved.contains("!") && saved.contains("alias=EARNINGS"), qPrintable(saved));
  }

  void savesByTheRealFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("variableName");
    QTest::newRow("vxdb through the engine") << "census.vxdb" << "INCOME";
    QTest::newRow("dicx through the writer") << "legacy/census.dicx" << "SEX";
  }

  // Label, alias, tag, documentation with a line break and a category survive a save and a new
  // opening; the variable nobody touched keeps its missing and not-applicable codes.
  void savesByTheRealFormat() {
    QFETCH(QString, file);
    QFETCH(QString, variableName);
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open(file);
    QVERIFY(document != nullptr);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    editRecords(fixture, "PERSON", variableName);
    markDirty(document);
    emit fixture.window->saveClick();
    QCOMPARE(shownBoxes(), QStringList());
    QVERIFY(!document->isDirty());

    const QString saved = engineView(fixture.path(file), "PERSON", variableName);
    // The space after "tag=7" is part of the check, so a tag such as 70 would not match.
    QVERIFY2(saved.startsWith("label=Edited label alias=EDITED tag=7 "), qPrintable(saved));
    // Accepts either outcome of editRecords(): a new category, written as "1=One" or "1.0=One", or
    // the renamed one.
    QVERIFY2(saved.contains(QRegularExpression("labels=.*(1(\\.0+)?=One|Edited category)")), qPrintable(saved));
    // AGE was not edited, so losing 999 or 998 would mean the save rewrites variables with less
    // than it read.
    QVERIFY2(engineView(fixture.path(file), "PERSON", "AGE").contains("missing=999 notapp=998"),
             qPrintable(engineView(fixture.path(file), "PERSON", "AGE")));

    // Closing drops the record tree, so the variable is looked up again after the second opening
    // and its values come from the file.
    fixture.closeDictionaryDock();
    QVERIFY(fixture.document() == nullptr);
    QVERIFY(fixture.open(file) != nullptr);
    TVpVariable* reopened = fixture.variable("PERSON", variableName);
    QVERIFY(reopened != nullptr);
    QCOMPARE(reopened->getLabel(), QString("Edited label"));
    QCOMPARE(reopened->getAlias(), QString("EDITED"));
    QCOMPARE(reopened->getTag(), 7);
    // Stored with the "#\#n" escape by either writer, held with the real line break once read.
    QVERIFY2(saved.endsWith("doc=first line#\\#nsecond line"), qPrintable(saved));
    QCOMPARE(reopened->getDocumentation(), QString("first line\nsecond line"));
    QCOMPARE(fixture.entity("PERSON")->getLabel(), QString("Edited entity"));
    QCOMPARE(shownBoxes(), QStringList());
  }

  void saveAsWritesAndReopensTheCopy_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("kindAfter");
    QTest::newRow("vxdb") << "census.vxdb" << "copy.vxdb" << 2;
    QTest::newRow("dicx") << "legacy/census.dicx" << "legacy/copy.dicx" << 1;
  }

  void saveAsWritesAndReopensTheCopy() {
    QFETCH(QString, file);
    QFETCH(QString, copy);
    QFETCH(int, kindAfter);
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open(file);
    QVERIFY(document != nullptr);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    editRecords(fixture, "PERSON", "AGE");
    markDirty(document);
    // A file name prompt is answered with a path, where a message box is answered with a button.
    prompter().answer(fixture.path(copy), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.title, QString("Save file"));
    });
    emit fixture.window->saveAsClick();
    QCOMPARE(shownBoxes(), QStringList());
    QVERIFY(!document->isDirty());
    QCOMPARE(QString::fromStdString(TfrmProject::dictionaryLocation()), fixture.path(copy));
    // The copy becomes the open dictionary, and its kind follows its own format: 2 for the .vxdb
    // and 1 for the .dicx.
    QCOMPARE(TfrmProject::openedFileKind(), kindAfter);
    QCOMPARE(fixture.docks("Dictionary").size(), 1);
    QCOMPARE(fixture.docks("Dictionary").first()->toolTip(), fixture.path(copy));
    // The copy is opened anew with nothing selected, so the old Variables dock must be gone.
    QVERIFY(fixture.docks("Variables").isEmpty());
    QCOMPARE(fixture.variable("PERSON", "AGE")->getLabel(), QString("Edited label"));
    QVERIFY(engineView(fixture.path(copy), "PERSON", "AGE").contains("missing=999 notapp=998"));
    // The edits went to the copy alone; the file they were made from still has its old label on
    // disk.
    QVERIFY(!engineView(fixture.path(file), "PERSON", "AGE").startsWith("label=Edited"));
  }

  // A save as that cannot write shows why and keeps the changes; a close whose save fails stays
  // open.
  void failedSavesKeepTheChanges_data() {
    QTest::addColumn<QString>("file");
    // The writer says first that it cannot read the dictionary, then the document that it did not
    // save.
    QTest::addColumn<int>("closeErrors");
    QTest::newRow("vxdb") << "census.vxdb" << 1;
    QTest::newRow("dicx") << "legacy/census.dicx" << 2;
  }

  void failedSavesKeepTheChanges() {
    QFETCH(QString, file);
    QFETCH(int, closeErrors);
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open(file);
    QVERIFY(document != nullptr);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    editRecords(fixture, "PERSON", "AGE");
    markDirty(document);
    // A path below a plain file cannot be created, which makes the save fail whatever rights the
    // user running the test has.
    writeFile(fixture.path("plain"), "a file, not a folder");
    const QString target = fixture.path("plain/copy." + QFileInfo(file).suffix());
    // Two prompts follow each other: the file name to save to, then the error box.
    prompter().answer(target);
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) { QCOMPARE(prompt.title, QString("Error")); });
    emit fixture.window->saveAsClick();
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY(document->isDirty());
    // The failed target must not become the dictionary's location, or the next save would go
    // there.
    QCOMPARE(QString::fromStdString(TfrmProject::dictionaryLocation()), fixture.path(file));

    // The dictionary's own file turned into a folder: saving there fails as well.
    QVERIFY(QFile::remove(fixture.path(file)));
    QVERIFY(QDir().mkpath(fixture.path(file)));
    // The first answer is for the question whether to save, and the ones queued below are for the
    // errors after it.
    prompter().answer(QMessageBox::Yes);
    for (int i = 0; i < closeErrors; ++i)
      prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) { QCOMPARE(prompt.title, QString("Error")); });
    fixture.closeDictionaryDock();
    QCOMPARE(prompter().answersLeft(), 0);
    // The same document object is still current, so the failed save did not close and reopen it.
    QCOMPARE(fixture.document(), document);
    QVERIFY(document->isDirty());
    QCOMPARE(fixture.docks("Dictionary").size(), 1);
    QVERIFY(fixture.docks("Dictionary").first()->isVisible());
  }

  // A JSON project over the legacy dictionary saves through the writer, not the engine.
  void projectOverDicxSavesThroughTheWriter() {
    DocumentWindow fixture;
    writeProject(fixture.path("project.json"), fixture.path("legacy/census.dicx"), fixture.root);
    TfrmDictionary* document = fixture.open("project.json");
    QVERIFY(document != nullptr);
    // The kind is 3 although the dictionary itself is a .dicx, so the kind alone does not tell
    // which format to save in.
    QCOMPARE(TfrmProject::openedFileKind(), 3);
    QVERIFY(TfrmProject::isProjectLoaded());
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    editRecords(fixture, "PERSON", "SEX");
    markDirty(document);
    emit fixture.window->saveClick();
    QCOMPARE(shownBoxes(), QStringList());
    QVERIFY(!document->isDirty());
    QVERIFY(engineView(fixture.path("legacy/census.dicx"), "PERSON", "SEX").startsWith("label=Edited label"));
  }

  void closeAsksAboutChanges_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("savedLabel");
    // The -1 is a filler: nothing is queued for an unchanged dictionary, and no box may appear.
    QTest::newRow("unchanged closes silently") << false << -1 << false << false;
    QTest::newRow("Cancel keeps everything") << true << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("No closes unsaved") << true << int(QMessageBox::No) << false << false;
    QTest::newRow("Yes saves and closes") << true << int(QMessageBox::Yes) << false << true;
  }

  void closeAsksAboutChanges() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    QFETCH(bool, savedLabel);
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    // Without edits the close must run through without a prompt, which the empty shownBoxes()
    // confirms further down.
    if (changed) {
      editRecords(fixture, "PERSON", "INCOME");
      markDirty(document);
      prompter().answer(answer, [](const RecordedPrompt& prompt) {
        QCOMPARE(prompt.title, QString("Confirm"));
        QCOMPARE(prompt.text, QString("Dictionary has been modified. Save modifications?"));
        QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      });
    }
    fixture.closeDictionaryDock();
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(shownBoxes().size(), changed ? 1 : 0);
    // When Cancel is chosen, docks, document and project state all have to stay together; when the
    // document closes, all of them have to go.
    if (staysOpen) {
      QCOMPARE(fixture.document(), document);
      QVERIFY(document->isDirty());
      QCOMPARE(fixture.docks("Dictionary").size(), 1);
      QCOMPARE(fixture.docks("Variables").size(), 1);
      QVERIFY(fixture.docks("Dictionary").first()->isVisible());
      QVERIFY(fixture.docks("Variables").first()->isVisible());
      QVERIFY(TfrmProject::isDictionaryLoaded());
    } else {
      QVERIFY(fixture.document() == nullptr);
      QVERIFY(fixture.docks("Dictionary").isEmpty());
      QVERIFY(fixture.docks("Variables").isEmpty());
      QVERIFY(!TfrmProject::isDictionaryLoaded());
      QVERIFY(TfrmProject::rootEntity() == nullptr);
    }
    // The file carries the edit after Yes alone. After Cancel the edit is still in memory, but not
    // on disk.
    QCOMPARE(engineView(fixture.path("census.vxdb"), "PERSON", "INCOME").startsWith("label=Edited label"), savedLabel);
  }

  void closeRemembersDockSizes_data() {
    QTest::addColumn<bool>("variableShown");
    QTest::newRow("entity properties only") << false;
    QTest::newRow("both property docks") << true;
  }

  void closeRemembersDockSizes() {
    QFETCH(bool, variableShown);
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    emit document->treeView()->selectedEntity(fixture.entity("PERSON"));
    if (variableShown) emit document->tableView()->selectedItem(fixture.variable("PERSON", "AGE"));
    XmlSettingsStore store;
    // The two lists run in parallel: the size of the dock at position i is stored in the group at
    // position i.
    const QStringList groups{"dictionaryWidget", "propertyWidget", "entityPropertiesWidget", "variablePropertiesWidget"};
    const QStringList docks{"Dictionary", "Variables", "Entity Properties", "Variable Properties"};
    QStringList expected;
    for (int i = 0; i < groups.size(); ++i) {
      // Cleared first, so a size left by an earlier run cannot pass for one written by this close.
      store.setValue("size", "", groups[i]);
      const QList<QDockWidget*> found = fixture.docks(docks[i]);
      // No dock of that name, nothing recorded for it.
      expected << (found.isEmpty() ? QString()
                                   : QString("%1*%2").arg(found.first()->height()).arg(found.first()->width()));
    }
    // Makes sure the two rows really differ: the variable's dock is there just when a variable was
    // selected.
    QCOMPARE(expected.last().isEmpty(), !variableShown);
    fixture.closeDictionaryDock();
    QVERIFY(fixture.document() == nullptr);
    QStringList stored;
    // A group whose dock was not open gives back the empty text set above, equal to its empty
    // entry in `expected`.
    for (const QString& group : groups) stored << store.value("size", group, "").toString();
    QCOMPARE(stored, expected);
  }

  void storedWidthIsTheDictionaryDocksMinimum() {
    DocumentWindow fixture;
    // The stored text is height, then width, so the 300 after the star is the minimum width
    // expected below, not the 600.
    XmlSettingsStore().setValue("size", "600*300", "dictionaryWidget");
    TfrmProject::openDictionaryOnly(fixture.path("census.vxdb"));
    TfrmDictionary document(fixture.window.get(), fixture.path("census.vxdb"));
    // The dock is declared after the document and so is destroyed before it.
    std::unique_ptr<ClosableQDockedWidget> dock(document.createDictionaryDock());
    QCOMPARE(dock->objectName(), QString("Dictionary"));
    QCOMPARE(dock->minimumWidth(), 300);
  }

  // A run that added a variable (as DEFINE does) shows it once its results come up: the tree is
  // rebuilt and the selected entity shown again from it, the old records still valid.
  void resultsOfARunRebuildTheTree() {
    // The stub returns no window, which leaves the document's reaction to the results as the only
    // thing to observe.
    workbenchWindows().resultTable = [](MainWindow*, const std::vector<TVorOutput*>&,
                                        const QString&) -> ResultWindowFrame* { return nullptr; };
    // startDocument() has installed the document once already. It is installed again after the
    // hook was replaced, so this installation finds the stub in place.
    installDictionaryDocument();
    DocumentWindow fixture;
    TfrmDictionary* document = fixture.open("census.vxdb");
    QVERIFY(document != nullptr);
    VorTreeView* tree = document->treeView();
    tree->expandAll();
    // An exact, recursive match from the top finds PERSON at any depth, and the limit of 1 stops
    // at the first hit.
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "PERSON", 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // A real click gives the tree itself a current item, which emitting the signal would not. The
    // tree is expanded before, because a hidden row has no rectangle to click on.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found.first()).center());
    TVpEntity* before = document->getSelectedEntity();
    QVERIFY(before != nullptr);
    QCOMPARE(before->getName(), QString("PERSON"));
    // Taken before the run, so the tree and the table can both be compared with it afterwards.
    const int count = before->getVariables()->size();

    // Results without a change leave the tree alone.
    fixture.window->showResultTable({}, QString());
    QCOMPARE(document->getSelectedEntity(), before);

    const auto dictionary = TfrmProject::dictionary();
    TVorEntity* person = dictionary->root()->findEntity("PERSON", true);
    // The variable is added to the engine's dictionary, not to the records the window shows, as a
    // run would do it.
    TVorVariable* added = dictionary->createVariable({{"type", std::string("integer")}, {"local", 1}}, person);
    added->setName("NEWVAR");
    person->addVariable(added);
    // Marks the engine's dictionary as changed, which it was not when the results were shown the
    // first time.
    dictionary->setDirty(true);
    fixture.window->showResultTable({}, QString());

    TVpEntity* after = document->getSelectedEntity();
    // A different pointer shows that the records were made anew and not changed in place.
    QVERIFY(after != nullptr && after != before);
    QCOMPARE(after, fixture.entity("PERSON"));
    QCOMPARE(after->getVariables()->size(), count + 1);
    QVERIFY(fixture.variable("PERSON", "NEWVAR") != nullptr);
    QCOMPARE(document->tableView()->model()->rowCount(), count + 1);
    // Reads through the old pointer on purpose: the old records must outlive the rebuild, since
    // other code may still hold them.
    QCOMPARE(before->getName(), QString("PERSON"));
    QCOMPARE(fixture.docks("Variables").size(), 1);
    // The hook is shared by the whole process, so the stub is taken out again for whatever runs
    // next.
    workbenchWindows().resultTable = {};
  }
};

VORX_GUI_TEST_MAIN(TfrmDictionaryTest)
#include "tfrm_dictionary_test.moc"
