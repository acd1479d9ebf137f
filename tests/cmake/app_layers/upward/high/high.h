/*
 * Defines an empty struct and includes nothing; the low header includes it.
 */
#pragma once

struct High {};
