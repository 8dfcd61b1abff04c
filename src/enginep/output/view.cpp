#include "output/view.h"

TVorView::TVorView(TVorOutputInternal* owner) : TVorArealist(owner) {}

TVorView::~TVorView() = default;

void TVorView::captureRow() { ++rowCount_; }

void TVorView::buildDataset(std::shared_ptr<TVorRunDef>) {}
