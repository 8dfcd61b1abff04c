#pragma once

// The frame the download wizard's pages share: a central widget filling the page through a grid,
// a column of group boxes inside it, each with a grid of its own, and the narrow "..." buttons.

class QGridLayout;
class QGroupBox;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;
class QWizardPage;

namespace downpage {

// The page's column (margins of 2) inside its "centralwidget"; the widget is the column's parent.
QVBoxLayout* column(QWizardPage* page, const char* columnName);
// Names the group box and gives it a grid of the given name.
QGridLayout* groupGrid(QGroupBox* box, const char* boxName, const char* gridName);
// A narrow push button for choosing a file or folder.
QPushButton* browseButton(QWidget* parent, const char* name);
// The pages' texts are translated in the main window's context.
QString mainText(const char* text);

}  // namespace downpage
