#pragma once

// Marks the exported classes and functions of model_VorAdmin, which is built with hidden
// visibility: everything else stays inside the library.
#define MODEL_VORADMIN_API __attribute__((visibility("default")))
