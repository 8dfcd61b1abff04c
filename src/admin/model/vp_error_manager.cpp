/*
 * Turns an error code, a class name and an optional message into one readable description. The
 * constructors compose it once through errorText, which asks codeText for the catalogue wording,
 * and keep the UTF-8 bytes for what(). Codes 1 and 2 have no catalogue row, because errorText
 * shows the caller's message in place of a catalogue text for them.
 */
#include "model/vp_error_manager.h"

#include <QDebug>

#include "model/format_message.h"
#include "model/model_logging.h"

namespace {

// The key and the default text go to formatMessage together. Both are read as Latin-1, so
// characters beyond ASCII written in UTF-8 would come out garbled.
struct CatalogueEntry {
  int code;
  const char* key;
  const char* text;
};

constexpr CatalogueEntry kCatalogue[] = {
    {4, "ErrorManager.ErrorMessage.DivByZero", "Division by Zero"},
    {7, "ErrorManager.ErrorMessage.BadSelectionFile", "Selection code not found"},
    {11, "ErrorManager.ErrorMessage.FileNameEmpty", "File name empty"},
    {13, "ErrorManager.ErrorMessage.FileNotFound", "File not found"},
    {14, "ErrorManager.ErrorMessage.FileNotLoad", "Could not load from file"},
    {15, "ErrorManager.ErrorMessage.FileNotOpen", "Could not open file"},
    {16, "ErrorManager.ErrorMessage.FileBusy", "Cannot Save file. It may probably be busy"},
    {17, "ErrorManager.ErrorMessage.FileNotASCII", "Incorrect file format. It must be ASCII"},
    {18, "ErrorManager.ErrorMessage.FileNotDelBak", "Cannot Delete backup file"},
    {19, "ErrorManager.ErrorMessage.FileReadLine", "Could not read line from file"},
    {20, "ErrorManager.ErrorMessage.FileInvalidHeader", "Invalid header from file"},
    {22, "ErrorManager.ErrorMessage.FileUnknowError", "Cannot Create file. Unknow error"},
    {31, "ErrorManager.ErrorMessage.DirNotFound", "Directory not found"},
    {40, "ErrorManager.ErrorMessage.IncludeNotCheck", "Error in check includes"},
    {41, "ErrorManager.ErrorMessage.IncludeNotFound", "Include not found"},
    {101, "ErrorManager.ErrorMessage.PointerNULL", "System Error. Parameter Invalid ( NULL )"},
    {102, "ErrorManager.ErrorMessage.FeatureNotSupported", "System Error. Feature not supported"},
    {103, "ErrorManager.ErrorMessage.ToDouble", "System Error. Problem converting to integer or real value"},
    {104, "ErrorManager.ErrorMessage.SerializeOut", "System Error. Problem serializing out"},
    {105, "ErrorManager.ErrorMessage.AlreadyRegister", "System Error. Already Register"},
    {106, "ErrorManager.ErrorMessage.RegLoaderNotInit", "System Error. Register Loader not initialized"},
    {107, "ErrorManager.ErrorMessage.RegLoaderNotReg", "System Error. Format not registered"},
    {108, "ErrorManager.ErrorMessage.ParentNULL", "System Error. Maybe Parent NULL"},
    {212, "ErrorManager.ErrorMessage.SectionNameEmpty", "Section name empty"},
    {213, "ErrorManager.ErrorMessage.SectionExists", "Section alredy exists"},
    {216, "ErrorManager.ErrorMessage.ItemNotFound", "Item not found"},
    {221, "ErrorManager.ErrorMessage.InvalidRecType", "Invalid Record Type"},
    {222, "ErrorManager.ErrorMessage.InvalidVarType", "Invalid Variable Type"},
    {223, "ErrorManager.ErrorMessage.InvalidVarLabel", "Invalid Variable Label"},
    {224, "ErrorManager.ErrorMessage.InvalidNumMV", "Invalid Number of Missing Values"},
    {231, "ErrorManager.ErrorMessage.SelectionNotFound", "Selection not found"},
    {242, "ErrorManager.ErrorMessage.InvalidContents", "Invalid contents in line"},
    {243, "ErrorManager.ErrorMessage.InvalidVariableInfo", "Missing variable information"},
};

// Used for codes without a row, including 1 and 2 when they come without a message.
constexpr CatalogueEntry kUnknown = {0, "ErrorManager.ErrorMessage.ErrorUnknow", "Unknow or not set error"};

const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

// errorText reads the other members while what_ is being initialized, so what_ must stay declared
// after them in the class; members are initialized in declaration order, whatever the order
// written here.
VpErrorManager::VpErrorManager(const QString& className, int code, const QString& message)
    : code_(code), className_(className), message_(message), what_(errorText().toUtf8()) {
  qCDebug(lcAdminModel).noquote() << errorText();
}

// message_ is left empty, so the description ends with the catalogue text and has no bracketed
// part.
VpErrorManager::VpErrorManager(const QString& className, int code)
    : code_(code), className_(className), what_(errorText().toUtf8()) {}

VpErrorManager::~VpErrorManager() = default;

// The pointer refers to bytes held by this object and is valid only until the object is deleted.
// Nothing is composed here, which suits noexcept.
const char* VpErrorManager::what() const noexcept { return what_.constData(); }

QString VpErrorManager::codeText() const {
  const CatalogueEntry* entry = &kUnknown;
  // The search runs through the whole table without stopping, so if a code were listed twice the
  // later row would win.
  for (const CatalogueEntry& row : kCatalogue) {
    if (row.code == code_) entry = &row;
  }
  return formatMessage(QString::fromLatin1(entry->key), QString::fromLatin1(entry->text));
}

// With the default texts, class "X", code 13 and message "a.txt" give "Class : X", "Error : 13",
// an empty line, "Message : File not found" and "[a.txt ]".
QString VpErrorManager::errorText() const {
  const bool hasMessage = !message_.isEmpty();
  // Both special codes need a message; without one they fall through to the full layout.
  if (hasMessage && code_ == 2) return message_;
  QString text = QStringLiteral("Class : ") + className_ + kLineBreak;
  text += QStringLiteral("Error : ") + QString::number(code_) + kLineBreak;
  text += kLineBreak + formatMessage(QStringLiteral("ErrorManager.ErrorMessage.Message"), QStringLiteral("Message")) +
          QStringLiteral(" : ");
  // Code 1 puts the caller's message where the catalogue text would stand and ends with a line
  // break, which the other layouts do not add.
  if (hasMessage && code_ == 1) return text + message_ + kLineBreak;
  text += codeText();
  if (hasMessage) text += kLineBreak + QStringLiteral("[") + message_ + QStringLiteral(" ]");
  return text;
}
