/*
 * Checks a folder that keeps small files private to the current user. Opening creates the folder
 * or tightens its rights, and refuses links, files and folders of other owners; write, read,
 * remove and ensure are then tried while the folder or its entries change underneath. The fixture
 * only names folder_ and does not create it, so each test decides what stands there before open is
 * called. Results are mostly checked on disk rather than through the class itself.
 */
#include "model/file_io.h"
#include "shell/shared_folder.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex::shell {
namespace {

namespace fs = std::filesystem;

// Uses symlink_status so that a link would report its own rights and not its target's. The mask
// keeps the nine read, write and execute bits, so the result compares directly with values such as
// owner_all (0700).
fs::perms rights(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

class SharedFolderTest : public testing::Test {
protected:
    test_support::TempFolder temp_;
    // Built from temp_, which must therefore stay declared above it.
    fs::path folder_ = temp_ / "shared";
};

TEST_F(SharedFolderTest, CreatesAMissingFolderForTheOwnerOnly) {
    // The parents a and b are missing too, so open has to create the whole chain.
    const auto nested = temp_ / "a" / "b" / "shared";
    const auto shared = SharedFolder::open(nested);
    EXPECT_EQ(shared.path(), nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(rights(nested), fs::perms::owner_all);
}

TEST_F(SharedFolderTest, TakesGroupAndOtherRightsOffAnExistingFolder) {
    fs::create_directory(folder_);
    // The file shows that the rights are changed in place, from 0777 to 0700, and that the folder
    // is not replaced by a new one.
    std::ofstream(folder_ / "kept") << "x";
    fs::permissions(folder_, fs::perms::all);
    SharedFolder::open(folder_);
    EXPECT_EQ(rights(folder_), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(folder_ / "kept"));
}

TEST_F(SharedFolderTest, RefusesWhatIsNotThisUsersOwnFolder) {
    fs::create_directory(temp_ / "elsewhere");
    fs::create_directory_symlink(temp_ / "elsewhere", temp_ / "link");
    std::ofstream(temp_ / "file") << "x";
    fs::create_directory(folder_);

    EXPECT_THROW(SharedFolder::open(temp_ / "link"), SharedFolderError);
    EXPECT_THROW(SharedFolder::open(temp_ / "file"), SharedFolderError);
    // New folders belong to the effective user, so asking for that id plus one turns this user's
    // own folder into a foreign one.
    EXPECT_THROW(SharedFolder::openOwnedBy(folder_, static_cast<std::uint32_t>(::geteuid()) + 1),
                 SharedFolderError);
    EXPECT_THROW(SharedFolder::open("relative/shared"), SharedFolderError);
    EXPECT_THROW(SharedFolder::open(""), SharedFolderError);
    // Refusing the link must also leave its target untouched.
    EXPECT_TRUE(fs::is_empty(temp_ / "elsewhere"));
}

TEST_F(SharedFolderTest, WritesCompleteFilesForTheOwnerOnly) {
    const auto shared = SharedFolder::open(folder_);
    shared.write("overlay_updates.json", R"({"totalLaps":12})");
    // A second write to the same name replaces the first text as a whole.
    shared.write("overlay_updates.json", R"({"totalLaps":30})");

    EXPECT_EQ(model::readWholeFile(folder_ / "overlay_updates.json"), R"({"totalLaps":30})");
    EXPECT_EQ(rights(folder_ / "overlay_updates.json"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1); // no leftovers
    EXPECT_EQ(shared.read("overlay_updates.json", 64 * 1024), R"({"totalLaps":30})");
    EXPECT_EQ(shared.file("input_capture.lock"), folder_ / "input_capture.lock");
}

TEST_F(SharedFolderTest, ReplacesALinkAtTheNameInsteadOfFollowingIt) {
    const auto shared = SharedFolder::open(folder_);
    std::ofstream(temp_ / "victim") << "precious";
    fs::create_symlink(temp_ / "victim", folder_ / "overlay_updates.json");

    // Writing through the link would have changed the victim file. The link itself has to give way
    // to a new regular file.
    shared.write("overlay_updates.json", "{}");

    EXPECT_FALSE(fs::is_symlink(folder_ / "overlay_updates.json"));
    EXPECT_EQ(model::readWholeFile(folder_ / "overlay_updates.json"), "{}");
    EXPECT_EQ(model::readWholeFile(temp_ / "victim"), "precious");
}

TEST_F(SharedFolderTest, ChecksTheFolderAgainOnEveryWrite) {
    const auto shared = SharedFolder::open(folder_);
    // The object outlives its folder here, so write cannot rely on the check made by open; it has
    // to make the folder again with the same rights.
    fs::remove_all(folder_);
    shared.write("a.json", "1"); // made again
    EXPECT_EQ(rights(folder_), fs::perms::owner_all);

    fs::remove_all(folder_);
    fs::create_directory(temp_ / "planted");
    fs::create_directory_symlink(temp_ / "planted", folder_);
    // A link now stands where the folder was. The write must fail before anything reaches the
    // link's target.
    EXPECT_THROW(shared.write("a.json", "2"), SharedFolderError);
    EXPECT_TRUE(fs::is_empty(temp_ / "planted"));
}

TEST_F(SharedFolderTest, EnsureMakesAGoneFolderAgainAndRefusesAPlantedLink) {
    const auto shared = SharedFolder::open(folder_);
    fs::remove_all(folder_);
    // Gives the same repair and refusal as a write, without needing a file to write.
    shared.ensure();
    EXPECT_EQ(rights(folder_), fs::perms::owner_all);

    fs::remove_all(folder_);
    fs::create_directory(temp_ / "planted");
    fs::create_directory_symlink(temp_ / "planted", folder_);
    EXPECT_THROW(shared.ensure(), SharedFolderError);
}

TEST_F(SharedFolderTest, RemovesAFileOrALinkButNeverWhatTheLinkPointsTo) {
    const auto shared = SharedFolder::open(folder_);
    shared.write("a.json", "1");
    shared.remove("a.json");
    EXPECT_FALSE(fs::exists(folder_ / "a.json"));
    shared.remove("a.json"); // already gone: nothing

    std::ofstream(temp_ / "victim") << "precious";
    fs::create_symlink(temp_ / "victim", folder_ / "link.json");
    shared.remove("link.json");
    EXPECT_FALSE(fs::is_symlink(folder_ / "link.json"));
    EXPECT_EQ(model::readWholeFile(temp_ / "victim"), "precious");

    fs::create_directory(folder_ / "dir.json");
    // Only files and links can be removed. A directory is an error, and so is a name that points
    // outside the folder.
    EXPECT_THROW(shared.remove("dir.json"), SharedFolderError);
    EXPECT_THROW(shared.remove("../victim"), SharedFolderError);
    EXPECT_TRUE(fs::exists(temp_ / "victim"));

    fs::remove_all(folder_);
    // Unlike write, remove does not bring a missing folder back.
    shared.remove("a.json"); // the folder has gone: nothing
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(SharedFolderTest, RefusesNamesThatLeaveTheFolder) {
    const auto shared = SharedFolder::open(folder_);
    // A name must be one plain path element: empty, dot, dot-dot and anything with a separator are
    // refused, for reading as well as writing.
    for (const char* name : {"", ".", "..", "../escape", "sub/file"}) {
        EXPECT_THROW(shared.write(name, "x"), SharedFolderError) << name;
        EXPECT_THROW(shared.read(name, 10), SharedFolderError) << name;
    }
    // This is where ../escape would have landed.
    EXPECT_FALSE(fs::exists(temp_ / "escape"));
}

TEST_F(SharedFolderTest, ReadsOnlyTheUsersOwnRegularFilesWithinTheLimit) {
    const auto shared = SharedFolder::open(folder_);
    // A missing file is an ordinary answer, not an error; the exceptions below are for files that
    // exist but may not be read.
    EXPECT_EQ(shared.read("missing.json", 10), std::nullopt);

    std::ofstream(folder_ / "big.json") << std::string(11, 'x');
    // The limit is inclusive: 11 bytes pass with a limit of 11, while a limit of 10 throws instead
    // of returning a shortened text.
    EXPECT_EQ(shared.read("big.json", 11), std::string(11, 'x'));
    EXPECT_THROW(shared.read("big.json", 10), SharedFolderError);

    std::ofstream(temp_ / "target") << "x";
    fs::create_symlink(temp_ / "target", folder_ / "link.json");
    // The target is a one-byte file of the same user, so being a link is the only reason for the
    // refusal.
    EXPECT_THROW(shared.read("link.json", 10), SharedFolderError);

    fs::create_directory(folder_ / "dir.json");
    EXPECT_THROW(shared.read("dir.json", 10), SharedFolderError);

    // A pipe with no writer would block a plain open.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
    EXPECT_THROW(shared.read("pipe.json", 10), SharedFolderError);

    // The id given is this user's own, so the folder opens normally. What matters is that a read
    // after its removal reports a missing file instead of throwing.
    const auto foreign = SharedFolder::openOwnedBy(temp_ / "other", static_cast<std::uint32_t>(::geteuid()));
    fs::remove_all(temp_ / "other");
    EXPECT_EQ(foreign.read("a.json", 10), std::nullopt); // the folder has gone
}

} // namespace
} // namespace halvex::shell
