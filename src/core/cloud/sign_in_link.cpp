/*
 * Reads a link that comes back from a sign-in and decides what to do with it. parseSignInLink
 * splits the link into query and fragment, decodes their parameters and sorts it by what it
 * carries; decideSignInLink then weighs that kind against whether a sign-in is pending. Nothing is
 * stored here: the caller supplies the pending state and carries out the action. The provider
 * table maps providers to names and back.
 */
#include "cloud/sign_in_link.h"

#include <array>
#include <utility>
#include <vector>

namespace halvex::cloud {
namespace {

constexpr std::array<std::pair<OAuthProvider, std::string_view>, 3> kProviders{{
    {OAuthProvider::apple, "apple"},
    {OAuthProvider::google, "google"},
    {OAuthProvider::discord, "discord"},
}};

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes in a single pass: a%20b+c becomes "a b c", and %2541 becomes %41 without being decoded
// again. A "%" without two hex digits after it is kept as it stands.
std::string formDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Splits before decoding, so an encoded separator stays inside its value: code=a%26b&x gives code
// with a&b, and x with an empty value. Only the first "=" divides name from value.
Parameters parseParameters(std::string_view text) {
    Parameters out;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view item = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (item.empty()) {
            continue;
        }
        const std::size_t eq = item.find('=');
        out.emplace_back(formDecode(item.substr(0, eq)),
                         eq == std::string_view::npos ? std::string{} : formDecode(item.substr(eq + 1)));
    }
    return out;
}

// Null means the name is absent, which differs from a pointer to an empty value. The first of
// several equal names wins. The pointer refers into the list and is valid only while that list
// lives.
const std::string* find(const Parameters& parameters, std::string_view name) {
    for (const auto& [key, value] : parameters) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// URI schemes are case-insensitive, so both spellings of each letter match.
bool isHxScheme(std::string_view scheme) {
    return scheme.size() == 2 && (scheme[0] == 'h' || scheme[0] == 'H') &&
           (scheme[1] == 'x' || scheme[1] == 'X');
}

} // namespace

std::string_view providerName(OAuthProvider provider) {
    for (const auto& [value, name] : kProviders) {
        if (value == provider) {
            return name;
        }
    }
    return {};
}

std::optional<OAuthProvider> providerFromName(std::string_view name) {
    for (const auto& [value, n] : kProviders) {
        if (n == name) {
            return value;
        }
    }
    return std::nullopt;
}

SignInLink parseSignInLink(std::string_view link) {
    SignInLink out;
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || !isHxScheme(link.substr(0, colon))) {
        return out;
    }
    std::string_view rest = link.substr(colon + 1);
    std::string_view fragment;
    // The fragment is cut off first; otherwise it would end up in the last query value, and a "?"
    // inside it could be taken for the start of the query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    std::string_view queryText;
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        queryText = rest.substr(question + 1);
    }
    const Parameters query = parseParameters(queryText);
    const Parameters fragmentParameters = parseParameters(fragment);

    // Tokens are looked for before errors and codes, so a link with both a token and a code is
    // classed as tokens. The token values are not copied into the result.
    for (const Parameters* parameters : {&query, &fragmentParameters}) {
        if (find(*parameters, "access_token") != nullptr || find(*parameters, "refresh_token") != nullptr) {
            out.kind = SignInLink::Kind::tokens;
            return out;
        }
    }
    // An error outranks a code, and either parameter alone is enough. The query is tried first,
    // and both texts come from the same part of the link.
    for (const Parameters* parameters : {&query, &fragmentParameters}) {
        const std::string* error = find(*parameters, "error");
        const std::string* description = find(*parameters, "error_description");
        if (error != nullptr || description != nullptr) {
            out.kind = SignInLink::Kind::error;
            out.error = error != nullptr ? *error : std::string{};
            out.errorDescription = description != nullptr ? *description : std::string{};
            return out;
        }
    }
    // The code is taken from the query only. An empty one leaves the result as it was constructed.
    if (const std::string* code = find(query, "code"); code != nullptr && !code->empty()) {
        out.kind = SignInLink::Kind::code;
        out.code = *code;
    }
    return out;
}

SignInLinkAction decideSignInLink(const SignInLink& link, bool signInPending) {
    // Without a pending sign-in the link's content does not matter, so a link opened out of turn
    // starts nothing.
    if (!signInPending) {
        return SignInLinkAction::ignore;
    }
    switch (link.kind) {
    case SignInLink::Kind::code:
        return SignInLinkAction::exchangeCode;
    case SignInLink::Kind::error:
        return SignInLinkAction::failPendingSignIn;
    case SignInLink::Kind::other:
    // Links with tokens are ignored even while a sign-in is pending; the pending sign-in is
    // neither completed nor failed by them.
    case SignInLink::Kind::tokens:
        break;
    }
    return SignInLinkAction::ignore;
}

} // namespace halvex::cloud
