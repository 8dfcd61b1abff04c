#pragma once

// The small icon buttons of the assistants' pages: an icon of the shared resources, an object
// name and a tool tip, without text.

#include <QString>

#include <initializer_list>

class QPushButton;
class QWidget;

// `icon` is the file name under the resources' icon folder.
QPushButton* assistantIconButton(QWidget* parent, const QString& name, const QString& icon, const QString& toolTip);

// The texts of a page's widget found by its object name: its text (a label's, a button's or a group
// box's title) and its tool tip. A null text or tip leaves that one as it stands.
struct NamedTexts {
  const char* name;
  QString text;
  QString toolTip;
};

// Sets the texts of the page's widgets, as a page does when built and when the language changes.
void setNamedTexts(QWidget* page, std::initializer_list<NamedTexts> texts);
