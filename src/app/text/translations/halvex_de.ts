<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Shared words and fall-backs</name>
    <message id="continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="errorWidgetMessage">
        <source>An error has occurred, please report this bug in the Configuration section to fix it.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte melde diesen Fehler im Bereich Einstellungen, damit er behoben werden kann.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="UnknownCar">
        <source>Unknown Vehicle</source>
        <translation>Unbekanntes Fahrzeug</translation>
    </message>
    <message id="UnknownTrack">
        <source>Unknown Circuit</source>
        <translation>Unbekannte Strecke</translation>
    </message>
    <message id="loadingData">
        <source>Syncing data...</source>
        <translation>Daten werden synchronisiert...</translation>
    </message>
    <message id="configureReferenceLap">
        <source>Configure Reference Lap</source>
        <translation>Referenzrunde festlegen</translation>
    </message>
    <message id="lapsToCompareTitle">
        <source>Select a lap</source>
        <translation>Runde auswählen</translation>
    </message>
    <message id="tireCompoundSoft">
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message id="tireCompoundMedium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="tireCompoundHard">
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message id="steeringLeft">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="steeringRight">
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message id="severityHigh">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="severityMedium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="severityLow">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="pickACar">
        <source>Select a Car</source>
        <translation>Fahrzeug auswählen</translation>
    </message>
    <message id="sessions">
        <source>sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="laps">
        <source>laps</source>
        <translation>Runden</translation>
    </message>
    <message id="importedChipLabel">
        <source>IMPORTED</source>
        <translation>IMPORTIERT</translation>
    </message>
    <message id="generalSuccess">
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message id="generalError">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="undoChanges">
        <source>Undo changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
</context>
<context>
    <name>Language names</name>
    <message id="en">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="es">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="pt">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="zh">
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message id="de">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="it">
        <source>Italian</source>
        <translation>Italienisch</translation>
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
        <translation>Willkommen bei Halvex</translation>
    </message>
    <message id="chooseYourUserName">
        <source>Choose your username</source>
        <translation>Wähle deinen Benutzernamen</translation>
    </message>
    <message id="userName">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="userNameRequired">
        <source>Username is required</source>
        <translation>Benutzername erforderlich</translation>
    </message>
    <message id="userNameTooShort">
        <source>Username is too short</source>
        <translation>Benutzername ist zu kurz</translation>
    </message>
    <message id="userNameTooLong">
        <source>Username is too long</source>
        <translation>Benutzername ist zu lang</translation>
    </message>
    <message id="userNameTaken">
        <source>Username already taken</source>
        <translation>Benutzername bereits vergeben</translation>
    </message>
    <message id="userNameCheckError">
        <source>Error checking availability</source>
        <translation>Fehler bei der Verfügbarkeitsprüfung</translation>
    </message>
    <message id="authScreenSlogan">
        <source>Track your way to victory</source>
        <translation>Verfolge deinen Weg zum Sieg</translation>
    </message>
    <message id="authScreenSignIn">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="authScreenDiscord">
        <source>Continue with Discord</source>
        <translation>Weiter mit Discord</translation>
    </message>
    <message id="authScreenGoogle">
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message id="authScreenApple">
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message id="errorSavingUserName">
        <source>Error saving username</source>
        <translation>Fehler beim Speichern des Benutzernamens</translation>
    </message>
</context>
<context>
    <name>Account management</name>
    <message id="manageAccountTitle">
        <source>Manage Account</source>
        <translation>Konto verwalten</translation>
    </message>
    <message id="manageAccountTermsOfUse">
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="manageAccountPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="manageAccountSignOut">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="manageAccountDeleteAccount">
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message id="manageAccountSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Möchtest du dich abmelden?</translation>
    </message>
    <message id="manageAccountSignOutCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="manageAccountSignOutButton">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="manageAccountOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Nutzungsstatistiken teilen</translation>
    </message>
    <message id="manageAccountOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Teile anonyme Nutzungsstatistiken, damit wir die App verbessern können.</translation>
    </message>
    <message id="manageAccountPrivacyOptions">
        <source>Privacy Options</source>
        <translation>Datenschutzoptionen</translation>
    </message>
</context>
<context>
    <name>Forced update</name>
    <message id="updateAppTitle">
        <source>You must update the App to a newer version</source>
        <translation>Du musst die App auf eine neuere Version aktualisieren</translation>
    </message>
    <message id="updateAppButton">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>Desktop navigation rail and home menu</name>
    <message id="homeMenuTitle">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="homeMenuCommunity">
        <source>Join the Community</source>
        <translation>Tritt der Community bei</translation>
    </message>
    <message id="homeMenuCommunitySub">
        <source>Share tips, setups and lap times with other drivers on Discord</source>
        <translation>Teile Tipps, Setups und Rundenzeiten mit anderen Fahrern auf Discord</translation>
    </message>
    <message id="homeMenuRecordTelemetry">
        <source>Record Telemetry</source>
        <translation>Telemetrie aufzeichnen</translation>
    </message>
    <message id="homeMenuRecordTelemetryHelp">
        <source>Learn more about this feature. </source>
        <translation>Mehr über diese Funktion erfahren. </translation>
    </message>
    <message id="homeMenuRecordTelemetryHelpButton">
        <source>Open the guide</source>
        <translation>Anleitung öffnen</translation>
    </message>
    <message id="homeMenuRecordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Telemetrie aufzeichnen</translation>
    </message>
    <message id="homeMenuRecordTelemetrySubtitle">
        <source>Record your sessions and laps while you drive</source>
        <translation>Zeichne deine Sessions und Runden während der Fahrt auf</translation>
    </message>
    <message id="homeMenuSessionsTitle">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="homeMenuSessionsSubtitle">
        <source>Review your recorded sessions and laps</source>
        <translation>Sieh dir deine aufgezeichneten Sessions und Runden an</translation>
    </message>
    <message id="homeMenuReadyTitle">
        <source>Ready to race?</source>
        <translation>Bereit zum Rennen?</translation>
    </message>
    <message id="homeMenuLiveTimingTitle">
        <source>Live Timing</source>
        <translation>Live-Timing</translation>
    </message>
    <message id="homeMenuLiveTimingSubtitle">
        <source>Lap times, gaps and tires as you drive</source>
        <translation>Rundenzeiten, Abstände und Reifen während der Fahrt</translation>
    </message>
    <message id="homeMenuTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message id="homeMenuTelemetrySubtitle">
        <source>Analyse the telemetry of your laps</source>
        <translation>Analysiere die Telemetrie deiner Runden</translation>
    </message>
    <message id="homeMenuDashboardTitle">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="homeMenuDashboardSubtitle">
        <source>Live dashboard with speed, RPM, delta and more</source>
        <translation>Live-Dashboard mit Tempo, Drehzahl, Delta und mehr</translation>
    </message>
    <message id="homeMenuStrategyTitle">
        <source>Race Strategy</source>
        <translation>Rennstrategie</translation>
    </message>
    <message id="homeMenuStrategySubtitle">
        <source>Plan your pit stops, tires and fuel</source>
        <translation>Plane Boxenstopps, Reifen und Sprit</translation>
    </message>
    <message id="homeMenuStatsTitle">
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message id="homeMenuStatsSubtitle">
        <source>Your wins, podiums, laps and more</source>
        <translation>Deine Siege, Podien, Runden und mehr</translation>
    </message>
    <message id="homeMenuLikeAppTitle">
        <source>Do you like the App?</source>
        <translation>Gefällt dir die App?</translation>
    </message>
    <message id="homeMenuRate">
        <source>Rate the App</source>
        <translation>App bewerten</translation>
    </message>
    <message id="homeMenuRateSubtitle">
        <source>Your rating helps us keep improving</source>
        <translation>Deine Bewertung hilft uns, besser zu werden</translation>
    </message>
    <message id="homeMenuShareAppTitle">
        <source>Share the App</source>
        <translation>App teilen</translation>
    </message>
    <message id="homeMenuShareAppSubtitle">
        <source>Share Halvex with your friends</source>
        <translation>Teile Halvex mit deinen Freunden</translation>
    </message>
    <message id="homeMenuFMNews">
        <source>Forza Motorsport News</source>
        <translation>Forza-Motorsport-News</translation>
    </message>
    <message id="homeMenuFMNewsSub">
        <source>The latest news about Forza Motorsport</source>
        <translation>Das Neueste zu Forza Motorsport</translation>
    </message>
    <message id="homeMenuF1News">
        <source>F1 News</source>
        <translation>F1-News</translation>
    </message>
    <message id="homeMenuF1NewsSub">
        <source>The latest news about F1</source>
        <translation>Das Neueste zur F1</translation>
    </message>
    <message id="homeMenuPMRNews">
        <source>Project Motor Racing News</source>
        <translation>Project-Motor-Racing-News</translation>
    </message>
    <message id="homeMenuPMRNewsSub">
        <source>The latest news about Project Motor Racing</source>
        <translation>Das Neueste zu Project Motor Racing</translation>
    </message>
    <message id="homeMenuDynoTitle">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="homeMenuDynoSubtitle">
        <source>Power and torque curves, gearing and tuning advice</source>
        <translation>Leistungs- und Drehmomentkurven, Übersetzung und Setup-Tipps</translation>
    </message>
    <message id="homeMenuStartRecording">
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message id="homeMenuStopRecording">
        <source>Stop Recording</source>
        <translation>Aufzeichnung stoppen</translation>
    </message>
    <message id="homeMenuDesktopHome">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="homeMenuDesktopSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="homeMenuDesktopRecording">
        <source>Start Recording</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message id="homeMenuDesktopDyno">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="homeMenuDesktopStrategies">
        <source>Strategies</source>
        <translation>Strategien</translation>
    </message>
    <message id="homeMenuDesktopStats">
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message id="homeMenuDesktopSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="homeMenuNewUpdateAvailable">
        <source>New update available</source>
        <translation>Neues Update verfügbar</translation>
    </message>
    <message id="updateCardAvailable">
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="updateCardRefused">
        <source>Update Refused</source>
        <translation>Update abgelehnt</translation>
    </message>
    <message id="updateCardPreparing">
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message id="updateCardRestart">
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message id="updateCardDownload">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="updateCardReleaseNotes">
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message id="homeMenuLeagues">
        <source>Communities</source>
        <translation>Communitys</translation>
    </message>
    <message id="homeMenuLeaguesSub">
        <source>Explore Forza Motorsport communities
and join other players who share your passion</source>
        <translation>Entdecke Forza-Motorsport-Communitys
und triff Spieler, die deine Leidenschaft teilen</translation>
    </message>
    <message id="homeMenuDesktopLeaderboards">
        <source>Leaderboards</source>
        <translation>Bestenlisten</translation>
    </message>
    <message id="homeMenuLeaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Bestenlisten</translation>
    </message>
    <message id="homeMenuLeaderboardsSubtitle">
        <source>Compare your best laps with drivers around the world</source>
        <translation>Vergleiche deine besten Runden mit Fahrern aus aller Welt</translation>
    </message>
</context>
<context>
    <name>Explore menu, leagues and share texts</name>
    <message id="exploreMenuTitle">
        <source>Explore</source>
        <translation>Entdecken</translation>
    </message>
    <message id="exploreMenuSubtitle">
        <source>Discover communities, news and more</source>
        <translation>Communitys, News und mehr entdecken</translation>
    </message>
    <message id="mainMenuExploreTitle">
        <source>Explore</source>
        <translation>Entdecken</translation>
    </message>
    <message id="leaguesTitle">
        <source>Communities</source>
        <translation>Communitys</translation>
    </message>
    <message id="shareAppTitleAndroid">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Schau dir Halvex an! Ich nutze Halvex, um in Forza Motorsport schneller zu werden, und es hat alles verändert! Hier herunterladen: </translation>
    </message>
    <message id="shareAppTitleIOS">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Schau dir Halvex an! Ich nutze Halvex, um in Forza Motorsport schneller zu werden, und es hat alles verändert! Hier herunterladen: </translation>
    </message>
    <message id="leaguesMenuNotFound">
        <source>No communities found</source>
        <translation>Keine Communitys gefunden</translation>
    </message>
    <message id="leaguesMenuNotFoundSubtitle">
        <source>Check back later for new communities</source>
        <translation>Schau später wieder vorbei</translation>
    </message>
</context>
<context>
    <name>Desktop home page</name>
    <message id="desktopHomeWelcome">
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message id="desktopHomeLastSessionTitle">
        <source>Last Session - @hours ago</source>
        <translation>Letzte Session – vor @hours</translation>
    </message>
    <message id="desktopHomeWeekStats">
        <source>This Week Stats</source>
        <translation>Statistik dieser Woche</translation>
    </message>
    <message id="desktopHomeFastestLap">
        <source>Fastest Lap</source>
        <translation>Schnellste Runde</translation>
    </message>
    <message id="desktopHomeOptimalLap">
        <source>Optimal Lap</source>
        <translation>Optimale Runde</translation>
    </message>
    <message id="desktopHomeTimeToFind">
        <source>Time to find</source>
        <translation>Potenzial</translation>
    </message>
</context>
<context>
    <name>Telemetry guide and connection guide</name>
    <message id="connectionGuideTitle">
        <source>How to connect</source>
        <translation>So verbindest du dich</translation>
    </message>
    <message id="connectionGuideStep1">
        <source>Start the game and open its settings</source>
        <translation>Starte das Spiel und öffne die Einstellungen</translation>
    </message>
    <message id="connectionGuideStep2">
        <source>Open the 'HUD and Gameplay' menu</source>
        <translation>Öffne das Menü „HUD und Gameplay“</translation>
    </message>
    <message id="connectionGuideStep3">
        <source>Turn on 'Data Out' and set 'Data Out IP Address' to the IP address of this device</source>
        <translation>Aktiviere „Datenausgabe“ und trage unter „IP-Adresse für Datenausgabe“ die IP-Adresse dieses Geräts ein</translation>
    </message>
    <message id="connectionGuideStep4">
        <source>Make sure that the 'Data Out IP Port' is the same as the one you have in the App Settings (@udp)</source>
        <translation>Achte darauf, dass der „IP-Port für Datenausgabe“ mit dem Port in den App-Einstellungen übereinstimmt (@udp)</translation>
    </message>
    <message id="connectionGuideStep5">
        <source>Set 'Data Out Packet Format' to 'Car Dash'</source>
        <translation>Stelle „Paketformat für Datenausgabe“ auf „Car Dash“</translation>
    </message>
    <message id="connectionGuideStep6">
        <source>Start driving: the data appears here as soon as the game sends it</source>
        <translation>Losfahren: Die Daten erscheinen hier, sobald das Spiel sie sendet</translation>
    </message>
    <message id="connectionGuideNote">
        <source>The game and this device must be on the same network.</source>
        <translation>Das Spiel und dieses Gerät müssen im selben Netzwerk sein.</translation>
    </message>
    <message id="telemetryGuideTitle">
        <source>Telemetry recording</source>
        <translation>Telemetrie aufzeichnen</translation>
    </message>
    <message id="telemetryGuideSubtitle">
        <source>Record your laps to analyse them later</source>
        <translation>Zeichne deine Runden auf, um sie später zu analysieren</translation>
    </message>
    <message id="telemetryGuideStep1">
        <source>Connect the game as shown in the connection guide</source>
        <translation>Verbinde das Spiel wie in der Verbindungsanleitung beschrieben</translation>
    </message>
    <message id="telemetryGuideStep2">
        <source>Press Start Recording before you go on track</source>
        <translation>Drücke „Aufzeichnung starten“, bevor du auf die Strecke gehst</translation>
    </message>
    <message id="telemetryGuideStep3">
        <source>Drive: every completed lap is saved to its session</source>
        <translation>Fahre: Jede abgeschlossene Runde wird in ihrer Session gespeichert</translation>
    </message>
    <message id="telemetryGuideNote">
        <source>Recording stops by itself when no data arrives for the auto-stop time.</source>
        <translation>Die Aufzeichnung stoppt von selbst, wenn während der Auto-Stopp-Zeit keine Daten ankommen.</translation>
    </message>
</context>
<context>
    <name>Settings hub</name>
    <message id="settingsMenuTitle">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="settingsMenuConnection">
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message id="settingsMenuConnectionSub">
        <source>Configure your UDP connection</source>
        <translation>UDP-Verbindung einrichten</translation>
    </message>
    <message id="settingsMenuPreferences">
        <source>Preferences</source>
        <translation>Präferenzen</translation>
    </message>
    <message id="settingsMenuPreferencesSub">
        <source>Adjust the App to your preferences</source>
        <translation>Passe die App an deine Wünsche an</translation>
    </message>
    <message id="settingsMenuSignOut">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="settingsMenuSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Möchtest du dich abmelden?</translation>
    </message>
    <message id="settingsMenuManageAccount">
        <source>Manage account</source>
        <translation>Konto verwalten</translation>
    </message>
    <message id="settingsMenuSignOutCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="settingsMenuSignOutButton">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="settingsMenuContactUs">
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message id="settingsMenuSuggest">
        <source>Suggest features</source>
        <translation>Funktionen vorschlagen</translation>
    </message>
    <message id="settingsMenuSuggestSub">
        <source>Tell us your ideas to improve the App</source>
        <translation>Teile deine Ideen zur Verbesserung der App</translation>
    </message>
    <message id="settingsMenuReportBug">
        <source>Report a problem</source>
        <translation>Problem melden</translation>
    </message>
    <message id="settingsMenuReportBugSub">
        <source>Something went wrong? Tell us and we'll fix it</source>
        <translation>Etwas ist schiefgelaufen? Sag es uns, wir beheben es</translation>
    </message>
    <message id="settingsMenuDiscordTitle">
        <source>Discord Server</source>
        <translation>Discord-Server</translation>
    </message>
    <message id="settingsMenuDiscordSub">
        <source>Join our community on Discord</source>
        <translation>Tritt unserer Community auf Discord bei</translation>
    </message>
    <message id="settingsMenuBackupRestore">
        <source>Backup &amp; Restore</source>
        <translation>Sichern &amp; Wiederherstellen</translation>
    </message>
    <message id="settingsMenuChangelog">
        <source>Changelog</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message id="settingsMenuChangelogSubtitle">
        <source>See the latest feature releases, improvements and bug fixes.</source>
        <translation>Neue Funktionen, Verbesserungen und Fehlerbehebungen ansehen.</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeTitle">
        <source>Overlay Customization Mode</source>
        <translation>Overlay-Anpassungs­modus</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeSubtitle">
        <source>Adjust Overlay positions</source>
        <translation>Overlay-Positionen anpassen</translation>
    </message>
    <message id="settingsMenuOverlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Overlay-Einstellungen</translation>
    </message>
    <message id="settingsMenuSyncBetweenDevices">
        <source>Sync between devices</source>
        <translation>Zwischen Geräten synchronisieren</translation>
    </message>
    <message id="settingsMenuInputBinding">
        <source>Hotkey Options</source>
        <translation>Hotkey-Optionen</translation>
    </message>
    <message id="settingsMenuInputBindingSub">
        <source>Configure keyboard, gamepad and wheel hotkeys for overlay</source>
        <translation>Tastatur-, Gamepad- und Lenkrad-Hotkeys für das Overlay einrichten</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message id="preferencesSettingsTitle">
        <source>Preferences</source>
        <translation>Präferenzen</translation>
    </message>
    <message id="preferencesSettingsSpeedUnit">
        <source>Speed Unit</source>
        <translation>Geschwindigkeitseinheit</translation>
    </message>
    <message id="preferencesSettingsSpeedTitle">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="preferencesSettingsMiles">
        <source>Miles per hour (mph).</source>
        <translation>Meilen pro Stunde (mph).</translation>
    </message>
    <message id="preferencesSettingsKilometers">
        <source>Kilometers per hour (km/h).</source>
        <translation>Kilometer pro Stunde (km/h).</translation>
    </message>
    <message id="preferencesSettingsTemp">
        <source>Temperature</source>
        <translation>Temperatur</translation>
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
        <translation>Schaltanzeige für optimales Schalten</translation>
    </message>
    <message id="preferencesSettingsShiftSoundSub">
        <source>Enable a sound to alert you when you are in the perfect range to shift gears</source>
        <translation>Ein Ton meldet, wenn du im idealen Bereich zum Schalten bist</translation>
    </message>
    <message id="preferencesSettingsAutoRecord">
        <source>Auto-record</source>
        <translation>Automatisch aufzeichnen</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreen">
        <source>Automatic Full Screen</source>
        <translation>Automatischer Vollbildmodus</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreenSub">
        <source>The Dashboard will automatically switch to full screen when starting a session. Tip: Double-tap to toggle</source>
        <translation>Das Dashboard wechselt beim Start einer Session automatisch in den Vollbildmodus. Tipp: Doppeltippen zum Umschalten</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreen">
        <source>Flash Full Screen</source>
        <translation>Vollbild-Blitz</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreenSub">
        <source>The screen will fully flash when it's time to shift gears</source>
        <translation>Der ganze Bildschirm blinkt, wenn es Zeit zum Schalten ist</translation>
    </message>
    <message id="preferencesSettingsAutoRecordSub">
        <source>Starts recordings automatically without having to press the button.</source>
        <translation>Startet Aufzeichnungen automatisch, ohne dass du den Knopf drücken musst.</translation>
    </message>
    <message id="preferencesSettingsRPMIndicator">
        <source>RPM Indicator</source>
        <translation>Drehzahlanzeige</translation>
    </message>
    <message id="preferencesSettingsRPMIndicatorSub">
        <source>Displays reference lights to easily see when it is the best time to shift gears</source>
        <translation>Zeigt Referenzlichter, damit du leicht erkennst, wann der beste Schaltzeitpunkt ist</translation>
    </message>
    <message id="preferencesSettingsOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Nutzungsstatistiken teilen</translation>
    </message>
    <message id="preferencesSettingsOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Teile anonyme Nutzungsstatistiken, damit wir die App verbessern können.</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreen">
        <source>No Flash Screen</source>
        <translation>Kein Blinken</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreenSub">
        <source>Disable any flash indicator</source>
        <translation>Alle Blinkanzeigen ausschalten</translation>
    </message>
    <message id="preferencesSettingsLanguage">
        <source>Display Language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message id="preferencesSettingsOverlay">
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlay">
        <source>Automatic Overlay</source>
        <translation>Automatisches Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlaySub">
        <source>Show the overlay automatically when a session starts</source>
        <translation>Zeigt das Overlay automatisch an, wenn eine Session beginnt</translation>
    </message>
    <message id="preferencesSettingsRefreshTitle">
        <source>Dashboard/Overlay Refresh Rate</source>
        <translation>Aktualisierungsrate Dashboard/Overlay</translation>
    </message>
    <message id="selectRefreshRateTitle">
        <source>Refresh Rate</source>
        <translation>Aktualisierungsrate</translation>
    </message>
    <message id="preferencesSettingsAutoStop">
        <source>Auto-Stop Recording</source>
        <translation>Aufzeichnung automatisch stoppen</translation>
    </message>
    <message id="preferencesSettingsAutoStopSub">
        <source>The recording of the session will be automatically stopped if no data is received within this time.</source>
        <translation>Die Aufzeichnung der Session wird automatisch gestoppt, wenn in dieser Zeit keine Daten empfangen werden.</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinute">
        <source>One Minute</source>
        <translation>Eine Minute</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutes">
        <source>Two Minutes</source>
        <translation>Zwei Minuten</translation>
    </message>
    <message id="autoStopRecordingTimethreeMinutes">
        <source>Three Minutes</source>
        <translation>Drei Minuten</translation>
    </message>
    <message id="autoStopRecordingTimethirtySeconds">
        <source>Thirty Seconds</source>
        <translation>Dreißig Sekunden</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinuteThirtySeconds">
        <source>One Minute Thirty Seconds</source>
        <translation>Eineinhalb Minuten</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutesThirtySeconds">
        <source>Two Minutes Thirty Seconds</source>
        <translation>Zweieinhalb Minuten</translation>
    </message>
    <message id="autoStopRecordingTimeoff">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="preferencesSettingsRefreshSubtitle">
        <source>Set the time interval for Dashboard/Overlay updates (does not affect recorded data accuracy)</source>
        <translation>Lege fest, wie oft Dashboard/Overlay aktualisiert werden (ohne Einfluss auf die Genauigkeit der aufgezeichneten Daten)</translation>
    </message>
    <message id="preferencesSettingsBoxBoxTitle">
        <source>Pit Stop Notification</source>
        <translation>Boxenstopp-Hinweis</translation>
    </message>
    <message id="preferencesSettingsBoxBoxSub">
        <source>Hear a pit stop radio when it's time to pit</source>
        <translation>Ein Boxenfunk ertönt, wenn es Zeit für die Box ist</translation>
    </message>
    <message id="preferencesSettingsOverlaySub">
        <source>Enable or disable the Dashboard Overlay. Press Ctrl + Shift + R to show/hide the Overlay.</source>
        <translation>Dashboard-Overlay ein- oder ausschalten. Strg + Umschalt + R blendet das Overlay ein/aus.</translation>
    </message>
</context>
<context>
    <name>Connection settings</name>
    <message id="connectionSettingsTitle">
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message id="connectionSettingsIpAddress">
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="connectionSettingsStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="connectionSettingsConnected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="connectionSettingsDisconnected">
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message id="connectionSettingsUdpPort">
        <source>UDP Port Number</source>
        <translation>UDP-Portnummer</translation>
    </message>
    <message id="connectionSettingsApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="connectionSettingsActiveGame">
        <source>Active Game</source>
        <translation>Aktives Spiel</translation>
    </message>
    <message id="connectionSettingsFor">
        <source>Settings for</source>
        <translation>Einstellungen für</translation>
    </message>
    <message id="connectionSettingsActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="connectionSettingsAutoDetect">
        <source>Auto-detect game</source>
        <translation>Spiel automatisch erkennen</translation>
    </message>
    <message id="connectionSettingsAutoDetectSub">
        <source>Automatically switch to the detected game based on received packets</source>
        <translation>Wechselt anhand der empfangenen Pakete automatisch zum erkannten Spiel</translation>
    </message>
    <message id="connectionSettingsUseMulticast">
        <source>Use Multicast</source>
        <translation>Multicast verwenden</translation>
    </message>
    <message id="connectionSettingsMulticastAddress">
        <source>Multicast Address</source>
        <translation>Multicast-Adresse</translation>
    </message>
    <message id="connectionSettingsDefaultPort">
        <source>Default Port</source>
        <translation>Standardport</translation>
    </message>
    <message id="connectionSettingsSaveApply">
        <source>Save &amp; Apply</source>
        <translation>Speichern &amp; übernehmen</translation>
    </message>
    <message id="connectionSettingsIpAddressesHelp">
        <source>If you see multiple IP addresses, try each one if you are having trouble connecting telemetry.</source>
        <translation>Werden mehrere IP-Adressen angezeigt, probiere jede aus, falls die Telemetrie keine Verbindung bekommt.</translation>
    </message>
    <message id="connectionSettingsHelpTextFM">
        <source>In Forza, open Settings &gt; HUD and Gameplay, turn on 'Data Out', set the IP address of this device and the port shown here.</source>
        <translation>Öffne in Forza Einstellungen &gt; HUD und Gameplay, aktiviere „Datenausgabe“ und trage die IP-Adresse dieses Geräts und den hier gezeigten Port ein.</translation>
    </message>
    <message id="connectionSettingsHelpTextF1">
        <source>In F1, open Settings &gt; Telemetry Settings, turn on 'UDP Telemetry', set the IP address of this device and the port shown here.</source>
        <translation>Öffne in F1 Einstellungen &gt; Telemetrie-Einstellungen, aktiviere „UDP-Telemetrie“ und trage die IP-Adresse dieses Geräts und den hier gezeigten Port ein.</translation>
    </message>
    <message id="connectionSettingsHelpTextPMR">
        <source>In Project Motor Racing, turn on UDP telemetry and use the port and multicast address shown here.</source>
        <translation>Aktiviere in Project Motor Racing die UDP-Telemetrie und nutze den hier gezeigten Port und die Multicast-Adresse.</translation>
    </message>
    <message id="connectionSettingsHelpTextLMU">
        <source>Le Mans Ultimate uses shared memory (not UDP). Start the game and enter a session so Halvex can read telemetry.</source>
        <translation>Le Mans Ultimate nutzt gemeinsamen Speicher (kein UDP). Starte das Spiel und fahre eine Session, damit Halvex die Telemetrie lesen kann.</translation>
    </message>
    <message id="connectionSettingsLmuDetected">
        <source>Le Mans Ultimate plugin detected</source>
        <translation>Le-Mans-Ultimate-Plugin erkannt</translation>
    </message>
    <message id="connectionSettingsLmuNotDetected">
        <source>Le Mans Ultimate plugin not detected</source>
        <translation>Le-Mans-Ultimate-Plugin nicht erkannt</translation>
    </message>
    <message id="connectionSettingsLmuPortIgnoredHint">
        <source>Le Mans Ultimate does not use a UDP port; this setting is ignored.</source>
        <translation>Le Mans Ultimate nutzt keinen UDP-Port; diese Einstellung wird ignoriert.</translation>
    </message>
    <message id="lmuPluginNotConfigured">
        <source>Le Mans Ultimate telemetry is not configured</source>
        <translation>Le-Mans-Ultimate-Telemetrie ist nicht eingerichtet</translation>
    </message>
    <message id="lmuPluginFixAutomatically">
        <source>Fix it automatically</source>
        <translation>Automatisch beheben</translation>
    </message>
    <message id="lmuPluginFixManually">
        <source>Fix it manually</source>
        <translation>Manuell beheben</translation>
    </message>
    <message id="lmuPluginInstallSuccess">
        <source>LMU plugin installed successfully</source>
        <translation>LMU-Plugin erfolgreich installiert</translation>
    </message>
    <message id="lmuPluginInstallError">
        <source>Failed to install plugin: @error</source>
        <translation>Plugin konnte nicht installiert werden: @error</translation>
    </message>
    <message id="connectionSettingsHelpButton">
        <source>Need more help?</source>
        <translation>Brauchst du Hilfe?</translation>
    </message>
    <message id="connectionSettingsPortError">
        <source>Set a port number</source>
        <translation>Gib eine Portnummer ein</translation>
    </message>
    <message id="connectionSettingsMulticastError">
        <source>Enter a multicast address from 224.0.0.0 to 239.255.255.255</source>
        <translation>Gib eine Multicast-Adresse von 224.0.0.0 bis 239.255.255.255 ein</translation>
    </message>
    <message id="connectionSettingsUdpTitle">
        <source>UDP Forwarding</source>
        <translation>UDP-Weiterleitung</translation>
    </message>
    <message id="connectionSettingsUdpTargets">
        <source>Forward Targets</source>
        <translation>Weiterleitungsziele</translation>
    </message>
    <message id="connectionSettingsUdpTargetsSub">
        <source>Enable UDP Forwarding to send telemetry from this device to others. Note that this may affect the performance of the application.</source>
        <translation>Aktiviere die UDP-Weiterleitung, um Telemetrie von diesem Gerät an andere zu senden. Das kann die Leistung der App beeinträchtigen.</translation>
    </message>
</context>
<context>
    <name>UDP forwarding targets</name>
    <message id="udpTargetsMenuTitle">
        <source>Forward Targets</source>
        <translation>Weiterleitungsziele</translation>
    </message>
    <message id="udpTargetsMenuNoTargets">
        <source>No Forward Targets</source>
        <translation>Keine Weiterleitungsziele</translation>
    </message>
    <message id="udpTargetsMenuNoTargetsSub">
        <source>Add Targets to forward Telemetry packets to them</source>
        <translation>Füge Ziele hinzu, um Telemetriepakete an sie weiterzuleiten</translation>
    </message>
    <message id="editUdpTargetIpAddress">
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="editUdpTargetIpAddressValidator">
        <source>Invalid IP Address</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message id="editUdpTargetPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="editUdpTargetBusyPort">
        <source>This device is already using this port</source>
        <translation>Dieses Gerät nutzt diesen Port bereits</translation>
    </message>
    <message id="editUdpTargetPortInUse">
        <source>This port is already in use by another target</source>
        <translation>Dieser Port wird bereits von einem anderen Ziel genutzt</translation>
    </message>
    <message id="editUdpTargetConfirmButton">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Input bindings</name>
    <message id="inputTypeKeyboard">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="inputTypeGamepad">
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message id="inputTypeWheel">
        <source>Wheel</source>
        <translation>Lenkrad</translation>
    </message>
    <message id="overlayActionToggleOverlay">
        <source>Show/Hide Overlay</source>
        <translation>Overlay ein/aus</translation>
    </message>
    <message id="overlayActionNavigateMenus">
        <source>Navigate Menus</source>
        <translation>Menüs durchblättern</translation>
    </message>
    <message id="overlayActionIncreaseTotalLaps">
        <source>Increase Total Laps</source>
        <translation>Gesamtrunden erhöhen</translation>
    </message>
    <message id="overlayActionDecreaseTotalLaps">
        <source>Decrease Total Laps</source>
        <translation>Gesamtrunden verringern</translation>
    </message>
    <message id="overlayActionSelectCurrentTire">
        <source>Select Current Tire</source>
        <translation>Aktuellen Reifen wählen</translation>
    </message>
    <message id="overlayActionStartRecording">
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message id="overlayActionPauseRecording">
        <source>Pause Recording</source>
        <translation>Aufzeichnung pausieren</translation>
    </message>
    <message id="overlayActionDescToggleOverlay">
        <source>Shows or hides the overlay over the game</source>
        <translation>Blendet das Overlay über dem Spiel ein oder aus</translation>
    </message>
    <message id="overlayActionDescNavigateMenus">
        <source>Moves to the next page of the overlay menu</source>
        <translation>Wechselt zur nächsten Seite des Overlay-Menüs</translation>
    </message>
    <message id="overlayActionDescIncreaseTotalLaps">
        <source>Adds one lap to the total laps of the race</source>
        <translation>Fügt den Gesamtrunden des Rennens eine Runde hinzu</translation>
    </message>
    <message id="overlayActionDescDecreaseTotalLaps">
        <source>Removes one lap from the total laps of the race</source>
        <translation>Entfernt eine Runde von den Gesamtrunden des Rennens</translation>
    </message>
    <message id="overlayActionDescSelectCurrentTire">
        <source>Selects the tire you are currently using</source>
        <translation>Wählt den Reifen, den du gerade fährst</translation>
    </message>
    <message id="overlayActionDescStartRecording">
        <source>Starts recording the session</source>
        <translation>Startet die Aufzeichnung der Session</translation>
    </message>
    <message id="overlayActionDescPauseRecording">
        <source>Pauses the recording of the session</source>
        <translation>Pausiert die Aufzeichnung der Session</translation>
    </message>
    <message id="inputBindingUnassigned">
        <source>Unassigned</source>
        <translation>Nicht belegt</translation>
    </message>
    <message id="directInputButtonName">
        <source>Wheel: @buttonId</source>
        <translation>Lenkrad: @buttonId</translation>
    </message>
    <message id="inputBindingSettingsTitle">
        <source>Hotkey Options</source>
        <translation>Hotkey-Optionen</translation>
    </message>
    <message id="inputBindingSettingsResetToolTip">
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="inputBindingSettingsDeleteToolTip">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="inputBindingSettingsUnassignToolTip">
        <source>Unassigned</source>
        <translation>Nicht belegt</translation>
    </message>
    <message id="inputBindingSettingsCapturing">
        <source>Capturing...</source>
        <translation>Erfassen...</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutTitle">
        <source>Capture Timeout</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage">
        <source>The capture was canceled due to timeout.</source>
        <translation>Die Erfassung wurde wegen Zeitüberschreitung abgebrochen.</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage2">
        <source>No steering wheel buttons detected in 15 seconds</source>
        <translation>In 15 Sekunden wurde keine Lenkradtaste erkannt</translation>
    </message>
    <message id="inputBindingSettingsErrorTitle">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="inputBindingSettingsNoDeviceErrorMessage">
        <source>No controller or steering wheel was detected.

Make sure your steering wheel is turned on and properly connected.</source>
        <translation>Es wurde kein Controller und kein Lenkrad erkannt.

Prüfe, ob dein Lenkrad eingeschaltet und richtig angeschlossen ist.</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsTitle">
        <source>Restore Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsMessage">
        <source>Are you sure you want to restore the default settings?</source>
        <translation>Möchtest du wirklich die Standardeinstellungen wiederherstellen?</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredTitle">
        <source>Settings Restored</source>
        <translation>Einstellungen zurückgesetzt</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredMessage">
        <source>All input bindings have been restored to their default settings.</source>
        <translation>Alle Tastenbelegungen wurden auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message id="inputBindingSettingsRestoreButton">
        <source>Restore</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedTitle">
        <source>Binding updated</source>
        <translation>Belegung aktualisiert</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedMessage">
        <source>Control assigned correctly: @bindingName</source>
        <translation>Steuerung richtig zugewiesen: @bindingName</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingTitle">
        <source>Delete binding</source>
        <translation>Belegung löschen</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingContent">
        <source>Do you want to delete the assignment for @actionName (@inputTypeName)?</source>
        <translation>Möchtest du die Belegung für @actionName (@inputTypeName) löschen?</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedTitle">
        <source>Binding deleted</source>
        <translation>Belegung gelöscht</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedMessage">
        <source>The assignment has been removed</source>
        <translation>Die Belegung wurde entfernt</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingButton">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="inputBindingSettingsWaitingForInput">
        <source>Waiting for input...</source>
        <translation>Warte auf Eingabe...</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTitle">
        <source>Capture key</source>
        <translation>Taste erfassen</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyMessage">
        <source>Press the key combination you want to use</source>
        <translation>Drücke die gewünschte Tastenkombination</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTip">
        <source>Tip: Use modifiers such as Ctrl, Shift, Alt to create combinations.</source>
        <translation>Tipp: Nutze Strg, Umschalt oder Alt für Kombinationen.</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyConfirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeys">
        <source>Enable Hotkeys</source>
        <translation>Hotkeys aktivieren</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeysSub">
        <source>Turn on to enable global keyboard shortcuts (hotkeys) across the app.</source>
        <translation>Schaltet globale Tastenkürzel (Hotkeys) in der ganzen App ein.</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip2">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Aktiviere Hotkeys, um Belegungen zu bearbeiten</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledTitle">
        <source>Hotkeys Disabled</source>
        <translation>Hotkeys deaktiviert</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledMessage">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Aktiviere Hotkeys, um Belegungen zu bearbeiten</translation>
    </message>
</context>
<context>
    <name>Input binding settings</name>
    <message id="inputBindingSettingsAlreadyAssignedTitle">
        <source>Input already assigned</source>
        <translation>Eingabe bereits belegt</translation>
    </message>
    <message id="inputBindingSettingsAlreadyAssignedMessage">
        <source>@bindingName is already assigned to @actionName.</source>
        <translation>@bindingName ist bereits @actionName zugewiesen.</translation>
    </message>
</context>
<context>
    <name>Backup and restore</name>
    <message id="backupMenuTitle">
        <source>Backup &amp; Restore</source>
        <translation>Sichern &amp; Wiederherstellen</translation>
    </message>
    <message id="backupMenuCreatedTitle">
        <source>Backup Created</source>
        <translation>Sicherung erstellt</translation>
    </message>
    <message id="backupMenuCreatedContent">
        <source>You should keep copies of backups in other places as well.</source>
        <translation>Bewahre Kopien deiner Sicherungen auch an anderen Orten auf.</translation>
    </message>
    <message id="backupMenuCreateTitle">
        <source>Create Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message id="backupMenuCreateSubtitle">
        <source>Can be used to restore current sessions</source>
        <translation>Damit kannst du die aktuellen Sessions wiederherstellen</translation>
    </message>
    <message id="backupMenuRestoreTitle">
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message id="backupMenuRestoreSubtitle">
        <source>Restore sessions from backup file</source>
        <translation>Sessions aus einer Sicherungsdatei wiederherstellen</translation>
    </message>
    <message id="backupMenuRestoredTitle">
        <source>Backup Restored</source>
        <translation>Sicherung wiederhergestellt</translation>
    </message>
    <message id="backupMenuRestoredContent">
        <source>Backup successfully restored</source>
        <translation>Sicherung erfolgreich wiederhergestellt</translation>
    </message>
    <message id="backupMenuBackups">
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message id="backupMenuBackupSize">
        <source>Backup @size</source>
        <translation>Sicherung @size</translation>
    </message>
    <message id="backupMenuRestoreButton">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="backupMenuExportButton">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="backupMenuDeleteButton">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="backupMenuRestoreWarningTitle">
        <source>Restore to this backup?</source>
        <translation>Diese Sicherung wiederherstellen?</translation>
    </message>
    <message id="backupMenuRestoreWarningSubtitle">
        <source>All current data will be removed and replaced by the data from this backup.</source>
        <translation>Alle aktuellen Daten werden entfernt und durch die Daten dieser Sicherung ersetzt.</translation>
    </message>
    <message id="backupMenuRestoreWarningCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="backupMenuRestoreWarningConfirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="couldNotCreateBackup">
        <source>Could not create the backup</source>
        <translation>Sicherung konnte nicht erstellt werden</translation>
    </message>
    <message id="errorRestoringBackup">
        <source>Error restoring backup: @result</source>
        <translation>Fehler beim Wiederherstellen der Sicherung: @result</translation>
    </message>
    <message id="backupMenuAutoBackup">
        <source>Auto Backup</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message id="backupMenuAutoBackupSub">
        <source>Automatically create a backup of your data</source>
        <translation>Erstellt automatisch eine Sicherung deiner Daten</translation>
    </message>
</context>
<context>
    <name>Local-network sync</name>
    <message id="syncDevices">
        <source>Sync devices</source>
        <translation>Geräte synchronisieren</translation>
    </message>
    <message id="searchingForDevices">
        <source>Searching for devices...</source>
        <translation>Suche nach Geräten...</translation>
    </message>
    <message id="searchInactive">
        <source>Search inactive</source>
        <translation>Suche inaktiv</translation>
    </message>
    <message id="readyToSync">
        <source>Ready to sync</source>
        <translation>Bereit zur Synchronisierung</translation>
    </message>
    <message id="devicesFound">
        <source>Devices found</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message id="preparingSync">
        <source>Preparing sync...</source>
        <translation>Synchronisierung wird vorbereitet...</translation>
    </message>
    <message id="syncingProgress">
        <source>Syncing... @syncedItems/@totalItems@details</source>
        <translation>Synchronisiere... @syncedItems/@totalItems@details</translation>
    </message>
    <message id="dataAlreadySynced">
        <source>Data already synced with @userName</source>
        <translation>Daten bereits mit @userName synchronisiert</translation>
    </message>
    <message id="startingOptimizedSync">
        <source>Starting optimized sync with @userName...</source>
        <translation>Optimierte Synchronisierung mit @userName wird gestartet...</translation>
    </message>
    <message id="sendingOptimizedData">
        <source>Sending optimized data to @userName...</source>
        <translation>Optimierte Daten werden an @userName gesendet...</translation>
    </message>
    <message id="receivingOptimizedData">
        <source>Receiving optimized data from @userName...</source>
        <translation>Optimierte Daten werden von @userName empfangen...</translation>
    </message>
    <message id="optimizedSyncCompleted">
        <source>Optimized sync completed with @userName</source>
        <translation>Optimierte Synchronisierung mit @userName abgeschlossen</translation>
    </message>
    <message id="optimizedSyncError">
        <source>Error in optimized sync with @userName</source>
        <translation>Fehler bei der optimierten Synchronisierung mit @userName</translation>
    </message>
    <message id="syncBlockedSameAccount">
        <source>Sync blocked: both devices must use the same Halvex account.</source>
        <translation>Synchronisierung blockiert: Beide Geräte müssen dasselbe Halvex-Konto nutzen.</translation>
    </message>
    <message id="syncBlockedSameVersion">
        <source>Sync blocked: both devices must use Halvex @version.</source>
        <translation>Synchronisierung blockiert: Beide Geräte müssen Halvex @version nutzen.</translation>
    </message>
    <message id="syncAlreadyInProgress">
        <source>Sync already in progress.</source>
        <translation>Synchronisierung läuft bereits.</translation>
    </message>
    <message id="syncUpToDateWithUser">
        <source>@userName is now up to date.</source>
        <translation>@userName ist jetzt auf dem neuesten Stand.</translation>
    </message>
    <message id="syncFailedForUser">
        <source>Sync failed for @userName.</source>
        <translation>Synchronisierung mit @userName fehlgeschlagen.</translation>
    </message>
    <message id="syncNoCompatibleDevices">
        <source>No compatible devices found</source>
        <translation>Keine kompatiblen Geräte gefunden</translation>
    </message>
    <message id="syncStateConnected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="syncStateSyncingProgress">
        <source>Syncing @percent%</source>
        <translation>Synchronisiere @percent %</translation>
    </message>
    <message id="syncStateFullySynced">
        <source>Fully synced</source>
        <translation>Vollständig synchronisiert</translation>
    </message>
    <message id="syncStatePending">
        <source>Pending sync</source>
        <translation>Synchronisierung ausstehend</translation>
    </message>
    <message id="syncStateDifferentAccount">
        <source>Different account</source>
        <translation>Anderes Konto</translation>
    </message>
    <message id="syncStateVersionMismatch">
        <source>Version mismatch</source>
        <translation>Versionen ungleich</translation>
    </message>
    <message id="syncHintSameAccount">
        <source>Sign in with the same Halvex account to enable sync.</source>
        <translation>Melde dich mit demselben Halvex-Konto an, um zu synchronisieren.</translation>
    </message>
    <message id="syncHintSameVersion">
        <source>Update both devices to the same Halvex version.</source>
        <translation>Aktualisiere beide Geräte auf dieselbe Halvex-Version.</translation>
    </message>
    <message id="syncNever">
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message id="syncActionSyncing">
        <source>Syncing...</source>
        <translation>Synchronisiere...</translation>
    </message>
    <message id="syncActionUnavailable">
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="syncBadgeVersion">
        <source>Version @version</source>
        <translation>Version @version</translation>
    </message>
    <message id="syncBadgeLastSeen">
        <source>Last seen @time</source>
        <translation>Zuletzt gesehen @time</translation>
    </message>
    <message id="syncLocalVersion">
        <source>Local version: @version</source>
        <translation>Lokale Version: @version</translation>
    </message>
    <message id="syncLastSync">
        <source>Last sync: @time</source>
        <translation>Letzte Synchronisierung: @time</translation>
    </message>
    <message id="syncDetectedDevices">
        <source>Detected devices</source>
        <translation>Erkannte Geräte</translation>
    </message>
    <message id="syncActionScanning">
        <source>Scanning...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message id="syncActionScan">
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message id="syncActionSyncAll">
        <source>Sync all</source>
        <translation>Alle synchronisieren</translation>
    </message>
    <message id="syncNoDevicesFound">
        <source>No devices found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message id="syncNoDevicesFoundSub">
        <source>Run a scan to discover devices on your network.</source>
        <translation>Starte eine Suche, um Geräte in deinem Netzwerk zu finden.</translation>
    </message>
    <message id="errorSendingBatch">
        <source>Error sending batch: @statusCode</source>
        <translation>Fehler beim Senden des Pakets: @statusCode</translation>
    </message>
    <message id="errorReceivingBatch">
        <source>Error receiving batch: @statusCode</source>
        <translation>Fehler beim Empfangen des Pakets: @statusCode</translation>
    </message>
    <message id="autoSyncTitle">
        <source>Auto Sync</source>
        <translation>Auto-Sync</translation>
    </message>
    <message id="autoSyncSubtitle">
        <source>Automatically keep your racing data up-to-date across all devices</source>
        <translation>Halte deine Renndaten automatisch auf allen Geräten aktuell</translation>
    </message>
    <message id="autoSyncFaqTitle">
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message id="autoSyncFaqItem1">
        <source>What is Auto Sync?</source>
        <translation>Was ist Auto-Sync?</translation>
    </message>
    <message id="autoSyncFaqItem1Ans">
        <source>Auto Sync automatically synchronizes your data across all your devices. This ensures your data is consistent and up-to-date regardless of which device you are using.</source>
        <translation>Auto-Sync gleicht deine Daten automatisch zwischen all deinen Geräten ab. So sind sie überall einheitlich und aktuell, egal welches Gerät du gerade nutzt.</translation>
    </message>
    <message id="autoSyncFaqItem2">
        <source>What data is synced?</source>
        <translation>Welche Daten werden synchronisiert?</translation>
    </message>
    <message id="autoSyncFaqItem2Ans">
        <source>Sync includes your sessions, laps and telemetry data. All your important racing data will be available on every device.</source>
        <translation>Synchronisiert werden deine Sessions, Runden und Telemetriedaten. Alle wichtigen Renndaten sind auf jedem Gerät verfügbar.</translation>
    </message>
    <message id="autoSyncFaqItem3">
        <source>When does sync occur?</source>
        <translation>Wann wird synchronisiert?</translation>
    </message>
    <message id="autoSyncFaqItem3Ans">
        <source>Sync is triggered automatically when Auto Sync is enabled. It occurs at regular intervals, when the app launches, after completing races, or modifying sessions. This ensures your data is always current across devices.</source>
        <translation>Bei aktivem Auto-Sync startet die Synchronisierung automatisch: in regelmäßigen Abständen, beim Start der App, nach beendeten Rennen oder wenn du Sessions änderst. So sind deine Daten auf allen Geräten immer aktuell.</translation>
    </message>
    <message id="autoSyncFaqItem4">
        <source>How much time and data are required for sync?</source>
        <translation>Wie viel Zeit und Daten braucht die Synchronisierung?</translation>
    </message>
    <message id="autoSyncFaqItem4Ans">
        <source>Initial sync may take several minutes depending on your racing history. This first sync uses more data as it transfers all your existing data. Subsequent syncs are quick and efficient, using minimal data to transfer only changes and new racing sessions.</source>
        <translation>Die erste Synchronisierung kann je nach Umfang deiner Renndaten einige Minuten dauern und verbraucht mehr Daten, da alle vorhandenen Daten übertragen werden. Danach geht es schnell und sparsam: Es werden nur Änderungen und neue Sessions übertragen.</translation>
    </message>
</context>
<context>
    <name>Bug reports and feature suggestions</name>
    <message id="reportBugTitle">
        <source>Report a problem</source>
        <translation>Problem melden</translation>
    </message>
    <message id="reportBugHint">
        <source>Please, describe your problem here:</source>
        <translation>Beschreibe hier bitte dein Problem:</translation>
    </message>
    <message id="reportBugValidator">
        <source>Describe the problem here</source>
        <translation>Beschreibe hier das Problem</translation>
    </message>
    <message id="reportBugSend">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="suggestFeatureTitle">
        <source>Suggest a feature</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message id="suggestFeatureHint">
        <source>What functionality would you like?</source>
        <translation>Welche Funktion wünschst du dir?</translation>
    </message>
    <message id="suggestFeatureSend">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="suggestFeatureValidator">
        <source>Write your idea</source>
        <translation>Schreib deine Idee</translation>
    </message>
    <message id="suggestFeatureThanksTitle">
        <source>Thank You for Your Suggestion!</source>
        <translation>Danke für deinen Vorschlag!</translation>
    </message>
    <message id="suggestFeatureThanksSubtitle">
        <source>We appreciate your input. Your idea will help us make Halvex even better.</source>
        <translation>Wir freuen uns über dein Feedback. Deine Idee hilft uns, Halvex noch besser zu machen.</translation>
    </message>
    <message id="reportBugThanksTitle">
        <source>Bug Report Received!</source>
        <translation>Fehlerbericht erhalten!</translation>
    </message>
    <message id="reportBugThanksSubtitle">
        <source>Thank you for letting us know. Our team will review the issue and work on a fix as soon as possible.</source>
        <translation>Danke für deinen Hinweis. Unser Team prüft das Problem und arbeitet so schnell wie möglich an einer Lösung.</translation>
    </message>
    <message id="feedbackSendFailed">
        <source>Your message could not be sent. Please try again.</source>
        <translation>Deine Nachricht konnte nicht gesendet werden. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>Snackbars and other messages</name>
    <message id="snackbarSessionSaved">
        <source>Session saved</source>
        <translation>Session gespeichert</translation>
    </message>
    <message id="snackbarSessionSavedButton">
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message id="snackbarNoStorageSpace">
        <source>Not enough storage space available</source>
        <translation>Nicht genug Speicherplatz verfügbar</translation>
    </message>
    <message id="snackbarDynoErrorTitle">
        <source>Dyno not available</source>
        <translation>Dyno nicht verfügbar</translation>
    </message>
    <message id="snackbarDynoErrorNotCompatible">
        <source>This session is not compatible with the dyno</source>
        <translation>Diese Session ist nicht mit dem Dyno kompatibel</translation>
    </message>
    <message id="snackbarSessionDeleted">
        <source>Session deleted</source>
        <translation>Session gelöscht</translation>
    </message>
    <message id="snackbarSessionsDeleted">
        <source>@count sessions deleted</source>
        <translation>@count Sessions gelöscht</translation>
    </message>
    <message id="snackbarLapDeleted">
        <source>Lap deleted</source>
        <translation>Runde gelöscht</translation>
    </message>
    <message id="snackbarBackupDeleted">
        <source>Backup deleted</source>
        <translation>Sicherung gelöscht</translation>
    </message>
    <message id="snackbarUdpTargetDeleted">
        <source>UDP target deleted</source>
        <translation>UDP-Ziel gelöscht</translation>
    </message>
    <message id="snackbarShiftProfileDeleted">
        <source>Profile deleted</source>
        <translation>Profil gelöscht</translation>
    </message>
</context>
<context>
    <name>Recording screen and waiting screen</name>
    <message id="waitingForData">
        <source>Waiting for data</source>
        <translation>Warte auf Daten</translation>
    </message>
    <message id="waitingForDataUdp">
        <source>UDP Port:</source>
        <translation>UDP-Port:</translation>
    </message>
    <message id="waitingForDataHint">
        <source>Start a race in the game to receive data. It may take a few seconds.</source>
        <translation>Starte ein Rennen im Spiel, um Daten zu empfangen. Das kann einige Sekunden dauern.</translation>
    </message>
    <message id="waitingForDataHorizonBetaOnly">
        <source>Forza Horizon 5 telemetry is arriving, but Forza Horizon 5 is open to beta testers only.</source>
        <translation>Telemetrie von Forza Horizon 5 kommt an, aber Forza Horizon 5 ist nur für Beta-Tester freigeschaltet.</translation>
    </message>
    <message id="recordingNoticeFh5Title">
        <source>FH5 Dashboard-Only</source>
        <translation>FH5: nur Dashboard</translation>
    </message>
    <message id="recordingNoticeFh5Message">
        <source>Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available.</source>
        <translation>Aufzeichnung und Session-Funktionen sind für FH5 deaktiviert. Dashboard, Overlay und UDP-Weiterleitung bleiben verfügbar.</translation>
    </message>
    <message id="recordingNothingTitle">
        <source>No lap was recorded</source>
        <translation>Keine Runde aufgezeichnet</translation>
    </message>
    <message id="recordingNothingNoData">
        <source>No telemetry of a race arrived while recording. Check that the game sends telemetry to this PC and port.</source>
        <translation>Während der Aufzeichnung kam keine Telemetrie eines Rennens an. Prüfe, ob das Spiel Telemetrie an diesen PC und Port sendet.</translation>
    </message>
    <message id="recordingNothingNoCompleteLap">
        <source>No lap was completed while recording: only an out lap or part of a lap was driven.</source>
        <translation>Während der Aufzeichnung wurde keine Runde beendet: Es wurde nur eine Outlap oder ein Teil einer Runde gefahren.</translation>
    </message>
    <message id="recordingNothingOtherSender">
        <source>Telemetry arrived from @heardFrom, but the recording took @takenFrom only.</source>
        <translation>Telemetrie kam von @heardFrom, die Aufzeichnung nahm aber nur @takenFrom.</translation>
    </message>
    <message id="recordingNothingOtherGame">
        <source>Only telemetry of @game arrived while recording.</source>
        <translation>Während der Aufzeichnung kam nur Telemetrie von @game an.</translation>
    </message>
    <message id="recordingNoticeLmuTitle">
        <source>LMU Dashboard-Only</source>
        <translation>LMU: nur Dashboard</translation>
    </message>
    <message id="recordingNoticeLmuMessage">
        <source>Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices.</source>
        <translation>Die Aufzeichnung ist für weitergeleitete LMU-Telemetrie deaktiviert. Nutze die Datensynchronisierung, um Sessions auf anderen Geräten zu behalten.</translation>
    </message>
    <message id="recordingSaveNoDatabase">
        <source>No database</source>
        <translation>Keine Datenbank</translation>
    </message>
    <message id="recordingSaveLocked">
        <source>Database in use</source>
        <translation>Datenbank belegt</translation>
    </message>
    <message id="recordingSaveReadOnly">
        <source>Database read-only</source>
        <translation>Datenbank schreibgeschützt</translation>
    </message>
    <message id="recordingSaveDiskFull">
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message id="recordingSaveDamaged">
        <source>Database damaged</source>
        <translation>Datenbank beschädigt</translation>
    </message>
    <message id="recordingSaveError">
        <source>Database error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message id="recordingSaveLapKept">
        <source>A lap could not be saved now. It is kept on this computer and saved the next time the database opens.</source>
        <translation>Eine Runde konnte jetzt nicht gespeichert werden. Sie bleibt auf diesem Computer erhalten und wird beim nächsten Öffnen der Datenbank gespeichert.</translation>
    </message>
    <message id="recordingSaveLapLost">
        <source>A lap could not be saved and is lost.</source>
        <translation>Eine Runde konnte nicht gespeichert werden und ist verloren.</translation>
    </message>
    <message id="recordingSaveSessionNotConfirmed">
        <source>The end of the session could not be confirmed in the database.</source>
        <translation>Das Ende der Session konnte in der Datenbank nicht bestätigt werden.</translation>
    </message>
    <message id="recordingSaveLapsWaiting">
        <source>Another program holds the database. Your laps wait and are saved as soon as it lets go.</source>
        <translation>Ein anderes Programm hält die Datenbank. Deine Runden warten und werden gespeichert, sobald sie frei ist.</translation>
    </message>
    <message id="recordingSaveLapsWaitingForSpace">
        <source>The disk is full. Your laps wait; free some space and they are saved.</source>
        <translation>Der Datenträger ist voll. Deine Runden warten; gib etwas Speicherplatz frei, dann werden sie gespeichert.</translation>
    </message>
    <message id="recordingSaveKeptLapsStoredTitle">
        <source>Laps recovered</source>
        <translation>Runden wiederhergestellt</translation>
    </message>
    <message id="recordingSaveKeptLapsStored">
        <source>Laps kept from an earlier run are now saved.</source>
        <translation>Runden, die bei einem früheren Start aufbewahrt wurden, sind jetzt gespeichert.</translation>
    </message>
    <message id="recordingSaveDatabaseRefused">
        <source>The database was left as it is and nothing is written into it. Your laps are kept on this computer until it can be opened.</source>
        <translation>Die Datenbank bleibt unverändert, und es wird nichts hineingeschrieben. Deine Runden bleiben auf diesem Computer erhalten, bis sie geöffnet werden kann.</translation>
    </message>
    <message id="forwardTargetsPausedTitle">
        <source>Forwarding paused</source>
        <translation>Weiterleitung pausiert</translation>
    </message>
    <message id="forwardTargetsPausedMessage">
        <source>A forwarding target now points at a port this computer listens on, so it would send every datagram back. It is paused while that stays so.</source>
        <translation>Ein Weiterleitungsziel zeigt jetzt auf einen Port, auf dem dieser Computer lauscht, und würde jedes Datagramm zurückschicken. Es ist pausiert, solange das so bleibt.</translation>
    </message>
    <message id="recordTelemetrySaving">
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message id="waitingForDataHelp">
        <source>Need help?</source>
        <translation>Brauchst du Hilfe?</translation>
    </message>
    <message id="liveTimingTitle">
        <source>Live Timing</source>
        <translation>Live-Timing</translation>
    </message>
    <message id="liveTimingGear">
        <source>Gear </source>
        <translation>Gang </translation>
    </message>
    <message id="liveTimingLastLap">
        <source>Last Lap</source>
        <translation>Letzte Runde</translation>
    </message>
    <message id="liveTimingBestLap">
        <source>Best Lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message id="liveTimingTireStatus">
        <source>Tire Status</source>
        <translation>Reifenzustand</translation>
    </message>
    <message id="recordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Telemetrie aufzeichnen</translation>
    </message>
    <message id="recordTelemetryTime">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="recordTelemetryFuel">
        <source>Fuel</source>
        <translation>Sprit</translation>
    </message>
    <message id="recordTelemetryTires">
        <source>Tires</source>
        <translation>Reifen</translation>
    </message>
    <message id="recordTelemetryNoLaps">
        <source>No laps recorded yet</source>
        <translation>Noch keine Runden aufgezeichnet</translation>
    </message>
    <message id="recordTelemetryNoLapsSubtitle">
        <source>Completed laps will appear here</source>
        <translation>Abgeschlossene Runden erscheinen hier</translation>
    </message>
    <message id="recordTelemetryLapDistance">
        <source>Lap Distance</source>
        <translation>Rundendistanz</translation>
    </message>
    <message id="recordTelemetryAutoStartHeld">
        <source>Recording starts by itself again a few seconds after a stop.</source>
        <translation>Nach einem Stopp startet die Aufnahme erst nach ein paar Sekunden wieder von selbst.</translation>
    </message>
    <message id="recordTelemetryAutoStartRaceOff">
        <source>Recording starts by itself once the race is running.</source>
        <translation>Die Aufnahme startet von selbst, sobald das Rennen läuft.</translation>
    </message>
    <message id="recordTelemetryAutoStartGrid">
        <source>Recording starts by itself at a race start, while the car waits on the grid behind the line.</source>
        <translation>Die Aufnahme startet von selbst bei einem Rennstart, während das Auto in der Startaufstellung hinter der Linie wartet.</translation>
    </message>
    <message id="recordTelemetryAutoStartOffTrack">
        <source>Recording starts by itself once the car is on track.</source>
        <translation>Die Aufnahme startet von selbst, sobald das Auto auf der Strecke ist.</translation>
    </message>
    <message id="recordTelemetryAutoStartPitLane">
        <source>Recording starts by itself once the car leaves the pit lane.</source>
        <translation>Die Aufnahme startet von selbst, sobald das Auto die Boxengasse verlässt.</translation>
    </message>
    <message id="recordTelemetryAutoStartSpectating">
        <source>Recording does not start by itself while you are spectating.</source>
        <translation>Solange du zuschaust, startet die Aufnahme nicht von selbst.</translation>
    </message>
    <message id="recordTelemetryAutoStartNotMoving">
        <source>Recording starts by itself once the car is moving.</source>
        <translation>Die Aufnahme startet von selbst, sobald sich das Auto bewegt.</translation>
    </message>
    <message id="recordTelemetryAutoStartWarmingUp">
        <source>Recording starts by itself once the game's telemetry has settled.</source>
        <translation>Die Aufnahme startet von selbst, sobald die Telemetrie des Spiels stabil ist.</translation>
    </message>
    <message id="recordTelemetryAutoStartPaused">
        <source>Recording starts by itself once the game is no longer paused.</source>
        <translation>Die Aufnahme startet von selbst, sobald das Spiel nicht mehr pausiert ist.</translation>
    </message>
    <message id="recordTelemetryAutoStartFinished">
        <source>The session has finished: recording starts by itself in the next one.</source>
        <translation>Die Sitzung ist beendet: Die Aufnahme startet in der nächsten von selbst.</translation>
    </message>
    <message id="recordTelemetryAutoStartNextLap">
        <source>Recording starts by itself at the start of the next lap.</source>
        <translation>Die Aufnahme startet von selbst zu Beginn der nächsten Runde.</translation>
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
        <translation>Dashboard-Einstellungen</translation>
    </message>
    <message id="dashboardStyle">
        <source>Dashboard Style</source>
        <translation>Dashboard-Stil</translation>
    </message>
    <message id="referenceLap">
        <source>Reference Lap</source>
        <translation>Referenzrunde</translation>
    </message>
    <message id="referenceLapSettings">
        <source>Reference Lap Settings</source>
        <translation>Referenzrunden-Einstellungen</translation>
    </message>
    <message id="dashboardTireStatus">
        <source>Tire Status</source>
        <translation>Reifenzustand</translation>
    </message>
    <message id="dashboardPitStopLabel">
        <source>Pit Stop</source>
        <translation>Boxenstopp</translation>
    </message>
    <message id="dashboardPitStopInThisLap">
        <source>Pit stop in this lap</source>
        <translation>Boxenstopp in dieser Runde</translation>
    </message>
    <message id="dashboardTireLife">
        <source>@tireLife Laps</source>
        <translation>@tireLife Runden</translation>
    </message>
    <message id="dashboardPitThisLap">
        <source>Pit this lap</source>
        <translation>Box in dieser Runde</translation>
    </message>
    <message id="dashboardFuelTank">
        <source>Fuel Tank</source>
        <translation>Tank</translation>
    </message>
    <message id="dashboardLaps">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="dashboardLap">
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message id="dashboardActualLap">
        <source>Current Lap</source>
        <translation>Aktuelle Runde</translation>
    </message>
    <message id="dashboardTheoricalBest">
        <source>Theoretical Best</source>
        <translation>Theoretische Bestzeit</translation>
    </message>
    <message id="dashboardLastLap">
        <source>Last Lap</source>
        <translation>Letzte Runde</translation>
    </message>
    <message id="dashboardBestLap">
        <source>Best Lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message id="dashboardSpeed">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="dashboardPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="referenceLapTitle">
        <source>Reference Lap</source>
        <translation>Referenzrunde</translation>
    </message>
    <message id="referenceLapBestLap">
        <source>Best Lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message id="referenceLapLastLap">
        <source>Last Lap</source>
        <translation>Letzte Runde</translation>
    </message>
    <message id="referenceLapHelpText">
        <source>The live delta compares your current lap with this reference lap</source>
        <translation>Das Live-Delta vergleicht deine aktuelle Runde mit dieser Referenzrunde</translation>
    </message>
    <message id="shiftLightsSettingsTitle">
        <source>Customize RPM Indicator</source>
        <translation>Drehzahlanzeige anpassen</translation>
    </message>
    <message id="shiftLightsSettingsManualTitle">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="shiftLightsSettingsManualSubtitle">
        <source>Set the shift points of your car yourself</source>
        <translation>Lege die Schaltpunkte deines Autos selbst fest</translation>
    </message>
    <message id="shiftLightsSettingsHeader">
        <source>Shift Lights</source>
        <translation>Schaltlichter</translation>
    </message>
    <message id="shiftLightsSettingsRedline">
        <source>Redline</source>
        <translation>Roter Bereich</translation>
    </message>
    <message id="shiftLightsSettingsShiftLights">
        <source>Shift Lights</source>
        <translation>Schaltlichter</translation>
    </message>
    <message id="shiftLightsSettingsShiftLightsImage">
        <source>Optimal Shift (@value%)</source>
        <translation>Optimal schalten (@value %)</translation>
    </message>
    <message id="shiftLightsSettingsRedlineImage">
        <source>Redline (@value%)</source>
        <translation>Roter Bereich (@value %)</translation>
    </message>
    <message id="dashboardPitStop">
        <source>Pit Stop</source>
        <translation>Boxenstopp</translation>
    </message>
    <message id="shiftLightsSettingsAutomatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="shiftLightsSettingsActiveProfile">
        <source>Active Profile</source>
        <translation>Aktives Profil</translation>
    </message>
    <message id="shiftLightsSettingsProfiles">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="shiftLightsSettingsDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message id="mainOverlayExitCustomization">
        <source>Exit Customization</source>
        <translation>Anpassen beenden</translation>
    </message>
    <message id="mainOverlayExitCustomizationNote">
        <source>ALT + TAB to Move between Apps</source>
        <translation>ALT + TAB zum Wechseln zwischen Apps</translation>
    </message>
    <message id="mainOverlayRacePosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="mainOverlayTireLife">
        <source>Tire Life</source>
        <translation>Reifenleben</translation>
    </message>
    <message id="mainOverlayPitIn">
        <source>Pit In</source>
        <translation>Box in</translation>
    </message>
    <message id="mainOverlayNoStop">
        <source>No Stop</source>
        <translation>Kein Stopp</translation>
    </message>
    <message id="mainOverlayPitInThisLap">
        <source>This Lap</source>
        <translation>Diese Runde</translation>
    </message>
    <message id="mainOverlayNextTire">
        <source>Next Tire</source>
        <translation>Nächster Reifen</translation>
    </message>
    <message id="mainOverlayCalculating">
        <source>Calculating...</source>
        <translation>Berechne...</translation>
    </message>
    <message id="mainOverlayNone">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="mainOverlayPitstopTime">
        <source>Pitstop
Time</source>
        <translation>Stopp-
Zeit</translation>
    </message>
    <message id="mainOverlayCurrentTire">
        <source>Current Tire</source>
        <translation>Akt. Reifen</translation>
    </message>
    <message id="mainOverlayTotalLaps">
        <source>Total Laps</source>
        <translation>Gesamtrunden</translation>
    </message>
    <message id="mainOverlayLaps">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="mainOverlayOptimal">
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message id="mainOverlayAvgLap">
        <source>Avg Lap</source>
        <translation>Ø Runde</translation>
    </message>
    <message id="mainOverlayLapTitle">
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message id="mainOverlayFullLapTitle">
        <source>@lapNumber of @totalLaps</source>
        <translation>@lapNumber von @totalLaps</translation>
    </message>
    <message id="mainOverlayCurrentLapTime">
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message id="mainOverlayFinalLap">
        <source>Final Lap</source>
        <translation>Letzte Runde</translation>
    </message>
    <message id="mainOverlayPitInThisLap2">
        <source>Pit in this Lap</source>
        <translation>Box in dieser Runde</translation>
    </message>
    <message id="mainOverlayInputsHelpText">
        <source>Use ←↑↓→ or D-Pad to select Current Tire and Total Laps</source>
        <translation>Mit ←↑↓→ oder dem Steuerkreuz aktuellen Reifen und Gesamtrunden wählen</translation>
    </message>
    <message id="mainOverlayCurrentStrategy">
        <source>Current Strategy</source>
        <translation>Aktuelle Strategie</translation>
    </message>
    <message id="mainOverlayCalculating2">
        <source>Calculating...</source>
        <translation>Berechne...</translation>
    </message>
    <message id="mainOverlayStrategyEnd">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="mainOverlayPitLap">
        <source>Lap
@lap</source>
        <translation>Runde
@lap</translation>
    </message>
    <message id="mainOverlayRefuel">
        <source>Refuel</source>
        <translation>Tanken</translation>
    </message>
    <message id="mainOverlayDamageTitle">
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message id="mainOverlayEngineDamage">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="mainOverlayNoDamage">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="overlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Overlay-Einstellungen</translation>
    </message>
    <message id="overlayMenuTitle1">
        <source>Tires</source>
        <translation>Reifen</translation>
    </message>
    <message id="overlayMenuTitle2">
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message id="overlayMenuTitle3">
        <source>Timing</source>
        <translation>Zeiten</translation>
    </message>
    <message id="overlayMenuTitleHint">
        <source>@title (Press R3)</source>
        <translation>@title (R3 drücken)</translation>
    </message>
    <message id="overlayBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Beste Runde gesamt</translation>
    </message>
    <message id="overlayFastestStint">
        <source>Fastest lap of the stint</source>
        <translation>Schnellste Runde im Stint</translation>
    </message>
    <message id="overlayPositionsGained">
        <source>Positions Gained</source>
        <translation>Plätze gewonnen</translation>
    </message>
    <message id="overlayAvgTireWear">
        <source>@percent% / Lap</source>
        <translation>@percent % / Runde</translation>
    </message>
    <message id="overlayTireLife">
        <source>@tireLife Laps left</source>
        <translation>Noch @tireLife Runden</translation>
    </message>
    <message id="overlayGenerateStrategyHint">
        <source>Set total laps and starting tire to generate a strategy</source>
        <translation>Gesamtrunden und Startreifen wählen, um eine Strategie zu erstellen</translation>
    </message>
    <message id="overlayGenerateStrategyHint2">
        <source>Rivals mode detected - Strategy not available</source>
        <translation>Rivalen-Modus erkannt – keine Strategie verfügbar</translation>
    </message>
    <message id="overlayPredictedPitstop">
        <source>Predicted Pitstop</source>
        <translation>Erwarteter Boxenstopp</translation>
    </message>
    <message id="overlayFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Sprit pro Runde</translation>
    </message>
    <message id="overlayBestLap">
        <source>Best Lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message id="overlayRestoreButton">
        <source>Restore</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Custom dashboard editor</name>
    <message id="newLayout">
        <source>New Layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message id="layoutNameHint">
        <source>Enter a layout name</source>
        <translation>Layoutnamen eingeben</translation>
    </message>
    <message id="customDashboards">
        <source>Custom Dashboards</source>
        <translation>Eigene Dashboards</translation>
    </message>
    <message id="editorCustomDashboard">
        <source>Custom Dashboard</source>
        <translation>Eigenes Dashboard</translation>
    </message>
    <message id="editorPreview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="editorSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="editorRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="editorDuplicate">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="editorClearAll">
        <source>Clear All</source>
        <translation>Alles leeren</translation>
    </message>
    <message id="editorTabGrid">
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message id="editorTabMetrics">
        <source>Metrics</source>
        <translation>Werte</translation>
    </message>
    <message id="editorAddMetric">
        <source>Add Metric</source>
        <translation>Wert hinzufügen</translation>
    </message>
    <message id="editorSearchMetrics">
        <source>Search metrics...</source>
        <translation>Werte suchen...</translation>
    </message>
    <message id="editorNoMetricsFound">
        <source>No metrics found</source>
        <translation>Keine Werte gefunden</translation>
    </message>
    <message id="editorAdd">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="editorInstructionsDesktop">
        <source>Tap a metric to add it, or drag it onto the grid. Long-press a widget to move it.</source>
        <translation>Tippe auf einen Wert, um ihn hinzuzufügen, oder zieh ihn ins Raster. Halte ein Widget gedrückt, um es zu verschieben.</translation>
    </message>
    <message id="editorInstructionsMobile">
        <source>Tap widgets to select. Use + button to add metrics.</source>
        <translation>Tippe Widgets an, um sie auszuwählen. Mit + fügst du Werte hinzu.</translation>
    </message>
    <message id="editorSelectWidget">
        <source>Select a widget</source>
        <translation>Widget auswählen</translation>
    </message>
    <message id="editorWidgets">
        <source>widgets</source>
        <translation>Widgets</translation>
    </message>
    <message id="editorWidget">
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message id="editorSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="editorStyle">
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message id="editorDeleteWidget">
        <source>Delete Widget</source>
        <translation>Widget löschen</translation>
    </message>
    <message id="editorModeColors">
        <source>Mode: Colors</source>
        <translation>Modus: Farben</translation>
    </message>
    <message id="editorModeTimes">
        <source>Mode: Times</source>
        <translation>Modus: Zeiten</translation>
    </message>
    <message id="editorNoSpaceAvailable">
        <source>No space available for widget</source>
        <translation>Kein Platz für das Widget</translation>
    </message>
    <message id="editorLayoutSaved">
        <source>Layout saved</source>
        <translation>Layout gespeichert</translation>
    </message>
    <message id="editorLayoutDuplicated">
        <source>Layout duplicated</source>
        <translation>Layout dupliziert</translation>
    </message>
    <message id="editorRenameLayout">
        <source>Rename Layout</source>
        <translation>Layout umbenennen</translation>
    </message>
    <message id="editorLayoutName">
        <source>Layout name</source>
        <translation>Layoutname</translation>
    </message>
    <message id="editorClearLayout">
        <source>Clear Layout?</source>
        <translation>Layout leeren?</translation>
    </message>
    <message id="editorClearLayoutMessage">
        <source>This will remove all widgets from the layout.</source>
        <translation>Damit werden alle Widgets aus dem Layout entfernt.</translation>
    </message>
    <message id="editorCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="editorClear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="newLayoutName">
        <source>My Layout</source>
        <translation>Mein Layout</translation>
    </message>
</context>
<context>
    <name>Widget types</name>
    <message id="widgetTypeValue">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="widgetTypeLarge">
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message id="widgetTypeBar">
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message id="widgetTypeGauge">
        <source>Gauge</source>
        <translation>Rundinstrument</translation>
    </message>
    <message id="widgetTypeGraph">
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message id="widgetTypeDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="widgetTypeInputs">
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message id="widgetTypeFourCorner">
        <source>Four Corner</source>
        <translation>Vier Ecken</translation>
    </message>
    <message id="widgetTypeLapTime">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="widgetTypeSectors">
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message id="widgetTypeRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Drehzahlanzeige</translation>
    </message>
    <message id="widgetTypeRpmLeds">
        <source>RPM LEDs</source>
        <translation>Drehzahl-LEDs</translation>
    </message>
    <message id="widgetTypeRpmModern">
        <source>RPM Modern</source>
        <translation>Drehzahl modern</translation>
    </message>
    <message id="widgetTypeStrategy">
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message id="widgetTypePositionsGained">
        <source>Positions +/-</source>
        <translation>Plätze +/-</translation>
    </message>
</context>
<context>
    <name>Metric categories</name>
    <message id="metricCategorySpeed">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="metricCategoryEngine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="metricCategoryTiming">
        <source>Timing</source>
        <translation>Zeiten</translation>
    </message>
    <message id="metricCategoryRace">
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message id="metricCategoryFuel">
        <source>Fuel</source>
        <translation>Sprit</translation>
    </message>
    <message id="metricCategoryInputs">
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message id="metricCategoryTires">
        <source>Tires</source>
        <translation>Reifen</translation>
    </message>
    <message id="metricCategorySuspension">
        <source>Suspension</source>
        <translation>Fahrwerk</translation>
    </message>
    <message id="metricCategoryPhysics">
        <source>Physics</source>
        <translation>Physik</translation>
    </message>
</context>
<context>
    <name>Metric types</name>
    <message id="metricTypeSpeed">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="metricTypeRpm">
        <source>RPM</source>
        <translation>Drehzahl</translation>
    </message>
    <message id="metricTypeGear">
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message id="metricTypeThrottle">
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message id="metricTypeBrake">
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
    <message id="metricTypeSteering">
        <source>Steering</source>
        <translation>Lenkung</translation>
    </message>
    <message id="metricTypeLapTime">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="metricTypeDeltaTime">
        <source>Delta Time</source>
        <translation>Delta-Zeit</translation>
    </message>
    <message id="metricTypePosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="metricTypeFuelLevel">
        <source>Fuel Level</source>
        <translation>Tankinhalt</translation>
    </message>
    <message id="metricTypeFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Sprit pro Runde</translation>
    </message>
    <message id="metricTypeTireTemperature">
        <source>Tire Temperature</source>
        <translation>Reifentemperatur</translation>
    </message>
    <message id="metricTypeTirePressure">
        <source>Tire Pressure</source>
        <translation>Reifendruck</translation>
    </message>
    <message id="metricTypeTireWear">
        <source>Tire Wear</source>
        <translation>Reifenverschleiß</translation>
    </message>
    <message id="metricTypeEngineTemperature">
        <source>Engine Temperature</source>
        <translation>Motortemperatur</translation>
    </message>
    <message id="metricTypeBrakeTemperature">
        <source>Brake Temperature</source>
        <translation>Bremstemperatur</translation>
    </message>
    <message id="metricTypeDownforce">
        <source>Downforce</source>
        <translation>Abtrieb</translation>
    </message>
    <message id="metricTypeDrs">
        <source>DRS</source>
        <translation>DRS</translation>
    </message>
    <message id="metricTypeErsMode">
        <source>ERS Mode</source>
        <translation>ERS-Modus</translation>
    </message>
    <message id="metricTypeErsStore">
        <source>ERS Store</source>
        <translation>ERS-Speicher</translation>
    </message>
    <message id="metricTypeDamage">
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message id="metricTypePenalties">
        <source>Penalties</source>
        <translation>Strafen</translation>
    </message>
    <message id="metricTypeCustom">
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message id="metricSpeed">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="metricMaxSpeed">
        <source>Max Speed</source>
        <translation>Höchsttempo</translation>
    </message>
    <message id="metricRpm">
        <source>RPM</source>
        <translation>Drehzahl</translation>
    </message>
    <message id="metricRpmPercent">
        <source>RPM %</source>
        <translation>Drehzahl %</translation>
    </message>
    <message id="metricGear">
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message id="metricPower">
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message id="metricTorque">
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message id="metricBoost">
        <source>Boost</source>
        <translation>Ladedruck</translation>
    </message>
    <message id="metricCurrentLap">
        <source>Current Lap</source>
        <translation>Aktuelle Runde</translation>
    </message>
    <message id="metricLastLap">
        <source>Last Lap</source>
        <translation>Letzte Runde</translation>
    </message>
    <message id="metricBestLap">
        <source>Best Lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message id="metricTheoreticalBest">
        <source>Theoretical Best</source>
        <translation>Theor. Bestzeit</translation>
    </message>
    <message id="metricDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="metricSector1">
        <source>Sector 1</source>
        <translation>Sektor 1</translation>
    </message>
    <message id="metricSector2">
        <source>Sector 2</source>
        <translation>Sektor 2</translation>
    </message>
    <message id="metricSector3">
        <source>Sector 3</source>
        <translation>Sektor 3</translation>
    </message>
    <message id="metricPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="metricLapNumber">
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message id="metricRaceTime">
        <source>Race Time</source>
        <translation>Rennzeit</translation>
    </message>
    <message id="metricDistance">
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message id="metricLapProgress">
        <source>Lap Progress</source>
        <translation>Rundenfortschritt</translation>
    </message>
    <message id="metricFuelLevel">
        <source>Fuel</source>
        <translation>Sprit</translation>
    </message>
    <message id="metricFuelPercent">
        <source>Fuel %</source>
        <translation>Sprit %</translation>
    </message>
    <message id="metricFuelPerLap">
        <source>Fuel/Lap</source>
        <translation>Sprit/Runde</translation>
    </message>
    <message id="metricFuelLapsRemaining">
        <source>Fuel Laps</source>
        <translation>Sprit-Runden</translation>
    </message>
    <message id="metricThrottle">
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message id="metricBrake">
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
    <message id="metricClutch">
        <source>Clutch</source>
        <translation>Kupplung</translation>
    </message>
    <message id="metricHandbrake">
        <source>Handbrake</source>
        <translation>Handbremse</translation>
    </message>
    <message id="metricSteering">
        <source>Steering</source>
        <translation>Lenkung</translation>
    </message>
    <message id="metricTireTempFL">
        <source>Tire Temp FL</source>
        <translation>Reifentemp. VL</translation>
    </message>
    <message id="metricTireTempFR">
        <source>Tire Temp FR</source>
        <translation>Reifentemp. VR</translation>
    </message>
    <message id="metricTireTempRL">
        <source>Tire Temp RL</source>
        <translation>Reifentemp. HL</translation>
    </message>
    <message id="metricTireTempRR">
        <source>Tire Temp RR</source>
        <translation>Reifentemp. HR</translation>
    </message>
    <message id="metricTireTempFront">
        <source>Tire Temp Front</source>
        <translation>Reifentemp. vorn</translation>
    </message>
    <message id="metricTireTempRear">
        <source>Tire Temp Rear</source>
        <translation>Reifentemp. hinten</translation>
    </message>
    <message id="metricTireWearFL">
        <source>Tire Wear FL</source>
        <translation>Verschleiß VL</translation>
    </message>
    <message id="metricTireWearFR">
        <source>Tire Wear FR</source>
        <translation>Verschleiß VR</translation>
    </message>
    <message id="metricTireWearRL">
        <source>Tire Wear RL</source>
        <translation>Verschleiß HL</translation>
    </message>
    <message id="metricTireWearRR">
        <source>Tire Wear RR</source>
        <translation>Verschleiß HR</translation>
    </message>
    <message id="metricSlipRatioFL">
        <source>Slip Ratio FL</source>
        <translation>Schlupf VL</translation>
    </message>
    <message id="metricSlipRatioFR">
        <source>Slip Ratio FR</source>
        <translation>Schlupf VR</translation>
    </message>
    <message id="metricSlipRatioRL">
        <source>Slip Ratio RL</source>
        <translation>Schlupf HL</translation>
    </message>
    <message id="metricSlipRatioRR">
        <source>Slip Ratio RR</source>
        <translation>Schlupf HR</translation>
    </message>
    <message id="metricSlipAngleFL">
        <source>Slip Angle FL</source>
        <translation>Schräglauf VL</translation>
    </message>
    <message id="metricSlipAngleFR">
        <source>Slip Angle FR</source>
        <translation>Schräglauf VR</translation>
    </message>
    <message id="metricSlipAngleRL">
        <source>Slip Angle RL</source>
        <translation>Schräglauf HL</translation>
    </message>
    <message id="metricSlipAngleRR">
        <source>Slip Angle RR</source>
        <translation>Schräglauf HR</translation>
    </message>
    <message id="metricSuspensionTravelFL">
        <source>Susp Travel FL</source>
        <translation>Federweg VL</translation>
    </message>
    <message id="metricSuspensionTravelFR">
        <source>Susp Travel FR</source>
        <translation>Federweg VR</translation>
    </message>
    <message id="metricSuspensionTravelRL">
        <source>Susp Travel RL</source>
        <translation>Federweg HL</translation>
    </message>
    <message id="metricSuspensionTravelRR">
        <source>Susp Travel RR</source>
        <translation>Federweg HR</translation>
    </message>
    <message id="metricAccelerationX">
        <source>G-Force Lateral</source>
        <translation>G-Kraft seitlich</translation>
    </message>
    <message id="metricAccelerationY">
        <source>G-Force Longitudinal</source>
        <translation>G-Kraft längs</translation>
    </message>
    <message id="metricAccelerationZ">
        <source>G-Force Vertical</source>
        <translation>G-Kraft vertikal</translation>
    </message>
    <message id="metricYaw">
        <source>Yaw</source>
        <translation>Gieren</translation>
    </message>
    <message id="metricPitch">
        <source>Pitch</source>
        <translation>Nicken</translation>
    </message>
    <message id="metricRoll">
        <source>Roll</source>
        <translation>Rollen</translation>
    </message>
    <message id="metricAvgLap">
        <source>Avg Lap</source>
        <translation>Ø Runde</translation>
    </message>
    <message id="metricStintBest">
        <source>Stint Best</source>
        <translation>Stint-Bestzeit</translation>
    </message>
    <message id="metricBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Beste Runde gesamt</translation>
    </message>
    <message id="metricPositionsGained">
        <source>Positions Gained</source>
        <translation>Plätze gewonnen</translation>
    </message>
    <message id="metricStartPosition">
        <source>Start Position</source>
        <translation>Startplatz</translation>
    </message>
    <message id="metricRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Drehzahlanzeige</translation>
    </message>
    <message id="metricStrategy">
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
</context>
<context>
    <name>Sessions list, filters and session editing</name>
    <message id="classE">
        <source>Class E</source>
        <translation>Klasse E</translation>
    </message>
    <message id="classD">
        <source>Class D</source>
        <translation>Klasse D</translation>
    </message>
    <message id="classC">
        <source>Class C</source>
        <translation>Klasse C</translation>
    </message>
    <message id="classB">
        <source>Class B</source>
        <translation>Klasse B</translation>
    </message>
    <message id="classA">
        <source>Class A</source>
        <translation>Klasse A</translation>
    </message>
    <message id="classS">
        <source>Class S</source>
        <translation>Klasse S</translation>
    </message>
    <message id="classR">
        <source>Class R</source>
        <translation>Klasse R</translation>
    </message>
    <message id="classP">
        <source>Class P</source>
        <translation>Klasse P</translation>
    </message>
    <message id="classX">
        <source>Class X</source>
        <translation>Klasse X</translation>
    </message>
    <message id="selectSessionTypeTitle">
        <source>Select session type</source>
        <translation>Session-Typ wählen</translation>
    </message>
    <message id="selectSessionTypeRace">
        <source>Race</source>
        <translation>Rennen</translation>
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
        <translation>Training</translation>
    </message>
    <message id="selectSessionTypeTimeTrial">
        <source>Time Trial</source>
        <translation>Zeitfahren</translation>
    </message>
    <message id="selectSessionTypeAiRace">
        <source>AI Race</source>
        <translation>KI-Rennen</translation>
    </message>
    <message id="sessionsMenuTitle">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingTitle">
        <source>Session is recording</source>
        <translation>Session wird aufgezeichnet</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingMessage">
        <source>The session being recorded cannot be deleted. Stop the recording first.</source>
        <translation>Die Session, die gerade aufgezeichnet wird, kann nicht gelöscht werden. Beende zuerst die Aufzeichnung.</translation>
    </message>
    <message id="sessionsMenuNoRaces">
        <source>No sessions yet</source>
        <translation>Noch keine Sessions</translation>
    </message>
    <message id="sessionsMenuNoRacesSubtitle">
        <source>Record a session and it will appear here</source>
        <translation>Zeichne eine Session auf, dann erscheint sie hier</translation>
    </message>
    <message id="sessionsMenuSearch">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="sessionsMenuDeleteTitle">
        <source>Delete this session?</source>
        <translation>Diese Session löschen?</translation>
    </message>
    <message id="sessionsMenuCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="sessionsMenuDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="editSessionNoteTitle">
        <source>Session Notes</source>
        <translation>Session-Notizen</translation>
    </message>
    <message id="editSessionNotePlaceholder">
        <source>Write your notes about this session...</source>
        <translation>Schreib deine Notizen zu dieser Session...</translation>
    </message>
    <message id="editSessionNoteSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="editSessionNoteClear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="editSessionNoteClearCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="editSessionNoteClearConfirm">
        <source>Clear notes</source>
        <translation>Notizen löschen</translation>
    </message>
    <message id="selectSessionTypeTitleEditing">
        <source>Change session type</source>
        <translation>Session-Typ ändern</translation>
    </message>
    <message id="chooseFiltersTitle">
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message id="pickDateFilterTitle">
        <source>Date range</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="pickDateFilterall">
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message id="pickDateFilterlast7days">
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message id="pickDateFilternull">
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message id="pickDateFilterlast30days">
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message id="pickDateFilterlast90days">
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message id="pickDateFilterlast180days">
        <source>Last 180 days</source>
        <translation>Letzte 180 Tage</translation>
    </message>
    <message id="pickDateFilterlast365days">
        <source>Last 365 days</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message id="chooseTracksFilterTitle">
        <source>Select tracks</source>
        <translation>Strecken wählen</translation>
    </message>
    <message id="chooseGameFilterTitle">
        <source>Select games</source>
        <translation>Spiele wählen</translation>
    </message>
    <message id="ChooseClassFilterTitle">
        <source>Select classes</source>
        <translation>Klassen wählen</translation>
    </message>
    <message id="ChooseClassFilterClass">
        <source>Class @type</source>
        <translation>Klasse @type</translation>
    </message>
    <message id="selectLapTypeTitle">
        <source>Select lap type</source>
        <translation>Rundentyp wählen</translation>
    </message>
    <message id="selectLapTypeNone">
        <source>None</source>
        <translation>Keiner</translation>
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
        <translation>Strecken</translation>
    </message>
    <message id="sessionFiltersTracksSelected">
        <source>1 Track</source>
        <translation>1 Strecke</translation>
    </message>
    <message id="sessionFiltersTracksSelectedPlural">
        <source>@qty Tracks</source>
        <translation>@qty Strecken</translation>
    </message>
    <message id="sessionFiltersGamesTitle">
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message id="sessionFiltersGamesSelected">
        <source>1 Game</source>
        <translation>1 Spiel</translation>
    </message>
    <message id="sessionFiltersGamesSelectedPlural">
        <source>@qty Games</source>
        <translation>@qty Spiele</translation>
    </message>
    <message id="sessionFiltersClassTitle">
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message id="sessionFiltersClassSelected">
        <source>1 Class</source>
        <translation>1 Klasse</translation>
    </message>
    <message id="sessionFiltersClassSelectedPlural">
        <source>@qty Classes</source>
        <translation>@qty Klassen</translation>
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
        <translation>@qty Divisionen</translation>
    </message>
    <message id="ChooseDivisionFilterTitle">
        <source>Select divisions</source>
        <translation>Divisionen wählen</translation>
    </message>
    <message id="mergeSessionsFeature">
        <source>Merge sessions</source>
        <translation>Sessions zusammenführen</translation>
    </message>
    <message id="mergeSessionsTitle">
        <source>Merge Sessions</source>
        <translation>Sessions zusammenführen</translation>
    </message>
    <message id="mergeSessionsDescription">
        <source>Whe you merge, all the laps in @session2 will move to @session1, and @session2 will be deleted</source>
        <translation>Beim Zusammenführen werden alle Runden aus @session2 nach @session1 verschoben und @session2 wird gelöscht</translation>
    </message>
    <message id="mergeSessionsButton">
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message id="mergeSessionsBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="splitSessionsFeature">
        <source>Split session</source>
        <translation>Session teilen</translation>
    </message>
    <message id="splitSessionsInstructions">
        <source>Choose the range of laps that will move to a new session</source>
        <translation>Wähle den Rundenbereich, der in eine neue Session verschoben wird</translation>
    </message>
    <message id="splitSessionsRangeLabel">
        <source>Laps @start-@end (@count laps)</source>
        <translation>Runden @start–@end (@count Runden)</translation>
    </message>
    <message id="splitSessionsConfirm">
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message id="splitSessionsErrorTitle">
        <source>Cannot split the session</source>
        <translation>Session kann nicht geteilt werden</translation>
    </message>
    <message id="splitSessionsErrorRange">
        <source>Choose a range that leaves at least one lap in each session</source>
        <translation>Wähle einen Bereich, der in jeder Session mindestens eine Runde lässt</translation>
    </message>
    <message id="splitSessionsErrorRecording">
        <source>The session being recorded cannot be split. Stop the recording first.</source>
        <translation>Die Session, die gerade aufgezeichnet wird, kann nicht geteilt werden. Beende zuerst die Aufzeichnung.</translation>
    </message>
    <message id="mergeSessionsErrorTitle">
        <source>Cannot merge</source>
        <translation>Zusammenführen nicht möglich</translation>
    </message>
    <message id="mergeSessionsErrorRecording">
        <source>The session being recorded cannot be merged. Stop the recording first.</source>
        <translation>Die Session, die gerade aufgezeichnet wird, kann nicht zusammengeführt werden. Beende zuerst die Aufzeichnung.</translation>
    </message>
    <message id="mergeSessionsErrorUnavailable">
        <source>The sessions cannot be changed right now. Try again in a moment.</source>
        <translation>Die Sessions können gerade nicht geändert werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message id="mergeSessionsErrorSameSession">
        <source>A session cannot be merged with itself.</source>
        <translation>Eine Session kann nicht mit sich selbst zusammengeführt werden.</translation>
    </message>
    <message id="mergeSessionsErrorRestricted">
        <source>Sessions shared by another user cannot be merged.</source>
        <translation>Sessions, die ein anderer Nutzer geteilt hat, können nicht zusammengeführt werden.</translation>
    </message>
    <message id="mergeSessionsErrorOtherGame">
        <source>Only sessions of the same game can be merged.</source>
        <translation>Nur Sessions desselben Spiels können zusammengeführt werden.</translation>
    </message>
    <message id="mergeSessionsErrorNoLaps">
        <source>This session has no laps to continue from.</source>
        <translation>Diese Session hat keine Runden, an die angeschlossen werden kann.</translation>
    </message>
    <message id="updateSessionPositionsTitle">
        <source>Update Positions</source>
        <translation>Positionen aktualisieren</translation>
    </message>
    <message id="updateSessionPositionsStart">
        <source>Start position</source>
        <translation>Startposition</translation>
    </message>
    <message id="updateSessionPositionsFinished">
        <source>Finishing position</source>
        <translation>Zielposition</translation>
    </message>
    <message id="updateSessionPositionsSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="selectTrackTitle">
        <source>Select a track</source>
        <translation>Strecke wählen</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterTitle">
        <source>No sessions found</source>
        <translation>Keine Sessions gefunden</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterMsg">
        <source>No sessions saved in the last @days days</source>
        <translation>In den letzten @days Tagen wurden keine Sessions gespeichert</translation>
    </message>
    <message id="selectAutoStopRecordingTimeTitle">
        <source>Select an option</source>
        <translation>Option wählen</translation>
    </message>
    <message id="sessionsMenuDeleteTooltip">
        <source>Delete sessions</source>
        <translation>Sessions löschen</translation>
    </message>
    <message id="sessionsMenuSessionsDeleted">
        <source>Sessions deleted</source>
        <translation>Sessions gelöscht</translation>
    </message>
    <message id="sessionsMenuSessionsDeletedSub">
        <source>@count sessions successfully deleted</source>
        <translation>@count Sessions erfolgreich gelöscht</translation>
    </message>
    <message id="menuImportHxb">
        <source>Import HXB</source>
        <translation>HXB importieren</translation>
    </message>
    <message id="menuExportHxb">
        <source>Export HXB</source>
        <translation>HXB exportieren</translation>
    </message>
    <message id="menuExportLap">
        <source>Export Lap</source>
        <translation>Runde exportieren</translation>
    </message>
    <message id="menuExportExcel">
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message id="sessionFilterPmrCars">
        <source>PMR Cars</source>
        <translation>PMR-Fahrzeuge</translation>
    </message>
    <message id="sessionFilterPmrCarsCount">
        <source>PMR Cars (@count)</source>
        <translation>PMR-Fahrzeuge (@count)</translation>
    </message>
    <message id="sessionFilterPmrClasses">
        <source>PMR Classes</source>
        <translation>PMR-Klassen</translation>
    </message>
    <message id="sessionFilterPmrClassesCount">
        <source>PMR Classes (@count)</source>
        <translation>PMR-Klassen (@count)</translation>
    </message>
    <message id="choosePmrCarsTitle">
        <source>Select PMR cars</source>
        <translation>PMR-Fahrzeuge wählen</translation>
    </message>
    <message id="choosePmrClassesTitle">
        <source>Select PMR classes</source>
        <translation>PMR-Klassen wählen</translation>
    </message>
    <message id="csvExportSelectFolderDialog">
        <source>Select folder to export Excel</source>
        <translation>Ordner für den Excel-Export wählen</translation>
    </message>
    <message id="csvExportUnableGenerateXlsx">
        <source>Unable to generate XLSX file</source>
        <translation>XLSX-Datei konnte nicht erstellt werden</translation>
    </message>
    <message id="csvExportFailed">
        <source>Failed to export: @error</source>
        <translation>Export fehlgeschlagen: @error</translation>
    </message>
    <message id="hxbExportSelectFolderDialog">
        <source>Select folder to export HXB</source>
        <translation>Ordner für den HXB-Export wählen</translation>
    </message>
</context>
<context>
    <name>Session insights</name>
    <message id="sessionInsightsTitle">
        <source>Session Analysis</source>
        <translation>Session-Analyse</translation>
    </message>
    <message id="sessionInsightsScreenshotFailed">
        <source>The picture could not be saved</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message id="sessionInsightsRacePace">
        <source>Race Pace</source>
        <translation>Renntempo</translation>
    </message>
    <message id="sessionInsightsLeftTitle">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="sessionInsightsBottomTitle">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="sessionInsightsPosition">
        <source>Final Position</source>
        <translation>Endposition</translation>
    </message>
    <message id="sessionInsightsPositionSubtitle">
        <source>Final race position</source>
        <translation>Position im Ziel</translation>
    </message>
    <message id="sessionInsightsLaps">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="sessionInsightsLapsSubtitle">
        <source>Race laps</source>
        <translation>Rennrunden</translation>
    </message>
    <message id="sessionInsightsAverageLap">
        <source>Average Lap</source>
        <translation>Ø Runde</translation>
    </message>
    <message id="sessionInsightsAverageSpeed">
        <source>Average speed</source>
        <translation>Ø Tempo</translation>
    </message>
    <message id="sessionInsightsBestLap">
        <source>Best Lap</source>
        <translation>Beste Runde</translation>
    </message>
    <message id="sessionInsightsWorstLap">
        <source>Worst Lap</source>
        <translation>Schlechteste Runde</translation>
    </message>
    <message id="sessionInsightsBestTheoreticalLap">
        <source>Best theoretical lap</source>
        <translation>Theoretische Bestzeit</translation>
    </message>
    <message id="sessionInsightsBestSectors">
        <source>Best sectors</source>
        <translation>Beste Sektoren</translation>
    </message>
    <message id="sessionInsightsFuel">
        <source>Fuel</source>
        <translation>Sprit</translation>
    </message>
    <message id="sessionInsightsFuelSubtitle">
        <source>Average fuel consumption per lap</source>
        <translation>Ø Spritverbrauch pro Runde</translation>
    </message>
    <message id="sessionInsightsBrake">
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
    <message id="sessionInsightsBrakeSubtitle">
        <source>Percentage of the race using the brake</source>
        <translation>Anteil des Rennens auf der Bremse</translation>
    </message>
    <message id="sessionInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Vollgas</translation>
    </message>
    <message id="sessionInsightsThrottleSubtitle">
        <source>Percentage of
the race</source>
        <translation>Anteil am
Rennen</translation>
    </message>
    <message id="sessionInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Reifenverschleiß</translation>
    </message>
    <message id="sessionInsightsTireWearSub">
        <source>Average tire wear per lap</source>
        <translation>Ø Reifenverschleiß pro Runde</translation>
    </message>
    <message id="sessionInsightsDistance">
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message id="sessionInsightsDistanceSubtitle">
        <source>Distance traveled in this race</source>
        <translation>In diesem Rennen gefahrene Strecke</translation>
    </message>
    <message id="sessionInsightsTableLap">
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message id="sessionInsightsTableLapTime">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="sessionInsightsTableSector1">
        <source>Sector 1</source>
        <translation>Sektor 1</translation>
    </message>
    <message id="sessionInsightsTableSector2">
        <source>Sector 2</source>
        <translation>Sektor 2</translation>
    </message>
    <message id="sessionInsightsTableSector3">
        <source>Sector 3</source>
        <translation>Sektor 3</translation>
    </message>
    <message id="sessionInsightsTablePosition">
        <source>Race Position</source>
        <translation>Rennposition</translation>
    </message>
    <message id="sessionInsightsPositionsHistory">
        <source>Race Positions</source>
        <translation>Rennpositionen</translation>
    </message>
    <message id="sessionInsightsPeakRPM">
        <source>Peak Engine RPM</source>
        <translation>Drehzahl bei Spitzenleistung</translation>
    </message>
    <message id="sessionInsightsPeakRPMSub">
        <source>RPM where the engine hits peak horsepower</source>
        <translation>Drehzahl, bei der der Motor seine Höchstleistung erreicht</translation>
    </message>
    <message id="sessionInsightsShiftRPM">
        <source>Avg Shift RPM</source>
        <translation>Ø Schaltdrehzahl</translation>
    </message>
    <message id="sessionInsightsShiftRPMSub">
        <source>Average RPM when shifting gears</source>
        <translation>Durchschnittliche Drehzahl beim Schalten</translation>
    </message>
    <message id="sessionInsightsTuningRecommendations">
        <source>Tuning Recommendations</source>
        <translation>Setup-Empfehlungen</translation>
    </message>
    <message id="SessionInsightsPositionsGraphStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="sessionInsightsDuration">
        <source>Session Duration</source>
        <translation>Session­dauer</translation>
    </message>
    <message id="sessionInsightsTrackTimeLoss">
        <source>Track time loss</source>
        <translation>Zeitverlust Boxengasse</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSec">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSub">
        <source>Estimated track time loss with the pit stop</source>
        <translation>Geschätzter Zeitverlust durch den Boxenstopp</translation>
    </message>
</context>
<context>
    <name>Laps list and lap menu</name>
    <message id="lapsSubMenuTitle">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="lapsSubMenuRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="lapsSubMenuCategory">
        <source>Lap type</source>
        <translation>Rundentyp</translation>
    </message>
    <message id="lapsSubMenuNoLapsTitle">
        <source>No laps in this session</source>
        <translation>Keine Runden in dieser Session</translation>
    </message>
    <message id="lapsSubMenuNoLapsSubtitle">
        <source>Completed laps of this session appear here</source>
        <translation>Abgeschlossene Runden dieser Session erscheinen hier</translation>
    </message>
    <message id="lapsSubMenuDeleteTitle">
        <source>Delete this lap?</source>
        <translation>Diese Runde löschen?</translation>
    </message>
    <message id="lapsSubMenuDeleteCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="lapsSubMenuDeleteButton">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="lapsSubMenuLapNumber">
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message id="lapsSubMenuTime">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="lapsSubMenuDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="lapsSubMenuAddSessionNotes">
        <source>Add session notes</source>
        <translation>Session-Notizen hinzufügen</translation>
    </message>
    <message id="lapsSubMenuEditSessionNotes">
        <source>Edit session notes</source>
        <translation>Session-Notizen bearbeiten</translation>
    </message>
    <message id="lapsSubMenuUpdatePositions">
        <source>Update positions</source>
        <translation>Positionen aktualisieren</translation>
    </message>
    <message id="lapsSubMenuAnalyze">
        <source>Analyze Session</source>
        <translation>Session analysieren</translation>
    </message>
</context>
<context>
    <name>Lap insights</name>
    <message id="lapInsightsTitle">
        <source>Lap @lap</source>
        <translation>Runde @lap</translation>
    </message>
    <message id="lapInsightsTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message id="lapInsightsAccel">
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message id="lapInsightsSteering">
        <source>Steering</source>
        <translation>Lenkung</translation>
    </message>
    <message id="lapInsightsGrip">
        <source>Grip</source>
        <translation>Grip</translation>
    </message>
    <message id="lapInsightsLapTime">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="lapInsightsChipBest">
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message id="lapInsightsChipGap">
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message id="lapInsightsSectorTimes">
        <source>Sector times</source>
        <translation>Sektorzeiten</translation>
    </message>
    <message id="lapInsightsViewCarSetup">
        <source>View car setup</source>
        <translation>Fahrzeug-Setup ansehen</translation>
    </message>
    <message id="lapInsightsAnalyzeLap">
        <source>Analyze lap (Dyno)</source>
        <translation>Runde analysieren (Dyno)</translation>
    </message>
    <message id="lapInsightsLateralG">
        <source>Lateral g chart</source>
        <translation>Diagramm Querbeschleunigung</translation>
    </message>
    <message id="lapInsightsAvgGrip">
        <source>Avg Grip</source>
        <translation>Ø Grip</translation>
    </message>
    <message id="lapInsightsAvgGripSub">
        <source>Average grip of the tires on this lap</source>
        <translation>Durchschnittlicher Grip der Reifen in dieser Runde</translation>
    </message>
    <message id="lapInsightsGears">
        <source>Gear changes</source>
        <translation>Gangwechsel</translation>
    </message>
    <message id="lapInsightsGearsSub">
        <source>Gear changes on this lap</source>
        <translation>Gangwechsel in dieser Runde</translation>
    </message>
    <message id="lapInsightsPosition">
        <source>Race Position</source>
        <translation>Rennposition</translation>
    </message>
    <message id="lapInsightsPositionSubtitle">
        <source>Position at the end of
this lap</source>
        <translation>Position am Ende
dieser Runde</translation>
    </message>
    <message id="lapInsightsAverageSpeed">
        <source>Average Speed</source>
        <translation>Ø Tempo</translation>
    </message>
    <message id="lapInsightsBrake">
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
    <message id="lapInsightsBrakeSubtitle">
        <source>Percentage of the lap using the brake</source>
        <translation>Anteil der Runde auf der Bremse</translation>
    </message>
    <message id="lapInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Vollgas</translation>
    </message>
    <message id="lapInsightsThrottleSubtitle">
        <source>Percentage of
the lap</source>
        <translation>Anteil an
der Runde</translation>
    </message>
    <message id="lapInsightsSessionBest">
        <source>Session Best</source>
        <translation>Session-Bestzeit</translation>
    </message>
    <message id="lapInsightsGapToBest">
        <source>Gap to Best</source>
        <translation>Abstand zur Bestzeit</translation>
    </message>
    <message id="lapInsightsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Speedtrap</translation>
    </message>
    <message id="lapInsightsSpeedTrapSubtitle">
        <source>Top speed reached on this lap</source>
        <translation>Höchsttempo in dieser Runde</translation>
    </message>
    <message id="lapInsightsCornering">
        <source>Cornering</source>
        <translation>Kurvenfahrt</translation>
    </message>
    <message id="lapInsightsCorneringSubtitle">
        <source>Percentage of the lap spent cornering</source>
        <translation>Anteil der Runde in Kurven</translation>
    </message>
    <message id="lapInsightsFuel">
        <source>Fuel</source>
        <translation>Sprit</translation>
    </message>
    <message id="lapInsightsFuelSubtitle">
        <source>Total consumption in this lap</source>
        <translation>Gesamtverbrauch in dieser Runde</translation>
    </message>
    <message id="lapInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Reifenverschleiß</translation>
    </message>
    <message id="lapInsightsNewTire">
        <source>New Tire</source>
        <translation>Neuer Reifen</translation>
    </message>
    <message id="lapInsightsTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Ø Reifentemp.</translation>
    </message>
    <message id="lapInsightsF1Ers">
        <source>ERS Management</source>
        <translation>ERS-Management</translation>
    </message>
    <message id="lapInsightsF1ErsStore">
        <source>Store</source>
        <translation>Speicher</translation>
    </message>
    <message id="lapInsightsF1ErsDeployed">
        <source>Deployed this lap</source>
        <translation>In dieser Runde eingesetzt</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUK">
        <source>Harvested (MGU-K)</source>
        <translation>Zurückgewonnen (MGU-K)</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUH">
        <source>Harvested (MGU-H)</source>
        <translation>Zurückgewonnen (MGU-H)</translation>
    </message>
    <message id="lapInsightsF1ErsDeployMode">
        <source>Deploy mode</source>
        <translation>Einsatzmodus</translation>
    </message>
    <message id="lapInsightsF1TyreCompound">
        <source>Tyre Compound</source>
        <translation>Reifenmischung</translation>
    </message>
    <message id="lapInsightsF1TyreActual">
        <source>Actual</source>
        <translation>Tatsächlich</translation>
    </message>
    <message id="lapInsightsF1TyreVisual">
        <source>Visual</source>
        <translation>Optisch</translation>
    </message>
    <message id="lapInsightsF1TyreAge">
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message id="lapInsightsF1TyreAgeSingle">
        <source>lap</source>
        <translation>Runde</translation>
    </message>
    <message id="lapInsightsF1TyreAgePlural">
        <source>laps</source>
        <translation>Runden</translation>
    </message>
    <message id="lapInsightsF1Temps">
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message id="lapInsightsF1TempsTyreFront">
        <source>Front tyres</source>
        <translation>Reifen vorn</translation>
    </message>
    <message id="lapInsightsF1TempsTyreRear">
        <source>Rear tyres</source>
        <translation>Reifen hinten</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeFront">
        <source>Front brakes</source>
        <translation>Bremsen vorn</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeRear">
        <source>Rear brakes</source>
        <translation>Bremsen hinten</translation>
    </message>
    <message id="lapInsightsF1TempsBrakePeak">
        <source>Peak brake temp</source>
        <translation>Max. Bremstemperatur</translation>
    </message>
    <message id="lapInsightsF1BrakeTempTitle">
        <source>Brake Temp</source>
        <translation>Bremstemp.</translation>
    </message>
    <message id="lapInsightsF1Engine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="lapInsightsAvgEngineTemp">
        <source>Avg engine temp</source>
        <translation>Ø Motortemp.</translation>
    </message>
    <message id="lapInsightsF1EngineAvgTemp">
        <source>Avg temp</source>
        <translation>Ø Temp.</translation>
    </message>
    <message id="lapInsightsF1EnginePeakTemp">
        <source>Peak temp</source>
        <translation>Max. Temp.</translation>
    </message>
    <message id="lapInsightsF1EnginePowerIce">
        <source>ICE power</source>
        <translation>Leistung Verbrenner</translation>
    </message>
    <message id="lapInsightsF1EnginePowerMguk">
        <source>MGU-K power</source>
        <translation>Leistung MGU-K</translation>
    </message>
    <message id="lapInsightsF1GForce">
        <source>G-Forces</source>
        <translation>G-Kräfte</translation>
    </message>
    <message id="lapInsightsF1GForceLat">
        <source>Lateral</source>
        <translation>Seitlich</translation>
    </message>
    <message id="lapInsightsF1GForceLong">
        <source>Longitudinal</source>
        <translation>Längs</translation>
    </message>
    <message id="lapInsightsF1GForceVert">
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message id="lapInsightsF1GForceAvg">
        <source>Avg</source>
        <translation>Ø</translation>
    </message>
    <message id="lapInsightsF1GForcePeak">
        <source>Peak</source>
        <translation>Max.</translation>
    </message>
    <message id="lapInsightsAvgTirePressure">
        <source>Avg Tire Pressure</source>
        <translation>Ø Reifendruck</translation>
    </message>
    <message id="lapInsightsPsiUnit">
        <source>PSI</source>
        <translation>PSI</translation>
    </message>
    <message id="lapInsightsF1ChipTrackTemp">
        <source>Track @temp</source>
        <translation>Strecke @temp</translation>
    </message>
    <message id="lapInsightsF1ChipAirTemp">
        <source>Air @temp</source>
        <translation>Luft @temp</translation>
    </message>
    <message id="lapInsightsF1WeatherClear">
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message id="lapInsightsF1WeatherLightCloud">
        <source>Light Cloud</source>
        <translation>Leicht bewölkt</translation>
    </message>
    <message id="lapInsightsF1WeatherOvercast">
        <source>Overcast</source>
        <translation>Bedeckt</translation>
    </message>
    <message id="lapInsightsF1WeatherLightRain">
        <source>Light Rain</source>
        <translation>Leichter Regen</translation>
    </message>
    <message id="lapInsightsF1WeatherHeavyRain">
        <source>Heavy Rain</source>
        <translation>Starker Regen</translation>
    </message>
    <message id="lapInsightsF1WeatherStorm">
        <source>Storm</source>
        <translation>Gewitter</translation>
    </message>
    <message id="lapInsightsF1WeatherCode">
        <source>Weather @code</source>
        <translation>Wetter @code</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDry">
        <source>Dry</source>
        <translation>Trocken</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDamp">
        <source>Damp</source>
        <translation>Feucht</translation>
    </message>
    <message id="lapInsightsF1TrackConditionWet">
        <source>Wet</source>
        <translation>Nass</translation>
    </message>
    <message id="lapInsightsF1TrackConditionUnknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="lapInsightsF1ErsMode0">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="lapInsightsF1ErsMode1">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="lapInsightsF1ErsMode2">
        <source>Hotlap</source>
        <translation>Hotlap</translation>
    </message>
    <message id="lapInsightsF1ErsMode3">
        <source>Overtake</source>
        <translation>Überholen</translation>
    </message>
    <message id="lapInsightsF1CompoundSoft">
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message id="lapInsightsF1CompoundMedium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="lapInsightsF1CompoundHard">
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message id="lapInsightsF1CompoundIntermediate">
        <source>Intermediate</source>
        <translation>Intermediate</translation>
    </message>
    <message id="lapInsightsF1CompoundWet">
        <source>Wet</source>
        <translation>Regen</translation>
    </message>
    <message id="lapInsightsF1CompoundSuperSoft">
        <source>Super Soft</source>
        <translation>Supersoft</translation>
    </message>
    <message id="lapInsightsSuspensionTravel">
        <source>Suspension travel</source>
        <translation>Federweg</translation>
    </message>
    <message id="lapInsightsSusTravelInfo">
        <source>0 = Max stretch  1 = Max compression</source>
        <translation>0 = voll ausgefedert  1 = voll eingefedert</translation>
    </message>
    <message id="lapInsightsFLSusTravel">
        <source>Front Left Suspension Travel</source>
        <translation>Federweg vorn links</translation>
    </message>
    <message id="lapInsightsFRSusTravel">
        <source>Front Right Suspension Travel</source>
        <translation>Federweg vorn rechts</translation>
    </message>
    <message id="lapInsightsRLSusTravel">
        <source>Rear Left Suspension Travel</source>
        <translation>Federweg hinten links</translation>
    </message>
    <message id="lapInsightsRRSusTravel">
        <source>Rear Right Suspension Travel</source>
        <translation>Federweg hinten rechts</translation>
    </message>
    <message id="lapInsightsFLTireTemp">
        <source>Front Left Tire Temp</source>
        <translation>Reifentemp. vorn links</translation>
    </message>
    <message id="lapInsightsFRTireTemp">
        <source>Front Right Tire Temp</source>
        <translation>Reifentemp. vorn rechts</translation>
    </message>
    <message id="lapInsightsRLTireTemp">
        <source>Rear Left Tire Temp</source>
        <translation>Reifentemp. hinten links</translation>
    </message>
    <message id="lapInsightsRRTireTemp">
        <source>Rear Right Tire Temp</source>
        <translation>Reifentemp. hinten rechts</translation>
    </message>
    <message id="lapInsightsFLTireWear">
        <source>Front Left Tire Wear</source>
        <translation>Reifenverschleiß vorn links</translation>
    </message>
    <message id="lapInsightsFRTireWear">
        <source>Front Right Tire Wear</source>
        <translation>Reifenverschleiß vorn rechts</translation>
    </message>
    <message id="lapInsightsRLTireWear">
        <source>Rear Left Tire Wear</source>
        <translation>Reifenverschleiß hinten links</translation>
    </message>
    <message id="lapInsightsRRTireWear">
        <source>Rear Right Tire Wear</source>
        <translation>Reifenverschleiß hinten rechts</translation>
    </message>
    <message id="lapInsightsTireTempSummary">
        <source>Tire Temperature</source>
        <translation>Reifentemperatur</translation>
    </message>
    <message id="lapInsightsTireWearSummary">
        <source>Tire Wear</source>
        <translation>Reifenverschleiß</translation>
    </message>
    <message id="lapInsightsFrontMin">
        <source>Front Min</source>
        <translation>Vorn min.</translation>
    </message>
    <message id="lapInsightsFrontMax">
        <source>Front Max</source>
        <translation>Vorn max.</translation>
    </message>
    <message id="lapInsightsRearMin">
        <source>Rear Min</source>
        <translation>Hinten min.</translation>
    </message>
    <message id="lapInsightsRearMax">
        <source>Rear Max</source>
        <translation>Hinten max.</translation>
    </message>
    <message id="lapInsightsTrack">
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message id="lapInsightsFrontGrip">
        <source>Front Grip</source>
        <translation>Grip vorn</translation>
    </message>
    <message id="lapInsightsRearGrip">
        <source>Rear Grip</source>
        <translation>Grip hinten</translation>
    </message>
    <message id="lapInsightsLongitudinalGrip">
        <source>Longitudinal Grip</source>
        <translation>Längsgrip</translation>
    </message>
    <message id="lapInsightsCompareLap">
        <source>Compare lap</source>
        <translation>Runde vergleichen</translation>
    </message>
    <message id="lapInsightsCompareLapSub">
        <source>Compare with another lap of this session</source>
        <translation>Mit einer anderen Runde dieser Session vergleichen</translation>
    </message>
    <message id="lapInsightsCompareAnotherSession">
        <source>Compare with another session</source>
        <translation>Mit anderer Session vergleichen</translation>
    </message>
    <message id="lapInsightsCompareAnotherSessionSub">
        <source>Compare this lap with a lap from another session</source>
        <translation>Diese Runde mit einer Runde aus einer anderen Session vergleichen</translation>
    </message>
    <message id="lapInsightsPaceLap">
        <source>Formation Lap</source>
        <translation>Einführungsrunde</translation>
    </message>
    <message id="lapInsightsCautionLap">
        <source>Yellow Flag</source>
        <translation>Gelbe Flagge</translation>
    </message>
    <message id="lapInsightsDirtyLap">
        <source>Dirty Lap</source>
        <translation>Ungültige Runde</translation>
    </message>
    <message id="lapInsightsWreckLap">
        <source>Wreck Lap</source>
        <translation>Unfallrunde</translation>
    </message>
    <message id="lapInsightsRedFlag">
        <source>Red Flag</source>
        <translation>Rote Flagge</translation>
    </message>
    <message id="lapInsightsGreenFlag">
        <source>Green Flag</source>
        <translation>Grüne Flagge</translation>
    </message>
    <message id="lapInsightsPitstop">
        <source>Pitstop</source>
        <translation>Boxenstopp</translation>
    </message>
    <message id="lapInsightsOutlap">
        <source>Outlap</source>
        <translation>Out-Lap</translation>
    </message>
    <message id="lapInsightsTagLap">
        <source>Tag Lap</source>
        <translation>Runde markieren</translation>
    </message>
    <message id="lapInsightsEditTag">
        <source>Edit Tag</source>
        <translation>Tag bearbeiten</translation>
    </message>
    <message id="lapInsightsSpeed">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="lapInsightsTelemetryUnavailable">
        <source>Telemetry unavailable for this lap</source>
        <translation>Für diese Runde ist keine Telemetrie verfügbar</translation>
    </message>
    <message id="lapInsightsSteeringTitle">
        <source>Steering/Grip</source>
        <translation>Lenkung/Grip</translation>
    </message>
    <message id="lapInsightsGripToolTip">
        <source>@grip% Grip</source>
        <translation>@grip % Grip</translation>
    </message>
    <message id="lapInsightsGearGraphTitle">
        <source>Gear / RPM</source>
        <translation>Gang / Drehzahl</translation>
    </message>
    <message id="lapInsightsGearGraphGear">
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message id="lapInsightsGearGraphRPM">
        <source>RPM x 1000</source>
        <translation>U/min x 1000</translation>
    </message>
    <message id="lapInsightsMaxFrontTemp">
        <source>Max front temp</source>
        <translation>Max. Temp. vorn</translation>
    </message>
    <message id="lapInsightsMinFrontTemp">
        <source>Min front temp</source>
        <translation>Min. Temp. vorn</translation>
    </message>
    <message id="lapInsightsMaxRearTemp">
        <source>Max rear temp</source>
        <translation>Max. Temp. hinten</translation>
    </message>
    <message id="lapInsightsMinRearTemp">
        <source>Min rear temp</source>
        <translation>Min. Temp. hinten</translation>
    </message>
    <message id="lapInsightsShareToCommunity">
        <source>Share to Community</source>
        <translation>Mit der Community teilen</translation>
    </message>
    <message id="lapInsightsCompareWithCommunity">
        <source>Compare with Community</source>
        <translation>Mit der Community vergleichen</translation>
    </message>
    <message id="lapInsightsShareSuccess">
        <source>Lap shared to community!</source>
        <translation>Runde mit der Community geteilt!</translation>
    </message>
    <message id="lapInsightsShareError">
        <source>Failed to upload lap: @error</source>
        <translation>Runde konnte nicht hochgeladen werden: @error</translation>
    </message>
    <message id="lapInsightsDeleteFailed">
        <source>The lap could not be deleted.</source>
        <translation>Die Runde konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>Lap comparison</name>
    <message id="compareLapsTitle">
        <source>Lap Comparison</source>
        <translation>Rundenvergleich</translation>
    </message>
    <message id="compareLapsTelemetryAlignment">
        <source>Telemetry alignment</source>
        <translation>Telemetrie-Ausrichtung</translation>
    </message>
    <message id="compareLapsTrackPositionDistance">
        <source>Track position (distance)</source>
        <translation>Streckenposition (Distanz)</translation>
    </message>
    <message id="compareLapsLapTime">
        <source>Lap time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="compareLapsGear">
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message id="compareLapsGap">
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message id="compareLapsTrack">
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message id="compareLapsLapNumber">
        <source>Lap @lapNumber</source>
        <translation>Runde @lapNumber</translation>
    </message>
    <message id="compareLapsPositions">
        <source>positions</source>
        <translation>Positionen</translation>
    </message>
    <message id="compareLapsSectorTimes">
        <source>Sector Times</source>
        <translation>Sektorzeiten</translation>
    </message>
    <message id="compareLapsSectorDataNotAvailable">
        <source>Sector data not available</source>
        <translation>Keine Sektordaten verfügbar</translation>
    </message>
    <message id="compareLapsLapInsights">
        <source>Lap Insights</source>
        <translation>Rundenanalyse</translation>
    </message>
    <message id="compareLapsGearChanges">
        <source>Gear Changes</source>
        <translation>Gangwechsel</translation>
    </message>
    <message id="compareLapsRacePosition">
        <source>Race Position</source>
        <translation>Rennposition</translation>
    </message>
    <message id="compareLapsAvgSpeed">
        <source>Avg Speed</source>
        <translation>Ø Tempo</translation>
    </message>
    <message id="compareLapsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Speedtrap</translation>
    </message>
    <message id="compareLapsFuelConsumption">
        <source>Fuel Consumption</source>
        <translation>Spritverbrauch</translation>
    </message>
    <message id="compareLapsAvgGrip">
        <source>Avg Grip</source>
        <translation>Ø Grip</translation>
    </message>
    <message id="compareLapsFullThrottle">
        <source>Full Throttle</source>
        <translation>Vollgas</translation>
    </message>
    <message id="compareLapsBrakeUsage">
        <source>Brake Usage</source>
        <translation>Bremseinsatz</translation>
    </message>
    <message id="compareLapsCornering">
        <source>Cornering</source>
        <translation>Kurvenfahrt</translation>
    </message>
    <message id="compareLapsAvgTireWear">
        <source>Avg Tire Wear</source>
        <translation>Ø Reifenverschleiß</translation>
    </message>
    <message id="compareLapsStartTireWear">
        <source>Start Tire Wear</source>
        <translation>Reifenverschleiß zu Beginn</translation>
    </message>
    <message id="compareLapsAvgTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Ø Reifentemp.</translation>
    </message>
    <message id="compareLapsSector">
        <source>SECTOR @number</source>
        <translation>SEKTOR @number</translation>
    </message>
    <message id="compareLapsDeltaTime">
        <source>Delta Time</source>
        <translation>Delta-Zeit</translation>
    </message>
    <message id="compareLapsShift">
        <source>shift</source>
        <translation>Schaltvorgang</translation>
    </message>
    <message id="compareLapsShifts">
        <source>shifts</source>
        <translation>Schaltvorgänge</translation>
    </message>
    <message id="compareLapsNoTelemetryData">
        <source>No telemetry data available</source>
        <translation>Keine Telemetriedaten verfügbar</translation>
    </message>
    <message id="compareLapsNoBrakeData">
        <source>No brake data available</source>
        <translation>Keine Bremsdaten verfügbar</translation>
    </message>
    <message id="compareLapsNoSpeedData">
        <source>No speed data available</source>
        <translation>Keine Tempodaten verfügbar</translation>
    </message>
    <message id="compareLapsNotEnoughSteeringData">
        <source>Not enough steering data</source>
        <translation>Zu wenige Lenkdaten</translation>
    </message>
    <message id="compareLapsNoSteeringData">
        <source>No steering data available</source>
        <translation>Keine Lenkdaten verfügbar</translation>
    </message>
    <message id="compareLapsSectorTooltip">
        <source>Sector @number</source>
        <translation>Sektor @number</translation>
    </message>
    <message id="compareLapsNotEnoughGearData">
        <source>Not enough gear data</source>
        <translation>Zu wenige Gangdaten</translation>
    </message>
    <message id="compareLapsNoGearData">
        <source>No gear data available</source>
        <translation>Keine Gangdaten verfügbar</translation>
    </message>
    <message id="compareLapsGearTooltip">
        <source>Gear @number</source>
        <translation>Gang @number</translation>
    </message>
    <message id="compareLapsNeedBothLaps">
        <source>Need both laps to calculate delta</source>
        <translation>Für das Delta werden beide Runden benötigt</translation>
    </message>
    <message id="compareLapsNotEnoughDataPoints">
        <source>Not enough data points</source>
        <translation>Zu wenige Datenpunkte</translation>
    </message>
    <message id="compareLapsNoDeltaData">
        <source>No delta data available</source>
        <translation>Keine Delta-Daten verfügbar</translation>
    </message>
    <message id="compareLapsDifferentGames">
        <source>These laps are from different games and cannot be compared.</source>
        <translation>Diese Runden stammen aus verschiedenen Spielen und können nicht verglichen werden.</translation>
    </message>
</context>
<context>
    <name>Track statistics and user statistics</name>
    <message id="userStatsRaceStarts">
        <source>Race starts</source>
        <translation>Rennstarts</translation>
    </message>
    <message id="userStatsWins">
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message id="userStatsPodiums">
        <source>Podiums</source>
        <translation>Podien</translation>
    </message>
    <message id="userStatsPoles">
        <source>Poles</source>
        <translation>Pole-Positions</translation>
    </message>
    <message id="userStatsAvgStart">
        <source>Avg start</source>
        <translation>Ø Start</translation>
    </message>
    <message id="userStatsAvgFinish">
        <source>Avg finish</source>
        <translation>Ø Ziel</translation>
    </message>
    <message id="userStatsTotalLaps">
        <source>Total laps</source>
        <translation>Runden gesamt</translation>
    </message>
    <message id="userStatsLapsLead">
        <source>Laps led</source>
        <translation>Führungsrunden</translation>
    </message>
    <message id="userStatsWinRate">
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message id="userStatsPodiumRate">
        <source>Podium rate</source>
        <translation>Podiumsquote</translation>
    </message>
    <message id="userStatsPoleRate">
        <source>Pole rate</source>
        <translation>Pole-Quote</translation>
    </message>
    <message id="userStatsLapsLeadRate">
        <source>Laps led rate</source>
        <translation>Führungsquote</translation>
    </message>
    <message id="userStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Gefahrene Strecke</translation>
    </message>
    <message id="userStatsPositionsGained">
        <source>Positions gained</source>
        <translation>Plätze gewonnen</translation>
    </message>
    <message id="userStatsFilterForzaClass">
        <source>Forza class</source>
        <translation>Forza-Klasse</translation>
    </message>
    <message id="userStatsFilterForzaDivision">
        <source>Forza division</source>
        <translation>Forza-Division</translation>
    </message>
    <message id="userStatsFilterF1Formula">
        <source>F1 formula</source>
        <translation>F1-Formel</translation>
    </message>
    <message id="userStatsFilterPMRCarClass">
        <source>PMR car class</source>
        <translation>PMR-Fahrzeugklasse</translation>
    </message>
    <message id="userStatsFilterDateRange">
        <source>Date range</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="userStatsFilterDate">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="userStatsFilterDateAll">
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message id="userStatsFilterDateWeek">
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message id="userStatsFilterDateMonth">
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message id="userStatsFilterDate3Months">
        <source>Last 3 months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message id="userStatsFilterDate6Months">
        <source>Last 6 months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message id="userStatsFilterDateYear">
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message id="userStatsFilterClass">
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message id="userStatsFilterDivision">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="userStatsFilterFormula">
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message id="userStatsFilterCarClass">
        <source>Car class</source>
        <translation>Fahrzeugklasse</translation>
    </message>
    <message id="userStatsFilterAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="userStatsTitle">
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message id="userStatsCarsDriven">
        <source>Cars driven</source>
        <translation>Gefahrene Autos</translation>
    </message>
    <message id="userStatsTracksDriven">
        <source>Tracks driven</source>
        <translation>Gefahrene Strecken</translation>
    </message>
    <message id="userStatsLapsDriven">
        <source>Laps driven</source>
        <translation>Gefahrene Runden</translation>
    </message>
    <message id="userStatsTimeOnTrack">
        <source>Time on track</source>
        <translation>Zeit auf der Strecke</translation>
    </message>
    <message id="userStatsTrackStats">
        <source>Track statistics</source>
        <translation>Streckenstatistik</translation>
    </message>
    <message id="userStatsScreenshotFailed">
        <source>The screenshot could not be saved</source>
        <translation>Der Screenshot konnte nicht gespeichert werden</translation>
    </message>
    <message id="trackStatsTitle">
        <source>Track Statistics</source>
        <translation>Streckenstatistik</translation>
    </message>
    <message id="trackStatsTrackLength">
        <source>Track length</source>
        <translation>Streckenlänge</translation>
    </message>
    <message id="trackStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Gefahrene Strecke</translation>
    </message>
    <message id="trackStatsBestLapClass">
        <source>Best lap by class</source>
        <translation>Beste Runde je Klasse</translation>
    </message>
    <message id="trackStatsColumnClass">
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message id="trackStatsColumnCar">
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message id="trackStatsColumnLapTime">
        <source>Lap Time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="trackStatsColumnSession">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="trackStatsColumnDate">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="trackStatsBestLaps">
        <source>Best Laps</source>
        <translation>Beste Runden</translation>
    </message>
</context>
<context>
    <name>Leaderboards</name>
    <message id="leaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Bestenlisten</translation>
    </message>
    <message id="leaderboardsGameTitle">
        <source>@game - Leaderboards</source>
        <translation>@game – Bestenlisten</translation>
    </message>
    <message id="leaderboardsAllCars">
        <source>All Cars</source>
        <translation>Alle Autos</translation>
    </message>
    <message id="leaderboardsAllSessions">
        <source>All Sessions</source>
        <translation>Alle Sessions</translation>
    </message>
    <message id="leaderboardsSessionColumn">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="leaderboardsSessionRace">
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message id="leaderboardsSessionSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="leaderboardsYourPosition">
        <source>Your position</source>
        <translation>Deine Position</translation>
    </message>
    <message id="leaderboardsYourBest">
        <source>Your best lap</source>
        <translation>Deine beste Runde</translation>
    </message>
    <message id="leaderboardsNoResults">
        <source>No results found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message id="leaderboardsNoTracks">
        <source>No leaderboards available yet</source>
        <translation>Noch keine Bestenlisten verfügbar</translation>
    </message>
    <message id="leaderboardsSearchUsername">
        <source>Search by username...</source>
        <translation>Nach Benutzername suchen...</translation>
    </message>
    <message id="leaderboardsLoadError">
        <source>Failed to load leaderboard: @error</source>
        <translation>Bestenliste konnte nicht geladen werden: @error</translation>
    </message>
    <message id="leaderboardsReportTitle">
        <source>Report lap</source>
        <translation>Runde melden</translation>
    </message>
    <message id="leaderboardsReportReasonHint">
        <source>Describe the report reason</source>
        <translation>Beschreibe den Grund der Meldung</translation>
    </message>
    <message id="leaderboardsReportCheating">
        <source>Cheating/Hacks</source>
        <translation>Cheating/Hacks</translation>
    </message>
    <message id="leaderboardsReportInvalid">
        <source>Invalid lap</source>
        <translation>Ungültige Runde</translation>
    </message>
    <message id="leaderboardsReportExploits">
        <source>Exploits/Glitches</source>
        <translation>Exploits/Glitches</translation>
    </message>
    <message id="leaderboardsReportOther">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="leaderboardsReportCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="leaderboardsReportSubmit">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="leaderboardsReportReasonRequired">
        <source>Please provide a reason</source>
        <translation>Bitte gib einen Grund an</translation>
    </message>
    <message id="leaderboardsReportSuccess">
        <source>Report submitted</source>
        <translation>Meldung gesendet</translation>
    </message>
    <message id="leaderboardsReportFailed">
        <source>Report failed: @error</source>
        <translation>Meldung fehlgeschlagen: @error</translation>
    </message>
    <message id="leaderboardsPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="leaderboardsPlayer">
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message id="leaderboardsCar">
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message id="leaderboardsSector1">
        <source>Sector 1</source>
        <translation>Sektor 1</translation>
    </message>
    <message id="leaderboardsSector2">
        <source>Sector 2</source>
        <translation>Sektor 2</translation>
    </message>
    <message id="leaderboardsSector3">
        <source>Sector 3</source>
        <translation>Sektor 3</translation>
    </message>
    <message id="leaderboardsLaptime">
        <source>Laptime</source>
        <translation>Rundenzeit</translation>
    </message>
    <message id="leaderboardsDiff">
        <source>Diff</source>
        <translation>Abstand</translation>
    </message>
    <message id="leaderboardsRefresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>Community laps and lap sharing</name>
    <message id="cloudSharePreparing">
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message id="cloudShareSerializing">
        <source>Serializing lap data...</source>
        <translation>Rundendaten werden verarbeitet...</translation>
    </message>
    <message id="cloudShareUploading">
        <source>Uploading to cloud...</source>
        <translation>Wird in die Cloud hochgeladen...</translation>
    </message>
    <message id="cloudShareSavingMetadata">
        <source>Saving metadata...</source>
        <translation>Metadaten werden gespeichert...</translation>
    </message>
    <message id="cloudShareComplete">
        <source>Upload complete</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message id="cloudShareCheckingDuplicates">
        <source>Checking for duplicates...</source>
        <translation>Suche nach Duplikaten...</translation>
    </message>
    <message id="cloudShareDuplicateLap">
        <source>This lap has already been uploaded to the community.</source>
        <translation>Diese Runde wurde bereits mit der Community geteilt.</translation>
    </message>
    <message id="cloudShareImportedOwnerOnly">
        <source>This lap cannot be shared because it belongs to an imported session owned by another user.</source>
        <translation>Diese Runde kann nicht geteilt werden, da sie zu einer importierten Session eines anderen Benutzers gehört.</translation>
    </message>
    <message id="communityLapsSearchHint">
        <source>Search by track, car, or driver...</source>
        <translation>Nach Strecke, Auto oder Fahrer suchen...</translation>
    </message>
    <message id="communityLapsResultsCount">
        <source>@count of @total results</source>
        <translation>@count von @total Ergebnissen</translation>
    </message>
    <message id="cloudShareSerializeError">
        <source>Failed to process lap data.</source>
        <translation>Rundendaten konnten nicht verarbeitet werden.</translation>
    </message>
    <message id="cloudShareUnknownError">
        <source>Something went wrong. Please try again later.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es später erneut.</translation>
    </message>
    <message id="communityLapsTitle">
        <source>Community Laps</source>
        <translation>Community-Runden</translation>
    </message>
    <message id="communityLapsLoadError">
        <source>Failed to load laps: @error</source>
        <translation>Runden konnten nicht geladen werden: @error</translation>
    </message>
    <message id="communityLapsNoResults">
        <source>No laps found matching your criteria.</source>
        <translation>Keine Runden gefunden, die deinen Kriterien entsprechen.</translation>
    </message>
    <message id="communityLapsResetTrackFilter">
        <source>Reset Track Filter</source>
        <translation>Streckenfilter zurücksetzen</translation>
    </message>
    <message id="communityLapsDownloading">
        <source>Downloading lap...</source>
        <translation>Runde wird heruntergeladen...</translation>
    </message>
    <message id="communityLapsInvalidData">
        <source>Invalid lap data</source>
        <translation>Ungültige Rundendaten</translation>
    </message>
    <message id="communityLapsDownloadError">
        <source>Failed to download lap: @error</source>
        <translation>Runde konnte nicht heruntergeladen werden: @error</translation>
    </message>
    <message id="communityLapsSubtitle">
        <source>Class: @class  PI: @pi</source>
        <translation>Klasse: @class  PI: @pi</translation>
    </message>
</context>
<context>
    <name>Tuning recommendations</name>
    <message id="tuningRecommendationsFixDifferential">
        <source>Fix differential balance</source>
        <translation>Differenzial-Balance korrigieren</translation>
    </message>
    <message id="tuningRecommendationsFixDampers">
        <source>Fix damper balance</source>
        <translation>Dämpfer-Balance korrigieren</translation>
    </message>
    <message id="tuningRecommendationsFixRake">
        <source>Fix rake balance</source>
        <translation>Anstellwinkel korrigieren</translation>
    </message>
    <message id="tuningRecommendationsFixAero">
        <source>Fix aero balance</source>
        <translation>Aero-Balance korrigieren</translation>
    </message>
    <message id="tuningRecommendationsTitle">
        <source>Tuning Recommendations</source>
        <translation>Setup-Empfehlungen</translation>
    </message>
    <message id="tuningRecommendationsgoodBalance">
        <source>Car with good balance</source>
        <translation>Gut ausbalanciertes Auto</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryHigh">
        <source>Understeer detected at high speed corner entry</source>
        <translation>Untersteuern am Kurveneingang bei hohem Tempo erkannt</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryLow">
        <source>Understeer detected at mid to low speed corner entry</source>
        <translation>Untersteuern am Kurveneingang bei mittlerem bis niedrigem Tempo erkannt</translation>
    </message>
    <message id="tuningRecommendationsundersteerMid">
        <source>Understeer detected at mid corner</source>
        <translation>Untersteuern in der Kurvenmitte erkannt</translation>
    </message>
    <message id="tuningRecommendationsundersteerMidRoll">
        <source>Car Rolls and Understeer at mid corner</source>
        <translation>Auto rollt und untersteuert in der Kurvenmitte</translation>
    </message>
    <message id="tuningRecommendationsundersteerExit">
        <source>Understeer detected at corner exit</source>
        <translation>Untersteuern am Kurvenausgang erkannt</translation>
    </message>
    <message id="tuningRecommendationsoversteerEntry">
        <source>Oversteer detected at corner entry</source>
        <translation>Übersteuern am Kurveneingang erkannt</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidHigh">
        <source>Oversteer detected at high speed mid corner</source>
        <translation>Übersteuern in der Mitte schneller Kurven erkannt</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLowRoll">
        <source>Car Rolls and Oversteer at mid corner</source>
        <translation>Auto rollt und übersteuert in der Kurvenmitte</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLow">
        <source>Oversteer detected at mid to low speed mid corner</source>
        <translation>Übersteuern in der Mitte mittelschneller bis langsamer Kurven erkannt</translation>
    </message>
    <message id="tuningRecommendationsoversteerExit">
        <source>Oversteer detected at corner exit</source>
        <translation>Übersteuern am Kurvenausgang erkannt</translation>
    </message>
    <message id="tuningRecommendationsFixUndersteer">
        <source>To Fix Understeer</source>
        <translation>Gegen Untersteuern</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryHigh">
        <source>The front loses grip as you turn in at high speed</source>
        <translation>Die Front verliert beim Einlenken bei hohem Tempo den Grip</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryLow">
        <source>The front loses grip as you turn in at mid and low speed</source>
        <translation>Die Front verliert beim Einlenken bei mittlerem und niedrigem Tempo den Grip</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMid">
        <source>The car runs wide in the middle of the corner</source>
        <translation>Das Auto schiebt in der Kurvenmitte nach außen</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMidRoll">
        <source>The car leans too much and runs wide in the middle of the corner</source>
        <translation>Das Auto neigt sich zu stark und schiebt in der Kurvenmitte nach außen</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerExit">
        <source>The car runs wide when you get back on the throttle</source>
        <translation>Das Auto schiebt nach außen, sobald du wieder Gas gibst</translation>
    </message>
    <message id="tuningRecommendationsFixOversteer">
        <source>To Fix Oversteer</source>
        <translation>Gegen Übersteuern</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerEntry">
        <source>The rear steps out as you brake and turn in</source>
        <translation>Das Heck bricht beim Bremsen und Einlenken aus</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLow">
        <source>The rear slides in the middle of slow corners</source>
        <translation>Das Heck rutscht in der Mitte langsamer Kurven</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLowRoll">
        <source>The car leans too much and the rear slides in the middle of the corner</source>
        <translation>Das Auto neigt sich zu stark und das Heck rutscht in der Kurvenmitte</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidHigh">
        <source>The rear slides in the middle of fast corners</source>
        <translation>Das Heck rutscht in der Mitte schneller Kurven</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerExit">
        <source>The rear steps out when you get back on the throttle</source>
        <translation>Das Heck bricht aus, sobald du wieder Gas gibst</translation>
    </message>
    <message id="tuningRecommendationsGoodBalance">
        <source>Your car has a Good Balance</source>
        <translation>Dein Auto ist gut ausbalanciert</translation>
    </message>
    <message id="tuningRecommendationsoverheatedFrontTires">
        <source>Overheated Front Tires</source>
        <translation>Überhitzte Vorderreifen</translation>
    </message>
    <message id="tuningRecommendationsoverheatedRearTires">
        <source>Overheated Rear Tires</source>
        <translation>Überhitzte Hinterreifen</translation>
    </message>
    <message id="tuningRecommendationscoldFrontTires">
        <source>Cold Front Tires</source>
        <translation>Kalte Vorderreifen</translation>
    </message>
    <message id="tuningRecommendationscoldRearTires">
        <source>Cold Rear Tires</source>
        <translation>Kalte Hinterreifen</translation>
    </message>
    <message id="tuningRecommendationsFixCold">
        <source>To Fix Cold Tires</source>
        <translation>Gegen kalte Reifen</translation>
    </message>
    <message id="tuningRecommendationsFixOverheat">
        <source>To Fix Overheated Tires</source>
        <translation>Gegen überhitzte Reifen</translation>
    </message>
    <message id="tuningRecommendationsOverall">
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message id="tuningRecommendationsSuspensionsTitle">
        <source>To Fix Suspensions</source>
        <translation>Fahrwerk korrigieren</translation>
    </message>
    <message id="tuningRecommendationsnstFrontBottomingOut">
        <source>The front suspension is bottoming out</source>
        <translation>Das Fahrwerk vorn schlägt durch</translation>
    </message>
    <message id="tuningRecommendationsnstRearBottomingOut">
        <source>The rear suspension is bottoming out</source>
        <translation>Das Fahrwerk hinten schlägt durch</translation>
    </message>
    <message id="tuningRecommendationsnstBothBottomingOut">
        <source>Both front and rear suspensions are bottoming out</source>
        <translation>Das Fahrwerk schlägt vorn und hinten durch</translation>
    </message>
    <message id="tuningRecommendationsnstFrontToppingOut">
        <source>The front suspension is topping out</source>
        <translation>Das Fahrwerk vorn federt voll aus</translation>
    </message>
    <message id="tuningRecommendationsnstRearToppingOut">
        <source>The rear suspension is topping out</source>
        <translation>Das Fahrwerk hinten federt voll aus</translation>
    </message>
    <message id="tuningRecommendationsnstFrontChronicUnderuse">
        <source>The front suspension is too stiff and underutilized</source>
        <translation>Das Fahrwerk vorn ist zu hart und wird kaum genutzt</translation>
    </message>
    <message id="tuningRecommendationsnstRearChronicUnderuse">
        <source>The rear suspension is too stiff and underutilized</source>
        <translation>Das Fahrwerk hinten ist zu hart und wird kaum genutzt</translation>
    </message>
    <message id="tuningRecommendationsnstFrontAxleImbalance">
        <source>The front axle has an imbalance</source>
        <translation>Die Vorderachse ist unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsnstRearAxleImbalance">
        <source>The rear axle has an imbalance</source>
        <translation>Die Hinterachse ist unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsnstBothAxleImbalance">
        <source>Both axles have an imbalance</source>
        <translation>Beide Achsen sind unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsnstLeftCornerImbalance">
        <source>The car has a left corner imbalance</source>
        <translation>Das Auto ist links unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsnstRightCornerImbalance">
        <source>The car has a right corner imbalance</source>
        <translation>Das Auto ist rechts unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooLoose">
        <source>Rear differential too loose on acceleration</source>
        <translation>Hinteres Differenzial beim Beschleunigen zu offen</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooTight">
        <source>Rear differential too tight on acceleration</source>
        <translation>Hinteres Differenzial beim Beschleunigen zu stark gesperrt</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooLoose">
        <source>Rear differential too loose on deceleration</source>
        <translation>Hinteres Differenzial beim Verzögern zu offen</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooTight">
        <source>Rear differential too tight on deceleration</source>
        <translation>Hinteres Differenzial beim Verzögern zu stark gesperrt</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooSoft">
        <source>Front dampers are too soft</source>
        <translation>Die Dämpfer vorn sind zu weich</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooStiff">
        <source>Front dampers are too stiff</source>
        <translation>Die Dämpfer vorn sind zu hart</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooSoft">
        <source>Rear dampers are too soft</source>
        <translation>Die Dämpfer hinten sind zu weich</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooStiff">
        <source>Rear dampers are too stiff</source>
        <translation>Die Dämpfer hinten sind zu hart</translation>
    </message>
    <message id="tuningRecommendationsrakeFrontTooLow">
        <source>Front ride height is too low</source>
        <translation>Die Fahrzeughöhe vorn ist zu niedrig</translation>
    </message>
    <message id="tuningRecommendationsrakeRearTooLow">
        <source>Rear ride height is too low</source>
        <translation>Die Fahrzeughöhe hinten ist zu niedrig</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceFrontLight">
        <source>Front downforce is insufficient</source>
        <translation>Zu wenig Abtrieb vorn</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceRearLight">
        <source>Rear downforce is insufficient</source>
        <translation>Zu wenig Abtrieb hinten</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontBottomingOut">
        <source>Front Bottoming Out</source>
        <translation>Vorn schlägt durch</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearBottomingOut">
        <source>Rear Bottoming Out</source>
        <translation>Hinten schlägt durch</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothBottomingOut">
        <source>Front and Rear Bottoming Out</source>
        <translation>Vorn und hinten schlägt durch</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontToppingOut">
        <source>Front Topping Out</source>
        <translation>Vorn voll ausgefedert</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearToppingOut">
        <source>Rear Topping Out</source>
        <translation>Hinten voll ausgefedert</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontChronicUnderuse">
        <source>Front Suspension Underused</source>
        <translation>Fahrwerk vorn kaum genutzt</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearChronicUnderuse">
        <source>Rear Suspension Underused</source>
        <translation>Fahrwerk hinten kaum genutzt</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontAxleImbalance">
        <source>Front Axle Imbalance</source>
        <translation>Vorderachse unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearAxleImbalance">
        <source>Rear Axle Imbalance</source>
        <translation>Hinterachse unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothAxleImbalance">
        <source>Front and Rear Axle Imbalance</source>
        <translation>Vorder- und Hinterachse unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftCornerImbalance">
        <source>Left Corner Imbalance</source>
        <translation>Links unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightCornerImbalance">
        <source>Right Corner Imbalance</source>
        <translation>Rechts unausgeglichen</translation>
    </message>
    <message id="tuningRecommendationsFixCarGearing">
        <source>To Fix Gearing</source>
        <translation>Übersetzung korrigieren</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetween">
        <source>Gear @fromGear-@toGear ratio is too long</source>
        <translation>Übersetzung Gang @fromGear-@toGear zu lang</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetween">
        <source>Gear @fromGear-@toGear ratio is too short</source>
        <translation>Übersetzung Gang @fromGear-@toGear zu kurz</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUneven">
        <source>Uneven gear spacing detected</source>
        <translation>Ungleichmäßige Gangabstufung erkannt</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLong">
        <source>Final drive is too long</source>
        <translation>Achsübersetzung zu lang</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShort">
        <source>Final drive is too short</source>
        <translation>Achsübersetzung zu kurz</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUnevenSug">
        <source>Try to maintain consistent RPM drops between all gears (around @idealDrop%). Current setup has inconsistent acceleration across gears.</source>
        <translation>Halte den Drehzahlabfall zwischen allen Gängen gleichmäßig (etwa @idealDrop %). Das aktuelle Setup beschleunigt in den Gängen ungleichmäßig.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLongSug">
        <source>Shorten the final drive ratio. Current setup is not utilizing the engine's full RPM range in top gear.</source>
        <translation>Verkürze die Achsübersetzung. Das aktuelle Setup nutzt im höchsten Gang nicht das ganze Drehzahlband des Motors.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShortSug">
        <source>Lengthen the final drive ratio. Current setup is hitting the rev limiter too early in top gear.</source>
        <translation>Verlängere die Achsübersetzung. Das aktuelle Setup erreicht im höchsten Gang zu früh den Drehzahlbegrenzer.</translation>
    </message>
    <message id="tuningRecommendationsnstLeftWheelLift">
        <source>Left wheel lift detected</source>
        <translation>Abheben der linken Räder erkannt</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftWheelLift">
        <source>Left Wheel Lift</source>
        <translation>Linke Räder heben ab</translation>
    </message>
    <message id="tuningRecommendationsnstRightWheelLift">
        <source>Right wheel lift detected</source>
        <translation>Abheben der rechten Räder erkannt</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightWheelLift">
        <source>Right Wheel Lift</source>
        <translation>Rechte Räder heben ab</translation>
    </message>
    <message id="tuningRecommendationsGoodGearing">
        <source>Your car has a Good Gearing</source>
        <translation>Dein Auto hat eine gute Übersetzung</translation>
    </message>
    <message id="tuningRecommendationsSeverity">
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetweenSug">
        <source>Lengthen the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the right)</source>
        <translation>Verlängere Gang @fromGear für einen idealen Drehzahlabfall von @idealDrop U/min (Regler nach rechts)</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetweenSug">
        <source>Shorten the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the left)</source>
        <translation>Verkürze Gang @fromGear für einen idealen Drehzahlabfall von @idealDrop U/min (Regler nach links)</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooLoose">
        <source>The inside rear wheel spins up when you accelerate out of corners</source>
        <translation>Das kurveninnere Hinterrad dreht beim Herausbeschleunigen durch</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooTight">
        <source>The car pushes wide when you accelerate out of corners</source>
        <translation>Das Auto schiebt beim Herausbeschleunigen nach außen</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooLoose">
        <source>The rear feels nervous when you lift off or brake into corners</source>
        <translation>Das Heck wird nervös, wenn du vom Gas gehst oder in die Kurve bremst</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooTight">
        <source>The car resists turning in when you lift off or brake</source>
        <translation>Das Auto lenkt schwer ein, wenn du vom Gas gehst oder bremst</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooSoft">
        <source>The front moves too much over bumps and under braking</source>
        <translation>Die Front bewegt sich über Bodenwellen und beim Bremsen zu stark</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooStiff">
        <source>The front skips over bumps and loses grip</source>
        <translation>Die Front springt über Bodenwellen und verliert Grip</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooSoft">
        <source>The rear moves too much over bumps and under acceleration</source>
        <translation>Das Heck bewegt sich über Bodenwellen und beim Beschleunigen zu stark</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooStiff">
        <source>The rear skips over bumps and loses traction</source>
        <translation>Das Heck springt über Bodenwellen und verliert Traktion</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeFrontTooLow">
        <source>The front of the car touches the ground</source>
        <translation>Die Front des Autos setzt auf</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeRearTooLow">
        <source>The rear of the car touches the ground</source>
        <translation>Das Heck des Autos setzt auf</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceFrontLight">
        <source>The front lacks grip in fast corners</source>
        <translation>Der Front fehlt Grip in schnellen Kurven</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceRearLight">
        <source>The rear lacks grip in fast corners</source>
        <translation>Dem Heck fehlt Grip in schnellen Kurven</translation>
    </message>
</context>
<context>
    <name>Tuning advice entries</name>
    <message id="tuningSuggestionIncreaseRearDiffAccel">
        <source>Increase the rear differential acceleration</source>
        <translation>Sperrwert beim Beschleunigen hinten erhöhen</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearRebound">
        <source>Increase the rear rebound stiffness</source>
        <translation>Zugstufe hinten härter stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Stabilisator hinten härter stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffAccel">
        <source>Increase the front differential acceleration</source>
        <translation>Sperrwert beim Beschleunigen vorn erhöhen</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontRebound">
        <source>Increase the front rebound stiffness</source>
        <translation>Zugstufe vorn härter stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Stabilisator vorn härter stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffAccel">
        <source>Decrease the rear differential acceleration</source>
        <translation>Sperrwert beim Beschleunigen hinten verringern</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearRebound">
        <source>Decrease the rear rebound stiffness</source>
        <translation>Zugstufe hinten weicher stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Stabilisator hinten weicher stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffAccel">
        <source>Decrease the front differential acceleration</source>
        <translation>Sperrwert beim Beschleunigen vorn verringern</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontRebound">
        <source>Decrease the front rebound stiffness</source>
        <translation>Zugstufe vorn weicher stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Stabilisator vorn weicher stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearDiffDecel">
        <source>Increase the rear differential deceleration</source>
        <translation>Sperrwert beim Verzögern hinten erhöhen</translation>
    </message>
    <message id="tuningSuggestionDecreaseBrakeBalance">
        <source>Move the brake balance towards the rear</source>
        <translation>Bremsbalance nach hinten verschieben</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffDecel">
        <source>Increase the front differential deceleration</source>
        <translation>Sperrwert beim Verzögern vorn erhöhen</translation>
    </message>
    <message id="tuningSuggestionIncreaseBrakeBalance">
        <source>Move the brake balance towards the front</source>
        <translation>Bremsbalance nach vorn verschieben</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffDecel">
        <source>Decrease the rear differential deceleration</source>
        <translation>Sperrwert beim Verzögern hinten verringern</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffDecel">
        <source>Decrease the front differential deceleration</source>
        <translation>Sperrwert beim Verzögern vorn verringern</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontBump">
        <source>Increase the front bump stiffness</source>
        <translation>Druckstufe vorn härter stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontSpring">
        <source>Stiffen the front springs</source>
        <translation>Federn vorn härter stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontBump">
        <source>Decrease the front bump stiffness</source>
        <translation>Druckstufe vorn weicher stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontSpring">
        <source>Soften the front springs</source>
        <translation>Federn vorn weicher stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearBump">
        <source>Increase the rear bump stiffness</source>
        <translation>Druckstufe hinten härter stellen</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearSpring">
        <source>Stiffen the rear springs</source>
        <translation>Federn hinten härter stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearBump">
        <source>Decrease the rear bump stiffness</source>
        <translation>Druckstufe hinten weicher stellen</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearSpring">
        <source>Soften the rear springs</source>
        <translation>Federn hinten weicher stellen</translation>
    </message>
    <message id="tuningSuggestionRaiseFrontRideHeight">
        <source>Raise the front ride height</source>
        <translation>Fahrzeughöhe vorn anheben</translation>
    </message>
    <message id="tuningSuggestionLowerRearRideHeight">
        <source>Lower the rear ride height</source>
        <translation>Fahrzeughöhe hinten absenken</translation>
    </message>
    <message id="tuningSuggestionReduceFrontDownforce">
        <source>Reduce the front downforce</source>
        <translation>Abtrieb vorn verringern</translation>
    </message>
    <message id="tuningSuggestionRaiseRearRideHeight">
        <source>Raise the rear ride height</source>
        <translation>Fahrzeughöhe hinten anheben</translation>
    </message>
    <message id="tuningSuggestionLowerFrontRideHeight">
        <source>Lower the front ride height</source>
        <translation>Fahrzeughöhe vorn absenken</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontAero">
        <source>Increase the front downforce</source>
        <translation>Abtrieb vorn erhöhen</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearAero">
        <source>Decrease the rear downforce</source>
        <translation>Abtrieb hinten verringern</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearAero">
        <source>Increase the rear downforce</source>
        <translation>Abtrieb hinten erhöhen</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontAero">
        <source>Decrease the front downforce</source>
        <translation>Abtrieb vorn verringern</translation>
    </message>
    <message id="understeerCornerEntryHigh1">
        <source>Increase the front downforce so the front bites on fast turn-in.</source>
        <translation>Erhöhe den Abtrieb vorn, damit die Front beim schnellen Einlenken greift.</translation>
    </message>
    <message id="understeerCornerEntryHigh2">
        <source>Reduce the rear downforce a little to move the aero balance forward.</source>
        <translation>Verringere den Abtrieb hinten etwas, um die Aero-Balance nach vorn zu verschieben.</translation>
    </message>
    <message id="understeerCornerEntryHigh3">
        <source>Soften the front anti-roll bar to give the front tires more grip on turn-in.</source>
        <translation>Stelle den Stabilisator vorn weicher, damit die Vorderreifen beim Einlenken mehr Grip haben.</translation>
    </message>
    <message id="understeerCornerEntryHigh4">
        <source>Lower the front ride height to add front downforce at speed.</source>
        <translation>Senke die Fahrzeughöhe vorn ab, um bei hohem Tempo mehr Abtrieb vorn zu bekommen.</translation>
    </message>
    <message id="understeerCornerEntryHigh5">
        <source>Soften the front springs so the front keeps its grip as the load builds.</source>
        <translation>Stelle die Federn vorn weicher, damit die Front unter wachsender Last ihren Grip behält.</translation>
    </message>
    <message id="understeerCornerEntryHigh6">
        <source>Move the brake balance towards the rear to free the front on entry.</source>
        <translation>Verschiebe die Bremsbalance nach hinten, um die Front am Kurveneingang zu entlasten.</translation>
    </message>
    <message id="understeerCornerEntryLow1">
        <source>Soften the front anti-roll bar to help the car rotate in slow corners.</source>
        <translation>Stelle den Stabilisator vorn weicher, damit das Auto in langsamen Kurven besser eindreht.</translation>
    </message>
    <message id="understeerCornerEntryLow2">
        <source>Decrease the differential deceleration so the car turns in more freely.</source>
        <translation>Verringere den Sperrwert beim Verzögern, damit das Auto freier einlenkt.</translation>
    </message>
    <message id="understeerCornerEntryLow3">
        <source>Move the brake balance towards the rear to keep the front tires turning.</source>
        <translation>Verschiebe die Bremsbalance nach hinten, damit die Vorderreifen weiter lenken.</translation>
    </message>
    <message id="understeerCornerEntryLow4">
        <source>Soften the front springs to put more load on the front tires.</source>
        <translation>Stelle die Federn vorn weicher, um mehr Last auf die Vorderreifen zu bringen.</translation>
    </message>
    <message id="understeerCornerEntryLow5">
        <source>Decrease the front rebound stiffness so the front settles quicker on turn-in.</source>
        <translation>Stelle die Zugstufe vorn weicher, damit sich die Front beim Einlenken schneller setzt.</translation>
    </message>
    <message id="understeerCornerEntryLow6">
        <source>Stiffen the rear anti-roll bar to help the rear rotate the car.</source>
        <translation>Stelle den Stabilisator hinten härter, damit das Heck das Auto eindrehen hilft.</translation>
    </message>
    <message id="understeerCornerMid1">
        <source>Soften the front anti-roll bar to add front grip in the middle of the corner.</source>
        <translation>Stelle den Stabilisator vorn weicher, um in der Kurvenmitte mehr Grip vorn zu haben.</translation>
    </message>
    <message id="understeerCornerMid2">
        <source>Stiffen the rear anti-roll bar to balance the car at the apex.</source>
        <translation>Stelle den Stabilisator hinten härter, um das Auto am Scheitelpunkt auszubalancieren.</translation>
    </message>
    <message id="understeerCornerMid3">
        <source>Soften the front springs to let the front tires work harder.</source>
        <translation>Stelle die Federn vorn weicher, damit die Vorderreifen mehr arbeiten können.</translation>
    </message>
    <message id="understeerCornerMid4">
        <source>Stiffen the rear springs to shift grip towards the front.</source>
        <translation>Stelle die Federn hinten härter, um den Grip nach vorn zu verlagern.</translation>
    </message>
    <message id="understeerCornerMid5">
        <source>Increase the front downforce for more grip in fast corners.</source>
        <translation>Erhöhe den Abtrieb vorn für mehr Grip in schnellen Kurven.</translation>
    </message>
    <message id="understeerCornerMid6">
        <source>Add a little negative camber at the front to use more of the tire.</source>
        <translation>Gib vorn etwas mehr negativen Sturz, um mehr vom Reifen zu nutzen.</translation>
    </message>
    <message id="understeerCornerMid7">
        <source>Lower the front tire pressure slightly for a larger contact patch.</source>
        <translation>Senke den Reifendruck vorn leicht für eine größere Aufstandsfläche.</translation>
    </message>
    <message id="understeerCornerMidRoll1">
        <source>Stiffen the front anti-roll bar to control the body roll.</source>
        <translation>Stelle den Stabilisator vorn härter, um die Seitenneigung zu begrenzen.</translation>
    </message>
    <message id="understeerCornerMidRoll2">
        <source>Stiffen the front springs so the car leans less in the corner.</source>
        <translation>Stelle die Federn vorn härter, damit sich das Auto in der Kurve weniger neigt.</translation>
    </message>
    <message id="understeerCornerMidRoll3">
        <source>Increase the front bump stiffness to slow the roll of the car.</source>
        <translation>Stelle die Druckstufe vorn härter, um das Rollen des Autos zu bremsen.</translation>
    </message>
    <message id="understeerCornerExit1">
        <source>Decrease the differential acceleration so the car turns on the throttle.</source>
        <translation>Verringere den Sperrwert beim Beschleunigen, damit das Auto unter Gas eindreht.</translation>
    </message>
    <message id="understeerCornerExit2">
        <source>Soften the front anti-roll bar to keep front grip on exit.</source>
        <translation>Stelle den Stabilisator vorn weicher, um am Kurvenausgang Grip vorn zu behalten.</translation>
    </message>
    <message id="understeerCornerExit3">
        <source>Stiffen the rear springs so the rear squats less on acceleration.</source>
        <translation>Stelle die Federn hinten härter, damit das Heck beim Beschleunigen weniger einfedert.</translation>
    </message>
    <message id="understeerCornerExit4">
        <source>Decrease the rear rebound stiffness to keep the front loaded on exit.</source>
        <translation>Stelle die Zugstufe hinten weicher, damit die Front am Kurvenausgang belastet bleibt.</translation>
    </message>
    <message id="understeerCornerExit5">
        <source>Be gentler with the throttle until the car points to the exit.</source>
        <translation>Gib sanfter Gas, bis das Auto zum Kurvenausgang zeigt.</translation>
    </message>
    <message id="oversteerCornerEntry1">
        <source>Move the brake balance towards the front to calm the rear under braking.</source>
        <translation>Verschiebe die Bremsbalance nach vorn, um das Heck beim Bremsen zu beruhigen.</translation>
    </message>
    <message id="oversteerCornerEntry2">
        <source>Increase the differential deceleration to stabilise the rear on entry.</source>
        <translation>Erhöhe den Sperrwert beim Verzögern, um das Heck am Kurveneingang zu stabilisieren.</translation>
    </message>
    <message id="oversteerCornerEntry3">
        <source>Soften the rear anti-roll bar so the rear keeps its grip on turn-in.</source>
        <translation>Stelle den Stabilisator hinten weicher, damit das Heck beim Einlenken Grip behält.</translation>
    </message>
    <message id="oversteerCornerEntry4">
        <source>Soften the rear springs to add rear grip when you brake.</source>
        <translation>Stelle die Federn hinten weicher, um beim Bremsen mehr Grip hinten zu haben.</translation>
    </message>
    <message id="oversteerCornerEntry5">
        <source>Increase the rear downforce for a more stable rear at high speed.</source>
        <translation>Erhöhe den Abtrieb hinten für ein stabileres Heck bei hohem Tempo.</translation>
    </message>
    <message id="oversteerCornerEntry6">
        <source>Decrease the rear rebound stiffness so the rear stays planted as the weight moves forward.</source>
        <translation>Stelle die Zugstufe hinten weicher, damit das Heck satt liegt, wenn sich das Gewicht nach vorn verlagert.</translation>
    </message>
    <message id="oversteerCornerMidHigh1">
        <source>Increase the rear downforce for more rear grip in fast corners.</source>
        <translation>Erhöhe den Abtrieb hinten für mehr Grip hinten in schnellen Kurven.</translation>
    </message>
    <message id="oversteerCornerMidHigh2">
        <source>Reduce the front downforce a little to move the aero balance back.</source>
        <translation>Verringere den Abtrieb vorn etwas, um die Aero-Balance nach hinten zu verschieben.</translation>
    </message>
    <message id="oversteerCornerMidHigh3">
        <source>Soften the rear anti-roll bar to add rear grip at the apex.</source>
        <translation>Stelle den Stabilisator hinten weicher, um am Scheitelpunkt mehr Grip hinten zu haben.</translation>
    </message>
    <message id="oversteerCornerMidHigh4">
        <source>Lower the rear ride height slightly to add rear downforce.</source>
        <translation>Senke die Fahrzeughöhe hinten leicht ab, um mehr Abtrieb hinten zu bekommen.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll1">
        <source>Stiffen the rear springs to control the body roll.</source>
        <translation>Stelle die Federn hinten härter, um die Seitenneigung zu begrenzen.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll2">
        <source>Stiffen the front anti-roll bar to keep the car flatter.</source>
        <translation>Stelle den Stabilisator vorn härter, damit das Auto flacher liegt.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll3">
        <source>Increase the rear bump stiffness to slow the roll of the car.</source>
        <translation>Stelle die Druckstufe hinten härter, um das Rollen des Autos zu bremsen.</translation>
    </message>
    <message id="oversteerCornerMidLow1">
        <source>Soften the rear anti-roll bar to add rear grip in slow corners.</source>
        <translation>Stelle den Stabilisator hinten weicher, um in langsamen Kurven mehr Grip hinten zu haben.</translation>
    </message>
    <message id="oversteerCornerMidLow2">
        <source>Soften the rear springs so the rear tires keep their grip.</source>
        <translation>Stelle die Federn hinten weicher, damit die Hinterreifen ihren Grip behalten.</translation>
    </message>
    <message id="oversteerCornerMidLow3">
        <source>Stiffen the front anti-roll bar to balance the car in the middle of the corner.</source>
        <translation>Stelle den Stabilisator vorn härter, um das Auto in der Kurvenmitte auszubalancieren.</translation>
    </message>
    <message id="oversteerCornerExit1">
        <source>Decrease the differential acceleration so the rear does not break away on the throttle.</source>
        <translation>Verringere den Sperrwert beim Beschleunigen, damit das Heck unter Gas nicht ausbricht.</translation>
    </message>
    <message id="oversteerCornerExit2">
        <source>Soften the rear springs for more traction on exit.</source>
        <translation>Stelle die Federn hinten weicher für mehr Traktion am Kurvenausgang.</translation>
    </message>
    <message id="oversteerCornerExit3">
        <source>Soften the rear anti-roll bar to keep the rear tires planted.</source>
        <translation>Stelle den Stabilisator hinten weicher, damit die Hinterreifen satt liegen.</translation>
    </message>
    <message id="oversteerCornerExit4">
        <source>Apply the throttle more progressively out of slow corners.</source>
        <translation>Gib beim Herausbeschleunigen aus langsamen Kurven gefühlvoller Gas.</translation>
    </message>
    <message id="nstFrontBottomingOut1">
        <source>Stiffen the front springs so the front stops hitting the bump stops.</source>
        <translation>Stelle die Federn vorn härter, damit die Front nicht mehr auf die Anschlagpuffer schlägt.</translation>
    </message>
    <message id="nstFrontBottomingOut2">
        <source>Raise the front ride height to give the front suspension more travel.</source>
        <translation>Hebe die Fahrzeughöhe vorn an, um dem Fahrwerk vorn mehr Federweg zu geben.</translation>
    </message>
    <message id="nstFrontBottomingOut3">
        <source>Increase the front bump stiffness to slow the compression of the front.</source>
        <translation>Stelle die Druckstufe vorn härter, um das Einfedern der Front zu bremsen.</translation>
    </message>
    <message id="nstRearBottomingOut1">
        <source>Stiffen the rear springs so the rear stops hitting the bump stops.</source>
        <translation>Stelle die Federn hinten härter, damit das Heck nicht mehr auf die Anschlagpuffer schlägt.</translation>
    </message>
    <message id="nstRearBottomingOut2">
        <source>Raise the rear ride height to give the rear suspension more travel.</source>
        <translation>Hebe die Fahrzeughöhe hinten an, um dem Fahrwerk hinten mehr Federweg zu geben.</translation>
    </message>
    <message id="nstRearBottomingOut3">
        <source>Increase the rear bump stiffness to slow the compression of the rear.</source>
        <translation>Stelle die Druckstufe hinten härter, um das Einfedern des Hecks zu bremsen.</translation>
    </message>
    <message id="nstBothBottomingOut1">
        <source>Stiffen the springs at both ends of the car.</source>
        <translation>Stelle die Federn vorn und hinten härter.</translation>
    </message>
    <message id="nstBothBottomingOut2">
        <source>Raise the ride height at the front and at the rear.</source>
        <translation>Hebe die Fahrzeughöhe vorn und hinten an.</translation>
    </message>
    <message id="nstBothBottomingOut3">
        <source>Increase the bump stiffness at both ends of the car.</source>
        <translation>Stelle die Druckstufe vorn und hinten härter.</translation>
    </message>
    <message id="nstFrontToppingOut1">
        <source>Soften the front springs so the front suspension stays in contact.</source>
        <translation>Stelle die Federn vorn weicher, damit das Fahrwerk vorn in Kontakt bleibt.</translation>
    </message>
    <message id="nstFrontToppingOut2">
        <source>Decrease the front rebound stiffness so the front wheels drop back quicker.</source>
        <translation>Stelle die Zugstufe vorn weicher, damit die Vorderräder schneller ausfedern.</translation>
    </message>
    <message id="nstFrontToppingOut3">
        <source>Lower the front ride height to keep the front suspension within its travel.</source>
        <translation>Senke die Fahrzeughöhe vorn ab, damit das Fahrwerk vorn in seinem Federweg bleibt.</translation>
    </message>
    <message id="nstFrontToppingOut4">
        <source>Soften the front anti-roll bar so the inside front wheel can extend.</source>
        <translation>Stelle den Stabilisator vorn weicher, damit das kurveninnere Vorderrad ausfedern kann.</translation>
    </message>
    <message id="nstFrontToppingOut5">
        <source>Avoid high kerbs that unload the front of the car.</source>
        <translation>Meide hohe Curbs, die die Front des Autos entlasten.</translation>
    </message>
    <message id="nstRearToppingOut1">
        <source>Soften the rear springs so the rear suspension stays in contact.</source>
        <translation>Stelle die Federn hinten weicher, damit das Fahrwerk hinten in Kontakt bleibt.</translation>
    </message>
    <message id="nstRearToppingOut2">
        <source>Decrease the rear rebound stiffness so the rear wheels drop back quicker.</source>
        <translation>Stelle die Zugstufe hinten weicher, damit die Hinterräder schneller ausfedern.</translation>
    </message>
    <message id="nstRearToppingOut3">
        <source>Lower the rear ride height to keep the rear suspension within its travel.</source>
        <translation>Senke die Fahrzeughöhe hinten ab, damit das Fahrwerk hinten in seinem Federweg bleibt.</translation>
    </message>
    <message id="nstRearToppingOut4">
        <source>Soften the rear anti-roll bar so the inside rear wheel can extend.</source>
        <translation>Stelle den Stabilisator hinten weicher, damit das kurveninnere Hinterrad ausfedern kann.</translation>
    </message>
    <message id="nstFrontChronicUnderuse1">
        <source>Soften the front springs to use more of the front suspension travel.</source>
        <translation>Stelle die Federn vorn weicher, um mehr vom Federweg vorn zu nutzen.</translation>
    </message>
    <message id="nstFrontChronicUnderuse2">
        <source>Decrease the front bump stiffness so the front can compress.</source>
        <translation>Stelle die Druckstufe vorn weicher, damit die Front einfedern kann.</translation>
    </message>
    <message id="nstFrontChronicUnderuse3">
        <source>Soften the front anti-roll bar to let the front suspension work.</source>
        <translation>Stelle den Stabilisator vorn weicher, damit das Fahrwerk vorn arbeiten kann.</translation>
    </message>
    <message id="nstFrontChronicUnderuse4">
        <source>Lower the front ride height if the front never approaches its limits.</source>
        <translation>Senke die Fahrzeughöhe vorn ab, wenn die Front nie an ihre Grenzen kommt.</translation>
    </message>
    <message id="nstRearChronicUnderuse1">
        <source>Soften the rear springs to use more of the rear suspension travel.</source>
        <translation>Stelle die Federn hinten weicher, um mehr vom Federweg hinten zu nutzen.</translation>
    </message>
    <message id="nstRearChronicUnderuse2">
        <source>Decrease the rear bump stiffness so the rear can compress.</source>
        <translation>Stelle die Druckstufe hinten weicher, damit das Heck einfedern kann.</translation>
    </message>
    <message id="nstRearChronicUnderuse3">
        <source>Soften the rear anti-roll bar to let the rear suspension work.</source>
        <translation>Stelle den Stabilisator hinten weicher, damit das Fahrwerk hinten arbeiten kann.</translation>
    </message>
    <message id="nstRearChronicUnderuse4">
        <source>Lower the rear ride height if the rear never approaches its limits.</source>
        <translation>Senke die Fahrzeughöhe hinten ab, wenn das Heck nie an seine Grenzen kommt.</translation>
    </message>
    <message id="nstFrontAxleImbalance1">
        <source>The front wheels travel differently: check that the front setup is the same on both sides.</source>
        <translation>Die Vorderräder federn unterschiedlich: Prüfe, ob das Setup vorn auf beiden Seiten gleich ist.</translation>
    </message>
    <message id="nstFrontAxleImbalance2">
        <source>Stiffen the front anti-roll bar to even out the two front wheels.</source>
        <translation>Stelle den Stabilisator vorn härter, um die beiden Vorderräder anzugleichen.</translation>
    </message>
    <message id="nstRearAxleImbalance1">
        <source>The rear wheels travel differently: check that the rear setup is the same on both sides.</source>
        <translation>Die Hinterräder federn unterschiedlich: Prüfe, ob das Setup hinten auf beiden Seiten gleich ist.</translation>
    </message>
    <message id="nstRearAxleImbalance2">
        <source>Stiffen the rear anti-roll bar to even out the two rear wheels.</source>
        <translation>Stelle den Stabilisator hinten härter, um die beiden Hinterräder anzugleichen.</translation>
    </message>
    <message id="nstBothAxleImbalance1">
        <source>Both axles travel unevenly: check that the setup is the same on both sides.</source>
        <translation>Beide Achsen federn ungleichmäßig: Prüfe, ob das Setup auf beiden Seiten gleich ist.</translation>
    </message>
    <message id="nstBothAxleImbalance2">
        <source>Stiffen both anti-roll bars to even out the wheels of each axle.</source>
        <translation>Stelle beide Stabilisatoren härter, um die Räder jeder Achse anzugleichen.</translation>
    </message>
    <message id="nstLeftWheelLift1">
        <source>The left wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>Die linken Räder heben ab: Stelle die Stabilisatoren weicher.</translation>
    </message>
    <message id="nstLeftWheelLift2">
        <source>Soften the springs so the left wheels stay on the ground.</source>
        <translation>Stelle die Federn weicher, damit die linken Räder am Boden bleiben.</translation>
    </message>
    <message id="nstLeftWheelLift3">
        <source>Decrease the rebound stiffness so the left wheels drop back quicker.</source>
        <translation>Stelle die Zugstufe weicher, damit die linken Räder schneller ausfedern.</translation>
    </message>
    <message id="nstLeftWheelLift4">
        <source>Avoid the kerbs on the left that lift the car.</source>
        <translation>Meide die Curbs auf der linken Seite, die das Auto anheben.</translation>
    </message>
    <message id="nstRightWheelLift1">
        <source>The right wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>Die rechten Räder heben ab: Stelle die Stabilisatoren weicher.</translation>
    </message>
    <message id="nstRightWheelLift2">
        <source>Soften the springs so the right wheels stay on the ground.</source>
        <translation>Stelle die Federn weicher, damit die rechten Räder am Boden bleiben.</translation>
    </message>
    <message id="nstRightWheelLift3">
        <source>Decrease the rebound stiffness so the right wheels drop back quicker.</source>
        <translation>Stelle die Zugstufe weicher, damit die rechten Räder schneller ausfedern.</translation>
    </message>
    <message id="nstRightWheelLift4">
        <source>Avoid the kerbs on the right that lift the car.</source>
        <translation>Meide die Curbs auf der rechten Seite, die das Auto anheben.</translation>
    </message>
    <message id="nstFrontAxleImbalance3">
        <source>Soften the front springs to help both front wheels follow the road.</source>
        <translation>Stelle die Federn vorn weicher, damit beide Vorderräder der Straße folgen.</translation>
    </message>
    <message id="nstFrontAxleImbalance4">
        <source>Decrease the front bump stiffness to absorb bumps on one side.</source>
        <translation>Stelle die Druckstufe vorn weicher, um Bodenwellen auf einer Seite zu schlucken.</translation>
    </message>
    <message id="nstFrontAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Strecken mit mehr Kurven in eine Richtung können das verursachen; ein kleines Ungleichgewicht ist normal.</translation>
    </message>
    <message id="nstRearAxleImbalance3">
        <source>Soften the rear springs to help both rear wheels follow the road.</source>
        <translation>Stelle die Federn hinten weicher, damit beide Hinterräder der Straße folgen.</translation>
    </message>
    <message id="nstRearAxleImbalance4">
        <source>Decrease the rear bump stiffness to absorb bumps on one side.</source>
        <translation>Stelle die Druckstufe hinten weicher, um Bodenwellen auf einer Seite zu schlucken.</translation>
    </message>
    <message id="nstRearAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Strecken mit mehr Kurven in eine Richtung können das verursachen; ein kleines Ungleichgewicht ist normal.</translation>
    </message>
    <message id="nstLeftCornerImbalance1">
        <source>The left side works harder than the right: check the setup of each side.</source>
        <translation>Die linke Seite arbeitet mehr als die rechte: Prüfe das Setup jeder Seite.</translation>
    </message>
    <message id="nstLeftCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Stelle die Stabilisatoren härter, um die Last auf beide Seiten zu verteilen.</translation>
    </message>
    <message id="nstLeftCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in right-hand corners.</source>
        <translation>Stelle die Federn etwas härter, um das Rollen in Rechtskurven zu verringern.</translation>
    </message>
    <message id="nstLeftCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the left.</source>
        <translation>Stelle die Druckstufe härter, um die Gewichtsverlagerung nach links zu bremsen.</translation>
    </message>
    <message id="nstLeftCornerImbalance5">
        <source>Tracks with many right-hand corners load the left side more; a small imbalance is normal.</source>
        <translation>Strecken mit vielen Rechtskurven belasten die linke Seite mehr; ein kleines Ungleichgewicht ist normal.</translation>
    </message>
    <message id="nstRightCornerImbalance1">
        <source>The right side works harder than the left: check the setup of each side.</source>
        <translation>Die rechte Seite arbeitet mehr als die linke: Prüfe das Setup jeder Seite.</translation>
    </message>
    <message id="nstRightCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Stelle die Stabilisatoren härter, um die Last auf beide Seiten zu verteilen.</translation>
    </message>
    <message id="nstRightCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in left-hand corners.</source>
        <translation>Stelle die Federn etwas härter, um das Rollen in Linkskurven zu verringern.</translation>
    </message>
    <message id="nstRightCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the right.</source>
        <translation>Stelle die Druckstufe härter, um die Gewichtsverlagerung nach rechts zu bremsen.</translation>
    </message>
    <message id="nstRightCornerImbalance5">
        <source>Tracks with many left-hand corners load the right side more; a small imbalance is normal.</source>
        <translation>Strecken mit vielen Linkskurven belasten die rechte Seite mehr; ein kleines Ungleichgewicht ist normal.</translation>
    </message>
    <message id="coldTires1">
        <source>Lower the tire pressures so the tires build more heat.</source>
        <translation>Senke den Reifendruck, damit die Reifen mehr Wärme aufbauen.</translation>
    </message>
    <message id="coldTires2">
        <source>Add a little negative camber to work the tires harder.</source>
        <translation>Gib etwas mehr negativen Sturz, um die Reifen stärker zu fordern.</translation>
    </message>
    <message id="overheatedTires1">
        <source>Raise the tire pressures to keep the tires from overheating.</source>
        <translation>Erhöhe den Reifendruck, damit die Reifen nicht überhitzen.</translation>
    </message>
    <message id="overheatedTires2">
        <source>Reduce the negative camber and drive more smoothly to save the tires.</source>
        <translation>Verringere den negativen Sturz und fahre runder, um die Reifen zu schonen.</translation>
    </message>
</context>
<context>
    <name>Tuning tips and other tuning texts</name>
    <message id="tuningTipDiffAccelTooLoose">
        <source>Differential too loose on acceleration</source>
        <translation>Differenzial beim Beschleunigen zu offen</translation>
    </message>
    <message id="tuningTipDiffAccelTooTight">
        <source>Differential too tight on acceleration</source>
        <translation>Differenzial beim Beschleunigen zu stark gesperrt</translation>
    </message>
    <message id="tuningTipDiffDecelTooLoose">
        <source>Differential too loose on deceleration</source>
        <translation>Differenzial beim Verzögern zu offen</translation>
    </message>
    <message id="tuningTipDiffDecelTooTight">
        <source>Differential too tight on deceleration</source>
        <translation>Differenzial beim Verzögern zu stark gesperrt</translation>
    </message>
    <message id="tuningTipDamperFrontTooSoft">
        <source>Front dampers too soft</source>
        <translation>Dämpfer vorn zu weich</translation>
    </message>
    <message id="tuningTipDamperRearTooSoft">
        <source>Rear dampers too soft</source>
        <translation>Dämpfer hinten zu weich</translation>
    </message>
    <message id="tuningTipDamperFrontTooStiff">
        <source>Front dampers too stiff</source>
        <translation>Dämpfer vorn zu hart</translation>
    </message>
    <message id="tuningTipDamperRearTooStiff">
        <source>Rear dampers too stiff</source>
        <translation>Dämpfer hinten zu hart</translation>
    </message>
    <message id="tuningTipRakeFrontTooLow">
        <source>Front ride height too low</source>
        <translation>Fahrzeughöhe vorn zu niedrig</translation>
    </message>
    <message id="tuningTipRakeRearTooLow">
        <source>Rear ride height too low</source>
        <translation>Fahrzeughöhe hinten zu niedrig</translation>
    </message>
    <message id="tuningTipAeroBalanceFrontLight">
        <source>Not enough front downforce</source>
        <translation>Zu wenig Abtrieb vorn</translation>
    </message>
    <message id="tuningTipAeroBalanceRearLight">
        <source>Not enough rear downforce</source>
        <translation>Zu wenig Abtrieb hinten</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooLoose">
        <source>Increase the acceleration setting of the differential</source>
        <translation>Erhöhe den Sperrwert des Differenzials beim Beschleunigen</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooTight">
        <source>Decrease the acceleration setting of the differential</source>
        <translation>Verringere den Sperrwert des Differenzials beim Beschleunigen</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooLoose">
        <source>Increase the deceleration setting of the differential</source>
        <translation>Erhöhe den Sperrwert des Differenzials beim Verzögern</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooTight">
        <source>Decrease the deceleration setting of the differential</source>
        <translation>Verringere den Sperrwert des Differenzials beim Verzögern</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooSoft">
        <source>Increase the front bump and rebound stiffness</source>
        <translation>Druck- und Zugstufe vorn härter stellen</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooStiff">
        <source>Decrease the front bump and rebound stiffness</source>
        <translation>Druck- und Zugstufe vorn weicher stellen</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooSoft">
        <source>Increase the rear bump and rebound stiffness</source>
        <translation>Druck- und Zugstufe hinten härter stellen</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooStiff">
        <source>Decrease the rear bump and rebound stiffness</source>
        <translation>Druck- und Zugstufe hinten weicher stellen</translation>
    </message>
    <message id="tuningTipSubtitleRakeFrontTooLow">
        <source>Raise the front ride height</source>
        <translation>Fahrzeughöhe vorn anheben</translation>
    </message>
    <message id="tuningTipSubtitleRakeRearTooLow">
        <source>Raise the rear ride height</source>
        <translation>Fahrzeughöhe hinten anheben</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceFrontLight">
        <source>Add front downforce or remove rear downforce</source>
        <translation>Mehr Abtrieb vorn oder weniger Abtrieb hinten</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceRearLight">
        <source>Add rear downforce or remove front downforce</source>
        <translation>Mehr Abtrieb hinten oder weniger Abtrieb vorn</translation>
    </message>
    <message id="tuningIssueDetectedOneTime">
        <source>(Detected once)</source>
        <translation>(Einmal erkannt)</translation>
    </message>
    <message id="tuningIssueDetectedTimes">
        <source>(Detected @times times)</source>
        <translation>(@times-mal erkannt)</translation>
    </message>
</context>
<context>
    <name>Dyno insights</name>
    <message id="dynoInsightsTitle">
        <source>Dyno &amp; Tuning Insights</source>
        <translation>Dyno &amp; Setup-Analyse</translation>
    </message>
    <message id="dynoInsightsNote">
        <source>For a more complete graph, please record a session with a single lap, accelerating from 0 to maximum RPM in 4th gear. This will provide more accurate power and torque curves.</source>
        <translation>Für eine vollständigere Kurve zeichne eine Session mit einer einzigen Runde auf und beschleunige im 4. Gang von 0 bis zur Höchstdrehzahl. So werden Leistungs- und Drehmomentkurven genauer.</translation>
    </message>
    <message id="dynoInsightsDynoChartName">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="dynoInsightsChartAxisName">
        <source>Engine RPM (RPM x 1000)</source>
        <translation>Motordrehzahl (U/min x 1000)</translation>
    </message>
    <message id="dynoInsightsChartPower">
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message id="dynoInsightsChartTorque">
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message id="dynoInsightsRpmAxisThousands">
        <source>RPM (x1000)</source>
        <translation>U/min (x1000)</translation>
    </message>
    <message id="dynoInsightsRpmUnit">
        <source>RPM</source>
        <translation>U/min</translation>
    </message>
    <message id="dynoInsightsHpUnit">
        <source>HP</source>
        <translation>PS</translation>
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
        <translation>Breite des Leistungsbands</translation>
    </message>
    <message id="dynoInsightsPowerbandWidthSub">
        <source>Usable RPM range between drop and upshift targets.</source>
        <translation>Nutzbarer Drehzahlbereich zwischen Drehzahl nach dem Schalten und Schaltpunkt.</translation>
    </message>
    <message id="dynoInsightsPeakRPM">
        <source>Peak RPM</source>
        <translation>Spitzendrehzahl</translation>
    </message>
    <message id="dynoInsightsMaxRPM">
        <source>Max RPM</source>
        <translation>Max. Drehzahl</translation>
    </message>
    <message id="dynoInsightsMaxRPMSubtitle">
        <source>The car's maximum RPM</source>
        <translation>Die Höchstdrehzahl des Autos</translation>
    </message>
    <message id="dynoInsightsAvgPower">
        <source>Avg Power</source>
        <translation>Ø Leistung</translation>
    </message>
    <message id="dynoInsightsAvgPowerSubtitle">
        <source>Average power output of your car throughout the session</source>
        <translation>Durchschnittliche Leistung deines Autos in der Session</translation>
    </message>
    <message id="dynoInsightsAvgTorque">
        <source>Avg Torque</source>
        <translation>Ø Drehmoment</translation>
    </message>
    <message id="dynoInsightsAvgTorqueSubtitle">
        <source>Average torque produced by your car during the session</source>
        <translation>Durchschnittliches Drehmoment deines Autos in der Session</translation>
    </message>
    <message id="dynoInsightsMaxSpeed">
        <source>Max Speed</source>
        <translation>Höchsttempo</translation>
    </message>
    <message id="dynoInsightsptimalRPMDrop">
        <source>Optimal RPM Drop</source>
        <translation>Optimaler Drehzahlabfall</translation>
    </message>
    <message id="dynoInsightsptimalRPMDropSub">
        <source>Drop to this RPM after shifting to stay in the power band</source>
        <translation>Nach dem Hochschalten auf diese Drehzahl fallen, um im Leistungsband zu bleiben</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPM">
        <source>Optimal Shift RPM</source>
        <translation>Optimale Schaltdrehzahl</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPMSub">
        <source>Shift at this RPM to maximize power output and acceleration</source>
        <translation>Bei dieser Drehzahl schalten für maximale Leistung und Beschleunigung</translation>
    </message>
    <message id="dynoInsightsSuspensionsTitle">
        <source>Suspension Analysis</source>
        <translation>Fahrwerksanalyse</translation>
    </message>
    <message id="dynoInsightsMaxLateralG">
        <source>Max Lateral G-force</source>
        <translation>Max. Querbeschleunigung</translation>
    </message>
    <message id="dynoInsightsWheelLock">
        <source>Wheel locks</source>
        <translation>Blockierende Räder</translation>
    </message>
    <message id="dynoInsightsWheelLockSub">
        <source>Total wheel lockups detected</source>
        <translation>Erkannte Radblockaden insgesamt</translation>
    </message>
    <message id="dynoInsightsNote2">
        <source>You do not need to resolve every detected issue—whether you make adjustments depends on how comfortable you feel with your car setup. The severity of each detected problem is based on how frequently it was detected.</source>
        <translation>Du musst nicht jedes erkannte Problem beheben – ob du etwas änderst, hängt davon ab, wie wohl du dich mit deinem Setup fühlst. Der Schweregrad jedes Problems richtet sich danach, wie oft es erkannt wurde.</translation>
    </message>
    <message id="dynoInsightsDyno">
        <source>Dyno</source>
        <translation>Dyno</translation>
    </message>
    <message id="dynoInsightsSuspensions">
        <source>Suspensions</source>
        <translation>Fahrwerk</translation>
    </message>
    <message id="dynoInsightsSetupSuggestions">
        <source>Setup Suggestions</source>
        <translation>Setup-Vorschläge</translation>
    </message>
    <message id="dynoInsightsGearing">
        <source>Gearing</source>
        <translation>Übersetzung</translation>
    </message>
    <message id="dynoInsightsRedline">
        <source>Redline</source>
        <translation>Roter Bereich</translation>
    </message>
    <message id="dynoInsightsGearRatio">
        <source>Gear ratio</source>
        <translation>Übersetzungsverhältnis</translation>
    </message>
    <message id="dynoInsightsRedlineSub">
        <source>Max RPM reached during the session</source>
        <translation>In der Session erreichte Höchstdrehzahl</translation>
    </message>
    <message id="dynoInsightsNotePMR">
        <source>Project Motor Racing sends no engine power data, so the dyno curves are estimated from your acceleration.</source>
        <translation>Project Motor Racing sendet keine Motorleistungsdaten, daher werden die Dyno-Kurven aus deiner Beschleunigung geschätzt.</translation>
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
        <translation>Bitte gib einen Namen ein</translation>
    </message>
    <message id="editShiftProfileCarSettings">
        <source>Car Settings</source>
        <translation>Fahrzeugeinstellungen</translation>
    </message>
    <message id="editShiftProfileCarMaxRpm">
        <source>Car Max RPM</source>
        <translation>Max. Drehzahl des Autos</translation>
    </message>
    <message id="editShiftProfileRedline">
        <source>Car Redline</source>
        <translation>Roter Bereich des Autos</translation>
    </message>
    <message id="editShiftProfileOptimalShift">
        <source>Optimal RPM for Gear Shifting</source>
        <translation>Optimale Schaltdrehzahl</translation>
    </message>
    <message id="editShiftProfileSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="editShiftProfileVehicle">
        <source>Vehicle (Optional)</source>
        <translation>Fahrzeug (optional)</translation>
    </message>
    <message id="editShiftProfileVehicleGeneral">
        <source>Select Vehicle (General)</source>
        <translation>Fahrzeug wählen (allgemein)</translation>
    </message>
    <message id="editShiftProfileGearRpm">
        <source>Custom RPM by Gear (Optional)</source>
        <translation>Eigene Drehzahl je Gang (optional)</translation>
    </message>
    <message id="editShiftProfileGearNumber">
        <source>Gear @number</source>
        <translation>Gang @number</translation>
    </message>
    <message id="editShiftProfileNotConfigured">
        <source>Not Configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message id="editShiftProfileSelectVehicle">
        <source>Select vehicle</source>
        <translation>Fahrzeug wählen</translation>
    </message>
    <message id="editShiftProfileCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="editShiftProfileGeneral">
        <source>General (All Vehicles)</source>
        <translation>Allgemein (alle Fahrzeuge)</translation>
    </message>
    <message id="editShiftProfileUnknownVehicle">
        <source>Unknown vehicle</source>
        <translation>Unbekanntes Fahrzeug</translation>
    </message>
</context>
<context>
    <name>F1 setup advice</name>
    <message id="f1SetupTitle">
        <source>F1 Setup Suggestions</source>
        <translation>F1-Setup-Vorschläge</translation>
    </message>
    <message id="f1SetupOptimizedHeading">
        <source>Optimized configuration</source>
        <translation>Optimierte Einstellung</translation>
    </message>
    <message id="f1SetupNotesHeading">
        <source>Engineer notes</source>
        <translation>Notizen des Renningenieurs</translation>
    </message>
    <message id="f1SetupMissingSetup">
        <source>No car setup packets were captured for this run. Recommendations rely on telemetry heuristics. @button</source>
        <translation>Für diesen Lauf wurden keine Setup-Pakete empfangen. Die Empfehlungen beruhen auf Telemetrie-Schätzungen. @button</translation>
    </message>
    <message id="f1SetupRecordPrompt">
        <source>Record a fresh lap to refine the baseline.</source>
        <translation>Fahre eine neue Runde, um die Basis zu verfeinern.</translation>
    </message>
    <message id="f1SetupErrorTitle">
        <source>Could not analyse telemetry</source>
        <translation>Telemetrie konnte nicht analysiert werden</translation>
    </message>
    <message id="f1SetupErrorMessage">
        <source>Please try again after recording a new session.</source>
        <translation>Bitte versuche es nach der Aufzeichnung einer neuen Session erneut.</translation>
    </message>
    <message id="f1SetupCurrentLabel">
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message id="f1SetupDeltaLabel">
        <source>Adjustment</source>
        <translation>Änderung</translation>
    </message>
    <message id="f1SetupNoData">
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="f1SetupMetricTopSpeed">
        <source>Avg top speed</source>
        <translation>Ø Höchsttempo</translation>
    </message>
    <message id="f1SetupMetricThrottle">
        <source>Full throttle</source>
        <translation>Vollgas</translation>
    </message>
    <message id="f1SetupMetricBrake">
        <source>Full brake</source>
        <translation>Vollbremsung</translation>
    </message>
    <message id="f1SetupMetricWear">
        <source>Tyre wear (F/R)</source>
        <translation>Reifenverschleiß (V/H)</translation>
    </message>
    <message id="f1SetupMetricLaps">
        <source>Laps used</source>
        <translation>Genutzte Runden</translation>
    </message>
    <message id="f1SetupAnalyzingTelemetry">
        <source>Analyzing telemetry…</source>
        <translation>Telemetrie wird analysiert…</translation>
    </message>
    <message id="f1SetupFieldFrontWingAero">
        <source>Front aero wing</source>
        <translation>Frontflügel</translation>
    </message>
    <message id="f1SetupFieldRearWingAero">
        <source>Rear aero wing</source>
        <translation>Heckflügel</translation>
    </message>
    <message id="f1SetupFieldOnThrottleDiff">
        <source>Diff on throttle</source>
        <translation>Differenzial unter Gas</translation>
    </message>
    <message id="f1SetupFieldOffThrottleDiff">
        <source>Diff off throttle</source>
        <translation>Differenzial ohne Gas</translation>
    </message>
    <message id="f1SetupFieldFrontCamber">
        <source>Front camber</source>
        <translation>Sturz vorn</translation>
    </message>
    <message id="f1SetupFieldRearCamber">
        <source>Rear camber</source>
        <translation>Sturz hinten</translation>
    </message>
    <message id="f1SetupFieldFrontToe">
        <source>Front toe</source>
        <translation>Spur vorn</translation>
    </message>
    <message id="f1SetupFieldRearToe">
        <source>Rear toe</source>
        <translation>Spur hinten</translation>
    </message>
    <message id="f1SetupFieldFrontSuspension">
        <source>Front suspension</source>
        <translation>Aufhängung vorn</translation>
    </message>
    <message id="f1SetupFieldRearSuspension">
        <source>Rear suspension</source>
        <translation>Aufhängung hinten</translation>
    </message>
    <message id="f1SetupFieldFrontAntiRollBar">
        <source>Front anti-roll bar</source>
        <translation>Stabilisator vorn</translation>
    </message>
    <message id="f1SetupFieldRearAntiRollBar">
        <source>Rear anti-roll bar</source>
        <translation>Stabilisator hinten</translation>
    </message>
    <message id="f1SetupFieldFrontRideHeight">
        <source>Front ride height</source>
        <translation>Fahrzeughöhe vorn</translation>
    </message>
    <message id="f1SetupFieldRearRideHeight">
        <source>Rear ride height</source>
        <translation>Fahrzeughöhe hinten</translation>
    </message>
    <message id="f1SetupFieldBrakePressure">
        <source>Brake pressure</source>
        <translation>Bremsdruck</translation>
    </message>
    <message id="f1SetupFieldBrakeBias">
        <source>Brake bias</source>
        <translation>Bremsbalance</translation>
    </message>
    <message id="f1SetupFieldFrontLeftTyrePressure">
        <source>Front-left tyre pressure</source>
        <translation>Reifendruck vorn links</translation>
    </message>
    <message id="f1SetupFieldFrontRightTyrePressure">
        <source>Front-right tyre pressure</source>
        <translation>Reifendruck vorn rechts</translation>
    </message>
    <message id="f1SetupFieldRearLeftTyrePressure">
        <source>Rear-left tyre pressure</source>
        <translation>Reifendruck hinten links</translation>
    </message>
    <message id="f1SetupFieldRearRightTyrePressure">
        <source>Rear-right tyre pressure</source>
        <translation>Reifendruck hinten rechts</translation>
    </message>
    <message id="f1SetupGroupAero">
        <source>Aerodynamics</source>
        <translation>Aerodynamik</translation>
    </message>
    <message id="f1SetupGroupDifferential">
        <source>Differential</source>
        <translation>Differenzial</translation>
    </message>
    <message id="f1SetupGroupSuspension">
        <source>Suspension</source>
        <translation>Aufhängung</translation>
    </message>
    <message id="f1SetupGroupGeometry">
        <source>Alignment</source>
        <translation>Geometrie</translation>
    </message>
    <message id="f1SetupGroupRideHeight">
        <source>Ride height</source>
        <translation>Fahrzeughöhe</translation>
    </message>
    <message id="f1SetupGroupBrakes">
        <source>Brakes</source>
        <translation>Bremsen</translation>
    </message>
    <message id="f1SetupGroupTyres">
        <source>Tyre pressures</source>
        <translation>Reifendrücke</translation>
    </message>
    <message id="f1SetupGroupOther">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="f1SetupCategoryHighDownforce">
        <source>High downforce</source>
        <translation>Viel Abtrieb</translation>
    </message>
    <message id="f1SetupCategoryBalanced">
        <source>Balanced grip</source>
        <translation>Ausgewogener Grip</translation>
    </message>
    <message id="f1SetupCategoryLowDownforce">
        <source>Low downforce</source>
        <translation>Wenig Abtrieb</translation>
    </message>
    <message id="f1SetupCategoryUltraLowDrag">
        <source>Ultra low drag</source>
        <translation>Minimaler Luftwiderstand</translation>
    </message>
    <message id="f1CurrentSetupTitle">
        <source>Current Setup</source>
        <translation>Aktuelles Setup</translation>
    </message>
    <message id="f1CurrentSetupViewSuggestions">
        <source>View optimization suggestions</source>
        <translation>Optimierungsvorschläge ansehen</translation>
    </message>
    <message id="f1CurrentSetupNoSetup">
        <source>No setup information found for this session.</source>
        <translation>Für diese Session wurden keine Setup-Daten gefunden.</translation>
    </message>
</context>
<context>
    <name>Project Motor Racing tuning</name>
    <message id="pmrHandlingAnalysis">
        <source>Handling Analysis</source>
        <translation>Fahrverhaltensanalyse</translation>
    </message>
    <message id="pmrBalanceNeutral">
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message id="pmrBalanceUndersteer">
        <source>Understeer</source>
        <translation>Untersteuern</translation>
    </message>
    <message id="pmrBalanceOversteer">
        <source>Oversteer</source>
        <translation>Übersteuern</translation>
    </message>
    <message id="pmrBalanceNeutralDesc">
        <source>The car is well balanced between the front and the rear.</source>
        <translation>Das Auto ist zwischen Front und Heck gut ausbalanciert.</translation>
    </message>
    <message id="pmrBalanceUndersteerDesc">
        <source>The front of the car loses grip before the rear.</source>
        <translation>Die Front des Autos verliert vor dem Heck den Grip.</translation>
    </message>
    <message id="pmrBalanceOversteerDesc">
        <source>The rear of the car loses grip before the front.</source>
        <translation>Das Heck des Autos verliert vor der Front den Grip.</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooFront">
        <source>Brake bias too far forward</source>
        <translation>Bremsbalance zu weit vorn</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooRear">
        <source>Brake bias too far back</source>
        <translation>Bremsbalance zu weit hinten</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooLow">
        <source>ABS level too low</source>
        <translation>ABS-Stufe zu niedrig</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooHigh">
        <source>ABS level too high</source>
        <translation>ABS-Stufe zu hoch</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooLow">
        <source>Traction control too low</source>
        <translation>Traktionskontrolle zu niedrig</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooHigh">
        <source>Traction control too high</source>
        <translation>Traktionskontrolle zu hoch</translation>
    </message>
    <message id="pmrTuningTipFrontPressureLow">
        <source>Front tire pressure too low</source>
        <translation>Reifendruck vorn zu niedrig</translation>
    </message>
    <message id="pmrTuningTipFrontPressureHigh">
        <source>Front tire pressure too high</source>
        <translation>Reifendruck vorn zu hoch</translation>
    </message>
    <message id="pmrTuningTipRearPressureLow">
        <source>Rear tire pressure too low</source>
        <translation>Reifendruck hinten zu niedrig</translation>
    </message>
    <message id="pmrTuningTipRearPressureHigh">
        <source>Rear tire pressure too high</source>
        <translation>Reifendruck hinten zu hoch</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooStiff">
        <source>Front anti-roll bar too stiff</source>
        <translation>Stabilisator vorn zu hart</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooSoft">
        <source>Front anti-roll bar too soft</source>
        <translation>Stabilisator vorn zu weich</translation>
    </message>
    <message id="pmrTuningTipRearArbTooStiff">
        <source>Rear anti-roll bar too stiff</source>
        <translation>Stabilisator hinten zu hart</translation>
    </message>
    <message id="pmrTuningTipRearArbTooSoft">
        <source>Rear anti-roll bar too soft</source>
        <translation>Stabilisator hinten zu weich</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooLow">
        <source>Regeneration limit too low</source>
        <translation>Rekuperationsgrenze zu niedrig</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooHigh">
        <source>Regeneration limit too high</source>
        <translation>Rekuperationsgrenze zu hoch</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooLow">
        <source>Deployment limit too low</source>
        <translation>Einsatzgrenze zu niedrig</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooHigh">
        <source>Deployment limit too high</source>
        <translation>Einsatzgrenze zu hoch</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempCold">
        <source>Front tires too cold</source>
        <translation>Vorderreifen zu kalt</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempHot">
        <source>Front tires too hot</source>
        <translation>Vorderreifen zu heiß</translation>
    </message>
    <message id="pmrTuningTipRearTireTempCold">
        <source>Rear tires too cold</source>
        <translation>Hinterreifen zu kalt</translation>
    </message>
    <message id="pmrTuningTipRearTireTempHot">
        <source>Rear tires too hot</source>
        <translation>Hinterreifen zu heiß</translation>
    </message>
    <message id="pmrSuggestionIncreaseBrakeBias">
        <source>Move the brake bias forward</source>
        <translation>Bremsbalance nach vorn verschieben</translation>
    </message>
    <message id="pmrSuggestionDecreaseBrakeBias">
        <source>Move the brake bias back</source>
        <translation>Bremsbalance nach hinten verschieben</translation>
    </message>
    <message id="pmrSuggestionIncreaseAbs">
        <source>Increase the ABS level</source>
        <translation>ABS-Stufe erhöhen</translation>
    </message>
    <message id="pmrSuggestionDecreaseAbs">
        <source>Decrease the ABS level</source>
        <translation>ABS-Stufe verringern</translation>
    </message>
    <message id="pmrSuggestionIncreaseTcs">
        <source>Increase the traction control</source>
        <translation>Traktionskontrolle erhöhen</translation>
    </message>
    <message id="pmrSuggestionDecreaseTcs">
        <source>Decrease the traction control</source>
        <translation>Traktionskontrolle verringern</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontPressure">
        <source>Increase the front tire pressure</source>
        <translation>Reifendruck vorn erhöhen</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontPressure">
        <source>Decrease the front tire pressure</source>
        <translation>Reifendruck vorn verringern</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearPressure">
        <source>Increase the rear tire pressure</source>
        <translation>Reifendruck hinten erhöhen</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearPressure">
        <source>Decrease the rear tire pressure</source>
        <translation>Reifendruck hinten verringern</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Stabilisator vorn härter stellen</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Stabilisator vorn weicher stellen</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Stabilisator hinten härter stellen</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Stabilisator hinten weicher stellen</translation>
    </message>
    <message id="pmrSuggestionIncreaseRegenLimit">
        <source>Increase the regeneration limit</source>
        <translation>Rekuperationsgrenze erhöhen</translation>
    </message>
    <message id="pmrSuggestionDecreaseRegenLimit">
        <source>Decrease the regeneration limit</source>
        <translation>Rekuperationsgrenze verringern</translation>
    </message>
    <message id="pmrSuggestionIncreaseDeployLimit">
        <source>Increase the deployment limit</source>
        <translation>Einsatzgrenze erhöhen</translation>
    </message>
    <message id="pmrSuggestionDecreaseDeployLimit">
        <source>Decrease the deployment limit</source>
        <translation>Einsatzgrenze verringern</translation>
    </message>
</context>
<context>
    <name>Race strategy</name>
    <message id="strategySetup">
        <source>Strategy Setup</source>
        <translation>Strategie einrichten</translation>
    </message>
    <message id="strategyApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="strategyNotAvailable">
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="strategyF1ForzaOnly">
        <source>F1/Forza only</source>
        <translation>Nur F1/Forza</translation>
    </message>
    <message id="strategyRaceTypeLaps">
        <source>Circuit Race</source>
        <translation>Rundenrennen</translation>
    </message>
    <message id="strategyRaceTypeTimed">
        <source>Timed Race</source>
        <translation>Zeitrennen</translation>
    </message>
    <message id="strategyRaceStyleBalanced">
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message id="strategyRaceStyleAggressive">
        <source>Aggressive</source>
        <translation>Aggressiv</translation>
    </message>
    <message id="strategyRaceStyleConservative">
        <source>Conservative</source>
        <translation>Defensiv</translation>
    </message>
    <message id="strategyTitle">
        <source>Race Strategy</source>
        <translation>Rennstrategie</translation>
    </message>
    <message id="strategySubtitle">
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="strategyRaceType">
        <source>Type of race</source>
        <translation>Rennart</translation>
    </message>
    <message id="strategyRaceLength">
        <source>Duration of the race</source>
        <translation>Renndauer</translation>
    </message>
    <message id="strategyNullRaceLaps">
        <source>Select a quantity</source>
        <translation>Anzahl wählen</translation>
    </message>
    <message id="strategyRaceLaps">
        <source>@numberOfRaceLaps laps</source>
        <translation>@numberOfRaceLaps Runden</translation>
    </message>
    <message id="strategyLaps">
        <source>@laps laps</source>
        <translation>@laps Runden</translation>
    </message>
    <message id="strategyPitStopsTitle">
        <source>Mandatory Pit Stops</source>
        <translation>Pflicht-Boxenstopps</translation>
    </message>
    <message id="strategyPitStopsNull">
        <source>Select pit stops</source>
        <translation>Boxenstopps wählen</translation>
    </message>
    <message id="strategyPitStops">
        <source>@pitstops Pit stops</source>
        <translation>@pitstops Boxenstopps</translation>
    </message>
    <message id="strategyNoPitStops">
        <source>No mandatory stops</source>
        <translation>Keine Pflichtstopps</translation>
    </message>
    <message id="strategyRaceLengthFormat">
        <source>@hours hours and @minutes minutes</source>
        <translation>@hours Stunden und @minutes Minuten</translation>
    </message>
    <message id="strategyTireDegMultiplier">
        <source>Tire degradation</source>
        <translation>Reifenabbau</translation>
    </message>
    <message id="strategyTireDegSameAsPractice">
        <source>Same as practice</source>
        <translation>Wie im Training</translation>
    </message>
    <message id="strategyPracticeSession">
        <source>Practice session</source>
        <translation>Trainingssession</translation>
    </message>
    <message id="strategySelectSession">
        <source>Select a session</source>
        <translation>Session wählen</translation>
    </message>
    <message id="strategyStartingPositionTitle">
        <source>Starting position</source>
        <translation>Startposition</translation>
    </message>
    <message id="strategyStartingPositionSub">
        <source>Select your starting grid position</source>
        <translation>Wähle deinen Startplatz</translation>
    </message>
    <message id="strategyStartingPositionValue">
        <source>P@position</source>
        <translation>P@position</translation>
    </message>
    <message id="strategyRaceStyle">
        <source>Race style</source>
        <translation>Fahrstil</translation>
    </message>
    <message id="strategyHint1">
        <source>Record a practice session, of at least 3 laps or more, using </source>
        <translation>Zeichne eine Trainingssession von mindestens 3 Runden mit </translation>
    </message>
    <message id="strategyHint2">
        <source>Record Telemetry</source>
        <translation>Telemetrie aufzeichnen</translation>
    </message>
    <message id="strategyHint3">
        <source> under similar conditions to the race you wish to plan.</source>
        <translation> auf, unter ähnlichen Bedingungen wie das Rennen, das du planen willst.</translation>
    </message>
    <message id="strategySubmit">
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message id="strategyCustomCreateButton">
        <source>Build custom strategy</source>
        <translation>Eigene Strategie erstellen</translation>
    </message>
    <message id="strategyCustomTitle">
        <source>Custom strategy</source>
        <translation>Eigene Strategie</translation>
    </message>
    <message id="strategyCustomIntro">
        <source>Tweak compounds, stint lengths, and fuel to craft your own plan.</source>
        <translation>Passe Mischungen, Stint-Längen und Sprit für deinen eigenen Plan an.</translation>
    </message>
    <message id="strategyCustomStintsSection">
        <source>Stints</source>
        <translation>Stints</translation>
    </message>
    <message id="strategyCustomAddStint">
        <source>Add stint</source>
        <translation>Stint hinzufügen</translation>
    </message>
    <message id="strategyCustomRemoveStint">
        <source>Remove stint</source>
        <translation>Stint entfernen</translation>
    </message>
    <message id="strategyCustomShare">
        <source>Share strategy</source>
        <translation>Strategie teilen</translation>
    </message>
    <message id="strategyCustomStintTitle">
        <source>Stint @index</source>
        <translation>Stint @index</translation>
    </message>
    <message id="strategyCustomCompoundLabel">
        <source>Compound</source>
        <translation>Mischung</translation>
    </message>
    <message id="strategyCustomNoTireChange">
        <source>No tire change</source>
        <translation>Kein Reifenwechsel</translation>
    </message>
    <message id="strategyCustomRefuelLabel">
        <source>Refuel</source>
        <translation>Tanken</translation>
    </message>
    <message id="strategyCustomCarryOver">
        <source>+@fuel carry-over</source>
        <translation>+@fuel Übertrag</translation>
    </message>
    <message id="strategyCustomFuelPlan">
        <source>Fuel plan</source>
        <translation>Spritplan</translation>
    </message>
    <message id="strategyCustomFuelNeeded">
        <source>Needs approx. @fuel</source>
        <translation>Braucht ca. @fuel</translation>
    </message>
    <message id="strategyCustomSummarySection">
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message id="strategyCustomSummaryLaps">
        <source>Total laps</source>
        <translation>Runden gesamt</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffPositive">
        <source>Extra laps: @laps</source>
        <translation>Zusätzliche Runden: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffNegative">
        <source>Missing laps: @laps</source>
        <translation>Fehlende Runden: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffExact">
        <source>Laps match the race distance</source>
        <translation>Runden passen zur Renndistanz</translation>
    </message>
    <message id="strategyCustomSummaryTime">
        <source>Estimated race time</source>
        <translation>Geschätzte Rennzeit</translation>
    </message>
    <message id="strategyCustomSummaryPitStops">
        <source>Pit stops</source>
        <translation>Boxenstopps</translation>
    </message>
    <message id="strategyCustomSummaryPitRequirement">
        <source>Minimum required: @count</source>
        <translation>Mindestens: @count</translation>
    </message>
    <message id="strategyCustomSummaryFuelPlanned">
        <source>Fuel planned</source>
        <translation>Geplanter Sprit</translation>
    </message>
    <message id="strategyCustomSummaryFuelNeeded">
        <source>Fuel needed</source>
        <translation>Benötigter Sprit</translation>
    </message>
    <message id="strategyCustomAutoBalance">
        <source>Fill remaining laps</source>
        <translation>Restliche Runden auffüllen</translation>
    </message>
    <message id="strategyCustomFuelShort">
        <source>Short by @amount</source>
        <translation>@amount zu wenig</translation>
    </message>
    <message id="strategyCustomFuelOver">
        <source>Surplus @amount</source>
        <translation>@amount Überschuss</translation>
    </message>
    <message id="strategyCustomPitLap">
        <source>Pit at lap @lap</source>
        <translation>Box in Runde @lap</translation>
    </message>
    <message id="strategyResultsPSWindow">
        <source>Lap @lap1 to @lap2</source>
        <translation>Runde @lap1 bis @lap2</translation>
    </message>
    <message id="strategyResultsTitle">
        <source>Strategy Results</source>
        <translation>Strategie-Ergebnisse</translation>
    </message>
    <message id="strategyResultsRaceTime">
        <source>Race time</source>
        <translation>Rennzeit</translation>
    </message>
    <message id="strategyResultsRaceTimeHour">
        <source>@hours hour and </source>
        <translation>@hours Stunde und </translation>
    </message>
    <message id="strategyResultsRaceTimeHours">
        <source>@hours hours and </source>
        <translation>@hours Stunden und </translation>
    </message>
    <message id="strategyResultsRaceTimeMinutes">
        <source>@minutes minutes</source>
        <translation>@minutes Minuten</translation>
    </message>
    <message id="strategyResultsLaps">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="strategyResultsLapsSub">
        <source>Laps in the race</source>
        <translation>Runden im Rennen</translation>
    </message>
    <message id="strategyResultsPitStop">
        <source>@count pit stop</source>
        <translation>@count Boxenstopp</translation>
    </message>
    <message id="strategyResultsPitStops">
        <source>@count pit stops</source>
        <translation>@count Boxenstopps</translation>
    </message>
    <message id="strategyResultsPitInLap">
        <source>Pit in Lap @lap</source>
        <translation>Box in Runde @lap</translation>
    </message>
    <message id="strategyResultsPitStopTimeLabel">
        <source>Pit stop time</source>
        <translation>Boxenstoppzeit</translation>
    </message>
    <message id="strategyResultsPitStopTime">
        <source>@time seconds</source>
        <translation>@time Sekunden</translation>
    </message>
    <message id="strategyResultsNumberOfLaps">
        <source> laps</source>
        <translation> Runden</translation>
    </message>
    <message id="strategyResultsFuel">
        <source>Total fuel</source>
        <translation>Sprit gesamt</translation>
    </message>
    <message id="strategyResultsAverageFuel">
        <source>Average fuel</source>
        <translation>Ø Sprit</translation>
    </message>
    <message id="strategyResultsAverageFuelSub">
        <source>Average fuel used per lap</source>
        <translation>Durchschnittlicher Spritverbrauch pro Runde</translation>
    </message>
    <message id="strategyResultsFuelSub">
        <source>Fuel needed for the whole race</source>
        <translation>Benötigter Sprit für das ganze Rennen</translation>
    </message>
    <message id="strategyResultsTireLife">
        <source>Tire life</source>
        <translation>Reifenleben</translation>
    </message>
    <message id="strategyResultsTireLifeLaps">
        <source>@laps laps</source>
        <translation>@laps Runden</translation>
    </message>
    <message id="strategyResultsHeader">
        <source>Stint</source>
        <translation>Stint</translation>
    </message>
    <message id="strategyResultsCopied">
        <source>Strategy results copied to clipboard</source>
        <translation>Strategie-Ergebnisse in die Zwischenablage kopiert</translation>
    </message>
    <message id="strategyResultsNoData">
        <source>No strategies available yet</source>
        <translation>Noch keine Strategien verfügbar</translation>
    </message>
    <message id="strategyResultsStintFuel">
        <source>First stint fuel: @fuel%</source>
        <translation>Sprit erster Stint: @fuel %</translation>
    </message>
    <message id="strategyResultsStrat1">
        <source>Strategy 1</source>
        <translation>Strategie 1</translation>
    </message>
    <message id="strategyResultsStrat2">
        <source>Strategy 2</source>
        <translation>Strategie 2</translation>
    </message>
    <message id="strategyResultsStrat3">
        <source>Strategy 3</source>
        <translation>Strategie 3</translation>
    </message>
    <message id="strategyResultsStrategyGeneric">
        <source>Strategy @index</source>
        <translation>Strategie @index</translation>
    </message>
    <message id="strategyResultsCliffMargin">
        <source>Cliff margin</source>
        <translation>Abstand zum Leistungseinbruch</translation>
    </message>
    <message id="strategyResultsDegradation">
        <source>Degradation</source>
        <translation>Abbau</translation>
    </message>
    <message id="strategyResultsBest">
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message id="strategyResultsSoftTire">
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message id="strategyResultsMedTire">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="strategyResultsHardTire">
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message id="strategyResultsFuelLegend">
        <source>Fuel</source>
        <translation>Sprit</translation>
    </message>
    <message id="strategyResultsChartLeftTitle">
        <source>Tire Wear/Fuel %</source>
        <translation>Reifenverschleiß/Sprit %</translation>
    </message>
    <message id="strategyResultsChartBottomTitle">
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message id="strategyTireTitle">
        <source>Tire used</source>
        <translation>Verwendeter Reifen</translation>
    </message>
    <message id="strategyHint">
        <source>Record a practice session, of at least 3 laps or more, using a single type of tire in conditions similar to those of the race you wish to plan.</source>
        <translation>Zeichne eine Trainingssession von mindestens 3 Runden mit nur einer Reifenmischung auf, unter ähnlichen Bedingungen wie das Rennen, das du planen willst.</translation>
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
        <translation>Nach Excel exportieren</translation>
    </message>
    <message id="csvExportNoLapData">
        <source>There is no lap data to export</source>
        <translation>Keine Rundendaten zum Exportieren</translation>
    </message>
    <message id="csvExportLapReadyToShare">
        <source>Lap spreadsheet ready to share</source>
        <translation>Runden-Tabelle bereit zum Teilen</translation>
    </message>
    <message id="csvExportLapSavedTo">
        <source>Lap spreadsheet saved to @path</source>
        <translation>Runden-Tabelle gespeichert unter @path</translation>
    </message>
    <message id="csvExportReadyToShare">
        <source>Spreadsheet ready to share</source>
        <translation>Tabelle bereit zum Teilen</translation>
    </message>
    <message id="csvExportSavedTo">
        <source>Spreadsheet saved to @path</source>
        <translation>Tabelle gespeichert unter @path</translation>
    </message>
    <message id="csvExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Diese Runde gehört einem anderen Benutzer und kann nicht exportiert werden</translation>
    </message>
    <message id="csvExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Diese Session gehört einem anderen Benutzer und kann nicht exportiert werden</translation>
    </message>
    <message id="hxbExportTitle">
        <source>Export HXB</source>
        <translation>HXB exportieren</translation>
    </message>
    <message id="hxbExportLapSuccess">
        <source>Lap exported</source>
        <translation>Runde exportiert</translation>
    </message>
    <message id="hxbExportLapFailed">
        <source>Could not export the lap: @error</source>
        <translation>Runde konnte nicht exportiert werden: @error</translation>
    </message>
    <message id="hxbExportLapPackageFailed">
        <source>Could not create the lap file</source>
        <translation>Rundendatei konnte nicht erstellt werden</translation>
    </message>
    <message id="hxbExportNoTelemetryLap">
        <source>This lap has no telemetry to export</source>
        <translation>Diese Runde hat keine Telemetrie zum Exportieren</translation>
    </message>
    <message id="hxbExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Diese Runde gehört einem anderen Benutzer und kann nicht exportiert werden</translation>
    </message>
    <message id="hxbExportSessionFailed">
        <source>Could not export the session: @error</source>
        <translation>Session konnte nicht exportiert werden: @error</translation>
    </message>
    <message id="hxbImportTitle">
        <source>Import HXB</source>
        <translation>HXB importieren</translation>
    </message>
    <message id="hxbImportSummary">
        <source>Imported @sessions sessions with @laps laps</source>
        <translation>@sessions Sessions mit @laps Runden importiert</translation>
    </message>
    <message id="hxbImportSummaryWithSkipped">
        <source>Imported @sessions sessions with @laps laps (@skipped skipped)</source>
        <translation>@sessions Sessions mit @laps Runden importiert (@skipped übersprungen)</translation>
    </message>
    <message id="hxbImportFailed">
        <source>Import failed: @error</source>
        <translation>Import fehlgeschlagen: @error</translation>
    </message>
    <message id="hxbImportInvalidFile">
        <source>This file is not a valid HXB file</source>
        <translation>Diese Datei ist keine gültige HXB-Datei</translation>
    </message>
    <message id="hxbImportNoCompatible">
        <source>The file holds no sessions that can be imported</source>
        <translation>Die Datei enthält keine importierbaren Sessions</translation>
    </message>
    <message id="hxbImportSkippedNoTelemetry">
        <source>Laps without telemetry were skipped</source>
        <translation>Runden ohne Telemetrie wurden übersprungen</translation>
    </message>
    <message id="hxbImportUnreadableFile">
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message id="menuExportSession">
        <source>Export Session</source>
        <translation>Session exportieren</translation>
    </message>
    <message id="discoveryForced">
        <source>Searching for devices again</source>
        <translation>Erneute Suche nach Geräten</translation>
    </message>
    <message id="discoveryNoValidNetwork">
        <source>No usable local network found</source>
        <translation>Kein nutzbares lokales Netzwerk gefunden</translation>
    </message>
    <message id="forcingDiscovery">
        <source>Forcing device discovery...</source>
        <translation>Gerätesuche wird erzwungen...</translation>
    </message>
    <message id="removedInvalidDevices">
        <source>Removed devices that are no longer available</source>
        <translation>Nicht mehr verfügbare Geräte entfernt</translation>
    </message>
    <message id="performingQuickSync">
        <source>Performing quick sync...</source>
        <translation>Schnellsynchronisierung läuft...</translation>
    </message>
    <message id="quickSyncCompleted">
        <source>Quick sync completed</source>
        <translation>Schnellsynchronisierung abgeschlossen</translation>
    </message>
    <message id="quickSyncError">
        <source>Quick sync failed</source>
        <translation>Schnellsynchronisierung fehlgeschlagen</translation>
    </message>
    <message id="syncPeerBusy">
        <source>The other device is busy syncing. Try again in a moment.</source>
        <translation>Das andere Gerät synchronisiert gerade. Versuche es gleich noch einmal.</translation>
    </message>
    <message id="syncWaitingRemoteLeader">
        <source>Waiting for the other device to start the sync...</source>
        <translation>Warte, bis das andere Gerät die Synchronisierung startet...</translation>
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
        <translation>Fahrlinie</translation>
    </message>
    <message id="channelCombinedSlipFL">
        <source>Combined Slip FL</source>
        <translation>Kombinierter Schlupf VL</translation>
    </message>
    <message id="channelCombinedSlipFR">
        <source>Combined Slip FR</source>
        <translation>Kombinierter Schlupf VR</translation>
    </message>
    <message id="channelCombinedSlipRL">
        <source>Combined Slip RL</source>
        <translation>Kombinierter Schlupf HL</translation>
    </message>
    <message id="channelCombinedSlipRR">
        <source>Combined Slip RR</source>
        <translation>Kombinierter Schlupf HR</translation>
    </message>
    <message id="channelTimestamp">
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>Transfer files</name>
    <message id="hxbExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Diese Session gehört einem anderen Benutzer und kann nicht exportiert werden</translation>
    </message>
    <message id="hxbExportNoTelemetrySession">
        <source>This session has no telemetry to export</source>
        <translation>Diese Session hat keine Telemetrie zum Exportieren</translation>
    </message>
    <message id="hxbExportSessionSuccess">
        <source>Session exported</source>
        <translation>Session exportiert</translation>
    </message>
</context>
<context>
    <name>Spreadsheet export</name>
    <message id="channelRawGear">
        <source>Raw Gear</source>
        <translation>Gang (roh)</translation>
    </message>
    <message id="channelVelocityX">
        <source>Velocity X</source>
        <translation>Geschwindigkeit X</translation>
    </message>
    <message id="channelVelocityZ">
        <source>Velocity Z</source>
        <translation>Geschwindigkeit Z</translation>
    </message>
    <message id="channelWheelSpeedFL">
        <source>Wheel Speed FL</source>
        <translation>Raddrehzahl VL</translation>
    </message>
    <message id="channelWheelSpeedFR">
        <source>Wheel Speed FR</source>
        <translation>Raddrehzahl VR</translation>
    </message>
    <message id="channelWheelSpeedRL">
        <source>Wheel Speed RL</source>
        <translation>Raddrehzahl HL</translation>
    </message>
    <message id="channelWheelSpeedRR">
        <source>Wheel Speed RR</source>
        <translation>Raddrehzahl HR</translation>
    </message>
</context>
<context>
    <name>Overlay panels</name>
    <message id="overlayPanelMenu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="overlayPanelDeltaBar">
        <source>Delta Bar</source>
        <translation>Delta-Balken</translation>
    </message>
    <message id="overlayPanelAccelerometer">
        <source>Accelerometer</source>
        <translation>Beschleunigungsmesser</translation>
    </message>
    <message id="overlayPanelRaceNotifications">
        <source>Race Notifications</source>
        <translation>Rennhinweise</translation>
    </message>
    <message id="overlayPanelMiniDashboard">
        <source>Mini Dashboard</source>
        <translation>Mini-Dashboard</translation>
    </message>
    <message id="overlayPanelTelemetryGraph">
        <source>Telemetry Graph</source>
        <translation>Telemetriegraph</translation>
    </message>
    <message id="overlayPanelDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="overlayPanelStartingRaceInputs">
        <source>Starting Race Inputs</source>
        <translation>Starteingaben</translation>
    </message>
    <message id="overlayPanelLapTimes">
        <source>Lap Times</source>
        <translation>Rundenzeiten</translation>
    </message>
    <message id="overlayPanelRadar">
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
</context>
</TS>
