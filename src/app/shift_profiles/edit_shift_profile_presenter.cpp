/*
 * Holds one editable set of values and turns it into a stored profile. The setters and the dialog
 * write straight into values_ and emit changed, which refreshes the value properties together;
 * dialogChanged covers the dialog's own. Redline and optimal shift are kept as fractions of maxRpm
 * and become rpm only for display and for the dialog. save checks the name, stores, selects what
 * the port returned and then asks for closing, and it stops early on a bad name or a failed store.
 */
#include "app/shift_profiles/edit_shift_profile_presenter.h"

#include "catalog/shift_profile_vehicle_codec.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include <QVariantMap>

namespace halvex::app {

namespace {

// llround has no usable result for NaN or infinity, so those read as 0; 6499.6 gives "6500 RPM".
QString rpmText(double rpm) {
    return QString::number(std::isfinite(rpm) ? std::llround(rpm) : 0) + QStringLiteral(" RPM");
}

} // namespace

// The id is fixed here rather than in save, so trying again after a failed store uses the same
// one.
EditShiftProfilePresenter::EditShiftProfilePresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , id_(deps_.profile ? deps_.profile->id : model::ObjectId::generate()) {
    if (deps_.port == nullptr) {
        throw std::invalid_argument("the shift-profile editor needs its port");
    }
    if (deps_.profile) {
        values_ = shell::workingValuesOf(*deps_.profile);
    }
}

// Silent until nameChecked_ is set by an edit or a save, so a new editor does not open with an
// error.
QString EditShiftProfilePresenter::nameError() const {
    return nameChecked_ && !shell::shiftProfileNameValid(values_.name)
               ? QStringLiteral("editShiftProfileNameValidator")
               : QString();
}

QString EditShiftProfilePresenter::vehicleName() const {
    return vehicleGeneral() ? QString()
                            : QString::fromStdString(catalog::shiftProfileVehicleName(values_.vehicle));
}

QString EditShiftProfilePresenter::maxRpmText() const {
    return rpmText(values_.maxRpm);
}

// The fraction follows the maximum: a redline of 0.9 reads 7200 RPM at a maxRpm of 8000 and 8100
// RPM at 9000.
QString EditShiftProfilePresenter::redlineRpmText() const {
    return rpmText(values_.redline * values_.maxRpm);
}

QString EditShiftProfilePresenter::optimalShiftRpmText() const {
    return rpmText(values_.optimalShift * values_.maxRpm);
}

QVariantList EditShiftProfilePresenter::gears() const {
    QVariantList gears;
    for (std::size_t i = 0; i < values_.gears.size(); ++i) {
        const double value = values_.gears[i];
        gears.append(QVariantMap{
            {QStringLiteral("gear"), static_cast<int>(i + 1)},
            {QStringLiteral("value"), value},
            {QStringLiteral("text"), value > 0 ? rpmText(value) : QString()},
        });
    }
    return gears;
}

QString EditShiftProfilePresenter::dialogTitleKey() const {
    if (!dialog_) {
        return {};
    }
    switch (*dialog_) {
    case kMaxRpm:
        return QStringLiteral("editShiftProfileCarMaxRpm");
    case kRedline:
        return QStringLiteral("editShiftProfileRedline");
    case kOptimalShift:
        return QStringLiteral("editShiftProfileOptimalShift");
    default:
        return QStringLiteral("editShiftProfileGearNumber");
    }
}

void EditShiftProfilePresenter::setName(const QString& name) {
    const std::string text = name.toStdString();
    // An unchanged text still passes the first time, because it has to set nameChecked_ and bring
    // up the message.
    if (text == values_.name && nameChecked_) {
        return;
    }
    values_.name = text;
    nameChecked_ = true;
    emit changed();
}

void EditShiftProfilePresenter::setVehicle(qint64 code) {
    values_.vehicle = code;
    emit changed();
}

void EditShiftProfilePresenter::setMaxRpm(double rpm) {
    if (!std::isfinite(rpm) || rpm <= 0) {
        return;
    }
    values_.maxRpm = rpm;
    emit changed();
}

void EditShiftProfilePresenter::setRedlinePosition(double position) {
    if (std::isfinite(position)) {
        // Slider position 85 is stored as the fraction 0.85.
        values_.redline = position / 100.0;
        emit changed();
    }
}

void EditShiftProfilePresenter::setOptimalShiftPosition(double position) {
    if (std::isfinite(position)) {
        values_.optimalShift = position / 100.0;
        emit changed();
    }
}

void EditShiftProfilePresenter::setGear(int gear, double rpm) {
    if (gear < 1 || gear > model::ShiftProfile::kGearCount || !std::isfinite(rpm)) {
        return;
    }
    values_.gears[static_cast<std::size_t>(gear - 1)] = rpm;
    emit changed();
}

// An unknown target or a gear outside 1 to 10 leaves the current dialog as it is. dialogEdited
// relies on this when it indexes gears with *dialog_ - 1.
void EditShiftProfilePresenter::openDialog(const QString& target, int gear) {
    double start = 0;
    if (target == QLatin1String("maxRpm")) {
        dialog_ = kMaxRpm;
        start = values_.maxRpm;
    } else if (target == QLatin1String("redline")) {
        dialog_ = kRedline;
        start = values_.redline * values_.maxRpm;
    } else if (target == QLatin1String("optimalShift")) {
        dialog_ = kOptimalShift;
        start = values_.optimalShift * values_.maxRpm;
    } else if (target == QLatin1String("gear") && gear >= 1 && gear <= model::ShiftProfile::kGearCount) {
        dialog_ = gear;
        start = values_.gears[static_cast<std::size_t>(gear - 1)];
    } else {
        return;
    }
    // Only the text is rounded; the value itself stays exact unless the field is edited.
    dialogText_ = QString::number(std::isfinite(start) ? std::llround(start) : 0);
    emit dialogChanged();
}

void EditShiftProfilePresenter::dialogEdited(const QString& text) {
    if (!dialog_) {
        return;
    }
    dialogText_ = text;
    const std::string typed = text.toStdString();
    switch (*dialog_) {
    case kMaxRpm:
        // The maximum is read without a second argument; the other targets pass the current maxRpm
        // as their bound.
        values_.maxRpm = shell::rpmDialogValue(typed);
        break;
    case kRedline:
        values_.redline = shell::fractionOfMax(shell::rpmDialogValue(typed, values_.maxRpm), values_.maxRpm);
        break;
    case kOptimalShift:
        values_.optimalShift =
            shell::fractionOfMax(shell::rpmDialogValue(typed, values_.maxRpm), values_.maxRpm);
        break;
    default:
        values_.gears[static_cast<std::size_t>(*dialog_ - 1)] = shell::rpmDialogValue(typed, values_.maxRpm);
        break;
    }
    // dialogChanged is left out, so dialogText does not notify while the user is typing in the
    // field it started.
    emit changed();
}

void EditShiftProfilePresenter::closeDialog() {
    if (dialog_) {
        dialog_.reset();
        emit dialogChanged();
    }
}

bool EditShiftProfilePresenter::save() {
    // Loses nothing, as each dialog text is already in values_.
    closeDialog();
    if (!shell::shiftProfileNameValid(values_.name)) {
        nameChecked_ = true;
        emit changed();
        return false;
    }
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const auto profile = shell::shiftProfileOf(values_, id_, deps_.port->userId(), now);
    const auto stored = deps_.port->store(profile, newProfile());
    if (!stored) {
        if (deps_.snackbars != nullptr) {
            deps_.snackbars->show({.titleKey = "generalError", .tone = Snackbar::Tone::error});
        }
        return false;
    }
    deps_.port->select(stored);
    emit closeRequested();
    return true;
}

} // namespace halvex::app
