#include "analysis/insights_series.h"
