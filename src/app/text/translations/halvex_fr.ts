<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Shared words and fall-backs</name>
    <message id="continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="errorWidgetMessage">
        <source>An error has occurred, please report this bug in the Configuration section to fix it.</source>
        <translation>Une erreur s'est produite. Veuillez signaler ce bug dans la section Paramètres pour qu'il soit corrigé.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="UnknownCar">
        <source>Unknown Vehicle</source>
        <translation>Véhicule inconnu</translation>
    </message>
    <message id="UnknownTrack">
        <source>Unknown Circuit</source>
        <translation>Circuit inconnu</translation>
    </message>
    <message id="loadingData">
        <source>Syncing data...</source>
        <translation>Synchronisation des données...</translation>
    </message>
    <message id="configureReferenceLap">
        <source>Configure Reference Lap</source>
        <translation>Configurer le tour de référence</translation>
    </message>
    <message id="lapsToCompareTitle">
        <source>Select a lap</source>
        <translation>Choisir un tour</translation>
    </message>
    <message id="tireCompoundSoft">
        <source>Soft</source>
        <translation>Tendre</translation>
    </message>
    <message id="tireCompoundMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="tireCompoundHard">
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message id="steeringLeft">
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message id="steeringRight">
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message id="severityHigh">
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message id="severityMedium">
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message id="severityLow">
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message id="pickACar">
        <source>Select a Car</source>
        <translation>Choisir une voiture</translation>
    </message>
    <message id="sessions">
        <source>sessions</source>
        <translation>sessions</translation>
    </message>
    <message id="laps">
        <source>laps</source>
        <translation>tours</translation>
    </message>
    <message id="importedChipLabel">
        <source>IMPORTED</source>
        <translation>IMPORTÉ</translation>
    </message>
    <message id="generalSuccess">
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message id="generalError">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="undoChanges">
        <source>Undo changes</source>
        <translation>Annuler les modifications</translation>
    </message>
</context>
<context>
    <name>Language names</name>
    <message id="en">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="es">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="pt">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="zh">
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message id="de">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="it">
        <source>Italian</source>
        <translation>Italien</translation>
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
        <translation>Bienvenue sur Halvex</translation>
    </message>
    <message id="chooseYourUserName">
        <source>Choose your username</source>
        <translation>Choisissez votre nom d'utilisateur</translation>
    </message>
    <message id="userName">
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="userNameRequired">
        <source>Username is required</source>
        <translation>Nom d'utilisateur obligatoire</translation>
    </message>
    <message id="userNameTooShort">
        <source>Username is too short</source>
        <translation>Nom d'utilisateur trop court</translation>
    </message>
    <message id="userNameTooLong">
        <source>Username is too long</source>
        <translation>Nom d'utilisateur trop long</translation>
    </message>
    <message id="userNameTaken">
        <source>Username already taken</source>
        <translation>Nom d'utilisateur déjà pris</translation>
    </message>
    <message id="userNameCheckError">
        <source>Error checking availability</source>
        <translation>Erreur lors de la vérification de la disponibilité</translation>
    </message>
    <message id="authScreenSlogan">
        <source>Track your way to victory</source>
        <translation>Tracez votre route vers la victoire</translation>
    </message>
    <message id="authScreenSignIn">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="authScreenDiscord">
        <source>Continue with Discord</source>
        <translation>Continuer avec Discord</translation>
    </message>
    <message id="authScreenGoogle">
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message id="authScreenApple">
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message id="errorSavingUserName">
        <source>Error saving username</source>
        <translation>Erreur lors de l'enregistrement du nom d'utilisateur</translation>
    </message>
</context>
<context>
    <name>Account management</name>
    <message id="manageAccountTitle">
        <source>Manage Account</source>
        <translation>Gérer le compte</translation>
    </message>
    <message id="manageAccountTermsOfUse">
        <source>Terms of Use</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message id="manageAccountPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="manageAccountSignOut">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="manageAccountDeleteAccount">
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="manageAccountSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Voulez-vous vous déconnecter ?</translation>
    </message>
    <message id="manageAccountSignOutCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="manageAccountSignOutButton">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="manageAccountOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Partager les statistiques d'utilisation</translation>
    </message>
    <message id="manageAccountOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Partagez anonymement vos statistiques d'utilisation pour nous aider à améliorer l'app.</translation>
    </message>
    <message id="manageAccountPrivacyOptions">
        <source>Privacy Options</source>
        <translation>Options de confidentialité</translation>
    </message>
</context>
<context>
    <name>Forced update</name>
    <message id="updateAppTitle">
        <source>You must update the App to a newer version</source>
        <translation>Vous devez mettre l'app à jour vers une version plus récente</translation>
    </message>
    <message id="updateAppButton">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>Desktop navigation rail and home menu</name>
    <message id="homeMenuTitle">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="homeMenuCommunity">
        <source>Join the Community</source>
        <translation>Rejoindre la communauté</translation>
    </message>
    <message id="homeMenuCommunitySub">
        <source>Share tips, setups and lap times with other drivers on Discord</source>
        <translation>Partagez astuces, réglages et temps au tour avec d'autres pilotes sur Discord</translation>
    </message>
    <message id="homeMenuRecordTelemetry">
        <source>Record Telemetry</source>
        <translation>Enregistrer la télémétrie</translation>
    </message>
    <message id="homeMenuRecordTelemetryHelp">
        <source>Learn more about this feature. </source>
        <translation>En savoir plus sur cette fonction. </translation>
    </message>
    <message id="homeMenuRecordTelemetryHelpButton">
        <source>Open the guide</source>
        <translation>Ouvrir le guide</translation>
    </message>
    <message id="homeMenuRecordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Enregistrer la télémétrie</translation>
    </message>
    <message id="homeMenuRecordTelemetrySubtitle">
        <source>Record your sessions and laps while you drive</source>
        <translation>Enregistrez vos sessions et vos tours pendant que vous roulez</translation>
    </message>
    <message id="homeMenuSessionsTitle">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="homeMenuSessionsSubtitle">
        <source>Review your recorded sessions and laps</source>
        <translation>Revoyez vos sessions et tours enregistrés</translation>
    </message>
    <message id="homeMenuReadyTitle">
        <source>Ready to race?</source>
        <translation>Prêt à courir ?</translation>
    </message>
    <message id="homeMenuLiveTimingTitle">
        <source>Live Timing</source>
        <translation>Chrono en direct</translation>
    </message>
    <message id="homeMenuLiveTimingSubtitle">
        <source>Lap times, gaps and tires as you drive</source>
        <translation>Temps au tour, écarts et pneus en roulant</translation>
    </message>
    <message id="homeMenuTelemetryTitle">
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message id="homeMenuTelemetrySubtitle">
        <source>Analyse the telemetry of your laps</source>
        <translation>Analysez la télémétrie de vos tours</translation>
    </message>
    <message id="homeMenuDashboardTitle">
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message id="homeMenuDashboardSubtitle">
        <source>Live dashboard with speed, RPM, delta and more</source>
        <translation>Tableau de bord en direct : vitesse, régime, delta et plus</translation>
    </message>
    <message id="homeMenuStrategyTitle">
        <source>Race Strategy</source>
        <translation>Stratégie de course</translation>
    </message>
    <message id="homeMenuStrategySubtitle">
        <source>Plan your pit stops, tires and fuel</source>
        <translation>Planifiez arrêts au stand, pneus et carburant</translation>
    </message>
    <message id="homeMenuStatsTitle">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="homeMenuStatsSubtitle">
        <source>Your wins, podiums, laps and more</source>
        <translation>Vos victoires, podiums, tours et plus</translation>
    </message>
    <message id="homeMenuLikeAppTitle">
        <source>Do you like the App?</source>
        <translation>Vous aimez l'app ?</translation>
    </message>
    <message id="homeMenuRate">
        <source>Rate the App</source>
        <translation>Noter l'app</translation>
    </message>
    <message id="homeMenuRateSubtitle">
        <source>Your rating helps us keep improving</source>
        <translation>Votre note nous aide à progresser</translation>
    </message>
    <message id="homeMenuShareAppTitle">
        <source>Share the App</source>
        <translation>Partager l'app</translation>
    </message>
    <message id="homeMenuShareAppSubtitle">
        <source>Share Halvex with your friends</source>
        <translation>Partagez Halvex avec vos amis</translation>
    </message>
    <message id="homeMenuFMNews">
        <source>Forza Motorsport News</source>
        <translation>Actus Forza Motorsport</translation>
    </message>
    <message id="homeMenuFMNewsSub">
        <source>The latest news about Forza Motorsport</source>
        <translation>Les dernières nouvelles de Forza Motorsport</translation>
    </message>
    <message id="homeMenuF1News">
        <source>F1 News</source>
        <translation>Actus F1</translation>
    </message>
    <message id="homeMenuF1NewsSub">
        <source>The latest news about F1</source>
        <translation>Les dernières nouvelles de la F1</translation>
    </message>
    <message id="homeMenuPMRNews">
        <source>Project Motor Racing News</source>
        <translation>Actus Project Motor Racing</translation>
    </message>
    <message id="homeMenuPMRNewsSub">
        <source>The latest news about Project Motor Racing</source>
        <translation>Les dernières nouvelles de Project Motor Racing</translation>
    </message>
    <message id="homeMenuDynoTitle">
        <source>Dyno</source>
        <translation>Banc de puissance</translation>
    </message>
    <message id="homeMenuDynoSubtitle">
        <source>Power and torque curves, gearing and tuning advice</source>
        <translation>Courbes de puissance et de couple, rapports et conseils de réglage</translation>
    </message>
    <message id="homeMenuStartRecording">
        <source>Start Recording</source>
        <translation>Démarrer l'enregistrement</translation>
    </message>
    <message id="homeMenuStopRecording">
        <source>Stop Recording</source>
        <translation>Arrêter l'enregistrement</translation>
    </message>
    <message id="homeMenuDesktopHome">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="homeMenuDesktopSessions">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="homeMenuDesktopRecording">
        <source>Start Recording</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="homeMenuDesktopDyno">
        <source>Dyno</source>
        <translation>Banc</translation>
    </message>
    <message id="homeMenuDesktopStrategies">
        <source>Strategies</source>
        <translation>Stratégies</translation>
    </message>
    <message id="homeMenuDesktopStats">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="homeMenuDesktopSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="homeMenuNewUpdateAvailable">
        <source>New update available</source>
        <translation>Nouvelle mise à jour disponible</translation>
    </message>
    <message id="updateCardAvailable">
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="updateCardRefused">
        <source>Update Refused</source>
        <translation>Mise à jour refusée</translation>
    </message>
    <message id="updateCardPreparing">
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message id="updateCardRestart">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="updateCardDownload">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="updateCardReleaseNotes">
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message id="homeMenuLeagues">
        <source>Communities</source>
        <translation>Communautés</translation>
    </message>
    <message id="homeMenuLeaguesSub">
        <source>Explore Forza Motorsport communities
and join other players who share your passion</source>
        <translation>Explorez les communautés Forza Motorsport
et rejoignez des joueurs qui partagent votre passion</translation>
    </message>
    <message id="homeMenuDesktopLeaderboards">
        <source>Leaderboards</source>
        <translation>Classements</translation>
    </message>
    <message id="homeMenuLeaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Classements</translation>
    </message>
    <message id="homeMenuLeaderboardsSubtitle">
        <source>Compare your best laps with drivers around the world</source>
        <translation>Comparez vos meilleurs tours à ceux des pilotes du monde entier</translation>
    </message>
</context>
<context>
    <name>Explore menu, leagues and share texts</name>
    <message id="exploreMenuTitle">
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message id="exploreMenuSubtitle">
        <source>Discover communities, news and more</source>
        <translation>Découvrez communautés, actus et plus</translation>
    </message>
    <message id="mainMenuExploreTitle">
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message id="leaguesTitle">
        <source>Communities</source>
        <translation>Communautés</translation>
    </message>
    <message id="shareAppTitleAndroid">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Découvrez Halvex ! J'utilise Halvex pour progresser sur Forza Motorsport, et ça change tout ! Téléchargez-le ici : </translation>
    </message>
    <message id="shareAppTitleIOS">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Découvrez Halvex ! J'utilise Halvex pour progresser sur Forza Motorsport, et ça change tout ! Téléchargez-le ici : </translation>
    </message>
    <message id="leaguesMenuNotFound">
        <source>No communities found</source>
        <translation>Aucune communauté trouvée</translation>
    </message>
    <message id="leaguesMenuNotFoundSubtitle">
        <source>Check back later for new communities</source>
        <translation>Revenez plus tard pour de nouvelles communautés</translation>
    </message>
</context>
<context>
    <name>Desktop home page</name>
    <message id="desktopHomeWelcome">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="desktopHomeLastSessionTitle">
        <source>Last Session - @hours ago</source>
        <translation>Dernière session – il y a @hours</translation>
    </message>
    <message id="desktopHomeWeekStats">
        <source>This Week Stats</source>
        <translation>Stats de la semaine</translation>
    </message>
    <message id="desktopHomeFastestLap">
        <source>Fastest Lap</source>
        <translation>Tour le plus rapide</translation>
    </message>
    <message id="desktopHomeOptimalLap">
        <source>Optimal Lap</source>
        <translation>Tour optimal</translation>
    </message>
    <message id="desktopHomeTimeToFind">
        <source>Time to find</source>
        <translation>Temps à gagner</translation>
    </message>
</context>
<context>
    <name>Telemetry guide and connection guide</name>
    <message id="connectionGuideTitle">
        <source>How to connect</source>
        <translation>Comment se connecter</translation>
    </message>
    <message id="connectionGuideStep1">
        <source>Start the game and open its settings</source>
        <translation>Lancez le jeu et ouvrez ses paramètres</translation>
    </message>
    <message id="connectionGuideStep2">
        <source>Open the 'HUD and Gameplay' menu</source>
        <translation>Ouvrez le menu « HUD et jouabilité »</translation>
    </message>
    <message id="connectionGuideStep3">
        <source>Turn on 'Data Out' and set 'Data Out IP Address' to the IP address of this device</source>
        <translation>Activez « Sortie de données » et réglez « Adresse IP de sortie de données » sur l'adresse IP de cet appareil</translation>
    </message>
    <message id="connectionGuideStep4">
        <source>Make sure that the 'Data Out IP Port' is the same as the one you have in the App Settings (@udp)</source>
        <translation>Vérifiez que le « Port IP de sortie de données » est le même que celui des paramètres de l'app (@udp)</translation>
    </message>
    <message id="connectionGuideStep5">
        <source>Set 'Data Out Packet Format' to 'Car Dash'</source>
        <translation>Réglez « Format de paquet de sortie de données » sur « Car Dash »</translation>
    </message>
    <message id="connectionGuideStep6">
        <source>Start driving: the data appears here as soon as the game sends it</source>
        <translation>Roulez : les données apparaissent ici dès que le jeu les envoie</translation>
    </message>
    <message id="connectionGuideNote">
        <source>The game and this device must be on the same network.</source>
        <translation>Le jeu et cet appareil doivent être sur le même réseau.</translation>
    </message>
    <message id="telemetryGuideTitle">
        <source>Telemetry recording</source>
        <translation>Enregistrement de la télémétrie</translation>
    </message>
    <message id="telemetryGuideSubtitle">
        <source>Record your laps to analyse them later</source>
        <translation>Enregistrez vos tours pour les analyser plus tard</translation>
    </message>
    <message id="telemetryGuideStep1">
        <source>Connect the game as shown in the connection guide</source>
        <translation>Connectez le jeu comme indiqué dans le guide de connexion</translation>
    </message>
    <message id="telemetryGuideStep2">
        <source>Press Start Recording before you go on track</source>
        <translation>Appuyez sur Démarrer l'enregistrement avant d'entrer en piste</translation>
    </message>
    <message id="telemetryGuideStep3">
        <source>Drive: every completed lap is saved to its session</source>
        <translation>Roulez : chaque tour terminé est enregistré dans sa session</translation>
    </message>
    <message id="telemetryGuideNote">
        <source>Recording stops by itself when no data arrives for the auto-stop time.</source>
        <translation>L'enregistrement s'arrête tout seul si aucune donnée n'arrive pendant le délai d'arrêt automatique.</translation>
    </message>
</context>
<context>
    <name>Settings hub</name>
    <message id="settingsMenuTitle">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="settingsMenuConnection">
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="settingsMenuConnectionSub">
        <source>Configure your UDP connection</source>
        <translation>Configurez votre connexion UDP</translation>
    </message>
    <message id="settingsMenuPreferences">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="settingsMenuPreferencesSub">
        <source>Adjust the App to your preferences</source>
        <translation>Adaptez l'app à vos préférences</translation>
    </message>
    <message id="settingsMenuSignOut">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="settingsMenuSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Voulez-vous vous déconnecter ?</translation>
    </message>
    <message id="settingsMenuManageAccount">
        <source>Manage account</source>
        <translation>Gérer le compte</translation>
    </message>
    <message id="settingsMenuSignOutCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="settingsMenuSignOutButton">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="settingsMenuContactUs">
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message id="settingsMenuSuggest">
        <source>Suggest features</source>
        <translation>Suggérer des fonctions</translation>
    </message>
    <message id="settingsMenuSuggestSub">
        <source>Tell us your ideas to improve the App</source>
        <translation>Partagez vos idées pour améliorer l'app</translation>
    </message>
    <message id="settingsMenuReportBug">
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message id="settingsMenuReportBugSub">
        <source>Something went wrong? Tell us and we'll fix it</source>
        <translation>Un souci ? Dites-le-nous et nous le corrigerons</translation>
    </message>
    <message id="settingsMenuDiscordTitle">
        <source>Discord Server</source>
        <translation>Serveur Discord</translation>
    </message>
    <message id="settingsMenuDiscordSub">
        <source>Join our community on Discord</source>
        <translation>Rejoignez notre communauté sur Discord</translation>
    </message>
    <message id="settingsMenuBackupRestore">
        <source>Backup &amp; Restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message id="settingsMenuChangelog">
        <source>Changelog</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="settingsMenuChangelogSubtitle">
        <source>See the latest feature releases, improvements and bug fixes.</source>
        <translation>Découvrez les dernières fonctions, améliorations et corrections.</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeTitle">
        <source>Overlay Customization Mode</source>
        <translation>Mode de personnalisation de l'overlay</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeSubtitle">
        <source>Adjust Overlay positions</source>
        <translation>Ajuster la position de l'overlay</translation>
    </message>
    <message id="settingsMenuOverlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Préférences de l'overlay</translation>
    </message>
    <message id="settingsMenuSyncBetweenDevices">
        <source>Sync between devices</source>
        <translation>Synchroniser entre appareils</translation>
    </message>
    <message id="settingsMenuInputBinding">
        <source>Hotkey Options</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="settingsMenuInputBindingSub">
        <source>Configure keyboard, gamepad and wheel hotkeys for overlay</source>
        <translation>Configurez les raccourcis clavier, manette et volant de l'overlay</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message id="preferencesSettingsTitle">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="preferencesSettingsSpeedUnit">
        <source>Speed Unit</source>
        <translation>Unité de vitesse</translation>
    </message>
    <message id="preferencesSettingsSpeedTitle">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="preferencesSettingsMiles">
        <source>Miles per hour (mph).</source>
        <translation>Miles par heure (mph).</translation>
    </message>
    <message id="preferencesSettingsKilometers">
        <source>Kilometers per hour (km/h).</source>
        <translation>Kilomètres par heure (km/h).</translation>
    </message>
    <message id="preferencesSettingsTemp">
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>Indicateur de passage optimal</translation>
    </message>
    <message id="preferencesSettingsShiftSoundSub">
        <source>Enable a sound to alert you when you are in the perfect range to shift gears</source>
        <translation>Un son vous avertit quand vous êtes dans la plage idéale pour passer le rapport</translation>
    </message>
    <message id="preferencesSettingsAutoRecord">
        <source>Auto-record</source>
        <translation>Enregistrement auto</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreen">
        <source>Automatic Full Screen</source>
        <translation>Plein écran automatique</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreenSub">
        <source>The Dashboard will automatically switch to full screen when starting a session. Tip: Double-tap to toggle</source>
        <translation>Le tableau de bord passe automatiquement en plein écran au début d'une session. Astuce : touchez deux fois pour basculer</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreen">
        <source>Flash Full Screen</source>
        <translation>Flash plein écran</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreenSub">
        <source>The screen will fully flash when it's time to shift gears</source>
        <translation>Tout l'écran clignote quand il est temps de passer le rapport</translation>
    </message>
    <message id="preferencesSettingsAutoRecordSub">
        <source>Starts recordings automatically without having to press the button.</source>
        <translation>Démarre les enregistrements automatiquement, sans appuyer sur le bouton.</translation>
    </message>
    <message id="preferencesSettingsRPMIndicator">
        <source>RPM Indicator</source>
        <translation>Indicateur de régime</translation>
    </message>
    <message id="preferencesSettingsRPMIndicatorSub">
        <source>Displays reference lights to easily see when it is the best time to shift gears</source>
        <translation>Affiche des témoins pour voir facilement le meilleur moment pour passer le rapport</translation>
    </message>
    <message id="preferencesSettingsOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Partager les statistiques d'utilisation</translation>
    </message>
    <message id="preferencesSettingsOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Partagez anonymement vos statistiques d'utilisation pour nous aider à améliorer l'app.</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreen">
        <source>No Flash Screen</source>
        <translation>Pas de flash</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreenSub">
        <source>Disable any flash indicator</source>
        <translation>Désactiver tout indicateur clignotant</translation>
    </message>
    <message id="preferencesSettingsLanguage">
        <source>Display Language</source>
        <translation>Langue d'affichage</translation>
    </message>
    <message id="preferencesSettingsOverlay">
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlay">
        <source>Automatic Overlay</source>
        <translation>Overlay automatique</translation>
    </message>
    <message id="preferencesSettingsAutoOverlaySub">
        <source>Show the overlay automatically when a session starts</source>
        <translation>Afficher l'overlay automatiquement au début d'une session</translation>
    </message>
    <message id="preferencesSettingsRefreshTitle">
        <source>Dashboard/Overlay Refresh Rate</source>
        <translation>Fréquence d'actualisation tableau de bord/overlay</translation>
    </message>
    <message id="selectRefreshRateTitle">
        <source>Refresh Rate</source>
        <translation>Fréquence d'actualisation</translation>
    </message>
    <message id="preferencesSettingsAutoStop">
        <source>Auto-Stop Recording</source>
        <translation>Arrêt auto de l'enregistrement</translation>
    </message>
    <message id="preferencesSettingsAutoStopSub">
        <source>The recording of the session will be automatically stopped if no data is received within this time.</source>
        <translation>L'enregistrement de la session s'arrête automatiquement si aucune donnée n'est reçue pendant ce délai.</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinute">
        <source>One Minute</source>
        <translation>Une minute</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutes">
        <source>Two Minutes</source>
        <translation>Deux minutes</translation>
    </message>
    <message id="autoStopRecordingTimethreeMinutes">
        <source>Three Minutes</source>
        <translation>Trois minutes</translation>
    </message>
    <message id="autoStopRecordingTimethirtySeconds">
        <source>Thirty Seconds</source>
        <translation>Trente secondes</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinuteThirtySeconds">
        <source>One Minute Thirty Seconds</source>
        <translation>Une minute trente</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutesThirtySeconds">
        <source>Two Minutes Thirty Seconds</source>
        <translation>Deux minutes trente</translation>
    </message>
    <message id="autoStopRecordingTimeoff">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="preferencesSettingsRefreshSubtitle">
        <source>Set the time interval for Dashboard/Overlay updates (does not affect recorded data accuracy)</source>
        <translation>Réglez l'intervalle d'actualisation du tableau de bord/de l'overlay (sans effet sur la précision des données enregistrées)</translation>
    </message>
    <message id="preferencesSettingsBoxBoxTitle">
        <source>Pit Stop Notification</source>
        <translation>Alerte d'arrêt au stand</translation>
    </message>
    <message id="preferencesSettingsBoxBoxSub">
        <source>Hear a pit stop radio when it's time to pit</source>
        <translation>Un message radio vous prévient quand il faut rentrer au stand</translation>
    </message>
    <message id="preferencesSettingsOverlaySub">
        <source>Enable or disable the Dashboard Overlay. Press Ctrl + Shift + R to show/hide the Overlay.</source>
        <translation>Activez ou désactivez l'overlay du tableau de bord. Ctrl + Maj + R affiche/masque l'overlay.</translation>
    </message>
</context>
<context>
    <name>Connection settings</name>
    <message id="connectionSettingsTitle">
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="connectionSettingsIpAddress">
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message id="connectionSettingsStatus">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="connectionSettingsConnected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="connectionSettingsDisconnected">
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message id="connectionSettingsUdpPort">
        <source>UDP Port Number</source>
        <translation>Numéro de port UDP</translation>
    </message>
    <message id="connectionSettingsApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="connectionSettingsActiveGame">
        <source>Active Game</source>
        <translation>Jeu actif</translation>
    </message>
    <message id="connectionSettingsFor">
        <source>Settings for</source>
        <translation>Paramètres pour</translation>
    </message>
    <message id="connectionSettingsActive">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="connectionSettingsAutoDetect">
        <source>Auto-detect game</source>
        <translation>Détection auto du jeu</translation>
    </message>
    <message id="connectionSettingsAutoDetectSub">
        <source>Automatically switch to the detected game based on received packets</source>
        <translation>Bascule automatiquement sur le jeu détecté d'après les paquets reçus</translation>
    </message>
    <message id="connectionSettingsUseMulticast">
        <source>Use Multicast</source>
        <translation>Utiliser le multicast</translation>
    </message>
    <message id="connectionSettingsMulticastAddress">
        <source>Multicast Address</source>
        <translation>Adresse multicast</translation>
    </message>
    <message id="connectionSettingsDefaultPort">
        <source>Default Port</source>
        <translation>Port par défaut</translation>
    </message>
    <message id="connectionSettingsSaveApply">
        <source>Save &amp; Apply</source>
        <translation>Enregistrer et appliquer</translation>
    </message>
    <message id="connectionSettingsIpAddressesHelp">
        <source>If you see multiple IP addresses, try each one if you are having trouble connecting telemetry.</source>
        <translation>Si plusieurs adresses IP s'affichent, essayez-les une à une en cas de problème de connexion de la télémétrie.</translation>
    </message>
    <message id="connectionSettingsHelpTextFM">
        <source>In Forza, open Settings &gt; HUD and Gameplay, turn on 'Data Out', set the IP address of this device and the port shown here.</source>
        <translation>Dans Forza, ouvrez Paramètres &gt; HUD et jouabilité, activez « Sortie de données », puis indiquez l'adresse IP de cet appareil et le port affiché ici.</translation>
    </message>
    <message id="connectionSettingsHelpTextF1">
        <source>In F1, open Settings &gt; Telemetry Settings, turn on 'UDP Telemetry', set the IP address of this device and the port shown here.</source>
        <translation>Dans F1, ouvrez Paramètres &gt; Paramètres de télémétrie, activez « Télémétrie UDP », puis indiquez l'adresse IP de cet appareil et le port affiché ici.</translation>
    </message>
    <message id="connectionSettingsHelpTextPMR">
        <source>In Project Motor Racing, turn on UDP telemetry and use the port and multicast address shown here.</source>
        <translation>Dans Project Motor Racing, activez la télémétrie UDP et utilisez le port et l'adresse multicast affichés ici.</translation>
    </message>
    <message id="connectionSettingsHelpTextLMU">
        <source>Le Mans Ultimate uses shared memory (not UDP). Start the game and enter a session so Halvex can read telemetry.</source>
        <translation>Le Mans Ultimate utilise la mémoire partagée (pas l'UDP). Lancez le jeu et entrez dans une session pour que Halvex puisse lire la télémétrie.</translation>
    </message>
    <message id="connectionSettingsLmuDetected">
        <source>Le Mans Ultimate plugin detected</source>
        <translation>Plugin Le Mans Ultimate détecté</translation>
    </message>
    <message id="connectionSettingsLmuNotDetected">
        <source>Le Mans Ultimate plugin not detected</source>
        <translation>Plugin Le Mans Ultimate non détecté</translation>
    </message>
    <message id="connectionSettingsLmuPortIgnoredHint">
        <source>Le Mans Ultimate does not use a UDP port; this setting is ignored.</source>
        <translation>Le Mans Ultimate n'utilise pas de port UDP ; ce réglage est ignoré.</translation>
    </message>
    <message id="lmuPluginNotConfigured">
        <source>Le Mans Ultimate telemetry is not configured</source>
        <translation>La télémétrie de Le Mans Ultimate n'est pas configurée</translation>
    </message>
    <message id="lmuPluginFixAutomatically">
        <source>Fix it automatically</source>
        <translation>Corriger automatiquement</translation>
    </message>
    <message id="lmuPluginFixManually">
        <source>Fix it manually</source>
        <translation>Corriger manuellement</translation>
    </message>
    <message id="lmuPluginInstallSuccess">
        <source>LMU plugin installed successfully</source>
        <translation>Plugin LMU installé</translation>
    </message>
    <message id="lmuPluginInstallError">
        <source>Failed to install plugin: @error</source>
        <translation>Échec de l'installation du plugin : @error</translation>
    </message>
    <message id="connectionSettingsHelpButton">
        <source>Need more help?</source>
        <translation>Besoin d'aide ?</translation>
    </message>
    <message id="connectionSettingsPortError">
        <source>Set a port number</source>
        <translation>Indiquez un numéro de port</translation>
    </message>
    <message id="connectionSettingsMulticastError">
        <source>Enter a multicast address from 224.0.0.0 to 239.255.255.255</source>
        <translation>Indiquez une adresse multicast de 224.0.0.0 à 239.255.255.255</translation>
    </message>
    <message id="connectionSettingsUdpTitle">
        <source>UDP Forwarding</source>
        <translation>Transfert UDP</translation>
    </message>
    <message id="connectionSettingsUdpTargets">
        <source>Forward Targets</source>
        <translation>Cibles de transfert</translation>
    </message>
    <message id="connectionSettingsUdpTargetsSub">
        <source>Enable UDP Forwarding to send telemetry from this device to others. Note that this may affect the performance of the application.</source>
        <translation>Activez le transfert UDP pour envoyer la télémétrie de cet appareil vers d'autres. Cela peut affecter les performances de l'application.</translation>
    </message>
</context>
<context>
    <name>UDP forwarding targets</name>
    <message id="udpTargetsMenuTitle">
        <source>Forward Targets</source>
        <translation>Cibles de transfert</translation>
    </message>
    <message id="udpTargetsMenuNoTargets">
        <source>No Forward Targets</source>
        <translation>Aucune cible de transfert</translation>
    </message>
    <message id="udpTargetsMenuNoTargetsSub">
        <source>Add Targets to forward Telemetry packets to them</source>
        <translation>Ajoutez des cibles pour leur transférer les paquets de télémétrie</translation>
    </message>
    <message id="editUdpTargetIpAddress">
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message id="editUdpTargetIpAddressValidator">
        <source>Invalid IP Address</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message id="editUdpTargetPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="editUdpTargetBusyPort">
        <source>This device is already using this port</source>
        <translation>Cet appareil utilise déjà ce port</translation>
    </message>
    <message id="editUdpTargetPortInUse">
        <source>This port is already in use by another target</source>
        <translation>Ce port est déjà utilisé par une autre cible</translation>
    </message>
    <message id="editUdpTargetConfirmButton">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>Input bindings</name>
    <message id="inputTypeKeyboard">
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message id="inputTypeGamepad">
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message id="inputTypeWheel">
        <source>Wheel</source>
        <translation>Volant</translation>
    </message>
    <message id="overlayActionToggleOverlay">
        <source>Show/Hide Overlay</source>
        <translation>Afficher/masquer l'overlay</translation>
    </message>
    <message id="overlayActionNavigateMenus">
        <source>Navigate Menus</source>
        <translation>Parcourir les menus</translation>
    </message>
    <message id="overlayActionIncreaseTotalLaps">
        <source>Increase Total Laps</source>
        <translation>Plus de tours au total</translation>
    </message>
    <message id="overlayActionDecreaseTotalLaps">
        <source>Decrease Total Laps</source>
        <translation>Moins de tours au total</translation>
    </message>
    <message id="overlayActionSelectCurrentTire">
        <source>Select Current Tire</source>
        <translation>Choisir le pneu actuel</translation>
    </message>
    <message id="overlayActionStartRecording">
        <source>Start Recording</source>
        <translation>Démarrer l'enregistrement</translation>
    </message>
    <message id="overlayActionPauseRecording">
        <source>Pause Recording</source>
        <translation>Mettre l'enregistrement en pause</translation>
    </message>
    <message id="overlayActionDescToggleOverlay">
        <source>Shows or hides the overlay over the game</source>
        <translation>Affiche ou masque l'overlay par-dessus le jeu</translation>
    </message>
    <message id="overlayActionDescNavigateMenus">
        <source>Moves to the next page of the overlay menu</source>
        <translation>Passe à la page suivante du menu de l'overlay</translation>
    </message>
    <message id="overlayActionDescIncreaseTotalLaps">
        <source>Adds one lap to the total laps of the race</source>
        <translation>Ajoute un tour au nombre total de tours de la course</translation>
    </message>
    <message id="overlayActionDescDecreaseTotalLaps">
        <source>Removes one lap from the total laps of the race</source>
        <translation>Retire un tour du nombre total de tours de la course</translation>
    </message>
    <message id="overlayActionDescSelectCurrentTire">
        <source>Selects the tire you are currently using</source>
        <translation>Sélectionne le pneu que vous utilisez</translation>
    </message>
    <message id="overlayActionDescStartRecording">
        <source>Starts recording the session</source>
        <translation>Démarre l'enregistrement de la session</translation>
    </message>
    <message id="overlayActionDescPauseRecording">
        <source>Pauses the recording of the session</source>
        <translation>Met en pause l'enregistrement de la session</translation>
    </message>
    <message id="inputBindingUnassigned">
        <source>Unassigned</source>
        <translation>Non attribué</translation>
    </message>
    <message id="directInputButtonName">
        <source>Wheel: @buttonId</source>
        <translation>Volant : @buttonId</translation>
    </message>
    <message id="inputBindingSettingsTitle">
        <source>Hotkey Options</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="inputBindingSettingsResetToolTip">
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="inputBindingSettingsDeleteToolTip">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="inputBindingSettingsUnassignToolTip">
        <source>Unassigned</source>
        <translation>Non attribué</translation>
    </message>
    <message id="inputBindingSettingsCapturing">
        <source>Capturing...</source>
        <translation>Capture...</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutTitle">
        <source>Capture Timeout</source>
        <translation>Délai de capture dépassé</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage">
        <source>The capture was canceled due to timeout.</source>
        <translation>La capture a été annulée car le délai est dépassé.</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage2">
        <source>No steering wheel buttons detected in 15 seconds</source>
        <translation>Aucun bouton de volant détecté en 15 secondes</translation>
    </message>
    <message id="inputBindingSettingsErrorTitle">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="inputBindingSettingsNoDeviceErrorMessage">
        <source>No controller or steering wheel was detected.

Make sure your steering wheel is turned on and properly connected.</source>
        <translation>Aucune manette ni aucun volant n'a été détecté.

Vérifiez que votre volant est allumé et correctement branché.</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsTitle">
        <source>Restore Settings</source>
        <translation>Rétablir les paramètres</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsMessage">
        <source>Are you sure you want to restore the default settings?</source>
        <translation>Voulez-vous vraiment rétablir les paramètres par défaut ?</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredTitle">
        <source>Settings Restored</source>
        <translation>Paramètres rétablis</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredMessage">
        <source>All input bindings have been restored to their default settings.</source>
        <translation>Toutes les commandes ont été rétablies à leurs valeurs par défaut.</translation>
    </message>
    <message id="inputBindingSettingsRestoreButton">
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedTitle">
        <source>Binding updated</source>
        <translation>Commande mise à jour</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedMessage">
        <source>Control assigned correctly: @bindingName</source>
        <translation>Commande attribuée : @bindingName</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingTitle">
        <source>Delete binding</source>
        <translation>Supprimer la commande</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingContent">
        <source>Do you want to delete the assignment for @actionName (@inputTypeName)?</source>
        <translation>Voulez-vous supprimer l'attribution de @actionName (@inputTypeName) ?</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedTitle">
        <source>Binding deleted</source>
        <translation>Commande supprimée</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedMessage">
        <source>The assignment has been removed</source>
        <translation>L'attribution a été supprimée</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingButton">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="inputBindingSettingsWaitingForInput">
        <source>Waiting for input...</source>
        <translation>En attente d'une entrée...</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTitle">
        <source>Capture key</source>
        <translation>Capturer une touche</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyMessage">
        <source>Press the key combination you want to use</source>
        <translation>Appuyez sur la combinaison de touches à utiliser</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTip">
        <source>Tip: Use modifiers such as Ctrl, Shift, Alt to create combinations.</source>
        <translation>Astuce : utilisez Ctrl, Maj ou Alt pour créer des combinaisons.</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyConfirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeys">
        <source>Enable Hotkeys</source>
        <translation>Activer les raccourcis</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeysSub">
        <source>Turn on to enable global keyboard shortcuts (hotkeys) across the app.</source>
        <translation>Activez les raccourcis clavier globaux dans toute l'app.</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip2">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Activez les raccourcis pour modifier les commandes</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledTitle">
        <source>Hotkeys Disabled</source>
        <translation>Raccourcis désactivés</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledMessage">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Activez les raccourcis pour modifier les commandes</translation>
    </message>
</context>
<context>
    <name>Input binding settings</name>
    <message id="inputBindingSettingsAlreadyAssignedTitle">
        <source>Input already assigned</source>
        <translation>Entrée déjà attribuée</translation>
    </message>
    <message id="inputBindingSettingsAlreadyAssignedMessage">
        <source>@bindingName is already assigned to @actionName.</source>
        <translation>@bindingName est déjà attribué à @actionName.</translation>
    </message>
</context>
<context>
    <name>Backup and restore</name>
    <message id="backupMenuTitle">
        <source>Backup &amp; Restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message id="backupMenuCreatedTitle">
        <source>Backup Created</source>
        <translation>Sauvegarde créée</translation>
    </message>
    <message id="backupMenuCreatedContent">
        <source>You should keep copies of backups in other places as well.</source>
        <translation>Conservez aussi des copies de vos sauvegardes ailleurs.</translation>
    </message>
    <message id="backupMenuCreateTitle">
        <source>Create Backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message id="backupMenuCreateSubtitle">
        <source>Can be used to restore current sessions</source>
        <translation>Permet de restaurer les sessions actuelles</translation>
    </message>
    <message id="backupMenuRestoreTitle">
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message id="backupMenuRestoreSubtitle">
        <source>Restore sessions from backup file</source>
        <translation>Restaurer des sessions depuis un fichier de sauvegarde</translation>
    </message>
    <message id="backupMenuRestoredTitle">
        <source>Backup Restored</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message id="backupMenuRestoredContent">
        <source>Backup successfully restored</source>
        <translation>Sauvegarde restaurée avec succès</translation>
    </message>
    <message id="backupMenuBackups">
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message id="backupMenuBackupSize">
        <source>Backup @size</source>
        <translation>Sauvegarde @size</translation>
    </message>
    <message id="backupMenuRestoreButton">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="backupMenuExportButton">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="backupMenuDeleteButton">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="backupMenuRestoreWarningTitle">
        <source>Restore to this backup?</source>
        <translation>Restaurer cette sauvegarde ?</translation>
    </message>
    <message id="backupMenuRestoreWarningSubtitle">
        <source>All current data will be removed and replaced by the data from this backup.</source>
        <translation>Toutes les données actuelles seront supprimées et remplacées par celles de cette sauvegarde.</translation>
    </message>
    <message id="backupMenuRestoreWarningCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="backupMenuRestoreWarningConfirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="couldNotCreateBackup">
        <source>Could not create the backup</source>
        <translation>Impossible de créer la sauvegarde</translation>
    </message>
    <message id="errorRestoringBackup">
        <source>Error restoring backup: @result</source>
        <translation>Erreur lors de la restauration : @result</translation>
    </message>
    <message id="backupMenuAutoBackup">
        <source>Auto Backup</source>
        <translation>Sauvegarde auto</translation>
    </message>
    <message id="backupMenuAutoBackupSub">
        <source>Automatically create a backup of your data</source>
        <translation>Créer automatiquement une sauvegarde de vos données</translation>
    </message>
</context>
<context>
    <name>Local-network sync</name>
    <message id="syncDevices">
        <source>Sync devices</source>
        <translation>Synchroniser les appareils</translation>
    </message>
    <message id="searchingForDevices">
        <source>Searching for devices...</source>
        <translation>Recherche d'appareils...</translation>
    </message>
    <message id="searchInactive">
        <source>Search inactive</source>
        <translation>Recherche inactive</translation>
    </message>
    <message id="readyToSync">
        <source>Ready to sync</source>
        <translation>Prêt à synchroniser</translation>
    </message>
    <message id="devicesFound">
        <source>Devices found</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Synchroniser</translation>
    </message>
    <message id="preparingSync">
        <source>Preparing sync...</source>
        <translation>Préparation de la synchronisation...</translation>
    </message>
    <message id="syncingProgress">
        <source>Syncing... @syncedItems/@totalItems@details</source>
        <translation>Synchronisation... @syncedItems/@totalItems@details</translation>
    </message>
    <message id="dataAlreadySynced">
        <source>Data already synced with @userName</source>
        <translation>Données déjà synchronisées avec @userName</translation>
    </message>
    <message id="startingOptimizedSync">
        <source>Starting optimized sync with @userName...</source>
        <translation>Démarrage de la synchronisation optimisée avec @userName...</translation>
    </message>
    <message id="sendingOptimizedData">
        <source>Sending optimized data to @userName...</source>
        <translation>Envoi des données optimisées à @userName...</translation>
    </message>
    <message id="receivingOptimizedData">
        <source>Receiving optimized data from @userName...</source>
        <translation>Réception des données optimisées de @userName...</translation>
    </message>
    <message id="optimizedSyncCompleted">
        <source>Optimized sync completed with @userName</source>
        <translation>Synchronisation optimisée terminée avec @userName</translation>
    </message>
    <message id="optimizedSyncError">
        <source>Error in optimized sync with @userName</source>
        <translation>Erreur de synchronisation optimisée avec @userName</translation>
    </message>
    <message id="syncBlockedSameAccount">
        <source>Sync blocked: both devices must use the same Halvex account.</source>
        <translation>Synchronisation bloquée : les deux appareils doivent utiliser le même compte Halvex.</translation>
    </message>
    <message id="syncBlockedSameVersion">
        <source>Sync blocked: both devices must use Halvex @version.</source>
        <translation>Synchronisation bloquée : les deux appareils doivent utiliser Halvex @version.</translation>
    </message>
    <message id="syncAlreadyInProgress">
        <source>Sync already in progress.</source>
        <translation>Synchronisation déjà en cours.</translation>
    </message>
    <message id="syncUpToDateWithUser">
        <source>@userName is now up to date.</source>
        <translation>@userName est maintenant à jour.</translation>
    </message>
    <message id="syncFailedForUser">
        <source>Sync failed for @userName.</source>
        <translation>Échec de la synchronisation avec @userName.</translation>
    </message>
    <message id="syncNoCompatibleDevices">
        <source>No compatible devices found</source>
        <translation>Aucun appareil compatible trouvé</translation>
    </message>
    <message id="syncStateConnected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="syncStateSyncingProgress">
        <source>Syncing @percent%</source>
        <translation>Synchronisation @percent %</translation>
    </message>
    <message id="syncStateFullySynced">
        <source>Fully synced</source>
        <translation>Entièrement synchronisé</translation>
    </message>
    <message id="syncStatePending">
        <source>Pending sync</source>
        <translation>Synchronisation en attente</translation>
    </message>
    <message id="syncStateDifferentAccount">
        <source>Different account</source>
        <translation>Compte différent</translation>
    </message>
    <message id="syncStateVersionMismatch">
        <source>Version mismatch</source>
        <translation>Versions différentes</translation>
    </message>
    <message id="syncHintSameAccount">
        <source>Sign in with the same Halvex account to enable sync.</source>
        <translation>Connectez-vous avec le même compte Halvex pour synchroniser.</translation>
    </message>
    <message id="syncHintSameVersion">
        <source>Update both devices to the same Halvex version.</source>
        <translation>Mettez les deux appareils à jour vers la même version de Halvex.</translation>
    </message>
    <message id="syncNever">
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message id="syncActionSyncing">
        <source>Syncing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message id="syncActionUnavailable">
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message id="syncBadgeVersion">
        <source>Version @version</source>
        <translation>Version @version</translation>
    </message>
    <message id="syncBadgeLastSeen">
        <source>Last seen @time</source>
        <translation>Vu @time</translation>
    </message>
    <message id="syncLocalVersion">
        <source>Local version: @version</source>
        <translation>Version locale : @version</translation>
    </message>
    <message id="syncLastSync">
        <source>Last sync: @time</source>
        <translation>Dernière synchro : @time</translation>
    </message>
    <message id="syncDetectedDevices">
        <source>Detected devices</source>
        <translation>Appareils détectés</translation>
    </message>
    <message id="syncActionScanning">
        <source>Scanning...</source>
        <translation>Recherche...</translation>
    </message>
    <message id="syncActionScan">
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message id="syncActionSyncAll">
        <source>Sync all</source>
        <translation>Tout synchroniser</translation>
    </message>
    <message id="syncNoDevicesFound">
        <source>No devices found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message id="syncNoDevicesFoundSub">
        <source>Run a scan to discover devices on your network.</source>
        <translation>Lancez une recherche pour trouver les appareils de votre réseau.</translation>
    </message>
    <message id="errorSendingBatch">
        <source>Error sending batch: @statusCode</source>
        <translation>Erreur d'envoi du lot : @statusCode</translation>
    </message>
    <message id="errorReceivingBatch">
        <source>Error receiving batch: @statusCode</source>
        <translation>Erreur de réception du lot : @statusCode</translation>
    </message>
    <message id="autoSyncTitle">
        <source>Auto Sync</source>
        <translation>Synchro auto</translation>
    </message>
    <message id="autoSyncSubtitle">
        <source>Automatically keep your racing data up-to-date across all devices</source>
        <translation>Gardez automatiquement vos données de course à jour sur tous vos appareils</translation>
    </message>
    <message id="autoSyncFaqTitle">
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message id="autoSyncFaqItem1">
        <source>What is Auto Sync?</source>
        <translation>Qu'est-ce que la synchro auto ?</translation>
    </message>
    <message id="autoSyncFaqItem1Ans">
        <source>Auto Sync automatically synchronizes your data across all your devices. This ensures your data is consistent and up-to-date regardless of which device you are using.</source>
        <translation>La synchro auto synchronise automatiquement vos données sur tous vos appareils. Vos données restent cohérentes et à jour, quel que soit l'appareil utilisé.</translation>
    </message>
    <message id="autoSyncFaqItem2">
        <source>What data is synced?</source>
        <translation>Quelles données sont synchronisées ?</translation>
    </message>
    <message id="autoSyncFaqItem2Ans">
        <source>Sync includes your sessions, laps and telemetry data. All your important racing data will be available on every device.</source>
        <translation>La synchronisation comprend vos sessions, vos tours et vos données de télémétrie. Toutes vos données de course importantes sont disponibles sur chaque appareil.</translation>
    </message>
    <message id="autoSyncFaqItem3">
        <source>When does sync occur?</source>
        <translation>Quand la synchronisation a-t-elle lieu ?</translation>
    </message>
    <message id="autoSyncFaqItem3Ans">
        <source>Sync is triggered automatically when Auto Sync is enabled. It occurs at regular intervals, when the app launches, after completing races, or modifying sessions. This ensures your data is always current across devices.</source>
        <translation>Quand la synchro auto est activée, la synchronisation se lance automatiquement : à intervalles réguliers, au démarrage de l'app, après une course ou après la modification de sessions. Vos données sont ainsi toujours à jour sur tous vos appareils.</translation>
    </message>
    <message id="autoSyncFaqItem4">
        <source>How much time and data are required for sync?</source>
        <translation>Combien de temps et de données faut-il pour synchroniser ?</translation>
    </message>
    <message id="autoSyncFaqItem4Ans">
        <source>Initial sync may take several minutes depending on your racing history. This first sync uses more data as it transfers all your existing data. Subsequent syncs are quick and efficient, using minimal data to transfer only changes and new racing sessions.</source>
        <translation>La première synchronisation peut prendre plusieurs minutes selon votre historique de course, et elle consomme plus de données car elle transfère toutes vos données existantes. Les suivantes sont rapides et économes : seules les modifications et les nouvelles sessions sont transférées.</translation>
    </message>
</context>
<context>
    <name>Bug reports and feature suggestions</name>
    <message id="reportBugTitle">
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message id="reportBugHint">
        <source>Please, describe your problem here:</source>
        <translation>Décrivez votre problème ici :</translation>
    </message>
    <message id="reportBugValidator">
        <source>Describe the problem here</source>
        <translation>Décrivez le problème ici</translation>
    </message>
    <message id="reportBugSend">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="suggestFeatureTitle">
        <source>Suggest a feature</source>
        <translation>Suggérer une fonction</translation>
    </message>
    <message id="suggestFeatureHint">
        <source>What functionality would you like?</source>
        <translation>Quelle fonction aimeriez-vous ?</translation>
    </message>
    <message id="suggestFeatureSend">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="suggestFeatureValidator">
        <source>Write your idea</source>
        <translation>Écrivez votre idée</translation>
    </message>
    <message id="suggestFeatureThanksTitle">
        <source>Thank You for Your Suggestion!</source>
        <translation>Merci pour votre suggestion !</translation>
    </message>
    <message id="suggestFeatureThanksSubtitle">
        <source>We appreciate your input. Your idea will help us make Halvex even better.</source>
        <translation>Merci pour votre contribution. Votre idée nous aidera à rendre Halvex encore meilleur.</translation>
    </message>
    <message id="reportBugThanksTitle">
        <source>Bug Report Received!</source>
        <translation>Signalement reçu !</translation>
    </message>
    <message id="reportBugThanksSubtitle">
        <source>Thank you for letting us know. Our team will review the issue and work on a fix as soon as possible.</source>
        <translation>Merci de nous avoir prévenus. Notre équipe va examiner le problème et le corriger au plus vite.</translation>
    </message>
    <message id="feedbackSendFailed">
        <source>Your message could not be sent. Please try again.</source>
        <translation>Votre message n'a pas pu être envoyé. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Snackbars and other messages</name>
    <message id="snackbarSessionSaved">
        <source>Session saved</source>
        <translation>Session enregistrée</translation>
    </message>
    <message id="snackbarSessionSavedButton">
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message id="snackbarNoStorageSpace">
        <source>Not enough storage space available</source>
        <translation>Espace de stockage insuffisant</translation>
    </message>
    <message id="snackbarDynoErrorTitle">
        <source>Dyno not available</source>
        <translation>Banc indisponible</translation>
    </message>
    <message id="snackbarDynoErrorNotCompatible">
        <source>This session is not compatible with the dyno</source>
        <translation>Cette session n'est pas compatible avec le banc</translation>
    </message>
    <message id="snackbarSessionDeleted">
        <source>Session deleted</source>
        <translation>Session supprimée</translation>
    </message>
    <message id="snackbarSessionsDeleted">
        <source>@count sessions deleted</source>
        <translation>@count sessions supprimées</translation>
    </message>
    <message id="snackbarLapDeleted">
        <source>Lap deleted</source>
        <translation>Tour supprimé</translation>
    </message>
    <message id="snackbarBackupDeleted">
        <source>Backup deleted</source>
        <translation>Sauvegarde supprimée</translation>
    </message>
    <message id="snackbarUdpTargetDeleted">
        <source>UDP target deleted</source>
        <translation>Cible UDP supprimée</translation>
    </message>
    <message id="snackbarShiftProfileDeleted">
        <source>Profile deleted</source>
        <translation>Profil supprimé</translation>
    </message>
</context>
<context>
    <name>Recording screen and waiting screen</name>
    <message id="waitingForData">
        <source>Waiting for data</source>
        <translation>En attente de données</translation>
    </message>
    <message id="waitingForDataUdp">
        <source>UDP Port:</source>
        <translation>Port UDP :</translation>
    </message>
    <message id="waitingForDataHint">
        <source>Start a race in the game to receive data. It may take a few seconds.</source>
        <translation>Lancez une course dans le jeu pour recevoir des données. Cela peut prendre quelques secondes.</translation>
    </message>
    <message id="waitingForDataHorizonBetaOnly">
        <source>Forza Horizon 5 telemetry is arriving, but Forza Horizon 5 is open to beta testers only.</source>
        <translation>La télémétrie de Forza Horizon 5 arrive, mais Forza Horizon 5 est réservé aux bêta-testeurs.</translation>
    </message>
    <message id="recordingNoticeFh5Title">
        <source>FH5 Dashboard-Only</source>
        <translation>FH5 : tableau de bord uniquement</translation>
    </message>
    <message id="recordingNoticeFh5Message">
        <source>Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available.</source>
        <translation>L'enregistrement et les fonctions de session sont désactivés pour FH5. Le tableau de bord, la superposition et le transfert UDP restent disponibles.</translation>
    </message>
    <message id="recordingNothingTitle">
        <source>No lap was recorded</source>
        <translation>Aucun tour enregistré</translation>
    </message>
    <message id="recordingNothingNoData">
        <source>No telemetry of a race arrived while recording. Check that the game sends telemetry to this PC and port.</source>
        <translation>Aucune télémétrie de course n'est arrivée pendant l'enregistrement. Vérifiez que le jeu envoie la télémétrie à ce PC et à ce port.</translation>
    </message>
    <message id="recordingNothingNoCompleteLap">
        <source>No lap was completed while recording: only an out lap or part of a lap was driven.</source>
        <translation>Aucun tour n'a été terminé pendant l'enregistrement : seul un tour de sortie ou une partie de tour a été roulé.</translation>
    </message>
    <message id="recordingNothingOtherSender">
        <source>Telemetry arrived from @heardFrom, but the recording took @takenFrom only.</source>
        <translation>La télémétrie est arrivée de @heardFrom, mais l'enregistrement n'a pris que @takenFrom.</translation>
    </message>
    <message id="recordingNothingOtherGame">
        <source>Only telemetry of @game arrived while recording.</source>
        <translation>Seule la télémétrie de @game est arrivée pendant l'enregistrement.</translation>
    </message>
    <message id="recordingNoticeLmuTitle">
        <source>LMU Dashboard-Only</source>
        <translation>LMU : tableau de bord uniquement</translation>
    </message>
    <message id="recordingNoticeLmuMessage">
        <source>Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices.</source>
        <translation>L'enregistrement est désactivé pour la télémétrie LMU transférée. Utilisez la synchronisation des données pour garder les sessions sur d'autres appareils.</translation>
    </message>
    <message id="recordingSaveNoDatabase">
        <source>No database</source>
        <translation>Aucune base de données</translation>
    </message>
    <message id="recordingSaveLocked">
        <source>Database in use</source>
        <translation>Base de données occupée</translation>
    </message>
    <message id="recordingSaveReadOnly">
        <source>Database read-only</source>
        <translation>Base de données en lecture seule</translation>
    </message>
    <message id="recordingSaveDiskFull">
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message id="recordingSaveDamaged">
        <source>Database damaged</source>
        <translation>Base de données endommagée</translation>
    </message>
    <message id="recordingSaveError">
        <source>Database error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message id="recordingSaveLapKept">
        <source>A lap could not be saved now. It is kept on this computer and saved the next time the database opens.</source>
        <translation>Un tour n'a pas pu être enregistré maintenant. Il est conservé sur cet ordinateur et sera enregistré à la prochaine ouverture de la base de données.</translation>
    </message>
    <message id="recordingSaveLapLost">
        <source>A lap could not be saved and is lost.</source>
        <translation>Un tour n'a pas pu être enregistré et est perdu.</translation>
    </message>
    <message id="recordingSaveSessionNotConfirmed">
        <source>The end of the session could not be confirmed in the database.</source>
        <translation>La fin de la session n'a pas pu être confirmée dans la base de données.</translation>
    </message>
    <message id="recordingSaveLapsWaiting">
        <source>Another program holds the database. Your laps wait and are saved as soon as it lets go.</source>
        <translation>Un autre programme occupe la base de données. Vos tours attendent et seront enregistrés dès qu'elle sera libre.</translation>
    </message>
    <message id="recordingSaveLapsWaitingForSpace">
        <source>The disk is full. Your laps wait; free some space and they are saved.</source>
        <translation>Le disque est plein. Vos tours attendent ; libérez de l'espace et ils seront enregistrés.</translation>
    </message>
    <message id="recordingSaveKeptLapsStoredTitle">
        <source>Laps recovered</source>
        <translation>Tours récupérés</translation>
    </message>
    <message id="recordingSaveKeptLapsStored">
        <source>Laps kept from an earlier run are now saved.</source>
        <translation>Les tours conservés lors d'une exécution précédente sont maintenant enregistrés.</translation>
    </message>
    <message id="recordingSaveDatabaseRefused">
        <source>The database was left as it is and nothing is written into it. Your laps are kept on this computer until it can be opened.</source>
        <translation>La base de données est laissée telle quelle et rien n'y est écrit. Vos tours sont conservés sur cet ordinateur jusqu'à ce qu'elle puisse être ouverte.</translation>
    </message>
    <message id="forwardTargetsPausedTitle">
        <source>Forwarding paused</source>
        <translation>Transfert en pause</translation>
    </message>
    <message id="forwardTargetsPausedMessage">
        <source>A forwarding target now points at a port this computer listens on, so it would send every datagram back. It is paused while that stays so.</source>
        <translation>Une cible de transfert pointe maintenant vers un port sur lequel cet ordinateur écoute : elle renverrait chaque datagramme. Elle est en pause tant que c'est le cas.</translation>
    </message>
    <message id="recordTelemetrySaving">
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message id="waitingForDataHelp">
        <source>Need help?</source>
        <translation>Besoin d'aide ?</translation>
    </message>
    <message id="liveTimingTitle">
        <source>Live Timing</source>
        <translation>Chrono en direct</translation>
    </message>
    <message id="liveTimingGear">
        <source>Gear </source>
        <translation>Rapport </translation>
    </message>
    <message id="liveTimingLastLap">
        <source>Last Lap</source>
        <translation>Dernier tour</translation>
    </message>
    <message id="liveTimingBestLap">
        <source>Best Lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message id="liveTimingTireStatus">
        <source>Tire Status</source>
        <translation>État des pneus</translation>
    </message>
    <message id="recordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Enregistrer la télémétrie</translation>
    </message>
    <message id="recordTelemetryTime">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="recordTelemetryFuel">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="recordTelemetryTires">
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message id="recordTelemetryNoLaps">
        <source>No laps recorded yet</source>
        <translation>Aucun tour enregistré</translation>
    </message>
    <message id="recordTelemetryNoLapsSubtitle">
        <source>Completed laps will appear here</source>
        <translation>Les tours terminés apparaîtront ici</translation>
    </message>
    <message id="recordTelemetryLapDistance">
        <source>Lap Distance</source>
        <translation>Distance du tour</translation>
    </message>
    <message id="recordTelemetryAutoStartHeld">
        <source>Recording starts by itself again a few seconds after a stop.</source>
        <translation>L'enregistrement redémarre tout seul quelques secondes après un arrêt.</translation>
    </message>
    <message id="recordTelemetryAutoStartRaceOff">
        <source>Recording starts by itself once the race is running.</source>
        <translation>L'enregistrement démarre tout seul dès que la course est lancée.</translation>
    </message>
    <message id="recordTelemetryAutoStartGrid">
        <source>Recording starts by itself at a race start, while the car waits on the grid behind the line.</source>
        <translation>L'enregistrement démarre tout seul au départ d'une course, pendant que la voiture attend sur la grille derrière la ligne.</translation>
    </message>
    <message id="recordTelemetryAutoStartOffTrack">
        <source>Recording starts by itself once the car is on track.</source>
        <translation>L'enregistrement démarre tout seul dès que la voiture est en piste.</translation>
    </message>
    <message id="recordTelemetryAutoStartPitLane">
        <source>Recording starts by itself once the car leaves the pit lane.</source>
        <translation>L'enregistrement démarre tout seul dès que la voiture quitte la voie des stands.</translation>
    </message>
    <message id="recordTelemetryAutoStartSpectating">
        <source>Recording does not start by itself while you are spectating.</source>
        <translation>L'enregistrement ne démarre pas tout seul en mode spectateur.</translation>
    </message>
    <message id="recordTelemetryAutoStartNotMoving">
        <source>Recording starts by itself once the car is moving.</source>
        <translation>L'enregistrement démarre tout seul dès que la voiture roule.</translation>
    </message>
    <message id="recordTelemetryAutoStartWarmingUp">
        <source>Recording starts by itself once the game's telemetry has settled.</source>
        <translation>L'enregistrement démarre tout seul dès que la télémétrie du jeu est stable.</translation>
    </message>
    <message id="recordTelemetryAutoStartPaused">
        <source>Recording starts by itself once the game is no longer paused.</source>
        <translation>L'enregistrement démarre tout seul dès que le jeu n'est plus en pause.</translation>
    </message>
    <message id="recordTelemetryAutoStartFinished">
        <source>The session has finished: recording starts by itself in the next one.</source>
        <translation>La session est terminée : l'enregistrement démarrera tout seul à la suivante.</translation>
    </message>
    <message id="recordTelemetryAutoStartNextLap">
        <source>Recording starts by itself at the start of the next lap.</source>
        <translation>L'enregistrement démarre tout seul au début du prochain tour.</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message id="dashboardTitle">
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message id="dashboardSettings">
        <source>Dashboard Settings</source>
        <translation>Paramètres du tableau de bord</translation>
    </message>
    <message id="dashboardStyle">
        <source>Dashboard Style</source>
        <translation>Style du tableau de bord</translation>
    </message>
    <message id="referenceLap">
        <source>Reference Lap</source>
        <translation>Tour de référence</translation>
    </message>
    <message id="referenceLapSettings">
        <source>Reference Lap Settings</source>
        <translation>Paramètres du tour de référence</translation>
    </message>
    <message id="dashboardTireStatus">
        <source>Tire Status</source>
        <translation>État des pneus</translation>
    </message>
    <message id="dashboardPitStopLabel">
        <source>Pit Stop</source>
        <translation>Arrêt au stand</translation>
    </message>
    <message id="dashboardPitStopInThisLap">
        <source>Pit stop in this lap</source>
        <translation>Arrêt au stand ce tour</translation>
    </message>
    <message id="dashboardTireLife">
        <source>@tireLife Laps</source>
        <translation>@tireLife tours</translation>
    </message>
    <message id="dashboardPitThisLap">
        <source>Pit this lap</source>
        <translation>Stand ce tour</translation>
    </message>
    <message id="dashboardFuelTank">
        <source>Fuel Tank</source>
        <translation>Réservoir</translation>
    </message>
    <message id="dashboardLaps">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="dashboardLap">
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message id="dashboardActualLap">
        <source>Current Lap</source>
        <translation>Tour actuel</translation>
    </message>
    <message id="dashboardTheoricalBest">
        <source>Theoretical Best</source>
        <translation>Meilleur théorique</translation>
    </message>
    <message id="dashboardLastLap">
        <source>Last Lap</source>
        <translation>Dernier tour</translation>
    </message>
    <message id="dashboardBestLap">
        <source>Best Lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message id="dashboardSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="dashboardPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="referenceLapTitle">
        <source>Reference Lap</source>
        <translation>Tour de référence</translation>
    </message>
    <message id="referenceLapBestLap">
        <source>Best Lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message id="referenceLapLastLap">
        <source>Last Lap</source>
        <translation>Dernier tour</translation>
    </message>
    <message id="referenceLapHelpText">
        <source>The live delta compares your current lap with this reference lap</source>
        <translation>Le delta en direct compare votre tour actuel à ce tour de référence</translation>
    </message>
    <message id="shiftLightsSettingsTitle">
        <source>Customize RPM Indicator</source>
        <translation>Personnaliser l'indicateur de régime</translation>
    </message>
    <message id="shiftLightsSettingsManualTitle">
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message id="shiftLightsSettingsManualSubtitle">
        <source>Set the shift points of your car yourself</source>
        <translation>Définissez vous-même les points de passage de votre voiture</translation>
    </message>
    <message id="shiftLightsSettingsHeader">
        <source>Shift Lights</source>
        <translation>Témoins de passage</translation>
    </message>
    <message id="shiftLightsSettingsRedline">
        <source>Redline</source>
        <translation>Zone rouge</translation>
    </message>
    <message id="shiftLightsSettingsShiftLights">
        <source>Shift Lights</source>
        <translation>Témoins de passage</translation>
    </message>
    <message id="shiftLightsSettingsShiftLightsImage">
        <source>Optimal Shift (@value%)</source>
        <translation>Passage optimal (@value %)</translation>
    </message>
    <message id="shiftLightsSettingsRedlineImage">
        <source>Redline (@value%)</source>
        <translation>Zone rouge (@value %)</translation>
    </message>
    <message id="dashboardPitStop">
        <source>Pit Stop</source>
        <translation>Arrêt au stand</translation>
    </message>
    <message id="shiftLightsSettingsAutomatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="shiftLightsSettingsActiveProfile">
        <source>Active Profile</source>
        <translation>Profil actif</translation>
    </message>
    <message id="shiftLightsSettingsProfiles">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="shiftLightsSettingsDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message id="mainOverlayExitCustomization">
        <source>Exit Customization</source>
        <translation>Quitter la personnalisation</translation>
    </message>
    <message id="mainOverlayExitCustomizationNote">
        <source>ALT + TAB to Move between Apps</source>
        <translation>ALT + TAB pour passer d'une app à l'autre</translation>
    </message>
    <message id="mainOverlayRacePosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="mainOverlayTireLife">
        <source>Tire Life</source>
        <translation>Vie du pneu</translation>
    </message>
    <message id="mainOverlayPitIn">
        <source>Pit In</source>
        <translation>Stand dans</translation>
    </message>
    <message id="mainOverlayNoStop">
        <source>No Stop</source>
        <translation>Sans arrêt</translation>
    </message>
    <message id="mainOverlayPitInThisLap">
        <source>This Lap</source>
        <translation>Ce tour</translation>
    </message>
    <message id="mainOverlayNextTire">
        <source>Next Tire</source>
        <translation>Pneu suivant</translation>
    </message>
    <message id="mainOverlayCalculating">
        <source>Calculating...</source>
        <translation>Calcul...</translation>
    </message>
    <message id="mainOverlayNone">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="mainOverlayPitstopTime">
        <source>Pitstop
Time</source>
        <translation>Temps
d'arrêt</translation>
    </message>
    <message id="mainOverlayCurrentTire">
        <source>Current Tire</source>
        <translation>Pneu actuel</translation>
    </message>
    <message id="mainOverlayTotalLaps">
        <source>Total Laps</source>
        <translation>Tours au total</translation>
    </message>
    <message id="mainOverlayLaps">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="mainOverlayOptimal">
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message id="mainOverlayAvgLap">
        <source>Avg Lap</source>
        <translation>Tour moy.</translation>
    </message>
    <message id="mainOverlayLapTitle">
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message id="mainOverlayFullLapTitle">
        <source>@lapNumber of @totalLaps</source>
        <translation>@lapNumber sur @totalLaps</translation>
    </message>
    <message id="mainOverlayCurrentLapTime">
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message id="mainOverlayFinalLap">
        <source>Final Lap</source>
        <translation>Dernier tour</translation>
    </message>
    <message id="mainOverlayPitInThisLap2">
        <source>Pit in this Lap</source>
        <translation>Stand ce tour</translation>
    </message>
    <message id="mainOverlayInputsHelpText">
        <source>Use ←↑↓→ or D-Pad to select Current Tire and Total Laps</source>
        <translation>Utilisez ←↑↓→ ou la croix directionnelle pour choisir le pneu actuel et le total de tours</translation>
    </message>
    <message id="mainOverlayCurrentStrategy">
        <source>Current Strategy</source>
        <translation>Stratégie actuelle</translation>
    </message>
    <message id="mainOverlayCalculating2">
        <source>Calculating...</source>
        <translation>Calcul...</translation>
    </message>
    <message id="mainOverlayStrategyEnd">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="mainOverlayPitLap">
        <source>Lap
@lap</source>
        <translation>Tour
@lap</translation>
    </message>
    <message id="mainOverlayRefuel">
        <source>Refuel</source>
        <translation>Ravitaillement</translation>
    </message>
    <message id="mainOverlayDamageTitle">
        <source>Damage</source>
        <translation>Dégâts</translation>
    </message>
    <message id="mainOverlayEngineDamage">
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message id="mainOverlayNoDamage">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="overlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Préférences de l'overlay</translation>
    </message>
    <message id="overlayMenuTitle1">
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message id="overlayMenuTitle2">
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message id="overlayMenuTitle3">
        <source>Timing</source>
        <translation>Chrono</translation>
    </message>
    <message id="overlayMenuTitleHint">
        <source>@title (Press R3)</source>
        <translation>@title (appuyez sur R3)</translation>
    </message>
    <message id="overlayBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Meilleur tour absolu</translation>
    </message>
    <message id="overlayFastestStint">
        <source>Fastest lap of the stint</source>
        <translation>Meilleur tour du relais</translation>
    </message>
    <message id="overlayPositionsGained">
        <source>Positions Gained</source>
        <translation>Places gagnées</translation>
    </message>
    <message id="overlayAvgTireWear">
        <source>@percent% / Lap</source>
        <translation>@percent % / tour</translation>
    </message>
    <message id="overlayTireLife">
        <source>@tireLife Laps left</source>
        <translation>@tireLife tours restants</translation>
    </message>
    <message id="overlayGenerateStrategyHint">
        <source>Set total laps and starting tire to generate a strategy</source>
        <translation>Réglez le total de tours et le pneu de départ pour générer une stratégie</translation>
    </message>
    <message id="overlayGenerateStrategyHint2">
        <source>Rivals mode detected - Strategy not available</source>
        <translation>Mode Rivaux détecté – stratégie indisponible</translation>
    </message>
    <message id="overlayPredictedPitstop">
        <source>Predicted Pitstop</source>
        <translation>Arrêt prévu</translation>
    </message>
    <message id="overlayFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Carburant par tour</translation>
    </message>
    <message id="overlayBestLap">
        <source>Best Lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message id="overlayRestoreButton">
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>Custom dashboard editor</name>
    <message id="newLayout">
        <source>New Layout</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message id="layoutNameHint">
        <source>Enter a layout name</source>
        <translation>Nom de la disposition</translation>
    </message>
    <message id="customDashboards">
        <source>Custom Dashboards</source>
        <translation>Tableaux de bord perso</translation>
    </message>
    <message id="editorCustomDashboard">
        <source>Custom Dashboard</source>
        <translation>Tableau de bord perso</translation>
    </message>
    <message id="editorPreview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="editorSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="editorRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="editorDuplicate">
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message id="editorClearAll">
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="editorTabGrid">
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message id="editorTabMetrics">
        <source>Metrics</source>
        <translation>Mesures</translation>
    </message>
    <message id="editorAddMetric">
        <source>Add Metric</source>
        <translation>Ajouter une mesure</translation>
    </message>
    <message id="editorSearchMetrics">
        <source>Search metrics...</source>
        <translation>Rechercher des mesures...</translation>
    </message>
    <message id="editorNoMetricsFound">
        <source>No metrics found</source>
        <translation>Aucune mesure trouvée</translation>
    </message>
    <message id="editorAdd">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="editorInstructionsDesktop">
        <source>Tap a metric to add it, or drag it onto the grid. Long-press a widget to move it.</source>
        <translation>Touchez une mesure pour l'ajouter ou faites-la glisser sur la grille. Appuyez longuement sur un widget pour le déplacer.</translation>
    </message>
    <message id="editorInstructionsMobile">
        <source>Tap widgets to select. Use + button to add metrics.</source>
        <translation>Touchez les widgets pour les sélectionner. Utilisez le bouton + pour ajouter des mesures.</translation>
    </message>
    <message id="editorSelectWidget">
        <source>Select a widget</source>
        <translation>Sélectionnez un widget</translation>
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
        <translation>Taille</translation>
    </message>
    <message id="editorStyle">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="editorDeleteWidget">
        <source>Delete Widget</source>
        <translation>Supprimer le widget</translation>
    </message>
    <message id="editorModeColors">
        <source>Mode: Colors</source>
        <translation>Mode : couleurs</translation>
    </message>
    <message id="editorModeTimes">
        <source>Mode: Times</source>
        <translation>Mode : temps</translation>
    </message>
    <message id="editorNoSpaceAvailable">
        <source>No space available for widget</source>
        <translation>Pas de place pour le widget</translation>
    </message>
    <message id="editorLayoutSaved">
        <source>Layout saved</source>
        <translation>Disposition enregistrée</translation>
    </message>
    <message id="editorLayoutDuplicated">
        <source>Layout duplicated</source>
        <translation>Disposition dupliquée</translation>
    </message>
    <message id="editorRenameLayout">
        <source>Rename Layout</source>
        <translation>Renommer la disposition</translation>
    </message>
    <message id="editorLayoutName">
        <source>Layout name</source>
        <translation>Nom de la disposition</translation>
    </message>
    <message id="editorClearLayout">
        <source>Clear Layout?</source>
        <translation>Effacer la disposition ?</translation>
    </message>
    <message id="editorClearLayoutMessage">
        <source>This will remove all widgets from the layout.</source>
        <translation>Tous les widgets seront retirés de la disposition.</translation>
    </message>
    <message id="editorCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="editorClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="newLayoutName">
        <source>My Layout</source>
        <translation>Ma disposition</translation>
    </message>
</context>
<context>
    <name>Widget types</name>
    <message id="widgetTypeValue">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="widgetTypeLarge">
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message id="widgetTypeBar">
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message id="widgetTypeGauge">
        <source>Gauge</source>
        <translation>Cadran</translation>
    </message>
    <message id="widgetTypeGraph">
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message id="widgetTypeDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="widgetTypeInputs">
        <source>Inputs</source>
        <translation>Commandes</translation>
    </message>
    <message id="widgetTypeFourCorner">
        <source>Four Corner</source>
        <translation>Quatre coins</translation>
    </message>
    <message id="widgetTypeLapTime">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="widgetTypeSectors">
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message id="widgetTypeRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Indicateur de régime</translation>
    </message>
    <message id="widgetTypeRpmLeds">
        <source>RPM LEDs</source>
        <translation>LED de régime</translation>
    </message>
    <message id="widgetTypeRpmModern">
        <source>RPM Modern</source>
        <translation>Régime moderne</translation>
    </message>
    <message id="widgetTypeStrategy">
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message id="widgetTypePositionsGained">
        <source>Positions +/-</source>
        <translation>Places +/-</translation>
    </message>
</context>
<context>
    <name>Metric categories</name>
    <message id="metricCategorySpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="metricCategoryEngine">
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message id="metricCategoryTiming">
        <source>Timing</source>
        <translation>Chrono</translation>
    </message>
    <message id="metricCategoryRace">
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message id="metricCategoryFuel">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="metricCategoryInputs">
        <source>Inputs</source>
        <translation>Commandes</translation>
    </message>
    <message id="metricCategoryTires">
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message id="metricCategorySuspension">
        <source>Suspension</source>
        <translation>Suspension</translation>
    </message>
    <message id="metricCategoryPhysics">
        <source>Physics</source>
        <translation>Physique</translation>
    </message>
</context>
<context>
    <name>Metric types</name>
    <message id="metricTypeSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="metricTypeRpm">
        <source>RPM</source>
        <translation>Régime</translation>
    </message>
    <message id="metricTypeGear">
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message id="metricTypeThrottle">
        <source>Throttle</source>
        <translation>Accélérateur</translation>
    </message>
    <message id="metricTypeBrake">
        <source>Brake</source>
        <translation>Frein</translation>
    </message>
    <message id="metricTypeSteering">
        <source>Steering</source>
        <translation>Direction</translation>
    </message>
    <message id="metricTypeLapTime">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="metricTypeDeltaTime">
        <source>Delta Time</source>
        <translation>Écart de temps</translation>
    </message>
    <message id="metricTypePosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="metricTypeFuelLevel">
        <source>Fuel Level</source>
        <translation>Niveau de carburant</translation>
    </message>
    <message id="metricTypeFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Carburant par tour</translation>
    </message>
    <message id="metricTypeTireTemperature">
        <source>Tire Temperature</source>
        <translation>Température des pneus</translation>
    </message>
    <message id="metricTypeTirePressure">
        <source>Tire Pressure</source>
        <translation>Pression des pneus</translation>
    </message>
    <message id="metricTypeTireWear">
        <source>Tire Wear</source>
        <translation>Usure des pneus</translation>
    </message>
    <message id="metricTypeEngineTemperature">
        <source>Engine Temperature</source>
        <translation>Température moteur</translation>
    </message>
    <message id="metricTypeBrakeTemperature">
        <source>Brake Temperature</source>
        <translation>Température des freins</translation>
    </message>
    <message id="metricTypeDownforce">
        <source>Downforce</source>
        <translation>Appui</translation>
    </message>
    <message id="metricTypeDrs">
        <source>DRS</source>
        <translation>DRS</translation>
    </message>
    <message id="metricTypeErsMode">
        <source>ERS Mode</source>
        <translation>Mode ERS</translation>
    </message>
    <message id="metricTypeErsStore">
        <source>ERS Store</source>
        <translation>Réserve ERS</translation>
    </message>
    <message id="metricTypeDamage">
        <source>Damage</source>
        <translation>Dégâts</translation>
    </message>
    <message id="metricTypePenalties">
        <source>Penalties</source>
        <translation>Pénalités</translation>
    </message>
    <message id="metricTypeCustom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message id="metricSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="metricMaxSpeed">
        <source>Max Speed</source>
        <translation>Vitesse max.</translation>
    </message>
    <message id="metricRpm">
        <source>RPM</source>
        <translation>Régime</translation>
    </message>
    <message id="metricRpmPercent">
        <source>RPM %</source>
        <translation>Régime %</translation>
    </message>
    <message id="metricGear">
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message id="metricPower">
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message id="metricTorque">
        <source>Torque</source>
        <translation>Couple</translation>
    </message>
    <message id="metricBoost">
        <source>Boost</source>
        <translation>Pression turbo</translation>
    </message>
    <message id="metricCurrentLap">
        <source>Current Lap</source>
        <translation>Tour actuel</translation>
    </message>
    <message id="metricLastLap">
        <source>Last Lap</source>
        <translation>Dernier tour</translation>
    </message>
    <message id="metricBestLap">
        <source>Best Lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message id="metricTheoreticalBest">
        <source>Theoretical Best</source>
        <translation>Meilleur théorique</translation>
    </message>
    <message id="metricDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="metricSector1">
        <source>Sector 1</source>
        <translation>Secteur 1</translation>
    </message>
    <message id="metricSector2">
        <source>Sector 2</source>
        <translation>Secteur 2</translation>
    </message>
    <message id="metricSector3">
        <source>Sector 3</source>
        <translation>Secteur 3</translation>
    </message>
    <message id="metricPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="metricLapNumber">
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message id="metricRaceTime">
        <source>Race Time</source>
        <translation>Temps de course</translation>
    </message>
    <message id="metricDistance">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="metricLapProgress">
        <source>Lap Progress</source>
        <translation>Progression du tour</translation>
    </message>
    <message id="metricFuelLevel">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="metricFuelPercent">
        <source>Fuel %</source>
        <translation>Carburant %</translation>
    </message>
    <message id="metricFuelPerLap">
        <source>Fuel/Lap</source>
        <translation>Carburant/tour</translation>
    </message>
    <message id="metricFuelLapsRemaining">
        <source>Fuel Laps</source>
        <translation>Tours de carburant</translation>
    </message>
    <message id="metricThrottle">
        <source>Throttle</source>
        <translation>Accélérateur</translation>
    </message>
    <message id="metricBrake">
        <source>Brake</source>
        <translation>Frein</translation>
    </message>
    <message id="metricClutch">
        <source>Clutch</source>
        <translation>Embrayage</translation>
    </message>
    <message id="metricHandbrake">
        <source>Handbrake</source>
        <translation>Frein à main</translation>
    </message>
    <message id="metricSteering">
        <source>Steering</source>
        <translation>Direction</translation>
    </message>
    <message id="metricTireTempFL">
        <source>Tire Temp FL</source>
        <translation>Temp. pneu AVG</translation>
    </message>
    <message id="metricTireTempFR">
        <source>Tire Temp FR</source>
        <translation>Temp. pneu AVD</translation>
    </message>
    <message id="metricTireTempRL">
        <source>Tire Temp RL</source>
        <translation>Temp. pneu ARG</translation>
    </message>
    <message id="metricTireTempRR">
        <source>Tire Temp RR</source>
        <translation>Temp. pneu ARD</translation>
    </message>
    <message id="metricTireTempFront">
        <source>Tire Temp Front</source>
        <translation>Temp. pneus AV</translation>
    </message>
    <message id="metricTireTempRear">
        <source>Tire Temp Rear</source>
        <translation>Temp. pneus AR</translation>
    </message>
    <message id="metricTireWearFL">
        <source>Tire Wear FL</source>
        <translation>Usure pneu AVG</translation>
    </message>
    <message id="metricTireWearFR">
        <source>Tire Wear FR</source>
        <translation>Usure pneu AVD</translation>
    </message>
    <message id="metricTireWearRL">
        <source>Tire Wear RL</source>
        <translation>Usure pneu ARG</translation>
    </message>
    <message id="metricTireWearRR">
        <source>Tire Wear RR</source>
        <translation>Usure pneu ARD</translation>
    </message>
    <message id="metricSlipRatioFL">
        <source>Slip Ratio FL</source>
        <translation>Glissement AVG</translation>
    </message>
    <message id="metricSlipRatioFR">
        <source>Slip Ratio FR</source>
        <translation>Glissement AVD</translation>
    </message>
    <message id="metricSlipRatioRL">
        <source>Slip Ratio RL</source>
        <translation>Glissement ARG</translation>
    </message>
    <message id="metricSlipRatioRR">
        <source>Slip Ratio RR</source>
        <translation>Glissement ARD</translation>
    </message>
    <message id="metricSlipAngleFL">
        <source>Slip Angle FL</source>
        <translation>Angle de dérive AVG</translation>
    </message>
    <message id="metricSlipAngleFR">
        <source>Slip Angle FR</source>
        <translation>Angle de dérive AVD</translation>
    </message>
    <message id="metricSlipAngleRL">
        <source>Slip Angle RL</source>
        <translation>Angle de dérive ARG</translation>
    </message>
    <message id="metricSlipAngleRR">
        <source>Slip Angle RR</source>
        <translation>Angle de dérive ARD</translation>
    </message>
    <message id="metricSuspensionTravelFL">
        <source>Susp Travel FL</source>
        <translation>Débattement AVG</translation>
    </message>
    <message id="metricSuspensionTravelFR">
        <source>Susp Travel FR</source>
        <translation>Débattement AVD</translation>
    </message>
    <message id="metricSuspensionTravelRL">
        <source>Susp Travel RL</source>
        <translation>Débattement ARG</translation>
    </message>
    <message id="metricSuspensionTravelRR">
        <source>Susp Travel RR</source>
        <translation>Débattement ARD</translation>
    </message>
    <message id="metricAccelerationX">
        <source>G-Force Lateral</source>
        <translation>Force G latérale</translation>
    </message>
    <message id="metricAccelerationY">
        <source>G-Force Longitudinal</source>
        <translation>Force G longitudinale</translation>
    </message>
    <message id="metricAccelerationZ">
        <source>G-Force Vertical</source>
        <translation>Force G verticale</translation>
    </message>
    <message id="metricYaw">
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message id="metricPitch">
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message id="metricRoll">
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message id="metricAvgLap">
        <source>Avg Lap</source>
        <translation>Tour moy.</translation>
    </message>
    <message id="metricStintBest">
        <source>Stint Best</source>
        <translation>Meilleur du relais</translation>
    </message>
    <message id="metricBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Meilleur tour absolu</translation>
    </message>
    <message id="metricPositionsGained">
        <source>Positions Gained</source>
        <translation>Places gagnées</translation>
    </message>
    <message id="metricStartPosition">
        <source>Start Position</source>
        <translation>Position de départ</translation>
    </message>
    <message id="metricRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Indicateur de régime</translation>
    </message>
    <message id="metricStrategy">
        <source>Strategy</source>
        <translation>Stratégie</translation>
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
        <translation>Choisir le type de session</translation>
    </message>
    <message id="selectSessionTypeRace">
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message id="selectSessionTypeQualy">
        <source>Qualifying</source>
        <translation>Qualifications</translation>
    </message>
    <message id="selectSessionTypeSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="selectSessionTypePractice">
        <source>Practice</source>
        <translation>Essais</translation>
    </message>
    <message id="selectSessionTypeTimeTrial">
        <source>Time Trial</source>
        <translation>Contre-la-montre</translation>
    </message>
    <message id="selectSessionTypeAiRace">
        <source>AI Race</source>
        <translation>Course IA</translation>
    </message>
    <message id="sessionsMenuTitle">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingTitle">
        <source>Session is recording</source>
        <translation>Session en cours d'enregistrement</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingMessage">
        <source>The session being recorded cannot be deleted. Stop the recording first.</source>
        <translation>Impossible de supprimer la session en cours d'enregistrement. Arrêtez d'abord l'enregistrement.</translation>
    </message>
    <message id="sessionsMenuNoRaces">
        <source>No sessions yet</source>
        <translation>Aucune session pour l'instant</translation>
    </message>
    <message id="sessionsMenuNoRacesSubtitle">
        <source>Record a session and it will appear here</source>
        <translation>Enregistrez une session et elle apparaîtra ici</translation>
    </message>
    <message id="sessionsMenuSearch">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="sessionsMenuDeleteTitle">
        <source>Delete this session?</source>
        <translation>Supprimer cette session ?</translation>
    </message>
    <message id="sessionsMenuCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="sessionsMenuDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="editSessionNoteTitle">
        <source>Session Notes</source>
        <translation>Notes de session</translation>
    </message>
    <message id="editSessionNotePlaceholder">
        <source>Write your notes about this session...</source>
        <translation>Écrivez vos notes sur cette session...</translation>
    </message>
    <message id="editSessionNoteSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="editSessionNoteClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="editSessionNoteClearCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="editSessionNoteClearConfirm">
        <source>Clear notes</source>
        <translation>Effacer les notes</translation>
    </message>
    <message id="selectSessionTypeTitleEditing">
        <source>Change session type</source>
        <translation>Changer le type de session</translation>
    </message>
    <message id="chooseFiltersTitle">
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message id="pickDateFilterTitle">
        <source>Date range</source>
        <translation>Période</translation>
    </message>
    <message id="pickDateFilterall">
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message id="pickDateFilterlast7days">
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message id="pickDateFilternull">
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message id="pickDateFilterlast30days">
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message id="pickDateFilterlast90days">
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message id="pickDateFilterlast180days">
        <source>Last 180 days</source>
        <translation>180 derniers jours</translation>
    </message>
    <message id="pickDateFilterlast365days">
        <source>Last 365 days</source>
        <translation>365 derniers jours</translation>
    </message>
    <message id="chooseTracksFilterTitle">
        <source>Select tracks</source>
        <translation>Choisir des circuits</translation>
    </message>
    <message id="chooseGameFilterTitle">
        <source>Select games</source>
        <translation>Choisir des jeux</translation>
    </message>
    <message id="ChooseClassFilterTitle">
        <source>Select classes</source>
        <translation>Choisir des classes</translation>
    </message>
    <message id="ChooseClassFilterClass">
        <source>Class @type</source>
        <translation>Classe @type</translation>
    </message>
    <message id="selectLapTypeTitle">
        <source>Select lap type</source>
        <translation>Choisir le type de tour</translation>
    </message>
    <message id="selectLapTypeNone">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="sessionFiltersTagsTitle">
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message id="sessionFiltersTagsSelected">
        <source>1 Tag</source>
        <translation>1 étiquette</translation>
    </message>
    <message id="sessionFiltersTagsSelectedPlural">
        <source>@qty Tags</source>
        <translation>@qty étiquettes</translation>
    </message>
    <message id="sessionFiltersTracksTitle">
        <source>Tracks</source>
        <translation>Circuits</translation>
    </message>
    <message id="sessionFiltersTracksSelected">
        <source>1 Track</source>
        <translation>1 circuit</translation>
    </message>
    <message id="sessionFiltersTracksSelectedPlural">
        <source>@qty Tracks</source>
        <translation>@qty circuits</translation>
    </message>
    <message id="sessionFiltersGamesTitle">
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message id="sessionFiltersGamesSelected">
        <source>1 Game</source>
        <translation>1 jeu</translation>
    </message>
    <message id="sessionFiltersGamesSelectedPlural">
        <source>@qty Games</source>
        <translation>@qty jeux</translation>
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
        <translation>@qty classes</translation>
    </message>
    <message id="sessionFiltersDivisionTitle">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="sessionFiltersDivisionSelected">
        <source>1 Division</source>
        <translation>1 division</translation>
    </message>
    <message id="sessionFiltersDivisionSelectedPlural">
        <source>@qty Divisions</source>
        <translation>@qty divisions</translation>
    </message>
    <message id="ChooseDivisionFilterTitle">
        <source>Select divisions</source>
        <translation>Choisir des divisions</translation>
    </message>
    <message id="mergeSessionsFeature">
        <source>Merge sessions</source>
        <translation>Fusionner des sessions</translation>
    </message>
    <message id="mergeSessionsTitle">
        <source>Merge Sessions</source>
        <translation>Fusionner des sessions</translation>
    </message>
    <message id="mergeSessionsDescription">
        <source>Whe you merge, all the laps in @session2 will move to @session1, and @session2 will be deleted</source>
        <translation>Lors de la fusion, tous les tours de @session2 passeront dans @session1, et @session2 sera supprimée</translation>
    </message>
    <message id="mergeSessionsButton">
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message id="mergeSessionsBack">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="splitSessionsFeature">
        <source>Split session</source>
        <translation>Scinder la session</translation>
    </message>
    <message id="splitSessionsInstructions">
        <source>Choose the range of laps that will move to a new session</source>
        <translation>Choisissez la plage de tours à déplacer dans une nouvelle session</translation>
    </message>
    <message id="splitSessionsRangeLabel">
        <source>Laps @start-@end (@count laps)</source>
        <translation>Tours @start-@end (@count tours)</translation>
    </message>
    <message id="splitSessionsConfirm">
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message id="splitSessionsErrorTitle">
        <source>Cannot split the session</source>
        <translation>Impossible de scinder la session</translation>
    </message>
    <message id="splitSessionsErrorRange">
        <source>Choose a range that leaves at least one lap in each session</source>
        <translation>Choisissez une plage qui laisse au moins un tour dans chaque session</translation>
    </message>
    <message id="splitSessionsErrorRecording">
        <source>The session being recorded cannot be split. Stop the recording first.</source>
        <translation>La session en cours d'enregistrement ne peut pas être divisée. Arrêtez d'abord l'enregistrement.</translation>
    </message>
    <message id="mergeSessionsErrorTitle">
        <source>Cannot merge</source>
        <translation>Fusion impossible</translation>
    </message>
    <message id="mergeSessionsErrorRecording">
        <source>The session being recorded cannot be merged. Stop the recording first.</source>
        <translation>La session en cours d'enregistrement ne peut pas être fusionnée. Arrêtez d'abord l'enregistrement.</translation>
    </message>
    <message id="mergeSessionsErrorUnavailable">
        <source>The sessions cannot be changed right now. Try again in a moment.</source>
        <translation>Les sessions ne peuvent pas être modifiées pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message id="mergeSessionsErrorSameSession">
        <source>A session cannot be merged with itself.</source>
        <translation>Une session ne peut pas être fusionnée avec elle-même.</translation>
    </message>
    <message id="mergeSessionsErrorRestricted">
        <source>Sessions shared by another user cannot be merged.</source>
        <translation>Les sessions partagées par un autre utilisateur ne peuvent pas être fusionnées.</translation>
    </message>
    <message id="mergeSessionsErrorOtherGame">
        <source>Only sessions of the same game can be merged.</source>
        <translation>Seules les sessions du même jeu peuvent être fusionnées.</translation>
    </message>
    <message id="mergeSessionsErrorNoLaps">
        <source>This session has no laps to continue from.</source>
        <translation>Cette session n'a aucun tour à partir duquel continuer.</translation>
    </message>
    <message id="updateSessionPositionsTitle">
        <source>Update Positions</source>
        <translation>Modifier les positions</translation>
    </message>
    <message id="updateSessionPositionsStart">
        <source>Start position</source>
        <translation>Position de départ</translation>
    </message>
    <message id="updateSessionPositionsFinished">
        <source>Finishing position</source>
        <translation>Position d'arrivée</translation>
    </message>
    <message id="updateSessionPositionsSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="selectTrackTitle">
        <source>Select a track</source>
        <translation>Choisir un circuit</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterTitle">
        <source>No sessions found</source>
        <translation>Aucune session trouvée</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterMsg">
        <source>No sessions saved in the last @days days</source>
        <translation>Aucune session enregistrée ces @days derniers jours</translation>
    </message>
    <message id="selectAutoStopRecordingTimeTitle">
        <source>Select an option</source>
        <translation>Choisir une option</translation>
    </message>
    <message id="sessionsMenuDeleteTooltip">
        <source>Delete sessions</source>
        <translation>Supprimer des sessions</translation>
    </message>
    <message id="sessionsMenuSessionsDeleted">
        <source>Sessions deleted</source>
        <translation>Sessions supprimées</translation>
    </message>
    <message id="sessionsMenuSessionsDeletedSub">
        <source>@count sessions successfully deleted</source>
        <translation>@count sessions supprimées</translation>
    </message>
    <message id="menuImportHxb">
        <source>Import HXB</source>
        <translation>Importer HXB</translation>
    </message>
    <message id="menuExportHxb">
        <source>Export HXB</source>
        <translation>Exporter HXB</translation>
    </message>
    <message id="menuExportLap">
        <source>Export Lap</source>
        <translation>Exporter le tour</translation>
    </message>
    <message id="menuExportExcel">
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message id="sessionFilterPmrCars">
        <source>PMR Cars</source>
        <translation>Voitures PMR</translation>
    </message>
    <message id="sessionFilterPmrCarsCount">
        <source>PMR Cars (@count)</source>
        <translation>Voitures PMR (@count)</translation>
    </message>
    <message id="sessionFilterPmrClasses">
        <source>PMR Classes</source>
        <translation>Classes PMR</translation>
    </message>
    <message id="sessionFilterPmrClassesCount">
        <source>PMR Classes (@count)</source>
        <translation>Classes PMR (@count)</translation>
    </message>
    <message id="choosePmrCarsTitle">
        <source>Select PMR cars</source>
        <translation>Choisir des voitures PMR</translation>
    </message>
    <message id="choosePmrClassesTitle">
        <source>Select PMR classes</source>
        <translation>Choisir des classes PMR</translation>
    </message>
    <message id="csvExportSelectFolderDialog">
        <source>Select folder to export Excel</source>
        <translation>Choisir le dossier de l'export Excel</translation>
    </message>
    <message id="csvExportUnableGenerateXlsx">
        <source>Unable to generate XLSX file</source>
        <translation>Impossible de générer le fichier XLSX</translation>
    </message>
    <message id="csvExportFailed">
        <source>Failed to export: @error</source>
        <translation>Échec de l'export : @error</translation>
    </message>
    <message id="hxbExportSelectFolderDialog">
        <source>Select folder to export HXB</source>
        <translation>Choisir le dossier de l'export HXB</translation>
    </message>
</context>
<context>
    <name>Session insights</name>
    <message id="sessionInsightsTitle">
        <source>Session Analysis</source>
        <translation>Analyse de la session</translation>
    </message>
    <message id="sessionInsightsScreenshotFailed">
        <source>The picture could not be saved</source>
        <translation>L'image n'a pas pu être enregistrée</translation>
    </message>
    <message id="sessionInsightsRacePace">
        <source>Race Pace</source>
        <translation>Rythme de course</translation>
    </message>
    <message id="sessionInsightsLeftTitle">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="sessionInsightsBottomTitle">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="sessionInsightsPosition">
        <source>Final Position</source>
        <translation>Position finale</translation>
    </message>
    <message id="sessionInsightsPositionSubtitle">
        <source>Final race position</source>
        <translation>Position à l'arrivée</translation>
    </message>
    <message id="sessionInsightsLaps">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="sessionInsightsLapsSubtitle">
        <source>Race laps</source>
        <translation>Tours de course</translation>
    </message>
    <message id="sessionInsightsAverageLap">
        <source>Average Lap</source>
        <translation>Tour moyen</translation>
    </message>
    <message id="sessionInsightsAverageSpeed">
        <source>Average speed</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message id="sessionInsightsBestLap">
        <source>Best Lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message id="sessionInsightsWorstLap">
        <source>Worst Lap</source>
        <translation>Pire tour</translation>
    </message>
    <message id="sessionInsightsBestTheoreticalLap">
        <source>Best theoretical lap</source>
        <translation>Meilleur tour théorique</translation>
    </message>
    <message id="sessionInsightsBestSectors">
        <source>Best sectors</source>
        <translation>Meilleurs secteurs</translation>
    </message>
    <message id="sessionInsightsFuel">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="sessionInsightsFuelSubtitle">
        <source>Average fuel consumption per lap</source>
        <translation>Consommation moyenne par tour</translation>
    </message>
    <message id="sessionInsightsBrake">
        <source>Brake</source>
        <translation>Freinage</translation>
    </message>
    <message id="sessionInsightsBrakeSubtitle">
        <source>Percentage of the race using the brake</source>
        <translation>Part de la course passée sur les freins</translation>
    </message>
    <message id="sessionInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Plein gaz</translation>
    </message>
    <message id="sessionInsightsThrottleSubtitle">
        <source>Percentage of
the race</source>
        <translation>Part de
la course</translation>
    </message>
    <message id="sessionInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Usure des pneus</translation>
    </message>
    <message id="sessionInsightsTireWearSub">
        <source>Average tire wear per lap</source>
        <translation>Usure moyenne des pneus par tour</translation>
    </message>
    <message id="sessionInsightsDistance">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="sessionInsightsDistanceSubtitle">
        <source>Distance traveled in this race</source>
        <translation>Distance parcourue dans cette course</translation>
    </message>
    <message id="sessionInsightsTableLap">
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message id="sessionInsightsTableLapTime">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="sessionInsightsTableSector1">
        <source>Sector 1</source>
        <translation>Secteur 1</translation>
    </message>
    <message id="sessionInsightsTableSector2">
        <source>Sector 2</source>
        <translation>Secteur 2</translation>
    </message>
    <message id="sessionInsightsTableSector3">
        <source>Sector 3</source>
        <translation>Secteur 3</translation>
    </message>
    <message id="sessionInsightsTablePosition">
        <source>Race Position</source>
        <translation>Position en course</translation>
    </message>
    <message id="sessionInsightsPositionsHistory">
        <source>Race Positions</source>
        <translation>Positions en course</translation>
    </message>
    <message id="sessionInsightsPeakRPM">
        <source>Peak Engine RPM</source>
        <translation>Régime de puissance max.</translation>
    </message>
    <message id="sessionInsightsPeakRPMSub">
        <source>RPM where the engine hits peak horsepower</source>
        <translation>Régime auquel le moteur atteint sa puissance maximale</translation>
    </message>
    <message id="sessionInsightsShiftRPM">
        <source>Avg Shift RPM</source>
        <translation>Régime moyen de passage</translation>
    </message>
    <message id="sessionInsightsShiftRPMSub">
        <source>Average RPM when shifting gears</source>
        <translation>Régime moyen au passage des rapports</translation>
    </message>
    <message id="sessionInsightsTuningRecommendations">
        <source>Tuning Recommendations</source>
        <translation>Conseils de réglage</translation>
    </message>
    <message id="SessionInsightsPositionsGraphStart">
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message id="sessionInsightsDuration">
        <source>Session Duration</source>
        <translation>Durée de la session</translation>
    </message>
    <message id="sessionInsightsTrackTimeLoss">
        <source>Track time loss</source>
        <translation>Temps perdu au stand</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSec">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSub">
        <source>Estimated track time loss with the pit stop</source>
        <translation>Temps perdu estimé avec l'arrêt au stand</translation>
    </message>
</context>
<context>
    <name>Laps list and lap menu</name>
    <message id="lapsSubMenuTitle">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="lapsSubMenuRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="lapsSubMenuCategory">
        <source>Lap type</source>
        <translation>Type de tour</translation>
    </message>
    <message id="lapsSubMenuNoLapsTitle">
        <source>No laps in this session</source>
        <translation>Aucun tour dans cette session</translation>
    </message>
    <message id="lapsSubMenuNoLapsSubtitle">
        <source>Completed laps of this session appear here</source>
        <translation>Les tours terminés de cette session apparaissent ici</translation>
    </message>
    <message id="lapsSubMenuDeleteTitle">
        <source>Delete this lap?</source>
        <translation>Supprimer ce tour ?</translation>
    </message>
    <message id="lapsSubMenuDeleteCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="lapsSubMenuDeleteButton">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="lapsSubMenuLapNumber">
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message id="lapsSubMenuTime">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="lapsSubMenuDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="lapsSubMenuAddSessionNotes">
        <source>Add session notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message id="lapsSubMenuEditSessionNotes">
        <source>Edit session notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message id="lapsSubMenuUpdatePositions">
        <source>Update positions</source>
        <translation>Modifier les positions</translation>
    </message>
    <message id="lapsSubMenuAnalyze">
        <source>Analyze Session</source>
        <translation>Analyser la session</translation>
    </message>
</context>
<context>
    <name>Lap insights</name>
    <message id="lapInsightsTitle">
        <source>Lap @lap</source>
        <translation>Tour @lap</translation>
    </message>
    <message id="lapInsightsTelemetryTitle">
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message id="lapInsightsAccel">
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message id="lapInsightsSteering">
        <source>Steering</source>
        <translation>Direction</translation>
    </message>
    <message id="lapInsightsGrip">
        <source>Grip</source>
        <translation>Adhérence</translation>
    </message>
    <message id="lapInsightsLapTime">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="lapInsightsChipBest">
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message id="lapInsightsChipGap">
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message id="lapInsightsSectorTimes">
        <source>Sector times</source>
        <translation>Temps des secteurs</translation>
    </message>
    <message id="lapInsightsViewCarSetup">
        <source>View car setup</source>
        <translation>Voir les réglages</translation>
    </message>
    <message id="lapInsightsAnalyzeLap">
        <source>Analyze lap (Dyno)</source>
        <translation>Analyser le tour (banc)</translation>
    </message>
    <message id="lapInsightsLateralG">
        <source>Lateral g chart</source>
        <translation>Graphique de G latéral</translation>
    </message>
    <message id="lapInsightsAvgGrip">
        <source>Avg Grip</source>
        <translation>Adhérence moy.</translation>
    </message>
    <message id="lapInsightsAvgGripSub">
        <source>Average grip of the tires on this lap</source>
        <translation>Adhérence moyenne des pneus sur ce tour</translation>
    </message>
    <message id="lapInsightsGears">
        <source>Gear changes</source>
        <translation>Changements de rapport</translation>
    </message>
    <message id="lapInsightsGearsSub">
        <source>Gear changes on this lap</source>
        <translation>Changements de rapport sur ce tour</translation>
    </message>
    <message id="lapInsightsPosition">
        <source>Race Position</source>
        <translation>Position en course</translation>
    </message>
    <message id="lapInsightsPositionSubtitle">
        <source>Position at the end of
this lap</source>
        <translation>Position à la fin
de ce tour</translation>
    </message>
    <message id="lapInsightsAverageSpeed">
        <source>Average Speed</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message id="lapInsightsBrake">
        <source>Brake</source>
        <translation>Freinage</translation>
    </message>
    <message id="lapInsightsBrakeSubtitle">
        <source>Percentage of the lap using the brake</source>
        <translation>Part du tour passée sur les freins</translation>
    </message>
    <message id="lapInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Plein gaz</translation>
    </message>
    <message id="lapInsightsThrottleSubtitle">
        <source>Percentage of
the lap</source>
        <translation>Part
du tour</translation>
    </message>
    <message id="lapInsightsSessionBest">
        <source>Session Best</source>
        <translation>Meilleur de la session</translation>
    </message>
    <message id="lapInsightsGapToBest">
        <source>Gap to Best</source>
        <translation>Écart au meilleur</translation>
    </message>
    <message id="lapInsightsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Vitesse de pointe</translation>
    </message>
    <message id="lapInsightsSpeedTrapSubtitle">
        <source>Top speed reached on this lap</source>
        <translation>Vitesse maximale atteinte sur ce tour</translation>
    </message>
    <message id="lapInsightsCornering">
        <source>Cornering</source>
        <translation>En virage</translation>
    </message>
    <message id="lapInsightsCorneringSubtitle">
        <source>Percentage of the lap spent cornering</source>
        <translation>Part du tour passée en virage</translation>
    </message>
    <message id="lapInsightsFuel">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="lapInsightsFuelSubtitle">
        <source>Total consumption in this lap</source>
        <translation>Consommation totale sur ce tour</translation>
    </message>
    <message id="lapInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Usure des pneus</translation>
    </message>
    <message id="lapInsightsNewTire">
        <source>New Tire</source>
        <translation>Pneu neuf</translation>
    </message>
    <message id="lapInsightsTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Temp. moy. des pneus</translation>
    </message>
    <message id="lapInsightsF1Ers">
        <source>ERS Management</source>
        <translation>Gestion de l'ERS</translation>
    </message>
    <message id="lapInsightsF1ErsStore">
        <source>Store</source>
        <translation>Réserve</translation>
    </message>
    <message id="lapInsightsF1ErsDeployed">
        <source>Deployed this lap</source>
        <translation>Déployé ce tour</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUK">
        <source>Harvested (MGU-K)</source>
        <translation>Récupéré (MGU-K)</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUH">
        <source>Harvested (MGU-H)</source>
        <translation>Récupéré (MGU-H)</translation>
    </message>
    <message id="lapInsightsF1ErsDeployMode">
        <source>Deploy mode</source>
        <translation>Mode de déploiement</translation>
    </message>
    <message id="lapInsightsF1TyreCompound">
        <source>Tyre Compound</source>
        <translation>Gomme</translation>
    </message>
    <message id="lapInsightsF1TyreActual">
        <source>Actual</source>
        <translation>Réelle</translation>
    </message>
    <message id="lapInsightsF1TyreVisual">
        <source>Visual</source>
        <translation>Visuelle</translation>
    </message>
    <message id="lapInsightsF1TyreAge">
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message id="lapInsightsF1TyreAgeSingle">
        <source>lap</source>
        <translation>tour</translation>
    </message>
    <message id="lapInsightsF1TyreAgePlural">
        <source>laps</source>
        <translation>tours</translation>
    </message>
    <message id="lapInsightsF1Temps">
        <source>Temperatures</source>
        <translation>Températures</translation>
    </message>
    <message id="lapInsightsF1TempsTyreFront">
        <source>Front tyres</source>
        <translation>Pneus avant</translation>
    </message>
    <message id="lapInsightsF1TempsTyreRear">
        <source>Rear tyres</source>
        <translation>Pneus arrière</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeFront">
        <source>Front brakes</source>
        <translation>Freins avant</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeRear">
        <source>Rear brakes</source>
        <translation>Freins arrière</translation>
    </message>
    <message id="lapInsightsF1TempsBrakePeak">
        <source>Peak brake temp</source>
        <translation>Temp. max. des freins</translation>
    </message>
    <message id="lapInsightsF1BrakeTempTitle">
        <source>Brake Temp</source>
        <translation>Temp. des freins</translation>
    </message>
    <message id="lapInsightsF1Engine">
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message id="lapInsightsAvgEngineTemp">
        <source>Avg engine temp</source>
        <translation>Temp. moy. moteur</translation>
    </message>
    <message id="lapInsightsF1EngineAvgTemp">
        <source>Avg temp</source>
        <translation>Temp. moy.</translation>
    </message>
    <message id="lapInsightsF1EnginePeakTemp">
        <source>Peak temp</source>
        <translation>Temp. max.</translation>
    </message>
    <message id="lapInsightsF1EnginePowerIce">
        <source>ICE power</source>
        <translation>Puissance thermique</translation>
    </message>
    <message id="lapInsightsF1EnginePowerMguk">
        <source>MGU-K power</source>
        <translation>Puissance MGU-K</translation>
    </message>
    <message id="lapInsightsF1GForce">
        <source>G-Forces</source>
        <translation>Forces G</translation>
    </message>
    <message id="lapInsightsF1GForceLat">
        <source>Lateral</source>
        <translation>Latérale</translation>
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
        <translation>Moy.</translation>
    </message>
    <message id="lapInsightsF1GForcePeak">
        <source>Peak</source>
        <translation>Max.</translation>
    </message>
    <message id="lapInsightsAvgTirePressure">
        <source>Avg Tire Pressure</source>
        <translation>Pression moy. des pneus</translation>
    </message>
    <message id="lapInsightsPsiUnit">
        <source>PSI</source>
        <translation>PSI</translation>
    </message>
    <message id="lapInsightsF1ChipTrackTemp">
        <source>Track @temp</source>
        <translation>Piste @temp</translation>
    </message>
    <message id="lapInsightsF1ChipAirTemp">
        <source>Air @temp</source>
        <translation>Air @temp</translation>
    </message>
    <message id="lapInsightsF1WeatherClear">
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message id="lapInsightsF1WeatherLightCloud">
        <source>Light Cloud</source>
        <translation>Peu nuageux</translation>
    </message>
    <message id="lapInsightsF1WeatherOvercast">
        <source>Overcast</source>
        <translation>Couvert</translation>
    </message>
    <message id="lapInsightsF1WeatherLightRain">
        <source>Light Rain</source>
        <translation>Pluie légère</translation>
    </message>
    <message id="lapInsightsF1WeatherHeavyRain">
        <source>Heavy Rain</source>
        <translation>Forte pluie</translation>
    </message>
    <message id="lapInsightsF1WeatherStorm">
        <source>Storm</source>
        <translation>Orage</translation>
    </message>
    <message id="lapInsightsF1WeatherCode">
        <source>Weather @code</source>
        <translation>Météo @code</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDry">
        <source>Dry</source>
        <translation>Sèche</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDamp">
        <source>Damp</source>
        <translation>Humide</translation>
    </message>
    <message id="lapInsightsF1TrackConditionWet">
        <source>Wet</source>
        <translation>Mouillée</translation>
    </message>
    <message id="lapInsightsF1TrackConditionUnknown">
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message id="lapInsightsF1ErsMode0">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="lapInsightsF1ErsMode1">
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message id="lapInsightsF1ErsMode2">
        <source>Hotlap</source>
        <translation>Tour lancé</translation>
    </message>
    <message id="lapInsightsF1ErsMode3">
        <source>Overtake</source>
        <translation>Dépassement</translation>
    </message>
    <message id="lapInsightsF1CompoundSoft">
        <source>Soft</source>
        <translation>Tendre</translation>
    </message>
    <message id="lapInsightsF1CompoundMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="lapInsightsF1CompoundHard">
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message id="lapInsightsF1CompoundIntermediate">
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message id="lapInsightsF1CompoundWet">
        <source>Wet</source>
        <translation>Pluie</translation>
    </message>
    <message id="lapInsightsF1CompoundSuperSoft">
        <source>Super Soft</source>
        <translation>Super tendre</translation>
    </message>
    <message id="lapInsightsSuspensionTravel">
        <source>Suspension travel</source>
        <translation>Débattement</translation>
    </message>
    <message id="lapInsightsSusTravelInfo">
        <source>0 = Max stretch  1 = Max compression</source>
        <translation>0 = détente max.  1 = compression max.</translation>
    </message>
    <message id="lapInsightsFLSusTravel">
        <source>Front Left Suspension Travel</source>
        <translation>Débattement avant gauche</translation>
    </message>
    <message id="lapInsightsFRSusTravel">
        <source>Front Right Suspension Travel</source>
        <translation>Débattement avant droit</translation>
    </message>
    <message id="lapInsightsRLSusTravel">
        <source>Rear Left Suspension Travel</source>
        <translation>Débattement arrière gauche</translation>
    </message>
    <message id="lapInsightsRRSusTravel">
        <source>Rear Right Suspension Travel</source>
        <translation>Débattement arrière droit</translation>
    </message>
    <message id="lapInsightsFLTireTemp">
        <source>Front Left Tire Temp</source>
        <translation>Temp. pneu avant gauche</translation>
    </message>
    <message id="lapInsightsFRTireTemp">
        <source>Front Right Tire Temp</source>
        <translation>Temp. pneu avant droit</translation>
    </message>
    <message id="lapInsightsRLTireTemp">
        <source>Rear Left Tire Temp</source>
        <translation>Temp. pneu arrière gauche</translation>
    </message>
    <message id="lapInsightsRRTireTemp">
        <source>Rear Right Tire Temp</source>
        <translation>Temp. pneu arrière droit</translation>
    </message>
    <message id="lapInsightsFLTireWear">
        <source>Front Left Tire Wear</source>
        <translation>Usure pneu avant gauche</translation>
    </message>
    <message id="lapInsightsFRTireWear">
        <source>Front Right Tire Wear</source>
        <translation>Usure pneu avant droit</translation>
    </message>
    <message id="lapInsightsRLTireWear">
        <source>Rear Left Tire Wear</source>
        <translation>Usure pneu arrière gauche</translation>
    </message>
    <message id="lapInsightsRRTireWear">
        <source>Rear Right Tire Wear</source>
        <translation>Usure pneu arrière droit</translation>
    </message>
    <message id="lapInsightsTireTempSummary">
        <source>Tire Temperature</source>
        <translation>Température des pneus</translation>
    </message>
    <message id="lapInsightsTireWearSummary">
        <source>Tire Wear</source>
        <translation>Usure des pneus</translation>
    </message>
    <message id="lapInsightsFrontMin">
        <source>Front Min</source>
        <translation>Avant min.</translation>
    </message>
    <message id="lapInsightsFrontMax">
        <source>Front Max</source>
        <translation>Avant max.</translation>
    </message>
    <message id="lapInsightsRearMin">
        <source>Rear Min</source>
        <translation>Arrière min.</translation>
    </message>
    <message id="lapInsightsRearMax">
        <source>Rear Max</source>
        <translation>Arrière max.</translation>
    </message>
    <message id="lapInsightsTrack">
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message id="lapInsightsFrontGrip">
        <source>Front Grip</source>
        <translation>Adhérence avant</translation>
    </message>
    <message id="lapInsightsRearGrip">
        <source>Rear Grip</source>
        <translation>Adhérence arrière</translation>
    </message>
    <message id="lapInsightsLongitudinalGrip">
        <source>Longitudinal Grip</source>
        <translation>Adhérence longitudinale</translation>
    </message>
    <message id="lapInsightsCompareLap">
        <source>Compare lap</source>
        <translation>Comparer le tour</translation>
    </message>
    <message id="lapInsightsCompareLapSub">
        <source>Compare with another lap of this session</source>
        <translation>Comparer à un autre tour de cette session</translation>
    </message>
    <message id="lapInsightsCompareAnotherSession">
        <source>Compare with another session</source>
        <translation>Comparer à une autre session</translation>
    </message>
    <message id="lapInsightsCompareAnotherSessionSub">
        <source>Compare this lap with a lap from another session</source>
        <translation>Comparer ce tour à un tour d'une autre session</translation>
    </message>
    <message id="lapInsightsPaceLap">
        <source>Formation Lap</source>
        <translation>Tour de formation</translation>
    </message>
    <message id="lapInsightsCautionLap">
        <source>Yellow Flag</source>
        <translation>Drapeau jaune</translation>
    </message>
    <message id="lapInsightsDirtyLap">
        <source>Dirty Lap</source>
        <translation>Tour non valide</translation>
    </message>
    <message id="lapInsightsWreckLap">
        <source>Wreck Lap</source>
        <translation>Tour accidenté</translation>
    </message>
    <message id="lapInsightsRedFlag">
        <source>Red Flag</source>
        <translation>Drapeau rouge</translation>
    </message>
    <message id="lapInsightsGreenFlag">
        <source>Green Flag</source>
        <translation>Drapeau vert</translation>
    </message>
    <message id="lapInsightsPitstop">
        <source>Pitstop</source>
        <translation>Arrêt au stand</translation>
    </message>
    <message id="lapInsightsOutlap">
        <source>Outlap</source>
        <translation>Tour de sortie</translation>
    </message>
    <message id="lapInsightsTagLap">
        <source>Tag Lap</source>
        <translation>Étiqueter le tour</translation>
    </message>
    <message id="lapInsightsEditTag">
        <source>Edit Tag</source>
        <translation>Modifier l'étiquette</translation>
    </message>
    <message id="lapInsightsSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="lapInsightsTelemetryUnavailable">
        <source>Telemetry unavailable for this lap</source>
        <translation>Télémétrie indisponible pour ce tour</translation>
    </message>
    <message id="lapInsightsSteeringTitle">
        <source>Steering/Grip</source>
        <translation>Direction/Adhérence</translation>
    </message>
    <message id="lapInsightsGripToolTip">
        <source>@grip% Grip</source>
        <translation>@grip % d'adhérence</translation>
    </message>
    <message id="lapInsightsGearGraphTitle">
        <source>Gear / RPM</source>
        <translation>Rapport / Régime</translation>
    </message>
    <message id="lapInsightsGearGraphGear">
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message id="lapInsightsGearGraphRPM">
        <source>RPM x 1000</source>
        <translation>tr/min x 1000</translation>
    </message>
    <message id="lapInsightsMaxFrontTemp">
        <source>Max front temp</source>
        <translation>Temp. avant max.</translation>
    </message>
    <message id="lapInsightsMinFrontTemp">
        <source>Min front temp</source>
        <translation>Temp. avant min.</translation>
    </message>
    <message id="lapInsightsMaxRearTemp">
        <source>Max rear temp</source>
        <translation>Temp. arrière max.</translation>
    </message>
    <message id="lapInsightsMinRearTemp">
        <source>Min rear temp</source>
        <translation>Temp. arrière min.</translation>
    </message>
    <message id="lapInsightsShareToCommunity">
        <source>Share to Community</source>
        <translation>Partager avec la communauté</translation>
    </message>
    <message id="lapInsightsCompareWithCommunity">
        <source>Compare with Community</source>
        <translation>Comparer avec la communauté</translation>
    </message>
    <message id="lapInsightsShareSuccess">
        <source>Lap shared to community!</source>
        <translation>Tour partagé avec la communauté !</translation>
    </message>
    <message id="lapInsightsShareError">
        <source>Failed to upload lap: @error</source>
        <translation>Échec de l'envoi du tour : @error</translation>
    </message>
    <message id="lapInsightsDeleteFailed">
        <source>The lap could not be deleted.</source>
        <translation>Le tour n'a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>Lap comparison</name>
    <message id="compareLapsTitle">
        <source>Lap Comparison</source>
        <translation>Comparaison de tours</translation>
    </message>
    <message id="compareLapsTelemetryAlignment">
        <source>Telemetry alignment</source>
        <translation>Alignement de la télémétrie</translation>
    </message>
    <message id="compareLapsTrackPositionDistance">
        <source>Track position (distance)</source>
        <translation>Position sur le circuit (distance)</translation>
    </message>
    <message id="compareLapsLapTime">
        <source>Lap time</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="compareLapsGear">
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message id="compareLapsGap">
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message id="compareLapsTrack">
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message id="compareLapsLapNumber">
        <source>Lap @lapNumber</source>
        <translation>Tour @lapNumber</translation>
    </message>
    <message id="compareLapsPositions">
        <source>positions</source>
        <translation>positions</translation>
    </message>
    <message id="compareLapsSectorTimes">
        <source>Sector Times</source>
        <translation>Temps des secteurs</translation>
    </message>
    <message id="compareLapsSectorDataNotAvailable">
        <source>Sector data not available</source>
        <translation>Données de secteur indisponibles</translation>
    </message>
    <message id="compareLapsLapInsights">
        <source>Lap Insights</source>
        <translation>Analyse du tour</translation>
    </message>
    <message id="compareLapsGearChanges">
        <source>Gear Changes</source>
        <translation>Changements de rapport</translation>
    </message>
    <message id="compareLapsRacePosition">
        <source>Race Position</source>
        <translation>Position en course</translation>
    </message>
    <message id="compareLapsAvgSpeed">
        <source>Avg Speed</source>
        <translation>Vitesse moy.</translation>
    </message>
    <message id="compareLapsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Vitesse de pointe</translation>
    </message>
    <message id="compareLapsFuelConsumption">
        <source>Fuel Consumption</source>
        <translation>Consommation</translation>
    </message>
    <message id="compareLapsAvgGrip">
        <source>Avg Grip</source>
        <translation>Adhérence moy.</translation>
    </message>
    <message id="compareLapsFullThrottle">
        <source>Full Throttle</source>
        <translation>Plein gaz</translation>
    </message>
    <message id="compareLapsBrakeUsage">
        <source>Brake Usage</source>
        <translation>Freinage</translation>
    </message>
    <message id="compareLapsCornering">
        <source>Cornering</source>
        <translation>En virage</translation>
    </message>
    <message id="compareLapsAvgTireWear">
        <source>Avg Tire Wear</source>
        <translation>Usure moy. des pneus</translation>
    </message>
    <message id="compareLapsStartTireWear">
        <source>Start Tire Wear</source>
        <translation>Usure des pneus au départ</translation>
    </message>
    <message id="compareLapsAvgTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Temp. moy. des pneus</translation>
    </message>
    <message id="compareLapsSector">
        <source>SECTOR @number</source>
        <translation>SECTEUR @number</translation>
    </message>
    <message id="compareLapsDeltaTime">
        <source>Delta Time</source>
        <translation>Écart de temps</translation>
    </message>
    <message id="compareLapsShift">
        <source>shift</source>
        <translation>passage</translation>
    </message>
    <message id="compareLapsShifts">
        <source>shifts</source>
        <translation>passages</translation>
    </message>
    <message id="compareLapsNoTelemetryData">
        <source>No telemetry data available</source>
        <translation>Aucune donnée de télémétrie</translation>
    </message>
    <message id="compareLapsNoBrakeData">
        <source>No brake data available</source>
        <translation>Aucune donnée de freinage</translation>
    </message>
    <message id="compareLapsNoSpeedData">
        <source>No speed data available</source>
        <translation>Aucune donnée de vitesse</translation>
    </message>
    <message id="compareLapsNotEnoughSteeringData">
        <source>Not enough steering data</source>
        <translation>Données de direction insuffisantes</translation>
    </message>
    <message id="compareLapsNoSteeringData">
        <source>No steering data available</source>
        <translation>Aucune donnée de direction</translation>
    </message>
    <message id="compareLapsSectorTooltip">
        <source>Sector @number</source>
        <translation>Secteur @number</translation>
    </message>
    <message id="compareLapsNotEnoughGearData">
        <source>Not enough gear data</source>
        <translation>Données de rapport insuffisantes</translation>
    </message>
    <message id="compareLapsNoGearData">
        <source>No gear data available</source>
        <translation>Aucune donnée de rapport</translation>
    </message>
    <message id="compareLapsGearTooltip">
        <source>Gear @number</source>
        <translation>Rapport @number</translation>
    </message>
    <message id="compareLapsNeedBothLaps">
        <source>Need both laps to calculate delta</source>
        <translation>Les deux tours sont nécessaires pour calculer le delta</translation>
    </message>
    <message id="compareLapsNotEnoughDataPoints">
        <source>Not enough data points</source>
        <translation>Pas assez de points de données</translation>
    </message>
    <message id="compareLapsNoDeltaData">
        <source>No delta data available</source>
        <translation>Aucune donnée de delta</translation>
    </message>
    <message id="compareLapsDifferentGames">
        <source>These laps are from different games and cannot be compared.</source>
        <translation>Ces tours proviennent de jeux différents et ne peuvent pas être comparés.</translation>
    </message>
</context>
<context>
    <name>Track statistics and user statistics</name>
    <message id="userStatsRaceStarts">
        <source>Race starts</source>
        <translation>Départs</translation>
    </message>
    <message id="userStatsWins">
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message id="userStatsPodiums">
        <source>Podiums</source>
        <translation>Podiums</translation>
    </message>
    <message id="userStatsPoles">
        <source>Poles</source>
        <translation>Pole positions</translation>
    </message>
    <message id="userStatsAvgStart">
        <source>Avg start</source>
        <translation>Départ moy.</translation>
    </message>
    <message id="userStatsAvgFinish">
        <source>Avg finish</source>
        <translation>Arrivée moy.</translation>
    </message>
    <message id="userStatsTotalLaps">
        <source>Total laps</source>
        <translation>Tours au total</translation>
    </message>
    <message id="userStatsLapsLead">
        <source>Laps led</source>
        <translation>Tours en tête</translation>
    </message>
    <message id="userStatsWinRate">
        <source>Win rate</source>
        <translation>Taux de victoires</translation>
    </message>
    <message id="userStatsPodiumRate">
        <source>Podium rate</source>
        <translation>Taux de podiums</translation>
    </message>
    <message id="userStatsPoleRate">
        <source>Pole rate</source>
        <translation>Taux de poles</translation>
    </message>
    <message id="userStatsLapsLeadRate">
        <source>Laps led rate</source>
        <translation>Taux de tours en tête</translation>
    </message>
    <message id="userStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distance parcourue</translation>
    </message>
    <message id="userStatsPositionsGained">
        <source>Positions gained</source>
        <translation>Places gagnées</translation>
    </message>
    <message id="userStatsFilterForzaClass">
        <source>Forza class</source>
        <translation>Classe Forza</translation>
    </message>
    <message id="userStatsFilterForzaDivision">
        <source>Forza division</source>
        <translation>Division Forza</translation>
    </message>
    <message id="userStatsFilterF1Formula">
        <source>F1 formula</source>
        <translation>Formule F1</translation>
    </message>
    <message id="userStatsFilterPMRCarClass">
        <source>PMR car class</source>
        <translation>Classe de voiture PMR</translation>
    </message>
    <message id="userStatsFilterDateRange">
        <source>Date range</source>
        <translation>Période</translation>
    </message>
    <message id="userStatsFilterDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="userStatsFilterDateAll">
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message id="userStatsFilterDateWeek">
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message id="userStatsFilterDateMonth">
        <source>Last month</source>
        <translation>Mois dernier</translation>
    </message>
    <message id="userStatsFilterDate3Months">
        <source>Last 3 months</source>
        <translation>3 derniers mois</translation>
    </message>
    <message id="userStatsFilterDate6Months">
        <source>Last 6 months</source>
        <translation>6 derniers mois</translation>
    </message>
    <message id="userStatsFilterDateYear">
        <source>Last year</source>
        <translation>Année dernière</translation>
    </message>
    <message id="userStatsFilterClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="userStatsFilterDivision">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="userStatsFilterFormula">
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message id="userStatsFilterCarClass">
        <source>Car class</source>
        <translation>Classe de voiture</translation>
    </message>
    <message id="userStatsFilterAll">
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message id="userStatsTitle">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="userStatsCarsDriven">
        <source>Cars driven</source>
        <translation>Voitures pilotées</translation>
    </message>
    <message id="userStatsTracksDriven">
        <source>Tracks driven</source>
        <translation>Circuits parcourus</translation>
    </message>
    <message id="userStatsLapsDriven">
        <source>Laps driven</source>
        <translation>Tours parcourus</translation>
    </message>
    <message id="userStatsTimeOnTrack">
        <source>Time on track</source>
        <translation>Temps en piste</translation>
    </message>
    <message id="userStatsTrackStats">
        <source>Track statistics</source>
        <translation>Statistiques du circuit</translation>
    </message>
    <message id="userStatsScreenshotFailed">
        <source>The screenshot could not be saved</source>
        <translation>La capture d'écran n'a pas pu être enregistrée</translation>
    </message>
    <message id="trackStatsTitle">
        <source>Track Statistics</source>
        <translation>Statistiques du circuit</translation>
    </message>
    <message id="trackStatsTrackLength">
        <source>Track length</source>
        <translation>Longueur du circuit</translation>
    </message>
    <message id="trackStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distance parcourue</translation>
    </message>
    <message id="trackStatsBestLapClass">
        <source>Best lap by class</source>
        <translation>Meilleur tour par classe</translation>
    </message>
    <message id="trackStatsColumnClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="trackStatsColumnCar">
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message id="trackStatsColumnLapTime">
        <source>Lap Time</source>
        <translation>Temps au tour</translation>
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
        <translation>Meilleurs tours</translation>
    </message>
</context>
<context>
    <name>Leaderboards</name>
    <message id="leaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Classements</translation>
    </message>
    <message id="leaderboardsGameTitle">
        <source>@game - Leaderboards</source>
        <translation>@game – Classements</translation>
    </message>
    <message id="leaderboardsAllCars">
        <source>All Cars</source>
        <translation>Toutes les voitures</translation>
    </message>
    <message id="leaderboardsAllSessions">
        <source>All Sessions</source>
        <translation>Toutes les sessions</translation>
    </message>
    <message id="leaderboardsSessionColumn">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="leaderboardsSessionRace">
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message id="leaderboardsSessionSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="leaderboardsYourPosition">
        <source>Your position</source>
        <translation>Votre position</translation>
    </message>
    <message id="leaderboardsYourBest">
        <source>Your best lap</source>
        <translation>Votre meilleur tour</translation>
    </message>
    <message id="leaderboardsNoResults">
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="leaderboardsNoTracks">
        <source>No leaderboards available yet</source>
        <translation>Aucun classement disponible pour l'instant</translation>
    </message>
    <message id="leaderboardsSearchUsername">
        <source>Search by username...</source>
        <translation>Rechercher un nom d'utilisateur...</translation>
    </message>
    <message id="leaderboardsLoadError">
        <source>Failed to load leaderboard: @error</source>
        <translation>Échec du chargement du classement : @error</translation>
    </message>
    <message id="leaderboardsReportTitle">
        <source>Report lap</source>
        <translation>Signaler le tour</translation>
    </message>
    <message id="leaderboardsReportReasonHint">
        <source>Describe the report reason</source>
        <translation>Décrivez la raison du signalement</translation>
    </message>
    <message id="leaderboardsReportCheating">
        <source>Cheating/Hacks</source>
        <translation>Triche/Hacks</translation>
    </message>
    <message id="leaderboardsReportInvalid">
        <source>Invalid lap</source>
        <translation>Tour non valide</translation>
    </message>
    <message id="leaderboardsReportExploits">
        <source>Exploits/Glitches</source>
        <translation>Exploits/Bugs</translation>
    </message>
    <message id="leaderboardsReportOther">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="leaderboardsReportCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="leaderboardsReportSubmit">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="leaderboardsReportReasonRequired">
        <source>Please provide a reason</source>
        <translation>Veuillez indiquer une raison</translation>
    </message>
    <message id="leaderboardsReportSuccess">
        <source>Report submitted</source>
        <translation>Signalement envoyé</translation>
    </message>
    <message id="leaderboardsReportFailed">
        <source>Report failed: @error</source>
        <translation>Échec du signalement : @error</translation>
    </message>
    <message id="leaderboardsPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="leaderboardsPlayer">
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message id="leaderboardsCar">
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message id="leaderboardsSector1">
        <source>Sector 1</source>
        <translation>Secteur 1</translation>
    </message>
    <message id="leaderboardsSector2">
        <source>Sector 2</source>
        <translation>Secteur 2</translation>
    </message>
    <message id="leaderboardsSector3">
        <source>Sector 3</source>
        <translation>Secteur 3</translation>
    </message>
    <message id="leaderboardsLaptime">
        <source>Laptime</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="leaderboardsDiff">
        <source>Diff</source>
        <translation>Écart</translation>
    </message>
    <message id="leaderboardsRefresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>Community laps and lap sharing</name>
    <message id="cloudSharePreparing">
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message id="cloudShareSerializing">
        <source>Serializing lap data...</source>
        <translation>Traitement des données du tour...</translation>
    </message>
    <message id="cloudShareUploading">
        <source>Uploading to cloud...</source>
        <translation>Envoi vers le cloud...</translation>
    </message>
    <message id="cloudShareSavingMetadata">
        <source>Saving metadata...</source>
        <translation>Enregistrement des métadonnées...</translation>
    </message>
    <message id="cloudShareComplete">
        <source>Upload complete</source>
        <translation>Envoi terminé</translation>
    </message>
    <message id="cloudShareCheckingDuplicates">
        <source>Checking for duplicates...</source>
        <translation>Recherche de doublons...</translation>
    </message>
    <message id="cloudShareDuplicateLap">
        <source>This lap has already been uploaded to the community.</source>
        <translation>Ce tour a déjà été partagé avec la communauté.</translation>
    </message>
    <message id="cloudShareImportedOwnerOnly">
        <source>This lap cannot be shared because it belongs to an imported session owned by another user.</source>
        <translation>Ce tour ne peut pas être partagé : il appartient à une session importée d'un autre utilisateur.</translation>
    </message>
    <message id="communityLapsSearchHint">
        <source>Search by track, car, or driver...</source>
        <translation>Rechercher par circuit, voiture ou pilote...</translation>
    </message>
    <message id="communityLapsResultsCount">
        <source>@count of @total results</source>
        <translation>@count sur @total résultats</translation>
    </message>
    <message id="cloudShareSerializeError">
        <source>Failed to process lap data.</source>
        <translation>Échec du traitement des données du tour.</translation>
    </message>
    <message id="cloudShareUnknownError">
        <source>Something went wrong. Please try again later.</source>
        <translation>Une erreur s'est produite. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="communityLapsTitle">
        <source>Community Laps</source>
        <translation>Tours de la communauté</translation>
    </message>
    <message id="communityLapsLoadError">
        <source>Failed to load laps: @error</source>
        <translation>Échec du chargement des tours : @error</translation>
    </message>
    <message id="communityLapsNoResults">
        <source>No laps found matching your criteria.</source>
        <translation>Aucun tour ne correspond à vos critères.</translation>
    </message>
    <message id="communityLapsResetTrackFilter">
        <source>Reset Track Filter</source>
        <translation>Réinitialiser le filtre de circuit</translation>
    </message>
    <message id="communityLapsDownloading">
        <source>Downloading lap...</source>
        <translation>Téléchargement du tour...</translation>
    </message>
    <message id="communityLapsInvalidData">
        <source>Invalid lap data</source>
        <translation>Données de tour non valides</translation>
    </message>
    <message id="communityLapsDownloadError">
        <source>Failed to download lap: @error</source>
        <translation>Échec du téléchargement du tour : @error</translation>
    </message>
    <message id="communityLapsSubtitle">
        <source>Class: @class  PI: @pi</source>
        <translation>Classe : @class  PI : @pi</translation>
    </message>
</context>
<context>
    <name>Tuning recommendations</name>
    <message id="tuningRecommendationsFixDifferential">
        <source>Fix differential balance</source>
        <translation>Corriger l'équilibre du différentiel</translation>
    </message>
    <message id="tuningRecommendationsFixDampers">
        <source>Fix damper balance</source>
        <translation>Corriger l'équilibre des amortisseurs</translation>
    </message>
    <message id="tuningRecommendationsFixRake">
        <source>Fix rake balance</source>
        <translation>Corriger l'assiette</translation>
    </message>
    <message id="tuningRecommendationsFixAero">
        <source>Fix aero balance</source>
        <translation>Corriger l'équilibre aéro</translation>
    </message>
    <message id="tuningRecommendationsTitle">
        <source>Tuning Recommendations</source>
        <translation>Conseils de réglage</translation>
    </message>
    <message id="tuningRecommendationsgoodBalance">
        <source>Car with good balance</source>
        <translation>Voiture bien équilibrée</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryHigh">
        <source>Understeer detected at high speed corner entry</source>
        <translation>Sous-virage détecté en entrée de virage rapide</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryLow">
        <source>Understeer detected at mid to low speed corner entry</source>
        <translation>Sous-virage détecté en entrée de virage moyen à lent</translation>
    </message>
    <message id="tuningRecommendationsundersteerMid">
        <source>Understeer detected at mid corner</source>
        <translation>Sous-virage détecté en milieu de virage</translation>
    </message>
    <message id="tuningRecommendationsundersteerMidRoll">
        <source>Car Rolls and Understeer at mid corner</source>
        <translation>Roulis et sous-virage en milieu de virage</translation>
    </message>
    <message id="tuningRecommendationsundersteerExit">
        <source>Understeer detected at corner exit</source>
        <translation>Sous-virage détecté en sortie de virage</translation>
    </message>
    <message id="tuningRecommendationsoversteerEntry">
        <source>Oversteer detected at corner entry</source>
        <translation>Survirage détecté en entrée de virage</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidHigh">
        <source>Oversteer detected at high speed mid corner</source>
        <translation>Survirage détecté en milieu de virage rapide</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLowRoll">
        <source>Car Rolls and Oversteer at mid corner</source>
        <translation>Roulis et survirage en milieu de virage</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLow">
        <source>Oversteer detected at mid to low speed mid corner</source>
        <translation>Survirage détecté en milieu de virage moyen à lent</translation>
    </message>
    <message id="tuningRecommendationsoversteerExit">
        <source>Oversteer detected at corner exit</source>
        <translation>Survirage détecté en sortie de virage</translation>
    </message>
    <message id="tuningRecommendationsFixUndersteer">
        <source>To Fix Understeer</source>
        <translation>Pour corriger le sous-virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryHigh">
        <source>The front loses grip as you turn in at high speed</source>
        <translation>L'avant perd l'adhérence quand vous braquez à haute vitesse</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryLow">
        <source>The front loses grip as you turn in at mid and low speed</source>
        <translation>L'avant perd l'adhérence quand vous braquez à vitesse moyenne et basse</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMid">
        <source>The car runs wide in the middle of the corner</source>
        <translation>La voiture élargit sa trajectoire au milieu du virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMidRoll">
        <source>The car leans too much and runs wide in the middle of the corner</source>
        <translation>La voiture penche trop et élargit sa trajectoire au milieu du virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerExit">
        <source>The car runs wide when you get back on the throttle</source>
        <translation>La voiture élargit quand vous réaccélérez</translation>
    </message>
    <message id="tuningRecommendationsFixOversteer">
        <source>To Fix Oversteer</source>
        <translation>Pour corriger le survirage</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerEntry">
        <source>The rear steps out as you brake and turn in</source>
        <translation>L'arrière décroche au freinage et à l'inscription en virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLow">
        <source>The rear slides in the middle of slow corners</source>
        <translation>L'arrière glisse au milieu des virages lents</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLowRoll">
        <source>The car leans too much and the rear slides in the middle of the corner</source>
        <translation>La voiture penche trop et l'arrière glisse au milieu du virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidHigh">
        <source>The rear slides in the middle of fast corners</source>
        <translation>L'arrière glisse au milieu des virages rapides</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerExit">
        <source>The rear steps out when you get back on the throttle</source>
        <translation>L'arrière décroche quand vous réaccélérez</translation>
    </message>
    <message id="tuningRecommendationsGoodBalance">
        <source>Your car has a Good Balance</source>
        <translation>Votre voiture est bien équilibrée</translation>
    </message>
    <message id="tuningRecommendationsoverheatedFrontTires">
        <source>Overheated Front Tires</source>
        <translation>Pneus avant en surchauffe</translation>
    </message>
    <message id="tuningRecommendationsoverheatedRearTires">
        <source>Overheated Rear Tires</source>
        <translation>Pneus arrière en surchauffe</translation>
    </message>
    <message id="tuningRecommendationscoldFrontTires">
        <source>Cold Front Tires</source>
        <translation>Pneus avant froids</translation>
    </message>
    <message id="tuningRecommendationscoldRearTires">
        <source>Cold Rear Tires</source>
        <translation>Pneus arrière froids</translation>
    </message>
    <message id="tuningRecommendationsFixCold">
        <source>To Fix Cold Tires</source>
        <translation>Pour corriger les pneus froids</translation>
    </message>
    <message id="tuningRecommendationsFixOverheat">
        <source>To Fix Overheated Tires</source>
        <translation>Pour corriger la surchauffe des pneus</translation>
    </message>
    <message id="tuningRecommendationsOverall">
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message id="tuningRecommendationsSuspensionsTitle">
        <source>To Fix Suspensions</source>
        <translation>Pour corriger les suspensions</translation>
    </message>
    <message id="tuningRecommendationsnstFrontBottomingOut">
        <source>The front suspension is bottoming out</source>
        <translation>La suspension avant talonne</translation>
    </message>
    <message id="tuningRecommendationsnstRearBottomingOut">
        <source>The rear suspension is bottoming out</source>
        <translation>La suspension arrière talonne</translation>
    </message>
    <message id="tuningRecommendationsnstBothBottomingOut">
        <source>Both front and rear suspensions are bottoming out</source>
        <translation>Les suspensions avant et arrière talonnent</translation>
    </message>
    <message id="tuningRecommendationsnstFrontToppingOut">
        <source>The front suspension is topping out</source>
        <translation>La suspension avant arrive en butée de détente</translation>
    </message>
    <message id="tuningRecommendationsnstRearToppingOut">
        <source>The rear suspension is topping out</source>
        <translation>La suspension arrière arrive en butée de détente</translation>
    </message>
    <message id="tuningRecommendationsnstFrontChronicUnderuse">
        <source>The front suspension is too stiff and underutilized</source>
        <translation>La suspension avant est trop ferme et sous-utilisée</translation>
    </message>
    <message id="tuningRecommendationsnstRearChronicUnderuse">
        <source>The rear suspension is too stiff and underutilized</source>
        <translation>La suspension arrière est trop ferme et sous-utilisée</translation>
    </message>
    <message id="tuningRecommendationsnstFrontAxleImbalance">
        <source>The front axle has an imbalance</source>
        <translation>Le train avant est déséquilibré</translation>
    </message>
    <message id="tuningRecommendationsnstRearAxleImbalance">
        <source>The rear axle has an imbalance</source>
        <translation>Le train arrière est déséquilibré</translation>
    </message>
    <message id="tuningRecommendationsnstBothAxleImbalance">
        <source>Both axles have an imbalance</source>
        <translation>Les deux trains sont déséquilibrés</translation>
    </message>
    <message id="tuningRecommendationsnstLeftCornerImbalance">
        <source>The car has a left corner imbalance</source>
        <translation>La voiture est déséquilibrée à gauche</translation>
    </message>
    <message id="tuningRecommendationsnstRightCornerImbalance">
        <source>The car has a right corner imbalance</source>
        <translation>La voiture est déséquilibrée à droite</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooLoose">
        <source>Rear differential too loose on acceleration</source>
        <translation>Différentiel arrière trop ouvert à l'accélération</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooTight">
        <source>Rear differential too tight on acceleration</source>
        <translation>Différentiel arrière trop fermé à l'accélération</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooLoose">
        <source>Rear differential too loose on deceleration</source>
        <translation>Différentiel arrière trop ouvert à la décélération</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooTight">
        <source>Rear differential too tight on deceleration</source>
        <translation>Différentiel arrière trop fermé à la décélération</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooSoft">
        <source>Front dampers are too soft</source>
        <translation>Les amortisseurs avant sont trop souples</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooStiff">
        <source>Front dampers are too stiff</source>
        <translation>Les amortisseurs avant sont trop fermes</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooSoft">
        <source>Rear dampers are too soft</source>
        <translation>Les amortisseurs arrière sont trop souples</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooStiff">
        <source>Rear dampers are too stiff</source>
        <translation>Les amortisseurs arrière sont trop fermes</translation>
    </message>
    <message id="tuningRecommendationsrakeFrontTooLow">
        <source>Front ride height is too low</source>
        <translation>La hauteur de caisse avant est trop basse</translation>
    </message>
    <message id="tuningRecommendationsrakeRearTooLow">
        <source>Rear ride height is too low</source>
        <translation>La hauteur de caisse arrière est trop basse</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceFrontLight">
        <source>Front downforce is insufficient</source>
        <translation>L'appui avant est insuffisant</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceRearLight">
        <source>Rear downforce is insufficient</source>
        <translation>L'appui arrière est insuffisant</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontBottomingOut">
        <source>Front Bottoming Out</source>
        <translation>Talonnage avant</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearBottomingOut">
        <source>Rear Bottoming Out</source>
        <translation>Talonnage arrière</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothBottomingOut">
        <source>Front and Rear Bottoming Out</source>
        <translation>Talonnage avant et arrière</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontToppingOut">
        <source>Front Topping Out</source>
        <translation>Butée de détente avant</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearToppingOut">
        <source>Rear Topping Out</source>
        <translation>Butée de détente arrière</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontChronicUnderuse">
        <source>Front Suspension Underused</source>
        <translation>Suspension avant sous-utilisée</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearChronicUnderuse">
        <source>Rear Suspension Underused</source>
        <translation>Suspension arrière sous-utilisée</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontAxleImbalance">
        <source>Front Axle Imbalance</source>
        <translation>Déséquilibre du train avant</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearAxleImbalance">
        <source>Rear Axle Imbalance</source>
        <translation>Déséquilibre du train arrière</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothAxleImbalance">
        <source>Front and Rear Axle Imbalance</source>
        <translation>Déséquilibre des trains avant et arrière</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftCornerImbalance">
        <source>Left Corner Imbalance</source>
        <translation>Déséquilibre à gauche</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightCornerImbalance">
        <source>Right Corner Imbalance</source>
        <translation>Déséquilibre à droite</translation>
    </message>
    <message id="tuningRecommendationsFixCarGearing">
        <source>To Fix Gearing</source>
        <translation>Pour corriger l'étagement</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetween">
        <source>Gear @fromGear-@toGear ratio is too long</source>
        <translation>Rapport @fromGear-@toGear trop long</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetween">
        <source>Gear @fromGear-@toGear ratio is too short</source>
        <translation>Rapport @fromGear-@toGear trop court</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUneven">
        <source>Uneven gear spacing detected</source>
        <translation>Étagement irrégulier détecté</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLong">
        <source>Final drive is too long</source>
        <translation>Rapport de pont trop long</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShort">
        <source>Final drive is too short</source>
        <translation>Rapport de pont trop court</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUnevenSug">
        <source>Try to maintain consistent RPM drops between all gears (around @idealDrop%). Current setup has inconsistent acceleration across gears.</source>
        <translation>Gardez une chute de régime régulière entre tous les rapports (environ @idealDrop %). Le réglage actuel donne une accélération irrégulière d'un rapport à l'autre.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLongSug">
        <source>Shorten the final drive ratio. Current setup is not utilizing the engine's full RPM range in top gear.</source>
        <translation>Raccourcissez le rapport de pont. Le réglage actuel n'exploite pas toute la plage de régime du moteur sur le dernier rapport.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShortSug">
        <source>Lengthen the final drive ratio. Current setup is hitting the rev limiter too early in top gear.</source>
        <translation>Allongez le rapport de pont. Le réglage actuel atteint trop tôt le rupteur sur le dernier rapport.</translation>
    </message>
    <message id="tuningRecommendationsnstLeftWheelLift">
        <source>Left wheel lift detected</source>
        <translation>Lever de roue gauche détecté</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftWheelLift">
        <source>Left Wheel Lift</source>
        <translation>Lever de roue gauche</translation>
    </message>
    <message id="tuningRecommendationsnstRightWheelLift">
        <source>Right wheel lift detected</source>
        <translation>Lever de roue droite détecté</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightWheelLift">
        <source>Right Wheel Lift</source>
        <translation>Lever de roue droite</translation>
    </message>
    <message id="tuningRecommendationsGoodGearing">
        <source>Your car has a Good Gearing</source>
        <translation>Votre voiture a un bon étagement</translation>
    </message>
    <message id="tuningRecommendationsSeverity">
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetweenSug">
        <source>Lengthen the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the right)</source>
        <translation>Allongez le rapport @fromGear pour obtenir une chute idéale de @idealDrop tr/min (curseur vers la droite)</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetweenSug">
        <source>Shorten the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the left)</source>
        <translation>Raccourcissez le rapport @fromGear pour obtenir une chute idéale de @idealDrop tr/min (curseur vers la gauche)</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooLoose">
        <source>The inside rear wheel spins up when you accelerate out of corners</source>
        <translation>La roue arrière intérieure patine quand vous accélérez en sortie de virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooTight">
        <source>The car pushes wide when you accelerate out of corners</source>
        <translation>La voiture élargit quand vous accélérez en sortie de virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooLoose">
        <source>The rear feels nervous when you lift off or brake into corners</source>
        <translation>L'arrière est nerveux quand vous levez le pied ou freinez en entrée de virage</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooTight">
        <source>The car resists turning in when you lift off or brake</source>
        <translation>La voiture refuse de tourner quand vous levez le pied ou freinez</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooSoft">
        <source>The front moves too much over bumps and under braking</source>
        <translation>L'avant bouge trop sur les bosses et au freinage</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooStiff">
        <source>The front skips over bumps and loses grip</source>
        <translation>L'avant rebondit sur les bosses et perd de l'adhérence</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooSoft">
        <source>The rear moves too much over bumps and under acceleration</source>
        <translation>L'arrière bouge trop sur les bosses et à l'accélération</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooStiff">
        <source>The rear skips over bumps and loses traction</source>
        <translation>L'arrière rebondit sur les bosses et perd de la motricité</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeFrontTooLow">
        <source>The front of the car touches the ground</source>
        <translation>L'avant de la voiture touche le sol</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeRearTooLow">
        <source>The rear of the car touches the ground</source>
        <translation>L'arrière de la voiture touche le sol</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceFrontLight">
        <source>The front lacks grip in fast corners</source>
        <translation>L'avant manque d'adhérence dans les virages rapides</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceRearLight">
        <source>The rear lacks grip in fast corners</source>
        <translation>L'arrière manque d'adhérence dans les virages rapides</translation>
    </message>
</context>
<context>
    <name>Tuning advice entries</name>
    <message id="tuningSuggestionIncreaseRearDiffAccel">
        <source>Increase the rear differential acceleration</source>
        <translation>Augmenter le blocage à l'accélération du différentiel arrière</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearRebound">
        <source>Increase the rear rebound stiffness</source>
        <translation>Durcir la détente arrière</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Durcir la barre antiroulis arrière</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffAccel">
        <source>Increase the front differential acceleration</source>
        <translation>Augmenter le blocage à l'accélération du différentiel avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontRebound">
        <source>Increase the front rebound stiffness</source>
        <translation>Durcir la détente avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Durcir la barre antiroulis avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffAccel">
        <source>Decrease the rear differential acceleration</source>
        <translation>Réduire le blocage à l'accélération du différentiel arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearRebound">
        <source>Decrease the rear rebound stiffness</source>
        <translation>Assouplir la détente arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Assouplir la barre antiroulis arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffAccel">
        <source>Decrease the front differential acceleration</source>
        <translation>Réduire le blocage à l'accélération du différentiel avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontRebound">
        <source>Decrease the front rebound stiffness</source>
        <translation>Assouplir la détente avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Assouplir la barre antiroulis avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearDiffDecel">
        <source>Increase the rear differential deceleration</source>
        <translation>Augmenter le blocage à la décélération du différentiel arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseBrakeBalance">
        <source>Move the brake balance towards the rear</source>
        <translation>Déplacer la répartition de freinage vers l'arrière</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffDecel">
        <source>Increase the front differential deceleration</source>
        <translation>Augmenter le blocage à la décélération du différentiel avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseBrakeBalance">
        <source>Move the brake balance towards the front</source>
        <translation>Déplacer la répartition de freinage vers l'avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffDecel">
        <source>Decrease the rear differential deceleration</source>
        <translation>Réduire le blocage à la décélération du différentiel arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffDecel">
        <source>Decrease the front differential deceleration</source>
        <translation>Réduire le blocage à la décélération du différentiel avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontBump">
        <source>Increase the front bump stiffness</source>
        <translation>Durcir la compression avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontSpring">
        <source>Stiffen the front springs</source>
        <translation>Durcir les ressorts avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontBump">
        <source>Decrease the front bump stiffness</source>
        <translation>Assouplir la compression avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontSpring">
        <source>Soften the front springs</source>
        <translation>Assouplir les ressorts avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearBump">
        <source>Increase the rear bump stiffness</source>
        <translation>Durcir la compression arrière</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearSpring">
        <source>Stiffen the rear springs</source>
        <translation>Durcir les ressorts arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearBump">
        <source>Decrease the rear bump stiffness</source>
        <translation>Assouplir la compression arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearSpring">
        <source>Soften the rear springs</source>
        <translation>Assouplir les ressorts arrière</translation>
    </message>
    <message id="tuningSuggestionRaiseFrontRideHeight">
        <source>Raise the front ride height</source>
        <translation>Relever la hauteur de caisse avant</translation>
    </message>
    <message id="tuningSuggestionLowerRearRideHeight">
        <source>Lower the rear ride height</source>
        <translation>Abaisser la hauteur de caisse arrière</translation>
    </message>
    <message id="tuningSuggestionReduceFrontDownforce">
        <source>Reduce the front downforce</source>
        <translation>Réduire l'appui avant</translation>
    </message>
    <message id="tuningSuggestionRaiseRearRideHeight">
        <source>Raise the rear ride height</source>
        <translation>Relever la hauteur de caisse arrière</translation>
    </message>
    <message id="tuningSuggestionLowerFrontRideHeight">
        <source>Lower the front ride height</source>
        <translation>Abaisser la hauteur de caisse avant</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontAero">
        <source>Increase the front downforce</source>
        <translation>Augmenter l'appui avant</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearAero">
        <source>Decrease the rear downforce</source>
        <translation>Réduire l'appui arrière</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearAero">
        <source>Increase the rear downforce</source>
        <translation>Augmenter l'appui arrière</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontAero">
        <source>Decrease the front downforce</source>
        <translation>Réduire l'appui avant</translation>
    </message>
    <message id="understeerCornerEntryHigh1">
        <source>Increase the front downforce so the front bites on fast turn-in.</source>
        <translation>Augmentez l'appui avant pour que l'avant morde à l'inscription rapide.</translation>
    </message>
    <message id="understeerCornerEntryHigh2">
        <source>Reduce the rear downforce a little to move the aero balance forward.</source>
        <translation>Réduisez un peu l'appui arrière pour avancer l'équilibre aéro.</translation>
    </message>
    <message id="understeerCornerEntryHigh3">
        <source>Soften the front anti-roll bar to give the front tires more grip on turn-in.</source>
        <translation>Assouplissez la barre antiroulis avant pour donner plus d'adhérence aux pneus avant à l'inscription.</translation>
    </message>
    <message id="understeerCornerEntryHigh4">
        <source>Lower the front ride height to add front downforce at speed.</source>
        <translation>Abaissez la hauteur de caisse avant pour gagner de l'appui avant à haute vitesse.</translation>
    </message>
    <message id="understeerCornerEntryHigh5">
        <source>Soften the front springs so the front keeps its grip as the load builds.</source>
        <translation>Assouplissez les ressorts avant pour que l'avant garde son adhérence quand la charge augmente.</translation>
    </message>
    <message id="understeerCornerEntryHigh6">
        <source>Move the brake balance towards the rear to free the front on entry.</source>
        <translation>Déplacez la répartition de freinage vers l'arrière pour libérer l'avant en entrée.</translation>
    </message>
    <message id="understeerCornerEntryLow1">
        <source>Soften the front anti-roll bar to help the car rotate in slow corners.</source>
        <translation>Assouplissez la barre antiroulis avant pour aider la voiture à pivoter dans les virages lents.</translation>
    </message>
    <message id="understeerCornerEntryLow2">
        <source>Decrease the differential deceleration so the car turns in more freely.</source>
        <translation>Réduisez le blocage du différentiel à la décélération pour que la voiture s'inscrive plus librement.</translation>
    </message>
    <message id="understeerCornerEntryLow3">
        <source>Move the brake balance towards the rear to keep the front tires turning.</source>
        <translation>Déplacez la répartition de freinage vers l'arrière pour que les pneus avant continuent de tourner.</translation>
    </message>
    <message id="understeerCornerEntryLow4">
        <source>Soften the front springs to put more load on the front tires.</source>
        <translation>Assouplissez les ressorts avant pour charger davantage les pneus avant.</translation>
    </message>
    <message id="understeerCornerEntryLow5">
        <source>Decrease the front rebound stiffness so the front settles quicker on turn-in.</source>
        <translation>Assouplissez la détente avant pour que l'avant se pose plus vite à l'inscription.</translation>
    </message>
    <message id="understeerCornerEntryLow6">
        <source>Stiffen the rear anti-roll bar to help the rear rotate the car.</source>
        <translation>Durcissez la barre antiroulis arrière pour que l'arrière aide la voiture à pivoter.</translation>
    </message>
    <message id="understeerCornerMid1">
        <source>Soften the front anti-roll bar to add front grip in the middle of the corner.</source>
        <translation>Assouplissez la barre antiroulis avant pour plus d'adhérence avant en milieu de virage.</translation>
    </message>
    <message id="understeerCornerMid2">
        <source>Stiffen the rear anti-roll bar to balance the car at the apex.</source>
        <translation>Durcissez la barre antiroulis arrière pour équilibrer la voiture à la corde.</translation>
    </message>
    <message id="understeerCornerMid3">
        <source>Soften the front springs to let the front tires work harder.</source>
        <translation>Assouplissez les ressorts avant pour faire travailler davantage les pneus avant.</translation>
    </message>
    <message id="understeerCornerMid4">
        <source>Stiffen the rear springs to shift grip towards the front.</source>
        <translation>Durcissez les ressorts arrière pour reporter l'adhérence vers l'avant.</translation>
    </message>
    <message id="understeerCornerMid5">
        <source>Increase the front downforce for more grip in fast corners.</source>
        <translation>Augmentez l'appui avant pour plus d'adhérence dans les virages rapides.</translation>
    </message>
    <message id="understeerCornerMid6">
        <source>Add a little negative camber at the front to use more of the tire.</source>
        <translation>Ajoutez un peu de carrossage négatif à l'avant pour exploiter davantage le pneu.</translation>
    </message>
    <message id="understeerCornerMid7">
        <source>Lower the front tire pressure slightly for a larger contact patch.</source>
        <translation>Baissez légèrement la pression des pneus avant pour une plus grande surface de contact.</translation>
    </message>
    <message id="understeerCornerMidRoll1">
        <source>Stiffen the front anti-roll bar to control the body roll.</source>
        <translation>Durcissez la barre antiroulis avant pour contrôler le roulis.</translation>
    </message>
    <message id="understeerCornerMidRoll2">
        <source>Stiffen the front springs so the car leans less in the corner.</source>
        <translation>Durcissez les ressorts avant pour que la voiture penche moins en virage.</translation>
    </message>
    <message id="understeerCornerMidRoll3">
        <source>Increase the front bump stiffness to slow the roll of the car.</source>
        <translation>Durcissez la compression avant pour ralentir le roulis de la voiture.</translation>
    </message>
    <message id="understeerCornerExit1">
        <source>Decrease the differential acceleration so the car turns on the throttle.</source>
        <translation>Réduisez le blocage du différentiel à l'accélération pour que la voiture tourne sous les gaz.</translation>
    </message>
    <message id="understeerCornerExit2">
        <source>Soften the front anti-roll bar to keep front grip on exit.</source>
        <translation>Assouplissez la barre antiroulis avant pour garder l'adhérence avant en sortie.</translation>
    </message>
    <message id="understeerCornerExit3">
        <source>Stiffen the rear springs so the rear squats less on acceleration.</source>
        <translation>Durcissez les ressorts arrière pour que l'arrière s'écrase moins à l'accélération.</translation>
    </message>
    <message id="understeerCornerExit4">
        <source>Decrease the rear rebound stiffness to keep the front loaded on exit.</source>
        <translation>Assouplissez la détente arrière pour garder l'avant chargé en sortie.</translation>
    </message>
    <message id="understeerCornerExit5">
        <source>Be gentler with the throttle until the car points to the exit.</source>
        <translation>Dosez plus doucement l'accélérateur jusqu'à ce que la voiture pointe vers la sortie.</translation>
    </message>
    <message id="oversteerCornerEntry1">
        <source>Move the brake balance towards the front to calm the rear under braking.</source>
        <translation>Déplacez la répartition de freinage vers l'avant pour calmer l'arrière au freinage.</translation>
    </message>
    <message id="oversteerCornerEntry2">
        <source>Increase the differential deceleration to stabilise the rear on entry.</source>
        <translation>Augmentez le blocage du différentiel à la décélération pour stabiliser l'arrière en entrée.</translation>
    </message>
    <message id="oversteerCornerEntry3">
        <source>Soften the rear anti-roll bar so the rear keeps its grip on turn-in.</source>
        <translation>Assouplissez la barre antiroulis arrière pour que l'arrière garde son adhérence à l'inscription.</translation>
    </message>
    <message id="oversteerCornerEntry4">
        <source>Soften the rear springs to add rear grip when you brake.</source>
        <translation>Assouplissez les ressorts arrière pour plus d'adhérence arrière au freinage.</translation>
    </message>
    <message id="oversteerCornerEntry5">
        <source>Increase the rear downforce for a more stable rear at high speed.</source>
        <translation>Augmentez l'appui arrière pour un arrière plus stable à haute vitesse.</translation>
    </message>
    <message id="oversteerCornerEntry6">
        <source>Decrease the rear rebound stiffness so the rear stays planted as the weight moves forward.</source>
        <translation>Assouplissez la détente arrière pour que l'arrière reste planté quand le poids passe vers l'avant.</translation>
    </message>
    <message id="oversteerCornerMidHigh1">
        <source>Increase the rear downforce for more rear grip in fast corners.</source>
        <translation>Augmentez l'appui arrière pour plus d'adhérence arrière dans les virages rapides.</translation>
    </message>
    <message id="oversteerCornerMidHigh2">
        <source>Reduce the front downforce a little to move the aero balance back.</source>
        <translation>Réduisez un peu l'appui avant pour reculer l'équilibre aéro.</translation>
    </message>
    <message id="oversteerCornerMidHigh3">
        <source>Soften the rear anti-roll bar to add rear grip at the apex.</source>
        <translation>Assouplissez la barre antiroulis arrière pour plus d'adhérence arrière à la corde.</translation>
    </message>
    <message id="oversteerCornerMidHigh4">
        <source>Lower the rear ride height slightly to add rear downforce.</source>
        <translation>Abaissez légèrement la hauteur de caisse arrière pour gagner de l'appui arrière.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll1">
        <source>Stiffen the rear springs to control the body roll.</source>
        <translation>Durcissez les ressorts arrière pour contrôler le roulis.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll2">
        <source>Stiffen the front anti-roll bar to keep the car flatter.</source>
        <translation>Durcissez la barre antiroulis avant pour garder la voiture plus à plat.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll3">
        <source>Increase the rear bump stiffness to slow the roll of the car.</source>
        <translation>Durcissez la compression arrière pour ralentir le roulis de la voiture.</translation>
    </message>
    <message id="oversteerCornerMidLow1">
        <source>Soften the rear anti-roll bar to add rear grip in slow corners.</source>
        <translation>Assouplissez la barre antiroulis arrière pour plus d'adhérence arrière dans les virages lents.</translation>
    </message>
    <message id="oversteerCornerMidLow2">
        <source>Soften the rear springs so the rear tires keep their grip.</source>
        <translation>Assouplissez les ressorts arrière pour que les pneus arrière gardent leur adhérence.</translation>
    </message>
    <message id="oversteerCornerMidLow3">
        <source>Stiffen the front anti-roll bar to balance the car in the middle of the corner.</source>
        <translation>Durcissez la barre antiroulis avant pour équilibrer la voiture en milieu de virage.</translation>
    </message>
    <message id="oversteerCornerExit1">
        <source>Decrease the differential acceleration so the rear does not break away on the throttle.</source>
        <translation>Réduisez le blocage du différentiel à l'accélération pour que l'arrière ne décroche pas sous les gaz.</translation>
    </message>
    <message id="oversteerCornerExit2">
        <source>Soften the rear springs for more traction on exit.</source>
        <translation>Assouplissez les ressorts arrière pour plus de motricité en sortie.</translation>
    </message>
    <message id="oversteerCornerExit3">
        <source>Soften the rear anti-roll bar to keep the rear tires planted.</source>
        <translation>Assouplissez la barre antiroulis arrière pour garder les pneus arrière plantés.</translation>
    </message>
    <message id="oversteerCornerExit4">
        <source>Apply the throttle more progressively out of slow corners.</source>
        <translation>Accélérez plus progressivement en sortie des virages lents.</translation>
    </message>
    <message id="nstFrontBottomingOut1">
        <source>Stiffen the front springs so the front stops hitting the bump stops.</source>
        <translation>Durcissez les ressorts avant pour que l'avant ne frappe plus les butées.</translation>
    </message>
    <message id="nstFrontBottomingOut2">
        <source>Raise the front ride height to give the front suspension more travel.</source>
        <translation>Relevez la hauteur de caisse avant pour donner plus de débattement à la suspension avant.</translation>
    </message>
    <message id="nstFrontBottomingOut3">
        <source>Increase the front bump stiffness to slow the compression of the front.</source>
        <translation>Durcissez la compression avant pour ralentir l'enfoncement de l'avant.</translation>
    </message>
    <message id="nstRearBottomingOut1">
        <source>Stiffen the rear springs so the rear stops hitting the bump stops.</source>
        <translation>Durcissez les ressorts arrière pour que l'arrière ne frappe plus les butées.</translation>
    </message>
    <message id="nstRearBottomingOut2">
        <source>Raise the rear ride height to give the rear suspension more travel.</source>
        <translation>Relevez la hauteur de caisse arrière pour donner plus de débattement à la suspension arrière.</translation>
    </message>
    <message id="nstRearBottomingOut3">
        <source>Increase the rear bump stiffness to slow the compression of the rear.</source>
        <translation>Durcissez la compression arrière pour ralentir l'enfoncement de l'arrière.</translation>
    </message>
    <message id="nstBothBottomingOut1">
        <source>Stiffen the springs at both ends of the car.</source>
        <translation>Durcissez les ressorts à l'avant et à l'arrière.</translation>
    </message>
    <message id="nstBothBottomingOut2">
        <source>Raise the ride height at the front and at the rear.</source>
        <translation>Relevez la hauteur de caisse à l'avant et à l'arrière.</translation>
    </message>
    <message id="nstBothBottomingOut3">
        <source>Increase the bump stiffness at both ends of the car.</source>
        <translation>Durcissez la compression à l'avant et à l'arrière.</translation>
    </message>
    <message id="nstFrontToppingOut1">
        <source>Soften the front springs so the front suspension stays in contact.</source>
        <translation>Assouplissez les ressorts avant pour que la suspension avant reste en appui.</translation>
    </message>
    <message id="nstFrontToppingOut2">
        <source>Decrease the front rebound stiffness so the front wheels drop back quicker.</source>
        <translation>Assouplissez la détente avant pour que les roues avant redescendent plus vite.</translation>
    </message>
    <message id="nstFrontToppingOut3">
        <source>Lower the front ride height to keep the front suspension within its travel.</source>
        <translation>Abaissez la hauteur de caisse avant pour garder la suspension avant dans son débattement.</translation>
    </message>
    <message id="nstFrontToppingOut4">
        <source>Soften the front anti-roll bar so the inside front wheel can extend.</source>
        <translation>Assouplissez la barre antiroulis avant pour que la roue avant intérieure puisse se détendre.</translation>
    </message>
    <message id="nstFrontToppingOut5">
        <source>Avoid high kerbs that unload the front of the car.</source>
        <translation>Évitez les vibreurs hauts qui délestent l'avant de la voiture.</translation>
    </message>
    <message id="nstRearToppingOut1">
        <source>Soften the rear springs so the rear suspension stays in contact.</source>
        <translation>Assouplissez les ressorts arrière pour que la suspension arrière reste en appui.</translation>
    </message>
    <message id="nstRearToppingOut2">
        <source>Decrease the rear rebound stiffness so the rear wheels drop back quicker.</source>
        <translation>Assouplissez la détente arrière pour que les roues arrière redescendent plus vite.</translation>
    </message>
    <message id="nstRearToppingOut3">
        <source>Lower the rear ride height to keep the rear suspension within its travel.</source>
        <translation>Abaissez la hauteur de caisse arrière pour garder la suspension arrière dans son débattement.</translation>
    </message>
    <message id="nstRearToppingOut4">
        <source>Soften the rear anti-roll bar so the inside rear wheel can extend.</source>
        <translation>Assouplissez la barre antiroulis arrière pour que la roue arrière intérieure puisse se détendre.</translation>
    </message>
    <message id="nstFrontChronicUnderuse1">
        <source>Soften the front springs to use more of the front suspension travel.</source>
        <translation>Assouplissez les ressorts avant pour exploiter davantage le débattement avant.</translation>
    </message>
    <message id="nstFrontChronicUnderuse2">
        <source>Decrease the front bump stiffness so the front can compress.</source>
        <translation>Assouplissez la compression avant pour que l'avant puisse s'enfoncer.</translation>
    </message>
    <message id="nstFrontChronicUnderuse3">
        <source>Soften the front anti-roll bar to let the front suspension work.</source>
        <translation>Assouplissez la barre antiroulis avant pour laisser travailler la suspension avant.</translation>
    </message>
    <message id="nstFrontChronicUnderuse4">
        <source>Lower the front ride height if the front never approaches its limits.</source>
        <translation>Abaissez la hauteur de caisse avant si l'avant n'approche jamais de ses limites.</translation>
    </message>
    <message id="nstRearChronicUnderuse1">
        <source>Soften the rear springs to use more of the rear suspension travel.</source>
        <translation>Assouplissez les ressorts arrière pour exploiter davantage le débattement arrière.</translation>
    </message>
    <message id="nstRearChronicUnderuse2">
        <source>Decrease the rear bump stiffness so the rear can compress.</source>
        <translation>Assouplissez la compression arrière pour que l'arrière puisse s'enfoncer.</translation>
    </message>
    <message id="nstRearChronicUnderuse3">
        <source>Soften the rear anti-roll bar to let the rear suspension work.</source>
        <translation>Assouplissez la barre antiroulis arrière pour laisser travailler la suspension arrière.</translation>
    </message>
    <message id="nstRearChronicUnderuse4">
        <source>Lower the rear ride height if the rear never approaches its limits.</source>
        <translation>Abaissez la hauteur de caisse arrière si l'arrière n'approche jamais de ses limites.</translation>
    </message>
    <message id="nstFrontAxleImbalance1">
        <source>The front wheels travel differently: check that the front setup is the same on both sides.</source>
        <translation>Les roues avant ne débattent pas de la même façon : vérifiez que le réglage avant est identique des deux côtés.</translation>
    </message>
    <message id="nstFrontAxleImbalance2">
        <source>Stiffen the front anti-roll bar to even out the two front wheels.</source>
        <translation>Durcissez la barre antiroulis avant pour équilibrer les deux roues avant.</translation>
    </message>
    <message id="nstRearAxleImbalance1">
        <source>The rear wheels travel differently: check that the rear setup is the same on both sides.</source>
        <translation>Les roues arrière ne débattent pas de la même façon : vérifiez que le réglage arrière est identique des deux côtés.</translation>
    </message>
    <message id="nstRearAxleImbalance2">
        <source>Stiffen the rear anti-roll bar to even out the two rear wheels.</source>
        <translation>Durcissez la barre antiroulis arrière pour équilibrer les deux roues arrière.</translation>
    </message>
    <message id="nstBothAxleImbalance1">
        <source>Both axles travel unevenly: check that the setup is the same on both sides.</source>
        <translation>Les deux trains débattent de façon inégale : vérifiez que le réglage est identique des deux côtés.</translation>
    </message>
    <message id="nstBothAxleImbalance2">
        <source>Stiffen both anti-roll bars to even out the wheels of each axle.</source>
        <translation>Durcissez les deux barres antiroulis pour équilibrer les roues de chaque train.</translation>
    </message>
    <message id="nstLeftWheelLift1">
        <source>The left wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>Les roues gauches se soulèvent : assouplissez les barres antiroulis.</translation>
    </message>
    <message id="nstLeftWheelLift2">
        <source>Soften the springs so the left wheels stay on the ground.</source>
        <translation>Assouplissez les ressorts pour que les roues gauches restent au sol.</translation>
    </message>
    <message id="nstLeftWheelLift3">
        <source>Decrease the rebound stiffness so the left wheels drop back quicker.</source>
        <translation>Assouplissez la détente pour que les roues gauches redescendent plus vite.</translation>
    </message>
    <message id="nstLeftWheelLift4">
        <source>Avoid the kerbs on the left that lift the car.</source>
        <translation>Évitez les vibreurs de gauche qui soulèvent la voiture.</translation>
    </message>
    <message id="nstRightWheelLift1">
        <source>The right wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>Les roues droites se soulèvent : assouplissez les barres antiroulis.</translation>
    </message>
    <message id="nstRightWheelLift2">
        <source>Soften the springs so the right wheels stay on the ground.</source>
        <translation>Assouplissez les ressorts pour que les roues droites restent au sol.</translation>
    </message>
    <message id="nstRightWheelLift3">
        <source>Decrease the rebound stiffness so the right wheels drop back quicker.</source>
        <translation>Assouplissez la détente pour que les roues droites redescendent plus vite.</translation>
    </message>
    <message id="nstRightWheelLift4">
        <source>Avoid the kerbs on the right that lift the car.</source>
        <translation>Évitez les vibreurs de droite qui soulèvent la voiture.</translation>
    </message>
    <message id="nstFrontAxleImbalance3">
        <source>Soften the front springs to help both front wheels follow the road.</source>
        <translation>Assouplissez les ressorts avant pour aider les deux roues avant à suivre la route.</translation>
    </message>
    <message id="nstFrontAxleImbalance4">
        <source>Decrease the front bump stiffness to absorb bumps on one side.</source>
        <translation>Assouplissez la compression avant pour absorber les bosses d'un côté.</translation>
    </message>
    <message id="nstFrontAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Les circuits avec plus de virages dans un sens peuvent en être la cause ; un léger déséquilibre est normal.</translation>
    </message>
    <message id="nstRearAxleImbalance3">
        <source>Soften the rear springs to help both rear wheels follow the road.</source>
        <translation>Assouplissez les ressorts arrière pour aider les deux roues arrière à suivre la route.</translation>
    </message>
    <message id="nstRearAxleImbalance4">
        <source>Decrease the rear bump stiffness to absorb bumps on one side.</source>
        <translation>Assouplissez la compression arrière pour absorber les bosses d'un côté.</translation>
    </message>
    <message id="nstRearAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Les circuits avec plus de virages dans un sens peuvent en être la cause ; un léger déséquilibre est normal.</translation>
    </message>
    <message id="nstLeftCornerImbalance1">
        <source>The left side works harder than the right: check the setup of each side.</source>
        <translation>Le côté gauche travaille plus que le droit : vérifiez le réglage de chaque côté.</translation>
    </message>
    <message id="nstLeftCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Durcissez les barres antiroulis pour répartir la charge entre les deux côtés.</translation>
    </message>
    <message id="nstLeftCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in right-hand corners.</source>
        <translation>Durcissez légèrement les ressorts pour réduire le roulis dans les virages à droite.</translation>
    </message>
    <message id="nstLeftCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the left.</source>
        <translation>Durcissez la compression pour ralentir le transfert de masse vers la gauche.</translation>
    </message>
    <message id="nstLeftCornerImbalance5">
        <source>Tracks with many right-hand corners load the left side more; a small imbalance is normal.</source>
        <translation>Les circuits avec beaucoup de virages à droite chargent davantage le côté gauche ; un léger déséquilibre est normal.</translation>
    </message>
    <message id="nstRightCornerImbalance1">
        <source>The right side works harder than the left: check the setup of each side.</source>
        <translation>Le côté droit travaille plus que le gauche : vérifiez le réglage de chaque côté.</translation>
    </message>
    <message id="nstRightCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Durcissez les barres antiroulis pour répartir la charge entre les deux côtés.</translation>
    </message>
    <message id="nstRightCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in left-hand corners.</source>
        <translation>Durcissez légèrement les ressorts pour réduire le roulis dans les virages à gauche.</translation>
    </message>
    <message id="nstRightCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the right.</source>
        <translation>Durcissez la compression pour ralentir le transfert de masse vers la droite.</translation>
    </message>
    <message id="nstRightCornerImbalance5">
        <source>Tracks with many left-hand corners load the right side more; a small imbalance is normal.</source>
        <translation>Les circuits avec beaucoup de virages à gauche chargent davantage le côté droit ; un léger déséquilibre est normal.</translation>
    </message>
    <message id="coldTires1">
        <source>Lower the tire pressures so the tires build more heat.</source>
        <translation>Baissez la pression des pneus pour qu'ils chauffent davantage.</translation>
    </message>
    <message id="coldTires2">
        <source>Add a little negative camber to work the tires harder.</source>
        <translation>Ajoutez un peu de carrossage négatif pour faire travailler les pneus.</translation>
    </message>
    <message id="overheatedTires1">
        <source>Raise the tire pressures to keep the tires from overheating.</source>
        <translation>Augmentez la pression des pneus pour éviter qu'ils surchauffent.</translation>
    </message>
    <message id="overheatedTires2">
        <source>Reduce the negative camber and drive more smoothly to save the tires.</source>
        <translation>Réduisez le carrossage négatif et pilotez plus en douceur pour ménager les pneus.</translation>
    </message>
</context>
<context>
    <name>Tuning tips and other tuning texts</name>
    <message id="tuningTipDiffAccelTooLoose">
        <source>Differential too loose on acceleration</source>
        <translation>Différentiel trop ouvert à l'accélération</translation>
    </message>
    <message id="tuningTipDiffAccelTooTight">
        <source>Differential too tight on acceleration</source>
        <translation>Différentiel trop fermé à l'accélération</translation>
    </message>
    <message id="tuningTipDiffDecelTooLoose">
        <source>Differential too loose on deceleration</source>
        <translation>Différentiel trop ouvert à la décélération</translation>
    </message>
    <message id="tuningTipDiffDecelTooTight">
        <source>Differential too tight on deceleration</source>
        <translation>Différentiel trop fermé à la décélération</translation>
    </message>
    <message id="tuningTipDamperFrontTooSoft">
        <source>Front dampers too soft</source>
        <translation>Amortisseurs avant trop souples</translation>
    </message>
    <message id="tuningTipDamperRearTooSoft">
        <source>Rear dampers too soft</source>
        <translation>Amortisseurs arrière trop souples</translation>
    </message>
    <message id="tuningTipDamperFrontTooStiff">
        <source>Front dampers too stiff</source>
        <translation>Amortisseurs avant trop fermes</translation>
    </message>
    <message id="tuningTipDamperRearTooStiff">
        <source>Rear dampers too stiff</source>
        <translation>Amortisseurs arrière trop fermes</translation>
    </message>
    <message id="tuningTipRakeFrontTooLow">
        <source>Front ride height too low</source>
        <translation>Hauteur de caisse avant trop basse</translation>
    </message>
    <message id="tuningTipRakeRearTooLow">
        <source>Rear ride height too low</source>
        <translation>Hauteur de caisse arrière trop basse</translation>
    </message>
    <message id="tuningTipAeroBalanceFrontLight">
        <source>Not enough front downforce</source>
        <translation>Pas assez d'appui avant</translation>
    </message>
    <message id="tuningTipAeroBalanceRearLight">
        <source>Not enough rear downforce</source>
        <translation>Pas assez d'appui arrière</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooLoose">
        <source>Increase the acceleration setting of the differential</source>
        <translation>Augmentez le réglage d'accélération du différentiel</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooTight">
        <source>Decrease the acceleration setting of the differential</source>
        <translation>Réduisez le réglage d'accélération du différentiel</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooLoose">
        <source>Increase the deceleration setting of the differential</source>
        <translation>Augmentez le réglage de décélération du différentiel</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooTight">
        <source>Decrease the deceleration setting of the differential</source>
        <translation>Réduisez le réglage de décélération du différentiel</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooSoft">
        <source>Increase the front bump and rebound stiffness</source>
        <translation>Durcissez la compression et la détente avant</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooStiff">
        <source>Decrease the front bump and rebound stiffness</source>
        <translation>Assouplissez la compression et la détente avant</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooSoft">
        <source>Increase the rear bump and rebound stiffness</source>
        <translation>Durcissez la compression et la détente arrière</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooStiff">
        <source>Decrease the rear bump and rebound stiffness</source>
        <translation>Assouplissez la compression et la détente arrière</translation>
    </message>
    <message id="tuningTipSubtitleRakeFrontTooLow">
        <source>Raise the front ride height</source>
        <translation>Relevez la hauteur de caisse avant</translation>
    </message>
    <message id="tuningTipSubtitleRakeRearTooLow">
        <source>Raise the rear ride height</source>
        <translation>Relevez la hauteur de caisse arrière</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceFrontLight">
        <source>Add front downforce or remove rear downforce</source>
        <translation>Ajoutez de l'appui avant ou retirez de l'appui arrière</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceRearLight">
        <source>Add rear downforce or remove front downforce</source>
        <translation>Ajoutez de l'appui arrière ou retirez de l'appui avant</translation>
    </message>
    <message id="tuningIssueDetectedOneTime">
        <source>(Detected once)</source>
        <translation>(Détecté une fois)</translation>
    </message>
    <message id="tuningIssueDetectedTimes">
        <source>(Detected @times times)</source>
        <translation>(Détecté @times fois)</translation>
    </message>
</context>
<context>
    <name>Dyno insights</name>
    <message id="dynoInsightsTitle">
        <source>Dyno &amp; Tuning Insights</source>
        <translation>Banc de puissance et réglages</translation>
    </message>
    <message id="dynoInsightsNote">
        <source>For a more complete graph, please record a session with a single lap, accelerating from 0 to maximum RPM in 4th gear. This will provide more accurate power and torque curves.</source>
        <translation>Pour une courbe plus complète, enregistrez une session d'un seul tour en accélérant de 0 jusqu'au régime maximal en 4e. Les courbes de puissance et de couple seront plus précises.</translation>
    </message>
    <message id="dynoInsightsDynoChartName">
        <source>Dyno</source>
        <translation>Banc</translation>
    </message>
    <message id="dynoInsightsChartAxisName">
        <source>Engine RPM (RPM x 1000)</source>
        <translation>Régime moteur (tr/min x 1000)</translation>
    </message>
    <message id="dynoInsightsChartPower">
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message id="dynoInsightsChartTorque">
        <source>Torque</source>
        <translation>Couple</translation>
    </message>
    <message id="dynoInsightsRpmAxisThousands">
        <source>RPM (x1000)</source>
        <translation>tr/min (x1000)</translation>
    </message>
    <message id="dynoInsightsRpmUnit">
        <source>RPM</source>
        <translation>tr/min</translation>
    </message>
    <message id="dynoInsightsHpUnit">
        <source>HP</source>
        <translation>ch</translation>
    </message>
    <message id="dynoInsightsGUnit">
        <source>G</source>
        <translation>G</translation>
    </message>
    <message id="dynoInsightsTabSetup">
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message id="dynoInsightsPowerbandWidth">
        <source>Powerband Width</source>
        <translation>Largeur de la plage de puissance</translation>
    </message>
    <message id="dynoInsightsPowerbandWidthSub">
        <source>Usable RPM range between drop and upshift targets.</source>
        <translation>Plage de régime utile entre la chute après passage et le point de passage.</translation>
    </message>
    <message id="dynoInsightsPeakRPM">
        <source>Peak RPM</source>
        <translation>Régime de pointe</translation>
    </message>
    <message id="dynoInsightsMaxRPM">
        <source>Max RPM</source>
        <translation>Régime max.</translation>
    </message>
    <message id="dynoInsightsMaxRPMSubtitle">
        <source>The car's maximum RPM</source>
        <translation>Le régime maximal de la voiture</translation>
    </message>
    <message id="dynoInsightsAvgPower">
        <source>Avg Power</source>
        <translation>Puissance moy.</translation>
    </message>
    <message id="dynoInsightsAvgPowerSubtitle">
        <source>Average power output of your car throughout the session</source>
        <translation>Puissance moyenne de votre voiture pendant la session</translation>
    </message>
    <message id="dynoInsightsAvgTorque">
        <source>Avg Torque</source>
        <translation>Couple moy.</translation>
    </message>
    <message id="dynoInsightsAvgTorqueSubtitle">
        <source>Average torque produced by your car during the session</source>
        <translation>Couple moyen de votre voiture pendant la session</translation>
    </message>
    <message id="dynoInsightsMaxSpeed">
        <source>Max Speed</source>
        <translation>Vitesse max.</translation>
    </message>
    <message id="dynoInsightsptimalRPMDrop">
        <source>Optimal RPM Drop</source>
        <translation>Chute de régime optimale</translation>
    </message>
    <message id="dynoInsightsptimalRPMDropSub">
        <source>Drop to this RPM after shifting to stay in the power band</source>
        <translation>Retombez à ce régime après le passage pour rester dans la plage de puissance</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPM">
        <source>Optimal Shift RPM</source>
        <translation>Régime de passage optimal</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPMSub">
        <source>Shift at this RPM to maximize power output and acceleration</source>
        <translation>Passez le rapport à ce régime pour un maximum de puissance et d'accélération</translation>
    </message>
    <message id="dynoInsightsSuspensionsTitle">
        <source>Suspension Analysis</source>
        <translation>Analyse des suspensions</translation>
    </message>
    <message id="dynoInsightsMaxLateralG">
        <source>Max Lateral G-force</source>
        <translation>Force G latérale max.</translation>
    </message>
    <message id="dynoInsightsWheelLock">
        <source>Wheel locks</source>
        <translation>Blocages de roue</translation>
    </message>
    <message id="dynoInsightsWheelLockSub">
        <source>Total wheel lockups detected</source>
        <translation>Total des blocages de roue détectés</translation>
    </message>
    <message id="dynoInsightsNote2">
        <source>You do not need to resolve every detected issue—whether you make adjustments depends on how comfortable you feel with your car setup. The severity of each detected problem is based on how frequently it was detected.</source>
        <translation>Inutile de corriger chaque problème détecté : tout dépend de votre aisance avec les réglages de votre voiture. La gravité de chaque problème dépend de la fréquence à laquelle il a été détecté.</translation>
    </message>
    <message id="dynoInsightsDyno">
        <source>Dyno</source>
        <translation>Banc</translation>
    </message>
    <message id="dynoInsightsSuspensions">
        <source>Suspensions</source>
        <translation>Suspensions</translation>
    </message>
    <message id="dynoInsightsSetupSuggestions">
        <source>Setup Suggestions</source>
        <translation>Suggestions de réglage</translation>
    </message>
    <message id="dynoInsightsGearing">
        <source>Gearing</source>
        <translation>Étagement</translation>
    </message>
    <message id="dynoInsightsRedline">
        <source>Redline</source>
        <translation>Zone rouge</translation>
    </message>
    <message id="dynoInsightsGearRatio">
        <source>Gear ratio</source>
        <translation>Rapport de boîte</translation>
    </message>
    <message id="dynoInsightsRedlineSub">
        <source>Max RPM reached during the session</source>
        <translation>Régime max. atteint pendant la session</translation>
    </message>
    <message id="dynoInsightsNotePMR">
        <source>Project Motor Racing sends no engine power data, so the dyno curves are estimated from your acceleration.</source>
        <translation>Project Motor Racing n'envoie pas la puissance du moteur : les courbes du banc sont estimées à partir de votre accélération.</translation>
    </message>
</context>
<context>
    <name>Shift profiles</name>
    <message id="editShiftProfileName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="editShiftProfileNameValidator">
        <source>Please enter a name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message id="editShiftProfileCarSettings">
        <source>Car Settings</source>
        <translation>Paramètres de la voiture</translation>
    </message>
    <message id="editShiftProfileCarMaxRpm">
        <source>Car Max RPM</source>
        <translation>Régime max. de la voiture</translation>
    </message>
    <message id="editShiftProfileRedline">
        <source>Car Redline</source>
        <translation>Zone rouge de la voiture</translation>
    </message>
    <message id="editShiftProfileOptimalShift">
        <source>Optimal RPM for Gear Shifting</source>
        <translation>Régime optimal de passage</translation>
    </message>
    <message id="editShiftProfileSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="editShiftProfileVehicle">
        <source>Vehicle (Optional)</source>
        <translation>Véhicule (facultatif)</translation>
    </message>
    <message id="editShiftProfileVehicleGeneral">
        <source>Select Vehicle (General)</source>
        <translation>Choisir le véhicule (général)</translation>
    </message>
    <message id="editShiftProfileGearRpm">
        <source>Custom RPM by Gear (Optional)</source>
        <translation>Régime par rapport (facultatif)</translation>
    </message>
    <message id="editShiftProfileGearNumber">
        <source>Gear @number</source>
        <translation>Rapport @number</translation>
    </message>
    <message id="editShiftProfileNotConfigured">
        <source>Not Configured</source>
        <translation>Non configuré</translation>
    </message>
    <message id="editShiftProfileSelectVehicle">
        <source>Select vehicle</source>
        <translation>Choisir le véhicule</translation>
    </message>
    <message id="editShiftProfileCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="editShiftProfileGeneral">
        <source>General (All Vehicles)</source>
        <translation>Général (tous les véhicules)</translation>
    </message>
    <message id="editShiftProfileUnknownVehicle">
        <source>Unknown vehicle</source>
        <translation>Véhicule inconnu</translation>
    </message>
</context>
<context>
    <name>F1 setup advice</name>
    <message id="f1SetupTitle">
        <source>F1 Setup Suggestions</source>
        <translation>Suggestions de réglage F1</translation>
    </message>
    <message id="f1SetupOptimizedHeading">
        <source>Optimized configuration</source>
        <translation>Configuration optimisée</translation>
    </message>
    <message id="f1SetupNotesHeading">
        <source>Engineer notes</source>
        <translation>Notes de l'ingénieur</translation>
    </message>
    <message id="f1SetupMissingSetup">
        <source>No car setup packets were captured for this run. Recommendations rely on telemetry heuristics. @button</source>
        <translation>Aucun paquet de réglages n'a été reçu pour ce relais. Les conseils reposent sur des estimations de télémétrie. @button</translation>
    </message>
    <message id="f1SetupRecordPrompt">
        <source>Record a fresh lap to refine the baseline.</source>
        <translation>Enregistrez un nouveau tour pour affiner la base.</translation>
    </message>
    <message id="f1SetupErrorTitle">
        <source>Could not analyse telemetry</source>
        <translation>Impossible d'analyser la télémétrie</translation>
    </message>
    <message id="f1SetupErrorMessage">
        <source>Please try again after recording a new session.</source>
        <translation>Réessayez après avoir enregistré une nouvelle session.</translation>
    </message>
    <message id="f1SetupCurrentLabel">
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message id="f1SetupDeltaLabel">
        <source>Adjustment</source>
        <translation>Ajustement</translation>
    </message>
    <message id="f1SetupNoData">
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message id="f1SetupMetricTopSpeed">
        <source>Avg top speed</source>
        <translation>Vitesse de pointe moy.</translation>
    </message>
    <message id="f1SetupMetricThrottle">
        <source>Full throttle</source>
        <translation>Plein gaz</translation>
    </message>
    <message id="f1SetupMetricBrake">
        <source>Full brake</source>
        <translation>Freinage à fond</translation>
    </message>
    <message id="f1SetupMetricWear">
        <source>Tyre wear (F/R)</source>
        <translation>Usure des pneus (AV/AR)</translation>
    </message>
    <message id="f1SetupMetricLaps">
        <source>Laps used</source>
        <translation>Tours utilisés</translation>
    </message>
    <message id="f1SetupAnalyzingTelemetry">
        <source>Analyzing telemetry…</source>
        <translation>Analyse de la télémétrie…</translation>
    </message>
    <message id="f1SetupFieldFrontWingAero">
        <source>Front aero wing</source>
        <translation>Aileron avant</translation>
    </message>
    <message id="f1SetupFieldRearWingAero">
        <source>Rear aero wing</source>
        <translation>Aileron arrière</translation>
    </message>
    <message id="f1SetupFieldOnThrottleDiff">
        <source>Diff on throttle</source>
        <translation>Différentiel sous gaz</translation>
    </message>
    <message id="f1SetupFieldOffThrottleDiff">
        <source>Diff off throttle</source>
        <translation>Différentiel hors gaz</translation>
    </message>
    <message id="f1SetupFieldFrontCamber">
        <source>Front camber</source>
        <translation>Carrossage avant</translation>
    </message>
    <message id="f1SetupFieldRearCamber">
        <source>Rear camber</source>
        <translation>Carrossage arrière</translation>
    </message>
    <message id="f1SetupFieldFrontToe">
        <source>Front toe</source>
        <translation>Parallélisme avant</translation>
    </message>
    <message id="f1SetupFieldRearToe">
        <source>Rear toe</source>
        <translation>Parallélisme arrière</translation>
    </message>
    <message id="f1SetupFieldFrontSuspension">
        <source>Front suspension</source>
        <translation>Suspension avant</translation>
    </message>
    <message id="f1SetupFieldRearSuspension">
        <source>Rear suspension</source>
        <translation>Suspension arrière</translation>
    </message>
    <message id="f1SetupFieldFrontAntiRollBar">
        <source>Front anti-roll bar</source>
        <translation>Barre antiroulis avant</translation>
    </message>
    <message id="f1SetupFieldRearAntiRollBar">
        <source>Rear anti-roll bar</source>
        <translation>Barre antiroulis arrière</translation>
    </message>
    <message id="f1SetupFieldFrontRideHeight">
        <source>Front ride height</source>
        <translation>Hauteur de caisse avant</translation>
    </message>
    <message id="f1SetupFieldRearRideHeight">
        <source>Rear ride height</source>
        <translation>Hauteur de caisse arrière</translation>
    </message>
    <message id="f1SetupFieldBrakePressure">
        <source>Brake pressure</source>
        <translation>Pression de freinage</translation>
    </message>
    <message id="f1SetupFieldBrakeBias">
        <source>Brake bias</source>
        <translation>Répartition de freinage</translation>
    </message>
    <message id="f1SetupFieldFrontLeftTyrePressure">
        <source>Front-left tyre pressure</source>
        <translation>Pression pneu avant gauche</translation>
    </message>
    <message id="f1SetupFieldFrontRightTyrePressure">
        <source>Front-right tyre pressure</source>
        <translation>Pression pneu avant droit</translation>
    </message>
    <message id="f1SetupFieldRearLeftTyrePressure">
        <source>Rear-left tyre pressure</source>
        <translation>Pression pneu arrière gauche</translation>
    </message>
    <message id="f1SetupFieldRearRightTyrePressure">
        <source>Rear-right tyre pressure</source>
        <translation>Pression pneu arrière droit</translation>
    </message>
    <message id="f1SetupGroupAero">
        <source>Aerodynamics</source>
        <translation>Aérodynamique</translation>
    </message>
    <message id="f1SetupGroupDifferential">
        <source>Differential</source>
        <translation>Différentiel</translation>
    </message>
    <message id="f1SetupGroupSuspension">
        <source>Suspension</source>
        <translation>Suspension</translation>
    </message>
    <message id="f1SetupGroupGeometry">
        <source>Alignment</source>
        <translation>Géométrie</translation>
    </message>
    <message id="f1SetupGroupRideHeight">
        <source>Ride height</source>
        <translation>Hauteur de caisse</translation>
    </message>
    <message id="f1SetupGroupBrakes">
        <source>Brakes</source>
        <translation>Freins</translation>
    </message>
    <message id="f1SetupGroupTyres">
        <source>Tyre pressures</source>
        <translation>Pressions des pneus</translation>
    </message>
    <message id="f1SetupGroupOther">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="f1SetupCategoryHighDownforce">
        <source>High downforce</source>
        <translation>Appui élevé</translation>
    </message>
    <message id="f1SetupCategoryBalanced">
        <source>Balanced grip</source>
        <translation>Adhérence équilibrée</translation>
    </message>
    <message id="f1SetupCategoryLowDownforce">
        <source>Low downforce</source>
        <translation>Appui faible</translation>
    </message>
    <message id="f1SetupCategoryUltraLowDrag">
        <source>Ultra low drag</source>
        <translation>Traînée minimale</translation>
    </message>
    <message id="f1CurrentSetupTitle">
        <source>Current Setup</source>
        <translation>Réglages actuels</translation>
    </message>
    <message id="f1CurrentSetupViewSuggestions">
        <source>View optimization suggestions</source>
        <translation>Voir les suggestions d'optimisation</translation>
    </message>
    <message id="f1CurrentSetupNoSetup">
        <source>No setup information found for this session.</source>
        <translation>Aucune information de réglage pour cette session.</translation>
    </message>
</context>
<context>
    <name>Project Motor Racing tuning</name>
    <message id="pmrHandlingAnalysis">
        <source>Handling Analysis</source>
        <translation>Analyse du comportement</translation>
    </message>
    <message id="pmrBalanceNeutral">
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message id="pmrBalanceUndersteer">
        <source>Understeer</source>
        <translation>Sous-virage</translation>
    </message>
    <message id="pmrBalanceOversteer">
        <source>Oversteer</source>
        <translation>Survirage</translation>
    </message>
    <message id="pmrBalanceNeutralDesc">
        <source>The car is well balanced between the front and the rear.</source>
        <translation>La voiture est bien équilibrée entre l'avant et l'arrière.</translation>
    </message>
    <message id="pmrBalanceUndersteerDesc">
        <source>The front of the car loses grip before the rear.</source>
        <translation>L'avant de la voiture perd l'adhérence avant l'arrière.</translation>
    </message>
    <message id="pmrBalanceOversteerDesc">
        <source>The rear of the car loses grip before the front.</source>
        <translation>L'arrière de la voiture perd l'adhérence avant l'avant.</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooFront">
        <source>Brake bias too far forward</source>
        <translation>Répartition de freinage trop à l'avant</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooRear">
        <source>Brake bias too far back</source>
        <translation>Répartition de freinage trop à l'arrière</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooLow">
        <source>ABS level too low</source>
        <translation>Niveau d'ABS trop bas</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooHigh">
        <source>ABS level too high</source>
        <translation>Niveau d'ABS trop élevé</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooLow">
        <source>Traction control too low</source>
        <translation>Antipatinage trop bas</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooHigh">
        <source>Traction control too high</source>
        <translation>Antipatinage trop élevé</translation>
    </message>
    <message id="pmrTuningTipFrontPressureLow">
        <source>Front tire pressure too low</source>
        <translation>Pression des pneus avant trop basse</translation>
    </message>
    <message id="pmrTuningTipFrontPressureHigh">
        <source>Front tire pressure too high</source>
        <translation>Pression des pneus avant trop élevée</translation>
    </message>
    <message id="pmrTuningTipRearPressureLow">
        <source>Rear tire pressure too low</source>
        <translation>Pression des pneus arrière trop basse</translation>
    </message>
    <message id="pmrTuningTipRearPressureHigh">
        <source>Rear tire pressure too high</source>
        <translation>Pression des pneus arrière trop élevée</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooStiff">
        <source>Front anti-roll bar too stiff</source>
        <translation>Barre antiroulis avant trop ferme</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooSoft">
        <source>Front anti-roll bar too soft</source>
        <translation>Barre antiroulis avant trop souple</translation>
    </message>
    <message id="pmrTuningTipRearArbTooStiff">
        <source>Rear anti-roll bar too stiff</source>
        <translation>Barre antiroulis arrière trop ferme</translation>
    </message>
    <message id="pmrTuningTipRearArbTooSoft">
        <source>Rear anti-roll bar too soft</source>
        <translation>Barre antiroulis arrière trop souple</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooLow">
        <source>Regeneration limit too low</source>
        <translation>Limite de régénération trop basse</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooHigh">
        <source>Regeneration limit too high</source>
        <translation>Limite de régénération trop élevée</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooLow">
        <source>Deployment limit too low</source>
        <translation>Limite de déploiement trop basse</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooHigh">
        <source>Deployment limit too high</source>
        <translation>Limite de déploiement trop élevée</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempCold">
        <source>Front tires too cold</source>
        <translation>Pneus avant trop froids</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempHot">
        <source>Front tires too hot</source>
        <translation>Pneus avant trop chauds</translation>
    </message>
    <message id="pmrTuningTipRearTireTempCold">
        <source>Rear tires too cold</source>
        <translation>Pneus arrière trop froids</translation>
    </message>
    <message id="pmrTuningTipRearTireTempHot">
        <source>Rear tires too hot</source>
        <translation>Pneus arrière trop chauds</translation>
    </message>
    <message id="pmrSuggestionIncreaseBrakeBias">
        <source>Move the brake bias forward</source>
        <translation>Avancer la répartition de freinage</translation>
    </message>
    <message id="pmrSuggestionDecreaseBrakeBias">
        <source>Move the brake bias back</source>
        <translation>Reculer la répartition de freinage</translation>
    </message>
    <message id="pmrSuggestionIncreaseAbs">
        <source>Increase the ABS level</source>
        <translation>Augmenter le niveau d'ABS</translation>
    </message>
    <message id="pmrSuggestionDecreaseAbs">
        <source>Decrease the ABS level</source>
        <translation>Réduire le niveau d'ABS</translation>
    </message>
    <message id="pmrSuggestionIncreaseTcs">
        <source>Increase the traction control</source>
        <translation>Augmenter l'antipatinage</translation>
    </message>
    <message id="pmrSuggestionDecreaseTcs">
        <source>Decrease the traction control</source>
        <translation>Réduire l'antipatinage</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontPressure">
        <source>Increase the front tire pressure</source>
        <translation>Augmenter la pression des pneus avant</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontPressure">
        <source>Decrease the front tire pressure</source>
        <translation>Réduire la pression des pneus avant</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearPressure">
        <source>Increase the rear tire pressure</source>
        <translation>Augmenter la pression des pneus arrière</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearPressure">
        <source>Decrease the rear tire pressure</source>
        <translation>Réduire la pression des pneus arrière</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Durcir la barre antiroulis avant</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Assouplir la barre antiroulis avant</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Durcir la barre antiroulis arrière</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Assouplir la barre antiroulis arrière</translation>
    </message>
    <message id="pmrSuggestionIncreaseRegenLimit">
        <source>Increase the regeneration limit</source>
        <translation>Augmenter la limite de régénération</translation>
    </message>
    <message id="pmrSuggestionDecreaseRegenLimit">
        <source>Decrease the regeneration limit</source>
        <translation>Réduire la limite de régénération</translation>
    </message>
    <message id="pmrSuggestionIncreaseDeployLimit">
        <source>Increase the deployment limit</source>
        <translation>Augmenter la limite de déploiement</translation>
    </message>
    <message id="pmrSuggestionDecreaseDeployLimit">
        <source>Decrease the deployment limit</source>
        <translation>Réduire la limite de déploiement</translation>
    </message>
</context>
<context>
    <name>Race strategy</name>
    <message id="strategySetup">
        <source>Strategy Setup</source>
        <translation>Configuration de la stratégie</translation>
    </message>
    <message id="strategyApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="strategyNotAvailable">
        <source>Not Available</source>
        <translation>Indisponible</translation>
    </message>
    <message id="strategyF1ForzaOnly">
        <source>F1/Forza only</source>
        <translation>F1/Forza uniquement</translation>
    </message>
    <message id="strategyRaceTypeLaps">
        <source>Circuit Race</source>
        <translation>Course aux tours</translation>
    </message>
    <message id="strategyRaceTypeTimed">
        <source>Timed Race</source>
        <translation>Course au temps</translation>
    </message>
    <message id="strategyRaceStyleBalanced">
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message id="strategyRaceStyleAggressive">
        <source>Aggressive</source>
        <translation>Agressif</translation>
    </message>
    <message id="strategyRaceStyleConservative">
        <source>Conservative</source>
        <translation>Prudent</translation>
    </message>
    <message id="strategyTitle">
        <source>Race Strategy</source>
        <translation>Stratégie de course</translation>
    </message>
    <message id="strategySubtitle">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="strategyRaceType">
        <source>Type of race</source>
        <translation>Type de course</translation>
    </message>
    <message id="strategyRaceLength">
        <source>Duration of the race</source>
        <translation>Durée de la course</translation>
    </message>
    <message id="strategyNullRaceLaps">
        <source>Select a quantity</source>
        <translation>Choisir une quantité</translation>
    </message>
    <message id="strategyRaceLaps">
        <source>@numberOfRaceLaps laps</source>
        <translation>@numberOfRaceLaps tours</translation>
    </message>
    <message id="strategyLaps">
        <source>@laps laps</source>
        <translation>@laps tours</translation>
    </message>
    <message id="strategyPitStopsTitle">
        <source>Mandatory Pit Stops</source>
        <translation>Arrêts obligatoires</translation>
    </message>
    <message id="strategyPitStopsNull">
        <source>Select pit stops</source>
        <translation>Choisir les arrêts</translation>
    </message>
    <message id="strategyPitStops">
        <source>@pitstops Pit stops</source>
        <translation>@pitstops arrêts au stand</translation>
    </message>
    <message id="strategyNoPitStops">
        <source>No mandatory stops</source>
        <translation>Aucun arrêt obligatoire</translation>
    </message>
    <message id="strategyRaceLengthFormat">
        <source>@hours hours and @minutes minutes</source>
        <translation>@hours heures et @minutes minutes</translation>
    </message>
    <message id="strategyTireDegMultiplier">
        <source>Tire degradation</source>
        <translation>Dégradation des pneus</translation>
    </message>
    <message id="strategyTireDegSameAsPractice">
        <source>Same as practice</source>
        <translation>Comme aux essais</translation>
    </message>
    <message id="strategyPracticeSession">
        <source>Practice session</source>
        <translation>Séance d'essais</translation>
    </message>
    <message id="strategySelectSession">
        <source>Select a session</source>
        <translation>Choisir une session</translation>
    </message>
    <message id="strategyStartingPositionTitle">
        <source>Starting position</source>
        <translation>Position de départ</translation>
    </message>
    <message id="strategyStartingPositionSub">
        <source>Select your starting grid position</source>
        <translation>Choisissez votre place sur la grille</translation>
    </message>
    <message id="strategyStartingPositionValue">
        <source>P@position</source>
        <translation>P@position</translation>
    </message>
    <message id="strategyRaceStyle">
        <source>Race style</source>
        <translation>Style de course</translation>
    </message>
    <message id="strategyHint1">
        <source>Record a practice session, of at least 3 laps or more, using </source>
        <translation>Enregistrez une séance d'essais d'au moins 3 tours avec </translation>
    </message>
    <message id="strategyHint2">
        <source>Record Telemetry</source>
        <translation>Enregistrer la télémétrie</translation>
    </message>
    <message id="strategyHint3">
        <source> under similar conditions to the race you wish to plan.</source>
        <translation> dans des conditions proches de la course que vous voulez planifier.</translation>
    </message>
    <message id="strategySubmit">
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message id="strategyCustomCreateButton">
        <source>Build custom strategy</source>
        <translation>Créer une stratégie perso</translation>
    </message>
    <message id="strategyCustomTitle">
        <source>Custom strategy</source>
        <translation>Stratégie perso</translation>
    </message>
    <message id="strategyCustomIntro">
        <source>Tweak compounds, stint lengths, and fuel to craft your own plan.</source>
        <translation>Ajustez gommes, longueur des relais et carburant pour composer votre propre plan.</translation>
    </message>
    <message id="strategyCustomStintsSection">
        <source>Stints</source>
        <translation>Relais</translation>
    </message>
    <message id="strategyCustomAddStint">
        <source>Add stint</source>
        <translation>Ajouter un relais</translation>
    </message>
    <message id="strategyCustomRemoveStint">
        <source>Remove stint</source>
        <translation>Retirer le relais</translation>
    </message>
    <message id="strategyCustomShare">
        <source>Share strategy</source>
        <translation>Partager la stratégie</translation>
    </message>
    <message id="strategyCustomStintTitle">
        <source>Stint @index</source>
        <translation>Relais @index</translation>
    </message>
    <message id="strategyCustomCompoundLabel">
        <source>Compound</source>
        <translation>Gomme</translation>
    </message>
    <message id="strategyCustomNoTireChange">
        <source>No tire change</source>
        <translation>Sans changement de pneus</translation>
    </message>
    <message id="strategyCustomRefuelLabel">
        <source>Refuel</source>
        <translation>Ravitaillement</translation>
    </message>
    <message id="strategyCustomCarryOver">
        <source>+@fuel carry-over</source>
        <translation>+@fuel reporté</translation>
    </message>
    <message id="strategyCustomFuelPlan">
        <source>Fuel plan</source>
        <translation>Plan carburant</translation>
    </message>
    <message id="strategyCustomFuelNeeded">
        <source>Needs approx. @fuel</source>
        <translation>Besoin d'environ @fuel</translation>
    </message>
    <message id="strategyCustomSummarySection">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="strategyCustomSummaryLaps">
        <source>Total laps</source>
        <translation>Tours au total</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffPositive">
        <source>Extra laps: @laps</source>
        <translation>Tours en trop : @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffNegative">
        <source>Missing laps: @laps</source>
        <translation>Tours manquants : @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffExact">
        <source>Laps match the race distance</source>
        <translation>Les tours correspondent à la distance de course</translation>
    </message>
    <message id="strategyCustomSummaryTime">
        <source>Estimated race time</source>
        <translation>Durée de course estimée</translation>
    </message>
    <message id="strategyCustomSummaryPitStops">
        <source>Pit stops</source>
        <translation>Arrêts au stand</translation>
    </message>
    <message id="strategyCustomSummaryPitRequirement">
        <source>Minimum required: @count</source>
        <translation>Minimum requis : @count</translation>
    </message>
    <message id="strategyCustomSummaryFuelPlanned">
        <source>Fuel planned</source>
        <translation>Carburant prévu</translation>
    </message>
    <message id="strategyCustomSummaryFuelNeeded">
        <source>Fuel needed</source>
        <translation>Carburant nécessaire</translation>
    </message>
    <message id="strategyCustomAutoBalance">
        <source>Fill remaining laps</source>
        <translation>Compléter les tours restants</translation>
    </message>
    <message id="strategyCustomFuelShort">
        <source>Short by @amount</source>
        <translation>Manque @amount</translation>
    </message>
    <message id="strategyCustomFuelOver">
        <source>Surplus @amount</source>
        <translation>Excédent @amount</translation>
    </message>
    <message id="strategyCustomPitLap">
        <source>Pit at lap @lap</source>
        <translation>Stand au tour @lap</translation>
    </message>
    <message id="strategyResultsPSWindow">
        <source>Lap @lap1 to @lap2</source>
        <translation>Tour @lap1 à @lap2</translation>
    </message>
    <message id="strategyResultsTitle">
        <source>Strategy Results</source>
        <translation>Résultats de la stratégie</translation>
    </message>
    <message id="strategyResultsRaceTime">
        <source>Race time</source>
        <translation>Durée de course</translation>
    </message>
    <message id="strategyResultsRaceTimeHour">
        <source>@hours hour and </source>
        <translation>@hours heure et </translation>
    </message>
    <message id="strategyResultsRaceTimeHours">
        <source>@hours hours and </source>
        <translation>@hours heures et </translation>
    </message>
    <message id="strategyResultsRaceTimeMinutes">
        <source>@minutes minutes</source>
        <translation>@minutes minutes</translation>
    </message>
    <message id="strategyResultsLaps">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="strategyResultsLapsSub">
        <source>Laps in the race</source>
        <translation>Tours de la course</translation>
    </message>
    <message id="strategyResultsPitStop">
        <source>@count pit stop</source>
        <translation>@count arrêt au stand</translation>
    </message>
    <message id="strategyResultsPitStops">
        <source>@count pit stops</source>
        <translation>@count arrêts au stand</translation>
    </message>
    <message id="strategyResultsPitInLap">
        <source>Pit in Lap @lap</source>
        <translation>Stand au tour @lap</translation>
    </message>
    <message id="strategyResultsPitStopTimeLabel">
        <source>Pit stop time</source>
        <translation>Durée de l'arrêt</translation>
    </message>
    <message id="strategyResultsPitStopTime">
        <source>@time seconds</source>
        <translation>@time secondes</translation>
    </message>
    <message id="strategyResultsNumberOfLaps">
        <source> laps</source>
        <translation> tours</translation>
    </message>
    <message id="strategyResultsFuel">
        <source>Total fuel</source>
        <translation>Carburant total</translation>
    </message>
    <message id="strategyResultsAverageFuel">
        <source>Average fuel</source>
        <translation>Carburant moyen</translation>
    </message>
    <message id="strategyResultsAverageFuelSub">
        <source>Average fuel used per lap</source>
        <translation>Consommation moyenne par tour</translation>
    </message>
    <message id="strategyResultsFuelSub">
        <source>Fuel needed for the whole race</source>
        <translation>Carburant nécessaire pour toute la course</translation>
    </message>
    <message id="strategyResultsTireLife">
        <source>Tire life</source>
        <translation>Durée de vie des pneus</translation>
    </message>
    <message id="strategyResultsTireLifeLaps">
        <source>@laps laps</source>
        <translation>@laps tours</translation>
    </message>
    <message id="strategyResultsHeader">
        <source>Stint</source>
        <translation>Relais</translation>
    </message>
    <message id="strategyResultsCopied">
        <source>Strategy results copied to clipboard</source>
        <translation>Résultats de la stratégie copiés dans le presse-papiers</translation>
    </message>
    <message id="strategyResultsNoData">
        <source>No strategies available yet</source>
        <translation>Aucune stratégie disponible pour l'instant</translation>
    </message>
    <message id="strategyResultsStintFuel">
        <source>First stint fuel: @fuel%</source>
        <translation>Carburant du 1er relais : @fuel %</translation>
    </message>
    <message id="strategyResultsStrat1">
        <source>Strategy 1</source>
        <translation>Stratégie 1</translation>
    </message>
    <message id="strategyResultsStrat2">
        <source>Strategy 2</source>
        <translation>Stratégie 2</translation>
    </message>
    <message id="strategyResultsStrat3">
        <source>Strategy 3</source>
        <translation>Stratégie 3</translation>
    </message>
    <message id="strategyResultsStrategyGeneric">
        <source>Strategy @index</source>
        <translation>Stratégie @index</translation>
    </message>
    <message id="strategyResultsCliffMargin">
        <source>Cliff margin</source>
        <translation>Marge avant la chute</translation>
    </message>
    <message id="strategyResultsDegradation">
        <source>Degradation</source>
        <translation>Dégradation</translation>
    </message>
    <message id="strategyResultsBest">
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message id="strategyResultsSoftTire">
        <source>Soft</source>
        <translation>Tendre</translation>
    </message>
    <message id="strategyResultsMedTire">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="strategyResultsHardTire">
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message id="strategyResultsFuelLegend">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="strategyResultsChartLeftTitle">
        <source>Tire Wear/Fuel %</source>
        <translation>Usure des pneus/carburant %</translation>
    </message>
    <message id="strategyResultsChartBottomTitle">
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message id="strategyTireTitle">
        <source>Tire used</source>
        <translation>Pneu utilisé</translation>
    </message>
    <message id="strategyHint">
        <source>Record a practice session, of at least 3 laps or more, using a single type of tire in conditions similar to those of the race you wish to plan.</source>
        <translation>Enregistrez une séance d'essais d'au moins 3 tours avec un seul type de pneu, dans des conditions proches de la course que vous voulez planifier.</translation>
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
        <translation>Exporter vers Excel</translation>
    </message>
    <message id="csvExportNoLapData">
        <source>There is no lap data to export</source>
        <translation>Aucune donnée de tour à exporter</translation>
    </message>
    <message id="csvExportLapReadyToShare">
        <source>Lap spreadsheet ready to share</source>
        <translation>Feuille de calcul du tour prête à partager</translation>
    </message>
    <message id="csvExportLapSavedTo">
        <source>Lap spreadsheet saved to @path</source>
        <translation>Feuille de calcul du tour enregistrée dans @path</translation>
    </message>
    <message id="csvExportReadyToShare">
        <source>Spreadsheet ready to share</source>
        <translation>Feuille de calcul prête à partager</translation>
    </message>
    <message id="csvExportSavedTo">
        <source>Spreadsheet saved to @path</source>
        <translation>Feuille de calcul enregistrée dans @path</translation>
    </message>
    <message id="csvExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Ce tour appartient à un autre utilisateur et ne peut pas être exporté</translation>
    </message>
    <message id="csvExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Cette session appartient à un autre utilisateur et ne peut pas être exportée</translation>
    </message>
    <message id="hxbExportTitle">
        <source>Export HXB</source>
        <translation>Exporter HXB</translation>
    </message>
    <message id="hxbExportLapSuccess">
        <source>Lap exported</source>
        <translation>Tour exporté</translation>
    </message>
    <message id="hxbExportLapFailed">
        <source>Could not export the lap: @error</source>
        <translation>Impossible d'exporter le tour : @error</translation>
    </message>
    <message id="hxbExportLapPackageFailed">
        <source>Could not create the lap file</source>
        <translation>Impossible de créer le fichier du tour</translation>
    </message>
    <message id="hxbExportNoTelemetryLap">
        <source>This lap has no telemetry to export</source>
        <translation>Ce tour n'a pas de télémétrie à exporter</translation>
    </message>
    <message id="hxbExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Ce tour appartient à un autre utilisateur et ne peut pas être exporté</translation>
    </message>
    <message id="hxbExportSessionFailed">
        <source>Could not export the session: @error</source>
        <translation>Impossible d'exporter la session : @error</translation>
    </message>
    <message id="hxbImportTitle">
        <source>Import HXB</source>
        <translation>Importer HXB</translation>
    </message>
    <message id="hxbImportSummary">
        <source>Imported @sessions sessions with @laps laps</source>
        <translation>@sessions sessions importées avec @laps tours</translation>
    </message>
    <message id="hxbImportSummaryWithSkipped">
        <source>Imported @sessions sessions with @laps laps (@skipped skipped)</source>
        <translation>@sessions sessions importées avec @laps tours (@skipped ignorés)</translation>
    </message>
    <message id="hxbImportFailed">
        <source>Import failed: @error</source>
        <translation>Échec de l'import : @error</translation>
    </message>
    <message id="hxbImportInvalidFile">
        <source>This file is not a valid HXB file</source>
        <translation>Ce fichier n'est pas un fichier HXB valide</translation>
    </message>
    <message id="hxbImportNoCompatible">
        <source>The file holds no sessions that can be imported</source>
        <translation>Le fichier ne contient aucune session importable</translation>
    </message>
    <message id="hxbImportSkippedNoTelemetry">
        <source>Laps without telemetry were skipped</source>
        <translation>Les tours sans télémétrie ont été ignorés</translation>
    </message>
    <message id="hxbImportUnreadableFile">
        <source>The file could not be read</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message id="menuExportSession">
        <source>Export Session</source>
        <translation>Exporter la session</translation>
    </message>
    <message id="discoveryForced">
        <source>Searching for devices again</source>
        <translation>Nouvelle recherche d'appareils</translation>
    </message>
    <message id="discoveryNoValidNetwork">
        <source>No usable local network found</source>
        <translation>Aucun réseau local utilisable trouvé</translation>
    </message>
    <message id="forcingDiscovery">
        <source>Forcing device discovery...</source>
        <translation>Recherche forcée des appareils...</translation>
    </message>
    <message id="removedInvalidDevices">
        <source>Removed devices that are no longer available</source>
        <translation>Appareils indisponibles retirés</translation>
    </message>
    <message id="performingQuickSync">
        <source>Performing quick sync...</source>
        <translation>Synchronisation rapide...</translation>
    </message>
    <message id="quickSyncCompleted">
        <source>Quick sync completed</source>
        <translation>Synchronisation rapide terminée</translation>
    </message>
    <message id="quickSyncError">
        <source>Quick sync failed</source>
        <translation>Échec de la synchronisation rapide</translation>
    </message>
    <message id="syncPeerBusy">
        <source>The other device is busy syncing. Try again in a moment.</source>
        <translation>L'autre appareil est déjà en train de synchroniser. Réessayez dans un instant.</translation>
    </message>
    <message id="syncWaitingRemoteLeader">
        <source>Waiting for the other device to start the sync...</source>
        <translation>En attente du lancement de la synchronisation par l'autre appareil...</translation>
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
        <translation>Trajectoire</translation>
    </message>
    <message id="channelCombinedSlipFL">
        <source>Combined Slip FL</source>
        <translation>Glissement combiné AVG</translation>
    </message>
    <message id="channelCombinedSlipFR">
        <source>Combined Slip FR</source>
        <translation>Glissement combiné AVD</translation>
    </message>
    <message id="channelCombinedSlipRL">
        <source>Combined Slip RL</source>
        <translation>Glissement combiné ARG</translation>
    </message>
    <message id="channelCombinedSlipRR">
        <source>Combined Slip RR</source>
        <translation>Glissement combiné ARD</translation>
    </message>
    <message id="channelTimestamp">
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
</context>
<context>
    <name>Transfer files</name>
    <message id="hxbExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Cette session appartient à un autre utilisateur et ne peut pas être exportée</translation>
    </message>
    <message id="hxbExportNoTelemetrySession">
        <source>This session has no telemetry to export</source>
        <translation>Cette session n'a pas de télémétrie à exporter</translation>
    </message>
    <message id="hxbExportSessionSuccess">
        <source>Session exported</source>
        <translation>Session exportée</translation>
    </message>
</context>
<context>
    <name>Spreadsheet export</name>
    <message id="channelRawGear">
        <source>Raw Gear</source>
        <translation>Rapport (brut)</translation>
    </message>
    <message id="channelVelocityX">
        <source>Velocity X</source>
        <translation>Vitesse X</translation>
    </message>
    <message id="channelVelocityZ">
        <source>Velocity Z</source>
        <translation>Vitesse Z</translation>
    </message>
    <message id="channelWheelSpeedFL">
        <source>Wheel Speed FL</source>
        <translation>Vitesse de roue AVG</translation>
    </message>
    <message id="channelWheelSpeedFR">
        <source>Wheel Speed FR</source>
        <translation>Vitesse de roue AVD</translation>
    </message>
    <message id="channelWheelSpeedRL">
        <source>Wheel Speed RL</source>
        <translation>Vitesse de roue ARG</translation>
    </message>
    <message id="channelWheelSpeedRR">
        <source>Wheel Speed RR</source>
        <translation>Vitesse de roue ARD</translation>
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
        <translation>Barre de delta</translation>
    </message>
    <message id="overlayPanelAccelerometer">
        <source>Accelerometer</source>
        <translation>Accéléromètre</translation>
    </message>
    <message id="overlayPanelRaceNotifications">
        <source>Race Notifications</source>
        <translation>Notifications de course</translation>
    </message>
    <message id="overlayPanelMiniDashboard">
        <source>Mini Dashboard</source>
        <translation>Mini tableau de bord</translation>
    </message>
    <message id="overlayPanelTelemetryGraph">
        <source>Telemetry Graph</source>
        <translation>Graphique de télémétrie</translation>
    </message>
    <message id="overlayPanelDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="overlayPanelStartingRaceInputs">
        <source>Starting Race Inputs</source>
        <translation>Réglages de départ</translation>
    </message>
    <message id="overlayPanelLapTimes">
        <source>Lap Times</source>
        <translation>Temps au tour</translation>
    </message>
    <message id="overlayPanelRadar">
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
</context>
</TS>
