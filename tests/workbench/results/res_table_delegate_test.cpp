// The report's item delegate frames marked items over the standard painting.
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "report/res_table_delegate.h"

class ResTableDelegateTest : public QObject {
  Q_OBJECT

 private slots:
  // Only the exact marks "data" and "header" give a frame; another text behaves like no mark at
  // all.
  void marksGiveThinAndThickFrames_data() {
    QTest::addColumn<QVariant>("mark");
    QTest::addColumn<int>("frameWidth");
    QTest::newRow("none") << QVariant() << 0;
    QTest::newRow("other text") << QVariant(QString("cell")) << 0;
    QTest::newRow("data") << QVariant(QString("data")) << 1;
    QTest::newRow("header") << QVariant(QString("header")) << 3;
  }
  void marksGiveThinAndThickFrames() {
    QFETCH(QVariant, mark);
    QFETCH(int, frameWidth);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), mark, Qt::DecorationRole);
    ResTableDelegate delegate;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 10, 40, 20);
    // The item is neither selected nor focused, so the standard painting has no highlight to add.
    option.state = QStyle::State_Enabled;
    {
      // The inner scope ends the painter before the image is read.
      QPainter painter(&image);
      delegate.paint(&painter, option, model.index(0, 0));
    }
    // Count black pixels inward from the frame's left edge, halfway down.
    int black = 0;
    // The item starts at x = 10, so the scan covers two pixels outside it and six inside. That is
    // enough to see a frame that is too thick or drawn outside, without reaching the right edge.
    for (int x = 8; x < 16; ++x)
      if (image.pixelColor(x, 20) == QColor(Qt::black)) ++black;
    QCOMPARE(black, frameWidth);
  }
};

VORX_GUI_TEST_MAIN(ResTableDelegateTest)
#include "res_table_delegate_test.moc"
