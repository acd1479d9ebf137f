/*
 * Keeps the typed address and port as text beside the target they started from, and builds a whole
 * target from them when a port rule or the store needs one. The setters mark their field as
 * edited, which lets its error show; confirm() lets both show. A refusal by the store is kept in
 * refused_ and stands as the port's error until either text changes.
 */
#include "app/settings/edit_udp_target_presenter.h"

#include "app/forms/formatter_validator.h"
#include "model/required.h"
#include "shell/connection_screen_rules.h"
#include "shell/udp_target_form_rules.h"

#include <chrono>
#include <utility>

namespace halvex::app {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The clock's time is cut to whole milliseconds explicitly, as chrono does not convert to a
// coarser unit by itself.
model::UdpTarget freshTarget(const UdpTargetsPort& port) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return model::UdpTarget(model::ObjectId::generate(), port.ownerId(), now, true,
                            shell::proposedTargetPort(port.updPortSetting()));
}

} // namespace

// The port is already required in the initializer of target_, because freshTarget uses it before
// the body runs.
EditUdpTargetPresenter::EditUdpTargetPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , addressValidator_(std::make_unique<FormatterValidator>(FormatterValidator::ipAddressField()))
    , portValidator_(std::make_unique<FormatterValidator>(FormatterValidator::portField()))
    , target_(deps_.target
                  ? *deps_.target
                  : freshTarget(model::required(deps_.port, "EditUdpTargetPresenter", "the targets port")))
    , isNew_(!deps_.target) {
    model::required(deps_.port, "EditUdpTargetPresenter", "the targets port"); // with a target given
    address_ = QString::fromStdString(target_.ip);
    port_ = QString::number(target_.port);
}

EditUdpTargetPresenter::~EditUdpTargetPresenter() = default;

// Starts from target_, so an edited target keeps its id, while a disabled one comes back enabled.
// The two fallbacks let fieldError build a candidate from text that is not valid yet; confirm()
// stores one only after both fields pass.
model::UdpTarget EditUdpTargetPresenter::candidate() const {
    model::UdpTarget made = target_;
    made.ownerId = deps_.port->ownerId();
    made.enabled = true;
    made.ip = model::UdpTarget::canonicalAddress(address_.toStdString()).value_or(address_.toStdString());
    made.port = shell::portOfText(port_.toStdString()).value_or(model::UdpTarget::kDefaultPort);
    return made;
}

QString EditUdpTargetPresenter::fieldError(bool address) const {
    const std::string addressText = address_.toStdString();
    if (address) {
        return qs(shell::targetAddressError(addressText));
    }
    if (refused_ == UdpTargetsPort::Stored::loopsBack) {
        return QStringLiteral("editUdpTargetBusyPort");
    }
    if (refused_ == UdpTargetsPort::Stored::sameAsAnother) {
        return QStringLiteral("editUdpTargetPortInUse");
    }
    const model::UdpTarget base = candidate();
    // Puts in the port number the rule asks about, so the fallback port of candidate() takes no
    // part in these checks.
    const auto at = [&base](std::int64_t port) {
        model::UdpTarget asked = base;
        asked.port = port;
        return asked;
    };
    const UdpTargetsPort& port = *deps_.port;
    return qs(shell::targetPortError(
        port_.toStdString(), addressText,
        {.loopsBack = [&](std::int64_t number) { return port.loopsBack(at(number)); },
         .inUse = [&](std::int64_t number) { return port.sameAsAnother(at(number)); }}));
}

QString EditUdpTargetPresenter::addressError() const {
    return addressEdited_ || confirmed_ ? fieldError(true) : QString();
}

QString EditUdpTargetPresenter::portError() const {
    return portEdited_ || confirmed_ ? fieldError(false) : QString();
}

void EditUdpTargetPresenter::setAddress(const QString& text) {
    const auto taken = addressValidator_->accept(text);
    if (taken && *taken != address_) {
        address_ = *taken;
        addressEdited_ = true;
        // The store refused address and port together, so changing either one withdraws the
        // refusal.
        refused_.reset();
    }
    emit changed();
}

void EditUdpTargetPresenter::setPort(const QString& text) {
    const auto taken = portValidator_->accept(text, kPortLength);
    if (taken && *taken != port_) {
        port_ = *taken;
        portEdited_ = true;
        refused_.reset();
    }
    emit changed();
}

// confirmed_ is set first so that untouched fields show their errors too. After a refusal
// fieldError answers from refused_, so confirming the same values again stops at the first test
// without asking the store.
bool EditUdpTargetPresenter::confirm() {
    confirmed_ = true;
    if (!fieldError(true).isEmpty() || !fieldError(false).isEmpty()) {
        emit changed();
        return false;
    }
    const model::UdpTarget made = candidate();
    const UdpTargetsPort::Stored stored = isNew_ ? deps_.port->add(made) : deps_.port->update(made);
    switch (stored) {
    case UdpTargetsPort::Stored::loopsBack:
    case UdpTargetsPort::Stored::sameAsAnother:
        refused_ = stored;
        emit changed();
        return false;
    // A target that was not stored closes the page as well; only the returned value tells the two
    // apart.
    case UdpTargetsPort::Stored::stored:
    case UdpTargetsPort::Stored::notStored:
        break;
    }
    emit closeRequested();
    return stored == UdpTargetsPort::Stored::stored;
}

} // namespace halvex::app
