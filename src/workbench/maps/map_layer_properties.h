#pragma once

// What a layer's files say about it: the shape file's path, whether a projection file lies beside
// it, and its extent. The label and classes pages are not in use yet; Apply says so.

#include <QDialog>
#include <QString>

class QAbstractButton;
class QComboBox;
class QDialogButtonBox;
class QEvent;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class VortabMapConfig;
struct MapBounds;

class MapLayerProperties : public QDialog {
  Q_OBJECT

 public:
  MapLayerProperties(VortabMapConfig* configuration, const QString& shapePath, const MapBounds& bounds,
                     QWidget* parent = nullptr);

  // The shape file's path with the suffix of its file name replaced by ".prj".
  static QString projectionPath(const QString& shapePath);

  QTabWidget* tabs() const { return tabs_; }
  QDialogButtonBox* buttons() const { return buttonBox_; }

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void on_StandarButtonClicked(QAbstractButton* button);

 private:
  void buildForm();
  void fillInfo(const QString& shapePath, const MapBounds& bounds);
  void retranslate();

  QTabWidget* tabs_ = nullptr;
  QLineEdit* leShapeName_ = nullptr;
  QRadioButton* rbYes_ = nullptr;
  QRadioButton* rbNo_ = nullptr;
  QLineEdit* lexMin_ = nullptr;
  QLineEdit* lexMax_ = nullptr;
  QLineEdit* leyMin_ = nullptr;
  QLineEdit* leyMax_ = nullptr;
  QComboBox* cbGeneralFeatures_ = nullptr;
  QDialogButtonBox* buttonBox_ = nullptr;
  QString layerName_;
};
