#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::CSV {

// Reads a separated-values table (";" by default) line by line, for the translation tools. Fields
// may be quoted; a quoted field holds separators, line breaks and doubled quotes ("" for one "),
// so one logical line can span several lines of the file. The file is read as UTF-8; a leading
// byte-order mark is skipped. Opening or reading a file that fails throws std::ios_base::failure
// to the caller; malformed lines are reported and read as well as they go.
class CSVReader {
public:
    static constexpr char DEFAULT_SEPARATOR = ';';

    // With `_headers`, the column count is the number of headers. With `_skipHeaders`, the first
    // line is dropped; when it holds ";" while the separator is another, the reader warns and
    // switches to ";".
    CSVReader(std::filesystem::path _filePath, int _columnQty,
              std::optional<std::vector<std::string>> _headers = std::nullopt,
              std::string _separator = std::string(1, DEFAULT_SEPARATOR), bool _skipHeaders = false);

    // The next logical line, trimmed; nothing at the end of the file.
    std::optional<std::string> ReadRawLine();
    // The values of the next logical line; empty at the end of the file.
    std::vector<std::string> ReadLineAsList();
    // The next line keyed by header, unset entries for missing values. The same map is handed
    // out each time; at the end of the file every header is unset.
    const std::map<std::string, std::optional<std::string>>& ReadLineAsKeyValue();

    bool HasReachEndOfFile();
    void CloseReader();

    const std::string& Separator() const { return separator; }
    int ColumnQty() const { return columnQty; }

    // The values of one logical line, and whether its last field is a quoted value still open
    // at the end of the text.
    struct ScannedLine {
        std::vector<std::string> values;
        bool openQuote = false;
    };
    static ScannedLine ScanFields(std::string_view _line, std::string_view _separator);

private:
    std::optional<std::string> ReadPhysicalLine();

    std::filesystem::path filePath;
    std::string separator;
    std::ifstream currentReader;
    std::optional<std::vector<std::string>> headers;
    int columnQty = 0;
    bool atFileStart = true;
    std::map<std::string, std::optional<std::string>> lineValuesByKeysBuffer;
};

}  // namespace Velmora::Tools::CSV
