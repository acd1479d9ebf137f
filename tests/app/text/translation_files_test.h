/*
 * Turns Qt's .ts translation files into plain maps from message id to source text, translation and
 * unfinished mark. The folder is scanned for files with the expected name, and each one is parsed
 * in a single forward pass and stored under the language code in its name. A file that cannot be
 * opened or parsed throws, so it cannot pass for an empty translation.
 */
#pragma once

// Reading the translation files of the source tree for the table's tests.

#include "support/checkout_path.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

namespace halvex::app::text::test {

struct Message {
    std::string source;
    std::string translation;
    bool unfinished = false;
};

struct TranslationFile {
    std::string language; // from the file name: "halvex_pt_BR.ts" holds "pt_BR"
    std::map<std::string, Message> messages;
    std::set<std::string> duplicateIds;
};

inline std::filesystem::path translationsFolder() {
    return test_support::checkoutPath("src/app/text/translations");
}

inline TranslationFile readTranslationFile(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot open " + path.string());
    }
    TranslationFile out;
    const auto stem = path.stem().string();
    // Cuts at the first underscore; cutting at the last would leave only "BR" of "pt_BR".
    out.language = stem.substr(stem.find('_') + 1);
    QXmlStreamReader xml(&file);
    std::string id;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("message")) {
            id = xml.attributes().value(QStringLiteral("id")).toString().toStdString();
            // Cleared so that a message without a translation element does not inherit the text or
            // the mark of the one before.
            message = {};
        } else if (xml.isStartElement() && xml.name() == QStringLiteral("source")) {
            message.source = xml.readElementText().toStdString();
        } else if (xml.isStartElement() && xml.name() == QStringLiteral("translation")) {
            // Read before readElementText, which moves the reader on to the end tag, where the
            // attributes are gone.
            message.unfinished =
                xml.attributes().value(QStringLiteral("type")) == QStringLiteral("unfinished");
            message.translation = xml.readElementText().toStdString();
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("message")) {
            // The first message with an id is kept; a repeated one is only noted.
            if (!out.messages.emplace(id, message).second) {
                out.duplicateIds.insert(id);
            }
        }
    }
    // atEnd() is also true after an error, so a file cut short leaves the loop quietly and has to
    // be caught here.
    if (xml.hasError()) {
        throw std::runtime_error(path.string() + ": " + xml.errorString().toStdString());
    }
    return out;
}

// Every "halvex_<code>.ts" of the source tree, by language code.
inline std::map<std::string, TranslationFile> readTranslationFiles() {
    std::map<std::string, TranslationFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(translationsFolder())) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("halvex_") && name.ends_with(".ts")) {
            auto file = readTranslationFile(entry.path());
            // Copied out first, because the file it belongs to is moved in the same call.
            auto language = file.language;
            files.emplace(std::move(language), std::move(file));
        }
    }
    return files;
}

} // namespace halvex::app::text::test
