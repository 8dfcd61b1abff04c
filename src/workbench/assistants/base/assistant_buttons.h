#pragma once

// The small icon buttons of the assistants' pages: an icon of the shared resources, an object
// name and a tool tip, without text.

#include <QString>

class QPushButton;
class QWidget;

// `icon` is the file name under the resources' icon folder.
QPushButton* assistantIconButton(QWidget* parent, const QString& name, const QString& icon, const QString& toolTip);
