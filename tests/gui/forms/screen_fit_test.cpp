// Windows kept on the work area of their screen: the rule on plain rectangles, and windows whose
// saved or coded place lies beyond the screen they open on.
#include <QApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <QtTest/QtTest>

#include "forms/screen_fit.h"
#include "gui_test_main.h"

namespace {

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool inside(const QRect& frame, const QRect& area) { return area.contains(frame); }

// A style that prefers tab rows without arrows and with cut titles.
class NoArrowsStyle : public QProxyStyle {
 public:
  NoArrowsStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_TabBar_PreferNoArrows) return 1;
    if (hint == SH_TabBar_ElideMode) return Qt::ElideRight;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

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
    QWidget contents(&window);  // a real window has some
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

  // Under a style that would make a row of long titles as wide as all of them, or cut them, the
  // row scrolls with arrows and every title stays whole: a dialog with many tabs fits a narrow
  // screen.
  void tabRowsScrollWhateverTheStylePrefers() {
    QApplication::setStyle(new NoArrowsStyle());
    {
      QTabWidget tabs;
      for (const char* title : {"Identification of the project", "Working folders", "Dictionary and labels",
                                "Programs to run", "Selections", "Maps", "Table styles", "Graph styles"})
        tabs.addTab(new QWidget(), QString::fromLatin1(title));
      auto* row = tabs.findChild<QTabBar*>();
      QVERIFY(row != nullptr);
      tabs.resize(300, 200);
      tabs.show();
      QVERIFY(QTest::qWaitForWindowExposed(&tabs));
      QVERIFY(row->usesScrollButtons());
      QCOMPARE(row->elideMode(), Qt::ElideNone);
      QVERIFY2(tabs.minimumSizeHint().width() <= 300, qPrintable(QString::number(tabs.minimumSizeHint().width())));
      QCOMPARE(row->tabText(0), QString("Identification of the project"));
      QVERIFY(row->tabRect(0).width() >= row->fontMetrics().horizontalAdvance(row->tabText(0)));
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
  }
};

VORX_GUI_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
