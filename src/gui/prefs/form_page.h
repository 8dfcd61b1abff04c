#pragma once

// A preferences page laid out from a table of controls: tabs of labelled check boxes, radio
// buttons, spin boxes, combo boxes and buttons, whose texts are translated again on demand.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

struct FormControl {
  enum Kind { Check, Radio, Spin, Combo, Button, Line };
  Kind kind;
  const char* objectName;
  const char* text;  // the label, or the control's own text
  const char* toolTip = "";
  QList<const char*> choices = {};
  int minimum = 0;
  int maximum = 99;
  int value = 0;  // spin value, combo index, or 1 for a checked box
};

struct FormTab {
  const char* title;
  QList<FormControl> controls;
};

class FormPage : public QWidget {
  Q_OBJECT

 public:
  // `context` is the translation context of the texts.
  FormPage(const char* context, const QList<FormTab>& tabs, QWidget* parent = nullptr);
  // Sets every text again from the current translation.
  virtual void retranslateUi();

  template <typename T>
  T* control(const char* objectName) const {
    return findChild<T*>(QString::fromLatin1(objectName));
  }

 private:
  QString translated(const char* text) const;

  const char* context_;
  QList<FormTab> tabs_;
  QTabWidget* tabWidget_;
};
