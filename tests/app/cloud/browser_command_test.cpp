// The browser command a run names (HALVEX_BROWSER_COMMAND): the address
// reaches it as its one argument, through no shell, so what a link holds is
// never run.

#include "app/services/browser_launcher.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;

TEST(BrowserCommandTest, TheAddressIsTheCommandsOneArgumentAndNothingInItRuns) {
    test_support::TempFolder folder;
    const fs::path arguments = folder.path() / "arguments";
    const fs::path ran = folder.path() / "ran";
    const fs::path program = folder.path() / "browser";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (folder.path() / "partial").string()
               << "'\nmv '" << (folder.path() / "partial").string() << "' '" << arguments.string() << "'\n";
    }
    fs::permissions(program, fs::perms::owner_all);

    // Shell syntax in the query: a command substitution and a second command.
    const QString address = QStringLiteral("http://127.0.0.1:55090/sign-in?next=$(touch$IFS%1);x=1&y=2")
                                .arg(QString::fromStdString(ran.string()));
    const QUrl url(address);
    ASSERT_TRUE(url.isValid());
    BrowserCommand command(QString::fromStdString(program.string()));
    command.openUrl(url);

    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(arguments); }, 10'000)) << "the command did not run";
    std::ifstream in(arguments);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, "1\n" + url.toString(QUrl::FullyEncoded).toStdString() + "\n");
    EXPECT_FALSE(fs::exists(ran));
}

} // namespace
} // namespace halvex::app
