#pragma once

// Records, payloads and a window stand-in shared by the dictionary model tests.

#include <QAbstractItemModel>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "diagnostics.h"
#include "tvp_entity.h"
#include "tvp_variable.h"

class QMimeData;

namespace dictfixture {

// A new variable record of `entity` with the given name, type and level (full name ENTITY.NAME).
TVpVariable* addVariable(TVpEntity& entity, const QString& name, const QString& type);
// A child entity record appended to `parent` (level one more, parent name set).
TVpEntity* addEntity(TVpEntity& parent, const QString& name, const QString& label = {});

// SURVEY (level 1) > AREA (2) > PERSON (3, variables AGE and NAME) and DWELLING (3, ROOMS).
struct SmallTree {
  SmallTree();
  TVpEntity root;
  TVpEntity* area = nullptr;
  TVpEntity* person = nullptr;
  TVpEntity* dwelling = nullptr;
};

// The record tree of a JSON dictionary under tests/data/, as the workbench loads it.
struct LoadedTree {
  explicit LoadedTree(const QString& relativePath);
  QString path;
  TVpEntity root;
  TVpEntity* find(const QString& name);
  TVpVariable* variable(const QString& entity, const QString& name);
};

// Every payload field of a record as text; ranges as "min..max" and categories as "code=label",
// joined by ";".
QMap<QString, QString> fieldsOf(const TVpVariable& record);

// The payload's JSON texts.
QStringList payloadTexts(const QMimeData* data);
// A data object holding `texts` as a payload.
std::unique_ptr<QMimeData> payloadOf(const QStringList& texts);

// The window a drop list reports to: it takes every record announced by rowsInserted and keeps it
// (and frees it) as the assistants and statistics windows do.
class KeptRecords : public QObject {
 public:
  explicit KeptRecords(QAbstractItemModel* model);
  int announcements() const { return announcements_; }
  QStringList fullNames() const;
  std::vector<std::unique_ptr<TVpVariable>> records;

 private:
  int announcements_ = 0;
};

// The debug lines written while an instance lives.
class DebugLines {
 public:
  DebugLines();
  ~DebugLines();
  QStringList lines() const;

 private:
  vortest::gui::ProgramDebugLines categories_;
};

}  // namespace dictfixture
