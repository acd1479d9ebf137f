#pragma once

// The hosted services' stand-in as a process of a test's own, on a free
// port, for the tests that start the halvex program:
//
//     QProcess standin;
//     const QString url = test_support::startStandin(standin, STANDIN_PROGRAM, folder / "standin");
//
// Needs Qt Core and Qt Test.

#include <filesystem>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::test_support {

// Starts `program` with its state in `data`; answers the address it listens
// on, empty (with a failure) when it did not start within `timeoutMs`.
inline QString startStandin(QProcess& standin, const QString& program, const std::filesystem::path& data,
                            int timeoutMs = 60000) {
    standin.setProcessChannelMode(QProcess::MergedChannels);
    standin.start(program, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                            QString::fromStdString(data.string())});
    QByteArray log;
    const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
    QRegularExpressionMatch match;
    (void)QTest::qWaitFor(
        [&] {
            log += standin.readAll();
            match = listening.match(QString::fromUtf8(log));
            return match.hasMatch() || standin.state() == QProcess::NotRunning;
        },
        timeoutMs);
    EXPECT_TRUE(match.hasMatch()) << log.toStdString();
    return match.captured(1);
}

} // namespace halvex::test_support
