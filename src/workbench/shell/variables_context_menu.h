#pragma once

// The right-click menu of an entity's variables table: quick view and properties through signals,
// rename and select-all on the table, and the frequency program of the selected variables, which
// runs through the installed program runner.

#include <QMenu>
#include <QString>

class QAbstractItemView;
class QAction;
class TVpVariable;

class VariablesContextMenu : public QMenu {
  Q_OBJECT

 public:
  VariablesContextMenu(QAbstractItemView* view, TVpVariable* variable, QString entityName, QWidget* parent = nullptr);

 signals:
  void signalShowProperties();
  // Entity name + "." + variable name, and the variable, for the information panel.
  void quickViewVariable(QString caption, TVpVariable* variable);

 public slots:
  void onItem();
  void onQuickView();
  void onProperties();
  void onRename();
  void onDeleteVar();
  void onSelectAll();
  void onFrequency();
  void onStatistics();
  void onView();
  void onMarkAsHidden();
  void onUnmarkAsHidden();
  void onGrpFrequency();
  void onGrpStatistics();
  void onGrpView();
  void onGrpMarkAsHidden();
  void onGrpUnmarkAsHidden();
  void onBlank();
  void onBasic();
  void onEducation();
  void onFecundity();
  void onWork();

 private:
  // "freq " and the selected rows as entity.variable, or the first name that cannot go into a
  // command as the error.
  struct FrequencyText {
    QString program;
    QString error;
  };
  FrequencyText frequencyText() const;
  void notice(const QString& title, const QString& text);

  QAbstractItemView* view;
  TVpVariable* variable;
  QString entityName;
};
