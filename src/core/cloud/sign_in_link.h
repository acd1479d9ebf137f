#pragma once

// The sign-in callback that reaches the program as a link on the `hx` scheme,
// and which links the program acts on.
//
// The scheme is registered for the user, and a second instance forwards its
// link to the running one, so any local program or web page can open an `hx`
// link. Only one kind is acted on: the authorisation code of the PKCE flow,
// and only while a sign-in started by this program is waiting for it; the
// code is worthless without that sign-in's verifier. Tokens carried in a link
// (the implicit flow) are never taken: they would sign the program into
// whatever account the link's author chose.

#include <optional>
#include <string>
#include <string_view>

namespace halvex::cloud {

enum class OAuthProvider { apple, google, discord };

std::string_view providerName(OAuthProvider provider);
std::optional<OAuthProvider> providerFromName(std::string_view name);

struct SignInLink {
    enum class Kind {
        other,  // no callback: not the `hx` scheme, or none of the parameters below
        code,   // query parameter `code`
        error,  // `error` or `error_description`, in the query or the fragment
        tokens, // carries `access_token` or `refresh_token` anywhere: never acted on
    };
    Kind kind = Kind::other;
    std::string code;
    std::string error;
    std::string errorDescription;
};

// Reads a link such as "hx://auth-callback?code=..." (query and fragment
// parameters are form-encoded: "%xx" escapes, "+" for a space).
SignInLink parseSignInLink(std::string_view link);

enum class SignInLinkAction {
    ignore,
    exchangeCode,      // complete the pending sign-in with the code and the stored verifier
    failPendingSignIn, // the provider or the backend refused: end the pending sign-in with the error
};

SignInLinkAction decideSignInLink(const SignInLink& link, bool signInPending);

} // namespace halvex::cloud
