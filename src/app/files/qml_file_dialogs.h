#pragma once

// The file, folder and save-file pickers of the program over QtQuick.Dialogs'
// FileDialog and FolderDialog (Halvex.Files: FilePickerDialog.qml,
// FolderPickerDialog.qml, SaveFileDialog.qml): each pick makes its dialog over the window's root
// item, opens it, answers once with the choice (a local path) or with none,
// and lets the dialog go. Only local files are picked, so a picked file has
// a path; its read stream, when asked for, reads that path.

#include "app/files/file_pickers.h"

#include <functional>

#include <QObject>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace halvex::app {

// What a dialog calls back with; one answer, then it goes with its dialog.
class PickerAnswer : public QObject {
    Q_OBJECT

public:
    explicit PickerAnswer(std::function<void(std::optional<QUrl>)> answer, QObject* parent = nullptr)
        : QObject(parent)
        , answer_(std::move(answer)) {}

    Q_INVOKABLE void picked(const QUrl& url) { finish(url); }
    Q_INVOKABLE void cancelled() { finish(std::nullopt); }

private:
    void finish(std::optional<QUrl> url);

    std::function<void(std::optional<QUrl>)> answer_;
};

class QmlFileDialogs final : public FilePicker, public FolderPicker, public SaveFilePicker {
public:
    // The dialogs open over the item `parent` gives; with none (no window
    // yet) a pick answers none.
    QmlFileDialogs(QQmlEngine& engine, std::function<QQuickItem*()> parent);

    void pickFile(const QString& title, bool withReadStream,
                  std::function<void(std::optional<PickedFile>)> picked) override;
    void pickFolder(const QString& title,
                    std::function<void(std::optional<std::filesystem::path>)> picked) override;
    void pickSaveFile(const SaveFileRequest& request,
                      std::function<void(std::optional<std::filesystem::path>)> picked) override;

private:
    // Opens the dialog of `page` with its properties (the title among
    // them); false when it could not be made.
    bool open(const char* page, QVariantMap properties, std::function<void(std::optional<QUrl>)> answer);

    QQmlEngine& engine_;
    std::function<QQuickItem*()> parent_;
};

} // namespace halvex::app
