// The drag payload: its bytes, and every writer read back by every drop list.
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include "assistant_table_area_list_model.h"
#include "assistant_table_list_model.h"
#include "command.h"
#include "dictionary_tree_model.h"
#include "drag_payload.h"
#include "gui_test_main.h"
#include "model_fixtures.h"
#include "sts_area_list_table_model.h"
#include "sts_count_table_model.h"
#include "variable_diccionary_model.h"
#include "variables_easy_spec_model.h"

using namespace dictfixture;

namespace {

// VOR_TEST_DATA_DIR has to be a string literal set at build time, since it is joined to the path
// literal next to it; the name is appended at run time.
QString goldenPath(const QString& name) {
  return QStringLiteral(VOR_TEST_DATA_DIR "/workbench/dictionary/") + name;
}

// Fills every payload field of AGE, with ranges and categories that survive the text form.
TVpVariable* richVariable(SmallTree& tree) {
  // AGE is changed in place and still belongs to the tree, so the returned pointer is good only
  // while the tree lives. Payloads made before this call lack these values.
  TVpVariable* age = tree.person->getVariables()->at(0);
  age->setLabel("Age, in years");
  age->setGroup("demo");
  age->setAlias("EDAD");
  age->setTag(7);
  age->setSize(3);
  age->setPath("/data/p.dat");
  age->setPosition(4);
  age->setDecimals(2);
  age->setMissing(99);
  age->setNotappl(98);
  age->setDocumentation("Asked of all");
  age->addRange(new VariableRange(1, 9));
  age->addRange(new VariableRange(0.5, 99.5));
  age->addValueLabelElement(new ValueLabelElement("1", "One"));
  age->addValueLabelElement(new ValueLabelElement("2", "Two"));
  return age;
}

QStringList fieldLines(const QMap<QString, QString>& fields) {
  // QMap iterates in key order, so equal maps give equal lists, and a failed comparison points at
  // the first differing "key=value" line.
  QStringList lines;
  for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) lines << it.key() + "=" + it.value();
  return lines;
}

using Reader = std::function<TVpVariable*(const QString&)>;

}  // namespace

// Checks the drag payload from both ends: the writers are the models' mimeData(), the readers
// their loadJsonDrop() or DragPayloadReader directly. Records are compared through fieldsOf(),
// which turns one into a map of texts, so a default TVpVariable serves as the baseline for fields
// that a reader must leave alone.
class DragPayloadTest : public QObject {
  Q_OBJECT

 private slots:
  void writesTheGoldenBytes_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<bool>("entity");
    QTest::newRow("entity") << "payload_entity.bin" << true;
    QTest::newRow("variables") << "payload_variables.bin" << false;
  }
  void writesTheGoldenBytes() {
    QFETCH(QString, golden);
    QFETCH(bool, entity);
    SmallTree tree;
    TVpVariable* age = tree.person->getVariables()->at(0);
    // The upper bound has seven digits because bounds are written as text with six significant
    // ones: 1234567 becomes "1.23457e+06", while 0.5 stays "0.5".
    age->addRange(new VariableRange(0.5, 1234567));
    age->addValueLabelElement(new ValueLabelElement("07", "Seven"));
    // This entry and the next two cover a missing code, a missing label and both missing. An empty
    // part leaves its key out of the JSON, so the last entry becomes an empty object but still
    // keeps its place in the array.
    age->addValueLabelElement(new ValueLabelElement("", "No code"));
    age->addValueLabelElement(new ValueLabelElement("3", ""));
    age->addValueLabelElement(new ValueLabelElement("", ""));
    TVpVariable* name = tree.person->getVariables()->at(1);
    // The same code as on AGE, to show that the variable decides the form: AGE writes the number
    // 7, this one keeps the text "07" with its leading zero.
    name->addValueLabelElement(new ValueLabelElement("07", "Seven"));

    std::unique_ptr<QMimeData> data;
    if (entity) {
      DictionaryTreeModel model(nullptr, &tree.root);
      // Three nested index() calls walk down the first child at each step; PERSON sits on the
      // third level, which matches the level 3 expected in its payload.
      const QModelIndex person = model.index(0, 0, model.index(0, 0, model.index(0, 0)));
      // The caller owns what mimeData() returns. The model is gone at the end of this branch, so
      // the bytes read below must already be held by the QMimeData.
      data.reset(model.mimeData({person}));
    } else {
      VariableDiccionaryModel model(nullptr, tree.person, &tree.root);
      data.reset(model.mimeData({model.index(0, 0), model.index(1, 0)}));
    }
    const QByteArray bytes = data->data("application/vnd.text.list");
    // In update mode the current bytes become the golden file, so the comparison below then passes
    // by construction; the field checks further down still test the content. The inner QFile
    // closes at the end of the block, which flushes it before it is opened for reading.
    if (vortest::updatingGoldens()) {
      QFile file(goldenPath(golden));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    QFile file(goldenPath(golden));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(bytes, file.readAll());

    // What the bytes say, for the reader of this test.
    const QStringList texts = payloadTexts(data.get());
    if (entity) {
      QCOMPARE(texts.size(), 1);
      // The whole object is compared, so an extra key in an entity payload fails here. The
      // variable payloads below are checked key by key, and their remaining content is held by the
      // golden bytes alone.
      QCOMPARE(QJsonDocument::fromJson(texts[0].toUtf8()).object(),
               (QJsonObject{{"entity", "*Tree*"}, {"fullName", "PERSON"}, {"label", "Person"}, {"level", 3},
                            {"name", "PERSON"}}));
      return;
    }
    QCOMPARE(texts.size(), 2);
    const QJsonObject integer = QJsonDocument::fromJson(texts[0].toUtf8()).object();
    QCOMPARE(integer.value("range").toArray(), (QJsonArray{QJsonObject{{"max", "1.23457e+06"}, {"min", "0.5"}}}));
    QCOMPARE(integer.value("categoria").toArray(),
             (QJsonArray{QJsonObject{{"codeCategoria", 7}, {"labelCategoria", "Seven"}},
                         QJsonObject{{"labelCategoria", "No code"}}, QJsonObject{{"codeCategoria", 3}},
                         QJsonObject{}}));
    QCOMPARE(integer.value("level").toInt(), 3);
    const QJsonObject string = QJsonDocument::fromJson(texts[1].toUtf8()).object();
    QCOMPARE(string.value("categoria").toArray(),
             (QJsonArray{QJsonObject{{"codeCategoria", "07"}, {"labelCategoria", "Seven"}}}));
    // No range was added to this variable, and its payload must then lack the key instead of
    // carrying an empty array.
    QVERIFY(!string.contains("range"));
  }

  // Each of the four writers read back by each of the five drop lists: every field the list reads
  // comes back as written, every other keeps the new record's default.
  void everyWriterReadsBackInEveryList_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    // The full cross product, 4 writers by 5 readers, gives 20 rows with names such as "tree to
    // areaList".
    for (const char* writer : {"tree", "table", "assistant", "easySpec"})
      for (const char* reader : {"areaList", "assistant", "stsAreaList", "stsCount", "easySpec"})
        QTest::addRow("%s to %s", writer, reader) << writer << reader;
  }
  // The expected record is built from two choices: the writer branch sets which values were
  // written, the reader branch which keys are taken from them. For "table to stsCount", entity,
  // fullName, level and label come from AGE and all else, such as its alias, stays at the default.
  void everyWriterReadsBackInEveryList() {
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    SmallTree tree;
    TVpVariable* age = richVariable(tree);
    // The assistant and easySpec models get a pointer to this list, so it is declared before them
    // and outlives them.
    QList<TVpVariable*> items{age};

    std::unique_ptr<QMimeData> data;
    QMap<QString, QString> written = fieldsOf(*age);
    if (writer == "tree") {
      DictionaryTreeModel model(nullptr, &tree.root);
      data.reset(model.mimeData({model.index(0, 0, model.index(0, 0, model.index(0, 0)))}));
      // An entity has no variable fields to give, so the expectation starts again from a default
      // record and only the five entity keys are overwritten.
      written = fieldsOf(TVpVariable());
      written.insert({{"entity", "*Tree*"}, {"name", "PERSON"}, {"fullName", "PERSON"}, {"label", "Person"},
                      {"level", "3"}});
    } else if (writer == "table") {
      VariableDiccionaryModel model(nullptr, tree.person, &tree.root);
      data.reset(model.mimeData({model.index(0, 0)}));
    } else if (writer == "assistant") {
      AssistantTableListModel model(nullptr, &items, nullptr, true, true, &tree.root);
      data.reset(model.mimeData({model.index(0, 0)}));
    } else {
      VariablesEasySpecModel model(nullptr, &items, true);
      data.reset(model.mimeData({model.index(0, 0)}));
    }

    QStringList keys = written.keys();
    Reader read;
    if (reader == "areaList") {
      // The model is a temporary that dies when the lambda returns, so the record must not depend
      // on it; the unique_ptr below takes the record over.
      read = [](const QString& text) { return AssistantTableAreaListModel(nullptr, nullptr).loadJsonDrop(text); };
    } else if (reader == "assistant") {
      read = [](const QString& text) {
        return AssistantTableListModel(nullptr, nullptr, nullptr, true, true, nullptr).loadJsonDrop(text);
      };
    } else if (reader == "stsAreaList") {
      read = [](const QString& text) { return StsAreaListTableModel(nullptr, nullptr).loadJsonDrop(text); };
    } else if (reader == "stsCount") {
      read = [](const QString& text) { return StsCountTableModel(nullptr, nullptr).loadJsonDrop(text); };
      keys = QStringList{"entity", "fullName", "level", "label"};
    } else {
      read = [](const QString& text) { return VariablesEasySpecModel(nullptr, nullptr, true).loadJsonDrop(text); };
      // This list does not take the level, so a written 3 must leave the default in place.
      keys.removeAll("level");
    }
    QMap<QString, QString> expected = fieldsOf(TVpVariable());
    for (const QString& key : keys) expected.insert(key, written.value(key));

    const QStringList texts = payloadTexts(data.get());
    QCOMPARE(texts.size(), 1);
    // Has to exist before the read, so that the lines some lists print while reading are caught.
    DebugLines quiet;
    std::unique_ptr<TVpVariable> record(read(texts[0]));
    QCOMPARE(fieldLines(fieldsOf(*record)), fieldLines(expected));
  }

  void readsItemsOfEveryShape_data() {
    QTest::addColumn<QString>("text");
    // Holds only the "key=value" lines that differ from a default record; an empty list means that
    // the text must change nothing.
    QTest::addColumn<QStringList>("changed");
    // Keys are matched with their exact case, so none of these four is taken.
    QTest::newRow("keys in another case") << R"({"Name": "AGE", "ENTITY": "PERSON", "Level": 3, "Range": [{}]})"
                                          << QStringList{};
    QTest::newRow("range array, bounds as text and number")
        << R"({"range": [{"min": "1", "max": "9"}, {"min": "12.5", "max": 20}]})" << QStringList{"range=1..9;12.5..20"};
    // An array element that is not an object still adds a range, with both bounds 0, whereas the
    // empty object two rows down adds none.
    QTest::newRow("range array holding a number") << R"({"range": [5]})" << QStringList{"range=0..0"};
    QTest::newRow("range as one object") << R"({"range": {"min": "2", "max": 7}})" << QStringList{"range=2..7"};
    QTest::newRow("range as an empty object") << R"({"range": {}})" << QStringList{};
    QTest::newRow("categoria as one object") << R"({"categoria": {"codeCategoria": 3, "labelCategoria": "Three"}})"
                                             << QStringList{"categoria=3=Three"};
    // Elements that are not usable keep their place as blank categories: "text" and {} each give
    // "=", and the last one, without a code, gives "=y". The unknown key "other" is ignored.
    QTest::newRow("categoria array with other elements")
        << R"({"categoria": [{"codeCategoria": "A", "labelCategoria": "x", "other": 1}, "text", {},)"
           R"( {"labelCategoria": "y"}]})"
        << QStringList{"categoria=A=x;=;=;=y"};
    // Values are converted to the field's type: the text "12" becomes 12, "abc" falls back to 0,
    // the number 3 becomes the name "3", and 9.0 is shown as 9.
    QTest::newRow("numbers and texts converted") << R"({"tag": "12", "size": "abc", "name": 3, "missing": 9.0})"
                                                 << QStringList{"tag=12", "size=0", "name=3", "missing=9"};
    // In the raw string \n is a JSON escape, so parsing turns it into a real newline, which is
    // trimmed along with the spaces.
    QTest::newRow("documentation trimmed") << R"({"documentation": "  Asked of all \n"})"
                                           << QStringList{"documentation=Asked of all"};
    // Text that cannot be parsed as an object still yields a record, with defaults throughout, and
    // not null: the test dereferences the result.
    QTest::newRow("invalid JSON") << R"({"name": "AGE")" << QStringList{};
    QTest::newRow("an array, not an object") << R"([{"name": "AGE"}])" << QStringList{};
    QTest::newRow("empty text") << "" << QStringList{};
  }
  void readsItemsOfEveryShape() {
    QFETCH(QString, text);
    QFETCH(QStringList, changed);
    QStringList expected = fieldLines(fieldsOf(TVpVariable()));
    for (const QString& line : changed) {
      // The key ends at the first '=', so "categoria=A=x;=;=;=y" gives "categoria" and the default
      // line for it is replaced as a whole. The key must be spelled as in fieldsOf(), since a
      // pattern without a match leaves the list unchanged.
      const QString key = line.section('=', 0, 0);
      expected.replaceInStrings(QRegularExpression("^" + key + "=.*$"), line);
    }
    std::unique_ptr<TVpVariable> record(
        DragPayloadReader(DragPayloadReader::Keys::All, DragPayloadReader::Debug::None).read(text));
    QCOMPARE(fieldLines(fieldsOf(*record)), expected);
  }

  void logsTheKeysItReads_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("assistant") << "assistant" << QStringList{};
    // Order and spelling are part of the check. Later fields that AGE also carries, such as its
    // ranges and missing value, print nothing.
    const QStringList firstTen{"ALIAS EDAD",  "ENTITY PERSON", "FullName PERSON.AGE", "GROUP demo",
                               "LABEL Age, in years", "NAME AGE", "Path /data/p.dat", "Size 3",
                               "TAG 7",       "Type INTEGER"};
    QTest::newRow("stsAreaList") << "stsAreaList" << firstTen;
    QTest::newRow("easySpec") << "easySpec" << firstTen;
    // This list prints only the four keys it reads, and writes "Label" where the other two write
    // "LABEL".
    QTest::newRow("stsCount") << "stsCount"
                              << QStringList{"ENTITY PERSON", "FullName PERSON.AGE", "Label Age, in years", "Level 3"};
  }
  void logsTheKeysItReads() {
    QFETCH(QString, reader);
    QFETCH(QStringList, lines);
    SmallTree tree;
    VariableDiccionaryModel table(nullptr, tree.person, &tree.root);
    // The variable is filled after the model is built but before mimeData(), which reads the
    // values at the time of the call.
    richVariable(tree);
    std::unique_ptr<QMimeData> data(table.mimeData({table.index(0, 0)}));
    // value(0) gives an empty string if there is no payload, so the test would fail on the
    // comparison and not on an index out of range.
    const QString text = payloadTexts(data.get()).value(0);
    // All readers are called through their common base. A new reader name in the data needs its
    // own branch here, or the pointer is still null at the loadJsonDrop() call.
    std::unique_ptr<FlatVariableListModel> model;
    if (reader == "assistant")
      model = std::make_unique<AssistantTableListModel>(nullptr, nullptr, nullptr, true, true, nullptr);
    if (reader == "stsAreaList") model = std::make_unique<StsAreaListTableModel>(nullptr, nullptr);
    if (reader == "easySpec") model = std::make_unique<VariablesEasySpecModel>(nullptr, nullptr, true);
    if (reader == "stsCount") model = std::make_unique<StsCountTableModel>(nullptr, nullptr);
    // Created after the payload and the model, so that only lines printed by the read itself are
    // counted.
    DebugLines debug;
    std::unique_ptr<TVpVariable> record(model->loadJsonDrop(text));
    QCOMPARE(debug.lines(), lines);
  }

  void decodesUntilTheStreamEnds() {
    QCOMPARE(DragPayload::decode(DragPayload::encode({})), QStringList());
    // Cutting three bytes from the end of this stream damages only the last string, "B", so one
    // whole string is left.
    const QByteArray two = DragPayload::encode({QJsonObject{{"name", "A"}}, QJsonObject{{"name", "B"}}});
    QCOMPARE(DragPayload::decode(two).size(), 2);
    // A cut stream gives the whole strings before the cut.
    QCOMPARE(DragPayload::decode(two.left(two.size() - 3)).size(), 1);
    // The explicit length is needed because a plain C string would end at the first zero byte. Two
    // bytes are too few for a string, so nothing is decoded.
    QCOMPARE(DragPayload::decode(QByteArray("\x00\x00", 2)), QStringList());
  }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file,
// and it must come after the class.
VORX_GUI_TEST_MAIN(DragPayloadTest)
#include "drag_payload_test.moc"
