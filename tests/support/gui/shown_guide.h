#pragma once

// The guide a Help command showed: the program's one documentation window, its file checked.
// Header only.

#include <QApplication>
#include <QWidget>
#include <QtTest/QtTest>

#include "help/documentation_window.h"

namespace vortest::gui {

// The open documentation window, or null when none is open.
inline DocumentationWindow* shownDocumentationWindow() {
  DocumentationWindow* shown = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<DocumentationWindow*>(widget)) shown = window;
  }
  return shown;
}

// Fails the calling test unless the documentation window shows `guide` of the installed
// documentation; closes the window.
inline void expectGuideShownAndClose(const QString& guide) {
  DocumentationWindow* help = shownDocumentationWindow();
  QVERIFY(help != nullptr);
  QCOMPARE(help->currentFile(), vorxgui::documentationFolder() + "/" + guide);
  QVERIFY(help->close());
}

}  // namespace vortest::gui
