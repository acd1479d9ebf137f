#pragma once

// What the username screen asks of the account: whether a name is free, and
// saving the chosen one. AuthController answers it; tests give a fake.

#include "app/services/outcome.h"

#include <QString>

namespace halvex::app {

class UserNameService {
public:
    virtual ~UserNameService() = default;
    // `candidate` is trimmed before it is sent.
    virtual void isUserNameAvailable(const QString& candidate, Callback<bool> done) = 0;
    // `userName` is already trimmed. A failure has been reported and shown.
    virtual void completeOnboarding(const QString& userName, Callback<Done> done) = 0;
};

} // namespace halvex::app
