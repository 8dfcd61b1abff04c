#pragma once

// The base of the variable properties dialog's tabs: the edited variable, which its entity owns.
#include <QWidget>

class TVpVariable;

class BaseTab : public QWidget {
  Q_OBJECT

 public:
  BaseTab(QWidget* parent, TVpVariable* variable) : QWidget(parent), variable_(variable) {}

 public slots:
  // Warns when the field, placed at its relative position, runs past the variable's size.
  void slotSpinBoxRelativePositionFinished();

 protected:
  virtual void loadData() {}
  virtual void retranslate() {}
  virtual void createConnections() {}

  TVpVariable* variable_;
};
