/*
 * Tests whether a settings file holds a JSON object, renames it when it does not, and shows one
 * warning about it later. The test and the warning run at different times and share a process-wide
 * record: setAsideDamagedSettings fills it, the other two functions read it. The test has to come
 * first, because an empty file name in the record means that there is nothing to tell.
 */
#include "settings/damaged_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include "gui_logging.h"
#include "prompt/ui_prompter.h"

namespace {

struct DamagedSettings {
  QString file;
  QString aside;
  bool movedAside = false;
  bool told = false;
};

DamagedSettings& damaged() {
  static DamagedSettings state;
  return state;
}

}  // namespace

void setAsideDamagedSettings(const QString& path) {
  QFile file(path);
  // A file that is missing or cannot be opened is left in place and not recorded, so no warning
  // follows for it.
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  file.close();
  // Valid JSON is not enough: a file holding just [1] parses without error but is an array, so it
  // is set aside too. An empty file fails the parse.
  if (error.error == QJsonParseError::NoError && document.isObject()) return;

  DamagedSettings& state = damaged();
  // Both names are recorded before the move is tried, so that a failed move is told to the user as
  // well.
  state.file = path;
  state.aside = path + QStringLiteral(".damaged");
  // The newest damaged file is the one worth keeping: it holds the last settings the user had.
  if (QFile::exists(state.aside)) QFile::remove(state.aside);
  // QFile::rename does not overwrite, so this fails when an older copy is still there.
  state.movedAside = QFile::rename(path, state.aside);
  if (state.movedAside) {
    qCWarning(lcGuiSettings).noquote() << "The settings file" << path << "cannot be read:"
                                       << error.errorString() << "- kept as" << state.aside;
  } else {
    qCWarning(lcGuiSettings).noquote() << "The settings file" << path << "cannot be read:"
                                       << error.errorString() << "- and it cannot be moved to" << state.aside;
  }
}

QString damagedSettingsFile() { return damaged().file; }

void tellOfDamagedSettings(QWidget* parent) {
  DamagedSettings& state = damaged();
  if (state.file.isEmpty() || state.told) return;
  // Set before the prompt opens, so that a second call made while it is up returns at once.
  state.told = true;
  PromptMessage request;
  request.icon = QMessageBox::Warning;
  request.title = QCoreApplication::translate("DamagedSettings", "Settings");
  request.parent = parent;
  request.textFormat = Qt::PlainText;
  if (state.movedAside) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside the first path stays
    // as it is.
    request.text = QCoreApplication::translate("DamagedSettings",
                                               "The settings file %1 is damaged and could not be read. It was kept "
                                               "as %2, and the settings start again from their defaults.")
                       .arg(QDir::toNativeSeparators(state.file), QDir::toNativeSeparators(state.aside));
  } else {
    request.text = QCoreApplication::translate("DamagedSettings",
                                               "The settings file %1 is damaged and could not be read, nor moved "
                                               "to %2. The settings start from their defaults, and the next "
                                               "change of a setting replaces the file.")
                       .arg(QDir::toNativeSeparators(state.file), QDir::toNativeSeparators(state.aside));
  }
  uiPrompter().message(request);
}
