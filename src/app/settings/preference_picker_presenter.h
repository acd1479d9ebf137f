#pragma once

// One of the preferences screen's single-choice pickers (the refresh rate,
// the display language, the automatic stop of a recording): its title, its
// choices in order with the current value marked (shell::preference_rows.h),
// and a tap that reports the choice. A picker stores nothing and does not
// close itself: the preferences screen stores the value and then closes it
// (close()). Closing it any other way reports nothing. UI thread only.

#include "shell/preference_rows.h"

#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class PreferencePickerPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    // {value, labelKey, marked}, in the picker's order.
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)

public:
    // Throws std::invalid_argument without onSelected.
    PreferencePickerPresenter(std::string titleKey, std::vector<shell::PickerChoice> choices,
                              std::function<void(const QString& value)> onSelected,
                              QObject* parent = nullptr);

    QString titleKey() const { return QString::fromStdString(titleKey_); }
    QVariantList choices() const;
    const std::vector<shell::PickerChoice>& choiceList() const { return choices_; }

    // A tap on the row of `value`; the marked row's too. A value that is no
    // choice's reports nothing.
    Q_INVOKABLE void select(const QString& value);

public slots:
    // The caller is done with the picker: the page closes it.
    void close() { emit closeRequested(); }

signals:
    void closeRequested();

private:
    std::string titleKey_;
    std::vector<shell::PickerChoice> choices_;
    std::function<void(const QString&)> onSelected_;
};

} // namespace halvex::app
