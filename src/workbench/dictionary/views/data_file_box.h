#pragma once

// What the entity and variable detail boxes share: a read-only box showing a data file's path,
// shortened to fit while the full path stays its tool tip, and whether the file is on disk.

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QLineEdit;

class DataFileBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit DataFileBox(const QString& title, QWidget* parent = nullptr);

  // Shows `path` whole and keeps it as the full path.
  void showPath(const QString& path);
  // Shows the full path shortened to `width` pixels; nothing when there is no full path.
  void fitPath(int width);

  QLineEdit* pathBox() const { return pathBox_; }
  QCheckBox* foundBox() const { return foundBox_; }
  const QString& fullPath() const { return fullPath_; }

 signals:
  void pathChanged(QString path);

 public slots:
  void on_etDataFileChanged(QString text);

 private:
  QLineEdit* pathBox_;
  QCheckBox* foundBox_;
  QString fullPath_;
};
