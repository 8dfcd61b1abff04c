/*
 * Turns the command line into StartArguments and later acts on them. Reading may end the process;
 * opening is queued on the event loop, where the file is opened first and the program then quits
 * if asked, with an exit status that tells whether the file opened.
 */
#include "start_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorxgui {

StartArguments readStartArguments(const QCoreApplication& app, const QString& fileDescription) {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption quit(QStringLiteral("quit-after-start"),
                                QStringLiteral("Quit as soon as the window is shown and the file is open."));
  parser.addOption(quit);
  parser.addPositionalArgument(QStringLiteral("file"), fileDescription, QStringLiteral("[file]"));
  // Help, version and unknown options end the process inside this call, so the code below sees
  // accepted options only.
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fprintf(stderr, "%s: one file at the most, %lld given\n\n%s", qPrintable(app.applicationName()),
                 static_cast<long long>(files.size()), qPrintable(parser.helpText()));
    std::exit(1);
  }
  StartArguments arguments;
  arguments.quitAfterStart = parser.isSet(quit);
  // Resolved against the working folder now, so a later change of that folder does not change
  // which file is meant.
  if (!files.isEmpty()) arguments.file = QFileInfo(files.first()).absoluteFilePath();
  return arguments;
}

void openStartFile(const StartArguments& arguments, std::function<bool(const QString&)> open) {
  if (arguments.file.isEmpty() && !arguments.quitAfterStart) return;
  // Waits for the event loop, because QCoreApplication::exit has no effect before it runs. The
  // lambda owns its copies, since it outlives this call.
  QTimer::singleShot(0, QCoreApplication::instance(), [arguments, open = std::move(open)] {
    // Stays true without a file, so the start-up check alone ends with status 0.
    bool opened = true;
    if (!arguments.file.isEmpty()) {
      opened = open(arguments.file);
      if (!opened)
        std::fprintf(stderr, "%s: %s did not open\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(arguments.file));
    }
    if (arguments.quitAfterStart) QCoreApplication::exit(opened ? 0 : 1);
  });
}

}  // namespace vorxgui
