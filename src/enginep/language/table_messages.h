#pragma once

// Running numbers of the error and warning tables that the TABLE pass reports.
namespace table_codes {
constexpr int kFilterType = 1;              // SE_0010
constexpr int kEntityNotFound = 10;         // SE_0101
constexpr int kSymbolNotFound = 13;         // SE_0104
constexpr int kNoSdc = 17;                  // SE_0108
constexpr int kAreabreak = 21;              // SE_0112
constexpr int kOutputNotFound = 23;         // SE_0114
constexpr int kWeightArealist = 24;         // SE_0200
constexpr int kNonNumericMethod = 25;       // SE_0201
constexpr int kNotSelectable = 26;          // SE_0202
constexpr int kQuantileClasses = 27;        // SE_0203
constexpr int kTablistDimension = 29;       // SE_0205
constexpr int kArealistBelow = 30;          // SE_0206
constexpr int kArealistDimension = 31;      // SE_0207
constexpr int kArealistVariableTwice = 32;  // SE_0208
constexpr int kArealistTableTwice = 33;     // SE_0209
constexpr int kWeightNotAccepted = 34;      // SE_0210
constexpr int kWeightNonNumeric = 35;       // SE_0217
constexpr int kSortNotAccepted = 36;        // SE_0220
constexpr int kEntityAsWeight = 37;         // SE_0225
constexpr int kNotEntityOrVariable = 38;    // SE_0230
constexpr int kNotAncestor = 39;            // SE_0235
constexpr int kRundefFilter = 40;           // SE_0240
constexpr int kNonNumeric = 41;             // SE_0241
constexpr int kNotSameBranch = 42;          // SE_0242
constexpr int kArealistNotTable = 43;       // SE_0245
constexpr int kTablistNotTable = 45;        // SE_0247
constexpr int kSortColumn = 47;             // SE_0255
constexpr int kExporterNotFound = 112;      // SE_1019
constexpr int kExporterParam = 113;         // SE_1020
constexpr int kForbidden = 115;             // SE_1022
constexpr int kTablistNotByArea = 127;      // SE_0249
// Warnings.
constexpr int kOutputType = 23;  // SW_0300
}  // namespace table_codes
