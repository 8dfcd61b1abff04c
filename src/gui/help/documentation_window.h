#pragma once

// The installed documentation, shown in a window of the program: the program's user guide and the
// README it links to, Markdown files of share/doc/vortab beside the program's bin folder.

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace vorxgui {

// The folder of the documentation: share/doc/vortab beside the folder of the running program, in
// a build tree as in an installation.
QString documentationFolder();

// Shows the guide (a file name of that folder) in the documentation window, opened once per
// program and raised when it is open already. When the guide is missing, says where it was looked
// for and opens nothing (null).
QWidget* openDocumentation(const QString& guide);

// Help whose address a setting may name: that address when the setting holds one, else the guide
// in the documentation window.
void openHelp(const QString& configuredAddress, const QString& guide);

}  // namespace vorxgui

class DocumentationWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DocumentationWindow(QWidget* parent = nullptr);

  // Shows a Markdown file of the documentation folder; false when it cannot be read.
  bool showFile(const QString& path);
  QString currentFile() const;
  QTextBrowser* browser() const { return browser_; }

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void on_link(const QUrl& url);

 private:
  void retranslate();

  QTextBrowser* browser_;
  QPushButton* back_;
};
