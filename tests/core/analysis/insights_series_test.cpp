#include "analysis/insights_series.h"

#include <gtest/gtest.h>
