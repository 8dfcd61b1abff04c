#pragma once

// What the workbench knows about its open file: a project (JSON, or a legacy XML project that is
// only read) or a dictionary opened on its own. One file is open at a time, so the state is
// process-wide and every operation is class-level.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "result_registry.h"

class TVorDictionary;
class TVorExecute;
class TVorOutput;
class TVorSession;
class TVpEntity;

class TfrmProject : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  static QString projectFile();
  static QString projectName();
  static QString label();
  static QString author();
  static QString created();
  static QString updated();
  static QString workDir();
  static QString resultDir();
  static QString dictionaryLabel();
  static std::string dictionaryLocation();
  static QString dictionaryPath();
  static std::shared_ptr<TVorDictionary> dictionary();
  static TVpEntity* rootEntity();
  static std::shared_ptr<TVorSession> session();
  static std::shared_ptr<TVorExecute> execute();
  static std::vector<TVorOutput*> outputs();
  static QStringList programDirLabels();
  static QStringList programDirLocations();
  static QStringList selectionDirLabels();
  static QStringList selectionDirLocations();
  static QStringList mapDirLabels();
  static QStringList mapDirLocations();
  static QStringList lastPrograms();
  static QStringList lastExecuters();
  static QStringList lastSelections();
  static QStringList lastMaps();
  static QString lastProgram();
  static QString lastSelection();
  static QString lastMap();
  static QString defaultSelection();
  static bool useSelection();
  static bool loadLastProgram();
  static int openedFileKind();
  static bool isProjectLoaded();
  static bool isDictionaryLoaded();
  static bool isDictionaryOnly();
  static bool isProjectChanged();

  static void setDictionary(std::shared_ptr<TVorDictionary> dictionary);
  static void setDictionaryLocation(const std::string& location);
  static void setRootEntity(TVpEntity* root);
  static void setSession(std::shared_ptr<TVorSession> session);
  static void setExecute(std::shared_ptr<TVorExecute> execute);
  static void setOutputs(const std::vector<TVorOutput*>& outputs);
  static void setLastProgram(const QString& path);
  static void setLastSelection(const QString& path);
  static void setLastMap(const QString& path);
  static void setOpenedFileKind(int kind);
  static void setProjectLoaded(bool loaded);
  static void setDictionaryLoaded(bool loaded);
  static void setProjectChanged(bool changed);

  // Recent lists: entries match without regard to letter case.
  static void addLastProgram(const QString& path);
  static void addLastExecuter(const QString& path);
  static void addLastSelection(const QString& path);
  static bool insertLastProgram(const QString& path);
  static bool insertLastExecuter(const QString& path);
  static bool insertLastSelection(const QString& path);
  static void addLastMap(const QString& path);
  static void moveLastMapToFront(const QString& path);
  static void removeLastMap(const QString& path);
  static void removeLastSelection(const QString& path);

  static void clear();
  static void openDictionaryOnly(const QString& path);

  // Project files.
  static QString checkProjectFile(const QString& path);
  static QString detectProjectKind(const QString& path);
  static bool openJsonProject(const QString& path);
  // Reads a legacy XML project that conforms to the project schema and answers ""; any other
  // leaves the state empty and answers why it was refused, for the caller's message.
  static QString openLegacyProject(const QString& path);
  static QJsonObject projectHeader();
  static QJsonArray programSection();
  static QJsonArray executerSection();
  static QJsonArray selectionSection();
  static QJsonArray mapSection();
  static QJsonObject locationList(const QStringList& list, const QString& key);

  // The result registry of the run on display.
  static ResultRegistry& resultRegistry();

 signals:
  void signalProjectIsDirty(bool dirty);
};
