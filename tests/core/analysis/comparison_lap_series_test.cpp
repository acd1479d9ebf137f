#include "analysis/comparison_lap_series.h"

#include <gtest/gtest.h>
