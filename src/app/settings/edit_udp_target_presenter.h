#pragma once

// The forwarding target editor: the address and the port of one target, or
// of a new one (a new id, the signed-in user as owner, enabled, the port
// after the "updPort" setting's and no address). Each field is checked as
// the user types, once it has been edited, and both on Confirm
// (shell::targetAddressError, shell::targetPortError: empty, this machine's
// own listening port, another target's address and port). Confirm stores
// the target (its address in canonical form, enabled) and asks for the
// page to close; a target the store refuses keeps the page open with the
// reason under the port, and one the database could not take now closes it
// (the edits report it). UI thread only.

#include "app/forms/formatter_validator.h"
#include "app/settings/udp_targets_port.h"

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QValidator>

namespace halvex::app {

class EditUdpTargetPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool newTarget READ newTarget CONSTANT)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    // Translation keys, empty when the field passes or is not checked yet.
    Q_PROPERTY(QString addressError READ addressError NOTIFY changed)
    Q_PROPERTY(QString portError READ portError NOTIFY changed)
    Q_PROPERTY(QValidator* addressValidator READ addressValidator CONSTANT)
    Q_PROPERTY(QValidator* portValidator READ portValidator CONSTANT)

public:
    static constexpr int kPortLength = 5;

    struct Dependencies {
        UdpTargetsPort* port = nullptr; // required
        // The target to edit; none: a new one.
        std::optional<model::UdpTarget> target{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit EditUdpTargetPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~EditUdpTargetPresenter() override;

    bool newTarget() const { return isNew_; }
    QString address() const { return address_; }
    QString port() const { return port_; }
    QString addressError() const;
    QString portError() const;
    QValidator* addressValidator() const { return addressValidator_.get(); }
    QValidator* portValidator() const { return portValidator_.get(); }

    // Through the field's formatters, as setPortText of the connection
    // screen: an edit they refuse leaves the text as it was.
    void setAddress(const QString& text);
    void setPort(const QString& text);

    // True when stored; the page then closes (closeRequested).
    Q_INVOKABLE bool confirm();

signals:
    void changed();
    void closeRequested();

private:
    model::UdpTarget candidate() const;
    QString fieldError(bool address) const;

    Dependencies deps_;
    std::unique_ptr<FormatterValidator> addressValidator_;
    std::unique_ptr<FormatterValidator> portValidator_;
    model::UdpTarget target_;
    bool isNew_ = false;
    QString address_;
    QString port_;
    bool addressEdited_ = false;
    bool portEdited_ = false;
    bool confirmed_ = false;
    // What the store said of the values last confirmed, until they change.
    std::optional<UdpTargetsPort::Stored> refused_;
};

} // namespace halvex::app
