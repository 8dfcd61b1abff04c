#pragma once

// Marks the exported classes and functions of Business_VorAdmin, which is built with hidden
// visibility: everything else stays inside the library.
#define BUSINESS_VORADMIN_API __attribute__((visibility("default")))
