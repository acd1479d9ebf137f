<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Shared words and fall-backs</name>
    <message id="continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="errorWidgetMessage">
        <source>An error has occurred, please report this bug in the Configuration section to fix it.</source>
        <translation>Ocorreu um erro. Informe este bug na seção Configurações para que ele seja corrigido.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="UnknownCar">
        <source>Unknown Vehicle</source>
        <translation>Veículo desconhecido</translation>
    </message>
    <message id="UnknownTrack">
        <source>Unknown Circuit</source>
        <translation>Circuito desconhecido</translation>
    </message>
    <message id="loadingData">
        <source>Syncing data...</source>
        <translation>Sincronizando dados...</translation>
    </message>
    <message id="configureReferenceLap">
        <source>Configure Reference Lap</source>
        <translation>Configurar volta de referência</translation>
    </message>
    <message id="lapsToCompareTitle">
        <source>Select a lap</source>
        <translation>Escolha uma volta</translation>
    </message>
    <message id="tireCompoundSoft">
        <source>Soft</source>
        <translation>Macio</translation>
    </message>
    <message id="tireCompoundMedium">
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message id="tireCompoundHard">
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message id="steeringLeft">
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message id="steeringRight">
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message id="severityHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="severityMedium">
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message id="severityLow">
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message id="pickACar">
        <source>Select a Car</source>
        <translation>Selecione um carro</translation>
    </message>
    <message id="sessions">
        <source>sessions</source>
        <translation>sessões</translation>
    </message>
    <message id="laps">
        <source>laps</source>
        <translation>voltas</translation>
    </message>
    <message id="importedChipLabel">
        <source>IMPORTED</source>
        <translation>IMPORTADA</translation>
    </message>
    <message id="generalSuccess">
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message id="generalError">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="undoChanges">
        <source>Undo changes</source>
        <translation>Desfazer alterações</translation>
    </message>
</context>
<context>
    <name>Language names</name>
    <message id="en">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="es">
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message id="pt">
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message id="zh">
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message id="de">
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>Francês</translation>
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
        <translation>Bem-vindo ao Halvex</translation>
    </message>
    <message id="chooseYourUserName">
        <source>Choose your username</source>
        <translation>Escolha seu nome de usuário</translation>
    </message>
    <message id="userName">
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message id="userNameRequired">
        <source>Username is required</source>
        <translation>O nome de usuário é obrigatório</translation>
    </message>
    <message id="userNameTooShort">
        <source>Username is too short</source>
        <translation>O nome de usuário é muito curto</translation>
    </message>
    <message id="userNameTooLong">
        <source>Username is too long</source>
        <translation>O nome de usuário é muito longo</translation>
    </message>
    <message id="userNameTaken">
        <source>Username already taken</source>
        <translation>Nome de usuário já em uso</translation>
    </message>
    <message id="userNameCheckError">
        <source>Error checking availability</source>
        <translation>Erro ao verificar a disponibilidade</translation>
    </message>
    <message id="authScreenSlogan">
        <source>Track your way to victory</source>
        <translation>Trace seu caminho até a vitória</translation>
    </message>
    <message id="authScreenSignIn">
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message id="authScreenDiscord">
        <source>Continue with Discord</source>
        <translation>Continuar com o Discord</translation>
    </message>
    <message id="authScreenGoogle">
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
    <message id="authScreenApple">
        <source>Continue with Apple</source>
        <translation>Continuar com a Apple</translation>
    </message>
    <message id="errorSavingUserName">
        <source>Error saving username</source>
        <translation>Erro ao salvar o nome de usuário</translation>
    </message>
</context>
<context>
    <name>Account management</name>
    <message id="manageAccountTitle">
        <source>Manage Account</source>
        <translation>Gerenciar conta</translation>
    </message>
    <message id="manageAccountTermsOfUse">
        <source>Terms of Use</source>
        <translation>Termos de uso</translation>
    </message>
    <message id="manageAccountPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="manageAccountSignOut">
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message id="manageAccountDeleteAccount">
        <source>Delete Account</source>
        <translation>Excluir conta</translation>
    </message>
    <message id="manageAccountSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Deseja sair da conta?</translation>
    </message>
    <message id="manageAccountSignOutCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="manageAccountSignOutButton">
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message id="manageAccountOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Compartilhar estatísticas de uso</translation>
    </message>
    <message id="manageAccountOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Compartilhe estatísticas de uso de forma anônima para nos ajudar a melhorar o app.</translation>
    </message>
    <message id="manageAccountPrivacyOptions">
        <source>Privacy Options</source>
        <translation>Opções de privacidade</translation>
    </message>
</context>
<context>
    <name>Forced update</name>
    <message id="updateAppTitle">
        <source>You must update the App to a newer version</source>
        <translation>Você precisa atualizar o app para uma versão mais recente</translation>
    </message>
    <message id="updateAppButton">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>Desktop navigation rail and home menu</name>
    <message id="homeMenuTitle">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="homeMenuCommunity">
        <source>Join the Community</source>
        <translation>Entre na comunidade</translation>
    </message>
    <message id="homeMenuCommunitySub">
        <source>Share tips, setups and lap times with other drivers on Discord</source>
        <translation>Compartilhe dicas, acertos e tempos de volta com outros pilotos no Discord</translation>
    </message>
    <message id="homeMenuRecordTelemetry">
        <source>Record Telemetry</source>
        <translation>Gravar telemetria</translation>
    </message>
    <message id="homeMenuRecordTelemetryHelp">
        <source>Learn more about this feature. </source>
        <translation>Saiba mais sobre este recurso. </translation>
    </message>
    <message id="homeMenuRecordTelemetryHelpButton">
        <source>Open the guide</source>
        <translation>Abrir o guia</translation>
    </message>
    <message id="homeMenuRecordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Gravar telemetria</translation>
    </message>
    <message id="homeMenuRecordTelemetrySubtitle">
        <source>Record your sessions and laps while you drive</source>
        <translation>Grave suas sessões e voltas enquanto dirige</translation>
    </message>
    <message id="homeMenuSessionsTitle">
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message id="homeMenuSessionsSubtitle">
        <source>Review your recorded sessions and laps</source>
        <translation>Reveja suas sessões e voltas gravadas</translation>
    </message>
    <message id="homeMenuReadyTitle">
        <source>Ready to race?</source>
        <translation>Pronto para correr?</translation>
    </message>
    <message id="homeMenuLiveTimingTitle">
        <source>Live Timing</source>
        <translation>Tempos ao vivo</translation>
    </message>
    <message id="homeMenuLiveTimingSubtitle">
        <source>Lap times, gaps and tires as you drive</source>
        <translation>Tempos de volta, diferenças e pneus enquanto você dirige</translation>
    </message>
    <message id="homeMenuTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message id="homeMenuTelemetrySubtitle">
        <source>Analyse the telemetry of your laps</source>
        <translation>Analise a telemetria das suas voltas</translation>
    </message>
    <message id="homeMenuDashboardTitle">
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message id="homeMenuDashboardSubtitle">
        <source>Live dashboard with speed, RPM, delta and more</source>
        <translation>Painel ao vivo com velocidade, RPM, delta e mais</translation>
    </message>
    <message id="homeMenuStrategyTitle">
        <source>Race Strategy</source>
        <translation>Estratégia de corrida</translation>
    </message>
    <message id="homeMenuStrategySubtitle">
        <source>Plan your pit stops, tires and fuel</source>
        <translation>Planeje pit stops, pneus e combustível</translation>
    </message>
    <message id="homeMenuStatsTitle">
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="homeMenuStatsSubtitle">
        <source>Your wins, podiums, laps and more</source>
        <translation>Suas vitórias, pódios, voltas e mais</translation>
    </message>
    <message id="homeMenuLikeAppTitle">
        <source>Do you like the App?</source>
        <translation>Está gostando do app?</translation>
    </message>
    <message id="homeMenuRate">
        <source>Rate the App</source>
        <translation>Avaliar o app</translation>
    </message>
    <message id="homeMenuRateSubtitle">
        <source>Your rating helps us keep improving</source>
        <translation>Sua avaliação nos ajuda a continuar melhorando</translation>
    </message>
    <message id="homeMenuShareAppTitle">
        <source>Share the App</source>
        <translation>Compartilhar o app</translation>
    </message>
    <message id="homeMenuShareAppSubtitle">
        <source>Share Halvex with your friends</source>
        <translation>Compartilhe o Halvex com seus amigos</translation>
    </message>
    <message id="homeMenuFMNews">
        <source>Forza Motorsport News</source>
        <translation>Notícias de Forza Motorsport</translation>
    </message>
    <message id="homeMenuFMNewsSub">
        <source>The latest news about Forza Motorsport</source>
        <translation>As últimas notícias sobre Forza Motorsport</translation>
    </message>
    <message id="homeMenuF1News">
        <source>F1 News</source>
        <translation>Notícias da F1</translation>
    </message>
    <message id="homeMenuF1NewsSub">
        <source>The latest news about F1</source>
        <translation>As últimas notícias sobre a F1</translation>
    </message>
    <message id="homeMenuPMRNews">
        <source>Project Motor Racing News</source>
        <translation>Notícias de Project Motor Racing</translation>
    </message>
    <message id="homeMenuPMRNewsSub">
        <source>The latest news about Project Motor Racing</source>
        <translation>As últimas notícias sobre Project Motor Racing</translation>
    </message>
    <message id="homeMenuDynoTitle">
        <source>Dyno</source>
        <translation>Dinamômetro</translation>
    </message>
    <message id="homeMenuDynoSubtitle">
        <source>Power and torque curves, gearing and tuning advice</source>
        <translation>Curvas de potência e torque, relações de marcha e dicas de acerto</translation>
    </message>
    <message id="homeMenuStartRecording">
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message id="homeMenuStopRecording">
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message id="homeMenuDesktopHome">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="homeMenuDesktopSessions">
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message id="homeMenuDesktopRecording">
        <source>Start Recording</source>
        <translation>Gravar</translation>
    </message>
    <message id="homeMenuDesktopDyno">
        <source>Dyno</source>
        <translation>Dinamômetro</translation>
    </message>
    <message id="homeMenuDesktopStrategies">
        <source>Strategies</source>
        <translation>Estratégias</translation>
    </message>
    <message id="homeMenuDesktopStats">
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="homeMenuDesktopSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="homeMenuNewUpdateAvailable">
        <source>New update available</source>
        <translation>Nova atualização disponível</translation>
    </message>
    <message id="updateCardAvailable">
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="updateCardRefused">
        <source>Update Refused</source>
        <translation>Atualização recusada</translation>
    </message>
    <message id="updateCardPreparing">
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message id="updateCardRestart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="updateCardDownload">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="updateCardReleaseNotes">
        <source>Release notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message id="homeMenuLeagues">
        <source>Communities</source>
        <translation>Comunidades</translation>
    </message>
    <message id="homeMenuLeaguesSub">
        <source>Explore Forza Motorsport communities
and join other players who share your passion</source>
        <translation>Explore comunidades de Forza Motorsport
e junte-se a outros jogadores que compartilham sua paixão</translation>
    </message>
    <message id="homeMenuDesktopLeaderboards">
        <source>Leaderboards</source>
        <translation>Classificações</translation>
    </message>
    <message id="homeMenuLeaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Classificações</translation>
    </message>
    <message id="homeMenuLeaderboardsSubtitle">
        <source>Compare your best laps with drivers around the world</source>
        <translation>Compare suas melhores voltas com pilotos do mundo todo</translation>
    </message>
</context>
<context>
    <name>Explore menu, leagues and share texts</name>
    <message id="exploreMenuTitle">
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message id="exploreMenuSubtitle">
        <source>Discover communities, news and more</source>
        <translation>Descubra comunidades, notícias e mais</translation>
    </message>
    <message id="mainMenuExploreTitle">
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message id="leaguesTitle">
        <source>Communities</source>
        <translation>Comunidades</translation>
    </message>
    <message id="shareAppTitleAndroid">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Conheça o Halvex! Estou usando o Halvex para melhorar meu desempenho em Forza Motorsport e fez toda a diferença! Baixe aqui: </translation>
    </message>
    <message id="shareAppTitleIOS">
        <source>Check out Halvex! I’ve been using Halvex to improve my performance in Forza Motorsport, and it's been a game-changer! Download it here: </source>
        <translation>Conheça o Halvex! Estou usando o Halvex para melhorar meu desempenho em Forza Motorsport e fez toda a diferença! Baixe aqui: </translation>
    </message>
    <message id="leaguesMenuNotFound">
        <source>No communities found</source>
        <translation>Nenhuma comunidade encontrada</translation>
    </message>
    <message id="leaguesMenuNotFoundSubtitle">
        <source>Check back later for new communities</source>
        <translation>Volte mais tarde para ver novas comunidades</translation>
    </message>
</context>
<context>
    <name>Desktop home page</name>
    <message id="desktopHomeWelcome">
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message id="desktopHomeLastSessionTitle">
        <source>Last Session - @hours ago</source>
        <translation>Última sessão - há @hours</translation>
    </message>
    <message id="desktopHomeWeekStats">
        <source>This Week Stats</source>
        <translation>Estatísticas da semana</translation>
    </message>
    <message id="desktopHomeFastestLap">
        <source>Fastest Lap</source>
        <translation>Volta mais rápida</translation>
    </message>
    <message id="desktopHomeOptimalLap">
        <source>Optimal Lap</source>
        <translation>Volta ideal</translation>
    </message>
    <message id="desktopHomeTimeToFind">
        <source>Time to find</source>
        <translation>Tempo a ganhar</translation>
    </message>
</context>
<context>
    <name>Telemetry guide and connection guide</name>
    <message id="connectionGuideTitle">
        <source>How to connect</source>
        <translation>Como conectar</translation>
    </message>
    <message id="connectionGuideStep1">
        <source>Start the game and open its settings</source>
        <translation>Abra o jogo e entre nas configurações</translation>
    </message>
    <message id="connectionGuideStep2">
        <source>Open the 'HUD and Gameplay' menu</source>
        <translation>Abra o menu "HUD e jogabilidade"</translation>
    </message>
    <message id="connectionGuideStep3">
        <source>Turn on 'Data Out' and set 'Data Out IP Address' to the IP address of this device</source>
        <translation>Ative "Saída de dados" e defina "Endereço IP da saída de dados" como o endereço IP deste dispositivo</translation>
    </message>
    <message id="connectionGuideStep4">
        <source>Make sure that the 'Data Out IP Port' is the same as the one you have in the App Settings (@udp)</source>
        <translation>Verifique se a "Porta IP da saída de dados" é a mesma das configurações do app (@udp)</translation>
    </message>
    <message id="connectionGuideStep5">
        <source>Set 'Data Out Packet Format' to 'Car Dash'</source>
        <translation>Defina "Formato do pacote da saída de dados" como "Car Dash"</translation>
    </message>
    <message id="connectionGuideStep6">
        <source>Start driving: the data appears here as soon as the game sends it</source>
        <translation>Comece a dirigir: os dados aparecem aqui assim que o jogo os enviar</translation>
    </message>
    <message id="connectionGuideNote">
        <source>The game and this device must be on the same network.</source>
        <translation>O jogo e este dispositivo precisam estar na mesma rede.</translation>
    </message>
    <message id="telemetryGuideTitle">
        <source>Telemetry recording</source>
        <translation>Gravação de telemetria</translation>
    </message>
    <message id="telemetryGuideSubtitle">
        <source>Record your laps to analyse them later</source>
        <translation>Grave suas voltas para analisá-las depois</translation>
    </message>
    <message id="telemetryGuideStep1">
        <source>Connect the game as shown in the connection guide</source>
        <translation>Conecte o jogo como mostrado no guia de conexão</translation>
    </message>
    <message id="telemetryGuideStep2">
        <source>Press Start Recording before you go on track</source>
        <translation>Toque em Iniciar gravação antes de entrar na pista</translation>
    </message>
    <message id="telemetryGuideStep3">
        <source>Drive: every completed lap is saved to its session</source>
        <translation>Dirija: cada volta completa é salva na sua sessão</translation>
    </message>
    <message id="telemetryGuideNote">
        <source>Recording stops by itself when no data arrives for the auto-stop time.</source>
        <translation>A gravação para sozinha quando não chegam dados durante o tempo de parada automática.</translation>
    </message>
</context>
<context>
    <name>Settings hub</name>
    <message id="settingsMenuTitle">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="settingsMenuConnection">
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message id="settingsMenuConnectionSub">
        <source>Configure your UDP connection</source>
        <translation>Configure sua conexão UDP</translation>
    </message>
    <message id="settingsMenuPreferences">
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message id="settingsMenuPreferencesSub">
        <source>Adjust the App to your preferences</source>
        <translation>Ajuste o app às suas preferências</translation>
    </message>
    <message id="settingsMenuSignOut">
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message id="settingsMenuSignOutTitle">
        <source>Do you want to sign out?</source>
        <translation>Deseja sair da conta?</translation>
    </message>
    <message id="settingsMenuManageAccount">
        <source>Manage account</source>
        <translation>Gerenciar conta</translation>
    </message>
    <message id="settingsMenuSignOutCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="settingsMenuSignOutButton">
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message id="settingsMenuContactUs">
        <source>Contact us</source>
        <translation>Fale conosco</translation>
    </message>
    <message id="settingsMenuSuggest">
        <source>Suggest features</source>
        <translation>Sugerir recursos</translation>
    </message>
    <message id="settingsMenuSuggestSub">
        <source>Tell us your ideas to improve the App</source>
        <translation>Conte suas ideias para melhorar o app</translation>
    </message>
    <message id="settingsMenuReportBug">
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message id="settingsMenuReportBugSub">
        <source>Something went wrong? Tell us and we'll fix it</source>
        <translation>Algo deu errado? Conte para nós e vamos corrigir</translation>
    </message>
    <message id="settingsMenuDiscordTitle">
        <source>Discord Server</source>
        <translation>Servidor do Discord</translation>
    </message>
    <message id="settingsMenuDiscordSub">
        <source>Join our community on Discord</source>
        <translation>Entre na nossa comunidade no Discord</translation>
    </message>
    <message id="settingsMenuBackupRestore">
        <source>Backup &amp; Restore</source>
        <translation>Backup e restauração</translation>
    </message>
    <message id="settingsMenuChangelog">
        <source>Changelog</source>
        <translation>Novidades</translation>
    </message>
    <message id="settingsMenuChangelogSubtitle">
        <source>See the latest feature releases, improvements and bug fixes.</source>
        <translation>Veja os últimos recursos, melhorias e correções.</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeTitle">
        <source>Overlay Customization Mode</source>
        <translation>Modo de personalização do overlay</translation>
    </message>
    <message id="settingsMenuOverlayCustomModeSubtitle">
        <source>Adjust Overlay positions</source>
        <translation>Ajustar a posição do overlay</translation>
    </message>
    <message id="settingsMenuOverlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Preferências do overlay</translation>
    </message>
    <message id="settingsMenuSyncBetweenDevices">
        <source>Sync between devices</source>
        <translation>Sincronizar entre dispositivos</translation>
    </message>
    <message id="settingsMenuInputBinding">
        <source>Hotkey Options</source>
        <translation>Atalhos</translation>
    </message>
    <message id="settingsMenuInputBindingSub">
        <source>Configure keyboard, gamepad and wheel hotkeys for overlay</source>
        <translation>Configure atalhos de teclado, controle e volante para o overlay</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message id="preferencesSettingsTitle">
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message id="preferencesSettingsSpeedUnit">
        <source>Speed Unit</source>
        <translation>Unidade de velocidade</translation>
    </message>
    <message id="preferencesSettingsSpeedTitle">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="preferencesSettingsMiles">
        <source>Miles per hour (mph).</source>
        <translation>Milhas por hora (mph).</translation>
    </message>
    <message id="preferencesSettingsKilometers">
        <source>Kilometers per hour (km/h).</source>
        <translation>Quilômetros por hora (km/h).</translation>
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
        <translation>Indicador de troca ideal</translation>
    </message>
    <message id="preferencesSettingsShiftSoundSub">
        <source>Enable a sound to alert you when you are in the perfect range to shift gears</source>
        <translation>Ativa um som que avisa quando você está na faixa perfeita para trocar de marcha</translation>
    </message>
    <message id="preferencesSettingsAutoRecord">
        <source>Auto-record</source>
        <translation>Gravação automática</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreen">
        <source>Automatic Full Screen</source>
        <translation>Tela cheia automática</translation>
    </message>
    <message id="preferencesSettingsAutoFullScreenSub">
        <source>The Dashboard will automatically switch to full screen when starting a session. Tip: Double-tap to toggle</source>
        <translation>O painel entra em tela cheia automaticamente ao iniciar uma sessão. Dica: toque duas vezes para alternar</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreen">
        <source>Flash Full Screen</source>
        <translation>Flash em tela cheia</translation>
    </message>
    <message id="preferencesSettingsFlashFullScreenSub">
        <source>The screen will fully flash when it's time to shift gears</source>
        <translation>A tela inteira pisca quando for hora de trocar de marcha</translation>
    </message>
    <message id="preferencesSettingsAutoRecordSub">
        <source>Starts recordings automatically without having to press the button.</source>
        <translation>Inicia as gravações automaticamente, sem precisar tocar no botão.</translation>
    </message>
    <message id="preferencesSettingsRPMIndicator">
        <source>RPM Indicator</source>
        <translation>Indicador de RPM</translation>
    </message>
    <message id="preferencesSettingsRPMIndicatorSub">
        <source>Displays reference lights to easily see when it is the best time to shift gears</source>
        <translation>Mostra luzes de referência para ver com facilidade o melhor momento de trocar de marcha</translation>
    </message>
    <message id="preferencesSettingsOptInTracking">
        <source>Share Usage Statistics</source>
        <translation>Compartilhar estatísticas de uso</translation>
    </message>
    <message id="preferencesSettingsOptInTrackingSub">
        <source>Share usage statistics anonymously to help us improve the app.</source>
        <translation>Compartilhe estatísticas de uso de forma anônima para nos ajudar a melhorar o app.</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreen">
        <source>No Flash Screen</source>
        <translation>Sem flash</translation>
    </message>
    <message id="preferencesSettingsNoFlashScreenSub">
        <source>Disable any flash indicator</source>
        <translation>Desativa qualquer indicador piscante</translation>
    </message>
    <message id="preferencesSettingsLanguage">
        <source>Display Language</source>
        <translation>Idioma de exibição</translation>
    </message>
    <message id="preferencesSettingsOverlay">
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message id="preferencesSettingsAutoOverlay">
        <source>Automatic Overlay</source>
        <translation>Overlay automático</translation>
    </message>
    <message id="preferencesSettingsAutoOverlaySub">
        <source>Show the overlay automatically when a session starts</source>
        <translation>Mostra o overlay automaticamente quando uma sessão começa</translation>
    </message>
    <message id="preferencesSettingsRefreshTitle">
        <source>Dashboard/Overlay Refresh Rate</source>
        <translation>Taxa de atualização do painel/overlay</translation>
    </message>
    <message id="selectRefreshRateTitle">
        <source>Refresh Rate</source>
        <translation>Taxa de atualização</translation>
    </message>
    <message id="preferencesSettingsAutoStop">
        <source>Auto-Stop Recording</source>
        <translation>Parada automática da gravação</translation>
    </message>
    <message id="preferencesSettingsAutoStopSub">
        <source>The recording of the session will be automatically stopped if no data is received within this time.</source>
        <translation>A gravação da sessão para automaticamente se nenhum dado for recebido nesse tempo.</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinute">
        <source>One Minute</source>
        <translation>Um minuto</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutes">
        <source>Two Minutes</source>
        <translation>Dois minutos</translation>
    </message>
    <message id="autoStopRecordingTimethreeMinutes">
        <source>Three Minutes</source>
        <translation>Três minutos</translation>
    </message>
    <message id="autoStopRecordingTimethirtySeconds">
        <source>Thirty Seconds</source>
        <translation>Trinta segundos</translation>
    </message>
    <message id="autoStopRecordingTimeoneMinuteThirtySeconds">
        <source>One Minute Thirty Seconds</source>
        <translation>Um minuto e trinta segundos</translation>
    </message>
    <message id="autoStopRecordingTimetwoMinutesThirtySeconds">
        <source>Two Minutes Thirty Seconds</source>
        <translation>Dois minutos e trinta segundos</translation>
    </message>
    <message id="autoStopRecordingTimeoff">
        <source>Off</source>
        <translation>Desligada</translation>
    </message>
    <message id="preferencesSettingsRefreshSubtitle">
        <source>Set the time interval for Dashboard/Overlay updates (does not affect recorded data accuracy)</source>
        <translation>Defina o intervalo de atualização do painel/overlay (não afeta a precisão dos dados gravados)</translation>
    </message>
    <message id="preferencesSettingsBoxBoxTitle">
        <source>Pit Stop Notification</source>
        <translation>Aviso de pit stop</translation>
    </message>
    <message id="preferencesSettingsBoxBoxSub">
        <source>Hear a pit stop radio when it's time to pit</source>
        <translation>Ouça um rádio de pit stop quando for hora de parar</translation>
    </message>
    <message id="preferencesSettingsOverlaySub">
        <source>Enable or disable the Dashboard Overlay. Press Ctrl + Shift + R to show/hide the Overlay.</source>
        <translation>Ative ou desative o overlay do painel. Pressione Ctrl + Shift + R para mostrar/ocultar o overlay.</translation>
    </message>
</context>
<context>
    <name>Connection settings</name>
    <message id="connectionSettingsTitle">
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message id="connectionSettingsIpAddress">
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message id="connectionSettingsStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="connectionSettingsConnected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="connectionSettingsDisconnected">
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message id="connectionSettingsUdpPort">
        <source>UDP Port Number</source>
        <translation>Número da porta UDP</translation>
    </message>
    <message id="connectionSettingsApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="connectionSettingsActiveGame">
        <source>Active Game</source>
        <translation>Jogo ativo</translation>
    </message>
    <message id="connectionSettingsFor">
        <source>Settings for</source>
        <translation>Configurações para</translation>
    </message>
    <message id="connectionSettingsActive">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="connectionSettingsAutoDetect">
        <source>Auto-detect game</source>
        <translation>Detectar jogo automaticamente</translation>
    </message>
    <message id="connectionSettingsAutoDetectSub">
        <source>Automatically switch to the detected game based on received packets</source>
        <translation>Muda automaticamente para o jogo detectado conforme os pacotes recebidos</translation>
    </message>
    <message id="connectionSettingsUseMulticast">
        <source>Use Multicast</source>
        <translation>Usar multicast</translation>
    </message>
    <message id="connectionSettingsMulticastAddress">
        <source>Multicast Address</source>
        <translation>Endereço multicast</translation>
    </message>
    <message id="connectionSettingsDefaultPort">
        <source>Default Port</source>
        <translation>Porta padrão</translation>
    </message>
    <message id="connectionSettingsSaveApply">
        <source>Save &amp; Apply</source>
        <translation>Salvar e aplicar</translation>
    </message>
    <message id="connectionSettingsIpAddressesHelp">
        <source>If you see multiple IP addresses, try each one if you are having trouble connecting telemetry.</source>
        <translation>Se aparecerem vários endereços IP, teste cada um caso tenha problemas para conectar a telemetria.</translation>
    </message>
    <message id="connectionSettingsHelpTextFM">
        <source>In Forza, open Settings &gt; HUD and Gameplay, turn on 'Data Out', set the IP address of this device and the port shown here.</source>
        <translation>No Forza, abra Configurações &gt; HUD e jogabilidade, ative "Saída de dados" e informe o endereço IP deste dispositivo e a porta mostrada aqui.</translation>
    </message>
    <message id="connectionSettingsHelpTextF1">
        <source>In F1, open Settings &gt; Telemetry Settings, turn on 'UDP Telemetry', set the IP address of this device and the port shown here.</source>
        <translation>No F1, abra Configurações &gt; Configurações de telemetria, ative "Telemetria UDP" e informe o endereço IP deste dispositivo e a porta mostrada aqui.</translation>
    </message>
    <message id="connectionSettingsHelpTextPMR">
        <source>In Project Motor Racing, turn on UDP telemetry and use the port and multicast address shown here.</source>
        <translation>No Project Motor Racing, ative a telemetria UDP e use a porta e o endereço multicast mostrados aqui.</translation>
    </message>
    <message id="connectionSettingsHelpTextLMU">
        <source>Le Mans Ultimate uses shared memory (not UDP). Start the game and enter a session so Halvex can read telemetry.</source>
        <translation>O Le Mans Ultimate usa memória compartilhada (não UDP). Abra o jogo e entre em uma sessão para que o Halvex possa ler a telemetria.</translation>
    </message>
    <message id="connectionSettingsLmuDetected">
        <source>Le Mans Ultimate plugin detected</source>
        <translation>Plugin do Le Mans Ultimate detectado</translation>
    </message>
    <message id="connectionSettingsLmuNotDetected">
        <source>Le Mans Ultimate plugin not detected</source>
        <translation>Plugin do Le Mans Ultimate não detectado</translation>
    </message>
    <message id="connectionSettingsLmuPortIgnoredHint">
        <source>Le Mans Ultimate does not use a UDP port; this setting is ignored.</source>
        <translation>O Le Mans Ultimate não usa porta UDP; esta configuração é ignorada.</translation>
    </message>
    <message id="lmuPluginNotConfigured">
        <source>Le Mans Ultimate telemetry is not configured</source>
        <translation>A telemetria do Le Mans Ultimate não está configurada</translation>
    </message>
    <message id="lmuPluginFixAutomatically">
        <source>Fix it automatically</source>
        <translation>Corrigir automaticamente</translation>
    </message>
    <message id="lmuPluginFixManually">
        <source>Fix it manually</source>
        <translation>Corrigir manualmente</translation>
    </message>
    <message id="lmuPluginInstallSuccess">
        <source>LMU plugin installed successfully</source>
        <translation>Plugin do LMU instalado com sucesso</translation>
    </message>
    <message id="lmuPluginInstallError">
        <source>Failed to install plugin: @error</source>
        <translation>Falha ao instalar o plugin: @error</translation>
    </message>
    <message id="connectionSettingsHelpButton">
        <source>Need more help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message id="connectionSettingsPortError">
        <source>Set a port number</source>
        <translation>Informe um número de porta</translation>
    </message>
    <message id="connectionSettingsMulticastError">
        <source>Enter a multicast address from 224.0.0.0 to 239.255.255.255</source>
        <translation>Informe um endereço multicast de 224.0.0.0 a 239.255.255.255</translation>
    </message>
    <message id="connectionSettingsUdpTitle">
        <source>UDP Forwarding</source>
        <translation>Encaminhamento UDP</translation>
    </message>
    <message id="connectionSettingsUdpTargets">
        <source>Forward Targets</source>
        <translation>Destinos de encaminhamento</translation>
    </message>
    <message id="connectionSettingsUdpTargetsSub">
        <source>Enable UDP Forwarding to send telemetry from this device to others. Note that this may affect the performance of the application.</source>
        <translation>Ative o encaminhamento UDP para enviar a telemetria deste dispositivo para outros. Isso pode afetar o desempenho do aplicativo.</translation>
    </message>
</context>
<context>
    <name>UDP forwarding targets</name>
    <message id="udpTargetsMenuTitle">
        <source>Forward Targets</source>
        <translation>Destinos de encaminhamento</translation>
    </message>
    <message id="udpTargetsMenuNoTargets">
        <source>No Forward Targets</source>
        <translation>Nenhum destino de encaminhamento</translation>
    </message>
    <message id="udpTargetsMenuNoTargetsSub">
        <source>Add Targets to forward Telemetry packets to them</source>
        <translation>Adicione destinos para encaminhar a eles os pacotes de telemetria</translation>
    </message>
    <message id="editUdpTargetIpAddress">
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message id="editUdpTargetIpAddressValidator">
        <source>Invalid IP Address</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message id="editUdpTargetPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="editUdpTargetBusyPort">
        <source>This device is already using this port</source>
        <translation>Este dispositivo já está usando esta porta</translation>
    </message>
    <message id="editUdpTargetPortInUse">
        <source>This port is already in use by another target</source>
        <translation>Esta porta já está em uso por outro destino</translation>
    </message>
    <message id="editUdpTargetConfirmButton">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Input bindings</name>
    <message id="inputTypeKeyboard">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="inputTypeGamepad">
        <source>Gamepad</source>
        <translation>Controle</translation>
    </message>
    <message id="inputTypeWheel">
        <source>Wheel</source>
        <translation>Volante</translation>
    </message>
    <message id="overlayActionToggleOverlay">
        <source>Show/Hide Overlay</source>
        <translation>Mostrar/ocultar overlay</translation>
    </message>
    <message id="overlayActionNavigateMenus">
        <source>Navigate Menus</source>
        <translation>Navegar pelos menus</translation>
    </message>
    <message id="overlayActionIncreaseTotalLaps">
        <source>Increase Total Laps</source>
        <translation>Aumentar total de voltas</translation>
    </message>
    <message id="overlayActionDecreaseTotalLaps">
        <source>Decrease Total Laps</source>
        <translation>Diminuir total de voltas</translation>
    </message>
    <message id="overlayActionSelectCurrentTire">
        <source>Select Current Tire</source>
        <translation>Escolher pneu atual</translation>
    </message>
    <message id="overlayActionStartRecording">
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message id="overlayActionPauseRecording">
        <source>Pause Recording</source>
        <translation>Pausar gravação</translation>
    </message>
    <message id="overlayActionDescToggleOverlay">
        <source>Shows or hides the overlay over the game</source>
        <translation>Mostra ou oculta o overlay sobre o jogo</translation>
    </message>
    <message id="overlayActionDescNavigateMenus">
        <source>Moves to the next page of the overlay menu</source>
        <translation>Vai para a próxima página do menu do overlay</translation>
    </message>
    <message id="overlayActionDescIncreaseTotalLaps">
        <source>Adds one lap to the total laps of the race</source>
        <translation>Adiciona uma volta ao total de voltas da corrida</translation>
    </message>
    <message id="overlayActionDescDecreaseTotalLaps">
        <source>Removes one lap from the total laps of the race</source>
        <translation>Remove uma volta do total de voltas da corrida</translation>
    </message>
    <message id="overlayActionDescSelectCurrentTire">
        <source>Selects the tire you are currently using</source>
        <translation>Escolhe o pneu que você está usando</translation>
    </message>
    <message id="overlayActionDescStartRecording">
        <source>Starts recording the session</source>
        <translation>Inicia a gravação da sessão</translation>
    </message>
    <message id="overlayActionDescPauseRecording">
        <source>Pauses the recording of the session</source>
        <translation>Pausa a gravação da sessão</translation>
    </message>
    <message id="inputBindingUnassigned">
        <source>Unassigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message id="directInputButtonName">
        <source>Wheel: @buttonId</source>
        <translation>Volante: @buttonId</translation>
    </message>
    <message id="inputBindingSettingsTitle">
        <source>Hotkey Options</source>
        <translation>Atalhos</translation>
    </message>
    <message id="inputBindingSettingsResetToolTip">
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="inputBindingSettingsDeleteToolTip">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="inputBindingSettingsUnassignToolTip">
        <source>Unassigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message id="inputBindingSettingsCapturing">
        <source>Capturing...</source>
        <translation>Capturando...</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutTitle">
        <source>Capture Timeout</source>
        <translation>Tempo de captura esgotado</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage">
        <source>The capture was canceled due to timeout.</source>
        <translation>A captura foi cancelada porque o tempo se esgotou.</translation>
    </message>
    <message id="inputBindingSettingsCaptureTimeoutMessage2">
        <source>No steering wheel buttons detected in 15 seconds</source>
        <translation>Nenhum botão do volante detectado em 15 segundos</translation>
    </message>
    <message id="inputBindingSettingsErrorTitle">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="inputBindingSettingsNoDeviceErrorMessage">
        <source>No controller or steering wheel was detected.

Make sure your steering wheel is turned on and properly connected.</source>
        <translation>Nenhum controle ou volante foi detectado.

Verifique se o volante está ligado e conectado corretamente.</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsTitle">
        <source>Restore Settings</source>
        <translation>Restaurar configurações</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsMessage">
        <source>Are you sure you want to restore the default settings?</source>
        <translation>Tem certeza de que deseja restaurar as configurações padrão?</translation>
    </message>
    <message id="inputBindingSettingsRestoreSettingsCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredTitle">
        <source>Settings Restored</source>
        <translation>Configurações restauradas</translation>
    </message>
    <message id="inputBindingSettingsSettingsRestoredMessage">
        <source>All input bindings have been restored to their default settings.</source>
        <translation>Todas as atribuições foram restauradas para o padrão.</translation>
    </message>
    <message id="inputBindingSettingsRestoreButton">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedTitle">
        <source>Binding updated</source>
        <translation>Atribuição atualizada</translation>
    </message>
    <message id="inputBindingSettingsBindingUpdatedMessage">
        <source>Control assigned correctly: @bindingName</source>
        <translation>Controle atribuído corretamente: @bindingName</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingTitle">
        <source>Delete binding</source>
        <translation>Excluir atribuição</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingContent">
        <source>Do you want to delete the assignment for @actionName (@inputTypeName)?</source>
        <translation>Deseja excluir a atribuição de @actionName (@inputTypeName)?</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedTitle">
        <source>Binding deleted</source>
        <translation>Atribuição excluída</translation>
    </message>
    <message id="inputBindingSettingsBindingDeletedMessage">
        <source>The assignment has been removed</source>
        <translation>A atribuição foi removida</translation>
    </message>
    <message id="inputBindingSettingsDeleteBindingButton">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="inputBindingSettingsWaitingForInput">
        <source>Waiting for input...</source>
        <translation>Aguardando entrada...</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTitle">
        <source>Capture key</source>
        <translation>Capturar tecla</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyMessage">
        <source>Press the key combination you want to use</source>
        <translation>Pressione a combinação de teclas que deseja usar</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyTip">
        <source>Tip: Use modifiers such as Ctrl, Shift, Alt to create combinations.</source>
        <translation>Dica: use modificadores como Ctrl, Shift e Alt para criar combinações.</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="inputBindingSettingsCaptureKeyConfirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeys">
        <source>Enable Hotkeys</source>
        <translation>Ativar atalhos</translation>
    </message>
    <message id="inputBindingSettingsEnableHotkeysSub">
        <source>Turn on to enable global keyboard shortcuts (hotkeys) across the app.</source>
        <translation>Ative os atalhos de teclado globais em todo o app.</translation>
    </message>
    <message id="inputBindingSettingsEditToolTip2">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Ative os atalhos para editar as atribuições</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledTitle">
        <source>Hotkeys Disabled</source>
        <translation>Atalhos desativados</translation>
    </message>
    <message id="inputBindingSettingsHotkeysDisabledMessage">
        <source>Enable hotkeys to edit bindings</source>
        <translation>Ative os atalhos para editar as atribuições</translation>
    </message>
</context>
<context>
    <name>Input binding settings</name>
    <message id="inputBindingSettingsAlreadyAssignedTitle">
        <source>Input already assigned</source>
        <translation>Entrada já atribuída</translation>
    </message>
    <message id="inputBindingSettingsAlreadyAssignedMessage">
        <source>@bindingName is already assigned to @actionName.</source>
        <translation>@bindingName já está atribuído a @actionName.</translation>
    </message>
</context>
<context>
    <name>Backup and restore</name>
    <message id="backupMenuTitle">
        <source>Backup &amp; Restore</source>
        <translation>Backup e restauração</translation>
    </message>
    <message id="backupMenuCreatedTitle">
        <source>Backup Created</source>
        <translation>Backup criado</translation>
    </message>
    <message id="backupMenuCreatedContent">
        <source>You should keep copies of backups in other places as well.</source>
        <translation>Guarde cópias dos backups também em outros lugares.</translation>
    </message>
    <message id="backupMenuCreateTitle">
        <source>Create Backup</source>
        <translation>Criar backup</translation>
    </message>
    <message id="backupMenuCreateSubtitle">
        <source>Can be used to restore current sessions</source>
        <translation>Serve para restaurar as sessões atuais</translation>
    </message>
    <message id="backupMenuRestoreTitle">
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message id="backupMenuRestoreSubtitle">
        <source>Restore sessions from backup file</source>
        <translation>Restaure sessões de um arquivo de backup</translation>
    </message>
    <message id="backupMenuRestoredTitle">
        <source>Backup Restored</source>
        <translation>Backup restaurado</translation>
    </message>
    <message id="backupMenuRestoredContent">
        <source>Backup successfully restored</source>
        <translation>Backup restaurado com sucesso</translation>
    </message>
    <message id="backupMenuBackups">
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message id="backupMenuBackupSize">
        <source>Backup @size</source>
        <translation>Backup de @size</translation>
    </message>
    <message id="backupMenuRestoreButton">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="backupMenuExportButton">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="backupMenuDeleteButton">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="backupMenuRestoreWarningTitle">
        <source>Restore to this backup?</source>
        <translation>Restaurar este backup?</translation>
    </message>
    <message id="backupMenuRestoreWarningSubtitle">
        <source>All current data will be removed and replaced by the data from this backup.</source>
        <translation>Todos os dados atuais serão removidos e substituídos pelos dados deste backup.</translation>
    </message>
    <message id="backupMenuRestoreWarningCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="backupMenuRestoreWarningConfirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="couldNotCreateBackup">
        <source>Could not create the backup</source>
        <translation>Não foi possível criar o backup</translation>
    </message>
    <message id="errorRestoringBackup">
        <source>Error restoring backup: @result</source>
        <translation>Erro ao restaurar o backup: @result</translation>
    </message>
    <message id="backupMenuAutoBackup">
        <source>Auto Backup</source>
        <translation>Backup automático</translation>
    </message>
    <message id="backupMenuAutoBackupSub">
        <source>Automatically create a backup of your data</source>
        <translation>Cria automaticamente um backup dos seus dados</translation>
    </message>
</context>
<context>
    <name>Local-network sync</name>
    <message id="syncDevices">
        <source>Sync devices</source>
        <translation>Sincronizar dispositivos</translation>
    </message>
    <message id="searchingForDevices">
        <source>Searching for devices...</source>
        <translation>Procurando dispositivos...</translation>
    </message>
    <message id="searchInactive">
        <source>Search inactive</source>
        <translation>Busca inativa</translation>
    </message>
    <message id="readyToSync">
        <source>Ready to sync</source>
        <translation>Pronto para sincronizar</translation>
    </message>
    <message id="devicesFound">
        <source>Devices found</source>
        <translation>Dispositivos encontrados</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message id="preparingSync">
        <source>Preparing sync...</source>
        <translation>Preparando a sincronização...</translation>
    </message>
    <message id="syncingProgress">
        <source>Syncing... @syncedItems/@totalItems@details</source>
        <translation>Sincronizando... @syncedItems/@totalItems@details</translation>
    </message>
    <message id="dataAlreadySynced">
        <source>Data already synced with @userName</source>
        <translation>Dados já sincronizados com @userName</translation>
    </message>
    <message id="startingOptimizedSync">
        <source>Starting optimized sync with @userName...</source>
        <translation>Iniciando sincronização otimizada com @userName...</translation>
    </message>
    <message id="sendingOptimizedData">
        <source>Sending optimized data to @userName...</source>
        <translation>Enviando dados otimizados para @userName...</translation>
    </message>
    <message id="receivingOptimizedData">
        <source>Receiving optimized data from @userName...</source>
        <translation>Recebendo dados otimizados de @userName...</translation>
    </message>
    <message id="optimizedSyncCompleted">
        <source>Optimized sync completed with @userName</source>
        <translation>Sincronização otimizada concluída com @userName</translation>
    </message>
    <message id="optimizedSyncError">
        <source>Error in optimized sync with @userName</source>
        <translation>Erro na sincronização otimizada com @userName</translation>
    </message>
    <message id="syncBlockedSameAccount">
        <source>Sync blocked: both devices must use the same Halvex account.</source>
        <translation>Sincronização bloqueada: os dois dispositivos precisam usar a mesma conta Halvex.</translation>
    </message>
    <message id="syncBlockedSameVersion">
        <source>Sync blocked: both devices must use Halvex @version.</source>
        <translation>Sincronização bloqueada: os dois dispositivos precisam usar o Halvex @version.</translation>
    </message>
    <message id="syncAlreadyInProgress">
        <source>Sync already in progress.</source>
        <translation>A sincronização já está em andamento.</translation>
    </message>
    <message id="syncUpToDateWithUser">
        <source>@userName is now up to date.</source>
        <translation>@userName agora está atualizado.</translation>
    </message>
    <message id="syncFailedForUser">
        <source>Sync failed for @userName.</source>
        <translation>A sincronização com @userName falhou.</translation>
    </message>
    <message id="syncNoCompatibleDevices">
        <source>No compatible devices found</source>
        <translation>Nenhum dispositivo compatível encontrado</translation>
    </message>
    <message id="syncStateConnected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="syncStateSyncingProgress">
        <source>Syncing @percent%</source>
        <translation>Sincronizando @percent%</translation>
    </message>
    <message id="syncStateFullySynced">
        <source>Fully synced</source>
        <translation>Totalmente sincronizado</translation>
    </message>
    <message id="syncStatePending">
        <source>Pending sync</source>
        <translation>Sincronização pendente</translation>
    </message>
    <message id="syncStateDifferentAccount">
        <source>Different account</source>
        <translation>Conta diferente</translation>
    </message>
    <message id="syncStateVersionMismatch">
        <source>Version mismatch</source>
        <translation>Versão diferente</translation>
    </message>
    <message id="syncHintSameAccount">
        <source>Sign in with the same Halvex account to enable sync.</source>
        <translation>Entre com a mesma conta Halvex para sincronizar.</translation>
    </message>
    <message id="syncHintSameVersion">
        <source>Update both devices to the same Halvex version.</source>
        <translation>Atualize os dois dispositivos para a mesma versão do Halvex.</translation>
    </message>
    <message id="syncNever">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="syncActionSyncing">
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message id="syncActionUnavailable">
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message id="syncBadgeVersion">
        <source>Version @version</source>
        <translation>Versão @version</translation>
    </message>
    <message id="syncBadgeLastSeen">
        <source>Last seen @time</source>
        <translation>Visto @time</translation>
    </message>
    <message id="syncLocalVersion">
        <source>Local version: @version</source>
        <translation>Versão local: @version</translation>
    </message>
    <message id="syncLastSync">
        <source>Last sync: @time</source>
        <translation>Última sincronização: @time</translation>
    </message>
    <message id="syncDetectedDevices">
        <source>Detected devices</source>
        <translation>Dispositivos detectados</translation>
    </message>
    <message id="syncActionScanning">
        <source>Scanning...</source>
        <translation>Procurando...</translation>
    </message>
    <message id="syncActionScan">
        <source>Scan</source>
        <translation>Procurar</translation>
    </message>
    <message id="syncActionSyncAll">
        <source>Sync all</source>
        <translation>Sincronizar tudo</translation>
    </message>
    <message id="syncNoDevicesFound">
        <source>No devices found</source>
        <translation>Nenhum dispositivo encontrado</translation>
    </message>
    <message id="syncNoDevicesFoundSub">
        <source>Run a scan to discover devices on your network.</source>
        <translation>Faça uma busca para encontrar dispositivos na sua rede.</translation>
    </message>
    <message id="errorSendingBatch">
        <source>Error sending batch: @statusCode</source>
        <translation>Erro ao enviar o lote: @statusCode</translation>
    </message>
    <message id="errorReceivingBatch">
        <source>Error receiving batch: @statusCode</source>
        <translation>Erro ao receber o lote: @statusCode</translation>
    </message>
    <message id="autoSyncTitle">
        <source>Auto Sync</source>
        <translation>Sincronização automática</translation>
    </message>
    <message id="autoSyncSubtitle">
        <source>Automatically keep your racing data up-to-date across all devices</source>
        <translation>Mantenha seus dados de corrida atualizados em todos os dispositivos</translation>
    </message>
    <message id="autoSyncFaqTitle">
        <source>Frequently Asked Questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message id="autoSyncFaqItem1">
        <source>What is Auto Sync?</source>
        <translation>O que é a sincronização automática?</translation>
    </message>
    <message id="autoSyncFaqItem1Ans">
        <source>Auto Sync automatically synchronizes your data across all your devices. This ensures your data is consistent and up-to-date regardless of which device you are using.</source>
        <translation>A sincronização automática sincroniza seus dados em todos os seus dispositivos. Assim eles ficam consistentes e atualizados, não importa qual dispositivo você esteja usando.</translation>
    </message>
    <message id="autoSyncFaqItem2">
        <source>What data is synced?</source>
        <translation>Quais dados são sincronizados?</translation>
    </message>
    <message id="autoSyncFaqItem2Ans">
        <source>Sync includes your sessions, laps and telemetry data. All your important racing data will be available on every device.</source>
        <translation>São sincronizados suas sessões, voltas e dados de telemetria. Todos os seus dados de corrida importantes ficam disponíveis em cada dispositivo.</translation>
    </message>
    <message id="autoSyncFaqItem3">
        <source>When does sync occur?</source>
        <translation>Quando a sincronização acontece?</translation>
    </message>
    <message id="autoSyncFaqItem3Ans">
        <source>Sync is triggered automatically when Auto Sync is enabled. It occurs at regular intervals, when the app launches, after completing races, or modifying sessions. This ensures your data is always current across devices.</source>
        <translation>Com a sincronização automática ativada, ela acontece sozinha: em intervalos regulares, ao abrir o app, depois de terminar corridas ou ao alterar sessões. Assim seus dados estão sempre atualizados em todos os dispositivos.</translation>
    </message>
    <message id="autoSyncFaqItem4">
        <source>How much time and data are required for sync?</source>
        <translation>Quanto tempo e quantos dados a sincronização exige?</translation>
    </message>
    <message id="autoSyncFaqItem4Ans">
        <source>Initial sync may take several minutes depending on your racing history. This first sync uses more data as it transfers all your existing data. Subsequent syncs are quick and efficient, using minimal data to transfer only changes and new racing sessions.</source>
        <translation>A primeira sincronização pode levar vários minutos, dependendo do seu histórico de corridas, e usa mais dados, pois transfere todos os dados existentes. As seguintes são rápidas e eficientes: transferem só as alterações e as novas sessões.</translation>
    </message>
</context>
<context>
    <name>Bug reports and feature suggestions</name>
    <message id="reportBugTitle">
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message id="reportBugHint">
        <source>Please, describe your problem here:</source>
        <translation>Descreva seu problema aqui:</translation>
    </message>
    <message id="reportBugValidator">
        <source>Describe the problem here</source>
        <translation>Descreva o problema aqui</translation>
    </message>
    <message id="reportBugSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="suggestFeatureTitle">
        <source>Suggest a feature</source>
        <translation>Sugerir um recurso</translation>
    </message>
    <message id="suggestFeatureHint">
        <source>What functionality would you like?</source>
        <translation>Que recurso você gostaria de ter?</translation>
    </message>
    <message id="suggestFeatureSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="suggestFeatureValidator">
        <source>Write your idea</source>
        <translation>Escreva sua ideia</translation>
    </message>
    <message id="suggestFeatureThanksTitle">
        <source>Thank You for Your Suggestion!</source>
        <translation>Obrigado pela sugestão!</translation>
    </message>
    <message id="suggestFeatureThanksSubtitle">
        <source>We appreciate your input. Your idea will help us make Halvex even better.</source>
        <translation>Agradecemos sua contribuição. Sua ideia vai nos ajudar a deixar o Halvex ainda melhor.</translation>
    </message>
    <message id="reportBugThanksTitle">
        <source>Bug Report Received!</source>
        <translation>Relatório recebido!</translation>
    </message>
    <message id="reportBugThanksSubtitle">
        <source>Thank you for letting us know. Our team will review the issue and work on a fix as soon as possible.</source>
        <translation>Obrigado por nos avisar. Nossa equipe vai analisar o problema e trabalhar numa correção o quanto antes.</translation>
    </message>
    <message id="feedbackSendFailed">
        <source>Your message could not be sent. Please try again.</source>
        <translation>Não foi possível enviar a sua mensagem. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Snackbars and other messages</name>
    <message id="snackbarSessionSaved">
        <source>Session saved</source>
        <translation>Sessão salva</translation>
    </message>
    <message id="snackbarSessionSavedButton">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="snackbarNoStorageSpace">
        <source>Not enough storage space available</source>
        <translation>Espaço de armazenamento insuficiente</translation>
    </message>
    <message id="snackbarDynoErrorTitle">
        <source>Dyno not available</source>
        <translation>Dinamômetro indisponível</translation>
    </message>
    <message id="snackbarDynoErrorNotCompatible">
        <source>This session is not compatible with the dyno</source>
        <translation>Esta sessão não é compatível com o dinamômetro</translation>
    </message>
    <message id="snackbarSessionDeleted">
        <source>Session deleted</source>
        <translation>Sessão excluída</translation>
    </message>
    <message id="snackbarSessionsDeleted">
        <source>@count sessions deleted</source>
        <translation>@count sessões excluídas</translation>
    </message>
    <message id="snackbarLapDeleted">
        <source>Lap deleted</source>
        <translation>Volta excluída</translation>
    </message>
    <message id="snackbarBackupDeleted">
        <source>Backup deleted</source>
        <translation>Backup excluído</translation>
    </message>
    <message id="snackbarUdpTargetDeleted">
        <source>UDP target deleted</source>
        <translation>Destino UDP excluído</translation>
    </message>
    <message id="snackbarShiftProfileDeleted">
        <source>Profile deleted</source>
        <translation>Perfil excluído</translation>
    </message>
</context>
<context>
    <name>Recording screen and waiting screen</name>
    <message id="waitingForData">
        <source>Waiting for data</source>
        <translation>Aguardando dados</translation>
    </message>
    <message id="waitingForDataUdp">
        <source>UDP Port:</source>
        <translation>Porta UDP:</translation>
    </message>
    <message id="waitingForDataHint">
        <source>Start a race in the game to receive data. It may take a few seconds.</source>
        <translation>Inicie uma corrida no jogo para receber dados. Isso pode levar alguns segundos.</translation>
    </message>
    <message id="waitingForDataHorizonBetaOnly">
        <source>Forza Horizon 5 telemetry is arriving, but Forza Horizon 5 is open to beta testers only.</source>
        <translation>A telemetria do Forza Horizon 5 está chegando, mas o Forza Horizon 5 está disponível apenas para beta testers.</translation>
    </message>
    <message id="recordingNoticeFh5Title">
        <source>FH5 Dashboard-Only</source>
        <translation>FH5: somente painel</translation>
    </message>
    <message id="recordingNoticeFh5Message">
        <source>Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available.</source>
        <translation>A gravação e os recursos de sessão estão desativados para o FH5. Painel, sobreposição e encaminhamento UDP continuam disponíveis.</translation>
    </message>
    <message id="recordingNothingTitle">
        <source>No lap was recorded</source>
        <translation>Nenhuma volta foi gravada</translation>
    </message>
    <message id="recordingNothingNoData">
        <source>No telemetry of a race arrived while recording. Check that the game sends telemetry to this PC and port.</source>
        <translation>Nenhuma telemetria de corrida chegou durante a gravação. Verifique se o jogo envia telemetria para este PC e porta.</translation>
    </message>
    <message id="recordingNothingNoCompleteLap">
        <source>No lap was completed while recording: only an out lap or part of a lap was driven.</source>
        <translation>Nenhuma volta foi concluída durante a gravação: apenas uma volta de saída ou parte de uma volta foi percorrida.</translation>
    </message>
    <message id="recordingNothingOtherSender">
        <source>Telemetry arrived from @heardFrom, but the recording took @takenFrom only.</source>
        <translation>A telemetria chegou de @heardFrom, mas a gravação recebeu apenas @takenFrom.</translation>
    </message>
    <message id="recordingNothingOtherGame">
        <source>Only telemetry of @game arrived while recording.</source>
        <translation>Durante a gravação chegou apenas telemetria de @game.</translation>
    </message>
    <message id="recordingNoticeLmuTitle">
        <source>LMU Dashboard-Only</source>
        <translation>LMU: somente painel</translation>
    </message>
    <message id="recordingNoticeLmuMessage">
        <source>Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices.</source>
        <translation>A gravação está desativada para a telemetria encaminhada do LMU. Use a sincronização de dados para manter as sessões em outros dispositivos.</translation>
    </message>
    <message id="recordingSaveNoDatabase">
        <source>No database</source>
        <translation>Nenhum banco de dados</translation>
    </message>
    <message id="recordingSaveLocked">
        <source>Database in use</source>
        <translation>Banco de dados em uso</translation>
    </message>
    <message id="recordingSaveReadOnly">
        <source>Database read-only</source>
        <translation>Banco de dados somente leitura</translation>
    </message>
    <message id="recordingSaveDiskFull">
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message id="recordingSaveDamaged">
        <source>Database damaged</source>
        <translation>Banco de dados danificado</translation>
    </message>
    <message id="recordingSaveError">
        <source>Database error</source>
        <translation>Erro do banco de dados</translation>
    </message>
    <message id="recordingSaveLapKept">
        <source>A lap could not be saved now. It is kept on this computer and saved the next time the database opens.</source>
        <translation>Não foi possível salvar uma volta agora. Ela fica guardada neste computador e será salva na próxima vez que o banco de dados abrir.</translation>
    </message>
    <message id="recordingSaveLapLost">
        <source>A lap could not be saved and is lost.</source>
        <translation>Não foi possível salvar uma volta e ela foi perdida.</translation>
    </message>
    <message id="recordingSaveSessionNotConfirmed">
        <source>The end of the session could not be confirmed in the database.</source>
        <translation>Não foi possível confirmar o fim da sessão no banco de dados.</translation>
    </message>
    <message id="recordingSaveLapsWaiting">
        <source>Another program holds the database. Your laps wait and are saved as soon as it lets go.</source>
        <translation>Outro programa está usando o banco de dados. Suas voltas aguardam e serão salvas assim que ele for liberado.</translation>
    </message>
    <message id="recordingSaveLapsWaitingForSpace">
        <source>The disk is full. Your laps wait; free some space and they are saved.</source>
        <translation>O disco está cheio. Suas voltas aguardam; libere algum espaço e elas serão salvas.</translation>
    </message>
    <message id="recordingSaveKeptLapsStoredTitle">
        <source>Laps recovered</source>
        <translation>Voltas recuperadas</translation>
    </message>
    <message id="recordingSaveKeptLapsStored">
        <source>Laps kept from an earlier run are now saved.</source>
        <translation>As voltas guardadas de uma execução anterior agora estão salvas.</translation>
    </message>
    <message id="recordingSaveDatabaseRefused">
        <source>The database was left as it is and nothing is written into it. Your laps are kept on this computer until it can be opened.</source>
        <translation>O banco de dados foi deixado como estava e nada é gravado nele. Suas voltas ficam guardadas neste computador até que ele possa ser aberto.</translation>
    </message>
    <message id="forwardTargetsPausedTitle">
        <source>Forwarding paused</source>
        <translation>Encaminhamento pausado</translation>
    </message>
    <message id="forwardTargetsPausedMessage">
        <source>A forwarding target now points at a port this computer listens on, so it would send every datagram back. It is paused while that stays so.</source>
        <translation>Um destino de encaminhamento agora aponta para uma porta em que este computador escuta, então devolveria cada datagrama. Ele fica pausado enquanto isso continuar.</translation>
    </message>
    <message id="recordTelemetrySaving">
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message id="waitingForDataHelp">
        <source>Need help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message id="liveTimingTitle">
        <source>Live Timing</source>
        <translation>Tempos ao vivo</translation>
    </message>
    <message id="liveTimingGear">
        <source>Gear </source>
        <translation>Marcha </translation>
    </message>
    <message id="liveTimingLastLap">
        <source>Last Lap</source>
        <translation>Última volta</translation>
    </message>
    <message id="liveTimingBestLap">
        <source>Best Lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message id="liveTimingTireStatus">
        <source>Tire Status</source>
        <translation>Estado dos pneus</translation>
    </message>
    <message id="recordTelemetryTitle">
        <source>Record Telemetry</source>
        <translation>Gravar telemetria</translation>
    </message>
    <message id="recordTelemetryTime">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="recordTelemetryFuel">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="recordTelemetryTires">
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message id="recordTelemetryNoLaps">
        <source>No laps recorded yet</source>
        <translation>Nenhuma volta gravada ainda</translation>
    </message>
    <message id="recordTelemetryNoLapsSubtitle">
        <source>Completed laps will appear here</source>
        <translation>As voltas completas aparecerão aqui</translation>
    </message>
    <message id="recordTelemetryLapDistance">
        <source>Lap Distance</source>
        <translation>Distância da volta</translation>
    </message>
    <message id="recordTelemetryAutoStartHeld">
        <source>Recording starts by itself again a few seconds after a stop.</source>
        <translation>A gravação recomeça sozinha alguns segundos após uma parada.</translation>
    </message>
    <message id="recordTelemetryAutoStartRaceOff">
        <source>Recording starts by itself once the race is running.</source>
        <translation>A gravação começa sozinha assim que a corrida estiver em andamento.</translation>
    </message>
    <message id="recordTelemetryAutoStartGrid">
        <source>Recording starts by itself at a race start, while the car waits on the grid behind the line.</source>
        <translation>A gravação começa sozinha na largada, enquanto o carro espera no grid atrás da linha.</translation>
    </message>
    <message id="recordTelemetryAutoStartOffTrack">
        <source>Recording starts by itself once the car is on track.</source>
        <translation>A gravação começa sozinha assim que o carro estiver na pista.</translation>
    </message>
    <message id="recordTelemetryAutoStartPitLane">
        <source>Recording starts by itself once the car leaves the pit lane.</source>
        <translation>A gravação começa sozinha assim que o carro sair do pit lane.</translation>
    </message>
    <message id="recordTelemetryAutoStartSpectating">
        <source>Recording does not start by itself while you are spectating.</source>
        <translation>A gravação não começa sozinha enquanto você estiver assistindo.</translation>
    </message>
    <message id="recordTelemetryAutoStartNotMoving">
        <source>Recording starts by itself once the car is moving.</source>
        <translation>A gravação começa sozinha assim que o carro se mover.</translation>
    </message>
    <message id="recordTelemetryAutoStartWarmingUp">
        <source>Recording starts by itself once the game's telemetry has settled.</source>
        <translation>A gravação começa sozinha assim que a telemetria do jogo se estabilizar.</translation>
    </message>
    <message id="recordTelemetryAutoStartPaused">
        <source>Recording starts by itself once the game is no longer paused.</source>
        <translation>A gravação começa sozinha assim que o jogo sair da pausa.</translation>
    </message>
    <message id="recordTelemetryAutoStartFinished">
        <source>The session has finished: recording starts by itself in the next one.</source>
        <translation>A sessão terminou: a gravação começará sozinha na próxima.</translation>
    </message>
    <message id="recordTelemetryAutoStartNextLap">
        <source>Recording starts by itself at the start of the next lap.</source>
        <translation>A gravação começa sozinha no início da próxima volta.</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message id="dashboardTitle">
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message id="dashboardSettings">
        <source>Dashboard Settings</source>
        <translation>Configurações do painel</translation>
    </message>
    <message id="dashboardStyle">
        <source>Dashboard Style</source>
        <translation>Estilo do painel</translation>
    </message>
    <message id="referenceLap">
        <source>Reference Lap</source>
        <translation>Volta de referência</translation>
    </message>
    <message id="referenceLapSettings">
        <source>Reference Lap Settings</source>
        <translation>Configurações da volta de referência</translation>
    </message>
    <message id="dashboardTireStatus">
        <source>Tire Status</source>
        <translation>Estado dos pneus</translation>
    </message>
    <message id="dashboardPitStopLabel">
        <source>Pit Stop</source>
        <translation>Pit stop</translation>
    </message>
    <message id="dashboardPitStopInThisLap">
        <source>Pit stop in this lap</source>
        <translation>Pit stop nesta volta</translation>
    </message>
    <message id="dashboardTireLife">
        <source>@tireLife Laps</source>
        <translation>@tireLife voltas</translation>
    </message>
    <message id="dashboardPitThisLap">
        <source>Pit this lap</source>
        <translation>Box nesta volta</translation>
    </message>
    <message id="dashboardFuelTank">
        <source>Fuel Tank</source>
        <translation>Tanque</translation>
    </message>
    <message id="dashboardLaps">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="dashboardLap">
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message id="dashboardActualLap">
        <source>Current Lap</source>
        <translation>Volta atual</translation>
    </message>
    <message id="dashboardTheoricalBest">
        <source>Theoretical Best</source>
        <translation>Melhor teórica</translation>
    </message>
    <message id="dashboardLastLap">
        <source>Last Lap</source>
        <translation>Última volta</translation>
    </message>
    <message id="dashboardBestLap">
        <source>Best Lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message id="dashboardSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="dashboardPosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="referenceLapTitle">
        <source>Reference Lap</source>
        <translation>Volta de referência</translation>
    </message>
    <message id="referenceLapBestLap">
        <source>Best Lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message id="referenceLapLastLap">
        <source>Last Lap</source>
        <translation>Última volta</translation>
    </message>
    <message id="referenceLapHelpText">
        <source>The live delta compares your current lap with this reference lap</source>
        <translation>O delta ao vivo compara sua volta atual com esta volta de referência</translation>
    </message>
    <message id="shiftLightsSettingsTitle">
        <source>Customize RPM Indicator</source>
        <translation>Personalizar indicador de RPM</translation>
    </message>
    <message id="shiftLightsSettingsManualTitle">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="shiftLightsSettingsManualSubtitle">
        <source>Set the shift points of your car yourself</source>
        <translation>Defina você mesmo os pontos de troca do seu carro</translation>
    </message>
    <message id="shiftLightsSettingsHeader">
        <source>Shift Lights</source>
        <translation>Luzes de troca</translation>
    </message>
    <message id="shiftLightsSettingsRedline">
        <source>Redline</source>
        <translation>Faixa vermelha</translation>
    </message>
    <message id="shiftLightsSettingsShiftLights">
        <source>Shift Lights</source>
        <translation>Luzes de troca</translation>
    </message>
    <message id="shiftLightsSettingsShiftLightsImage">
        <source>Optimal Shift (@value%)</source>
        <translation>Troca ideal (@value%)</translation>
    </message>
    <message id="shiftLightsSettingsRedlineImage">
        <source>Redline (@value%)</source>
        <translation>Faixa vermelha (@value%)</translation>
    </message>
    <message id="dashboardPitStop">
        <source>Pit Stop</source>
        <translation>Pit stop</translation>
    </message>
    <message id="shiftLightsSettingsAutomatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="shiftLightsSettingsActiveProfile">
        <source>Active Profile</source>
        <translation>Perfil ativo</translation>
    </message>
    <message id="shiftLightsSettingsProfiles">
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message id="shiftLightsSettingsDelete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message id="mainOverlayExitCustomization">
        <source>Exit Customization</source>
        <translation>Sair da personalização</translation>
    </message>
    <message id="mainOverlayExitCustomizationNote">
        <source>ALT + TAB to Move between Apps</source>
        <translation>ALT + TAB para alternar entre apps</translation>
    </message>
    <message id="mainOverlayRacePosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="mainOverlayTireLife">
        <source>Tire Life</source>
        <translation>Vida do pneu</translation>
    </message>
    <message id="mainOverlayPitIn">
        <source>Pit In</source>
        <translation>Box em</translation>
    </message>
    <message id="mainOverlayNoStop">
        <source>No Stop</source>
        <translation>Sem parada</translation>
    </message>
    <message id="mainOverlayPitInThisLap">
        <source>This Lap</source>
        <translation>Esta volta</translation>
    </message>
    <message id="mainOverlayNextTire">
        <source>Next Tire</source>
        <translation>Próximo pneu</translation>
    </message>
    <message id="mainOverlayCalculating">
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message id="mainOverlayNone">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="mainOverlayPitstopTime">
        <source>Pitstop
Time</source>
        <translation>Tempo
de parada</translation>
    </message>
    <message id="mainOverlayCurrentTire">
        <source>Current Tire</source>
        <translation>Pneu atual</translation>
    </message>
    <message id="mainOverlayTotalLaps">
        <source>Total Laps</source>
        <translation>Total de voltas</translation>
    </message>
    <message id="mainOverlayLaps">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="mainOverlayOptimal">
        <source>Optimal</source>
        <translation>Ideal</translation>
    </message>
    <message id="mainOverlayAvgLap">
        <source>Avg Lap</source>
        <translation>Volta média</translation>
    </message>
    <message id="mainOverlayLapTitle">
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message id="mainOverlayFullLapTitle">
        <source>@lapNumber of @totalLaps</source>
        <translation>@lapNumber de @totalLaps</translation>
    </message>
    <message id="mainOverlayCurrentLapTime">
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message id="mainOverlayFinalLap">
        <source>Final Lap</source>
        <translation>Última volta</translation>
    </message>
    <message id="mainOverlayPitInThisLap2">
        <source>Pit in this Lap</source>
        <translation>Box nesta volta</translation>
    </message>
    <message id="mainOverlayInputsHelpText">
        <source>Use ←↑↓→ or D-Pad to select Current Tire and Total Laps</source>
        <translation>Use ←↑↓→ ou o direcional para escolher o pneu atual e o total de voltas</translation>
    </message>
    <message id="mainOverlayCurrentStrategy">
        <source>Current Strategy</source>
        <translation>Estratégia atual</translation>
    </message>
    <message id="mainOverlayCalculating2">
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message id="mainOverlayStrategyEnd">
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message id="mainOverlayPitLap">
        <source>Lap
@lap</source>
        <translation>Volta
@lap</translation>
    </message>
    <message id="mainOverlayRefuel">
        <source>Refuel</source>
        <translation>Reabastecer</translation>
    </message>
    <message id="mainOverlayDamageTitle">
        <source>Damage</source>
        <translation>Danos</translation>
    </message>
    <message id="mainOverlayEngineDamage">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="mainOverlayNoDamage">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="overlayPreferences">
        <source>Overlay Preferences</source>
        <translation>Preferências do overlay</translation>
    </message>
    <message id="overlayMenuTitle1">
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message id="overlayMenuTitle2">
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message id="overlayMenuTitle3">
        <source>Timing</source>
        <translation>Tempos</translation>
    </message>
    <message id="overlayMenuTitleHint">
        <source>@title (Press R3)</source>
        <translation>@title (pressione R3)</translation>
    </message>
    <message id="overlayBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Melhor volta geral</translation>
    </message>
    <message id="overlayFastestStint">
        <source>Fastest lap of the stint</source>
        <translation>Volta mais rápida do stint</translation>
    </message>
    <message id="overlayPositionsGained">
        <source>Positions Gained</source>
        <translation>Posições ganhas</translation>
    </message>
    <message id="overlayAvgTireWear">
        <source>@percent% / Lap</source>
        <translation>@percent% / volta</translation>
    </message>
    <message id="overlayTireLife">
        <source>@tireLife Laps left</source>
        <translation>Restam @tireLife voltas</translation>
    </message>
    <message id="overlayGenerateStrategyHint">
        <source>Set total laps and starting tire to generate a strategy</source>
        <translation>Defina o total de voltas e o pneu de largada para gerar uma estratégia</translation>
    </message>
    <message id="overlayGenerateStrategyHint2">
        <source>Rivals mode detected - Strategy not available</source>
        <translation>Modo Rivais detectado - estratégia indisponível</translation>
    </message>
    <message id="overlayPredictedPitstop">
        <source>Predicted Pitstop</source>
        <translation>Pit stop previsto</translation>
    </message>
    <message id="overlayFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Combustível por volta</translation>
    </message>
    <message id="overlayBestLap">
        <source>Best Lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message id="overlayRestoreButton">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>Custom dashboard editor</name>
    <message id="newLayout">
        <source>New Layout</source>
        <translation>Novo layout</translation>
    </message>
    <message id="layoutNameHint">
        <source>Enter a layout name</source>
        <translation>Digite um nome para o layout</translation>
    </message>
    <message id="customDashboards">
        <source>Custom Dashboards</source>
        <translation>Painéis personalizados</translation>
    </message>
    <message id="editorCustomDashboard">
        <source>Custom Dashboard</source>
        <translation>Painel personalizado</translation>
    </message>
    <message id="editorPreview">
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message id="editorSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="editorRename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="editorDuplicate">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="editorClearAll">
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message id="editorTabGrid">
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message id="editorTabMetrics">
        <source>Metrics</source>
        <translation>Métricas</translation>
    </message>
    <message id="editorAddMetric">
        <source>Add Metric</source>
        <translation>Adicionar métrica</translation>
    </message>
    <message id="editorSearchMetrics">
        <source>Search metrics...</source>
        <translation>Buscar métricas...</translation>
    </message>
    <message id="editorNoMetricsFound">
        <source>No metrics found</source>
        <translation>Nenhuma métrica encontrada</translation>
    </message>
    <message id="editorAdd">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="editorInstructionsDesktop">
        <source>Tap a metric to add it, or drag it onto the grid. Long-press a widget to move it.</source>
        <translation>Toque em uma métrica para adicioná-la ou arraste-a para a grade. Mantenha um widget pressionado para movê-lo.</translation>
    </message>
    <message id="editorInstructionsMobile">
        <source>Tap widgets to select. Use + button to add metrics.</source>
        <translation>Toque nos widgets para selecioná-los. Use o botão + para adicionar métricas.</translation>
    </message>
    <message id="editorSelectWidget">
        <source>Select a widget</source>
        <translation>Selecione um widget</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message id="editorStyle">
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message id="editorDeleteWidget">
        <source>Delete Widget</source>
        <translation>Excluir widget</translation>
    </message>
    <message id="editorModeColors">
        <source>Mode: Colors</source>
        <translation>Modo: cores</translation>
    </message>
    <message id="editorModeTimes">
        <source>Mode: Times</source>
        <translation>Modo: tempos</translation>
    </message>
    <message id="editorNoSpaceAvailable">
        <source>No space available for widget</source>
        <translation>Sem espaço para o widget</translation>
    </message>
    <message id="editorLayoutSaved">
        <source>Layout saved</source>
        <translation>Layout salvo</translation>
    </message>
    <message id="editorLayoutDuplicated">
        <source>Layout duplicated</source>
        <translation>Layout duplicado</translation>
    </message>
    <message id="editorRenameLayout">
        <source>Rename Layout</source>
        <translation>Renomear layout</translation>
    </message>
    <message id="editorLayoutName">
        <source>Layout name</source>
        <translation>Nome do layout</translation>
    </message>
    <message id="editorClearLayout">
        <source>Clear Layout?</source>
        <translation>Limpar o layout?</translation>
    </message>
    <message id="editorClearLayoutMessage">
        <source>This will remove all widgets from the layout.</source>
        <translation>Todos os widgets serão removidos do layout.</translation>
    </message>
    <message id="editorCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="editorClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="newLayoutName">
        <source>My Layout</source>
        <translation>Meu layout</translation>
    </message>
</context>
<context>
    <name>Widget types</name>
    <message id="widgetTypeValue">
        <source>Value</source>
        <translation>Valor</translation>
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
        <translation>Mostrador</translation>
    </message>
    <message id="widgetTypeGraph">
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message id="widgetTypeDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="widgetTypeInputs">
        <source>Inputs</source>
        <translation>Comandos</translation>
    </message>
    <message id="widgetTypeFourCorner">
        <source>Four Corner</source>
        <translation>Quatro cantos</translation>
    </message>
    <message id="widgetTypeLapTime">
        <source>Lap Time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="widgetTypeSectors">
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message id="widgetTypeRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Indicador de RPM</translation>
    </message>
    <message id="widgetTypeRpmLeds">
        <source>RPM LEDs</source>
        <translation>LEDs de RPM</translation>
    </message>
    <message id="widgetTypeRpmModern">
        <source>RPM Modern</source>
        <translation>RPM moderno</translation>
    </message>
    <message id="widgetTypeStrategy">
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message id="widgetTypePositionsGained">
        <source>Positions +/-</source>
        <translation>Posições +/-</translation>
    </message>
</context>
<context>
    <name>Metric categories</name>
    <message id="metricCategorySpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="metricCategoryEngine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="metricCategoryTiming">
        <source>Timing</source>
        <translation>Tempos</translation>
    </message>
    <message id="metricCategoryRace">
        <source>Race</source>
        <translation>Corrida</translation>
    </message>
    <message id="metricCategoryFuel">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="metricCategoryInputs">
        <source>Inputs</source>
        <translation>Comandos</translation>
    </message>
    <message id="metricCategoryTires">
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message id="metricCategorySuspension">
        <source>Suspension</source>
        <translation>Suspensão</translation>
    </message>
    <message id="metricCategoryPhysics">
        <source>Physics</source>
        <translation>Física</translation>
    </message>
</context>
<context>
    <name>Metric types</name>
    <message id="metricTypeSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="metricTypeRpm">
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message id="metricTypeGear">
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message id="metricTypeThrottle">
        <source>Throttle</source>
        <translation>Acelerador</translation>
    </message>
    <message id="metricTypeBrake">
        <source>Brake</source>
        <translation>Freio</translation>
    </message>
    <message id="metricTypeSteering">
        <source>Steering</source>
        <translation>Direção</translation>
    </message>
    <message id="metricTypeLapTime">
        <source>Lap Time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="metricTypeDeltaTime">
        <source>Delta Time</source>
        <translation>Tempo delta</translation>
    </message>
    <message id="metricTypePosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="metricTypeFuelLevel">
        <source>Fuel Level</source>
        <translation>Nível de combustível</translation>
    </message>
    <message id="metricTypeFuelPerLap">
        <source>Fuel per Lap</source>
        <translation>Combustível por volta</translation>
    </message>
    <message id="metricTypeTireTemperature">
        <source>Tire Temperature</source>
        <translation>Temperatura dos pneus</translation>
    </message>
    <message id="metricTypeTirePressure">
        <source>Tire Pressure</source>
        <translation>Pressão dos pneus</translation>
    </message>
    <message id="metricTypeTireWear">
        <source>Tire Wear</source>
        <translation>Desgaste dos pneus</translation>
    </message>
    <message id="metricTypeEngineTemperature">
        <source>Engine Temperature</source>
        <translation>Temperatura do motor</translation>
    </message>
    <message id="metricTypeBrakeTemperature">
        <source>Brake Temperature</source>
        <translation>Temperatura dos freios</translation>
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
        <translation>Modo do ERS</translation>
    </message>
    <message id="metricTypeErsStore">
        <source>ERS Store</source>
        <translation>Bateria do ERS</translation>
    </message>
    <message id="metricTypeDamage">
        <source>Damage</source>
        <translation>Danos</translation>
    </message>
    <message id="metricTypePenalties">
        <source>Penalties</source>
        <translation>Punições</translation>
    </message>
    <message id="metricTypeCustom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message id="metricSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="metricMaxSpeed">
        <source>Max Speed</source>
        <translation>Velocidade máx.</translation>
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
        <translation>Marcha</translation>
    </message>
    <message id="metricPower">
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message id="metricTorque">
        <source>Torque</source>
        <translation>Torque</translation>
    </message>
    <message id="metricBoost">
        <source>Boost</source>
        <translation>Pressão do turbo</translation>
    </message>
    <message id="metricCurrentLap">
        <source>Current Lap</source>
        <translation>Volta atual</translation>
    </message>
    <message id="metricLastLap">
        <source>Last Lap</source>
        <translation>Última volta</translation>
    </message>
    <message id="metricBestLap">
        <source>Best Lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message id="metricTheoreticalBest">
        <source>Theoretical Best</source>
        <translation>Melhor teórica</translation>
    </message>
    <message id="metricDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="metricSector1">
        <source>Sector 1</source>
        <translation>Setor 1</translation>
    </message>
    <message id="metricSector2">
        <source>Sector 2</source>
        <translation>Setor 2</translation>
    </message>
    <message id="metricSector3">
        <source>Sector 3</source>
        <translation>Setor 3</translation>
    </message>
    <message id="metricPosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="metricLapNumber">
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message id="metricRaceTime">
        <source>Race Time</source>
        <translation>Tempo de corrida</translation>
    </message>
    <message id="metricDistance">
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message id="metricLapProgress">
        <source>Lap Progress</source>
        <translation>Progresso da volta</translation>
    </message>
    <message id="metricFuelLevel">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="metricFuelPercent">
        <source>Fuel %</source>
        <translation>Combustível %</translation>
    </message>
    <message id="metricFuelPerLap">
        <source>Fuel/Lap</source>
        <translation>Combustível/volta</translation>
    </message>
    <message id="metricFuelLapsRemaining">
        <source>Fuel Laps</source>
        <translation>Voltas de combustível</translation>
    </message>
    <message id="metricThrottle">
        <source>Throttle</source>
        <translation>Acelerador</translation>
    </message>
    <message id="metricBrake">
        <source>Brake</source>
        <translation>Freio</translation>
    </message>
    <message id="metricClutch">
        <source>Clutch</source>
        <translation>Embreagem</translation>
    </message>
    <message id="metricHandbrake">
        <source>Handbrake</source>
        <translation>Freio de mão</translation>
    </message>
    <message id="metricSteering">
        <source>Steering</source>
        <translation>Direção</translation>
    </message>
    <message id="metricTireTempFL">
        <source>Tire Temp FL</source>
        <translation>Temp. pneu DE</translation>
    </message>
    <message id="metricTireTempFR">
        <source>Tire Temp FR</source>
        <translation>Temp. pneu DD</translation>
    </message>
    <message id="metricTireTempRL">
        <source>Tire Temp RL</source>
        <translation>Temp. pneu TE</translation>
    </message>
    <message id="metricTireTempRR">
        <source>Tire Temp RR</source>
        <translation>Temp. pneu TD</translation>
    </message>
    <message id="metricTireTempFront">
        <source>Tire Temp Front</source>
        <translation>Temp. pneus diant.</translation>
    </message>
    <message id="metricTireTempRear">
        <source>Tire Temp Rear</source>
        <translation>Temp. pneus tras.</translation>
    </message>
    <message id="metricTireWearFL">
        <source>Tire Wear FL</source>
        <translation>Desgaste DE</translation>
    </message>
    <message id="metricTireWearFR">
        <source>Tire Wear FR</source>
        <translation>Desgaste DD</translation>
    </message>
    <message id="metricTireWearRL">
        <source>Tire Wear RL</source>
        <translation>Desgaste TE</translation>
    </message>
    <message id="metricTireWearRR">
        <source>Tire Wear RR</source>
        <translation>Desgaste TD</translation>
    </message>
    <message id="metricSlipRatioFL">
        <source>Slip Ratio FL</source>
        <translation>Patinagem DE</translation>
    </message>
    <message id="metricSlipRatioFR">
        <source>Slip Ratio FR</source>
        <translation>Patinagem DD</translation>
    </message>
    <message id="metricSlipRatioRL">
        <source>Slip Ratio RL</source>
        <translation>Patinagem TE</translation>
    </message>
    <message id="metricSlipRatioRR">
        <source>Slip Ratio RR</source>
        <translation>Patinagem TD</translation>
    </message>
    <message id="metricSlipAngleFL">
        <source>Slip Angle FL</source>
        <translation>Ângulo de deriva DE</translation>
    </message>
    <message id="metricSlipAngleFR">
        <source>Slip Angle FR</source>
        <translation>Ângulo de deriva DD</translation>
    </message>
    <message id="metricSlipAngleRL">
        <source>Slip Angle RL</source>
        <translation>Ângulo de deriva TE</translation>
    </message>
    <message id="metricSlipAngleRR">
        <source>Slip Angle RR</source>
        <translation>Ângulo de deriva TD</translation>
    </message>
    <message id="metricSuspensionTravelFL">
        <source>Susp Travel FL</source>
        <translation>Curso da susp. DE</translation>
    </message>
    <message id="metricSuspensionTravelFR">
        <source>Susp Travel FR</source>
        <translation>Curso da susp. DD</translation>
    </message>
    <message id="metricSuspensionTravelRL">
        <source>Susp Travel RL</source>
        <translation>Curso da susp. TE</translation>
    </message>
    <message id="metricSuspensionTravelRR">
        <source>Susp Travel RR</source>
        <translation>Curso da susp. TD</translation>
    </message>
    <message id="metricAccelerationX">
        <source>G-Force Lateral</source>
        <translation>Força G lateral</translation>
    </message>
    <message id="metricAccelerationY">
        <source>G-Force Longitudinal</source>
        <translation>Força G longitudinal</translation>
    </message>
    <message id="metricAccelerationZ">
        <source>G-Force Vertical</source>
        <translation>Força G vertical</translation>
    </message>
    <message id="metricYaw">
        <source>Yaw</source>
        <translation>Guinada</translation>
    </message>
    <message id="metricPitch">
        <source>Pitch</source>
        <translation>Arfagem</translation>
    </message>
    <message id="metricRoll">
        <source>Roll</source>
        <translation>Rolagem</translation>
    </message>
    <message id="metricAvgLap">
        <source>Avg Lap</source>
        <translation>Volta média</translation>
    </message>
    <message id="metricStintBest">
        <source>Stint Best</source>
        <translation>Melhor do stint</translation>
    </message>
    <message id="metricBestLapOverall">
        <source>Best Lap Overall</source>
        <translation>Melhor volta geral</translation>
    </message>
    <message id="metricPositionsGained">
        <source>Positions Gained</source>
        <translation>Posições ganhas</translation>
    </message>
    <message id="metricStartPosition">
        <source>Start Position</source>
        <translation>Posição de largada</translation>
    </message>
    <message id="metricRpmIndicator">
        <source>RPM Indicator</source>
        <translation>Indicador de RPM</translation>
    </message>
    <message id="metricStrategy">
        <source>Strategy</source>
        <translation>Estratégia</translation>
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
        <translation>Escolha o tipo de sessão</translation>
    </message>
    <message id="selectSessionTypeRace">
        <source>Race</source>
        <translation>Corrida</translation>
    </message>
    <message id="selectSessionTypeQualy">
        <source>Qualifying</source>
        <translation>Classificação</translation>
    </message>
    <message id="selectSessionTypeSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="selectSessionTypePractice">
        <source>Practice</source>
        <translation>Treino</translation>
    </message>
    <message id="selectSessionTypeTimeTrial">
        <source>Time Trial</source>
        <translation>Contra o relógio</translation>
    </message>
    <message id="selectSessionTypeAiRace">
        <source>AI Race</source>
        <translation>Corrida IA</translation>
    </message>
    <message id="sessionsMenuTitle">
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingTitle">
        <source>Session is recording</source>
        <translation>Sessão em gravação</translation>
    </message>
    <message id="sessionsMenuDeleteRecordingMessage">
        <source>The session being recorded cannot be deleted. Stop the recording first.</source>
        <translation>Não é possível eliminar a sessão que está a ser gravada. Para primeiro a gravação.</translation>
    </message>
    <message id="sessionsMenuNoRaces">
        <source>No sessions yet</source>
        <translation>Nenhuma sessão ainda</translation>
    </message>
    <message id="sessionsMenuNoRacesSubtitle">
        <source>Record a session and it will appear here</source>
        <translation>Grave uma sessão e ela aparecerá aqui</translation>
    </message>
    <message id="sessionsMenuSearch">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="sessionsMenuDeleteTitle">
        <source>Delete this session?</source>
        <translation>Excluir esta sessão?</translation>
    </message>
    <message id="sessionsMenuCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="sessionsMenuDelete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="editSessionNoteTitle">
        <source>Session Notes</source>
        <translation>Notas da sessão</translation>
    </message>
    <message id="editSessionNotePlaceholder">
        <source>Write your notes about this session...</source>
        <translation>Escreva suas notas sobre esta sessão...</translation>
    </message>
    <message id="editSessionNoteSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="editSessionNoteClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="editSessionNoteClearCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="editSessionNoteClearConfirm">
        <source>Clear notes</source>
        <translation>Limpar notas</translation>
    </message>
    <message id="selectSessionTypeTitleEditing">
        <source>Change session type</source>
        <translation>Mudar o tipo de sessão</translation>
    </message>
    <message id="chooseFiltersTitle">
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message id="pickDateFilterTitle">
        <source>Date range</source>
        <translation>Período</translation>
    </message>
    <message id="pickDateFilterall">
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message id="pickDateFilterlast7days">
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message id="pickDateFilternull">
        <source>Last 90 days</source>
        <translation>Últimos 90 dias</translation>
    </message>
    <message id="pickDateFilterlast30days">
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message id="pickDateFilterlast90days">
        <source>Last 90 days</source>
        <translation>Últimos 90 dias</translation>
    </message>
    <message id="pickDateFilterlast180days">
        <source>Last 180 days</source>
        <translation>Últimos 180 dias</translation>
    </message>
    <message id="pickDateFilterlast365days">
        <source>Last 365 days</source>
        <translation>Últimos 365 dias</translation>
    </message>
    <message id="chooseTracksFilterTitle">
        <source>Select tracks</source>
        <translation>Escolha os circuitos</translation>
    </message>
    <message id="chooseGameFilterTitle">
        <source>Select games</source>
        <translation>Escolha os jogos</translation>
    </message>
    <message id="ChooseClassFilterTitle">
        <source>Select classes</source>
        <translation>Escolha as classes</translation>
    </message>
    <message id="ChooseClassFilterClass">
        <source>Class @type</source>
        <translation>Classe @type</translation>
    </message>
    <message id="selectLapTypeTitle">
        <source>Select lap type</source>
        <translation>Escolha o tipo de volta</translation>
    </message>
    <message id="selectLapTypeNone">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="sessionFiltersTagsTitle">
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="sessionFiltersTagsSelected">
        <source>1 Tag</source>
        <translation>1 etiqueta</translation>
    </message>
    <message id="sessionFiltersTagsSelectedPlural">
        <source>@qty Tags</source>
        <translation>@qty etiquetas</translation>
    </message>
    <message id="sessionFiltersTracksTitle">
        <source>Tracks</source>
        <translation>Circuitos</translation>
    </message>
    <message id="sessionFiltersTracksSelected">
        <source>1 Track</source>
        <translation>1 circuito</translation>
    </message>
    <message id="sessionFiltersTracksSelectedPlural">
        <source>@qty Tracks</source>
        <translation>@qty circuitos</translation>
    </message>
    <message id="sessionFiltersGamesTitle">
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message id="sessionFiltersGamesSelected">
        <source>1 Game</source>
        <translation>1 jogo</translation>
    </message>
    <message id="sessionFiltersGamesSelectedPlural">
        <source>@qty Games</source>
        <translation>@qty jogos</translation>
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
        <translation>Divisão</translation>
    </message>
    <message id="sessionFiltersDivisionSelected">
        <source>1 Division</source>
        <translation>1 divisão</translation>
    </message>
    <message id="sessionFiltersDivisionSelectedPlural">
        <source>@qty Divisions</source>
        <translation>@qty divisões</translation>
    </message>
    <message id="ChooseDivisionFilterTitle">
        <source>Select divisions</source>
        <translation>Escolha as divisões</translation>
    </message>
    <message id="mergeSessionsFeature">
        <source>Merge sessions</source>
        <translation>Juntar sessões</translation>
    </message>
    <message id="mergeSessionsTitle">
        <source>Merge Sessions</source>
        <translation>Juntar sessões</translation>
    </message>
    <message id="mergeSessionsDescription">
        <source>Whe you merge, all the laps in @session2 will move to @session1, and @session2 will be deleted</source>
        <translation>Ao juntar, todas as voltas de @session2 passarão para @session1, e @session2 será excluída</translation>
    </message>
    <message id="mergeSessionsButton">
        <source>Merge</source>
        <translation>Juntar</translation>
    </message>
    <message id="mergeSessionsBack">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="splitSessionsFeature">
        <source>Split session</source>
        <translation>Dividir sessão</translation>
    </message>
    <message id="splitSessionsInstructions">
        <source>Choose the range of laps that will move to a new session</source>
        <translation>Escolha o intervalo de voltas que irá para uma nova sessão</translation>
    </message>
    <message id="splitSessionsRangeLabel">
        <source>Laps @start-@end (@count laps)</source>
        <translation>Voltas @start-@end (@count voltas)</translation>
    </message>
    <message id="splitSessionsConfirm">
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message id="splitSessionsErrorTitle">
        <source>Cannot split the session</source>
        <translation>Não é possível dividir a sessão</translation>
    </message>
    <message id="splitSessionsErrorRange">
        <source>Choose a range that leaves at least one lap in each session</source>
        <translation>Escolha um intervalo que deixe pelo menos uma volta em cada sessão</translation>
    </message>
    <message id="splitSessionsErrorRecording">
        <source>The session being recorded cannot be split. Stop the recording first.</source>
        <translation>A sessão que está sendo gravada não pode ser dividida. Pare a gravação primeiro.</translation>
    </message>
    <message id="mergeSessionsErrorTitle">
        <source>Cannot merge</source>
        <translation>Não é possível mesclar</translation>
    </message>
    <message id="mergeSessionsErrorRecording">
        <source>The session being recorded cannot be merged. Stop the recording first.</source>
        <translation>A sessão que está sendo gravada não pode ser mesclada. Pare a gravação primeiro.</translation>
    </message>
    <message id="mergeSessionsErrorUnavailable">
        <source>The sessions cannot be changed right now. Try again in a moment.</source>
        <translation>As sessões não podem ser alteradas agora. Tente novamente em instantes.</translation>
    </message>
    <message id="mergeSessionsErrorSameSession">
        <source>A session cannot be merged with itself.</source>
        <translation>Uma sessão não pode ser mesclada com ela mesma.</translation>
    </message>
    <message id="mergeSessionsErrorRestricted">
        <source>Sessions shared by another user cannot be merged.</source>
        <translation>Sessões compartilhadas por outro usuário não podem ser mescladas.</translation>
    </message>
    <message id="mergeSessionsErrorOtherGame">
        <source>Only sessions of the same game can be merged.</source>
        <translation>Só é possível mesclar sessões do mesmo jogo.</translation>
    </message>
    <message id="mergeSessionsErrorNoLaps">
        <source>This session has no laps to continue from.</source>
        <translation>Esta sessão não tem voltas para continuar.</translation>
    </message>
    <message id="updateSessionPositionsTitle">
        <source>Update Positions</source>
        <translation>Atualizar posições</translation>
    </message>
    <message id="updateSessionPositionsStart">
        <source>Start position</source>
        <translation>Posição de largada</translation>
    </message>
    <message id="updateSessionPositionsFinished">
        <source>Finishing position</source>
        <translation>Posição de chegada</translation>
    </message>
    <message id="updateSessionPositionsSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="selectTrackTitle">
        <source>Select a track</source>
        <translation>Escolha um circuito</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterTitle">
        <source>No sessions found</source>
        <translation>Nenhuma sessão encontrada</translation>
    </message>
    <message id="sessionsMenuNoSessionsFilterMsg">
        <source>No sessions saved in the last @days days</source>
        <translation>Nenhuma sessão salva nos últimos @days dias</translation>
    </message>
    <message id="selectAutoStopRecordingTimeTitle">
        <source>Select an option</source>
        <translation>Escolha uma opção</translation>
    </message>
    <message id="sessionsMenuDeleteTooltip">
        <source>Delete sessions</source>
        <translation>Excluir sessões</translation>
    </message>
    <message id="sessionsMenuSessionsDeleted">
        <source>Sessions deleted</source>
        <translation>Sessões excluídas</translation>
    </message>
    <message id="sessionsMenuSessionsDeletedSub">
        <source>@count sessions successfully deleted</source>
        <translation>@count sessões excluídas com sucesso</translation>
    </message>
    <message id="menuImportHxb">
        <source>Import HXB</source>
        <translation>Importar HXB</translation>
    </message>
    <message id="menuExportHxb">
        <source>Export HXB</source>
        <translation>Exportar HXB</translation>
    </message>
    <message id="menuExportLap">
        <source>Export Lap</source>
        <translation>Exportar volta</translation>
    </message>
    <message id="menuExportExcel">
        <source>Export to Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message id="sessionFilterPmrCars">
        <source>PMR Cars</source>
        <translation>Carros PMR</translation>
    </message>
    <message id="sessionFilterPmrCarsCount">
        <source>PMR Cars (@count)</source>
        <translation>Carros PMR (@count)</translation>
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
        <translation>Escolha os carros PMR</translation>
    </message>
    <message id="choosePmrClassesTitle">
        <source>Select PMR classes</source>
        <translation>Escolha as classes PMR</translation>
    </message>
    <message id="csvExportSelectFolderDialog">
        <source>Select folder to export Excel</source>
        <translation>Escolha a pasta para exportar para Excel</translation>
    </message>
    <message id="csvExportUnableGenerateXlsx">
        <source>Unable to generate XLSX file</source>
        <translation>Não foi possível gerar o arquivo XLSX</translation>
    </message>
    <message id="csvExportFailed">
        <source>Failed to export: @error</source>
        <translation>Falha ao exportar: @error</translation>
    </message>
    <message id="hxbExportSelectFolderDialog">
        <source>Select folder to export HXB</source>
        <translation>Escolha a pasta para exportar HXB</translation>
    </message>
</context>
<context>
    <name>Session insights</name>
    <message id="sessionInsightsTitle">
        <source>Session Analysis</source>
        <translation>Análise da sessão</translation>
    </message>
    <message id="sessionInsightsScreenshotFailed">
        <source>The picture could not be saved</source>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
    <message id="sessionInsightsRacePace">
        <source>Race Pace</source>
        <translation>Ritmo de corrida</translation>
    </message>
    <message id="sessionInsightsLeftTitle">
        <source>Lap Time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="sessionInsightsBottomTitle">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="sessionInsightsPosition">
        <source>Final Position</source>
        <translation>Posição final</translation>
    </message>
    <message id="sessionInsightsPositionSubtitle">
        <source>Final race position</source>
        <translation>Posição final na corrida</translation>
    </message>
    <message id="sessionInsightsLaps">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="sessionInsightsLapsSubtitle">
        <source>Race laps</source>
        <translation>Voltas da corrida</translation>
    </message>
    <message id="sessionInsightsAverageLap">
        <source>Average Lap</source>
        <translation>Volta média</translation>
    </message>
    <message id="sessionInsightsAverageSpeed">
        <source>Average speed</source>
        <translation>Velocidade média</translation>
    </message>
    <message id="sessionInsightsBestLap">
        <source>Best Lap</source>
        <translation>Melhor volta</translation>
    </message>
    <message id="sessionInsightsWorstLap">
        <source>Worst Lap</source>
        <translation>Pior volta</translation>
    </message>
    <message id="sessionInsightsBestTheoreticalLap">
        <source>Best theoretical lap</source>
        <translation>Melhor volta teórica</translation>
    </message>
    <message id="sessionInsightsBestSectors">
        <source>Best sectors</source>
        <translation>Melhores setores</translation>
    </message>
    <message id="sessionInsightsFuel">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="sessionInsightsFuelSubtitle">
        <source>Average fuel consumption per lap</source>
        <translation>Consumo médio de combustível por volta</translation>
    </message>
    <message id="sessionInsightsBrake">
        <source>Brake</source>
        <translation>Freio</translation>
    </message>
    <message id="sessionInsightsBrakeSubtitle">
        <source>Percentage of the race using the brake</source>
        <translation>Porcentagem da corrida freando</translation>
    </message>
    <message id="sessionInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Acelerador a fundo</translation>
    </message>
    <message id="sessionInsightsThrottleSubtitle">
        <source>Percentage of
the race</source>
        <translation>Porcentagem
da corrida</translation>
    </message>
    <message id="sessionInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Desgaste dos pneus</translation>
    </message>
    <message id="sessionInsightsTireWearSub">
        <source>Average tire wear per lap</source>
        <translation>Desgaste médio dos pneus por volta</translation>
    </message>
    <message id="sessionInsightsDistance">
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message id="sessionInsightsDistanceSubtitle">
        <source>Distance traveled in this race</source>
        <translation>Distância percorrida nesta corrida</translation>
    </message>
    <message id="sessionInsightsTableLap">
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message id="sessionInsightsTableLapTime">
        <source>Lap Time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="sessionInsightsTableSector1">
        <source>Sector 1</source>
        <translation>Setor 1</translation>
    </message>
    <message id="sessionInsightsTableSector2">
        <source>Sector 2</source>
        <translation>Setor 2</translation>
    </message>
    <message id="sessionInsightsTableSector3">
        <source>Sector 3</source>
        <translation>Setor 3</translation>
    </message>
    <message id="sessionInsightsTablePosition">
        <source>Race Position</source>
        <translation>Posição na corrida</translation>
    </message>
    <message id="sessionInsightsPositionsHistory">
        <source>Race Positions</source>
        <translation>Posições na corrida</translation>
    </message>
    <message id="sessionInsightsPeakRPM">
        <source>Peak Engine RPM</source>
        <translation>RPM de potência máxima</translation>
    </message>
    <message id="sessionInsightsPeakRPMSub">
        <source>RPM where the engine hits peak horsepower</source>
        <translation>RPM em que o motor atinge a potência máxima</translation>
    </message>
    <message id="sessionInsightsShiftRPM">
        <source>Avg Shift RPM</source>
        <translation>RPM média de troca</translation>
    </message>
    <message id="sessionInsightsShiftRPMSub">
        <source>Average RPM when shifting gears</source>
        <translation>RPM média ao trocar de marcha</translation>
    </message>
    <message id="sessionInsightsTuningRecommendations">
        <source>Tuning Recommendations</source>
        <translation>Recomendações de acerto</translation>
    </message>
    <message id="SessionInsightsPositionsGraphStart">
        <source>Start</source>
        <translation>Largada</translation>
    </message>
    <message id="sessionInsightsDuration">
        <source>Session Duration</source>
        <translation>Duração da sessão</translation>
    </message>
    <message id="sessionInsightsTrackTimeLoss">
        <source>Track time loss</source>
        <translation>Tempo perdido no box</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSec">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="sessionInsightsTrackTimeLossSub">
        <source>Estimated track time loss with the pit stop</source>
        <translation>Tempo estimado perdido com o pit stop</translation>
    </message>
</context>
<context>
    <name>Laps list and lap menu</name>
    <message id="lapsSubMenuTitle">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="lapsSubMenuRename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="lapsSubMenuCategory">
        <source>Lap type</source>
        <translation>Tipo de volta</translation>
    </message>
    <message id="lapsSubMenuNoLapsTitle">
        <source>No laps in this session</source>
        <translation>Nenhuma volta nesta sessão</translation>
    </message>
    <message id="lapsSubMenuNoLapsSubtitle">
        <source>Completed laps of this session appear here</source>
        <translation>As voltas completas desta sessão aparecem aqui</translation>
    </message>
    <message id="lapsSubMenuDeleteTitle">
        <source>Delete this lap?</source>
        <translation>Excluir esta volta?</translation>
    </message>
    <message id="lapsSubMenuDeleteCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="lapsSubMenuDeleteButton">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="lapsSubMenuLapNumber">
        <source>Lap</source>
        <translation>Volta</translation>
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
        <translation>Adicionar notas da sessão</translation>
    </message>
    <message id="lapsSubMenuEditSessionNotes">
        <source>Edit session notes</source>
        <translation>Editar notas da sessão</translation>
    </message>
    <message id="lapsSubMenuUpdatePositions">
        <source>Update positions</source>
        <translation>Atualizar posições</translation>
    </message>
    <message id="lapsSubMenuAnalyze">
        <source>Analyze Session</source>
        <translation>Analisar sessão</translation>
    </message>
</context>
<context>
    <name>Lap insights</name>
    <message id="lapInsightsTitle">
        <source>Lap @lap</source>
        <translation>Volta @lap</translation>
    </message>
    <message id="lapInsightsTelemetryTitle">
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message id="lapInsightsAccel">
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message id="lapInsightsSteering">
        <source>Steering</source>
        <translation>Direção</translation>
    </message>
    <message id="lapInsightsGrip">
        <source>Grip</source>
        <translation>Aderência</translation>
    </message>
    <message id="lapInsightsLapTime">
        <source>Lap Time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="lapInsightsChipBest">
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message id="lapInsightsChipGap">
        <source>Gap</source>
        <translation>Diferença</translation>
    </message>
    <message id="lapInsightsSectorTimes">
        <source>Sector times</source>
        <translation>Tempos dos setores</translation>
    </message>
    <message id="lapInsightsViewCarSetup">
        <source>View car setup</source>
        <translation>Ver acerto do carro</translation>
    </message>
    <message id="lapInsightsAnalyzeLap">
        <source>Analyze lap (Dyno)</source>
        <translation>Analisar volta (dinamômetro)</translation>
    </message>
    <message id="lapInsightsLateralG">
        <source>Lateral g chart</source>
        <translation>Gráfico de G lateral</translation>
    </message>
    <message id="lapInsightsAvgGrip">
        <source>Avg Grip</source>
        <translation>Aderência média</translation>
    </message>
    <message id="lapInsightsAvgGripSub">
        <source>Average grip of the tires on this lap</source>
        <translation>Aderência média dos pneus nesta volta</translation>
    </message>
    <message id="lapInsightsGears">
        <source>Gear changes</source>
        <translation>Trocas de marcha</translation>
    </message>
    <message id="lapInsightsGearsSub">
        <source>Gear changes on this lap</source>
        <translation>Trocas de marcha nesta volta</translation>
    </message>
    <message id="lapInsightsPosition">
        <source>Race Position</source>
        <translation>Posição na corrida</translation>
    </message>
    <message id="lapInsightsPositionSubtitle">
        <source>Position at the end of
this lap</source>
        <translation>Posição ao fim
desta volta</translation>
    </message>
    <message id="lapInsightsAverageSpeed">
        <source>Average Speed</source>
        <translation>Velocidade média</translation>
    </message>
    <message id="lapInsightsBrake">
        <source>Brake</source>
        <translation>Freio</translation>
    </message>
    <message id="lapInsightsBrakeSubtitle">
        <source>Percentage of the lap using the brake</source>
        <translation>Porcentagem da volta freando</translation>
    </message>
    <message id="lapInsightsThrottle">
        <source>Full Throttle</source>
        <translation>Acelerador a fundo</translation>
    </message>
    <message id="lapInsightsThrottleSubtitle">
        <source>Percentage of
the lap</source>
        <translation>Porcentagem
da volta</translation>
    </message>
    <message id="lapInsightsSessionBest">
        <source>Session Best</source>
        <translation>Melhor da sessão</translation>
    </message>
    <message id="lapInsightsGapToBest">
        <source>Gap to Best</source>
        <translation>Diferença para a melhor</translation>
    </message>
    <message id="lapInsightsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message id="lapInsightsSpeedTrapSubtitle">
        <source>Top speed reached on this lap</source>
        <translation>Velocidade máxima atingida nesta volta</translation>
    </message>
    <message id="lapInsightsCornering">
        <source>Cornering</source>
        <translation>Em curva</translation>
    </message>
    <message id="lapInsightsCorneringSubtitle">
        <source>Percentage of the lap spent cornering</source>
        <translation>Porcentagem da volta em curva</translation>
    </message>
    <message id="lapInsightsFuel">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="lapInsightsFuelSubtitle">
        <source>Total consumption in this lap</source>
        <translation>Consumo total nesta volta</translation>
    </message>
    <message id="lapInsightsTireWear">
        <source>Tire Wear</source>
        <translation>Desgaste dos pneus</translation>
    </message>
    <message id="lapInsightsNewTire">
        <source>New Tire</source>
        <translation>Pneu novo</translation>
    </message>
    <message id="lapInsightsTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Temp. média dos pneus</translation>
    </message>
    <message id="lapInsightsF1Ers">
        <source>ERS Management</source>
        <translation>Gestão do ERS</translation>
    </message>
    <message id="lapInsightsF1ErsStore">
        <source>Store</source>
        <translation>Bateria</translation>
    </message>
    <message id="lapInsightsF1ErsDeployed">
        <source>Deployed this lap</source>
        <translation>Usado nesta volta</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUK">
        <source>Harvested (MGU-K)</source>
        <translation>Recuperado (MGU-K)</translation>
    </message>
    <message id="lapInsightsF1ErsHarvestMGUH">
        <source>Harvested (MGU-H)</source>
        <translation>Recuperado (MGU-H)</translation>
    </message>
    <message id="lapInsightsF1ErsDeployMode">
        <source>Deploy mode</source>
        <translation>Modo de uso</translation>
    </message>
    <message id="lapInsightsF1TyreCompound">
        <source>Tyre Compound</source>
        <translation>Composto</translation>
    </message>
    <message id="lapInsightsF1TyreActual">
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message id="lapInsightsF1TyreVisual">
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message id="lapInsightsF1TyreAge">
        <source>Age</source>
        <translation>Idade</translation>
    </message>
    <message id="lapInsightsF1TyreAgeSingle">
        <source>lap</source>
        <translation>volta</translation>
    </message>
    <message id="lapInsightsF1TyreAgePlural">
        <source>laps</source>
        <translation>voltas</translation>
    </message>
    <message id="lapInsightsF1Temps">
        <source>Temperatures</source>
        <translation>Temperaturas</translation>
    </message>
    <message id="lapInsightsF1TempsTyreFront">
        <source>Front tyres</source>
        <translation>Pneus dianteiros</translation>
    </message>
    <message id="lapInsightsF1TempsTyreRear">
        <source>Rear tyres</source>
        <translation>Pneus traseiros</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeFront">
        <source>Front brakes</source>
        <translation>Freios dianteiros</translation>
    </message>
    <message id="lapInsightsF1TempsBrakeRear">
        <source>Rear brakes</source>
        <translation>Freios traseiros</translation>
    </message>
    <message id="lapInsightsF1TempsBrakePeak">
        <source>Peak brake temp</source>
        <translation>Temp. máx. dos freios</translation>
    </message>
    <message id="lapInsightsF1BrakeTempTitle">
        <source>Brake Temp</source>
        <translation>Temp. dos freios</translation>
    </message>
    <message id="lapInsightsF1Engine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="lapInsightsAvgEngineTemp">
        <source>Avg engine temp</source>
        <translation>Temp. média do motor</translation>
    </message>
    <message id="lapInsightsF1EngineAvgTemp">
        <source>Avg temp</source>
        <translation>Temp. média</translation>
    </message>
    <message id="lapInsightsF1EnginePeakTemp">
        <source>Peak temp</source>
        <translation>Temp. máx.</translation>
    </message>
    <message id="lapInsightsF1EnginePowerIce">
        <source>ICE power</source>
        <translation>Potência do motor a combustão</translation>
    </message>
    <message id="lapInsightsF1EnginePowerMguk">
        <source>MGU-K power</source>
        <translation>Potência do MGU-K</translation>
    </message>
    <message id="lapInsightsF1GForce">
        <source>G-Forces</source>
        <translation>Forças G</translation>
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
        <translation>Média</translation>
    </message>
    <message id="lapInsightsF1GForcePeak">
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message id="lapInsightsAvgTirePressure">
        <source>Avg Tire Pressure</source>
        <translation>Pressão média dos pneus</translation>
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
        <translation>Ar @temp</translation>
    </message>
    <message id="lapInsightsF1WeatherClear">
        <source>Clear</source>
        <translation>Céu limpo</translation>
    </message>
    <message id="lapInsightsF1WeatherLightCloud">
        <source>Light Cloud</source>
        <translation>Poucas nuvens</translation>
    </message>
    <message id="lapInsightsF1WeatherOvercast">
        <source>Overcast</source>
        <translation>Nublado</translation>
    </message>
    <message id="lapInsightsF1WeatherLightRain">
        <source>Light Rain</source>
        <translation>Chuva fraca</translation>
    </message>
    <message id="lapInsightsF1WeatherHeavyRain">
        <source>Heavy Rain</source>
        <translation>Chuva forte</translation>
    </message>
    <message id="lapInsightsF1WeatherStorm">
        <source>Storm</source>
        <translation>Tempestade</translation>
    </message>
    <message id="lapInsightsF1WeatherCode">
        <source>Weather @code</source>
        <translation>Clima @code</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDry">
        <source>Dry</source>
        <translation>Seca</translation>
    </message>
    <message id="lapInsightsF1TrackConditionDamp">
        <source>Damp</source>
        <translation>Úmida</translation>
    </message>
    <message id="lapInsightsF1TrackConditionWet">
        <source>Wet</source>
        <translation>Molhada</translation>
    </message>
    <message id="lapInsightsF1TrackConditionUnknown">
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message id="lapInsightsF1ErsMode0">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="lapInsightsF1ErsMode1">
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message id="lapInsightsF1ErsMode2">
        <source>Hotlap</source>
        <translation>Volta rápida</translation>
    </message>
    <message id="lapInsightsF1ErsMode3">
        <source>Overtake</source>
        <translation>Ultrapassagem</translation>
    </message>
    <message id="lapInsightsF1CompoundSoft">
        <source>Soft</source>
        <translation>Macio</translation>
    </message>
    <message id="lapInsightsF1CompoundMedium">
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message id="lapInsightsF1CompoundHard">
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message id="lapInsightsF1CompoundIntermediate">
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message id="lapInsightsF1CompoundWet">
        <source>Wet</source>
        <translation>Chuva</translation>
    </message>
    <message id="lapInsightsF1CompoundSuperSoft">
        <source>Super Soft</source>
        <translation>Supermacio</translation>
    </message>
    <message id="lapInsightsSuspensionTravel">
        <source>Suspension travel</source>
        <translation>Curso da suspensão</translation>
    </message>
    <message id="lapInsightsSusTravelInfo">
        <source>0 = Max stretch  1 = Max compression</source>
        <translation>0 = extensão máx.  1 = compressão máx.</translation>
    </message>
    <message id="lapInsightsFLSusTravel">
        <source>Front Left Suspension Travel</source>
        <translation>Curso da suspensão dianteira esquerda</translation>
    </message>
    <message id="lapInsightsFRSusTravel">
        <source>Front Right Suspension Travel</source>
        <translation>Curso da suspensão dianteira direita</translation>
    </message>
    <message id="lapInsightsRLSusTravel">
        <source>Rear Left Suspension Travel</source>
        <translation>Curso da suspensão traseira esquerda</translation>
    </message>
    <message id="lapInsightsRRSusTravel">
        <source>Rear Right Suspension Travel</source>
        <translation>Curso da suspensão traseira direita</translation>
    </message>
    <message id="lapInsightsFLTireTemp">
        <source>Front Left Tire Temp</source>
        <translation>Temp. do pneu dianteiro esquerdo</translation>
    </message>
    <message id="lapInsightsFRTireTemp">
        <source>Front Right Tire Temp</source>
        <translation>Temp. do pneu dianteiro direito</translation>
    </message>
    <message id="lapInsightsRLTireTemp">
        <source>Rear Left Tire Temp</source>
        <translation>Temp. do pneu traseiro esquerdo</translation>
    </message>
    <message id="lapInsightsRRTireTemp">
        <source>Rear Right Tire Temp</source>
        <translation>Temp. do pneu traseiro direito</translation>
    </message>
    <message id="lapInsightsFLTireWear">
        <source>Front Left Tire Wear</source>
        <translation>Desgaste do pneu dianteiro esquerdo</translation>
    </message>
    <message id="lapInsightsFRTireWear">
        <source>Front Right Tire Wear</source>
        <translation>Desgaste do pneu dianteiro direito</translation>
    </message>
    <message id="lapInsightsRLTireWear">
        <source>Rear Left Tire Wear</source>
        <translation>Desgaste do pneu traseiro esquerdo</translation>
    </message>
    <message id="lapInsightsRRTireWear">
        <source>Rear Right Tire Wear</source>
        <translation>Desgaste do pneu traseiro direito</translation>
    </message>
    <message id="lapInsightsTireTempSummary">
        <source>Tire Temperature</source>
        <translation>Temperatura dos pneus</translation>
    </message>
    <message id="lapInsightsTireWearSummary">
        <source>Tire Wear</source>
        <translation>Desgaste dos pneus</translation>
    </message>
    <message id="lapInsightsFrontMin">
        <source>Front Min</source>
        <translation>Diant. mín.</translation>
    </message>
    <message id="lapInsightsFrontMax">
        <source>Front Max</source>
        <translation>Diant. máx.</translation>
    </message>
    <message id="lapInsightsRearMin">
        <source>Rear Min</source>
        <translation>Tras. mín.</translation>
    </message>
    <message id="lapInsightsRearMax">
        <source>Rear Max</source>
        <translation>Tras. máx.</translation>
    </message>
    <message id="lapInsightsTrack">
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message id="lapInsightsFrontGrip">
        <source>Front Grip</source>
        <translation>Aderência dianteira</translation>
    </message>
    <message id="lapInsightsRearGrip">
        <source>Rear Grip</source>
        <translation>Aderência traseira</translation>
    </message>
    <message id="lapInsightsLongitudinalGrip">
        <source>Longitudinal Grip</source>
        <translation>Aderência longitudinal</translation>
    </message>
    <message id="lapInsightsCompareLap">
        <source>Compare lap</source>
        <translation>Comparar volta</translation>
    </message>
    <message id="lapInsightsCompareLapSub">
        <source>Compare with another lap of this session</source>
        <translation>Comparar com outra volta desta sessão</translation>
    </message>
    <message id="lapInsightsCompareAnotherSession">
        <source>Compare with another session</source>
        <translation>Comparar com outra sessão</translation>
    </message>
    <message id="lapInsightsCompareAnotherSessionSub">
        <source>Compare this lap with a lap from another session</source>
        <translation>Compare esta volta com uma volta de outra sessão</translation>
    </message>
    <message id="lapInsightsPaceLap">
        <source>Formation Lap</source>
        <translation>Volta de apresentação</translation>
    </message>
    <message id="lapInsightsCautionLap">
        <source>Yellow Flag</source>
        <translation>Bandeira amarela</translation>
    </message>
    <message id="lapInsightsDirtyLap">
        <source>Dirty Lap</source>
        <translation>Volta inválida</translation>
    </message>
    <message id="lapInsightsWreckLap">
        <source>Wreck Lap</source>
        <translation>Volta com acidente</translation>
    </message>
    <message id="lapInsightsRedFlag">
        <source>Red Flag</source>
        <translation>Bandeira vermelha</translation>
    </message>
    <message id="lapInsightsGreenFlag">
        <source>Green Flag</source>
        <translation>Bandeira verde</translation>
    </message>
    <message id="lapInsightsPitstop">
        <source>Pitstop</source>
        <translation>Pit stop</translation>
    </message>
    <message id="lapInsightsOutlap">
        <source>Outlap</source>
        <translation>Volta de saída</translation>
    </message>
    <message id="lapInsightsTagLap">
        <source>Tag Lap</source>
        <translation>Etiquetar volta</translation>
    </message>
    <message id="lapInsightsEditTag">
        <source>Edit Tag</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message id="lapInsightsSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="lapInsightsTelemetryUnavailable">
        <source>Telemetry unavailable for this lap</source>
        <translation>Telemetria indisponível para esta volta</translation>
    </message>
    <message id="lapInsightsSteeringTitle">
        <source>Steering/Grip</source>
        <translation>Direção/aderência</translation>
    </message>
    <message id="lapInsightsGripToolTip">
        <source>@grip% Grip</source>
        <translation>@grip% de aderência</translation>
    </message>
    <message id="lapInsightsGearGraphTitle">
        <source>Gear / RPM</source>
        <translation>Marcha / RPM</translation>
    </message>
    <message id="lapInsightsGearGraphGear">
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message id="lapInsightsGearGraphRPM">
        <source>RPM x 1000</source>
        <translation>RPM x 1000</translation>
    </message>
    <message id="lapInsightsMaxFrontTemp">
        <source>Max front temp</source>
        <translation>Temp. diant. máx.</translation>
    </message>
    <message id="lapInsightsMinFrontTemp">
        <source>Min front temp</source>
        <translation>Temp. diant. mín.</translation>
    </message>
    <message id="lapInsightsMaxRearTemp">
        <source>Max rear temp</source>
        <translation>Temp. tras. máx.</translation>
    </message>
    <message id="lapInsightsMinRearTemp">
        <source>Min rear temp</source>
        <translation>Temp. tras. mín.</translation>
    </message>
    <message id="lapInsightsShareToCommunity">
        <source>Share to Community</source>
        <translation>Compartilhar com a comunidade</translation>
    </message>
    <message id="lapInsightsCompareWithCommunity">
        <source>Compare with Community</source>
        <translation>Comparar com a comunidade</translation>
    </message>
    <message id="lapInsightsShareSuccess">
        <source>Lap shared to community!</source>
        <translation>Volta compartilhada com a comunidade!</translation>
    </message>
    <message id="lapInsightsShareError">
        <source>Failed to upload lap: @error</source>
        <translation>Falha ao enviar a volta: @error</translation>
    </message>
    <message id="lapInsightsDeleteFailed">
        <source>The lap could not be deleted.</source>
        <translation>Não foi possível excluir a volta.</translation>
    </message>
</context>
<context>
    <name>Lap comparison</name>
    <message id="compareLapsTitle">
        <source>Lap Comparison</source>
        <translation>Comparação de voltas</translation>
    </message>
    <message id="compareLapsTelemetryAlignment">
        <source>Telemetry alignment</source>
        <translation>Alinhamento da telemetria</translation>
    </message>
    <message id="compareLapsTrackPositionDistance">
        <source>Track position (distance)</source>
        <translation>Posição na pista (distância)</translation>
    </message>
    <message id="compareLapsLapTime">
        <source>Lap time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="compareLapsGear">
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message id="compareLapsGap">
        <source>Gap</source>
        <translation>Diferença</translation>
    </message>
    <message id="compareLapsTrack">
        <source>Track</source>
        <translation>Circuito</translation>
    </message>
    <message id="compareLapsLapNumber">
        <source>Lap @lapNumber</source>
        <translation>Volta @lapNumber</translation>
    </message>
    <message id="compareLapsPositions">
        <source>positions</source>
        <translation>posições</translation>
    </message>
    <message id="compareLapsSectorTimes">
        <source>Sector Times</source>
        <translation>Tempos dos setores</translation>
    </message>
    <message id="compareLapsSectorDataNotAvailable">
        <source>Sector data not available</source>
        <translation>Dados de setor indisponíveis</translation>
    </message>
    <message id="compareLapsLapInsights">
        <source>Lap Insights</source>
        <translation>Análise da volta</translation>
    </message>
    <message id="compareLapsGearChanges">
        <source>Gear Changes</source>
        <translation>Trocas de marcha</translation>
    </message>
    <message id="compareLapsRacePosition">
        <source>Race Position</source>
        <translation>Posição na corrida</translation>
    </message>
    <message id="compareLapsAvgSpeed">
        <source>Avg Speed</source>
        <translation>Velocidade média</translation>
    </message>
    <message id="compareLapsSpeedTrap">
        <source>Speed Trap</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message id="compareLapsFuelConsumption">
        <source>Fuel Consumption</source>
        <translation>Consumo de combustível</translation>
    </message>
    <message id="compareLapsAvgGrip">
        <source>Avg Grip</source>
        <translation>Aderência média</translation>
    </message>
    <message id="compareLapsFullThrottle">
        <source>Full Throttle</source>
        <translation>Acelerador a fundo</translation>
    </message>
    <message id="compareLapsBrakeUsage">
        <source>Brake Usage</source>
        <translation>Uso do freio</translation>
    </message>
    <message id="compareLapsCornering">
        <source>Cornering</source>
        <translation>Em curva</translation>
    </message>
    <message id="compareLapsAvgTireWear">
        <source>Avg Tire Wear</source>
        <translation>Desgaste médio</translation>
    </message>
    <message id="compareLapsStartTireWear">
        <source>Start Tire Wear</source>
        <translation>Desgaste inicial</translation>
    </message>
    <message id="compareLapsAvgTireTemp">
        <source>Avg Tire Temp</source>
        <translation>Temp. média dos pneus</translation>
    </message>
    <message id="compareLapsSector">
        <source>SECTOR @number</source>
        <translation>SETOR @number</translation>
    </message>
    <message id="compareLapsDeltaTime">
        <source>Delta Time</source>
        <translation>Tempo delta</translation>
    </message>
    <message id="compareLapsShift">
        <source>shift</source>
        <translation>troca</translation>
    </message>
    <message id="compareLapsShifts">
        <source>shifts</source>
        <translation>trocas</translation>
    </message>
    <message id="compareLapsNoTelemetryData">
        <source>No telemetry data available</source>
        <translation>Sem dados de telemetria</translation>
    </message>
    <message id="compareLapsNoBrakeData">
        <source>No brake data available</source>
        <translation>Sem dados de freio</translation>
    </message>
    <message id="compareLapsNoSpeedData">
        <source>No speed data available</source>
        <translation>Sem dados de velocidade</translation>
    </message>
    <message id="compareLapsNotEnoughSteeringData">
        <source>Not enough steering data</source>
        <translation>Dados de direção insuficientes</translation>
    </message>
    <message id="compareLapsNoSteeringData">
        <source>No steering data available</source>
        <translation>Sem dados de direção</translation>
    </message>
    <message id="compareLapsSectorTooltip">
        <source>Sector @number</source>
        <translation>Setor @number</translation>
    </message>
    <message id="compareLapsNotEnoughGearData">
        <source>Not enough gear data</source>
        <translation>Dados de marcha insuficientes</translation>
    </message>
    <message id="compareLapsNoGearData">
        <source>No gear data available</source>
        <translation>Sem dados de marcha</translation>
    </message>
    <message id="compareLapsGearTooltip">
        <source>Gear @number</source>
        <translation>Marcha @number</translation>
    </message>
    <message id="compareLapsNeedBothLaps">
        <source>Need both laps to calculate delta</source>
        <translation>São necessárias as duas voltas para calcular o delta</translation>
    </message>
    <message id="compareLapsNotEnoughDataPoints">
        <source>Not enough data points</source>
        <translation>Pontos de dados insuficientes</translation>
    </message>
    <message id="compareLapsNoDeltaData">
        <source>No delta data available</source>
        <translation>Sem dados de delta</translation>
    </message>
    <message id="compareLapsDifferentGames">
        <source>These laps are from different games and cannot be compared.</source>
        <translation>Estas voltas são de jogos diferentes e não podem ser comparadas.</translation>
    </message>
</context>
<context>
    <name>Track statistics and user statistics</name>
    <message id="userStatsRaceStarts">
        <source>Race starts</source>
        <translation>Largadas</translation>
    </message>
    <message id="userStatsWins">
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message id="userStatsPodiums">
        <source>Podiums</source>
        <translation>Pódios</translation>
    </message>
    <message id="userStatsPoles">
        <source>Poles</source>
        <translation>Poles</translation>
    </message>
    <message id="userStatsAvgStart">
        <source>Avg start</source>
        <translation>Largada média</translation>
    </message>
    <message id="userStatsAvgFinish">
        <source>Avg finish</source>
        <translation>Chegada média</translation>
    </message>
    <message id="userStatsTotalLaps">
        <source>Total laps</source>
        <translation>Total de voltas</translation>
    </message>
    <message id="userStatsLapsLead">
        <source>Laps led</source>
        <translation>Voltas na liderança</translation>
    </message>
    <message id="userStatsWinRate">
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
    <message id="userStatsPodiumRate">
        <source>Podium rate</source>
        <translation>Taxa de pódios</translation>
    </message>
    <message id="userStatsPoleRate">
        <source>Pole rate</source>
        <translation>Taxa de poles</translation>
    </message>
    <message id="userStatsLapsLeadRate">
        <source>Laps led rate</source>
        <translation>Taxa de voltas na liderança</translation>
    </message>
    <message id="userStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distância percorrida</translation>
    </message>
    <message id="userStatsPositionsGained">
        <source>Positions gained</source>
        <translation>Posições ganhas</translation>
    </message>
    <message id="userStatsFilterForzaClass">
        <source>Forza class</source>
        <translation>Classe do Forza</translation>
    </message>
    <message id="userStatsFilterForzaDivision">
        <source>Forza division</source>
        <translation>Divisão do Forza</translation>
    </message>
    <message id="userStatsFilterF1Formula">
        <source>F1 formula</source>
        <translation>Fórmula da F1</translation>
    </message>
    <message id="userStatsFilterPMRCarClass">
        <source>PMR car class</source>
        <translation>Classe de carro PMR</translation>
    </message>
    <message id="userStatsFilterDateRange">
        <source>Date range</source>
        <translation>Período</translation>
    </message>
    <message id="userStatsFilterDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="userStatsFilterDateAll">
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message id="userStatsFilterDateWeek">
        <source>Last week</source>
        <translation>Última semana</translation>
    </message>
    <message id="userStatsFilterDateMonth">
        <source>Last month</source>
        <translation>Último mês</translation>
    </message>
    <message id="userStatsFilterDate3Months">
        <source>Last 3 months</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message id="userStatsFilterDate6Months">
        <source>Last 6 months</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message id="userStatsFilterDateYear">
        <source>Last year</source>
        <translation>Último ano</translation>
    </message>
    <message id="userStatsFilterClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="userStatsFilterDivision">
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message id="userStatsFilterFormula">
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message id="userStatsFilterCarClass">
        <source>Car class</source>
        <translation>Classe de carro</translation>
    </message>
    <message id="userStatsFilterAll">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="userStatsTitle">
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="userStatsCarsDriven">
        <source>Cars driven</source>
        <translation>Carros pilotados</translation>
    </message>
    <message id="userStatsTracksDriven">
        <source>Tracks driven</source>
        <translation>Circuitos percorridos</translation>
    </message>
    <message id="userStatsLapsDriven">
        <source>Laps driven</source>
        <translation>Voltas percorridas</translation>
    </message>
    <message id="userStatsTimeOnTrack">
        <source>Time on track</source>
        <translation>Tempo na pista</translation>
    </message>
    <message id="userStatsTrackStats">
        <source>Track statistics</source>
        <translation>Estatísticas do circuito</translation>
    </message>
    <message id="userStatsScreenshotFailed">
        <source>The screenshot could not be saved</source>
        <translation>Não foi possível guardar a captura de ecrã</translation>
    </message>
    <message id="trackStatsTitle">
        <source>Track Statistics</source>
        <translation>Estatísticas do circuito</translation>
    </message>
    <message id="trackStatsTrackLength">
        <source>Track length</source>
        <translation>Extensão do circuito</translation>
    </message>
    <message id="trackStatsDistanceTraveled">
        <source>Distance traveled</source>
        <translation>Distância percorrida</translation>
    </message>
    <message id="trackStatsBestLapClass">
        <source>Best lap by class</source>
        <translation>Melhor volta por classe</translation>
    </message>
    <message id="trackStatsColumnClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="trackStatsColumnCar">
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message id="trackStatsColumnLapTime">
        <source>Lap Time</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="trackStatsColumnSession">
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message id="trackStatsColumnDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="trackStatsBestLaps">
        <source>Best Laps</source>
        <translation>Melhores voltas</translation>
    </message>
</context>
<context>
    <name>Leaderboards</name>
    <message id="leaderboardsTitle">
        <source>Leaderboards</source>
        <translation>Classificações</translation>
    </message>
    <message id="leaderboardsGameTitle">
        <source>@game - Leaderboards</source>
        <translation>@game - Classificações</translation>
    </message>
    <message id="leaderboardsAllCars">
        <source>All Cars</source>
        <translation>Todos os carros</translation>
    </message>
    <message id="leaderboardsAllSessions">
        <source>All Sessions</source>
        <translation>Todas as sessões</translation>
    </message>
    <message id="leaderboardsSessionColumn">
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message id="leaderboardsSessionRace">
        <source>Race</source>
        <translation>Corrida</translation>
    </message>
    <message id="leaderboardsSessionSprint">
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message id="leaderboardsYourPosition">
        <source>Your position</source>
        <translation>Sua posição</translation>
    </message>
    <message id="leaderboardsYourBest">
        <source>Your best lap</source>
        <translation>Sua melhor volta</translation>
    </message>
    <message id="leaderboardsNoResults">
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message id="leaderboardsNoTracks">
        <source>No leaderboards available yet</source>
        <translation>Ainda não há classificações disponíveis</translation>
    </message>
    <message id="leaderboardsSearchUsername">
        <source>Search by username...</source>
        <translation>Buscar por nome de usuário...</translation>
    </message>
    <message id="leaderboardsLoadError">
        <source>Failed to load leaderboard: @error</source>
        <translation>Falha ao carregar a classificação: @error</translation>
    </message>
    <message id="leaderboardsReportTitle">
        <source>Report lap</source>
        <translation>Denunciar volta</translation>
    </message>
    <message id="leaderboardsReportReasonHint">
        <source>Describe the report reason</source>
        <translation>Descreva o motivo da denúncia</translation>
    </message>
    <message id="leaderboardsReportCheating">
        <source>Cheating/Hacks</source>
        <translation>Trapaça/hacks</translation>
    </message>
    <message id="leaderboardsReportInvalid">
        <source>Invalid lap</source>
        <translation>Volta inválida</translation>
    </message>
    <message id="leaderboardsReportExploits">
        <source>Exploits/Glitches</source>
        <translation>Exploits/bugs</translation>
    </message>
    <message id="leaderboardsReportOther">
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message id="leaderboardsReportCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="leaderboardsReportSubmit">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="leaderboardsReportReasonRequired">
        <source>Please provide a reason</source>
        <translation>Informe um motivo</translation>
    </message>
    <message id="leaderboardsReportSuccess">
        <source>Report submitted</source>
        <translation>Denúncia enviada</translation>
    </message>
    <message id="leaderboardsReportFailed">
        <source>Report failed: @error</source>
        <translation>Falha ao enviar a denúncia: @error</translation>
    </message>
    <message id="leaderboardsPosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="leaderboardsPlayer">
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message id="leaderboardsCar">
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message id="leaderboardsSector1">
        <source>Sector 1</source>
        <translation>Setor 1</translation>
    </message>
    <message id="leaderboardsSector2">
        <source>Sector 2</source>
        <translation>Setor 2</translation>
    </message>
    <message id="leaderboardsSector3">
        <source>Sector 3</source>
        <translation>Setor 3</translation>
    </message>
    <message id="leaderboardsLaptime">
        <source>Laptime</source>
        <translation>Tempo de volta</translation>
    </message>
    <message id="leaderboardsDiff">
        <source>Diff</source>
        <translation>Dif.</translation>
    </message>
    <message id="leaderboardsRefresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>Community laps and lap sharing</name>
    <message id="cloudSharePreparing">
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message id="cloudShareSerializing">
        <source>Serializing lap data...</source>
        <translation>Processando os dados da volta...</translation>
    </message>
    <message id="cloudShareUploading">
        <source>Uploading to cloud...</source>
        <translation>Enviando para a nuvem...</translation>
    </message>
    <message id="cloudShareSavingMetadata">
        <source>Saving metadata...</source>
        <translation>Salvando metadados...</translation>
    </message>
    <message id="cloudShareComplete">
        <source>Upload complete</source>
        <translation>Envio concluído</translation>
    </message>
    <message id="cloudShareCheckingDuplicates">
        <source>Checking for duplicates...</source>
        <translation>Procurando duplicatas...</translation>
    </message>
    <message id="cloudShareDuplicateLap">
        <source>This lap has already been uploaded to the community.</source>
        <translation>Esta volta já foi compartilhada com a comunidade.</translation>
    </message>
    <message id="cloudShareImportedOwnerOnly">
        <source>This lap cannot be shared because it belongs to an imported session owned by another user.</source>
        <translation>Esta volta não pode ser compartilhada porque pertence a uma sessão importada de outro usuário.</translation>
    </message>
    <message id="communityLapsSearchHint">
        <source>Search by track, car, or driver...</source>
        <translation>Buscar por circuito, carro ou piloto...</translation>
    </message>
    <message id="communityLapsResultsCount">
        <source>@count of @total results</source>
        <translation>@count de @total resultados</translation>
    </message>
    <message id="cloudShareSerializeError">
        <source>Failed to process lap data.</source>
        <translation>Falha ao processar os dados da volta.</translation>
    </message>
    <message id="cloudShareUnknownError">
        <source>Something went wrong. Please try again later.</source>
        <translation>Algo deu errado. Tente novamente mais tarde.</translation>
    </message>
    <message id="communityLapsTitle">
        <source>Community Laps</source>
        <translation>Voltas da comunidade</translation>
    </message>
    <message id="communityLapsLoadError">
        <source>Failed to load laps: @error</source>
        <translation>Falha ao carregar as voltas: @error</translation>
    </message>
    <message id="communityLapsNoResults">
        <source>No laps found matching your criteria.</source>
        <translation>Nenhuma volta corresponde aos seus critérios.</translation>
    </message>
    <message id="communityLapsResetTrackFilter">
        <source>Reset Track Filter</source>
        <translation>Limpar filtro de circuito</translation>
    </message>
    <message id="communityLapsDownloading">
        <source>Downloading lap...</source>
        <translation>Baixando volta...</translation>
    </message>
    <message id="communityLapsInvalidData">
        <source>Invalid lap data</source>
        <translation>Dados de volta inválidos</translation>
    </message>
    <message id="communityLapsDownloadError">
        <source>Failed to download lap: @error</source>
        <translation>Falha ao baixar a volta: @error</translation>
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
        <translation>Corrigir o equilíbrio do diferencial</translation>
    </message>
    <message id="tuningRecommendationsFixDampers">
        <source>Fix damper balance</source>
        <translation>Corrigir o equilíbrio dos amortecedores</translation>
    </message>
    <message id="tuningRecommendationsFixRake">
        <source>Fix rake balance</source>
        <translation>Corrigir o rake</translation>
    </message>
    <message id="tuningRecommendationsFixAero">
        <source>Fix aero balance</source>
        <translation>Corrigir o equilíbrio aerodinâmico</translation>
    </message>
    <message id="tuningRecommendationsTitle">
        <source>Tuning Recommendations</source>
        <translation>Recomendações de acerto</translation>
    </message>
    <message id="tuningRecommendationsgoodBalance">
        <source>Car with good balance</source>
        <translation>Carro bem equilibrado</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryHigh">
        <source>Understeer detected at high speed corner entry</source>
        <translation>Subesterço detectado na entrada de curvas rápidas</translation>
    </message>
    <message id="tuningRecommendationsundersteerEntryLow">
        <source>Understeer detected at mid to low speed corner entry</source>
        <translation>Subesterço detectado na entrada de curvas médias e lentas</translation>
    </message>
    <message id="tuningRecommendationsundersteerMid">
        <source>Understeer detected at mid corner</source>
        <translation>Subesterço detectado no meio da curva</translation>
    </message>
    <message id="tuningRecommendationsundersteerMidRoll">
        <source>Car Rolls and Understeer at mid corner</source>
        <translation>O carro rola e sai de frente no meio da curva</translation>
    </message>
    <message id="tuningRecommendationsundersteerExit">
        <source>Understeer detected at corner exit</source>
        <translation>Subesterço detectado na saída de curva</translation>
    </message>
    <message id="tuningRecommendationsoversteerEntry">
        <source>Oversteer detected at corner entry</source>
        <translation>Sobre-esterço detectado na entrada de curva</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidHigh">
        <source>Oversteer detected at high speed mid corner</source>
        <translation>Sobre-esterço detectado no meio de curvas rápidas</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLowRoll">
        <source>Car Rolls and Oversteer at mid corner</source>
        <translation>O carro rola e sai de traseira no meio da curva</translation>
    </message>
    <message id="tuningRecommendationsoversteerMidLow">
        <source>Oversteer detected at mid to low speed mid corner</source>
        <translation>Sobre-esterço detectado no meio de curvas médias e lentas</translation>
    </message>
    <message id="tuningRecommendationsoversteerExit">
        <source>Oversteer detected at corner exit</source>
        <translation>Sobre-esterço detectado na saída de curva</translation>
    </message>
    <message id="tuningRecommendationsFixUndersteer">
        <source>To Fix Understeer</source>
        <translation>Para corrigir o subesterço</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryHigh">
        <source>The front loses grip as you turn in at high speed</source>
        <translation>A frente perde aderência quando você esterça em alta velocidade</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerEntryLow">
        <source>The front loses grip as you turn in at mid and low speed</source>
        <translation>A frente perde aderência quando você esterça em velocidade média e baixa</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMid">
        <source>The car runs wide in the middle of the corner</source>
        <translation>O carro abre a trajetória no meio da curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerMidRoll">
        <source>The car leans too much and runs wide in the middle of the corner</source>
        <translation>O carro inclina demais e abre a trajetória no meio da curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitleundersteerExit">
        <source>The car runs wide when you get back on the throttle</source>
        <translation>O carro abre a trajetória quando você volta a acelerar</translation>
    </message>
    <message id="tuningRecommendationsFixOversteer">
        <source>To Fix Oversteer</source>
        <translation>Para corrigir o sobre-esterço</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerEntry">
        <source>The rear steps out as you brake and turn in</source>
        <translation>A traseira escapa quando você freia e esterça</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLow">
        <source>The rear slides in the middle of slow corners</source>
        <translation>A traseira escorrega no meio das curvas lentas</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidLowRoll">
        <source>The car leans too much and the rear slides in the middle of the corner</source>
        <translation>O carro inclina demais e a traseira escorrega no meio da curva</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerMidHigh">
        <source>The rear slides in the middle of fast corners</source>
        <translation>A traseira escorrega no meio das curvas rápidas</translation>
    </message>
    <message id="tuningRecommendationsSubtitleoversteerExit">
        <source>The rear steps out when you get back on the throttle</source>
        <translation>A traseira escapa quando você volta a acelerar</translation>
    </message>
    <message id="tuningRecommendationsGoodBalance">
        <source>Your car has a Good Balance</source>
        <translation>Seu carro tem um bom equilíbrio</translation>
    </message>
    <message id="tuningRecommendationsoverheatedFrontTires">
        <source>Overheated Front Tires</source>
        <translation>Pneus dianteiros superaquecidos</translation>
    </message>
    <message id="tuningRecommendationsoverheatedRearTires">
        <source>Overheated Rear Tires</source>
        <translation>Pneus traseiros superaquecidos</translation>
    </message>
    <message id="tuningRecommendationscoldFrontTires">
        <source>Cold Front Tires</source>
        <translation>Pneus dianteiros frios</translation>
    </message>
    <message id="tuningRecommendationscoldRearTires">
        <source>Cold Rear Tires</source>
        <translation>Pneus traseiros frios</translation>
    </message>
    <message id="tuningRecommendationsFixCold">
        <source>To Fix Cold Tires</source>
        <translation>Para corrigir pneus frios</translation>
    </message>
    <message id="tuningRecommendationsFixOverheat">
        <source>To Fix Overheated Tires</source>
        <translation>Para corrigir pneus superaquecidos</translation>
    </message>
    <message id="tuningRecommendationsOverall">
        <source>Overall</source>
        <translation>Geral</translation>
    </message>
    <message id="tuningRecommendationsSuspensionsTitle">
        <source>To Fix Suspensions</source>
        <translation>Para corrigir a suspensão</translation>
    </message>
    <message id="tuningRecommendationsnstFrontBottomingOut">
        <source>The front suspension is bottoming out</source>
        <translation>A suspensão dianteira está batendo no fim de curso</translation>
    </message>
    <message id="tuningRecommendationsnstRearBottomingOut">
        <source>The rear suspension is bottoming out</source>
        <translation>A suspensão traseira está batendo no fim de curso</translation>
    </message>
    <message id="tuningRecommendationsnstBothBottomingOut">
        <source>Both front and rear suspensions are bottoming out</source>
        <translation>As suspensões dianteira e traseira estão batendo no fim de curso</translation>
    </message>
    <message id="tuningRecommendationsnstFrontToppingOut">
        <source>The front suspension is topping out</source>
        <translation>A suspensão dianteira chega ao limite de extensão</translation>
    </message>
    <message id="tuningRecommendationsnstRearToppingOut">
        <source>The rear suspension is topping out</source>
        <translation>A suspensão traseira chega ao limite de extensão</translation>
    </message>
    <message id="tuningRecommendationsnstFrontChronicUnderuse">
        <source>The front suspension is too stiff and underutilized</source>
        <translation>A suspensão dianteira está dura demais e pouco aproveitada</translation>
    </message>
    <message id="tuningRecommendationsnstRearChronicUnderuse">
        <source>The rear suspension is too stiff and underutilized</source>
        <translation>A suspensão traseira está dura demais e pouco aproveitada</translation>
    </message>
    <message id="tuningRecommendationsnstFrontAxleImbalance">
        <source>The front axle has an imbalance</source>
        <translation>O eixo dianteiro está desequilibrado</translation>
    </message>
    <message id="tuningRecommendationsnstRearAxleImbalance">
        <source>The rear axle has an imbalance</source>
        <translation>O eixo traseiro está desequilibrado</translation>
    </message>
    <message id="tuningRecommendationsnstBothAxleImbalance">
        <source>Both axles have an imbalance</source>
        <translation>Os dois eixos estão desequilibrados</translation>
    </message>
    <message id="tuningRecommendationsnstLeftCornerImbalance">
        <source>The car has a left corner imbalance</source>
        <translation>O carro está desequilibrado do lado esquerdo</translation>
    </message>
    <message id="tuningRecommendationsnstRightCornerImbalance">
        <source>The car has a right corner imbalance</source>
        <translation>O carro está desequilibrado do lado direito</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooLoose">
        <source>Rear differential too loose on acceleration</source>
        <translation>Diferencial traseiro aberto demais na aceleração</translation>
    </message>
    <message id="tuningRecommendationsdiffAccelTooTight">
        <source>Rear differential too tight on acceleration</source>
        <translation>Diferencial traseiro travado demais na aceleração</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooLoose">
        <source>Rear differential too loose on deceleration</source>
        <translation>Diferencial traseiro aberto demais na desaceleração</translation>
    </message>
    <message id="tuningRecommendationsdiffDecelTooTight">
        <source>Rear differential too tight on deceleration</source>
        <translation>Diferencial traseiro travado demais na desaceleração</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooSoft">
        <source>Front dampers are too soft</source>
        <translation>Os amortecedores dianteiros estão macios demais</translation>
    </message>
    <message id="tuningRecommendationsdamperFrontTooStiff">
        <source>Front dampers are too stiff</source>
        <translation>Os amortecedores dianteiros estão duros demais</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooSoft">
        <source>Rear dampers are too soft</source>
        <translation>Os amortecedores traseiros estão macios demais</translation>
    </message>
    <message id="tuningRecommendationsdamperRearTooStiff">
        <source>Rear dampers are too stiff</source>
        <translation>Os amortecedores traseiros estão duros demais</translation>
    </message>
    <message id="tuningRecommendationsrakeFrontTooLow">
        <source>Front ride height is too low</source>
        <translation>A altura dianteira está baixa demais</translation>
    </message>
    <message id="tuningRecommendationsrakeRearTooLow">
        <source>Rear ride height is too low</source>
        <translation>A altura traseira está baixa demais</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceFrontLight">
        <source>Front downforce is insufficient</source>
        <translation>O downforce dianteiro é insuficiente</translation>
    </message>
    <message id="tuningRecommendationsaeroBalanceRearLight">
        <source>Rear downforce is insufficient</source>
        <translation>O downforce traseiro é insuficiente</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontBottomingOut">
        <source>Front Bottoming Out</source>
        <translation>Fim de curso na frente</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearBottomingOut">
        <source>Rear Bottoming Out</source>
        <translation>Fim de curso atrás</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothBottomingOut">
        <source>Front and Rear Bottoming Out</source>
        <translation>Fim de curso na frente e atrás</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontToppingOut">
        <source>Front Topping Out</source>
        <translation>Extensão máxima na frente</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearToppingOut">
        <source>Rear Topping Out</source>
        <translation>Extensão máxima atrás</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontChronicUnderuse">
        <source>Front Suspension Underused</source>
        <translation>Suspensão dianteira pouco aproveitada</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearChronicUnderuse">
        <source>Rear Suspension Underused</source>
        <translation>Suspensão traseira pouco aproveitada</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstFrontAxleImbalance">
        <source>Front Axle Imbalance</source>
        <translation>Desequilíbrio do eixo dianteiro</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRearAxleImbalance">
        <source>Rear Axle Imbalance</source>
        <translation>Desequilíbrio do eixo traseiro</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstBothAxleImbalance">
        <source>Front and Rear Axle Imbalance</source>
        <translation>Desequilíbrio dos dois eixos</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftCornerImbalance">
        <source>Left Corner Imbalance</source>
        <translation>Desequilíbrio do lado esquerdo</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightCornerImbalance">
        <source>Right Corner Imbalance</source>
        <translation>Desequilíbrio do lado direito</translation>
    </message>
    <message id="tuningRecommendationsFixCarGearing">
        <source>To Fix Gearing</source>
        <translation>Para corrigir as relações de marcha</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetween">
        <source>Gear @fromGear-@toGear ratio is too long</source>
        <translation>Relação @fromGear-@toGear longa demais</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetween">
        <source>Gear @fromGear-@toGear ratio is too short</source>
        <translation>Relação @fromGear-@toGear curta demais</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUneven">
        <source>Uneven gear spacing detected</source>
        <translation>Escalonamento de marchas irregular</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLong">
        <source>Final drive is too long</source>
        <translation>Relação final longa demais</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShort">
        <source>Final drive is too short</source>
        <translation>Relação final curta demais</translation>
    </message>
    <message id="tuningRecommendationsgearSpacingUnevenSug">
        <source>Try to maintain consistent RPM drops between all gears (around @idealDrop%). Current setup has inconsistent acceleration across gears.</source>
        <translation>Tente manter uma queda de RPM constante entre todas as marchas (cerca de @idealDrop%). O acerto atual acelera de forma irregular entre as marchas.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooLongSug">
        <source>Shorten the final drive ratio. Current setup is not utilizing the engine's full RPM range in top gear.</source>
        <translation>Encurte a relação final. O acerto atual não aproveita toda a faixa de RPM do motor na última marcha.</translation>
    </message>
    <message id="tuningRecommendationsfinalDriveTooShortSug">
        <source>Lengthen the final drive ratio. Current setup is hitting the rev limiter too early in top gear.</source>
        <translation>Alongue a relação final. O acerto atual chega cedo demais ao limitador na última marcha.</translation>
    </message>
    <message id="tuningRecommendationsnstLeftWheelLift">
        <source>Left wheel lift detected</source>
        <translation>Roda esquerda levantando</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstLeftWheelLift">
        <source>Left Wheel Lift</source>
        <translation>Roda esquerda no ar</translation>
    </message>
    <message id="tuningRecommendationsnstRightWheelLift">
        <source>Right wheel lift detected</source>
        <translation>Roda direita levantando</translation>
    </message>
    <message id="tuningRecommendationsSubtitlenstRightWheelLift">
        <source>Right Wheel Lift</source>
        <translation>Roda direita no ar</translation>
    </message>
    <message id="tuningRecommendationsGoodGearing">
        <source>Your car has a Good Gearing</source>
        <translation>Seu carro tem boas relações de marcha</translation>
    </message>
    <message id="tuningRecommendationsSeverity">
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooShortBetweenSug">
        <source>Lengthen the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the right)</source>
        <translation>Alongue a marcha @fromGear para obter uma queda ideal de @idealDrop RPM (mova o controle para a direita)</translation>
    </message>
    <message id="tuningRecommendationsgearRatioTooLongBetweenSug">
        <source>Shorten the gear @fromGear to achieve an ideal drop of @idealDrop RPM (Move slider to the left)</source>
        <translation>Encurte a marcha @fromGear para obter uma queda ideal de @idealDrop RPM (mova o controle para a esquerda)</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooLoose">
        <source>The inside rear wheel spins up when you accelerate out of corners</source>
        <translation>A roda traseira interna patina quando você acelera na saída das curvas</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffAccelTooTight">
        <source>The car pushes wide when you accelerate out of corners</source>
        <translation>O carro abre a trajetória quando você acelera na saída das curvas</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooLoose">
        <source>The rear feels nervous when you lift off or brake into corners</source>
        <translation>A traseira fica nervosa quando você alivia ou freia na entrada das curvas</translation>
    </message>
    <message id="tuningRecommendationsSubtitlediffDecelTooTight">
        <source>The car resists turning in when you lift off or brake</source>
        <translation>O carro resiste a entrar na curva quando você alivia ou freia</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooSoft">
        <source>The front moves too much over bumps and under braking</source>
        <translation>A frente se mexe demais nas ondulações e na frenagem</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperFrontTooStiff">
        <source>The front skips over bumps and loses grip</source>
        <translation>A frente quica nas ondulações e perde aderência</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooSoft">
        <source>The rear moves too much over bumps and under acceleration</source>
        <translation>A traseira se mexe demais nas ondulações e na aceleração</translation>
    </message>
    <message id="tuningRecommendationsSubtitledamperRearTooStiff">
        <source>The rear skips over bumps and loses traction</source>
        <translation>A traseira quica nas ondulações e perde tração</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeFrontTooLow">
        <source>The front of the car touches the ground</source>
        <translation>A frente do carro está tocando o chão</translation>
    </message>
    <message id="tuningRecommendationsSubtitlerakeRearTooLow">
        <source>The rear of the car touches the ground</source>
        <translation>A traseira do carro está tocando o chão</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceFrontLight">
        <source>The front lacks grip in fast corners</source>
        <translation>Falta aderência na frente em curvas rápidas</translation>
    </message>
    <message id="tuningRecommendationsSubtitleaeroBalanceRearLight">
        <source>The rear lacks grip in fast corners</source>
        <translation>Falta aderência na traseira em curvas rápidas</translation>
    </message>
</context>
<context>
    <name>Tuning advice entries</name>
    <message id="tuningSuggestionIncreaseRearDiffAccel">
        <source>Increase the rear differential acceleration</source>
        <translation>Aumentar a aceleração do diferencial traseiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearRebound">
        <source>Increase the rear rebound stiffness</source>
        <translation>Endurecer o retorno traseiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Endurecer a barra estabilizadora traseira</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffAccel">
        <source>Increase the front differential acceleration</source>
        <translation>Aumentar a aceleração do diferencial dianteiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontRebound">
        <source>Increase the front rebound stiffness</source>
        <translation>Endurecer o retorno dianteiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Endurecer a barra estabilizadora dianteira</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffAccel">
        <source>Decrease the rear differential acceleration</source>
        <translation>Reduzir a aceleração do diferencial traseiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearRebound">
        <source>Decrease the rear rebound stiffness</source>
        <translation>Amaciar o retorno traseiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Amaciar a barra estabilizadora traseira</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffAccel">
        <source>Decrease the front differential acceleration</source>
        <translation>Reduzir a aceleração do diferencial dianteiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontRebound">
        <source>Decrease the front rebound stiffness</source>
        <translation>Amaciar o retorno dianteiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Amaciar a barra estabilizadora dianteira</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearDiffDecel">
        <source>Increase the rear differential deceleration</source>
        <translation>Aumentar a desaceleração do diferencial traseiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseBrakeBalance">
        <source>Move the brake balance towards the rear</source>
        <translation>Levar o balanço de freio para trás</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontDiffDecel">
        <source>Increase the front differential deceleration</source>
        <translation>Aumentar a desaceleração do diferencial dianteiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseBrakeBalance">
        <source>Move the brake balance towards the front</source>
        <translation>Levar o balanço de freio para a frente</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearDiffDecel">
        <source>Decrease the rear differential deceleration</source>
        <translation>Reduzir a desaceleração do diferencial traseiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontDiffDecel">
        <source>Decrease the front differential deceleration</source>
        <translation>Reduzir a desaceleração do diferencial dianteiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontBump">
        <source>Increase the front bump stiffness</source>
        <translation>Endurecer a compressão dianteira</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontSpring">
        <source>Stiffen the front springs</source>
        <translation>Endurecer as molas dianteiras</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontBump">
        <source>Decrease the front bump stiffness</source>
        <translation>Amaciar a compressão dianteira</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontSpring">
        <source>Soften the front springs</source>
        <translation>Amaciar as molas dianteiras</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearBump">
        <source>Increase the rear bump stiffness</source>
        <translation>Endurecer a compressão traseira</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearSpring">
        <source>Stiffen the rear springs</source>
        <translation>Endurecer as molas traseiras</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearBump">
        <source>Decrease the rear bump stiffness</source>
        <translation>Amaciar a compressão traseira</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearSpring">
        <source>Soften the rear springs</source>
        <translation>Amaciar as molas traseiras</translation>
    </message>
    <message id="tuningSuggestionRaiseFrontRideHeight">
        <source>Raise the front ride height</source>
        <translation>Subir a altura dianteira</translation>
    </message>
    <message id="tuningSuggestionLowerRearRideHeight">
        <source>Lower the rear ride height</source>
        <translation>Baixar a altura traseira</translation>
    </message>
    <message id="tuningSuggestionReduceFrontDownforce">
        <source>Reduce the front downforce</source>
        <translation>Reduzir o downforce dianteiro</translation>
    </message>
    <message id="tuningSuggestionRaiseRearRideHeight">
        <source>Raise the rear ride height</source>
        <translation>Subir a altura traseira</translation>
    </message>
    <message id="tuningSuggestionLowerFrontRideHeight">
        <source>Lower the front ride height</source>
        <translation>Baixar a altura dianteira</translation>
    </message>
    <message id="tuningSuggestionIncreaseFrontAero">
        <source>Increase the front downforce</source>
        <translation>Aumentar o downforce dianteiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseRearAero">
        <source>Decrease the rear downforce</source>
        <translation>Reduzir o downforce traseiro</translation>
    </message>
    <message id="tuningSuggestionIncreaseRearAero">
        <source>Increase the rear downforce</source>
        <translation>Aumentar o downforce traseiro</translation>
    </message>
    <message id="tuningSuggestionDecreaseFrontAero">
        <source>Decrease the front downforce</source>
        <translation>Reduzir o downforce dianteiro</translation>
    </message>
    <message id="understeerCornerEntryHigh1">
        <source>Increase the front downforce so the front bites on fast turn-in.</source>
        <translation>Aumente o downforce dianteiro para a frente morder na entrada rápida.</translation>
    </message>
    <message id="understeerCornerEntryHigh2">
        <source>Reduce the rear downforce a little to move the aero balance forward.</source>
        <translation>Reduza um pouco o downforce traseiro para levar o equilíbrio aerodinâmico para a frente.</translation>
    </message>
    <message id="understeerCornerEntryHigh3">
        <source>Soften the front anti-roll bar to give the front tires more grip on turn-in.</source>
        <translation>Amacie a barra estabilizadora dianteira para dar mais aderência aos pneus dianteiros na entrada.</translation>
    </message>
    <message id="understeerCornerEntryHigh4">
        <source>Lower the front ride height to add front downforce at speed.</source>
        <translation>Baixe a altura dianteira para ganhar downforce dianteiro em alta velocidade.</translation>
    </message>
    <message id="understeerCornerEntryHigh5">
        <source>Soften the front springs so the front keeps its grip as the load builds.</source>
        <translation>Amacie as molas dianteiras para a frente manter a aderência quando a carga aumenta.</translation>
    </message>
    <message id="understeerCornerEntryHigh6">
        <source>Move the brake balance towards the rear to free the front on entry.</source>
        <translation>Leve o balanço de freio para trás para liberar a frente na entrada.</translation>
    </message>
    <message id="understeerCornerEntryLow1">
        <source>Soften the front anti-roll bar to help the car rotate in slow corners.</source>
        <translation>Amacie a barra estabilizadora dianteira para ajudar o carro a girar nas curvas lentas.</translation>
    </message>
    <message id="understeerCornerEntryLow2">
        <source>Decrease the differential deceleration so the car turns in more freely.</source>
        <translation>Reduza a desaceleração do diferencial para o carro entrar na curva com mais liberdade.</translation>
    </message>
    <message id="understeerCornerEntryLow3">
        <source>Move the brake balance towards the rear to keep the front tires turning.</source>
        <translation>Leve o balanço de freio para trás para os pneus dianteiros continuarem esterçando.</translation>
    </message>
    <message id="understeerCornerEntryLow4">
        <source>Soften the front springs to put more load on the front tires.</source>
        <translation>Amacie as molas dianteiras para pôr mais carga nos pneus dianteiros.</translation>
    </message>
    <message id="understeerCornerEntryLow5">
        <source>Decrease the front rebound stiffness so the front settles quicker on turn-in.</source>
        <translation>Amacie o retorno dianteiro para a frente assentar mais rápido na entrada.</translation>
    </message>
    <message id="understeerCornerEntryLow6">
        <source>Stiffen the rear anti-roll bar to help the rear rotate the car.</source>
        <translation>Endureça a barra estabilizadora traseira para a traseira ajudar o carro a girar.</translation>
    </message>
    <message id="understeerCornerMid1">
        <source>Soften the front anti-roll bar to add front grip in the middle of the corner.</source>
        <translation>Amacie a barra estabilizadora dianteira para ganhar aderência dianteira no meio da curva.</translation>
    </message>
    <message id="understeerCornerMid2">
        <source>Stiffen the rear anti-roll bar to balance the car at the apex.</source>
        <translation>Endureça a barra estabilizadora traseira para equilibrar o carro no ápice.</translation>
    </message>
    <message id="understeerCornerMid3">
        <source>Soften the front springs to let the front tires work harder.</source>
        <translation>Amacie as molas dianteiras para os pneus dianteiros trabalharem mais.</translation>
    </message>
    <message id="understeerCornerMid4">
        <source>Stiffen the rear springs to shift grip towards the front.</source>
        <translation>Endureça as molas traseiras para levar aderência para a frente.</translation>
    </message>
    <message id="understeerCornerMid5">
        <source>Increase the front downforce for more grip in fast corners.</source>
        <translation>Aumente o downforce dianteiro para ter mais aderência em curvas rápidas.</translation>
    </message>
    <message id="understeerCornerMid6">
        <source>Add a little negative camber at the front to use more of the tire.</source>
        <translation>Adicione um pouco de cambagem negativa na frente para aproveitar mais o pneu.</translation>
    </message>
    <message id="understeerCornerMid7">
        <source>Lower the front tire pressure slightly for a larger contact patch.</source>
        <translation>Baixe um pouco a pressão dos pneus dianteiros para ter uma área de contato maior.</translation>
    </message>
    <message id="understeerCornerMidRoll1">
        <source>Stiffen the front anti-roll bar to control the body roll.</source>
        <translation>Endureça a barra estabilizadora dianteira para controlar a rolagem.</translation>
    </message>
    <message id="understeerCornerMidRoll2">
        <source>Stiffen the front springs so the car leans less in the corner.</source>
        <translation>Endureça as molas dianteiras para o carro inclinar menos na curva.</translation>
    </message>
    <message id="understeerCornerMidRoll3">
        <source>Increase the front bump stiffness to slow the roll of the car.</source>
        <translation>Endureça a compressão dianteira para frear a rolagem do carro.</translation>
    </message>
    <message id="understeerCornerExit1">
        <source>Decrease the differential acceleration so the car turns on the throttle.</source>
        <translation>Reduza a aceleração do diferencial para o carro girar no acelerador.</translation>
    </message>
    <message id="understeerCornerExit2">
        <source>Soften the front anti-roll bar to keep front grip on exit.</source>
        <translation>Amacie a barra estabilizadora dianteira para manter a aderência dianteira na saída.</translation>
    </message>
    <message id="understeerCornerExit3">
        <source>Stiffen the rear springs so the rear squats less on acceleration.</source>
        <translation>Endureça as molas traseiras para a traseira abaixar menos na aceleração.</translation>
    </message>
    <message id="understeerCornerExit4">
        <source>Decrease the rear rebound stiffness to keep the front loaded on exit.</source>
        <translation>Amacie o retorno traseiro para manter a frente carregada na saída.</translation>
    </message>
    <message id="understeerCornerExit5">
        <source>Be gentler with the throttle until the car points to the exit.</source>
        <translation>Acelere com mais suavidade até o carro apontar para a saída.</translation>
    </message>
    <message id="oversteerCornerEntry1">
        <source>Move the brake balance towards the front to calm the rear under braking.</source>
        <translation>Leve o balanço de freio para a frente para acalmar a traseira na frenagem.</translation>
    </message>
    <message id="oversteerCornerEntry2">
        <source>Increase the differential deceleration to stabilise the rear on entry.</source>
        <translation>Aumente a desaceleração do diferencial para estabilizar a traseira na entrada.</translation>
    </message>
    <message id="oversteerCornerEntry3">
        <source>Soften the rear anti-roll bar so the rear keeps its grip on turn-in.</source>
        <translation>Amacie a barra estabilizadora traseira para a traseira manter a aderência na entrada.</translation>
    </message>
    <message id="oversteerCornerEntry4">
        <source>Soften the rear springs to add rear grip when you brake.</source>
        <translation>Amacie as molas traseiras para ter mais aderência traseira ao frear.</translation>
    </message>
    <message id="oversteerCornerEntry5">
        <source>Increase the rear downforce for a more stable rear at high speed.</source>
        <translation>Aumente o downforce traseiro para ter uma traseira mais estável em alta velocidade.</translation>
    </message>
    <message id="oversteerCornerEntry6">
        <source>Decrease the rear rebound stiffness so the rear stays planted as the weight moves forward.</source>
        <translation>Amacie o retorno traseiro para a traseira continuar plantada quando o peso vai para a frente.</translation>
    </message>
    <message id="oversteerCornerMidHigh1">
        <source>Increase the rear downforce for more rear grip in fast corners.</source>
        <translation>Aumente o downforce traseiro para ter mais aderência traseira em curvas rápidas.</translation>
    </message>
    <message id="oversteerCornerMidHigh2">
        <source>Reduce the front downforce a little to move the aero balance back.</source>
        <translation>Reduza um pouco o downforce dianteiro para levar o equilíbrio aerodinâmico para trás.</translation>
    </message>
    <message id="oversteerCornerMidHigh3">
        <source>Soften the rear anti-roll bar to add rear grip at the apex.</source>
        <translation>Amacie a barra estabilizadora traseira para ganhar aderência traseira no ápice.</translation>
    </message>
    <message id="oversteerCornerMidHigh4">
        <source>Lower the rear ride height slightly to add rear downforce.</source>
        <translation>Baixe um pouco a altura traseira para ganhar downforce traseiro.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll1">
        <source>Stiffen the rear springs to control the body roll.</source>
        <translation>Endureça as molas traseiras para controlar a rolagem.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll2">
        <source>Stiffen the front anti-roll bar to keep the car flatter.</source>
        <translation>Endureça a barra estabilizadora dianteira para manter o carro mais plano.</translation>
    </message>
    <message id="oversteerCornerMidLowRoll3">
        <source>Increase the rear bump stiffness to slow the roll of the car.</source>
        <translation>Endureça a compressão traseira para frear a rolagem do carro.</translation>
    </message>
    <message id="oversteerCornerMidLow1">
        <source>Soften the rear anti-roll bar to add rear grip in slow corners.</source>
        <translation>Amacie a barra estabilizadora traseira para ganhar aderência traseira nas curvas lentas.</translation>
    </message>
    <message id="oversteerCornerMidLow2">
        <source>Soften the rear springs so the rear tires keep their grip.</source>
        <translation>Amacie as molas traseiras para os pneus traseiros manterem a aderência.</translation>
    </message>
    <message id="oversteerCornerMidLow3">
        <source>Stiffen the front anti-roll bar to balance the car in the middle of the corner.</source>
        <translation>Endureça a barra estabilizadora dianteira para equilibrar o carro no meio da curva.</translation>
    </message>
    <message id="oversteerCornerExit1">
        <source>Decrease the differential acceleration so the rear does not break away on the throttle.</source>
        <translation>Reduza a aceleração do diferencial para a traseira não escapar no acelerador.</translation>
    </message>
    <message id="oversteerCornerExit2">
        <source>Soften the rear springs for more traction on exit.</source>
        <translation>Amacie as molas traseiras para ter mais tração na saída.</translation>
    </message>
    <message id="oversteerCornerExit3">
        <source>Soften the rear anti-roll bar to keep the rear tires planted.</source>
        <translation>Amacie a barra estabilizadora traseira para manter os pneus traseiros plantados.</translation>
    </message>
    <message id="oversteerCornerExit4">
        <source>Apply the throttle more progressively out of slow corners.</source>
        <translation>Acelere de forma mais progressiva na saída das curvas lentas.</translation>
    </message>
    <message id="nstFrontBottomingOut1">
        <source>Stiffen the front springs so the front stops hitting the bump stops.</source>
        <translation>Endureça as molas dianteiras para a frente parar de bater nos batentes.</translation>
    </message>
    <message id="nstFrontBottomingOut2">
        <source>Raise the front ride height to give the front suspension more travel.</source>
        <translation>Suba a altura dianteira para dar mais curso à suspensão dianteira.</translation>
    </message>
    <message id="nstFrontBottomingOut3">
        <source>Increase the front bump stiffness to slow the compression of the front.</source>
        <translation>Endureça a compressão dianteira para frear a compressão da frente.</translation>
    </message>
    <message id="nstRearBottomingOut1">
        <source>Stiffen the rear springs so the rear stops hitting the bump stops.</source>
        <translation>Endureça as molas traseiras para a traseira parar de bater nos batentes.</translation>
    </message>
    <message id="nstRearBottomingOut2">
        <source>Raise the rear ride height to give the rear suspension more travel.</source>
        <translation>Suba a altura traseira para dar mais curso à suspensão traseira.</translation>
    </message>
    <message id="nstRearBottomingOut3">
        <source>Increase the rear bump stiffness to slow the compression of the rear.</source>
        <translation>Endureça a compressão traseira para frear a compressão da traseira.</translation>
    </message>
    <message id="nstBothBottomingOut1">
        <source>Stiffen the springs at both ends of the car.</source>
        <translation>Endureça as molas na frente e atrás.</translation>
    </message>
    <message id="nstBothBottomingOut2">
        <source>Raise the ride height at the front and at the rear.</source>
        <translation>Suba a altura do carro na frente e atrás.</translation>
    </message>
    <message id="nstBothBottomingOut3">
        <source>Increase the bump stiffness at both ends of the car.</source>
        <translation>Endureça a compressão na frente e atrás.</translation>
    </message>
    <message id="nstFrontToppingOut1">
        <source>Soften the front springs so the front suspension stays in contact.</source>
        <translation>Amacie as molas dianteiras para a suspensão dianteira continuar em contato.</translation>
    </message>
    <message id="nstFrontToppingOut2">
        <source>Decrease the front rebound stiffness so the front wheels drop back quicker.</source>
        <translation>Amacie o retorno dianteiro para as rodas dianteiras descerem mais rápido.</translation>
    </message>
    <message id="nstFrontToppingOut3">
        <source>Lower the front ride height to keep the front suspension within its travel.</source>
        <translation>Baixe a altura dianteira para manter a suspensão dianteira dentro do curso.</translation>
    </message>
    <message id="nstFrontToppingOut4">
        <source>Soften the front anti-roll bar so the inside front wheel can extend.</source>
        <translation>Amacie a barra estabilizadora dianteira para a roda dianteira interna poder estender.</translation>
    </message>
    <message id="nstFrontToppingOut5">
        <source>Avoid high kerbs that unload the front of the car.</source>
        <translation>Evite zebras altas que aliviam a frente do carro.</translation>
    </message>
    <message id="nstRearToppingOut1">
        <source>Soften the rear springs so the rear suspension stays in contact.</source>
        <translation>Amacie as molas traseiras para a suspensão traseira continuar em contato.</translation>
    </message>
    <message id="nstRearToppingOut2">
        <source>Decrease the rear rebound stiffness so the rear wheels drop back quicker.</source>
        <translation>Amacie o retorno traseiro para as rodas traseiras descerem mais rápido.</translation>
    </message>
    <message id="nstRearToppingOut3">
        <source>Lower the rear ride height to keep the rear suspension within its travel.</source>
        <translation>Baixe a altura traseira para manter a suspensão traseira dentro do curso.</translation>
    </message>
    <message id="nstRearToppingOut4">
        <source>Soften the rear anti-roll bar so the inside rear wheel can extend.</source>
        <translation>Amacie a barra estabilizadora traseira para a roda traseira interna poder estender.</translation>
    </message>
    <message id="nstFrontChronicUnderuse1">
        <source>Soften the front springs to use more of the front suspension travel.</source>
        <translation>Amacie as molas dianteiras para aproveitar mais o curso da suspensão dianteira.</translation>
    </message>
    <message id="nstFrontChronicUnderuse2">
        <source>Decrease the front bump stiffness so the front can compress.</source>
        <translation>Amacie a compressão dianteira para a frente poder comprimir.</translation>
    </message>
    <message id="nstFrontChronicUnderuse3">
        <source>Soften the front anti-roll bar to let the front suspension work.</source>
        <translation>Amacie a barra estabilizadora dianteira para deixar a suspensão dianteira trabalhar.</translation>
    </message>
    <message id="nstFrontChronicUnderuse4">
        <source>Lower the front ride height if the front never approaches its limits.</source>
        <translation>Baixe a altura dianteira se a frente nunca chega perto dos limites.</translation>
    </message>
    <message id="nstRearChronicUnderuse1">
        <source>Soften the rear springs to use more of the rear suspension travel.</source>
        <translation>Amacie as molas traseiras para aproveitar mais o curso da suspensão traseira.</translation>
    </message>
    <message id="nstRearChronicUnderuse2">
        <source>Decrease the rear bump stiffness so the rear can compress.</source>
        <translation>Amacie a compressão traseira para a traseira poder comprimir.</translation>
    </message>
    <message id="nstRearChronicUnderuse3">
        <source>Soften the rear anti-roll bar to let the rear suspension work.</source>
        <translation>Amacie a barra estabilizadora traseira para deixar a suspensão traseira trabalhar.</translation>
    </message>
    <message id="nstRearChronicUnderuse4">
        <source>Lower the rear ride height if the rear never approaches its limits.</source>
        <translation>Baixe a altura traseira se a traseira nunca chega perto dos limites.</translation>
    </message>
    <message id="nstFrontAxleImbalance1">
        <source>The front wheels travel differently: check that the front setup is the same on both sides.</source>
        <translation>As rodas dianteiras trabalham de forma diferente: verifique se o acerto dianteiro é igual dos dois lados.</translation>
    </message>
    <message id="nstFrontAxleImbalance2">
        <source>Stiffen the front anti-roll bar to even out the two front wheels.</source>
        <translation>Endureça a barra estabilizadora dianteira para igualar as duas rodas dianteiras.</translation>
    </message>
    <message id="nstRearAxleImbalance1">
        <source>The rear wheels travel differently: check that the rear setup is the same on both sides.</source>
        <translation>As rodas traseiras trabalham de forma diferente: verifique se o acerto traseiro é igual dos dois lados.</translation>
    </message>
    <message id="nstRearAxleImbalance2">
        <source>Stiffen the rear anti-roll bar to even out the two rear wheels.</source>
        <translation>Endureça a barra estabilizadora traseira para igualar as duas rodas traseiras.</translation>
    </message>
    <message id="nstBothAxleImbalance1">
        <source>Both axles travel unevenly: check that the setup is the same on both sides.</source>
        <translation>Os dois eixos trabalham de forma desigual: verifique se o acerto é igual dos dois lados.</translation>
    </message>
    <message id="nstBothAxleImbalance2">
        <source>Stiffen both anti-roll bars to even out the wheels of each axle.</source>
        <translation>Endureça as duas barras estabilizadoras para igualar as rodas de cada eixo.</translation>
    </message>
    <message id="nstLeftWheelLift1">
        <source>The left wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>As rodas esquerdas saem do chão: amacie as barras estabilizadoras.</translation>
    </message>
    <message id="nstLeftWheelLift2">
        <source>Soften the springs so the left wheels stay on the ground.</source>
        <translation>Amacie as molas para as rodas esquerdas continuarem no chão.</translation>
    </message>
    <message id="nstLeftWheelLift3">
        <source>Decrease the rebound stiffness so the left wheels drop back quicker.</source>
        <translation>Amacie o retorno para as rodas esquerdas descerem mais rápido.</translation>
    </message>
    <message id="nstLeftWheelLift4">
        <source>Avoid the kerbs on the left that lift the car.</source>
        <translation>Evite as zebras da esquerda que levantam o carro.</translation>
    </message>
    <message id="nstRightWheelLift1">
        <source>The right wheels lift off the ground: soften the anti-roll bars.</source>
        <translation>As rodas direitas saem do chão: amacie as barras estabilizadoras.</translation>
    </message>
    <message id="nstRightWheelLift2">
        <source>Soften the springs so the right wheels stay on the ground.</source>
        <translation>Amacie as molas para as rodas direitas continuarem no chão.</translation>
    </message>
    <message id="nstRightWheelLift3">
        <source>Decrease the rebound stiffness so the right wheels drop back quicker.</source>
        <translation>Amacie o retorno para as rodas direitas descerem mais rápido.</translation>
    </message>
    <message id="nstRightWheelLift4">
        <source>Avoid the kerbs on the right that lift the car.</source>
        <translation>Evite as zebras da direita que levantam o carro.</translation>
    </message>
    <message id="nstFrontAxleImbalance3">
        <source>Soften the front springs to help both front wheels follow the road.</source>
        <translation>Amacie as molas dianteiras para as duas rodas dianteiras acompanharem o piso.</translation>
    </message>
    <message id="nstFrontAxleImbalance4">
        <source>Decrease the front bump stiffness to absorb bumps on one side.</source>
        <translation>Amacie a compressão dianteira para absorver as ondulações de um lado.</translation>
    </message>
    <message id="nstFrontAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Circuitos com mais curvas para um lado podem causar isso; um pequeno desequilíbrio é normal.</translation>
    </message>
    <message id="nstRearAxleImbalance3">
        <source>Soften the rear springs to help both rear wheels follow the road.</source>
        <translation>Amacie as molas traseiras para as duas rodas traseiras acompanharem o piso.</translation>
    </message>
    <message id="nstRearAxleImbalance4">
        <source>Decrease the rear bump stiffness to absorb bumps on one side.</source>
        <translation>Amacie a compressão traseira para absorver as ondulações de um lado.</translation>
    </message>
    <message id="nstRearAxleImbalance5">
        <source>Track layouts with more corners in one direction can cause this; a small imbalance is normal.</source>
        <translation>Circuitos com mais curvas para um lado podem causar isso; um pequeno desequilíbrio é normal.</translation>
    </message>
    <message id="nstLeftCornerImbalance1">
        <source>The left side works harder than the right: check the setup of each side.</source>
        <translation>O lado esquerdo trabalha mais que o direito: verifique o acerto de cada lado.</translation>
    </message>
    <message id="nstLeftCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Endureça as barras estabilizadoras para dividir a carga entre os dois lados.</translation>
    </message>
    <message id="nstLeftCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in right-hand corners.</source>
        <translation>Endureça um pouco as molas para reduzir a rolagem nas curvas à direita.</translation>
    </message>
    <message id="nstLeftCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the left.</source>
        <translation>Endureça a compressão para frear a transferência de peso para a esquerda.</translation>
    </message>
    <message id="nstLeftCornerImbalance5">
        <source>Tracks with many right-hand corners load the left side more; a small imbalance is normal.</source>
        <translation>Circuitos com muitas curvas à direita carregam mais o lado esquerdo; um pequeno desequilíbrio é normal.</translation>
    </message>
    <message id="nstRightCornerImbalance1">
        <source>The right side works harder than the left: check the setup of each side.</source>
        <translation>O lado direito trabalha mais que o esquerdo: verifique o acerto de cada lado.</translation>
    </message>
    <message id="nstRightCornerImbalance2">
        <source>Stiffen the anti-roll bars to share the load between both sides.</source>
        <translation>Endureça as barras estabilizadoras para dividir a carga entre os dois lados.</translation>
    </message>
    <message id="nstRightCornerImbalance3">
        <source>Stiffen the springs slightly to reduce the roll in left-hand corners.</source>
        <translation>Endureça um pouco as molas para reduzir a rolagem nas curvas à esquerda.</translation>
    </message>
    <message id="nstRightCornerImbalance4">
        <source>Increase the bump stiffness to slow the weight transfer to the right.</source>
        <translation>Endureça a compressão para frear a transferência de peso para a direita.</translation>
    </message>
    <message id="nstRightCornerImbalance5">
        <source>Tracks with many left-hand corners load the right side more; a small imbalance is normal.</source>
        <translation>Circuitos com muitas curvas à esquerda carregam mais o lado direito; um pequeno desequilíbrio é normal.</translation>
    </message>
    <message id="coldTires1">
        <source>Lower the tire pressures so the tires build more heat.</source>
        <translation>Baixe a pressão dos pneus para eles esquentarem mais.</translation>
    </message>
    <message id="coldTires2">
        <source>Add a little negative camber to work the tires harder.</source>
        <translation>Adicione um pouco de cambagem negativa para fazer os pneus trabalharem mais.</translation>
    </message>
    <message id="overheatedTires1">
        <source>Raise the tire pressures to keep the tires from overheating.</source>
        <translation>Suba a pressão dos pneus para evitar que superaqueçam.</translation>
    </message>
    <message id="overheatedTires2">
        <source>Reduce the negative camber and drive more smoothly to save the tires.</source>
        <translation>Reduza a cambagem negativa e pilote com mais suavidade para poupar os pneus.</translation>
    </message>
</context>
<context>
    <name>Tuning tips and other tuning texts</name>
    <message id="tuningTipDiffAccelTooLoose">
        <source>Differential too loose on acceleration</source>
        <translation>Diferencial aberto demais na aceleração</translation>
    </message>
    <message id="tuningTipDiffAccelTooTight">
        <source>Differential too tight on acceleration</source>
        <translation>Diferencial travado demais na aceleração</translation>
    </message>
    <message id="tuningTipDiffDecelTooLoose">
        <source>Differential too loose on deceleration</source>
        <translation>Diferencial aberto demais na desaceleração</translation>
    </message>
    <message id="tuningTipDiffDecelTooTight">
        <source>Differential too tight on deceleration</source>
        <translation>Diferencial travado demais na desaceleração</translation>
    </message>
    <message id="tuningTipDamperFrontTooSoft">
        <source>Front dampers too soft</source>
        <translation>Amortecedores dianteiros macios demais</translation>
    </message>
    <message id="tuningTipDamperRearTooSoft">
        <source>Rear dampers too soft</source>
        <translation>Amortecedores traseiros macios demais</translation>
    </message>
    <message id="tuningTipDamperFrontTooStiff">
        <source>Front dampers too stiff</source>
        <translation>Amortecedores dianteiros duros demais</translation>
    </message>
    <message id="tuningTipDamperRearTooStiff">
        <source>Rear dampers too stiff</source>
        <translation>Amortecedores traseiros duros demais</translation>
    </message>
    <message id="tuningTipRakeFrontTooLow">
        <source>Front ride height too low</source>
        <translation>Altura dianteira baixa demais</translation>
    </message>
    <message id="tuningTipRakeRearTooLow">
        <source>Rear ride height too low</source>
        <translation>Altura traseira baixa demais</translation>
    </message>
    <message id="tuningTipAeroBalanceFrontLight">
        <source>Not enough front downforce</source>
        <translation>Falta downforce dianteiro</translation>
    </message>
    <message id="tuningTipAeroBalanceRearLight">
        <source>Not enough rear downforce</source>
        <translation>Falta downforce traseiro</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooLoose">
        <source>Increase the acceleration setting of the differential</source>
        <translation>Aumente o ajuste de aceleração do diferencial</translation>
    </message>
    <message id="tuningTipSubtitleDiffAccelTooTight">
        <source>Decrease the acceleration setting of the differential</source>
        <translation>Reduza o ajuste de aceleração do diferencial</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooLoose">
        <source>Increase the deceleration setting of the differential</source>
        <translation>Aumente o ajuste de desaceleração do diferencial</translation>
    </message>
    <message id="tuningTipSubtitleDiffDecelTooTight">
        <source>Decrease the deceleration setting of the differential</source>
        <translation>Reduza o ajuste de desaceleração do diferencial</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooSoft">
        <source>Increase the front bump and rebound stiffness</source>
        <translation>Endureça a compressão e o retorno dianteiros</translation>
    </message>
    <message id="tuningTipSubtitleDamperFrontTooStiff">
        <source>Decrease the front bump and rebound stiffness</source>
        <translation>Amacie a compressão e o retorno dianteiros</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooSoft">
        <source>Increase the rear bump and rebound stiffness</source>
        <translation>Endureça a compressão e o retorno traseiros</translation>
    </message>
    <message id="tuningTipSubtitleDamperRearTooStiff">
        <source>Decrease the rear bump and rebound stiffness</source>
        <translation>Amacie a compressão e o retorno traseiros</translation>
    </message>
    <message id="tuningTipSubtitleRakeFrontTooLow">
        <source>Raise the front ride height</source>
        <translation>Suba a altura dianteira</translation>
    </message>
    <message id="tuningTipSubtitleRakeRearTooLow">
        <source>Raise the rear ride height</source>
        <translation>Suba a altura traseira</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceFrontLight">
        <source>Add front downforce or remove rear downforce</source>
        <translation>Adicione downforce dianteiro ou tire downforce traseiro</translation>
    </message>
    <message id="tuningTipSubtitleAeroBalanceRearLight">
        <source>Add rear downforce or remove front downforce</source>
        <translation>Adicione downforce traseiro ou tire downforce dianteiro</translation>
    </message>
    <message id="tuningIssueDetectedOneTime">
        <source>(Detected once)</source>
        <translation>(Detectado uma vez)</translation>
    </message>
    <message id="tuningIssueDetectedTimes">
        <source>(Detected @times times)</source>
        <translation>(Detectado @times vezes)</translation>
    </message>
</context>
<context>
    <name>Dyno insights</name>
    <message id="dynoInsightsTitle">
        <source>Dyno &amp; Tuning Insights</source>
        <translation>Dinamômetro e acerto</translation>
    </message>
    <message id="dynoInsightsNote">
        <source>For a more complete graph, please record a session with a single lap, accelerating from 0 to maximum RPM in 4th gear. This will provide more accurate power and torque curves.</source>
        <translation>Para um gráfico mais completo, grave uma sessão de uma única volta acelerando de 0 até a RPM máxima em 4ª marcha. Assim as curvas de potência e torque ficam mais precisas.</translation>
    </message>
    <message id="dynoInsightsDynoChartName">
        <source>Dyno</source>
        <translation>Dinamômetro</translation>
    </message>
    <message id="dynoInsightsChartAxisName">
        <source>Engine RPM (RPM x 1000)</source>
        <translation>RPM do motor (RPM x 1000)</translation>
    </message>
    <message id="dynoInsightsChartPower">
        <source>Power</source>
        <translation>Potência</translation>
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
        <translation>cv</translation>
    </message>
    <message id="dynoInsightsGUnit">
        <source>G</source>
        <translation>G</translation>
    </message>
    <message id="dynoInsightsTabSetup">
        <source>Setup</source>
        <translation>Acerto</translation>
    </message>
    <message id="dynoInsightsPowerbandWidth">
        <source>Powerband Width</source>
        <translation>Largura da faixa de potência</translation>
    </message>
    <message id="dynoInsightsPowerbandWidthSub">
        <source>Usable RPM range between drop and upshift targets.</source>
        <translation>Faixa de RPM útil entre a queda após a troca e o ponto de troca.</translation>
    </message>
    <message id="dynoInsightsPeakRPM">
        <source>Peak RPM</source>
        <translation>RPM de pico</translation>
    </message>
    <message id="dynoInsightsMaxRPM">
        <source>Max RPM</source>
        <translation>RPM máx.</translation>
    </message>
    <message id="dynoInsightsMaxRPMSubtitle">
        <source>The car's maximum RPM</source>
        <translation>A RPM máxima do carro</translation>
    </message>
    <message id="dynoInsightsAvgPower">
        <source>Avg Power</source>
        <translation>Potência média</translation>
    </message>
    <message id="dynoInsightsAvgPowerSubtitle">
        <source>Average power output of your car throughout the session</source>
        <translation>Potência média do seu carro durante a sessão</translation>
    </message>
    <message id="dynoInsightsAvgTorque">
        <source>Avg Torque</source>
        <translation>Torque médio</translation>
    </message>
    <message id="dynoInsightsAvgTorqueSubtitle">
        <source>Average torque produced by your car during the session</source>
        <translation>Torque médio do seu carro durante a sessão</translation>
    </message>
    <message id="dynoInsightsMaxSpeed">
        <source>Max Speed</source>
        <translation>Velocidade máx.</translation>
    </message>
    <message id="dynoInsightsptimalRPMDrop">
        <source>Optimal RPM Drop</source>
        <translation>Queda de RPM ideal</translation>
    </message>
    <message id="dynoInsightsptimalRPMDropSub">
        <source>Drop to this RPM after shifting to stay in the power band</source>
        <translation>Caia para esta RPM após a troca para ficar na faixa de potência</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPM">
        <source>Optimal Shift RPM</source>
        <translation>RPM de troca ideal</translation>
    </message>
    <message id="dynoInsightsOptimalShiftRPMSub">
        <source>Shift at this RPM to maximize power output and acceleration</source>
        <translation>Troque nesta RPM para ter o máximo de potência e aceleração</translation>
    </message>
    <message id="dynoInsightsSuspensionsTitle">
        <source>Suspension Analysis</source>
        <translation>Análise da suspensão</translation>
    </message>
    <message id="dynoInsightsMaxLateralG">
        <source>Max Lateral G-force</source>
        <translation>Força G lateral máx.</translation>
    </message>
    <message id="dynoInsightsWheelLock">
        <source>Wheel locks</source>
        <translation>Travamentos de roda</translation>
    </message>
    <message id="dynoInsightsWheelLockSub">
        <source>Total wheel lockups detected</source>
        <translation>Total de travamentos de roda detectados</translation>
    </message>
    <message id="dynoInsightsNote2">
        <source>You do not need to resolve every detected issue—whether you make adjustments depends on how comfortable you feel with your car setup. The severity of each detected problem is based on how frequently it was detected.</source>
        <translation>Você não precisa resolver todos os problemas detectados: ajustar ou não depende de quanto você se sente à vontade com o acerto do seu carro. A gravidade de cada problema depende de quantas vezes ele foi detectado.</translation>
    </message>
    <message id="dynoInsightsDyno">
        <source>Dyno</source>
        <translation>Dinamômetro</translation>
    </message>
    <message id="dynoInsightsSuspensions">
        <source>Suspensions</source>
        <translation>Suspensões</translation>
    </message>
    <message id="dynoInsightsSetupSuggestions">
        <source>Setup Suggestions</source>
        <translation>Sugestões de acerto</translation>
    </message>
    <message id="dynoInsightsGearing">
        <source>Gearing</source>
        <translation>Relações de marcha</translation>
    </message>
    <message id="dynoInsightsRedline">
        <source>Redline</source>
        <translation>Faixa vermelha</translation>
    </message>
    <message id="dynoInsightsGearRatio">
        <source>Gear ratio</source>
        <translation>Relação de marcha</translation>
    </message>
    <message id="dynoInsightsRedlineSub">
        <source>Max RPM reached during the session</source>
        <translation>RPM máxima atingida na sessão</translation>
    </message>
    <message id="dynoInsightsNotePMR">
        <source>Project Motor Racing sends no engine power data, so the dyno curves are estimated from your acceleration.</source>
        <translation>O Project Motor Racing não envia dados de potência do motor, então as curvas do dinamômetro são estimadas a partir da sua aceleração.</translation>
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
        <translation>Digite um nome</translation>
    </message>
    <message id="editShiftProfileCarSettings">
        <source>Car Settings</source>
        <translation>Configurações do carro</translation>
    </message>
    <message id="editShiftProfileCarMaxRpm">
        <source>Car Max RPM</source>
        <translation>RPM máx. do carro</translation>
    </message>
    <message id="editShiftProfileRedline">
        <source>Car Redline</source>
        <translation>Faixa vermelha do carro</translation>
    </message>
    <message id="editShiftProfileOptimalShift">
        <source>Optimal RPM for Gear Shifting</source>
        <translation>RPM ideal para trocar de marcha</translation>
    </message>
    <message id="editShiftProfileSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="editShiftProfileVehicle">
        <source>Vehicle (Optional)</source>
        <translation>Veículo (opcional)</translation>
    </message>
    <message id="editShiftProfileVehicleGeneral">
        <source>Select Vehicle (General)</source>
        <translation>Escolher veículo (geral)</translation>
    </message>
    <message id="editShiftProfileGearRpm">
        <source>Custom RPM by Gear (Optional)</source>
        <translation>RPM por marcha (opcional)</translation>
    </message>
    <message id="editShiftProfileGearNumber">
        <source>Gear @number</source>
        <translation>Marcha @number</translation>
    </message>
    <message id="editShiftProfileNotConfigured">
        <source>Not Configured</source>
        <translation>Não configurado</translation>
    </message>
    <message id="editShiftProfileSelectVehicle">
        <source>Select vehicle</source>
        <translation>Escolher veículo</translation>
    </message>
    <message id="editShiftProfileCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="editShiftProfileGeneral">
        <source>General (All Vehicles)</source>
        <translation>Geral (todos os veículos)</translation>
    </message>
    <message id="editShiftProfileUnknownVehicle">
        <source>Unknown vehicle</source>
        <translation>Veículo desconhecido</translation>
    </message>
</context>
<context>
    <name>F1 setup advice</name>
    <message id="f1SetupTitle">
        <source>F1 Setup Suggestions</source>
        <translation>Sugestões de acerto F1</translation>
    </message>
    <message id="f1SetupOptimizedHeading">
        <source>Optimized configuration</source>
        <translation>Configuração otimizada</translation>
    </message>
    <message id="f1SetupNotesHeading">
        <source>Engineer notes</source>
        <translation>Notas do engenheiro</translation>
    </message>
    <message id="f1SetupMissingSetup">
        <source>No car setup packets were captured for this run. Recommendations rely on telemetry heuristics. @button</source>
        <translation>Nenhum pacote de acerto foi recebido nesta saída. As recomendações se baseiam em estimativas da telemetria. @button</translation>
    </message>
    <message id="f1SetupRecordPrompt">
        <source>Record a fresh lap to refine the baseline.</source>
        <translation>Grave uma volta nova para refinar a base.</translation>
    </message>
    <message id="f1SetupErrorTitle">
        <source>Could not analyse telemetry</source>
        <translation>Não foi possível analisar a telemetria</translation>
    </message>
    <message id="f1SetupErrorMessage">
        <source>Please try again after recording a new session.</source>
        <translation>Tente de novo depois de gravar uma nova sessão.</translation>
    </message>
    <message id="f1SetupCurrentLabel">
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message id="f1SetupDeltaLabel">
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message id="f1SetupNoData">
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message id="f1SetupMetricTopSpeed">
        <source>Avg top speed</source>
        <translation>Velocidade máx. média</translation>
    </message>
    <message id="f1SetupMetricThrottle">
        <source>Full throttle</source>
        <translation>Acelerador a fundo</translation>
    </message>
    <message id="f1SetupMetricBrake">
        <source>Full brake</source>
        <translation>Frenagem total</translation>
    </message>
    <message id="f1SetupMetricWear">
        <source>Tyre wear (F/R)</source>
        <translation>Desgaste dos pneus (D/T)</translation>
    </message>
    <message id="f1SetupMetricLaps">
        <source>Laps used</source>
        <translation>Voltas usadas</translation>
    </message>
    <message id="f1SetupAnalyzingTelemetry">
        <source>Analyzing telemetry…</source>
        <translation>Analisando a telemetria…</translation>
    </message>
    <message id="f1SetupFieldFrontWingAero">
        <source>Front aero wing</source>
        <translation>Asa dianteira</translation>
    </message>
    <message id="f1SetupFieldRearWingAero">
        <source>Rear aero wing</source>
        <translation>Asa traseira</translation>
    </message>
    <message id="f1SetupFieldOnThrottleDiff">
        <source>Diff on throttle</source>
        <translation>Diferencial com acelerador</translation>
    </message>
    <message id="f1SetupFieldOffThrottleDiff">
        <source>Diff off throttle</source>
        <translation>Diferencial sem acelerador</translation>
    </message>
    <message id="f1SetupFieldFrontCamber">
        <source>Front camber</source>
        <translation>Cambagem dianteira</translation>
    </message>
    <message id="f1SetupFieldRearCamber">
        <source>Rear camber</source>
        <translation>Cambagem traseira</translation>
    </message>
    <message id="f1SetupFieldFrontToe">
        <source>Front toe</source>
        <translation>Convergência dianteira</translation>
    </message>
    <message id="f1SetupFieldRearToe">
        <source>Rear toe</source>
        <translation>Convergência traseira</translation>
    </message>
    <message id="f1SetupFieldFrontSuspension">
        <source>Front suspension</source>
        <translation>Suspensão dianteira</translation>
    </message>
    <message id="f1SetupFieldRearSuspension">
        <source>Rear suspension</source>
        <translation>Suspensão traseira</translation>
    </message>
    <message id="f1SetupFieldFrontAntiRollBar">
        <source>Front anti-roll bar</source>
        <translation>Barra estabilizadora dianteira</translation>
    </message>
    <message id="f1SetupFieldRearAntiRollBar">
        <source>Rear anti-roll bar</source>
        <translation>Barra estabilizadora traseira</translation>
    </message>
    <message id="f1SetupFieldFrontRideHeight">
        <source>Front ride height</source>
        <translation>Altura dianteira</translation>
    </message>
    <message id="f1SetupFieldRearRideHeight">
        <source>Rear ride height</source>
        <translation>Altura traseira</translation>
    </message>
    <message id="f1SetupFieldBrakePressure">
        <source>Brake pressure</source>
        <translation>Pressão de freio</translation>
    </message>
    <message id="f1SetupFieldBrakeBias">
        <source>Brake bias</source>
        <translation>Balanço de freio</translation>
    </message>
    <message id="f1SetupFieldFrontLeftTyrePressure">
        <source>Front-left tyre pressure</source>
        <translation>Pressão dianteira esquerda</translation>
    </message>
    <message id="f1SetupFieldFrontRightTyrePressure">
        <source>Front-right tyre pressure</source>
        <translation>Pressão dianteira direita</translation>
    </message>
    <message id="f1SetupFieldRearLeftTyrePressure">
        <source>Rear-left tyre pressure</source>
        <translation>Pressão traseira esquerda</translation>
    </message>
    <message id="f1SetupFieldRearRightTyrePressure">
        <source>Rear-right tyre pressure</source>
        <translation>Pressão traseira direita</translation>
    </message>
    <message id="f1SetupGroupAero">
        <source>Aerodynamics</source>
        <translation>Aerodinâmica</translation>
    </message>
    <message id="f1SetupGroupDifferential">
        <source>Differential</source>
        <translation>Diferencial</translation>
    </message>
    <message id="f1SetupGroupSuspension">
        <source>Suspension</source>
        <translation>Suspensão</translation>
    </message>
    <message id="f1SetupGroupGeometry">
        <source>Alignment</source>
        <translation>Geometria</translation>
    </message>
    <message id="f1SetupGroupRideHeight">
        <source>Ride height</source>
        <translation>Altura do carro</translation>
    </message>
    <message id="f1SetupGroupBrakes">
        <source>Brakes</source>
        <translation>Freios</translation>
    </message>
    <message id="f1SetupGroupTyres">
        <source>Tyre pressures</source>
        <translation>Pressão dos pneus</translation>
    </message>
    <message id="f1SetupGroupOther">
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message id="f1SetupCategoryHighDownforce">
        <source>High downforce</source>
        <translation>Muito downforce</translation>
    </message>
    <message id="f1SetupCategoryBalanced">
        <source>Balanced grip</source>
        <translation>Aderência equilibrada</translation>
    </message>
    <message id="f1SetupCategoryLowDownforce">
        <source>Low downforce</source>
        <translation>Pouco downforce</translation>
    </message>
    <message id="f1SetupCategoryUltraLowDrag">
        <source>Ultra low drag</source>
        <translation>Arrasto mínimo</translation>
    </message>
    <message id="f1CurrentSetupTitle">
        <source>Current Setup</source>
        <translation>Acerto atual</translation>
    </message>
    <message id="f1CurrentSetupViewSuggestions">
        <source>View optimization suggestions</source>
        <translation>Ver sugestões de otimização</translation>
    </message>
    <message id="f1CurrentSetupNoSetup">
        <source>No setup information found for this session.</source>
        <translation>Nenhuma informação de acerto encontrada para esta sessão.</translation>
    </message>
</context>
<context>
    <name>Project Motor Racing tuning</name>
    <message id="pmrHandlingAnalysis">
        <source>Handling Analysis</source>
        <translation>Análise de comportamento</translation>
    </message>
    <message id="pmrBalanceNeutral">
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message id="pmrBalanceUndersteer">
        <source>Understeer</source>
        <translation>Subesterço</translation>
    </message>
    <message id="pmrBalanceOversteer">
        <source>Oversteer</source>
        <translation>Sobre-esterço</translation>
    </message>
    <message id="pmrBalanceNeutralDesc">
        <source>The car is well balanced between the front and the rear.</source>
        <translation>O carro está bem equilibrado entre a frente e a traseira.</translation>
    </message>
    <message id="pmrBalanceUndersteerDesc">
        <source>The front of the car loses grip before the rear.</source>
        <translation>A frente do carro perde aderência antes da traseira.</translation>
    </message>
    <message id="pmrBalanceOversteerDesc">
        <source>The rear of the car loses grip before the front.</source>
        <translation>A traseira do carro perde aderência antes da frente.</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooFront">
        <source>Brake bias too far forward</source>
        <translation>Balanço de freio muito à frente</translation>
    </message>
    <message id="pmrTuningTipBrakeBiasTooRear">
        <source>Brake bias too far back</source>
        <translation>Balanço de freio muito atrás</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooLow">
        <source>ABS level too low</source>
        <translation>Nível de ABS baixo demais</translation>
    </message>
    <message id="pmrTuningTipAbsLevelTooHigh">
        <source>ABS level too high</source>
        <translation>Nível de ABS alto demais</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooLow">
        <source>Traction control too low</source>
        <translation>Controle de tração baixo demais</translation>
    </message>
    <message id="pmrTuningTipTcsLevelTooHigh">
        <source>Traction control too high</source>
        <translation>Controle de tração alto demais</translation>
    </message>
    <message id="pmrTuningTipFrontPressureLow">
        <source>Front tire pressure too low</source>
        <translation>Pressão dos pneus dianteiros baixa demais</translation>
    </message>
    <message id="pmrTuningTipFrontPressureHigh">
        <source>Front tire pressure too high</source>
        <translation>Pressão dos pneus dianteiros alta demais</translation>
    </message>
    <message id="pmrTuningTipRearPressureLow">
        <source>Rear tire pressure too low</source>
        <translation>Pressão dos pneus traseiros baixa demais</translation>
    </message>
    <message id="pmrTuningTipRearPressureHigh">
        <source>Rear tire pressure too high</source>
        <translation>Pressão dos pneus traseiros alta demais</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooStiff">
        <source>Front anti-roll bar too stiff</source>
        <translation>Barra estabilizadora dianteira dura demais</translation>
    </message>
    <message id="pmrTuningTipFrontArbTooSoft">
        <source>Front anti-roll bar too soft</source>
        <translation>Barra estabilizadora dianteira macia demais</translation>
    </message>
    <message id="pmrTuningTipRearArbTooStiff">
        <source>Rear anti-roll bar too stiff</source>
        <translation>Barra estabilizadora traseira dura demais</translation>
    </message>
    <message id="pmrTuningTipRearArbTooSoft">
        <source>Rear anti-roll bar too soft</source>
        <translation>Barra estabilizadora traseira macia demais</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooLow">
        <source>Regeneration limit too low</source>
        <translation>Limite de regeneração baixo demais</translation>
    </message>
    <message id="pmrTuningTipRegenLimitTooHigh">
        <source>Regeneration limit too high</source>
        <translation>Limite de regeneração alto demais</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooLow">
        <source>Deployment limit too low</source>
        <translation>Limite de uso de energia baixo demais</translation>
    </message>
    <message id="pmrTuningTipDeployLimitTooHigh">
        <source>Deployment limit too high</source>
        <translation>Limite de uso de energia alto demais</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempCold">
        <source>Front tires too cold</source>
        <translation>Pneus dianteiros frios demais</translation>
    </message>
    <message id="pmrTuningTipFrontTireTempHot">
        <source>Front tires too hot</source>
        <translation>Pneus dianteiros quentes demais</translation>
    </message>
    <message id="pmrTuningTipRearTireTempCold">
        <source>Rear tires too cold</source>
        <translation>Pneus traseiros frios demais</translation>
    </message>
    <message id="pmrTuningTipRearTireTempHot">
        <source>Rear tires too hot</source>
        <translation>Pneus traseiros quentes demais</translation>
    </message>
    <message id="pmrSuggestionIncreaseBrakeBias">
        <source>Move the brake bias forward</source>
        <translation>Levar o balanço de freio para a frente</translation>
    </message>
    <message id="pmrSuggestionDecreaseBrakeBias">
        <source>Move the brake bias back</source>
        <translation>Levar o balanço de freio para trás</translation>
    </message>
    <message id="pmrSuggestionIncreaseAbs">
        <source>Increase the ABS level</source>
        <translation>Aumentar o nível de ABS</translation>
    </message>
    <message id="pmrSuggestionDecreaseAbs">
        <source>Decrease the ABS level</source>
        <translation>Reduzir o nível de ABS</translation>
    </message>
    <message id="pmrSuggestionIncreaseTcs">
        <source>Increase the traction control</source>
        <translation>Aumentar o controle de tração</translation>
    </message>
    <message id="pmrSuggestionDecreaseTcs">
        <source>Decrease the traction control</source>
        <translation>Reduzir o controle de tração</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontPressure">
        <source>Increase the front tire pressure</source>
        <translation>Aumentar a pressão dos pneus dianteiros</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontPressure">
        <source>Decrease the front tire pressure</source>
        <translation>Reduzir a pressão dos pneus dianteiros</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearPressure">
        <source>Increase the rear tire pressure</source>
        <translation>Aumentar a pressão dos pneus traseiros</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearPressure">
        <source>Decrease the rear tire pressure</source>
        <translation>Reduzir a pressão dos pneus traseiros</translation>
    </message>
    <message id="pmrSuggestionIncreaseFrontArb">
        <source>Stiffen the front anti-roll bar</source>
        <translation>Endurecer a barra estabilizadora dianteira</translation>
    </message>
    <message id="pmrSuggestionDecreaseFrontArb">
        <source>Soften the front anti-roll bar</source>
        <translation>Amaciar a barra estabilizadora dianteira</translation>
    </message>
    <message id="pmrSuggestionIncreaseRearArb">
        <source>Stiffen the rear anti-roll bar</source>
        <translation>Endurecer a barra estabilizadora traseira</translation>
    </message>
    <message id="pmrSuggestionDecreaseRearArb">
        <source>Soften the rear anti-roll bar</source>
        <translation>Amaciar a barra estabilizadora traseira</translation>
    </message>
    <message id="pmrSuggestionIncreaseRegenLimit">
        <source>Increase the regeneration limit</source>
        <translation>Aumentar o limite de regeneração</translation>
    </message>
    <message id="pmrSuggestionDecreaseRegenLimit">
        <source>Decrease the regeneration limit</source>
        <translation>Reduzir o limite de regeneração</translation>
    </message>
    <message id="pmrSuggestionIncreaseDeployLimit">
        <source>Increase the deployment limit</source>
        <translation>Aumentar o limite de uso de energia</translation>
    </message>
    <message id="pmrSuggestionDecreaseDeployLimit">
        <source>Decrease the deployment limit</source>
        <translation>Reduzir o limite de uso de energia</translation>
    </message>
</context>
<context>
    <name>Race strategy</name>
    <message id="strategySetup">
        <source>Strategy Setup</source>
        <translation>Configurar estratégia</translation>
    </message>
    <message id="strategyApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="strategyNotAvailable">
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message id="strategyF1ForzaOnly">
        <source>F1/Forza only</source>
        <translation>Só F1/Forza</translation>
    </message>
    <message id="strategyRaceTypeLaps">
        <source>Circuit Race</source>
        <translation>Corrida por voltas</translation>
    </message>
    <message id="strategyRaceTypeTimed">
        <source>Timed Race</source>
        <translation>Corrida por tempo</translation>
    </message>
    <message id="strategyRaceStyleBalanced">
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message id="strategyRaceStyleAggressive">
        <source>Aggressive</source>
        <translation>Agressivo</translation>
    </message>
    <message id="strategyRaceStyleConservative">
        <source>Conservative</source>
        <translation>Conservador</translation>
    </message>
    <message id="strategyTitle">
        <source>Race Strategy</source>
        <translation>Estratégia de corrida</translation>
    </message>
    <message id="strategySubtitle">
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message id="strategyRaceType">
        <source>Type of race</source>
        <translation>Tipo de corrida</translation>
    </message>
    <message id="strategyRaceLength">
        <source>Duration of the race</source>
        <translation>Duração da corrida</translation>
    </message>
    <message id="strategyNullRaceLaps">
        <source>Select a quantity</source>
        <translation>Escolha uma quantidade</translation>
    </message>
    <message id="strategyRaceLaps">
        <source>@numberOfRaceLaps laps</source>
        <translation>@numberOfRaceLaps voltas</translation>
    </message>
    <message id="strategyLaps">
        <source>@laps laps</source>
        <translation>@laps voltas</translation>
    </message>
    <message id="strategyPitStopsTitle">
        <source>Mandatory Pit Stops</source>
        <translation>Pit stops obrigatórios</translation>
    </message>
    <message id="strategyPitStopsNull">
        <source>Select pit stops</source>
        <translation>Escolha os pit stops</translation>
    </message>
    <message id="strategyPitStops">
        <source>@pitstops Pit stops</source>
        <translation>@pitstops pit stops</translation>
    </message>
    <message id="strategyNoPitStops">
        <source>No mandatory stops</source>
        <translation>Sem paradas obrigatórias</translation>
    </message>
    <message id="strategyRaceLengthFormat">
        <source>@hours hours and @minutes minutes</source>
        <translation>@hours horas e @minutes minutos</translation>
    </message>
    <message id="strategyTireDegMultiplier">
        <source>Tire degradation</source>
        <translation>Degradação dos pneus</translation>
    </message>
    <message id="strategyTireDegSameAsPractice">
        <source>Same as practice</source>
        <translation>Igual ao treino</translation>
    </message>
    <message id="strategyPracticeSession">
        <source>Practice session</source>
        <translation>Sessão de treino</translation>
    </message>
    <message id="strategySelectSession">
        <source>Select a session</source>
        <translation>Escolha uma sessão</translation>
    </message>
    <message id="strategyStartingPositionTitle">
        <source>Starting position</source>
        <translation>Posição de largada</translation>
    </message>
    <message id="strategyStartingPositionSub">
        <source>Select your starting grid position</source>
        <translation>Escolha sua posição no grid</translation>
    </message>
    <message id="strategyStartingPositionValue">
        <source>P@position</source>
        <translation>P@position</translation>
    </message>
    <message id="strategyRaceStyle">
        <source>Race style</source>
        <translation>Estilo de corrida</translation>
    </message>
    <message id="strategyHint1">
        <source>Record a practice session, of at least 3 laps or more, using </source>
        <translation>Grave uma sessão de treino de pelo menos 3 voltas usando </translation>
    </message>
    <message id="strategyHint2">
        <source>Record Telemetry</source>
        <translation>Gravar telemetria</translation>
    </message>
    <message id="strategyHint3">
        <source> under similar conditions to the race you wish to plan.</source>
        <translation> em condições parecidas com as da corrida que você quer planejar.</translation>
    </message>
    <message id="strategySubmit">
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message id="strategyCustomCreateButton">
        <source>Build custom strategy</source>
        <translation>Criar estratégia personalizada</translation>
    </message>
    <message id="strategyCustomTitle">
        <source>Custom strategy</source>
        <translation>Estratégia personalizada</translation>
    </message>
    <message id="strategyCustomIntro">
        <source>Tweak compounds, stint lengths, and fuel to craft your own plan.</source>
        <translation>Ajuste compostos, duração dos stints e combustível para montar seu próprio plano.</translation>
    </message>
    <message id="strategyCustomStintsSection">
        <source>Stints</source>
        <translation>Stints</translation>
    </message>
    <message id="strategyCustomAddStint">
        <source>Add stint</source>
        <translation>Adicionar stint</translation>
    </message>
    <message id="strategyCustomRemoveStint">
        <source>Remove stint</source>
        <translation>Remover stint</translation>
    </message>
    <message id="strategyCustomShare">
        <source>Share strategy</source>
        <translation>Compartilhar estratégia</translation>
    </message>
    <message id="strategyCustomStintTitle">
        <source>Stint @index</source>
        <translation>Stint @index</translation>
    </message>
    <message id="strategyCustomCompoundLabel">
        <source>Compound</source>
        <translation>Composto</translation>
    </message>
    <message id="strategyCustomNoTireChange">
        <source>No tire change</source>
        <translation>Sem troca de pneus</translation>
    </message>
    <message id="strategyCustomRefuelLabel">
        <source>Refuel</source>
        <translation>Reabastecimento</translation>
    </message>
    <message id="strategyCustomCarryOver">
        <source>+@fuel carry-over</source>
        <translation>+@fuel de sobra</translation>
    </message>
    <message id="strategyCustomFuelPlan">
        <source>Fuel plan</source>
        <translation>Plano de combustível</translation>
    </message>
    <message id="strategyCustomFuelNeeded">
        <source>Needs approx. @fuel</source>
        <translation>Precisa de aprox. @fuel</translation>
    </message>
    <message id="strategyCustomSummarySection">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="strategyCustomSummaryLaps">
        <source>Total laps</source>
        <translation>Total de voltas</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffPositive">
        <source>Extra laps: @laps</source>
        <translation>Voltas a mais: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffNegative">
        <source>Missing laps: @laps</source>
        <translation>Voltas faltando: @laps</translation>
    </message>
    <message id="strategyCustomSummaryLapsDiffExact">
        <source>Laps match the race distance</source>
        <translation>As voltas batem com a distância da corrida</translation>
    </message>
    <message id="strategyCustomSummaryTime">
        <source>Estimated race time</source>
        <translation>Tempo de corrida estimado</translation>
    </message>
    <message id="strategyCustomSummaryPitStops">
        <source>Pit stops</source>
        <translation>Pit stops</translation>
    </message>
    <message id="strategyCustomSummaryPitRequirement">
        <source>Minimum required: @count</source>
        <translation>Mínimo obrigatório: @count</translation>
    </message>
    <message id="strategyCustomSummaryFuelPlanned">
        <source>Fuel planned</source>
        <translation>Combustível previsto</translation>
    </message>
    <message id="strategyCustomSummaryFuelNeeded">
        <source>Fuel needed</source>
        <translation>Combustível necessário</translation>
    </message>
    <message id="strategyCustomAutoBalance">
        <source>Fill remaining laps</source>
        <translation>Completar voltas restantes</translation>
    </message>
    <message id="strategyCustomFuelShort">
        <source>Short by @amount</source>
        <translation>Faltam @amount</translation>
    </message>
    <message id="strategyCustomFuelOver">
        <source>Surplus @amount</source>
        <translation>Sobram @amount</translation>
    </message>
    <message id="strategyCustomPitLap">
        <source>Pit at lap @lap</source>
        <translation>Box na volta @lap</translation>
    </message>
    <message id="strategyResultsPSWindow">
        <source>Lap @lap1 to @lap2</source>
        <translation>Volta @lap1 a @lap2</translation>
    </message>
    <message id="strategyResultsTitle">
        <source>Strategy Results</source>
        <translation>Resultados da estratégia</translation>
    </message>
    <message id="strategyResultsRaceTime">
        <source>Race time</source>
        <translation>Tempo de corrida</translation>
    </message>
    <message id="strategyResultsRaceTimeHour">
        <source>@hours hour and </source>
        <translation>@hours hora e </translation>
    </message>
    <message id="strategyResultsRaceTimeHours">
        <source>@hours hours and </source>
        <translation>@hours horas e </translation>
    </message>
    <message id="strategyResultsRaceTimeMinutes">
        <source>@minutes minutes</source>
        <translation>@minutes minutos</translation>
    </message>
    <message id="strategyResultsLaps">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="strategyResultsLapsSub">
        <source>Laps in the race</source>
        <translation>Voltas da corrida</translation>
    </message>
    <message id="strategyResultsPitStop">
        <source>@count pit stop</source>
        <translation>@count parada</translation>
    </message>
    <message id="strategyResultsPitStops">
        <source>@count pit stops</source>
        <translation>@count paradas</translation>
    </message>
    <message id="strategyResultsPitInLap">
        <source>Pit in Lap @lap</source>
        <translation>Box na volta @lap</translation>
    </message>
    <message id="strategyResultsPitStopTimeLabel">
        <source>Pit stop time</source>
        <translation>Tempo do pit stop</translation>
    </message>
    <message id="strategyResultsPitStopTime">
        <source>@time seconds</source>
        <translation>@time segundos</translation>
    </message>
    <message id="strategyResultsNumberOfLaps">
        <source> laps</source>
        <translation> voltas</translation>
    </message>
    <message id="strategyResultsFuel">
        <source>Total fuel</source>
        <translation>Combustível total</translation>
    </message>
    <message id="strategyResultsAverageFuel">
        <source>Average fuel</source>
        <translation>Combustível médio</translation>
    </message>
    <message id="strategyResultsAverageFuelSub">
        <source>Average fuel used per lap</source>
        <translation>Combustível médio por volta</translation>
    </message>
    <message id="strategyResultsFuelSub">
        <source>Fuel needed for the whole race</source>
        <translation>Combustível necessário para a corrida inteira</translation>
    </message>
    <message id="strategyResultsTireLife">
        <source>Tire life</source>
        <translation>Vida do pneu</translation>
    </message>
    <message id="strategyResultsTireLifeLaps">
        <source>@laps laps</source>
        <translation>@laps voltas</translation>
    </message>
    <message id="strategyResultsHeader">
        <source>Stint</source>
        <translation>Stint</translation>
    </message>
    <message id="strategyResultsCopied">
        <source>Strategy results copied to clipboard</source>
        <translation>Resultados copiados para a área de transferência</translation>
    </message>
    <message id="strategyResultsNoData">
        <source>No strategies available yet</source>
        <translation>Ainda não há estratégias disponíveis</translation>
    </message>
    <message id="strategyResultsStintFuel">
        <source>First stint fuel: @fuel%</source>
        <translation>Combustível do 1º stint: @fuel%</translation>
    </message>
    <message id="strategyResultsStrat1">
        <source>Strategy 1</source>
        <translation>Estratégia 1</translation>
    </message>
    <message id="strategyResultsStrat2">
        <source>Strategy 2</source>
        <translation>Estratégia 2</translation>
    </message>
    <message id="strategyResultsStrat3">
        <source>Strategy 3</source>
        <translation>Estratégia 3</translation>
    </message>
    <message id="strategyResultsStrategyGeneric">
        <source>Strategy @index</source>
        <translation>Estratégia @index</translation>
    </message>
    <message id="strategyResultsCliffMargin">
        <source>Cliff margin</source>
        <translation>Margem até a queda</translation>
    </message>
    <message id="strategyResultsDegradation">
        <source>Degradation</source>
        <translation>Degradação</translation>
    </message>
    <message id="strategyResultsBest">
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message id="strategyResultsSoftTire">
        <source>Soft</source>
        <translation>Macio</translation>
    </message>
    <message id="strategyResultsMedTire">
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message id="strategyResultsHardTire">
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message id="strategyResultsFuelLegend">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="strategyResultsChartLeftTitle">
        <source>Tire Wear/Fuel %</source>
        <translation>Desgaste/combustível %</translation>
    </message>
    <message id="strategyResultsChartBottomTitle">
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message id="strategyTireTitle">
        <source>Tire used</source>
        <translation>Pneu usado</translation>
    </message>
    <message id="strategyHint">
        <source>Record a practice session, of at least 3 laps or more, using a single type of tire in conditions similar to those of the race you wish to plan.</source>
        <translation>Grave uma sessão de treino de pelo menos 3 voltas usando um único tipo de pneu, em condições parecidas com as da corrida que você quer planejar.</translation>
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
        <translation>Exportar para Excel</translation>
    </message>
    <message id="csvExportNoLapData">
        <source>There is no lap data to export</source>
        <translation>Não há dados de volta para exportar</translation>
    </message>
    <message id="csvExportLapReadyToShare">
        <source>Lap spreadsheet ready to share</source>
        <translation>Planilha da volta pronta para compartilhar</translation>
    </message>
    <message id="csvExportLapSavedTo">
        <source>Lap spreadsheet saved to @path</source>
        <translation>Planilha da volta salva em @path</translation>
    </message>
    <message id="csvExportReadyToShare">
        <source>Spreadsheet ready to share</source>
        <translation>Planilha pronta para compartilhar</translation>
    </message>
    <message id="csvExportSavedTo">
        <source>Spreadsheet saved to @path</source>
        <translation>Planilha salva em @path</translation>
    </message>
    <message id="csvExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Esta volta pertence a outro usuário e não pode ser exportada</translation>
    </message>
    <message id="csvExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Esta sessão pertence a outro usuário e não pode ser exportada</translation>
    </message>
    <message id="hxbExportTitle">
        <source>Export HXB</source>
        <translation>Exportar HXB</translation>
    </message>
    <message id="hxbExportLapSuccess">
        <source>Lap exported</source>
        <translation>Volta exportada</translation>
    </message>
    <message id="hxbExportLapFailed">
        <source>Could not export the lap: @error</source>
        <translation>Não foi possível exportar a volta: @error</translation>
    </message>
    <message id="hxbExportLapPackageFailed">
        <source>Could not create the lap file</source>
        <translation>Não foi possível criar o arquivo da volta</translation>
    </message>
    <message id="hxbExportNoTelemetryLap">
        <source>This lap has no telemetry to export</source>
        <translation>Esta volta não tem telemetria para exportar</translation>
    </message>
    <message id="hxbExportRestrictedLap">
        <source>This lap belongs to another user and cannot be exported</source>
        <translation>Esta volta pertence a outro usuário e não pode ser exportada</translation>
    </message>
    <message id="hxbExportSessionFailed">
        <source>Could not export the session: @error</source>
        <translation>Não foi possível exportar a sessão: @error</translation>
    </message>
    <message id="hxbImportTitle">
        <source>Import HXB</source>
        <translation>Importar HXB</translation>
    </message>
    <message id="hxbImportSummary">
        <source>Imported @sessions sessions with @laps laps</source>
        <translation>@sessions sessões importadas com @laps voltas</translation>
    </message>
    <message id="hxbImportSummaryWithSkipped">
        <source>Imported @sessions sessions with @laps laps (@skipped skipped)</source>
        <translation>@sessions sessões importadas com @laps voltas (@skipped ignoradas)</translation>
    </message>
    <message id="hxbImportFailed">
        <source>Import failed: @error</source>
        <translation>Falha na importação: @error</translation>
    </message>
    <message id="hxbImportInvalidFile">
        <source>This file is not a valid HXB file</source>
        <translation>Este arquivo não é um arquivo HXB válido</translation>
    </message>
    <message id="hxbImportNoCompatible">
        <source>The file holds no sessions that can be imported</source>
        <translation>O arquivo não contém sessões que possam ser importadas</translation>
    </message>
    <message id="hxbImportSkippedNoTelemetry">
        <source>Laps without telemetry were skipped</source>
        <translation>As voltas sem telemetria foram ignoradas</translation>
    </message>
    <message id="hxbImportUnreadableFile">
        <source>The file could not be read</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message id="menuExportSession">
        <source>Export Session</source>
        <translation>Exportar sessão</translation>
    </message>
    <message id="discoveryForced">
        <source>Searching for devices again</source>
        <translation>Procurando dispositivos novamente</translation>
    </message>
    <message id="discoveryNoValidNetwork">
        <source>No usable local network found</source>
        <translation>Nenhuma rede local utilizável encontrada</translation>
    </message>
    <message id="forcingDiscovery">
        <source>Forcing device discovery...</source>
        <translation>Forçando a busca de dispositivos...</translation>
    </message>
    <message id="removedInvalidDevices">
        <source>Removed devices that are no longer available</source>
        <translation>Dispositivos que não estão mais disponíveis foram removidos</translation>
    </message>
    <message id="performingQuickSync">
        <source>Performing quick sync...</source>
        <translation>Sincronização rápida em andamento...</translation>
    </message>
    <message id="quickSyncCompleted">
        <source>Quick sync completed</source>
        <translation>Sincronização rápida concluída</translation>
    </message>
    <message id="quickSyncError">
        <source>Quick sync failed</source>
        <translation>Falha na sincronização rápida</translation>
    </message>
    <message id="syncPeerBusy">
        <source>The other device is busy syncing. Try again in a moment.</source>
        <translation>O outro dispositivo está sincronizando. Tente de novo em instantes.</translation>
    </message>
    <message id="syncWaitingRemoteLeader">
        <source>Waiting for the other device to start the sync...</source>
        <translation>Aguardando o outro dispositivo iniciar a sincronização...</translation>
    </message>
    <message id="channelPositionX">
        <source>Position X</source>
        <translation>Posição X</translation>
    </message>
    <message id="channelPositionY">
        <source>Position Y</source>
        <translation>Posição Y</translation>
    </message>
    <message id="channelPositionZ">
        <source>Position Z</source>
        <translation>Posição Z</translation>
    </message>
    <message id="channelDrivingLine">
        <source>Driving Line</source>
        <translation>Linha de condução</translation>
    </message>
    <message id="channelCombinedSlipFL">
        <source>Combined Slip FL</source>
        <translation>Deslizamento combinado DE</translation>
    </message>
    <message id="channelCombinedSlipFR">
        <source>Combined Slip FR</source>
        <translation>Deslizamento combinado DD</translation>
    </message>
    <message id="channelCombinedSlipRL">
        <source>Combined Slip RL</source>
        <translation>Deslizamento combinado TE</translation>
    </message>
    <message id="channelCombinedSlipRR">
        <source>Combined Slip RR</source>
        <translation>Deslizamento combinado TD</translation>
    </message>
    <message id="channelTimestamp">
        <source>Timestamp</source>
        <translation>Carimbo de data/hora</translation>
    </message>
</context>
<context>
    <name>Transfer files</name>
    <message id="hxbExportRestrictedSession">
        <source>This session belongs to another user and cannot be exported</source>
        <translation>Esta sessão pertence a outro usuário e não pode ser exportada</translation>
    </message>
    <message id="hxbExportNoTelemetrySession">
        <source>This session has no telemetry to export</source>
        <translation>Esta sessão não tem telemetria para exportar</translation>
    </message>
    <message id="hxbExportSessionSuccess">
        <source>Session exported</source>
        <translation>Sessão exportada</translation>
    </message>
</context>
<context>
    <name>Spreadsheet export</name>
    <message id="channelRawGear">
        <source>Raw Gear</source>
        <translation>Marcha (bruta)</translation>
    </message>
    <message id="channelVelocityX">
        <source>Velocity X</source>
        <translation>Velocidade X</translation>
    </message>
    <message id="channelVelocityZ">
        <source>Velocity Z</source>
        <translation>Velocidade Z</translation>
    </message>
    <message id="channelWheelSpeedFL">
        <source>Wheel Speed FL</source>
        <translation>Velocidade da roda DE</translation>
    </message>
    <message id="channelWheelSpeedFR">
        <source>Wheel Speed FR</source>
        <translation>Velocidade da roda DD</translation>
    </message>
    <message id="channelWheelSpeedRL">
        <source>Wheel Speed RL</source>
        <translation>Velocidade da roda TE</translation>
    </message>
    <message id="channelWheelSpeedRR">
        <source>Wheel Speed RR</source>
        <translation>Velocidade da roda TD</translation>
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
        <translation>Barra de delta</translation>
    </message>
    <message id="overlayPanelAccelerometer">
        <source>Accelerometer</source>
        <translation>Acelerômetro</translation>
    </message>
    <message id="overlayPanelRaceNotifications">
        <source>Race Notifications</source>
        <translation>Notificações de corrida</translation>
    </message>
    <message id="overlayPanelMiniDashboard">
        <source>Mini Dashboard</source>
        <translation>Minipainel</translation>
    </message>
    <message id="overlayPanelTelemetryGraph">
        <source>Telemetry Graph</source>
        <translation>Gráfico de telemetria</translation>
    </message>
    <message id="overlayPanelDelta">
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message id="overlayPanelStartingRaceInputs">
        <source>Starting Race Inputs</source>
        <translation>Entradas de largada</translation>
    </message>
    <message id="overlayPanelLapTimes">
        <source>Lap Times</source>
        <translation>Tempos de volta</translation>
    </message>
    <message id="overlayPanelRadar">
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
</context>
</TS>
