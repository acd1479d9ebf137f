#pragma once

// The workbook's package: the worksheets and the five fixed parts (content
// types, package relationships, workbook, workbook relationships, styles) in
// an Office Open XML ZIP archive written with libzip, each entry deflated and
// named in UTF-8, in this order:
//   xl/worksheets/sheet1.xml .. sheetN.xml, [Content_Types].xml, _rels/.rels,
//   xl/workbook.xml, xl/_rels/workbook.xml.rels, xl/styles.xml
// The namespaces and relationship types are the transitional ones of
// ECMA-376.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::xlsx {

// zlib's fastest level: a sample sheet's XML repeats itself so much that it
// shrinks about as well as at the default level, several times faster.
inline constexpr int kDeflateLevel = 1;

// The workbook could not be written: the archive, a sheet's file, the disk.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive came out without a byte.
class WorkbookEmpty : public WorkbookError {
public:
    WorkbookEmpty()
        : WorkbookError("no bytes were written") {}
};

// The caller asked the work to stop; nothing is left of it.
class WorkbookCancelled : public std::runtime_error {
public:
    WorkbookCancelled()
        : std::runtime_error("the export was stopped") {}
};

std::string contentTypesXml(std::size_t sheetCount);
std::string packageRelationshipsXml();
// Each name escaped for its attribute (xmlEscapeAttribute).
std::string workbookXml(std::span<const std::string> sheetNames);
std::string workbookRelationshipsXml(std::size_t sheetCount);
std::string stylesXml();

// The entries of a package of `sheetCount` sheets, in archive order.
std::vector<std::string> packageEntryNames(std::size_t sheetCount);

// One worksheet's finished XML, in a file.
struct PackagedSheet {
    std::string name; // as shown: a safeSheetName
    std::filesystem::path file;
};

struct PackageOptions {
    // The share of the archive written, 0..1, as it goes.
    std::function<void(double)> progress{};
    // Asked as the archive is written; true stops it.
    std::function<bool()> cancelled{};
};

// Writes the package of `sheets` to `target`, replacing a file of that name
// only once the whole archive is there: libzip writes it under a temporary
// name beside it ("<target>.XXXXXX") and renames that at the end. Throws
// WorkbookCancelled when stopped and WorkbookError when it cannot be written
// (WorkbookEmpty for an archive without bytes); `target` is then as it was,
// and the temporary file is gone.
void writeXlsxPackage(const std::filesystem::path& target, std::span<const PackagedSheet> sheets,
                      const PackageOptions& options = {});

} // namespace halvex::xlsx
