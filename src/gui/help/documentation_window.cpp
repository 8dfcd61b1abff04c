/*
 * Shows the installed guides in one reused window, or hands a configured address to uiPrompter().
 * openHelp chooses between the two; openDocumentation checks the file, finds or creates the window
 * and loads the guide through showFile. Clicked links arrive in on_link, which sends local
 * Markdown files back to showFile, while Back relies on the browser's own history.
 */
#include "documentation_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "forms/screen_fit.h"
#include "forms/util_forms.h"
#include "prompt/ui_prompter.h"

namespace vorxgui {

namespace {

// One window per program: Help raises it again rather than stacking copies.
QPointer<DocumentationWindow> openWindow;

}  // namespace

QString documentationFolder() {
  // VORX_DOC_DIR must be a string literal, as it is joined to "/../" at compile time. From
  // /opt/app/bin, cleanPath yields /opt/app/ followed by that folder.
  return QDir::cleanPath(QApplication::applicationDirPath() + "/../" VORX_DOC_DIR);
}

QWidget* openDocumentation(const QString& guide) {
  const QString path = QDir(documentationFolder()).filePath(guide);
  if (!QFileInfo(path).isReadable()) {
    UtilForms::showWarningMessage(
        QCoreApplication::translate("DocumentationWindow", "The documentation is not installed: %1 was not found.")
            .arg(QDir::toNativeSeparators(path)));
    return nullptr;
  }
  // Closing the window deletes it (WA_DeleteOnClose), which clears the QPointer, so the next call
  // builds a new one instead of using a dead pointer.
  if (openWindow.isNull()) openWindow = new DocumentationWindow();
  openWindow->showFile(path);
  openWindow->show();
  openWindow->raise();
  openWindow->activateWindow();
  return openWindow;
}

void openHelp(const QString& configuredAddress, const QString& guide) {
  if (configuredAddress.trimmed().isEmpty()) {
    openDocumentation(guide);
    return;
  }
  uiPrompter().openUrl(QUrl(configuredAddress.trimmed()));
}

}  // namespace vorxgui

DocumentationWindow::DocumentationWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)), back_(new QPushButton(this)) {
  setObjectName("documentationWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  browser_->setObjectName("documentationBrowser");
  back_->setObjectName("documentationBack");
  back_->setEnabled(false);
  // Links are followed here: the guides are Markdown, which the browser only reads as such when told.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &DocumentationWindow::on_link);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(800, 640);
  // Comes after resize, because it fits the size the window has now; it also arranges a second
  // fitting for the first showing.
  vorxgui::keepOnScreen(this);
  retranslate();
}

bool DocumentationWindow::showFile(const QString& path) {
  if (!QFileInfo(path).isReadable()) return false;
  // setSource also records the page in the history, so Back becomes available from the second page
  // on.
  browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
  return true;
}

QString DocumentationWindow::currentFile() const { return browser_->source().toLocalFile(); }

void DocumentationWindow::on_link(const QUrl& url) {
  // A relative link is read against the page shown: README.md clicked in /doc/guide.md gives
  // /doc/README.md. Local files without the .md ending are ignored.
  const QUrl target = browser_->source().resolved(url);
  if (target.isLocalFile()) {
    if (target.toLocalFile().endsWith(".md")) showFile(target.toLocalFile());
    return;
  }
  uiPrompter().openUrl(target);
}

void DocumentationWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void DocumentationWindow::retranslate() {
  setWindowTitle(tr("Help"));
  back_->setText(tr("Back"));
}
