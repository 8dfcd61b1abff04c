/*
 * Makes the layout pieces that the wizard pages fill with their own controls. A page calls
 * column() once, then groupGrid() and browseButton() for its groups, and takes its texts from
 * mainText().
 */
#include "down_page_layout.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizardPage>

namespace downpage {

QVBoxLayout* column(QWizardPage* page, const char* columnName) {
  auto* centralwidget = new QWidget(page);
  centralwidget->setObjectName("centralwidget");
  auto* gridLayout = new QGridLayout(page);
  gridLayout->setObjectName("gridLayout");
  gridLayout->addWidget(centralwidget, 0, 0);
  // Built on the central widget, so a page can get that widget back with layout->parentWidget()
  // and use it as the parent of its group boxes.
  auto* layout = new QVBoxLayout(centralwidget);
  layout->setObjectName(columnName);
  layout->setContentsMargins(2, 2, 2, 2);
  return layout;
}

QGridLayout* groupGrid(QGroupBox* box, const char* boxName, const char* gridName) {
  box->setObjectName(boxName);
  // The grid installs itself on the box, which must not have a layout yet.
  auto* grid = new QGridLayout(box);
  grid->setObjectName(gridName);
  return grid;
}

QPushButton* browseButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setMaximumWidth(30);
  button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  return button;
}

// Looks the text up at the time of the call, so pages call it again whenever they set their texts.
QString mainText(const char* text) { return QCoreApplication::translate("MainWindow", text); }

}  // namespace downpage
