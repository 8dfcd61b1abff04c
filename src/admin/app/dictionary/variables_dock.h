#pragma once

// The dock of the current entity's variables: its title and the filter line's hint follow the
// language of the moment.
#include <QDockWidget>
#include <QPointer>

class QLineEdit;

class VariablesDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit VariablesDock(QWidget* parent);

  // The filter line shown in the dock, whose hint the dock keeps translated.
  void setFilter(QLineEdit* filter);
  void retranslate();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QPointer<QLineEdit> filter_;
};
