/*
 * Reads and writes the small JSON files that keep a conversion's input and output paths. load()
 * asks for a file and passes its bytes to read(), which checks them and fills the caller's two
 * paths; save() asks for a name and stores what write() produces. The type text is shared by both
 * directions, so a file written here passes the check in read(). Refusals are shown as plain
 * messages and exceptions as errors, so callers need no handling of their own for these.
 */
#include "dicx_scheme_file.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

#include "admin_logging.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "tool_window_support.h"

namespace {

// Stored in the scheme files themselves: with another value, files saved earlier would be refused.
const QString kType = QStringLiteral("configDicXToVxdb");

void showPlain(const QString& text) {
  PromptMessage message;
  message.text = text;
  uiPrompter().message(message);
}

// Keeps the file's folder, not its name, as the default directory in the preferences.
void rememberFolder(const QString& file) {
  Preferences* preferences = Preferences::instance();
  preferences->setLastDirectoryDefault(QFileInfo(file).absolutePath());
  preferences->clearFirstTimeUse();
}

}  // namespace

QString DicxSchemeFile::read(const QByteArray& bytes, QString& input, QString& output) {
  // The detour through QString replaces invalid UTF-8 sequences, so the parser is given
  // well-formed UTF-8.
  const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8());
  QString refusal;
  if (document.isNull())
    refusal = tr("Failed to create JSON doc.");
  else if (!document.isObject())
    refusal = tr("JSON is not an object.");
  else if (document.object().isEmpty())
    refusal = tr("JSON object is empty.");
  // The paths are touched only after all checks, so a refused file leaves both as they were.
  if (!refusal.isEmpty()) {
    qCDebug(lcAdminConversions).noquote() << refusal;
    return refusal;
  }
  const QJsonObject scheme = document.object();
  if (!scheme.contains("type")) return tr("The file does not correspond to a config DadAToJson");
  // Spaces around the type are ignored, but upper and lower case must match.
  if (scheme.value("type").toVariant().toString().trimmed() != kType)
    return tr("The file does not correspond to a config configDicXToVxdb");
  const QJsonValue files = scheme.value("files");
  // A scheme without a "files" object is still accepted and changes neither path.
  if (files.isObject()) {
    const QJsonObject paths = files.toObject();
    if (paths.contains("inputFile")) input = paths.value("inputFile").toVariant().toString();
    if (paths.contains("outputFile")) output = paths.value("outputFile").toVariant().toString();
  }
  return QString();
}

QByteArray DicxSchemeFile::write(const QString& input, const QString& output) {
  const QJsonObject scheme{{"files", QJsonObject{{"inputFile", input}, {"outputFile", output}}}, {"type", kType}};
  return QJsonDocument(scheme).toJson(QJsonDocument::Indented);
}

bool DicxSchemeFile::load(QWidget* parent, QString& input, QString& output) {
  try {
    const QString fileName =
        tooldb::selectOpenFile(parent, tr("Open file Convert DadAToJson"), fileFilter(tr("Project (*.json);;")));
    if (fileName.isEmpty()) return false;
    rememberFolder(fileName);
    QFile file(fileName);
    // A file that cannot be opened gives empty bytes, which read() refuses with "Failed to create
    // JSON doc."
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QString refusal = read(bytes, input, output);
    if (refusal.isEmpty()) return true;
    showPlain(refusal);
    return false;
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
    return false;
  }
}

void DicxSchemeFile::save(QWidget* parent, const QString& input, const QString& output) {
  try {
    const QString fileName =
        tooldb::selectSaveFile(parent, tr("Save Config DicxToVxdb"), fileFilter(tr("Vxdb Files (*.json)")));
    if (fileName.isEmpty()) {
      showPlain(tr("Error saving json file"));
      return;
    }
    qCDebug(lcAdminConversions).noquote() << "this->ui->inputFileEdit->toolTip()---->" << input;
    qCDebug(lcAdminConversions).noquote() << "this->ui->outputFileEdit->toolTip()--->" << output;
    if (!UtilFile::replaceFile(fileName, write(input, output))) {
      showPlain(tr("Error saving json file"));
      return;
    }
    // The folder is remembered only once the file is written, whereas load() does so before it
    // reads.
    rememberFolder(fileName);
    UtilForms::showInfoMessage(tr("Schema saved"));
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}
