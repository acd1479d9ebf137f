#include "analysis/comparison_lap_series.h"
