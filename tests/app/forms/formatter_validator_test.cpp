/*
 * Drives FormatterValidator through Qt's validator interface with the port, address and upper-case
 * fields. Each case checks the returned state together with the text and caret that the call
 * leaves behind.
 */
#include "app/forms/formatter_validator.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

struct Validated {
    QValidator::State state;
    QString text;
    int caret;
};

// QValidator::validate edits text and caret through references, so they are taken by value here
// and the changed copies are returned with the state.
Validated validate(const FormatterValidator& validator, QString text, int caret) {
    const auto state = validator.validate(text, caret);
    return {state, text, caret};
}

// An edit that can be repaired is Acceptable with its text replaced: "12a" shows "12", caret 2.
// One that cannot is Invalid, with text and caret left as typed.
TEST(FormatterValidator, AcceptsReplacesOrRejectsTheEdit) {
    const FormatterValidator port(FormatterValidator::portField());
    const FormatterValidator address(FormatterValidator::ipAddressField());
    const FormatterValidator upper(FormatterValidator::upperCaseField());
    const struct {
        const FormatterValidator& validator;
        QString typed;
        int caret;
        QValidator::State state;
        QString shown;
        int shownCaret;
    } cases[] = {
        {port, "20777", 5, QValidator::Acceptable, "20777", 5},
        {port, "70000", 2, QValidator::Invalid, "70000", 2},
        {port, "", 0, QValidator::Acceptable, "", 0},
        {port, "12a", 3, QValidator::Acceptable, "12", 2},
        {address, "192.168.", 8, QValidator::Acceptable, "192.168.", 8},
        {address, "1..2", 2, QValidator::Invalid, "1..2", 2},
        {upper, QString::fromUtf8("straß"), 5, QValidator::Acceptable, "STRASS", 6},
    };
    for (const auto& c : cases) {
        const auto result = validate(c.validator, c.typed, c.caret);
        EXPECT_EQ(result.state, c.state) << c.typed.toStdString();
        EXPECT_EQ(result.text, c.shown) << c.typed.toStdString();
        EXPECT_EQ(result.caret, c.shownCaret) << c.typed.toStdString();
    }
}

} // namespace
} // namespace halvex::app
