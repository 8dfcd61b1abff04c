#pragma once

#include <memory>
#include <string>

class TVorDataset;
class TVorDictionary;

// create: builds a database from a dictionary and a creation configuration, with an optional
// progress bar and an optional full report. Answers 0, or 1 after any reported failure.
int runCreate();

// The progress line of the creation: a 50-cell bar of percent/2 asterisks (percent clamped to
// 0..100), the percent and both times, starting with a carriage return and without a line end.
std::string creationProgressLine(int expected, int elapsed, int percent);

// The creation callback: prints creationProgressLine over the previous one. Never cancels.
bool printCreationProgress(void* data, int expected, int elapsed, int percent,
                           std::shared_ptr<TVorDictionary> reserved);

// The full creation report: times, the inputs (with the two paths as given on the command line),
// the outputs and the report table. The table is rendered after the values are printed.
void printCreationReport(const std::shared_ptr<TVorDataset>& report, const std::string& schema,
                         const std::string& config);
