// The window's snackbars on the manual clock: one at a time in order, each
// for its duration, texts from their keys and parameters, the action that
// closes first and then acts, an undo offer that only lasts its window, and
// the session store's undo and no-space snackbars over them.

#include "app/navigation/snackbar_host.h"
#include "app/navigation/store_snackbars.h"
#include "manual_clock.h"

#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

// "Session deleted", "@count sessions deleted", "Undo changes"; other keys
// as themselves.
std::string englishTexts(std::string_view key, std::initializer_list<model::TextParam>) {
    // The parameters are ignored and "@count" goes back unfilled, so a title such as "3 sessions
    // deleted" proves that the host fills in the placeholder after the lookup.
    if (key == "snackbarSessionsDeleted") {
        return "@count sessions deleted";
    }
    if (key == "snackbarSessionDeleted") {
        return "Session deleted";
    }
    if (key == "undoChanges") {
        return "Undo changes";
    }
    // This lets the tests use made-up titles like "next" or "undo of a" without a table entry.
    return std::string(key);
}

// Host and test share one manual clock, so a snackbar's time runs out only inside
// clock->advance(). A check made between two advances sees a host that cannot change by itself.
class SnackbarHostTest : public ::testing::Test {
protected:
    // Declared before the host because members are initialised in declaration order and the host's
    // initialiser reads this pointer.
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    SnackbarHost host{clock, englishTexts};
};

// All three are requested at the same moment, and each duration counts from the time its snackbar
// appears: the first ends at 4 s, the second at 4 + 6 = 10 s, the third at 10 + 2 = 12 s.
TEST_F(SnackbarHostTest, ShowsOneAtATimeEachForItsDurationInOrder) {
    QSignalSpy changed(&host, &SnackbarHost::currentChanged);
    host.show({.titleKey = "snackbarSessionDeleted", .duration = 4s});
    host.show({.titleKey = "snackbarSessionsDeleted", .titleParams = {{"count", "3"}}, .duration = 6s});
    host.show({.titleKey = "hxbExportTitle",
               .messageKey = "csvExportSavedTo",
               .messageParams = {{"path", "/home/me"}},
               .duration = 2s,
               .placement = Snackbar::Placement::top,
               .maxWidth = 500,
               .tone = Snackbar::Tone::success});

    EXPECT_TRUE(host.showing());
    EXPECT_EQ(host.title(), "Session deleted");
    EXPECT_EQ(host.message(), "");
    EXPECT_EQ(host.actionText(), "");
    EXPECT_FALSE(host.atTop());
    // The request named no width, so 420 is what the host falls back to; the third snackbar brings
    // its own 500.
    EXPECT_EQ(host.maxWidth(), 420);
    EXPECT_EQ(host.tone(), "plain");
    // Only the queue is counted, not the snackbar on display.
    EXPECT_EQ(host.waiting(), 2u);

    // One millisecond short of 4 s nothing may change. The next one reaches the due time exactly,
    // and ManualClock fires timers due at or before the target.
    clock->advance(3999ms);
    EXPECT_EQ(host.title(), "Session deleted");
    clock->advance(1ms);
    EXPECT_EQ(host.title(), "3 sessions deleted");
    clock->advance(6s);
    EXPECT_EQ(host.title(), "hxbExportTitle");
    EXPECT_EQ(host.message(), "csvExportSavedTo"); // no @path in the key's text: shown as it is
    EXPECT_TRUE(host.atTop());
    EXPECT_EQ(host.maxWidth(), 500);
    EXPECT_EQ(host.tone(), "success");
    clock->advance(2s);
    EXPECT_FALSE(host.showing());
    EXPECT_EQ(host.title(), "");
    // One signal for the first snackbar appearing, two for the changes at 4 s and 10 s, and one
    // for the close at 12 s. The two requests that only joined the queue gave none.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(clock->activeTimers(), 0u);
}

// The action records what the host shows while it runs. "next" means that the close and the move
// to the following snackbar were both finished by then; an action run before the close would have
// recorded "Session deleted".
TEST_F(SnackbarHostTest, TheActionClosesTheSnackbarFirstAndThenActs) {
    std::vector<std::string> seen;
    host.show({.titleKey = "snackbarSessionDeleted", .actionKey = "undoChanges", .action = [&] {
                   seen.push_back(host.showing() ? host.title().toStdString() : "closed");
               }});
    host.show({.titleKey = "next"});
    EXPECT_EQ(host.actionText(), "Undo changes");
    host.triggerAction();
    EXPECT_EQ(seen, std::vector<std::string>{"next"});
    host.triggerAction(); // no action: it only closes
    EXPECT_FALSE(host.showing());
    EXPECT_EQ(seen.size(), 1u);
    host.triggerAction(); // nothing shown: nothing happens
}

// Dismissing moves the queue on by one, while clearing takes away both the shown "two" and the
// waiting "three".
TEST_F(SnackbarHostTest, DismissShowsTheNextAndClearDropsTheRest) {
    host.show({.titleKey = "one"});
    host.show({.titleKey = "two"});
    host.show({.titleKey = "three"});
    host.dismiss();
    EXPECT_EQ(host.title(), "two");
    host.clear();
    EXPECT_FALSE(host.showing());
    EXPECT_EQ(host.waiting(), 0u);
    // A timer left over from a dropped snackbar would fire within this minute and could bring
    // something back.
    clock->advance(1min);
    EXPECT_FALSE(host.showing());
}

// The clock never moves here, so each change comes from close() and not from a duration running
// out.
TEST_F(SnackbarHostTest, ATicketClosesItsSnackbarShownOrWaitingAndNothingOnceGone) {
    const auto first = host.show({.titleKey = "uploading", .duration = 30s});
    const auto second = host.show({.titleKey = "waiting"});
    const auto third = host.show({.titleKey = "after"});
    EXPECT_NE(first, second);
    EXPECT_EQ(host.shownTicket(), first);
    // A waiting one is dropped; the one shown stays.
    host.close(second);
    EXPECT_EQ(host.title(), "uploading");
    // Of the two that waited, only "after" is left.
    EXPECT_EQ(host.waiting(), 1u);
    // The one shown closes and the next follows.
    host.close(first);
    EXPECT_EQ(host.title(), "after");
    EXPECT_EQ(host.shownTicket(), third);
    // A ticket already gone closes nothing.
    host.close(first);
    // The first ticket's snackbar is gone and another has its place. A late close with an old
    // ticket must not hit the successor.
    EXPECT_EQ(host.title(), "after");
}

TEST_F(SnackbarHostTest, ASnackbarCarriesItsLiveProgressAndATapClosesADismissibleOne) {
    // The test keeps its own share of the progress object, so it can still be read and watched
    // whatever the host does with its share.
    auto progress = std::make_shared<SnackbarProgress>();
    host.show({.titleKey = "uploading", .dismissible = true, .progress = progress});
    EXPECT_TRUE(host.dismissible());
    ASSERT_EQ(host.progress(), progress.get());
    QSignalSpy changed(progress.get(), &SnackbarProgress::changed);
    progress->set(0.4, "cloudShareUploading");
    progress->set(0.4, "cloudShareUploading");
    // The second call repeated both value and status, so it gave no signal.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(progress->value(), 0.4);
    EXPECT_EQ(progress->statusKey(), "cloudShareUploading");
    // Values are held to the range 0 to 1: 7.0 becomes 1.0, and -1.0 below becomes 0.0.
    progress->set(7.0, "cloudShareComplete");
    EXPECT_DOUBLE_EQ(progress->value(), 1.0);
    progress->set(-1.0, "cloudSharePreparing");
    EXPECT_DOUBLE_EQ(progress->value(), 0.0);
    host.dismiss();
    EXPECT_FALSE(host.showing());
    EXPECT_EQ(host.progress(), nullptr);
    host.show({.titleKey = "plain"});
    // The flag belongs to the single request and does not carry over from the snackbar before.
    EXPECT_FALSE(host.dismissible());
}

// All four are requested at 0 s. "first" runs to 4 s; "undo of a" ends at 6 s counted from its
// request, so it shows for only 2 s; "undo of b" ended at 3 s, before its turn came; "last" starts
// at 6 s.
TEST_F(SnackbarHostTest, AnOfferTimedFromItsRequestOnlyShowsForWhatIsLeftOfIt) {
    host.show({.titleKey = "first", .duration = 4s});
    host.show({.titleKey = "undo of a", .duration = 6s, .timeFromRequest = true});
    host.show({.titleKey = "undo of b", .duration = 3s, .timeFromRequest = true});
    host.show({.titleKey = "last", .duration = 4s});
    clock->advance(4s);
    EXPECT_EQ(host.title(), "undo of a");
    clock->advance(1999ms);
    EXPECT_EQ(host.title(), "undo of a");
    clock->advance(1ms);
    // "undo of b" ran out while it waited.
    EXPECT_EQ(host.title(), "last");
    // Without timeFromRequest the wait costs nothing: "last" gets its full 4 s, from 6 s to 10 s.
    clock->advance(4s);
    EXPECT_FALSE(host.showing());
}

TEST_F(SnackbarHostTest, ClosingTheTopmostModalIsAskedOfTheLayer) {
    QSignalSpy asked(&host, &SnackbarHost::closeTopmostModalRequested);
    SnackbarStoreScreens screens(host, {});
    // The request leaves as a signal of the host, so the test needs no modal on screen.
    screens.closeTopmostRoute();
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(SnackbarHostTest, TheStoresUndoOfferLastsTheUndoWindowAndTakesTheDeletionBack) {
    std::vector<std::string> undone;
    // The callback collects the keys it is handed, which shows that the key given with the offer
    // comes back unchanged when the user takes the deletion back.
    SnackbarStoreScreens screens(host, [&](const std::string& key) { undone.push_back(key); });
    screens.showUndoSnackbar("snackbarSessionsDeleted", "sessions:1:3", {{"count", "3"}});
    EXPECT_EQ(host.title(), "3 sessions deleted");
    EXPECT_EQ(host.actionText(), "Undo changes");
    EXPECT_FALSE(host.atTop());
    EXPECT_EQ(host.maxWidth(), 420);
    host.triggerAction();
    EXPECT_EQ(undone, std::vector<std::string>{"sessions:1:3"});
    EXPECT_FALSE(host.showing());

    screens.showUndoSnackbar("snackbarSessionDeleted", "session:ab", {});
    // The offer stands for 6 s: still there at 5999 ms, gone at 6000 ms.
    clock->advance(5999ms);
    EXPECT_TRUE(host.showing());
    clock->advance(1ms);
    EXPECT_FALSE(host.showing());
    // Still the one key from the first offer: an offer that runs out does not undo anything.
    EXPECT_EQ(undone.size(), 1u);
}

TEST_F(SnackbarHostTest, TheNoSpaceMessageShowsAtTheTopInErrorColours) {
    SnackbarStoreScreens screens(host, {});
    screens.showNoStorageSpace();
    // The text table has no entry for this key, so the key itself is the title.
    EXPECT_EQ(host.title(), "snackbarNoStorageSpace");
    EXPECT_TRUE(host.atTop());
    EXPECT_EQ(host.maxWidth(), 500);
    EXPECT_EQ(host.tone(), "error");
    EXPECT_EQ(host.icon(), "storage");
    EXPECT_EQ(host.actionText(), "");
    clock->advance(6s);
    EXPECT_FALSE(host.showing());
}

} // namespace
} // namespace halvex::app
