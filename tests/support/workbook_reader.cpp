/*
 * Opens a written workbook's archive, copies its entries into memory and answers questions about
 * them from those copies, so the file is not touched again after readWorkbook returns.
 * readWorkbook first runs the outside unzip check, then walks the archive with libzip and parses
 * each entry, and last takes the sheet names from the workbook's own list. A worksheet is parsed
 * anew at each call of sheet, which finds its entry through bytes. Problems are reported as
 * non-fatal test failures, so the code carries on or returns an empty value instead of throwing.
 */
#include "support/workbook_reader.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

namespace halvex::test_support {

namespace {

// Wraps a path in single quotes for the shell. A quote inside has to close the string, add an
// escaped quote and open it again: it's becomes 'it'\''s'.
std::string quoted(const std::filesystem::path& path) {
    std::string out = "'";
    for (const char c : path.string()) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Parses `bytes` to its end; the error text, or none.
std::optional<std::string> xmlError(const std::string& bytes) {
    // fromRawData does not copy, so `bytes` has to outlive the reader.
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // atEnd also turns true at the first error, so malformed input ends the loop and hasError
    // tells the two cases apart.
    while (!xml.atEnd()) {
        xml.readNext();
    }
    if (xml.hasError()) {
        return xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadSheet::text(const std::string& reference) const {
    const auto it = cells.find(reference);
    if (it == cells.end()) {
        return std::nullopt;
    }
    return it->second.text;
}

// A cell with a type, such as an inline string, gives NaN even when its text looks like a number.
// A number cell without a value has empty text, which strtod reads as 0.
double ReadSheet::number(const std::string& reference) const {
    const auto it = cells.find(reference);
    if (it == cells.end() || !it->second.type.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::strtod(it->second.text.c_str(), nullptr);
}

std::vector<std::string> ReadWorkbook::entryNames() const {
    std::vector<std::string> names;
    for (const auto& e : entries) {
        names.push_back(e.name);
    }
    return names;
}

const std::string& ReadWorkbook::bytes(const std::string& entry) const {
    for (const auto& e : entries) {
        if (e.name == entry) {
            return e.bytes;
        }
    }
    // The result is a reference, so the fallback must outlive the call. ADD_FAILURE does not leave
    // the function.
    static const std::string none;
    ADD_FAILURE() << "no entry " << entry;
    return none;
}

ReadSheet ReadWorkbook::sheet(std::size_t k) const {
    ReadSheet sheet;
    const std::string& text = bytes("xl/worksheets/sheet" + std::to_string(k) + ".xml");
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    std::string reference;
    ReadCell cell;
    bool inCell = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QStringLiteral("row")) {
                ++sheet.rows;
            } else if (name == QStringLiteral("c")) {
                inCell = true;
                reference = xml.attributes().value(QStringLiteral("r")).toString().toStdString();
                // Replaces the whole cell, so an empty cell does not keep the text of the one
                // before it.
                cell = {xml.attributes().value(QStringLiteral("t")).toString().toStdString(), {}};
            } else if (inCell && (name == QStringLiteral("v") || name == QStringLiteral("t"))) {
                // Reads on past the element's own end tag, so the end branch below sees the cell's
                // `c` and not this `v` or `t`.
                cell.text = xml.readElementText().toStdString();
            }
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("c")) {
            inCell = false;
            // Checked before the store, because the assignment overwrites: of two cells at one
            // reference the later one stays.
            EXPECT_FALSE(sheet.cells.contains(reference)) << "two cells at " << reference;
            sheet.cells[reference] = cell;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sheet;
}

bool unzipTestPasses(const std::filesystem::path& file) {
    const std::string command = "unzip -tq " + quoted(file) + " > /dev/null 2>&1";
    // The shell's status is 0 only when unzip ran and found no error; a missing unzip program
    // fails as well.
    return std::system(command.c_str()) == 0;
}

ReadWorkbook readWorkbook(const std::filesystem::path& file) {
    ReadWorkbook book;
    EXPECT_TRUE(unzipTestPasses(file)) << "unzip -t refuses " << file;
    int error = 0;
    // zip_discard closes the archive without writing anything, on the early returns too.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(file.string().c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive) {
        ADD_FAILURE() << "libzip cannot open " << file << " (error " << error << ")";
        return {};
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            ADD_FAILURE() << "entry " << i << " has no header";
            return {};
        }
        // Sized to the uncompressed length up front, since zip_fread below fills the buffer in
        // place and a short read counts as a failure.
        ReadWorkbook::Entry entry{stat.name, std::string(stat.size, '\0'),
                                  stat.comp_method == ZIP_CM_DEFLATE};
        zip_file_t* member = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (member == nullptr ||
            zip_fread(member, entry.bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            ADD_FAILURE() << "entry " << stat.name << " does not read";
        }
        if (member != nullptr) {
            zip_fclose(member);
        }
        if (const auto problem = xmlError(entry.bytes)) {
            ADD_FAILURE() << stat.name << " is no XML: " << *problem;
        }
        book.entries.push_back(std::move(entry));
    }
    // The sheets' names as the workbook lists them.
    const std::string& workbook = book.bytes("xl/workbook.xml");
    // The reader uses the entry's bytes in place. They stay put because no entry is added after
    // the loop above.
    QXmlStreamReader xml(QByteArray::fromRawData(workbook.data(), static_cast<qsizetype>(workbook.size())));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("sheet")) {
            book.sheetNames.push_back(
                xml.attributes().value(QStringLiteral("name")).toString().toStdString());
        }
    }
    return book;
}

} // namespace halvex::test_support
