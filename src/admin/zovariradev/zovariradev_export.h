#pragma once

// Marks the classes the administration tool's utility library exports to the libraries and the
// program above it.
#define ZOVARIRADEV_API __attribute__((visibility("default")))
