/*
 * Includes a header from high, though its own struct uses nothing of it.
 */
#pragma once

#include "app/high/high.h"

struct Low {};
