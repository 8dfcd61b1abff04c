#pragma once

// What the opening tests share: the workbench's settings start-up, files written into a scratch
// folder, and message boxes expected from the scripted prompter.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "settings_resources.h"
#include "workbench_settings.h"

namespace vortest::gui {

inline void startShellSettings() {
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
}

// Writes `bytes` to `path`, making its folder.
inline QString writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
  return path;
}

inline QString readFileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QString writeJson(const QString& path, const QJsonObject& object) {
  return writeFile(path, QJsonDocument(object).toJson());
}

// A complete JSON project naming `dictionary`, with its work folder `workDir`.
inline QString writeProject(const QString& path, const QString& dictionary, const QString& workDir) {
  return writeJson(path, QJsonObject{{"typeFile", "project"},
                                     {"namePrj", "P"},
                                     {"created", "20260101"},
                                     {"workDir", workDir},
                                     {"resultDir", workDir},
                                     {"dictionaries", QJsonArray{QJsonObject{{"location", dictionary}}}}});
}

// The next prompt is a box of `title` with `text`; it is answered with Ok.
inline void expectBox(const QString& title, const QString& text) {
  prompter().answer(QMessageBox::Ok, [title, text](const RecordedPrompt& prompt) {
    QCOMPARE(prompt.kind, QStringLiteral("message"));
    QCOMPARE(prompt.title, title);
    QCOMPARE(prompt.text, text);
  });
}

inline void expectError(const QString& text) { expectBox("Error", text); }

// "title: text" of every message box shown so far.
inline QStringList shownBoxes() {
  QStringList boxes;
  for (const RecordedPrompt& prompt : prompter().prompts())
    if (prompt.kind == "message") boxes << prompt.title + ": " + prompt.text;
  return boxes;
}

}  // namespace vortest::gui
