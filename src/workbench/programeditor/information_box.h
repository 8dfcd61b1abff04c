#pragma once

#include <QString>

class QWidget;

// An information box with one Ok button, through the installed prompter.
void showInformationBox(QWidget* parent, const QString& title, const QString& text);
