/*
 * Declares groups that follow one pattern: the constructor sets the inherited name, toJson()
 * builds the object, and the caller inserts that object under the name. An object is ready for
 * writing as soon as it is constructed. VorSystem holds its nested groups as members, while
 * AdminChoice creates its own during toJson().
 */
#pragma once

// The administration tool's own preference groups of its settings document. Each is built afresh
// for every write; only Directories and VorSystem take live values from the preferences, every
// other member is a fixed default that the tool writes and never reads back.

#include <QJsonObject>
#include <QString>

#include "prefs/set_basis.h"

// Holds one folder for each kind of data. The setters change only this object; they neither check
// the folder nor touch the stored preferences.
class Directories : public SetBasis {
  Q_OBJECT

 public:
  Directories();
  void setDefaultDirectory(const QString& folder) { default_ = folder; }
  void setCspro(const QString& folder) { cspro_ = folder; }
  void setCsv(const QString& folder) { csv_ = folder; }
  void setSpss(const QString& folder) { spss_ = folder; }
  void setStata(const QString& folder) { stata_ = folder; }
  void setDat(const QString& folder) { dat_ = folder; }
  void setLookup(const QString& folder) { lookup_ = folder; }
  QJsonObject toJson() const override;

 private:
  QString default_, cspro_, csv_, spss_, stata_, dat_, lookup_;
};

// Owns its nested groups by value, so constructing it creates the full set.
class VorSystem : public SetBasis {
  Q_OBJECT

 public:
  VorSystem();
  QJsonObject toJson() const override;

 private:
  VorScreen screen_;
  VorPrint print_;
  VorPrintHeader printHeader_;
  VorPrintFoot printFoot_;
  VorFixed fixed_;
  VorEdit edit_;
  // The constructor replaces this initial value, like that of maxLastFiles_, with the one from the
  // preferences.
  bool firstTimeUse_ = true;
  QString language_;
  int maxLastFiles_ = 10;
  LastFiles lastFiles_;
  Directories directories_;
};

// Has no data members: the name and the constants in toJson() are the whole group. The classes
// below are built the same way.
class AdminColorScheme : public SetBasis {
  Q_OBJECT

 public:
  AdminColorScheme() { name = QStringLiteral("adminColorScheme"); }
  QJsonObject toJson() const override;
};

class AdminBeforeAfter : public SetBasis {
  Q_OBJECT

 public:
  AdminBeforeAfter() { name = QStringLiteral("adminBeforeAfter"); }
  QJsonObject toJson() const override;
};

class AdminBitCompression : public SetBasis {
  Q_OBJECT

 public:
  AdminBitCompression() { name = QStringLiteral("adminBitCompression"); }
  QJsonObject toJson() const override;
};

class AdminCompareBases : public SetBasis {
  Q_OBJECT

 public:
  AdminCompareBases() { name = QStringLiteral("adminCompareBases"); }
  QJsonObject toJson() const override;
};

// Its record type, concat and sort parts are nested objects without classes of their own.
class AdminPrepareFiles : public SetBasis {
  Q_OBJECT

 public:
  AdminPrepareFiles() { name = QStringLiteral("adminPrepareFiles"); }
  QJsonObject toJson() const override;
};

class AdminVorRegister : public SetBasis {
  Q_OBJECT

 public:
  AdminVorRegister() { name = QStringLiteral("adminVorRegister"); }
  QJsonObject toJson() const override;
};

// Container for the six groups above. A new one reaches the document only when it is added to the
// list in toJson().
class AdminChoice : public SetBasis {
  Q_OBJECT

 public:
  AdminChoice() { name = QStringLiteral("adminChoice"); }
  QJsonObject toJson() const override;
};

// Stands beside AdminChoice in the document, not inside it.
class CreateChoice : public SetBasis {
  Q_OBJECT

 public:
  CreateChoice() { name = QStringLiteral("createChoice"); }
  QJsonObject toJson() const override;
};
