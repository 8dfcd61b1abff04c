// The map window with a composed thematic map, its legend painted on the canvas and the status bar
// read-outs, shown on a virtual display and saved for review.
#include <QtTest/QtTest>

#include <QFile>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "gui_test_main.h"
#include "map_test_support.h"
#include "maps_resources.h"
#include "screenshot.h"
#include "shape_file_viewer.h"
#include "view_form.h"

using vortest::gui::saveScreenshot;

// Writes a small map composition to the scratch folder, opens it in the viewer and saves a picture
// of the window. The composition has one layer with a stored mapping and one without, so the
// replay of a colouring and a plain layer are drawn together.
class MapViewerScreenshotTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

 private slots:
  void initTestCase() { workbench_maps::initResources(); }

  void composedThematicMapDraws() {
    freshView();
    const QString path = QString::fromStdString(fixtures_.folder()) + "/thematic.json";
    const QJsonObject mapping{
        {"group", 0}, {"fieldIndex", 0}, {"classes", 3}, {"palette", 1}, {"colorNoData", "200,200,200"}};
    const QJsonArray coverages{
        QJsonObject{{"name", "prov"},
                    {"sourceFile", QString::fromStdString(fixtures_.path("prov.shp"))},
                    {"hasMapping", true},
                    {"mapping", QJsonArray{mapping}}},
        QJsonObject{{"name", "roads"}, {"sourceFile", QString::fromStdString(fixtures_.path("roads.shp"))}}};
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"typeFile", "map"}, {"coverages", coverages}}).toJson());
    // The file must be closed before the viewer is built, or the JSON could still sit in the write
    // buffer when the viewer reads it.
    file.close();

    ShapeFileViewer window(path);
    window.resize(944, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keeps handling events until the layers appear or the time runs out, so the check also holds
    // if loading finishes only after the window is shown.
    QTRY_VERIFY(!cl::DataManagement::ShapeView::instance()->layers().isEmpty());
    window.zoomOriginal();
    window.canvas()->repaint();
    window.updateCoordinate("50,50");
    QVERIFY(!window.statisticsLabel()->text().isEmpty());
    QString saved;
    QVERIFY2(saveScreenshot(&window, "workbench_map_viewer", &saved), qPrintable(saved));
    // The layers belong to the process-wide view and not to this local window, so they are removed
    // before it goes out of scope.
    window.clearSharedLayers();
  }
};

VORX_GUI_TEST_MAIN(MapViewerScreenshotTest)
#include "map_viewer_screenshot_test.moc"
