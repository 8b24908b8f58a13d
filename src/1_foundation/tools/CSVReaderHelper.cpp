/*
 * Turns tab-separated text into a column-first grid of optional cells, and that grid into
 * translation entries. SplitCsvGrid cuts the text at line feeds, has SplitCsvLine cut each piece
 * into fields, and undoes the doubled quotes once the fields are known. CSVtoTSP then walks the
 * rows and lets RowTranslation decide which of them carry an entry. The functions share no state,
 * so the grid is all that passes from parsing to import.
 */
#include "1_foundation/tools/CSVReaderHelper.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>

namespace Velmora::Tools::CSV {

using Engine::LogType;
using Engine::PlatformLog;

namespace {

// The search resumes behind the inserted text, so a replacement is never matched again: four
// quotes in a row become two, not one. _from must not be empty, because an empty pattern matches
// at every position and the loop would not end.
std::string ReplaceAll(std::string _text, std::string_view _from, std::string_view _to) {
    std::size_t pos = 0;
    while ((pos = _text.find(_from, pos)) != std::string::npos) {
        _text.replace(pos, _from.size(), _to);
        pos += _to.size();
    }
    return _text;
}

bool IsBreak(char _c) {
    return _c == '\t' || _c == '\r' || _c == '\n';
}

}  // namespace

std::optional<std::string> CSVReaderHelper::Load(const std::filesystem::path& _fileName) {
    std::string error;
    auto text = Engine::Files::ReadAllText(_fileName, &error);
    if (!text) {
        PlatformLog::Write(LogType::Error, error);
        return std::nullopt;
    }
    // Left in place, the three bytes of the mark would become part of the first cell and so of the
    // first id.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::vector<std::string> CSVReaderHelper::SplitCsvLine(std::string_view _line) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    const std::size_t n = _line.size();
    while (pos < n) {
        // For "a", tab, tab, "b" the plain run below consumes the first tab along with "a", so the
        // second one is met here and yields the empty field between them.
        if (IsBreak(_line[pos])) {
            // An empty field; a tab is its end, a line break is stepped over.
            fields.emplace_back();
            ++pos;
            continue;
        }
        if (_line[pos] == '"') {
            // A quoted text ends at a quote that is not doubled; doubled quotes stay doubled.
            std::size_t end = pos + 1;
            bool closed = false;
            while (end < n) {
                if (_line[end] == '"') {
                    // A pair of quotes is skipped as one unit, so the second quote of a pair
                    // cannot be taken for the closing one.
                    if (end + 1 < n && _line[end + 1] == '"') {
                        end += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                ++end;
            }
            if (closed) {
                fields.emplace_back(_line.substr(pos + 1, end - pos - 1));
                pos = end + 1;
                // The tab that ends the field is consumed here; otherwise the next pass would read
                // it as one more empty field.
                if (pos < n && _line[pos] == '\t') ++pos;
                continue;
            }
            // A quote that never closes is plain text.
        }
        std::size_t end = pos;
        while (end < n && !IsBreak(_line[end])) ++end;
        fields.emplace_back(_line.substr(pos, end - pos));
        pos = end;
        if (pos < n && _line[pos] == '\t') ++pos;
    }
    return fields;
}

CSVReaderHelper::Grid CSVReaderHelper::SplitCsvGrid(std::string_view _text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = _text.find('\n', start);
        // With npos as the length, substr takes the rest of the text. Lines are cut before quotes
        // are looked at, so a quoted field cannot span two lines.
        lines.push_back(SplitCsvLine(_text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::size_t width = 0;
    for (const auto& line : lines) width = std::max(width, line.size());
    // Every column gets the same height, which lets other methods take the row count from the
    // first column. Lines of two fields and one field give three columns by three rows, with
    // grid[1][1] and the last row and column unset.
    Grid grid(width + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            grid[column][row] = ReplaceAll(lines[row][column], "\"\"", "\"");
        }
    }
    return grid;
}

std::optional<CSVReaderHelper::TranslationRow> CSVReaderHelper::RowTranslation(const Grid& _grid,
                                                                               std::size_t _row) {
    if (_grid.empty() || _row >= _grid.front().size()) return std::nullopt;
    const auto& idCell = _grid[0][_row];
    if (!idCell) return std::nullopt;
    const std::string_view id = Engine::AsciiText::Trim(*idCell, Engine::AsciiText::whiteSpace);
    if (id.empty()) return std::nullopt;
    TranslationRow row;
    row.id = std::string(id);
    // A row without a text cell still counts and keeps an empty text.
    if (_grid.size() > 1 && _grid[1][_row]) row.text = ReplaceAll(*_grid[1][_row], "[newline]", "\n");
    return row;
}

void CSVReaderHelper::DebugOutputGrid(const Grid& _grid) {
    std::string text;
    const std::size_t rows = _grid.empty() ? 0 : _grid.front().size();
    for (std::size_t row = 0; row < rows; ++row) {
        for (const auto& column : _grid) {
            if (column[row]) text += *column[row];
            text += '|';
        }
        text += '\n';
    }
    PlatformLog::Write(LogType::Log, text);
}

void CSVReaderHelper::CSVtoTSP(const Grid& _grid, Internationalization::TranslationPack& _pack) {
    const std::size_t rows = _grid.empty() ? 0 : _grid.front().size();
    for (std::size_t row = 0; row < rows; ++row) {
        // A row without an id is passed over rather than ending the import, so blank lines may
        // separate groups of entries.
        if (auto entry = RowTranslation(_grid, row)) {
            _pack.AddTranslation(
                std::make_shared<Internationalization::Translation>(entry->id, entry->text, true));
        }
    }
}

}  // namespace Velmora::Tools::CSV
