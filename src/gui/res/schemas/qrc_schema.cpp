/*
 * Compiles an XML Schema from a Qt resource once, in the constructor, and checks documents against
 * it with libxml2. A load that fails at any step leaves parsed_ null, which isValid reports and
 * validate turns into an error. validateFile passes a file's bytes to validate, which parses them,
 * refuses a document type declaration and then runs the schema, stopping at the first stage that
 * fails.
 */
#include "qrc_schema.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <QFile>
#include <QUrl>
#include <limits>

namespace {

// No network, no DTD loading, no entity substitution; problems go to our handler, not stderr.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// libxml2 2.9 passes a non-const error; later versions a const one.
template <typename Error>
void keepFirstError(void* user, Error* error) {
  auto* first = static_cast<QString*>(user);
  // Once the string holds text, later errors are dropped, so a follow-on error cannot replace the
  // first.
  if (first == nullptr || error == nullptr || !first->isEmpty()) return;
  *first = QString::fromUtf8(error->message != nullptr ? error->message : "").trimmed();
  if (error->line > 0) *first = QStringLiteral("%1:%2").arg(error->line).arg(*first);
}

void setError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

struct QrcSchema::Parsed {
  xmlSchemaPtr schema = nullptr;
  ~Parsed() {
    if (schema != nullptr) xmlSchemaFree(schema);
  }
};

QrcSchema::QrcSchema(const QString& url) {
  const QUrl address(url);
  if (address.scheme() != QLatin1String("qrc")) return;
  // "qrc:/a/b.xsd" has the path "/a/b.xsd" and becomes ":/a/b.xsd", the form QFile opens.
  QFile resource(":" + address.path());
  if (!resource.open(QIODevice::ReadOnly)) return;
  const QByteArray text = resource.readAll();
  if (text.size() > std::numeric_limits<int>::max()) return;
  // The context points into text instead of copying it, so text must live until xmlSchemaParse
  // returns.
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(text.constData(), static_cast<int>(text.size()));
  if (parser == nullptr) return;
  QString ignored;
  xmlSchemaSetParserStructuredErrors(parser, keepFirstError, &ignored);
  xmlSchemaPtr schema = xmlSchemaParse(parser);
  xmlSchemaFreeParserCtxt(parser);
  if (schema == nullptr) return;
  parsed_ = std::make_unique<Parsed>();
  parsed_->schema = schema;
}

// Defaulted here because unique_ptr can delete Parsed only where that type is complete.
QrcSchema::~QrcSchema() = default;

bool QrcSchema::isValid() const { return parsed_ != nullptr; }

bool QrcSchema::validate(const QByteArray& document, const QString& documentUrl, QString* error) const {
  if (!isValid()) {
    setError(error, QStringLiteral("no schema"));
    return false;
  }
  if (document.size() > std::numeric_limits<int>::max()) {
    setError(error, QStringLiteral("document too large"));
    return false;
  }
  const QByteArray url = documentUrl.toUtf8();
  xmlDocPtr parsed = xmlReadMemory(document.constData(), static_cast<int>(document.size()), url.constData(), nullptr,
                                   kParseOptions);
  if (parsed == nullptr) {
    const xmlError* last = xmlGetLastError();
    setError(error, QString::fromUtf8(last != nullptr && last->message != nullptr ? last->message : "not XML")
                        .trimmed());
    return false;
  }
  // Frees the document on each return below.
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> guard(parsed, xmlFreeDoc);
  if (parsed->intSubset != nullptr || parsed->extSubset != nullptr) {
    setError(error, QStringLiteral("a document type declaration is not accepted"));
    return false;
  }
  xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(parsed_->schema);
  if (validation == nullptr) {
    setError(error, QStringLiteral("no validation context"));
    return false;
  }
  QString first;
  xmlSchemaSetValidStructuredErrors(validation, keepFirstError, &first);
  // Zero means valid; a positive code is a violation and -1 an internal failure, and both count as
  // not conforming.
  const int result = xmlSchemaValidateDoc(validation, parsed);
  xmlSchemaFreeValidCtxt(validation);
  if (result != 0) setError(error, first.isEmpty() ? QStringLiteral("invalid document") : first);
  return result == 0;
}

bool QrcSchema::validateFile(const QString& path, QString* error) const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    setError(error, file.errorString());
    return false;
  }
  return validate(file.readAll(), QUrl::fromLocalFile(path).toString(), error);
}
