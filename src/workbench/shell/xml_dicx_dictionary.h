#pragma once

// The check a .dicx dictionary passes before it is opened: the document conforms to the
// dictionary schema and every data file it names is found, or the user chose to go without it.

#include <QList>
#include <QObject>
#include <QString>

#include "res/schemas/qrc_schema.h"
#include "xml_dicx_file_item.h"

class QFile;
class QWidget;

// The schema every .dicx dictionary is checked against.
inline constexpr char kDicxSchemaUrl[] = "qrc:/schemas/vor7dicwip.xsd";

class XmlDicxDictionary : public QObject {
  Q_OBJECT

 public:
  // The dictionary window passes kDicxSchemaUrl.
  XmlDicxDictionary(QWidget* window, const QString& schemaUrl, const QString& dictionaryPath);

  // True when the dictionary may be opened: schema-valid, with every data file found or answered
  // No ("open without it"). Yes (locating is not offered) and Cancel refuse it.
  bool checkFiles();

  const QrcSchema& schema() const { return schema_; }
  // Why the last check found the document out of schema; empty when it conformed or was not read.
  const QString& schemaError() const { return schemaError_; }
  // A new file object on the dictionary, owned by the caller.
  QFile* file() const;
  // The entries of the last check, in document order.
  const QList<XmlDicxFileItem>& items() const { return items_; }

 private:
  bool scan(const QByteArray& document);

  QWidget* window_;
  QrcSchema schema_;
  QString path_;
  QString schemaError_;
  QList<XmlDicxFileItem> items_;
};
