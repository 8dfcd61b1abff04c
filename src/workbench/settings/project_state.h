/*
 * Gathers everything known about the open project in one plain struct, and projectState() hands
 * out a changeable reference to it. A default-constructed value stands for no project: empty texts
 * and lists, null pointers, all flags false. Assigning such a value is therefore enough to reset
 * every field.
 */
#pragma once

// The fields of the project state, shared by its accessors and its file readers.

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class TVorDictionary;
class TVorExecute;
class TVorOutput;
class TVorSession;
class TVpEntity;

struct ProjectState {
  QString projectFile;
  QString projectName;
  QString label;
  QString author;
  QString created;
  QString updated;
  QString workDir;
  QString resultDir;
  QString dictionaryLabel;
  std::string dictionaryLocation;
  std::shared_ptr<TVorDictionary> dictionary;
  // A raw pointer that this struct never frees; it does not keep its entity alive.
  TVpEntity* rootEntity = nullptr;
  std::shared_ptr<TVorSession> session;
  std::shared_ptr<TVorExecute> execute;
  // Not owned here: clearing the vector only forgets the pointers.
  std::vector<TVorOutput*> outputs;
  QStringList programDirLabels;
  QStringList programDirLocations;
  QStringList selectionDirLabels;
  QStringList selectionDirLocations;
  QStringList mapDirLabels;
  QStringList mapDirLocations;
  QStringList lastPrograms;
  QStringList lastExecuters;
  QStringList lastSelections;
  QStringList lastMaps;
  QString lastProgram;
  QString lastSelection;
  QString lastMap;
  QString defaultSelection;
  bool useSelection = false;
  bool loadLastProgram = false;
  int openedFileKind = 0;
  bool projectLoaded = false;
  bool dictionaryLoaded = false;
  bool dictionaryOnly = false;
  bool projectChanged = false;
};

ProjectState& projectState();
