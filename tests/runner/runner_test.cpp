// The runner's parts in one process: the keep-awake channel, the arguments,
// the main-instance decision and the instance socket.

#include "runner/command_line.h"
#include "runner/instance_channel.h"
#include "runner/keep_awake_channel.h"
#include "runner/main_instance.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::runner {
namespace {

using namespace std::chrono_literals;

// Stands in for the platform's keep-awake request and only counts calls. A refused hold() still
// raises holds, so that counter tells how often a hold was asked for, not how often one was
// granted.
struct FakeKeepAwake final : platform::KeepAwake {
    int holds = 0;
    int releases = 0;
    bool refuse = false;
    bool hold() override {
        ++holds;
        return !refuse;
    }
    bool release() override {
        ++releases;
        return true;
    }
};

// One row: the arguments go to the same handler in order, and the counts are totals after the last
// call. heldAfter is compared with the handler's own state, not with the fake's.
struct KeepAwakeCase {
    const char* name;
    std::vector<QVariant> arguments;
    int holds;
    int releases;
    bool heldAfter;
};

class KeepAwakeCalls : public testing::TestWithParam<KeepAwakeCase> {};

// The reply is checked inside the loop, so a call that releases has to be answered with true just
// like one that holds.
TEST_P(KeepAwakeCalls, HoldOneRequestAndAnswerTrue) {
    app::MethodChannel channel(QString::fromLatin1(KeepAwakeChannel::kChannelName));
    FakeKeepAwake keepAwake;
    KeepAwakeChannel handler(channel, keepAwake);
    for (const QVariant& argument : GetParam().arguments) {
        const app::MethodReply reply = channel.invokeMethod(QStringLiteral("setWindowsKeepAlive"), argument);
        EXPECT_EQ(reply.status, app::MethodReply::Status::success);
        EXPECT_EQ(reply.value, QVariant(true));
    }
    EXPECT_EQ(keepAwake.holds, GetParam().holds);
    EXPECT_EQ(keepAwake.releases, GetParam().releases);
    EXPECT_EQ(handler.held(), GetParam().heldAfter);
}

// Only a boolean true holds. In TrueTrueFalse the second true finds a request already held and
// adds none, so holds stays 1. The text "true", the number 1 and an empty argument all count as a
// release, and that release reaches the platform even when nothing was held, hence 0 and 1 in
// TextTrueReleases. The row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, KeepAwakeCalls,
    testing::Values(
        KeepAwakeCase{"TrueTrueFalse", {QVariant(true), QVariant(true), QVariant(false)}, 1, 1, false},
        KeepAwakeCase{"TrueHolds", {QVariant(true)}, 1, 0, true},
        KeepAwakeCase{"TextTrueReleases", {QVariant(QStringLiteral("true"))}, 0, 1, false},
        KeepAwakeCase{"NoArgumentReleases", {QVariant()}, 0, 1, false},
        KeepAwakeCase{"NumberReleases", {QVariant(true), QVariant(1)}, 1, 1, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(KeepAwakeChannel, OtherMethodsAreNotImplementedAndChangeNothing) {
    app::MethodChannel channel(QStringLiteral("halvex/background_sync"));
    FakeKeepAwake keepAwake;
    KeepAwakeChannel handler(channel, keepAwake);
    EXPECT_EQ(channel.invokeMethod(QStringLiteral("setKeepAlive"), true).status,
              app::MethodReply::Status::notImplemented);
    // Neither counter can go below zero, so a sum of 0 shows that neither hold() nor release() was
    // called.
    EXPECT_EQ(keepAwake.holds + keepAwake.releases, 0);
}

// The caller can't learn of a refusal from the reply: hold() returns false here and the value is
// true all the same.
TEST(KeepAwakeChannel, ARefusedRequestIsStillAnsweredTrue) {
    app::MethodChannel channel(QStringLiteral("halvex/background_sync"));
    FakeKeepAwake keepAwake;
    keepAwake.refuse = true;
    KeepAwakeChannel handler(channel, keepAwake);
    EXPECT_EQ(channel.invokeMethod(QStringLiteral("setWindowsKeepAlive"), true).value, QVariant(true));
}

// The inner block ends the handler's life before the last checks, while the channel and the fake
// live on. That way both windowDestroyed() and the destructor run, and the single release must
// come from the first.
TEST(KeepAwakeChannel, TheWindowGoingReleasesAHeldRequestAndClosesTheChannel) {
    app::MethodChannel channel(QStringLiteral("halvex/background_sync"));
    FakeKeepAwake keepAwake;
    {
        KeepAwakeChannel handler(channel, keepAwake);
        channel.invokeMethod(QStringLiteral("setWindowsKeepAlive"), true);
        handler.windowDestroyed();
        EXPECT_EQ(keepAwake.releases, 1);
        EXPECT_FALSE(channel.isOpen());
    }
    EXPECT_EQ(keepAwake.releases, 1) << "nothing more to release";
    // The channel object outlives its handler, so a late call must get an ordinary reply and must
    // not reach the fake; holds stays at the 1 from before.
    EXPECT_EQ(channel.invokeMethod(QStringLiteral("setWindowsKeepAlive"), true).status,
              app::MethodReply::Status::notImplemented);
    EXPECT_EQ(keepAwake.holds, 1);
}

TEST(CommandLine, WideTextToUtf8) {
    EXPECT_EQ(wideToUtf8(u""), "");
    EXPECT_EQ(wideToUtf8(u"--overlay"), "--overlay");
    // Covers each longer UTF-8 length: Ä takes two bytes, U+20AC three, and U+1F3CE, which is the
    // pair D83C DFCE in UTF-16, four.
    EXPECT_EQ(wideToUtf8(u"C:\\Spiele\\Ä\u20AC\U0001F3CE"),
              "C:\\Spiele\\\xC3\x84\xE2\x82\xAC\xF0\x9F\x8F\x8E");
    const char16_t unpaired[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(wideToUtf8(unpaired), "") << "an unpaired surrogate gives an empty argument";
    const char16_t lowAlone[] = {0xDC00, 0};
    EXPECT_EQ(wideToUtf8(lowAlone), "");
}

TEST(CommandLine, ArgumentsWithoutTheProgramNameAndBrokenTextEmptied) {
    // C3 opens a two-byte sequence that 28 can't continue, and ED A0 80 would encode the surrogate
    // D800. Both become empty strings instead of being left out, so five entries give four
    // arguments and the others keep their order.
    const char* argv[] = {"/opt/halvex/halvex", "--overlay", "\xC3\x28", "hx://auth-callback?code=1",
                          "\xED\xA0\x80"};
    EXPECT_EQ(argumentsFromArgv(5, argv),
              (std::vector<std::string>{"--overlay", "", "hx://auth-callback?code=1", ""}));
    const char* only[] = {"halvex"};
    EXPECT_TRUE(argumentsFromArgv(1, only).empty());
    // E0 80 AF spells "/" in three bytes where one is enough, which UTF-8 forbids.
    EXPECT_FALSE(isValidUtf8("\xE0\x80\xAF")) << "overlong";
    EXPECT_TRUE(isValidUtf8("Le Mans \xE2\x80\x93 24h"));
}

TEST(CommandLine, OnlyAWholeSwitchAsksForHelpOrTheVersion) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(informationRequest(Args{"--version"}, "1.2.3")->text, "halvex 1.2.3\n");
    EXPECT_TRUE(informationRequest(Args{"--overlay", "-h"}, "1")->text.starts_with("Usage: halvex"));
    // A switch inside a link, a longer word that starts like one and the wrong letter case must
    // all pass as ordinary arguments.
    for (const Args& none : {Args{}, Args{"hx://auth-callback?next=--help"}, Args{"--helpful"}, Args{"-H"}}) {
        EXPECT_FALSE(informationRequest(none, "1")) << (none.empty() ? "" : none[0]);
    }
}

TEST(CommandLine, AWindowNeedsADisplayOrAPlatform) {
    // Builds the environment reader from a map. An unset name reads as an empty string, so a
    // missing DISPLAY and an empty one are the same case.
    const auto with = [](std::map<std::string, std::string> env) {
        return missingDisplay([env](const char* name) {
            const auto it = env.find(name);
            return it != env.end() ? it->second : std::string();
        });
    };
    EXPECT_TRUE(with({}));
    EXPECT_TRUE(with({{"DISPLAY", ""}}));
    EXPECT_FALSE(with({{"DISPLAY", ":0"}}));
    EXPECT_FALSE(with({{"WAYLAND_DISPLAY", "wayland-0"}}));
    EXPECT_FALSE(with({{"QT_QPA_PLATFORM", "offscreen"}}));
}

// The first callback tries the lock, the second forwards to the running instance. The counter
// shows that a start which gets the lock never tries to forward.
TEST(MainInstance, TheLockDecidesAndASecondStartEndsEitherWay) {
    int forwards = 0;
    EXPECT_EQ(claimMainInstance({[] { return true; }, [&] { return ++forwards, true; }}),
              StartRole::mainWindow);
    EXPECT_EQ(forwards, 0);
    EXPECT_EQ(claimMainInstance({[] { return false; }, [&] { return ++forwards, true; }}),
              StartRole::secondStartForwarded);
    EXPECT_EQ(claimMainInstance({[] { return false; }, [&] { return ++forwards, false; }}),
              StartRole::secondStartUnanswered);
    // Forwarding would succeed here, so mainWindow shows that a throwing lock is not taken for a
    // lock held by someone else.
    EXPECT_EQ(
        claimMainInstance({[]() -> bool { throw std::runtime_error("no folder"); }, [&] { return true; }}),
        StartRole::mainWindow)
        << "no guard rather than no program";
}

TEST(InstanceChannel, OnlyAnHxLinkIsForwarded) {
    EXPECT_EQ(linkToForward({"--flag", "hx://auth-callback?code=abc", "hx://second"}),
              QUrl("hx://auth-callback?code=abc"));
    EXPECT_TRUE(linkToForward({"https://example.com", "--overlay", "/etc/passwd"}).isEmpty());
    EXPECT_TRUE(linkToForward({"hx://" + std::string(5000, 'a')}).isEmpty());
    EXPECT_TRUE(linkToForward({}).isEmpty());
}

class InstanceSocket : public testing::Test {
protected:
    // Declared first because names is derived from it; members are destroyed in reverse, so the
    // server goes before the folder does.
    test_support::TempFolder folder;
    InstanceNames names = instanceNamesFor(folder / "data", folder.path() / "runtime");
    InstanceServer server;
};

TEST_F(InstanceSocket, NamesFollowTheDataFolderInTheUsersOwnFolder) {
    EXPECT_EQ(names.lockFile.parent_path(), folder.path() / "runtime" / "halvex");
    // The folder must already exist once the names are made, since a missing one would report no
    // permissions. The mask leaves out special bits such as set-group-ID, and what remains must be
    // access for the owner alone.
    EXPECT_EQ(
        (std::filesystem::status(names.lockFile.parent_path()).permissions() & std::filesystem::perms::all),
        std::filesystem::perms::owner_all);
    // Two starts find each other only if the same data folder gives the same socket name; another
    // data folder gets its own. Without a runtime folder the lock file moves below the data
    // folder.
    EXPECT_EQ(instanceNamesFor(folder / "data", folder.path() / "runtime").socketName, names.socketName);
    EXPECT_NE(instanceNamesFor(folder / "other", folder.path() / "runtime").socketName, names.socketName);
    EXPECT_EQ(instanceNamesFor(folder / "data", std::nullopt).lockFile.parent_path(),
              folder.path() / "data" / "instance");
}

TEST_F(InstanceSocket, ASecondStartHandsItsLinkToTheRunningWindow) {
    ASSERT_TRUE(server.listen(names.socketName));
    QSignalSpy forwarded(&server, &InstanceServer::forwarded);
    EXPECT_TRUE(forwardToRunningInstance(names.socketName, QUrl("hx://auth-callback?code=abc"), 5s));
    // wait() counts only signals that arrive while it runs. The forwarding call therefore returns
    // true before the server has emitted anything, and the server does its part once the event
    // loop turns here.
    ASSERT_TRUE(forwarded.wait(5000));
    EXPECT_EQ(forwarded.at(0).at(0).toUrl(), QUrl("hx://auth-callback?code=abc"));

    EXPECT_TRUE(forwardToRunningInstance(names.socketName, QUrl(), 5s));
    ASSERT_TRUE(forwarded.wait(5000));
    EXPECT_TRUE(forwarded.at(1).at(0).toUrl().isEmpty()) << "a start without a link only raises the window";
}

TEST_F(InstanceSocket, AnythingButAWellFormedLinkIsDropped) {
    ASSERT_TRUE(server.listen(names.socketName));
    QSignalSpy forwarded(&server, &InstanceServer::forwarded);
    // Writes to the socket directly, since these lines have to arrive exactly as given. The second
    // has the right prefix but a foreign scheme: its link is dropped, yet it still counts as a
    // start and emits an empty URL.
    for (const QByteArray& line : {QByteArray("garbage\n"), QByteArray("HALVEX1 https://evil.example/x\n")}) {
        QLocalSocket socket;
        socket.connectToServer(names.socketName);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(line);
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
        socket.disconnectFromServer();
    }
    // The marker is sent last, so its arrival tells that the wait can end. Expected are two
    // signals: the empty URL from the https line, then the marker.
    ASSERT_TRUE(forwardToRunningInstance(names.socketName, QUrl("hx://marker"), 5s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return forwarded.count() >= 2; }, 5000));
    ASSERT_EQ(forwarded.count(), 2) << "the garbage line asks for nothing";
    EXPECT_TRUE(forwarded.at(0).at(0).toUrl().isEmpty()) << "a link of another scheme is not passed on";
    EXPECT_EQ(forwarded.at(1).at(0).toUrl(), QUrl("hx://marker"));
}

// A false result is what claimMainInstance turns into secondStartUnanswered. The short limit keeps
// the test quick.
TEST_F(InstanceSocket, NobodyListeningIsAnUnansweredStart) {
    EXPECT_FALSE(forwardToRunningInstance(names.socketName, QUrl("hx://x"), 200ms));
}

TEST_F(InstanceSocket, ASocketLeftByACrashedWindowIsReplaced) {
    {
        InstanceServer crashed;
        ASSERT_TRUE(crashed.listen(names.socketName));
    }
    // A file stays at the name when a process dies without closing.
    std::ofstream(names.socketName.toStdString()).put('x');
    // A plain local server refuses a name whose file already exists, so listen() has to clear the
    // leftover before it can succeed.
    EXPECT_TRUE(server.listen(names.socketName));
}

} // namespace
} // namespace halvex::runner
