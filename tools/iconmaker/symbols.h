#pragma once
// Pictures that the icon theme lacks (the dictionary's roles and variable types, the languages'
// flags, the programs' own icons), drawn in the theme's manner: flat shapes in its colours, lines
// one grid unit wide, no letters.
#include <QImage>
#include <QString>

// The symbol "name" at size x size on a transparent ground; a null image with *error set when no
// symbol has that name.
QImage drawSymbol(const QString& name, int size, QString* error);
