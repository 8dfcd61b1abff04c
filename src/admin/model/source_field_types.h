#pragma once

// The two vocabularies that source fields and data providers share.

// The kind of a data source, numbered by its place in the list of provider-type names.
enum eDataProviderType { DP_NONE = 0, DP_CSPRO = 1, DP_CSV = 2, DP_SPSS = 3, DP_STATA = 4 };

// The type of a field; 0 stands for no type.
enum eVorVarType { VT_NONE = 0, VT_INTEGER = 1, VT_REAL = 2, VT_STRING = 3 };
