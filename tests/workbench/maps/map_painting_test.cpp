// Painting the map view into an image: statistics, erasing, fill, highlight, per-record colours,
// and a thematic map classified from a numeric field with its legend.
#include <QPainter>
#include <QtTest/QtTest>

#include "color_selector.h"
#include "gui_test_main.h"
#include "map_test_support.h"
#include "thematic_map.h"

namespace {

const QColor kBlank(Qt::magenta);

}  // namespace

class MapPaintingTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;
  RecordingObserver observer_;
  QColor erased_;

  cl::DataManagement::ShapeView* viewWith(std::initializer_list<const char*> files) {
    cl::DataManagement::ShapeView* view = freshView();
    unsigned seed = 11;
    for (const char* file : files) {
      // A seed per layer, so that layers differ in colour.
      cl::Graphics::Shape::fixColourSeed(seed++);
      view->layers().addLayer(fixtures_.path(file));
    }
    view->view().setScreenRect(kCanvas);
    view->view().fitToLayers(1.0);
    view->view().setObserver(&observer_);
    observer_.statistics.clear();
    return view;
  }

  QImage paint(cl::DataManagement::ShapeView* view) {
    QImage image = blankCanvas(kBlank);
    QPainter painter(&image);
    view->paint(&painter);
    erased_ = painter.background().color();
    return image;
  }

  static QRgb at(const QImage& image, cl::DataManagement::ShapeView* view, double wx, double wy) {
    return image.pixel(view->view().viewport().worldToScreen(wx, wy));
  }

 private slots:
  void initTestCase() { workbench_maps::initResources(); }

  void noLayerPaintsNothing() {
    cl::DataManagement::ShapeView* view = viewWith({});
    const QImage image = paint(view);
    QCOMPARE(observer_.statistics,
             QStringList{"    Records Hit: 0    Records Total: 0    Percentage Hit: 0%    Fields: 0"});
    QCOMPARE(image, blankCanvas(kBlank));
  }

  void statisticsLine_data() {
    QTest::addColumn<int>("near");
    QTest::addColumn<int>("far");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12 of 48") << 12 << 36 << "    Records Hit: 12    Records Total: 48    Percentage Hit: 25%    Fields: 1";
    QTest::newRow("1 of 3") << 1 << 2 << "    Records Hit: 1    Records Total: 3    Percentage Hit: 33.33%    Fields: 1";
    QTest::newRow("5 of 5") << 5 << 0 << "    Records Hit: 5    Records Total: 5    Percentage Hit: 100%    Fields: 1";
  }

  // The view is fitted to 0..100 before the squares come, so the far ones stay out of view.
  void statisticsLine() {
    QFETCH(int, near);
    QFETCH(int, far);
    QFETCH(QString, expected);
    cl::DataManagement::ShapeView* view = viewWith({"prov.shp"});
    view->layers().removeLayer(view->layers().begin());
    const std::string name = "squares" + std::to_string(near) + "_" + std::to_string(far);
    vortest::gui::writeSquares(fixtures_.folder(), name, near, far);
    QVERIFY(view->layers().addLayer(fixtures_.path(name + ".shp")));
    paint(view);
    QCOMPARE(observer_.statistics, QStringList{expected});
  }

  // Every polygon layer erases first: only the last one shows; a point layer after it draws on top.
  void laterPolygonLayersCoverEarlierOnes() {
    cl::DataManagement::ShapeView* view = viewWith({"prov.shp", "pz.shp", "towns.shp"});
    const auto pz = std::next(view->layers().begin());
    const QImage image = paint(view);
    QVERIFY(erased_ != kBlank);
    QCOMPARE(at(image, view, 60, 60), erased_.rgba());
    QCOMPARE(at(image, view, 5, 5), (*pz)->fillColour().rgba());
    QCOMPARE(at(image, view, 75, 75), (*std::prev(view->layers().end()))->fillColour().rgba());
    // The whole canvas is erased, the legend's column beside the map included.
    QCOMPARE(image.pixel(0, 406), erased_.rgba());
    QCOMPARE(image.pixel(583, 10), erased_.rgba());
    QVERIFY(observer_.statistics.last().startsWith("    Records Hit: 8    Records Total: 8"));
  }

  void fillAndHighlight() {
    cl::DataManagement::ShapeView* view = viewWith({"prov.shp"});
    const cl::Graphics::Shape& layer = **view->layers().begin();
    QCOMPARE(at(paint(view), view, 75, 75), layer.fillColour().rgba());
    QCOMPARE(view->view().identifyRecord(view->layers().begin(), view->view().viewport().worldToScreen(75, 75)), 3);
    const QColor fill = layer.fillColour();
    const QColor highlight = QColor::fromHsl((fill.hue() + 180) % 360, fill.saturation(), fill.value(), 255);
    QVERIFY(highlight.rgba() != fill.rgba());
    QImage image = paint(view);
    QCOMPARE(at(image, view, 75, 75), highlight.rgba());
    QCOMPARE(at(image, view, 35, 5), fill.rgba());
    // While class colours are set the mark does not show.
    view->view().setClassColours({Qt::red});
    QCOMPARE(at(paint(view), view, 75, 75), fill.rgba());
  }

  // One colour per record number; an invalid colour and a record beyond the list keep the fill.
  void perRecordColours() {
    cl::DataManagement::ShapeView* view = viewWith({"prov.shp"});
    const QColor fill = (*view->layers().begin())->fillColour();
    view->layers().setRecordColours(view->layers().begin(), {Qt::red, QColor(), Qt::blue});
    view->view().identifyRecord(view->layers().begin(), view->view().viewport().worldToScreen(20, 70));
    view->view().setClassColours({Qt::red});
    const QImage image = paint(view);
    QCOMPARE(at(image, view, 35, 5), QColor(Qt::red).rgba());
    QCOMPARE(at(image, view, 60, 20), fill.rgba());
    QCOMPARE(at(image, view, 20, 70), QColor(Qt::blue).rgba());
    QCOMPARE(at(image, view, 75, 75), fill.rgba());
  }

  // DENS 3.142, -3.7, 0 and 10 in two classes at 3 decimals: class 0, no data, class 0, class 1.
  void thematicMapOfANumericField() {
    cl::DataManagement::ShapeView* view = viewWith({"prov.shp"});
    const QColor noData(200, 200, 200);
    ColorSelector selector;
    const QList<QColor> palette = selector.palettes()[0];
    std::shared_ptr<MappingData> mapping = classifyLayer(view, view->layers().begin(), "DENS", 2, palette, noData);
    QVERIFY(mapping);
    const QImage image = paint(view);
    QCOMPARE(at(image, view, 35, 5), palette[0].rgba());
    QCOMPARE(at(image, view, 60, 20), noData.rgba());
    QCOMPARE(at(image, view, 20, 70), palette[0].rgba());
    QCOMPARE(at(image, view, 75, 75), palette[1].rgba());
    // The legend stands beside the rightmost record drawn, from the topmost one: swatches at
    // x + 10 and y + 44 + 28 i, no data first, then the classes from the highest.
    const int x = view->view().viewport().worldToScreen(100, 0).x();
    const int y = view->view().viewport().worldToScreen(0, 100).y();
    const QColor swatches[] = {noData, palette[1], palette[0]};
    for (int i = 0; i < 3; ++i) QCOMPARE(image.pixel(x + 10 + 16, y + 44 + 28 * i + 8), swatches[i].rgba());
    QCOMPARE(image.pixel(x + 10 + 16, y + 44 + 28 * 3 + 8), erased_.rgba());
    QCOMPARE(mapping->legend()[0].text, QString("No data"));
  }

  void cleanupTestCase() { freshView(); }
};

VORX_GUI_TEST_MAIN(MapPaintingTest)
#include "map_painting_test.moc"
