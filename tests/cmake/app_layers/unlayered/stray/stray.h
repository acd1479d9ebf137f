/*
 * Derives a struct from Low, which makes stray depend on low.
 */
#pragma once

#include "app/low/low.h"

struct Stray : Low {};
