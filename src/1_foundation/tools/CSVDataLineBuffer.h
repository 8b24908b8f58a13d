#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::CSV {

// One line of a table being written, filled column by column in any order: the tools set the
// values they know by column name and write the line once it is complete.
class CSVDataLineBuffer {
public:
    explicit CSVDataLineBuffer(std::vector<std::string> _orderedHeaders);

    const std::vector<std::string>& OrderedHeaders() const { return orderedHeaders; }

    // Sets a column's value. False, with a reported failure, when the column is unknown or
    // already holds a value.
    bool AddLineValue(std::string_view _columnId, std::string_view _value);
    // The column's value; nothing when it is unset or unknown.
    std::optional<std::string> GetValueForHeader(std::string_view _columnId) const;
    bool IsLineCompletlyFilled() const;
    void FillUnsetValuesWith(std::string_view _value);
    void ClearBuffer();
    // The values in column order. Unset columns are reported and written as the empty text.
    std::vector<std::string> GetCurrentLineBufferForWriting() const;

private:
    std::optional<std::size_t> ColumnIndex(std::string_view _columnId) const;

    std::vector<std::string> orderedHeaders;
    std::vector<std::optional<std::string>> currentLineBuffer;
};

}  // namespace Velmora::Tools::CSV
