// The attribute table window and a thematic map painted by the map view, shown on a virtual
// display and saved for review.
#include <QLabel>
#include <QPainter>
#include <QtTest/QtTest>

#include "color_selector.h"
#include "feature_table.h"
#include "gui_test_main.h"
#include "map_test_support.h"
#include "screenshot.h"
#include "thematic_map.h"

using vortest::gui::saveScreenshot;

// Saves two pictures: the attribute table of a layer, and a classified layer painted into an image
// without a map window. Both cases load the same fixture into a freshly emptied shared view, and
// the last step empties it again.
class MapsScreenshotTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

 private slots:
  void initTestCase() { workbench_maps::initResources(); }

  void featureTableDraws() {
    cl::DataManagement::ShapeView* view = freshView();
    QVERIFY(view->layers().addLayer(fixtures_.path("prov.shp")));
    FeatureTable table(view, view->layers().begin());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QString path;
    QVERIFY2(saveScreenshot(&table, "workbench_feature_table", &path), qPrintable(path));
  }

  void thematicMapDraws() {
    cl::DataManagement::ShapeView* view = freshView();
    QVERIFY(view->layers().addLayer(fixtures_.path("prov.shp")));
    // The first fit uses the full canvas. The later resize then narrows the view to make room for
    // the legend, whose width is known only after the classification.
    view->view().setScreenRect(kCanvas);
    view->view().fitToLayers(1.0);
    ColorSelector selector;
    QVERIFY(classifyLayer(view, view->layers().begin(), "DENS", 2, selector.palettes()[0], QColor(200, 200, 200)));
    QImage image = blankCanvas(Qt::white);
    // As the canvas lays it out: the image less the legend's column.
    const int legend = view->layers().legendWidth(QApplication::font(), &image);
    view->view().resizeScreenRect(image.rect().adjusted(0, 0, -legend, 0));
    QPainter painter(&image);
    view->paint(&painter);
    // Painting has to end before the image is converted, so that the pixmap is taken from a
    // finished image with no painter active on it.
    painter.end();
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    label.resize(image.size());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QString path;
    QVERIFY2(saveScreenshot(&label, "workbench_thematic_map", &path), qPrintable(path));
  }

  // Drops the last layers while fixtures_ and its folder object still exist.
  void cleanupTestCase() { freshView(); }
};

VORX_GUI_TEST_MAIN(MapsScreenshotTest)
#include "maps_screenshot_test.moc"
