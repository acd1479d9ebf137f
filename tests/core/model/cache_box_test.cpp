/*
 * Exercises a key-value store that keeps each box in one file of a folder, mostly by writing,
 * closing and reopening to see what the file alone preserves. The fixture gives each test its own
 * folder and lets tests read the raw file or append bytes to it.
 */
#include "model/cache_box.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

class FileCacheBoxTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path so that tests running at the same time do not delete
        // each other's files.
        folder = fs::path(testing::TempDir()) /
                 ("cachebox-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears leftovers of an aborted run. The folder is not created here, so the first open
        // has to create it.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string fileText() const {
        std::ifstream in(folder / "carsData.cachebox", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next open. The folder must already exist.
    void appendText(const std::string& text) const {
        std::ofstream(folder / "carsData.cachebox", std::ios::binary | std::ios::app) << text;
    }

    fs::path folder;
};

TEST_F(FileCacheBoxTest, WritesAndRemovalsSurviveReopening) {
    {
        // The inner scope destroys this box, so the one below can get its values only from the
        // file.
        auto box = FileCacheBox::open(folder, "carsData");
        box->put("Car:1", ordered_json{{"value", 1}});
        box->put("Car:2", ordered_json{{"value", 2}});
        box->put("Car:1", ordered_json{{"value", 11}});
        box->remove("Car:2");
        box->remove("Car:404");
    }
    auto box = FileCacheBox::open(folder, "carsData");
    EXPECT_EQ(box->get("Car:1"), (ordered_json{{"value", 11}}));
    EXPECT_FALSE(box->get("Car:2").has_value());
    EXPECT_EQ(box->path(), folder / "carsData.cachebox");
}

TEST_F(FileCacheBoxTest, WriteCutShortIsSkippedAndLaterWritesStayReadable) {
    {
        auto box = FileCacheBox::open(folder, "carsData");
        box->put("Car:1", ordered_json{{"value", 1}});
    }
    // The cut line has no newline, so the put of Car:3 after reopening must not end up joined to
    // it.
    appendText(R"({"key":"Car:2","val)");
    {
        auto box = FileCacheBox::open(folder, "carsData");
        EXPECT_EQ(box->get("Car:1"), (ordered_json{{"value", 1}}));
        EXPECT_FALSE(box->get("Car:2").has_value());
        box->put("Car:3", ordered_json{{"value", 3}});
    }
    auto box = FileCacheBox::open(folder, "carsData");
    EXPECT_EQ(box->get("Car:1"), (ordered_json{{"value", 1}}));
    EXPECT_EQ(box->get("Car:3"), (ordered_json{{"value", 3}}));
}

TEST_F(FileCacheBoxTest, FileThatIsNotALogOpensEmptyInsteadOfFailing) {
    fs::create_directories(folder);
    // The second line is valid JSON but an array, so parsing alone does not make a line an entry.
    appendText("\x01\x02 not json\n[1,2,3]\n");
    auto box = FileCacheBox::open(folder, "carsData");
    EXPECT_FALSE(box->get("1").has_value());
    box->put("Car:1", ordered_json{{"value", 1}});
    EXPECT_EQ(FileCacheBox::open(folder, "carsData")->get("Car:1"), (ordered_json{{"value", 1}}));
}

TEST_F(FileCacheBoxTest, OutdatedLinesAreDroppedAtOpen) {
    {
        auto box = FileCacheBox::open(folder, "carsData");
        for (int i = 0; i < 200; ++i) {
            box->put("Car:1", ordered_json{{"value", i}});
        }
    }
    const auto before = fileText().size();
    auto box = FileCacheBox::open(folder, "carsData");
    // With 200 values written for one key, keeping just the last must shrink the file below a
    // tenth.
    EXPECT_LT(fileText().size(), before / 10);
    EXPECT_EQ(box->get("Car:1"), (ordered_json{{"value", 199}}));
}

TEST_F(FileCacheBoxTest, NameThatIsNotAPlainFileNameIsRefused) {
    for (const char* name : {"", ".", "..", "../carsData", "a/b", "a\\b", "C:x"}) {
        EXPECT_THROW(FileCacheBox::open(folder, name), std::invalid_argument) << '"' << name << '"';
    }
    // A refused name must leave the disk untouched, so the check has to come before the folder is
    // created.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(FileCacheBoxTest, FolderThatCannotBeCreatedFailsTheOpen) {
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "x";
    EXPECT_THROW(FileCacheBox::open(folder / "file", "carsData"), CacheBoxError);
}

} // namespace
} // namespace halvex::model
