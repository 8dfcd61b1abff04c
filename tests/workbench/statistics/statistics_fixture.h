#pragma once

// What the statistics window tests share: a dictionary opened as the project's, payloads of its
// variables and entities dropped into a window's lists, and a program runner that keeps the texts.

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>

#include <memory>

#include "program_runner.h"

class QAbstractItemView;
class QMimeData;
class StatisticsGuiBasis;
class TVpEntity;

namespace stsfixture {

// tests/data/language/census.json: COUNTRY > PROV (selectable) > HOUSEHOLD > the virtual HHINCOME,
// PERSON and DEATH.
QString censusPath();
// Opens the dictionary at `path` as the project's, with its record tree (once per path).
void openDictionary(const QString& path);
inline void openCensus() { openDictionary(censusPath()); }

// A payload of the open dictionary's items: "ENTITY.NAME" for a variable, "ENTITY" for an entity.
std::unique_ptr<QMimeData> payload(const QStringList& items);
// Drops the items onto the model of `view` as a copy at its end; answers the rowsInserted count.
int drop(QAbstractItemView* view, const QStringList& items);

// `window` given the open dictionary's root and its own widgets, as the ribbon opens it.
void open(StatisticsGuiBasis* window);

// Keeps the texts handed over; `compiles` is the compile answer.
class CapturingRunner : public ProgramRunner {
 public:
  CapturingRunner();
  ~CapturingRunner() override;
  bool compileProgram(const QString& program) override;
  void execute(const QString& program) override;
  QStringList compiled;
  QStringList executed;
  bool compiles = true;
};

// The texts of the message boxes shown since the last call, and a reset of the prompter.
QStringList takeMessages();

}  // namespace stsfixture
