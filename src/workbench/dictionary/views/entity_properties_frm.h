#pragma once

// A non-modal dialog over one entity record: label, alias, tag and documentation are edited on a
// working copy, which OK (or Yes to Cancel's question) writes back. The alias must pass the same
// checks as in the entity property panel; the stored entity is announced.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TVpEntity;

// Where a dialog moved to `moved` must go to stay inside `mainWindow`; nothing when it may stay.
std::optional<QPoint> positionInside(const QPoint& moved, const QRect& mainWindow, const QSize& dialog);

class EntityPropertiesFrm : public QDialog {
  Q_OBJECT

 public:
  // `root` is the root of the open dictionary, whose names the alias must not take.
  EntityPropertiesFrm(QWidget* mainWindow, TVpEntity* entity, TVpEntity* root);
  ~EntityPropertiesFrm() override;

  void loadEntity(TVpEntity* entity);
  // Every field but the parent, file name, total count, virtual flag and path; the lists are shared.
  static void copyEntity(TVpEntity* source, TVpEntity* target);
  // True once the working copy differed from the entity; it stays true.
  bool isEntityModified();

  QLineEdit* labelEdit() const { return leLabel_; }
  QLineEdit* aliasEdit() const { return leAlias_; }
  QLineEdit* tagEdit() const { return leTag_; }
  QTextEdit* documentationEdit() const { return teDocumentation_; }

 signals:
  void entityChanged(TVpEntity* entity);

 protected:
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void on_bOK_clicked();
  void on_bCancel_clicked();
  void on_bHelp_clicked();
  void on_LabelTextChanged(QString text);
  void on_AliasTextChanged(QString text);
  void on_TagTextChanged(QString text);
  void on_DocumentationTextChanged();

 private:
  void buildForm();
  // True when the working copy's alias may be stored; otherwise the conflict was shown.
  bool aliasAccepted();
  void store();
  // The pointer file shortened to the width its label has now.
  void fitPointerPath();

  QWidget* mainWindow_;
  TVpEntity* entity_;
  TVpEntity* root_;
  std::unique_ptr<TVpEntity> copy_;
  bool modified_ = false;

  QLineEdit* leLabel_ = nullptr;
  QComboBox* cbxCodeVar_ = nullptr;
  QLabel* lbGeoCodeValue_ = nullptr;
  QCheckBox* cbSelectable_ = nullptr;
  QComboBox* cbxLabelVar_ = nullptr;
  QComboBox* cbxWeightVar_ = nullptr;
  QLabel* lbTotalValue_ = nullptr;
  QCheckBox* cbVirtual_ = nullptr;
  QLabel* lbPointerValue_ = nullptr;
  QString pointerPath_;
  QCheckBox* cbOnDisk_ = nullptr;
  QLineEdit* leAlias_ = nullptr;
  QLineEdit* leTag_ = nullptr;
  QCheckBox* cbSensitive_ = nullptr;
  QTextEdit* teDocumentation_ = nullptr;
};
