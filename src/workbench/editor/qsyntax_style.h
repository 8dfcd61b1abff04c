#pragma once

// A colour scheme: style names ("Text", "Keyword", "Comment"...) mapped to character formats,
// read from a scheme's XML text.

#include <QMap>
#include <QObject>
#include <QString>
#include <QTextCharFormat>

class QSyntaxStyle : public QObject {
  Q_OBJECT

 public:
  explicit QSyntaxStyle(QObject* parent = nullptr);

  // True when the text parsed without XML error; styles read before an error stay.
  bool loadXml(const QString& xml);
  QString schemeName() const;
  // A copy of the style's format, or an empty format when the scheme has no such style.
  QTextCharFormat formatFor(const QString& styleName) const;
  bool isLoaded() const;

  // The process-wide default scheme (":/default_style.xml"), made on first call on the GUI thread
  // and read again on each call until it loaded.
  static QSyntaxStyle* builtinDefault();

 private:
  QString name;
  QMap<QString, QTextCharFormat> formats;
  bool loaded = false;
};
