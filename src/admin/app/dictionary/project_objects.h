#pragma once

// The open project's objects, owned: the dictionary with its metadata and data source, the list of
// lookups and the root entity's tree. The application state only refers to them; the main window
// keeps one set and frees the set a new or opened project replaces. The published data provider
// goes with the set; the set owns it only when it read the layout itself.

#include <QList>
#include <QObject>
#include <memory>

class DataSourceLayout;
class Dictionary;
class LookupDictionary;
class TVpDataProvider;
class TVpEntity;
class TVpVariable;

class ProjectObjects : public QObject {
  Q_OBJECT

 public:
  // A new empty project: a dictionary whose data source has no file and no type, and an empty
  // lookup list that the metadata and the application state share. No root entity yet.
  static ProjectObjects* makeEmpty(QObject* parent);
  // Takes over the objects the application state refers to now.
  static ProjectObjects* takePublished(QObject* parent);

  ~ProjectObjects() override;

  // Makes the application state refer to these objects (file name and flag untouched).
  void publish() const;
  Dictionary* dictionary() const { return dictionary_; }
  QList<LookupDictionary*>* lookups() const { return lookups_; }
  TVpEntity* root() const { return root_; }
  TVpDataProvider* provider() const { return provider_; }

  // Takes the root entity the dictionary window made.
  void adoptRoot(TVpEntity* root) { root_ = root; }
  // Takes a layout read for the project; its provider becomes the project's.
  void adoptLayout(std::unique_ptr<DataSourceLayout> layout);
  // Lets go of every object without freeing it.
  void release();
  // Lets go of the objects `other` holds too, so that freeing these leaves them alone.
  void releaseShared(const ProjectObjects& other);

  // Keeps what left the project (detached variables, dropped lookups) until the project goes, since
  // a window may still show it.
  void keepDropped(const QList<TVpVariable*>& variables) { droppedVariables_.append(variables); }
  void keepDropped(const QList<LookupDictionary*>& lookups) { droppedLookups_.append(lookups); }

  // Frees an entity tree with its variables, their value labels and their ranges.
  static void freeTree(TVpEntity* entity);
  // Frees a variable with its value labels, its metadata and ranges.
  static void freeVariable(TVpVariable* variable);

 private:
  explicit ProjectObjects(QObject* parent);

  Dictionary* dictionary_ = nullptr;
  QList<LookupDictionary*>* lookups_ = nullptr;
  TVpEntity* root_ = nullptr;
  TVpDataProvider* provider_ = nullptr;
  std::unique_ptr<DataSourceLayout> layout_;
  QList<TVpVariable*> droppedVariables_;
  QList<LookupDictionary*> droppedLookups_;
};
