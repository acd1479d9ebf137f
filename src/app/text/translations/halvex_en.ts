<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Shared words and fall-backs</name>
    <message id="continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="errorWidgetMessage">
        <source>An error has occurred, please report this bug in the Configuration section to fix it.</source>
        <translation>An error has occurred, please report this bug in the Configuration section to fix it.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="UnknownCar">
        <source>Unknown Vehicle</source>
        <translation>Unknown Vehicle</translation>
    </message>
    <message id="UnknownTrack">
        <source>Unknown Circuit</source>
        <translation>Unknown Circuit</translation>
    </message>
    <message id="loadingData">
        <source>Syncing data...</source>
        <translation>Syncing data...</translation>
    </message>
    <message id="configureReferenceLap">
        <source>Configure Reference Lap</source>
        <translation>Configure Reference Lap</translation>
    </message>
    <message id="lapsToCompareTitle">
        <source>Select a lap</source>
        <translation>Select a lap</translation>
    </message>
    <message id="tireCompoundSoft">
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message id="tireCompoundMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="tireCompoundHard">
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message id="steeringLeft">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="steeringRight">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="severityHigh">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="severityMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="severityLow">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="pickACar">
        <source>Select a Car</source>
        <translation>Select a Car</translation>
    </message>
    <message id="sessions">
        <source>sessions</source>
        <translation>sessions</translation>
    </message>
    <message id="laps">
        <source>laps</source>
        <translation>laps</translation>
    </message>
    <message id="importedChipLabel">
        <source>IMPORTED</source>
        <translation>IMPORTED</translation>
    </message>
    <message id="generalSuccess">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="generalError">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="undoChanges">
        <source>Undo changes</source>
        <translation>Undo changes</translation>
    </message>
</context>
<context>
    <name>Language names</name>
    <message id="en">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="es">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="pt">
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message id="zh">
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message id="de">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="it">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
</context>
<context>
    <name>Refresh rates</name>
    <message id="hz10">
        <source>10 Hz</source>
        <translation>10 Hz</translation>
    </message>
    <message id="hz30">
        <source>30 Hz</source>
        <translation>30 Hz</translation>
    </message>
    <message id="hz60">
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message id="hz120">
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message id="hz240">
        <source>240 Hz</source>
        <translation>240 Hz</translation>
    </message>
</context>
<context>
    <name>Onboarding: user name and sign-in</name>
    <message id="welcomeToHalvex">
        <source>Welcome to Halvex</source>
        <translation>Welcome to Halvex</translation>
    </message>
    <message id="chooseYourUserName">
        <source>Choose your username</source>
        <translation>Choose your username</translation>
    </message>
    <message id="userName">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="userNameRequired">
        <source>Username is required</source>
        <translation>Username is required</translation>
    </message>
    <message id="userNameTooShort">
        <source>Username is too short</source>
        <translation>Username is too short</translation>
    </message>
    <message id="userNameTooLong">
        <source>Username is too long</source>
        <translation>Username is too long</translation>
    </message>
    <message id="userNameTaken">
        <source>Username already taken</source>
        <translation>Username already taken</translation>
    </message>
    <message id="userNameCheckError">
        <source>Error checking availability</source>
        <translation>Error checking availability</translation>
    </message>
    <message id="authScreenSlogan">
        <source>Track your way to victory</source>
        <translation>Track your way to victory</translation>
    </message>
    <message id="authScreenSignIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="authScreenDiscord">
        <source>Continue with Discord</source>
        <translation>Continue with Discord</translation>
    </message>
    <message id="authScreenGoogle">
        <source>Continue with Google</source>
        <translation>Continue with Google</translation>
    </message>
    <message id="authScreenApple">
        <source>Continue with Apple</source>
        <translation>Continue with Apple</translation>
    </message>
    <message id="errorSavingUserName">
        <source>Error saving username</source>
        <translation>Error saving username</translation>
    </message>
</context>
<context>
    <name>Account management</name>
    <message id="manageAccountTitle">
        <source>Manage Account</source>
        <translation>Manage Account</translation>
    </message>
    <message id="manageAccountTermsOfUse">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="manageAccountPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="manageAccountSignOut">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="manageAccountDeleteAccount">
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message id="manageAccountSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Do you want to sign out?</translation>
    </message>
    <message id="manageAccountSignOutCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="manageAccountSignOutButton">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="manageAccountOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Share Usage Statistics</translation>
    </message>
    <message id="manageAccountOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Share usage statistics anonymously to help us improve the app.</translation>
    </message>
    <message id="manageAccountPrivacyOptions">
        <source>Privacy Options</source>
        <translation>Privacy Options</translation>
    </message>
</context>
<context>
    <name>Forced update</name>
    <message id="updateAppTitle">
        <source>You must update the App to a newer version</source>
        <translation>You must update the App to a newer version</translation>
    </message>
    <message id="updateAppButton">
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>Desktop navigation rail and home menu</name>
    <message id="homeMenuTitle">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="homeMenuCommunity">
        <source>Join the Community</source>
        <translation>Join the Community</translation>
    </message>
    <message id="homeMenuCommunitySub">
        <source>Share tips, setups and lap times with other drivers on Discord</source>
        <translation>Share tips, setups and lap times with other drivers on Discord</translation>
    </message>
    <message id="homeMenuRecordTelemetry">
        <source>Record Telemetry</source>
        <translation>Record Telemetry</translation>
    </message>
    <message id="homeMenuRecordTelemetryHelp">
        <source>Learn more about this feature. </source>
        <translation>Learn more about this feature. </translation>
    </message>
    <message id="homeMenuRecordTelemetryHelpButton">
        <source>Open the guide</source>
        <translation>Open the guide</translation>
    </message>
    <message id="homeMenuRecordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Record Telemetry</translation>
    </message>
    <message id="homeMenuRecordTelemetrySubtitle">
        <source>Record your sessions and laps while you drive</source>
        <translation>Record your sessions and laps while you drive</translation>
    </message>
    <message id="homeMenuSessionsTitle">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="homeMenuSessionsSubtitle">
        <source>Review your recorded sessions and laps</source>
        <translation>Review your recorded sessions and laps</translation>
    </message>
    <message id="homeMenuReadyTitle">
        <source>Ready to race?</source>
        <translation>Ready to race?</translation>
    </message>
    <message id="homeMenuLiveTimingTitle">
        <source>Live Timing</source>
        <translation>Live Timing</translation>
    </message>
    <message id="homeMenuLiveTimingSubtitle">
        <source>Lap times, gaps and tires as you drive</source>
        <translation>Lap times, gaps and tires as you drive</translation>
    </message>
    <message id="homeMenuTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetry</translation>
    </message>
    <message id="homeMenuTelemetrySubtitle">
        <source>Analyse the telemetry of your laps</source>
        <translation>Analyse the telemetry of your laps</translation>
    </message>
    <message id="homeMenuDashboardTitle">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="homeMenuDashboardSubtitle">
        <source>Live dashboard with speed, RPM, delta and more</source>
        <translation>Live dashboard with speed, RPM, delta and more</translation>
    </message>
    <message id="homeMenuStrategyTitle">
        <source>Race Strategy</source>
        <translation>Race Strategy</translation>
    </message>
    <message id="homeMenuStrategySubtitle">
        <source>Plan your pit stops, tires and fuel</source>
        <translation>Plan your pit stops, tires and fuel</translation>
    </message>
    <message id="homeMenuStatsTitle">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="homeMenuStatsSubtitle">
        <source>Your wins, podiums, laps and more</source>
        <translation>Your wins, podiums, laps and more</translation>
    </message>
    <message id="homeMenuLikeAppTitle">
        <source>Do you like the App?</source>
        <translation>Do you like the App?</translation>
    </message>
    <message id="homeMenuRate">
        <source>Rate the App</source>
        <translation>Rate the App</translation>
    </message>
    <message id="homeMenuRateSubtitle">
        <source>Your rating helps us keep improving</source>
        <translation>Your rating helps us keep improving</translation>
    </message>
    <message id="homeMenuShareAppTitle">
        <source>Share the App</source>
        <translation>Share the App</translation>
    </message>
    <message id="homeMenuShareAppSubtitle">
        <source>Share Halvex with your friends</source>
        <translation>Share Halvex with your friends</translation>
    </message>
    <message id="homeMenuFMNews">
        <source>Forza Motorsport News</source>
        <translation>Forza Motorsport News</translation>
    </message>
    <message id="homeMenuFMNewsSub">
        <source>The latest news about Forza Motorsport</source>
        <translation>The latest news about Forza Motorsport</translation>
    </message>
    <message id="homeMenuF1News">
        <source>F1 News</source>
        <translation>F1 News</translation>
    </message>
    <message id="homeMenuF1NewsSub">
        <source>The latest news about F1</source>
        <translation>The latest news about F1</translation>
    </message>
    <message id="homeMenuPMRNews">
        <source>Project Motor Racing News</source>
        <translation>Project Motor Racing News</translation>
    </message>
    <message id="homeMenuPMRNewsSub">
        <source>The latest news about Project Motor Racing</source>
        <translation>The latest news about Project Motor Racing</translation>
    </message>
    <message id="homeMenuDynoTitle">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="homeMenuDynoSubtitle">
        <source>Power and torque curves, gearing and tuning advice</source>
        <translation>Power and torque curves, gearing and tuning advice</translation>
    </message>
    <message id="homeMenuStartRecording">
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message id="homeMenuStopRecording">
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message id="homeMenuDesktopHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="homeMenuDesktopSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="homeMenuDesktopRecording">
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message id="homeMenuDesktopDyno">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="homeMenuDesktopStrategies">
        <source>Strategies</source>
        <translation>Strategies</translation>
    </message>
    <message id="homeMenuDesktopStats">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="homeMenuDesktopSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="homeMenuNewUpdateAvailable">
        <source>New update available</source>
        <translation>New update available</translation>
    </message>
    <message id="updateCardAvailable">
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message id="updateCardRefused">
        <source>Update Refused</source>
        <translation>Update Refused</translation>
    </message>
    <message id="updateCardPreparing">
        <source>Preparing…</source>
        <translation>Preparing…</translation>
    </message>
    <message id="updateCardRestart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="updateCardDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="updateCardReleaseNotes">
        <source>Release notes</source>
        <translation>Release notes</translation>
    </message>
    <message id="homeMenuLeagues">
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message id="homeMenuLeaguesSub">
        <source>Explore Forza Motorsport communities
and join other players who share your passion</source>
        <translation>Explore Forza Motorsport communities
and join other players who share your passion</translation>
    </message>
    <message id="homeMenuDesktopLeaderboards">
        <source>Leaderboards</source>
        <translation>Leaderboards</translation>
    </message>
    <message id="homeMenuLeaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Leaderboards</translation>
    </message>
    <message id="homeMenuLeaderboardsSubtitle">
        <source>Compare your best laps with drivers around the world</source>
        <translation>Compare your best laps with drivers around the world</translation>
    </message>
</context>
<context>
    <name>Explore menu, leagues and share texts</name>
    <message id="exploreMenuTitle">
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message id="exploreMenuSubtitle">
        <source>Discover communities, news and more</source>
        <translation>Discover communities, news and more</translation>
    </message>
    <message id="mainMenuExploreTitle">
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message id="leaguesTitle">
        <source>Communities</source>
        <translation>Communities</translation>
    </message>
    <message id="shareAppTitleAndroid">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </translation>
    </message>
    <message id="shareAppTitleIOS">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </translation>
    </message>
    <message id="leaguesMenuNotFound">
        <source>No communities found</source>
        <translation>No communities found</translation>
    </message>
    <message id="leaguesMenuNotFoundSubtitle">
        <source>Check back later for new communities</source>
        <translation>Check back later for new communities</translation>
    </message>
</context>
<context>
    <name>Desktop home page</name>
    <message id="desktopHomeWelcome">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="desktopHomeLastSessionTitle">
        <source>Last Session - @hours ago</source>
        <translation>Last Session - @hours ago</translation>
    </message>
    <message id="desktopHomeWeekStats">
        <source>This Week Stats</source>
        <translation>This Week Stats</translation>
    </message>
    <message id="desktopHomeFastestLap">
        <source>Fastest Lap</source>
        <translation>Fastest Lap</translation>
    </message>
    <message id="desktopHomeOptimalLap">
        <source>Optimal Lap</source>
        <translation>Optimal Lap</translation>
    </message>
    <message id="desktopHomeTimeToFind">
        <source>Time to find</source>
        <translation>Time to find</translation>
    </message>
</context>
<context>
    <name>Telemetry guide and connection guide</name>
    <message id="connectionGuideTitle">
        <source>How to connect</source>
        <translation>How to connect</translation>
    </message>
    <message id="connectionGuideStep1">
        <source>Start the game and open its settings</source>
        <translation>Start the game and open its settings</translation>
    </message>
    <message id="connectionGuideStep2">
        <source>Open the 'HUD and Gameplay' menu</source>
        <translation>Open the 'HUD and Gameplay' menu</translation>
    </message>
    <message id="connectionGuideStep3">
        <source>Turn on 'Data Out' and set 'Data Out IP Address' to the IP address of this device</source>
        <translation>Turn on 'Data Out' and set 'Data Out IP Address' to the IP address of this device</translation>
    </message>
    <message id="connectionGuideStep4">
        <source>Make sure that the 'Data Out IP Port' is the same as the one you have in the App Settings (@udp)</source>
        <translation>Make sure that the 'Data Out IP Port' is the same as the one you have in the App Settings (@udp)</translation>
    </message>
    <message id="connectionGuideStep5">
        <source>Set 'Data Out Packet Format' to 'Car Dash'</source>
        <translation>Set 'Data Out Packet Format' to 'Car Dash'</translation>
    </message>
    <message id="connectionGuideStep6">
        <source>Start driving: the data appears here as soon as the game sends it</source>
        <translation>Start driving: the data appears here as soon as the game sends it</translation>
    </message>
    <message id="connectionGuideNote">
        <source>The game and this device must be on the same network.</source>
        <translation>The game and this device must be on the same network.</translation>
    </message>
    <message id="telemetryGuideTitle">
        <source>Telemetry recording</source>
        <translation>Telemetry recording</translation>
    </message>
    <message id="telemetryGuideSubtitle">
        <source>Record your laps to analyse them later</source>
        <translation>Record your laps to analyse them later</translation>
    </message>
    <message id="telemetryGuideStep1">
        <source>Connect the game as shown in the connection guide</source>
        <translation>Connect the game as shown in the connection guide</translation>
    </message>
    <message id="telemetryGuideStep2">
        <source>Press Start Recording before you go on track</source>
        <translation>Press Start Recording before you go on track</translation>
    </message>
    <message id="telemetryGuideStep3">
        <source>Drive: every completed lap is saved to its session</source>
        <translation>Drive: every completed lap is saved to its session</translation>
    </message>
    <message id="telemetryGuideNote">
        <source>Recording stops by itself when no data arrives for the auto-stop time.</source>
        <translation>Recording stops by itself when no data arrives for the auto-stop time.</translation>
    </message>
</context>
<context>
    <name>Settings hub</name>
    <message id="settingsMenuTitle">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="settingsMenuConnection">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="settingsMenuConnectionSub">
        <source>Configure your UDP connection</source>
        <translation>Configure your UDP connection</translation>
    </message>
    <message id="settingsMenuPreferences">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="settingsMenuPreferencesSub">
        <source>Adjust the App to your preferences</source>
        <translation>Adjust the App to your preferences</translation>
    </message>
    <message id="settingsMenuSignOut">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="settingsMenuSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Do you want to sign out?</translation>
    </message>
    <message id="settingsMenuManageAccount">
        <source>Manage account</source>
        <translation>Manage account</translation>
    </message>
    <message id="settingsMenuSignOutCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="settingsMenuSignOutButton">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="settingsMenuContactUs">
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message id="settingsMenuSuggest">
        <source>Suggest features</source>
        <translation>Suggest features</translation>
    </message>
    <message id="settingsMenuSuggestSub">
        <source>Tell us your ideas to improve the App</source>
        <translation>Tell us your ideas to improve the App</translation>
    </message>
    <message id="settingsMenuReportBug">
        <source>Report a problem</source>
        <translation>Report a problem</translation>
    </message>
    <message id="settingsMenuReportBugSub">
        <source>Something went wrong? Tell us and we'll fix it</source>
        <translation>Something went wrong? Tell us and we'll fix it</translation>
    </message>
    <message id="settingsMenuDiscordTitle">
        <source>Discord Server</source>
        <translation>Discord Server</translation>
    </message>
    <message id="settingsMenuDiscordSub">
        <source>Join our community on Discord</source>
        <translation>Join our community on Discord</translation>
    </message>
    <message id="settingsMenuBackupRestore">
        <source>Backup &amp; Restore</source>
        <translation>Backup &amp; Restore</translation>
    </message>
    <message id="settingsMenuChangelog">
        <source>Changelog</source>
        <translation>Changelog</translation>
    </message>
    <message id="settingsMenuChangelogSubtitle">
        <source>See the latest feature releases, improvements and bug fixes.</source>
        <translation>See the latest feature releases, improvements and bug fixes.</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeTitle">
        <source>Overlay Customization Mode</source>
        <translation>Overlay Customization Mode</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeSubtitle">
        <source>Adjust Overlay positions</source>
        <translation>Adjust Overlay positions</translation>
    </message>
    <message id="settingsMenuOverlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Overlay Preferences</translation>
    </message>
    <message id="settingsMenuSyncBetweenDevices">
        <source>Sync between devices</source>
        <translation>Sync between devices</translation>
    </message>
    <message id="settingsMenuInputBinding">
        <source>Hotkey Options</source>
        <translation>Hotkey Options</translation>
    </message>
    <message id="settingsMenuInputBindingSub">
        <source>Configure keyboard, gamepad and wheel hotkeys for overlay</source>
        <translation>Configure keyboard, gamepad and wheel hotkeys for overlay</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message id="preferencesSettingsTitle">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="preferencesSettingsSpeedUnit">
        <source>Speed Unit</source>
        <translation>Speed Unit</translation>
    </message>
    <message id="preferencesSettingsSpeedTitle">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="preferencesSettingsMiles">
        <source>Miles per hour (mph).</source>
        <translation>Miles per hour (mph).</translation>
    </message>
    <message id="preferencesSettingsKilometers">
        <source>Kilometers per hour (km/h).</source>
        <translation>Kilometers per hour (km/h).</translation>
    </message>
    <message id="preferencesSettingsTemp">
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="preferencesSettingsFahrenheit">
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message id="preferencesSettingsCelsius">
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message id="preferencesSettingsShiftSound">
        <source>Optimal gear shift indicator</source>
        <translation>Optimal gear shift indicator</translation>
    </message>
    <message id="preferencesSettingsShiftSoundSub">
        <source>Enable a sound to alert you when you are in the perfect range to shift gears</source>
        <translation>Enable a sound to alert you when you are in the perfect range to shift gears</translation>
    </message>
    <message id="preferencesSettingsAutoRecord">
        <source>Auto-record</source>
        <translation>Auto-record</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreen">
        <source>Automatic Full Screen</source>
        <translation>Automatic Full Screen</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreenSub">
        <source>The Dashboard will automatically switch to full screen when starting a session. Tip: Double-tap to toggle</source>
        <translation>The Dashboard will automatically switch to full screen when starting a session. Tip: Double-tap to toggle</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreen">
        <source>Flash Full Screen</source>
        <translation>Flash Full Screen</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreenSub">
        <source>The screen will fully flash when it's time to shift gears</source>
        <translation>The screen will fully flash when it's time to shift gears</translation>
    </message>
    <message id="preferencesSettingsAutoRecordSub">
        <source>Starts recordings automatically without having to press the button.</source>
        <translation>Starts recordings automatically without having to press the button.</translation>
    </message>
    <message id="preferencesSettingsRPMIndicator">
        <source>RPM Indicator</source>
        <translation>RPM Indicator</translation>
    </message>
    <message id="preferencesSettingsRPMIndicatorSub">
        <source>Displays reference lights to easily see when it is the best time to shift gears</source>
        <translation>Displays reference lights to easily see when it is the best time to shift gears</translation>
    </message>
    <message id="preferencesSettingsOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Share Usage Statistics</translation>
    </message>
    <message id="preferencesSettingsOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Share usage statistics anonymously to help us improve the app.</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreen">
        <source>No Flash Screen</source>
        <translation>No Flash Screen</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreenSub">
        <source>Disable any flash indicator</source>
        <translation>Disable any flash indicator</translation>
    </message>
    <message id="preferencesSettingsLanguage">
        <source>Display Language</source>
        <translation>Display Language</translation>
    </message>
    <message id="preferencesSettingsOverlay">
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlay">
        <source>Automatic Overlay</source>
        <translation>Automatic Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlaySub">
        <source>Show the overlay automatically when a session starts</source>
        <translation>Show the overlay automatically when a session starts</translation>
    </message>
    <message id="preferencesSettingsRefreshTitle">
        <source>Dashboard/Overlay Refresh Rate</source>
        <translation>Dashboard/Overlay Refresh Rate</translation>
    </message>
    <message id="selectRefreshRateTitle">
        <source>Refresh Rate</source>
        <translation>Refresh Rate</translation>
    </message>
    <message id="preferencesSettingsAutoStop">
        <source>Auto-Stop Recording</source>
        <translation>Auto-Stop Recording</translation>
    </message>
    <message id="preferencesSettingsAutoStopSub">
        <source>The recording of the session will be automatically stopped if no data is received within this time.</source>
        <translation>The recording of the session will be automatically stopped if no data is received within this time.</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinute">
        <source>One Minute</source>
        <translation>One Minute</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutes">
        <source>Two Minutes</source>
        <translation>Two Minutes</translation>
    </message>
    <message id="autoStopRecordingTimethreeMinutes">
        <source>Three Minutes</source>
        <translation>Three Minutes</translation>
    </message>
    <message id="autoStopRecordingTimethirtySeconds">
        <source>Thirty Seconds</source>
        <translation>Thirty Seconds</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinuteThirtySeconds">
        <source>One Minute Thirty Seconds</source>
        <translation>One Minute Thirty Seconds</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutesThirtySeconds">
        <source>Two Minutes Thirty Seconds</source>
        <translation>Two Minutes Thirty Seconds</translation>
    </message>
    <message id="autoStopRecordingTimeoff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="preferencesSettingsRefreshSubtitle">
        <source>Set the time interval for Dashboard/Overlay updates (does not affect recorded data accuracy)</source>
        <translation>Set the time interval for Dashboard/Overlay updates (does not affect recorded data accuracy)</translation>
    </message>
    <message id="preferencesSettingsBoxBoxTitle">
        <source>Pit Stop Notification</source>
        <translation>Pit Stop Notification</translation>
    </message>
    <message id="preferencesSettingsBoxBoxSub">
        <source>Hear a pit stop radio when it's time to pit</source>
        <translation>Hear a pit stop radio when it's time to pit</translation>
    </message>
    <message id="preferencesSettingsOverlaySub">
        <source>Enable or disable the Dashboard Overlay. Press Ctrl + Shift + R to show/hide the Overlay.</source>
        <translation>Enable or disable the Dashboard Overlay. Press Ctrl + Shift + R to show/hide the Overlay.</translation>
    </message>
</context>
<context>
    <name>Connection settings</name>
    <message id="connectionSettingsTitle">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="connectionSettingsIpAddress">
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message id="connectionSettingsStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="connectionSettingsConnected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="connectionSettingsDisconnected">
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="connectionSettingsUdpPort">
        <source>UDP Port Number</source>
        <translation>UDP Port Number</translation>
    </message>
    <message id="connectionSettingsApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="connectionSettingsActiveGame">
        <source>Active Game</source>
        <translation>Active Game</translation>
    </message>
    <message id="connectionSettingsFor">
        <source>Settings for</source>
        <translation>Settings for</translation>
    </message>
    <message id="connectionSettingsActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="connectionSettingsAutoDetect">
        <source>Auto-detect game</source>
        <translation>Auto-detect game</translation>
    </message>
    <message id="connectionSettingsAutoDetectSub">
        <source>Automatically switch to the detected game based on received packets</source>
        <translation>Automatically switch to the detected game based on received packets</translation>
    </message>
    <message id="connectionSettingsUseMulticast">
        <source>Use Multicast</source>
        <translation>Use Multicast</translation>
    </message>
    <message id="connectionSettingsMulticastAddress">
        <source>Multicast Address</source>
        <translation>Multicast Address</translation>
    </message>
    <message id="connectionSettingsDefaultPort">
        <source>Default Port</source>
        <translation>Default Port</translation>
    </message>
    <message id="connectionSettingsSaveApply">
        <source>Save &amp; Apply</source>
        <translation>Save &amp; Apply</translation>
    </message>
    <message id="connectionSettingsIpAddressesHelp">
        <source>If you see multiple IP addresses, try each one if you are having trouble connecting telemetry.</source>
        <translation>If you see multiple IP addresses, try each one if you are having trouble connecting telemetry.</translation>
    </message>
    <message id="connectionSettingsHelpTextFM">
        <source>In Forza, open Settings &gt; HUD and Gameplay, turn on 'Data Out', set the IP address of this device and the port shown here.</source>
        <translation>In Forza, open Settings &gt; HUD and Gameplay, turn on 'Data Out', set the IP address of this device and the port shown here.</translation>
    </message>
    <message id="connectionSettingsHelpTextF1">
        <source>In F1, open Settings &gt; Telemetry Settings, turn on 'UDP Telemetry', set the IP address of this device and the port shown here.</source>
        <translation>In F1, open Settings &gt; Telemetry Settings, turn on 'UDP Telemetry', set the IP address of this device and the port shown here.</translation>
    </message>
    <message id="connectionSettingsHelpTextPMR">
        <source>In Project Motor Racing, turn on UDP telemetry and use the port and multicast address shown here.</source>
        <translation>In Project Motor Racing, turn on UDP telemetry and use the port and multicast address shown here.</translation>
    </message>
    <message id="connectionSettingsHelpTextLMU">
        <source>Le Mans Ultimate uses shared memory (not UDP). Start the game and enter a session so Halvex can read telemetry.</source>
        <translation>Le Mans Ultimate uses shared memory (not UDP). Start the game and enter a session so Halvex can read telemetry.</translation>
    </message>
    <message id="connectionSettingsLmuDetected">
        <source>Le Mans Ultimate plugin detected</source>
        <translation>Le Mans Ultimate plugin detected</translation>
    </message>
    <message id="connectionSettingsLmuNotDetected">
        <source>Le Mans Ultimate plugin not detected</source>
        <translation>Le Mans Ultimate plugin not detected</translation>
    </message>
    <message id="connectionSettingsLmuPortIgnoredHint">
        <source>Le Mans Ultimate does not use a UDP port; this setting is ignored.</source>
        <translation>Le Mans Ultimate does not use a UDP port; this setting is ignored.</translation>
    </message>
    <message id="lmuPluginNotConfigured">
        <source>Le Mans Ultimate telemetry is not configured</source>
        <translation>Le Mans Ultimate telemetry is not configured</translation>
    </message>
    <message id="lmuPluginFixAutomatically">
        <source>Fix it automatically</source>
        <translation>Fix it automatically</translation>
    </message>
    <message id="lmuPluginFixManually">
        <source>Fix it manually</source>
        <translation>Fix it manually</translation>
    </message>
    <message id="lmuPluginInstallSuccess">
        <source>LMU plugin installed successfully</source>
        <translation>LMU plugin installed successfully</translation>
    </message>
    <message id="lmuPluginInstallError">
        <source>Failed to install plugin: @error</source>
        <translation>Failed to install plugin: @error</translation>
    </message>
    <message id="connectionSettingsHelpButton">
        <source>Need more help?</source>
        <translation>Need more help?</translation>
    </message>
    <message id="connectionSettingsPortError">
        <source>Set a port number</source>
        <translation>Set a port number</translation>
    </message>
    <message id="connectionSettingsMulticastError">
        <source>Enter a multicast address from 224.0.0.0 to 239.255.255.255</source>
        <translation>Enter a multicast address from 224.0.0.0 to 239.255.255.255</translation>
    </message>
    <message id="connectionSettingsUdpTitle">
        <source>UDP Forwarding</source>
        <translation>UDP Forwarding</translation>
    </message>
    <message id="connectionSettingsUdpTargets">
        <source>Forward Targets</source>
        <translation>Forward Targets</translation>
    </message>
    <message id="connectionSettingsUdpTargetsSub">
        <source>Enable UDP Forwarding to send telemetry from this device to others. Note that this may affect the performance of the application.</source>
        <translation>Enable UDP Forwarding to send telemetry from this device to others. Note that this may affect the performance of the application.</translation>
    </message>
</context>
<context>
    <name>UDP forwarding targets</name>
    <message id="udpTargetsMenuTitle">
        <source>Forward Targets</source>
        <translation>Forward Targets</translation>
    </message>
    <message id="udpTargetsMenuNoTargets">
        <source>No Forward Targets</source>
        <translation>No Forward Targets</translation>
    </message>
    <message id="udpTargetsMenuNoTargetsSub">
        <source>Add Targets to forward Telemetry packets to them</source>
        <translation>Add Targets to forward Telemetry packets to them</translation>
    </message>
    <message id="editUdpTargetIpAddress">
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message id="editUdpTargetIpAddressValidator">
        <source>Invalid IP Address</source>
        <translation>Invalid IP Address</translation>
    </message>
    <message id="editUdpTargetPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="editUdpTargetBusyPort">
        <source>This device is already using this port</source>
        <translation>This device is already using this port</translation>
    </message>
    <message id="editUdpTargetPortInUse">
        <source>This port is already in use by another target</source>
        <translation>This port is already in use by another target</translation>
    </message>
    <message id="editUdpTargetConfirmButton">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>Input bindings</name>
    <message id="inputTypeKeyboard">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="inputTypeGamepad">
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message id="inputTypeWheel">
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message id="overlayActionToggleOverlay">
        <source>Show/Hide Overlay</source>
        <translation>Show/Hide Overlay</translation>
    </message>
    <message id="overlayActionNavigateMenus">
        <source>Navigate Menus</source>
        <translation>Navigate Menus</translation>
    </message>
    <message id="overlayActionIncreaseTotalLaps">
        <source>Increase Total Laps</source>
        <translation>Increase Total Laps</translation>
    </message>
    <message id="overlayActionDecreaseTotalLaps">
        <source>Decrease Total Laps</source>
        <translation>Decrease Total Laps</translation>
    </message>
    <message id="overlayActionSelectCurrentTire">
        <source>Select Current Tire</source>
        <translation>Select Current Tire</translation>
    </message>
    <message id="overlayActionStartRecording">
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message id="overlayActionPauseRecording">
        <source>Pause Recording</source>
        <translation>Pause Recording</translation>
    </message>
    <message id="overlayActionDescToggleOverlay">
        <source>Shows or hides the overlay over the game</source>
        <translation>Shows or hides the overlay over the game</translation>
    </message>
    <message id="overlayActionDescNavigateMenus">
        <source>Moves to the next page of the overlay menu</source>
        <translation>Moves to the next page of the overlay menu</translation>
    </message>
    <message id="overlayActionDescIncreaseTotalLaps">
        <source>Adds one lap to the total laps of the race</source>
        <translation>Adds one lap to the total laps of the race</translation>
    </message>
    <message id="overlayActionDescDecreaseTotalLaps">
        <source>Removes one lap from the total laps of the race</source>
        <translation>Removes one lap from the total laps of the race</translation>
    </message>
    <message id="overlayActionDescSelectCurrentTire">
        <source>Selects the tire you are currently using</source>
        <translation>Selects the tire you are currently using</translation>
    </message>
    <message id="overlayActionDescStartRecording">
        <source>Starts recording the session</source>
        <translation>Starts recording the session</translation>
    </message>
    <message id="overlayActionDescPauseRecording">
        <source>Pauses the recording of the session</source>
        <translation>Pauses the recording of the session</translation>
    </message>
    <message id="inputBindingUnassigned">
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message id="directInputButtonName">
        <source>Wheel: @buttonId</source>
        <translation>Wheel: @buttonId</translation>
    </message>
    <message id="inputBindingSettingsTitle">
        <source>Hotkey Options</source>
        <translation>Hotkey Options</translation>
    </message>
    <message id="inputBindingSettingsResetToolTip">
        <source>Reset to Defaults</source>
        <translation>Reset to Defaults</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="inputBindingSettingsDeleteToolTip">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="inputBindingSettingsUnassignToolTip">
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message id="inputBindingSettingsCapturing">
        <source>Capturing...</source>
        <translation>Capturing...</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutTitle">
        <source>Capture Timeout</source>
        <translation>Capture Timeout</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage">
        <source>The capture was canceled due to timeout.</source>
        <translation>The capture was canceled due to timeout.</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage2">
        <source>No steering wheel buttons detected in 15 seconds</source>
        <translation>No steering wheel buttons detected in 15 seconds</translation>
    </message>
    <message id="inputBindingSettingsErrorTitle">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="inputBindingSettingsNoDeviceErrorMessage">
        <source>No controller or steering wheel was detected.

Make sure your steering wheel is turned on and properly connected.</source>
        <translation>No controller or steering wheel was detected.

Make sure your steering wheel is turned on and properly connected.</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsTitle">
        <source>Restore Settings</source>
        <translation>Restore Settings</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsMessage">
        <source>Are you sure you want to restore the default settings?</source>
        <translation>Are you sure you want to restore the default settings?</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredTitle">
        <source>Settings Restored</source>
        <translation>Settings Restored</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredMessage">
        <source>All input bindings have been restored to their default settings.</source>
        <translation>All input bindings have been restored to their default settings.</translation>
    </message>
    <message id="inputBindingSettingsRestoreButton">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedTitle">
        <source>Binding updated</source>
        <translation>Binding updated</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedMessage">
        <source>Control assigned correctly: @bindingName</source>
        <translation>Control assigned correctly: @bindingName</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingTitle">
        <source>Delete binding</source>
        <translation>Delete binding</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingContent">
        <source>Do you want to delete the assignment for @actionName (@inputTypeName)?</source>
        <translation>Do you want to delete the assignment for @actionName (@inputTypeName)?</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedTitle">
        <source>Binding deleted</source>
        <translation>Binding deleted</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedMessage">
        <source>The assignment has been removed</source>
        <translation>The assignment has been removed</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingButton">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="inputBindingSettingsWaitingForInput">
        <source>Waiting for input...</source>
        <translation>Waiting for input...</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTitle">
        <source>Capture key</source>
        <translation>Capture key</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyMessage">
        <source>Press the key combination you want to use</source>
        <translation>Press the key combination you want to use</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTip">
        <source>Tip: Use modifiers such as Ctrl, Shift, Alt to create combinations.</source>
        <translation>Tip: Use modifiers such as Ctrl, Shift, Alt to create combinations.</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyConfirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeys">
        <source>Enable Hotkeys</source>
        <translation>Enable Hotkeys</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeysSub">
        <source>Turn on to enable global keyboard shortcuts (hotkeys) across the app.</source>
        <translation>Turn on to enable global keyboard shortcuts (hotkeys) across the app.</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip2">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Enable hotkeys to edit bindings</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledTitle">
        <source>Hotkeys Disabled</source>
        <translation>Hotkeys Disabled</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledMessage">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Enable hotkeys to edit bindings</translation>
    </message>
</context>
<context>
    <name>Input binding settings</name>
    <message id="inputBindingSettingsAlreadyAssignedTitle">
        <source>Input already assigned</source>
        <translation>Input already assigned</translation>
    </message>
    <message id="inputBindingSettingsAlreadyAssignedMessage">
        <source>@bindingName is already assigned to @actionName.</source>
        <translation>@bindingName is already assigned to @actionName.</translation>
    </message>
</context>
<context>
    <name>Backup and restore</name>
    <message id="backupMenuTitle">
        <source>Backup &amp; Restore</source>
        <translation>Backup &amp; Restore</translation>
    </message>
    <message id="backupMenuCreatedTitle">
        <source>Backup Created</source>
        <translation>Backup Created</translation>
    </message>
    <message id="backupMenuCreatedContent">
        <source>You should keep copies of backups in other places as well.</source>
        <translation>You should keep copies of backups in other places as well.</translation>
    </message>
    <message id="backupMenuCreateTitle">
        <source>Create Backup</source>
        <translation>Create Backup</translation>
    </message>
    <message id="backupMenuCreateSubtitle">
        <source>Can be used to restore current sessions</source>
        <translation>Can be used to restore current sessions</translation>
    </message>
    <message id="backupMenuRestoreTitle">
        <source>Restore Backup</source>
        <translation>Restore Backup</translation>
    </message>
    <message id="backupMenuRestoreSubtitle">
        <source>Restore sessions from backup file</source>
        <translation>Restore sessions from backup file</translation>
    </message>
    <message id="backupMenuRestoredTitle">
        <source>Backup Restored</source>
        <translation>Backup Restored</translation>
    </message>
    <message id="backupMenuRestoredContent">
        <source>Backup successfully restored</source>
        <translation>Backup successfully restored</translation>
    </message>
    <message id="backupMenuBackups">
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message id="backupMenuBackupSize">
        <source>Backup @size</source>
        <translation>Backup @size</translation>
    </message>
    <message id="backupMenuRestoreButton">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="backupMenuExportButton">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="backupMenuDeleteButton">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="backupMenuRestoreWarningTitle">
        <source>Restore to this backup?</source>
        <translation>Restore to this backup?</translation>
    </message>
    <message id="backupMenuRestoreWarningSubtitle">
        <source>All current data will be removed and replaced by the data from this backup.</source>
        <translation>All current data will be removed and replaced by the data from this backup.</translation>
    </message>
    <message id="backupMenuRestoreWarningCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="backupMenuRestoreWarningConfirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="couldNotCreateBackup">
        <source>Could not create the backup</source>
        <translation>Could not create the backup</translation>
    </message>
    <message id="errorRestoringBackup">
        <source>Error restoring backup: @result</source>
        <translation>Error restoring backup: @result</translation>
    </message>
    <message id="backupMenuAutoBackup">
        <source>Auto Backup</source>
        <translation>Auto Backup</translation>
    </message>
    <message id="backupMenuAutoBackupSub">
        <source>Automatically create a backup of your data</source>
        <translation>Automatically create a backup of your data</translation>
    </message>
</context>
<context>
    <name>Local-network sync</name>
    <message id="syncDevices">
        <source>Sync devices</source>
        <translation>Sync devices</translation>
    </message>
    <message id="searchingForDevices">
        <source>Searching for devices...</source>
        <translation>Searching for devices...</translation>
    </message>
    <message id="searchInactive">
        <source>Search inactive</source>
        <translation>Search inactive</translation>
    </message>
    <message id="readyToSync">
        <source>Ready to sync</source>
        <translation>Ready to sync</translation>
    </message>
    <message id="devicesFound">
        <source>Devices found</source>
        <translation>Devices found</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Sync now</translation>
    </message>
    <message id="preparingSync">
        <source>Preparing sync...</source>
        <translation>Preparing sync...</translation>
    </message>
    <message id="syncingProgress">
        <source>Syncing... @syncedItems/@totalItems@details</source>
        <translation>Syncing... @syncedItems/@totalItems@details</translation>
    </message>
    <message id="dataAlreadySynced">
        <source>Data already synced with @userName</source>
        <translation>Data already synced with @userName</translation>
    </message>
    <message id="startingOptimizedSync">
        <source>Starting optimized sync with @userName...</source>
        <translation>Starting optimized sync with @userName...</translation>
    </message>
    <message id="sendingOptimizedData">
        <source>Sending optimized data to @userName...</source>
        <translation>Sending optimized data to @userName...</translation>
    </message>
    <message id="receivingOptimizedData">
        <source>Receiving optimized data from @userName...</source>
        <translation>Receiving optimized data from @userName...</translation>
    </message>
    <message id="optimizedSyncCompleted">
        <source>Optimized sync completed with @userName</source>
        <translation>Optimized sync completed with @userName</translation>
    </message>
    <message id="optimizedSyncError">
        <source>Error in optimized sync with @userName</source>
        <translation>Error in optimized sync with @userName</translation>
    </message>
    <message id="syncBlockedSameAccount">
        <source>Sync blocked: both devices must use the same Halvex account.</source>
        <translation>Sync blocked: both devices must use the same Halvex account.</translation>
    </message>
    <message id="syncBlockedSameVersion">
        <source>Sync blocked: both devices must use Halvex @version.</source>
        <translation>Sync blocked: both devices must use Halvex @version.</translation>
    </message>
    <message id="syncAlreadyInProgress">
        <source>Sync already in progress.</source>
        <translation>Sync already in progress.</translation>
    </message>
    <message id="syncUpToDateWithUser">
        <source>@userName is now up to date.</source>
        <translation>@userName is now up to date.</translation>
    </message>
    <message id="syncFailedForUser">
        <source>Sync failed for @userName.</source>
        <translation>Sync failed for @userName.</translation>
    </message>
    <message id="syncNoCompatibleDevices">
        <source>No compatible devices found</source>
        <translation>No compatible devices found</translation>
    </message>
    <message id="syncStateConnected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="syncStateSyncingProgress">
        <source>Syncing @percent%</source>
        <translation>Syncing @percent%</translation>
    </message>
    <message id="syncStateFullySynced">
        <source>Fully synced</source>
        <translation>Fully synced</translation>
    </message>
    <message id="syncStatePending">
        <source>Pending sync</source>
        <translation>Pending sync</translation>
    </message>
    <message id="syncStateDifferentAccount">
        <source>Different account</source>
        <translation>Different account</translation>
    </message>
    <message id="syncStateVersionMismatch">
        <source>Version mismatch</source>
        <translation>Version mismatch</translation>
    </message>
    <message id="syncHintSameAccount">
        <source>Sign in with the same Halvex account to enable sync.</source>
        <translation>Sign in with the same Halvex account to enable sync.</translation>
    </message>
    <message id="syncHintSameVersion">
        <source>Update both devices to the same Halvex version.</source>
        <translation>Update both devices to the same Halvex version.</translation>
    </message>
    <message id="syncNever">
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message id="syncActionSyncing">
        <source>Syncing...</source>
        <translation>Syncing...</translation>
    </message>
    <message id="syncActionUnavailable">
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message id="syncBadgeVersion">
        <source>Version @version</source>
        <translation>Version @version</translation>
    </message>
    <message id="syncBadgeLastSeen">
        <source>Last seen @time</source>
        <translation>Last seen @time</translation>
    </message>
    <message id="syncLocalVersion">
        <source>Local version: @version</source>
        <translation>Local version: @version</translation>
    </message>
    <message id="syncLastSync">
        <source>Last sync: @time</source>
        <translation>Last sync: @time</translation>
    </message>
    <message id="syncDetectedDevices">
        <source>Detected devices</source>
        <translation>Detected devices</translation>
    </message>
    <message id="syncActionScanning">
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message id="syncActionScan">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="syncActionSyncAll">
        <source>Sync all</source>
        <translation>Sync all</translation>
    </message>
    <message id="syncNoDevicesFound">
        <source>No devices found</source>
        <translation>No devices found</translation>
    </message>
    <message id="syncNoDevicesFoundSub">
        <source>Run a scan to discover devices on your network.</source>
        <translation>Run a scan to discover devices on your network.</translation>
    </message>
    <message id="errorSendingBatch">
        <source>Error sending batch: @statusCode</source>
        <translation>Error sending batch: @statusCode</translation>
    </message>
    <message id="errorReceivingBatch">
        <source>Error receiving batch: @statusCode</source>
        <translation>Error receiving batch: @statusCode</translation>
    </message>
    <message id="autoSyncTitle">
        <source>Auto Sync</source>
        <translation>Auto Sync</translation>
    </message>
    <message id="autoSyncSubtitle">
        <source>Automatically keep your racing data up-to-date across all devices</source>
        <translation>Automatically keep your racing data up-to-date across all devices</translation>
    </message>
    <message id="autoSyncFaqTitle">
        <source>Frequently Asked Questions</source>
        <translation>Frequently Asked Questions</translation>
    </message>
    <message id="autoSyncFaqItem1">
        <source>What is Auto Sync?</source>
        <translation>What is Auto Sync?</translation>
    </message>
    <message id="autoSyncFaqItem1Ans">
        <source>Auto Sync automatically synchronizes your data across all your devices. This ensures your data is consistent and up-to-date regardless of which device you are using.</source>
        <translation>Auto Sync automatically synchronizes your data across all your devices. This ensures your data is consistent and up-to-date regardless of which device you are using.</translation>
    </message>
    <message id="autoSyncFaqItem2">
        <source>What data is synced?</source>
        <translation>What data is synced?</translation>
    </message>
    <message id="autoSyncFaqItem2Ans">
        <source>Sync includes your sessions, laps and telemetry data. All your important racing data will be available on every device.</source>
        <translation>Sync includes your sessions, laps and telemetry data. All your important racing data will be available on every device.</translation>
    </message>
    <message id="autoSyncFaqItem3">
        <source>When does sync occur?</source>
        <translation>When does sync occur?</translation>
    </message>
    <message id="autoSyncFaqItem3Ans">
        <source>Sync is triggered automatically when Auto Sync is enabled. It occurs at regular intervals, when the app launches, after completing races, or modifying sessions. This ensures your data is always current across devices.</source>
        <translation>Sync is triggered automatically when Auto Sync is enabled. It occurs at regular intervals, when the app launches, after completing races, or modifying sessions. This ensures your data is always current across devices.</translation>
    </message>
    <message id="autoSyncFaqItem4">
        <source>How much time and data are required for sync?</source>
        <translation>How much time and data are required for sync?</translation>
    </message>
    <message id="autoSyncFaqItem4Ans">
        <source>Initial sync may take several minutes depending on your racing history. This first sync uses more data as it transfers all your existing data. Subsequent syncs are quick and efficient, using minimal data to transfer only changes and new racing sessions.</source>
        <translation>Initial sync may take several minutes depending on your racing history. This first sync uses more data as it transfers all your existing data. Subsequent syncs are quick and efficient, using minimal data to transfer only changes and new racing sessions.</translation>
    </message>
</context>
<context>
    <name>Bug reports and feature suggestions</name>
    <message id="reportBugTitle">
        <source>Report a problem</source>
        <translation>Report a problem</translation>
    </message>
    <message id="reportBugHint">
        <source>Please, describe your problem here:</source>
        <translation>Please, describe your problem here:</translation>
    </message>
    <message id="reportBugValidator">
        <source>Describe the problem here</source>
        <translation>Describe the problem here</translation>
    </message>
    <message id="reportBugSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="suggestFeatureTitle">
        <source>Suggest a feature</source>
        <translation>Suggest a feature</translation>
    </message>
    <message id="suggestFeatureHint">
        <source>What functionality would you like?</source>
        <translation>What functionality would you like?</translation>
    </message>
    <message id="suggestFeatureSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="suggestFeatureValidator">
        <source>Write your idea</source>
        <translation>Write your idea</translation>
    </message>
    <message id="suggestFeatureThanksTitle">
        <source>Thank You for Your Suggestion!</source>
        <translation>Thank You for Your Suggestion!</translation>
    </message>
    <message id="suggestFeatureThanksSubtitle">
        <source>We appreciate your input. Your idea will help us make Halvex even better.</source>
        <translation>We appreciate your input. Your idea will help us make Halvex even better.</translation>
    </message>
    <message id="reportBugThanksTitle">
        <source>Bug Report Received!</source>
        <translation>Bug Report Received!</translation>
    </message>
    <message id="reportBugThanksSubtitle">
        <source>Thank you for letting us know. Our team will review the issue and work on a fix as soon as possible.</source>
        <translation>Thank you for letting us know. Our team will review the issue and work on a fix as soon as possible.</translation>
    </message>
    <message id="feedbackSendFailed">
        <source>Your message could not be sent. Please try again.</source>
        <translation>Your message could not be sent. Please try again.</translation>
    </message>
</context>
<context>
    <name>Snackbars and other messages</name>
    <message id="snackbarSessionSaved">
        <source>Session saved</source>
        <translation>Session saved</translation>
    </message>
    <message id="snackbarSessionSavedButton">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="snackbarNoStorageSpace">
        <source>Not enough storage space available</source>
        <translation>Not enough storage space available</translation>
    </message>
    <message id="snackbarDynoErrorTitle">
        <source>Dyno not available</source>
        <translation>Dyno not available</translation>
    </message>
    <message id="snackbarDynoErrorNotCompatible">
        <source>This session is not compatible with the dyno</source>
        <translation>This session is not compatible with the dyno</translation>
    </message>
    <message id="snackbarSessionDeleted">
        <source>Session deleted</source>
        <translation>Session deleted</translation>
    </message>
    <message id="snackbarSessionsDeleted">
        <source>@count sessions deleted</source>
        <translation>@count sessions deleted</translation>
    </message>
    <message id="snackbarLapDeleted">
        <source>Lap deleted</source>
        <translation>Lap deleted</translation>
    </message>
    <message id="snackbarBackupDeleted">
        <source>Backup deleted</source>
        <translation>Backup deleted</translation>
    </message>
    <message id="snackbarUdpTargetDeleted">
        <source>UDP target deleted</source>
        <translation>UDP target deleted</translation>
    </message>
    <message id="snackbarShiftProfileDeleted">
        <source>Profile deleted</source>
        <translation>Profile deleted</translation>
    </message>
</context>
<context>
    <name>Recording screen and waiting screen</name>
    <message id="waitingForData">
        <source>Waiting for data</source>
        <translation>Waiting for data</translation>
    </message>
    <message id="waitingForDataUdp">
        <source>UDP Port:</source>
        <translation>UDP Port:</translation>
    </message>
    <message id="waitingForDataHint">
        <source>Start a race in the game to receive data. It may take a few seconds.</source>
        <translation>Start a race in the game to receive data. It may take a few seconds.</translation>
    </message>
    <message id="waitingForDataHorizonBetaOnly">
        <source>Forza Horizon 5 telemetry is arriving, but Forza Horizon 5 is open to beta testers only.</source>
        <translation>Forza Horizon 5 telemetry is arriving, but Forza Horizon 5 is open to beta testers only.</translation>
    </message>
    <message id="recordingNoticeFh5Title">
        <source>FH5 Dashboard-Only</source>
        <translation>FH5 Dashboard-Only</translation>
    </message>
    <message id="recordingNoticeFh5Message">
        <source>Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available.</source>
        <translation>Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available.</translation>
    </message>
    <message id="recordingNothingTitle">
        <source>No lap was recorded</source>
        <translation>No lap was recorded</translation>
    </message>
    <message id="recordingNothingNoData">
        <source>No telemetry of a race arrived while recording. Check that the game sends telemetry to this PC and port.</source>
        <translation>No telemetry of a race arrived while recording. Check that the game sends telemetry to this PC and port.</translation>
    </message>
    <message id="recordingNothingNoCompleteLap">
        <source>No lap was completed while recording: only an out lap or part of a lap was driven.</source>
        <translation>No lap was completed while recording: only an out lap or part of a lap was driven.</translation>
    </message>
    <message id="recordingNothingOtherSender">
        <source>Telemetry arrived from @heardFrom, but the recording took @takenFrom only.</source>
        <translation>Telemetry arrived from @heardFrom, but the recording took @takenFrom only.</translation>
    </message>
    <message id="recordingNothingOtherGame">
        <source>Only telemetry of @game arrived while recording.</source>
        <translation>Only telemetry of @game arrived while recording.</translation>
    </message>
    <message id="recordingNoticeLmuTitle">
        <source>LMU Dashboard-Only</source>
        <translation>LMU Dashboard-Only</translation>
    </message>
    <message id="recordingNoticeLmuMessage">
        <source>Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices.</source>
        <translation>Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices.</translation>
    </message>
    <message id="recordingSaveNoDatabase">
        <source>No database</source>
        <translation>No database</translation>
    </message>
    <message id="recordingSaveLocked">
        <source>Database in use</source>
        <translation>Database in use</translation>
    </message>
    <message id="recordingSaveReadOnly">
        <source>Database read-only</source>
        <translation>Database read-only</translation>
    </message>
    <message id="recordingSaveDiskFull">
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message id="recordingSaveDamaged">
        <source>Database damaged</source>
        <translation>Database damaged</translation>
    </message>
    <message id="recordingSaveError">
        <source>Database error</source>
        <translation>Database error</translation>
    </message>
    <message id="recordingSaveLapKept">
        <source>A lap could not be saved now. It is kept on this computer and saved the next time the database opens.</source>
        <translation>A lap could not be saved now. It is kept on this computer and saved the next time the database opens.</translation>
    </message>
    <message id="recordingSaveLapLost">
        <source>A lap could not be saved and is lost.</source>
        <translation>A lap could not be saved and is lost.</translation>
    </message>
    <message id="recordingSaveSessionNotConfirmed">
        <source>The end of the session could not be confirmed in the database.</source>
        <translation>The end of the session could not be confirmed in the database.</translation>
    </message>
    <message id="recordingSaveLapsWaiting">
        <source>Another program holds the database. Your laps wait and are saved as soon as it lets go.</source>
        <translation>Another program holds the database. Your laps wait and are saved as soon as it lets go.</translation>
    </message>
    <message id="recordingSaveLapsWaitingForSpace">
        <source>The disk is full. Your laps wait; free some space and they are saved.</source>
        <translation>The disk is full. Your laps wait; free some space and they are saved.</translation>
    </message>
    <message id="recordingSaveKeptLapsStoredTitle">
        <source>Laps recovered</source>
        <translation>Laps recovered</translation>
    </message>
    <message id="recordingSaveKeptLapsStored">
        <source>Laps kept from an earlier run are now saved.</source>
        <translation>Laps kept from an earlier run are now saved.</translation>
    </message>
    <message id="recordingSaveDatabaseRefused">
        <source>The database was left as it is and nothing is written into it. Your laps are kept on this computer until it can be opened.</source>
        <translation>The database was left as it is and nothing is written into it. Your laps are kept on this computer until it can be opened.</translation>
    </message>
    <message id="forwardTargetsPausedTitle">
        <source>Forwarding paused</source>
        <translation>Forwarding paused</translation>
    </message>
    <message id="forwardTargetsPausedMessage">
        <source>A forwarding target now points at a port this computer listens on, so it would send every datagram back. It is paused while that stays so.</source>
        <translation>A forwarding target now points at a port this computer listens on, so it would send every datagram back. It is paused while that stays so.</translation>
    </message>
    <message id="recordTelemetrySaving">
        <source>Saving…</source>
        <translation>Saving…</translation>
    </message>
    <message id="waitingForDataHelp">
        <source>Need help?</source>
        <translation>Need help?</translation>
    </message>
    <message id="liveTimingTitle">
        <source>Live Timing</source>
        <translation>Live Timing</translation>
    </message>
    <message id="liveTimingGear">
        <source>Gear </source>
        <translation>Gear </translation>
    </message>
    <message id="liveTimingLastLap">
        <source>Last Lap</source>
        <translation>Last Lap</translation>
    </message>
    <message id="liveTimingBestLap">
        <source>Best Lap</source>
        <translation>Best Lap</translation>
    </message>
    <message id="liveTimingTireStatus">
        <source>Tire Status</source>
        <translation>Tire Status</translation>
    </message>
    <message id="recordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Record Telemetry</translation>
    </message>
    <message id="recordTelemetryTime">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="recordTelemetryFuel">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="recordTelemetryTires">
        <source>Tires</source>
        <translation>Tires</translation>
    </message>
    <message id="recordTelemetryNoLaps">
        <source>No laps recorded yet</source>
        <translation>No laps recorded yet</translation>
    </message>
    <message id="recordTelemetryNoLapsSubtitle">
        <source>Completed laps will appear here</source>
        <translation>Completed laps will appear here</translation>
    </message>
    <message id="recordTelemetryLapDistance">
        <source>Lap Distance</source>
        <translation>Lap Distance</translation>
    </message>
    <message id="recordTelemetryAutoStartHeld">
        <source>Recording starts by itself again a few seconds after a stop.</source>
        <translation>Recording starts by itself again a few seconds after a stop.</translation>
    </message>
    <message id="recordTelemetryAutoStartRaceOff">
        <source>Recording starts by itself once the race is running.</source>
        <translation>Recording starts by itself once the race is running.</translation>
    </message>
    <message id="recordTelemetryAutoStartGrid">
        <source>Recording starts by itself at a race start, while the car waits on the grid behind the line.</source>
        <translation>Recording starts by itself at a race start, while the car waits on the grid behind the line.</translation>
    </message>
    <message id="recordTelemetryAutoStartOffTrack">
        <source>Recording starts by itself once the car is on track.</source>
        <translation>Recording starts by itself once the car is on track.</translation>
    </message>
    <message id="recordTelemetryAutoStartPitLane">
        <source>Recording starts by itself once the car leaves the pit lane.</source>
        <translation>Recording starts by itself once the car leaves the pit lane.</translation>
    </message>
    <message id="recordTelemetryAutoStartSpectating">
        <source>Recording does not start by itself while you are spectating.</source>
        <translation>Recording does not start by itself while you are spectating.</translation>
    </message>
    <message id="recordTelemetryAutoStartNotMoving">
        <source>Recording starts by itself once the car is moving.</source>
        <translation>Recording starts by itself once the car is moving.</translation>
    </message>
    <message id="recordTelemetryAutoStartWarmingUp">
        <source>Recording starts by itself once the game's telemetry has settled.</source>
        <translation>Recording starts by itself once the game's telemetry has settled.</translation>
    </message>
    <message id="recordTelemetryAutoStartPaused">
        <source>Recording starts by itself once the game is no longer paused.</source>
        <translation>Recording starts by itself once the game is no longer paused.</translation>
    </message>
    <message id="recordTelemetryAutoStartFinished">
        <source>The session has finished: recording starts by itself in the next one.</source>
        <translation>The session has finished: recording starts by itself in the next one.</translation>
    </message>
    <message id="recordTelemetryAutoStartNextLap">
        <source>Recording starts by itself at the start of the next lap.</source>
        <translation>Recording starts by itself at the start of the next lap.</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message id="dashboardTitle">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="dashboardSettings">
        <source>Dashboard Settings</source>
        <translation>Dashboard Settings</translation>
    </message>
    <message id="dashboardStyle">
        <source>Dashboard Style</source>
        <translation>Dashboard Style</translation>
    </message>
    <message id="referenceLap">
        <source>Reference Lap</source>
        <translation>Reference Lap</translation>
    </message>
    <message id="referenceLapSettings">
        <source>Reference Lap Settings</source>
        <translation>Reference Lap Settings</translation>
    </message>
    <message id="dashboardTireStatus">
        <source>Tire Status</source>
        <translation>Tire Status</translation>
    </message>
    <message id="dashboardPitStopLabel">
        <source>Pit Stop</source>
        <translation>Pit Stop</translation>
    </message>
    <message id="dashboardPitStopInThisLap">
        <source>Pit stop in this lap</source>
        <translation>Pit stop in this lap</translation>
    </message>
    <message id="dashboardTireLife">
        <source>@tireLife Laps</source>
        <translation>@tireLife Laps</translation>
    </message>
    <message id="dashboardPitThisLap">
        <source>Pit this lap</source>
        <translation>Pit this lap</translation>
    </message>
    <message id="dashboardFuelTank">
        <source>Fuel Tank</source>
        <translation>Fuel Tank</translation>
    </message>
    <message id="dashboardLaps">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="dashboardLap">
        <source>Lap</source>
        <translation>Lap</translation>
    </message>
    <message id="dashboardActualLap">
        <source>Current Lap</source>
        <translation>Current Lap</translation>
    </message>
    <message id="dashboardTheoricalBest">
        <source>Theoretical Best</source>
        <translation>Theoretical Best</translation>
    </message>
    <message id="dashboardLastLap">
        <source>Last Lap</source>
        <translation>Last Lap</translation>
    </message>
    <message id="dashboardBestLap">
        <source>Best Lap</source>
        <translation>Best Lap</translation>
    </message>
    <message id="dashboardSpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="dashboardPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="referenceLapTitle">
        <source>Reference Lap</source>
        <translation>Reference Lap</translation>
    </message>
    <message id="referenceLapBestLap">
        <source>Best Lap</source>
        <translation>Best Lap</translation>
    </message>
    <message id="referenceLapLastLap">
        <source>Last Lap</source>
        <translation>Last Lap</translation>
    </message>
    <message id="referenceLapHelpText">
        <source>The live delta compares your current lap with this reference lap</source>
        <translation>The live delta compares your current lap with this reference lap</translation>
    </message>
    <message id="shiftLightsSettingsTitle">
        <source>Customize RPM Indicator</source>
        <translation>Customize RPM Indicator</translation>
    </message>
    <message id="shiftLightsSettingsManualTitle">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="shiftLightsSettingsManualSubtitle">
        <source>Set the shift points of your car yourself</source>
        <translation>Set the shift points of your car yourself</translation>
    </message>
    <message id="shiftLightsSettingsHeader">
        <source>Shift Lights</source>
        <translation>Shift Lights</translation>
    </message>
    <message id="shiftLightsSettingsRedline">
        <source>Redline</source>
        <translation>Redline</translation>
    </message>
    <message id="shiftLightsSettingsShiftLights">
        <source>Shift Lights</source>
        <translation>Shift Lights</translation>
    </message>
    <message id="shiftLightsSettingsShiftLightsImage">
        <source>Optimal Shift (@value%)</source>
        <translation>Optimal Shift (@value%)</translation>
    </message>
    <message id="shiftLightsSettingsRedlineImage">
        <source>Redline (@value%)</source>
        <translation>Redline (@value%)</translation>
    </message>
    <message id="dashboardPitStop">
        <source>Pit Stop</source>
        <translation>Pit Stop</translation>
    </message>
    <message id="shiftLightsSettingsAutomatic">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="shiftLightsSettingsActiveProfile">
        <source>Active Profile</source>
        <translation>Active Profile</translation>
    </message>
    <message id="shiftLightsSettingsProfiles">
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message id="shiftLightsSettingsDelete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message id="mainOverlayExitCustomization">
        <source>Exit Customization</source>
        <translation>Exit Customization</translation>
    </message>
    <message id="mainOverlayExitCustomizationNote">
        <source>ALT + TAB to Move between Apps</source>
        <translation>ALT + TAB to Move between Apps</translation>
    </message>
    <message id="mainOverlayRacePosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="mainOverlayTireLife">
        <source>Tire Life</source>
        <translation>Tire Life</translation>
    </message>
    <message id="mainOverlayPitIn">
        <source>Pit In</source>
        <translation>Pit In</translation>
    </message>
    <message id="mainOverlayNoStop">
        <source>No Stop</source>
        <translation>No Stop</translation>
    </message>
    <message id="mainOverlayPitInThisLap">
        <source>This Lap</source>
        <translation>This Lap</translation>
    </message>
    <message id="mainOverlayNextTire">
        <source>Next Tire</source>
        <translation>Next Tire</translation>
    </message>
    <message id="mainOverlayCalculating">
        <source>Calculating...</source>
        <translation>Calculating...</translation>
    </message>
    <message id="mainOverlayNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="mainOverlayPitstopTime">
        <source>Pitstop
Time</source>
        <translation>Pitstop
Time</translation>
    </message>
    <message id="mainOverlayCurrentTire">
        <source>Current Tire</source>
        <translation>Current Tire</translation>
    </message>
    <message id="mainOverlayTotalLaps">
        <source>Total Laps</source>
        <translation>Total Laps</translation>
    </message>
    <message id="mainOverlayLaps">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="mainOverlayOptimal">
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message id="mainOverlayAvgLap">
        <source>Avg Lap</source>
        <translation>Avg Lap</translation>
    </message>
    <message id="mainOverlayLapTitle">
        <source>Lap</source>
        <translation>Lap</translation>
    </message>
    <message id="mainOverlayFullLapTitle">
        <source>@lapNumber of @totalLaps</source>
        <translation>@lapNumber of @totalLaps</translation>
    </message>
    <message id="mainOverlayCurrentLapTime">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="mainOverlayFinalLap">
        <source>Final Lap</source>
        <translation>Final Lap</translation>
    </message>
    <message id="mainOverlayPitInThisLap2">
        <source>Pit in this Lap</source>
        <translation>Pit in this Lap</translation>
    </message>
    <message id="mainOverlayInputsHelpText">
        <source>Use ←↑↓→ or D-Pad to select Current Tire and Total Laps</source>
        <translation>Use ←↑↓→ or D-Pad to select Current Tire and Total Laps</translation>
    </message>
    <message id="mainOverlayCurrentStrategy">
        <source>Current Strategy</source>
        <translation>Current Strategy</translation>
    </message>
    <message id="mainOverlayCalculating2">
        <source>Calculating...</source>
        <translation>Calculating...</translation>
    </message>
    <message id="mainOverlayStrategyEnd">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="mainOverlayPitLap">
        <source>Lap
@lap</source>
        <translation>Lap
@lap</translation>
    </message>
    <message id="mainOverlayRefuel">
        <source>Refuel</source>
        <translation>Refuel</translation>
    </message>
    <message id="mainOverlayDamageTitle">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="mainOverlayEngineDamage">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="mainOverlayNoDamage">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="overlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Overlay Preferences</translation>
    </message>
    <message id="overlayMenuTitle1">
        <source>Tires</source>
        <translation>Tires</translation>
    </message>
    <message id="overlayMenuTitle2">
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message id="overlayMenuTitle3">
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message id="overlayMenuTitleHint">
        <source>@title (Press R3)</source>
        <translation>@title (Press R3)</translation>
    </message>
    <message id="overlayBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Best Lap Overall</translation>
    </message>
    <message id="overlayFastestStint">
        <source>Fastest lap of the stint</source>
        <translation>Fastest lap of the stint</translation>
    </message>
    <message id="overlayPositionsGained">
        <source>Positions Gained</source>
        <translation>Positions Gained</translation>
    </message>
    <message id="overlayAvgTireWear">
        <source>@percent% / Lap</source>
        <translation>@percent% / Lap</translation>
    </message>
    <message id="overlayTireLife">
        <source>@tireLife Laps left</source>
        <translation>@tireLife Laps left</translation>
    </message>
    <message id="overlayGenerateStrategyHint">
        <source>Set total laps and starting tire to generate a strategy</source>
        <translation>Set total laps and starting tire to generate a strategy</translation>
    </message>
    <message id="overlayGenerateStrategyHint2">
        <source>Rivals mode detected - Strategy not available</source>
        <translation>Rivals mode detected - Strategy not available</translation>
    </message>
    <message id="overlayPredictedPitstop">
        <source>Predicted Pitstop</source>
        <translation>Predicted Pitstop</translation>
    </message>
    <message id="overlayFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Fuel per Lap</translation>
    </message>
    <message id="overlayBestLap">
        <source>Best Lap</source>
        <translation>Best Lap</translation>
    </message>
    <message id="overlayRestoreButton">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>Custom dashboard editor</name>
    <message id="newLayout">
        <source>New Layout</source>
        <translation>New Layout</translation>
    </message>
    <message id="layoutNameHint">
        <source>Enter a layout name</source>
        <translation>Enter a layout name</translation>
    </message>
    <message id="customDashboards">
        <source>Custom Dashboards</source>
        <translation>Custom Dashboards</translation>
    </message>
    <message id="editorCustomDashboard">
        <source>Custom Dashboard</source>
        <translation>Custom Dashboard</translation>
    </message>
    <message id="editorPreview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="editorSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="editorRename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="editorDuplicate">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="editorClearAll">
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message id="editorTabGrid">
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message id="editorTabMetrics">
        <source>Metrics</source>
        <translation>Metrics</translation>
    </message>
    <message id="editorAddMetric">
        <source>Add Metric</source>
        <translation>Add Metric</translation>
    </message>
    <message id="editorSearchMetrics">
        <source>Search metrics...</source>
        <translation>Search metrics...</translation>
    </message>
    <message id="editorNoMetricsFound">
        <source>No metrics found</source>
        <translation>No metrics found</translation>
    </message>
    <message id="editorAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="editorInstructionsDesktop">
        <source>Tap a metric to add it, or drag it onto the grid. Long-press a widget to move it.</source>
        <translation>Tap a metric to add it, or drag it onto the grid. Long-press a widget to move it.</translation>
    </message>
    <message id="editorInstructionsMobile">
        <source>Tap widgets to select. Use + button to add metrics.</source>
        <translation>Tap widgets to select. Use + button to add metrics.</translation>
    </message>
    <message id="editorSelectWidget">
        <source>Select a widget</source>
        <translation>Select a widget</translation>
    </message>
    <message id="editorWidgets">
        <source>widgets</source>
        <translation>widgets</translation>
    </message>
    <message id="editorWidget">
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message id="editorSize">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="editorStyle">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="editorDeleteWidget">
        <source>Delete Widget</source>
        <translation>Delete Widget</translation>
    </message>
    <message id="editorModeColors">
        <source>Mode: Colors</source>
        <translation>Mode: Colors</translation>
    </message>
    <message id="editorModeTimes">
        <source>Mode: Times</source>
        <translation>Mode: Times</translation>
    </message>
    <message id="editorNoSpaceAvailable">
        <source>No space available for widget</source>
        <translation>No space available for widget</translation>
    </message>
    <message id="editorLayoutSaved">
        <source>Layout saved</source>
        <translation>Layout saved</translation>
    </message>
    <message id="editorLayoutDuplicated">
        <source>Layout duplicated</source>
        <translation>Layout duplicated</translation>
    </message>
    <message id="editorRenameLayout">
        <source>Rename Layout</source>
        <translation>Rename Layout</translation>
    </message>
    <message id="editorLayoutName">
        <source>Layout name</source>
        <translation>Layout name</translation>
    </message>
    <message id="editorClearLayout">
        <source>Clear Layout?</source>
        <translation>Clear Layout?</translation>
    </message>
    <message id="editorClearLayoutMessage">
        <source>This will remove all widgets from the layout.</source>
        <translation>This will remove all widgets from the layout.</translation>
    </message>
    <message id="editorCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="editorClear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="newLayoutName">
        <source>My Layout</source>
        <translation>My Layout</translation>
    </message>
</context>
<context>
    <name>Widget types</name>
    <message id="widgetTypeValue">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="widgetTypeLarge">
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message id="widgetTypeBar">
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message id="widgetTypeGauge">
        <source>Gauge</source>
        <translation>Gauge</translation>
    </message>
    <message id="widgetTypeGraph">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="widgetTypeDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="widgetTypeInputs">
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message id="widgetTypeFourCorner">
        <source>Four Corner</source>
        <translation>Four Corner</translation>
    </message>
    <message id="widgetTypeLapTime">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="widgetTypeSectors">
        <source>Sectors</source>
        <translation>Sectors</translation>
    </message>
    <message id="widgetTypeRpmIndicator">
        <source>RPM Indicator</source>
        <translation>RPM Indicator</translation>
    </message>
    <message id="widgetTypeRpmLeds">
        <source>RPM LEDs</source>
        <translation>RPM LEDs</translation>
    </message>
    <message id="widgetTypeRpmModern">
        <source>RPM Modern</source>
        <translation>RPM Modern</translation>
    </message>
    <message id="widgetTypeStrategy">
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message id="widgetTypePositionsGained">
        <source>Positions +/-</source>
        <translation>Positions +/-</translation>
    </message>
</context>
<context>
    <name>Metric categories</name>
    <message id="metricCategorySpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="metricCategoryEngine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="metricCategoryTiming">
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message id="metricCategoryRace">
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message id="metricCategoryFuel">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="metricCategoryInputs">
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message id="metricCategoryTires">
        <source>Tires</source>
        <translation>Tires</translation>
    </message>
    <message id="metricCategorySuspension">
        <source>Suspension</source>
        <translation>Suspension</translation>
    </message>
    <message id="metricCategoryPhysics">
        <source>Physics</source>
        <translation>Physics</translation>
    </message>
</context>
<context>
    <name>Metric types</name>
    <message id="metricTypeSpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="metricTypeRpm">
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message id="metricTypeGear">
        <source>Gear</source>
        <translation>Gear</translation>
    </message>
    <message id="metricTypeThrottle">
        <source>Throttle</source>
        <translation>Throttle</translation>
    </message>
    <message id="metricTypeBrake">
        <source>Brake</source>
        <translation>Brake</translation>
    </message>
    <message id="metricTypeSteering">
        <source>Steering</source>
        <translation>Steering</translation>
    </message>
    <message id="metricTypeLapTime">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="metricTypeDeltaTime">
        <source>Delta Time</source>
        <translation>Delta Time</translation>
    </message>
    <message id="metricTypePosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="metricTypeFuelLevel">
        <source>Fuel Level</source>
        <translation>Fuel Level</translation>
    </message>
    <message id="metricTypeFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Fuel per Lap</translation>
    </message>
    <message id="metricTypeTireTemperature">
        <source>Tire Temperature</source>
        <translation>Tire Temperature</translation>
    </message>
    <message id="metricTypeTirePressure">
        <source>Tire Pressure</source>
        <translation>Tire Pressure</translation>
    </message>
    <message id="metricTypeTireWear">
        <source>Tire Wear</source>
        <translation>Tire Wear</translation>
    </message>
    <message id="metricTypeEngineTemperature">
        <source>Engine Temperature</source>
        <translation>Engine Temperature</translation>
    </message>
    <message id="metricTypeBrakeTemperature">
        <source>Brake Temperature</source>
        <translation>Brake Temperature</translation>
    </message>
    <message id="metricTypeDownforce">
        <source>Downforce</source>
        <translation>Downforce</translation>
    </message>
    <message id="metricTypeDrs">
        <source>DRS</source>
        <translation>DRS</translation>
    </message>
    <message id="metricTypeErsMode">
        <source>ERS Mode</source>
        <translation>ERS Mode</translation>
    </message>
    <message id="metricTypeErsStore">
        <source>ERS Store</source>
        <translation>ERS Store</translation>
    </message>
    <message id="metricTypeDamage">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="metricTypePenalties">
        <source>Penalties</source>
        <translation>Penalties</translation>
    </message>
    <message id="metricTypeCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message id="metricSpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="metricMaxSpeed">
        <source>Max Speed</source>
        <translation>Max Speed</translation>
    </message>
    <message id="metricRpm">
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message id="metricRpmPercent">
        <source>RPM %</source>
        <translation>RPM %</translation>
    </message>
    <message id="metricGear">
        <source>Gear</source>
        <translation>Gear</translation>
    </message>
    <message id="metricPower">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="metricTorque">
        <source>Torque</source>
        <translation>Torque</translation>
    </message>
    <message id="metricBoost">
        <source>Boost</source>
        <translation>Boost</translation>
    </message>
    <message id="metricCurrentLap">
        <source>Current Lap</source>
        <translation>Current Lap</translation>
    </message>
    <message id="metricLastLap">
        <source>Last Lap</source>
        <translation>Last Lap</translation>
    </message>
    <message id="metricBestLap">
        <source>Best Lap</source>
        <translation>Best Lap</translation>
    </message>
    <message id="metricTheoreticalBest">
        <source>Theoretical Best</source>
        <translation>Theoretical Best</translation>
    </message>
    <message id="metricDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="metricSector1">
        <source>Sector 1</source>
        <translation>Sector 1</translation>
    </message>
    <message id="metricSector2">
        <source>Sector 2</source>
        <translation>Sector 2</translation>
    </message>
    <message id="metricSector3">
        <source>Sector 3</source>
        <translation>Sector 3</translation>
    </message>
    <message id="metricPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="metricLapNumber">
        <source>Lap</source>
        <translation>Lap</translation>
    </message>
    <message id="metricRaceTime">
        <source>Race Time</source>
        <translation>Race Time</translation>
    </message>
    <message id="metricDistance">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="metricLapProgress">
        <source>Lap Progress</source>
        <translation>Lap Progress</translation>
    </message>
    <message id="metricFuelLevel">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="metricFuelPercent">
        <source>Fuel %</source>
        <translation>Fuel %</translation>
    </message>
    <message id="metricFuelPerLap">
        <source>Fuel/Lap</source>
        <translation>Fuel/Lap</translation>
    </message>
    <message id="metricFuelLapsRemaining">
        <source>Fuel Laps</source>
        <translation>Fuel Laps</translation>
    </message>
    <message id="metricThrottle">
        <source>Throttle</source>
        <translation>Throttle</translation>
    </message>
    <message id="metricBrake">
        <source>Brake</source>
        <translation>Brake</translation>
    </message>
    <message id="metricClutch">
        <source>Clutch</source>
        <translation>Clutch</translation>
    </message>
    <message id="metricHandbrake">
        <source>Handbrake</source>
        <translation>Handbrake</translation>
    </message>
    <message id="metricSteering">
        <source>Steering</source>
        <translation>Steering</translation>
    </message>
    <message id="metricTireTempFL">
        <source>Tire Temp FL</source>
        <translation>Tire Temp FL</translation>
    </message>
    <message id="metricTireTempFR">
        <source>Tire Temp FR</source>
        <translation>Tire Temp FR</translation>
    </message>
    <message id="metricTireTempRL">
        <source>Tire Temp RL</source>
        <translation>Tire Temp RL</translation>
    </message>
    <message id="metricTireTempRR">
        <source>Tire Temp RR</source>
        <translation>Tire Temp RR</translation>
    </message>
    <message id="metricTireTempFront">
        <source>Tire Temp Front</source>
        <translation>Tire Temp Front</translation>
    </message>
    <message id="metricTireTempRear">
        <source>Tire Temp Rear</source>
        <translation>Tire Temp Rear</translation>
    </message>
    <message id="metricTireWearFL">
        <source>Tire Wear FL</source>
        <translation>Tire Wear FL</translation>
    </message>
    <message id="metricTireWearFR">
        <source>Tire Wear FR</source>
        <translation>Tire Wear FR</translation>
    </message>
    <message id="metricTireWearRL">
        <source>Tire Wear RL</source>
        <translation>Tire Wear RL</translation>
    </message>
    <message id="metricTireWearRR">
        <source>Tire Wear RR</source>
        <translation>Tire Wear RR</translation>
    </message>
    <message id="metricSlipRatioFL">
        <source>Slip Ratio FL</source>
        <translation>Slip Ratio FL</translation>
    </message>
    <message id="metricSlipRatioFR">
        <source>Slip Ratio FR</source>
        <translation>Slip Ratio FR</translation>
    </message>
    <message id="metricSlipRatioRL">
        <source>Slip Ratio RL</source>
        <translation>Slip Ratio RL</translation>
    </message>
    <message id="metricSlipRatioRR">
        <source>Slip Ratio RR</source>
        <translation>Slip Ratio RR</translation>
    </message>
    <message id="metricSlipAngleFL">
        <source>Slip Angle FL</source>
        <translation>Slip Angle FL</translation>
    </message>
    <message id="metricSlipAngleFR">
        <source>Slip Angle FR</source>
        <translation>Slip Angle FR</translation>
    </message>
    <message id="metricSlipAngleRL">
        <source>Slip Angle RL</source>
        <translation>Slip Angle RL</translation>
    </message>
    <message id="metricSlipAngleRR">
        <source>Slip Angle RR</source>
        <translation>Slip Angle RR</translation>
    </message>
    <message id="metricSuspensionTravelFL">
        <source>Susp Travel FL</source>
        <translation>Susp Travel FL</translation>
    </message>
    <message id="metricSuspensionTravelFR">
        <source>Susp Travel FR</source>
        <translation>Susp Travel FR</translation>
    </message>
    <message id="metricSuspensionTravelRL">
        <source>Susp Travel RL</source>
        <translation>Susp Travel RL</translation>
    </message>
    <message id="metricSuspensionTravelRR">
        <source>Susp Travel RR</source>
        <translation>Susp Travel RR</translation>
    </message>
    <message id="metricAccelerationX">
        <source>G-Force Lateral</source>
        <translation>G-Force Lateral</translation>
    </message>
    <message id="metricAccelerationY">
        <source>G-Force Longitudinal</source>
        <translation>G-Force Longitudinal</translation>
    </message>
    <message id="metricAccelerationZ">
        <source>G-Force Vertical</source>
        <translation>G-Force Vertical</translation>
    </message>
    <message id="metricYaw">
        <source>Yaw</source>
        <translation>Yaw</translation>
    </message>
    <message id="metricPitch">
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message id="metricRoll">
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message id="metricAvgLap">
        <source>Avg Lap</source>
        <translation>Avg Lap</translation>
    </message>
    <message id="metricStintBest">
        <source>Stint Best</source>
        <translation>Stint Best</translation>
    </message>
    <message id="metricBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Best Lap Overall</translation>
    </message>
    <message id="metricPositionsGained">
        <source>Positions Gained</source>
        <translation>Positions Gained</translation>
    </message>
    <message id="metricStartPosition">
        <source>Start Position</source>
        <translation>Start Position</translation>
    </message>
    <message id="metricRpmIndicator">
        <source>RPM Indicator</source>
        <translation>RPM Indicator</translation>
    </message>
    <message id="metricStrategy">
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
</context>
<context>
    <name>Sessions list, filters and session editing</name>
    <message id="classE">
        <source>Class E</source>
        <translation>Class E</translation>
    </message>
    <message id="classD">
        <source>Class D</source>
        <translation>Class D</translation>
    </message>
    <message id="classC">
        <source>Class C</source>
        <translation>Class C</translation>
    </message>
    <message id="classB">
        <source>Class B</source>
        <translation>Class B</translation>
    </message>
    <message id="classA">
        <source>Class A</source>
        <translation>Class A</translation>
    </message>
    <message id="classS">
        <source>Class S</source>
        <translation>Class S</translation>
    </message>
    <message id="classR">
        <source>Class R</source>
        <translation>Class R</translation>
    </message>
    <message id="classP">
        <source>Class P</source>
        <translation>Class P</translation>
    </message>
    <message id="classX">
        <source>Class X</source>
        <translation>Class X</translation>
    </message>
    <message id="selectSessionTypeTitle">
        <source>Select session type</source>
        <translation>Select session type</translation>
    </message>
    <message id="selectSessionTypeRace">
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message id="selectSessionTypeQualy">
        <source>Qualifying</source>
        <translation>Qualifying</translation>
    </message>
    <message id="selectSessionTypeSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="selectSessionTypePractice">
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message id="selectSessionTypeTimeTrial">
        <source>Time Trial</source>
        <translation>Time Trial</translation>
    </message>
    <message id="selectSessionTypeAiRace">
        <source>AI Race</source>
        <translation>AI Race</translation>
    </message>
    <message id="sessionsMenuTitle">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingTitle">
        <source>Session is recording</source>
        <translation>Session is recording</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingMessage">
        <source>The session being recorded cannot be deleted. Stop the recording first.</source>
        <translation>The session being recorded cannot be deleted. Stop the recording first.</translation>
    </message>
    <message id="sessionsMenuNoRaces">
        <source>No sessions yet</source>
        <translation>No sessions yet</translation>
    </message>
    <message id="sessionsMenuNoRacesSubtitle">
        <source>Record a session and it will appear here</source>
        <translation>Record a session and it will appear here</translation>
    </message>
    <message id="sessionsMenuSearch">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="sessionsMenuDeleteTitle">
        <source>Delete this session?</source>
        <translation>Delete this session?</translation>
    </message>
    <message id="sessionsMenuCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="sessionsMenuDelete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="editSessionNoteTitle">
        <source>Session Notes</source>
        <translation>Session Notes</translation>
    </message>
    <message id="editSessionNotePlaceholder">
        <source>Write your notes about this session...</source>
        <translation>Write your notes about this session...</translation>
    </message>
    <message id="editSessionNoteSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="editSessionNoteClear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="editSessionNoteClearCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="editSessionNoteClearConfirm">
        <source>Clear notes</source>
        <translation>Clear notes</translation>
    </message>
    <message id="selectSessionTypeTitleEditing">
        <source>Change session type</source>
        <translation>Change session type</translation>
    </message>
    <message id="chooseFiltersTitle">
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message id="pickDateFilterTitle">
        <source>Date range</source>
        <translation>Date range</translation>
    </message>
    <message id="pickDateFilterall">
        <source>All time</source>
        <translation>All time</translation>
    </message>
    <message id="pickDateFilterlast7days">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="pickDateFilternull">
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message id="pickDateFilterlast30days">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="pickDateFilterlast90days">
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message id="pickDateFilterlast180days">
        <source>Last 180 days</source>
        <translation>Last 180 days</translation>
    </message>
    <message id="pickDateFilterlast365days">
        <source>Last 365 days</source>
        <translation>Last 365 days</translation>
    </message>
    <message id="chooseTracksFilterTitle">
        <source>Select tracks</source>
        <translation>Select tracks</translation>
    </message>
    <message id="chooseGameFilterTitle">
        <source>Select games</source>
        <translation>Select games</translation>
    </message>
    <message id="ChooseClassFilterTitle">
        <source>Select classes</source>
        <translation>Select classes</translation>
    </message>
    <message id="ChooseClassFilterClass">
        <source>Class @type</source>
        <translation>Class @type</translation>
    </message>
    <message id="selectLapTypeTitle">
        <source>Select lap type</source>
        <translation>Select lap type</translation>
    </message>
    <message id="selectLapTypeNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="sessionFiltersTagsTitle">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="sessionFiltersTagsSelected">
        <source>1 Tag</source>
        <translation>1 Tag</translation>
    </message>
    <message id="sessionFiltersTagsSelectedPlural">
        <source>@qty Tags</source>
        <translation>@qty Tags</translation>
    </message>
    <message id="sessionFiltersTracksTitle">
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message id="sessionFiltersTracksSelected">
        <source>1 Track</source>
        <translation>1 Track</translation>
    </message>
    <message id="sessionFiltersTracksSelectedPlural">
        <source>@qty Tracks</source>
        <translation>@qty Tracks</translation>
    </message>
    <message id="sessionFiltersGamesTitle">
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message id="sessionFiltersGamesSelected">
        <source>1 Game</source>
        <translation>1 Game</translation>
    </message>
    <message id="sessionFiltersGamesSelectedPlural">
        <source>@qty Games</source>
        <translation>@qty Games</translation>
    </message>
    <message id="sessionFiltersClassTitle">
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message id="sessionFiltersClassSelected">
        <source>1 Class</source>
        <translation>1 Class</translation>
    </message>
    <message id="sessionFiltersClassSelectedPlural">
        <source>@qty Classes</source>
        <translation>@qty Classes</translation>
    </message>
    <message id="sessionFiltersDivisionTitle">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="sessionFiltersDivisionSelected">
        <source>1 Division</source>
        <translation>1 Division</translation>
    </message>
    <message id="sessionFiltersDivisionSelectedPlural">
        <source>@qty Divisions</source>
        <translation>@qty Divisions</translation>
    </message>
    <message id="ChooseDivisionFilterTitle">
        <source>Select divisions</source>
        <translation>Select divisions</translation>
    </message>
    <message id="mergeSessionsFeature">
        <source>Merge sessions</source>
        <translation>Merge sessions</translation>
    </message>
    <message id="mergeSessionsTitle">
        <source>Merge Sessions</source>
        <translation>Merge Sessions</translation>
    </message>
    <message id="mergeSessionsDescription">
        <source>Whe you merge, all the laps in @session2 will move to @session1, and @session2 will be deleted</source>
        <translation>Whe you merge, all the laps in @session2 will move to @session1, and @session2 will be deleted</translation>
    </message>
    <message id="mergeSessionsButton">
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message id="mergeSessionsBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="splitSessionsFeature">
        <source>Split session</source>
        <translation>Split session</translation>
    </message>
    <message id="splitSessionsInstructions">
        <source>Choose the range of laps that will move to a new session</source>
        <translation>Choose the range of laps that will move to a new session</translation>
    </message>
    <message id="splitSessionsRangeLabel">
        <source>Laps @start-@end (@count laps)</source>
        <translation>Laps @start-@end (@count laps)</translation>
    </message>
    <message id="splitSessionsConfirm">
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message id="splitSessionsErrorTitle">
        <source>Cannot split the session</source>
        <translation>Cannot split the session</translation>
    </message>
    <message id="splitSessionsErrorRange">
        <source>Choose a range that leaves at least one lap in each session</source>
        <translation>Choose a range that leaves at least one lap in each session</translation>
    </message>
    <message id="splitSessionsErrorRecording">
        <source>The session being recorded cannot be split. Stop the recording first.</source>
        <translation>The session being recorded cannot be split. Stop the recording first.</translation>
    </message>
    <message id="mergeSessionsErrorTitle">
        <source>Cannot merge</source>
        <translation>Cannot merge</translation>
    </message>
    <message id="mergeSessionsErrorRecording">
        <source>The session being recorded cannot be merged. Stop the recording first.</source>
        <translation>The session being recorded cannot be merged. Stop the recording first.</translation>
    </message>
    <message id="mergeSessionsErrorUnavailable">
        <source>The sessions cannot be changed right now. Try again in a moment.</source>
        <translation>The sessions cannot be changed right now. Try again in a moment.</translation>
    </message>
    <message id="mergeSessionsErrorSameSession">
        <source>A session cannot be merged with itself.</source>
        <translation>A session cannot be merged with itself.</translation>
    </message>
    <message id="mergeSessionsErrorRestricted">
        <source>Sessions shared by another user cannot be merged.</source>
        <translation>Sessions shared by another user cannot be merged.</translation>
    </message>
    <message id="mergeSessionsErrorOtherGame">
        <source>Only sessions of the same game can be merged.</source>
        <translation>Only sessions of the same game can be merged.</translation>
    </message>
    <message id="mergeSessionsErrorNoLaps">
        <source>This session has no laps to continue from.</source>
        <translation>This session has no laps to continue from.</translation>
    </message>
    <message id="updateSessionPositionsTitle">
        <source>Update Positions</source>
        <translation>Update Positions</translation>
    </message>
    <message id="updateSessionPositionsStart">
        <source>Start position</source>
        <translation>Start position</translation>
    </message>
    <message id="updateSessionPositionsFinished">
        <source>Finishing position</source>
        <translation>Finishing position</translation>
    </message>
    <message id="updateSessionPositionsSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="selectTrackTitle">
        <source>Select a track</source>
        <translation>Select a track</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterTitle">
        <source>No sessions found</source>
        <translation>No sessions found</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterMsg">
        <source>No sessions saved in the last @days days</source>
        <translation>No sessions saved in the last @days days</translation>
    </message>
    <message id="selectAutoStopRecordingTimeTitle">
        <source>Select an option</source>
        <translation>Select an option</translation>
    </message>
    <message id="sessionsMenuDeleteTooltip">
        <source>Delete sessions</source>
        <translation>Delete sessions</translation>
    </message>
    <message id="sessionsMenuSessionsDeleted">
        <source>Sessions deleted</source>
        <translation>Sessions deleted</translation>
    </message>
    <message id="sessionsMenuSessionsDeletedSub">
        <source>@count sessions successfully deleted</source>
        <translation>@count sessions successfully deleted</translation>
    </message>
    <message id="menuImportHxb">
        <source>Import HXB</source>
        <translation>Import HXB</translation>
    </message>
    <message id="menuExportHxb">
        <source>Export HXB</source>
        <translation>Export HXB</translation>
    </message>
    <message id="menuExportLap">
        <source>Export Lap</source>
        <translation>Export Lap</translation>
    </message>
    <message id="menuExportExcel">
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message id="sessionFilterPmrCars">
        <source>PMR Cars</source>
        <translation>PMR Cars</translation>
    </message>
    <message id="sessionFilterPmrCarsCount">
        <source>PMR Cars (@count)</source>
        <translation>PMR Cars (@count)</translation>
    </message>
    <message id="sessionFilterPmrClasses">
        <source>PMR Classes</source>
        <translation>PMR Classes</translation>
    </message>
    <message id="sessionFilterPmrClassesCount">
        <source>PMR Classes (@count)</source>
        <translation>PMR Classes (@count)</translation>
    </message>
    <message id="choosePmrCarsTitle">
        <source>Select PMR cars</source>
        <translation>Select PMR cars</translation>
    </message>
    <message id="choosePmrClassesTitle">
        <source>Select PMR classes</source>
        <translation>Select PMR classes</translation>
    </message>
    <message id="csvExportSelectFolderDialog">
        <source>Select folder to export Excel</source>
        <translation>Select folder to export Excel</translation>
    </message>
    <message id="csvExportUnableGenerateXlsx">
        <source>Unable to generate XLSX file</source>
        <translation>Unable to generate XLSX file</translation>
    </message>
    <message id="csvExportFailed">
        <source>Failed to export: @error</source>
        <translation>Failed to export: @error</translation>
    </message>
    <message id="hxbExportSelectFolderDialog">
        <source>Select folder to export HXB</source>
        <translation>Select folder to export HXB</translation>
    </message>
</context>
<context>
    <name>Session insights</name>
    <message id="sessionInsightsTitle">
        <source>Session Analysis</source>
        <translation>Session Analysis</translation>
    </message>
    <message id="sessionInsightsScreenshotFailed">
        <source>The picture could not be saved</source>
        <translation>The picture could not be saved</translation>
    </message>
    <message id="sessionInsightsRacePace">
        <source>Race Pace</source>
        <translation>Race Pace</translation>
    </message>
    <message id="sessionInsightsLeftTitle">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="sessionInsightsBottomTitle">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="sessionInsightsPosition">
        <source>Final Position</source>
        <translation>Final Position</translation>
    </message>
    <message id="sessionInsightsPositionSubtitle">
        <source>Final race position</source>
        <translation>Final race position</translation>
    </message>
    <message id="sessionInsightsLaps">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="sessionInsightsLapsSubtitle">
        <source>Race laps</source>
        <translation>Race laps</translation>
    </message>
    <message id="sessionInsightsAverageLap">
        <source>Average Lap</source>
        <translation>Average Lap</translation>
    </message>
    <message id="sessionInsightsAverageSpeed">
        <source>Average speed</source>
        <translation>Average speed</translation>
    </message>
    <message id="sessionInsightsBestLap">
        <source>Best Lap</source>
        <translation>Best Lap</translation>
    </message>
    <message id="sessionInsightsWorstLap">
        <source>Worst Lap</source>
        <translation>Worst Lap</translation>
    </message>
    <message id="sessionInsightsBestTheoreticalLap">
        <source>Best theoretical lap</source>
        <translation>Best theoretical lap</translation>
    </message>
    <message id="sessionInsightsBestSectors">
        <source>Best sectors</source>
        <translation>Best sectors</translation>
    </message>
    <message id="sessionInsightsFuel">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="sessionInsightsFuelSubtitle">
        <source>Average fuel consumption per lap</source>
        <translation>Average fuel consumption per lap</translation>
    </message>
    <message id="sessionInsightsBrake">
        <source>Brake</source>
        <translation>Brake</translation>
    </message>
    <message id="sessionInsightsBrakeSubtitle">
        <source>Percentage of the race using the brake</source>
        <translation>Percentage of the race using the brake</translation>
    </message>
    <message id="sessionInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Full Throttle</translation>
    </message>
    <message id="sessionInsightsThrottleSubtitle">
        <source>Percentage of
the race</source>
        <translation>Percentage of
the race</translation>
    </message>
    <message id="sessionInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Tire Wear</translation>
    </message>
    <message id="sessionInsightsTireWearSub">
        <source>Average tire wear per lap</source>
        <translation>Average tire wear per lap</translation>
    </message>
    <message id="sessionInsightsDistance">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="sessionInsightsDistanceSubtitle">
        <source>Distance traveled in this race</source>
        <translation>Distance traveled in this race</translation>
    </message>
    <message id="sessionInsightsTableLap">
        <source>Lap</source>
        <translation>Lap</translation>
    </message>
    <message id="sessionInsightsTableLapTime">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="sessionInsightsTableSector1">
        <source>Sector 1</source>
        <translation>Sector 1</translation>
    </message>
    <message id="sessionInsightsTableSector2">
        <source>Sector 2</source>
        <translation>Sector 2</translation>
    </message>
    <message id="sessionInsightsTableSector3">
        <source>Sector 3</source>
        <translation>Sector 3</translation>
    </message>
    <message id="sessionInsightsTablePosition">
        <source>Race Position</source>
        <translation>Race Position</translation>
    </message>
    <message id="sessionInsightsPositionsHistory">
        <source>Race Positions</source>
        <translation>Race Positions</translation>
    </message>
    <message id="sessionInsightsPeakRPM">
        <source>Peak Engine RPM</source>
        <translation>Peak Engine RPM</translation>
    </message>
    <message id="sessionInsightsPeakRPMSub">
        <source>RPM where the engine hits peak horsepower</source>
        <translation>RPM where the engine hits peak horsepower</translation>
    </message>
    <message id="sessionInsightsShiftRPM">
        <source>Avg Shift RPM</source>
        <translation>Avg Shift RPM</translation>
    </message>
    <message id="sessionInsightsShiftRPMSub">
        <source>Average RPM when shifting gears</source>
        <translation>Average RPM when shifting gears</translation>
    </message>
    <message id="sessionInsightsTuningRecommendations">
        <source>Tuning Recommendations</source>
        <translation>Tuning Recommendations</translation>
    </message>
    <message id="SessionInsightsPositionsGraphStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="sessionInsightsDuration">
        <source>Session Duration</source>
        <translation>Session Duration</translation>
    </message>
    <message id="sessionInsightsTrackTimeLoss">
        <source>Track time loss</source>
        <translation>Track time loss</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSec">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSub">
        <source>Estimated track time loss with the pit stop</source>
        <translation>Estimated track time loss with the pit stop</translation>
    </message>
</context>
<context>
    <name>Laps list and lap menu</name>
    <message id="lapsSubMenuTitle">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="lapsSubMenuRename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="lapsSubMenuCategory">
        <source>Lap type</source>
        <translation>Lap type</translation>
    </message>
    <message id="lapsSubMenuNoLapsTitle">
        <source>No laps in this session</source>
        <translation>No laps in this session</translation>
    </message>
    <message id="lapsSubMenuNoLapsSubtitle">
        <source>Completed laps of this session appear here</source>
        <translation>Completed laps of this session appear here</translation>
    </message>
    <message id="lapsSubMenuDeleteTitle">
        <source>Delete this lap?</source>
        <translation>Delete this lap?</translation>
    </message>
    <message id="lapsSubMenuDeleteCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="lapsSubMenuDeleteButton">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="lapsSubMenuLapNumber">
        <source>Lap</source>
        <translation>Lap</translation>
    </message>
    <message id="lapsSubMenuTime">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="lapsSubMenuDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="lapsSubMenuAddSessionNotes">
        <source>Add session notes</source>
        <translation>Add session notes</translation>
    </message>
    <message id="lapsSubMenuEditSessionNotes">
        <source>Edit session notes</source>
        <translation>Edit session notes</translation>
    </message>
    <message id="lapsSubMenuUpdatePositions">
        <source>Update positions</source>
        <translation>Update positions</translation>
    </message>
    <message id="lapsSubMenuAnalyze">
        <source>Analyze Session</source>
        <translation>Analyze Session</translation>
    </message>
</context>
<context>
    <name>Lap insights</name>
    <message id="lapInsightsTitle">
        <source>Lap @lap</source>
        <translation>Lap @lap</translation>
    </message>
    <message id="lapInsightsTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetry</translation>
    </message>
    <message id="lapInsightsAccel">
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message id="lapInsightsSteering">
        <source>Steering</source>
        <translation>Steering</translation>
    </message>
    <message id="lapInsightsGrip">
        <source>Grip</source>
        <translation>Grip</translation>
    </message>
    <message id="lapInsightsLapTime">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="lapInsightsChipBest">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="lapInsightsChipGap">
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message id="lapInsightsSectorTimes">
        <source>Sector times</source>
        <translation>Sector times</translation>
    </message>
    <message id="lapInsightsViewCarSetup">
        <source>View car setup</source>
        <translation>View car setup</translation>
    </message>
    <message id="lapInsightsAnalyzeLap">
        <source>Analyze lap (Dyno)</source>
        <translation>Analyze lap (Dyno)</translation>
    </message>
    <message id="lapInsightsLateralG">
        <source>Lateral g chart</source>
        <translation>Lateral g chart</translation>
    </message>
    <message id="lapInsightsAvgGrip">
        <source>Avg Grip</source>
        <translation>Avg Grip</translation>
    </message>
    <message id="lapInsightsAvgGripSub">
        <source>Average grip of the tires on this lap</source>
        <translation>Average grip of the tires on this lap</translation>
    </message>
    <message id="lapInsightsGears">
        <source>Gear changes</source>
        <translation>Gear changes</translation>
    </message>
    <message id="lapInsightsGearsSub">
        <source>Gear changes on this lap</source>
        <translation>Gear changes on this lap</translation>
    </message>
    <message id="lapInsightsPosition">
        <source>Race Position</source>
        <translation>Race Position</translation>
    </message>
    <message id="lapInsightsPositionSubtitle">
        <source>Position at the end of
this lap</source>
        <translation>Position at the end of
this lap</translation>
    </message>
    <message id="lapInsightsAverageSpeed">
        <source>Average Speed</source>
        <translation>Average Speed</translation>
    </message>
    <message id="lapInsightsBrake">
        <source>Brake</source>
        <translation>Brake</translation>
    </message>
    <message id="lapInsightsBrakeSubtitle">
        <source>Percentage of the lap using the brake</source>
        <translation>Percentage of the lap using the brake</translation>
    </message>
    <message id="lapInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Full Throttle</translation>
    </message>
    <message id="lapInsightsThrottleSubtitle">
        <source>Percentage of
the lap</source>
        <translation>Percentage of
the lap</translation>
    </message>
    <message id="lapInsightsSessionBest">
        <source>Session Best</source>
        <translation>Session Best</translation>
    </message>
    <message id="lapInsightsGapToBest">
        <source>Gap to Best</source>
        <translation>Gap to Best</translation>
    </message>
    <message id="lapInsightsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Speed Trap</translation>
    </message>
    <message id="lapInsightsSpeedTrapSubtitle">
        <source>Top speed reached on this lap</source>
        <translation>Top speed reached on this lap</translation>
    </message>
    <message id="lapInsightsCornering">
        <source>Cornering</source>
        <translation>Cornering</translation>
    </message>
    <message id="lapInsightsCorneringSubtitle">
        <source>Percentage of the lap spent cornering</source>
        <translation>Percentage of the lap spent cornering</translation>
    </message>
    <message id="lapInsightsFuel">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="lapInsightsFuelSubtitle">
        <source>Total consumption in this lap</source>
        <translation>Total consumption in this lap</translation>
    </message>
    <message id="lapInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Tire Wear</translation>
    </message>
    <message id="lapInsightsNewTire">
        <source>New Tire</source>
        <translation>New Tire</translation>
    </message>
    <message id="lapInsightsTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Avg Tire Temp</translation>
    </message>
    <message id="lapInsightsF1Ers">
        <source>ERS Management</source>
        <translation>ERS Management</translation>
    </message>
    <message id="lapInsightsF1ErsStore">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="lapInsightsF1ErsDeployed">
        <source>Deployed this lap</source>
        <translation>Deployed this lap</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUK">
        <source>Harvested (MGU-K)</source>
        <translation>Harvested (MGU-K)</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUH">
        <source>Harvested (MGU-H)</source>
        <translation>Harvested (MGU-H)</translation>
    </message>
    <message id="lapInsightsF1ErsDeployMode">
        <source>Deploy mode</source>
        <translation>Deploy mode</translation>
    </message>
    <message id="lapInsightsF1TyreCompound">
        <source>Tyre Compound</source>
        <translation>Tyre Compound</translation>
    </message>
    <message id="lapInsightsF1TyreActual">
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message id="lapInsightsF1TyreVisual">
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message id="lapInsightsF1TyreAge">
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message id="lapInsightsF1TyreAgeSingle">
        <source>lap</source>
        <translation>lap</translation>
    </message>
    <message id="lapInsightsF1TyreAgePlural">
        <source>laps</source>
        <translation>laps</translation>
    </message>
    <message id="lapInsightsF1Temps">
        <source>Temperatures</source>
        <translation>Temperatures</translation>
    </message>
    <message id="lapInsightsF1TempsTyreFront">
        <source>Front tyres</source>
        <translation>Front tyres</translation>
    </message>
    <message id="lapInsightsF1TempsTyreRear">
        <source>Rear tyres</source>
        <translation>Rear tyres</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeFront">
        <source>Front brakes</source>
        <translation>Front brakes</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeRear">
        <source>Rear brakes</source>
        <translation>Rear brakes</translation>
    </message>
    <message id="lapInsightsF1TempsBrakePeak">
        <source>Peak brake temp</source>
        <translation>Peak brake temp</translation>
    </message>
    <message id="lapInsightsF1BrakeTempTitle">
        <source>Brake Temp</source>
        <translation>Brake Temp</translation>
    </message>
    <message id="lapInsightsF1Engine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="lapInsightsAvgEngineTemp">
        <source>Avg engine temp</source>
        <translation>Avg engine temp</translation>
    </message>
    <message id="lapInsightsF1EngineAvgTemp">
        <source>Avg temp</source>
        <translation>Avg temp</translation>
    </message>
    <message id="lapInsightsF1EnginePeakTemp">
        <source>Peak temp</source>
        <translation>Peak temp</translation>
    </message>
    <message id="lapInsightsF1EnginePowerIce">
        <source>ICE power</source>
        <translation>ICE power</translation>
    </message>
    <message id="lapInsightsF1EnginePowerMguk">
        <source>MGU-K power</source>
        <translation>MGU-K power</translation>
    </message>
    <message id="lapInsightsF1GForce">
        <source>G-Forces</source>
        <translation>G-Forces</translation>
    </message>
    <message id="lapInsightsF1GForceLat">
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message id="lapInsightsF1GForceLong">
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message id="lapInsightsF1GForceVert">
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message id="lapInsightsF1GForceAvg">
        <source>Avg</source>
        <translation>Avg</translation>
    </message>
    <message id="lapInsightsF1GForcePeak">
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message id="lapInsightsAvgTirePressure">
        <source>Avg Tire Pressure</source>
        <translation>Avg Tire Pressure</translation>
    </message>
    <message id="lapInsightsPsiUnit">
        <source>PSI</source>
        <translation>PSI</translation>
    </message>
    <message id="lapInsightsF1ChipTrackTemp">
        <source>Track @temp</source>
        <translation>Track @temp</translation>
    </message>
    <message id="lapInsightsF1ChipAirTemp">
        <source>Air @temp</source>
        <translation>Air @temp</translation>
    </message>
    <message id="lapInsightsF1WeatherClear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="lapInsightsF1WeatherLightCloud">
        <source>Light Cloud</source>
        <translation>Light Cloud</translation>
    </message>
    <message id="lapInsightsF1WeatherOvercast">
        <source>Overcast</source>
        <translation>Overcast</translation>
    </message>
    <message id="lapInsightsF1WeatherLightRain">
        <source>Light Rain</source>
        <translation>Light Rain</translation>
    </message>
    <message id="lapInsightsF1WeatherHeavyRain">
        <source>Heavy Rain</source>
        <translation>Heavy Rain</translation>
    </message>
    <message id="lapInsightsF1WeatherStorm">
        <source>Storm</source>
        <translation>Storm</translation>
    </message>
    <message id="lapInsightsF1WeatherCode">
        <source>Weather @code</source>
        <translation>Weather @code</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDry">
        <source>Dry</source>
        <translation>Dry</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDamp">
        <source>Damp</source>
        <translation>Damp</translation>
    </message>
    <message id="lapInsightsF1TrackConditionWet">
        <source>Wet</source>
        <translation>Wet</translation>
    </message>
    <message id="lapInsightsF1TrackConditionUnknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="lapInsightsF1ErsMode0">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="lapInsightsF1ErsMode1">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="lapInsightsF1ErsMode2">
        <source>Hotlap</source>
        <translation>Hotlap</translation>
    </message>
    <message id="lapInsightsF1ErsMode3">
        <source>Overtake</source>
        <translation>Overtake</translation>
    </message>
    <message id="lapInsightsF1CompoundSoft">
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message id="lapInsightsF1CompoundMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="lapInsightsF1CompoundHard">
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message id="lapInsightsF1CompoundIntermediate">
        <source>Intermediate</source>
        <translation>Intermediate</translation>
    </message>
    <message id="lapInsightsF1CompoundWet">
        <source>Wet</source>
        <translation>Wet</translation>
    </message>
    <message id="lapInsightsF1CompoundSuperSoft">
        <source>Super Soft</source>
        <translation>Super Soft</translation>
    </message>
    <message id="lapInsightsSuspensionTravel">
        <source>Suspension travel</source>
        <translation>Suspension travel</translation>
    </message>
    <message id="lapInsightsSusTravelInfo">
        <source>0 = Max stretch  1 = Max compression</source>
        <translation>0 = Max stretch  1 = Max compression</translation>
    </message>
    <message id="lapInsightsFLSusTravel">
        <source>Front Left Suspension Travel</source>
        <translation>Front Left Suspension Travel</translation>
    </message>
    <message id="lapInsightsFRSusTravel">
        <source>Front Right Suspension Travel</source>
        <translation>Front Right Suspension Travel</translation>
    </message>
    <message id="lapInsightsRLSusTravel">
        <source>Rear Left Suspension Travel</source>
        <translation>Rear Left Suspension Travel</translation>
    </message>
    <message id="lapInsightsRRSusTravel">
        <source>Rear Right Suspension Travel</source>
        <translation>Rear Right Suspension Travel</translation>
    </message>
    <message id="lapInsightsFLTireTemp">
        <source>Front Left Tire Temp</source>
        <translation>Front Left Tire Temp</translation>
    </message>
    <message id="lapInsightsFRTireTemp">
        <source>Front Right Tire Temp</source>
        <translation>Front Right Tire Temp</translation>
    </message>
    <message id="lapInsightsRLTireTemp">
        <source>Rear Left Tire Temp</source>
        <translation>Rear Left Tire Temp</translation>
    </message>
    <message id="lapInsightsRRTireTemp">
        <source>Rear Right Tire Temp</source>
        <translation>Rear Right Tire Temp</translation>
    </message>
    <message id="lapInsightsFLTireWear">
        <source>Front Left Tire Wear</source>
        <translation>Front Left Tire Wear</translation>
    </message>
    <message id="lapInsightsFRTireWear">
        <source>Front Right Tire Wear</source>
        <translation>Front Right Tire Wear</translation>
    </message>
    <message id="lapInsightsRLTireWear">
        <source>Rear Left Tire Wear</source>
        <translation>Rear Left Tire Wear</translation>
    </message>
    <message id="lapInsightsRRTireWear">
        <source>Rear Right Tire Wear</source>
        <translation>Rear Right Tire Wear</translation>
    </message>
    <message id="lapInsightsTireTempSummary">
        <source>Tire Temperature</source>
        <translation>Tire Temperature</translation>
    </message>
    <message id="lapInsightsTireWearSummary">
        <source>Tire Wear</source>
        <translation>Tire Wear</translation>
    </message>
    <message id="lapInsightsFrontMin">
        <source>Front Min</source>
        <translation>Front Min</translation>
    </message>
    <message id="lapInsightsFrontMax">
        <source>Front Max</source>
        <translation>Front Max</translation>
    </message>
    <message id="lapInsightsRearMin">
        <source>Rear Min</source>
        <translation>Rear Min</translation>
    </message>
    <message id="lapInsightsRearMax">
        <source>Rear Max</source>
        <translation>Rear Max</translation>
    </message>
    <message id="lapInsightsTrack">
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message id="lapInsightsFrontGrip">
        <source>Front Grip</source>
        <translation>Front Grip</translation>
    </message>
    <message id="lapInsightsRearGrip">
        <source>Rear Grip</source>
        <translation>Rear Grip</translation>
    </message>
    <message id="lapInsightsLongitudinalGrip">
        <source>Longitudinal Grip</source>
        <translation>Longitudinal Grip</translation>
    </message>
    <message id="lapInsightsCompareLap">
        <source>Compare lap</source>
        <translation>Compare lap</translation>
    </message>
    <message id="lapInsightsCompareLapSub">
        <source>Compare with another lap of this session</source>
        <translation>Compare with another lap of this session</translation>
    </message>
    <message id="lapInsightsCompareAnotherSession">
        <source>Compare with another session</source>
        <translation>Compare with another session</translation>
    </message>
    <message id="lapInsightsCompareAnotherSessionSub">
        <source>Compare this lap with a lap from another session</source>
        <translation>Compare this lap with a lap from another session</translation>
    </message>
    <message id="lapInsightsPaceLap">
        <source>Formation Lap</source>
        <translation>Formation Lap</translation>
    </message>
    <message id="lapInsightsCautionLap">
        <source>Yellow Flag</source>
        <translation>Yellow Flag</translation>
    </message>
    <message id="lapInsightsDirtyLap">
        <source>Dirty Lap</source>
        <translation>Dirty Lap</translation>
    </message>
    <message id="lapInsightsWreckLap">
        <source>Wreck Lap</source>
        <translation>Wreck Lap</translation>
    </message>
    <message id="lapInsightsRedFlag">
        <source>Red Flag</source>
        <translation>Red Flag</translation>
    </message>
    <message id="lapInsightsGreenFlag">
        <source>Green Flag</source>
        <translation>Green Flag</translation>
    </message>
    <message id="lapInsightsPitstop">
        <source>Pitstop</source>
        <translation>Pitstop</translation>
    </message>
    <message id="lapInsightsOutlap">
        <source>Outlap</source>
        <translation>Outlap</translation>
    </message>
    <message id="lapInsightsTagLap">
        <source>Tag Lap</source>
        <translation>Tag Lap</translation>
    </message>
    <message id="lapInsightsEditTag">
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message id="lapInsightsSpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="lapInsightsTelemetryUnavailable">
        <source>Telemetry unavailable for this lap</source>
        <translation>Telemetry unavailable for this lap</translation>
    </message>
    <message id="lapInsightsSteeringTitle">
        <source>Steering/Grip</source>
        <translation>Steering/Grip</translation>
    </message>
    <message id="lapInsightsGripToolTip">
        <source>@grip% Grip</source>
        <translation>@grip% Grip</translation>
    </message>
    <message id="lapInsightsGearGraphTitle">
        <source>Gear / RPM</source>
        <translation>Gear / RPM</translation>
    </message>
    <message id="lapInsightsGearGraphGear">
        <source>Gear</source>
        <translation>Gear</translation>
    </message>
    <message id="lapInsightsGearGraphRPM">
        <source>RPM x 1000</source>
        <translation>RPM x 1000</translation>
    </message>
    <message id="lapInsightsMaxFrontTemp">
        <source>Max front temp</source>
        <translation>Max front temp</translation>
    </message>
    <message id="lapInsightsMinFrontTemp">
        <source>Min front temp</source>
        <translation>Min front temp</translation>
    </message>
    <message id="lapInsightsMaxRearTemp">
        <source>Max rear temp</source>
        <translation>Max rear temp</translation>
    </message>
    <message id="lapInsightsMinRearTemp">
        <source>Min rear temp</source>
        <translation>Min rear temp</translation>
    </message>
    <message id="lapInsightsShareToCommunity">
        <source>Share to Community</source>
        <translation>Share to Community</translation>
    </message>
    <message id="lapInsightsCompareWithCommunity">
        <source>Compare with Community</source>
        <translation>Compare with Community</translation>
    </message>
    <message id="lapInsightsShareSuccess">
        <source>Lap shared to community!</source>
        <translation>Lap shared to community!</translation>
    </message>
    <message id="lapInsightsShareError">
        <source>Failed to upload lap: @error</source>
        <translation>Failed to upload lap: @error</translation>
    </message>
    <message id="lapInsightsDeleteFailed">
        <source>The lap could not be deleted.</source>
        <translation>The lap could not be deleted.</translation>
    </message>
</context>
<context>
    <name>Lap comparison</name>
    <message id="compareLapsTitle">
        <source>Lap Comparison</source>
        <translation>Lap Comparison</translation>
    </message>
    <message id="compareLapsTelemetryAlignment">
        <source>Telemetry alignment</source>
        <translation>Telemetry alignment</translation>
    </message>
    <message id="compareLapsTrackPositionDistance">
        <source>Track position (distance)</source>
        <translation>Track position (distance)</translation>
    </message>
    <message id="compareLapsLapTime">
        <source>Lap time</source>
        <translation>Lap time</translation>
    </message>
    <message id="compareLapsGear">
        <source>Gear</source>
        <translation>Gear</translation>
    </message>
    <message id="compareLapsGap">
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message id="compareLapsTrack">
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message id="compareLapsLapNumber">
        <source>Lap @lapNumber</source>
        <translation>Lap @lapNumber</translation>
    </message>
    <message id="compareLapsPositions">
        <source>positions</source>
        <translation>positions</translation>
    </message>
    <message id="compareLapsSectorTimes">
        <source>Sector Times</source>
        <translation>Sector Times</translation>
    </message>
    <message id="compareLapsSectorDataNotAvailable">
        <source>Sector data not available</source>
        <translation>Sector data not available</translation>
    </message>
    <message id="compareLapsLapInsights">
        <source>Lap Insights</source>
        <translation>Lap Insights</translation>
    </message>
    <message id="compareLapsGearChanges">
        <source>Gear Changes</source>
        <translation>Gear Changes</translation>
    </message>
    <message id="compareLapsRacePosition">
        <source>Race Position</source>
        <translation>Race Position</translation>
    </message>
    <message id="compareLapsAvgSpeed">
        <source>Avg Speed</source>
        <translation>Avg Speed</translation>
    </message>
    <message id="compareLapsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Speed Trap</translation>
    </message>
    <message id="compareLapsFuelConsumption">
        <source>Fuel Consumption</source>
        <translation>Fuel Consumption</translation>
    </message>
    <message id="compareLapsAvgGrip">
        <source>Avg Grip</source>
        <translation>Avg Grip</translation>
    </message>
    <message id="compareLapsFullThrottle">
        <source>Full Throttle</source>
        <translation>Full Throttle</translation>
    </message>
    <message id="compareLapsBrakeUsage">
        <source>Brake Usage</source>
        <translation>Brake Usage</translation>
    </message>
    <message id="compareLapsCornering">
        <source>Cornering</source>
        <translation>Cornering</translation>
    </message>
    <message id="compareLapsAvgTireWear">
        <source>Avg Tire Wear</source>
        <translation>Avg Tire Wear</translation>
    </message>
    <message id="compareLapsStartTireWear">
        <source>Start Tire Wear</source>
        <translation>Start Tire Wear</translation>
    </message>
    <message id="compareLapsAvgTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Avg Tire Temp</translation>
    </message>
    <message id="compareLapsSector">
        <source>SECTOR @number</source>
        <translation>SECTOR @number</translation>
    </message>
    <message id="compareLapsDeltaTime">
        <source>Delta Time</source>
        <translation>Delta Time</translation>
    </message>
    <message id="compareLapsShift">
        <source>shift</source>
        <translation>shift</translation>
    </message>
    <message id="compareLapsShifts">
        <source>shifts</source>
        <translation>shifts</translation>
    </message>
    <message id="compareLapsNoTelemetryData">
        <source>No telemetry data available</source>
        <translation>No telemetry data available</translation>
    </message>
    <message id="compareLapsNoBrakeData">
        <source>No brake data available</source>
        <translation>No brake data available</translation>
    </message>
    <message id="compareLapsNoSpeedData">
        <source>No speed data available</source>
        <translation>No speed data available</translation>
    </message>
    <message id="compareLapsNotEnoughSteeringData">
        <source>Not enough steering data</source>
        <translation>Not enough steering data</translation>
    </message>
    <message id="compareLapsNoSteeringData">
        <source>No steering data available</source>
        <translation>No steering data available</translation>
    </message>
    <message id="compareLapsSectorTooltip">
        <source>Sector @number</source>
        <translation>Sector @number</translation>
    </message>
    <message id="compareLapsNotEnoughGearData">
        <source>Not enough gear data</source>
        <translation>Not enough gear data</translation>
    </message>
    <message id="compareLapsNoGearData">
        <source>No gear data available</source>
        <translation>No gear data available</translation>
    </message>
    <message id="compareLapsGearTooltip">
        <source>Gear @number</source>
        <translation>Gear @number</translation>
    </message>
    <message id="compareLapsNeedBothLaps">
        <source>Need both laps to calculate delta</source>
        <translation>Need both laps to calculate delta</translation>
    </message>
    <message id="compareLapsNotEnoughDataPoints">
        <source>Not enough data points</source>
        <translation>Not enough data points</translation>
    </message>
    <message id="compareLapsNoDeltaData">
        <source>No delta data available</source>
        <translation>No delta data available</translation>
    </message>
    <message id="compareLapsDifferentGames">
        <source>These laps are from different games and cannot be compared.</source>
        <translation>These laps are from different games and cannot be compared.</translation>
    </message>
</context>
<context>
    <name>Track statistics and user statistics</name>
    <message id="userStatsRaceStarts">
        <source>Race starts</source>
        <translation>Race starts</translation>
    </message>
    <message id="userStatsWins">
        <source>Wins</source>
        <translation>Wins</translation>
    </message>
    <message id="userStatsPodiums">
        <source>Podiums</source>
        <translation>Podiums</translation>
    </message>
    <message id="userStatsPoles">
        <source>Poles</source>
        <translation>Poles</translation>
    </message>
    <message id="userStatsAvgStart">
        <source>Avg start</source>
        <translation>Avg start</translation>
    </message>
    <message id="userStatsAvgFinish">
        <source>Avg finish</source>
        <translation>Avg finish</translation>
    </message>
    <message id="userStatsTotalLaps">
        <source>Total laps</source>
        <translation>Total laps</translation>
    </message>
    <message id="userStatsLapsLead">
        <source>Laps led</source>
        <translation>Laps led</translation>
    </message>
    <message id="userStatsWinRate">
        <source>Win rate</source>
        <translation>Win rate</translation>
    </message>
    <message id="userStatsPodiumRate">
        <source>Podium rate</source>
        <translation>Podium rate</translation>
    </message>
    <message id="userStatsPoleRate">
        <source>Pole rate</source>
        <translation>Pole rate</translation>
    </message>
    <message id="userStatsLapsLeadRate">
        <source>Laps led rate</source>
        <translation>Laps led rate</translation>
    </message>
    <message id="userStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distance traveled</translation>
    </message>
    <message id="userStatsPositionsGained">
        <source>Positions gained</source>
        <translation>Positions gained</translation>
    </message>
    <message id="userStatsFilterForzaClass">
        <source>Forza class</source>
        <translation>Forza class</translation>
    </message>
    <message id="userStatsFilterForzaDivision">
        <source>Forza division</source>
        <translation>Forza division</translation>
    </message>
    <message id="userStatsFilterF1Formula">
        <source>F1 formula</source>
        <translation>F1 formula</translation>
    </message>
    <message id="userStatsFilterPMRCarClass">
        <source>PMR car class</source>
        <translation>PMR car class</translation>
    </message>
    <message id="userStatsFilterDateRange">
        <source>Date range</source>
        <translation>Date range</translation>
    </message>
    <message id="userStatsFilterDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="userStatsFilterDateAll">
        <source>All time</source>
        <translation>All time</translation>
    </message>
    <message id="userStatsFilterDateWeek">
        <source>Last week</source>
        <translation>Last week</translation>
    </message>
    <message id="userStatsFilterDateMonth">
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message id="userStatsFilterDate3Months">
        <source>Last 3 months</source>
        <translation>Last 3 months</translation>
    </message>
    <message id="userStatsFilterDate6Months">
        <source>Last 6 months</source>
        <translation>Last 6 months</translation>
    </message>
    <message id="userStatsFilterDateYear">
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message id="userStatsFilterClass">
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message id="userStatsFilterDivision">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="userStatsFilterFormula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="userStatsFilterCarClass">
        <source>Car class</source>
        <translation>Car class</translation>
    </message>
    <message id="userStatsFilterAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="userStatsTitle">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="userStatsCarsDriven">
        <source>Cars driven</source>
        <translation>Cars driven</translation>
    </message>
    <message id="userStatsTracksDriven">
        <source>Tracks driven</source>
        <translation>Tracks driven</translation>
    </message>
    <message id="userStatsLapsDriven">
        <source>Laps driven</source>
        <translation>Laps driven</translation>
    </message>
    <message id="userStatsTimeOnTrack">
        <source>Time on track</source>
        <translation>Time on track</translation>
    </message>
    <message id="userStatsTrackStats">
        <source>Track statistics</source>
        <translation>Track statistics</translation>
    </message>
    <message id="userStatsScreenshotFailed">
        <source>The screenshot could not be saved</source>
        <translation>The screenshot could not be saved</translation>
    </message>
    <message id="trackStatsTitle">
        <source>Track Statistics</source>
        <translation>Track Statistics</translation>
    </message>
    <message id="trackStatsTrackLength">
        <source>Track length</source>
        <translation>Track length</translation>
    </message>
    <message id="trackStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distance traveled</translation>
    </message>
    <message id="trackStatsBestLapClass">
        <source>Best lap by class</source>
        <translation>Best lap by class</translation>
    </message>
    <message id="trackStatsColumnClass">
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message id="trackStatsColumnCar">
        <source>Car</source>
        <translation>Car</translation>
    </message>
    <message id="trackStatsColumnLapTime">
        <source>Lap Time</source>
        <translation>Lap Time</translation>
    </message>
    <message id="trackStatsColumnSession">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="trackStatsColumnDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="trackStatsBestLaps">
        <source>Best Laps</source>
        <translation>Best Laps</translation>
    </message>
</context>
<context>
    <name>Leaderboards</name>
    <message id="leaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Leaderboards</translation>
    </message>
    <message id="leaderboardsGameTitle">
        <source>@game - Leaderboards</source>
        <translation>@game - Leaderboards</translation>
    </message>
    <message id="leaderboardsAllCars">
        <source>All Cars</source>
        <translation>All Cars</translation>
    </message>
    <message id="leaderboardsAllSessions">
        <source>All Sessions</source>
        <translation>All Sessions</translation>
    </message>
    <message id="leaderboardsSessionColumn">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="leaderboardsSessionRace">
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message id="leaderboardsSessionSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="leaderboardsYourPosition">
        <source>Your position</source>
        <translation>Your position</translation>
    </message>
    <message id="leaderboardsYourBest">
        <source>Your best lap</source>
        <translation>Your best lap</translation>
    </message>
    <message id="leaderboardsNoResults">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="leaderboardsNoTracks">
        <source>No leaderboards available yet</source>
        <translation>No leaderboards available yet</translation>
    </message>
    <message id="leaderboardsSearchUsername">
        <source>Search by username...</source>
        <translation>Search by username...</translation>
    </message>
    <message id="leaderboardsLoadError">
        <source>Failed to load leaderboard: @error</source>
        <translation>Failed to load leaderboard: @error</translation>
    </message>
    <message id="leaderboardsReportTitle">
        <source>Report lap</source>
        <translation>Report lap</translation>
    </message>
    <message id="leaderboardsReportReasonHint">
        <source>Describe the report reason</source>
        <translation>Describe the report reason</translation>
    </message>
    <message id="leaderboardsReportCheating">
        <source>Cheating/Hacks</source>
        <translation>Cheating/Hacks</translation>
    </message>
    <message id="leaderboardsReportInvalid">
        <source>Invalid lap</source>
        <translation>Invalid lap</translation>
    </message>
    <message id="leaderboardsReportExploits">
        <source>Exploits/Glitches</source>
        <translation>Exploits/Glitches</translation>
    </message>
    <message id="leaderboardsReportOther">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="leaderboardsReportCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="leaderboardsReportSubmit">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="leaderboardsReportReasonRequired">
        <source>Please provide a reason</source>
        <translation>Please provide a reason</translation>
    </message>
    <message id="leaderboardsReportSuccess">
        <source>Report submitted</source>
        <translation>Report submitted</translation>
    </message>
    <message id="leaderboardsReportFailed">
        <source>Report failed: @error</source>
        <translation>Report failed: @error</translation>
    </message>
    <message id="leaderboardsPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="leaderboardsPlayer">
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message id="leaderboardsCar">
        <source>Car</source>
        <translation>Car</translation>
    </message>
    <message id="leaderboardsSector1">
        <source>Sector 1</source>
        <translation>Sector 1</translation>
    </message>
    <message id="leaderboardsSector2">
        <source>Sector 2</source>
        <translation>Sector 2</translation>
    </message>
    <message id="leaderboardsSector3">
        <source>Sector 3</source>
        <translation>Sector 3</translation>
    </message>
    <message id="leaderboardsLaptime">
        <source>Laptime</source>
        <translation>Laptime</translation>
    </message>
    <message id="leaderboardsDiff">
        <source>Diff</source>
        <translation>Diff</translation>
    </message>
    <message id="leaderboardsRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>Community laps and lap sharing</name>
    <message id="cloudSharePreparing">
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message id="cloudShareSerializing">
        <source>Serializing lap data...</source>
        <translation>Serializing lap data...</translation>
    </message>
    <message id="cloudShareUploading">
        <source>Uploading to cloud...</source>
        <translation>Uploading to cloud...</translation>
    </message>
    <message id="cloudShareSavingMetadata">
        <source>Saving metadata...</source>
        <translation>Saving metadata...</translation>
    </message>
    <message id="cloudShareComplete">
        <source>Upload complete</source>
        <translation>Upload complete</translation>
    </message>
    <message id="cloudShareCheckingDuplicates">
        <source>Checking for duplicates...</source>
        <translation>Checking for duplicates...</translation>
    </message>
    <message id="cloudShareDuplicateLap">
        <source>This lap has already been uploaded to the community.</source>
        <translation>This lap has already been uploaded to the community.</translation>
    </message>
    <message id="cloudShareImportedOwnerOnly">
        <source>This lap cannot be shared because it belongs to an imported session owned by another user.</source>
        <translation>This lap cannot be shared because it belongs to an imported session owned by another user.</translation>
    </message>
    <message id="communityLapsSearchHint">
        <source>Search by track, car, or driver...</source>
        <translation>Search by track, car, or driver...</translation>
    </message>
    <message id="communityLapsResultsCount">
        <source>@count of @total results</source>
        <translation>@count of @total results</translation>
    </message>
    <message id="cloudShareSerializeError">
        <source>Failed to process lap data.</source>
        <translation>Failed to process lap data.</translation>
    </message>
    <message id="cloudShareUnknownError">
        <source>Something went wrong. Please try again later.</source>
        <translation>Something went wrong. Please try again later.</translation>
    </message>
    <message id="communityLapsTitle">
        <source>Community Laps</source>
        <translation>Community Laps</translation>
    </message>
    <message id="communityLapsLoadError">
        <source>Failed to load laps: @error</source>
        <translation>Failed to load laps: @error</translation>
    </message>
    <message id="communityLapsNoResults">
        <source>No laps found matching your criteria.</source>
        <translation>No laps found matching your criteria.</translation>
    </message>
    <message id="communityLapsResetTrackFilter">
        <source>Reset Track Filter</source>
        <translation>Reset Track Filter</translation>
    </message>
    <message id="communityLapsDownloading">
        <source>Downloading lap...</source>
        <translation>Downloading lap...</translation>
    </message>
    <message id="communityLapsInvalidData">
        <source>Invalid lap data</source>
        <translation>Invalid lap data</translation>
    </message>
    <message id="communityLapsDownloadError">
        <source>Failed to download lap: @error</source>
        <translation>Failed to download lap: @error</translation>
    </message>
    <message id="communityLapsSubtitle">
        <source>Class: @class  PI: @pi</source>
        <translation>Class: @class  PI: @pi</translation>
    </message>
</context>
<context>
    <name>Tuning recommendations</name>
    <message id="tuningRecommendationsFixDifferential">
        <source>Fix differential balance</source>
        <translation>Fix differential balance</translation>
    </message>
    <message id="tuningRecommendationsFixDampers">
        <source>Fix damper balance</source>
        <translation>Fix damper balance</translation>
    </message>
    <message id="tuningRecommendationsFixRake">
        <source>Fix rake balance</source>
        <translation>Fix rake balance</translation>
    </message>
    <message id="tuningRecommendationsFixAero">
        <source>Fix aero balance</source>
        <translation>Fix aero balance</translation>
    </message>
    <message id="tuningRecommendationsTitle">
        <source>Tuning Recommendations</source>
        <translation>Tuning Recommendations</translation>
    </message>
    <message id="tuningRecommendationsgoodBalance">
        <source>Car with good balance</source>
        <translation>Car with good balance</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryHigh">
        <source>Understeer detected at high speed corner entry</source>
        <translation>Understeer detected at high speed corner entry</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryLow">
        <source>Understeer detected at mid to low speed corner entry</source>
        <translation>Understeer detected at mid to low speed corner entry</translation>
    </message>
    <message id="tuningRecommendationsundersteerMid">
        <source>Understeer detected at mid corner</source>
        <translation>Understeer detected at mid corner</translation>
    </message>
    <message id="tuningRecommendationsundersteerMidRoll">
        <source>Car Rolls and Understeer at mid corner</source>
        <translation>Car Rolls and Understeer at mid corner</translation>
    </message>
    <message id="tuningRecommendationsundersteerExit">
        <source>Understeer detected at corner exit</source>
        <translation>Understeer detected at corner exit</translation>
    </message>
    <message id="tuningRecommendationsoversteerEntry">
        <source>Oversteer detected at corner entry</source>
        <translation>Oversteer detected at corner entry</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidHigh">
        <source>Oversteer detected at high speed mid corner</source>
        <translation>Oversteer detected at high speed mid corner</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLowRoll">
        <source>Car Rolls and Oversteer at mid corner</source>
        <translation>Car Rolls and Oversteer at mid corner</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLow">
        <source>Oversteer detected at mid to low speed mid corner</source>
        <translation>Oversteer detected at mid to low speed mid corner</translation>
    </message>
    <message id="tuningRecommendationsoversteerExit">
        <source>Oversteer detected at corner exit</source>
        <translation>Oversteer detected at corner exit</translation>
    </message>
    <message id="tuningRecommendationsFixUndersteer">
        <source>To Fix Understeer</source>
        <translation>To Fix Understeer</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryHigh">
        <source>The front loses grip as you turn in at high speed</source>
        <translation>The front loses grip as you turn in at high speed</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryLow">
        <source>The front loses grip as you turn in at mid and low speed</source>
        <translation>The front loses grip as you turn in at mid and low speed</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMid">
        <source>The car runs wide in the middle of the corner</source>
        <translation>The car runs wide in the middle of the corner</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMidRoll">
        <source>The car leans too much and runs wide in the middle of the corner</source>
        <translation>The car leans too much and runs wide in the middle of the corner</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerExit">
        <source>The car runs wide when you get back on the throttle</source>
        <translation>The car runs wide when you get back on the throttle</translation>
    </message>
    <message id="tuningRecommendationsFixOversteer">
        <source>To Fix Oversteer</source>
        <translation>To Fix Oversteer</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerEntry">
        <source>The rear steps out as you brake and turn in</source>
        <translation>The rear steps out as you brake and turn in</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLow">
        <source>The rear slides in the middle of slow corners</source>
        <translation>The rear slides in the middle of slow corners</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLowRoll">
        <source>The car leans too much and the rear slides in the middle of the corner</source>
        <translation>The car leans too much and the rear slides in the middle of the corner</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidHigh">
        <source>The rear slides in the middle of fast corners</source>
        <translation>The rear slides in the middle of fast corners</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerExit">
        <source>The rear steps out when you get back on the throttle</source>
        <translation>The rear steps out when you get back on the throttle</translation>
    </message>
    <message id="tuningRecommendationsGoodBalance">
        <source>Your car has a Good Balance</source>
        <translation>Your car has a Good Balance</translation>
    </message>
    <message id="tuningRecommendationsoverheatedFrontTires">
        <source>Overheated Front Tires</source>
        <translation>Overheated Front Tires</translation>
    </message>
    <message id="tuningRecommendationsoverheatedRearTires">
        <source>Overheated Rear Tires</source>
        <translation>Overheated Rear Tires</translation>
    </message>
    <message id="tuningRecommendationscoldFrontTires">
        <source>Cold Front Tires</source>
        <translation>Cold Front Tires</translation>
    </message>
    <message id="tuningRecommendationscoldRearTires">
        <source>Cold Rear Tires</source>
        <translation>Cold Rear Tires</translation>
    </message>
    <message id="tuningRecommendationsFixCold">
        <source>To Fix Cold Tires</source>
        <translation>To Fix Cold Tires</translation>
    </message>
    <message id="tuningRecommendationsFixOverheat">
        <source>To Fix Overheated Tires</source>
        <translation>To Fix Overheated Tires</translation>
    </message>
    <message id="tuningRecommendationsOverall">
        <source>Overall</source>
        <translation>Overall</translation>
    </message>
    <message id="tuningRecommendationsSuspensionsTitle">
        <source>To Fix Suspensions</source>
        <translation>To Fix Suspensions</translation>
    </message>
    <message id="tuningRecommendationsnstFrontBottomingOut">
        <source>The front suspension is bottoming out</source>
        <translation>The front suspension is bottoming out</translation>
    </message>
    <message id="tuningRecommendationsnstRearBottomingOut">
        <source>The rear suspension is bottoming out</source>
        <translation>The rear suspension is bottoming out</translation>
    </message>
    <message id="tuningRecommendationsnstBothBottomingOut">
        <source>Both front and rear suspensions are bottoming out</source>
        <translation>Both front and rear suspensions are bottoming out</translation>
    </message>
    <message id="tuningRecommendationsnstFrontToppingOut">
        <source>The front suspension is topping out</source>
        <translation>The front suspension is topping out</translation>
    </message>
    <message id="tuningRecommendationsnstRearToppingOut">
        <source>The rear suspension is topping out</source>
        <translation>The rear suspension is topping out</translation>
    </message>
    <message id="tuningRecommendationsnstFrontChronicUnderuse">
        <source>The front suspension is too stiff and underutilized</source>
        <translation>The front suspension is too stiff and underutilized</translation>
    </message>
    <message id="tuningRecommendationsnstRearChronicUnderuse">
        <source>The rear suspension is too stiff and underutilized</source>
        <translation>The rear suspension is too stiff and underutilized</translation>
    </message>
    <message id="tuningRecommendationsnstFrontAxleImbalance">
        <source>The front axle has an imbalance</source>
        <translation>The front axle has an imbalance</translation>
    </message>
    <message id="tuningRecommendationsnstRearAxleImbalance">
        <source>The rear axle has an imbalance</source>
        <translation>The rear axle has an imbalance</translation>
    </message>
    <message id="tuningRecommendationsnstBothAxleImbalance">
        <source>Both axles have an imbalance</source>
        <translation>Both axles have an imbalance</translation>
    </message>
    <message id="tuningRecommendationsnstLeftCornerImbalance">
        <source>The car has a left corner imbalance</source>
        <translation>The car has a left corner imbalance</translation>
    </message>
    <message id="tuningRecommendationsnstRightCornerImbalance">
        <source>The car has a right corner imbalance</source>
        <translation>The car has a right corner imbalance</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooLoose">
        <source>Rear differential too loose on acceleration</source>
        <translation>Rear differential too loose on acceleration</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooTight">
        <source>Rear differential too tight on acceleration</source>
        <translation>Rear differential too tight on acceleration</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooLoose">
        <source>Rear differential too loose on deceleration</source>
        <translation>Rear differential too loose on deceleration</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooTight">
        <source>Rear differential too tight on deceleration</source>
        <translation>Rear differential too tight on deceleration</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooSoft">
        <source>Front dampers are too soft</source>
        <translation>Front dampers are too soft</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooStiff">
        <source>Front dampers are too stiff</source>
        <translation>Front dampers are too stiff</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooSoft">
        <source>Rear dampers are too soft</source>
        <translation>Rear dampers are too soft</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooStiff">
        <source>Rear dampers are too stiff</source>
        <translation>Rear dampers are too stiff</translation>
    </message>
    <message id="tuningRecommendationsrakeFrontTooLow">
        <source>Front ride height is too low</source>
        <translation>Front ride height is too low</translation>
    </message>
    <message id="tuningRecommendationsrakeRearTooLow">
        <source>Rear ride height is too low</source>
        <translation>Rear ride height is too low</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceFrontLight">
        <source>Front downforce is insufficient</source>
        <translation>Front downforce is insufficient</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceRearLight">
        <source>Rear downforce is insufficient</source>
        <translation>Rear downforce is insufficient</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontBottomingOut">
        <source>Front Bottoming Out</source>
        <translation>Front Bottoming Out</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearBottomingOut">
        <source>Rear Bottoming Out</source>
        <translation>Rear Bottoming Out</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothBottomingOut">
        <source>Front and Rear Bottoming Out</source>
        <translation>Front and Rear Bottoming Out</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontToppingOut">
        <source>Front Topping Out</source>
        <translation>Front Topping Out</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearToppingOut">
        <source>Rear Topping Out</source>
        <translation>Rear Topping Out</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontChronicUnderuse">
        <source>Front Suspension Underused</source>
        <translation>Front Suspension Underused</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearChronicUnderuse">
        <source>Rear Suspension Underused</source>
        <translation>Rear Suspension Underused</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontAxleImbalance">
        <source>Front Axle Imbalance</source>
        <translation>Front Axle Imbalance</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearAxleImbalance">
        <source>Rear Axle Imbalance</source>
        <translation>Rear Axle Imbalance</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothAxleImbalance">
        <source>Front and Rear Axle Imbalance</source>
        <translation>Front and Rear Axle Imbalance</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftCornerImbalance">
        <source>Left Corner Imbalance</source>
        <translation>Left Corner Imbalance</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightCornerImbalance">
        <source>Right Corner Imbalance</source>
        <translation>Right Corner Imbalance</translation>
    </message>
    <message id="tuningRecommendationsFixCarGearing">
        <source>To Fix Gearing</source>
        <translation>To Fix Gearing</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetween">
        <source>Gear @fromGear-@toGear ratio is too long</source>
        <translation>Gear @fromGear-@toGear ratio is too long</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetween">
        <source>Gear @fromGear-@toGear ratio is too short</source>
        <translation>Gear @fromGear-@toGear ratio is too short</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUneven">
        <source>Uneven gear spacing detected</source>
        <translation>Uneven gear spacing detected</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLong">
        <source>Final drive is too long</source>
        <translation>Final drive is too long</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShort">
        <source>Final drive is too short</source>
        <translation>Final drive is too short</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUnevenSug">
        <source>Try to maintain consistent RPM drops between all gears (around @idealDrop%). Current setup has inconsistent acceleration across gears.</source>
        <translation>Try to maintain consistent RPM drops between all gears (around @idealDrop%). Current setup has inconsistent acceleration across gears.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLongSug">
        <source>Shorten the final drive ratio. Current setup is not utilizing the engine's full RPM range in top gear.</source>
        <translation>Shorten the final drive ratio. Current setup is not utilizing the engine's full RPM range in top gear.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShortSug">
        <source>Lengthen the final drive ratio. Current setup is hitting the rev limiter too early in top gear.</source>
        <translation>Lengthen the final drive ratio. Current setup is hitting the rev limiter too early in top gear.</translation>
    </message>
    <message id="tuningRecommendationsnstLeftWheelLift">
        <source>Left wheel lift detected</source>
        <translation>Left wheel lift detected</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftWheelLift">
        <source>Left Wheel Lift</source>
        <translation>Left Wheel Lift</translation>
    </message>
    <message id="tuningRecommendationsnstRightWheelLift">
        <source>Right wheel lift detected</source>
        <translation>Right wheel lift detected</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightWheelLift">
        <source>Right Wheel Lift</source>
        <translation>Right Wheel Lift</translation>
    </message>
    <message id="tuningRecommendationsGoodGearing">
        <source>Your car has a Good Gearing</source>
        <translation>Your car has a Good Gearing</translation>
    </message>
    <message id="tuningRecommendationsSeverity">
        <source>Severity</source>
        <translation>Severity</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetweenSug">
        <source>Lengthen the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the right)</source>
        <translation>Lengthen the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the right)</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetweenSug">
        <source>Shorten the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the left)</source>
        <translation>Shorten the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the left)</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooLoose">
        <source>The inside rear wheel spins up when you accelerate out of corners</source>
        <translation>The inside rear wheel spins up when you accelerate out of corners</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooTight">
        <source>The car pushes wide when you accelerate out of corners</source>
        <translation>The car pushes wide when you accelerate out of corners</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooLoose">
        <source>The rear feels nervous when you lift off or brake into corners</source>
        <translation>The rear feels nervous when you lift off or brake into corners</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooTight">
        <source>The car resists turning in when you lift off or brake</source>
        <translation>The car resists turning in when you lift off or brake</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooSoft">
        <source>The front moves too much over bumps and under braking</source>
        <translation>The front moves too much over bumps and under braking</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooStiff">
        <source>The front skips over bumps and loses grip</source>
        <translation>The front skips over bumps and loses grip</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooSoft">
        <source>The rear moves too much over bumps and under acceleration</source>
        <translation>The rear moves too much over bumps and under acceleration</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooStiff">
        <source>The rear skips over bumps and loses traction</source>
        <translation>The rear skips over bumps and loses traction</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeFrontTooLow">
        <source>The front of the car touches the ground</source>
        <translation>The front of the car touches the ground</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeRearTooLow">
        <source>The rear of the car touches the ground</source>
        <translation>The rear of the car touches the ground</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceFrontLight">
        <source>The front lacks grip in fast corners</source>
        <translation>The front lacks grip in fast corners</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceRearLight">
        <source>The rear lacks grip in fast corners</source>
        <translation>The rear lacks grip in fast corners</translation>
    </message>
</context>
<context>
    <name>Tuning advice entries</name>
    <message id="tuningSuggestionIncreaseRearDiffAccel">
        <source>Increase the rear differential acceleration</source>
        <translation>Increase the rear differential acceleration</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearRebound">
        <source>Increase the rear rebound stiffness</source>
        <translation>Increase the rear rebound stiffness</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Stiffen the rear anti-roll bar</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffAccel">
        <source>Increase the front differential acceleration</source>
        <translation>Increase the front differential acceleration</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontRebound">
        <source>Increase the front rebound stiffness</source>
        <translation>Increase the front rebound stiffness</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Stiffen the front anti-roll bar</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffAccel">
        <source>Decrease the rear differential acceleration</source>
        <translation>Decrease the rear differential acceleration</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearRebound">
        <source>Decrease the rear rebound stiffness</source>
        <translation>Decrease the rear rebound stiffness</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Soften the rear anti-roll bar</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffAccel">
        <source>Decrease the front differential acceleration</source>
        <translation>Decrease the front differential acceleration</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontRebound">
        <source>Decrease the front rebound stiffness</source>
        <translation>Decrease the front rebound stiffness</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Soften the front anti-roll bar</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearDiffDecel">
        <source>Increase the rear differential deceleration</source>
        <translation>Increase the rear differential deceleration</translation>
    </message>
    <message id="tuningSuggestionDecreaseBrakeBalance">
        <source>Move the brake balance towards the rear</source>
        <translation>Move the brake balance towards the rear</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffDecel">
        <source>Increase the front differential deceleration</source>
        <translation>Increase the front differential deceleration</translation>
    </message>
    <message id="tuningSuggestionIncreaseBrakeBalance">
        <source>Move the brake balance towards the front</source>
        <translation>Move the brake balance towards the front</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffDecel">
        <source>Decrease the rear differential deceleration</source>
        <translation>Decrease the rear differential deceleration</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffDecel">
        <source>Decrease the front differential deceleration</source>
        <translation>Decrease the front differential deceleration</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontBump">
        <source>Increase the front bump stiffness</source>
        <translation>Increase the front bump stiffness</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontSpring">
        <source>Stiffen the front springs</source>
        <translation>Stiffen the front springs</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontBump">
        <source>Decrease the front bump stiffness</source>
        <translation>Decrease the front bump stiffness</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontSpring">
        <source>Soften the front springs</source>
        <translation>Soften the front springs</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearBump">
        <source>Increase the rear bump stiffness</source>
        <translation>Increase the rear bump stiffness</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearSpring">
        <source>Stiffen the rear springs</source>
        <translation>Stiffen the rear springs</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearBump">
        <source>Decrease the rear bump stiffness</source>
        <translation>Decrease the rear bump stiffness</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearSpring">
        <source>Soften the rear springs</source>
        <translation>Soften the rear springs</translation>
    </message>
    <message id="tuningSuggestionRaiseFrontRideHeight">
        <source>Raise the front ride height</source>
        <translation>Raise the front ride height</translation>
    </message>
    <message id="tuningSuggestionLowerRearRideHeight">
        <source>Lower the rear ride height</source>
        <translation>Lower the rear ride height</translation>
    </message>
    <message id="tuningSuggestionReduceFrontDownforce">
        <source>Reduce the front downforce</source>
        <translation>Reduce the front downforce</translation>
    </message>
    <message id="tuningSuggestionRaiseRearRideHeight">
        <source>Raise the rear ride height</source>
        <translation>Raise the rear ride height</translation>
    </message>
    <message id="tuningSuggestionLowerFrontRideHeight">
        <source>Lower the front ride height</source>
        <translation>Lower the front ride height</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontAero">
        <source>Increase the front downforce</source>
        <translation>Increase the front downforce</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearAero">
        <source>Decrease the rear downforce</source>
        <translation>Decrease the rear downforce</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearAero">
        <source>Increase the rear downforce</source>
        <translation>Increase the rear downforce</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontAero">
        <source>Decrease the front downforce</source>
        <translation>Decrease the front downforce</translation>
    </message>
    <message id="understeerCornerEntryHigh1">
        <source>Increase the front downforce so the front bites on fast turn-in.</source>
        <translation>Increase the front downforce so the front bites on fast turn-in.</translation>
    </message>
    <message id="understeerCornerEntryHigh2">
        <source>Reduce the rear downforce a little to move the aero balance forward.</source>
        <translation>Reduce the rear downforce a little to move the aero balance forward.</translation>
    </message>
    <message id="understeerCornerEntryHigh3">
        <source>Soften the front anti-roll bar to give the front tires more grip on turn-in.</source>
        <translation>Soften the front anti-roll bar to give the front tires more grip on turn-in.</translation>
    </message>
    <message id="understeerCornerEntryHigh4">
        <source>Lower the front ride height to add front downforce at speed.</source>
        <translation>Lower the front ride height to add front downforce at speed.</translation>
    </message>
    <message id="understeerCornerEntryHigh5">
        <source>Soften the front springs so the front keeps its grip as the load builds.</source>
        <translation>Soften the front springs so the front keeps its grip as the load builds.</translation>
    </message>
    <message id="understeerCornerEntryHigh6">
        <source>Move the brake balance towards the rear to free the front on entry.</source>
        <translation>Move the brake balance towards the rear to free the front on entry.</translation>
    </message>
    <message id="understeerCornerEntryLow1">
        <source>Soften the front anti-roll bar to help the car rotate in slow corners.</source>
        <translation>Soften the front anti-roll bar to help the car rotate in slow corners.</translation>
    </message>
    <message id="understeerCornerEntryLow2">
        <source>Decrease the differential deceleration so the car turns in more freely.</source>
        <translation>Decrease the differential deceleration so the car turns in more freely.</translation>
    </message>
    <message id="understeerCornerEntryLow3">
        <source>Move the brake balance towards the rear to keep the front tires turning.</source>
        <translation>Move the brake balance towards the rear to keep the front tires turning.</translation>
    </message>
    <message id="understeerCornerEntryLow4">
        <source>Soften the front springs to put more load on the front tires.</source>
        <translation>Soften the front springs to put more load on the front tires.</translation>
    </message>
    <message id="understeerCornerEntryLow5">
        <source>Decrease the front rebound stiffness so the front settles quicker on turn-in.</source>
        <translation>Decrease the front rebound stiffness so the front settles quicker on turn-in.</translation>
    </message>
    <message id="understeerCornerEntryLow6">
        <source>Stiffen the rear anti-roll bar to help the rear rotate the car.</source>
        <translation>Stiffen the rear anti-roll bar to help the rear rotate the car.</translation>
    </message>
    <message id="understeerCornerMid1">
        <source>Soften the front anti-roll bar to add front grip in the middle of the corner.</source>
        <translation>Soften the front anti-roll bar to add front grip in the middle of the corner.</translation>
    </message>
    <message id="understeerCornerMid2">
        <source>Stiffen the rear anti-roll bar to balance the car at the apex.</source>
        <translation>Stiffen the rear anti-roll bar to balance the car at the apex.</translation>
    </message>
    <message id="understeerCornerMid3">
        <source>Soften the front springs to let the front tires work harder.</source>
        <translation>Soften the front springs to let the front tires work harder.</translation>
    </message>
    <message id="understeerCornerMid4">
        <source>Stiffen the rear springs to shift grip towards the front.</source>
        <translation>Stiffen the rear springs to shift grip towards the front.</translation>
    </message>
    <message id="understeerCornerMid5">
        <source>Increase the front downforce for more grip in fast corners.</source>
        <translation>Increase the front downforce for more grip in fast corners.</translation>
    </message>
    <message id="understeerCornerMid6">
        <source>Add a little negative camber at the front to use more of the tire.</source>
        <translation>Add a little negative camber at the front to use more of the tire.</translation>
    </message>
    <message id="understeerCornerMid7">
        <source>Lower the front tire pressure slightly for a larger contact patch.</source>
        <translation>Lower the front tire pressure slightly for a larger contact patch.</translation>
    </message>
    <message id="understeerCornerMidRoll1">
        <source>Stiffen the front anti-roll bar to control the body roll.</source>
        <translation>Stiffen the front anti-roll bar to control the body roll.</translation>
    </message>
    <message id="understeerCornerMidRoll2">
        <source>Stiffen the front springs so the car leans less in the corner.</source>
        <translation>Stiffen the front springs so the car leans less in the corner.</translation>
    </message>
    <message id="understeerCornerMidRoll3">
        <source>Increase the front bump stiffness to slow the roll of the car.</source>
        <translation>Increase the front bump stiffness to slow the roll of the car.</translation>
    </message>
    <message id="understeerCornerExit1">
        <source>Decrease the differential acceleration so the car turns on the throttle.</source>
        <translation>Decrease the differential acceleration so the car turns on the throttle.</translation>
    </message>
    <message id="understeerCornerExit2">
        <source>Soften the front anti-roll bar to keep front grip on exit.</source>
        <translation>Soften the front anti-roll bar to keep front grip on exit.</translation>
    </message>
    <message id="understeerCornerExit3">
        <source>Stiffen the rear springs so the rear squats less on acceleration.</source>
        <translation>Stiffen the rear springs so the rear squats less on acceleration.</translation>
    </message>
    <message id="understeerCornerExit4">
        <source>Decrease the rear rebound stiffness to keep the front loaded on exit.</source>
        <translation>Decrease the rear rebound stiffness to keep the front loaded on exit.</translation>
    </message>
    <message id="understeerCornerExit5">
        <source>Be gentler with the throttle until the car points to the exit.</source>
        <translation>Be gentler with the throttle until the car points to the exit.</translation>
    </message>
    <message id="oversteerCornerEntry1">
        <source>Move the brake balance towards the front to calm the rear under braking.</source>
        <translation>Move the brake balance towards the front to calm the rear under braking.</translation>
    </message>
    <message id="oversteerCornerEntry2">
        <source>Increase the differential deceleration to stabilise the rear on entry.</source>
        <translation>Increase the differential deceleration to stabilise the rear on entry.</translation>
    </message>
    <message id="oversteerCornerEntry3">
        <source>Soften the rear anti-roll bar so the rear keeps its grip on turn-in.</source>
        <translation>Soften the rear anti-roll bar so the rear keeps its grip on turn-in.</translation>
    </message>
    <message id="oversteerCornerEntry4">
        <source>Soften the rear springs to add rear grip when you brake.</source>
        <translation>Soften the rear springs to add rear grip when you brake.</translation>
    </message>
    <message id="oversteerCornerEntry5">
        <source>Increase the rear downforce for a more stable rear at high speed.</source>
        <translation>Increase the rear downforce for a more stable rear at high speed.</translation>
    </message>
    <message id="oversteerCornerEntry6">
        <source>Decrease the rear rebound stiffness so the rear stays planted as the weight moves forward.</source>
        <translation>Decrease the rear rebound stiffness so the rear stays planted as the weight moves forward.</translation>
    </message>
    <message id="oversteerCornerMidHigh1">
        <source>Increase the rear downforce for more rear grip in fast corners.</source>
        <translation>Increase the rear downforce for more rear grip in fast corners.</translation>
    </message>
    <message id="oversteerCornerMidHigh2">
        <source>Reduce the front downforce a little to move the aero balance back.</source>
        <translation>Reduce the front downforce a little to move the aero balance back.</translation>
    </message>
    <message id="oversteerCornerMidHigh3">
        <source>Soften the rear anti-roll bar to add rear grip at the apex.</source>
        <translation>Soften the rear anti-roll bar to add rear grip at the apex.</translation>
    </message>
    <message id="oversteerCornerMidHigh4">
        <source>Lower the rear ride height slightly to add rear downforce.</source>
        <translation>Lower the rear ride height slightly to add rear downforce.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll1">
        <source>Stiffen the rear springs to control the body roll.</source>
        <translation>Stiffen the rear springs to control the body roll.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll2">
        <source>Stiffen the front anti-roll bar to keep the car flatter.</source>
        <translation>Stiffen the front anti-roll bar to keep the car flatter.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll3">
        <source>Increase the rear bump stiffness to slow the roll of the car.</source>
        <translation>Increase the rear bump stiffness to slow the roll of the car.</translation>
    </message>
    <message id="oversteerCornerMidLow1">
        <source>Soften the rear anti-roll bar to add rear grip in slow corners.</source>
        <translation>Soften the rear anti-roll bar to add rear grip in slow corners.</translation>
    </message>
    <message id="oversteerCornerMidLow2">
        <source>Soften the rear springs so the rear tires keep their grip.</source>
        <translation>Soften the rear springs so the rear tires keep their grip.</translation>
    </message>
    <message id="oversteerCornerMidLow3">
        <source>Stiffen the front anti-roll bar to balance the car in the middle of the corner.</source>
        <translation>Stiffen the front anti-roll bar to balance the car in the middle of the corner.</translation>
    </message>
    <message id="oversteerCornerExit1">
        <source>Decrease the differential acceleration so the rear does not break away on the throttle.</source>
        <translation>Decrease the differential acceleration so the rear does not break away on the throttle.</translation>
    </message>
    <message id="oversteerCornerExit2">
        <source>Soften the rear springs for more traction on exit.</source>
        <translation>Soften the rear springs for more traction on exit.</translation>
    </message>
    <message id="oversteerCornerExit3">
        <source>Soften the rear anti-roll bar to keep the rear tires planted.</source>
        <translation>Soften the rear anti-roll bar to keep the rear tires planted.</translation>
    </message>
    <message id="oversteerCornerExit4">
        <source>Apply the throttle more progressively out of slow corners.</source>
        <translation>Apply the throttle more progressively out of slow corners.</translation>
    </message>
    <message id="nstFrontBottomingOut1">
        <source>Stiffen the front springs so the front stops hitting the bump stops.</source>
        <translation>Stiffen the front springs so the front stops hitting the bump stops.</translation>
    </message>
    <message id="nstFrontBottomingOut2">
        <source>Raise the front ride height to give the front suspension more travel.</source>
        <translation>Raise the front ride height to give the front suspension more travel.</translation>
    </message>
    <message id="nstFrontBottomingOut3">
        <source>Increase the front bump stiffness to slow the compression of the front.</source>
        <translation>Increase the front bump stiffness to slow the compression of the front.</translation>
    </message>
    <message id="nstRearBottomingOut1">
        <source>Stiffen the rear springs so the rear stops hitting the bump stops.</source>
        <translation>Stiffen the rear springs so the rear stops hitting the bump stops.</translation>
    </message>
    <message id="nstRearBottomingOut2">
        <source>Raise the rear ride height to give the rear suspension more travel.</source>
        <translation>Raise the rear ride height to give the rear suspension more travel.</translation>
    </message>
    <message id="nstRearBottomingOut3">
        <source>Increase the rear bump stiffness to slow the compression of the rear.</source>
        <translation>Increase the rear bump stiffness to slow the compression of the rear.</translation>
    </message>
    <message id="nstBothBottomingOut1">
        <source>Stiffen the springs at both ends of the car.</source>
        <translation>Stiffen the springs at both ends of the car.</translation>
    </message>
    <message id="nstBothBottomingOut2">
        <source>Raise the ride height at the front and at the rear.</source>
        <translation>Raise the ride height at the front and at the rear.</translation>
    </message>
    <message id="nstBothBottomingOut3">
        <source>Increase the bump stiffness at both ends of the car.</source>
        <translation>Increase the bump stiffness at both ends of the car.</translation>
    </message>
    <message id="nstFrontToppingOut1">
        <source>Soften the front springs so the front suspension stays in contact.</source>
        <translation>Soften the front springs so the front suspension stays in contact.</translation>
    </message>
    <message id="nstFrontToppingOut2">
        <source>Decrease the front rebound stiffness so the front wheels drop back quicker.</source>
        <translation>Decrease the front rebound stiffness so the front wheels drop back quicker.</translation>
    </message>
    <message id="nstFrontToppingOut3">
        <source>Lower the front ride height to keep the front suspension within its travel.</source>
        <translation>Lower the front ride height to keep the front suspension within its travel.</translation>
    </message>
    <message id="nstFrontToppingOut4">
        <source>Soften the front anti-roll bar so the inside front wheel can extend.</source>
        <translation>Soften the front anti-roll bar so the inside front wheel can extend.</translation>
    </message>
    <message id="nstFrontToppingOut5">
        <source>Avoid high kerbs that unload the front of the car.</source>
        <translation>Avoid high kerbs that unload the front of the car.</translation>
    </message>
    <message id="nstRearToppingOut1">
        <source>Soften the rear springs so the rear suspension stays in contact.</source>
        <translation>Soften the rear springs so the rear suspension stays in contact.</translation>
    </message>
    <message id="nstRearToppingOut2">
        <source>Decrease the rear rebound stiffness so the rear wheels drop back quicker.</source>
        <translation>Decrease the rear rebound stiffness so the rear wheels drop back quicker.</translation>
    </message>
    <message id="nstRearToppingOut3">
        <source>Lower the rear ride height to keep the rear suspension within its travel.</source>
        <translation>Lower the rear ride height to keep the rear suspension within its travel.</translation>
    </message>
    <message id="nstRearToppingOut4">
        <source>Soften the rear anti-roll bar so the inside rear wheel can extend.</source>
        <translation>Soften the rear anti-roll bar so the inside rear wheel can extend.</translation>
    </message>
    <message id="nstFrontChronicUnderuse1">
        <source>Soften the front springs to use more of the front suspension travel.</source>
        <translation>Soften the front springs to use more of the front suspension travel.</translation>
    </message>
    <message id="nstFrontChronicUnderuse2">
        <source>Decrease the front bump stiffness so the front can compress.</source>
        <translation>Decrease the front bump stiffness so the front can compress.</translation>
    </message>
    <message id="nstFrontChronicUnderuse3">
        <source>Soften the front anti-roll bar to let the front suspension work.</source>
        <translation>Soften the front anti-roll bar to let the front suspension work.</translation>
    </message>
    <message id="nstFrontChronicUnderuse4">
        <source>Lower the front ride height if the front never approaches its limits.</source>
        <translation>Lower the front ride height if the front never approaches its limits.</translation>
    </message>
    <message id="nstRearChronicUnderuse1">
        <source>Soften the rear springs to use more of the rear suspension travel.</source>
        <translation>Soften the rear springs to use more of the rear suspension travel.</translation>
    </message>
    <message id="nstRearChronicUnderuse2">
        <source>Decrease the rear bump stiffness so the rear can compress.</source>
        <translation>Decrease the rear bump stiffness so the rear can compress.</translation>
    </message>
    <message id="nstRearChronicUnderuse3">
        <source>Soften the rear anti-roll bar to let the rear suspension work.</source>
        <translation>Soften the rear anti-roll bar to let the rear suspension work.</translation>
    </message>
    <message id="nstRearChronicUnderuse4">
        <source>Lower the rear ride height if the rear never approaches its limits.</source>
        <translation>Lower the rear ride height if the rear never approaches its limits.</translation>
    </message>
    <message id="nstFrontAxleImbalance1">
        <source>The front wheels travel differently: check that the front setup is the same on both sides.</source>
        <translation>The front wheels travel differently: check that the front setup is the same on both sides.</translation>
    </message>
    <message id="nstFrontAxleImbalance2">
        <source>Stiffen the front anti-roll bar to even out the two front wheels.</source>
        <translation>Stiffen the front anti-roll bar to even out the two front wheels.</translation>
    </message>
    <message id="nstRearAxleImbalance1">
        <source>The rear wheels travel differently: check that the rear setup is the same on both sides.</source>
        <translation>The rear wheels travel differently: check that the rear setup is the same on both sides.</translation>
    </message>
    <message id="nstRearAxleImbalance2">
        <source>Stiffen the rear anti-roll bar to even out the two rear wheels.</source>
        <translation>Stiffen the rear anti-roll bar to even out the two rear wheels.</translation>
    </message>
    <message id="nstBothAxleImbalance1">
        <source>Both axles travel unevenly: check that the setup is the same on both sides.</source>
        <translation>Both axles travel unevenly: check that the setup is the same on both sides.</translation>
    </message>
    <message id="nstBothAxleImbalance2">
        <source>Stiffen both anti-roll bars to even out the wheels of each axle.</source>
        <translation>Stiffen both anti-roll bars to even out the wheels of each axle.</translation>
    </message>
    <message id="nstLeftWheelLift1">
        <source>The left wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>The left wheels lift off the ground: soften the anti-roll bars.</translation>
    </message>
    <message id="nstLeftWheelLift2">
        <source>Soften the springs so the left wheels stay on the ground.</source>
        <translation>Soften the springs so the left wheels stay on the ground.</translation>
    </message>
    <message id="nstLeftWheelLift3">
        <source>Decrease the rebound stiffness so the left wheels drop back quicker.</source>
        <translation>Decrease the rebound stiffness so the left wheels drop back quicker.</translation>
    </message>
    <message id="nstLeftWheelLift4">
        <source>Avoid the kerbs on the left that lift the car.</source>
        <translation>Avoid the kerbs on the left that lift the car.</translation>
    </message>
    <message id="nstRightWheelLift1">
        <source>The right wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>The right wheels lift off the ground: soften the anti-roll bars.</translation>
    </message>
    <message id="nstRightWheelLift2">
        <source>Soften the springs so the right wheels stay on the ground.</source>
        <translation>Soften the springs so the right wheels stay on the ground.</translation>
    </message>
    <message id="nstRightWheelLift3">
        <source>Decrease the rebound stiffness so the right wheels drop back quicker.</source>
        <translation>Decrease the rebound stiffness so the right wheels drop back quicker.</translation>
    </message>
    <message id="nstRightWheelLift4">
        <source>Avoid the kerbs on the right that lift the car.</source>
        <translation>Avoid the kerbs on the right that lift the car.</translation>
    </message>
    <message id="nstFrontAxleImbalance3">
        <source>Soften the front springs to help both front wheels follow the road.</source>
        <translation>Soften the front springs to help both front wheels follow the road.</translation>
    </message>
    <message id="nstFrontAxleImbalance4">
        <source>Decrease the front bump stiffness to absorb bumps on one side.</source>
        <translation>Decrease the front bump stiffness to absorb bumps on one side.</translation>
    </message>
    <message id="nstFrontAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</translation>
    </message>
    <message id="nstRearAxleImbalance3">
        <source>Soften the rear springs to help both rear wheels follow the road.</source>
        <translation>Soften the rear springs to help both rear wheels follow the road.</translation>
    </message>
    <message id="nstRearAxleImbalance4">
        <source>Decrease the rear bump stiffness to absorb bumps on one side.</source>
        <translation>Decrease the rear bump stiffness to absorb bumps on one side.</translation>
    </message>
    <message id="nstRearAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</translation>
    </message>
    <message id="nstLeftCornerImbalance1">
        <source>The left side works harder than the right: check the setup of each side.</source>
        <translation>The left side works harder than the right: check the setup of each side.</translation>
    </message>
    <message id="nstLeftCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Stiffen the anti-roll bars to share the load between both sides.</translation>
    </message>
    <message id="nstLeftCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in right-hand corners.</source>
        <translation>Stiffen the springs slightly to reduce the roll in right-hand corners.</translation>
    </message>
    <message id="nstLeftCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the left.</source>
        <translation>Increase the bump stiffness to slow the weight transfer to the left.</translation>
    </message>
    <message id="nstLeftCornerImbalance5">
        <source>Tracks with many right-hand corners load the left side more; a small imbalance is normal.</source>
        <translation>Tracks with many right-hand corners load the left side more; a small imbalance is normal.</translation>
    </message>
    <message id="nstRightCornerImbalance1">
        <source>The right side works harder than the left: check the setup of each side.</source>
        <translation>The right side works harder than the left: check the setup of each side.</translation>
    </message>
    <message id="nstRightCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Stiffen the anti-roll bars to share the load between both sides.</translation>
    </message>
    <message id="nstRightCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in left-hand corners.</source>
        <translation>Stiffen the springs slightly to reduce the roll in left-hand corners.</translation>
    </message>
    <message id="nstRightCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the right.</source>
        <translation>Increase the bump stiffness to slow the weight transfer to the right.</translation>
    </message>
    <message id="nstRightCornerImbalance5">
        <source>Tracks with many left-hand corners load the right side more; a small imbalance is normal.</source>
        <translation>Tracks with many left-hand corners load the right side more; a small imbalance is normal.</translation>
    </message>
    <message id="coldTires1">
        <source>Lower the tire pressures so the tires build more heat.</source>
        <translation>Lower the tire pressures so the tires build more heat.</translation>
    </message>
    <message id="coldTires2">
        <source>Add a little negative camber to work the tires harder.</source>
        <translation>Add a little negative camber to work the tires harder.</translation>
    </message>
    <message id="overheatedTires1">
        <source>Raise the tire pressures to keep the tires from overheating.</source>
        <translation>Raise the tire pressures to keep the tires from overheating.</translation>
    </message>
    <message id="overheatedTires2">
        <source>Reduce the negative camber and drive more smoothly to save the tires.</source>
        <translation>Reduce the negative camber and drive more smoothly to save the tires.</translation>
    </message>
</context>
<context>
    <name>Tuning tips and other tuning texts</name>
    <message id="tuningTipDiffAccelTooLoose">
        <source>Differential too loose on acceleration</source>
        <translation>Differential too loose on acceleration</translation>
    </message>
    <message id="tuningTipDiffAccelTooTight">
        <source>Differential too tight on acceleration</source>
        <translation>Differential too tight on acceleration</translation>
    </message>
    <message id="tuningTipDiffDecelTooLoose">
        <source>Differential too loose on deceleration</source>
        <translation>Differential too loose on deceleration</translation>
    </message>
    <message id="tuningTipDiffDecelTooTight">
        <source>Differential too tight on deceleration</source>
        <translation>Differential too tight on deceleration</translation>
    </message>
    <message id="tuningTipDamperFrontTooSoft">
        <source>Front dampers too soft</source>
        <translation>Front dampers too soft</translation>
    </message>
    <message id="tuningTipDamperRearTooSoft">
        <source>Rear dampers too soft</source>
        <translation>Rear dampers too soft</translation>
    </message>
    <message id="tuningTipDamperFrontTooStiff">
        <source>Front dampers too stiff</source>
        <translation>Front dampers too stiff</translation>
    </message>
    <message id="tuningTipDamperRearTooStiff">
        <source>Rear dampers too stiff</source>
        <translation>Rear dampers too stiff</translation>
    </message>
    <message id="tuningTipRakeFrontTooLow">
        <source>Front ride height too low</source>
        <translation>Front ride height too low</translation>
    </message>
    <message id="tuningTipRakeRearTooLow">
        <source>Rear ride height too low</source>
        <translation>Rear ride height too low</translation>
    </message>
    <message id="tuningTipAeroBalanceFrontLight">
        <source>Not enough front downforce</source>
        <translation>Not enough front downforce</translation>
    </message>
    <message id="tuningTipAeroBalanceRearLight">
        <source>Not enough rear downforce</source>
        <translation>Not enough rear downforce</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooLoose">
        <source>Increase the acceleration setting of the differential</source>
        <translation>Increase the acceleration setting of the differential</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooTight">
        <source>Decrease the acceleration setting of the differential</source>
        <translation>Decrease the acceleration setting of the differential</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooLoose">
        <source>Increase the deceleration setting of the differential</source>
        <translation>Increase the deceleration setting of the differential</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooTight">
        <source>Decrease the deceleration setting of the differential</source>
        <translation>Decrease the deceleration setting of the differential</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooSoft">
        <source>Increase the front bump and rebound stiffness</source>
        <translation>Increase the front bump and rebound stiffness</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooStiff">
        <source>Decrease the front bump and rebound stiffness</source>
        <translation>Decrease the front bump and rebound stiffness</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooSoft">
        <source>Increase the rear bump and rebound stiffness</source>
        <translation>Increase the rear bump and rebound stiffness</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooStiff">
        <source>Decrease the rear bump and rebound stiffness</source>
        <translation>Decrease the rear bump and rebound stiffness</translation>
    </message>
    <message id="tuningTipSubtitleRakeFrontTooLow">
        <source>Raise the front ride height</source>
        <translation>Raise the front ride height</translation>
    </message>
    <message id="tuningTipSubtitleRakeRearTooLow">
        <source>Raise the rear ride height</source>
        <translation>Raise the rear ride height</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceFrontLight">
        <source>Add front downforce or remove rear downforce</source>
        <translation>Add front downforce or remove rear downforce</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceRearLight">
        <source>Add rear downforce or remove front downforce</source>
        <translation>Add rear downforce or remove front downforce</translation>
    </message>
    <message id="tuningIssueDetectedOneTime">
        <source>(Detected once)</source>
        <translation>(Detected once)</translation>
    </message>
    <message id="tuningIssueDetectedTimes">
        <source>(Detected @times times)</source>
        <translation>(Detected @times times)</translation>
    </message>
</context>
<context>
    <name>Dyno insights</name>
    <message id="dynoInsightsTitle">
        <source>Dyno &amp; Tuning Insights</source>
        <translation>Dyno &amp; Tuning Insights</translation>
    </message>
    <message id="dynoInsightsNote">
        <source>For a more complete graph, please record a session with a single lap, accelerating from 0 to maximum RPM in 4th gear. This will provide more accurate power and torque curves.</source>
        <translation>For a more complete graph, please record a session with a single lap, accelerating from 0 to maximum RPM in 4th gear. This will provide more accurate power and torque curves.</translation>
    </message>
    <message id="dynoInsightsDynoChartName">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="dynoInsightsChartAxisName">
        <source>Engine RPM (RPM x 1000)</source>
        <translation>Engine RPM (RPM x 1000)</translation>
    </message>
    <message id="dynoInsightsChartPower">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="dynoInsightsChartTorque">
        <source>Torque</source>
        <translation>Torque</translation>
    </message>
    <message id="dynoInsightsRpmAxisThousands">
        <source>RPM (x1000)</source>
        <translation>RPM (x1000)</translation>
    </message>
    <message id="dynoInsightsRpmUnit">
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message id="dynoInsightsHpUnit">
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message id="dynoInsightsGUnit">
        <source>G</source>
        <translation>G</translation>
    </message>
    <message id="dynoInsightsTabSetup">
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message id="dynoInsightsPowerbandWidth">
        <source>Powerband Width</source>
        <translation>Powerband Width</translation>
    </message>
    <message id="dynoInsightsPowerbandWidthSub">
        <source>Usable RPM range between drop and upshift targets.</source>
        <translation>Usable RPM range between drop and upshift targets.</translation>
    </message>
    <message id="dynoInsightsPeakRPM">
        <source>Peak RPM</source>
        <translation>Peak RPM</translation>
    </message>
    <message id="dynoInsightsMaxRPM">
        <source>Max RPM</source>
        <translation>Max RPM</translation>
    </message>
    <message id="dynoInsightsMaxRPMSubtitle">
        <source>The car's maximum RPM</source>
        <translation>The car's maximum RPM</translation>
    </message>
    <message id="dynoInsightsAvgPower">
        <source>Avg Power</source>
        <translation>Avg Power</translation>
    </message>
    <message id="dynoInsightsAvgPowerSubtitle">
        <source>Average power output of your car throughout the session</source>
        <translation>Average power output of your car throughout the session</translation>
    </message>
    <message id="dynoInsightsAvgTorque">
        <source>Avg Torque</source>
        <translation>Avg Torque</translation>
    </message>
    <message id="dynoInsightsAvgTorqueSubtitle">
        <source>Average torque produced by your car during the session</source>
        <translation>Average torque produced by your car during the session</translation>
    </message>
    <message id="dynoInsightsMaxSpeed">
        <source>Max Speed</source>
        <translation>Max Speed</translation>
    </message>
    <message id="dynoInsightsptimalRPMDrop">
        <source>Optimal RPM Drop</source>
        <translation>Optimal RPM Drop</translation>
    </message>
    <message id="dynoInsightsptimalRPMDropSub">
        <source>Drop to this RPM after shifting to stay in the power band</source>
        <translation>Drop to this RPM after shifting to stay in the power band</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPM">
        <source>Optimal Shift RPM</source>
        <translation>Optimal Shift RPM</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPMSub">
        <source>Shift at this RPM to maximize power output and acceleration</source>
        <translation>Shift at this RPM to maximize power output and acceleration</translation>
    </message>
    <message id="dynoInsightsSuspensionsTitle">
        <source>Suspension Analysis</source>
        <translation>Suspension Analysis</translation>
    </message>
    <message id="dynoInsightsMaxLateralG">
        <source>Max Lateral G-force</source>
        <translation>Max Lateral G-force</translation>
    </message>
    <message id="dynoInsightsWheelLock">
        <source>Wheel locks</source>
        <translation>Wheel locks</translation>
    </message>
    <message id="dynoInsightsWheelLockSub">
        <source>Total wheel lockups detected</source>
        <translation>Total wheel lockups detected</translation>
    </message>
    <message id="dynoInsightsNote2">
        <source>You do not need to resolve every detected issue—whether you make adjustments depends on how comfortable you feel with your car setup. The severity of each detected problem is based on how frequently it was detected.</source>
        <translation>You do not need to resolve every detected issue—whether you make adjustments depends on how comfortable you feel with your car setup. The severity of each detected problem is based on how frequently it was detected.</translation>
    </message>
    <message id="dynoInsightsDyno">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="dynoInsightsSuspensions">
        <source>Suspensions</source>
        <translation>Suspensions</translation>
    </message>
    <message id="dynoInsightsSetupSuggestions">
        <source>Setup Suggestions</source>
        <translation>Setup Suggestions</translation>
    </message>
    <message id="dynoInsightsGearing">
        <source>Gearing</source>
        <translation>Gearing</translation>
    </message>
    <message id="dynoInsightsRedline">
        <source>Redline</source>
        <translation>Redline</translation>
    </message>
    <message id="dynoInsightsGearRatio">
        <source>Gear ratio</source>
        <translation>Gear ratio</translation>
    </message>
    <message id="dynoInsightsRedlineSub">
        <source>Max RPM reached during the session</source>
        <translation>Max RPM reached during the session</translation>
    </message>
    <message id="dynoInsightsNotePMR">
        <source>Project Motor Racing sends no engine power data, so the dyno curves are estimated from your acceleration.</source>
        <translation>Project Motor Racing sends no engine power data, so the dyno curves are estimated from your acceleration.</translation>
    </message>
</context>
<context>
    <name>Shift profiles</name>
    <message id="editShiftProfileName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="editShiftProfileNameValidator">
        <source>Please enter a name</source>
        <translation>Please enter a name</translation>
    </message>
    <message id="editShiftProfileCarSettings">
        <source>Car Settings</source>
        <translation>Car Settings</translation>
    </message>
    <message id="editShiftProfileCarMaxRpm">
        <source>Car Max RPM</source>
        <translation>Car Max RPM</translation>
    </message>
    <message id="editShiftProfileRedline">
        <source>Car Redline</source>
        <translation>Car Redline</translation>
    </message>
    <message id="editShiftProfileOptimalShift">
        <source>Optimal RPM for Gear Shifting</source>
        <translation>Optimal RPM for Gear Shifting</translation>
    </message>
    <message id="editShiftProfileSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="editShiftProfileVehicle">
        <source>Vehicle (Optional)</source>
        <translation>Vehicle (Optional)</translation>
    </message>
    <message id="editShiftProfileVehicleGeneral">
        <source>Select Vehicle (General)</source>
        <translation>Select Vehicle (General)</translation>
    </message>
    <message id="editShiftProfileGearRpm">
        <source>Custom RPM by Gear (Optional)</source>
        <translation>Custom RPM by Gear (Optional)</translation>
    </message>
    <message id="editShiftProfileGearNumber">
        <source>Gear @number</source>
        <translation>Gear @number</translation>
    </message>
    <message id="editShiftProfileNotConfigured">
        <source>Not Configured</source>
        <translation>Not Configured</translation>
    </message>
    <message id="editShiftProfileSelectVehicle">
        <source>Select vehicle</source>
        <translation>Select vehicle</translation>
    </message>
    <message id="editShiftProfileCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="editShiftProfileGeneral">
        <source>General (All Vehicles)</source>
        <translation>General (All Vehicles)</translation>
    </message>
    <message id="editShiftProfileUnknownVehicle">
        <source>Unknown vehicle</source>
        <translation>Unknown vehicle</translation>
    </message>
</context>
<context>
    <name>F1 setup advice</name>
    <message id="f1SetupTitle">
        <source>F1 Setup Suggestions</source>
        <translation>F1 Setup Suggestions</translation>
    </message>
    <message id="f1SetupOptimizedHeading">
        <source>Optimized configuration</source>
        <translation>Optimized configuration</translation>
    </message>
    <message id="f1SetupNotesHeading">
        <source>Engineer notes</source>
        <translation>Engineer notes</translation>
    </message>
    <message id="f1SetupMissingSetup">
        <source>No car setup packets were captured for this run. Recommendations rely on telemetry heuristics. @button</source>
        <translation>No car setup packets were captured for this run. Recommendations rely on telemetry heuristics. @button</translation>
    </message>
    <message id="f1SetupRecordPrompt">
        <source>Record a fresh lap to refine the baseline.</source>
        <translation>Record a fresh lap to refine the baseline.</translation>
    </message>
    <message id="f1SetupErrorTitle">
        <source>Could not analyse telemetry</source>
        <translation>Could not analyse telemetry</translation>
    </message>
    <message id="f1SetupErrorMessage">
        <source>Please try again after recording a new session.</source>
        <translation>Please try again after recording a new session.</translation>
    </message>
    <message id="f1SetupCurrentLabel">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="f1SetupDeltaLabel">
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message id="f1SetupNoData">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="f1SetupMetricTopSpeed">
        <source>Avg top speed</source>
        <translation>Avg top speed</translation>
    </message>
    <message id="f1SetupMetricThrottle">
        <source>Full throttle</source>
        <translation>Full throttle</translation>
    </message>
    <message id="f1SetupMetricBrake">
        <source>Full brake</source>
        <translation>Full brake</translation>
    </message>
    <message id="f1SetupMetricWear">
        <source>Tyre wear (F/R)</source>
        <translation>Tyre wear (F/R)</translation>
    </message>
    <message id="f1SetupMetricLaps">
        <source>Laps used</source>
        <translation>Laps used</translation>
    </message>
    <message id="f1SetupAnalyzingTelemetry">
        <source>Analyzing telemetry…</source>
        <translation>Analyzing telemetry…</translation>
    </message>
    <message id="f1SetupFieldFrontWingAero">
        <source>Front aero wing</source>
        <translation>Front aero wing</translation>
    </message>
    <message id="f1SetupFieldRearWingAero">
        <source>Rear aero wing</source>
        <translation>Rear aero wing</translation>
    </message>
    <message id="f1SetupFieldOnThrottleDiff">
        <source>Diff on throttle</source>
        <translation>Diff on throttle</translation>
    </message>
    <message id="f1SetupFieldOffThrottleDiff">
        <source>Diff off throttle</source>
        <translation>Diff off throttle</translation>
    </message>
    <message id="f1SetupFieldFrontCamber">
        <source>Front camber</source>
        <translation>Front camber</translation>
    </message>
    <message id="f1SetupFieldRearCamber">
        <source>Rear camber</source>
        <translation>Rear camber</translation>
    </message>
    <message id="f1SetupFieldFrontToe">
        <source>Front toe</source>
        <translation>Front toe</translation>
    </message>
    <message id="f1SetupFieldRearToe">
        <source>Rear toe</source>
        <translation>Rear toe</translation>
    </message>
    <message id="f1SetupFieldFrontSuspension">
        <source>Front suspension</source>
        <translation>Front suspension</translation>
    </message>
    <message id="f1SetupFieldRearSuspension">
        <source>Rear suspension</source>
        <translation>Rear suspension</translation>
    </message>
    <message id="f1SetupFieldFrontAntiRollBar">
        <source>Front anti-roll bar</source>
        <translation>Front anti-roll bar</translation>
    </message>
    <message id="f1SetupFieldRearAntiRollBar">
        <source>Rear anti-roll bar</source>
        <translation>Rear anti-roll bar</translation>
    </message>
    <message id="f1SetupFieldFrontRideHeight">
        <source>Front ride height</source>
        <translation>Front ride height</translation>
    </message>
    <message id="f1SetupFieldRearRideHeight">
        <source>Rear ride height</source>
        <translation>Rear ride height</translation>
    </message>
    <message id="f1SetupFieldBrakePressure">
        <source>Brake pressure</source>
        <translation>Brake pressure</translation>
    </message>
    <message id="f1SetupFieldBrakeBias">
        <source>Brake bias</source>
        <translation>Brake bias</translation>
    </message>
    <message id="f1SetupFieldFrontLeftTyrePressure">
        <source>Front-left tyre pressure</source>
        <translation>Front-left tyre pressure</translation>
    </message>
    <message id="f1SetupFieldFrontRightTyrePressure">
        <source>Front-right tyre pressure</source>
        <translation>Front-right tyre pressure</translation>
    </message>
    <message id="f1SetupFieldRearLeftTyrePressure">
        <source>Rear-left tyre pressure</source>
        <translation>Rear-left tyre pressure</translation>
    </message>
    <message id="f1SetupFieldRearRightTyrePressure">
        <source>Rear-right tyre pressure</source>
        <translation>Rear-right tyre pressure</translation>
    </message>
    <message id="f1SetupGroupAero">
        <source>Aerodynamics</source>
        <translation>Aerodynamics</translation>
    </message>
    <message id="f1SetupGroupDifferential">
        <source>Differential</source>
        <translation>Differential</translation>
    </message>
    <message id="f1SetupGroupSuspension">
        <source>Suspension</source>
        <translation>Suspension</translation>
    </message>
    <message id="f1SetupGroupGeometry">
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message id="f1SetupGroupRideHeight">
        <source>Ride height</source>
        <translation>Ride height</translation>
    </message>
    <message id="f1SetupGroupBrakes">
        <source>Brakes</source>
        <translation>Brakes</translation>
    </message>
    <message id="f1SetupGroupTyres">
        <source>Tyre pressures</source>
        <translation>Tyre pressures</translation>
    </message>
    <message id="f1SetupGroupOther">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="f1SetupCategoryHighDownforce">
        <source>High downforce</source>
        <translation>High downforce</translation>
    </message>
    <message id="f1SetupCategoryBalanced">
        <source>Balanced grip</source>
        <translation>Balanced grip</translation>
    </message>
    <message id="f1SetupCategoryLowDownforce">
        <source>Low downforce</source>
        <translation>Low downforce</translation>
    </message>
    <message id="f1SetupCategoryUltraLowDrag">
        <source>Ultra low drag</source>
        <translation>Ultra low drag</translation>
    </message>
    <message id="f1CurrentSetupTitle">
        <source>Current Setup</source>
        <translation>Current Setup</translation>
    </message>
    <message id="f1CurrentSetupViewSuggestions">
        <source>View optimization suggestions</source>
        <translation>View optimization suggestions</translation>
    </message>
    <message id="f1CurrentSetupNoSetup">
        <source>No setup information found for this session.</source>
        <translation>No setup information found for this session.</translation>
    </message>
</context>
<context>
    <name>Project Motor Racing tuning</name>
    <message id="pmrHandlingAnalysis">
        <source>Handling Analysis</source>
        <translation>Handling Analysis</translation>
    </message>
    <message id="pmrBalanceNeutral">
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message id="pmrBalanceUndersteer">
        <source>Understeer</source>
        <translation>Understeer</translation>
    </message>
    <message id="pmrBalanceOversteer">
        <source>Oversteer</source>
        <translation>Oversteer</translation>
    </message>
    <message id="pmrBalanceNeutralDesc">
        <source>The car is well balanced between the front and the rear.</source>
        <translation>The car is well balanced between the front and the rear.</translation>
    </message>
    <message id="pmrBalanceUndersteerDesc">
        <source>The front of the car loses grip before the rear.</source>
        <translation>The front of the car loses grip before the rear.</translation>
    </message>
    <message id="pmrBalanceOversteerDesc">
        <source>The rear of the car loses grip before the front.</source>
        <translation>The rear of the car loses grip before the front.</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooFront">
        <source>Brake bias too far forward</source>
        <translation>Brake bias too far forward</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooRear">
        <source>Brake bias too far back</source>
        <translation>Brake bias too far back</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooLow">
        <source>ABS level too low</source>
        <translation>ABS level too low</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooHigh">
        <source>ABS level too high</source>
        <translation>ABS level too high</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooLow">
        <source>Traction control too low</source>
        <translation>Traction control too low</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooHigh">
        <source>Traction control too high</source>
        <translation>Traction control too high</translation>
    </message>
    <message id="pmrTuningTipFrontPressureLow">
        <source>Front tire pressure too low</source>
        <translation>Front tire pressure too low</translation>
    </message>
    <message id="pmrTuningTipFrontPressureHigh">
        <source>Front tire pressure too high</source>
        <translation>Front tire pressure too high</translation>
    </message>
    <message id="pmrTuningTipRearPressureLow">
        <source>Rear tire pressure too low</source>
        <translation>Rear tire pressure too low</translation>
    </message>
    <message id="pmrTuningTipRearPressureHigh">
        <source>Rear tire pressure too high</source>
        <translation>Rear tire pressure too high</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooStiff">
        <source>Front anti-roll bar too stiff</source>
        <translation>Front anti-roll bar too stiff</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooSoft">
        <source>Front anti-roll bar too soft</source>
        <translation>Front anti-roll bar too soft</translation>
    </message>
    <message id="pmrTuningTipRearArbTooStiff">
        <source>Rear anti-roll bar too stiff</source>
        <translation>Rear anti-roll bar too stiff</translation>
    </message>
    <message id="pmrTuningTipRearArbTooSoft">
        <source>Rear anti-roll bar too soft</source>
        <translation>Rear anti-roll bar too soft</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooLow">
        <source>Regeneration limit too low</source>
        <translation>Regeneration limit too low</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooHigh">
        <source>Regeneration limit too high</source>
        <translation>Regeneration limit too high</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooLow">
        <source>Deployment limit too low</source>
        <translation>Deployment limit too low</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooHigh">
        <source>Deployment limit too high</source>
        <translation>Deployment limit too high</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempCold">
        <source>Front tires too cold</source>
        <translation>Front tires too cold</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempHot">
        <source>Front tires too hot</source>
        <translation>Front tires too hot</translation>
    </message>
    <message id="pmrTuningTipRearTireTempCold">
        <source>Rear tires too cold</source>
        <translation>Rear tires too cold</translation>
    </message>
    <message id="pmrTuningTipRearTireTempHot">
        <source>Rear tires too hot</source>
        <translation>Rear tires too hot</translation>
    </message>
    <message id="pmrSuggestionIncreaseBrakeBias">
        <source>Move the brake bias forward</source>
        <translation>Move the brake bias forward</translation>
    </message>
    <message id="pmrSuggestionDecreaseBrakeBias">
        <source>Move the brake bias back</source>
        <translation>Move the brake bias back</translation>
    </message>
    <message id="pmrSuggestionIncreaseAbs">
        <source>Increase the ABS level</source>
        <translation>Increase the ABS level</translation>
    </message>
    <message id="pmrSuggestionDecreaseAbs">
        <source>Decrease the ABS level</source>
        <translation>Decrease the ABS level</translation>
    </message>
    <message id="pmrSuggestionIncreaseTcs">
        <source>Increase the traction control</source>
        <translation>Increase the traction control</translation>
    </message>
    <message id="pmrSuggestionDecreaseTcs">
        <source>Decrease the traction control</source>
        <translation>Decrease the traction control</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontPressure">
        <source>Increase the front tire pressure</source>
        <translation>Increase the front tire pressure</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontPressure">
        <source>Decrease the front tire pressure</source>
        <translation>Decrease the front tire pressure</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearPressure">
        <source>Increase the rear tire pressure</source>
        <translation>Increase the rear tire pressure</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearPressure">
        <source>Decrease the rear tire pressure</source>
        <translation>Decrease the rear tire pressure</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Stiffen the front anti-roll bar</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Soften the front anti-roll bar</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Stiffen the rear anti-roll bar</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Soften the rear anti-roll bar</translation>
    </message>
    <message id="pmrSuggestionIncreaseRegenLimit">
        <source>Increase the regeneration limit</source>
        <translation>Increase the regeneration limit</translation>
    </message>
    <message id="pmrSuggestionDecreaseRegenLimit">
        <source>Decrease the regeneration limit</source>
        <translation>Decrease the regeneration limit</translation>
    </message>
    <message id="pmrSuggestionIncreaseDeployLimit">
        <source>Increase the deployment limit</source>
        <translation>Increase the deployment limit</translation>
    </message>
    <message id="pmrSuggestionDecreaseDeployLimit">
        <source>Decrease the deployment limit</source>
        <translation>Decrease the deployment limit</translation>
    </message>
</context>
<context>
    <name>Race strategy</name>
    <message id="strategySetup">
        <source>Strategy Setup</source>
        <translation>Strategy Setup</translation>
    </message>
    <message id="strategyApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="strategyNotAvailable">
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message id="strategyF1ForzaOnly">
        <source>F1/Forza only</source>
        <translation>F1/Forza only</translation>
    </message>
    <message id="strategyRaceTypeLaps">
        <source>Circuit Race</source>
        <translation>Circuit Race</translation>
    </message>
    <message id="strategyRaceTypeTimed">
        <source>Timed Race</source>
        <translation>Timed Race</translation>
    </message>
    <message id="strategyRaceStyleBalanced">
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message id="strategyRaceStyleAggressive">
        <source>Aggressive</source>
        <translation>Aggressive</translation>
    </message>
    <message id="strategyRaceStyleConservative">
        <source>Conservative</source>
        <translation>Conservative</translation>
    </message>
    <message id="strategyTitle">
        <source>Race Strategy</source>
        <translation>Race Strategy</translation>
    </message>
    <message id="strategySubtitle">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="strategyRaceType">
        <source>Type of race</source>
        <translation>Type of race</translation>
    </message>
    <message id="strategyRaceLength">
        <source>Duration of the race</source>
        <translation>Duration of the race</translation>
    </message>
    <message id="strategyNullRaceLaps">
        <source>Select a quantity</source>
        <translation>Select a quantity</translation>
    </message>
    <message id="strategyRaceLaps">
        <source>@numberOfRaceLaps laps</source>
        <translation>@numberOfRaceLaps laps</translation>
    </message>
    <message id="strategyLaps">
        <source>@laps laps</source>
        <translation>@laps laps</translation>
    </message>
    <message id="strategyPitStopsTitle">
        <source>Mandatory Pit Stops</source>
        <translation>Mandatory Pit Stops</translation>
    </message>
    <message id="strategyPitStopsNull">
        <source>Select pit stops</source>
        <translation>Select pit stops</translation>
    </message>
    <message id="strategyPitStops">
        <source>@pitstops Pit stops</source>
        <translation>@pitstops Pit stops</translation>
    </message>
    <message id="strategyNoPitStops">
        <source>No mandatory stops</source>
        <translation>No mandatory stops</translation>
    </message>
    <message id="strategyRaceLengthFormat">
        <source>@hours hours and @minutes minutes</source>
        <translation>@hours hours and @minutes minutes</translation>
    </message>
    <message id="strategyTireDegMultiplier">
        <source>Tire degradation</source>
        <translation>Tire degradation</translation>
    </message>
    <message id="strategyTireDegSameAsPractice">
        <source>Same as practice</source>
        <translation>Same as practice</translation>
    </message>
    <message id="strategyPracticeSession">
        <source>Practice session</source>
        <translation>Practice session</translation>
    </message>
    <message id="strategySelectSession">
        <source>Select a session</source>
        <translation>Select a session</translation>
    </message>
    <message id="strategyStartingPositionTitle">
        <source>Starting position</source>
        <translation>Starting position</translation>
    </message>
    <message id="strategyStartingPositionSub">
        <source>Select your starting grid position</source>
        <translation>Select your starting grid position</translation>
    </message>
    <message id="strategyStartingPositionValue">
        <source>P@position</source>
        <translation>P@position</translation>
    </message>
    <message id="strategyRaceStyle">
        <source>Race style</source>
        <translation>Race style</translation>
    </message>
    <message id="strategyHint1">
        <source>Record a practice session, of at least 3 laps or more, using </source>
        <translation>Record a practice session, of at least 3 laps or more, using </translation>
    </message>
    <message id="strategyHint2">
        <source>Record Telemetry</source>
        <translation>Record Telemetry</translation>
    </message>
    <message id="strategyHint3">
        <source> under similar conditions to the race you wish to plan.</source>
        <translation> under similar conditions to the race you wish to plan.</translation>
    </message>
    <message id="strategySubmit">
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message id="strategyCustomCreateButton">
        <source>Build custom strategy</source>
        <translation>Build custom strategy</translation>
    </message>
    <message id="strategyCustomTitle">
        <source>Custom strategy</source>
        <translation>Custom strategy</translation>
    </message>
    <message id="strategyCustomIntro">
        <source>Tweak compounds, stint lengths, and fuel to craft your own plan.</source>
        <translation>Tweak compounds, stint lengths, and fuel to craft your own plan.</translation>
    </message>
    <message id="strategyCustomStintsSection">
        <source>Stints</source>
        <translation>Stints</translation>
    </message>
    <message id="strategyCustomAddStint">
        <source>Add stint</source>
        <translation>Add stint</translation>
    </message>
    <message id="strategyCustomRemoveStint">
        <source>Remove stint</source>
        <translation>Remove stint</translation>
    </message>
    <message id="strategyCustomShare">
        <source>Share strategy</source>
        <translation>Share strategy</translation>
    </message>
    <message id="strategyCustomStintTitle">
        <source>Stint @index</source>
        <translation>Stint @index</translation>
    </message>
    <message id="strategyCustomCompoundLabel">
        <source>Compound</source>
        <translation>Compound</translation>
    </message>
    <message id="strategyCustomNoTireChange">
        <source>No tire change</source>
        <translation>No tire change</translation>
    </message>
    <message id="strategyCustomRefuelLabel">
        <source>Refuel</source>
        <translation>Refuel</translation>
    </message>
    <message id="strategyCustomCarryOver">
        <source>+@fuel carry-over</source>
        <translation>+@fuel carry-over</translation>
    </message>
    <message id="strategyCustomFuelPlan">
        <source>Fuel plan</source>
        <translation>Fuel plan</translation>
    </message>
    <message id="strategyCustomFuelNeeded">
        <source>Needs approx. @fuel</source>
        <translation>Needs approx. @fuel</translation>
    </message>
    <message id="strategyCustomSummarySection">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="strategyCustomSummaryLaps">
        <source>Total laps</source>
        <translation>Total laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffPositive">
        <source>Extra laps: @laps</source>
        <translation>Extra laps: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffNegative">
        <source>Missing laps: @laps</source>
        <translation>Missing laps: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffExact">
        <source>Laps match the race distance</source>
        <translation>Laps match the race distance</translation>
    </message>
    <message id="strategyCustomSummaryTime">
        <source>Estimated race time</source>
        <translation>Estimated race time</translation>
    </message>
    <message id="strategyCustomSummaryPitStops">
        <source>Pit stops</source>
        <translation>Pit stops</translation>
    </message>
    <message id="strategyCustomSummaryPitRequirement">
        <source>Minimum required: @count</source>
        <translation>Minimum required: @count</translation>
    </message>
    <message id="strategyCustomSummaryFuelPlanned">
        <source>Fuel planned</source>
        <translation>Fuel planned</translation>
    </message>
    <message id="strategyCustomSummaryFuelNeeded">
        <source>Fuel needed</source>
        <translation>Fuel needed</translation>
    </message>
    <message id="strategyCustomAutoBalance">
        <source>Fill remaining laps</source>
        <translation>Fill remaining laps</translation>
    </message>
    <message id="strategyCustomFuelShort">
        <source>Short by @amount</source>
        <translation>Short by @amount</translation>
    </message>
    <message id="strategyCustomFuelOver">
        <source>Surplus @amount</source>
        <translation>Surplus @amount</translation>
    </message>
    <message id="strategyCustomPitLap">
        <source>Pit at lap @lap</source>
        <translation>Pit at lap @lap</translation>
    </message>
    <message id="strategyResultsPSWindow">
        <source>Lap @lap1 to @lap2</source>
        <translation>Lap @lap1 to @lap2</translation>
    </message>
    <message id="strategyResultsTitle">
        <source>Strategy Results</source>
        <translation>Strategy Results</translation>
    </message>
    <message id="strategyResultsRaceTime">
        <source>Race time</source>
        <translation>Race time</translation>
    </message>
    <message id="strategyResultsRaceTimeHour">
        <source>@hours hour and </source>
        <translation>@hours hour and </translation>
    </message>
    <message id="strategyResultsRaceTimeHours">
        <source>@hours hours and </source>
        <translation>@hours hours and </translation>
    </message>
    <message id="strategyResultsRaceTimeMinutes">
        <source>@minutes minutes</source>
        <translation>@minutes minutes</translation>
    </message>
    <message id="strategyResultsLaps">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="strategyResultsLapsSub">
        <source>Laps in the race</source>
        <translation>Laps in the race</translation>
    </message>
    <message id="strategyResultsPitStop">
        <source>@count pit stop</source>
        <translation>@count pit stop</translation>
    </message>
    <message id="strategyResultsPitStops">
        <source>@count pit stops</source>
        <translation>@count pit stops</translation>
    </message>
    <message id="strategyResultsPitInLap">
        <source>Pit in Lap @lap</source>
        <translation>Pit in Lap @lap</translation>
    </message>
    <message id="strategyResultsPitStopTimeLabel">
        <source>Pit stop time</source>
        <translation>Pit stop time</translation>
    </message>
    <message id="strategyResultsPitStopTime">
        <source>@time seconds</source>
        <translation>@time seconds</translation>
    </message>
    <message id="strategyResultsNumberOfLaps">
        <source> laps</source>
        <translation> laps</translation>
    </message>
    <message id="strategyResultsFuel">
        <source>Total fuel</source>
        <translation>Total fuel</translation>
    </message>
    <message id="strategyResultsAverageFuel">
        <source>Average fuel</source>
        <translation>Average fuel</translation>
    </message>
    <message id="strategyResultsAverageFuelSub">
        <source>Average fuel used per lap</source>
        <translation>Average fuel used per lap</translation>
    </message>
    <message id="strategyResultsFuelSub">
        <source>Fuel needed for the whole race</source>
        <translation>Fuel needed for the whole race</translation>
    </message>
    <message id="strategyResultsTireLife">
        <source>Tire life</source>
        <translation>Tire life</translation>
    </message>
    <message id="strategyResultsTireLifeLaps">
        <source>@laps laps</source>
        <translation>@laps laps</translation>
    </message>
    <message id="strategyResultsHeader">
        <source>Stint</source>
        <translation>Stint</translation>
    </message>
    <message id="strategyResultsCopied">
        <source>Strategy results copied to clipboard</source>
        <translation>Strategy results copied to clipboard</translation>
    </message>
    <message id="strategyResultsNoData">
        <source>No strategies available yet</source>
        <translation>No strategies available yet</translation>
    </message>
    <message id="strategyResultsStintFuel">
        <source>First stint fuel: @fuel%</source>
        <translation>First stint fuel: @fuel%</translation>
    </message>
    <message id="strategyResultsStrat1">
        <source>Strategy 1</source>
        <translation>Strategy 1</translation>
    </message>
    <message id="strategyResultsStrat2">
        <source>Strategy 2</source>
        <translation>Strategy 2</translation>
    </message>
    <message id="strategyResultsStrat3">
        <source>Strategy 3</source>
        <translation>Strategy 3</translation>
    </message>
    <message id="strategyResultsStrategyGeneric">
        <source>Strategy @index</source>
        <translation>Strategy @index</translation>
    </message>
    <message id="strategyResultsCliffMargin">
        <source>Cliff margin</source>
        <translation>Cliff margin</translation>
    </message>
    <message id="strategyResultsDegradation">
        <source>Degradation</source>
        <translation>Degradation</translation>
    </message>
    <message id="strategyResultsBest">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="strategyResultsSoftTire">
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message id="strategyResultsMedTire">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="strategyResultsHardTire">
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message id="strategyResultsFuelLegend">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="strategyResultsChartLeftTitle">
        <source>Tire Wear/Fuel %</source>
        <translation>Tire Wear/Fuel %</translation>
    </message>
    <message id="strategyResultsChartBottomTitle">
        <source>Laps</source>
        <translation>Laps</translation>
    </message>
    <message id="strategyTireTitle">
        <source>Tire used</source>
        <translation>Tire used</translation>
    </message>
    <message id="strategyHint">
        <source>Record a practice session, of at least 3 laps or more, using a single type of tire in conditions similar to those of the race you wish to plan.</source>
        <translation>Record a practice session, of at least 3 laps or more, using a single type of tire in conditions similar to those of the race you wish to plan.</translation>
    </message>
</context>
<context>
    <name>Forza track names</name>
    <message id="track860">
        <source>Brands Hatch (Grand Prix)</source>
        <translation>Brands Hatch (Grand Prix)</translation>
    </message>
    <message id="track861">
        <source>Brands Hatch (Indy)</source>
        <translation>Brands Hatch (Indy)</translation>
    </message>
    <message id="track110">
        <source>Barcelona-Catalunya (Grand Prix)</source>
        <translation>Barcelona-Catalunya (Grand Prix)</translation>
    </message>
    <message id="track111">
        <source>Barcelona-Catalunya (National)</source>
        <translation>Barcelona-Catalunya (National)</translation>
    </message>
    <message id="track113">
        <source>Barcelona-Catalunya (National Alt)</source>
        <translation>Barcelona-Catalunya (National Alt)</translation>
    </message>
    <message id="track530">
        <source>Spa-Francorchamps</source>
        <translation>Spa-Francorchamps</translation>
    </message>
    <message id="track840">
        <source>Daytona Intl Speedway (Road)</source>
        <translation>Daytona Intl Speedway (Road)</translation>
    </message>
    <message id="track841">
        <source>Daytona Intl Speedway (Tri-oval)</source>
        <translation>Daytona Intl Speedway (Tri-oval)</translation>
    </message>
    <message id="track1660">
        <source>Eaglerock Speedway (Oval)</source>
        <translation>Eaglerock Speedway (Oval)</translation>
    </message>
    <message id="track1661">
        <source>Eaglerock Speedway (Club)</source>
        <translation>Eaglerock Speedway (Club)</translation>
    </message>
    <message id="track1663">
        <source>Eaglerock Speedway (Club Reversed)</source>
        <translation>Eaglerock Speedway (Club Reversed)</translation>
    </message>
    <message id="track1630">
        <source>Grand Oak Raceway (National)</source>
        <translation>Grand Oak Raceway (National)</translation>
    </message>
    <message id="track1631">
        <source>Grand Oak Raceway (Club)</source>
        <translation>Grand Oak Raceway (Club)</translation>
    </message>
    <message id="track1632">
        <source>Grand Oak Raceway (National Reversed)</source>
        <translation>Grand Oak Raceway (National Reversed)</translation>
    </message>
    <message id="track1640">
        <source>Hakone (Grand Prix)</source>
        <translation>Hakone (Grand Prix)</translation>
    </message>
    <message id="track1641">
        <source>Hakone (Club)</source>
        <translation>Hakone (Club)</translation>
    </message>
    <message id="track1643">
        <source>Hakone (Club Reversed)</source>
        <translation>Hakone (Club Reversed)</translation>
    </message>
    <message id="track250">
        <source>Hockenheimring (Full)</source>
        <translation>Hockenheimring (Full)</translation>
    </message>
    <message id="track251">
        <source>Hockenheimring (National)</source>
        <translation>Hockenheimring (National)</translation>
    </message>
    <message id="track252">
        <source>Hockenheimring (Short)</source>
        <translation>Hockenheimring (Short)</translation>
    </message>
    <message id="track1110">
        <source>Homestead-Miami Speedway (Oval)</source>
        <translation>Homestead-Miami Speedway (Oval)</translation>
    </message>
    <message id="track1111">
        <source>Homestead-Miami Speedway (Road)</source>
        <translation>Homestead-Miami Speedway (Road)</translation>
    </message>
    <message id="track231">
        <source>Indianapolis Motor Speedway (Oval)</source>
        <translation>Indianapolis Motor Speedway (Oval)</translation>
    </message>
    <message id="track232">
        <source>Indianapolis Motor Speedway (Grand Prix)</source>
        <translation>Indianapolis Motor Speedway (Grand Prix)</translation>
    </message>
    <message id="track1590">
        <source>Kyalami Grand Prix Circuit</source>
        <translation>Kyalami Grand Prix Circuit</translation>
    </message>
    <message id="track100">
        <source>Le Mans (Full)</source>
        <translation>Le Mans (Full)</translation>
    </message>
    <message id="track101">
        <source>Le Mans (Old Mulsanne)</source>
        <translation>Le Mans (Old Mulsanne)</translation>
    </message>
    <message id="track880">
        <source>Lime Rock Park (Full)</source>
        <translation>Lime Rock Park (Full)</translation>
    </message>
    <message id="track882">
        <source>Lime Rock Park (South Chicane)</source>
        <translation>Lime Rock Park (South Chicane)</translation>
    </message>
    <message id="track883">
        <source>Lime Rock Park (Full Alt)</source>
        <translation>Lime Rock Park (Full Alt)</translation>
    </message>
    <message id="track67">
        <source>Maple Valley (Full)</source>
        <translation>Maple Valley (Full)</translation>
    </message>
    <message id="track68">
        <source>Maple Valley (Short)</source>
        <translation>Maple Valley (Short)</translation>
    </message>
    <message id="track70">
        <source>Maple Valley (Short Reversed)</source>
        <translation>Maple Valley (Short Reversed)</translation>
    </message>
    <message id="track1450">
        <source>Mid-Ohio Sports Car Course</source>
        <translation>Mid-Ohio Sports Car Course</translation>
    </message>
    <message id="track1452">
        <source>Mid-Ohio Sports Car Course (Short)</source>
        <translation>Mid-Ohio Sports Car Course (Short)</translation>
    </message>
    <message id="track35">
        <source>Mugello Circuit (Full)</source>
        <translation>Mugello Circuit (Full)</translation>
    </message>
    <message id="track36">
        <source>Mugello Circuit (Club)</source>
        <translation>Mugello Circuit (Club)</translation>
    </message>
    <message id="track31">
        <source>Nürburgring (Full)</source>
        <translation>Nürburgring (Full)</translation>
    </message>
    <message id="track32">
        <source>Nürburgring (Nordschleife)</source>
        <translation>Nürburgring (Nordschleife)</translation>
    </message>
    <message id="track33">
        <source>Nürburgring (Grand Prix)</source>
        <translation>Nürburgring (Grand Prix)</translation>
    </message>
    <message id="track34">
        <source>Nürburgring (Sprint)</source>
        <translation>Nürburgring (Sprint)</translation>
    </message>
    <message id="track3">
        <source>Road America (Full)</source>
        <translation>Road America (Full)</translation>
    </message>
    <message id="track5">
        <source>Road America (East Route)</source>
        <translation>Road America (East Route)</translation>
    </message>
    <message id="track21">
        <source>Silverstone Racing Circuit (Grand Prix)</source>
        <translation>Silverstone Racing Circuit (Grand Prix)</translation>
    </message>
    <message id="track22">
        <source>Silverstone Racing Circuit (National)</source>
        <translation>Silverstone Racing Circuit (National)</translation>
    </message>
    <message id="track23">
        <source>Silverstone Racing Circuit (International)</source>
        <translation>Silverstone Racing Circuit (International)</translation>
    </message>
    <message id="track37">
        <source>Suzuka Circuit (Full)</source>
        <translation>Suzuka Circuit (Full)</translation>
    </message>
    <message id="track38">
        <source>Suzuka Circuit (East)</source>
        <translation>Suzuka Circuit (East)</translation>
    </message>
    <message id="track990">
        <source>Virginia International Raceway (Full)</source>
        <translation>Virginia International Raceway (Full)</translation>
    </message>
    <message id="track991">
        <source>Virginia International Raceway (North)</source>
        <translation>Virginia International Raceway (North)</translation>
    </message>
    <message id="track992">
        <source>Virginia International Raceway (South)</source>
        <translation>Virginia International Raceway (South)</translation>
    </message>
    <message id="track995">
        <source>Virginia International Raceway (Grand West)</source>
        <translation>Virginia International Raceway (Grand West)</translation>
    </message>
    <message id="track996">
        <source>Virginia International Raceway (Grand East)</source>
        <translation>Virginia International Raceway (Grand East)</translation>
    </message>
    <message id="track870">
        <source>Watkins Glen (Full)</source>
        <translation>Watkins Glen (Full)</translation>
    </message>
    <message id="track873">
        <source>Watkins Glen (Short)</source>
        <translation>Watkins Glen (Short)</translation>
    </message>
    <message id="track0">
        <source>Laguna Seca (Full)</source>
        <translation>Laguna Seca (Full)</translation>
    </message>
    <message id="track1">
        <source>Laguna Seca (Short)</source>
        <translation>Laguna Seca (Short)</translation>
    </message>
    <message id="track510">
        <source>Yas Marina Circuit (Full)</source>
        <translation>Yas Marina Circuit (Full)</translation>
    </message>
    <message id="track511">
        <source>Yas Marina Circuit (North)</source>
        <translation>Yas Marina Circuit (North)</translation>
    </message>
    <message id="track512">
        <source>Yas Marina Circuit (South)</source>
        <translation>Yas Marina Circuit (South)</translation>
    </message>
    <message id="track513">
        <source>Yas Marina Circuit (North Corkscrew)</source>
        <translation>Yas Marina Circuit (North Corkscrew)</translation>
    </message>
    <message id="track40">
        <source>Sebring International Raceway (Full)</source>
        <translation>Sebring International Raceway (Full)</translation>
    </message>
    <message id="track42">
        <source>Sebring International Raceway (Short)</source>
        <translation>Sebring International Raceway (Short)</translation>
    </message>
    <message id="track16">
        <source>Road Atlanta (Grand Prix)</source>
        <translation>Road Atlanta (Grand Prix)</translation>
    </message>
    <message id="track17">
        <source>Road Atlanta (Short)</source>
        <translation>Road Atlanta (Short)</translation>
    </message>
    <message id="track1620">
        <source>Sunset Peninsula (Full)</source>
        <translation>Sunset Peninsula (Full)</translation>
    </message>
    <message id="track1621">
        <source>Sunset Peninsula (Club)</source>
        <translation>Sunset Peninsula (Club)</translation>
    </message>
    <message id="track1622">
        <source>Sunset Peninsula (Full Reverse)</source>
        <translation>Sunset Peninsula (Full Reverse)</translation>
    </message>
    <message id="track1623">
        <source>Sunset Peninsula (Club Reverse)</source>
        <translation>Sunset Peninsula (Club Reverse)</translation>
    </message>
    <message id="track1624">
        <source>Sunset Peninsula (Oval)</source>
        <translation>Sunset Peninsula (Oval)</translation>
    </message>
    <message id="track540">
        <source>Bathurst Circuit</source>
        <translation>Bathurst Circuit</translation>
    </message>
    <message id="track78">
        <source>Fujimi Kaido (Full Circuit)</source>
        <translation>Fujimi Kaido (Full Circuit)</translation>
    </message>
    <message id="track83">
        <source>Fujimi Kaido (Full Circuit Reverse)</source>
        <translation>Fujimi Kaido (Full Circuit Reverse)</translation>
    </message>
</context>
<context>
    <name>Export, import and device sync messages</name>
    <message id="csvExportTitle">
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message id="csvExportNoLapData">
        <source>There is no lap data to export</source>
        <translation>There is no lap data to export</translation>
    </message>
    <message id="csvExportLapReadyToShare">
        <source>Lap spreadsheet ready to share</source>
        <translation>Lap spreadsheet ready to share</translation>
    </message>
    <message id="csvExportLapSavedTo">
        <source>Lap spreadsheet saved to @path</source>
        <translation>Lap spreadsheet saved to @path</translation>
    </message>
    <message id="csvExportReadyToShare">
        <source>Spreadsheet ready to share</source>
        <translation>Spreadsheet ready to share</translation>
    </message>
    <message id="csvExportSavedTo">
        <source>Spreadsheet saved to @path</source>
        <translation>Spreadsheet saved to @path</translation>
    </message>
    <message id="csvExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>This lap belongs to another user and cannot be exported</translation>
    </message>
    <message id="csvExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>This session belongs to another user and cannot be exported</translation>
    </message>
    <message id="hxbExportTitle">
        <source>Export HXB</source>
        <translation>Export HXB</translation>
    </message>
    <message id="hxbExportLapSuccess">
        <source>Lap exported</source>
        <translation>Lap exported</translation>
    </message>
    <message id="hxbExportLapFailed">
        <source>Could not export the lap: @error</source>
        <translation>Could not export the lap: @error</translation>
    </message>
    <message id="hxbExportLapPackageFailed">
        <source>Could not create the lap file</source>
        <translation>Could not create the lap file</translation>
    </message>
    <message id="hxbExportNoTelemetryLap">
        <source>This lap has no telemetry to export</source>
        <translation>This lap has no telemetry to export</translation>
    </message>
    <message id="hxbExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>This lap belongs to another user and cannot be exported</translation>
    </message>
    <message id="hxbExportSessionFailed">
        <source>Could not export the session: @error</source>
        <translation>Could not export the session: @error</translation>
    </message>
    <message id="hxbImportTitle">
        <source>Import HXB</source>
        <translation>Import HXB</translation>
    </message>
    <message id="hxbImportSummary">
        <source>Imported @sessions sessions with @laps laps</source>
        <translation>Imported @sessions sessions with @laps laps</translation>
    </message>
    <message id="hxbImportSummaryWithSkipped">
        <source>Imported @sessions sessions with @laps laps (@skipped skipped)</source>
        <translation>Imported @sessions sessions with @laps laps (@skipped skipped)</translation>
    </message>
    <message id="hxbImportFailed">
        <source>Import failed: @error</source>
        <translation>Import failed: @error</translation>
    </message>
    <message id="hxbImportInvalidFile">
        <source>This file is not a valid HXB file</source>
        <translation>This file is not a valid HXB file</translation>
    </message>
    <message id="hxbImportNoCompatible">
        <source>The file holds no sessions that can be imported</source>
        <translation>The file holds no sessions that can be imported</translation>
    </message>
    <message id="hxbImportSkippedNoTelemetry">
        <source>Laps without telemetry were skipped</source>
        <translation>Laps without telemetry were skipped</translation>
    </message>
    <message id="hxbImportUnreadableFile">
        <source>The file could not be read</source>
        <translation>The file could not be read</translation>
    </message>
    <message id="menuExportSession">
        <source>Export Session</source>
        <translation>Export Session</translation>
    </message>
    <message id="discoveryForced">
        <source>Searching for devices again</source>
        <translation>Searching for devices again</translation>
    </message>
    <message id="discoveryNoValidNetwork">
        <source>No usable local network found</source>
        <translation>No usable local network found</translation>
    </message>
    <message id="forcingDiscovery">
        <source>Forcing device discovery...</source>
        <translation>Forcing device discovery...</translation>
    </message>
    <message id="removedInvalidDevices">
        <source>Removed devices that are no longer available</source>
        <translation>Removed devices that are no longer available</translation>
    </message>
    <message id="performingQuickSync">
        <source>Performing quick sync...</source>
        <translation>Performing quick sync...</translation>
    </message>
    <message id="quickSyncCompleted">
        <source>Quick sync completed</source>
        <translation>Quick sync completed</translation>
    </message>
    <message id="quickSyncError">
        <source>Quick sync failed</source>
        <translation>Quick sync failed</translation>
    </message>
    <message id="syncPeerBusy">
        <source>The other device is busy syncing. Try again in a moment.</source>
        <translation>The other device is busy syncing. Try again in a moment.</translation>
    </message>
    <message id="syncWaitingRemoteLeader">
        <source>Waiting for the other device to start the sync...</source>
        <translation>Waiting for the other device to start the sync...</translation>
    </message>
    <message id="channelPositionX">
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message id="channelPositionY">
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message id="channelPositionZ">
        <source>Position Z</source>
        <translation>Position Z</translation>
    </message>
    <message id="channelDrivingLine">
        <source>Driving Line</source>
        <translation>Driving Line</translation>
    </message>
    <message id="channelCombinedSlipFL">
        <source>Combined Slip FL</source>
        <translation>Combined Slip FL</translation>
    </message>
    <message id="channelCombinedSlipFR">
        <source>Combined Slip FR</source>
        <translation>Combined Slip FR</translation>
    </message>
    <message id="channelCombinedSlipRL">
        <source>Combined Slip RL</source>
        <translation>Combined Slip RL</translation>
    </message>
    <message id="channelCombinedSlipRR">
        <source>Combined Slip RR</source>
        <translation>Combined Slip RR</translation>
    </message>
    <message id="channelTimestamp">
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>Transfer files</name>
    <message id="hxbExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>This session belongs to another user and cannot be exported</translation>
    </message>
    <message id="hxbExportNoTelemetrySession">
        <source>This session has no telemetry to export</source>
        <translation>This session has no telemetry to export</translation>
    </message>
    <message id="hxbExportSessionSuccess">
        <source>Session exported</source>
        <translation>Session exported</translation>
    </message>
</context>
<context>
    <name>Spreadsheet export</name>
    <message id="channelRawGear">
        <source>Raw Gear</source>
        <translation>Raw Gear</translation>
    </message>
    <message id="channelVelocityX">
        <source>Velocity X</source>
        <translation>Velocity X</translation>
    </message>
    <message id="channelVelocityZ">
        <source>Velocity Z</source>
        <translation>Velocity Z</translation>
    </message>
    <message id="channelWheelSpeedFL">
        <source>Wheel Speed FL</source>
        <translation>Wheel Speed FL</translation>
    </message>
    <message id="channelWheelSpeedFR">
        <source>Wheel Speed FR</source>
        <translation>Wheel Speed FR</translation>
    </message>
    <message id="channelWheelSpeedRL">
        <source>Wheel Speed RL</source>
        <translation>Wheel Speed RL</translation>
    </message>
    <message id="channelWheelSpeedRR">
        <source>Wheel Speed RR</source>
        <translation>Wheel Speed RR</translation>
    </message>
</context>
<context>
    <name>Overlay panels</name>
    <message id="overlayPanelMenu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="overlayPanelDeltaBar">
        <source>Delta Bar</source>
        <translation>Delta Bar</translation>
    </message>
    <message id="overlayPanelAccelerometer">
        <source>Accelerometer</source>
        <translation>Accelerometer</translation>
    </message>
    <message id="overlayPanelRaceNotifications">
        <source>Race Notifications</source>
        <translation>Race Notifications</translation>
    </message>
    <message id="overlayPanelMiniDashboard">
        <source>Mini Dashboard</source>
        <translation>Mini Dashboard</translation>
    </message>
    <message id="overlayPanelTelemetryGraph">
        <source>Telemetry Graph</source>
        <translation>Telemetry Graph</translation>
    </message>
    <message id="overlayPanelDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="overlayPanelStartingRaceInputs">
        <source>Starting Race Inputs</source>
        <translation>Starting Race Inputs</translation>
    </message>
    <message id="overlayPanelLapTimes">
        <source>Lap Times</source>
        <translation>Lap Times</translation>
    </message>
    <message id="overlayPanelRadar">
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
</context>
</TS>
