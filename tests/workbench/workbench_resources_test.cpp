// The program's resources as main registers them: every icon, translation and resource file that a
// library of the workbench compiles in is found under its resource path.
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "workbench_resources.h"

namespace {

// The resource lists compiled into the workbench's libraries: those drawn or written at build time
// and those kept with the sources.
QStringList resourceLists() {
  QStringList lists;
  for (const QString& root : {QStringLiteral(VORX_BINARY_DIR), QStringLiteral(VORX_SOURCE_DIR)}) {
    for (const char* folder : {"/src/workbench", "/src/gui"}) {
      QDirIterator found(root + folder, {"*.qrc"}, QDir::Files, QDirIterator::Subdirectories);
      while (found.hasNext()) lists << found.next();
    }
  }
  return lists;
}

// ":" + prefix + "/" + name of every entry of a resource list.
QStringList resourcePaths(const QString& list) {
  QFile file(list);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList paths;
  QString prefix;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("qresource")) {
      prefix = xml.attributes().value("prefix").toString();
      if (!prefix.endsWith('/')) prefix += '/';
    } else if (xml.name() == QLatin1String("file")) {
      const QString alias = xml.attributes().value("alias").toString();
      const QString name = xml.readElementText();
      paths << ":" + prefix + (alias.isEmpty() ? name : alias);
    }
  }
  return paths;
}

}  // namespace

class WorkbenchResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCompiledResourceIsFound() {
    initWorkbenchResources();
    const QStringList lists = resourceLists();
    QVERIFY2(lists.size() >= 15, qPrintable(lists.join('\n')));
    QStringList missing;
    int found = 0;
    for (const QString& list : lists) {
      const QStringList paths = resourcePaths(list);
      QVERIFY2(!paths.isEmpty(), qPrintable(list));
      for (const QString& path : paths) {
        if (QFile::exists(path))
          ++found;
        else
          missing << path;
      }
    }
    QCOMPARE(missing, QStringList());
    QVERIFY(found > 100);
  }

  // The type icons of the variables table, which no window registers on its own.
  void variablesTableIconsAreThere() {
    initWorkbenchResources();
    for (const char* icon : {"48px-Entity-code.png", "48px-Entity-label.png", "48px-Variable-string.png",
                             "48px-Variable-integer.png", "48px-Variable-decimal.png", "48px-Variable-bool.png"})
      QVERIFY2(!QIcon(QString(":/icons/res/icons/") + icon).pixmap(16, 16).isNull(), icon);
  }
};

VORX_GUI_TEST_MAIN(WorkbenchResourcesTest)
#include "workbench_resources_test.moc"
