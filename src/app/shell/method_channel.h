#pragma once

// A named channel of method calls from the app into the runner that hosts it.
// The runner installs the handler; the app invokes methods by name with one
// argument. The keep-awake channel "halvex/background_sync" is the one there
// is: its method "setWindowsKeepAlive" takes a bool (true: keep the system
// and the display awake while a local-network sync runs; anything else:
// release that request) and answers true.

#include <functional>
#include <utility>

#include <QString>
#include <QVariant>

namespace halvex::app {

struct MethodReply {
    enum class Status { success, notImplemented, error };
    Status status = Status::notImplemented;
    QVariant value;

    static MethodReply success(QVariant value) { return {Status::success, std::move(value)}; }
    static MethodReply notImplemented() { return {Status::notImplemented, {}}; }
};

class MethodChannel {
public:
    // An invalid QVariant stands for "no argument".
    using Handler = std::function<MethodReply(const QString& method, const QVariant& argument)>;

    explicit MethodChannel(QString name)
        : name_(std::move(name)) {}

    const QString& name() const { return name_; }

    // Null closes the channel: every call is then answered not implemented.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool isOpen() const { return static_cast<bool>(handler_); }

    MethodReply invokeMethod(const QString& method, const QVariant& argument = {}) const {
        return handler_ ? handler_(method, argument) : MethodReply::notImplemented();
    }

private:
    QString name_;
    Handler handler_;
};

} // namespace halvex::app
