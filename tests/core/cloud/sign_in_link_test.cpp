/*
 * Covers the path of a sign-in callback link from text to action. parseSignInLink sorts a link
 * into code, error, tokens or other and decodes its fields; decideSignInLink then combines that
 * kind with whether a sign-in is pending. Parsing knows nothing of the pending state, so a
 * well-formed code can still be ignored. Provider names are checked for an exact round trip.
 */
#include "cloud/sign_in_link.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

using Kind = SignInLink::Kind;

struct LinkCase {
    std::string link;
    Kind kind;
    std::string code;
    std::string errorDescription;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it sits in
// the same namespace as LinkCase.
std::ostream& operator<<(std::ostream& os, const LinkCase& c) {
    return os << c.link;
}

class SignInLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(SignInLinkTest, Reads) {
    const SignInLink link = parseSignInLink(GetParam().link);
    EXPECT_EQ(link.kind, GetParam().kind);
    EXPECT_EQ(link.code, GetParam().code);
    EXPECT_EQ(link.errorDescription, GetParam().errorDescription);
}

// The scheme matches in either case, and "hx:" works without slashes. Tokens outrank a code,
// wherever they stand in the link, and an empty code counts as none. Errors are read from the
// query or the fragment, with "+" decoded to a space in the description. In "50%25%zz%4" just
// "%25" is a complete escape, so the result is "50%%zz%4".
INSTANTIATE_TEST_SUITE_P(
    Links, SignInLinkTest,
    testing::Values(LinkCase{"hx://auth-callback?code=K", Kind::code, "K", ""},
                    LinkCase{"HX://cb?state=1&code=a%2Bb%3D", Kind::code, "a+b=", ""},
                    LinkCase{"hx:cb?code=", Kind::other, "", ""}, LinkCase{"hx://cb", Kind::other, "", ""},
                    LinkCase{"hx://cb?foo=bar#baz=1", Kind::other, "", ""},
                    // A code in the fragment is not the PKCE callback.
                    LinkCase{"hx://cb#code=K", Kind::other, "", ""},
                    LinkCase{"https://example.test/?code=K", Kind::other, "", ""},
                    LinkCase{"hxx://cb?code=K", Kind::other, "", ""},
                    // Implicit-flow tokens, alone or beside a code.
                    LinkCase{"hx://cb#access_token=T&refresh_token=R&expires_in=3600", Kind::tokens, "", ""},
                    LinkCase{"hx://cb?code=K#access_token=T", Kind::tokens, "", ""},
                    LinkCase{"hx://cb?refresh_token=R", Kind::tokens, "", ""},
                    LinkCase{"hx://cb#error=access_denied&error_description=User+denied+access", Kind::error,
                             "", "User denied access"},
                    LinkCase{"hx://cb?error=server_error", Kind::error, "", ""},
                    // Stray "%" escapes stay as they are.
                    LinkCase{"hx://cb?code=50%25%zz%4", Kind::code, "50%%zz%4", ""}));

TEST(SignInLinkDecision, OnlyAPendingSignInTakesACodeOrAnError) {
    struct Case {
        Kind kind;
        bool pending;
        SignInLinkAction action;
    };
    // Codes and errors lead to an action while a sign-in is pending and are ignored otherwise.
    // Tokens are ignored in both states, so they do not even fail the pending sign-in.
    const Case cases[] = {
        {Kind::code, true, SignInLinkAction::exchangeCode},
        {Kind::code, false, SignInLinkAction::ignore},
        {Kind::error, true, SignInLinkAction::failPendingSignIn},
        {Kind::error, false, SignInLinkAction::ignore},
        {Kind::tokens, true, SignInLinkAction::ignore},
        {Kind::tokens, false, SignInLinkAction::ignore},
        {Kind::other, true, SignInLinkAction::ignore},
    };
    for (const Case& c : cases) {
        // The code and description stay empty, so the decision rests on the kind and the pending
        // flag, not on the link's contents.
        SignInLink link;
        link.kind = c.kind;
        EXPECT_EQ(decideSignInLink(link, c.pending), c.action)
            << static_cast<int>(c.kind) << " pending " << c.pending;
    }
}

TEST(OAuthProviders, NamesRoundTrip) {
    for (const OAuthProvider p : {OAuthProvider::apple, OAuthProvider::google, OAuthProvider::discord}) {
        EXPECT_EQ(providerFromName(providerName(p)), p);
    }
    EXPECT_EQ(providerFromName("github"), std::nullopt);
    // Provider names are compared with case, unlike the link's scheme.
    EXPECT_EQ(providerFromName("Google"), std::nullopt);
}

} // namespace
} // namespace halvex::cloud
