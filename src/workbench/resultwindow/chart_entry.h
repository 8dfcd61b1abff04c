#pragma once

// Where the result window hands the result it shows to the main window's chart button, so that the
// chart menu offers the kinds that fit it. The chart windows fill it; empty, nothing is handed.

#include <functional>

class MainWindow;
class OutputResult;

using ChartResultHandler = std::function<void(MainWindow* mainWindow, const OutputResult& result)>;

ChartResultHandler& chartResultHandler();
