/*
 * Builds the outer frame of a property form: a layout without margins, a resizable scroll area,
 * its contents and an empty tab widget that the caller fills. The scroll area and contents are
 * handed back through the reference parameters. The form's name also serves as the translation
 * context of its title.
 */
#include "properties_form_frame.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

QTabWidget* scrolledTabFrame(QWidget* form, const char* formName, const char* tabsName, QScrollArea*& scrollArea,
                             QWidget*& contents) {
  form->setObjectName(formName);
  form->setWindowTitle(QCoreApplication::translate(formName, "Form"));
  auto* outer = new QVBoxLayout(form);
  outer->setContentsMargins(0, 0, 0, 0);
  scrollArea = named(new QScrollArea(form), "scrollArea");
  scrollArea->setWidgetResizable(true);
  contents = named(new QWidget(), "scrollAreaWidgetContents");
  auto* layout = new QVBoxLayout(contents);
  auto* tabs = named(new QTabWidget(contents), tabsName);
  layout->addWidget(tabs);
  // The contents are created without a parent; from here on the scroll area owns them.
  scrollArea->setWidget(contents);
  outer->addWidget(scrollArea);
  return tabs;
}
