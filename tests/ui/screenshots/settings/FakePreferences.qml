import QtQuick

// What the preferences page binds to of its presenter
// (app/settings/preferences_presenter.h): the rows of a fresh store, the
// overlay running, in the desktop UI; `mobileUi` gives the phone-style
// UI's rows instead of the overlay's.
QtObject {
    property bool mobileUi: false
    property ListModel rows: ListModel {}

    signal pickerRequested(string route)
    signal pickerCloseRequested()
    function toggle(key, on) {}
    function openPicker(key) {}

    Component.onCompleted: {
        const common = [
            { rowKey: "refreshRate", titleKey: "preferencesSettingsRefreshTitle", titleSuffix: "",
              subtitleKey: "preferencesSettingsRefreshSubtitle", picker: true, valueKey: "hz60", checked: false,
              icon: "refresh" },
            { rowKey: "displayLanguage", titleKey: "preferencesSettingsLanguage", titleSuffix: "", subtitleKey: "",
              picker: true, valueKey: "en", checked: false, icon: "language" },
            { rowKey: "speedUnits", titleKey: "preferencesSettingsSpeedTitle", titleSuffix: "",
              subtitleKey: "preferencesSettingsMiles", picker: false, valueKey: "", checked: true, icon: "speed" },
            { rowKey: "tempUnits", titleKey: "preferencesSettingsTemp", titleSuffix: " (°C)",
              subtitleKey: "preferencesSettingsCelsius", picker: false, valueKey: "", checked: false,
              icon: "temperature" },
            { rowKey: "autoRecord", titleKey: "preferencesSettingsAutoRecord", titleSuffix: "",
              subtitleKey: "preferencesSettingsAutoRecordSub", picker: false, valueKey: "", checked: true,
              icon: "record" },
            { rowKey: "autoStopRecordingTime", titleKey: "preferencesSettingsAutoStop", titleSuffix: "",
              subtitleKey: "preferencesSettingsAutoStopSub", picker: true, valueKey: "autoStopRecordingTimetwoMinutes",
              checked: false, icon: "timer" },
            { rowKey: "optimalShiftSound", titleKey: "preferencesSettingsShiftSound", titleSuffix: "",
              subtitleKey: "preferencesSettingsShiftSoundSub", picker: false, valueKey: "", checked: false,
              icon: "sound" }
        ]
        const desktop = [
            { rowKey: "overlay", titleKey: "preferencesSettingsOverlay", titleSuffix: "",
              subtitleKey: "preferencesSettingsOverlaySub", picker: false, valueKey: "", checked: true, icon: "overlay" }
        ]
        const phone = [
            { rowKey: "autoFullScreen", titleKey: "preferencesSettingsAutoFullScreen", titleSuffix: "",
              subtitleKey: "preferencesSettingsAutoFullScreenSub", picker: false, valueKey: "", checked: true,
              icon: "fullscreen" },
            { rowKey: "flashFullScreen", titleKey: "preferencesSettingsFlashFullScreen", titleSuffix: "",
              subtitleKey: "preferencesSettingsFlashFullScreenSub", picker: false, valueKey: "", checked: false,
              icon: "flash" },
            { rowKey: "noFlashDashboard", titleKey: "preferencesSettingsNoFlashScreen", titleSuffix: "",
              subtitleKey: "preferencesSettingsNoFlashScreenSub", picker: false, valueKey: "", checked: false,
              icon: "no_flash" },
            { rowKey: "rpmLights", titleKey: "preferencesSettingsRPMIndicator", titleSuffix: "",
              subtitleKey: "preferencesSettingsRPMIndicatorSub", picker: false, valueKey: "", checked: true,
              icon: "rpm" },
            { rowKey: "boxBoxSound", titleKey: "preferencesSettingsBoxBoxTitle", titleSuffix: "",
              subtitleKey: "preferencesSettingsBoxBoxSub", picker: false, valueKey: "", checked: true, icon: "pit" }
        ]
        for (const row of common.concat(mobileUi ? phone : desktop))
            rows.append(row)
    }
}
