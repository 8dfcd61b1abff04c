#pragma once

class TVorDistribution;

namespace vor {

// Finds the medians of a tree's cells that keep values on the worker pool before the table
// reads them, each cell's answer the one it would find alone: cells side by side, a thread each,
// and a cell holding a large share of the values sorted with all threads. Cells sorted at once
// hold together no more than the largest cell, whose sort takes that memory alone anyway. With
// one thread, or with too few values kept for the threads to gain, nothing is done: the cells find
// their medians as they are read.
void settleKeptMedians(TVorDistribution& tree);

}  // namespace vor
