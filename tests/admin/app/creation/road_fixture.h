#pragma once

// What the creation roads share: the console run beside the tests, the tables `vxapp process`
// prints over a database, and the few steps a user takes through the wizard's and the docks'
// widgets. Header only.

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QWizard>

#include "command.h"
#include "gui_test_main.h"

namespace roadtest {

inline const QString kBin = VOR_BUILD_DIR "/bin/";

// The output of a shell command, stderr with it; a non-zero status fails the test with it.
inline QString run(const QString& command) {
  const vortest::CommandRun result = vortest::runCommand((command + " 2>&1").toStdString());
  const QString out = QString::fromStdString(result.out);
  if (result.status != 0) QTest::qFail(qPrintable(command + "\n" + out), __FILE__, __LINE__);
  return out;
}

// The tables of `vxapp process` running `program` over a database, without the banner and the
// timings.
inline QString tables(const QString& database, const char* program) {
  const QString path = vortest::gui::privateFolder() + "/tables.spc";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(program) < 0) return QString();
  file.close();
  const QString out = run("'" + kBin + "vxapp' -l en process -d '" + database + "' -p '" + path + "'");
  QStringList kept;
  bool started = false;
  for (const QString& line : out.split('\n')) {
    started = started || line.contains("TABLE, ");
    if (started && !line.startsWith("Time ")) kept << line;
  }
  return kept.join('\n');
}

// The first index of the tree below `parent` whose text is `name`, depth first.
inline QModelIndex find(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = {}) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    if (index.data().toString() == name) return index;
    const QModelIndex below = find(model, name, index);
    if (below.isValid()) return below;
  }
  return {};
}

inline void clickNext(QWizard* wizard) {
  QAbstractButton* next = wizard->button(QWizard::NextButton);
  QVERIFY(next->isEnabled());
  QTest::mouseClick(next, Qt::LeftButton);
}

inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace roadtest
