#pragma once

// A written workbook read back entry by entry, as a spreadsheet program
// would: `unzip -t` must pass over the whole file, every entry is read with
// libzip's reader and must parse as XML (Qt's XML reader), and the cells of
// each worksheet are collected. A failure is a test failure.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halvex::test_support {

struct ReadCell {
    std::string type; // the `t` attribute: "" for a number, "inlineStr"
    std::string text; // the `v` or the inline string's `t`
};

struct ReadSheet {
    std::size_t rows = 0;                  // `row` elements
    std::map<std::string, ReadCell> cells; // by reference, "A1"

    bool has(const std::string& reference) const { return cells.contains(reference); }
    // The text of a cell; none without one.
    std::optional<std::string> text(const std::string& reference) const;
    double number(const std::string& reference) const; // NaN without one
};

struct ReadWorkbook {
    struct Entry {
        std::string name;
        std::string bytes;
        bool deflated = false;
    };
    std::vector<Entry> entries;          // in archive order
    std::vector<std::string> sheetNames; // as xl/workbook.xml lists them

    std::vector<std::string> entryNames() const;
    const std::string& bytes(const std::string& entry) const;
    // Sheet `k` from 1.
    ReadSheet sheet(std::size_t k) const;
};

// The workbook at `file`; an empty one after a failure (reported).
ReadWorkbook readWorkbook(const std::filesystem::path& file);

// `unzip -t` over the file passes.
bool unzipTestPasses(const std::filesystem::path& file);

} // namespace halvex::test_support
