#pragma once

// The WEIGHT of a DEFINE that aggregates over a lower entity: an integer constant or ENTITY.VARIABLE
// of a numeric variable of the aggregated entity or one above it. The owning tab tells it which
// entities qualify and reads the line edit's text when the command is written.

#include <QStringList>
#include <QWidget>

class DefineCentralWidget;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TVorEntity;

class WeightAssistantWidget : public QWidget {
  Q_OBJECT

 public:
  explicit WeightAssistantWidget(QWidget* parent = nullptr);

  void setDefineWidget(DefineCentralWidget* defineWidget) { defineWidget_ = defineWidget; }
  // Splits the depth-first names at `entity` as DefineCentralWidget::splitUpperEntities does.
  void setEntities(const QStringList& names, const QString& entity, bool keepEntity);
  void setUpperEntities(const QStringList& names) { upperEntities_ = names; }
  void setLowerEntities(const QStringList& names) { lowerEntities_ = names; }
  void setCurrentEntity(const QString& entity) { currentEntity_ = entity; }
  QStringList upperEntities() const { return upperEntities_; }
  QStringList lowerEntities() const { return lowerEntities_; }
  // Disabled, no entities, box hidden, field empty.
  void reset();
  // Shows the box and fills the field from the WEIGHT clause of an upper-cased DEFINE text.
  void setWeightFromDefine(const QString& defineText);
  // False, after an error box, when `expression` cannot weight the current entity.
  bool checkWeight(const QString& expression);
  bool isWeightValid() { return checkWeight(weightText()); }
  QString weightText() const;
  QLineEdit* weightEdit() const { return leWeight_; }
  QGroupBox* weightBox() const { return gbWeight_; }

 public slots:
  void on_saveWeight(const QString& weightExpression);
  void on_btnClear();
  void on_btnShow();

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  // Opens the expression builder on the field's text; its weight replaces the field's.
  void on_btnBuild();
  void on_leWeight_textChanged(const QString& input);
  void on_leWeight_returnPressed();

 private:
  // True when the drop is refused.
  bool checkDrop(QDropEvent* event);

  QLabel* weightLabel_ = nullptr;
  QPushButton* btnShow_ = nullptr;
  QGroupBox* gbWeight_ = nullptr;
  QPushButton* btnBuild_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QLineEdit* leWeight_ = nullptr;
  TVorEntity* rootEntity_ = nullptr;
  DefineCentralWidget* defineWidget_ = nullptr;
  QStringList upperEntities_;
  QStringList lowerEntities_;
  bool dropPending_ = false;
  QString currentEntity_;
};
