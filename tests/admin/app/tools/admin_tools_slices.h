/*
 * Makes a census database on demand by running two built programs, the generator and then the
 * creation over the dictionary it wrote, and hands out the path. Paths are kept for the life of
 * the process, so later calls for a name run nothing. A failed command fails the running test and
 * answers an empty path.
 */
#pragma once

// Three databases of one dictionary with disjoint provinces, cut from the generated census of 600
// persons (seed 11): "p12", "p34" and "p56", made once per test program.

#include <QDir>
#include <QMap>
#include <QString>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "command.h"

namespace admintools {

inline QString slice(const QString& name) {
  static QMap<QString, QString> made;
  if (made.contains(name)) return made.value(name);
  // A name other than "p12" and "p34" gets provinces 05-06.
  const QString provinces = name == "p12" ? "01-02" : name == "p34" ? "03-04" : "05-06";
  const QString dir = vortest::gui::privateFolder() + "/slices/" + name;
  const QString bin = VOR_BUILD_DIR "/bin/";
  const vortest::CommandRun generated =
      vortest::runCommand(("'" + bin + "censusgen' --persons 600 --seed 11 --provinces " + provinces + " --out '" + dir +
                           "' 2>&1")
                              .toStdString());
  if (generated.status != 0) {
    QTest::qFail(generated.out.c_str(), __FILE__, __LINE__);
    // qFail() only records the failure, so the function has to leave by itself.
    return QString();
  }
  const vortest::CommandRun created = vortest::runCommand(("'" + bin + "vxapp' -l en create -s '" + dir +
                                                           "/dictionary-cspro.json' -c '" + dir +
                                                           "/create-cspro.json' 2>&1")
                                                              .toStdString());
  if (created.status != 0) {
    QTest::qFail(created.out.c_str(), __FILE__, __LINE__);
    return QString();
  }
  // Stored only after both commands succeeded: a failed slice is tried again on the next call.
  made.insert(name, dir + "/census_cspro.vxdb");
  return made.value(name);
}

}  // namespace admintools
