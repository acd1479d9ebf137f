<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Shared words and fall-backs</name>
    <message id="continue">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="errorWidgetMessage">
        <source>An error has occurred, please report this bug in the Configuration section to fix it.</source>
        <translation>Si è verificato un errore. Segnala questo bug nella sezione Impostazioni per farlo correggere.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="UnknownCar">
        <source>Unknown Vehicle</source>
        <translation>Veicolo sconosciuto</translation>
    </message>
    <message id="UnknownTrack">
        <source>Unknown Circuit</source>
        <translation>Circuito sconosciuto</translation>
    </message>
    <message id="loadingData">
        <source>Syncing data...</source>
        <translation>Sincronizzazione dati...</translation>
    </message>
    <message id="configureReferenceLap">
        <source>Configure Reference Lap</source>
        <translation>Configura giro di riferimento</translation>
    </message>
    <message id="lapsToCompareTitle">
        <source>Select a lap</source>
        <translation>Scegli un giro</translation>
    </message>
    <message id="tireCompoundSoft">
        <source>Soft</source>
        <translation>Morbida</translation>
    </message>
    <message id="tireCompoundMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="tireCompoundHard">
        <source>Hard</source>
        <translation>Dura</translation>
    </message>
    <message id="steeringLeft">
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message id="steeringRight">
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message id="severityHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="severityMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="severityLow">
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message id="pickACar">
        <source>Select a Car</source>
        <translation>Seleziona un'auto</translation>
    </message>
    <message id="sessions">
        <source>sessions</source>
        <translation>sessioni</translation>
    </message>
    <message id="laps">
        <source>laps</source>
        <translation>giri</translation>
    </message>
    <message id="importedChipLabel">
        <source>IMPORTED</source>
        <translation>IMPORTATA</translation>
    </message>
    <message id="generalSuccess">
        <source>Success</source>
        <translation>Fatto</translation>
    </message>
    <message id="generalError">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="undoChanges">
        <source>Undo changes</source>
        <translation>Annulla modifiche</translation>
    </message>
</context>
<context>
    <name>Language names</name>
    <message id="en">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="es">
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message id="pt">
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message id="zh">
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message id="de">
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message id="it">
        <source>Italian</source>
        <translation>Italiano</translation>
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
        <translation>Benvenuto in Halvex</translation>
    </message>
    <message id="chooseYourUserName">
        <source>Choose your username</source>
        <translation>Scegli il tuo nome utente</translation>
    </message>
    <message id="userName">
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message id="userNameRequired">
        <source>Username is required</source>
        <translation>Il nome utente è obbligatorio</translation>
    </message>
    <message id="userNameTooShort">
        <source>Username is too short</source>
        <translation>Il nome utente è troppo corto</translation>
    </message>
    <message id="userNameTooLong">
        <source>Username is too long</source>
        <translation>Il nome utente è troppo lungo</translation>
    </message>
    <message id="userNameTaken">
        <source>Username already taken</source>
        <translation>Nome utente già in uso</translation>
    </message>
    <message id="userNameCheckError">
        <source>Error checking availability</source>
        <translation>Errore durante la verifica della disponibilità</translation>
    </message>
    <message id="authScreenSlogan">
        <source>Track your way to victory</source>
        <translation>Traccia la tua strada verso la vittoria</translation>
    </message>
    <message id="authScreenSignIn">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="authScreenDiscord">
        <source>Continue with Discord</source>
        <translation>Continua con Discord</translation>
    </message>
    <message id="authScreenGoogle">
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message id="authScreenApple">
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message id="errorSavingUserName">
        <source>Error saving username</source>
        <translation>Errore durante il salvataggio del nome utente</translation>
    </message>
</context>
<context>
    <name>Account management</name>
    <message id="manageAccountTitle">
        <source>Manage Account</source>
        <translation>Gestisci account</translation>
    </message>
    <message id="manageAccountTermsOfUse">
        <source>Terms of Use</source>
        <translation>Termini di utilizzo</translation>
    </message>
    <message id="manageAccountPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="manageAccountSignOut">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="manageAccountDeleteAccount">
        <source>Delete Account</source>
        <translation>Elimina account</translation>
    </message>
    <message id="manageAccountSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Vuoi uscire dall'account?</translation>
    </message>
    <message id="manageAccountSignOutCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="manageAccountSignOutButton">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="manageAccountOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Condividi statistiche di utilizzo</translation>
    </message>
    <message id="manageAccountOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Condividi in forma anonima le statistiche di utilizzo per aiutarci a migliorare l'app.</translation>
    </message>
    <message id="manageAccountPrivacyOptions">
        <source>Privacy Options</source>
        <translation>Opzioni sulla privacy</translation>
    </message>
</context>
<context>
    <name>Forced update</name>
    <message id="updateAppTitle">
        <source>You must update the App to a newer version</source>
        <translation>Devi aggiornare l'app a una versione più recente</translation>
    </message>
    <message id="updateAppButton">
        <source>Update</source>
        <translation>Aggiorna</translation>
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
        <translation>Unisciti alla community</translation>
    </message>
    <message id="homeMenuCommunitySub">
        <source>Share tips, setups and lap times with other drivers on Discord</source>
        <translation>Condividi consigli, setup e tempi sul giro con altri piloti su Discord</translation>
    </message>
    <message id="homeMenuRecordTelemetry">
        <source>Record Telemetry</source>
        <translation>Registra telemetria</translation>
    </message>
    <message id="homeMenuRecordTelemetryHelp">
        <source>Learn more about this feature. </source>
        <translation>Scopri di più su questa funzione. </translation>
    </message>
    <message id="homeMenuRecordTelemetryHelpButton">
        <source>Open the guide</source>
        <translation>Apri la guida</translation>
    </message>
    <message id="homeMenuRecordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Registra telemetria</translation>
    </message>
    <message id="homeMenuRecordTelemetrySubtitle">
        <source>Record your sessions and laps while you drive</source>
        <translation>Registra sessioni e giri mentre guidi</translation>
    </message>
    <message id="homeMenuSessionsTitle">
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message id="homeMenuSessionsSubtitle">
        <source>Review your recorded sessions and laps</source>
        <translation>Rivedi le sessioni e i giri registrati</translation>
    </message>
    <message id="homeMenuReadyTitle">
        <source>Ready to race?</source>
        <translation>Pronto a correre?</translation>
    </message>
    <message id="homeMenuLiveTimingTitle">
        <source>Live Timing</source>
        <translation>Tempi live</translation>
    </message>
    <message id="homeMenuLiveTimingSubtitle">
        <source>Lap times, gaps and tires as you drive</source>
        <translation>Tempi sul giro, distacchi e gomme mentre guidi</translation>
    </message>
    <message id="homeMenuTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message id="homeMenuTelemetrySubtitle">
        <source>Analyse the telemetry of your laps</source>
        <translation>Analizza la telemetria dei tuoi giri</translation>
    </message>
    <message id="homeMenuDashboardTitle">
        <source>Dashboard</source>
        <translation>Cruscotto</translation>
    </message>
    <message id="homeMenuDashboardSubtitle">
        <source>Live dashboard with speed, RPM, delta and more</source>
        <translation>Cruscotto live con velocità, giri motore, delta e altro</translation>
    </message>
    <message id="homeMenuStrategyTitle">
        <source>Race Strategy</source>
        <translation>Strategia di gara</translation>
    </message>
    <message id="homeMenuStrategySubtitle">
        <source>Plan your pit stops, tires and fuel</source>
        <translation>Pianifica pit stop, gomme e carburante</translation>
    </message>
    <message id="homeMenuStatsTitle">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="homeMenuStatsSubtitle">
        <source>Your wins, podiums, laps and more</source>
        <translation>Le tue vittorie, i podi, i giri e altro</translation>
    </message>
    <message id="homeMenuLikeAppTitle">
        <source>Do you like the App?</source>
        <translation>Ti piace l'app?</translation>
    </message>
    <message id="homeMenuRate">
        <source>Rate the App</source>
        <translation>Valuta l'app</translation>
    </message>
    <message id="homeMenuRateSubtitle">
        <source>Your rating helps us keep improving</source>
        <translation>La tua valutazione ci aiuta a migliorare</translation>
    </message>
    <message id="homeMenuShareAppTitle">
        <source>Share the App</source>
        <translation>Condividi l'app</translation>
    </message>
    <message id="homeMenuShareAppSubtitle">
        <source>Share Halvex with your friends</source>
        <translation>Condividi Halvex con i tuoi amici</translation>
    </message>
    <message id="homeMenuFMNews">
        <source>Forza Motorsport News</source>
        <translation>Notizie Forza Motorsport</translation>
    </message>
    <message id="homeMenuFMNewsSub">
        <source>The latest news about Forza Motorsport</source>
        <translation>Le ultime notizie su Forza Motorsport</translation>
    </message>
    <message id="homeMenuF1News">
        <source>F1 News</source>
        <translation>Notizie F1</translation>
    </message>
    <message id="homeMenuF1NewsSub">
        <source>The latest news about F1</source>
        <translation>Le ultime notizie sulla F1</translation>
    </message>
    <message id="homeMenuPMRNews">
        <source>Project Motor Racing News</source>
        <translation>Notizie Project Motor Racing</translation>
    </message>
    <message id="homeMenuPMRNewsSub">
        <source>The latest news about Project Motor Racing</source>
        <translation>Le ultime notizie su Project Motor Racing</translation>
    </message>
    <message id="homeMenuDynoTitle">
        <source>Dyno</source>
        <translation>Banco prova</translation>
    </message>
    <message id="homeMenuDynoSubtitle">
        <source>Power and torque curves, gearing and tuning advice</source>
        <translation>Curve di potenza e coppia, rapporti e consigli di setup</translation>
    </message>
    <message id="homeMenuStartRecording">
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message id="homeMenuStopRecording">
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message id="homeMenuDesktopHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="homeMenuDesktopSessions">
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message id="homeMenuDesktopRecording">
        <source>Start Recording</source>
        <translation>Registra</translation>
    </message>
    <message id="homeMenuDesktopDyno">
        <source>Dyno</source>
        <translation>Banco prova</translation>
    </message>
    <message id="homeMenuDesktopStrategies">
        <source>Strategies</source>
        <translation>Strategie</translation>
    </message>
    <message id="homeMenuDesktopStats">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="homeMenuDesktopSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="homeMenuNewUpdateAvailable">
        <source>New update available</source>
        <translation>Nuovo aggiornamento disponibile</translation>
    </message>
    <message id="updateCardAvailable">
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message id="updateCardRefused">
        <source>Update Refused</source>
        <translation>Aggiornamento rifiutato</translation>
    </message>
    <message id="updateCardPreparing">
        <source>Preparing…</source>
        <translation>Preparazione…</translation>
    </message>
    <message id="updateCardRestart">
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message id="updateCardDownload">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="updateCardReleaseNotes">
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message id="homeMenuLeagues">
        <source>Communities</source>
        <translation>Community</translation>
    </message>
    <message id="homeMenuLeaguesSub">
        <source>Explore Forza Motorsport communities
and join other players who share your passion</source>
        <translation>Esplora le community di Forza Motorsport
e unisciti ad altri giocatori che condividono la tua passione</translation>
    </message>
    <message id="homeMenuDesktopLeaderboards">
        <source>Leaderboards</source>
        <translation>Classifiche</translation>
    </message>
    <message id="homeMenuLeaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Classifiche</translation>
    </message>
    <message id="homeMenuLeaderboardsSubtitle">
        <source>Compare your best laps with drivers around the world</source>
        <translation>Confronta i tuoi giri migliori con piloti di tutto il mondo</translation>
    </message>
</context>
<context>
    <name>Explore menu, leagues and share texts</name>
    <message id="exploreMenuTitle">
        <source>Explore</source>
        <translation>Esplora</translation>
    </message>
    <message id="exploreMenuSubtitle">
        <source>Discover communities, news and more</source>
        <translation>Scopri community, notizie e altro</translation>
    </message>
    <message id="mainMenuExploreTitle">
        <source>Explore</source>
        <translation>Esplora</translation>
    </message>
    <message id="leaguesTitle">
        <source>Communities</source>
        <translation>Community</translation>
    </message>
    <message id="shareAppTitleAndroid">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Prova Halvex! Lo uso per migliorare le mie prestazioni in Forza Motorsport ed è stato una svolta! Scaricalo qui: </translation>
    </message>
    <message id="shareAppTitleIOS">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Prova Halvex! Lo uso per migliorare le mie prestazioni in Forza Motorsport ed è stato una svolta! Scaricalo qui: </translation>
    </message>
    <message id="leaguesMenuNotFound">
        <source>No communities found</source>
        <translation>Nessuna community trovata</translation>
    </message>
    <message id="leaguesMenuNotFoundSubtitle">
        <source>Check back later for new communities</source>
        <translation>Torna più tardi per nuove community</translation>
    </message>
</context>
<context>
    <name>Desktop home page</name>
    <message id="desktopHomeWelcome">
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message id="desktopHomeLastSessionTitle">
        <source>Last Session - @hours ago</source>
        <translation>Ultima sessione - @hours fa</translation>
    </message>
    <message id="desktopHomeWeekStats">
        <source>This Week Stats</source>
        <translation>Statistiche della settimana</translation>
    </message>
    <message id="desktopHomeFastestLap">
        <source>Fastest Lap</source>
        <translation>Giro più veloce</translation>
    </message>
    <message id="desktopHomeOptimalLap">
        <source>Optimal Lap</source>
        <translation>Giro ottimale</translation>
    </message>
    <message id="desktopHomeTimeToFind">
        <source>Time to find</source>
        <translation>Tempo da trovare</translation>
    </message>
</context>
<context>
    <name>Telemetry guide and connection guide</name>
    <message id="connectionGuideTitle">
        <source>How to connect</source>
        <translation>Come collegarsi</translation>
    </message>
    <message id="connectionGuideStep1">
        <source>Start the game and open its settings</source>
        <translation>Avvia il gioco e apri le impostazioni</translation>
    </message>
    <message id="connectionGuideStep2">
        <source>Open the 'HUD and Gameplay' menu</source>
        <translation>Apri il menu "HUD e gameplay"</translation>
    </message>
    <message id="connectionGuideStep3">
        <source>Turn on 'Data Out' and set 'Data Out IP Address' to the IP address of this device</source>
        <translation>Attiva "Uscita dati" e imposta "Indirizzo IP uscita dati" sull'indirizzo IP di questo dispositivo</translation>
    </message>
    <message id="connectionGuideStep4">
        <source>Make sure that the 'Data Out IP Port' is the same as the one you have in the App Settings (@udp)</source>
        <translation>Assicurati che la "Porta IP uscita dati" sia la stessa delle impostazioni dell'app (@udp)</translation>
    </message>
    <message id="connectionGuideStep5">
        <source>Set 'Data Out Packet Format' to 'Car Dash'</source>
        <translation>Imposta "Formato pacchetti uscita dati" su "Car Dash"</translation>
    </message>
    <message id="connectionGuideStep6">
        <source>Start driving: the data appears here as soon as the game sends it</source>
        <translation>Inizia a guidare: i dati compaiono qui appena il gioco li invia</translation>
    </message>
    <message id="connectionGuideNote">
        <source>The game and this device must be on the same network.</source>
        <translation>Il gioco e questo dispositivo devono essere sulla stessa rete.</translation>
    </message>
    <message id="telemetryGuideTitle">
        <source>Telemetry recording</source>
        <translation>Registrazione della telemetria</translation>
    </message>
    <message id="telemetryGuideSubtitle">
        <source>Record your laps to analyse them later</source>
        <translation>Registra i tuoi giri per analizzarli in seguito</translation>
    </message>
    <message id="telemetryGuideStep1">
        <source>Connect the game as shown in the connection guide</source>
        <translation>Collega il gioco come mostrato nella guida al collegamento</translation>
    </message>
    <message id="telemetryGuideStep2">
        <source>Press Start Recording before you go on track</source>
        <translation>Premi Avvia registrazione prima di entrare in pista</translation>
    </message>
    <message id="telemetryGuideStep3">
        <source>Drive: every completed lap is saved to its session</source>
        <translation>Guida: ogni giro completato viene salvato nella sua sessione</translation>
    </message>
    <message id="telemetryGuideNote">
        <source>Recording stops by itself when no data arrives for the auto-stop time.</source>
        <translation>La registrazione si ferma da sola se non arrivano dati per il tempo di arresto automatico.</translation>
    </message>
</context>
<context>
    <name>Settings hub</name>
    <message id="settingsMenuTitle">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="settingsMenuConnection">
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message id="settingsMenuConnectionSub">
        <source>Configure your UDP connection</source>
        <translation>Configura la connessione UDP</translation>
    </message>
    <message id="settingsMenuPreferences">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="settingsMenuPreferencesSub">
        <source>Adjust the App to your preferences</source>
        <translation>Adatta l'app alle tue preferenze</translation>
    </message>
    <message id="settingsMenuSignOut">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="settingsMenuSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Vuoi uscire dall'account?</translation>
    </message>
    <message id="settingsMenuManageAccount">
        <source>Manage account</source>
        <translation>Gestisci account</translation>
    </message>
    <message id="settingsMenuSignOutCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="settingsMenuSignOutButton">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="settingsMenuContactUs">
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message id="settingsMenuSuggest">
        <source>Suggest features</source>
        <translation>Suggerisci funzioni</translation>
    </message>
    <message id="settingsMenuSuggestSub">
        <source>Tell us your ideas to improve the App</source>
        <translation>Raccontaci le tue idee per migliorare l'app</translation>
    </message>
    <message id="settingsMenuReportBug">
        <source>Report a problem</source>
        <translation>Segnala un problema</translation>
    </message>
    <message id="settingsMenuReportBugSub">
        <source>Something went wrong? Tell us and we'll fix it</source>
        <translation>Qualcosa non va? Dicci cosa e lo sistemeremo</translation>
    </message>
    <message id="settingsMenuDiscordTitle">
        <source>Discord Server</source>
        <translation>Server Discord</translation>
    </message>
    <message id="settingsMenuDiscordSub">
        <source>Join our community on Discord</source>
        <translation>Unisciti alla nostra community su Discord</translation>
    </message>
    <message id="settingsMenuBackupRestore">
        <source>Backup &amp; Restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message id="settingsMenuChangelog">
        <source>Changelog</source>
        <translation>Novità</translation>
    </message>
    <message id="settingsMenuChangelogSubtitle">
        <source>See the latest feature releases, improvements and bug fixes.</source>
        <translation>Scopri le ultime funzioni, i miglioramenti e le correzioni.</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeTitle">
        <source>Overlay Customization Mode</source>
        <translation>Modalità personalizzazione overlay</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeSubtitle">
        <source>Adjust Overlay positions</source>
        <translation>Regola la posizione dell'overlay</translation>
    </message>
    <message id="settingsMenuOverlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Preferenze overlay</translation>
    </message>
    <message id="settingsMenuSyncBetweenDevices">
        <source>Sync between devices</source>
        <translation>Sincronizza tra dispositivi</translation>
    </message>
    <message id="settingsMenuInputBinding">
        <source>Hotkey Options</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message id="settingsMenuInputBindingSub">
        <source>Configure keyboard, gamepad and wheel hotkeys for overlay</source>
        <translation>Configura i tasti rapidi di tastiera, gamepad e volante per l'overlay</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message id="preferencesSettingsTitle">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="preferencesSettingsSpeedUnit">
        <source>Speed Unit</source>
        <translation>Unità di velocità</translation>
    </message>
    <message id="preferencesSettingsSpeedTitle">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="preferencesSettingsMiles">
        <source>Miles per hour (mph).</source>
        <translation>Miglia orarie (mph).</translation>
    </message>
    <message id="preferencesSettingsKilometers">
        <source>Kilometers per hour (km/h).</source>
        <translation>Chilometri orari (km/h).</translation>
    </message>
    <message id="preferencesSettingsTemp">
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Indicatore di cambiata ottimale</translation>
    </message>
    <message id="preferencesSettingsShiftSoundSub">
        <source>Enable a sound to alert you when you are in the perfect range to shift gears</source>
        <translation>Un suono ti avvisa quando sei nell'intervallo perfetto per cambiare marcia</translation>
    </message>
    <message id="preferencesSettingsAutoRecord">
        <source>Auto-record</source>
        <translation>Registrazione automatica</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreen">
        <source>Automatic Full Screen</source>
        <translation>Schermo intero automatico</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreenSub">
        <source>The Dashboard will automatically switch to full screen when starting a session. Tip: Double-tap to toggle</source>
        <translation>Il cruscotto passa automaticamente a schermo intero all'inizio di una sessione. Suggerimento: tocca due volte per alternare</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreen">
        <source>Flash Full Screen</source>
        <translation>Lampeggio a schermo intero</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreenSub">
        <source>The screen will fully flash when it's time to shift gears</source>
        <translation>Tutto lo schermo lampeggia quando è il momento di cambiare marcia</translation>
    </message>
    <message id="preferencesSettingsAutoRecordSub">
        <source>Starts recordings automatically without having to press the button.</source>
        <translation>Avvia le registrazioni automaticamente senza premere il pulsante.</translation>
    </message>
    <message id="preferencesSettingsRPMIndicator">
        <source>RPM Indicator</source>
        <translation>Indicatore giri motore</translation>
    </message>
    <message id="preferencesSettingsRPMIndicatorSub">
        <source>Displays reference lights to easily see when it is the best time to shift gears</source>
        <translation>Mostra luci di riferimento per capire facilmente quando è il momento migliore per cambiare marcia</translation>
    </message>
    <message id="preferencesSettingsOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Condividi statistiche di utilizzo</translation>
    </message>
    <message id="preferencesSettingsOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Condividi in forma anonima le statistiche di utilizzo per aiutarci a migliorare l'app.</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreen">
        <source>No Flash Screen</source>
        <translation>Nessun lampeggio</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreenSub">
        <source>Disable any flash indicator</source>
        <translation>Disattiva ogni indicatore lampeggiante</translation>
    </message>
    <message id="preferencesSettingsLanguage">
        <source>Display Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="preferencesSettingsOverlay">
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlay">
        <source>Automatic Overlay</source>
        <translation>Overlay automatico</translation>
    </message>
    <message id="preferencesSettingsAutoOverlaySub">
        <source>Show the overlay automatically when a session starts</source>
        <translation>Mostra l'overlay automaticamente all'inizio di una sessione</translation>
    </message>
    <message id="preferencesSettingsRefreshTitle">
        <source>Dashboard/Overlay Refresh Rate</source>
        <translation>Frequenza di aggiornamento cruscotto/overlay</translation>
    </message>
    <message id="selectRefreshRateTitle">
        <source>Refresh Rate</source>
        <translation>Frequenza di aggiornamento</translation>
    </message>
    <message id="preferencesSettingsAutoStop">
        <source>Auto-Stop Recording</source>
        <translation>Arresto automatico registrazione</translation>
    </message>
    <message id="preferencesSettingsAutoStopSub">
        <source>The recording of the session will be automatically stopped if no data is received within this time.</source>
        <translation>La registrazione della sessione si ferma automaticamente se non arrivano dati entro questo tempo.</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinute">
        <source>One Minute</source>
        <translation>Un minuto</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutes">
        <source>Two Minutes</source>
        <translation>Due minuti</translation>
    </message>
    <message id="autoStopRecordingTimethreeMinutes">
        <source>Three Minutes</source>
        <translation>Tre minuti</translation>
    </message>
    <message id="autoStopRecordingTimethirtySeconds">
        <source>Thirty Seconds</source>
        <translation>Trenta secondi</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinuteThirtySeconds">
        <source>One Minute Thirty Seconds</source>
        <translation>Un minuto e trenta secondi</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutesThirtySeconds">
        <source>Two Minutes Thirty Seconds</source>
        <translation>Due minuti e trenta secondi</translation>
    </message>
    <message id="autoStopRecordingTimeoff">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="preferencesSettingsRefreshSubtitle">
        <source>Set the time interval for Dashboard/Overlay updates (does not affect recorded data accuracy)</source>
        <translation>Imposta l'intervallo di aggiornamento di cruscotto/overlay (non influisce sulla precisione dei dati registrati)</translation>
    </message>
    <message id="preferencesSettingsBoxBoxTitle">
        <source>Pit Stop Notification</source>
        <translation>Avviso pit stop</translation>
    </message>
    <message id="preferencesSettingsBoxBoxSub">
        <source>Hear a pit stop radio when it's time to pit</source>
        <translation>Ascolta un messaggio radio quando è ora di rientrare ai box</translation>
    </message>
    <message id="preferencesSettingsOverlaySub">
        <source>Enable or disable the Dashboard Overlay. Press Ctrl + Shift + R to show/hide the Overlay.</source>
        <translation>Attiva o disattiva l'overlay del cruscotto. Premi Ctrl + Maiusc + R per mostrare/nascondere l'overlay.</translation>
    </message>
</context>
<context>
    <name>Connection settings</name>
    <message id="connectionSettingsTitle">
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message id="connectionSettingsIpAddress">
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message id="connectionSettingsStatus">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="connectionSettingsConnected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="connectionSettingsDisconnected">
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message id="connectionSettingsUdpPort">
        <source>UDP Port Number</source>
        <translation>Numero porta UDP</translation>
    </message>
    <message id="connectionSettingsApply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="connectionSettingsActiveGame">
        <source>Active Game</source>
        <translation>Gioco attivo</translation>
    </message>
    <message id="connectionSettingsFor">
        <source>Settings for</source>
        <translation>Impostazioni per</translation>
    </message>
    <message id="connectionSettingsActive">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="connectionSettingsAutoDetect">
        <source>Auto-detect game</source>
        <translation>Rileva il gioco automaticamente</translation>
    </message>
    <message id="connectionSettingsAutoDetectSub">
        <source>Automatically switch to the detected game based on received packets</source>
        <translation>Passa automaticamente al gioco rilevato in base ai pacchetti ricevuti</translation>
    </message>
    <message id="connectionSettingsUseMulticast">
        <source>Use Multicast</source>
        <translation>Usa multicast</translation>
    </message>
    <message id="connectionSettingsMulticastAddress">
        <source>Multicast Address</source>
        <translation>Indirizzo multicast</translation>
    </message>
    <message id="connectionSettingsDefaultPort">
        <source>Default Port</source>
        <translation>Porta predefinita</translation>
    </message>
    <message id="connectionSettingsSaveApply">
        <source>Save &amp; Apply</source>
        <translation>Salva e applica</translation>
    </message>
    <message id="connectionSettingsIpAddressesHelp">
        <source>If you see multiple IP addresses, try each one if you are having trouble connecting telemetry.</source>
        <translation>Se vedi più indirizzi IP, provali uno alla volta in caso di problemi di connessione della telemetria.</translation>
    </message>
    <message id="connectionSettingsHelpTextFM">
        <source>In Forza, open Settings &gt; HUD and Gameplay, turn on 'Data Out', set the IP address of this device and the port shown here.</source>
        <translation>In Forza apri Impostazioni &gt; HUD e gameplay, attiva "Uscita dati", inserisci l'indirizzo IP di questo dispositivo e la porta mostrata qui.</translation>
    </message>
    <message id="connectionSettingsHelpTextF1">
        <source>In F1, open Settings &gt; Telemetry Settings, turn on 'UDP Telemetry', set the IP address of this device and the port shown here.</source>
        <translation>In F1 apri Impostazioni &gt; Impostazioni telemetria, attiva "Telemetria UDP", inserisci l'indirizzo IP di questo dispositivo e la porta mostrata qui.</translation>
    </message>
    <message id="connectionSettingsHelpTextPMR">
        <source>In Project Motor Racing, turn on UDP telemetry and use the port and multicast address shown here.</source>
        <translation>In Project Motor Racing attiva la telemetria UDP e usa la porta e l'indirizzo multicast mostrati qui.</translation>
    </message>
    <message id="connectionSettingsHelpTextLMU">
        <source>Le Mans Ultimate uses shared memory (not UDP). Start the game and enter a session so Halvex can read telemetry.</source>
        <translation>Le Mans Ultimate usa la memoria condivisa (non UDP). Avvia il gioco ed entra in una sessione perché Halvex possa leggere la telemetria.</translation>
    </message>
    <message id="connectionSettingsLmuDetected">
        <source>Le Mans Ultimate plugin detected</source>
        <translation>Plugin di Le Mans Ultimate rilevato</translation>
    </message>
    <message id="connectionSettingsLmuNotDetected">
        <source>Le Mans Ultimate plugin not detected</source>
        <translation>Plugin di Le Mans Ultimate non rilevato</translation>
    </message>
    <message id="connectionSettingsLmuPortIgnoredHint">
        <source>Le Mans Ultimate does not use a UDP port; this setting is ignored.</source>
        <translation>Le Mans Ultimate non usa una porta UDP; questa impostazione viene ignorata.</translation>
    </message>
    <message id="lmuPluginNotConfigured">
        <source>Le Mans Ultimate telemetry is not configured</source>
        <translation>La telemetria di Le Mans Ultimate non è configurata</translation>
    </message>
    <message id="lmuPluginFixAutomatically">
        <source>Fix it automatically</source>
        <translation>Correggi automaticamente</translation>
    </message>
    <message id="lmuPluginFixManually">
        <source>Fix it manually</source>
        <translation>Correggi manualmente</translation>
    </message>
    <message id="lmuPluginInstallSuccess">
        <source>LMU plugin installed successfully</source>
        <translation>Plugin LMU installato</translation>
    </message>
    <message id="lmuPluginInstallError">
        <source>Failed to install plugin: @error</source>
        <translation>Installazione del plugin non riuscita: @error</translation>
    </message>
    <message id="connectionSettingsHelpButton">
        <source>Need more help?</source>
        <translation>Serve aiuto?</translation>
    </message>
    <message id="connectionSettingsPortError">
        <source>Set a port number</source>
        <translation>Inserisci un numero di porta</translation>
    </message>
    <message id="connectionSettingsMulticastError">
        <source>Enter a multicast address from 224.0.0.0 to 239.255.255.255</source>
        <translation>Inserisci un indirizzo multicast da 224.0.0.0 a 239.255.255.255</translation>
    </message>
    <message id="connectionSettingsUdpTitle">
        <source>UDP Forwarding</source>
        <translation>Inoltro UDP</translation>
    </message>
    <message id="connectionSettingsUdpTargets">
        <source>Forward Targets</source>
        <translation>Destinazioni di inoltro</translation>
    </message>
    <message id="connectionSettingsUdpTargetsSub">
        <source>Enable UDP Forwarding to send telemetry from this device to others. Note that this may affect the performance of the application.</source>
        <translation>Attiva l'inoltro UDP per inviare la telemetria da questo dispositivo ad altri. Nota: può influire sulle prestazioni dell'applicazione.</translation>
    </message>
</context>
<context>
    <name>UDP forwarding targets</name>
    <message id="udpTargetsMenuTitle">
        <source>Forward Targets</source>
        <translation>Destinazioni di inoltro</translation>
    </message>
    <message id="udpTargetsMenuNoTargets">
        <source>No Forward Targets</source>
        <translation>Nessuna destinazione di inoltro</translation>
    </message>
    <message id="udpTargetsMenuNoTargetsSub">
        <source>Add Targets to forward Telemetry packets to them</source>
        <translation>Aggiungi destinazioni a cui inoltrare i pacchetti di telemetria</translation>
    </message>
    <message id="editUdpTargetIpAddress">
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message id="editUdpTargetIpAddressValidator">
        <source>Invalid IP Address</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message id="editUdpTargetPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="editUdpTargetBusyPort">
        <source>This device is already using this port</source>
        <translation>Questo dispositivo usa già questa porta</translation>
    </message>
    <message id="editUdpTargetPortInUse">
        <source>This port is already in use by another target</source>
        <translation>Questa porta è già usata da un'altra destinazione</translation>
    </message>
    <message id="editUdpTargetConfirmButton">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>Input bindings</name>
    <message id="inputTypeKeyboard">
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message id="inputTypeGamepad">
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message id="inputTypeWheel">
        <source>Wheel</source>
        <translation>Volante</translation>
    </message>
    <message id="overlayActionToggleOverlay">
        <source>Show/Hide Overlay</source>
        <translation>Mostra/nascondi overlay</translation>
    </message>
    <message id="overlayActionNavigateMenus">
        <source>Navigate Menus</source>
        <translation>Scorri i menu</translation>
    </message>
    <message id="overlayActionIncreaseTotalLaps">
        <source>Increase Total Laps</source>
        <translation>Aumenta giri totali</translation>
    </message>
    <message id="overlayActionDecreaseTotalLaps">
        <source>Decrease Total Laps</source>
        <translation>Riduci giri totali</translation>
    </message>
    <message id="overlayActionSelectCurrentTire">
        <source>Select Current Tire</source>
        <translation>Scegli gomma attuale</translation>
    </message>
    <message id="overlayActionStartRecording">
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message id="overlayActionPauseRecording">
        <source>Pause Recording</source>
        <translation>Metti in pausa la registrazione</translation>
    </message>
    <message id="overlayActionDescToggleOverlay">
        <source>Shows or hides the overlay over the game</source>
        <translation>Mostra o nasconde l'overlay sopra il gioco</translation>
    </message>
    <message id="overlayActionDescNavigateMenus">
        <source>Moves to the next page of the overlay menu</source>
        <translation>Passa alla pagina successiva del menu dell'overlay</translation>
    </message>
    <message id="overlayActionDescIncreaseTotalLaps">
        <source>Adds one lap to the total laps of the race</source>
        <translation>Aggiunge un giro ai giri totali della gara</translation>
    </message>
    <message id="overlayActionDescDecreaseTotalLaps">
        <source>Removes one lap from the total laps of the race</source>
        <translation>Toglie un giro dai giri totali della gara</translation>
    </message>
    <message id="overlayActionDescSelectCurrentTire">
        <source>Selects the tire you are currently using</source>
        <translation>Sceglie la gomma che stai usando</translation>
    </message>
    <message id="overlayActionDescStartRecording">
        <source>Starts recording the session</source>
        <translation>Avvia la registrazione della sessione</translation>
    </message>
    <message id="overlayActionDescPauseRecording">
        <source>Pauses the recording of the session</source>
        <translation>Mette in pausa la registrazione della sessione</translation>
    </message>
    <message id="inputBindingUnassigned">
        <source>Unassigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message id="directInputButtonName">
        <source>Wheel: @buttonId</source>
        <translation>Volante: @buttonId</translation>
    </message>
    <message id="inputBindingSettingsTitle">
        <source>Hotkey Options</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message id="inputBindingSettingsResetToolTip">
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="inputBindingSettingsDeleteToolTip">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="inputBindingSettingsUnassignToolTip">
        <source>Unassigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message id="inputBindingSettingsCapturing">
        <source>Capturing...</source>
        <translation>Acquisizione...</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutTitle">
        <source>Capture Timeout</source>
        <translation>Tempo di acquisizione scaduto</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage">
        <source>The capture was canceled due to timeout.</source>
        <translation>L'acquisizione è stata annullata perché il tempo è scaduto.</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage2">
        <source>No steering wheel buttons detected in 15 seconds</source>
        <translation>Nessun pulsante del volante rilevato in 15 secondi</translation>
    </message>
    <message id="inputBindingSettingsErrorTitle">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="inputBindingSettingsNoDeviceErrorMessage">
        <source>No controller or steering wheel was detected.

Make sure your steering wheel is turned on and properly connected.</source>
        <translation>Non è stato rilevato nessun controller né volante.

Assicurati che il volante sia acceso e collegato correttamente.</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsTitle">
        <source>Restore Settings</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsMessage">
        <source>Are you sure you want to restore the default settings?</source>
        <translation>Vuoi davvero ripristinare le impostazioni predefinite?</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredTitle">
        <source>Settings Restored</source>
        <translation>Impostazioni ripristinate</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredMessage">
        <source>All input bindings have been restored to their default settings.</source>
        <translation>Tutte le assegnazioni sono state riportate ai valori predefiniti.</translation>
    </message>
    <message id="inputBindingSettingsRestoreButton">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedTitle">
        <source>Binding updated</source>
        <translation>Assegnazione aggiornata</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedMessage">
        <source>Control assigned correctly: @bindingName</source>
        <translation>Comando assegnato correttamente: @bindingName</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingTitle">
        <source>Delete binding</source>
        <translation>Elimina assegnazione</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingContent">
        <source>Do you want to delete the assignment for @actionName (@inputTypeName)?</source>
        <translation>Vuoi eliminare l'assegnazione di @actionName (@inputTypeName)?</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedTitle">
        <source>Binding deleted</source>
        <translation>Assegnazione eliminata</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedMessage">
        <source>The assignment has been removed</source>
        <translation>L'assegnazione è stata rimossa</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingButton">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="inputBindingSettingsWaitingForInput">
        <source>Waiting for input...</source>
        <translation>In attesa di input...</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTitle">
        <source>Capture key</source>
        <translation>Acquisisci tasto</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyMessage">
        <source>Press the key combination you want to use</source>
        <translation>Premi la combinazione di tasti che vuoi usare</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTip">
        <source>Tip: Use modifiers such as Ctrl, Shift, Alt to create combinations.</source>
        <translation>Suggerimento: usa modificatori come Ctrl, Maiusc, Alt per creare combinazioni.</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyConfirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeys">
        <source>Enable Hotkeys</source>
        <translation>Attiva tasti rapidi</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeysSub">
        <source>Turn on to enable global keyboard shortcuts (hotkeys) across the app.</source>
        <translation>Attiva le scorciatoie da tastiera globali in tutta l'app.</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip2">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Attiva i tasti rapidi per modificare le assegnazioni</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledTitle">
        <source>Hotkeys Disabled</source>
        <translation>Tasti rapidi disattivati</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledMessage">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Attiva i tasti rapidi per modificare le assegnazioni</translation>
    </message>
</context>
<context>
    <name>Input binding settings</name>
    <message id="inputBindingSettingsAlreadyAssignedTitle">
        <source>Input already assigned</source>
        <translation>Input già assegnato</translation>
    </message>
    <message id="inputBindingSettingsAlreadyAssignedMessage">
        <source>@bindingName is already assigned to @actionName.</source>
        <translation>@bindingName è già assegnato a @actionName.</translation>
    </message>
</context>
<context>
    <name>Backup and restore</name>
    <message id="backupMenuTitle">
        <source>Backup &amp; Restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message id="backupMenuCreatedTitle">
        <source>Backup Created</source>
        <translation>Backup creato</translation>
    </message>
    <message id="backupMenuCreatedContent">
        <source>You should keep copies of backups in other places as well.</source>
        <translation>Conserva copie dei backup anche in altri posti.</translation>
    </message>
    <message id="backupMenuCreateTitle">
        <source>Create Backup</source>
        <translation>Crea backup</translation>
    </message>
    <message id="backupMenuCreateSubtitle">
        <source>Can be used to restore current sessions</source>
        <translation>Serve a ripristinare le sessioni attuali</translation>
    </message>
    <message id="backupMenuRestoreTitle">
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message id="backupMenuRestoreSubtitle">
        <source>Restore sessions from backup file</source>
        <translation>Ripristina le sessioni da un file di backup</translation>
    </message>
    <message id="backupMenuRestoredTitle">
        <source>Backup Restored</source>
        <translation>Backup ripristinato</translation>
    </message>
    <message id="backupMenuRestoredContent">
        <source>Backup successfully restored</source>
        <translation>Backup ripristinato correttamente</translation>
    </message>
    <message id="backupMenuBackups">
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message id="backupMenuBackupSize">
        <source>Backup @size</source>
        <translation>Backup @size</translation>
    </message>
    <message id="backupMenuRestoreButton">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="backupMenuExportButton">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="backupMenuDeleteButton">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="backupMenuRestoreWarningTitle">
        <source>Restore to this backup?</source>
        <translation>Ripristinare questo backup?</translation>
    </message>
    <message id="backupMenuRestoreWarningSubtitle">
        <source>All current data will be removed and replaced by the data from this backup.</source>
        <translation>Tutti i dati attuali verranno eliminati e sostituiti con quelli di questo backup.</translation>
    </message>
    <message id="backupMenuRestoreWarningCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="backupMenuRestoreWarningConfirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="couldNotCreateBackup">
        <source>Could not create the backup</source>
        <translation>Impossibile creare il backup</translation>
    </message>
    <message id="errorRestoringBackup">
        <source>Error restoring backup: @result</source>
        <translation>Errore durante il ripristino del backup: @result</translation>
    </message>
    <message id="backupMenuAutoBackup">
        <source>Auto Backup</source>
        <translation>Backup automatico</translation>
    </message>
    <message id="backupMenuAutoBackupSub">
        <source>Automatically create a backup of your data</source>
        <translation>Crea automaticamente un backup dei tuoi dati</translation>
    </message>
</context>
<context>
    <name>Local-network sync</name>
    <message id="syncDevices">
        <source>Sync devices</source>
        <translation>Sincronizza dispositivi</translation>
    </message>
    <message id="searchingForDevices">
        <source>Searching for devices...</source>
        <translation>Ricerca dispositivi...</translation>
    </message>
    <message id="searchInactive">
        <source>Search inactive</source>
        <translation>Ricerca inattiva</translation>
    </message>
    <message id="readyToSync">
        <source>Ready to sync</source>
        <translation>Pronto per la sincronizzazione</translation>
    </message>
    <message id="devicesFound">
        <source>Devices found</source>
        <translation>Dispositivi trovati</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message id="preparingSync">
        <source>Preparing sync...</source>
        <translation>Preparazione della sincronizzazione...</translation>
    </message>
    <message id="syncingProgress">
        <source>Syncing... @syncedItems/@totalItems@details</source>
        <translation>Sincronizzazione... @syncedItems/@totalItems@details</translation>
    </message>
    <message id="dataAlreadySynced">
        <source>Data already synced with @userName</source>
        <translation>Dati già sincronizzati con @userName</translation>
    </message>
    <message id="startingOptimizedSync">
        <source>Starting optimized sync with @userName...</source>
        <translation>Avvio della sincronizzazione ottimizzata con @userName...</translation>
    </message>
    <message id="sendingOptimizedData">
        <source>Sending optimized data to @userName...</source>
        <translation>Invio dei dati ottimizzati a @userName...</translation>
    </message>
    <message id="receivingOptimizedData">
        <source>Receiving optimized data from @userName...</source>
        <translation>Ricezione dei dati ottimizzati da @userName...</translation>
    </message>
    <message id="optimizedSyncCompleted">
        <source>Optimized sync completed with @userName</source>
        <translation>Sincronizzazione ottimizzata completata con @userName</translation>
    </message>
    <message id="optimizedSyncError">
        <source>Error in optimized sync with @userName</source>
        <translation>Errore nella sincronizzazione ottimizzata con @userName</translation>
    </message>
    <message id="syncBlockedSameAccount">
        <source>Sync blocked: both devices must use the same Halvex account.</source>
        <translation>Sincronizzazione bloccata: entrambi i dispositivi devono usare lo stesso account Halvex.</translation>
    </message>
    <message id="syncBlockedSameVersion">
        <source>Sync blocked: both devices must use Halvex @version.</source>
        <translation>Sincronizzazione bloccata: entrambi i dispositivi devono usare Halvex @version.</translation>
    </message>
    <message id="syncAlreadyInProgress">
        <source>Sync already in progress.</source>
        <translation>Sincronizzazione già in corso.</translation>
    </message>
    <message id="syncUpToDateWithUser">
        <source>@userName is now up to date.</source>
        <translation>@userName ora è aggiornato.</translation>
    </message>
    <message id="syncFailedForUser">
        <source>Sync failed for @userName.</source>
        <translation>Sincronizzazione con @userName non riuscita.</translation>
    </message>
    <message id="syncNoCompatibleDevices">
        <source>No compatible devices found</source>
        <translation>Nessun dispositivo compatibile trovato</translation>
    </message>
    <message id="syncStateConnected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="syncStateSyncingProgress">
        <source>Syncing @percent%</source>
        <translation>Sincronizzazione @percent%</translation>
    </message>
    <message id="syncStateFullySynced">
        <source>Fully synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message id="syncStatePending">
        <source>Pending sync</source>
        <translation>Sincronizzazione in attesa</translation>
    </message>
    <message id="syncStateDifferentAccount">
        <source>Different account</source>
        <translation>Account diverso</translation>
    </message>
    <message id="syncStateVersionMismatch">
        <source>Version mismatch</source>
        <translation>Versione diversa</translation>
    </message>
    <message id="syncHintSameAccount">
        <source>Sign in with the same Halvex account to enable sync.</source>
        <translation>Accedi con lo stesso account Halvex per sincronizzare.</translation>
    </message>
    <message id="syncHintSameVersion">
        <source>Update both devices to the same Halvex version.</source>
        <translation>Aggiorna entrambi i dispositivi alla stessa versione di Halvex.</translation>
    </message>
    <message id="syncNever">
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message id="syncActionSyncing">
        <source>Syncing...</source>
        <translation>Sincronizzazione...</translation>
    </message>
    <message id="syncActionUnavailable">
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message id="syncBadgeVersion">
        <source>Version @version</source>
        <translation>Versione @version</translation>
    </message>
    <message id="syncBadgeLastSeen">
        <source>Last seen @time</source>
        <translation>Visto @time</translation>
    </message>
    <message id="syncLocalVersion">
        <source>Local version: @version</source>
        <translation>Versione locale: @version</translation>
    </message>
    <message id="syncLastSync">
        <source>Last sync: @time</source>
        <translation>Ultima sincronizzazione: @time</translation>
    </message>
    <message id="syncDetectedDevices">
        <source>Detected devices</source>
        <translation>Dispositivi rilevati</translation>
    </message>
    <message id="syncActionScanning">
        <source>Scanning...</source>
        <translation>Ricerca...</translation>
    </message>
    <message id="syncActionScan">
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message id="syncActionSyncAll">
        <source>Sync all</source>
        <translation>Sincronizza tutto</translation>
    </message>
    <message id="syncNoDevicesFound">
        <source>No devices found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message id="syncNoDevicesFoundSub">
        <source>Run a scan to discover devices on your network.</source>
        <translation>Avvia una ricerca per trovare i dispositivi nella tua rete.</translation>
    </message>
    <message id="errorSendingBatch">
        <source>Error sending batch: @statusCode</source>
        <translation>Errore nell'invio del blocco: @statusCode</translation>
    </message>
    <message id="errorReceivingBatch">
        <source>Error receiving batch: @statusCode</source>
        <translation>Errore nella ricezione del blocco: @statusCode</translation>
    </message>
    <message id="autoSyncTitle">
        <source>Auto Sync</source>
        <translation>Sincronizzazione automatica</translation>
    </message>
    <message id="autoSyncSubtitle">
        <source>Automatically keep your racing data up-to-date across all devices</source>
        <translation>Mantieni aggiornati i tuoi dati di gara su tutti i dispositivi</translation>
    </message>
    <message id="autoSyncFaqTitle">
        <source>Frequently Asked Questions</source>
        <translation>Domande frequenti</translation>
    </message>
    <message id="autoSyncFaqItem1">
        <source>What is Auto Sync?</source>
        <translation>Che cos'è la sincronizzazione automatica?</translation>
    </message>
    <message id="autoSyncFaqItem1Ans">
        <source>Auto Sync automatically synchronizes your data across all your devices. This ensures your data is consistent and up-to-date regardless of which device you are using.</source>
        <translation>La sincronizzazione automatica allinea i tuoi dati su tutti i tuoi dispositivi, così restano coerenti e aggiornati qualunque dispositivo usi.</translation>
    </message>
    <message id="autoSyncFaqItem2">
        <source>What data is synced?</source>
        <translation>Quali dati vengono sincronizzati?</translation>
    </message>
    <message id="autoSyncFaqItem2Ans">
        <source>Sync includes your sessions, laps and telemetry data. All your important racing data will be available on every device.</source>
        <translation>Vengono sincronizzati sessioni, giri e dati di telemetria. Tutti i tuoi dati di gara importanti saranno disponibili su ogni dispositivo.</translation>
    </message>
    <message id="autoSyncFaqItem3">
        <source>When does sync occur?</source>
        <translation>Quando avviene la sincronizzazione?</translation>
    </message>
    <message id="autoSyncFaqItem3Ans">
        <source>Sync is triggered automatically when Auto Sync is enabled. It occurs at regular intervals, when the app launches, after completing races, or modifying sessions. This ensures your data is always current across devices.</source>
        <translation>Con la sincronizzazione automatica attiva, la sincronizzazione parte da sola: a intervalli regolari, all'avvio dell'app, dopo le gare o quando modifichi le sessioni. Così i tuoi dati sono sempre aggiornati su tutti i dispositivi.</translation>
    </message>
    <message id="autoSyncFaqItem4">
        <source>How much time and data are required for sync?</source>
        <translation>Quanto tempo e quanti dati servono per sincronizzare?</translation>
    </message>
    <message id="autoSyncFaqItem4Ans">
        <source>Initial sync may take several minutes depending on your racing history. This first sync uses more data as it transfers all your existing data. Subsequent syncs are quick and efficient, using minimal data to transfer only changes and new racing sessions.</source>
        <translation>La prima sincronizzazione può richiedere diversi minuti a seconda della tua cronologia di gara e usa più dati, perché trasferisce tutti i dati esistenti. Le successive sono rapide ed efficienti: trasferiscono solo le modifiche e le nuove sessioni.</translation>
    </message>
</context>
<context>
    <name>Bug reports and feature suggestions</name>
    <message id="reportBugTitle">
        <source>Report a problem</source>
        <translation>Segnala un problema</translation>
    </message>
    <message id="reportBugHint">
        <source>Please, describe your problem here:</source>
        <translation>Descrivi qui il tuo problema:</translation>
    </message>
    <message id="reportBugValidator">
        <source>Describe the problem here</source>
        <translation>Descrivi qui il problema</translation>
    </message>
    <message id="reportBugSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="suggestFeatureTitle">
        <source>Suggest a feature</source>
        <translation>Suggerisci una funzione</translation>
    </message>
    <message id="suggestFeatureHint">
        <source>What functionality would you like?</source>
        <translation>Quale funzione vorresti?</translation>
    </message>
    <message id="suggestFeatureSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="suggestFeatureValidator">
        <source>Write your idea</source>
        <translation>Scrivi la tua idea</translation>
    </message>
    <message id="suggestFeatureThanksTitle">
        <source>Thank You for Your Suggestion!</source>
        <translation>Grazie per il suggerimento!</translation>
    </message>
    <message id="suggestFeatureThanksSubtitle">
        <source>We appreciate your input. Your idea will help us make Halvex even better.</source>
        <translation>Apprezziamo il tuo contributo. La tua idea ci aiuterà a rendere Halvex ancora migliore.</translation>
    </message>
    <message id="reportBugThanksTitle">
        <source>Bug Report Received!</source>
        <translation>Segnalazione ricevuta!</translation>
    </message>
    <message id="reportBugThanksSubtitle">
        <source>Thank you for letting us know. Our team will review the issue and work on a fix as soon as possible.</source>
        <translation>Grazie per avercelo detto. Il nostro team esaminerà il problema e lavorerà a una soluzione il prima possibile.</translation>
    </message>
    <message id="feedbackSendFailed">
        <source>Your message could not be sent. Please try again.</source>
        <translation>Non è stato possibile inviare il messaggio. Riprova.</translation>
    </message>
</context>
<context>
    <name>Snackbars and other messages</name>
    <message id="snackbarSessionSaved">
        <source>Session saved</source>
        <translation>Sessione salvata</translation>
    </message>
    <message id="snackbarSessionSavedButton">
        <source>View</source>
        <translation>Vedi</translation>
    </message>
    <message id="snackbarNoStorageSpace">
        <source>Not enough storage space available</source>
        <translation>Spazio di archiviazione insufficiente</translation>
    </message>
    <message id="snackbarDynoErrorTitle">
        <source>Dyno not available</source>
        <translation>Banco prova non disponibile</translation>
    </message>
    <message id="snackbarDynoErrorNotCompatible">
        <source>This session is not compatible with the dyno</source>
        <translation>Questa sessione non è compatibile con il banco prova</translation>
    </message>
    <message id="snackbarSessionDeleted">
        <source>Session deleted</source>
        <translation>Sessione eliminata</translation>
    </message>
    <message id="snackbarSessionsDeleted">
        <source>@count sessions deleted</source>
        <translation>@count sessioni eliminate</translation>
    </message>
    <message id="snackbarLapDeleted">
        <source>Lap deleted</source>
        <translation>Giro eliminato</translation>
    </message>
    <message id="snackbarBackupDeleted">
        <source>Backup deleted</source>
        <translation>Backup eliminato</translation>
    </message>
    <message id="snackbarUdpTargetDeleted">
        <source>UDP target deleted</source>
        <translation>Destinazione UDP eliminata</translation>
    </message>
    <message id="snackbarShiftProfileDeleted">
        <source>Profile deleted</source>
        <translation>Profilo eliminato</translation>
    </message>
</context>
<context>
    <name>Recording screen and waiting screen</name>
    <message id="waitingForData">
        <source>Waiting for data</source>
        <translation>In attesa di dati</translation>
    </message>
    <message id="waitingForDataUdp">
        <source>UDP Port:</source>
        <translation>Porta UDP:</translation>
    </message>
    <message id="waitingForDataHint">
        <source>Start a race in the game to receive data. It may take a few seconds.</source>
        <translation>Avvia una gara nel gioco per ricevere i dati. Potrebbero volerci alcuni secondi.</translation>
    </message>
    <message id="waitingForDataHorizonBetaOnly">
        <source>Forza Horizon 5 telemetry is arriving, but Forza Horizon 5 is open to beta testers only.</source>
        <translation>La telemetria di Forza Horizon 5 sta arrivando, ma Forza Horizon 5 è disponibile solo per i beta tester.</translation>
    </message>
    <message id="recordingNoticeFh5Title">
        <source>FH5 Dashboard-Only</source>
        <translation>FH5: solo cruscotto</translation>
    </message>
    <message id="recordingNoticeFh5Message">
        <source>Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available.</source>
        <translation>La registrazione e le funzioni di sessione sono disattivate per FH5. Cruscotto, overlay e inoltro UDP restano disponibili.</translation>
    </message>
    <message id="recordingNothingTitle">
        <source>No lap was recorded</source>
        <translation>Nessun giro registrato</translation>
    </message>
    <message id="recordingNothingNoData">
        <source>No telemetry of a race arrived while recording. Check that the game sends telemetry to this PC and port.</source>
        <translation>Durante la registrazione non è arrivata telemetria di una gara. Controlla che il gioco invii la telemetria a questo PC e a questa porta.</translation>
    </message>
    <message id="recordingNothingNoCompleteLap">
        <source>No lap was completed while recording: only an out lap or part of a lap was driven.</source>
        <translation>Durante la registrazione non è stato completato alcun giro: è stato percorso solo un giro di uscita o parte di un giro.</translation>
    </message>
    <message id="recordingNothingOtherSender">
        <source>Telemetry arrived from @heardFrom, but the recording took @takenFrom only.</source>
        <translation>La telemetria è arrivata da @heardFrom, ma la registrazione ha preso solo @takenFrom.</translation>
    </message>
    <message id="recordingNothingOtherGame">
        <source>Only telemetry of @game arrived while recording.</source>
        <translation>Durante la registrazione è arrivata solo telemetria di @game.</translation>
    </message>
    <message id="recordingNoticeLmuTitle">
        <source>LMU Dashboard-Only</source>
        <translation>LMU: solo cruscotto</translation>
    </message>
    <message id="recordingNoticeLmuMessage">
        <source>Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices.</source>
        <translation>La registrazione è disattivata per la telemetria LMU inoltrata. Usa la sincronizzazione dei dati per conservare le sessioni su altri dispositivi.</translation>
    </message>
    <message id="recordingSaveNoDatabase">
        <source>No database</source>
        <translation>Nessun database</translation>
    </message>
    <message id="recordingSaveLocked">
        <source>Database in use</source>
        <translation>Database in uso</translation>
    </message>
    <message id="recordingSaveReadOnly">
        <source>Database read-only</source>
        <translation>Database di sola lettura</translation>
    </message>
    <message id="recordingSaveDiskFull">
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message id="recordingSaveDamaged">
        <source>Database damaged</source>
        <translation>Database danneggiato</translation>
    </message>
    <message id="recordingSaveError">
        <source>Database error</source>
        <translation>Errore del database</translation>
    </message>
    <message id="recordingSaveLapKept">
        <source>A lap could not be saved now. It is kept on this computer and saved the next time the database opens.</source>
        <translation>Un giro non è stato salvato ora. Resta su questo computer e verrà salvato alla prossima apertura del database.</translation>
    </message>
    <message id="recordingSaveLapLost">
        <source>A lap could not be saved and is lost.</source>
        <translation>Un giro non è stato salvato ed è andato perso.</translation>
    </message>
    <message id="recordingSaveSessionNotConfirmed">
        <source>The end of the session could not be confirmed in the database.</source>
        <translation>Non è stato possibile confermare la fine della sessione nel database.</translation>
    </message>
    <message id="recordingSaveLapsWaiting">
        <source>Another program holds the database. Your laps wait and are saved as soon as it lets go.</source>
        <translation>Un altro programma sta usando il database. I tuoi giri attendono e verranno salvati appena sarà libero.</translation>
    </message>
    <message id="recordingSaveLapsWaitingForSpace">
        <source>The disk is full. Your laps wait; free some space and they are saved.</source>
        <translation>Il disco è pieno. I tuoi giri attendono; libera un po' di spazio e verranno salvati.</translation>
    </message>
    <message id="recordingSaveKeptLapsStoredTitle">
        <source>Laps recovered</source>
        <translation>Giri recuperati</translation>
    </message>
    <message id="recordingSaveKeptLapsStored">
        <source>Laps kept from an earlier run are now saved.</source>
        <translation>I giri conservati da un avvio precedente sono ora salvati.</translation>
    </message>
    <message id="recordingSaveDatabaseRefused">
        <source>The database was left as it is and nothing is written into it. Your laps are kept on this computer until it can be opened.</source>
        <translation>Il database è stato lasciato com'è e non vi viene scritto nulla. I tuoi giri restano su questo computer finché non potrà essere aperto.</translation>
    </message>
    <message id="forwardTargetsPausedTitle">
        <source>Forwarding paused</source>
        <translation>Inoltro in pausa</translation>
    </message>
    <message id="forwardTargetsPausedMessage">
        <source>A forwarding target now points at a port this computer listens on, so it would send every datagram back. It is paused while that stays so.</source>
        <translation>Una destinazione di inoltro ora punta a una porta su cui questo computer è in ascolto, quindi rimanderebbe indietro ogni datagramma. Resta in pausa finché è così.</translation>
    </message>
    <message id="recordTelemetrySaving">
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message id="waitingForDataHelp">
        <source>Need help?</source>
        <translation>Serve aiuto?</translation>
    </message>
    <message id="liveTimingTitle">
        <source>Live Timing</source>
        <translation>Tempi live</translation>
    </message>
    <message id="liveTimingGear">
        <source>Gear </source>
        <translation>Marcia </translation>
    </message>
    <message id="liveTimingLastLap">
        <source>Last Lap</source>
        <translation>Ultimo giro</translation>
    </message>
    <message id="liveTimingBestLap">
        <source>Best Lap</source>
        <translation>Giro migliore</translation>
    </message>
    <message id="liveTimingTireStatus">
        <source>Tire Status</source>
        <translation>Stato gomme</translation>
    </message>
    <message id="recordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Registra telemetria</translation>
    </message>
    <message id="recordTelemetryTime">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="recordTelemetryFuel">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="recordTelemetryTires">
        <source>Tires</source>
        <translation>Gomme</translation>
    </message>
    <message id="recordTelemetryNoLaps">
        <source>No laps recorded yet</source>
        <translation>Nessun giro registrato</translation>
    </message>
    <message id="recordTelemetryNoLapsSubtitle">
        <source>Completed laps will appear here</source>
        <translation>I giri completati compariranno qui</translation>
    </message>
    <message id="recordTelemetryLapDistance">
        <source>Lap Distance</source>
        <translation>Distanza del giro</translation>
    </message>
    <message id="recordTelemetryAutoStartHeld">
        <source>Recording starts by itself again a few seconds after a stop.</source>
        <translation>La registrazione riparte da sola pochi secondi dopo uno stop.</translation>
    </message>
    <message id="recordTelemetryAutoStartRaceOff">
        <source>Recording starts by itself once the race is running.</source>
        <translation>La registrazione parte da sola non appena la gara è in corso.</translation>
    </message>
    <message id="recordTelemetryAutoStartGrid">
        <source>Recording starts by itself at a race start, while the car waits on the grid behind the line.</source>
        <translation>La registrazione parte da sola alla partenza di una gara, mentre l'auto attende in griglia dietro la linea.</translation>
    </message>
    <message id="recordTelemetryAutoStartOffTrack">
        <source>Recording starts by itself once the car is on track.</source>
        <translation>La registrazione parte da sola non appena l'auto è in pista.</translation>
    </message>
    <message id="recordTelemetryAutoStartPitLane">
        <source>Recording starts by itself once the car leaves the pit lane.</source>
        <translation>La registrazione parte da sola non appena l'auto lascia la corsia dei box.</translation>
    </message>
    <message id="recordTelemetryAutoStartSpectating">
        <source>Recording does not start by itself while you are spectating.</source>
        <translation>La registrazione non parte da sola mentre sei in modalità spettatore.</translation>
    </message>
    <message id="recordTelemetryAutoStartNotMoving">
        <source>Recording starts by itself once the car is moving.</source>
        <translation>La registrazione parte da sola non appena l'auto si muove.</translation>
    </message>
    <message id="recordTelemetryAutoStartWarmingUp">
        <source>Recording starts by itself once the game's telemetry has settled.</source>
        <translation>La registrazione parte da sola non appena la telemetria del gioco è stabile.</translation>
    </message>
    <message id="recordTelemetryAutoStartPaused">
        <source>Recording starts by itself once the game is no longer paused.</source>
        <translation>La registrazione parte da sola non appena il gioco non è più in pausa.</translation>
    </message>
    <message id="recordTelemetryAutoStartFinished">
        <source>The session has finished: recording starts by itself in the next one.</source>
        <translation>La sessione è terminata: la registrazione partirà da sola nella prossima.</translation>
    </message>
    <message id="recordTelemetryAutoStartNextLap">
        <source>Recording starts by itself at the start of the next lap.</source>
        <translation>La registrazione parte da sola all'inizio del prossimo giro.</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message id="dashboardTitle">
        <source>Dashboard</source>
        <translation>Cruscotto</translation>
    </message>
    <message id="dashboardSettings">
        <source>Dashboard Settings</source>
        <translation>Impostazioni cruscotto</translation>
    </message>
    <message id="dashboardStyle">
        <source>Dashboard Style</source>
        <translation>Stile cruscotto</translation>
    </message>
    <message id="referenceLap">
        <source>Reference Lap</source>
        <translation>Giro di riferimento</translation>
    </message>
    <message id="referenceLapSettings">
        <source>Reference Lap Settings</source>
        <translation>Impostazioni giro di riferimento</translation>
    </message>
    <message id="dashboardTireStatus">
        <source>Tire Status</source>
        <translation>Stato gomme</translation>
    </message>
    <message id="dashboardPitStopLabel">
        <source>Pit Stop</source>
        <translation>Pit stop</translation>
    </message>
    <message id="dashboardPitStopInThisLap">
        <source>Pit stop in this lap</source>
        <translation>Pit stop in questo giro</translation>
    </message>
    <message id="dashboardTireLife">
        <source>@tireLife Laps</source>
        <translation>@tireLife giri</translation>
    </message>
    <message id="dashboardPitThisLap">
        <source>Pit this lap</source>
        <translation>Box in questo giro</translation>
    </message>
    <message id="dashboardFuelTank">
        <source>Fuel Tank</source>
        <translation>Serbatoio</translation>
    </message>
    <message id="dashboardLaps">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="dashboardLap">
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message id="dashboardActualLap">
        <source>Current Lap</source>
        <translation>Giro attuale</translation>
    </message>
    <message id="dashboardTheoricalBest">
        <source>Theoretical Best</source>
        <translation>Migliore teorico</translation>
    </message>
    <message id="dashboardLastLap">
        <source>Last Lap</source>
        <translation>Ultimo giro</translation>
    </message>
    <message id="dashboardBestLap">
        <source>Best Lap</source>
        <translation>Giro migliore</translation>
    </message>
    <message id="dashboardSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="dashboardPosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="referenceLapTitle">
        <source>Reference Lap</source>
        <translation>Giro di riferimento</translation>
    </message>
    <message id="referenceLapBestLap">
        <source>Best Lap</source>
        <translation>Giro migliore</translation>
    </message>
    <message id="referenceLapLastLap">
        <source>Last Lap</source>
        <translation>Ultimo giro</translation>
    </message>
    <message id="referenceLapHelpText">
        <source>The live delta compares your current lap with this reference lap</source>
        <translation>Il delta live confronta il giro attuale con questo giro di riferimento</translation>
    </message>
    <message id="shiftLightsSettingsTitle">
        <source>Customize RPM Indicator</source>
        <translation>Personalizza indicatore giri motore</translation>
    </message>
    <message id="shiftLightsSettingsManualTitle">
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message id="shiftLightsSettingsManualSubtitle">
        <source>Set the shift points of your car yourself</source>
        <translation>Imposta tu i punti di cambiata della tua auto</translation>
    </message>
    <message id="shiftLightsSettingsHeader">
        <source>Shift Lights</source>
        <translation>Luci di cambiata</translation>
    </message>
    <message id="shiftLightsSettingsRedline">
        <source>Redline</source>
        <translation>Zona rossa</translation>
    </message>
    <message id="shiftLightsSettingsShiftLights">
        <source>Shift Lights</source>
        <translation>Luci di cambiata</translation>
    </message>
    <message id="shiftLightsSettingsShiftLightsImage">
        <source>Optimal Shift (@value%)</source>
        <translation>Cambiata ottimale (@value%)</translation>
    </message>
    <message id="shiftLightsSettingsRedlineImage">
        <source>Redline (@value%)</source>
        <translation>Zona rossa (@value%)</translation>
    </message>
    <message id="dashboardPitStop">
        <source>Pit Stop</source>
        <translation>Pit stop</translation>
    </message>
    <message id="shiftLightsSettingsAutomatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="shiftLightsSettingsActiveProfile">
        <source>Active Profile</source>
        <translation>Profilo attivo</translation>
    </message>
    <message id="shiftLightsSettingsProfiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="shiftLightsSettingsDelete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message id="mainOverlayExitCustomization">
        <source>Exit Customization</source>
        <translation>Esci dalla personalizzazione</translation>
    </message>
    <message id="mainOverlayExitCustomizationNote">
        <source>ALT + TAB to Move between Apps</source>
        <translation>ALT + TAB per passare da un'app all'altra</translation>
    </message>
    <message id="mainOverlayRacePosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="mainOverlayTireLife">
        <source>Tire Life</source>
        <translation>Vita gomme</translation>
    </message>
    <message id="mainOverlayPitIn">
        <source>Pit In</source>
        <translation>Box tra</translation>
    </message>
    <message id="mainOverlayNoStop">
        <source>No Stop</source>
        <translation>Nessuna sosta</translation>
    </message>
    <message id="mainOverlayPitInThisLap">
        <source>This Lap</source>
        <translation>Questo giro</translation>
    </message>
    <message id="mainOverlayNextTire">
        <source>Next Tire</source>
        <translation>Gomma successiva</translation>
    </message>
    <message id="mainOverlayCalculating">
        <source>Calculating...</source>
        <translation>Calcolo...</translation>
    </message>
    <message id="mainOverlayNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="mainOverlayPitstopTime">
        <source>Pitstop
Time</source>
        <translation>Tempo
sosta</translation>
    </message>
    <message id="mainOverlayCurrentTire">
        <source>Current Tire</source>
        <translation>Gomma attuale</translation>
    </message>
    <message id="mainOverlayTotalLaps">
        <source>Total Laps</source>
        <translation>Giri totali</translation>
    </message>
    <message id="mainOverlayLaps">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="mainOverlayOptimal">
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message id="mainOverlayAvgLap">
        <source>Avg Lap</source>
        <translation>Giro medio</translation>
    </message>
    <message id="mainOverlayLapTitle">
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message id="mainOverlayFullLapTitle">
        <source>@lapNumber of @totalLaps</source>
        <translation>@lapNumber di @totalLaps</translation>
    </message>
    <message id="mainOverlayCurrentLapTime">
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message id="mainOverlayFinalLap">
        <source>Final Lap</source>
        <translation>Ultimo giro</translation>
    </message>
    <message id="mainOverlayPitInThisLap2">
        <source>Pit in this Lap</source>
        <translation>Box in questo giro</translation>
    </message>
    <message id="mainOverlayInputsHelpText">
        <source>Use ←↑↓→ or D-Pad to select Current Tire and Total Laps</source>
        <translation>Usa ←↑↓→ o la croce direzionale per scegliere la gomma attuale e i giri totali</translation>
    </message>
    <message id="mainOverlayCurrentStrategy">
        <source>Current Strategy</source>
        <translation>Strategia attuale</translation>
    </message>
    <message id="mainOverlayCalculating2">
        <source>Calculating...</source>
        <translation>Calcolo...</translation>
    </message>
    <message id="mainOverlayStrategyEnd">
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="mainOverlayPitLap">
        <source>Lap
@lap</source>
        <translation>Giro
@lap</translation>
    </message>
    <message id="mainOverlayRefuel">
        <source>Refuel</source>
        <translation>Rifornimento</translation>
    </message>
    <message id="mainOverlayDamageTitle">
        <source>Damage</source>
        <translation>Danni</translation>
    </message>
    <message id="mainOverlayEngineDamage">
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message id="mainOverlayNoDamage">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="overlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Preferenze overlay</translation>
    </message>
    <message id="overlayMenuTitle1">
        <source>Tires</source>
        <translation>Gomme</translation>
    </message>
    <message id="overlayMenuTitle2">
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message id="overlayMenuTitle3">
        <source>Timing</source>
        <translation>Tempi</translation>
    </message>
    <message id="overlayMenuTitleHint">
        <source>@title (Press R3)</source>
        <translation>@title (premi R3)</translation>
    </message>
    <message id="overlayBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Giro migliore assoluto</translation>
    </message>
    <message id="overlayFastestStint">
        <source>Fastest lap of the stint</source>
        <translation>Giro più veloce dello stint</translation>
    </message>
    <message id="overlayPositionsGained">
        <source>Positions Gained</source>
        <translation>Posizioni guadagnate</translation>
    </message>
    <message id="overlayAvgTireWear">
        <source>@percent% / Lap</source>
        <translation>@percent% / giro</translation>
    </message>
    <message id="overlayTireLife">
        <source>@tireLife Laps left</source>
        <translation>@tireLife giri rimanenti</translation>
    </message>
    <message id="overlayGenerateStrategyHint">
        <source>Set total laps and starting tire to generate a strategy</source>
        <translation>Imposta giri totali e gomma di partenza per generare una strategia</translation>
    </message>
    <message id="overlayGenerateStrategyHint2">
        <source>Rivals mode detected - Strategy not available</source>
        <translation>Modalità Rivali rilevata - strategia non disponibile</translation>
    </message>
    <message id="overlayPredictedPitstop">
        <source>Predicted Pitstop</source>
        <translation>Sosta prevista</translation>
    </message>
    <message id="overlayFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Carburante per giro</translation>
    </message>
    <message id="overlayBestLap">
        <source>Best Lap</source>
        <translation>Giro migliore</translation>
    </message>
    <message id="overlayRestoreButton">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>Custom dashboard editor</name>
    <message id="newLayout">
        <source>New Layout</source>
        <translation>Nuovo layout</translation>
    </message>
    <message id="layoutNameHint">
        <source>Enter a layout name</source>
        <translation>Inserisci un nome per il layout</translation>
    </message>
    <message id="customDashboards">
        <source>Custom Dashboards</source>
        <translation>Cruscotti personalizzati</translation>
    </message>
    <message id="editorCustomDashboard">
        <source>Custom Dashboard</source>
        <translation>Cruscotto personalizzato</translation>
    </message>
    <message id="editorPreview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="editorSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="editorRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="editorDuplicate">
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message id="editorClearAll">
        <source>Clear All</source>
        <translation>Svuota tutto</translation>
    </message>
    <message id="editorTabGrid">
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message id="editorTabMetrics">
        <source>Metrics</source>
        <translation>Valori</translation>
    </message>
    <message id="editorAddMetric">
        <source>Add Metric</source>
        <translation>Aggiungi valore</translation>
    </message>
    <message id="editorSearchMetrics">
        <source>Search metrics...</source>
        <translation>Cerca valori...</translation>
    </message>
    <message id="editorNoMetricsFound">
        <source>No metrics found</source>
        <translation>Nessun valore trovato</translation>
    </message>
    <message id="editorAdd">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="editorInstructionsDesktop">
        <source>Tap a metric to add it, or drag it onto the grid. Long-press a widget to move it.</source>
        <translation>Tocca un valore per aggiungerlo o trascinalo sulla griglia. Tieni premuto un widget per spostarlo.</translation>
    </message>
    <message id="editorInstructionsMobile">
        <source>Tap widgets to select. Use + button to add metrics.</source>
        <translation>Tocca i widget per selezionarli. Usa il pulsante + per aggiungere valori.</translation>
    </message>
    <message id="editorSelectWidget">
        <source>Select a widget</source>
        <translation>Seleziona un widget</translation>
    </message>
    <message id="editorWidgets">
        <source>widgets</source>
        <translation>widget</translation>
    </message>
    <message id="editorWidget">
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message id="editorSize">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="editorStyle">
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message id="editorDeleteWidget">
        <source>Delete Widget</source>
        <translation>Elimina widget</translation>
    </message>
    <message id="editorModeColors">
        <source>Mode: Colors</source>
        <translation>Modalità: colori</translation>
    </message>
    <message id="editorModeTimes">
        <source>Mode: Times</source>
        <translation>Modalità: tempi</translation>
    </message>
    <message id="editorNoSpaceAvailable">
        <source>No space available for widget</source>
        <translation>Non c'è spazio per il widget</translation>
    </message>
    <message id="editorLayoutSaved">
        <source>Layout saved</source>
        <translation>Layout salvato</translation>
    </message>
    <message id="editorLayoutDuplicated">
        <source>Layout duplicated</source>
        <translation>Layout duplicato</translation>
    </message>
    <message id="editorRenameLayout">
        <source>Rename Layout</source>
        <translation>Rinomina layout</translation>
    </message>
    <message id="editorLayoutName">
        <source>Layout name</source>
        <translation>Nome del layout</translation>
    </message>
    <message id="editorClearLayout">
        <source>Clear Layout?</source>
        <translation>Svuotare il layout?</translation>
    </message>
    <message id="editorClearLayoutMessage">
        <source>This will remove all widgets from the layout.</source>
        <translation>Tutti i widget verranno rimossi dal layout.</translation>
    </message>
    <message id="editorCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="editorClear">
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message id="newLayoutName">
        <source>My Layout</source>
        <translation>Il mio layout</translation>
    </message>
</context>
<context>
    <name>Widget types</name>
    <message id="widgetTypeValue">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="widgetTypeLarge">
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message id="widgetTypeBar">
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message id="widgetTypeGauge">
        <source>Gauge</source>
        <translation>Quadrante</translation>
    </message>
    <message id="widgetTypeGraph">
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message id="widgetTypeDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="widgetTypeInputs">
        <source>Inputs</source>
        <translation>Comandi</translation>
    </message>
    <message id="widgetTypeFourCorner">
        <source>Four Corner</source>
        <translation>Quattro angoli</translation>
    </message>
    <message id="widgetTypeLapTime">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="widgetTypeSectors">
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message id="widgetTypeRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Indicatore giri motore</translation>
    </message>
    <message id="widgetTypeRpmLeds">
        <source>RPM LEDs</source>
        <translation>LED giri motore</translation>
    </message>
    <message id="widgetTypeRpmModern">
        <source>RPM Modern</source>
        <translation>Giri motore moderno</translation>
    </message>
    <message id="widgetTypeStrategy">
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message id="widgetTypePositionsGained">
        <source>Positions +/-</source>
        <translation>Posizioni +/-</translation>
    </message>
</context>
<context>
    <name>Metric categories</name>
    <message id="metricCategorySpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="metricCategoryEngine">
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message id="metricCategoryTiming">
        <source>Timing</source>
        <translation>Tempi</translation>
    </message>
    <message id="metricCategoryRace">
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message id="metricCategoryFuel">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="metricCategoryInputs">
        <source>Inputs</source>
        <translation>Comandi</translation>
    </message>
    <message id="metricCategoryTires">
        <source>Tires</source>
        <translation>Gomme</translation>
    </message>
    <message id="metricCategorySuspension">
        <source>Suspension</source>
        <translation>Sospensioni</translation>
    </message>
    <message id="metricCategoryPhysics">
        <source>Physics</source>
        <translation>Fisica</translation>
    </message>
</context>
<context>
    <name>Metric types</name>
    <message id="metricTypeSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="metricTypeRpm">
        <source>RPM</source>
        <translation>Giri motore</translation>
    </message>
    <message id="metricTypeGear">
        <source>Gear</source>
        <translation>Marcia</translation>
    </message>
    <message id="metricTypeThrottle">
        <source>Throttle</source>
        <translation>Acceleratore</translation>
    </message>
    <message id="metricTypeBrake">
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message id="metricTypeSteering">
        <source>Steering</source>
        <translation>Sterzo</translation>
    </message>
    <message id="metricTypeLapTime">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="metricTypeDeltaTime">
        <source>Delta Time</source>
        <translation>Tempo delta</translation>
    </message>
    <message id="metricTypePosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="metricTypeFuelLevel">
        <source>Fuel Level</source>
        <translation>Livello carburante</translation>
    </message>
    <message id="metricTypeFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Carburante per giro</translation>
    </message>
    <message id="metricTypeTireTemperature">
        <source>Tire Temperature</source>
        <translation>Temperatura gomme</translation>
    </message>
    <message id="metricTypeTirePressure">
        <source>Tire Pressure</source>
        <translation>Pressione gomme</translation>
    </message>
    <message id="metricTypeTireWear">
        <source>Tire Wear</source>
        <translation>Usura gomme</translation>
    </message>
    <message id="metricTypeEngineTemperature">
        <source>Engine Temperature</source>
        <translation>Temperatura motore</translation>
    </message>
    <message id="metricTypeBrakeTemperature">
        <source>Brake Temperature</source>
        <translation>Temperatura freni</translation>
    </message>
    <message id="metricTypeDownforce">
        <source>Downforce</source>
        <translation>Carico aerodinamico</translation>
    </message>
    <message id="metricTypeDrs">
        <source>DRS</source>
        <translation>DRS</translation>
    </message>
    <message id="metricTypeErsMode">
        <source>ERS Mode</source>
        <translation>Modalità ERS</translation>
    </message>
    <message id="metricTypeErsStore">
        <source>ERS Store</source>
        <translation>Batteria ERS</translation>
    </message>
    <message id="metricTypeDamage">
        <source>Damage</source>
        <translation>Danni</translation>
    </message>
    <message id="metricTypePenalties">
        <source>Penalties</source>
        <translation>Penalità</translation>
    </message>
    <message id="metricTypeCustom">
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message id="metricSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="metricMaxSpeed">
        <source>Max Speed</source>
        <translation>Velocità max</translation>
    </message>
    <message id="metricRpm">
        <source>RPM</source>
        <translation>Giri motore</translation>
    </message>
    <message id="metricRpmPercent">
        <source>RPM %</source>
        <translation>Giri motore %</translation>
    </message>
    <message id="metricGear">
        <source>Gear</source>
        <translation>Marcia</translation>
    </message>
    <message id="metricPower">
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message id="metricTorque">
        <source>Torque</source>
        <translation>Coppia</translation>
    </message>
    <message id="metricBoost">
        <source>Boost</source>
        <translation>Pressione turbo</translation>
    </message>
    <message id="metricCurrentLap">
        <source>Current Lap</source>
        <translation>Giro attuale</translation>
    </message>
    <message id="metricLastLap">
        <source>Last Lap</source>
        <translation>Ultimo giro</translation>
    </message>
    <message id="metricBestLap">
        <source>Best Lap</source>
        <translation>Giro migliore</translation>
    </message>
    <message id="metricTheoreticalBest">
        <source>Theoretical Best</source>
        <translation>Migliore teorico</translation>
    </message>
    <message id="metricDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="metricSector1">
        <source>Sector 1</source>
        <translation>Settore 1</translation>
    </message>
    <message id="metricSector2">
        <source>Sector 2</source>
        <translation>Settore 2</translation>
    </message>
    <message id="metricSector3">
        <source>Sector 3</source>
        <translation>Settore 3</translation>
    </message>
    <message id="metricPosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="metricLapNumber">
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message id="metricRaceTime">
        <source>Race Time</source>
        <translation>Tempo di gara</translation>
    </message>
    <message id="metricDistance">
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message id="metricLapProgress">
        <source>Lap Progress</source>
        <translation>Avanzamento giro</translation>
    </message>
    <message id="metricFuelLevel">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="metricFuelPercent">
        <source>Fuel %</source>
        <translation>Carburante %</translation>
    </message>
    <message id="metricFuelPerLap">
        <source>Fuel/Lap</source>
        <translation>Carburante/giro</translation>
    </message>
    <message id="metricFuelLapsRemaining">
        <source>Fuel Laps</source>
        <translation>Giri di carburante</translation>
    </message>
    <message id="metricThrottle">
        <source>Throttle</source>
        <translation>Acceleratore</translation>
    </message>
    <message id="metricBrake">
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message id="metricClutch">
        <source>Clutch</source>
        <translation>Frizione</translation>
    </message>
    <message id="metricHandbrake">
        <source>Handbrake</source>
        <translation>Freno a mano</translation>
    </message>
    <message id="metricSteering">
        <source>Steering</source>
        <translation>Sterzo</translation>
    </message>
    <message id="metricTireTempFL">
        <source>Tire Temp FL</source>
        <translation>Temp. gomma AS</translation>
    </message>
    <message id="metricTireTempFR">
        <source>Tire Temp FR</source>
        <translation>Temp. gomma AD</translation>
    </message>
    <message id="metricTireTempRL">
        <source>Tire Temp RL</source>
        <translation>Temp. gomma PS</translation>
    </message>
    <message id="metricTireTempRR">
        <source>Tire Temp RR</source>
        <translation>Temp. gomma PD</translation>
    </message>
    <message id="metricTireTempFront">
        <source>Tire Temp Front</source>
        <translation>Temp. gomme ant.</translation>
    </message>
    <message id="metricTireTempRear">
        <source>Tire Temp Rear</source>
        <translation>Temp. gomme post.</translation>
    </message>
    <message id="metricTireWearFL">
        <source>Tire Wear FL</source>
        <translation>Usura AS</translation>
    </message>
    <message id="metricTireWearFR">
        <source>Tire Wear FR</source>
        <translation>Usura AD</translation>
    </message>
    <message id="metricTireWearRL">
        <source>Tire Wear RL</source>
        <translation>Usura PS</translation>
    </message>
    <message id="metricTireWearRR">
        <source>Tire Wear RR</source>
        <translation>Usura PD</translation>
    </message>
    <message id="metricSlipRatioFL">
        <source>Slip Ratio FL</source>
        <translation>Slittamento AS</translation>
    </message>
    <message id="metricSlipRatioFR">
        <source>Slip Ratio FR</source>
        <translation>Slittamento AD</translation>
    </message>
    <message id="metricSlipRatioRL">
        <source>Slip Ratio RL</source>
        <translation>Slittamento PS</translation>
    </message>
    <message id="metricSlipRatioRR">
        <source>Slip Ratio RR</source>
        <translation>Slittamento PD</translation>
    </message>
    <message id="metricSlipAngleFL">
        <source>Slip Angle FL</source>
        <translation>Angolo di deriva AS</translation>
    </message>
    <message id="metricSlipAngleFR">
        <source>Slip Angle FR</source>
        <translation>Angolo di deriva AD</translation>
    </message>
    <message id="metricSlipAngleRL">
        <source>Slip Angle RL</source>
        <translation>Angolo di deriva PS</translation>
    </message>
    <message id="metricSlipAngleRR">
        <source>Slip Angle RR</source>
        <translation>Angolo di deriva PD</translation>
    </message>
    <message id="metricSuspensionTravelFL">
        <source>Susp Travel FL</source>
        <translation>Escursione sosp. AS</translation>
    </message>
    <message id="metricSuspensionTravelFR">
        <source>Susp Travel FR</source>
        <translation>Escursione sosp. AD</translation>
    </message>
    <message id="metricSuspensionTravelRL">
        <source>Susp Travel RL</source>
        <translation>Escursione sosp. PS</translation>
    </message>
    <message id="metricSuspensionTravelRR">
        <source>Susp Travel RR</source>
        <translation>Escursione sosp. PD</translation>
    </message>
    <message id="metricAccelerationX">
        <source>G-Force Lateral</source>
        <translation>Forza G laterale</translation>
    </message>
    <message id="metricAccelerationY">
        <source>G-Force Longitudinal</source>
        <translation>Forza G longitudinale</translation>
    </message>
    <message id="metricAccelerationZ">
        <source>G-Force Vertical</source>
        <translation>Forza G verticale</translation>
    </message>
    <message id="metricYaw">
        <source>Yaw</source>
        <translation>Imbardata</translation>
    </message>
    <message id="metricPitch">
        <source>Pitch</source>
        <translation>Beccheggio</translation>
    </message>
    <message id="metricRoll">
        <source>Roll</source>
        <translation>Rollio</translation>
    </message>
    <message id="metricAvgLap">
        <source>Avg Lap</source>
        <translation>Giro medio</translation>
    </message>
    <message id="metricStintBest">
        <source>Stint Best</source>
        <translation>Migliore dello stint</translation>
    </message>
    <message id="metricBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Giro migliore assoluto</translation>
    </message>
    <message id="metricPositionsGained">
        <source>Positions Gained</source>
        <translation>Posizioni guadagnate</translation>
    </message>
    <message id="metricStartPosition">
        <source>Start Position</source>
        <translation>Posizione di partenza</translation>
    </message>
    <message id="metricRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Indicatore giri motore</translation>
    </message>
    <message id="metricStrategy">
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
</context>
<context>
    <name>Sessions list, filters and session editing</name>
    <message id="classE">
        <source>Class E</source>
        <translation>Classe E</translation>
    </message>
    <message id="classD">
        <source>Class D</source>
        <translation>Classe D</translation>
    </message>
    <message id="classC">
        <source>Class C</source>
        <translation>Classe C</translation>
    </message>
    <message id="classB">
        <source>Class B</source>
        <translation>Classe B</translation>
    </message>
    <message id="classA">
        <source>Class A</source>
        <translation>Classe A</translation>
    </message>
    <message id="classS">
        <source>Class S</source>
        <translation>Classe S</translation>
    </message>
    <message id="classR">
        <source>Class R</source>
        <translation>Classe R</translation>
    </message>
    <message id="classP">
        <source>Class P</source>
        <translation>Classe P</translation>
    </message>
    <message id="classX">
        <source>Class X</source>
        <translation>Classe X</translation>
    </message>
    <message id="selectSessionTypeTitle">
        <source>Select session type</source>
        <translation>Scegli il tipo di sessione</translation>
    </message>
    <message id="selectSessionTypeRace">
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message id="selectSessionTypeQualy">
        <source>Qualifying</source>
        <translation>Qualifiche</translation>
    </message>
    <message id="selectSessionTypeSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="selectSessionTypePractice">
        <source>Practice</source>
        <translation>Prove libere</translation>
    </message>
    <message id="selectSessionTypeTimeTrial">
        <source>Time Trial</source>
        <translation>Prova a tempo</translation>
    </message>
    <message id="selectSessionTypeAiRace">
        <source>AI Race</source>
        <translation>Gara IA</translation>
    </message>
    <message id="sessionsMenuTitle">
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingTitle">
        <source>Session is recording</source>
        <translation>Sessione in registrazione</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingMessage">
        <source>The session being recorded cannot be deleted. Stop the recording first.</source>
        <translation>Non è possibile eliminare la sessione in registrazione. Interrompi prima la registrazione.</translation>
    </message>
    <message id="sessionsMenuNoRaces">
        <source>No sessions yet</source>
        <translation>Ancora nessuna sessione</translation>
    </message>
    <message id="sessionsMenuNoRacesSubtitle">
        <source>Record a session and it will appear here</source>
        <translation>Registra una sessione e comparirà qui</translation>
    </message>
    <message id="sessionsMenuSearch">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="sessionsMenuDeleteTitle">
        <source>Delete this session?</source>
        <translation>Eliminare questa sessione?</translation>
    </message>
    <message id="sessionsMenuCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="sessionsMenuDelete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="editSessionNoteTitle">
        <source>Session Notes</source>
        <translation>Note della sessione</translation>
    </message>
    <message id="editSessionNotePlaceholder">
        <source>Write your notes about this session...</source>
        <translation>Scrivi le tue note su questa sessione...</translation>
    </message>
    <message id="editSessionNoteSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="editSessionNoteClear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="editSessionNoteClearCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="editSessionNoteClearConfirm">
        <source>Clear notes</source>
        <translation>Cancella note</translation>
    </message>
    <message id="selectSessionTypeTitleEditing">
        <source>Change session type</source>
        <translation>Cambia tipo di sessione</translation>
    </message>
    <message id="chooseFiltersTitle">
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message id="pickDateFilterTitle">
        <source>Date range</source>
        <translation>Periodo</translation>
    </message>
    <message id="pickDateFilterall">
        <source>All time</source>
        <translation>Sempre</translation>
    </message>
    <message id="pickDateFilterlast7days">
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message id="pickDateFilternull">
        <source>Last 90 days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message id="pickDateFilterlast30days">
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message id="pickDateFilterlast90days">
        <source>Last 90 days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message id="pickDateFilterlast180days">
        <source>Last 180 days</source>
        <translation>Ultimi 180 giorni</translation>
    </message>
    <message id="pickDateFilterlast365days">
        <source>Last 365 days</source>
        <translation>Ultimi 365 giorni</translation>
    </message>
    <message id="chooseTracksFilterTitle">
        <source>Select tracks</source>
        <translation>Scegli circuiti</translation>
    </message>
    <message id="chooseGameFilterTitle">
        <source>Select games</source>
        <translation>Scegli giochi</translation>
    </message>
    <message id="ChooseClassFilterTitle">
        <source>Select classes</source>
        <translation>Scegli classi</translation>
    </message>
    <message id="ChooseClassFilterClass">
        <source>Class @type</source>
        <translation>Classe @type</translation>
    </message>
    <message id="selectLapTypeTitle">
        <source>Select lap type</source>
        <translation>Scegli il tipo di giro</translation>
    </message>
    <message id="selectLapTypeNone">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="sessionFiltersTagsTitle">
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message id="sessionFiltersTagsSelected">
        <source>1 Tag</source>
        <translation>1 etichetta</translation>
    </message>
    <message id="sessionFiltersTagsSelectedPlural">
        <source>@qty Tags</source>
        <translation>@qty etichette</translation>
    </message>
    <message id="sessionFiltersTracksTitle">
        <source>Tracks</source>
        <translation>Circuiti</translation>
    </message>
    <message id="sessionFiltersTracksSelected">
        <source>1 Track</source>
        <translation>1 circuito</translation>
    </message>
    <message id="sessionFiltersTracksSelectedPlural">
        <source>@qty Tracks</source>
        <translation>@qty circuiti</translation>
    </message>
    <message id="sessionFiltersGamesTitle">
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message id="sessionFiltersGamesSelected">
        <source>1 Game</source>
        <translation>1 gioco</translation>
    </message>
    <message id="sessionFiltersGamesSelectedPlural">
        <source>@qty Games</source>
        <translation>@qty giochi</translation>
    </message>
    <message id="sessionFiltersClassTitle">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="sessionFiltersClassSelected">
        <source>1 Class</source>
        <translation>1 classe</translation>
    </message>
    <message id="sessionFiltersClassSelectedPlural">
        <source>@qty Classes</source>
        <translation>@qty classi</translation>
    </message>
    <message id="sessionFiltersDivisionTitle">
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message id="sessionFiltersDivisionSelected">
        <source>1 Division</source>
        <translation>1 divisione</translation>
    </message>
    <message id="sessionFiltersDivisionSelectedPlural">
        <source>@qty Divisions</source>
        <translation>@qty divisioni</translation>
    </message>
    <message id="ChooseDivisionFilterTitle">
        <source>Select divisions</source>
        <translation>Scegli divisioni</translation>
    </message>
    <message id="mergeSessionsFeature">
        <source>Merge sessions</source>
        <translation>Unisci sessioni</translation>
    </message>
    <message id="mergeSessionsTitle">
        <source>Merge Sessions</source>
        <translation>Unisci sessioni</translation>
    </message>
    <message id="mergeSessionsDescription">
        <source>Whe you merge, all the laps in @session2 will move to @session1, and @session2 will be deleted</source>
        <translation>Unendo le sessioni, tutti i giri di @session2 passeranno in @session1 e @session2 verrà eliminata</translation>
    </message>
    <message id="mergeSessionsButton">
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message id="mergeSessionsBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="splitSessionsFeature">
        <source>Split session</source>
        <translation>Dividi sessione</translation>
    </message>
    <message id="splitSessionsInstructions">
        <source>Choose the range of laps that will move to a new session</source>
        <translation>Scegli l'intervallo di giri da spostare in una nuova sessione</translation>
    </message>
    <message id="splitSessionsRangeLabel">
        <source>Laps @start-@end (@count laps)</source>
        <translation>Giri @start-@end (@count giri)</translation>
    </message>
    <message id="splitSessionsConfirm">
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message id="splitSessionsErrorTitle">
        <source>Cannot split the session</source>
        <translation>Impossibile dividere la sessione</translation>
    </message>
    <message id="splitSessionsErrorRange">
        <source>Choose a range that leaves at least one lap in each session</source>
        <translation>Scegli un intervallo che lasci almeno un giro in ogni sessione</translation>
    </message>
    <message id="splitSessionsErrorRecording">
        <source>The session being recorded cannot be split. Stop the recording first.</source>
        <translation>La sessione in registrazione non può essere divisa. Interrompi prima la registrazione.</translation>
    </message>
    <message id="mergeSessionsErrorTitle">
        <source>Cannot merge</source>
        <translation>Impossibile unire</translation>
    </message>
    <message id="mergeSessionsErrorRecording">
        <source>The session being recorded cannot be merged. Stop the recording first.</source>
        <translation>La sessione in registrazione non può essere unita. Interrompi prima la registrazione.</translation>
    </message>
    <message id="mergeSessionsErrorUnavailable">
        <source>The sessions cannot be changed right now. Try again in a moment.</source>
        <translation>Al momento le sessioni non possono essere modificate. Riprova tra poco.</translation>
    </message>
    <message id="mergeSessionsErrorSameSession">
        <source>A session cannot be merged with itself.</source>
        <translation>Una sessione non può essere unita a se stessa.</translation>
    </message>
    <message id="mergeSessionsErrorRestricted">
        <source>Sessions shared by another user cannot be merged.</source>
        <translation>Le sessioni condivise da un altro utente non possono essere unite.</translation>
    </message>
    <message id="mergeSessionsErrorOtherGame">
        <source>Only sessions of the same game can be merged.</source>
        <translation>Si possono unire solo sessioni dello stesso gioco.</translation>
    </message>
    <message id="mergeSessionsErrorNoLaps">
        <source>This session has no laps to continue from.</source>
        <translation>Questa sessione non ha giri da cui continuare.</translation>
    </message>
    <message id="updateSessionPositionsTitle">
        <source>Update Positions</source>
        <translation>Aggiorna posizioni</translation>
    </message>
    <message id="updateSessionPositionsStart">
        <source>Start position</source>
        <translation>Posizione di partenza</translation>
    </message>
    <message id="updateSessionPositionsFinished">
        <source>Finishing position</source>
        <translation>Posizione di arrivo</translation>
    </message>
    <message id="updateSessionPositionsSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="selectTrackTitle">
        <source>Select a track</source>
        <translation>Scegli un circuito</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterTitle">
        <source>No sessions found</source>
        <translation>Nessuna sessione trovata</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterMsg">
        <source>No sessions saved in the last @days days</source>
        <translation>Nessuna sessione salvata negli ultimi @days giorni</translation>
    </message>
    <message id="selectAutoStopRecordingTimeTitle">
        <source>Select an option</source>
        <translation>Scegli un'opzione</translation>
    </message>
    <message id="sessionsMenuDeleteTooltip">
        <source>Delete sessions</source>
        <translation>Elimina sessioni</translation>
    </message>
    <message id="sessionsMenuSessionsDeleted">
        <source>Sessions deleted</source>
        <translation>Sessioni eliminate</translation>
    </message>
    <message id="sessionsMenuSessionsDeletedSub">
        <source>@count sessions successfully deleted</source>
        <translation>@count sessioni eliminate</translation>
    </message>
    <message id="menuImportHxb">
        <source>Import HXB</source>
        <translation>Importa HXB</translation>
    </message>
    <message id="menuExportHxb">
        <source>Export HXB</source>
        <translation>Esporta HXB</translation>
    </message>
    <message id="menuExportLap">
        <source>Export Lap</source>
        <translation>Esporta giro</translation>
    </message>
    <message id="menuExportExcel">
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message id="sessionFilterPmrCars">
        <source>PMR Cars</source>
        <translation>Auto PMR</translation>
    </message>
    <message id="sessionFilterPmrCarsCount">
        <source>PMR Cars (@count)</source>
        <translation>Auto PMR (@count)</translation>
    </message>
    <message id="sessionFilterPmrClasses">
        <source>PMR Classes</source>
        <translation>Classi PMR</translation>
    </message>
    <message id="sessionFilterPmrClassesCount">
        <source>PMR Classes (@count)</source>
        <translation>Classi PMR (@count)</translation>
    </message>
    <message id="choosePmrCarsTitle">
        <source>Select PMR cars</source>
        <translation>Scegli auto PMR</translation>
    </message>
    <message id="choosePmrClassesTitle">
        <source>Select PMR classes</source>
        <translation>Scegli classi PMR</translation>
    </message>
    <message id="csvExportSelectFolderDialog">
        <source>Select folder to export Excel</source>
        <translation>Scegli la cartella per l'esportazione in Excel</translation>
    </message>
    <message id="csvExportUnableGenerateXlsx">
        <source>Unable to generate XLSX file</source>
        <translation>Impossibile generare il file XLSX</translation>
    </message>
    <message id="csvExportFailed">
        <source>Failed to export: @error</source>
        <translation>Esportazione non riuscita: @error</translation>
    </message>
    <message id="hxbExportSelectFolderDialog">
        <source>Select folder to export HXB</source>
        <translation>Scegli la cartella per l'esportazione HXB</translation>
    </message>
</context>
<context>
    <name>Session insights</name>
    <message id="sessionInsightsTitle">
        <source>Session Analysis</source>
        <translation>Analisi della sessione</translation>
    </message>
    <message id="sessionInsightsScreenshotFailed">
        <source>The picture could not be saved</source>
        <translation>Impossibile salvare l'immagine</translation>
    </message>
    <message id="sessionInsightsRacePace">
        <source>Race Pace</source>
        <translation>Passo gara</translation>
    </message>
    <message id="sessionInsightsLeftTitle">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="sessionInsightsBottomTitle">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="sessionInsightsPosition">
        <source>Final Position</source>
        <translation>Posizione finale</translation>
    </message>
    <message id="sessionInsightsPositionSubtitle">
        <source>Final race position</source>
        <translation>Posizione finale in gara</translation>
    </message>
    <message id="sessionInsightsLaps">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="sessionInsightsLapsSubtitle">
        <source>Race laps</source>
        <translation>Giri di gara</translation>
    </message>
    <message id="sessionInsightsAverageLap">
        <source>Average Lap</source>
        <translation>Giro medio</translation>
    </message>
    <message id="sessionInsightsAverageSpeed">
        <source>Average speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="sessionInsightsBestLap">
        <source>Best Lap</source>
        <translation>Giro migliore</translation>
    </message>
    <message id="sessionInsightsWorstLap">
        <source>Worst Lap</source>
        <translation>Giro peggiore</translation>
    </message>
    <message id="sessionInsightsBestTheoreticalLap">
        <source>Best theoretical lap</source>
        <translation>Miglior giro teorico</translation>
    </message>
    <message id="sessionInsightsBestSectors">
        <source>Best sectors</source>
        <translation>Settori migliori</translation>
    </message>
    <message id="sessionInsightsFuel">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="sessionInsightsFuelSubtitle">
        <source>Average fuel consumption per lap</source>
        <translation>Consumo medio di carburante per giro</translation>
    </message>
    <message id="sessionInsightsBrake">
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message id="sessionInsightsBrakeSubtitle">
        <source>Percentage of the race using the brake</source>
        <translation>Percentuale della gara in frenata</translation>
    </message>
    <message id="sessionInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Pieno gas</translation>
    </message>
    <message id="sessionInsightsThrottleSubtitle">
        <source>Percentage of
the race</source>
        <translation>Percentuale
della gara</translation>
    </message>
    <message id="sessionInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Usura gomme</translation>
    </message>
    <message id="sessionInsightsTireWearSub">
        <source>Average tire wear per lap</source>
        <translation>Usura media delle gomme per giro</translation>
    </message>
    <message id="sessionInsightsDistance">
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message id="sessionInsightsDistanceSubtitle">
        <source>Distance traveled in this race</source>
        <translation>Distanza percorsa in questa gara</translation>
    </message>
    <message id="sessionInsightsTableLap">
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message id="sessionInsightsTableLapTime">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="sessionInsightsTableSector1">
        <source>Sector 1</source>
        <translation>Settore 1</translation>
    </message>
    <message id="sessionInsightsTableSector2">
        <source>Sector 2</source>
        <translation>Settore 2</translation>
    </message>
    <message id="sessionInsightsTableSector3">
        <source>Sector 3</source>
        <translation>Settore 3</translation>
    </message>
    <message id="sessionInsightsTablePosition">
        <source>Race Position</source>
        <translation>Posizione in gara</translation>
    </message>
    <message id="sessionInsightsPositionsHistory">
        <source>Race Positions</source>
        <translation>Posizioni in gara</translation>
    </message>
    <message id="sessionInsightsPeakRPM">
        <source>Peak Engine RPM</source>
        <translation>Giri di potenza massima</translation>
    </message>
    <message id="sessionInsightsPeakRPMSub">
        <source>RPM where the engine hits peak horsepower</source>
        <translation>Regime a cui il motore raggiunge la potenza massima</translation>
    </message>
    <message id="sessionInsightsShiftRPM">
        <source>Avg Shift RPM</source>
        <translation>Giri medi di cambiata</translation>
    </message>
    <message id="sessionInsightsShiftRPMSub">
        <source>Average RPM when shifting gears</source>
        <translation>Regime medio al cambio marcia</translation>
    </message>
    <message id="sessionInsightsTuningRecommendations">
        <source>Tuning Recommendations</source>
        <translation>Consigli di setup</translation>
    </message>
    <message id="SessionInsightsPositionsGraphStart">
        <source>Start</source>
        <translation>Partenza</translation>
    </message>
    <message id="sessionInsightsDuration">
        <source>Session Duration</source>
        <translation>Durata della sessione</translation>
    </message>
    <message id="sessionInsightsTrackTimeLoss">
        <source>Track time loss</source>
        <translation>Tempo perso ai box</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSec">
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSub">
        <source>Estimated track time loss with the pit stop</source>
        <translation>Tempo stimato perso con il pit stop</translation>
    </message>
</context>
<context>
    <name>Laps list and lap menu</name>
    <message id="lapsSubMenuTitle">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="lapsSubMenuRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="lapsSubMenuCategory">
        <source>Lap type</source>
        <translation>Tipo di giro</translation>
    </message>
    <message id="lapsSubMenuNoLapsTitle">
        <source>No laps in this session</source>
        <translation>Nessun giro in questa sessione</translation>
    </message>
    <message id="lapsSubMenuNoLapsSubtitle">
        <source>Completed laps of this session appear here</source>
        <translation>I giri completati di questa sessione compaiono qui</translation>
    </message>
    <message id="lapsSubMenuDeleteTitle">
        <source>Delete this lap?</source>
        <translation>Eliminare questo giro?</translation>
    </message>
    <message id="lapsSubMenuDeleteCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="lapsSubMenuDeleteButton">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="lapsSubMenuLapNumber">
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message id="lapsSubMenuTime">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="lapsSubMenuDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="lapsSubMenuAddSessionNotes">
        <source>Add session notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message id="lapsSubMenuEditSessionNotes">
        <source>Edit session notes</source>
        <translation>Modifica note</translation>
    </message>
    <message id="lapsSubMenuUpdatePositions">
        <source>Update positions</source>
        <translation>Aggiorna posizioni</translation>
    </message>
    <message id="lapsSubMenuAnalyze">
        <source>Analyze Session</source>
        <translation>Analizza sessione</translation>
    </message>
</context>
<context>
    <name>Lap insights</name>
    <message id="lapInsightsTitle">
        <source>Lap @lap</source>
        <translation>Giro @lap</translation>
    </message>
    <message id="lapInsightsTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message id="lapInsightsAccel">
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message id="lapInsightsSteering">
        <source>Steering</source>
        <translation>Sterzo</translation>
    </message>
    <message id="lapInsightsGrip">
        <source>Grip</source>
        <translation>Aderenza</translation>
    </message>
    <message id="lapInsightsLapTime">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="lapInsightsChipBest">
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message id="lapInsightsChipGap">
        <source>Gap</source>
        <translation>Distacco</translation>
    </message>
    <message id="lapInsightsSectorTimes">
        <source>Sector times</source>
        <translation>Tempi dei settori</translation>
    </message>
    <message id="lapInsightsViewCarSetup">
        <source>View car setup</source>
        <translation>Vedi setup dell'auto</translation>
    </message>
    <message id="lapInsightsAnalyzeLap">
        <source>Analyze lap (Dyno)</source>
        <translation>Analizza giro (banco prova)</translation>
    </message>
    <message id="lapInsightsLateralG">
        <source>Lateral g chart</source>
        <translation>Grafico G laterale</translation>
    </message>
    <message id="lapInsightsAvgGrip">
        <source>Avg Grip</source>
        <translation>Aderenza media</translation>
    </message>
    <message id="lapInsightsAvgGripSub">
        <source>Average grip of the tires on this lap</source>
        <translation>Aderenza media delle gomme in questo giro</translation>
    </message>
    <message id="lapInsightsGears">
        <source>Gear changes</source>
        <translation>Cambi marcia</translation>
    </message>
    <message id="lapInsightsGearsSub">
        <source>Gear changes on this lap</source>
        <translation>Cambi marcia in questo giro</translation>
    </message>
    <message id="lapInsightsPosition">
        <source>Race Position</source>
        <translation>Posizione in gara</translation>
    </message>
    <message id="lapInsightsPositionSubtitle">
        <source>Position at the end of
this lap</source>
        <translation>Posizione alla fine
di questo giro</translation>
    </message>
    <message id="lapInsightsAverageSpeed">
        <source>Average Speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="lapInsightsBrake">
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message id="lapInsightsBrakeSubtitle">
        <source>Percentage of the lap using the brake</source>
        <translation>Percentuale del giro in frenata</translation>
    </message>
    <message id="lapInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Pieno gas</translation>
    </message>
    <message id="lapInsightsThrottleSubtitle">
        <source>Percentage of
the lap</source>
        <translation>Percentuale
del giro</translation>
    </message>
    <message id="lapInsightsSessionBest">
        <source>Session Best</source>
        <translation>Migliore della sessione</translation>
    </message>
    <message id="lapInsightsGapToBest">
        <source>Gap to Best</source>
        <translation>Distacco dal migliore</translation>
    </message>
    <message id="lapInsightsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Velocità massima</translation>
    </message>
    <message id="lapInsightsSpeedTrapSubtitle">
        <source>Top speed reached on this lap</source>
        <translation>Velocità massima raggiunta in questo giro</translation>
    </message>
    <message id="lapInsightsCornering">
        <source>Cornering</source>
        <translation>In curva</translation>
    </message>
    <message id="lapInsightsCorneringSubtitle">
        <source>Percentage of the lap spent cornering</source>
        <translation>Percentuale del giro in curva</translation>
    </message>
    <message id="lapInsightsFuel">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="lapInsightsFuelSubtitle">
        <source>Total consumption in this lap</source>
        <translation>Consumo totale in questo giro</translation>
    </message>
    <message id="lapInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Usura gomme</translation>
    </message>
    <message id="lapInsightsNewTire">
        <source>New Tire</source>
        <translation>Gomma nuova</translation>
    </message>
    <message id="lapInsightsTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Temp. media gomme</translation>
    </message>
    <message id="lapInsightsF1Ers">
        <source>ERS Management</source>
        <translation>Gestione ERS</translation>
    </message>
    <message id="lapInsightsF1ErsStore">
        <source>Store</source>
        <translation>Batteria</translation>
    </message>
    <message id="lapInsightsF1ErsDeployed">
        <source>Deployed this lap</source>
        <translation>Erogata in questo giro</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUK">
        <source>Harvested (MGU-K)</source>
        <translation>Recuperata (MGU-K)</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUH">
        <source>Harvested (MGU-H)</source>
        <translation>Recuperata (MGU-H)</translation>
    </message>
    <message id="lapInsightsF1ErsDeployMode">
        <source>Deploy mode</source>
        <translation>Modalità di erogazione</translation>
    </message>
    <message id="lapInsightsF1TyreCompound">
        <source>Tyre Compound</source>
        <translation>Mescola</translation>
    </message>
    <message id="lapInsightsF1TyreActual">
        <source>Actual</source>
        <translation>Effettiva</translation>
    </message>
    <message id="lapInsightsF1TyreVisual">
        <source>Visual</source>
        <translation>Visiva</translation>
    </message>
    <message id="lapInsightsF1TyreAge">
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message id="lapInsightsF1TyreAgeSingle">
        <source>lap</source>
        <translation>giro</translation>
    </message>
    <message id="lapInsightsF1TyreAgePlural">
        <source>laps</source>
        <translation>giri</translation>
    </message>
    <message id="lapInsightsF1Temps">
        <source>Temperatures</source>
        <translation>Temperature</translation>
    </message>
    <message id="lapInsightsF1TempsTyreFront">
        <source>Front tyres</source>
        <translation>Gomme anteriori</translation>
    </message>
    <message id="lapInsightsF1TempsTyreRear">
        <source>Rear tyres</source>
        <translation>Gomme posteriori</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeFront">
        <source>Front brakes</source>
        <translation>Freni anteriori</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeRear">
        <source>Rear brakes</source>
        <translation>Freni posteriori</translation>
    </message>
    <message id="lapInsightsF1TempsBrakePeak">
        <source>Peak brake temp</source>
        <translation>Temp. max freni</translation>
    </message>
    <message id="lapInsightsF1BrakeTempTitle">
        <source>Brake Temp</source>
        <translation>Temp. freni</translation>
    </message>
    <message id="lapInsightsF1Engine">
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message id="lapInsightsAvgEngineTemp">
        <source>Avg engine temp</source>
        <translation>Temp. media motore</translation>
    </message>
    <message id="lapInsightsF1EngineAvgTemp">
        <source>Avg temp</source>
        <translation>Temp. media</translation>
    </message>
    <message id="lapInsightsF1EnginePeakTemp">
        <source>Peak temp</source>
        <translation>Temp. max</translation>
    </message>
    <message id="lapInsightsF1EnginePowerIce">
        <source>ICE power</source>
        <translation>Potenza termica</translation>
    </message>
    <message id="lapInsightsF1EnginePowerMguk">
        <source>MGU-K power</source>
        <translation>Potenza MGU-K</translation>
    </message>
    <message id="lapInsightsF1GForce">
        <source>G-Forces</source>
        <translation>Forze G</translation>
    </message>
    <message id="lapInsightsF1GForceLat">
        <source>Lateral</source>
        <translation>Laterale</translation>
    </message>
    <message id="lapInsightsF1GForceLong">
        <source>Longitudinal</source>
        <translation>Longitudinale</translation>
    </message>
    <message id="lapInsightsF1GForceVert">
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message id="lapInsightsF1GForceAvg">
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message id="lapInsightsF1GForcePeak">
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message id="lapInsightsAvgTirePressure">
        <source>Avg Tire Pressure</source>
        <translation>Pressione media gomme</translation>
    </message>
    <message id="lapInsightsPsiUnit">
        <source>PSI</source>
        <translation>PSI</translation>
    </message>
    <message id="lapInsightsF1ChipTrackTemp">
        <source>Track @temp</source>
        <translation>Pista @temp</translation>
    </message>
    <message id="lapInsightsF1ChipAirTemp">
        <source>Air @temp</source>
        <translation>Aria @temp</translation>
    </message>
    <message id="lapInsightsF1WeatherClear">
        <source>Clear</source>
        <translation>Sereno</translation>
    </message>
    <message id="lapInsightsF1WeatherLightCloud">
        <source>Light Cloud</source>
        <translation>Poco nuvoloso</translation>
    </message>
    <message id="lapInsightsF1WeatherOvercast">
        <source>Overcast</source>
        <translation>Coperto</translation>
    </message>
    <message id="lapInsightsF1WeatherLightRain">
        <source>Light Rain</source>
        <translation>Pioggia leggera</translation>
    </message>
    <message id="lapInsightsF1WeatherHeavyRain">
        <source>Heavy Rain</source>
        <translation>Pioggia forte</translation>
    </message>
    <message id="lapInsightsF1WeatherStorm">
        <source>Storm</source>
        <translation>Temporale</translation>
    </message>
    <message id="lapInsightsF1WeatherCode">
        <source>Weather @code</source>
        <translation>Meteo @code</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDry">
        <source>Dry</source>
        <translation>Asciutta</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDamp">
        <source>Damp</source>
        <translation>Umida</translation>
    </message>
    <message id="lapInsightsF1TrackConditionWet">
        <source>Wet</source>
        <translation>Bagnata</translation>
    </message>
    <message id="lapInsightsF1TrackConditionUnknown">
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message id="lapInsightsF1ErsMode0">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="lapInsightsF1ErsMode1">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="lapInsightsF1ErsMode2">
        <source>Hotlap</source>
        <translation>Giro veloce</translation>
    </message>
    <message id="lapInsightsF1ErsMode3">
        <source>Overtake</source>
        <translation>Sorpasso</translation>
    </message>
    <message id="lapInsightsF1CompoundSoft">
        <source>Soft</source>
        <translation>Morbida</translation>
    </message>
    <message id="lapInsightsF1CompoundMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="lapInsightsF1CompoundHard">
        <source>Hard</source>
        <translation>Dura</translation>
    </message>
    <message id="lapInsightsF1CompoundIntermediate">
        <source>Intermediate</source>
        <translation>Intermedia</translation>
    </message>
    <message id="lapInsightsF1CompoundWet">
        <source>Wet</source>
        <translation>Da bagnato</translation>
    </message>
    <message id="lapInsightsF1CompoundSuperSoft">
        <source>Super Soft</source>
        <translation>Supermorbida</translation>
    </message>
    <message id="lapInsightsSuspensionTravel">
        <source>Suspension travel</source>
        <translation>Escursione sospensioni</translation>
    </message>
    <message id="lapInsightsSusTravelInfo">
        <source>0 = Max stretch  1 = Max compression</source>
        <translation>0 = estensione max  1 = compressione max</translation>
    </message>
    <message id="lapInsightsFLSusTravel">
        <source>Front Left Suspension Travel</source>
        <translation>Escursione sospensione anteriore sinistra</translation>
    </message>
    <message id="lapInsightsFRSusTravel">
        <source>Front Right Suspension Travel</source>
        <translation>Escursione sospensione anteriore destra</translation>
    </message>
    <message id="lapInsightsRLSusTravel">
        <source>Rear Left Suspension Travel</source>
        <translation>Escursione sospensione posteriore sinistra</translation>
    </message>
    <message id="lapInsightsRRSusTravel">
        <source>Rear Right Suspension Travel</source>
        <translation>Escursione sospensione posteriore destra</translation>
    </message>
    <message id="lapInsightsFLTireTemp">
        <source>Front Left Tire Temp</source>
        <translation>Temp. gomma anteriore sinistra</translation>
    </message>
    <message id="lapInsightsFRTireTemp">
        <source>Front Right Tire Temp</source>
        <translation>Temp. gomma anteriore destra</translation>
    </message>
    <message id="lapInsightsRLTireTemp">
        <source>Rear Left Tire Temp</source>
        <translation>Temp. gomma posteriore sinistra</translation>
    </message>
    <message id="lapInsightsRRTireTemp">
        <source>Rear Right Tire Temp</source>
        <translation>Temp. gomma posteriore destra</translation>
    </message>
    <message id="lapInsightsFLTireWear">
        <source>Front Left Tire Wear</source>
        <translation>Usura gomma anteriore sinistra</translation>
    </message>
    <message id="lapInsightsFRTireWear">
        <source>Front Right Tire Wear</source>
        <translation>Usura gomma anteriore destra</translation>
    </message>
    <message id="lapInsightsRLTireWear">
        <source>Rear Left Tire Wear</source>
        <translation>Usura gomma posteriore sinistra</translation>
    </message>
    <message id="lapInsightsRRTireWear">
        <source>Rear Right Tire Wear</source>
        <translation>Usura gomma posteriore destra</translation>
    </message>
    <message id="lapInsightsTireTempSummary">
        <source>Tire Temperature</source>
        <translation>Temperatura gomme</translation>
    </message>
    <message id="lapInsightsTireWearSummary">
        <source>Tire Wear</source>
        <translation>Usura gomme</translation>
    </message>
    <message id="lapInsightsFrontMin">
        <source>Front Min</source>
        <translation>Ant. min</translation>
    </message>
    <message id="lapInsightsFrontMax">
        <source>Front Max</source>
        <translation>Ant. max</translation>
    </message>
    <message id="lapInsightsRearMin">
        <source>Rear Min</source>
        <translation>Post. min</translation>
    </message>
    <message id="lapInsightsRearMax">
        <source>Rear Max</source>
        <translation>Post. max</translation>
    </message>
    <message id="lapInsightsTrack">
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message id="lapInsightsFrontGrip">
        <source>Front Grip</source>
        <translation>Aderenza anteriore</translation>
    </message>
    <message id="lapInsightsRearGrip">
        <source>Rear Grip</source>
        <translation>Aderenza posteriore</translation>
    </message>
    <message id="lapInsightsLongitudinalGrip">
        <source>Longitudinal Grip</source>
        <translation>Aderenza longitudinale</translation>
    </message>
    <message id="lapInsightsCompareLap">
        <source>Compare lap</source>
        <translation>Confronta giro</translation>
    </message>
    <message id="lapInsightsCompareLapSub">
        <source>Compare with another lap of this session</source>
        <translation>Confronta con un altro giro di questa sessione</translation>
    </message>
    <message id="lapInsightsCompareAnotherSession">
        <source>Compare with another session</source>
        <translation>Confronta con un'altra sessione</translation>
    </message>
    <message id="lapInsightsCompareAnotherSessionSub">
        <source>Compare this lap with a lap from another session</source>
        <translation>Confronta questo giro con un giro di un'altra sessione</translation>
    </message>
    <message id="lapInsightsPaceLap">
        <source>Formation Lap</source>
        <translation>Giro di formazione</translation>
    </message>
    <message id="lapInsightsCautionLap">
        <source>Yellow Flag</source>
        <translation>Bandiera gialla</translation>
    </message>
    <message id="lapInsightsDirtyLap">
        <source>Dirty Lap</source>
        <translation>Giro non valido</translation>
    </message>
    <message id="lapInsightsWreckLap">
        <source>Wreck Lap</source>
        <translation>Giro con incidente</translation>
    </message>
    <message id="lapInsightsRedFlag">
        <source>Red Flag</source>
        <translation>Bandiera rossa</translation>
    </message>
    <message id="lapInsightsGreenFlag">
        <source>Green Flag</source>
        <translation>Bandiera verde</translation>
    </message>
    <message id="lapInsightsPitstop">
        <source>Pitstop</source>
        <translation>Pit stop</translation>
    </message>
    <message id="lapInsightsOutlap">
        <source>Outlap</source>
        <translation>Giro di uscita</translation>
    </message>
    <message id="lapInsightsTagLap">
        <source>Tag Lap</source>
        <translation>Etichetta giro</translation>
    </message>
    <message id="lapInsightsEditTag">
        <source>Edit Tag</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message id="lapInsightsSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="lapInsightsTelemetryUnavailable">
        <source>Telemetry unavailable for this lap</source>
        <translation>Telemetria non disponibile per questo giro</translation>
    </message>
    <message id="lapInsightsSteeringTitle">
        <source>Steering/Grip</source>
        <translation>Sterzo/aderenza</translation>
    </message>
    <message id="lapInsightsGripToolTip">
        <source>@grip% Grip</source>
        <translation>@grip% di aderenza</translation>
    </message>
    <message id="lapInsightsGearGraphTitle">
        <source>Gear / RPM</source>
        <translation>Marcia / giri motore</translation>
    </message>
    <message id="lapInsightsGearGraphGear">
        <source>Gear</source>
        <translation>Marcia</translation>
    </message>
    <message id="lapInsightsGearGraphRPM">
        <source>RPM x 1000</source>
        <translation>Giri/min x 1000</translation>
    </message>
    <message id="lapInsightsMaxFrontTemp">
        <source>Max front temp</source>
        <translation>Temp. ant. max</translation>
    </message>
    <message id="lapInsightsMinFrontTemp">
        <source>Min front temp</source>
        <translation>Temp. ant. min</translation>
    </message>
    <message id="lapInsightsMaxRearTemp">
        <source>Max rear temp</source>
        <translation>Temp. post. max</translation>
    </message>
    <message id="lapInsightsMinRearTemp">
        <source>Min rear temp</source>
        <translation>Temp. post. min</translation>
    </message>
    <message id="lapInsightsShareToCommunity">
        <source>Share to Community</source>
        <translation>Condividi con la community</translation>
    </message>
    <message id="lapInsightsCompareWithCommunity">
        <source>Compare with Community</source>
        <translation>Confronta con la community</translation>
    </message>
    <message id="lapInsightsShareSuccess">
        <source>Lap shared to community!</source>
        <translation>Giro condiviso con la community!</translation>
    </message>
    <message id="lapInsightsShareError">
        <source>Failed to upload lap: @error</source>
        <translation>Caricamento del giro non riuscito: @error</translation>
    </message>
    <message id="lapInsightsDeleteFailed">
        <source>The lap could not be deleted.</source>
        <translation>Non è stato possibile eliminare il giro.</translation>
    </message>
</context>
<context>
    <name>Lap comparison</name>
    <message id="compareLapsTitle">
        <source>Lap Comparison</source>
        <translation>Confronto giri</translation>
    </message>
    <message id="compareLapsTelemetryAlignment">
        <source>Telemetry alignment</source>
        <translation>Allineamento telemetria</translation>
    </message>
    <message id="compareLapsTrackPositionDistance">
        <source>Track position (distance)</source>
        <translation>Posizione in pista (distanza)</translation>
    </message>
    <message id="compareLapsLapTime">
        <source>Lap time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="compareLapsGear">
        <source>Gear</source>
        <translation>Marcia</translation>
    </message>
    <message id="compareLapsGap">
        <source>Gap</source>
        <translation>Distacco</translation>
    </message>
    <message id="compareLapsTrack">
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message id="compareLapsLapNumber">
        <source>Lap @lapNumber</source>
        <translation>Giro @lapNumber</translation>
    </message>
    <message id="compareLapsPositions">
        <source>positions</source>
        <translation>posizioni</translation>
    </message>
    <message id="compareLapsSectorTimes">
        <source>Sector Times</source>
        <translation>Tempi dei settori</translation>
    </message>
    <message id="compareLapsSectorDataNotAvailable">
        <source>Sector data not available</source>
        <translation>Dati dei settori non disponibili</translation>
    </message>
    <message id="compareLapsLapInsights">
        <source>Lap Insights</source>
        <translation>Analisi del giro</translation>
    </message>
    <message id="compareLapsGearChanges">
        <source>Gear Changes</source>
        <translation>Cambi marcia</translation>
    </message>
    <message id="compareLapsRacePosition">
        <source>Race Position</source>
        <translation>Posizione in gara</translation>
    </message>
    <message id="compareLapsAvgSpeed">
        <source>Avg Speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="compareLapsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Velocità massima</translation>
    </message>
    <message id="compareLapsFuelConsumption">
        <source>Fuel Consumption</source>
        <translation>Consumo carburante</translation>
    </message>
    <message id="compareLapsAvgGrip">
        <source>Avg Grip</source>
        <translation>Aderenza media</translation>
    </message>
    <message id="compareLapsFullThrottle">
        <source>Full Throttle</source>
        <translation>Pieno gas</translation>
    </message>
    <message id="compareLapsBrakeUsage">
        <source>Brake Usage</source>
        <translation>Uso del freno</translation>
    </message>
    <message id="compareLapsCornering">
        <source>Cornering</source>
        <translation>In curva</translation>
    </message>
    <message id="compareLapsAvgTireWear">
        <source>Avg Tire Wear</source>
        <translation>Usura media gomme</translation>
    </message>
    <message id="compareLapsStartTireWear">
        <source>Start Tire Wear</source>
        <translation>Usura gomme iniziale</translation>
    </message>
    <message id="compareLapsAvgTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Temp. media gomme</translation>
    </message>
    <message id="compareLapsSector">
        <source>SECTOR @number</source>
        <translation>SETTORE @number</translation>
    </message>
    <message id="compareLapsDeltaTime">
        <source>Delta Time</source>
        <translation>Tempo delta</translation>
    </message>
    <message id="compareLapsShift">
        <source>shift</source>
        <translation>cambiata</translation>
    </message>
    <message id="compareLapsShifts">
        <source>shifts</source>
        <translation>cambiate</translation>
    </message>
    <message id="compareLapsNoTelemetryData">
        <source>No telemetry data available</source>
        <translation>Nessun dato di telemetria</translation>
    </message>
    <message id="compareLapsNoBrakeData">
        <source>No brake data available</source>
        <translation>Nessun dato di frenata</translation>
    </message>
    <message id="compareLapsNoSpeedData">
        <source>No speed data available</source>
        <translation>Nessun dato di velocità</translation>
    </message>
    <message id="compareLapsNotEnoughSteeringData">
        <source>Not enough steering data</source>
        <translation>Dati di sterzo insufficienti</translation>
    </message>
    <message id="compareLapsNoSteeringData">
        <source>No steering data available</source>
        <translation>Nessun dato di sterzo</translation>
    </message>
    <message id="compareLapsSectorTooltip">
        <source>Sector @number</source>
        <translation>Settore @number</translation>
    </message>
    <message id="compareLapsNotEnoughGearData">
        <source>Not enough gear data</source>
        <translation>Dati delle marce insufficienti</translation>
    </message>
    <message id="compareLapsNoGearData">
        <source>No gear data available</source>
        <translation>Nessun dato delle marce</translation>
    </message>
    <message id="compareLapsGearTooltip">
        <source>Gear @number</source>
        <translation>Marcia @number</translation>
    </message>
    <message id="compareLapsNeedBothLaps">
        <source>Need both laps to calculate delta</source>
        <translation>Servono entrambi i giri per calcolare il delta</translation>
    </message>
    <message id="compareLapsNotEnoughDataPoints">
        <source>Not enough data points</source>
        <translation>Punti dati insufficienti</translation>
    </message>
    <message id="compareLapsNoDeltaData">
        <source>No delta data available</source>
        <translation>Nessun dato delta</translation>
    </message>
    <message id="compareLapsDifferentGames">
        <source>These laps are from different games and cannot be compared.</source>
        <translation>Questi giri provengono da giochi diversi e non possono essere confrontati.</translation>
    </message>
</context>
<context>
    <name>Track statistics and user statistics</name>
    <message id="userStatsRaceStarts">
        <source>Race starts</source>
        <translation>Gare disputate</translation>
    </message>
    <message id="userStatsWins">
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message id="userStatsPodiums">
        <source>Podiums</source>
        <translation>Podi</translation>
    </message>
    <message id="userStatsPoles">
        <source>Poles</source>
        <translation>Pole</translation>
    </message>
    <message id="userStatsAvgStart">
        <source>Avg start</source>
        <translation>Partenza media</translation>
    </message>
    <message id="userStatsAvgFinish">
        <source>Avg finish</source>
        <translation>Arrivo medio</translation>
    </message>
    <message id="userStatsTotalLaps">
        <source>Total laps</source>
        <translation>Giri totali</translation>
    </message>
    <message id="userStatsLapsLead">
        <source>Laps led</source>
        <translation>Giri in testa</translation>
    </message>
    <message id="userStatsWinRate">
        <source>Win rate</source>
        <translation>Percentuale vittorie</translation>
    </message>
    <message id="userStatsPodiumRate">
        <source>Podium rate</source>
        <translation>Percentuale podi</translation>
    </message>
    <message id="userStatsPoleRate">
        <source>Pole rate</source>
        <translation>Percentuale pole</translation>
    </message>
    <message id="userStatsLapsLeadRate">
        <source>Laps led rate</source>
        <translation>Percentuale giri in testa</translation>
    </message>
    <message id="userStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distanza percorsa</translation>
    </message>
    <message id="userStatsPositionsGained">
        <source>Positions gained</source>
        <translation>Posizioni guadagnate</translation>
    </message>
    <message id="userStatsFilterForzaClass">
        <source>Forza class</source>
        <translation>Classe Forza</translation>
    </message>
    <message id="userStatsFilterForzaDivision">
        <source>Forza division</source>
        <translation>Divisione Forza</translation>
    </message>
    <message id="userStatsFilterF1Formula">
        <source>F1 formula</source>
        <translation>Formula F1</translation>
    </message>
    <message id="userStatsFilterPMRCarClass">
        <source>PMR car class</source>
        <translation>Classe auto PMR</translation>
    </message>
    <message id="userStatsFilterDateRange">
        <source>Date range</source>
        <translation>Periodo</translation>
    </message>
    <message id="userStatsFilterDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="userStatsFilterDateAll">
        <source>All time</source>
        <translation>Sempre</translation>
    </message>
    <message id="userStatsFilterDateWeek">
        <source>Last week</source>
        <translation>Ultima settimana</translation>
    </message>
    <message id="userStatsFilterDateMonth">
        <source>Last month</source>
        <translation>Ultimo mese</translation>
    </message>
    <message id="userStatsFilterDate3Months">
        <source>Last 3 months</source>
        <translation>Ultimi 3 mesi</translation>
    </message>
    <message id="userStatsFilterDate6Months">
        <source>Last 6 months</source>
        <translation>Ultimi 6 mesi</translation>
    </message>
    <message id="userStatsFilterDateYear">
        <source>Last year</source>
        <translation>Ultimo anno</translation>
    </message>
    <message id="userStatsFilterClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="userStatsFilterDivision">
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message id="userStatsFilterFormula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="userStatsFilterCarClass">
        <source>Car class</source>
        <translation>Classe auto</translation>
    </message>
    <message id="userStatsFilterAll">
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message id="userStatsTitle">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="userStatsCarsDriven">
        <source>Cars driven</source>
        <translation>Auto guidate</translation>
    </message>
    <message id="userStatsTracksDriven">
        <source>Tracks driven</source>
        <translation>Circuiti percorsi</translation>
    </message>
    <message id="userStatsLapsDriven">
        <source>Laps driven</source>
        <translation>Giri percorsi</translation>
    </message>
    <message id="userStatsTimeOnTrack">
        <source>Time on track</source>
        <translation>Tempo in pista</translation>
    </message>
    <message id="userStatsTrackStats">
        <source>Track statistics</source>
        <translation>Statistiche del circuito</translation>
    </message>
    <message id="userStatsScreenshotFailed">
        <source>The screenshot could not be saved</source>
        <translation>Impossibile salvare lo screenshot</translation>
    </message>
    <message id="trackStatsTitle">
        <source>Track Statistics</source>
        <translation>Statistiche del circuito</translation>
    </message>
    <message id="trackStatsTrackLength">
        <source>Track length</source>
        <translation>Lunghezza del circuito</translation>
    </message>
    <message id="trackStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distanza percorsa</translation>
    </message>
    <message id="trackStatsBestLapClass">
        <source>Best lap by class</source>
        <translation>Giro migliore per classe</translation>
    </message>
    <message id="trackStatsColumnClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="trackStatsColumnCar">
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message id="trackStatsColumnLapTime">
        <source>Lap Time</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="trackStatsColumnSession">
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message id="trackStatsColumnDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="trackStatsBestLaps">
        <source>Best Laps</source>
        <translation>Giri migliori</translation>
    </message>
</context>
<context>
    <name>Leaderboards</name>
    <message id="leaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Classifiche</translation>
    </message>
    <message id="leaderboardsGameTitle">
        <source>@game - Leaderboards</source>
        <translation>@game - Classifiche</translation>
    </message>
    <message id="leaderboardsAllCars">
        <source>All Cars</source>
        <translation>Tutte le auto</translation>
    </message>
    <message id="leaderboardsAllSessions">
        <source>All Sessions</source>
        <translation>Tutte le sessioni</translation>
    </message>
    <message id="leaderboardsSessionColumn">
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message id="leaderboardsSessionRace">
        <source>Race</source>
        <translation>Gara</translation>
    </message>
    <message id="leaderboardsSessionSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="leaderboardsYourPosition">
        <source>Your position</source>
        <translation>La tua posizione</translation>
    </message>
    <message id="leaderboardsYourBest">
        <source>Your best lap</source>
        <translation>Il tuo giro migliore</translation>
    </message>
    <message id="leaderboardsNoResults">
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="leaderboardsNoTracks">
        <source>No leaderboards available yet</source>
        <translation>Ancora nessuna classifica disponibile</translation>
    </message>
    <message id="leaderboardsSearchUsername">
        <source>Search by username...</source>
        <translation>Cerca per nome utente...</translation>
    </message>
    <message id="leaderboardsLoadError">
        <source>Failed to load leaderboard: @error</source>
        <translation>Caricamento della classifica non riuscito: @error</translation>
    </message>
    <message id="leaderboardsReportTitle">
        <source>Report lap</source>
        <translation>Segnala giro</translation>
    </message>
    <message id="leaderboardsReportReasonHint">
        <source>Describe the report reason</source>
        <translation>Descrivi il motivo della segnalazione</translation>
    </message>
    <message id="leaderboardsReportCheating">
        <source>Cheating/Hacks</source>
        <translation>Cheat/hack</translation>
    </message>
    <message id="leaderboardsReportInvalid">
        <source>Invalid lap</source>
        <translation>Giro non valido</translation>
    </message>
    <message id="leaderboardsReportExploits">
        <source>Exploits/Glitches</source>
        <translation>Exploit/glitch</translation>
    </message>
    <message id="leaderboardsReportOther">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="leaderboardsReportCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="leaderboardsReportSubmit">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="leaderboardsReportReasonRequired">
        <source>Please provide a reason</source>
        <translation>Indica un motivo</translation>
    </message>
    <message id="leaderboardsReportSuccess">
        <source>Report submitted</source>
        <translation>Segnalazione inviata</translation>
    </message>
    <message id="leaderboardsReportFailed">
        <source>Report failed: @error</source>
        <translation>Segnalazione non riuscita: @error</translation>
    </message>
    <message id="leaderboardsPosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="leaderboardsPlayer">
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message id="leaderboardsCar">
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message id="leaderboardsSector1">
        <source>Sector 1</source>
        <translation>Settore 1</translation>
    </message>
    <message id="leaderboardsSector2">
        <source>Sector 2</source>
        <translation>Settore 2</translation>
    </message>
    <message id="leaderboardsSector3">
        <source>Sector 3</source>
        <translation>Settore 3</translation>
    </message>
    <message id="leaderboardsLaptime">
        <source>Laptime</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message id="leaderboardsDiff">
        <source>Diff</source>
        <translation>Distacco</translation>
    </message>
    <message id="leaderboardsRefresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>Community laps and lap sharing</name>
    <message id="cloudSharePreparing">
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message id="cloudShareSerializing">
        <source>Serializing lap data...</source>
        <translation>Elaborazione dei dati del giro...</translation>
    </message>
    <message id="cloudShareUploading">
        <source>Uploading to cloud...</source>
        <translation>Caricamento nel cloud...</translation>
    </message>
    <message id="cloudShareSavingMetadata">
        <source>Saving metadata...</source>
        <translation>Salvataggio dei metadati...</translation>
    </message>
    <message id="cloudShareComplete">
        <source>Upload complete</source>
        <translation>Caricamento completato</translation>
    </message>
    <message id="cloudShareCheckingDuplicates">
        <source>Checking for duplicates...</source>
        <translation>Ricerca di duplicati...</translation>
    </message>
    <message id="cloudShareDuplicateLap">
        <source>This lap has already been uploaded to the community.</source>
        <translation>Questo giro è già stato condiviso con la community.</translation>
    </message>
    <message id="cloudShareImportedOwnerOnly">
        <source>This lap cannot be shared because it belongs to an imported session owned by another user.</source>
        <translation>Questo giro non può essere condiviso perché appartiene a una sessione importata di un altro utente.</translation>
    </message>
    <message id="communityLapsSearchHint">
        <source>Search by track, car, or driver...</source>
        <translation>Cerca per circuito, auto o pilota...</translation>
    </message>
    <message id="communityLapsResultsCount">
        <source>@count of @total results</source>
        <translation>@count di @total risultati</translation>
    </message>
    <message id="cloudShareSerializeError">
        <source>Failed to process lap data.</source>
        <translation>Impossibile elaborare i dati del giro.</translation>
    </message>
    <message id="cloudShareUnknownError">
        <source>Something went wrong. Please try again later.</source>
        <translation>Qualcosa è andato storto. Riprova più tardi.</translation>
    </message>
    <message id="communityLapsTitle">
        <source>Community Laps</source>
        <translation>Giri della community</translation>
    </message>
    <message id="communityLapsLoadError">
        <source>Failed to load laps: @error</source>
        <translation>Caricamento dei giri non riuscito: @error</translation>
    </message>
    <message id="communityLapsNoResults">
        <source>No laps found matching your criteria.</source>
        <translation>Nessun giro corrisponde ai tuoi criteri.</translation>
    </message>
    <message id="communityLapsResetTrackFilter">
        <source>Reset Track Filter</source>
        <translation>Azzera filtro circuito</translation>
    </message>
    <message id="communityLapsDownloading">
        <source>Downloading lap...</source>
        <translation>Download del giro...</translation>
    </message>
    <message id="communityLapsInvalidData">
        <source>Invalid lap data</source>
        <translation>Dati del giro non validi</translation>
    </message>
    <message id="communityLapsDownloadError">
        <source>Failed to download lap: @error</source>
        <translation>Download del giro non riuscito: @error</translation>
    </message>
    <message id="communityLapsSubtitle">
        <source>Class: @class  PI: @pi</source>
        <translation>Classe: @class  PI: @pi</translation>
    </message>
</context>
<context>
    <name>Tuning recommendations</name>
    <message id="tuningRecommendationsFixDifferential">
        <source>Fix differential balance</source>
        <translation>Correggi il bilanciamento del differenziale</translation>
    </message>
    <message id="tuningRecommendationsFixDampers">
        <source>Fix damper balance</source>
        <translation>Correggi il bilanciamento degli ammortizzatori</translation>
    </message>
    <message id="tuningRecommendationsFixRake">
        <source>Fix rake balance</source>
        <translation>Correggi l'assetto (rake)</translation>
    </message>
    <message id="tuningRecommendationsFixAero">
        <source>Fix aero balance</source>
        <translation>Correggi il bilanciamento aerodinamico</translation>
    </message>
    <message id="tuningRecommendationsTitle">
        <source>Tuning Recommendations</source>
        <translation>Consigli di setup</translation>
    </message>
    <message id="tuningRecommendationsgoodBalance">
        <source>Car with good balance</source>
        <translation>Auto ben bilanciata</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryHigh">
        <source>Understeer detected at high speed corner entry</source>
        <translation>Sottosterzo rilevato in ingresso di curva veloce</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryLow">
        <source>Understeer detected at mid to low speed corner entry</source>
        <translation>Sottosterzo rilevato in ingresso di curva media e lenta</translation>
    </message>
    <message id="tuningRecommendationsundersteerMid">
        <source>Understeer detected at mid corner</source>
        <translation>Sottosterzo rilevato a centro curva</translation>
    </message>
    <message id="tuningRecommendationsundersteerMidRoll">
        <source>Car Rolls and Understeer at mid corner</source>
        <translation>Rollio e sottosterzo a centro curva</translation>
    </message>
    <message id="tuningRecommendationsundersteerExit">
        <source>Understeer detected at corner exit</source>
        <translation>Sottosterzo rilevato in uscita di curva</translation>
    </message>
    <message id="tuningRecommendationsoversteerEntry">
        <source>Oversteer detected at corner entry</source>
        <translation>Sovrasterzo rilevato in ingresso di curva</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidHigh">
        <source>Oversteer detected at high speed mid corner</source>
        <translation>Sovrasterzo rilevato a centro curva veloce</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLowRoll">
        <source>Car Rolls and Oversteer at mid corner</source>
        <translation>Rollio e sovrasterzo a centro curva</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLow">
        <source>Oversteer detected at mid to low speed mid corner</source>
        <translation>Sovrasterzo rilevato a centro curva media e lenta</translation>
    </message>
    <message id="tuningRecommendationsoversteerExit">
        <source>Oversteer detected at corner exit</source>
        <translation>Sovrasterzo rilevato in uscita di curva</translation>
    </message>
    <message id="tuningRecommendationsFixUndersteer">
        <source>To Fix Understeer</source>
        <translation>Per correggere il sottosterzo</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryHigh">
        <source>The front loses grip as you turn in at high speed</source>
        <translation>L'anteriore perde aderenza quando inserisci l'auto ad alta velocità</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryLow">
        <source>The front loses grip as you turn in at mid and low speed</source>
        <translation>L'anteriore perde aderenza quando inserisci l'auto a velocità media e bassa</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMid">
        <source>The car runs wide in the middle of the corner</source>
        <translation>L'auto allarga a centro curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMidRoll">
        <source>The car leans too much and runs wide in the middle of the corner</source>
        <translation>L'auto si inclina troppo e allarga a centro curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerExit">
        <source>The car runs wide when you get back on the throttle</source>
        <translation>L'auto allarga quando torni sul gas</translation>
    </message>
    <message id="tuningRecommendationsFixOversteer">
        <source>To Fix Oversteer</source>
        <translation>Per correggere il sovrasterzo</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerEntry">
        <source>The rear steps out as you brake and turn in</source>
        <translation>Il posteriore scappa in frenata e in inserimento</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLow">
        <source>The rear slides in the middle of slow corners</source>
        <translation>Il posteriore scivola a centro curva nelle curve lente</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLowRoll">
        <source>The car leans too much and the rear slides in the middle of the corner</source>
        <translation>L'auto si inclina troppo e il posteriore scivola a centro curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidHigh">
        <source>The rear slides in the middle of fast corners</source>
        <translation>Il posteriore scivola a centro curva nelle curve veloci</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerExit">
        <source>The rear steps out when you get back on the throttle</source>
        <translation>Il posteriore scappa quando torni sul gas</translation>
    </message>
    <message id="tuningRecommendationsGoodBalance">
        <source>Your car has a Good Balance</source>
        <translation>La tua auto è ben bilanciata</translation>
    </message>
    <message id="tuningRecommendationsoverheatedFrontTires">
        <source>Overheated Front Tires</source>
        <translation>Gomme anteriori surriscaldate</translation>
    </message>
    <message id="tuningRecommendationsoverheatedRearTires">
        <source>Overheated Rear Tires</source>
        <translation>Gomme posteriori surriscaldate</translation>
    </message>
    <message id="tuningRecommendationscoldFrontTires">
        <source>Cold Front Tires</source>
        <translation>Gomme anteriori fredde</translation>
    </message>
    <message id="tuningRecommendationscoldRearTires">
        <source>Cold Rear Tires</source>
        <translation>Gomme posteriori fredde</translation>
    </message>
    <message id="tuningRecommendationsFixCold">
        <source>To Fix Cold Tires</source>
        <translation>Per correggere le gomme fredde</translation>
    </message>
    <message id="tuningRecommendationsFixOverheat">
        <source>To Fix Overheated Tires</source>
        <translation>Per correggere il surriscaldamento delle gomme</translation>
    </message>
    <message id="tuningRecommendationsOverall">
        <source>Overall</source>
        <translation>Complessivo</translation>
    </message>
    <message id="tuningRecommendationsSuspensionsTitle">
        <source>To Fix Suspensions</source>
        <translation>Per correggere le sospensioni</translation>
    </message>
    <message id="tuningRecommendationsnstFrontBottomingOut">
        <source>The front suspension is bottoming out</source>
        <translation>La sospensione anteriore va a pacco</translation>
    </message>
    <message id="tuningRecommendationsnstRearBottomingOut">
        <source>The rear suspension is bottoming out</source>
        <translation>La sospensione posteriore va a pacco</translation>
    </message>
    <message id="tuningRecommendationsnstBothBottomingOut">
        <source>Both front and rear suspensions are bottoming out</source>
        <translation>Le sospensioni anteriori e posteriori vanno a pacco</translation>
    </message>
    <message id="tuningRecommendationsnstFrontToppingOut">
        <source>The front suspension is topping out</source>
        <translation>La sospensione anteriore arriva a fine corsa in estensione</translation>
    </message>
    <message id="tuningRecommendationsnstRearToppingOut">
        <source>The rear suspension is topping out</source>
        <translation>La sospensione posteriore arriva a fine corsa in estensione</translation>
    </message>
    <message id="tuningRecommendationsnstFrontChronicUnderuse">
        <source>The front suspension is too stiff and underutilized</source>
        <translation>La sospensione anteriore è troppo rigida e poco sfruttata</translation>
    </message>
    <message id="tuningRecommendationsnstRearChronicUnderuse">
        <source>The rear suspension is too stiff and underutilized</source>
        <translation>La sospensione posteriore è troppo rigida e poco sfruttata</translation>
    </message>
    <message id="tuningRecommendationsnstFrontAxleImbalance">
        <source>The front axle has an imbalance</source>
        <translation>L'asse anteriore è sbilanciato</translation>
    </message>
    <message id="tuningRecommendationsnstRearAxleImbalance">
        <source>The rear axle has an imbalance</source>
        <translation>L'asse posteriore è sbilanciato</translation>
    </message>
    <message id="tuningRecommendationsnstBothAxleImbalance">
        <source>Both axles have an imbalance</source>
        <translation>Entrambi gli assi sono sbilanciati</translation>
    </message>
    <message id="tuningRecommendationsnstLeftCornerImbalance">
        <source>The car has a left corner imbalance</source>
        <translation>L'auto è sbilanciata sul lato sinistro</translation>
    </message>
    <message id="tuningRecommendationsnstRightCornerImbalance">
        <source>The car has a right corner imbalance</source>
        <translation>L'auto è sbilanciata sul lato destro</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooLoose">
        <source>Rear differential too loose on acceleration</source>
        <translation>Differenziale posteriore troppo aperto in accelerazione</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooTight">
        <source>Rear differential too tight on acceleration</source>
        <translation>Differenziale posteriore troppo chiuso in accelerazione</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooLoose">
        <source>Rear differential too loose on deceleration</source>
        <translation>Differenziale posteriore troppo aperto in rilascio</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooTight">
        <source>Rear differential too tight on deceleration</source>
        <translation>Differenziale posteriore troppo chiuso in rilascio</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooSoft">
        <source>Front dampers are too soft</source>
        <translation>Gli ammortizzatori anteriori sono troppo morbidi</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooStiff">
        <source>Front dampers are too stiff</source>
        <translation>Gli ammortizzatori anteriori sono troppo rigidi</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooSoft">
        <source>Rear dampers are too soft</source>
        <translation>Gli ammortizzatori posteriori sono troppo morbidi</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooStiff">
        <source>Rear dampers are too stiff</source>
        <translation>Gli ammortizzatori posteriori sono troppo rigidi</translation>
    </message>
    <message id="tuningRecommendationsrakeFrontTooLow">
        <source>Front ride height is too low</source>
        <translation>L'altezza da terra anteriore è troppo bassa</translation>
    </message>
    <message id="tuningRecommendationsrakeRearTooLow">
        <source>Rear ride height is too low</source>
        <translation>L'altezza da terra posteriore è troppo bassa</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceFrontLight">
        <source>Front downforce is insufficient</source>
        <translation>Il carico aerodinamico anteriore è insufficiente</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceRearLight">
        <source>Rear downforce is insufficient</source>
        <translation>Il carico aerodinamico posteriore è insufficiente</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontBottomingOut">
        <source>Front Bottoming Out</source>
        <translation>Anteriore a pacco</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearBottomingOut">
        <source>Rear Bottoming Out</source>
        <translation>Posteriore a pacco</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothBottomingOut">
        <source>Front and Rear Bottoming Out</source>
        <translation>Anteriore e posteriore a pacco</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontToppingOut">
        <source>Front Topping Out</source>
        <translation>Anteriore a fine corsa</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearToppingOut">
        <source>Rear Topping Out</source>
        <translation>Posteriore a fine corsa</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontChronicUnderuse">
        <source>Front Suspension Underused</source>
        <translation>Sospensione anteriore poco sfruttata</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearChronicUnderuse">
        <source>Rear Suspension Underused</source>
        <translation>Sospensione posteriore poco sfruttata</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontAxleImbalance">
        <source>Front Axle Imbalance</source>
        <translation>Asse anteriore sbilanciato</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearAxleImbalance">
        <source>Rear Axle Imbalance</source>
        <translation>Asse posteriore sbilanciato</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothAxleImbalance">
        <source>Front and Rear Axle Imbalance</source>
        <translation>Assi anteriore e posteriore sbilanciati</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftCornerImbalance">
        <source>Left Corner Imbalance</source>
        <translation>Sbilanciamento a sinistra</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightCornerImbalance">
        <source>Right Corner Imbalance</source>
        <translation>Sbilanciamento a destra</translation>
    </message>
    <message id="tuningRecommendationsFixCarGearing">
        <source>To Fix Gearing</source>
        <translation>Per correggere i rapporti</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetween">
        <source>Gear @fromGear-@toGear ratio is too long</source>
        <translation>Rapporto @fromGear-@toGear troppo lungo</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetween">
        <source>Gear @fromGear-@toGear ratio is too short</source>
        <translation>Rapporto @fromGear-@toGear troppo corto</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUneven">
        <source>Uneven gear spacing detected</source>
        <translation>Spaziatura dei rapporti irregolare</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLong">
        <source>Final drive is too long</source>
        <translation>Rapporto finale troppo lungo</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShort">
        <source>Final drive is too short</source>
        <translation>Rapporto finale troppo corto</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUnevenSug">
        <source>Try to maintain consistent RPM drops between all gears (around @idealDrop%). Current setup has inconsistent acceleration across gears.</source>
        <translation>Cerca di mantenere costante il calo di giri tra tutte le marce (circa @idealDrop%). Il setup attuale accelera in modo irregolare tra le marce.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLongSug">
        <source>Shorten the final drive ratio. Current setup is not utilizing the engine's full RPM range in top gear.</source>
        <translation>Accorcia il rapporto finale. Il setup attuale non sfrutta tutto l'arco di giri del motore nell'ultima marcia.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShortSug">
        <source>Lengthen the final drive ratio. Current setup is hitting the rev limiter too early in top gear.</source>
        <translation>Allunga il rapporto finale. Il setup attuale arriva troppo presto al limitatore nell'ultima marcia.</translation>
    </message>
    <message id="tuningRecommendationsnstLeftWheelLift">
        <source>Left wheel lift detected</source>
        <translation>Sollevamento ruota sinistra rilevato</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftWheelLift">
        <source>Left Wheel Lift</source>
        <translation>Ruota sinistra sollevata</translation>
    </message>
    <message id="tuningRecommendationsnstRightWheelLift">
        <source>Right wheel lift detected</source>
        <translation>Sollevamento ruota destra rilevato</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightWheelLift">
        <source>Right Wheel Lift</source>
        <translation>Ruota destra sollevata</translation>
    </message>
    <message id="tuningRecommendationsGoodGearing">
        <source>Your car has a Good Gearing</source>
        <translation>La tua auto ha buoni rapporti</translation>
    </message>
    <message id="tuningRecommendationsSeverity">
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetweenSug">
        <source>Lengthen the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the right)</source>
        <translation>Allunga la marcia @fromGear per ottenere un calo ideale di @idealDrop giri/min (cursore verso destra)</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetweenSug">
        <source>Shorten the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the left)</source>
        <translation>Accorcia la marcia @fromGear per ottenere un calo ideale di @idealDrop giri/min (cursore verso sinistra)</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooLoose">
        <source>The inside rear wheel spins up when you accelerate out of corners</source>
        <translation>La ruota posteriore interna pattina quando acceleri in uscita di curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooTight">
        <source>The car pushes wide when you accelerate out of corners</source>
        <translation>L'auto allarga quando acceleri in uscita di curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooLoose">
        <source>The rear feels nervous when you lift off or brake into corners</source>
        <translation>Il posteriore è nervoso quando rilasci o freni entrando in curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooTight">
        <source>The car resists turning in when you lift off or brake</source>
        <translation>L'auto fatica a inserirsi quando rilasci o freni</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooSoft">
        <source>The front moves too much over bumps and under braking</source>
        <translation>L'anteriore si muove troppo sulle sconnessioni e in frenata</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooStiff">
        <source>The front skips over bumps and loses grip</source>
        <translation>L'anteriore saltella sulle sconnessioni e perde aderenza</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooSoft">
        <source>The rear moves too much over bumps and under acceleration</source>
        <translation>Il posteriore si muove troppo sulle sconnessioni e in accelerazione</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooStiff">
        <source>The rear skips over bumps and loses traction</source>
        <translation>Il posteriore saltella sulle sconnessioni e perde trazione</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeFrontTooLow">
        <source>The front of the car touches the ground</source>
        <translation>L'anteriore dell'auto tocca il suolo</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeRearTooLow">
        <source>The rear of the car touches the ground</source>
        <translation>Il posteriore dell'auto tocca il suolo</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceFrontLight">
        <source>The front lacks grip in fast corners</source>
        <translation>L'anteriore manca di aderenza nelle curve veloci</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceRearLight">
        <source>The rear lacks grip in fast corners</source>
        <translation>Il posteriore manca di aderenza nelle curve veloci</translation>
    </message>
</context>
<context>
    <name>Tuning advice entries</name>
    <message id="tuningSuggestionIncreaseRearDiffAccel">
        <source>Increase the rear differential acceleration</source>
        <translation>Aumenta il bloccaggio in accelerazione del differenziale posteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearRebound">
        <source>Increase the rear rebound stiffness</source>
        <translation>Irrigidisci l'estensione posteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Irrigidisci la barra antirollio posteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffAccel">
        <source>Increase the front differential acceleration</source>
        <translation>Aumenta il bloccaggio in accelerazione del differenziale anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontRebound">
        <source>Increase the front rebound stiffness</source>
        <translation>Irrigidisci l'estensione anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Irrigidisci la barra antirollio anteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffAccel">
        <source>Decrease the rear differential acceleration</source>
        <translation>Riduci il bloccaggio in accelerazione del differenziale posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearRebound">
        <source>Decrease the rear rebound stiffness</source>
        <translation>Ammorbidisci l'estensione posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Ammorbidisci la barra antirollio posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffAccel">
        <source>Decrease the front differential acceleration</source>
        <translation>Riduci il bloccaggio in accelerazione del differenziale anteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontRebound">
        <source>Decrease the front rebound stiffness</source>
        <translation>Ammorbidisci l'estensione anteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Ammorbidisci la barra antirollio anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearDiffDecel">
        <source>Increase the rear differential deceleration</source>
        <translation>Aumenta il bloccaggio in rilascio del differenziale posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseBrakeBalance">
        <source>Move the brake balance towards the rear</source>
        <translation>Sposta la ripartizione di frenata verso il posteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffDecel">
        <source>Increase the front differential deceleration</source>
        <translation>Aumenta il bloccaggio in rilascio del differenziale anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseBrakeBalance">
        <source>Move the brake balance towards the front</source>
        <translation>Sposta la ripartizione di frenata verso l'anteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffDecel">
        <source>Decrease the rear differential deceleration</source>
        <translation>Riduci il bloccaggio in rilascio del differenziale posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffDecel">
        <source>Decrease the front differential deceleration</source>
        <translation>Riduci il bloccaggio in rilascio del differenziale anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontBump">
        <source>Increase the front bump stiffness</source>
        <translation>Irrigidisci la compressione anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontSpring">
        <source>Stiffen the front springs</source>
        <translation>Irrigidisci le molle anteriori</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontBump">
        <source>Decrease the front bump stiffness</source>
        <translation>Ammorbidisci la compressione anteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontSpring">
        <source>Soften the front springs</source>
        <translation>Ammorbidisci le molle anteriori</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearBump">
        <source>Increase the rear bump stiffness</source>
        <translation>Irrigidisci la compressione posteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearSpring">
        <source>Stiffen the rear springs</source>
        <translation>Irrigidisci le molle posteriori</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearBump">
        <source>Decrease the rear bump stiffness</source>
        <translation>Ammorbidisci la compressione posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearSpring">
        <source>Soften the rear springs</source>
        <translation>Ammorbidisci le molle posteriori</translation>
    </message>
    <message id="tuningSuggestionRaiseFrontRideHeight">
        <source>Raise the front ride height</source>
        <translation>Alza l'altezza da terra anteriore</translation>
    </message>
    <message id="tuningSuggestionLowerRearRideHeight">
        <source>Lower the rear ride height</source>
        <translation>Abbassa l'altezza da terra posteriore</translation>
    </message>
    <message id="tuningSuggestionReduceFrontDownforce">
        <source>Reduce the front downforce</source>
        <translation>Riduci il carico aerodinamico anteriore</translation>
    </message>
    <message id="tuningSuggestionRaiseRearRideHeight">
        <source>Raise the rear ride height</source>
        <translation>Alza l'altezza da terra posteriore</translation>
    </message>
    <message id="tuningSuggestionLowerFrontRideHeight">
        <source>Lower the front ride height</source>
        <translation>Abbassa l'altezza da terra anteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontAero">
        <source>Increase the front downforce</source>
        <translation>Aumenta il carico aerodinamico anteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearAero">
        <source>Decrease the rear downforce</source>
        <translation>Riduci il carico aerodinamico posteriore</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearAero">
        <source>Increase the rear downforce</source>
        <translation>Aumenta il carico aerodinamico posteriore</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontAero">
        <source>Decrease the front downforce</source>
        <translation>Riduci il carico aerodinamico anteriore</translation>
    </message>
    <message id="understeerCornerEntryHigh1">
        <source>Increase the front downforce so the front bites on fast turn-in.</source>
        <translation>Aumenta il carico anteriore perché l'anteriore morda nell'inserimento veloce.</translation>
    </message>
    <message id="understeerCornerEntryHigh2">
        <source>Reduce the rear downforce a little to move the aero balance forward.</source>
        <translation>Riduci un po' il carico posteriore per spostare in avanti il bilanciamento aerodinamico.</translation>
    </message>
    <message id="understeerCornerEntryHigh3">
        <source>Soften the front anti-roll bar to give the front tires more grip on turn-in.</source>
        <translation>Ammorbidisci la barra antirollio anteriore per dare più aderenza alle gomme anteriori in inserimento.</translation>
    </message>
    <message id="understeerCornerEntryHigh4">
        <source>Lower the front ride height to add front downforce at speed.</source>
        <translation>Abbassa l'altezza anteriore per avere più carico anteriore ad alta velocità.</translation>
    </message>
    <message id="understeerCornerEntryHigh5">
        <source>Soften the front springs so the front keeps its grip as the load builds.</source>
        <translation>Ammorbidisci le molle anteriori perché l'anteriore mantenga l'aderenza quando il carico aumenta.</translation>
    </message>
    <message id="understeerCornerEntryHigh6">
        <source>Move the brake balance towards the rear to free the front on entry.</source>
        <translation>Sposta la ripartizione di frenata verso il posteriore per liberare l'anteriore in ingresso.</translation>
    </message>
    <message id="understeerCornerEntryLow1">
        <source>Soften the front anti-roll bar to help the car rotate in slow corners.</source>
        <translation>Ammorbidisci la barra antirollio anteriore per aiutare l'auto a ruotare nelle curve lente.</translation>
    </message>
    <message id="understeerCornerEntryLow2">
        <source>Decrease the differential deceleration so the car turns in more freely.</source>
        <translation>Riduci il bloccaggio in rilascio del differenziale perché l'auto si inserisca più liberamente.</translation>
    </message>
    <message id="understeerCornerEntryLow3">
        <source>Move the brake balance towards the rear to keep the front tires turning.</source>
        <translation>Sposta la ripartizione di frenata verso il posteriore perché le gomme anteriori continuino a sterzare.</translation>
    </message>
    <message id="understeerCornerEntryLow4">
        <source>Soften the front springs to put more load on the front tires.</source>
        <translation>Ammorbidisci le molle anteriori per caricare di più le gomme anteriori.</translation>
    </message>
    <message id="understeerCornerEntryLow5">
        <source>Decrease the front rebound stiffness so the front settles quicker on turn-in.</source>
        <translation>Ammorbidisci l'estensione anteriore perché l'anteriore si assesti prima in inserimento.</translation>
    </message>
    <message id="understeerCornerEntryLow6">
        <source>Stiffen the rear anti-roll bar to help the rear rotate the car.</source>
        <translation>Irrigidisci la barra antirollio posteriore perché il posteriore aiuti l'auto a ruotare.</translation>
    </message>
    <message id="understeerCornerMid1">
        <source>Soften the front anti-roll bar to add front grip in the middle of the corner.</source>
        <translation>Ammorbidisci la barra antirollio anteriore per avere più aderenza anteriore a centro curva.</translation>
    </message>
    <message id="understeerCornerMid2">
        <source>Stiffen the rear anti-roll bar to balance the car at the apex.</source>
        <translation>Irrigidisci la barra antirollio posteriore per bilanciare l'auto alla corda.</translation>
    </message>
    <message id="understeerCornerMid3">
        <source>Soften the front springs to let the front tires work harder.</source>
        <translation>Ammorbidisci le molle anteriori per far lavorare di più le gomme anteriori.</translation>
    </message>
    <message id="understeerCornerMid4">
        <source>Stiffen the rear springs to shift grip towards the front.</source>
        <translation>Irrigidisci le molle posteriori per spostare aderenza verso l'anteriore.</translation>
    </message>
    <message id="understeerCornerMid5">
        <source>Increase the front downforce for more grip in fast corners.</source>
        <translation>Aumenta il carico anteriore per più aderenza nelle curve veloci.</translation>
    </message>
    <message id="understeerCornerMid6">
        <source>Add a little negative camber at the front to use more of the tire.</source>
        <translation>Aggiungi un po' di campanatura negativa all'anteriore per sfruttare di più la gomma.</translation>
    </message>
    <message id="understeerCornerMid7">
        <source>Lower the front tire pressure slightly for a larger contact patch.</source>
        <translation>Abbassa leggermente la pressione delle gomme anteriori per un'impronta più ampia.</translation>
    </message>
    <message id="understeerCornerMidRoll1">
        <source>Stiffen the front anti-roll bar to control the body roll.</source>
        <translation>Irrigidisci la barra antirollio anteriore per controllare il rollio.</translation>
    </message>
    <message id="understeerCornerMidRoll2">
        <source>Stiffen the front springs so the car leans less in the corner.</source>
        <translation>Irrigidisci le molle anteriori perché l'auto si inclini meno in curva.</translation>
    </message>
    <message id="understeerCornerMidRoll3">
        <source>Increase the front bump stiffness to slow the roll of the car.</source>
        <translation>Irrigidisci la compressione anteriore per rallentare il rollio dell'auto.</translation>
    </message>
    <message id="understeerCornerExit1">
        <source>Decrease the differential acceleration so the car turns on the throttle.</source>
        <translation>Riduci il bloccaggio in accelerazione del differenziale perché l'auto chiuda la curva sul gas.</translation>
    </message>
    <message id="understeerCornerExit2">
        <source>Soften the front anti-roll bar to keep front grip on exit.</source>
        <translation>Ammorbidisci la barra antirollio anteriore per mantenere l'aderenza anteriore in uscita.</translation>
    </message>
    <message id="understeerCornerExit3">
        <source>Stiffen the rear springs so the rear squats less on acceleration.</source>
        <translation>Irrigidisci le molle posteriori perché il posteriore si abbassi meno in accelerazione.</translation>
    </message>
    <message id="understeerCornerExit4">
        <source>Decrease the rear rebound stiffness to keep the front loaded on exit.</source>
        <translation>Ammorbidisci l'estensione posteriore per mantenere carico l'anteriore in uscita.</translation>
    </message>
    <message id="understeerCornerExit5">
        <source>Be gentler with the throttle until the car points to the exit.</source>
        <translation>Dosa il gas con più dolcezza finché l'auto non punta verso l'uscita.</translation>
    </message>
    <message id="oversteerCornerEntry1">
        <source>Move the brake balance towards the front to calm the rear under braking.</source>
        <translation>Sposta la ripartizione di frenata verso l'anteriore per calmare il posteriore in frenata.</translation>
    </message>
    <message id="oversteerCornerEntry2">
        <source>Increase the differential deceleration to stabilise the rear on entry.</source>
        <translation>Aumenta il bloccaggio in rilascio del differenziale per stabilizzare il posteriore in ingresso.</translation>
    </message>
    <message id="oversteerCornerEntry3">
        <source>Soften the rear anti-roll bar so the rear keeps its grip on turn-in.</source>
        <translation>Ammorbidisci la barra antirollio posteriore perché il posteriore mantenga l'aderenza in inserimento.</translation>
    </message>
    <message id="oversteerCornerEntry4">
        <source>Soften the rear springs to add rear grip when you brake.</source>
        <translation>Ammorbidisci le molle posteriori per più aderenza posteriore in frenata.</translation>
    </message>
    <message id="oversteerCornerEntry5">
        <source>Increase the rear downforce for a more stable rear at high speed.</source>
        <translation>Aumenta il carico posteriore per un posteriore più stabile ad alta velocità.</translation>
    </message>
    <message id="oversteerCornerEntry6">
        <source>Decrease the rear rebound stiffness so the rear stays planted as the weight moves forward.</source>
        <translation>Ammorbidisci l'estensione posteriore perché il posteriore resti piantato quando il peso si sposta in avanti.</translation>
    </message>
    <message id="oversteerCornerMidHigh1">
        <source>Increase the rear downforce for more rear grip in fast corners.</source>
        <translation>Aumenta il carico posteriore per più aderenza posteriore nelle curve veloci.</translation>
    </message>
    <message id="oversteerCornerMidHigh2">
        <source>Reduce the front downforce a little to move the aero balance back.</source>
        <translation>Riduci un po' il carico anteriore per spostare indietro il bilanciamento aerodinamico.</translation>
    </message>
    <message id="oversteerCornerMidHigh3">
        <source>Soften the rear anti-roll bar to add rear grip at the apex.</source>
        <translation>Ammorbidisci la barra antirollio posteriore per più aderenza posteriore alla corda.</translation>
    </message>
    <message id="oversteerCornerMidHigh4">
        <source>Lower the rear ride height slightly to add rear downforce.</source>
        <translation>Abbassa leggermente l'altezza posteriore per avere più carico posteriore.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll1">
        <source>Stiffen the rear springs to control the body roll.</source>
        <translation>Irrigidisci le molle posteriori per controllare il rollio.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll2">
        <source>Stiffen the front anti-roll bar to keep the car flatter.</source>
        <translation>Irrigidisci la barra antirollio anteriore per tenere l'auto più piatta.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll3">
        <source>Increase the rear bump stiffness to slow the roll of the car.</source>
        <translation>Irrigidisci la compressione posteriore per rallentare il rollio dell'auto.</translation>
    </message>
    <message id="oversteerCornerMidLow1">
        <source>Soften the rear anti-roll bar to add rear grip in slow corners.</source>
        <translation>Ammorbidisci la barra antirollio posteriore per più aderenza posteriore nelle curve lente.</translation>
    </message>
    <message id="oversteerCornerMidLow2">
        <source>Soften the rear springs so the rear tires keep their grip.</source>
        <translation>Ammorbidisci le molle posteriori perché le gomme posteriori mantengano l'aderenza.</translation>
    </message>
    <message id="oversteerCornerMidLow3">
        <source>Stiffen the front anti-roll bar to balance the car in the middle of the corner.</source>
        <translation>Irrigidisci la barra antirollio anteriore per bilanciare l'auto a centro curva.</translation>
    </message>
    <message id="oversteerCornerExit1">
        <source>Decrease the differential acceleration so the rear does not break away on the throttle.</source>
        <translation>Riduci il bloccaggio in accelerazione del differenziale perché il posteriore non scappi sul gas.</translation>
    </message>
    <message id="oversteerCornerExit2">
        <source>Soften the rear springs for more traction on exit.</source>
        <translation>Ammorbidisci le molle posteriori per più trazione in uscita.</translation>
    </message>
    <message id="oversteerCornerExit3">
        <source>Soften the rear anti-roll bar to keep the rear tires planted.</source>
        <translation>Ammorbidisci la barra antirollio posteriore per tenere piantate le gomme posteriori.</translation>
    </message>
    <message id="oversteerCornerExit4">
        <source>Apply the throttle more progressively out of slow corners.</source>
        <translation>Apri il gas in modo più progressivo in uscita dalle curve lente.</translation>
    </message>
    <message id="nstFrontBottomingOut1">
        <source>Stiffen the front springs so the front stops hitting the bump stops.</source>
        <translation>Irrigidisci le molle anteriori perché l'anteriore non batta più sui tamponi.</translation>
    </message>
    <message id="nstFrontBottomingOut2">
        <source>Raise the front ride height to give the front suspension more travel.</source>
        <translation>Alza l'altezza anteriore per dare più escursione alla sospensione anteriore.</translation>
    </message>
    <message id="nstFrontBottomingOut3">
        <source>Increase the front bump stiffness to slow the compression of the front.</source>
        <translation>Irrigidisci la compressione anteriore per rallentare l'abbassamento dell'anteriore.</translation>
    </message>
    <message id="nstRearBottomingOut1">
        <source>Stiffen the rear springs so the rear stops hitting the bump stops.</source>
        <translation>Irrigidisci le molle posteriori perché il posteriore non batta più sui tamponi.</translation>
    </message>
    <message id="nstRearBottomingOut2">
        <source>Raise the rear ride height to give the rear suspension more travel.</source>
        <translation>Alza l'altezza posteriore per dare più escursione alla sospensione posteriore.</translation>
    </message>
    <message id="nstRearBottomingOut3">
        <source>Increase the rear bump stiffness to slow the compression of the rear.</source>
        <translation>Irrigidisci la compressione posteriore per rallentare l'abbassamento del posteriore.</translation>
    </message>
    <message id="nstBothBottomingOut1">
        <source>Stiffen the springs at both ends of the car.</source>
        <translation>Irrigidisci le molle anteriori e posteriori.</translation>
    </message>
    <message id="nstBothBottomingOut2">
        <source>Raise the ride height at the front and at the rear.</source>
        <translation>Alza l'altezza da terra davanti e dietro.</translation>
    </message>
    <message id="nstBothBottomingOut3">
        <source>Increase the bump stiffness at both ends of the car.</source>
        <translation>Irrigidisci la compressione davanti e dietro.</translation>
    </message>
    <message id="nstFrontToppingOut1">
        <source>Soften the front springs so the front suspension stays in contact.</source>
        <translation>Ammorbidisci le molle anteriori perché la sospensione anteriore resti in appoggio.</translation>
    </message>
    <message id="nstFrontToppingOut2">
        <source>Decrease the front rebound stiffness so the front wheels drop back quicker.</source>
        <translation>Ammorbidisci l'estensione anteriore perché le ruote anteriori scendano prima.</translation>
    </message>
    <message id="nstFrontToppingOut3">
        <source>Lower the front ride height to keep the front suspension within its travel.</source>
        <translation>Abbassa l'altezza anteriore per tenere la sospensione anteriore entro la sua escursione.</translation>
    </message>
    <message id="nstFrontToppingOut4">
        <source>Soften the front anti-roll bar so the inside front wheel can extend.</source>
        <translation>Ammorbidisci la barra antirollio anteriore perché la ruota anteriore interna possa estendersi.</translation>
    </message>
    <message id="nstFrontToppingOut5">
        <source>Avoid high kerbs that unload the front of the car.</source>
        <translation>Evita i cordoli alti che scaricano l'anteriore dell'auto.</translation>
    </message>
    <message id="nstRearToppingOut1">
        <source>Soften the rear springs so the rear suspension stays in contact.</source>
        <translation>Ammorbidisci le molle posteriori perché la sospensione posteriore resti in appoggio.</translation>
    </message>
    <message id="nstRearToppingOut2">
        <source>Decrease the rear rebound stiffness so the rear wheels drop back quicker.</source>
        <translation>Ammorbidisci l'estensione posteriore perché le ruote posteriori scendano prima.</translation>
    </message>
    <message id="nstRearToppingOut3">
        <source>Lower the rear ride height to keep the rear suspension within its travel.</source>
        <translation>Abbassa l'altezza posteriore per tenere la sospensione posteriore entro la sua escursione.</translation>
    </message>
    <message id="nstRearToppingOut4">
        <source>Soften the rear anti-roll bar so the inside rear wheel can extend.</source>
        <translation>Ammorbidisci la barra antirollio posteriore perché la ruota posteriore interna possa estendersi.</translation>
    </message>
    <message id="nstFrontChronicUnderuse1">
        <source>Soften the front springs to use more of the front suspension travel.</source>
        <translation>Ammorbidisci le molle anteriori per sfruttare di più l'escursione anteriore.</translation>
    </message>
    <message id="nstFrontChronicUnderuse2">
        <source>Decrease the front bump stiffness so the front can compress.</source>
        <translation>Ammorbidisci la compressione anteriore perché l'anteriore possa comprimersi.</translation>
    </message>
    <message id="nstFrontChronicUnderuse3">
        <source>Soften the front anti-roll bar to let the front suspension work.</source>
        <translation>Ammorbidisci la barra antirollio anteriore per far lavorare la sospensione anteriore.</translation>
    </message>
    <message id="nstFrontChronicUnderuse4">
        <source>Lower the front ride height if the front never approaches its limits.</source>
        <translation>Abbassa l'altezza anteriore se l'anteriore non si avvicina mai ai suoi limiti.</translation>
    </message>
    <message id="nstRearChronicUnderuse1">
        <source>Soften the rear springs to use more of the rear suspension travel.</source>
        <translation>Ammorbidisci le molle posteriori per sfruttare di più l'escursione posteriore.</translation>
    </message>
    <message id="nstRearChronicUnderuse2">
        <source>Decrease the rear bump stiffness so the rear can compress.</source>
        <translation>Ammorbidisci la compressione posteriore perché il posteriore possa comprimersi.</translation>
    </message>
    <message id="nstRearChronicUnderuse3">
        <source>Soften the rear anti-roll bar to let the rear suspension work.</source>
        <translation>Ammorbidisci la barra antirollio posteriore per far lavorare la sospensione posteriore.</translation>
    </message>
    <message id="nstRearChronicUnderuse4">
        <source>Lower the rear ride height if the rear never approaches its limits.</source>
        <translation>Abbassa l'altezza posteriore se il posteriore non si avvicina mai ai suoi limiti.</translation>
    </message>
    <message id="nstFrontAxleImbalance1">
        <source>The front wheels travel differently: check that the front setup is the same on both sides.</source>
        <translation>Le ruote anteriori lavorano in modo diverso: controlla che il setup anteriore sia uguale sui due lati.</translation>
    </message>
    <message id="nstFrontAxleImbalance2">
        <source>Stiffen the front anti-roll bar to even out the two front wheels.</source>
        <translation>Irrigidisci la barra antirollio anteriore per uniformare le due ruote anteriori.</translation>
    </message>
    <message id="nstRearAxleImbalance1">
        <source>The rear wheels travel differently: check that the rear setup is the same on both sides.</source>
        <translation>Le ruote posteriori lavorano in modo diverso: controlla che il setup posteriore sia uguale sui due lati.</translation>
    </message>
    <message id="nstRearAxleImbalance2">
        <source>Stiffen the rear anti-roll bar to even out the two rear wheels.</source>
        <translation>Irrigidisci la barra antirollio posteriore per uniformare le due ruote posteriori.</translation>
    </message>
    <message id="nstBothAxleImbalance1">
        <source>Both axles travel unevenly: check that the setup is the same on both sides.</source>
        <translation>Entrambi gli assi lavorano in modo irregolare: controlla che il setup sia uguale sui due lati.</translation>
    </message>
    <message id="nstBothAxleImbalance2">
        <source>Stiffen both anti-roll bars to even out the wheels of each axle.</source>
        <translation>Irrigidisci entrambe le barre antirollio per uniformare le ruote di ogni asse.</translation>
    </message>
    <message id="nstLeftWheelLift1">
        <source>The left wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>Le ruote sinistre si sollevano: ammorbidisci le barre antirollio.</translation>
    </message>
    <message id="nstLeftWheelLift2">
        <source>Soften the springs so the left wheels stay on the ground.</source>
        <translation>Ammorbidisci le molle perché le ruote sinistre restino a terra.</translation>
    </message>
    <message id="nstLeftWheelLift3">
        <source>Decrease the rebound stiffness so the left wheels drop back quicker.</source>
        <translation>Ammorbidisci l'estensione perché le ruote sinistre scendano prima.</translation>
    </message>
    <message id="nstLeftWheelLift4">
        <source>Avoid the kerbs on the left that lift the car.</source>
        <translation>Evita i cordoli a sinistra che sollevano l'auto.</translation>
    </message>
    <message id="nstRightWheelLift1">
        <source>The right wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>Le ruote destre si sollevano: ammorbidisci le barre antirollio.</translation>
    </message>
    <message id="nstRightWheelLift2">
        <source>Soften the springs so the right wheels stay on the ground.</source>
        <translation>Ammorbidisci le molle perché le ruote destre restino a terra.</translation>
    </message>
    <message id="nstRightWheelLift3">
        <source>Decrease the rebound stiffness so the right wheels drop back quicker.</source>
        <translation>Ammorbidisci l'estensione perché le ruote destre scendano prima.</translation>
    </message>
    <message id="nstRightWheelLift4">
        <source>Avoid the kerbs on the right that lift the car.</source>
        <translation>Evita i cordoli a destra che sollevano l'auto.</translation>
    </message>
    <message id="nstFrontAxleImbalance3">
        <source>Soften the front springs to help both front wheels follow the road.</source>
        <translation>Ammorbidisci le molle anteriori per aiutare entrambe le ruote anteriori a seguire la strada.</translation>
    </message>
    <message id="nstFrontAxleImbalance4">
        <source>Decrease the front bump stiffness to absorb bumps on one side.</source>
        <translation>Ammorbidisci la compressione anteriore per assorbire le sconnessioni su un lato.</translation>
    </message>
    <message id="nstFrontAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>I circuiti con più curve in un senso possono causarlo; un leggero squilibrio è normale.</translation>
    </message>
    <message id="nstRearAxleImbalance3">
        <source>Soften the rear springs to help both rear wheels follow the road.</source>
        <translation>Ammorbidisci le molle posteriori per aiutare entrambe le ruote posteriori a seguire la strada.</translation>
    </message>
    <message id="nstRearAxleImbalance4">
        <source>Decrease the rear bump stiffness to absorb bumps on one side.</source>
        <translation>Ammorbidisci la compressione posteriore per assorbire le sconnessioni su un lato.</translation>
    </message>
    <message id="nstRearAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>I circuiti con più curve in un senso possono causarlo; un leggero squilibrio è normale.</translation>
    </message>
    <message id="nstLeftCornerImbalance1">
        <source>The left side works harder than the right: check the setup of each side.</source>
        <translation>Il lato sinistro lavora più del destro: controlla il setup di ciascun lato.</translation>
    </message>
    <message id="nstLeftCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Irrigidisci le barre antirollio per ripartire il carico tra i due lati.</translation>
    </message>
    <message id="nstLeftCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in right-hand corners.</source>
        <translation>Irrigidisci leggermente le molle per ridurre il rollio nelle curve a destra.</translation>
    </message>
    <message id="nstLeftCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the left.</source>
        <translation>Irrigidisci la compressione per rallentare il trasferimento di carico verso sinistra.</translation>
    </message>
    <message id="nstLeftCornerImbalance5">
        <source>Tracks with many right-hand corners load the left side more; a small imbalance is normal.</source>
        <translation>I circuiti con molte curve a destra caricano di più il lato sinistro; un leggero squilibrio è normale.</translation>
    </message>
    <message id="nstRightCornerImbalance1">
        <source>The right side works harder than the left: check the setup of each side.</source>
        <translation>Il lato destro lavora più del sinistro: controlla il setup di ciascun lato.</translation>
    </message>
    <message id="nstRightCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Irrigidisci le barre antirollio per ripartire il carico tra i due lati.</translation>
    </message>
    <message id="nstRightCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in left-hand corners.</source>
        <translation>Irrigidisci leggermente le molle per ridurre il rollio nelle curve a sinistra.</translation>
    </message>
    <message id="nstRightCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the right.</source>
        <translation>Irrigidisci la compressione per rallentare il trasferimento di carico verso destra.</translation>
    </message>
    <message id="nstRightCornerImbalance5">
        <source>Tracks with many left-hand corners load the right side more; a small imbalance is normal.</source>
        <translation>I circuiti con molte curve a sinistra caricano di più il lato destro; un leggero squilibrio è normale.</translation>
    </message>
    <message id="coldTires1">
        <source>Lower the tire pressures so the tires build more heat.</source>
        <translation>Abbassa la pressione delle gomme perché si scaldino di più.</translation>
    </message>
    <message id="coldTires2">
        <source>Add a little negative camber to work the tires harder.</source>
        <translation>Aggiungi un po' di campanatura negativa per far lavorare di più le gomme.</translation>
    </message>
    <message id="overheatedTires1">
        <source>Raise the tire pressures to keep the tires from overheating.</source>
        <translation>Alza la pressione delle gomme per evitare che si surriscaldino.</translation>
    </message>
    <message id="overheatedTires2">
        <source>Reduce the negative camber and drive more smoothly to save the tires.</source>
        <translation>Riduci la campanatura negativa e guida in modo più pulito per risparmiare le gomme.</translation>
    </message>
</context>
<context>
    <name>Tuning tips and other tuning texts</name>
    <message id="tuningTipDiffAccelTooLoose">
        <source>Differential too loose on acceleration</source>
        <translation>Differenziale troppo aperto in accelerazione</translation>
    </message>
    <message id="tuningTipDiffAccelTooTight">
        <source>Differential too tight on acceleration</source>
        <translation>Differenziale troppo chiuso in accelerazione</translation>
    </message>
    <message id="tuningTipDiffDecelTooLoose">
        <source>Differential too loose on deceleration</source>
        <translation>Differenziale troppo aperto in rilascio</translation>
    </message>
    <message id="tuningTipDiffDecelTooTight">
        <source>Differential too tight on deceleration</source>
        <translation>Differenziale troppo chiuso in rilascio</translation>
    </message>
    <message id="tuningTipDamperFrontTooSoft">
        <source>Front dampers too soft</source>
        <translation>Ammortizzatori anteriori troppo morbidi</translation>
    </message>
    <message id="tuningTipDamperRearTooSoft">
        <source>Rear dampers too soft</source>
        <translation>Ammortizzatori posteriori troppo morbidi</translation>
    </message>
    <message id="tuningTipDamperFrontTooStiff">
        <source>Front dampers too stiff</source>
        <translation>Ammortizzatori anteriori troppo rigidi</translation>
    </message>
    <message id="tuningTipDamperRearTooStiff">
        <source>Rear dampers too stiff</source>
        <translation>Ammortizzatori posteriori troppo rigidi</translation>
    </message>
    <message id="tuningTipRakeFrontTooLow">
        <source>Front ride height too low</source>
        <translation>Altezza anteriore troppo bassa</translation>
    </message>
    <message id="tuningTipRakeRearTooLow">
        <source>Rear ride height too low</source>
        <translation>Altezza posteriore troppo bassa</translation>
    </message>
    <message id="tuningTipAeroBalanceFrontLight">
        <source>Not enough front downforce</source>
        <translation>Carico anteriore insufficiente</translation>
    </message>
    <message id="tuningTipAeroBalanceRearLight">
        <source>Not enough rear downforce</source>
        <translation>Carico posteriore insufficiente</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooLoose">
        <source>Increase the acceleration setting of the differential</source>
        <translation>Aumenta la regolazione in accelerazione del differenziale</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooTight">
        <source>Decrease the acceleration setting of the differential</source>
        <translation>Riduci la regolazione in accelerazione del differenziale</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooLoose">
        <source>Increase the deceleration setting of the differential</source>
        <translation>Aumenta la regolazione in rilascio del differenziale</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooTight">
        <source>Decrease the deceleration setting of the differential</source>
        <translation>Riduci la regolazione in rilascio del differenziale</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooSoft">
        <source>Increase the front bump and rebound stiffness</source>
        <translation>Irrigidisci compressione ed estensione anteriori</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooStiff">
        <source>Decrease the front bump and rebound stiffness</source>
        <translation>Ammorbidisci compressione ed estensione anteriori</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooSoft">
        <source>Increase the rear bump and rebound stiffness</source>
        <translation>Irrigidisci compressione ed estensione posteriori</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooStiff">
        <source>Decrease the rear bump and rebound stiffness</source>
        <translation>Ammorbidisci compressione ed estensione posteriori</translation>
    </message>
    <message id="tuningTipSubtitleRakeFrontTooLow">
        <source>Raise the front ride height</source>
        <translation>Alza l'altezza anteriore</translation>
    </message>
    <message id="tuningTipSubtitleRakeRearTooLow">
        <source>Raise the rear ride height</source>
        <translation>Alza l'altezza posteriore</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceFrontLight">
        <source>Add front downforce or remove rear downforce</source>
        <translation>Aggiungi carico anteriore o togli carico posteriore</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceRearLight">
        <source>Add rear downforce or remove front downforce</source>
        <translation>Aggiungi carico posteriore o togli carico anteriore</translation>
    </message>
    <message id="tuningIssueDetectedOneTime">
        <source>(Detected once)</source>
        <translation>(Rilevato una volta)</translation>
    </message>
    <message id="tuningIssueDetectedTimes">
        <source>(Detected @times times)</source>
        <translation>(Rilevato @times volte)</translation>
    </message>
</context>
<context>
    <name>Dyno insights</name>
    <message id="dynoInsightsTitle">
        <source>Dyno &amp; Tuning Insights</source>
        <translation>Banco prova e setup</translation>
    </message>
    <message id="dynoInsightsNote">
        <source>For a more complete graph, please record a session with a single lap, accelerating from 0 to maximum RPM in 4th gear. This will provide more accurate power and torque curves.</source>
        <translation>Per un grafico più completo, registra una sessione di un solo giro accelerando da 0 al regime massimo in 4ª. Le curve di potenza e coppia saranno più precise.</translation>
    </message>
    <message id="dynoInsightsDynoChartName">
        <source>Dyno</source>
        <translation>Banco prova</translation>
    </message>
    <message id="dynoInsightsChartAxisName">
        <source>Engine RPM (RPM x 1000)</source>
        <translation>Regime motore (giri/min x 1000)</translation>
    </message>
    <message id="dynoInsightsChartPower">
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message id="dynoInsightsChartTorque">
        <source>Torque</source>
        <translation>Coppia</translation>
    </message>
    <message id="dynoInsightsRpmAxisThousands">
        <source>RPM (x1000)</source>
        <translation>Giri/min (x1000)</translation>
    </message>
    <message id="dynoInsightsRpmUnit">
        <source>RPM</source>
        <translation>giri/min</translation>
    </message>
    <message id="dynoInsightsHpUnit">
        <source>HP</source>
        <translation>CV</translation>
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
        <translation>Ampiezza della banda di potenza</translation>
    </message>
    <message id="dynoInsightsPowerbandWidthSub">
        <source>Usable RPM range between drop and upshift targets.</source>
        <translation>Arco di giri utile tra il calo dopo la cambiata e il punto di cambiata.</translation>
    </message>
    <message id="dynoInsightsPeakRPM">
        <source>Peak RPM</source>
        <translation>Regime di picco</translation>
    </message>
    <message id="dynoInsightsMaxRPM">
        <source>Max RPM</source>
        <translation>Regime max</translation>
    </message>
    <message id="dynoInsightsMaxRPMSubtitle">
        <source>The car's maximum RPM</source>
        <translation>Il regime massimo dell'auto</translation>
    </message>
    <message id="dynoInsightsAvgPower">
        <source>Avg Power</source>
        <translation>Potenza media</translation>
    </message>
    <message id="dynoInsightsAvgPowerSubtitle">
        <source>Average power output of your car throughout the session</source>
        <translation>Potenza media erogata dalla tua auto nella sessione</translation>
    </message>
    <message id="dynoInsightsAvgTorque">
        <source>Avg Torque</source>
        <translation>Coppia media</translation>
    </message>
    <message id="dynoInsightsAvgTorqueSubtitle">
        <source>Average torque produced by your car during the session</source>
        <translation>Coppia media prodotta dalla tua auto nella sessione</translation>
    </message>
    <message id="dynoInsightsMaxSpeed">
        <source>Max Speed</source>
        <translation>Velocità max</translation>
    </message>
    <message id="dynoInsightsptimalRPMDrop">
        <source>Optimal RPM Drop</source>
        <translation>Calo di giri ottimale</translation>
    </message>
    <message id="dynoInsightsptimalRPMDropSub">
        <source>Drop to this RPM after shifting to stay in the power band</source>
        <translation>Dopo la cambiata scendi a questo regime per restare nella banda di potenza</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPM">
        <source>Optimal Shift RPM</source>
        <translation>Regime di cambiata ottimale</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPMSub">
        <source>Shift at this RPM to maximize power output and acceleration</source>
        <translation>Cambia a questo regime per la massima potenza e accelerazione</translation>
    </message>
    <message id="dynoInsightsSuspensionsTitle">
        <source>Suspension Analysis</source>
        <translation>Analisi delle sospensioni</translation>
    </message>
    <message id="dynoInsightsMaxLateralG">
        <source>Max Lateral G-force</source>
        <translation>Forza G laterale max</translation>
    </message>
    <message id="dynoInsightsWheelLock">
        <source>Wheel locks</source>
        <translation>Bloccaggi ruota</translation>
    </message>
    <message id="dynoInsightsWheelLockSub">
        <source>Total wheel lockups detected</source>
        <translation>Totale dei bloccaggi ruota rilevati</translation>
    </message>
    <message id="dynoInsightsNote2">
        <source>You do not need to resolve every detected issue—whether you make adjustments depends on how comfortable you feel with your car setup. The severity of each detected problem is based on how frequently it was detected.</source>
        <translation>Non devi risolvere ogni problema rilevato: se intervenire dipende da quanto ti trovi a tuo agio con il setup. La gravità di ogni problema dipende da quanto spesso è stato rilevato.</translation>
    </message>
    <message id="dynoInsightsDyno">
        <source>Dyno</source>
        <translation>Banco prova</translation>
    </message>
    <message id="dynoInsightsSuspensions">
        <source>Suspensions</source>
        <translation>Sospensioni</translation>
    </message>
    <message id="dynoInsightsSetupSuggestions">
        <source>Setup Suggestions</source>
        <translation>Suggerimenti di setup</translation>
    </message>
    <message id="dynoInsightsGearing">
        <source>Gearing</source>
        <translation>Rapporti</translation>
    </message>
    <message id="dynoInsightsRedline">
        <source>Redline</source>
        <translation>Zona rossa</translation>
    </message>
    <message id="dynoInsightsGearRatio">
        <source>Gear ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message id="dynoInsightsRedlineSub">
        <source>Max RPM reached during the session</source>
        <translation>Regime massimo raggiunto nella sessione</translation>
    </message>
    <message id="dynoInsightsNotePMR">
        <source>Project Motor Racing sends no engine power data, so the dyno curves are estimated from your acceleration.</source>
        <translation>Project Motor Racing non invia dati sulla potenza del motore, quindi le curve del banco prova sono stimate dalla tua accelerazione.</translation>
    </message>
</context>
<context>
    <name>Shift profiles</name>
    <message id="editShiftProfileName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="editShiftProfileNameValidator">
        <source>Please enter a name</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message id="editShiftProfileCarSettings">
        <source>Car Settings</source>
        <translation>Impostazioni auto</translation>
    </message>
    <message id="editShiftProfileCarMaxRpm">
        <source>Car Max RPM</source>
        <translation>Regime max dell'auto</translation>
    </message>
    <message id="editShiftProfileRedline">
        <source>Car Redline</source>
        <translation>Zona rossa dell'auto</translation>
    </message>
    <message id="editShiftProfileOptimalShift">
        <source>Optimal RPM for Gear Shifting</source>
        <translation>Regime ottimale di cambiata</translation>
    </message>
    <message id="editShiftProfileSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="editShiftProfileVehicle">
        <source>Vehicle (Optional)</source>
        <translation>Veicolo (facoltativo)</translation>
    </message>
    <message id="editShiftProfileVehicleGeneral">
        <source>Select Vehicle (General)</source>
        <translation>Scegli veicolo (generale)</translation>
    </message>
    <message id="editShiftProfileGearRpm">
        <source>Custom RPM by Gear (Optional)</source>
        <translation>Regime per marcia (facoltativo)</translation>
    </message>
    <message id="editShiftProfileGearNumber">
        <source>Gear @number</source>
        <translation>Marcia @number</translation>
    </message>
    <message id="editShiftProfileNotConfigured">
        <source>Not Configured</source>
        <translation>Non configurato</translation>
    </message>
    <message id="editShiftProfileSelectVehicle">
        <source>Select vehicle</source>
        <translation>Scegli veicolo</translation>
    </message>
    <message id="editShiftProfileCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="editShiftProfileGeneral">
        <source>General (All Vehicles)</source>
        <translation>Generale (tutti i veicoli)</translation>
    </message>
    <message id="editShiftProfileUnknownVehicle">
        <source>Unknown vehicle</source>
        <translation>Veicolo sconosciuto</translation>
    </message>
</context>
<context>
    <name>F1 setup advice</name>
    <message id="f1SetupTitle">
        <source>F1 Setup Suggestions</source>
        <translation>Suggerimenti setup F1</translation>
    </message>
    <message id="f1SetupOptimizedHeading">
        <source>Optimized configuration</source>
        <translation>Configurazione ottimizzata</translation>
    </message>
    <message id="f1SetupNotesHeading">
        <source>Engineer notes</source>
        <translation>Note dell'ingegnere</translation>
    </message>
    <message id="f1SetupMissingSetup">
        <source>No car setup packets were captured for this run. Recommendations rely on telemetry heuristics. @button</source>
        <translation>Nessun pacchetto di setup ricevuto per questo run. I consigli si basano su stime della telemetria. @button</translation>
    </message>
    <message id="f1SetupRecordPrompt">
        <source>Record a fresh lap to refine the baseline.</source>
        <translation>Registra un nuovo giro per affinare la base.</translation>
    </message>
    <message id="f1SetupErrorTitle">
        <source>Could not analyse telemetry</source>
        <translation>Impossibile analizzare la telemetria</translation>
    </message>
    <message id="f1SetupErrorMessage">
        <source>Please try again after recording a new session.</source>
        <translation>Riprova dopo aver registrato una nuova sessione.</translation>
    </message>
    <message id="f1SetupCurrentLabel">
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message id="f1SetupDeltaLabel">
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message id="f1SetupNoData">
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message id="f1SetupMetricTopSpeed">
        <source>Avg top speed</source>
        <translation>Velocità max media</translation>
    </message>
    <message id="f1SetupMetricThrottle">
        <source>Full throttle</source>
        <translation>Pieno gas</translation>
    </message>
    <message id="f1SetupMetricBrake">
        <source>Full brake</source>
        <translation>Frenata piena</translation>
    </message>
    <message id="f1SetupMetricWear">
        <source>Tyre wear (F/R)</source>
        <translation>Usura gomme (A/P)</translation>
    </message>
    <message id="f1SetupMetricLaps">
        <source>Laps used</source>
        <translation>Giri usati</translation>
    </message>
    <message id="f1SetupAnalyzingTelemetry">
        <source>Analyzing telemetry…</source>
        <translation>Analisi della telemetria…</translation>
    </message>
    <message id="f1SetupFieldFrontWingAero">
        <source>Front aero wing</source>
        <translation>Ala anteriore</translation>
    </message>
    <message id="f1SetupFieldRearWingAero">
        <source>Rear aero wing</source>
        <translation>Ala posteriore</translation>
    </message>
    <message id="f1SetupFieldOnThrottleDiff">
        <source>Diff on throttle</source>
        <translation>Differenziale in accelerazione</translation>
    </message>
    <message id="f1SetupFieldOffThrottleDiff">
        <source>Diff off throttle</source>
        <translation>Differenziale in rilascio</translation>
    </message>
    <message id="f1SetupFieldFrontCamber">
        <source>Front camber</source>
        <translation>Campanatura anteriore</translation>
    </message>
    <message id="f1SetupFieldRearCamber">
        <source>Rear camber</source>
        <translation>Campanatura posteriore</translation>
    </message>
    <message id="f1SetupFieldFrontToe">
        <source>Front toe</source>
        <translation>Convergenza anteriore</translation>
    </message>
    <message id="f1SetupFieldRearToe">
        <source>Rear toe</source>
        <translation>Convergenza posteriore</translation>
    </message>
    <message id="f1SetupFieldFrontSuspension">
        <source>Front suspension</source>
        <translation>Sospensione anteriore</translation>
    </message>
    <message id="f1SetupFieldRearSuspension">
        <source>Rear suspension</source>
        <translation>Sospensione posteriore</translation>
    </message>
    <message id="f1SetupFieldFrontAntiRollBar">
        <source>Front anti-roll bar</source>
        <translation>Barra antirollio anteriore</translation>
    </message>
    <message id="f1SetupFieldRearAntiRollBar">
        <source>Rear anti-roll bar</source>
        <translation>Barra antirollio posteriore</translation>
    </message>
    <message id="f1SetupFieldFrontRideHeight">
        <source>Front ride height</source>
        <translation>Altezza anteriore</translation>
    </message>
    <message id="f1SetupFieldRearRideHeight">
        <source>Rear ride height</source>
        <translation>Altezza posteriore</translation>
    </message>
    <message id="f1SetupFieldBrakePressure">
        <source>Brake pressure</source>
        <translation>Pressione freni</translation>
    </message>
    <message id="f1SetupFieldBrakeBias">
        <source>Brake bias</source>
        <translation>Ripartizione di frenata</translation>
    </message>
    <message id="f1SetupFieldFrontLeftTyrePressure">
        <source>Front-left tyre pressure</source>
        <translation>Pressione anteriore sinistra</translation>
    </message>
    <message id="f1SetupFieldFrontRightTyrePressure">
        <source>Front-right tyre pressure</source>
        <translation>Pressione anteriore destra</translation>
    </message>
    <message id="f1SetupFieldRearLeftTyrePressure">
        <source>Rear-left tyre pressure</source>
        <translation>Pressione posteriore sinistra</translation>
    </message>
    <message id="f1SetupFieldRearRightTyrePressure">
        <source>Rear-right tyre pressure</source>
        <translation>Pressione posteriore destra</translation>
    </message>
    <message id="f1SetupGroupAero">
        <source>Aerodynamics</source>
        <translation>Aerodinamica</translation>
    </message>
    <message id="f1SetupGroupDifferential">
        <source>Differential</source>
        <translation>Differenziale</translation>
    </message>
    <message id="f1SetupGroupSuspension">
        <source>Suspension</source>
        <translation>Sospensioni</translation>
    </message>
    <message id="f1SetupGroupGeometry">
        <source>Alignment</source>
        <translation>Geometria</translation>
    </message>
    <message id="f1SetupGroupRideHeight">
        <source>Ride height</source>
        <translation>Altezza da terra</translation>
    </message>
    <message id="f1SetupGroupBrakes">
        <source>Brakes</source>
        <translation>Freni</translation>
    </message>
    <message id="f1SetupGroupTyres">
        <source>Tyre pressures</source>
        <translation>Pressioni gomme</translation>
    </message>
    <message id="f1SetupGroupOther">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="f1SetupCategoryHighDownforce">
        <source>High downforce</source>
        <translation>Alto carico</translation>
    </message>
    <message id="f1SetupCategoryBalanced">
        <source>Balanced grip</source>
        <translation>Aderenza bilanciata</translation>
    </message>
    <message id="f1SetupCategoryLowDownforce">
        <source>Low downforce</source>
        <translation>Basso carico</translation>
    </message>
    <message id="f1SetupCategoryUltraLowDrag">
        <source>Ultra low drag</source>
        <translation>Resistenza minima</translation>
    </message>
    <message id="f1CurrentSetupTitle">
        <source>Current Setup</source>
        <translation>Setup attuale</translation>
    </message>
    <message id="f1CurrentSetupViewSuggestions">
        <source>View optimization suggestions</source>
        <translation>Vedi suggerimenti di ottimizzazione</translation>
    </message>
    <message id="f1CurrentSetupNoSetup">
        <source>No setup information found for this session.</source>
        <translation>Nessuna informazione di setup per questa sessione.</translation>
    </message>
</context>
<context>
    <name>Project Motor Racing tuning</name>
    <message id="pmrHandlingAnalysis">
        <source>Handling Analysis</source>
        <translation>Analisi del comportamento</translation>
    </message>
    <message id="pmrBalanceNeutral">
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message id="pmrBalanceUndersteer">
        <source>Understeer</source>
        <translation>Sottosterzo</translation>
    </message>
    <message id="pmrBalanceOversteer">
        <source>Oversteer</source>
        <translation>Sovrasterzo</translation>
    </message>
    <message id="pmrBalanceNeutralDesc">
        <source>The car is well balanced between the front and the rear.</source>
        <translation>L'auto è ben bilanciata tra anteriore e posteriore.</translation>
    </message>
    <message id="pmrBalanceUndersteerDesc">
        <source>The front of the car loses grip before the rear.</source>
        <translation>L'anteriore dell'auto perde aderenza prima del posteriore.</translation>
    </message>
    <message id="pmrBalanceOversteerDesc">
        <source>The rear of the car loses grip before the front.</source>
        <translation>Il posteriore dell'auto perde aderenza prima dell'anteriore.</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooFront">
        <source>Brake bias too far forward</source>
        <translation>Ripartizione di frenata troppo avanti</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooRear">
        <source>Brake bias too far back</source>
        <translation>Ripartizione di frenata troppo indietro</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooLow">
        <source>ABS level too low</source>
        <translation>Livello ABS troppo basso</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooHigh">
        <source>ABS level too high</source>
        <translation>Livello ABS troppo alto</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooLow">
        <source>Traction control too low</source>
        <translation>Controllo di trazione troppo basso</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooHigh">
        <source>Traction control too high</source>
        <translation>Controllo di trazione troppo alto</translation>
    </message>
    <message id="pmrTuningTipFrontPressureLow">
        <source>Front tire pressure too low</source>
        <translation>Pressione gomme anteriori troppo bassa</translation>
    </message>
    <message id="pmrTuningTipFrontPressureHigh">
        <source>Front tire pressure too high</source>
        <translation>Pressione gomme anteriori troppo alta</translation>
    </message>
    <message id="pmrTuningTipRearPressureLow">
        <source>Rear tire pressure too low</source>
        <translation>Pressione gomme posteriori troppo bassa</translation>
    </message>
    <message id="pmrTuningTipRearPressureHigh">
        <source>Rear tire pressure too high</source>
        <translation>Pressione gomme posteriori troppo alta</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooStiff">
        <source>Front anti-roll bar too stiff</source>
        <translation>Barra antirollio anteriore troppo rigida</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooSoft">
        <source>Front anti-roll bar too soft</source>
        <translation>Barra antirollio anteriore troppo morbida</translation>
    </message>
    <message id="pmrTuningTipRearArbTooStiff">
        <source>Rear anti-roll bar too stiff</source>
        <translation>Barra antirollio posteriore troppo rigida</translation>
    </message>
    <message id="pmrTuningTipRearArbTooSoft">
        <source>Rear anti-roll bar too soft</source>
        <translation>Barra antirollio posteriore troppo morbida</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooLow">
        <source>Regeneration limit too low</source>
        <translation>Limite di rigenerazione troppo basso</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooHigh">
        <source>Regeneration limit too high</source>
        <translation>Limite di rigenerazione troppo alto</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooLow">
        <source>Deployment limit too low</source>
        <translation>Limite di erogazione troppo basso</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooHigh">
        <source>Deployment limit too high</source>
        <translation>Limite di erogazione troppo alto</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempCold">
        <source>Front tires too cold</source>
        <translation>Gomme anteriori troppo fredde</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempHot">
        <source>Front tires too hot</source>
        <translation>Gomme anteriori troppo calde</translation>
    </message>
    <message id="pmrTuningTipRearTireTempCold">
        <source>Rear tires too cold</source>
        <translation>Gomme posteriori troppo fredde</translation>
    </message>
    <message id="pmrTuningTipRearTireTempHot">
        <source>Rear tires too hot</source>
        <translation>Gomme posteriori troppo calde</translation>
    </message>
    <message id="pmrSuggestionIncreaseBrakeBias">
        <source>Move the brake bias forward</source>
        <translation>Sposta in avanti la ripartizione di frenata</translation>
    </message>
    <message id="pmrSuggestionDecreaseBrakeBias">
        <source>Move the brake bias back</source>
        <translation>Sposta indietro la ripartizione di frenata</translation>
    </message>
    <message id="pmrSuggestionIncreaseAbs">
        <source>Increase the ABS level</source>
        <translation>Aumenta il livello ABS</translation>
    </message>
    <message id="pmrSuggestionDecreaseAbs">
        <source>Decrease the ABS level</source>
        <translation>Riduci il livello ABS</translation>
    </message>
    <message id="pmrSuggestionIncreaseTcs">
        <source>Increase the traction control</source>
        <translation>Aumenta il controllo di trazione</translation>
    </message>
    <message id="pmrSuggestionDecreaseTcs">
        <source>Decrease the traction control</source>
        <translation>Riduci il controllo di trazione</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontPressure">
        <source>Increase the front tire pressure</source>
        <translation>Aumenta la pressione delle gomme anteriori</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontPressure">
        <source>Decrease the front tire pressure</source>
        <translation>Riduci la pressione delle gomme anteriori</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearPressure">
        <source>Increase the rear tire pressure</source>
        <translation>Aumenta la pressione delle gomme posteriori</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearPressure">
        <source>Decrease the rear tire pressure</source>
        <translation>Riduci la pressione delle gomme posteriori</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Irrigidisci la barra antirollio anteriore</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Ammorbidisci la barra antirollio anteriore</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Irrigidisci la barra antirollio posteriore</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Ammorbidisci la barra antirollio posteriore</translation>
    </message>
    <message id="pmrSuggestionIncreaseRegenLimit">
        <source>Increase the regeneration limit</source>
        <translation>Aumenta il limite di rigenerazione</translation>
    </message>
    <message id="pmrSuggestionDecreaseRegenLimit">
        <source>Decrease the regeneration limit</source>
        <translation>Riduci il limite di rigenerazione</translation>
    </message>
    <message id="pmrSuggestionIncreaseDeployLimit">
        <source>Increase the deployment limit</source>
        <translation>Aumenta il limite di erogazione</translation>
    </message>
    <message id="pmrSuggestionDecreaseDeployLimit">
        <source>Decrease the deployment limit</source>
        <translation>Riduci il limite di erogazione</translation>
    </message>
</context>
<context>
    <name>Race strategy</name>
    <message id="strategySetup">
        <source>Strategy Setup</source>
        <translation>Imposta strategia</translation>
    </message>
    <message id="strategyApply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="strategyNotAvailable">
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message id="strategyF1ForzaOnly">
        <source>F1/Forza only</source>
        <translation>Solo F1/Forza</translation>
    </message>
    <message id="strategyRaceTypeLaps">
        <source>Circuit Race</source>
        <translation>Gara a giri</translation>
    </message>
    <message id="strategyRaceTypeTimed">
        <source>Timed Race</source>
        <translation>Gara a tempo</translation>
    </message>
    <message id="strategyRaceStyleBalanced">
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message id="strategyRaceStyleAggressive">
        <source>Aggressive</source>
        <translation>Aggressivo</translation>
    </message>
    <message id="strategyRaceStyleConservative">
        <source>Conservative</source>
        <translation>Prudente</translation>
    </message>
    <message id="strategyTitle">
        <source>Race Strategy</source>
        <translation>Strategia di gara</translation>
    </message>
    <message id="strategySubtitle">
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message id="strategyRaceType">
        <source>Type of race</source>
        <translation>Tipo di gara</translation>
    </message>
    <message id="strategyRaceLength">
        <source>Duration of the race</source>
        <translation>Durata della gara</translation>
    </message>
    <message id="strategyNullRaceLaps">
        <source>Select a quantity</source>
        <translation>Scegli una quantità</translation>
    </message>
    <message id="strategyRaceLaps">
        <source>@numberOfRaceLaps laps</source>
        <translation>@numberOfRaceLaps giri</translation>
    </message>
    <message id="strategyLaps">
        <source>@laps laps</source>
        <translation>@laps giri</translation>
    </message>
    <message id="strategyPitStopsTitle">
        <source>Mandatory Pit Stops</source>
        <translation>Pit stop obbligatori</translation>
    </message>
    <message id="strategyPitStopsNull">
        <source>Select pit stops</source>
        <translation>Scegli i pit stop</translation>
    </message>
    <message id="strategyPitStops">
        <source>@pitstops Pit stops</source>
        <translation>@pitstops pit stop</translation>
    </message>
    <message id="strategyNoPitStops">
        <source>No mandatory stops</source>
        <translation>Nessuna sosta obbligatoria</translation>
    </message>
    <message id="strategyRaceLengthFormat">
        <source>@hours hours and @minutes minutes</source>
        <translation>@hours ore e @minutes minuti</translation>
    </message>
    <message id="strategyTireDegMultiplier">
        <source>Tire degradation</source>
        <translation>Degrado gomme</translation>
    </message>
    <message id="strategyTireDegSameAsPractice">
        <source>Same as practice</source>
        <translation>Come nelle prove</translation>
    </message>
    <message id="strategyPracticeSession">
        <source>Practice session</source>
        <translation>Sessione di prove</translation>
    </message>
    <message id="strategySelectSession">
        <source>Select a session</source>
        <translation>Scegli una sessione</translation>
    </message>
    <message id="strategyStartingPositionTitle">
        <source>Starting position</source>
        <translation>Posizione di partenza</translation>
    </message>
    <message id="strategyStartingPositionSub">
        <source>Select your starting grid position</source>
        <translation>Scegli la tua posizione in griglia</translation>
    </message>
    <message id="strategyStartingPositionValue">
        <source>P@position</source>
        <translation>P@position</translation>
    </message>
    <message id="strategyRaceStyle">
        <source>Race style</source>
        <translation>Stile di gara</translation>
    </message>
    <message id="strategyHint1">
        <source>Record a practice session, of at least 3 laps or more, using </source>
        <translation>Registra una sessione di prove di almeno 3 giri usando </translation>
    </message>
    <message id="strategyHint2">
        <source>Record Telemetry</source>
        <translation>Registra telemetria</translation>
    </message>
    <message id="strategyHint3">
        <source> under similar conditions to the race you wish to plan.</source>
        <translation> in condizioni simili a quelle della gara che vuoi pianificare.</translation>
    </message>
    <message id="strategySubmit">
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message id="strategyCustomCreateButton">
        <source>Build custom strategy</source>
        <translation>Crea strategia personalizzata</translation>
    </message>
    <message id="strategyCustomTitle">
        <source>Custom strategy</source>
        <translation>Strategia personalizzata</translation>
    </message>
    <message id="strategyCustomIntro">
        <source>Tweak compounds, stint lengths, and fuel to craft your own plan.</source>
        <translation>Regola mescole, durata degli stint e carburante per creare il tuo piano.</translation>
    </message>
    <message id="strategyCustomStintsSection">
        <source>Stints</source>
        <translation>Stint</translation>
    </message>
    <message id="strategyCustomAddStint">
        <source>Add stint</source>
        <translation>Aggiungi stint</translation>
    </message>
    <message id="strategyCustomRemoveStint">
        <source>Remove stint</source>
        <translation>Rimuovi stint</translation>
    </message>
    <message id="strategyCustomShare">
        <source>Share strategy</source>
        <translation>Condividi strategia</translation>
    </message>
    <message id="strategyCustomStintTitle">
        <source>Stint @index</source>
        <translation>Stint @index</translation>
    </message>
    <message id="strategyCustomCompoundLabel">
        <source>Compound</source>
        <translation>Mescola</translation>
    </message>
    <message id="strategyCustomNoTireChange">
        <source>No tire change</source>
        <translation>Nessun cambio gomme</translation>
    </message>
    <message id="strategyCustomRefuelLabel">
        <source>Refuel</source>
        <translation>Rifornimento</translation>
    </message>
    <message id="strategyCustomCarryOver">
        <source>+@fuel carry-over</source>
        <translation>+@fuel riportato</translation>
    </message>
    <message id="strategyCustomFuelPlan">
        <source>Fuel plan</source>
        <translation>Piano carburante</translation>
    </message>
    <message id="strategyCustomFuelNeeded">
        <source>Needs approx. @fuel</source>
        <translation>Servono circa @fuel</translation>
    </message>
    <message id="strategyCustomSummarySection">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="strategyCustomSummaryLaps">
        <source>Total laps</source>
        <translation>Giri totali</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffPositive">
        <source>Extra laps: @laps</source>
        <translation>Giri in più: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffNegative">
        <source>Missing laps: @laps</source>
        <translation>Giri mancanti: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffExact">
        <source>Laps match the race distance</source>
        <translation>I giri corrispondono alla distanza di gara</translation>
    </message>
    <message id="strategyCustomSummaryTime">
        <source>Estimated race time</source>
        <translation>Tempo di gara stimato</translation>
    </message>
    <message id="strategyCustomSummaryPitStops">
        <source>Pit stops</source>
        <translation>Pit stop</translation>
    </message>
    <message id="strategyCustomSummaryPitRequirement">
        <source>Minimum required: @count</source>
        <translation>Minimo richiesto: @count</translation>
    </message>
    <message id="strategyCustomSummaryFuelPlanned">
        <source>Fuel planned</source>
        <translation>Carburante previsto</translation>
    </message>
    <message id="strategyCustomSummaryFuelNeeded">
        <source>Fuel needed</source>
        <translation>Carburante necessario</translation>
    </message>
    <message id="strategyCustomAutoBalance">
        <source>Fill remaining laps</source>
        <translation>Completa i giri rimanenti</translation>
    </message>
    <message id="strategyCustomFuelShort">
        <source>Short by @amount</source>
        <translation>Mancano @amount</translation>
    </message>
    <message id="strategyCustomFuelOver">
        <source>Surplus @amount</source>
        <translation>Eccedenza @amount</translation>
    </message>
    <message id="strategyCustomPitLap">
        <source>Pit at lap @lap</source>
        <translation>Box al giro @lap</translation>
    </message>
    <message id="strategyResultsPSWindow">
        <source>Lap @lap1 to @lap2</source>
        <translation>Giro da @lap1 a @lap2</translation>
    </message>
    <message id="strategyResultsTitle">
        <source>Strategy Results</source>
        <translation>Risultati della strategia</translation>
    </message>
    <message id="strategyResultsRaceTime">
        <source>Race time</source>
        <translation>Tempo di gara</translation>
    </message>
    <message id="strategyResultsRaceTimeHour">
        <source>@hours hour and </source>
        <translation>@hours ora e </translation>
    </message>
    <message id="strategyResultsRaceTimeHours">
        <source>@hours hours and </source>
        <translation>@hours ore e </translation>
    </message>
    <message id="strategyResultsRaceTimeMinutes">
        <source>@minutes minutes</source>
        <translation>@minutes minuti</translation>
    </message>
    <message id="strategyResultsLaps">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="strategyResultsLapsSub">
        <source>Laps in the race</source>
        <translation>Giri della gara</translation>
    </message>
    <message id="strategyResultsPitStop">
        <source>@count pit stop</source>
        <translation>@count pit stop</translation>
    </message>
    <message id="strategyResultsPitStops">
        <source>@count pit stops</source>
        <translation>@count pit stop</translation>
    </message>
    <message id="strategyResultsPitInLap">
        <source>Pit in Lap @lap</source>
        <translation>Box al giro @lap</translation>
    </message>
    <message id="strategyResultsPitStopTimeLabel">
        <source>Pit stop time</source>
        <translation>Durata del pit stop</translation>
    </message>
    <message id="strategyResultsPitStopTime">
        <source>@time seconds</source>
        <translation>@time secondi</translation>
    </message>
    <message id="strategyResultsNumberOfLaps">
        <source> laps</source>
        <translation> giri</translation>
    </message>
    <message id="strategyResultsFuel">
        <source>Total fuel</source>
        <translation>Carburante totale</translation>
    </message>
    <message id="strategyResultsAverageFuel">
        <source>Average fuel</source>
        <translation>Carburante medio</translation>
    </message>
    <message id="strategyResultsAverageFuelSub">
        <source>Average fuel used per lap</source>
        <translation>Carburante medio per giro</translation>
    </message>
    <message id="strategyResultsFuelSub">
        <source>Fuel needed for the whole race</source>
        <translation>Carburante necessario per l'intera gara</translation>
    </message>
    <message id="strategyResultsTireLife">
        <source>Tire life</source>
        <translation>Vita gomme</translation>
    </message>
    <message id="strategyResultsTireLifeLaps">
        <source>@laps laps</source>
        <translation>@laps giri</translation>
    </message>
    <message id="strategyResultsHeader">
        <source>Stint</source>
        <translation>Stint</translation>
    </message>
    <message id="strategyResultsCopied">
        <source>Strategy results copied to clipboard</source>
        <translation>Risultati della strategia copiati negli appunti</translation>
    </message>
    <message id="strategyResultsNoData">
        <source>No strategies available yet</source>
        <translation>Ancora nessuna strategia disponibile</translation>
    </message>
    <message id="strategyResultsStintFuel">
        <source>First stint fuel: @fuel%</source>
        <translation>Carburante primo stint: @fuel%</translation>
    </message>
    <message id="strategyResultsStrat1">
        <source>Strategy 1</source>
        <translation>Strategia 1</translation>
    </message>
    <message id="strategyResultsStrat2">
        <source>Strategy 2</source>
        <translation>Strategia 2</translation>
    </message>
    <message id="strategyResultsStrat3">
        <source>Strategy 3</source>
        <translation>Strategia 3</translation>
    </message>
    <message id="strategyResultsStrategyGeneric">
        <source>Strategy @index</source>
        <translation>Strategia @index</translation>
    </message>
    <message id="strategyResultsCliffMargin">
        <source>Cliff margin</source>
        <translation>Margine dal crollo</translation>
    </message>
    <message id="strategyResultsDegradation">
        <source>Degradation</source>
        <translation>Degrado</translation>
    </message>
    <message id="strategyResultsBest">
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message id="strategyResultsSoftTire">
        <source>Soft</source>
        <translation>Morbida</translation>
    </message>
    <message id="strategyResultsMedTire">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="strategyResultsHardTire">
        <source>Hard</source>
        <translation>Dura</translation>
    </message>
    <message id="strategyResultsFuelLegend">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="strategyResultsChartLeftTitle">
        <source>Tire Wear/Fuel %</source>
        <translation>Usura gomme/carburante %</translation>
    </message>
    <message id="strategyResultsChartBottomTitle">
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message id="strategyTireTitle">
        <source>Tire used</source>
        <translation>Gomma usata</translation>
    </message>
    <message id="strategyHint">
        <source>Record a practice session, of at least 3 laps or more, using a single type of tire in conditions similar to those of the race you wish to plan.</source>
        <translation>Registra una sessione di prove di almeno 3 giri usando un solo tipo di gomma, in condizioni simili a quelle della gara che vuoi pianificare.</translation>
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
        <translation>Esporta in Excel</translation>
    </message>
    <message id="csvExportNoLapData">
        <source>There is no lap data to export</source>
        <translation>Nessun dato del giro da esportare</translation>
    </message>
    <message id="csvExportLapReadyToShare">
        <source>Lap spreadsheet ready to share</source>
        <translation>Foglio di calcolo del giro pronto da condividere</translation>
    </message>
    <message id="csvExportLapSavedTo">
        <source>Lap spreadsheet saved to @path</source>
        <translation>Foglio di calcolo del giro salvato in @path</translation>
    </message>
    <message id="csvExportReadyToShare">
        <source>Spreadsheet ready to share</source>
        <translation>Foglio di calcolo pronto da condividere</translation>
    </message>
    <message id="csvExportSavedTo">
        <source>Spreadsheet saved to @path</source>
        <translation>Foglio di calcolo salvato in @path</translation>
    </message>
    <message id="csvExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Questo giro appartiene a un altro utente e non può essere esportato</translation>
    </message>
    <message id="csvExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Questa sessione appartiene a un altro utente e non può essere esportata</translation>
    </message>
    <message id="hxbExportTitle">
        <source>Export HXB</source>
        <translation>Esporta HXB</translation>
    </message>
    <message id="hxbExportLapSuccess">
        <source>Lap exported</source>
        <translation>Giro esportato</translation>
    </message>
    <message id="hxbExportLapFailed">
        <source>Could not export the lap: @error</source>
        <translation>Impossibile esportare il giro: @error</translation>
    </message>
    <message id="hxbExportLapPackageFailed">
        <source>Could not create the lap file</source>
        <translation>Impossibile creare il file del giro</translation>
    </message>
    <message id="hxbExportNoTelemetryLap">
        <source>This lap has no telemetry to export</source>
        <translation>Questo giro non ha telemetria da esportare</translation>
    </message>
    <message id="hxbExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Questo giro appartiene a un altro utente e non può essere esportato</translation>
    </message>
    <message id="hxbExportSessionFailed">
        <source>Could not export the session: @error</source>
        <translation>Impossibile esportare la sessione: @error</translation>
    </message>
    <message id="hxbImportTitle">
        <source>Import HXB</source>
        <translation>Importa HXB</translation>
    </message>
    <message id="hxbImportSummary">
        <source>Imported @sessions sessions with @laps laps</source>
        <translation>Importate @sessions sessioni con @laps giri</translation>
    </message>
    <message id="hxbImportSummaryWithSkipped">
        <source>Imported @sessions sessions with @laps laps (@skipped skipped)</source>
        <translation>Importate @sessions sessioni con @laps giri (@skipped saltati)</translation>
    </message>
    <message id="hxbImportFailed">
        <source>Import failed: @error</source>
        <translation>Importazione non riuscita: @error</translation>
    </message>
    <message id="hxbImportInvalidFile">
        <source>This file is not a valid HXB file</source>
        <translation>Questo file non è un file HXB valido</translation>
    </message>
    <message id="hxbImportNoCompatible">
        <source>The file holds no sessions that can be imported</source>
        <translation>Il file non contiene sessioni importabili</translation>
    </message>
    <message id="hxbImportSkippedNoTelemetry">
        <source>Laps without telemetry were skipped</source>
        <translation>I giri senza telemetria sono stati saltati</translation>
    </message>
    <message id="hxbImportUnreadableFile">
        <source>The file could not be read</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message id="menuExportSession">
        <source>Export Session</source>
        <translation>Esporta sessione</translation>
    </message>
    <message id="discoveryForced">
        <source>Searching for devices again</source>
        <translation>Nuova ricerca dei dispositivi</translation>
    </message>
    <message id="discoveryNoValidNetwork">
        <source>No usable local network found</source>
        <translation>Nessuna rete locale utilizzabile trovata</translation>
    </message>
    <message id="forcingDiscovery">
        <source>Forcing device discovery...</source>
        <translation>Ricerca forzata dei dispositivi...</translation>
    </message>
    <message id="removedInvalidDevices">
        <source>Removed devices that are no longer available</source>
        <translation>Rimossi i dispositivi non più disponibili</translation>
    </message>
    <message id="performingQuickSync">
        <source>Performing quick sync...</source>
        <translation>Sincronizzazione rapida in corso...</translation>
    </message>
    <message id="quickSyncCompleted">
        <source>Quick sync completed</source>
        <translation>Sincronizzazione rapida completata</translation>
    </message>
    <message id="quickSyncError">
        <source>Quick sync failed</source>
        <translation>Sincronizzazione rapida non riuscita</translation>
    </message>
    <message id="syncPeerBusy">
        <source>The other device is busy syncing. Try again in a moment.</source>
        <translation>L'altro dispositivo sta già sincronizzando. Riprova tra un momento.</translation>
    </message>
    <message id="syncWaitingRemoteLeader">
        <source>Waiting for the other device to start the sync...</source>
        <translation>In attesa che l'altro dispositivo avvii la sincronizzazione...</translation>
    </message>
    <message id="channelPositionX">
        <source>Position X</source>
        <translation>Posizione X</translation>
    </message>
    <message id="channelPositionY">
        <source>Position Y</source>
        <translation>Posizione Y</translation>
    </message>
    <message id="channelPositionZ">
        <source>Position Z</source>
        <translation>Posizione Z</translation>
    </message>
    <message id="channelDrivingLine">
        <source>Driving Line</source>
        <translation>Traiettoria</translation>
    </message>
    <message id="channelCombinedSlipFL">
        <source>Combined Slip FL</source>
        <translation>Slittamento combinato AS</translation>
    </message>
    <message id="channelCombinedSlipFR">
        <source>Combined Slip FR</source>
        <translation>Slittamento combinato AD</translation>
    </message>
    <message id="channelCombinedSlipRL">
        <source>Combined Slip RL</source>
        <translation>Slittamento combinato PS</translation>
    </message>
    <message id="channelCombinedSlipRR">
        <source>Combined Slip RR</source>
        <translation>Slittamento combinato PD</translation>
    </message>
    <message id="channelTimestamp">
        <source>Timestamp</source>
        <translation>Marca temporale</translation>
    </message>
</context>
<context>
    <name>Transfer files</name>
    <message id="hxbExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Questa sessione appartiene a un altro utente e non può essere esportata</translation>
    </message>
    <message id="hxbExportNoTelemetrySession">
        <source>This session has no telemetry to export</source>
        <translation>Questa sessione non ha telemetria da esportare</translation>
    </message>
    <message id="hxbExportSessionSuccess">
        <source>Session exported</source>
        <translation>Sessione esportata</translation>
    </message>
</context>
<context>
    <name>Spreadsheet export</name>
    <message id="channelRawGear">
        <source>Raw Gear</source>
        <translation>Marcia (grezza)</translation>
    </message>
    <message id="channelVelocityX">
        <source>Velocity X</source>
        <translation>Velocità X</translation>
    </message>
    <message id="channelVelocityZ">
        <source>Velocity Z</source>
        <translation>Velocità Z</translation>
    </message>
    <message id="channelWheelSpeedFL">
        <source>Wheel Speed FL</source>
        <translation>Velocità ruota AS</translation>
    </message>
    <message id="channelWheelSpeedFR">
        <source>Wheel Speed FR</source>
        <translation>Velocità ruota AD</translation>
    </message>
    <message id="channelWheelSpeedRL">
        <source>Wheel Speed RL</source>
        <translation>Velocità ruota PS</translation>
    </message>
    <message id="channelWheelSpeedRR">
        <source>Wheel Speed RR</source>
        <translation>Velocità ruota PD</translation>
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
        <translation>Barra del delta</translation>
    </message>
    <message id="overlayPanelAccelerometer">
        <source>Accelerometer</source>
        <translation>Accelerometro</translation>
    </message>
    <message id="overlayPanelRaceNotifications">
        <source>Race Notifications</source>
        <translation>Notifiche di gara</translation>
    </message>
    <message id="overlayPanelMiniDashboard">
        <source>Mini Dashboard</source>
        <translation>Mini cruscotto</translation>
    </message>
    <message id="overlayPanelTelemetryGraph">
        <source>Telemetry Graph</source>
        <translation>Grafico della telemetria</translation>
    </message>
    <message id="overlayPanelDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="overlayPanelStartingRaceInputs">
        <source>Starting Race Inputs</source>
        <translation>Impostazioni di partenza</translation>
    </message>
    <message id="overlayPanelLapTimes">
        <source>Lap Times</source>
        <translation>Tempi sul giro</translation>
    </message>
    <message id="overlayPanelRadar">
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
</context>
</TS>
