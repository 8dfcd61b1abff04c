// The layer properties dialog: projection file beside the shape file, extent, title, pages and the
// Apply notice; and the viewer opening it for the selected layer.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "map_bounds.h"
#include "map_layer_properties.h"
#include "map_test_support.h"
#include "shape_file_viewer.h"
#include "sidebar.h"

using namespace vortest::gui;

// Checks the layer properties dialog first on its own, built from a path and bounds, and then as
// the viewer opens it for a selected row. Scratch folders supply empty shape and projection files,
// as the dialog tests only need them to exist. Dialogs and messages are answered by the shared
// prompter, so an answer must be queued before the action that raises the prompt. It is reset
// before each slot and checked for unused answers after it.
class MapLayerPropertiesTest : public QObject {
  Q_OBJECT

  // A file under `folder`, made with its folders.
  static QString touch(const ScratchDir& folder, const QString& relative) {
    const QString path = QString::fromStdString(folder.path()) + "/" + relative;
    // Opening a file for writing does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing is enough to create the empty file, and the QFile closes it on leaving
    // the function.
    file.open(QIODevice::WriteOnly);
    return path;
  }

 private slots:
  void init() { prompter().reset(); }
  // An answer left over means that an expected prompt never appeared.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // An empty projection means that no such file is made, and yes tells which radio button should
  // be checked.
  void projectionFileBesideTheShapeFile_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("projection");
    QTest::addColumn<bool>("yes");
    QTest::newRow("present") << "maps/prov.shp" << "maps/prov.prj" << true;
    QTest::newRow("absent") << "maps/prov.shp" << "" << false;
    QTest::newRow("dotted folder") << "old.maps/prov.shp" << "old.maps/prov.prj" << true;
    // Only the file name's suffix may be replaced. Cutting the whole path at its first dot would
    // turn old.maps/prov.shp into old.prj and wrongly find this file.
    QTest::newRow("dotted folder, other file only") << "old.maps/prov.shp" << "old.prj" << false;
    QTest::newRow("dotted name") << "maps/prov.2010.shp" << "maps/prov.2010.prj" << true;
    // Only the last suffix is dropped, so prov.2010.shp looks for prov.2010.prj and must not
    // settle for prov.prj.
    QTest::newRow("dotted name, short base only") << "maps/prov.2010.shp" << "maps/prov.prj" << false;
  }

  void projectionFileBesideTheShapeFile() {
    QFETCH(QString, shape);
    QFETCH(QString, projection);
    QFETCH(bool, yes);
    ScratchDir folder;
    const QString shapePath = touch(folder, shape);
    if (!projection.isEmpty()) touch(folder, projection);
    MapLayerProperties dialog(nullptr, shapePath, MapBounds{});
    QCOMPARE(dialog.findChild<QRadioButton*>("rbYes")->isChecked(), yes);
    QCOMPARE(dialog.findChild<QRadioButton*>("rbNo")->isChecked(), !yes);
    QCOMPARE(dialog.findChild<QLineEdit*>("leShapeName")->text(), shapePath);
  }

  void extentTitlePagesAndApply() {
    ScratchDir folder;
    const QString shapePath = touch(folder, "maps/prov.shp");
    // The bounds are given as minimum x, minimum y, maximum x, maximum y, and four different
    // values reveal any swapped field.
    MapLayerProperties dialog(nullptr, shapePath, MapBounds{-58.5, -34.25, 12, 7.125});
    QCOMPARE(dialog.findChild<QLineEdit*>("lexMin")->text(), QString("-58.50"));
    QCOMPARE(dialog.findChild<QLineEdit*>("leyMin")->text(), QString("-34.25"));
    QCOMPARE(dialog.findChild<QLineEdit*>("lexMax")->text(), QString("12.00"));
    // 7.125 is exact in binary, so this is a true tie at two decimals, and it is expected to round
    // up to 7.13.
    QCOMPARE(dialog.findChild<QLineEdit*>("leyMax")->text(), QString("7.13"));
    QVERIFY(dialog.findChild<QLineEdit*>("lexMin")->isReadOnly());
    QVERIFY(dialog.windowTitle().endsWith(" [prov]"));
    QStringList tabs;
    for (int i = 0; i < dialog.tabs()->count(); ++i) tabs << dialog.tabs()->tabText(i);
    QCOMPARE(tabs, (QStringList{"Info", "General", "Classes"}));
    QCOMPARE(dialog.tabs()->currentIndex(), 0);
    QCOMPARE(dialog.buttons()->standardButtons(), QDialogButtonBox::Apply | QDialogButtonBox::Cancel);

    // The dialog must be shown first, or the check that Cancel hides it would pass without proving
    // anything.
    dialog.show();
    expectMessageHolding("Feature under construction");
    dialog.buttons()->button(QDialogButtonBox::Apply)->click();
    // Apply only gives its notice and leaves the dialog open; Cancel closes it as rejected.
    QVERIFY(dialog.isVisible());
    dialog.buttons()->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void viewerOpensItForTheSelectedLayer() {
    MapFixtures fixtures;
    freshView();
    ShapeFileViewer window{QString()};
    QVERIFY(window.addLayerFromPath(QString::fromStdString(fixtures.path("prov.shp"))));
    // No selected row: nothing opens.
    window.layerProperties();
    QVERIFY(prompter().prompts().isEmpty());
    window.layersDock()->list()->setCurrentRow(0);
    QStringList features;
    // The callback reads the combo while the dialog is still open and keeps the texts in features
    // for the checks after it closes.
    prompter().answerDialog([&](QDialog* dialog) {
      auto* combo = dialog->findChild<QComboBox*>("cbGeneralFeatures");
      for (int i = 0; i < combo->count(); ++i) features << combo->itemText(i);
      return int(QDialog::Rejected);
    });
    window.layerProperties();
    // value(0) yields an empty string for an empty list, so a callback that never ran fails the
    // comparison instead of indexing out of range.
    QCOMPARE(features.value(0), QString("None"));
    QVERIFY(features.size() > 1);
    // The layers are shared beyond this window, so they are removed before the fixtures go out of
    // scope.
    window.clearSharedLayers();
  }
};

VORX_GUI_TEST_MAIN(MapLayerPropertiesTest)
#include "map_layer_properties_test.moc"
