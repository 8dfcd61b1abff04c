/*
 * Holds preference values as plain public fields with built-in defaults and turns each group into
 * a QJsonObject through toJson. Groups without a window position derive straight from SetBasis and
 * override toJson themselves. Window groups derive from SetForm, hand their key to its constructor
 * and supply their own fields through the addMembers hook; those without extra fields inherit its
 * empty body. The fields have no setters, so writing one runs no code of the group.
 */
#pragma once

// The preference groups that both programs write into their json snapshots.

#include "prefs/set_basis.h"

// A window or panel group: a "position" object and the members of the group.
class SetForm : public SetBasis {
  Q_OBJECT

 public:
  explicit SetForm(const QString& key);
  QJsonObject toJson() const override;

  Position position;

 protected:
  // The members after the position.
  virtual void addMembers(QJsonObject&) const {}
};

class DictFind : public SetBasis {
  Q_OBJECT

 public:
  DictFind();
  QJsonObject toJson() const override;

  // Plain members and not Q_PROPERTY entries, so Qt's meta-object cannot list them: a new option
  // also needs its own line in toJson to be written.
  bool matchCase = false, matchWord = false, accent = false, all = false, names = false, labels = false,
       alias = false, groups = false, categories = false, documentation = false;
  int origin = 0;
  QString text;
};

class SetDictionary : public SetForm {
  Q_OBJECT

 public:
  SetDictionary();

  QString presentation = QStringLiteral("VERTICAL");
  QString presentationNamesLabels = QStringLiteral("NAMES");
  // The two width arrays differ in length, five here and seven in colWidthAlt, so indexes 5 and 6
  // exist only in the Alt array.
  int colWidth[5] = {121, 291, 60, 60, 120};
  int colIndex = 4;
  int treeSize = 349;
  // Held by value, so it is built and destroyed with the dictionary group. It must not be given a
  // QObject parent, which would try to delete it a second time.
  DictFind dictFind;
  bool sortOrder = false;
  int hidden = 0;
  bool presentationAlt = true;
  int colWidthAlt[7] = {63, 63, 125, 250, 63, 63, 63};
  int colIndexAlt = 0;
  bool sortOrderAlt = true;
  LastFiles lastFiles;

 protected:
  void addMembers(QJsonObject& object) const override;
};

class SetMainForm : public SetForm {
  Q_OBJECT

 public:
  SetMainForm() : SetForm(QStringLiteral("mainForm")) {}
};

class SetProgressForm : public SetForm {
  Q_OBJECT

 public:
  SetProgressForm() : SetForm(QStringLiteral("progressForm")) {}
};

class SetReportForm : public SetForm {
  Q_OBJECT

 public:
  SetReportForm() : SetForm(QStringLiteral("reportForm")) {}
};

class SetProjectForm : public SetForm {
  Q_OBJECT

 public:
  SetProjectForm() : SetForm(QStringLiteral("projectForm")) {}

  int programColWidth = 154, selectionColWidth = 154, mapColWidth = 154, universeColWidth = 154,
      documentationColWidth = 154, tableStyleColWidth = 154, graphStyleColWidth = 154;

 protected:
  void addMembers(QJsonObject& object) const override;
};

class SetDataProperties : public SetForm {
  Q_OBJECT

 public:
  SetDataProperties();

  int sortColumn = 0, colWidth0 = 0, colWidth1 = 0, colWidth2 = 0;

 protected:
  void addMembers(QJsonObject& object) const override;
};

class SetMiniPreferences : public SetForm {
  Q_OBJECT

 public:
  SetMiniPreferences() : SetForm(QStringLiteral("miniPreferences")) {}

  QString workDir;

 protected:
  // An unset workDir is still inserted, as an empty string, so the key is present in the object
  // either way.
  void addMembers(QJsonObject& object) const override { object.insert("workDir", workDir); }
};

class SetTablePresentation : public SetBasis {
  Q_OBJECT

 public:
  // Sets the inherited name in the body, since the key is not passed to a base constructor as the
  // SetForm groups do.
  SetTablePresentation() { name = QStringLiteral("tablePresentation"); }
  QJsonObject toJson() const override;

  bool areabreak = false, totalFirst = false, zero = false, attribsFirst = false, formatTuple = false;
  int limitSIDRAInMemory = 100;
  bool codesAndLabels = false;
};

class SetTableOmission : public SetBasis {
  Q_OBJECT

 public:
  SetTableOmission() { name = QStringLiteral("tableOmission"); }
  QJsonObject toJson() const override;

  bool omitLastLabel = false, omitMissing = false, omitNotApp = false, omitSummary = false, omitTitle = false;
};

// Colours are "R.G.B" texts or colour words.
class Graph : public SetBasis {
  Q_OBJECT

 public:
  Graph() { name = QStringLiteral("graph"); }
  QJsonObject toJson() const override;

  int graphColorScheme = 0, graph3d = 1, graphSort = 0;
  // Kept as text exactly as assigned, with no parsing here, so a reader must handle both notations
  // among these defaults: "255.255.128" and "GREEN".
  QString graphColorMin = QStringLiteral("255.255.128"), graphColorMax = QStringLiteral("GREEN"),
          graphColorSingle = QStringLiteral("GREEN"), graphColorLeft = QStringLiteral("BLUE"),
          graphColorRight = QStringLiteral("RED"), graphColorBackground = QStringLiteral("WHITE");
  int graphDefaultFrequency = 0, graphDefaultCrosstabs = 0, graphDefaultArealist = 0, graphExplode = 20,
      graphLimitColors = 16, graphLabelsLimit = 7, graphBarWidthPct = 70, graphPointerStyle = 2, graphBarStyle = 0,
      graphMultibarStyle = 0;
  bool automatic = false;
  QString graphColorOuterBground = QStringLiteral("240.240.240");
};
