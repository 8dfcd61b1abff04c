// Shape files opened read-only as layers: kinds, names, bounds, fields, attribute reads, the
// spatial query, the access modes, the layer list and when the files close.
#include <QtTest/QtTest>

#include <clocale>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui_test_main.h"
#include "map_test_support.h"
#include "prerequisite.h"
#include "shape_factory.h"
#include "shape_hooks.h"
#include "shape_source.h"
#include "util_maps.h"

namespace {

// The list lives in a function so that it is built on first use and every caller gets the same
// one. Entries stay until somebody clears them, so a test must empty it before the open it wants
// to watch.
std::vector<std::pair<std::string, std::string>>& opened() {
  static std::vector<std::pair<std::string, std::string>> files;
  return files;
}

// A hook is a plain function pointer and cannot carry state, so the opener that does the real work
// is parked here. It has to be set before recordingOpen is installed, because that function calls
// it without a null check.
SAFile (*defaultOpen)(const char*, const char*) = nullptr;

// Notes the request before passing it on, so a file that fails to open is listed as well.
SAFile recordingOpen(const char* file, const char* access) {
  opened().emplace_back(file, access);
  return defaultOpen(file, access);
}

QStringList namesOf(const std::vector<std::string>& names) {
  QStringList list;
  for (const std::string& name : names) list << QString::fromStdString(name);
  return list;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. Q_OBJECT in a .cpp file is why the .moc file has to be included at the
// end. All tests resolve their file names through the one fixtures_ object.
class ShapeSourceTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

 private slots:
  // Kinds are 1 for points, 2 for polylines and 3 for polygons, as the casts in the test spell
  // out. Bounds run minX, minY, maxX, maxY. Decimals line up with the fields by position, so DENS
  // has 3 and AREA has 2.
  void layersFromShapeFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("bounds");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<int>>("decimals");
    const QStringList provFields{"CODE", "NAME", "POP", "DENS", "AREA", "OK", "SINCE"};
    const QList<int> provDecimals{0, 0, 0, 3, 2, 0, 0};
    const QList<double> world{0, 0, 100, 100};
    QTest::newRow("polygons") << "prov.shp" << 3 << "prov" << world << 4 << provFields << provDecimals;
    // The layer name ends at the first dot, so this file shares the name "prov" with prov.shp;
    // layerListOrderAndLookUp relies on that clash.
    QTest::newRow("dotted name") << "prov.2010.shp" << 3 << "prov" << world << 4 << provFields << provDecimals;
    QTest::newRow("polylines") << "roads.shp" << 2 << "roads" << world << 2 << QStringList{"ID"} << QList<int>{0};
    QTest::newRow("points") << "towns.shp" << 1 << "towns" << QList<double>{20, 20, 75, 75} << 3 << QStringList{"ID"}
                            << QList<int>{0};
    QTest::newRow("polygon z") << "pz.shp" << 3 << "pz" << QList<double>{0, 0, 10, 10} << 1 << QStringList{"ID"}
                               << QList<int>{0};
    // The attribute table has fewer rows than there are shapes, yet 4 records are expected: the
    // count follows the shapes, not the table.
    QTest::newRow("short table") << "short.shp" << 3 << "short" << world << 4 << provFields << provDecimals;
    // A table without fields still makes a layer. Both points have x = 5, so the bounds have no
    // width, which must not be taken for empty.
    QTest::newRow("no field") << "bare.shp" << 1 << "bare" << QList<double>{5, 5, 5, 8} << 2 << QStringList{}
                              << QList<int>{};
  }

  void layersFromShapeFiles() {
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QList<double>, bounds);
    QFETCH(int, records);
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, decimals);
    const std::string path = fixtures_.path(file.toStdString());
    std::shared_ptr<cl::Graphics::Shape> layer = cl::DataManagement::ShapeFactoryEsri::instance()->create(path);
    QVERIFY(layer);
    const ShapeSource& source = layer->source();
    QCOMPARE(static_cast<int>(source.kind()), kind);
    QCOMPARE(QString::fromStdString(source.name()), name);
    QCOMPARE(QString::fromStdString(source.sourcePath()), QString::fromStdString(path));
    // The extra parentheses keep the commas inside the braces from splitting the list into several
    // macro arguments.
    QCOMPARE((QList<double>{source.bounds().minX, source.bounds().minY, source.bounds().maxX, source.bounds().maxY}),
             bounds);
    QCOMPARE(source.recordCount(), records);
    QCOMPARE(namesOf(source.fieldNames()), fields);
    QCOMPARE(source.fieldCount(), fields.size());
    QList<int> actualDecimals;
    for (int field = 0; field < source.fieldCount(); ++field) actualDecimals << source.fieldDecimals(field);
    QCOMPARE(actualDecimals, decimals);
    // Ties the class the factory built to the kind its source reports: a Polyline object with kind
    // 3 matches none of the three pairs and fails.
    const bool expectedClass = (kind == 1 && dynamic_cast<cl::Graphics::Point*>(layer.get()) != nullptr) ||
                               (kind == 2 && dynamic_cast<cl::Graphics::Polyline*>(layer.get()) != nullptr) ||
                               (kind == 3 && dynamic_cast<cl::Graphics::Polygon*>(layer.get()) != nullptr);
    QVERIFY(expectedClass);
  }

  void filesThatMakeNoLayer_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("multipoint") << "mp.shp";
    QTest::newRow("null shapes") << "null.shp";
    QTest::newRow("no dbf") << "nodbf.shp";
    QTest::newRow("no file") << "absent.shp";
  }

  void filesThatMakeNoLayer() {
    QFETCH(QString, file);
    // A good layer goes in first, so that the checks can show a refused file leaves both the names
    // and the last opened path as they were.
    LayerCollection layers;
    QVERIFY(layers.addLayer(fixtures_.path("towns.shp")));
    QVERIFY(!layers.addLayer(fixtures_.path(file.toStdString())));
    QCOMPARE(layers.layerNames(), std::vector<std::string>{"towns"});
    QCOMPARE(layers.lastOpenedPath(), fixtures_.path("towns.shp"));
    // The refusal for a missing table already happens in ShapeSource::open, below the collection.
    // The check does not depend on the row and repeats with each one.
    QVERIFY(!ShapeSource::open(fixtures_.path("nodbf.shp")));
  }

  // In both damage columns -1 means "not this kind of damage". A cutBy of 8 drops the last 8
  // bytes, while 0 is a special case that keeps just the header.
  void damagedShapeFilesCountWhatCannotBeRead_data() {
    QTest::addColumn<int>("cutBy");
    QTest::addColumn<int>("corrupted");
    QTest::addColumn<int>("unreadable");
    QTest::newRow("intact") << -1 << -1 << 0;
    QTest::newRow("last record cut short") << 8 << -1 << 1;
    QTest::newRow("nothing after the header") << 0 << -1 << 4;
    QTest::newRow("impossible part count") << -1 << 1 << 1;
  }

  void damagedShapeFilesCountWhatCannotBeRead() {
    QFETCH(int, cutBy);
    QFETCH(int, corrupted);
    QFETCH(int, unreadable);
    const qint64 size = QFileInfo(QString::fromStdString(fixtures_.path("prov.shp"))).size();
    // The main header of a shape file is 100 bytes long, so keeping 100 leaves no record at all. A
    // kept size of -1 asks for no cut.
    const qint64 kept = cutBy < 0 ? -1 : cutBy == 0 ? 100 : size - cutBy;
    const std::string path = damagedCopy(fixtures_, "prov", "damaged", kept, corrupted);
    std::shared_ptr<cl::Graphics::Shape> layer = cl::DataManagement::ShapeFactoryEsri::instance()->create(path);
    QVERIFY(layer);
    const ShapeSource& source = layer->source();
    // Unreadable records still count and keep their numbers. With everything after the header gone
    // there are 4 records, 4 of them unreadable, and the query below finds none.
    QCOMPARE(source.recordCount(), 4);
    QCOMPARE(source.unreadableRecords(), unreadable);
    // What can be read is drawn and found as before.
    QCOMPARE(int(source.queryExtent(0, 0, 100, 100).size()), 4 - unreadable);
    if (corrupted >= 0) QVERIFY(!source.readShape(corrupted));
  }

  // Records and fields are numbered from 0 in the order of provFields: 0 is CODE, 1 NAME, 2 POP, 3
  // DENS and 6 SINCE. Each row reads one cell in three ways.
  void attributeReads_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("real");
    QTest::addColumn<QString>("text");
    // A numeric read takes the leading digits and stops at the first character that does not fit,
    // so "12 abc" gives 12.
    QTest::newRow("text starting with a number") << "prov.shp" << 0 << 1 << 12 << 12.0 << "12 abc";
    // The integer read cuts towards zero: -3.7 becomes -3, not -4.
    QTest::newRow("negative real") << "prov.shp" << 1 << 3 << -3 << -3.7 << "-3.7";
    // DENS declares 3 decimals, but the stored text is returned with all 5; the declared number
    // does not round what is read.
    QTest::newRow("more decimals than declared") << "prov.shp" << 0 << 3 << 3 << 3.14159 << "3.14159";
    QTest::newRow("code keeps its zero") << "prov.shp" << 0 << 0 << 1 << 1.0 << "01";
    QTest::newRow("UTF-8 name") << "prov.shp" << 1 << 1 << 0 << 0.0 << QString::fromUtf8("\xc3\x91uble");
    // The same table holds names in two encodings, so the text has to be decoded value by value.
    // The literal is split because the letters "ada" are hex digits and would otherwise be taken
    // into the \xb1 escape.
    QTest::newRow("Latin-1 name") << "prov.shp" << 3 << 1 << 0 << 0.0 << QString::fromUtf8("Ca\xc3\xb1" "ada");
    QTest::newRow("integer field") << "prov.shp" << 1 << 2 << 48 << 48.0 << "48";
    QTest::newRow("date field") << "prov.shp" << 0 << 6 << 20101231 << 20101231.0 << "20101231";
    // Records run from 0 to 3, so 4 is the first one past the end. Out of range reads give 0, 0.0
    // and an empty text instead of failing.
    QTest::newRow("record beyond the file") << "prov.shp" << 4 << 2 << 0 << 0.0 << "";
    QTest::newRow("field beyond the table") << "prov.shp" << 0 << 7 << 0 << 0.0 << "";
    // Record 3 has a shape but no table row, and reads like a record out of range.
    QTest::newRow("record the table lacks") << "short.shp" << 3 << 2 << 0 << 0.0 << "";
    QTest::newRow("record the table has") << "short.shp" << 1 << 2 << 48 << 48.0 << "48";
  }

  void attributeReads() {
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(int, field);
    QFETCH(int, integer);
    QFETCH(double, real);
    QFETCH(QString, text);
    std::shared_ptr<ShapeSource> source = ShapeSource::open(fixtures_.path(file.toStdString()));
    QVERIFY(source);
    QCOMPARE(source->readInteger(record, field), integer);
    // QCOMPARE allows doubles a tiny relative difference, but where 0.0 is expected it accepts
    // nothing except zero.
    QCOMPARE(source->readDouble(record, field), real);
    QCOMPARE(source->readText(record, field), text);
  }

  void queryExtentIsAscending_data() {
    QTest::addColumn<QList<double>>("box");
    QTest::addColumn<QList<int>>("records");
    QTest::newRow("one corner") << QList<double>{0, 0, 45, 45} << QList<int>{0};
    QTest::newRow("the middle") << QList<double>{35, 35, 60, 60} << QList<int>{0, 1, 2, 3};
    QTest::newRow("right half") << QList<double>{45, 35, 100, 100} << QList<int>{1, 3};
    QTest::newRow("outside") << QList<double>{200, 200, 300, 300} << QList<int>{};
  }

  void queryExtentIsAscending() {
    QFETCH(QList<double>, box);
    QFETCH(QList<int>, records);
    std::shared_ptr<ShapeSource> source = ShapeSource::open(fixtures_.path("prov.shp"));
    QVERIFY(source);
    // The records are compared as a sequence, so the right ones in another order fail too; a
    // spatial index need not hand them over sorted.
    const std::vector<int> found = source->queryExtent(box[0], box[1], box[2], box[3]);
    QCOMPARE(QList<int>(found.begin(), found.end()), records);
  }

  void geometryOfARecord() {
    std::shared_ptr<ShapeSource> source = ShapeSource::open(fixtures_.path("prov.shp"));
    QVERIFY(source);
    const ShapeObject withHole = source->readShape(0);
    QVERIFY(withHole);
    QCOMPARE(withHole->nParts, 2);
    QCOMPARE(withHole->nVertices, 10);
    // One past the last record and a negative number both give an empty shape object, so callers
    // can test the result instead of the range.
    QVERIFY(!source->readShape(4));
    QVERIFY(!source->readShape(-1));
  }

  // Both files are opened for reading only (a file mode check proves nothing when run as root).
  void filesOpenReadOnly() {
    SAHooks hooks = shapeReadHooks();
    // Save the original opener before replacing it. The other way round, recordingOpen would be
    // its own default and call itself without end.
    defaultOpen = hooks.FOpen;
    hooks.FOpen = recordingOpen;
    opened().clear();
    QVERIFY(ShapeSource::open(fixtures_.path("prov.shp"), hooks));
    QStringList modes;
    for (const auto& [file, access] : opened()) {
      // Opens of files with other suffixes are left out of the comparison, so looking for a side
      // file does not break the test.
      const QString suffix = QFileInfo(QString::fromStdString(file)).suffix();
      if (suffix == "shp" || suffix == "shx" || suffix == "dbf") modes << suffix + " " + QString::fromStdString(access);
    }
    // Pins the order and the number of opens as well as the mode: a second open of any of the
    // three would add an entry.
    QCOMPARE(modes, (QStringList{"shp rb", "shx rb", "dbf rb"}));
  }

  void numbersReadInCLocaleUnderADecimalComma() {
    const char* chosen = nullptr;
    // Locale names differ between systems, so the first one accepted is used. A refused name makes
    // setlocale return null and leaves the locale alone, so nothing needs restoring if all are
    // refused.
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "es_ES.utf8"})
      if (std::setlocale(LC_NUMERIC, name) != nullptr) {
        chosen = name;
        break;
      }
    VORX_NEED(chosen != nullptr, "no locale with a decimal comma is installed (scripts/install-deps generates es_ES.UTF-8)");
    std::shared_ptr<ShapeSource> source = ShapeSource::open(fixtures_.path("prov.shp"));
    // Results are kept in variables and checked after the locale is back to "C". A failing check
    // returns from the test at once and would leave the decimal comma on for later tests, which is
    // also why a null source yields 0 here.
    const double density = source ? source->readDouble(0, 3) : 0;
    // 2.346 lies in the gap between the classes and belongs to the second once taken to 2
    // decimals, as 2.35. Read with a decimal comma it would stop at 2 and land in class 0.
    const int realClass = UtilMaps::classOfReal("2.346", {{0, 2.34}, {2.35, 5}}, 2);
    // The value 10 is the upper bound of one class and the lower bound of the next; the first
    // match wins.
    const int integerClass = UtilMaps::classOfInteger("10", {{0, 10}, {10, 20}});
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY(source);
    QCOMPARE(density, 3.14159);
    QCOMPARE(realClass, 1);
    QCOMPARE(integerClass, 0);
  }

  void layerListOrderAndLookUp() {
    LayerCollection layers;
    QVERIFY(layers.isEmpty());
    QVERIFY(layers.isEnd(layers.findLayer("prov")));
    for (const char* file : {"prov.shp", "roads.shp", "towns.shp", "prov.2010.shp"}) QVERIFY(layers.addLayer(fixtures_.path(file)));
    // Names are listed from the last layer added back to the first, so begin() is the layer whose
    // name comes last.
    QCOMPARE(layers.layerNames(), (std::vector<std::string>{"prov", "towns", "roads", "prov"}));
    QCOMPARE(layers.lastOpenedPath(), fixtures_.path("prov.2010.shp"));
    // Two layers are called "prov", and the look up returns the one nearer to begin(), which is
    // the one added first.
    const cl::LayerIterator prov = layers.findLayer("prov");
    QCOMPARE(layers.sourcePath(prov), fixtures_.path("prov.shp"));
    // Moving towns to begin() therefore puts it at the end of the names.
    layers.moveLayer(layers.findLayer("towns"), layers.begin());
    QCOMPARE(layers.layerNames(), (std::vector<std::string>{"prov", "roads", "prov", "towns"}));
    layers.removeLayer(layers.findLayer("roads"));
    QCOMPARE(layers.layerNames(), (std::vector<std::string>{"prov", "prov", "towns"}));
    QCOMPARE(layers.bounds(layers.findLayer("towns")).maxX, 75.0);
  }

  // The files close when the last owner of the source goes, not before.
  void filesCloseWithTheirLastOwner() {
    LayerCollection layers;
    QVERIFY(layers.addLayer(fixtures_.path("prov.shp")));
    std::shared_ptr<cl::Graphics::Shape> kept = *layers.begin();
    // A weak pointer watches the source without keeping it alive; a shared one would make the last
    // check fail.
    std::weak_ptr<ShapeSource> source = kept->sharedSource();
    // The colours are set so that clear() has something to remove. They sit on the source, which
    // outlives the collection here, so they would still be there if clear() only dropped its
    // layers.
    layers.setRecordColours(layers.begin(), {Qt::red, Qt::blue});
    layers.clear();
    QVERIFY(layers.isEmpty());
    QVERIFY(!source.expired());
    QVERIFY(kept->source().recordColours().isEmpty());
    kept.reset();
    QVERIFY(source.expired());
  }
};

VORX_GUI_TEST_MAIN(ShapeSourceTest)
#include "shape_source_test.moc"
