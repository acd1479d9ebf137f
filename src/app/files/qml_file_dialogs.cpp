/*
 * Turns each pick into a QML dialog and its outcome into an optional value. A pick method calls
 * open(), which loads the page, gives the dialog a PickerAnswer as its `answer` property and shows
 * it. When picked() or cancelled() is called on that object, finish() passes the URL to the lambda
 * the pick method supplied, which converts it and calls the caller. If open() returns false the
 * lambda never runs, so the pick method answers none itself.
 */
#include "app/files/qml_file_dialogs.h"

#include "app/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>

namespace halvex::app {

namespace {

constexpr const char* kFilePage = "qrc:/halvex/qml/Halvex/Files/FilePickerDialog.qml";
constexpr const char* kFolderPage = "qrc:/halvex/qml/Halvex/Files/FolderPickerDialog.qml";
constexpr const char* kSavePage = "qrc:/halvex/qml/Halvex/Files/SaveFileDialog.qml";

// Where the save dialog opens: the pictures folder, else the home folder.
QString saveFolder() {
    // The system may name a pictures folder that does not exist, so it is used only if it is a
    // directory.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

std::filesystem::path localPath(const QUrl& url) {
    return std::filesystem::path(url.toLocalFile().toStdString());
}

} // namespace

// Takes the callback out before calling it, so a second call, say cancelled() after picked(),
// finds nothing left to answer.
void PickerAnswer::finish(std::optional<QUrl> url) {
    auto answer = std::move(answer_);
    answer_ = nullptr;
    // Deleted later, not here: the dialog owns this object as its child and may still be running
    // the handler that made the call.
    if (QObject* dialog = parent()) {
        dialog->deleteLater();
    }
    if (answer) {
        answer(std::move(url));
    }
}

QmlFileDialogs::QmlFileDialogs(QQmlEngine& engine, std::function<QQuickItem*()> parent)
    : engine_(engine)
    , parent_(std::move(parent)) {}

bool QmlFileDialogs::open(const char* page, QVariantMap properties,
                          std::function<void(std::optional<QUrl>)> answer) {
    QQuickItem* parent = parent_ ? parent_() : nullptr;
    if (parent == nullptr) {
        return false;
    }
    QQmlComponent component(&engine_, QUrl(QString::fromLatin1(page)));
    // Has no parent until the dialog exists, so the failure path below must delete it by hand.
    auto* answers = new PickerAnswer(std::move(answer));
    properties.insert(QStringLiteral("answer"), QVariant::fromValue<QObject*>(answers));
    QObject* dialog = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (dialog == nullptr) {
        qCWarning(lcShell).noquote() << "[Files] the dialog did not load:" << component.errorString();
        delete answers;
        return false;
    }
    // A dialog that is itself an item also needs a visual parent to be drawn; the QObject parent
    // set below governs only its lifetime.
    if (auto* item = qobject_cast<QQuickItem*>(dialog)) {
        item->setParentItem(parent);
    }
    dialog->setParent(parent);
    // The answer object now belongs to the dialog, and the dialog to the window's item, so
    // destroying the item frees both.
    answers->setParent(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    return true;
}

void QmlFileDialogs::pickFile(const QString& title, bool withReadStream,
                              std::function<void(std::optional<PickedFile>)> picked) {
    // Shared because two places may need it: the lambda, which is gone once open() has failed, and
    // the fallback after open().
    auto shared = std::make_shared<std::function<void(std::optional<PickedFile>)>>(std::move(picked));
    const bool opened = open(
        kFilePage, {{QStringLiteral("title"), title}}, [shared, withReadStream](std::optional<QUrl> url) {
            // A URL that is not local has no path to give, so it is answered like a cancel.
            if (!url || !url->isLocalFile()) {
                (*shared)(std::nullopt);
                return;
            }
            const QFileInfo info(url->toLocalFile());
            PickedFile file{info.fileName().toStdString(), localPath(*url),
                            static_cast<std::uint64_t>(std::max<qint64>(0, info.size())), nullptr};
            if (withReadStream) {
                file.stream = fileReadStream(file.path);
            }
            (*shared)(std::move(file));
        });
    if (!opened) {
        (*shared)(std::nullopt);
    }
}

void QmlFileDialogs::pickFolder(const QString& title,
                                std::function<void(std::optional<std::filesystem::path>)> picked) {
    auto shared =
        std::make_shared<std::function<void(std::optional<std::filesystem::path>)>>(std::move(picked));
    const bool opened =
        open(kFolderPage, {{QStringLiteral("title"), title}}, [shared](std::optional<QUrl> url) {
            if (!url || !url->isLocalFile()) {
                (*shared)(std::nullopt);
                return;
            }
            (*shared)(localPath(*url));
        });
    if (!opened) {
        (*shared)(std::nullopt);
    }
}

void QmlFileDialogs::pickSaveFile(const SaveFileRequest& request,
                                  std::function<void(std::optional<std::filesystem::path>)> picked) {
    auto shared =
        std::make_shared<std::function<void(std::optional<std::filesystem::path>)>>(std::move(picked));
    const bool opened = open(kSavePage,
                             {{QStringLiteral("title"), request.title},
                              {QStringLiteral("proposedName"), request.proposedName},
                              {QStringLiteral("extension"), request.extension},
                              {QStringLiteral("folder"), QUrl::fromLocalFile(saveFolder())}},
                             [shared](std::optional<QUrl> url) {
                                 if (!url || !url->isLocalFile()) {
                                     (*shared)(std::nullopt);
                                     return;
                                 }
                                 (*shared)(localPath(*url));
                             });
    if (!opened) {
        (*shared)(std::nullopt);
    }
}

} // namespace halvex::app
