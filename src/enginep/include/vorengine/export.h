#pragma once

// Marks the engine's public API. The engine is built with hidden visibility, so only what carries
// this macro (classes with their typeinfo and vtables, and free functions) is exported.
#define VOR_API __attribute__((visibility("default")))
