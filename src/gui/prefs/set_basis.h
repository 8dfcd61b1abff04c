#pragma once

// The base of the preference groups that make up the json snapshot, and the small shapes that
// several groups share (window position, font, recent-file list).

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// A group of related settings under its own JSON key; written afresh each time the snapshot is built.
class SetBasis : public QObject {
  Q_OBJECT

 public:
  virtual QJsonObject toJson() const = 0;

  QString name;
};

namespace State {
Q_NAMESPACE
enum state { NONE = 0, MINIMIZED = 1, MAXIMIZED = 2, NORMAL = 3 };
Q_ENUM_NS(state)
}  // namespace State

namespace Docked {
Q_NAMESPACE
enum docked { NONE = 0, TOP = 1, LEFT = 2, BOTTOM = 3, RIGHT = 4 };
Q_ENUM_NS(docked)
}  // namespace Docked

class Position : public SetBasis {
  Q_OBJECT

 public:
  Position();
  // Sizes travel as (height, width).
  void setSize(const QPair<int, int>& size);
  void setSize(int h, int w);
  QJsonObject toJson() const override;

  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  int state = State::NONE;
  int docked = Docked::NONE;
};

// A position written under a widget's own key as {"position": ...}.
class SetWidgetProperties : public Position {
  Q_OBJECT

 public:
  explicit SetWidgetProperties(const QString& key);
  QJsonObject toJson() const override;
  QString groupKey() const { return key_; }

 private:
  QString key_;
};

class LastFiles : public SetBasis {
  Q_OBJECT

 public:
  LastFiles();
  void setFiles(const QStringList& paths) { files_ = paths; }
  // Only the array form is ever written.
  QJsonObject toJson() const override { return {}; }
  // One {"location": path} per path, with "/" separators.
  QJsonArray toJsonArray() const;

 private:
  QStringList files_;
};

class Attribute : public SetBasis {
  Q_OBJECT

 public:
  Attribute();
  QJsonObject toJson() const override;

  bool fsBold = false;
  bool fsItalic = false;
  bool fsUnderline = false;
  bool fsStrikeOut = false;
  QString color;
  QString background;
};

class Font : public SetBasis {
  Q_OBJECT

 public:
  Font();
  void setFontName(const QString& fontName) { fontName_ = fontName; }
  void setSize(int size) { size_ = size; }
  QJsonObject toJson() const override;

 private:
  QString fontName_ = QStringLiteral("Arial");
  int size_ = 8;
  Attribute attrib_;
};

// A font group written as {"font": ...} under a key of its own.
class SetVor : public Font {
  Q_OBJECT

 public:
  virtual QString groupKey() const = 0;

 protected:
  QString key_;
};

class VorPrint : public SetVor {
  Q_OBJECT

 public:
  VorPrint();
  QJsonObject toJson() const override;
  QString groupKey() const override { return key_; }
};

class VorScreen : public SetVor {
  Q_OBJECT

 public:
  VorScreen();
  QJsonObject toJson() const override;
  QString groupKey() const override { return key_; }
};

class VorEdit : public VorPrint {
  Q_OBJECT

 public:
  VorEdit();
};

class VorFixed : public VorPrint {
  Q_OBJECT

 public:
  VorFixed();
};

class VorPrintFoot : public VorPrint {
  Q_OBJECT

 public:
  VorPrintFoot();
};

class VorPrintHeader : public VorPrint {
  Q_OBJECT

 public:
  VorPrintHeader();
};
