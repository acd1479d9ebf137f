#pragma once

// One language's texts from a compiled, id-based translation file: the key
// is the message id.

#include "text/translation_table.h"

#include <memory>

#include <QString>
#include <QTranslator>

namespace halvex::app::text {

class QmLanguageTexts final : public halvex::text::LanguageTexts {
public:
    // The texts of the file, or null when it cannot be loaded.
    static std::shared_ptr<QmLanguageTexts> load(const QString& file);

    std::optional<std::string> find(std::string_view key) const override;

    // The same texts for QML's qsTrId and Qt's own lookups, once installed.
    QTranslator& translator() { return translator_; }

private:
    QmLanguageTexts() = default;

    QTranslator translator_;
};

} // namespace halvex::app::text
