/*
 * Builds a page of three alike rows, each a path field with an open and a clear button, whose
 * texts become style clauses of the TABLE command. A click on open goes through select(), which
 * connects a file selector to the setter of that row's field, so the chosen path lands there. The
 * fields are the only store: the window reads them when the command is saved, and a cleared field
 * yields an empty string. Moving the mouse onto a field sends its help text to the central widget.
 */
#include "styles_tab.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "table_central_widget.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"

StylesTab::StylesTab(TableCentralWidget* central) : QWidget(central), central_(central) {
  resize(400, 300);
  auto* outer = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  box->setObjectName("gbBox");
  auto* layout = new QVBoxLayout(box);
  // One row of the page as data. `target` points at the member that receives the new field, and
  // the two member pointers are the slots of its buttons, so a further style needs an entry here
  // plus its own member, slots and texts.
  struct Row {
    const char* label;
    const char* open;
    const char* clear;
    const char* edit;
    QLineEdit** target;
    void (StylesTab::*select)();
    void (StylesTab::*clearSlot)();
  };
  const Row rows[] = {{"label", "btnOpenTableStyle", "btnClearTableStyle", "leTable", &leTable_,
                       &StylesTab::onTableStyleSelection, &StylesTab::onTableStyleClear},
                      {"label_4", "btnOpenGraphStyle", "btnClearGraphStyle", "leGraph", &leGraph_,
                       &StylesTab::onGraphStyleSelection, &StylesTab::onGraphStyleClear},
                      {"label_5", "btnOpenMapStyle", "btnClearMapStyle", "leMap", &leMap_,
                       &StylesTab::onMapStyleSelection, &StylesTab::onMapStyleClear}};
  // leTable_, leGraph_ and leMap_ are null until this loop has filled them through row.target. The
  // event filter set on each field is what brings its Enter events to eventFilter().
  for (const Row& row : rows) {
    auto* header = new QHBoxLayout();
    auto* label = new QLabel(box);
    label->setObjectName(row.label);
    auto* open = new QPushButton(QIcon(":/icons/res/icons/48px-Document-open.png"), QString(), box);
    open->setObjectName(row.open);
    auto* clear = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), box);
    clear->setObjectName(row.clear);
    header->addWidget(label);
    header->addStretch();
    header->addWidget(open);
    header->addWidget(clear);
    layout->addLayout(header);
    *row.target = new QLineEdit(box);
    (*row.target)->setObjectName(row.edit);
    (*row.target)->installEventFilter(this);
    layout->addWidget(*row.target);
    layout->addStretch();
    connect(open, &QPushButton::clicked, this, row.select);
    connect(clear, &QPushButton::clicked, this, row.clearSlot);
  }
  outer->addWidget(box);
  // TableAssistantWindow looks the page up by this name when the Styles button is switched off;
  // with another name the page would stay in the tabs.
  setObjectName("stylesTab");
  // Texts are assigned by object name, so this has to follow the naming of the widgets above.
  retranslate();
}

QString StylesTab::tableStyle() const { return leTable_->text(); }
QString StylesTab::graphStyle() const { return leGraph_->text(); }
QString StylesTab::mapStyle() const { return leMap_->text(); }

void StylesTab::select(void (StylesTab::*slot)(const QString&)) {
  auto* selector = new VortabxSelectorFile("default_outside_directory");
  // Connected ahead of both branches, because the first one can deliver the choice while
  // locateSelectionFiles() is still running.
  connect(selector, &VortabxSelectorFile::selectionFile, this, slot);
  if (TfrmProject::openedFileKind() != 0) {
    // The file dialog has answered by now; the selector is not needed any more.
    selector->locateSelectionFiles();
    selector->deleteLater();
    return;
  }
  // The selector has no parent to free it, so in this branch closing its window does.
  selector->setAttribute(Qt::WA_DeleteOnClose);
  selector->show();
}

void StylesTab::onTableStyleSelection() { select(&StylesTab::onTableStyleSelected); }
void StylesTab::onGraphStyleSelection() { select(&StylesTab::onGraphStyleSelected); }
void StylesTab::onMapStyleSelection() { select(&StylesTab::onMapStyleSelected); }
void StylesTab::onTableStyleClear() { leTable_->clear(); }
void StylesTab::onGraphStyleClear() { leGraph_->clear(); }
void StylesTab::onMapStyleClear() { leMap_->clear(); }
void StylesTab::onTableStyleSelected(const QString& filePath) { leTable_->setText(filePath); }
void StylesTab::onGraphStyleSelected(const QString& filePath) { leGraph_->setText(filePath); }
void StylesTab::onMapStyleSelected(const QString& filePath) { leMap_->setText(filePath); }

bool StylesTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (watched == leTable_)
      central_->setHelpText(tr("The Table style file is optional, it sets the way the tables in the program will be "
                               "formatted."));
    else if (watched == leGraph_)
      central_->setHelpText(tr("The Graph style file is optional, it sets the way the table graphs in the program "
                               "will be formatted."));
    else if (watched == leMap_)
      central_->setHelpText(tr("The Map style file is optional, it sets the way the table maps in the program will "
                               "be formatted. "));
  }
  // The event is only watched; passing it on lets the field handle it as usual.
  return QWidget::eventFilter(watched, event);
}

void StylesTab::retranslate() {
  setNamedTexts(this, {{"label", tr("Table"), {}},
                       {"btnOpenTableStyle", {}, tr("Choose a table style file")},
                       {"leTable", {}, tr("Composition file to be used as the table style")},
                       {"label_4", tr("Graph"), {}},
                       {"btnOpenGraphStyle", {}, tr("Choose a graph style file")},
                       {"leGraph", {}, tr("Composition file to be used as the graph style for the table graph")},
                       {"label_5", tr("Map"), {}},
                       {"btnOpenMapStyle", {}, tr("Choose a map style file")},
                       {"leMap", {}, tr("Composition file to be used as the map style for the table map")}});
}

void StylesTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends LanguageChange when a translator is installed or removed, so an open page changes
  // language in place.
  if (event->type() == QEvent::LanguageChange) retranslate();
}
