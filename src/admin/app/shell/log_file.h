#pragma once

// The administration tool's file log: switched off at start-up; when opened, every Qt message goes
// to it as one flushed line. It lives in the user's own folder (0700) and is opened without
// following a link planted in its place.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The log folder and file, computed without creating anything.
QString logFolder();
QString logFilePath();

// Computes the paths; opens the log only when `enabled`.
void initLogFile(bool enabled);
// Creates the folder, starts the file anew when it holds more than 2000 whole kilobytes, opens it
// for appending, installs the handler and writes the banner. False when nothing could be opened.
bool openLogFile(const QString& folder, const QString& file);

// "yyyy-MM-dd hh:mm:ss.zzz TAG category: text\n".
QString formatLogLine(const QDateTime& when, QtMsgType type, const QString& category, const QString& text);
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
