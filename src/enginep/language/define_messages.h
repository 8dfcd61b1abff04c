#pragma once

// Running numbers of the error and warning tables that the DEFINE pass reports.
namespace define_codes {
// Errors.
constexpr int kFilterType = 1;        // SE_0010
constexpr int kVariableNotFound = 9;  // SE_0100
constexpr int kEntityNotFound = 10;   // SE_0101
constexpr int kBranches = 16;         // SE_0107
constexpr int kLikeUnknown = 50;      // SE_0300
constexpr int kLikeSelf = 51;         // SE_0301
constexpr int kSizeNotPositive = 52;  // SE_0302
constexpr int kTypeForKind = 53;      // SE_0303
constexpr int kMinAboveMax = 54;      // SE_0304
constexpr int kRecodeType = 55;       // SE_0305
constexpr int kNotAncestor = 56;      // SE_0306
constexpr int kIntegerScope = 58;     // SE_0309
constexpr int kRangeType = 62;        // SE_0313
constexpr int kSampleLimit = 65;      // SE_0316
constexpr int kWeightNonNumeric = 66; // SE_0317
constexpr int kWeightEntity = 67;     // SE_0318
constexpr int kNonNumeric = 68;       // SE_0319
constexpr int kTally = 69;            // SE_0320
constexpr int kGroupEntity = 70;      // SE_0321
constexpr int kGroupVariable = 71;    // SE_0322
constexpr int kGroupDefine = 72;      // SE_0323
constexpr int kSwitchTypes = 74;      // SE_0325
constexpr int kSwitchDefineType = 75; // SE_0326
constexpr int kRatioNumeric = 76;     // SE_0327
constexpr int kFractionNumeric = 77;  // SE_0328
constexpr int kIndicatorLogical = 78; // SE_0330
constexpr int kIndicatorNum = 79;     // SE_0331
constexpr int kIndicatorDenom = 80;   // SE_0332
constexpr int kSaveUnable = 84;       // SE_0336
constexpr int kRundefFilter = 85;     // SE_0350
constexpr int kFilterEntity = 86;     // SE_0360
constexpr int kForbidden = 115;       // SE_1022
constexpr int kTypeMismatch = 128;    // SE_0337
constexpr int kSaveExists = 129;      // SE_0338
// Warnings.
constexpr int kRepeated = 2;          // SW_0010
constexpr int kTruncated = 3;         // SW_0020
constexpr int kOverlap = 4;           // SW_0030
constexpr int kBoolRange = 6;         // SW_0050
constexpr int kLabelNotNumeric = 8;   // SW_0070
constexpr int kLabelDuplicate = 9;    // SW_0080
constexpr int kLabelClauseTwice = 10; // SW_0081
constexpr int kSizeNotString = 11;    // SW_0090
constexpr int kDecimalsNotReal = 12;  // SW_0100
constexpr int kNotForString = 13;     // SW_0110
constexpr int kNoSize = 14;           // SW_0120
constexpr int kSizeTooLarge = 15;     // SW_0130
constexpr int kLiteralType = 16;      // SW_0140
constexpr int kRealLabels = 17;       // SW_0150
constexpr int kMightTruncate = 20;    // SW_0180
constexpr int kWeightNotApplicable = 21;  // SW_0190
constexpr int kExpressionEntity = 25;     // SW_0600
}  // namespace define_codes
