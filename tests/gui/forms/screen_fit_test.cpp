// Windows kept on the work area of their screen: the rule on plain rectangles, and windows whose
// saved or coded place lies beyond the screen they open on.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest/QtTest>

#include "forms/screen_fit.h"
#include "gui_test_main.h"

namespace {

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool inside(const QRect& frame, const QRect& area) { return area.contains(frame); }

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void framesComeInside_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    const QRect area(10, 20, 800, 600);  // a panel at the left and one at the top
    QTest::newRow("already inside") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
    QTest::newRow("past the right and bottom") << QRect(700, 500, 300, 200) << QRect(510, 420, 300, 200);
    QTest::newRow("above and left of it") << QRect(-50, 0, 300, 200) << QRect(10, 20, 300, 200);
    QTest::newRow("on no part of it") << QRect(3000, 2000, 300, 200) << QRect(510, 420, 300, 200);
    QTest::newRow("wider than it") << QRect(400, 100, 1200, 200) << QRect(10, 100, 800, 200);
    QTest::newRow("larger both ways") << QRect(-100, -100, 1920, 1080) << QRect(10, 20, 800, 600);
    QTest::newRow("exactly its size") << QRect(10, 20, 800, 600) << QRect(10, 20, 800, 600);
  }

  void framesComeInside() {
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    const QRect area(10, 20, 800, 600);
    QCOMPARE(vorxgui::frameInside(frame, area), expected);
    QVERIFY(inside(vorxgui::frameInside(frame, area), area));
  }

  // Saved on a monitor larger than the one the window opens on: the place and size come back
  // as written, and the helper brings the whole window into the work area.
  void savedGeometryOfALargerScreenComesBackInside() {
    const QRect area = workArea();
    QByteArray saved;
    {
      QWidget big;
      big.setGeometry(area.right() - 100, area.bottom() - 50, area.width() + 700, area.height() + 400);
      saved = big.saveGeometry();
    }
    QWidget window;
    QVERIFY(window.restoreGeometry(saved));
    QVERIFY(!inside(window.frameGeometry(), area));
    vorxgui::keepOnScreen(&window);
    QVERIFY2(inside(window.frameGeometry(), area), qPrintable(QString("%1,%2 %3x%4")
                                                                  .arg(window.frameGeometry().x())
                                                                  .arg(window.frameGeometry().y())
                                                                  .arg(window.frameGeometry().width())
                                                                  .arg(window.frameGeometry().height())));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(inside(window.frameGeometry(), area));
  }

  // A window whose minimum is larger than the work area cannot shrink: its top left corner, with
  // the title bar, stays in view. A child widget is never moved.
  void aWindowThatCannotShrinkKeepsItsCornerInView() {
    const QRect area = workArea();
    QWidget window;
    window.setMinimumSize(area.width() + 50, 100);
    window.setGeometry(area.right() - 10, area.top() + 40, area.width() + 50, 100);
    vorxgui::keepOnScreen(&window);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(area.left(), area.top() + 40));
    QCOMPARE(window.width(), area.width() + 50);

    QWidget child(&window);
    child.setGeometry(5000, 5000, 20, 20);
    vorxgui::keepOnScreen(&child);
    QCOMPARE(child.geometry(), QRect(5000, 5000, 20, 20));
  }
};

VORX_GUI_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
