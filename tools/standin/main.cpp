// halvex-standin: the local stand-in of the hosted services, for development
// builds and manual testing. See docs/architecture.md for its routes.
//
//   halvex-standin [--port 55090] [--data DIR] [--publishable-key KEY]
//                  [--environment-key KEY] [--callback hx://auth-callback]

#include "standin_server.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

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
    parser.addOptions({port, data, key, environment, callback});
    parser.process(app);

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
    std::fflush(stdout);
    return app.exec();
}
