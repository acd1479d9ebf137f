// halvex-standin: the local stand-in of the hosted services, for development
// builds and manual testing. See docs/architecture.md for its routes.
//
//   halvex-standin [--port 55090] [--data DIR] [--publishable-key KEY]
//                  [--environment-key KEY] [--callback hx://auth-callback]
//   halvex-standin --sign-in ADDRESS [--email racer@example.com]
//
// The second form is a browser for a machine without one: it follows the
// sign-in address Halvex opens through a running stand-in's sign-in page,
// signs in with the e-mail address and prints the hx link the page ends on,
// for Halvex to take as a second start would (`halvex "$(halvex-standin
// --sign-in ...)"`). It exits 1 when the pages do not lead there.

#include "standin_server.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>
#include <QUuid>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("halvex-standin");

    QCommandLineParser parser;
    parser.setApplicationDescription("Local stand-in of Halvex's hosted services (loopback only).");
    parser.addHelpOption();
    const QCommandLineOption port("port", "Port on 127.0.0.1 (0: any free port).", "port", "55090");
    const QCommandLineOption data("data", "Folder that keeps the stand-in's state between runs.", "folder");
    const QCommandLineOption key("publishable-key", "The backend publishable key clients must send.", "key",
                                 "hx_publishable_standin_local_development");
    const QCommandLineOption environment("environment-key", "The feature-flag environment key.", "key",
                                         "standinEnvironmentKey0");
    const QCommandLineOption callback("callback", "The link the sign-in page sends the browser to.", "link",
                                      "hx://auth-callback");
    const QCommandLineOption signIn("sign-in",
                                    "Follow ADDRESS, the sign-in address Halvex opens, through a running "
                                    "stand-in's sign-in page and print the hx link it ends on.",
                                    "address");
    const QCommandLineOption email("email", "The e-mail address --sign-in signs in with.", "address",
                                   "racer@example.com");
    const QCommandLineOption controlKey("control-key",
                                        "The key GET /standin/requests asks for in X-Standin-Key "
                                        "(default: a new random key, printed at the start).",
                                        "key");
    parser.addOptions({port, data, key, environment, callback, signIn, email, controlKey});
    parser.process(app);

    if (parser.isSet(signIn)) {
        const QUrl address(parser.value(signIn), QUrl::StrictMode);
        if (!address.isValid() || address.scheme() != QLatin1String("http") ||
            !QHostAddress(address.host()).isLoopback()) {
            std::fprintf(stderr,
                         "halvex-standin: --sign-in takes the stand-in's http address on 127.0.0.1\n");
            return 2;
        }
        halvex::standin::SignInBrowser browser;
        int code = 1;
        browser.open(address, parser.value(email), [&code](const QUrl& link, const QString& error) {
            if (link.isValid() && !link.isEmpty()) {
                std::printf("%s\n", link.toEncoded().constData());
                code = 0;
            } else {
                std::fprintf(stderr, "halvex-standin: %s\n", qPrintable(error));
            }
            std::fflush(stdout);
            QCoreApplication::exit(code);
        });
        return app.exec();
    }

    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        std::fprintf(stderr, "halvex-standin: --port needs a number from 0 to 65535\n");
        return 2;
    }
    halvex::standin::BackendSettings settings;
    settings.publishableKey = parser.value(key).toStdString();
    settings.environmentKey = parser.value(environment).toStdString();
    settings.callbackLink = parser.value(callback).toStdString();
    settings.controlKey = parser.isSet(controlKey)
                              ? parser.value(controlKey).toStdString()
                              : QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    if (parser.isSet(data)) {
        settings.dataFolder = parser.value(data).toStdString();
    }
    halvex::standin::Server server(std::move(settings));
    if (server.start(static_cast<quint16>(portNumber)) == 0) {
        std::fprintf(stderr, "halvex-standin: cannot listen on 127.0.0.1:%u\n", portNumber);
        return 1;
    }
    std::printf("halvex-standin: listening on %s%s%s\n", qPrintable(server.url().toString()),
                parser.isSet(data) ? ", state in " : "",
                parser.isSet(data) ? qPrintable(parser.value(data)) : "");
    if (!parser.isSet(controlKey)) {
        std::printf("halvex-standin: GET /standin/requests takes X-Standin-Key: %s\n",
                    server.backend().controlKey().c_str());
    }
    std::fflush(stdout);
    return app.exec();
}
