/*
 * Defines an empty struct that Stray derives from, and includes nothing.
 */
#pragma once

struct Low {};
