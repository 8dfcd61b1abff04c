#pragma once

// The keys of both tabbed editors: Ctrl+1 to Ctrl+9 pick a tab, Ctrl+T the next one, round from
// the last.

class QEvent;
class QTabWidget;

// True when `event` is one of those keys, which then went to `tabs` (a number past the last tab
// changes nothing but is taken all the same).
bool switchTabByKey(QTabWidget* tabs, QEvent* event);
