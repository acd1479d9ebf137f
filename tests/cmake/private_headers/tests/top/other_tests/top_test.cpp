/*
 * Includes base/secret.h directly and exits with 0 when secret() gives 1.
 */
#include "base/secret.h"

int main() {
    return secret() == 1 ? 0 : 1;
}
