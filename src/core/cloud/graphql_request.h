#pragma once

// GraphQL over HTTP for the content service: the request body, the answer
// with its data or errors, and the key under which a cache-first client keeps
// an answer.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::cloud {

struct GraphQLRequest {
    std::string document;
    nlohmann::json variables; // an object, or null for none
};

// The operation's name: the word after the leading "query" (or "mutation")
// keyword of the document; "" for an anonymous operation.
std::string operationNameOf(std::string_view document);

// {"query": document, "operationName": name (when named), "variables": (when given)}.
nlohmann::json requestBody(const GraphQLRequest& request);

// The operation name, then a digest of the document and the variables, so
// that two queries share an entry only when they ask the same thing.
std::string cacheKeyOf(const GraphQLRequest& request);

struct GraphQLResult {
    nlohmann::json data; // the "data" object; null on error
    std::vector<std::string> errors;
    bool fromCache = false;

    bool ok() const { return errors.empty() && data.is_object(); }
};

// Reads the service's answer. An HTTP error status, a body that is not a JSON
// object, an "errors" list or a missing "data" object all give a result with
// errors (partial data is not taken).
GraphQLResult readGraphQLAnswer(int status, std::string_view body);

} // namespace halvex::cloud
