// The map view state: transforms, fits, zoom steps, zoom at a point and identification.
#include <QtTest/QtTest>

#include <limits>

#include "gui_test_main.h"
#include "map_test_support.h"
#include "map_view_state.h"

namespace {

// A screen rectangle reaching 80 pixels left of a 584 x 407 canvas.
const QRect kCanvas(QPoint(-80, 0), QPoint(502, 405));

}  // namespace

// Drives the process-wide map view through MapViewState and compares pixels, scales and zoom
// levels with numbers worked out by hand. Each case starts with viewWith, which empties the shared
// view, loads fixture layers, sets the screen rectangle and fits, so no case depends on what
// another left behind. World positions are turned into pixels with worldToScreen before they are
// used as clicks, which keeps the identification cases independent of the scale. The last case
// needs no view: it calls pointInOutline directly.
class MapViewStateTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

  // The screen rectangle has to be set before the fit, since the fit divides its extent by that of
  // the layers. The result of addLayer is not checked here, so a fixture that fails to load shows
  // up as a wrong fit in the case. The returned reference belongs to the process-wide view: a
  // second call in the same case resets the state that the first one handed out.
  MapViewState& viewWith(std::initializer_list<const char*> files) {
    cl::DataManagement::ShapeView* view = freshView();
    for (const char* file : files) view->layers().addLayer(fixtures_.path(file));
    view->view().setScreenRect(kCanvas);
    view->view().fitToLayers(1.0);
    return view->view();
  }

 private slots:
  // World 0..100 on the canvas: scale float(float(405) / 100) * 0.9 = 3.645, centre (211, 202).
  void fitAndTransforms() {
    MapViewState& view = viewWith({"prov.shp"});
    QCOMPARE(view.viewport().screenOrigin(), QPoint(211, 202));
    // The smaller ratio decides: the height gives 405 / 100 = 4.05 and the width 582 / 100 = 5.82.
    // The factor 0.9 then leaves a margin of about 20 pixels above and below the map.
    QCOMPARE(view.viewport().scale(), static_cast<float>(4.05f * 0.9));
    QCOMPARE(view.screenRect(), kCanvas);
    // Pixels are cut toward zero, not rounded. World (0, 0) lies 50 * 3.645 = 182.25 from the
    // centre, so x is 211 - 182.25 = 28.75, giving 28, and y is 202 + 182.25 = 384.25, giving 384,
    // because y grows downward on the screen. For x = -10 the sum is 211 - 218.7 = -7.7, which
    // gives -7 and not -8.
    const struct {
      double wx;
      double wy;
      QPoint screen;
    } points[] = {{0, 0, {28, 384}}, {100, 100, {393, 19}}, {50, 50, {211, 202}}, {-10, 110, {-7, -16}}};
    for (const auto& point : points) QCOMPARE(view.viewport().worldToScreen(point.wx, point.wy), point.screen);
    // 729 pixels are 200 world units at scale 3.645, so this lands near (250, 250), far outside
    // the canvas: the inverse transform is not clamped to the screen. The expected value divides
    // by the stored float, since that is not exactly 3.645.
    const QPointF world = view.viewport().screenToWorld(211 + 729, 202 - 729);
    QCOMPARE(world, QPointF(50 + 729 / double(view.viewport().scale()), 50 + 729 / double(view.viewport().scale())));
    const MapBounds visible = view.viewport().visibleWorldRect();
    const QPointF lowerLeft = view.viewport().screenToWorld(-80, 405);
    const QPointF upperRight = view.viewport().screenToWorld(502, 0);
    QCOMPARE(visible.minX, lowerLeft.x());
    QCOMPARE(visible.minY, lowerLeft.y());
    QCOMPARE(visible.maxX, upperRight.x());
    QCOMPARE(visible.maxY, upperRight.y());
  }

  void fitOverTheUnionOfLayers() {
    MapViewState& view = viewWith({"pz.shp", "towns.shp"});
    // Union box 0..75: centre (37.5, 37.5) on the screen origin.
    QCOMPARE(view.viewport().worldToScreen(37.5, 37.5), QPoint(211, 202));
    cl::DataManagement::ShapeView* shapes = cl::DataManagement::ShapeView::instance();
    // Fitting one layer replaces the fit over the union. The expected scale is 405 pixels over a
    // box 10 units high, 40.5, times 0.9, with the box centre (5, 5) on the screen origin.
    view.fitToLayer(shapes->layers().begin());
    QCOMPARE(view.viewport().worldToScreen(5, 5), QPoint(211, 202));
    QCOMPARE(view.viewport().scale(), static_cast<float>(40.5f * 0.9));
  }

  // Nothing to fit, or a box without width: the viewport stays as it was.
  void degenerateFitsLeaveTheViewport() {
    // With no layers the fit in viewWith has nothing to measure, so scale 1 and origin (0, 0) are
    // the values the reset left. Do not read `empty` after the next viewWith call, which resets
    // the same shared view.
    MapViewState& empty = viewWith({});
    QCOMPARE(empty.viewport().scale(), 1.0f);
    QCOMPARE(empty.viewport().screenOrigin(), QPoint(0, 0));
    MapViewState& flat = viewWith({"prov.shp"});
    const float scale = flat.viewport().scale();
    cl::DataManagement::ShapeView* shapes = cl::DataManagement::ShapeView::instance();
    QVERIFY(shapes->layers().addLayer(fixtures_.path("bare.shp")));
    // Moves scale and origin away from the values of the first fit. Without this step a fit that
    // wrongly took effect could go unnoticed by producing the old numbers again.
    flat.zoomAt(QPoint(10, 10), 2.0f);
    const QPoint before = flat.viewport().screenOrigin();
    flat.fitToLayer(shapes->layers().findLayer("bare"));
    QCOMPARE(flat.viewport().scale(), scale * 2.0f);
    QCOMPARE(flat.viewport().screenOrigin(), before);
  }

  // A canvas that shrinks or grows keeps its map centred and whole in the new rectangle.
  void resizedScreenKeepsTheMapInView() {
    MapViewState& view = viewWith({"prov.shp"});
    const QPoint centre = view.viewport().worldToScreen(50, 50);
    const struct {
      QRect rect;
      QPoint centre;
    } sizes[] = {{QRect(QPoint(0, 0), QPoint(300, 405)), {150, 202}},
                 {QRect(QPoint(0, 0), QPoint(900, 200)), {450, 100}},
                 {QRect(QPoint(10, 10), QPoint(1210, 810)), {610, 410}}};
    // The sizes are applied one after the other without a new fit, so each resize starts from the
    // result of the previous one. One pixel of tolerance on the centre absorbs the cutting of
    // fractions.
    for (const auto& size : sizes) {
      view.resizeScreenRect(size.rect);
      QCOMPARE(view.screenRect(), size.rect);
      const QPoint middle = view.viewport().worldToScreen(50, 50);
      QVERIFY(std::abs(middle.x() - size.centre.x()) <= 1 && std::abs(middle.y() - size.centre.y()) <= 1);
      for (const QPoint corner : {view.viewport().worldToScreen(0, 0), view.viewport().worldToScreen(100, 100)})
        QVERIFY2(size.rect.contains(corner), qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    }
    // A canvas of no size (a minimised window) changes nothing that its next size would undo.
    view.resizeScreenRect(kCanvas);
    const float scale = view.viewport().scale();
    // This constructor takes width and height, so right equals left and the span is 0. A scale
    // multiplied by that span would become 0, and no later resize could bring it back.
    view.resizeScreenRect(QRect(0, 0, 1, 1));
    view.resizeScreenRect(kCanvas);
    QCOMPARE(view.viewport().scale(), scale);
    QVERIFY(std::abs(view.viewport().worldToScreen(50, 50).x() - centre.x()) <= 1);
  }

  void zoomStepsStopAtTheirBounds() {
    MapViewState& view = viewWith({"prov.shp"});
    // Ninety steps of 0.1 from 1.0 would reach 10 on paper, but the binary sum ends just below it.
    // The 91st step therefore lands on the bound exactly, and the 92nd shows that it stays there.
    for (int step = 1; step <= 90; ++step) view.stepZoomIn();
    QVERIFY(view.zoomLevel() < 10.0);
    view.stepZoomIn();
    QCOMPARE(view.zoomLevel(), 10.0);
    view.stepZoomIn();
    QCOMPARE(view.zoomLevel(), 10.0);
    QCOMPARE(view.viewport().scale(), static_cast<float>(4.05f * 0.9 * 10.0));
    view.resetZoom();
    QCOMPARE(view.zoomLevel(), 1.0);
    // The same rounding on the way down: 1.0 less nine steps of 0.1 ends slightly above 0.1, the
    // tenth step lands on the bound and the eleventh leaves it unchanged.
    for (int step = 1; step <= 9; ++step) view.stepZoomOut();
    QVERIFY(view.zoomLevel() > 0.1);
    view.stepZoomOut();
    QCOMPARE(view.zoomLevel(), 0.1);
    view.stepZoomOut();
    QCOMPARE(view.zoomLevel(), 0.1);
  }

  void zoomAtKeepsTheWorldPoint() {
    MapViewState& view = viewWith({"prov.shp"});
    const QPoint pixel(100, 300);
    const QPointF before = view.viewport().screenToWorld(pixel.x(), pixel.y());
    const float scale = view.viewport().scale();
    // Zooming at a pixel multiplies the viewport scale but leaves zoomLevel at 1.0, as the level
    // counts only the steps.
    view.zoomAt(pixel, 7.0f / 6.0f);
    QCOMPARE(view.viewport().scale(), scale * (7.0f / 6.0f));
    QCOMPARE(view.viewport().screenToWorld(pixel.x(), pixel.y()), before);
    QCOMPARE(view.zoomLevel(), 1.0);
    // The point that zoomAt held under its pixel is the one panTo carries to the new pixel. The
    // step after it goes back to the centred map: world (50, 50) is on (211, 202) again, so both
    // the pan and the zoom at a point are dropped.
    view.panTo(QPoint(150, 320));
    QCOMPARE(view.viewport().screenToWorld(150, 320), before);
    view.stepZoomIn();
    QCOMPARE(view.viewport().worldToScreen(50, 50), QPoint(211, 202));
  }

  void identifyTogglesAndMoves() {
    MapViewState& view = viewWith({"prov.shp"});
    cl::DataManagement::ShapeView* shapes = cl::DataManagement::ShapeView::instance();
    const cl::LayerIterator prov = shapes->layers().begin();
    const QPoint area3 = view.viewport().worldToScreen(75, 75);
    QCOMPARE(view.identifyRecord(prov, area3), 3);
    QVERIFY(view.isSelected());
    QCOMPARE(view.selectedRecord(), 3);
    // A second hit on the marked record still answers its number but takes the mark off. The third
    // hit sets it again, so that the next call tests moving a mark from record 3 to record 2.
    QCOMPARE(view.identifyRecord(prov, area3), 3);
    QVERIFY(!view.isSelected());
    QCOMPARE(view.identifyRecord(prov, area3), 3);
    QCOMPARE(view.identifyRecord(prov, view.viewport().worldToScreen(20, 70)), 2);
    QVERIFY(view.isSelected());
    QCOMPARE(view.selectedRecord(), 2);
    // Between the areas nothing is found and the mark stays.
    QCOMPARE(view.identifyRecord(prov, view.viewport().worldToScreen(45, 45)), 0);
    QCOMPARE(view.selectedRecord(), 2);
    QVERIFY(view.isSelected());
    view.setClassColours({Qt::red});
    // Clearing drops the class colours and the mark but keeps the last record number, so callers
    // have to ask isSelected before they use selectedRecord.
    view.clearSelection();
    QVERIFY(view.classColours().isEmpty());
    QVERIFY(!view.isSelected());
    QCOMPARE(view.selectedRecord(), 2);
  }

  void pointsNeverIdentifyAndRingsDo() {
    MapViewState& view = viewWith({"towns.shp", "roads.shp"});
    cl::DataManagement::ShapeView* shapes = cl::DataManagement::ShapeView::instance();
    QCOMPARE(view.identifyRecord(shapes->layers().findLayer("towns"), view.viewport().worldToScreen(20, 20)), 0);
    QVERIFY(!view.isSelected());
    // The closed ring of the polyline is record 1; the straight line (record 0) holds nothing.
    QCOMPARE(view.identifyRecord(shapes->layers().findLayer("roads"), view.viewport().worldToScreen(50, 30)), 1);
    QVERIFY(view.isSelected());
  }

  // Products of 32-bit coordinates would overflow; the test runs in 64 bits.
  void pointInOutlineOnWideCoordinates() {
    const int big = 2000000000;
    // The corners fit in 32 bits but a side of 4,000,000,000 does not. The points tried are the
    // middle, one unit inside a corner, and one 147,483,647 units to the right of the square; two
    // corners alone enclose nothing.
    const QPoint square[] = {{-big, -big}, {big, -big}, {big, big}, {-big, big}};
    QVERIFY(pointInOutline(square, 4, QPoint(0, 0)));
    QVERIFY(pointInOutline(square, 4, QPoint(big - 1, -big + 1)));
    QVERIFY(!pointInOutline(square, 4, QPoint(std::numeric_limits<int>::max(), 0)));
    QVERIFY(!pointInOutline(square, 2, QPoint(0, 0)));
  }

  // Empties the shared view while fixtures_ still exists, so its layers do not outlast the object
  // that holds their folder.
  void cleanupTestCase() { freshView(); }
};

VORX_GUI_TEST_MAIN(MapViewStateTest)
#include "map_view_state_test.moc"
