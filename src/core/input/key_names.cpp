/*
 * Finds the key for a stored name, and checks at compile time, at a few sample keys, that names
 * and keys line up.
 */
#include "input/key_names.h"

namespace halvex::input {

static_assert(model::enumCount<BindingKey>() == 63);
static_assert(model::enumIndex(BindingKey::insert) + 1 == model::enumCount<BindingKey>());
static_assert(model::enumName(BindingKey::insert) == "Insert");
static_assert(model::enumName(BindingKey::digit0) == "0");

std::optional<BindingKey> bindingKeyFromName(std::string_view name) {
    return model::enumFromName<BindingKey>(name);
}

} // namespace halvex::input
