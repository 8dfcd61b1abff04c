// The map window: its form, the canvas's mouse handling, the Layers dock and the layer operations
// with their save state, zoom read-out, closing and image export.
#include <QAction>
#include <QImage>
#include <QComboBox>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest/QtTest>

#include <memory>

#include "classification.h"
#include "gui_test_main.h"
#include "map_test_support.h"
#include "mapping_data.h"
#include "maps_resources.h"
#include "segregation.h"
#include "shape_file_viewer.h"
#include "sidebar.h"
#include "view_form.h"
#include "vortab_map_analysis.h"

using namespace vortest::gui;

namespace {

QStringList rowsOf(const Sidebar* dock) {
  QStringList rows;
  for (QListWidgetItem* item : dock->items()) rows << item->text();
  return rows;
}

// Separators become "|", so one string compares the grouping of the tool bar along with its order.
QStringList actionNames(const QList<QAction*>& actions) {
  QStringList names;
  for (QAction* each : actions) names << (each->isSeparator() ? QString("|") : each->objectName());
  return names;
}

}  // namespace

// The tests drive a real window through its actions, signals and mouse events, with dialogs
// answered from a queue. They then compare what the user would see, such as dock rows, status
// labels, enabled actions and exported images, with the state of the shared view behind the
// window.
class ShapeFileViewerTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;
  // Tests that close the window themselves also reset this pointer, and cleanup() then leaves it
  // alone.
  std::unique_ptr<ShapeFileViewer> window_;

  QString shp(const std::string& name) const { return QString::fromStdString(fixtures_.path(name + ".shp")); }

  // Adds the layer through the Add Layer action, the file chooser answered with its path.
  void addThroughDialog(const QString& path) {
    // The answer has to be queued before the trigger, because the chooser is asked for while
    // trigger() is still running.
    prompter().answer(path);
    window_->action("actionAdd_Layer")->trigger();
  }

  void selectRow(int row) {
    window_->layersDock()->list()->setCurrentRow(row);
  }

  // The window and the tests reach the same single view through instance(), so changes made here
  // directly act on the map under test.
  MapViewState& state() { return cl::DataManagement::ShapeView::instance()->view(); }

 private slots:
  void initTestCase() { workbench_maps::initResources(); }

  // The view is renewed before the window is built, so that the window starts on an empty map. No
  // test calls show(): the window shows itself, and the wait lets it reach the screen before
  // sizes, visibility or mouse positions are used.
  void init() {
    prompter().reset();
    freshView();
    window_ = std::make_unique<ShapeFileViewer>(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Disabling the save action is what keeps close() from asking about changes; a question here
  // would have no answer queued. The last check then catches answers that a test queued but the
  // window never asked for.
  void cleanup() {
    if (window_) {
      // Nothing left to ask about on the way out.
      window_->action("actionSaveCurrent")->setEnabled(false);
      window_->close();
      window_.reset();
    }
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void formHasItsActionsAndBars() {
    struct Row {
      const char* name;
      const char* text;
      const char* tip;
      bool enabled;
      bool checkable;
    };
    // The size check below makes this table complete: a new action in the form needs a row here.
    // Text and tip are compared separately since they can differ, as in "Zoom out" and "Zoom Out".
    const Row rows[] = {
        {"actionOpen_Dataset", "Open Dataset", "Open Dataset", true, false},
        {"actionRemove_Layer", "Remove Layer", "Remove Layer", true, false},
        {"actionLayer_Up", "Layer Up", "Layer Up", true, false},
        {"actionLayer_Down", "Layer Down", "Layer Down", true, false},
        {"actionClose_All", "Close All", "Close All", true, false},
        {"actionFull_Elements", "Full Elements", "Full Elements", false, false},
        {"actionNo_Grid_Line", "No Grid Line", "No Grid Line", false, false},
        {"actionSaveCurrent", "SaveCurrent", "Save current composition", false, false},
        {"actionSave_Map", "Save Map", "Save current Map to another file", false, false},
        {"actionAdd_Layer", "Add Layer", "Add Layer", true, false},
        {"actionUnselect", "Unselect", "Unselect", true, false},
        {"actionZoom_In", "Zoom In", "Zoom In", true, false},
        {"actionZoom_Out", "Zoom out", "Zoom Out", true, false},
        {"actionZoom_to_Box", "Zoom to Box", "Zoom to Box", true, false},
        {"actionPan_Map", "Pan Map", "Pan Map", true, false},
        {"actionCenter_Map", "Center Map", "Center map on mouse click coordinates", true, false},
        {"actionIdentify_Feature", "Identify Feature", "Identify Feature", true, false},
        {"actionNew_Text", "New Text", "Insert new text", true, false},
        {"actionPrint", "Print", "Print", true, false},
        {"actionExport", "Export", "Export to image", true, false},
        {"actionCopy", "Copy", "Copy image to clipboard", true, false},
        {"actionExtent", "Extent", "Set map to full extent", true, false},
        {"actionProperties", "Properties", "Map Properties", true, false},
        {"actionZoom_Original", "Zoom original", "Zoom 100%", true, false},
        {"actionLayers", "Layers", "Show layers manager", true, true},
        {"actionSegregation", "Segregation", "Show segregation manager", true, true},
        {"actionRemove", "Remove", "Remove Layer", true, false},
        {"actionUpLayer", "Up Layer", "Up Layer in the List", true, false},
        {"actionDownLayer", "Down Layer", "Down Layer in the List", true, false},
        {"actionVortabConfig", "Vortab Config", "Vortab Config", true, false},
        {"actionVortabAnalysis", "Vortab Analysis", "Vortab Analysis", true, false},
    };
    QCOMPARE(window_->formActions().size(), int(std::size(rows)));
    for (const Row& row : rows) {
      QAction* action = window_->action(row.name);
      QVERIFY2(action, row.name);
      QCOMPARE(action->text(), QString(row.text));
      QCOMPARE(action->toolTip(), QString(row.tip));
      QCOMPARE(action->isEnabled(), row.enabled);
      QCOMPARE(action->isCheckable(), row.checkable);
    }
    // The checked states must agree with the docks at start: Layers is shown and Segregation
    // hidden, as the end of this test confirms.
    QVERIFY(window_->action("actionLayers")->isChecked());
    QVERIFY(!window_->action("actionSegregation")->isChecked());
    // The pictures the other libraries lack are the map library's own.
    for (const char* icon : {"48px-Save.png", "48px-Zoomin.png", "48px-Zoomout.png", "48px-Zoomoriginal.png",
                             "48px-maps-layers.png", "48px-maps-segregation.png", "48px-Maps-VorConfig.png",
                             "48px-Maps-VorAnalysis.png", "48px-Maps-unselection.png", "48px-Maps-Export.png",
                             "48px-Preferences.png", "48px-Maps-ZoomBox.png", "48px-Maps-Pan.png",
                             "48px-Maps-Center.png", "48px-Maps-Identify.png", "48px-Maps-NewText.png",
                             "48px-Copy.png"})
      QVERIFY2(QFileInfo::exists(QString(":/icons/res/icons/") + icon), icon);

    QCOMPARE(actionNames(window_->toolBar()->actions()).join(' '),
             QString("actionSaveCurrent actionSave_Map | actionAdd_Layer actionRemove actionUpLayer actionDownLayer | "
                     "actionVortabConfig actionVortabAnalysis | actionLayers actionSegregation | actionUnselect | "
                     "actionZoom_In actionZoom_Out actionZoom_Original actionZoom_to_Box actionPan_Map "
                     "actionCenter_Map actionIdentify_Feature actionNew_Text | actionPrint actionExport actionCopy "
                     "actionExtent actionProperties"));
    QVERIFY(window_->menuBar()->isHidden());
    QCOMPARE(window_->windowTitle(), QString("New Map"));
    QCOMPARE(window_->objectName(), QString("ShapeFileViewer"));
    QCOMPARE(window_->centralWidget(), static_cast<QWidget*>(window_->canvas()));
    const QList<QLabel*> labels = {window_->statisticsLabel(), window_->coordinateLabel(), window_->zoomLabel()};
    for (QLabel* label : labels) QVERIFY(window_->statusBar()->isAncestorOf(label));
    // Compares positions on screen, because being inside the status bar says nothing about the
    // order from left to right.
    QVERIFY(labels[0]->x() <= labels[1]->x() && labels[1]->x() <= labels[2]->x());
    QVERIFY(window_->layersDock()->isVisible());
    QCOMPARE(window_->dockWidgetArea(window_->layersDock()), Qt::LeftDockWidgetArea);
    QVERIFY(window_->segregationDock()->isHidden());
  }

  void canvasPansZoomsFitsAndReportsTheCoordinate() {
    // Adding by path skips the file chooser, so no answer is queued.
    QVERIFY(window_->addLayerFromPath(shp("prov")));
    ViewForm* canvas = window_->canvas();
    // repaint() draws at once, where update() would only schedule it, so the map is fitted before
    // the viewport is read.
    canvas->repaint();
    // This is a reference and not a copy: every later read shows the viewport as the last gesture
    // left it.
    const MapViewport& viewport = state().viewport();
    // The map is fitted to the canvas less the legend's column on the right.
    const QRect screen = state().screenRect();
    QCOMPARE(screen, canvas->mapArea());
    QCOMPARE(screen.topLeft(), QPoint(0, 0));
    QCOMPARE(screen.bottom(), canvas->height() - 1);
    QVERIFY(screen.right() < canvas->width() - 60);

    // A drag carries the world point grabbed at the press to the release point.
    const QPoint from(150, 150), to(190, 120);
    // Taken before the press. The drag goes 40 pixels right and 30 up, and this world point must
    // end up under the release position.
    const QPointF grabbed = viewport.screenToWorld(from.x(), from.y());
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QVERIFY(canvas->isPanning());
    // Built by hand to carry the held left button in its buttons. The button of the event itself
    // is NoButton, since a move neither presses nor releases one.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    QVERIFY(!canvas->isPanning());
    const QPointF after = viewport.screenToWorld(to.x(), to.y());
    // Scale is in pixels per world unit, so 1 / scale is one pixel in world units. That much is
    // allowed because screen positions are whole pixels.
    QVERIFY(std::abs(after.x() - grabbed.x()) < 1.0 / viewport.scale() + 1e-9);
    QVERIFY(std::abs(after.y() - grabbed.y()) < 1.0 / viewport.scale() + 1e-9);
    // The label shows the release point with six significant digits, so it has to be computed from
    // the viewport after the drag.
    QCOMPARE(window_->coordinateLabel()->text(),
             "  Coordinate: " + QString::number(after.x(), 'g', 6) + "," + QString::number(after.y(), 'g', 6));

    // One notch zooms by 7/6 around the cursor and leaves the zoom read-out alone.
    const float before = viewport.scale();
    const QPoint cursor(200, 180);
    const QPointF under = viewport.screenToWorld(cursor.x(), cursor.y());
    // Qt counts wheel angles in eighths of a degree, so 120 is one notch of 15 degrees.
    QWheelEvent wheel(QPointF(cursor), QPointF(canvas->mapToGlobal(cursor)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    // 120 * 0.125 = 15 degrees, 15 / 90 = 1/6, and adding 1 gives the factor 7/6.
    QCOMPARE(viewport.scale(), before * (120.0f * 0.125f / 90.0f + 1.0f));
    const QPointF stays = viewport.screenToWorld(cursor.x(), cursor.y());
    QVERIFY(std::abs(stays.x() - under.x()) < 1.0 / viewport.scale() + 1e-9);
    QCOMPARE(state().zoomLevel(), 1.0);

    // A double click fits the whole map again.
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, cursor);
    QCOMPARE(viewport.scale(), before);

    // A press over an empty map neither drags nor identifies.
    window_->closeAll();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QVERIFY(!canvas->isPanning());
    // The hand stays open: with no layers, the press must not start a pan or change the cursor.
    QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);
  }

  void layersDockListsMovesAndFits() {
    for (const char* name : {"prov", "roads", "towns"}) QVERIFY(window_->addLayerFromPath(shp(name)));
    Sidebar* dock = window_->layersDock();
    // The layer added last is listed first.
    QCOMPARE(rowsOf(dock), QStringList({"towns", "roads", "prov"}));

    // The move rules of the dock itself: nothing above row 0, nothing below the last.
    selectRow(0);
    QCOMPARE(dock->moveCurrentUp(), -1);
    selectRow(2);
    QCOMPARE(dock->moveCurrentDown(), -1);
    selectRow(1);
    // The return value is the row that was left, 1, while the current row is already 0; -1 means
    // that no move is possible. The layers themselves keep their order, as the first entry of the
    // table below shows.
    QCOMPARE(dock->moveCurrentUp(), 1);
    QCOMPARE(dock->list()->currentRow(), 0);
    QVERIFY(dock->canMoveSelection());
    // Two selected rows can only be set up in this mode. Single selection is restored afterwards
    // because the moves below work on one chosen row.
    dock->list()->setSelectionMode(QAbstractItemView::MultiSelection);
    dock->list()->item(0)->setSelected(true);
    dock->list()->item(1)->setSelected(true);
    QVERIFY(!dock->canMoveSelection());
    dock->list()->clearSelection();
    dock->list()->setSelectionMode(QAbstractItemView::SingleSelection);

    // Up and Down swap the selected layer with its neighbour on screen; at the ends nothing moves.
    struct Move {
      const char* action;
      int row;
      QStringList rows;
    };
    // The entries build on each other: each starts from the order the one before it left. Down on
    // row 0 turns towns, roads, prov into roads, towns, prov; Up on row 2 then gives roads, prov,
    // towns; and Layer Up on row 1 brings prov to the top.
    const Move moves[] = {
        {"actionUpLayer", 0, {"towns", "roads", "prov"}},
        {"actionDownLayer", 2, {"towns", "roads", "prov"}},
        {"actionDownLayer", 0, {"roads", "towns", "prov"}},
        {"actionUpLayer", 2, {"roads", "prov", "towns"}},
        {"actionLayer_Up", 1, {"prov", "roads", "towns"}},
    };
    for (const Move& move : moves) {
      selectRow(move.row);
      window_->action(move.action)->trigger();
      QCOMPARE(rowsOf(dock), move.rows);
      // The dock and the layer collection must agree after each move, with the collection's first
      // name on the top row.
      QCOMPARE(QString::fromStdString(cl::DataManagement::ShapeView::instance()->layers().layerNames().front()),
               move.rows.first());
    }

    // A double click on a row fits the map to that layer alone.
    const float whole = state().viewport().scale();
    // The last move left towns at the bottom. Its extent differs from that of the whole map, so
    // fitting to it alone has to change the scale.
    QListWidgetItem* towns = dock->items().last();
    emit dock->list()->itemDoubleClicked(towns);
    QVERIFY(state().viewport().scale() != whole);
  }

  void contextMenuOpensBelowTheClickAndReachesTheWindow() {
    QVERIFY(window_->addLayerFromPath(shp("prov")));
    QVERIFY(window_->addLayerFromPath(shp("roads")));
    Sidebar* dock = window_->layersDock();
    QWidget* shown = nullptr;
    QPoint where;
    // The signal hands over the menu and the position it was given, so the test can inspect and
    // trigger the entries without a mouse.
    connect(dock, &Sidebar::contextMenuShown, this, [&](QWidget* menu, QPoint pos) {
      shown = menu;
      where = pos;
    });
    const QPoint click(12, 20);
    emit dock->list()->customContextMenuRequested(click);
    QVERIFY(shown);
    // The menu opens 45 pixels below the click, 20 + 45 = 65, with x unchanged. The position is
    // mapped from the dock, although the click was reported by the list inside it.
    QCOMPARE(where, dock->mapToGlobal(QPoint(12, 65)));
    auto* menu = qobject_cast<QMenu*>(shown);
    QStringList entries;
    QHash<QString, QAction*> byText;
    // Entries of a submenu are listed in place of the submenu's own title, and separators are
    // skipped, so the count of 11 covers only entries that can be triggered. The lookup by text
    // needs those texts to be distinct.
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      if (action->menu()) {
        for (QAction* inner : action->menu()->actions()) {
          entries << inner->text();
          byText[inner->text()] = inner;
        }
        continue;
      }
      entries << action->text();
      byText[action->text()] = action;
    }
    QCOMPARE(entries.size(), 11);
    // Entries whose effect shows without a dialog.
    expectMessageHolding("Export to server on construction");
    byText["Export to MapServer Definition"]->trigger();
    expectMessageHolding("Map properties on construction");
    byText["Map Properties"]->trigger();
    // Row 0 is roads, added last, so removing it must leave prov.
    selectRow(0);
    byText["Remove Layer"]->trigger();
    QCOMPARE(rowsOf(dock), QStringList({"prov"}));
    // The step moves the zoom away from 100 %, otherwise the label check would pass even if the
    // entry did nothing.
    state().stepZoomIn();
    byText["Extend map to full"]->trigger();
    QCOMPARE(window_->zoomLabel()->text(), QString("  Zoom: 100 %"));
    // Closed here so that the popup does not outlive the check and stay open while the window is
    // torn down.
    menu->close();
  }

  // Walks one map through adding, cancelling, zooming and removing, and checks at each stage that
  // the save actions and the modified flag follow the layers.
  void layerScenarioKeepsTheSaveState() {
    QAction* saveCurrent = window_->action("actionSaveCurrent");
    QAction* saveMap = window_->action("actionSave_Map");
    addThroughDialog(shp("prov"));
    QCOMPARE(prompter().prompts().last().kind, QString("openFileName"));
    QCOMPARE(prompter().prompts().last().title, QString("Open ESRI Shape File"));
    QVERIFY(saveCurrent->isEnabled() && saveMap->isEnabled() && window_->isModified());
    addThroughDialog(shp("roads"));
    addThroughDialog(shp("towns"));
    QCOMPARE(rowsOf(window_->layersDock()), QStringList({"towns", "roads", "prov"}));

    // A cancelled chooser adds nothing.
    prompter().answer(QString());
    window_->action("actionAdd_Layer")->trigger();
    QCOMPARE(window_->layersDock()->list()->count(), 3);

    // Sets a known start of 100 %, from which one step in reads 110 % and one step out returns to
    // 100 %.
    window_->zoomOriginal();
    window_->action("actionZoom_In")->trigger();
    QCOMPARE(window_->zoomLabel()->text(), QString("  Zoom: 110 %"));
    window_->action("actionZoom_Out")->trigger();
    QCOMPARE(window_->zoomLabel()->text(), QString("  Zoom: 100 %"));

    // Removing with layers left keeps the map modified; the last one takes the save state away.
    for (int left = 2; left >= 0; --left) {
      selectRow(0);
      window_->action("actionRemove")->trigger();
      QCOMPARE(window_->layersDock()->list()->count(), left);
      QCOMPARE(saveCurrent->isEnabled(), left > 0);
      QCOMPARE(window_->isModified(), left > 0);
    }
    QVERIFY(!saveMap->isEnabled());
    // Without changes closing asks nothing.
    QVERIFY(window_->close());
    window_.reset();
    // Three layers added and one cancelled chooser make four prompts, so neither removing the
    // layers nor closing the window asked anything.
    QVERIFY(prompter().prompts().size() == 4);
  }

  void closingWithChangesAsks() {
    addThroughDialog(shp("prov"));
    // The check runs when the question appears. Cancel must make close() return false and leave
    // the window and its layer as they were.
    prompter().answer(QMessageBox::Cancel, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Map composition has been modified. Save changes?"));
      QCOMPARE(prompt.title, QString("Confirm"));
    });
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->layersDock()->list()->count(), 1);

    // No closes without saving, and closing also empties the layer collection of the shared view.
    prompter().answer(QMessageBox::No);
    QVERIFY(window_->close());
    QVERIFY(cl::DataManagement::ShapeView::instance()->layers().isEmpty());
    window_.reset();
  }

  void unreadableShapeFileChangesNothing() {
    addThroughDialog(shp("prov"));
    // The first layer switched both save actions on. They are turned off by hand so that a failed
    // load that enables them again would show. The modified flag is separate and stays set from
    // the first layer.
    window_->action("actionSaveCurrent")->setEnabled(false);
    window_->action("actionSave_Map")->setEnabled(false);
    const QString junk = QString::fromStdString(fixtures_.folder()) + "/junk.shp";
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a shape file");
    file.close();
    // Answers are used in the order they are asked for: first the path for the chooser, then Ok
    // for the error message.
    prompter().answer(junk);
    prompter().answer(QMessageBox::Ok, [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, "The shape file " + QDir::toNativeSeparators(junk) + " can not be opened.");
    });
    window_->action("actionAdd_Layer")->trigger();
    QCOMPARE(rowsOf(window_->layersDock()), QStringList({"prov"}));
    QVERIFY(!window_->action("actionSaveCurrent")->isEnabled());
    QVERIFY(!window_->action("actionSave_Map")->isEnabled());
    QVERIFY(window_->isModified());
  }

  // A thematic map, its legend and its export: the map inside the canvas with a margin on every
  // side, the legend's texts whole to its right, before and after the window shrinks.
  void mapAndLegendFitTheCanvasAndTheExport() {
    addThroughDialog(shp("prov"));
    selectRow(0);
    // The function is only stored here and runs when the action below opens the dialog. Inside it
    // the field and class count come first, then classify, then accept, because the accepted
    // dialog passes on the classes made so far.
    prompter().answerDialog([](QDialog* dialog) {
      auto* analysis = qobject_cast<VortabMapAnalysis*>(dialog);
      analysis->groupList()->setCurrentIndex(0);
      // Searches by prefix, since the list's texts may hold more than the field name.
      analysis->fieldList()->setCurrentIndex(analysis->fieldList()->findText("DENS", Qt::MatchStartsWith));
      analysis->classification()->setClassCount(3);
      emit analysis->classification()->classify();
      dialog->accept();
      return int(QDialog::Accepted);
    });
    window_->action("actionVortabAnalysis")->trigger();
    LayerCollection& layers = cl::DataManagement::ShapeView::instance()->layers();
    const std::shared_ptr<MappingData> mapping = layers.mappingData(layers.begin());
    // Three classes give four legend entries, one more than the class count.
    QVERIFY(mapping && mapping->legend().size() == 4);

    for (const QSize size : {QSize(944, 600), QSize(760, 480)}) {
      window_->resize(size);
      // Lets the event loop deliver the resize and lay out the window; the canvas would otherwise
      // still have its old size.
      QTest::qWait(20);
      ViewForm* canvas = window_->canvas();
      const QString target = QString::fromStdString(fixtures_.folder()) + "/fit.png";
      prompter().answer(target);
      window_->action("actionExport")->trigger();
      const QImage image(target);
      QCOMPARE(image.size(), canvas->size());

      // The layer's box on the screen, and where its legend's longest text ends.
      const MapViewport& viewport = state().viewport();
      const MapBounds bounds = layers.bounds(layers.begin());
      // World y grows upwards and screen y downwards, so the top left corner of the screen box
      // comes from the smallest x and the largest y.
      const QRect map(viewport.worldToScreen(bounds.minX, bounds.maxY),
                      viewport.worldToScreen(bounds.maxX, bounds.minY));
      QFont legendFont = canvas->font();
      // The measured widths only mean something while this is the size in which the legend is
      // drawn; change both together.
      legendFont.setPointSize(8);
      const QFontMetrics metrics(legendFont, canvas);
      int widest = 0;
      for (const LegendEntry& entry : mapping->legend())
        widest = std::max(widest, metrics.horizontalAdvance(entry.text));
      // The legend's texts start 60 pixels right of the map. With the map ending at 600 and a
      // widest text of 90, they end at 750, and the canvas must be at least 755 wide.
      const int legendEnd = map.right() + 60 + widest;
      QVERIFY2(map.left() >= 10 && map.top() >= 10 && map.bottom() <= canvas->height() - 10,
               qPrintable(QString("canvas %5x%6 map %1,%2 %3x%4").arg(map.x()).arg(map.y()).arg(map.width()).arg(map.height()).arg(canvas->width()).arg(canvas->height())));
      QVERIFY2(legendEnd <= canvas->width() - 5, qPrintable(QString("legend ends at %1").arg(legendEnd)));

      // What the export drew lies in the same bounds: nothing touches the image's edges.
      const QRgb background = image.pixel(0, 0);
      // Starting from the opposite extremes makes a blank image fail: right would stay -1 and
      // never reach the legend's end.
      int left = image.width(), right = -1;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixel(x, y) != background) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      QVERIFY2(left >= map.left() - 1, qPrintable(QString("drawn from x %1").arg(left)));
      // The drawing may stop up to 8 pixels short of the computed end, since a text's advance can
      // exceed the ink of its last letter. The lower bound proves that the longest text was drawn
      // whole and not cut off.
      QVERIFY2(right <= canvas->width() - 5 && right >= legendEnd - 8,
               qPrintable(QString("drawn to x %1").arg(right)));
    }
  }

  void damagedShapeFileLoadsWithAWarning() {
    // Dropping the last 8 bytes damages only the final record, so records 1 to 3 still load and
    // the warning names record 4.
    const qint64 size = QFileInfo(shp("prov")).size();
    const QString cut = QString::fromStdString(damagedCopy(fixtures_, "prov", "cut", size - 8));
    prompter().answer(cut);
    expectMessageHolding("The layer cut was loaded, but 1 of the 4 records of its shape file " +
                         QDir::toNativeSeparators(cut) + " could not be read, the first of them record 4");
    window_->action("actionAdd_Layer")->trigger();
    QCOMPARE(rowsOf(window_->layersDock()), QStringList({"cut"}));
    QVERIFY(window_->action("actionSaveCurrent")->isEnabled() && window_->isModified());
    // The record counts are brought up to date by drawing, so the canvas is painted before the
    // label is read: 3 of 4 records hit.
    window_->canvas()->repaint();
    QVERIFY(window_->statisticsLabel()->text().startsWith("    Records Hit: 3    Records Total: 4"));
    // An intact file loads without a word.
    addThroughDialog(shp("roads"));
    QCOMPARE(rowsOf(window_->layersDock()), QStringList({"roads", "cut"}));
  }

  // Files that load, but not whole: each said of, naming the file and the record.
  void layersFromDamagedFilesAreWarnedAbout_data() {
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QStringList>("messages");
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(fixtures_.folder()));
    QTest::newRow("attribute table of two records")
        << "short"
        << QStringList{"The layer short was loaded, but its attribute table " + folder +
                       "/short.dbf holds 2 records where its shape file holds 4; the records without attributes "
                       "read as empty."};
    QTest::newRow("shape file of random bytes")
        << "random"
        << QStringList{"The layer random was loaded, but 4 of the 4 records of its shape file " + folder +
                       "/random.shp could not be read, the first of them record 1; they are not drawn."};
  }
  void layersFromDamagedFilesAreWarnedAbout() {
    QFETCH(QString, layer);
    QFETCH(QStringList, messages);
    if (layer == "random") {
      // prov's index and table beside a shape file of random bytes past its header.
      const std::string path = damagedCopy(fixtures_, "prov", "random", -1);
      QFile shapes(QString::fromStdString(path));
      QVERIFY(shapes.open(QIODevice::ReadWrite));
      QByteArray bytes = shapes.readAll();
      // A fixed seed gives the same bytes on every run with the same C library, so a failure can
      // be repeated.
      std::srand(11);
      // The header of a shape file takes 100 bytes. Keeping it lets the file open, while all four
      // records behind it turn into noise.
      for (int i = 100; i < bytes.size(); ++i) bytes[i] = char(std::rand() & 0xff);
      // readAll() leaves the position at the end, so without going back the write would append.
      // The length stays the same and only the contents change.
      QVERIFY(shapes.seek(0));
      QCOMPARE(shapes.write(bytes), qint64(bytes.size()));
      shapes.close();
    }
    prompter().answer(shp(layer.toStdString()));
    // One Ok for each expected warning, queued behind the chooser's path.
    for (int i = 0; i < messages.size(); ++i) prompter().answer(QMessageBox::Ok);
    window_->action("actionAdd_Layer")->trigger();
    QCOMPARE(shownMessages(), messages);
    // A warning does not reject the layer: it is listed even when none of its records could be
    // read.
    QCOMPARE(rowsOf(window_->layersDock()), QStringList({layer}));
  }

  void exportsLoadBackAtTheCanvasSize_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("png") << "png";
    QTest::newRow("bmp") << "bmp";
    QTest::newRow("jpg") << "jpg";
  }

  void exportsLoadBackAtTheCanvasSize() {
    QFETCH(QString, suffix);
    // JPEG support comes from a Qt plugin. Checking first makes a missing plugin fail here and not
    // look like a broken export.
    QVERIFY(QImageReader::supportedImageFormats().contains(suffix.toLatin1()));
    QVERIFY(window_->addLayerFromPath(shp("prov")));
    const QString target = QString::fromStdString(fixtures_.folder()) + "/map." + suffix;
    prompter().answer(target, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.title, QString("Export to image"));
    });
    window_->action("actionExport")->trigger();
    // Reading the file back proves that it is a complete image, which its mere existence would
    // not.
    QImage image(target);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), window_->canvas()->size());
  }

  void failedExportIsReported() {
    QVERIFY(window_->addLayerFromPath(shp("prov")));
    // prov.shp is a file, so nothing can be created beneath it. The save fails this way whatever
    // rights the user has, with no need to change permissions.
    prompter().answer(QString::fromStdString(fixtures_.path("prov.shp")) + "/inside.png");
    expectMessageHolding("can not be saved");
    window_->action("actionExport")->trigger();
  }
};

// As the class with Q_OBJECT is defined in this source file, its moc output is included at the
// end.
VORX_GUI_TEST_MAIN(ShapeFileViewerTest)
#include "shape_file_viewer_test.moc"
