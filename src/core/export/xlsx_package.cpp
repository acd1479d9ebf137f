/*
 * Builds the XML of a workbook's fixed parts as strings and packs them with the finished worksheet
 * files into one ZIP archive. writeXlsxPackage opens the archive, queues the sheets and then the
 * fixed parts as libzip sources, and leaves the deflating and writing to zip_close, inside which
 * the progress and cancel callbacks run. The parts refer to each other by paths and relationship
 * ids worked out from one-based sheet numbers, so the string builders and packageEntryNames have
 * to change together. Failures leave as exceptions, and the Archive handle then discards the open
 * archive.
 */
#include "export/xlsx_package.h"

#include "export/spreadsheet_xml.h"

#include <memory>
#include <string_view>
#include <system_error>

#include <zip.h>

namespace halvex::xlsx {

namespace {

constexpr std::string_view kContentTypesNamespace =
    "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kOfficeRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// `k` counts from 1. workbookRelationshipsXml spells the same path relative to xl/
// (worksheets/sheet2.xml for sheet 2), so a change here needs one there too.
std::string worksheetEntry(std::size_t k) {
    return "xl/worksheets/sheet" + std::to_string(k) + ".xml";
}

std::string relationshipType(std::string_view kind) {
    return std::string(kOfficeRelationships) + "/" + std::string(kind);
}

// What the archive's callbacks need while zip_close runs.
struct CloseState {
    const PackageOptions* options = nullptr;
};

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

// The message is copied before the throw, because the error belongs to the archive, which is
// discarded while the exception unwinds.
[[noreturn]] void fail(std::string_view what, zip_error_t* error) {
    const std::string text = std::string(what) + ": " + zip_error_strerror(error);
    throw WorkbookError(text);
}

// Takes over `source`: once zip_file_add succeeds it belongs to the archive, and after a failure
// it is still ours to free. A null source means libzip could not create it, with the reason in the
// archive's error.
void addEntry(zip_t* archive, const std::string& name, zip_source_t* source) {
    if (source == nullptr) {
        fail("cannot read " + name, zip_get_error(archive));
    }
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        fail("cannot add " + name, zip_get_error(archive));
    }
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) !=
        0) {
        fail("cannot deflate " + name, zip_get_error(archive));
    }
}

} // namespace

// The "rels" default covers both relationship parts; the workbook, the styles and each worksheet
// need an override to be more than application/xml. Part names start with a slash, which
// worksheetEntry leaves out.
std::string contentTypesXml(std::size_t sheetCount) {
    std::string out(kXmlDeclaration);
    out += "<Types xmlns=\"" + std::string(kContentTypesNamespace) + "\">\n";
    out += "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>\n";
    out += "<Default Extension=\"xml\" ContentType=\"application/xml\"/>\n";
    out += "<Override PartName=\"/xl/workbook.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>\n";
    out += "<Override PartName=\"/xl/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>\n";
    for (std::size_t k = 1; k <= sheetCount; ++k) {
        out +=
            "<Override PartName=\"/" + worksheetEntry(k) +
            "\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>\n";
    }
    out += "</Types>\n";
    return out;
}

std::string packageRelationshipsXml() {
    std::string out(kXmlDeclaration);
    out += "<Relationships xmlns=\"" + std::string(kRelationshipsNamespace) + "\">\n";
    out += "<Relationship Id=\"rId1\" Type=\"" + relationshipType("officeDocument") +
           "\" Target=\"xl/workbook.xml\"/>\n";
    out += "</Relationships>\n";
    return out;
}

// The name at index 0 gets sheetId 1 and rId1, which workbookRelationshipsXml points at
// worksheets/sheet1.xml. Position alone ties a name to its file.
std::string workbookXml(std::span<const std::string> sheetNames) {
    std::string out(kXmlDeclaration);
    out += "<workbook xmlns=\"" + std::string(kSpreadsheetNamespace) + "\" xmlns:r=\"" +
           std::string(kOfficeRelationships) + "\">\n";
    out += "<sheets>\n";
    for (std::size_t k = 1; k <= sheetNames.size(); ++k) {
        const std::string id = std::to_string(k);
        out += "<sheet name=\"" + xmlEscapeAttribute(sheetNames[k - 1]) + "\" sheetId=\"" + id +
               "\" r:id=\"rId" + id + "\"/>\n";
    }
    out += "</sheets>\n";
    out += "</workbook>\n";
    return out;
}

std::string workbookRelationshipsXml(std::size_t sheetCount) {
    std::string out(kXmlDeclaration);
    out += "<Relationships xmlns=\"" + std::string(kRelationshipsNamespace) + "\">\n";
    for (std::size_t k = 1; k <= sheetCount; ++k) {
        out += "<Relationship Id=\"rId" + std::to_string(k) + "\" Type=\"" + relationshipType("worksheet") +
               "\" Target=\"worksheets/sheet" + std::to_string(k) + ".xml\"/>\n";
    }
    // Takes the id after the last sheet's, so it cannot collide: three sheets use rId1 to rId3,
    // the styles rId4.
    out += "<Relationship Id=\"rId" + std::to_string(sheetCount + 1) + "\" Type=\"" +
           relationshipType("styles") + "\" Target=\"styles.xml\"/>\n";
    out += "</Relationships>\n";
    return out;
}

// One entry of each kind, which leaves a single cell format, index 0. The count attributes must
// follow when an entry is added.
std::string stylesXml() {
    std::string out(kXmlDeclaration);
    out += "<styleSheet xmlns=\"" + std::string(kSpreadsheetNamespace) + "\">\n";
    out += "  <fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>\n";
    out += "  <fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>\n";
    out += "  <borders count=\"1\"><border/></borders>\n";
    out += "  <cellStyleXfs count=\"1\"><xf/></cellStyleXfs>\n";
    out += "  <cellXfs count=\"1\"><xf xfId=\"0\"/></cellXfs>\n";
    out += "</styleSheet>\n";
    return out;
}

std::vector<std::string> packageEntryNames(std::size_t sheetCount) {
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= sheetCount; ++k) {
        names.push_back(worksheetEntry(k));
    }
    // writeXlsxPackage pairs these with its `parts` array by position, so both must keep the same
    // order.
    for (const char* fixed : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                              "xl/_rels/workbook.xml.rels", "xl/styles.xml"}) {
        names.emplace_back(fixed);
    }
    return names;
}

void writeXlsxPackage(const std::filesystem::path& target, std::span<const PackagedSheet> sheets,
                      const PackageOptions& options) {
    int openError = 0;
    Archive archive(zip_open(target.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!archive) {
        // Without an archive there is only the bare code, so a temporary error object turns it
        // into text, copied before zip_error_fini.
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        const std::string text = "cannot create " + target.string() + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        throw WorkbookError(text);
    }
    const auto names = packageEntryNames(sheets.size());
    std::vector<std::string> sheetNames;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        sheetNames.push_back(sheets[k].name);
        // Only queued here: libzip reads the sheet's content during zip_close, so the file has to
        // stay in place until then.
        addEntry(archive.get(), names[k],
                 zip_source_file(archive.get(), sheets[k].file.string().c_str(), 0, -1));
    }
    // The fixed parts' bytes stay here until the archive is closed.
    const std::string parts[] = {contentTypesXml(sheets.size()), packageRelationshipsXml(),
                                 workbookXml(sheetNames), workbookRelationshipsXml(sheets.size()),
                                 stylesXml()};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        // With two sheets, parts[0] goes to names[2], "[Content_Types].xml". The final 0 tells
        // libzip not to free the buffer.
        addEntry(archive.get(), names[sheets.size() + i],
                 zip_source_buffer(archive.get(), parts[i].data(), parts[i].size(), 0));
    }

    CloseState state{&options};
    // Calling an empty function would throw, so a callback is registered only when there is
    // something to call.
    if (options.progress) {
        zip_register_progress_callback_with_state(
            archive.get(), 0.001,
            [](zip_t*, double share, void* data) {
                static_cast<CloseState*>(data)->options->progress(share);
            },
            nullptr, &state);
    }
    if (options.cancelled) {
        zip_register_cancel_callback_with_state(
            archive.get(),
            [](zip_t*, void* data) -> int {
                return static_cast<CloseState*>(data)->options->cancelled() ? 1 : 0;
            },
            nullptr, &state);
    }
    // zip_close frees the archive only on success; after a failure the handle still owns it and
    // discards it as the exception leaves.
    if (zip_close(archive.get()) != 0) {
        zip_error_t* error = zip_get_error(archive.get());
        if (zip_error_code_zip(error) == ZIP_ER_CANCELLED) {
            throw WorkbookCancelled();
        }
        fail("cannot write " + target.string(), error);
    }
    (void)archive.release(); // closed: freed by zip_close
    std::error_code ignored;
    // When the size cannot be read, file_size returns the largest value, not 0, so the error code
    // has to be tested as well, after the call.
    if (std::filesystem::file_size(target, ignored) == 0 || ignored) {
        std::filesystem::remove(target, ignored);
        throw WorkbookEmpty();
    }
}

} // namespace halvex::xlsx
