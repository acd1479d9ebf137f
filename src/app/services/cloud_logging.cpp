/*
 * Defines the single category object behind the header's declaration.
 */
#include "app/services/cloud_logging.h"

Q_LOGGING_CATEGORY(lcCloud, "halvex.cloud")
