#pragma once

// The shift-profile editor: the working values of a new profile (the
// defaults of shell/shift_profile_form_rules.h) or of a stored one, which
// every control edits at once, and the save. Sliders set values as they are;
// the value dialog applies each text of its field through the dialog's clamp
// (3,000 up to its bound) and is closed by Done, Enter or Escape. The save
// stores the profile (a new id, or the edited one's; the signed-in user as
// owner), makes the stored copy the selected profile and asks for the page
// to close; an empty name stops it with the message under the field, and a
// failed write keeps the editor open with an error snackbar. Main thread
// only.

#include "app/navigation/snackbar_host.h"
#include "app/shift_profiles/shift_profiles_port.h"
#include "shell/shift_profile_form_rules.h"

#include <optional>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class EditShiftProfilePresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool newProfile READ newProfile CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    // The text key under the name field; empty while it passes.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(qint64 vehicle READ vehicle NOTIFY changed)
    Q_PROPERTY(bool vehicleGeneral READ vehicleGeneral NOTIFY changed)
    Q_PROPERTY(QString vehicleName READ vehicleName NOTIFY changed)
    Q_PROPERTY(double minRpm READ minRpm CONSTANT)
    Q_PROPERTY(double maxRpmLimit READ maxRpmLimit CONSTANT)
    Q_PROPERTY(double maxRpm READ maxRpm NOTIFY changed)
    // The two fractions × 100, where their sliders stand.
    Q_PROPERTY(double redlinePosition READ redlinePosition NOTIFY changed)
    Q_PROPERTY(double optimalShiftPosition READ optimalShiftPosition NOTIFY changed)
    // Rounded percentages for the bar's labels.
    Q_PROPERTY(int redlinePercent READ redlinePercent NOTIFY changed)
    Q_PROPERTY(int optimalShiftPercent READ optimalShiftPercent NOTIFY changed)
    // "4000 RPM", the value boxes' texts.
    Q_PROPERTY(QString maxRpmText READ maxRpmText NOTIFY changed)
    Q_PROPERTY(QString redlineRpmText READ redlineRpmText NOTIFY changed)
    Q_PROPERTY(QString optimalShiftRpmText READ optimalShiftRpmText NOTIFY changed)
    // {gear, value, text}, gears 1 to 10; text empty while not configured.
    Q_PROPERTY(QVariantList gears READ gears NOTIFY changed)
    // The value dialog: open, its title (a text key, and the gear number
    // for a gear's), its field's starting text.
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogTitleKey READ dialogTitleKey NOTIFY dialogChanged)
    Q_PROPERTY(int dialogGear READ dialogGear NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogText READ dialogText NOTIFY dialogChanged)

public:
    struct Dependencies {
        ShiftProfilesPort* port = nullptr; // required
        // The profile to edit; none: a new one.
        std::optional<model::ShiftProfile> profile{};
        // Where a failed save is told; null: nowhere.
        SnackbarHost* snackbars = nullptr;
    };

    // Throws std::invalid_argument without a required dependency.
    explicit EditShiftProfilePresenter(Dependencies dependencies, QObject* parent = nullptr);

    bool newProfile() const { return !deps_.profile.has_value(); }
    QString name() const { return QString::fromStdString(values_.name); }
    QString nameError() const;
    qint64 vehicle() const { return values_.vehicle; }
    bool vehicleGeneral() const { return values_.vehicle == 0; }
    QString vehicleName() const;
    double minRpm() const { return shell::kShiftProfileMinRpm; }
    double maxRpmLimit() const { return shell::kShiftProfileMaxRpm; }
    double maxRpm() const { return values_.maxRpm; }
    double redlinePosition() const { return values_.redline * 100.0; }
    double optimalShiftPosition() const { return values_.optimalShift * 100.0; }
    int redlinePercent() const { return shell::percentOf(values_.redline); }
    int optimalShiftPercent() const { return shell::percentOf(values_.optimalShift); }
    QString maxRpmText() const;
    QString redlineRpmText() const;
    QString optimalShiftRpmText() const;
    QVariantList gears() const;
    bool dialogOpen() const { return dialog_.has_value(); }
    QString dialogTitleKey() const;
    int dialogGear() const { return dialog_ && *dialog_ > 0 ? *dialog_ : 0; }
    QString dialogText() const { return dialogText_; }

    const shell::ShiftProfileWorkingValues& values() const { return values_; }

    void setName(const QString& name);
    Q_INVOKABLE void setVehicle(qint64 code);
    Q_INVOKABLE void setMaxRpm(double rpm);
    // Slider positions 0..100.
    Q_INVOKABLE void setRedlinePosition(double position);
    Q_INVOKABLE void setOptimalShiftPosition(double position);
    // Gears 1 to 10; another gear changes nothing.
    Q_INVOKABLE void setGear(int gear, double rpm);

    // The value dialog of the maximum rpm ("maxRpm"), the redline
    // ("redline"), the optimal shift ("optimalShift") or a gear ("gear" and
    // its number).
    Q_INVOKABLE void openDialog(const QString& target, int gear = 0);
    // One text of the dialog's field, applied at once.
    Q_INVOKABLE void dialogEdited(const QString& text);
    Q_INVOKABLE void closeDialog();

    // True when stored; the page then closes (closeRequested).
    Q_INVOKABLE bool save();

signals:
    void changed();
    void dialogChanged();
    void closeRequested();

private:
    // The dialog's target: -3 max rpm, -2 redline, -1 optimal shift, 1..10 a gear.
    static constexpr int kMaxRpm = -3;
    static constexpr int kRedline = -2;
    static constexpr int kOptimalShift = -1;

    Dependencies deps_;
    shell::ShiftProfileWorkingValues values_;
    model::ObjectId id_;
    bool nameChecked_ = false;
    std::optional<int> dialog_;
    QString dialogText_;
};

} // namespace halvex::app
