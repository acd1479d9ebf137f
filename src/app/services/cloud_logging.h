#pragma once

// "halvex.cloud": the hosted backend, content and feature-flag clients, the
// secure store and the authentication controller. Tokens, verifiers and
// authorisation codes never appear in these lines.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCloud)
