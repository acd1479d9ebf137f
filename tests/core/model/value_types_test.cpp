/*
 * Pins the starting values of the plain data types and the rule that marks a backup as automatic.
 * That rule looks at the last part of the path alone, so the table varies the folder, the
 * separator and the spelling of the name.
 */
#include "model/value_types.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

TEST(HXUser, EmptyProfileBeforeSignIn) {
    const HXUser user;
    EXPECT_TRUE(user.userId.empty());
    EXPECT_TRUE(user.email.empty());
    EXPECT_TRUE(user.name.empty());
    EXPECT_FALSE(user.betaTester);
    EXPECT_FALSE(user.featureBetaTester);
    EXPECT_EQ(user.oldUserId, std::nullopt);
}

TEST(LapCompletionResult, NeutralResultHasZeroSectorsAndDelta) {
    const LapCompletionResult result;
    EXPECT_EQ(result.finalSectors, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(result.bestSectors, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_FALSE(result.isOutLap);
    EXPECT_EQ(result.delta, 0.0);
}

struct BackupCase {
    std::string path;
    bool automatic;
    friend void PrintTo(const BackupCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class BackupIsAutomatic : public testing::TestWithParam<BackupCase> {};

TEST_P(BackupIsAutomatic, ComparesTheFileNameExactly) {
    const auto backup = Backup::forFile(GetParam().path, std::chrono::system_clock::now(), 1024);
    EXPECT_EQ(backup.isAutomatic, GetParam().automatic) << GetParam().path;
    EXPECT_EQ(backup.path, GetParam().path);
    EXPECT_EQ(backup.size, 1024);
}

// Both separators must split on every platform. The Old_ prefix rules out a match on the ending
// alone, and the lower-case name rules out ignoring case.
INSTANTIATE_TEST_SUITE_P(
    Paths, BackupIsAutomatic,
    testing::Values(BackupCase{"/home/u/Documents/Halvex Backups/Halvex_Auto_Backup.hxb", true},
                    BackupCase{R"(C:\Users\u\Documents\Halvex Backups\Halvex_Auto_Backup.hxb)", true},
                    BackupCase{"Halvex_Auto_Backup.hxb", true},
                    BackupCase{"/backups/Old_Halvex_Auto_Backup.hxb", false},
                    BackupCase{"/backups/Halvex_Backup_20261215_101500.hxb", false},
                    BackupCase{"/backups/halvex_auto_backup.hxb", false}, BackupCase{"", false}));

TEST(Backup, DefaultsAreEmptyPathZeroSizeManual) {
    const auto before = std::chrono::system_clock::now();
    const Backup backup;
    EXPECT_TRUE(backup.path.empty());
    EXPECT_EQ(backup.size, 0);
    EXPECT_FALSE(backup.isAutomatic);
    // The default date is the moment of construction. Two clock readings may be equal, hence not a
    // strict comparison.
    EXPECT_GE(backup.date, before);
}

} // namespace
} // namespace halvex::model
