#pragma once

#include "1_foundation/tools/Translation.h"
#include "1_foundation/tools/TranslationPack.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::CSV {

// Tab-separated tables, read whole: the translators' key and text sheets. A field is empty, a
// quoted text (tabs allowed, "" for one ") or a run of characters other than tab and line
// breaks. Two columns (key, text) become entries of a translation pack.
class CSVReaderHelper {
public:
    // grid[column][row]; cells beyond a line's fields are unset.
    using Grid = std::vector<std::vector<std::optional<std::string>>>;

    // The whole file as UTF-8 text (a leading byte-order mark dropped); nothing, with the failure
    // logged, when it cannot be read.
    static std::optional<std::string> Load(const std::filesystem::path& _fileName);
    // The tab-separated fields of one line; quoted fields keep their doubled quotes. A line that
    // ends with a tab has no empty field after it.
    static std::vector<std::string> SplitCsvLine(std::string_view _line);
    // The text split at line feeds into fields, doubled quotes made single. The grid has one
    // column more than the widest line and one row more than the lines.
    static Grid SplitCsvGrid(std::string_view _text);
    // One pack entry per row of the text, stamped now: id column 0 trimmed, text column 1 with
    // "[newline]" made a line feed. Rows without an id (blank lines, the row after a final line
    // feed) are skipped; the pack leaves out an entry equal to one it holds.
    static void CSVtoTSP(const Grid& _grid, Internationalization::TranslationPack& _pack);
    // Logs the grid, each cell followed by "|", one row per line.
    static void DebugOutputGrid(const Grid& _grid);

    // The id and text of a row, when the row has an id.
    struct TranslationRow {
        std::string id;
        std::string text;
    };
    static std::optional<TranslationRow> RowTranslation(const Grid& _grid, std::size_t _row);
};

}  // namespace Velmora::Tools::CSV
