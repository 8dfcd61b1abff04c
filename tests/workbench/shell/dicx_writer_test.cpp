// Saving a dictionary as .dicx: each field the records changed is edited inside the document, in
// the format's order and the document's layout, and nothing else moves.
#include <QtTest/QtTest>
#include <functional>
#include <memory>

#include "dicx_source.h"
#include "dictionary_util.h"
#include "filedialog/vortab_file_dialog.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "res/schemas/qrc_schema.h"
#include "scratch_dir.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

using namespace vortest::gui;

namespace {

QString scratchPath(const ScratchDir& scratch, const QString& name) {
  return QString::fromStdString(scratch.path()) + "/" + name;
}

std::shared_ptr<TVorDictionary> readEngine(const QString& path) {
  ensureEngine();
  return vor::readDictionary(path.toStdString(), nullptr, true);
}

// A small dictionary laid out in lines, as the edit cases start from it.
const char* const kLinedDicx = R"(<?xml version="1.0" encoding="UTF-8"?>
<vorDictionary_XML>
  <general><typeType>DICX</typeType><name>D</name><created>1</created><updated>2</updated>
    <version><major>7</major><minor>0</minor><revision>0</revision><construction>0</construction></version>
    <security>kept as it is</security>
  </general>
  <root>
    <name>R</name>
    <label>Root</label>
    <tag>4</tag>
    <sensitive>5</sensitive>
    <variable>
      <name>V</name>
      <tag>2</tag>
      <valueLabels/>
      <filename>v.chr</filename>
      <varDicChoice><datasetType>chr</datasetType><datasetSize>1</datasetSize></varDicChoice>
    </variable>
    <entity><name>C</name><selectable>true</selectable>
      <variable><name>W</name><valueLabels><valueLabelElement><value>1</value><label>One</label></valueLabelElement></valueLabels><varDicChoice><datasetSize>2</datasetSize></varDicChoice></variable>
    </entity>
  </root>
</vorDictionary_XML>
)";

// The records of a document as the loader gives them.
void fillRecords(const DicxElement& element, TVpEntity* entity) {
  // A missing child reads as empty text, which toInt() turns into 0. An entity without a tag
  // therefore gets tag 0, and the row with no edit expects that no tag element is added for it.
  const auto text = [](const DicxElement& parent, const char* name) {
    const DicxElement* child = parent.child(name);
    return child != nullptr ? child->text : QString();
  };
  entity->setName(text(element, "name"));
  entity->setAlias(text(element, "alias"));
  entity->setLabel(text(element, "label"));
  entity->setSelectable(text(element, "selectable") == "true");
  entity->setTag(text(element, "tag").toInt());
  // Any non-zero number counts as sensitive, so the root's 5 becomes true. The number itself is
  // lost in the record, yet an unedited save must still leave 5 in the document.
  entity->setSensitive(text(element, "sensitive").toInt() != 0);
  for (const DicxElement* source : element.childrenNamed("variable")) {
    auto* variable = new TVpVariable();
    variable->setName(text(*source, "name"));
    variable->setLabel(text(*source, "label"));
    variable->setTag(text(*source, "tag").toInt());
    // The pair is read by position, value first and label second, so both children must be present
    // in that order. A self-closed valueLabels simply yields no categories.
    if (const DicxElement* labels = source->child("valueLabels"))
      for (const DicxElement* pair : labels->children)
        variable->addValueLabelElement(new ValueLabelElement(pair->children[0]->text, pair->children[1]->text));
    entity->getVariables()->append(variable);
  }
  // Recurses with the same rules for nested entities, keeping document order so that records and
  // elements line up.
  for (const DicxElement* source : element.childrenNamed("entity")) {
    auto* child = new TVpEntity();
    fillRecords(*source, child);
    entity->getChildren()->append(child);
  }
}

using Edit = std::function<void(TVpEntity*)>;

}  // namespace

// QFETCH and addColumn need Edit as a metatype. The macro has to stand at global scope, hence its
// place after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Edit)

class DicxWriterTest : public QObject {
  Q_OBJECT

 private slots:
  // Clears recorded prompts and queued answers state between test functions, so one test's dialogs
  // do not count in the next.
  void init() { prompter().reset(); }

  // A row gives an edit, a piece of the original document and what that piece must become. The
  // rest of the text is expected unchanged, so a row also pins down indentation and line breaks.
  // An empty "before" means that the whole document stays as it is.
  void editsOnlyTheFieldsThatChanged_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The stream operator of a test row checks the exact column type, so a bare lambda has to be
    // turned into an Edit first.
    const auto root = [](const std::function<void(TVpEntity*)>& f) { return Edit(f); };
    // Aims the edit at V, the root's first variable, which is laid out over several lines.
    const auto firstVariable = [](const std::function<void(TVpVariable*)>& f) {
      return Edit([f](TVpEntity* e) { f(e->getVariables()->first()); });
    };
    // Aims the edit at C, the nested entity, whose fields share lines; it covers edits where no
    // line break may be added.
    const auto child = [](const std::function<void(TVpEntity*)>& f) {
      return Edit([f](TVpEntity* e) { f(e->getChildren()->first()); });
    };
    QTest::newRow("nothing changed") << root([](TVpEntity*) {}) << "" << "";
    QTest::newRow("alias inserted on its own line after the name")
        << root([](TVpEntity* e) { e->setAlias("RT"); }) << "<name>R</name>\n"
        << "<name>R</name>\n    <alias>RT</alias>\n";
    QTest::newRow("label replaced, text escaped")
        << root([](TVpEntity* e) { e->setLabel("A & <B>"); }) << "<label>Root</label>"
        << "<label>A &amp; &lt;B&gt;</label>";
    // The piece starts with the line break and indentation before the element, so no blank line
    // may remain after the removal.
    QTest::newRow("label emptied: element and its line removed")
        << root([](TVpEntity* e) { e->setLabel(""); }) << "\n    <label>Root</label>" << "";
    QTest::newRow("selectable set: inserted in the format's order")
        << root([](TVpEntity* e) { e->setSelectable(true); }) << "<label>Root</label>\n"
        << "<label>Root</label>\n    <selectable>true</selectable>\n";
    // Clearing the flag rewrites the element as false instead of removing it, unlike an emptied
    // label.
    QTest::newRow("selectable cleared on one line")
        << child([](TVpEntity* e) { e->setSelectable(false); }) << "<selectable>true</selectable>"
        << "<selectable>false</selectable>";
    // The doubled backslashes are C++ escapes: the document holds one#\#ntwo#\#tthree, with the
    // line break and the tab each turned into a printable mark.
    QTest::newRow("documentation stored with escapes, before the tag")
        << root([](TVpEntity* e) { e->setDocumentation("one\ntwo\tthree"); }) << "<label>Root</label>\n"
        << "<label>Root</label>\n    <documentation>one#\\#ntwo#\\#tthree</documentation>\n";
    QTest::newRow("sensitive written as 0 when cleared")
        << root([](TVpEntity* e) { e->setSensitive(false); }) << "<sensitive>5</sensitive>"
        << "<sensitive>0</sensitive>";
    QTest::newRow("tag changed") << root([](TVpEntity* e) { e->setTag(12); }) << "<tag>4</tag>" << "<tag>12</tag>";
    // V's tag of 2 goes together with its line. A negative tag stands for none, whereas 0 is a
    // value a record may hold.
    QTest::newRow("tag below 0 removes it")
        << firstVariable([](TVpVariable* v) { v->setTag(-1); }) << "\n      <tag>2</tag>" << "";
    QTest::newRow("variable label inserted after its name")
        << firstVariable([](TVpVariable* v) { v->setLabel("Vee"); }) << "<name>V</name>\n"
        << "<name>V</name>\n      <label>Vee</label>\n";
    // The self-closed tag is opened into a pair. The new category goes one level deeper, at eight
    // spaces, and the closing tag returns to the six of valueLabels itself.
    QTest::newRow("categories into a self-closed element")
        << firstVariable([](TVpVariable* v) { v->addValueLabelElement(new ValueLabelElement("1", "Yes")); })
        << "<valueLabels/>"
        << "<valueLabels>\n        <valueLabelElement><value>1</value><label>Yes</label></valueLabelElement>\n"
           "      </valueLabels>";
    // The emptied element stays as an open and close pair; it is neither removed nor folded into a
    // self-closed tag.
    QTest::newRow("categories emptied on one line")
        << child([](TVpEntity* e) {
             auto* list = e->getVariables()->first()->getValueLabelElementList();
             // qDeleteAll frees the elements but leaves their pointers in the list, so the clear()
             // must follow before anything reads the list again.
             qDeleteAll(*list);
             list->clear();
           })
        << "<valueLabels><valueLabelElement><value>1</value><label>One</label></valueLabelElement></valueLabels>"
        << "<valueLabels></valueLabels>";
    QTest::newRow("a child's alias on one line")
        << child([](TVpEntity* e) { e->setAlias("K"); }) << "<entity><name>C</name><selectable>"
        << "<entity><name>C</name><alias>K</alias><selectable>";
  }
  // The records are first filled from the parsed document and then edited, so they differ from it
  // in just the field under test. writeEntityTree() turns that difference into edits on the
  // source, and edited() gives the resulting text.
  void editsOnlyTheFieldsThatChanged() {
    QFETCH(Edit, edit);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString original = QString::fromUtf8(kLinedDicx);
    DicxSource source;
    QString error;
    QVERIFY2(source.parse(original.toUtf8(), &error), qPrintable(error));
    // This refers to an element inside the source, which must therefore outlive the reference.
    const DicxElement& rootElement = *source.documentElement()->child("root");
    TVpEntity root;
    fillRecords(rootElement, &root);
    edit(&root);
    DictionaryUtil().writeEntityTree(source, rootElement, &root);
    QString expected = original;
    if (!before.isEmpty()) {
      // replace() changes every occurrence, so a piece found twice would make the expected text
      // wrong; exactly one match is required.
      QVERIFY(original.count(before) == 1);
      expected.replace(before, after);
    }
    const QString actual = QString::fromUtf8(source.edited());
    // Prints the whole document on a mismatch, since QCOMPARE may cut long strings short.
    if (actual != expected) qWarning().noquote() << "\n" + actual;
    QCOMPARE(actual, expected);
    // The expected text equals the actual one by now, so this shows that the edited document still
    // fits the schema.
    QVERIFY(QrcSchema("qrc:/schemas/vor7dicwip.xsd").validate(expected.toUtf8(), "edited.dicx"));
  }

  // A dictionary read from JSON has no .dicx document in which fields could be edited, so the save
  // must refuse with a message and create no file.
  void aDictionaryWithoutADicxSourceIsRefused() {
    const ScratchDir scratch;
    const QString json = QStringLiteral(VOR_TEST_DATA_DIR "/dict/census.json");
    std::shared_ptr<TVorDictionary> dictionary = readEngine(json);
    TVpEntity root;
    DictionaryUtil util;
    util.loadTreeViewNewStructure(dictionary->root().get(), &root, json, 1);
    // The answer is queued before the save, because the message box is raised during the call. The
    // check for no answers left at the end proves that the box did appear.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.title, QString("Error"));
      QCOMPARE(p.text, QString("Only a dictionary opened from a .dicx file can be saved as .dicx."));
    });
    const QString target = scratchPath(scratch, "census.dicx");
    QVERIFY(!util.saveDicxFile(target, dictionary, &root));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theSaveChoosersOfferTheirKind_data() {
    QTest::addColumn<bool>("dicx");
    QTest::addColumn<QString>("filter");
    QTest::newRow("dicx") << true << "*.dicx";
    QTest::newRow("vxdb") << false << "*.vxdb";
  }
  void theSaveChoosersOfferTheirKind() {
    QFETCH(bool, dicx);
    QFETCH(QString, filter);
    // mid(1) drops the asterisk, so the filter "*.dicx" gives the chosen path "/tmp/chosen.dicx".
    prompter().answer(QString("/tmp/chosen" + filter.mid(1)), [&filter](const RecordedPrompt& p) {
      QCOMPARE(p.kind, QString("saveFileName"));
      QCOMPARE(p.title, QString("Save file"));
      QVERIFY2(p.filters.contains(filter), qPrintable(p.filters));
    });
    DictionaryUtil util;
    // The choosers return a plain pointer that the caller owns, so it is held in a unique_ptr.
    std::unique_ptr<VortabFileDialog> dialog(dicx ? util.saveDicxDialog("default_dictionary_directory")
                                                  : util.saveVxdbDialog("default_dictionary_directory"));
    QCOMPARE(dialog->getFilePath(), QString("/tmp/chosen" + filter.mid(1)));
    // An empty answer plays a cancelled chooser, which must come back as an empty path.
    prompter().answer(QString());
    std::unique_ptr<VortabFileDialog> cancelled(util.saveDicxDialog("default_dictionary_directory"));
    QVERIFY(cancelled->getFilePath().isEmpty());
  }
};

VORX_GUI_TEST_MAIN(DicxWriterTest)
#include "dicx_writer_test.moc"
