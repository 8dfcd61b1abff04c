// Map compositions: the file written byte for byte, read back into the viewer with its order,
// joins and analyses, the reader's tolerance, failed writes, Save Map, and the stored program that
// runs only when the user agrees.
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QtTest/QtTest>

#include <fstream>
#include <memory>

#include "census_project.h"
#include "command.h"
#include "files/util_file.h"
#include "gui_test_main.h"
#include "hand_results.h"
#include "map_layers.h"
#include "map_test_support.h"
#include "mapping_data.h"
#include "save_map_model.h"
#include "shape_file_viewer.h"
#include "shape_file_viewer_model.h"
#include "sidebar.h"
#include "vortab_map_analysis_model.h"

using namespace vortest::gui;

namespace {

const QString kMissing = "The selected Json file contains layers whose shapfile (.shp) can not be found.";

// Gives no bytes when the file cannot be opened, so a missing golden differs from the file just
// written and the test fails.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: a failed open is recorded, but the calling test goes on.
void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Builds one layer entry as a composition file holds it, joined through CODE to PROVINCE. The
// mapping is an array even for a single analysis, and without one both mapping keys are left out.
QJsonObject coverage(const QString& name, const QString& file, const QJsonObject& mapping = {}) {
  QJsonObject object{{"name", name}, {"sourceFile", file}, {"mapFieldName", "CODE"}, {"vortabEntityName", "PROVINCE"}};
  if (!mapping.isEmpty()) {
    object.insert("hasMapping", true);
    object.insert("mapping", QJsonArray{mapping});
  }
  return object;
}

// The order of the coverages matters: the first entry is the top layer of the map.
QByteArray composition(const QJsonArray& coverages) {
  return QJsonDocument(QJsonObject{{"typeFile", "map"}, {"coverages", coverages}}).toJson();
}

}  // namespace

class MapCompositionTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;
  std::unique_ptr<ShapeFileViewer> window_;
  int runs_ = 0;
  QString ranProgram_;

  // The folder is shared by all tests, so a file written by one is still there for the next; this
  // is why they use different names.
  QString file(const QString& name) const { return QString::fromStdString(fixtures_.folder()) + "/" + name; }
  LayerCollection& layers() { return cl::DataManagement::ShapeView::instance()->layers(); }
  // The texts of the layer list from top to bottom; the layer added last comes first.
  QStringList rows() const {
    QStringList texts;
    for (QListWidgetItem* item : window_->layersDock()->items()) texts << item->text();
    return texts;
  }

 private slots:
  void init() {
    prompter().reset();
    freshView();
    runs_ = 0;
    // Replaces the function that runs stored programs, so no test reaches the engine. It records
    // the call and returns a fixed result with no row for 03 and an empty cell for 02.
    ShapeFileViewer::programRunner() = [this](const QString& program, QString*) -> std::shared_ptr<OutputResult> {
      ++runs_;
      ranProgram_ = program;
      return handResult({"CODE", "A", "Total"}, {{"01", "1.5", "x"}, {"02", "", "x"}, {"04", "3", "x"}}, {},
                        "PROVINCE");
    };
    window_ = std::make_unique<ShapeFileViewer>(QString());
  }

  void cleanup() {
    // With this action disabled, close() does not ask whether to save a map that a test left
    // modified. Such a question would find no answer waiting.
    window_->action("actionSaveCurrent")->setEnabled(false);
    window_->close();
    window_.reset();
    // Checked after the window is gone, so that prompts raised while closing are counted as well.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void fixedCompositionMatchesTheGolden() {
    // A layer with neither join nor analysis, to fix how the empty parts of a coverage are
    // written.
    CoverageRecord top;
    top.name = "roads";
    top.sourceFile = "maps/roads.shp";
    top.sourceType = "SHAPEFILE";
    CoverageRecord joined;
    joined.name = "prov";
    joined.sourceFile = "maps/prov.shp";
    joined.sourceType = "SHAPEFILE";
    joined.mapFieldName = "CODE";
    joined.entityName = "PROVINCE";
    joined.hasMapping = true;
    joined.mapping.group = 0;
    joined.mapping.field = "POP";
    joined.mapping.fieldIndex = 1;
    joined.mapping.algorithm = 0;
    joined.mapping.palette = 3;
    joined.mapping.noDataColour = SaveMapModel::colourText(Qt::black);
    joined.mapping.classes = 5;
    joined.mapping.maximum = 48;
    // A fraction beside the whole 48, so the golden fixes how both kinds of number are written.
    joined.mapping.minimum = 0.5;
    joined.mapping.decimal = false;
    const QJsonObject document = SaveMapModel::buildDocument({top, joined});
    // Each component is padded with spaces to three characters, so 0 is written as "  0" and 66 as
    // " 66".
    QCOMPARE(joined.mapping.noDataColour, QString("  0,  0,  0"));
    QCOMPARE(SaveMapModel::colourText(QColor(0, 66, 157)), QString("  0, 66,157"));
    QCOMPARE(SaveMapModel::colourText(Qt::white), QString("255,255,255"));

    QVERIFY(UtilFile::saveJsonFile(file("fixed.json"), &document));
    const QString golden = qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/workbench/maps/fixed_composition.json";
    // Rewriting the golden ends in a skip, so a run that only stored new bytes does not count as a
    // passed comparison.
    if (vortest::updatingGoldens()) {
      QDir().mkpath(QFileInfo(golden).absolutePath());
      writeText(golden, bytesOf(file("fixed.json")));
      QSKIP("golden rewritten");
    }
    QCOMPARE(bytesOf(file("fixed.json")), bytesOf(golden));
  }

  void writeThenReadRestoresOrderAndJoins() {
    OpenCensus census;
    writeAreaLayer(fixtures_.folder(), "zones", {"01", "02"});
    for (const char* name : {"prov", "roads", "zones"})
      QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path(std::string(name) + ".shp"))));
    // prov joined through NAME to PROVINCE; zones through CODE to PERSON; roads not joined.
    cl::LayerIterator prov = layers().findLayer("prov");
    // Join fields are counted one above the table's columns: NAME is column 1 and has index 2,
    // while CODE is column 0 and has index 1.
    layers().setJoinFieldIndex(prov, 2);
    layers().setEntityIndex(prov, 2);
    cl::LayerIterator dated = layers().findLayer("zones");
    QVERIFY(!layers().isEnd(dated));
    layers().setJoinFieldIndex(dated, 1);
    layers().setEntityIndex(dated, 4);
    // Saving also makes the file the window's own: the title changes, the map counts as unmodified
    // and saving again is switched off.
    QVERIFY(window_->on_MapFileSelected(file("round.json")));
    QCOMPARE(window_->windowTitle(), file("round.json"));
    QVERIFY(!window_->isModified());
    QVERIFY(!window_->action("actionSaveCurrent")->isEnabled());

    const QJsonObject document = UtilFile::readJsonFile(file("round.json"));
    QCOMPARE(document.value("typeFile").toString(), QString("map"));
    const QJsonArray coverages = document.value("coverages").toArray();
    QCOMPARE(coverages.size(), 3);
    // The layer added last lies on top and is written first, so zones precedes roads and prov.
    QCOMPARE(coverages[0].toObject().value("name").toString(), QString("zones"));
    QCOMPARE(coverages[0].toObject().value("mapFieldName").toString(), QString("CODE"));
    QCOMPARE(coverages[0].toObject().value("vortabEntityName").toString(), QString("PERSON"));
    // The layer without a join is written with an empty field name.
    QCOMPARE(coverages[1].toObject().value("mapFieldName").toString(), QString());
    QCOMPARE(coverages[1].toObject().value("hasMapping").toBool(), false);
    QVERIFY(!coverages[1].toObject().contains("mapping"));

    const ShapeFileViewerModel model(file("round.json"), document);
    // The model turns the file's order round, bottom layer first, so that adding the layers one
    // after another gives the same stacking.
    QCOMPARE(model.names(), (QList<QString>{"prov", "roads", "zones"}));
    QCOMPARE(model.joins()[0], qMakePair(QString("NAME"), QString("PROVINCE")));

    // Empties the map first, so the rows and joins checked below can only come from the file.
    window_->clearSharedLayers();
    window_->openComposition(file("round.json"));
    QCOMPARE(rows(), (QStringList{"zones", "roads", "prov"}));
    // Looked up again, because the earlier iterator belonged to a layer that has been removed.
    prov = layers().findLayer("prov");
    QCOMPARE(layers().joinFieldIndex(prov), 2);
    QCOMPARE(layers().entityIndex(prov), 2);
    dated = layers().findLayer("zones");
    QCOMPARE(layers().joinFieldIndex(dated), 1);
    QCOMPARE(layers().entityIndex(dated), 4);
    QVERIFY(window_->action("actionSave_Map")->isEnabled());
  }

  void missingShapeFileAddsNoLayer() {
    writeText(file("missing.json"),
              composition({coverage("prov", QString::fromStdString(fixtures_.path("prov.shp"))),
                           coverage("gone", file("gone.shp"))}));
    expectMessageHolding(kMissing);
    window_->openComposition(file("missing.json"));
    QVERIFY(layers().isEmpty());
  }

  void readerTakesWhatTheFileLeavesOpen() {
    // A colour of only two components cannot be read and falls back to white, as checked at the
    // end.
    const QJsonObject mapping{{"group", 0}, {"fieldIndex", 2}, {"colorNoData", "1,2"}, {"classes", 4}};
    // Claims a mapping but holds none, so no analysis is made.
    QJsonObject noObject = coverage("a", "a.shp");
    noObject.insert("hasMapping", true);
    QJsonObject several = coverage("b", "b.shp", mapping);
    // Of several mappings only the first is read: the group must be 0 and not 2.
    several.insert("mapping", QJsonArray{mapping, QJsonObject{{"group", 2}}});
    QJsonObject claimsNone = coverage("c", "c.shp", mapping);
    // hasMapping decides: a mapping present under a false flag is ignored.
    claimsNone.insert("hasMapping", false);
    // The 7 is not an object, but it keeps its place as an entry with an empty name, so that names
    // and analyses stay in step by index.
    const QJsonObject document{{"coverages", QJsonArray{noObject, several, claimsNone, QJsonValue(7)}}};
    const ShapeFileViewerModel model("x.json", document);
    // Lists come bottom layer first and stay one entry per coverage.
    QCOMPARE(model.names(), (QList<QString>{"", "c", "b", "a"}));
    QCOMPARE(model.analysisModels().size(), 4);
    QVERIFY(!model.analysisModels()[0]);
    QVERIFY(!model.analysisModels()[1]);
    QVERIFY(!model.analysisModels()[3]);
    const auto& first = model.analysisModels()[2];
    QVERIFY(first);
    QCOMPARE(first->group(), 0);
    QCOMPARE(first->fieldIndex(), 2);
    QCOMPARE(first->classCount(), 4);
    QCOMPARE(first->noDataColor(), QColor(Qt::white));
    QVERIFY(ShapeFileViewerModel("y.json", QJsonObject{}).names().isEmpty());
  }

  void failedWriteChangesNothing() {
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("prov.shp"))));
    window_->action("actionSaveCurrent")->setEnabled(true);
    window_->action("actionSave_Map")->setEnabled(true);
    // "plain" is a file, so a path below it cannot be created and the write is sure to fail.
    writeText(file("plain"), "a file, not a folder");
    expectMessageHolding("could not be written");
    QVERIFY(!window_->on_MapFileSelected(file("plain/map.json")));
    // Title, path and the enabled action stay as they were, so the user can try again.
    QCOMPARE(window_->windowTitle(), QString("New Map"));
    QVERIFY(window_->compositionPath().isEmpty());
    QVERIFY(window_->action("actionSaveCurrent")->isEnabled());
  }

  void saveMapOfAnUnmodifiedMapWritesTheChosenFile() {
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("prov.shp"))));
    QVERIFY(window_->on_MapFileSelected(file("first.json")));
    QVERIFY(!window_->isModified());
    prompter().answer(file("second-map.json"));
    window_->action("actionSave_Map")->trigger();
    QCOMPARE(window_->windowTitle(), file("second-map.json"));
    // The two files are equal byte for byte, so the new file name leaves no trace in the content.
    QCOMPARE(bytesOf(file("second-map.json")), bytesOf(file("first.json")));
    // The map in view is still the user's: one layer, not reopened from elsewhere.
    QCOMPARE(rows(), QStringList{"prov"});
    // A saved map is saved again without a chooser.
    window_->saveCurrent();
    // The one prompt is the chooser of Save Map; saving again used the known path.
    QCOMPARE(prompter().prompts().size(), 1);
  }

  // A name typed without its extension is saved as a map composition the project lists again.
  void saveMapAddsTheExtensionTheUserLeftOut() {
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("prov.shp"))));
    prompter().answer(file("third"));
    window_->action("actionSave_Map")->trigger();
    // "third" becomes "third-map.json": the ending is added before writing, and the window keeps
    // the full path.
    QCOMPARE(window_->compositionPath(), file("third-map.json"));
    QVERIFY(QFileInfo::exists(file("third-map.json")));
    QVERIFY(!QFileInfo::exists(file("third-map")));
  }

  void storedProgramRunsOnlyWhenTheUserAgrees_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("runs");
    QTest::newRow("no") << int(QMessageBox::No) << 0;
    QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
  }

  void storedProgramRunsOnlyWhenTheUserAgrees() {
    QFETCH(int, answer);
    QFETCH(int, runs);
    OpenCensus census;
    // The layer has one record per code, so a colour's index tells its code: index 2 is "03".
    writeAreaLayer(fixtures_.folder(), "areas4", {"01", "02", "03", "04"});
    const QJsonObject mapping{{"group", 2},
                              {"fieldIndex", 0},
                              {"field", "A"},
                              {"classes", 2},
                              {"colorNoData", "0,0,0"},
                              {"program", "arealist PROVINCE, PROVINCE.PAREA"}};
    // prov, on top, is joined through NAME and its join is applied last: the per-record colouring of
    // areas4 must still read areas4's own join field, CODE.
    QJsonObject prov = coverage("prov", QString::fromStdString(fixtures_.path("prov.shp")));
    prov.insert("mapFieldName", "NAME");
    writeText(file("program.json"), composition({prov, coverage("areas4", file("areas4.shp"), mapping)}));
    // The checks run when the question appears: it must show the program itself and have No as its
    // default, so that pressing Enter runs nothing.
    prompter().answer(answer, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.defaultButton, QMessageBox::No);
      QVERIFY(prompt.informativeText.contains("arealist PROVINCE, PROVINCE.PAREA"));
    });
    window_->openComposition(file("program.json"));
    QCOMPARE(runs_, runs);
    if (runs) QCOMPARE(ranProgram_, QString("arealist PROVINCE, PROVINCE.PAREA"));
    cl::LayerIterator layer = layers().findLayer("areas4");
    QVERIFY(!layers().isEnd(layer));
    // The join is restored whatever the answer; only the colouring depends on the program.
    QCOMPARE(layers().joinFieldIndex(layer), 1);
    const QList<QColor> colours = layers().source(layer).recordColours();
    if (runs == 0) {
      QVERIFY(colours.isEmpty());
      QVERIFY(!layers().mappingData(layer));
      return;
    }
    // One colour per record by its CODE; "03" is in no entry and gets none.
    QCOMPARE(colours.size(), 4);
    // The colour of "02" is left unchecked: it is in the result, but its cell is empty.
    QVERIFY(colours[0].isValid() && colours[3].isValid());
    QVERIFY(!colours[2].isValid());
    QVERIFY(layers().mappingData(layer));
    QCOMPARE(layers().joinFieldIndex(layers().findLayer("prov")), 2);

    // Unselect takes the colouring off the selected layer and marks the map modified.
    QVERIFY(!window_->isModified());
    // The row is searched by name because unselecting acts on the layer selected in the list.
    window_->layersDock()->list()->setCurrentRow(rows().indexOf("areas4"));
    window_->action("actionUnselect")->trigger();
    QVERIFY(layers().source(layer).recordColours().isEmpty());
    QVERIFY(!layers().mappingData(layer));
    QVERIFY(window_->isModified());
    QVERIFY(window_->action("actionSaveCurrent")->isEnabled());
  }

  void layerFieldAnalysisGivesOneColourPerClass() {
    // Group 0 takes its values from the layer's own fields, so opening this map needs neither a
    // program nor a question.
    const QJsonObject mapping{{"group", 0}, {"fieldIndex", 0}, {"classes", 2}, {"colorNoData", "255,255,255"}};
    writeText(file("field.json"),
              composition({coverage("prov", QString::fromStdString(fixtures_.path("prov.shp")), mapping)}));
    window_->openComposition(file("field.json"));
    cl::LayerIterator layer = layers().findLayer("prov");
    QVERIFY(!layers().isEnd(layer));
    const std::shared_ptr<MappingData> data = layers().mappingData(layer);
    QVERIFY(data);
    QList<QColor> expected;
    // The entries follow the order of the records, so their colours can be compared with the
    // layer's one by one.
    for (const MappingAreaEntry& entry : data->areaEntries()) expected << entry.brush.color();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(layers().source(layer).recordColours(), expected);
    // The view must hold the same colours as the layer source.
    QCOMPARE(cl::DataManagement::ShapeView::instance()->view().classColours(), expected);
    QVERIFY(window_->analysisModel(layer));
    QCOMPARE(window_->analysisModel(layer)->classCount(), 2);
  }

  void closingWithYesSavesANewMapThroughTheChooser() {
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("prov.shp"))));
    window_->action("actionSaveCurrent")->setEnabled(true);
    // on_MapAnalysisAccept and layerUnselection both act on the selected layer, so without one the
    // null model is not used.
    window_->layersDock()->list()->clearSelection();
    // Without a selected layer neither changes anything.
    window_->on_MapAnalysisAccept(0, nullptr);
    QVERIFY(!window_->isModified());
    window_->layerUnselection();
    QVERIFY(!window_->isModified());
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("roads.shp"))));
    window_->action("actionSaveCurrent")->setEnabled(true);
    window_->layersDock()->list()->setCurrentRow(0);
    // A selected layer is enough to mark the map as modified, even though it has no colouring to
    // remove.
    window_->layerUnselection();
    QVERIFY(window_->isModified());
    // Answers are used in the order queued: this one goes to the question whether to save, the
    // next to the file chooser.
    prompter().answer(QMessageBox::Yes);
    // The chooser names the file as a map file.
    prompter().answer(file("closing.json"));
    QVERIFY(window_->close());
    QVERIFY(QFile::exists(file("closing-map.json")));
    QCOMPARE(UtilFile::readJsonFile(file("closing-map.json")).value("coverages").toArray().size(), 2);
    window_.reset();
    // cleanup() uses window_ without a null check, so a test that closes its window must leave a
    // new one behind.
    window_ = std::make_unique<ShapeFileViewer>(QString());
  }

  void closingWithYesKeepsTheWindowUntilTheMapIsSaved_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("new map, chooser cancelled") << "cancelled";
    QTest::newRow("new map, file not written") << "unwritable";
    QTest::newRow("saved map, file not written") << "saved";
  }

  void closingWithYesKeepsTheWindowUntilTheMapIsSaved() {
    QFETCH(QString, how);
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("prov.shp"))));
    writeText(file("plain"), "a file, not a folder");
    if (how == "saved") {
      // The map gets a path first, so closing later saves to that path without opening a chooser.
      QVERIFY(window_->on_MapFileSelected(file("kept-map.json")));
      // The composition's file can no longer be written: a folder took its place.
      QVERIFY(QFile::remove(file("kept-map.json")));
      QVERIFY(QDir().mkpath(file("kept-map.json")));
      window_->layersDock()->list()->setCurrentRow(0);
      window_->layerUnselection();
    } else {
      window_->action("actionSaveCurrent")->setEnabled(true);
      window_->layersDock()->list()->setCurrentRow(0);
      window_->layerUnselection();
    }
    QVERIFY(window_->isModified());
    prompter().answer(QMessageBox::Yes);
    // An empty name stands for a chooser that was cancelled. No write is tried then, so no error
    // message is expected either.
    if (how == "cancelled") prompter().answer(QString());
    if (how == "unwritable") prompter().answer(file("plain/map-map.json"));
    if (how != "cancelled") expectMessageHolding("could not be written");
    // close() gives false when the window refuses, and the map must then be just as it was, still
    // modified and ready to be saved.
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QCOMPARE(rows(), QStringList{"prov"});
    QVERIFY(window_->isModified());
    QVERIFY(window_->action("actionSaveCurrent")->isEnabled());

    // Once the map is saved the window closes.
    prompter().answer(QMessageBox::Yes);
    if (how == "saved") {
      // Removing the folder frees the path, so the same save now works. This row needs no chooser
      // answer because its path is known.
      QVERIFY(QDir(file("kept-map.json")).removeRecursively());
    } else {
      prompter().answer(file("later-map.json"));
    }
    QVERIFY(window_->close());
    const QString written = file(how == "saved" ? "kept-map.json" : "later-map.json");
    QCOMPARE(UtilFile::readJsonFile(written).value("coverages").toArray().size(), 1);
    // Two rows write later-map.json in the same folder, so it is removed to keep the next row from
    // reading this one's file.
    QVERIFY(QFile::remove(written));
    window_.reset();
    window_ = std::make_unique<ShapeFileViewer>(QString());
  }

  void compositionGivenAtConstructionOpensOnceAfterShowing() {
    QVERIFY(window_->addLayerFromPath(QString::fromStdString(fixtures_.path("roads.shp"))));
    QVERIFY(window_->on_MapFileSelected(file("pending.json")));
    window_->clearSharedLayers();
    window_.reset();
    window_ = std::make_unique<ShapeFileViewer>(file("pending.json"));
    // The constructor only notes the path. The file is read later from the event loop, so map and
    // title are still untouched here.
    QVERIFY(layers().isEmpty());
    QCOMPARE(window_->windowTitle(), QString("New Map"));
    QTRY_COMPARE(rows(), QStringList{"roads"});
    QCOMPARE(window_->windowTitle(), file("pending.json"));
    window_->hide();
    window_->show();
    // Gives a repeated opening time to happen. If showing the window again reopened the file, the
    // list would no longer hold just one "roads".
    QTest::qWait(20);
    QCOMPARE(rows(), QStringList{"roads"});
  }
};

VORX_GUI_TEST_MAIN(MapCompositionTest)
#include "map_composition_test.moc"
