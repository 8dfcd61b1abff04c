#pragma once

// Everything of the columnar library but its file formats, in one include.
#include "columnar/array.h"
#include "columnar/bit_util.h"
#include "columnar/buffer.h"
#include "columnar/builder.h"
#include "columnar/chunked_array.h"
#include "columnar/compute.h"
#include "columnar/csv.h"
#include "columnar/datum.h"
#include "columnar/exception.h"
#include "columnar/schema.h"
#include "columnar/table.h"
#include "columnar/type.h"
#include "columnar/type_traits.h"
