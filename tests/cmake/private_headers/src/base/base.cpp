/*
 * Implements base() by passing on secret(), so its callers get 1.
 */
#include "base/public.h"
#include "base/secret.h"

int base() {
    return secret();
}
