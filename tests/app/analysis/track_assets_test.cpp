// The program's track asset reader over its own resources: files under the
// assets folder are read; a path outside it, or with a "..", reads as none
// even where it resolves to a resource that exists.

#include "app/analysis/track_assets.h"

#include <QFile>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

TEST(ResourceTrackAssets, ReadsOnlyFilesUnderTheAssetsFolder) {
    const auto read = resourceTrackAssets();
    const auto spa = read("assets/tracks/track_10.json");
    ASSERT_TRUE(spa.has_value());
    EXPECT_NE(spa->find("trackOrdinal"), std::string::npos);
    EXPECT_FALSE(read("assets/tracks/track_999999.json").has_value());

    // Resources of the program outside the folder, which the refused paths
    // below would reach.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/halvex/assets/tracks/track_10.json")));
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/text/halvex_en.qm")));
    const char* const refused[] = {
        "assets/../../text/halvex_en.qm",
        "assets/tracks/../../../text/halvex_en.qm",
        "assets/tracks/../tracks/track_10.json",
        "../text/halvex_en.qm",
        "tracks/track_10.json",
        "",
    };
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(read(path).has_value());
    }
}

} // namespace
} // namespace halvex::app
