// The main window as the host the other rooms' windows reach: while registered, it is the frame a
// property dialog keeps itself inside; replaced, the new window is; once gone or unregistered, no
// dialog reaches it any more and a dialog moves where it is dropped.
#include <QtTest/QtTest>
#include <QMoveEvent>

#include "admin_host.h"
#include "admin_started_window.h"
#include "base_tab_dialog.h"
#include "main_window.h"

namespace {

// Sends the move a user's drag ends with: the dialog's own answer decides where it stays.
QPoint dropAt(BaseTabDialog& dialog, const QPoint& target) {
  dialog.move(target);
  QMoveEvent event(target, QPoint());
  QApplication::sendEvent(&dialog, &event);
  return dialog.pos();
}

}  // namespace

class AdminAppHostTest : public QObject {
  Q_OBJECT

 private slots:
  void theRegisteredWindowHostsTheDialogs() {
    std::unique_ptr<MainWindow> window = startAdminInEnglish();
    window->setGeometry(100, 100, 800, 600);
    QCOMPARE(AdminHost::current(), static_cast<AdminHost*>(window.get()));
    BaseTabDialog dialog;
    dialog.resize(200, 100);
    const QPoint pastRight(window->geometry().right() - 50, 150);
    QCOMPARE(dropAt(dialog, pastRight), pastRight - QPoint(10, 0));

    // A second window registered in its place is the frame from then on: a drop well inside the
    // first one but on the second one's left edge is pulled in.
    auto second = std::make_unique<MainWindow>();
    second->setGeometry(300, 200, 800, 600);
    MainWindow::registerInstance(second.get());
    QCOMPARE(AdminHost::current(), static_cast<AdminHost*>(second.get()));
    QCOMPARE(dropAt(dialog, QPoint(300, 250)), QPoint(310, 250));

    // Unregistered, no window holds the dialog.
    MainWindow::registerInstance(nullptr);
    QVERIFY(AdminHost::current() == nullptr);
    QCOMPARE(dropAt(dialog, QPoint(300, 250)), QPoint(300, 250));

    // The registered window gone, the host is gone with it.
    MainWindow::registerInstance(window.get());
    window.reset();
    QVERIFY(AdminHost::current() == nullptr);
    QVERIFY(MainWindow::registeredInstance() == nullptr);
    QCOMPARE(dropAt(dialog, QPoint(1500, 50)), QPoint(1500, 50));
  }
};

VORX_GUI_TEST_MAIN(AdminAppHostTest)
#include "admin_app_host_test.moc"
