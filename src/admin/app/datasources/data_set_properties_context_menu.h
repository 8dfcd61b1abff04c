#pragma once

// The context menu of a data-source dock's field view: the field's name as a title, select all,
// select the fields the open dictionary already uses (or does not), and the field's properties.
// The table form works through the view's sort proxy; the list form indexes the field list by row.

#include <QList>
#include <QMenu>
#include <QString>

class QAbstractItemView;
class QSortFilterProxyModel;
class TVpSourceField;

class DataSetPropertiesContextMenu : public QMenu {
  Q_OBJECT

 public:
  DataSetPropertiesContextMenu(QAbstractItemView* listView, QList<TVpSourceField*>* fields, QWidget* parent = nullptr);
  DataSetPropertiesContextMenu(QAbstractItemView* tableView, QList<TVpSourceField*>* fields,
                               QSortFilterProxyModel* proxy, QWidget* parent = nullptr);

  // A variable of that name, blanks and letter case aside, is somewhere in the open dictionary.
  static bool isReferred(const QString& name);
  TVpSourceField* currentField() const { return current_; }

 signals:
  void selectedField(TVpSourceField* field);
  void msgReferedFields(QString counterText);

 public slots:
  void onSelectAll();
  void onShowReferredFields();
  void onShowNonReferredFields();
  void onCheckValues();
  void onCheckMaximum();
  void onProperties();
  void onLvSelectAll();
  void onLvShowReferredFields();
  void onLvShowNonReferredFields();

 private:
  void addActions(bool tableForm);
  void selectByReference(bool referred, bool wholeRows);

  QAbstractItemView* view_ = nullptr;
  QList<TVpSourceField*>* fields_ = nullptr;
  TVpSourceField* current_ = nullptr;
};
