/*
 * Combines two range pages, one for the numerator and one for the denominator, into a single
 * fraction editor. The pages hold the variables and ranges; this class splits the command text
 * between them and forwards checks and queries. The central form's type is set to REAL before the
 * command is read.
 */
#include "fraction_tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "define_words.h"
#include "range_tabs.h"

FractionTab::FractionTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm)
    : QWidget(centralForm) {
  setObjectName("functionTab");
  resize(400, 300);
  setWindowTitle(tr("Form"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(layout->contentsMargins().left(), 6, layout->contentsMargins().right(), 1);
  tabWidget_ = new QTabWidget(this);
  tabWidget_->setObjectName("tabWidget");
  layout->addWidget(tabWidget_);
  auto* numeratorPage = new QWidget();
  numeratorPage->setObjectName("numeratorTab");
  auto* denominatorPage = new QWidget();
  denominatorPage->setObjectName("denominatorTab");
  tabWidget_->addTab(numeratorPage, QString());
  tabWidget_->addTab(denominatorPage, QString());
  // The pages were added with empty titles, and setTabText has no effect on an index that does not
  // exist yet, so this follows both addTab calls.
  retranslate();
  tabWidget_->setCurrentIndex(0);

  numeratorTab_ = new NumeratorTab(root, defineText, centralForm);
  denominatorTab_ = new DenominatorTab(root, defineText, centralForm);
  auto* numeratorLayout = new QHBoxLayout(numeratorPage);
  numeratorLayout->setContentsMargins(0, 0, 0, 0);
  numeratorLayout->addWidget(numeratorTab_);
  auto* denominatorLayout = new QHBoxLayout(denominatorPage);
  denominatorLayout->setContentsMargins(0, 0, 0, 0);
  denominatorLayout->addWidget(denominatorTab_);
  if (centralForm != nullptr) centralForm->setType("REAL");
  if (!defineText.isEmpty()) loadFromDefine(defineText);
}

bool FractionTab::check() {
  return numeratorTab_->check(tr("FRACTION-NUMERATOR")) && denominatorTab_->check(tr("FRACTION-DENOMINATOR"));
}

QString FractionTab::numeratorVariable() const { return numeratorTab_->variable(); }
QString FractionTab::denominatorVariable() const { return denominatorTab_->variable(); }
QString FractionTab::numeratorRanges() const { return numeratorTab_->rangeRun(); }
QString FractionTab::denominatorRanges() const { return denominatorTab_->rangeRun(); }

// The text is cut at the denominator keyword so that the numerator page cannot read the other
// part's ranges. In "NUM X 1-5 DENOM X 1-9" the keyword is at 10: the numerator page gets "NUM X
// 1-5 " and the other page "DENOM X 1-9". Without that keyword the numerator page gets everything
// and the denominator page is not touched. DECIMALS is looked up in the whole text, but only the
// denominator page is told of it.
void FractionTab::loadFromDefine(const QString& defineText) {
  const bool decimals = definewords::findWord(defineText, "DECIMALS") >= 0;
  const int denominator = definewords::findAnyWord(defineText, {"DENOM", "DENOMINATOR"});
  numeratorTab_->loadFromDefine(denominator < 0 ? defineText : defineText.left(denominator), "NUM", false);
  if (denominator >= 0) denominatorTab_->loadFromDefine(defineText.mid(denominator), "DENOM", decimals);
}

void FractionTab::retranslate() {
  tabWidget_->setTabText(0, tr("Numerator"));
  tabWidget_->setTabText(1, tr("Denominator"));
}

void FractionTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
