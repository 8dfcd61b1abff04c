/*
 * Declares the preference groups of the workbench's JSON snapshot as plain data holders with
 * public members. A group based on SetBasis sets its `name` and overrides toJson; one based on
 * SetForm passes its name to the base and, if it has members of its own, overrides addMembers.
 * Larger groups hold smaller ones by value, so constructing VorSystem or SetMapProperties builds
 * the whole tree beneath it. The initial values here apply wherever a constructor does not load a
 * stored one.
 */
#pragma once

// The preference groups only the workbench writes into its json snapshot.

#include <QObject>

#include "prefs/shared_groups.h"

// The nine remembered folders; "default" is always the Documents folder.
class Directories : public SetBasis {
  Q_OBJECT

 public:
  Directories();
  QJsonObject toJson() const override;

  // The constructor fills all nine from Preferences, so none needs an initial value here.
  QString defaultDir, dictionary, datadictionary, map, outputGraph, outputTable, selection, program, project;
};

// The general settings, with the fonts, the graph settings, the window position, the recent files
// and the remembered folders nested inside.
class VorSystem : public SetBasis {
  Q_OBJECT

 public:
  VorSystem();
  QJsonObject toJson() const override;

  // These six are written under their groupKey(), not under `name` like the other nested groups.
  VorScreen vorScreen;
  VorPrint vorPrint;
  VorPrintHeader vorPrintHeader;
  VorPrintFoot vorPrintFoot;
  VorFixed vorFixed;
  VorEdit vorEdit;
  // From here to maximumMessages the plain values are not loaded by the constructor, so a changed
  // initial value shows up directly in the snapshot.
  bool autoWeight = true, noStopAtEnd = false, processGauge = true, percentIndic = false, safety = true;
  int warning = 2;
  bool sensitiveUsage = false;
  int sensitiveDefault = 3;
  QString sensitiveCharacter = QStringLiteral("x");
  int codesLabels = 0;
  Graph graph;
  int menuColor = 8;
  bool maxMemoryUsage = false;
  int maxMemoryLoad = 100, maxLookupEntries = 15000, defaultStringSize = 64, defaultNTIL = 10, presentationNTIL = 1;
  bool emptyNTIL = false, showSplash = true, tipOfTheDay = false, tipOfTheDayNew = false, loadLast = false;
  QString lastDir, dataLastDir;
  int lookupSeparator = 0, maxArealistInMemory = 1000, sampleRandom = 100, sampleSystematic = 10, tableFileType = 0,
      arealistFileType = 0, arealistDecimalPoint = 0, maximumMessages = 30;
  // The constructor overwrites ftu, language, decimals, maxLastFiles and tableSeparator with the
  // stored preferences, so changing the initial values here has no effect on a finished object.
  bool ftu = true;
  QString language = QStringLiteral("Process_en");
  int decimals = 2, maxLastFiles = 10, tableSeparator = 0;
  Position position;
  LastFiles lastFiles;
  // Members are constructed before the body of VorSystem's constructor runs, so the folders are
  // already read from Preferences by then.
  Directories lastDirectories;
};

// The only form group here whose constructor reads Preferences; the other forms start from their
// declared defaults.
class SetCmdEditor : public SetForm {
  Q_OBJECT

 public:
  SetCmdEditor();

  // toolbar and statusbar are replaced by the stored preferences during construction; errorList
  // stays true until someone sets it.
  bool toolbar = true, statusbar = true, errorList = true;
  int errorListHeight = 47;
  Font font;
  // tabWidth and tabIndentSpaces are separate settings that both start at 4. Only tabIndentSpaces,
  // like editorColorScheme, is loaded from Preferences.
  int tabWidth = 4, editorColorScheme = 0;
  bool gutterVisible = true, showGutterLineNumbers = true;
  int tabIndentSpaces = 4;

 protected:
  void addMembers(QJsonObject& object) const override;
};

// Adds no members, so it does not override addMembers; the class only fixes the name of the group.
// SetMapForm does the same.
class SetGraphForm : public SetForm {
  Q_OBJECT

 public:
  SetGraphForm() : SetForm(QStringLiteral("graphForm")) {}
};

class SetMapForm : public SetForm {
  Q_OBJECT

 public:
  SetMapForm() : SetForm(QStringLiteral("mapForm")) {}
};

class SetSelEditor : public SetForm {
  Q_OBJECT

 public:
  SetSelEditor() : SetForm(QStringLiteral("selEditor")) {}

  bool toolbar = true, statusbar = true;
  int labelsColWidth = 51;

 protected:
  void addMembers(QJsonObject& object) const override;
};

class SetOutputIndex : public SetForm {
  Q_OBJECT

 public:
  SetOutputIndex() : SetForm(QStringLiteral("outputIndex")) {}

  bool toolbar = true, statusbar = true;
  int treeViewWidth = 211;

 protected:
  void addMembers(QJsonObject& object) const override;
};

// The group's name is "exprBlder", not the class name; look for that key in the snapshot.
class SetExpBuilder : public SetForm {
  Q_OBJECT

 public:
  SetExpBuilder() : SetForm(QStringLiteral("exprBlder")) {}

  int lb1 = 137, lb2 = 146, exprBlderShowType = 1;
  bool sort = true;

 protected:
  void addMembers(QJsonObject& object) const override;
};

class SetSampleError : public SetBasis {
  Q_OBJECT

 public:
  SetSampleError() { name = QStringLiteral("sampleError"); }
  QJsonObject toJson() const override;

  bool showTable = true, showVariance = true, showStdDev = true, showCV = true;
};

// Holds a single number that starts at 1; VorSystem keeps the tipOfTheDay switches, so the two
// groups are separate in the snapshot.
class SetProcessChoice : public SetBasis {
  Q_OBJECT

 public:
  SetProcessChoice() { name = QStringLiteral("processChoice"); }
  QJsonObject toJson() const override { return {{"tipOfTheDayLast", tipOfTheDayLast}}; }

  int tipOfTheDayLast = 1;
};

class MapGeneral : public SetBasis {
  Q_OBJECT

 public:
  MapGeneral() { name = QStringLiteral("mapGeneral"); }
  QJsonObject toJson() const override;

  int mapUnits = 3;
  // Colors in this form are text with three numbers joined by dots; other color members, such as
  // labelFontColor in MapLeyend, are plain integers.
  QString backgroundColor = QStringLiteral("255.255.255");
};

class MapLeyend : public SetBasis {
  Q_OBJECT

 public:
  MapLeyend() { name = QStringLiteral("mapLeyend"); }
  QJsonObject toJson() const override;

  // Three members describe the placement: this switch, the coordinates and a standard position
  // number. All three are written, whatever the switch says.
  bool positionPersonality = false;
  Position positionCoodinates;
  int positionStandard = 0;
  QString backgroundColor = QStringLiteral("246.246.246"), outlineColor = QStringLiteral("0.0.0");
  bool visible = true;
  Font label;
  int labelFontColor = 8, labelOutlineColor = 10;
};

class MapScaleBar : public SetBasis {
  Q_OBJECT

 public:
  MapScaleBar() { name = QStringLiteral("mapScaleBar"); }
  QJsonObject toJson() const override;

  bool positionPersonality = false;
  Position positionCoordinates;
  int positionStandard = 0;
  QString colorColor = QStringLiteral("120.120.120"), alternateColor = QStringLiteral("200.200.200"),
          imageColor = QStringLiteral("50.100.128"), outlineColor = QStringLiteral("150.100.128");
  int intervals = 10, units = 3;
  // Hidden by default, as are the reference map and the logo, while MapLeyend and MapNorthArrow
  // start visible.
  bool visible = false;
};

class MapReference : public SetBasis {
  Q_OBJECT

 public:
  // The name is "mapReferenceMap", as the member in SetMapProperties is called, and not the class
  // name.
  MapReference() { name = QStringLiteral("mapReferenceMap"); }
  QJsonObject toJson() const override;

  QString backgroundColor = QStringLiteral("255.255.255"), outlineColor = QStringLiteral("0.0.0");
  bool visible = false;
};

class MapNorthArrow : public SetBasis {
  Q_OBJECT

 public:
  MapNorthArrow() { name = QStringLiteral("mapNorthArrow"); }
  QJsonObject toJson() const override { return {{"position", position.toJson()}, {"visible", visible}}; }

  // Unlike the legend, the scale bar and the logo, the arrow has only coordinates, written under
  // the shorter key "position".
  Position position;
  bool visible = true;
};

class MapLogo : public SetBasis {
  Q_OBJECT

 public:
  MapLogo() { name = QStringLiteral("mapLogo"); }
  QJsonObject toJson() const override;

  bool positionPersonality = false;
  Position positionCoordinates;
  QString imageFile;
  bool visible = false;
};

// Collects the map groups into one object. Its parts are values, not pointers, so no part can be
// missing when toJson runs.
class SetMapProperties : public SetBasis {
  Q_OBJECT

 public:
  SetMapProperties() { name = QStringLiteral("mapProperties"); }
  QJsonObject toJson() const override;

  MapGeneral mapGeneral;
  Font mapText;
  MapLeyend mapLeyend;
  MapScaleBar mapScaleBar;
  MapReference mapReferenceMap;
  MapNorthArrow mapNorthArrow;
  MapLogo mapLogo;
};

// One per program editor; not part of the settings files.
class QModelEditor : public QObject {
  Q_OBJECT

 public:
  QString name;
  int number = 1;
};
