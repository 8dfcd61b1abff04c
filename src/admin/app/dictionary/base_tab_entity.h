#pragma once

// The base of the entity properties dialog's tabs: the edited entity, which the dictionary owns.
#include <QWidget>

class TVpEntity;

class BaseTabEntity : public QWidget {
  Q_OBJECT

 public:
  BaseTabEntity(QWidget* parent, TVpEntity* entity) : QWidget(parent), entity_(entity) {}

 protected:
  virtual void loadData() {}
  virtual void retranslate() {}
  virtual void createConnections() {}

  TVpEntity* entity_;
};
