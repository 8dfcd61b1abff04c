// The map window's joins and colourings: accepting the map configuration and the save state it
// leaves, and a segregation classification colouring only the chosen areas with a sorted legend.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QtTest>

#include <memory>

#include "census_project.h"
#include "classification.h"
#include "feature_table.h"
#include "gui_test_main.h"
#include "hand_results.h"
#include "map_layers.h"
#include "map_test_support.h"
#include "mapping_data.h"
#include "multi_select_combo_box.h"
#include "segregation.h"
#include "shape_file_viewer.h"
#include "sidebar.h"
#include "vortab_map_analysis.h"
#include "vortab_map_config.h"

using namespace vortest::gui;

// Runs the map window as a user would, with the answers to its dialogs queued in the prompter
// before the action that opens them is triggered. Layers, joins and colours live in the
// process-wide view, so the cases check them there after acting on the window. Each case gets an
// emptied view and a new window, while the layer files written at the start are shared by them
// all. The cases cover the save state after a join, analyses on separately joined layers, the
// clean-up of dialogs and the segregation colouring.
class MapViewerColouringTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;
  std::unique_ptr<ShapeFileViewer> window_;

  LayerCollection& layers() { return cl::DataManagement::ShapeView::instance()->layers(); }
  QString shp(const std::string& name) const {
    return QString::fromStdString(fixtures_.folder() + "/" + name + ".shp");
  }

  // Joins the layer of `row` through Vortab Config, the dialog answered as the user would.
  void join(int row, int key, int entity) {
    // The row has to be current before the action is triggered, because it picks the layer being
    // joined. The handler captures key and entity by reference, so it must run during the trigger,
    // before join returns.
    window_->layersDock()->list()->setCurrentRow(row);
    prompter().answerDialog([&](QDialog* dialog) {
      auto* configuration = qobject_cast<VortabMapConfig*>(dialog);
      configuration->setMapKeyIndex(key);
      configuration->setEntityIndex(entity);
      dialog->accept();
      return int(QDialog::Accepted);
    });
    window_->action("actionVortabConfig")->trigger();
  }

 private slots:
  void initTestCase() {
    // These codes equal the province codes of the census that OpenCensus opens, so "areas" can be
    // joined to PROVINCE record by record. The codes of "others" match none of them.
    writeAreaLayer(fixtures_.folder(), "areas", {"11", "12", "13"});
    writeAreaLayer(fixtures_.folder(), "others", {"21", "22"});
  }

  void init() {
    // The queue and the shared view are emptied before the window is built, so the new window does
    // not start with layers or answers left by the previous case.
    prompter().reset();
    freshView();
    window_ = std::make_unique<ShapeFileViewer>(QString());
  }

  void cleanup() {
    window_->action("actionSaveCurrent")->setEnabled(false);
    window_->close();
    window_.reset();
    // An answer still in the queue means that a dialog the case expected did not open, which fails
    // the case even if its own checks passed.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void acceptingTheConfigurationSetsTheSaveState_data() {
    QTest::addColumn<bool>("twoLayers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("saveCurrent");
    QTest::addColumn<bool>("modified");
    // The layers were just added: SaveCurrent enabled and the map modified.
    QTest::newRow("one layer, unchanged") << false << 0 << false << false;
    QTest::newRow("one layer, joined") << false << 1 << true << true;
    QTest::newRow("two layers, unchanged") << true << 0 << true << true;
    QTest::newRow("two layers, joined") << true << 1 << true << true;
  }

  void acceptingTheConfigurationSetsTheSaveState() {
    QFETCH(bool, twoLayers);
    QFETCH(int, key);
    QFETCH(bool, saveCurrent);
    QFETCH(bool, modified);
    prompter().answer(shp("areas"));
    window_->action("actionAdd_Layer")->trigger();
    if (twoLayers) {
      prompter().answer(shp("others"));
      window_->action("actionAdd_Layer")->trigger();
    }
    window_->layersDock()->list()->setCurrentRow(0);
    prompter().answerDialog([&](QDialog* dialog) {
      auto* configuration = qobject_cast<VortabMapConfig*>(dialog);
      configuration->setMapKeyIndex(key);
      dialog->accept();
      return int(QDialog::Accepted);
    });
    window_->action("actionVortabConfig")->trigger();
    QCOMPARE(window_->action("actionSaveCurrent")->isEnabled(), saveCurrent);
    QCOMPARE(window_->isModified(), modified);
    // New layers go on top, so row 0 is "others" when both are loaded and "areas" otherwise.
    cl::LayerIterator top = layers().findLayer(twoLayers ? "others" : "areas");
    QCOMPARE(layers().joinFieldIndex(top), key);
    QCOMPARE(layers().source(top).joinFieldText(), key ? QString("CODE (STRING) 2") : QString("None"));
  }

  void eachAnalysisUsesItsOwnLayersJoin() {
    OpenCensus census;
    for (const char* name : {"areas", "others"}) {
      prompter().answer(shp(name));
      window_->action("actionAdd_Layer")->trigger();
    }
    // areas (row 1) joined to PROVINCE, then others (row 0) to PERSON: the configuration made last.
    join(1, 1, 2);
    join(0, 1, 4);

    window_->layersDock()->list()->setCurrentRow(1);
    QStringList offered;
    // The handler fills `offered` while the dialog is open, and the checks read it after trigger
    // has returned. Emitting classify runs the connected slots at once, so the classes exist
    // before the dialog is accepted.
    prompter().answerDialog([&](QDialog* dialog) {
      auto* analysis = qobject_cast<VortabMapAnalysis*>(dialog);
      analysis->groupList()->setCurrentIndex(1);
      for (int i = 0; i < analysis->fieldList()->count(); ++i) offered << analysis->fieldList()->itemText(i);
      analysis->classification()->setClassCount(2);
      emit analysis->classification()->classify();
      dialog->accept();
      return int(QDialog::Accepted);
    });
    window_->action("actionVortabAnalysis")->trigger();
    // PROVINCE's area variable, not PERSON's.
    QCOMPARE(offered, QStringList{"PAREA - "});
    cl::LayerIterator areas = layers().findLayer("areas");
    const QList<QColor> colours = layers().source(areas).recordColours();
    QCOMPARE(colours.size(), 3);
    for (const QColor& colour : colours) QVERIFY(colour.isValid());
    // Only the first and last records are compared: with three records in two classes, at least
    // two of them share a colour.
    QVERIFY(colours[0] != colours[2]);
    QVERIFY(layers().source(layers().findLayer("others")).recordColours().isEmpty());
    QCOMPARE(window_->analysisModel(areas)->group(), 1);

    // Replayed from the composition, the analysis reads the same join and gives the same colours.
    QVERIFY(window_->on_MapFileSelected(QString::fromStdString(fixtures_.folder()) + "/joined-map.json"));
    // Removes the joined layers, so that the joins and colours checked below can only come from
    // the file. It also makes the iterator `areas` stale, which is why it is looked up again after
    // the composition is opened.
    window_->clearSharedLayers();
    window_->openComposition(QString::fromStdString(fixtures_.folder()) + "/joined-map.json");
    QVERIFY2(prompter().answersLeft() == 0, qPrintable(shownMessages().join("|")));
    areas = layers().findLayer("areas");
    QCOMPARE(layers().entityIndex(areas), 2);
    QCOMPARE(layers().entityIndex(layers().findLayer("others")), 4);
    QCOMPARE(layers().source(areas).recordColours(), colours);
  }

  // What an analysis opens goes when it closes, accepted or cancelled: the viewer keeps one join
  // with its attribute grid, however many analyses the user runs.
  void analysesLeaveNoWindowsBehind() {
    OpenCensus census;
    for (const char* name : {"areas", "others"}) {
      prompter().answer(shp(name));
      window_->action("actionAdd_Layer")->trigger();
    }
    join(1, 1, 2);
    auto alive = [this] {
      // Objects given to deleteLater go only when their deferred delete event is handled. The test
      // does not return to an event loop between runs, so the events are sent here; otherwise
      // closed dialogs would still be counted.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return QString("%1 analyses, %2 joins, %3 grids")
          .arg(window_->findChildren<VortabMapAnalysis*>().size())
          .arg(window_->findChildren<VortabMapConfig*>().size())
          .arg(window_->findChildren<FeatureTable*>().size());
    };
    QCOMPARE(alive(), QString("0 analyses, 1 joins, 1 grids"));
    // The third run is cancelled. The areas must still have valid colours after it, because a
    // rejected analysis leaves those of the run before.
    for (bool accepted : {true, true, false, true}) {
      prompter().answerDialog([accepted](QDialog* dialog) {
        auto* analysis = qobject_cast<VortabMapAnalysis*>(dialog);
        if (!accepted) return int(QDialog::Rejected);
        analysis->groupList()->setCurrentIndex(1);
        analysis->classification()->setClassCount(2);
        emit analysis->classification()->classify();
        dialog->accept();
        return int(QDialog::Accepted);
      });
      // The user picks the layer again: a colouring clears the pick.
      window_->layersDock()->list()->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
      window_->action("actionVortabAnalysis")->trigger();
      QCOMPARE(prompter().answersLeft(), 0);
      QCOMPARE(alive(), QString("0 analyses, 1 joins, 1 grids"));
      for (const QColor& colour : layers().source(layers().findLayer("areas")).recordColours())
        QVERIFY(colour.isValid());
    }
    QCOMPARE(window_->mapConfiguration()->entityIndex(), 2);
  }

  void segregationColoursOnlyTheChosenAreas() {
    OpenCensus census;
    DictionaryUtil util;
    TVpEntity* person = util.findEntityByName("PERSON", &census.root());
    // The labels have to equal the column headings "Young" and "Old" of the result below, which is
    // how the age groups are named there.
    for (TVpVariable* variable : *person->getVariables())
      if (variable->getName() == "AGE")
        *variable->getValueLabelElementList() << new ValueLabelElement("1", "Young")
                                              << new ValueLabelElement("2", "Old");
    QVERIFY(window_->addLayerFromPath(shp("areas")));
    cl::LayerIterator layer = layers().findLayer("areas");
    // Table and configuration get the window as parent, so they are deleted with it in cleanup and
    // must not be deleted here.
    auto* table = new FeatureTable(cl::DataManagement::ShapeView::instance(), layer, window_.get());
    auto* configuration = new VortabMapConfig(table, &layers().source(layer), window_.get());
    configuration->selectMapKey("CODE");
    const auto result = handResult({"PROVINCE", "Young", "Old", "Total"},
                                   {{"11", "5", "1", "6"}, {"12", "2", "2", "4"}, {"13", "9", "3", "12"}},
                                   {"PERSON.AGE"}, "PROVINCE", "Persons by age");
    Segregation* dock = window_->segregationDock();
    dock->setResultSource([result] { return result; });
    dock->setData(result, configuration);
    dock->setLayerName("areas");
    // Row 0 of the list is its search row: the first and the third area.
    dock->areaList()->setItemChecked(1, true);
    dock->areaList()->setItemChecked(3, true);
    dock->featureList()->setCurrentText(QStringList{"Young"});
    dock->classCountBox()->setValue(2);
    emit dock->classifyButton()->pressed();
    QVERIFY2(prompter().prompts().isEmpty(), qPrintable(shownMessages().join("|")));
    QCOMPARE(dock->selectedAreaCodes(), (QStringList{"11", "13"}));

    const QList<QColor> colours = layers().source(layer).recordColours();
    QCOMPARE(colours.size(), 3);
    QVERIFY(colours[0].isValid());
    // An invalid colour marks a record that was not chosen. The list still has one entry per
    // record, so that positions keep matching the records of the layer.
    QVERIFY(!colours[1].isValid());
    QVERIFY(colours[2].isValid());
    QCOMPARE(cl::DataManagement::ShapeView::instance()->view().classColours(), colours);
    const std::shared_ptr<MappingData> data = layers().mappingData(layer);
    QVERIFY(data);
    QStringList legend;
    for (const LegendEntry& entry : data->legend()) legend << entry.text;
    // The class limits come from all three areas, not just the chosen two. Young holds 5, 2 and 9,
    // so the range 2 to 9 is split at 2 + 7 / 2 = 5.50, although area 12 with its 2 stays
    // uncoloured. Area 11 falls in the lower class and area 13 in the upper.
    QCOMPARE(legend, (QStringList{"  2.00 - 5.50", "  5.50 - 9.00"}));
  }
};

VORX_GUI_TEST_MAIN(MapViewerColouringTest)
#include "map_viewer_colouring_test.moc"
