import QtQuick

// What the account page binds to of its presenter
// (app/account/manage_account_presenter.h).
QtObject {
    property bool optInTracking: true
    function setOptInTracking(on) { optInTracking = on }
    function signOut() {}
    function openTermsOfUse() {}
    function openPrivacyPolicy() {}
    function openDeleteAccount() {}
}
