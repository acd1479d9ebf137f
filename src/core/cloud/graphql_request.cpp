/*
 * Prepares GraphQL requests, derives their cache keys and reads the answers. The operation name is
 * scanned from the document text and serves both the request body and the key, so the two agree.
 * Answers are read without throwing on malformed JSON: each failure becomes a text in the result's
 * error list.
 */
#include "cloud/graphql_request.h"

#include <array>
#include <cctype>
#include <cstdio>

#include <openssl/evp.h>

namespace halvex::cloud {
namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Gives the first 8 bytes of the SHA-256 as 16 hex digits. If OpenSSL reports a failure, the
// decimal std::hash of the text is used instead of an error.
std::string shortDigest(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        return std::to_string(std::hash<std::string_view>{}(text));
    }
    std::string hex;
    for (unsigned int i = 0; i < 8 && i < length; ++i) {
        std::array<char, 3> pair{};
        std::snprintf(pair.data(), pair.size(), "%02x", digest[i]);
        hex += pair.data();
    }
    return hex;
}

} // namespace

// Scans only as far as the name: "query GetRace($id: ID!)" gives "GetRace", while "query {" stops
// at the brace and gives "". Commas count as space and "#" comments are skipped, as GraphQL
// ignores both.
std::string operationNameOf(std::string_view document) {
    std::size_t i = 0;
    const auto skipSpace = [&] {
        while (i < document.size()) {
            if (document[i] == '#') {
                while (i < document.size() && document[i] != '\n') {
                    ++i;
                }
            } else if (std::isspace(static_cast<unsigned char>(document[i])) != 0 || document[i] == ',') {
                ++i;
            } else {
                break;
            }
        }
    };
    const auto word = [&] {
        const std::size_t start = i;
        while (i < document.size() && isNameChar(document[i])) {
            ++i;
        }
        return document.substr(start, i - start);
    };
    skipSpace();
    const std::string_view keyword = word();
    // The shorthand form "{ races }" has no keyword, so word() is empty and the operation counts
    // as anonymous.
    if (keyword != "query" && keyword != "mutation") {
        return {};
    }
    skipSpace();
    return std::string(word());
}

nlohmann::json requestBody(const GraphQLRequest& request) {
    nlohmann::json body = {{"query", request.document}};
    if (std::string name = operationNameOf(request.document); !name.empty()) {
        body["operationName"] = std::move(name);
    }
    if (request.variables.is_object()) {
        body["variables"] = request.variables;
    }
    return body;
}

// Null variables and an empty object both hash as "{}", so they share an entry. An anonymous
// operation's key starts with ":".
std::string cacheKeyOf(const GraphQLRequest& request) {
    // nlohmann::json keeps object keys sorted, so equal variables dump alike.
    const std::string variables = request.variables.is_object() ? request.variables.dump() : "{}";
    return operationNameOf(request.document) + ":" + shortDigest(request.document + "\n" + variables);
}

GraphQLResult readGraphQLAnswer(int status, std::string_view body) {
    GraphQLResult result;
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_object()) {
        if (const auto errors = answer.find("errors"); errors != answer.end() && errors->is_array()) {
            for (const auto& error : *errors) {
                // An error that is not an object, or has no text message, is kept as its whole
                // JSON so that it still counts as an error.
                const auto message = error.is_object() ? error.find("message") : error.end();
                result.errors.push_back(error.is_object() && message != error.end() && message->is_string()
                                            ? message->get<std::string>()
                                            : error.dump());
            }
        }
    }
    if (status < 200 || status >= 300) {
        // The status goes first, ahead of the messages the service sent in the body.
        result.errors.insert(result.errors.begin(),
                             "the content service answered with status " + std::to_string(status));
    } else if (!answer.is_object()) {
        result.errors.push_back("the content service's answer is not a JSON object");
    } else if (result.errors.empty()) {
        const auto data = answer.find("data");
        if (data == answer.end() || !data->is_object()) {
            result.errors.push_back("the content service's answer has no data");
        } else {
            result.data = *data;
        }
    }
    return result;
}

} // namespace halvex::cloud
