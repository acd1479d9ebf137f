#include "app/text/qm_language_texts.h"

#include <array>
#include <cstring>

namespace halvex::app::text {

std::shared_ptr<QmLanguageTexts> QmLanguageTexts::load(const QString& file) {
    std::shared_ptr<QmLanguageTexts> texts(new QmLanguageTexts());
    if (!texts->translator_.load(file)) {
        return nullptr;
    }
    return texts;
}

std::optional<std::string> QmLanguageTexts::find(std::string_view key) const {
    // The translator wants a terminated id; keys are short, so most fit the
    // buffer on the stack.
    std::array<char, 96> buffer{};
    std::string longKey;
    const char* id = nullptr;
    if (key.size() < buffer.size()) {
        std::memcpy(buffer.data(), key.data(), key.size());
        id = buffer.data();
    } else {
        longKey.assign(key);
        id = longKey.c_str();
    }
    // Id-based files keep no context: the id alone finds the message. An
    // empty result is a message the file lacks (an empty text is never
    // compiled in).
    const QString text = translator_.translate(nullptr, id);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text.toStdString();
}

} // namespace halvex::app::text
