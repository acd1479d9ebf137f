/*
 * Declares base() alone, so a caller does not see secret().
 */
#pragma once

int base();
