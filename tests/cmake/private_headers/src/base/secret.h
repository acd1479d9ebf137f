/*
 * Defines the value behind base(), inline so that several sources can include it.
 */
#pragma once

inline int secret() {
    return 1;
}
