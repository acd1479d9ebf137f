// The account page and the two feedback forms the settings hub opens as
// modals, over one screen object (AccountDestination).

#include "app/account/account_destination.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

namespace halvex::app {
namespace {

// Callbacks the context leaves empty are replaced here, because AccountDestination's constructor
// throws on an empty one. The settings pointer gets no such substitute, so the constructor's own
// check still applies to it.
ScreenParts makeAccount(const ScreenContext& context) {
    // Reports the text as not handed over, so FeedbackFormPresenter::send() shows its failure key
    // and keeps the text instead of thanking the user.
    const auto never = [](const QString&) { return false; };
    auto destination = std::make_unique<AccountDestination>(AccountDestination::Dependencies{
        .settings = context.preferences,
        .signOut = context.signOut ? context.signOut : [] {},
        .openUrl = context.openUrl ? context.openUrl : [](const QUrl&) {},
        .website = context.serviceSettings.websiteUrl,
        .reportBug = context.reportBug ? context.reportBug : never,
        .sendFeedback = context.sendFeedback ? context.sendFeedback : never,
    });
    // Taken before the move below, which leaves destination null. The close callback holds this
    // pointer without owning it, so it must not run once the screen object is gone.
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

// Only ManageAccount has a make function; the two forms point to it through screenOf, so that
// string must stay equal to its route. The forms' title keys also appear in
// FeedbackFormPresenter::titleKey() and have to change together.
const ScreenRegistrar registrar{{
    {.route = "ManageAccount",
     .titleKey = "manageAccountTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Account/ManageAccountScreen.qml",
     .make = makeAccount,
     .modalWidthFactor = 0.5,
     .modalHeight = 520,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuManageAccount"}},
    {.route = "ReportBug",
     .titleKey = "reportBugTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Account/ReportBugScreen.qml",
     .screenOf = "ManageAccount",
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuReportBug"}},
    {.route = "SuggestFeature",
     .titleKey = "suggestFeatureTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Account/SuggestFeatureScreen.qml",
     .screenOf = "ManageAccount",
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuSuggest"}},
}};

} // namespace
} // namespace halvex::app
