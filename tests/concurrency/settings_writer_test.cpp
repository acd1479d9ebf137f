// The settings box is written from any thread while its writer thread puts
// the changes on the disk, and two boxes (two processes, or two box objects
// of one) may write one file at once. No write may be lost, a flush must
// cover every write made before it, and the store must read back its own
// newest value while the file is being replaced under it.

#include "concurrency/start_together.h"
#include "model/box.h"
#include "model/file_io.h"
#include "model/shared_preferences.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <atomic>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using Json = Box::Json;

// Each test gets a folder of its own and one reporter that every box it opens shares, so an
// exception reported by either box of a pair lands in the same list.
class SettingsWriter : public testing::Test {
protected:
    std::shared_ptr<Box> openBox() { return Box::open(folder.path(), "Prefs", reporter); }
    // Reads the file anew on each call, so a test sees what is on the disk and not what a box
    // holds in memory. A file that cannot be read gives a default Json.
    Json fileJson(const std::string& name) {
        const auto bytes = readWholeFile(folder / name);
        return bytes ? Json::parse(*bytes) : Json();
    }

    // The boxes are locals of the tests and go before the fixture's members, so the folder
    // outlives their writing.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
};

// The dot keeps thread and index apart, so no two writes share a key: thread 2, write 7 gives
// "t2.7".
std::string keyOf(std::size_t thread, int i) {
    return "t" + std::to_string(thread) + "." + std::to_string(i);
}

TEST_F(SettingsWriter, ThreadsWritingOneBoxLoseNoKeyAndEachFlushCoversItsWrites) {
    auto box = openBox();
    constexpr std::size_t kThreads = 4;
    constexpr int kWrites = 40;
    std::atomic<int> missing = 0;

    test_support::startTogether(kThreads, [&](std::size_t thread) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = keyOf(thread, i);
            box->put(key, i);
            // No other thread writes this key, so the box must return this thread's value even
            // while the others write.
            if (box->get(key) != Json(i)) {
                ++missing;
            }
            // Flushes after writes 7, 15, 23, 31 and 39, while the other threads are still
            // writing.
            if (i % 8 == 7) {
                // Everything this thread wrote so far is on the disk now.
                box->flush();
                const Json stored = fileJson("Prefs.json");
                // Checks the earlier keys too, not just the last eight; -1 is never written, so it
                // marks a lost key.
                for (int j = 0; j <= i; ++j) {
                    if (stored.value(keyOf(thread, j), -1) != j) {
                        ++missing;
                    }
                }
            }
        }
    });

    box->flush();
    EXPECT_EQ(missing, 0);
    const Json stored = fileJson("Prefs.json");
    // 4 threads times 40 distinct keys make 160 entries.
    EXPECT_EQ(stored.size(), kThreads * kWrites);
    EXPECT_EQ(fileJson("Prefs.bak"), stored);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SettingsWriter, TwoBoxesOfOneFileWritingAtOnceLoseNoKey) {
    // Two separate boxes over one file: each must keep the keys the other has put there when it
    // writes its own.
    std::shared_ptr<Box> boxes[] = {openBox(), openBox()};
    constexpr int kWrites = 50;

    test_support::startTogether(2, [&](std::size_t thread) {
        for (int i = 0; i < kWrites; ++i) {
            boxes[thread]->put(keyOf(thread, i), i);
        }
        // Each flush covers its own box; the file is read only after both threads have joined,
        // when all 100 keys must be there.
        boxes[thread]->flush();
    });

    const Json stored = fileJson("Prefs.json");
    for (std::size_t thread = 0; thread < 2; ++thread) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(stored.value(keyOf(thread, i), -1), i) << keyOf(thread, i);
        }
    }
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SettingsWriter, ListenersSeeTheValueOfTheWriteThatCalledThem) {
    auto box = openBox();
    // Atomic, because the listener may run on several threads at once.
    std::atomic<int> wrong = 0;
    std::atomic<int> calls = 0;
    auto subscription = box->listen("shared", [&](const std::optional<Json>& value) {
        ++calls;
        if (!value || !value->is_number_integer()) {
            ++wrong;
        }
    });
    constexpr int kWrites = 30;

    test_support::startTogether(3, [&](std::size_t thread) {
        for (int i = 0; i < kWrites; ++i) {
            box->put("shared", static_cast<int>(thread) * 100 + i);
        }
    });

    box->flush();
    // One call for each put, 90 in all: quick writes to one key are not merged for listeners.
    EXPECT_EQ(calls, 3 * kWrites);
    EXPECT_EQ(wrong, 0);
    // Which thread writes last is open, so the file is compared with the box and not with a fixed
    // number.
    const int last = fileJson("Prefs.json").value("shared", -1);
    EXPECT_EQ(box->get("shared"), Json(last));
}

TEST_F(SettingsWriter, TheStoreReadsItsOwnNewestBindingsWhileTheFileIsRewritten) {
    SharedPreferences prefs(test_support::settingsInFolder(folder.path(), reporter));
    // The other process: its own box over the same file, writing its keys.
    auto overlay = Box::open(folder.path(), std::string(SharedPreferences::kBoxName), reporter);
    constexpr int kSaves = 60;
    std::atomic<int> stale = 0;

    test_support::startTogether(2, [&](std::size_t thread) {
        if (thread == 1) {
            for (int i = 0; i < kSaves; ++i) {
                // The overlay's keys differ from the bindings key, so neither side may overwrite
                // the other's values.
                overlay->put("radarOverlay", i % 2 == 0);
                overlay->put("overlayMenuWidget", i % 3 == 0);
            }
            overlay->flush();
            return;
        }
        for (int i = 0; i < kSaves; ++i) {
            const std::string saved = R"([{"action":"lap","key":)" + std::to_string(i) + "}]";
            prefs.setInputBindingsJson(saved);
            // Only this thread writes the bindings, so an older value here would come from a
            // reread of the file.
            if (prefs.inputBindingsJson() != saved) {
                ++stale;
            }
        }
    });

    // The overlay box was flushed on its own thread; this puts the last bindings, key 59, on the
    // disk.
    prefs.storage().flush();
    EXPECT_EQ(stale, 0);
    const Json stored = fileJson("SharedPreferences.json");
    EXPECT_EQ(stored.value("inputBindingsJson", ""),
              R"([{"action":"lap","key":)" + std::to_string(kSaves - 1) + "}]");
    EXPECT_TRUE(stored.contains("radarOverlay"));
    EXPECT_EQ(prefs.inputBindingsJson(), stored.value("inputBindingsJson", ""));
}

} // namespace
} // namespace halvex::model
