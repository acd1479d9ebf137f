/*
 * Derives a struct from Low, so the include runs from high down to low.
 */
#pragma once

#include "app/high/other.h"
#include "app/low/low.h"

struct High : Low {};
