/*
 * Gets the value of secret() through base(), with the public header alone.
 */
#include "base/public.h"

int top() {
    return base();
}
