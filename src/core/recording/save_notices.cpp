/*
 * Turns save outcomes into pairs of text keys, with no state and no text of its own. Each failure
 * notice takes its title from one shared mapping and adds the message for its situation, so a
 * change to a title reaches all of them. The notices for recovered laps and for an empty recording
 * have fixed titles instead. A SaveNotice holds string views, so the storage behind a key must
 * outlive the notice.
 */
#include "recording/save_notices.h"

#include "model/text_lookup.h"

namespace halvex::recording {

using model::SaveFailure;
using model::textKey;

std::string_view saveFailureTitle(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::noDatabase:
        return textKey("recordingSaveNoDatabase");
    case SaveFailure::locked:
        return textKey("recordingSaveLocked");
    case SaveFailure::readOnly:
        return textKey("recordingSaveReadOnly");
    case SaveFailure::diskFull:
        return textKey("recordingSaveDiskFull");
    case SaveFailure::damaged:
        return textKey("recordingSaveDamaged");
    // These values are listed rather than covered by a default, so that a compiler warning for
    // unhandled enumerators can point here when SaveFailure grows. Both end at the general error
    // title below the switch.
    case SaveFailure::none:
    case SaveFailure::other:
        break;
    }
    return textKey("recordingSaveError");
}

SaveNotice lapNotSavedNotice(SaveFailure failure, bool kept) {
    return {saveFailureTitle(failure),
            kept ? textKey("recordingSaveLapKept") : textKey("recordingSaveLapLost")};
}

SaveNotice sessionNotConfirmedNotice(SaveFailure failure) {
    return {saveFailureTitle(failure), textKey("recordingSaveSessionNotConfirmed")};
}

SaveNotice lapsWaitingNotice(SaveFailure failure) {
    // Only a full disk gets the message about space; every other failure, a locked database
    // included, gets the general waiting message.
    return {saveFailureTitle(failure), failure == SaveFailure::diskFull
                                           ? textKey("recordingSaveLapsWaitingForSpace")
                                           : textKey("recordingSaveLapsWaiting")};
}

SaveNotice keptLapsStoredNotice() {
    return {textKey("recordingSaveKeptLapsStoredTitle"), textKey("recordingSaveKeptLapsStored")};
}

SaveNotice databaseRefusedNotice(SaveFailure failure) {
    return {saveFailureTitle(failure), textKey("recordingSaveDatabaseRefused")};
}

SaveNotice nothingRecordedNotice(NothingRecordedReason reason) {
    // The lambda lets the switch return a key directly. noData leaves the switch and shares the
    // final return with values outside the enumeration.
    const auto message = [reason] {
        switch (reason) {
        case NothingRecordedReason::otherSender:
            return textKey("recordingNothingOtherSender");
        case NothingRecordedReason::otherGame:
            return textKey("recordingNothingOtherGame");
        case NothingRecordedReason::noCompleteLap:
            return textKey("recordingNothingNoCompleteLap");
        case NothingRecordedReason::noData:
            break;
        }
        return textKey("recordingNothingNoData");
    };
    return {textKey("recordingNothingTitle"), message()};
}

} // namespace halvex::recording
