#pragma once

// One data file named by a .dicx dictionary: an entity's pointer file or a variable's column file,
// found beside the dictionary or asked about.

#include <QCoreApplication>
#include <QString>

class QWidget;

class XmlDicxFileItem {
  Q_DECLARE_TR_FUNCTIONS(XmlDicxFileItem)

 public:
  // Answers of `check`: those of the yes/no/cancel box, and Found.
  enum Answer { Yes = 0, No = 1, Cancel = 2, Found = 3 };

  // `kind` is "Entity" or "Variable".
  XmlDicxFileItem(const QString& kind, const QString& name, const QString& dataFile);

  // Found when the data file exists, else the user's answer to the question whether to locate it.
  int check(const QString& dictionaryPath, QWidget* window);

  // Where a data-file name points: "\\" read as "/", a relative name taken from the dictionary's
  // folder, the result cleaned.
  static QString adjustRelativePath(const QString& dictionaryPath, const QString& dataFile);

  const QString& kind() const { return kind_; }
  const QString& name() const { return name_; }
  const QString& dataFile() const { return dataFile_; }
  const QString& prompt() const { return prompt_; }
  const QString& fileName() const { return fileName_; }

 private:
  QString kind_;
  QString name_;
  QString dataFile_;
  QString prompt_;
  QString fileName_;
};
