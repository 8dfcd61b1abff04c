#pragma once

// What the RUNDEF assistant collects, as plain values: the writer composes the command from it
// and the reader gives it back from a command text.

#include <QList>
#include <QString>

// One row of an inline selection: an entity and the complete code of one of its areas.
struct RundefElement {
  QString entity;
  QString code;

  bool operator==(const RundefElement& other) const { return entity == other.entity && code == other.code; }
  // Both cells hold something other than blanks.
  bool isComplete() const { return !entity.trimmed().isEmpty() && !code.trimmed().isEmpty(); }
};

struct RundefForm {
  QString name;
  QString title;
  // A selection file, or (with `inlineSelection`) the element rows; neither when both are empty.
  bool inlineSelection = false;
  QString selectionFile;
  QList<RundefElement> elements;
  QString filter;
  QString filterLabel;
  QString decimals;
  QString tableStyle;
  QString graphStyle;
  QString mapStyle;

  bool operator==(const RundefForm& other) const {
    return name == other.name && title == other.title && inlineSelection == other.inlineSelection &&
           selectionFile == other.selectionFile && elements == other.elements && filter == other.filter &&
           filterLabel == other.filterLabel && decimals == other.decimals && tableStyle == other.tableStyle &&
           graphStyle == other.graphStyle && mapStyle == other.mapStyle;
  }
};
