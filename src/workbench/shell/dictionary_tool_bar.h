#pragma once

// The Dictionary page: open a dictionary (with the recent ones under Open), save it, save it
// under a new name and print its report.

#include <QWidget>

class OpenDictionaryButtonMenu;
class QAction;
namespace tt {
class Page;
}

class DictionaryToolBar : public QWidget {
  Q_OBJECT

 public:
  DictionaryToolBar(tt::Page* page, bool enabled);

 signals:
  void readingDictionary(QString path, QString extension);
  void saveDictionary();
  void saveAsDictionary();
  void dictionaryFile(QString path);
  void printDictionary();

 public slots:
  void on_enableSaveButton(bool enabled);

 private slots:
  void on_dictionaryFile(const QString& path);
  void on_readingDictionary();
  void on_saveOpenDictionary();
  void on_saveAsOpenDictionary();
  void on_printDictionary();

 private:
  OpenDictionaryButtonMenu* menu_;
  QAction* open_;
  QAction* save_;
  QAction* saveAs_;
  QAction* databaseInfo_;
  QAction* report_;
};
