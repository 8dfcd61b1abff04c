#pragma once

// The base of the basic-statistics windows: the table half with its three drop lists, the run
// half (title, area selection, area break) and the advanced half (filter, weight, tally), the
// switching between them, the expression builders, and the requests that build the window's
// program and hand it to the program runner or to a new program window. Each statistic fills in
// its lists and its tables.

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "sts_program_text.h"
#include "workbench_windows.h"

class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolBar;
class QVBoxLayout;
class TVorEntity;
class TVpVariable;

class StatisticsGuiBasis : public StatisticsWindowFrame {
  Q_OBJECT

 public:
  explicit StatisticsGuiBasis(QWidget* parent = nullptr);
  ~StatisticsGuiBasis() override;

  // Keeps the dictionary's root and lists its selectable entities as area breaks.
  void setRootEntity(std::shared_ptr<TVorEntity> root) override;
  void completeLayout() override { setupSpecificWidgets(); }

  // The choices of the run and advanced halves.
  stsprogram::RunOptions runOptions() const;
  // The whole program, or the message that refuses it: the placed names are checked, then the
  // tables are put into the frame.
  virtual stsprogram::Text buildProgram(const QString& keyword);
  // The statistic's tables over its lists; none here.
  virtual QList<stsprogram::Table> tables(const QString& keyword);
  // The dictionary names the tables place; the main list's full names here.
  virtual QStringList placedNames() const;

  virtual void compileRequest(const QString& keyword, const QString& windowName);
  virtual void runRequest(const QString& keyword, const QString& windowName);
  virtual void programRequest(const QString& keyword, const QString& windowName);

  const QString& tableKeyword() const { return keyword; }
  const QString& statisticName() const { return windowName; }
  QList<TVpVariable*>* variableList() const { return variables; }
  bool builderOpen() const { return builderIsOpen; }
  bool lowerPartCollapsed() const { return lowerCollapsed; }
  ProgramWindowFrame* programWindow() const { return programWindow_; }

  // The form's widgets, for the windows built on it and for tests.
  QAction* actionTable_Specifications = nullptr;
  QAction* actionRun_Specifications = nullptr;
  QAction* actionAdvanced_Specifications = nullptr;
  QAction* actionCompile = nullptr;
  QAction* actionRun = nullptr;
  QAction* action_Programming = nullptr;
  QAction* actionHelp = nullptr;
  QSplitter* mainSplitter = nullptr;
  QSplitter* subSplitter = nullptr;
  QGroupBox* tableGrpBox = nullptr;
  QGroupBox* distributionGrp = nullptr;
  QVBoxLayout* vLayoutDistributionGrp = nullptr;
  QGroupBox* distributionGrpOne = nullptr;
  QGroupBox* distributionGrpTwo = nullptr;
  QGroupBox* distributionGrpThree = nullptr;
  QListView* oneListView = nullptr;
  QListView* twoListView = nullptr;
  QListView* threeListView = nullptr;
  QPushButton* deleteAverageMedianBtn = nullptr;
  QPushButton* moveDownAverageMedianBtn = nullptr;
  QPushButton* deleteVariableBtn = nullptr;
  QPushButton* moveUpVariableBtn = nullptr;
  QPushButton* moveDownVariableBtn = nullptr;
  QPushButton* deleteCrossedBtn = nullptr;
  QPushButton* moveUpCrossedBtn = nullptr;
  QPushButton* mainSplitterCtrlBtn = nullptr;
  QGroupBox* runGrpBox = nullptr;
  QGroupBox* advancedGrp = nullptr;
  QLineEdit* titleResult = nullptr;
  QComboBox* comboBoxFileSelect = nullptr;
  QLabel* inlineLabel = nullptr;
  QComboBox* comboBoxEntities = nullptr;
  QLineEdit* entityCode = nullptr;
  QPushButton* clearAreaSelectionBtn = nullptr;
  QPushButton* btnOpenGeoFile = nullptr;
  QGroupBox* areabreakGrp = nullptr;
  QComboBox* comboBoxResults = nullptr;
  QPushButton* deleteAreabreakBtn = nullptr;
  QLineEdit* universalFilterInput = nullptr;
  QPushButton* deleteFilterBtn = nullptr;
  QComboBox* availableFiltersCmb = nullptr;
  QPushButton* buildFilterBtn = nullptr;
  QGroupBox* weightUsageGrp = nullptr;
  QRadioButton* spcWeightRadioBtn = nullptr;
  QRadioButton* autoWeightRadioBtn = nullptr;
  QRadioButton* noWeightRadioBtn = nullptr;
  QLineEdit* weightInput = nullptr;
  QPushButton* buildWeightBtn = nullptr;
  QPushButton* deleteWeightSpecBtn = nullptr;
  QCheckBox* tallyCheckBox = nullptr;
  QLineEdit* tallyInput = nullptr;
  QPushButton* buildTallyBtn = nullptr;
  QPushButton* deleteTallySpecBtn = nullptr;

 public slots:
  void on_actionTable_Specifications_triggered();
  void on_actionTable_Specifications_toggled(bool checked);
  void on_actionRun_Specifications_triggered();
  void on_actionAdvanced_Specifications_triggered();
  void on_actionCompile_triggered();
  void on_actionRun_triggered();
  void on_action_Programming_triggered();
  void on_fileSelectCurrentIndexChanged(int index);
  void on_btnOpenGeoFile_clicked();
  void on_GeographicSelectionFileAccepted(const QString& filePath);
  void on_clearAreaSelectionBtn_clicked();
  void on_deleteFilterBtn_clicked();
  void on_deleteWeightSpecBtn_clicked();
  void on_deleteTallySpecBtn_clicked();
  void on_weightChoiceClicked();
  void on_tallyCheckBox_stateChanged(int state);
  void on_buildFilterBtn_clicked();
  void on_buildWeightBtn_clicked();
  void on_buildTallyBtn_clicked();
  void on_ExpressionFilterSave(const QString& expression);
  void on_ExpressionWeightSave(const QString& expression);
  void on_ExpressionTallySave(const QString& expression);
  void on_ExpressionClose();

 protected:
  void showEvent(QShowEvent* event) override;
  // Sets every text of the window in the installed language; each statistic adds its own.
  virtual void retranslate();
  void changeEvent(QEvent* event) override;
  // The statistic's own widgets; nothing here.
  virtual void setupSpecificWidgets() {}

  // Runs the request's checks; false after showing the first failure.
  virtual bool checkRequest(const QString& windowName);
  // The request's program after its checks, or nothing after showing why there is none.
  std::optional<QString> checkedProgram(const QString& keyword, const QString& windowName);
  // The inline selection is chosen and its code is empty: shows why and answers true.
  bool inlineCodeMissing() const;

  // The windows without specific weight and tally (their tables take none).
  void offerNoWeightOrTally();
  // Fixes the heights of the window with the lower half hidden.
  void setCollapsedHeight(int height);

  // Shows `text` in the remembered program window while it is visible, else in a new one.
  void showProgram(const QString& text);

  // List helpers.
  void setVariablesModel(QAbstractItemView* view, QList<TVpVariable*>* list, bool acceptEntities);
  // The window keeps (and frees) a record a list announced.
  void keepRecord(TVpVariable* record);
  static QModelIndex ensureCurrentIndex(QAbstractItemView* view, int row);
  // Makes `row` current and appends its record to `list`; the window keeps the record.
  QModelIndex selectRowAndCollect(QAbstractItemView* view, QList<TVpVariable*>* list, int row);
  // Appends the index's item to `list` unless it holds the same item (same full name).
  static bool addUniqueVariable(const QModelIndex& index, QList<TVpVariable*>* list);
  // Takes `variable` itself out of `list` and answers its position (0 when it is not there). Two
  // variables of one name in different entities are different items.
  static int removeItem(QList<TVpVariable*>* list, const TVpVariable* variable);
  static TVpVariable* recordAt(const QModelIndex& index);
  static QStringList fullNames(const QList<TVpVariable*>& list);
  void showVariableProperties(TVpVariable* variable);
  // Installs `model` on `view`, dropping the model of this window it replaces.
  void replaceModel(QAbstractItemView* view, QAbstractItemModel* model);

  QString keyword = QStringLiteral("FREQ ");
  QString windowName = QStringLiteral("Frequency ");
  QString titlePrefix;
  QList<TVpVariable*>* variables = nullptr;
  QList<TVpVariable*> variableItems;
  std::shared_ptr<TVorEntity> rootHolder;
  TVorEntity* rootEntity = nullptr;
  int minimumWidth_ = 650;
  int collapsedHeight = 294;
  int expandedHeight = 294;

 private:
  void buildForm();
  void sizeHalves(int upper, int lower);
  void holdUpperHalf();
  bool flip();
  void showPanes(int run, int advanced);
  void openBuilder(QLineEdit* edit, const char* signal, const char* slot);

  QToolBar* toolBar = nullptr;
  QGroupBox* idGrp = nullptr;
  QGroupBox* areaGrp = nullptr;
  QGroupBox* universalGrp = nullptr;
  QGroupBox* weightTallyGrp = nullptr;
  QLabel* titleLabel = nullptr;
  QLabel* fileLabel = nullptr;
  bool builderIsOpen = false;
  bool lowerCollapsed = true;
  QPointer<ProgramWindowFrame> programWindow_;
  // Every record the lists announced: the window frees them.
  std::vector<std::unique_ptr<TVpVariable>> records;
};
