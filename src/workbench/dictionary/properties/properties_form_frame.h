#pragma once

// What the entity and variable property forms share: object names set inline, and the frame of
// a scroll area filling the form around the form's tab widget.

class QScrollArea;
class QTabWidget;
class QWidget;

template <class Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Names and titles `form`, fills it with a resizable scroll area holding `contents` and, inside,
// a tab widget named `tabsName`, which is returned.
QTabWidget* scrolledTabFrame(QWidget* form, const char* formName, const char* tabsName, QScrollArea*& scrollArea,
                             QWidget*& contents);
