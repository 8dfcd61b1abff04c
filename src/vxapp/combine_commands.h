#pragma once

// The tools that combine databases into a new one. Each answers 0, or 1 after any reported
// failure, a refused list file included, or when the new database's consistency report finds
// inconsistencies.

// append: the records of the pivot entity of a second database after those of the first.
int runAppend();
// appendx: the databases of a list file appended in file order.
int runAppendList();
// merge: two databases merged at the pivot entity; prints nothing on success.
int runMerge();
// mergex: the databases of a list file merged in file order; prints nothing on success.
int runMergeList();
