#pragma once

// The takings of a period: everything a caller of the summary needs, in one include.
#include "core/CourseCategoryLookup.h"
#include "core/TakingsArchiveNames.h"
#include "core/TakingsCsv.h"
#include "core/TakingsPeriod.h"
#include "core/TakingsPrintout.h"
#include "core/TakingsSummary.h"
#include "core/TakingsTexts.h"
