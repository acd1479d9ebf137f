#pragma once

// A chain of text formatters as the validator of a QML text field
// (TextField.validator). An edit that a formatter rejects is Invalid, which
// makes the field undo it; a replaced value is written back with its caret.

#include "app/forms/text_input_formatter.h"

#include <memory>
#include <optional>
#include <vector>

#include <QValidator>

namespace halvex::app {

class FormatterValidator : public QValidator {
    Q_OBJECT

public:
    using Chain = std::vector<std::shared_ptr<const TextInputFormatter>>;

    explicit FormatterValidator(Chain formatters, QObject* parent = nullptr);

    // Digits only, then 1 to 65535.
    static Chain portField();
    static Chain ipAddressField();
    static Chain upperCaseField();

    State validate(QString& input, int& pos) const override;

    // The text a field takes when an edit makes it `text` (with the
    // formatters' replacement), or none when they refuse it or it is longer
    // than `maxLength` (negative: any length). Presenters check what QML
    // hands them with it.
    std::optional<QString> accept(const QString& text, int maxLength = -1) const;

private:
    Chain formatters_;
};

} // namespace halvex::app
