/*
 * Collects one table line by column name and gives it back in header order. The two vectors run in
 * parallel: slot i holds the value of header i, and ColumnIndex turns a name into that slot.
 * Reading the line out does not empty it, so ClearBuffer has to come before the next line's
 * values.
 */
#include "1_foundation/tools/CSVDataLineBuffer.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>

namespace Velmora::Tools::CSV {

using Engine::PlatformLog;

// The buffer is sized from the member, which is declared first and so already filled; the
// parameter has been moved from by then.
CSVDataLineBuffer::CSVDataLineBuffer(std::vector<std::string> _orderedHeaders)
    : orderedHeaders(std::move(_orderedHeaders)), currentLineBuffer(orderedHeaders.size()) {}

std::optional<std::size_t> CSVDataLineBuffer::ColumnIndex(std::string_view _columnId) const {
    // The first match wins, so a repeated header name leaves its later slot to
    // FillUnsetValuesWith.
    const auto found = std::find(orderedHeaders.begin(), orderedHeaders.end(), _columnId);
    if (found == orderedHeaders.end()) return std::nullopt;
    return static_cast<std::size_t>(found - orderedHeaders.begin());
}

bool CSVDataLineBuffer::AddLineValue(std::string_view _columnId, std::string_view _value) {
    const auto index = ColumnIndex(_columnId);
    if (!index) {
        PlatformLog::Assert("Should not try to add a line value to an unknown columnId : " +
                            std::string(_columnId));
        return false;
    }
    // An empty text counts as a value too; the first value stays.
    if (currentLineBuffer[*index].has_value()) {
        PlatformLog::Assert(
            "Should not try to add a line value if a value is already in there, should clean the buffer "
            "first");
        return false;
    }
    currentLineBuffer[*index] = std::string(_value);
    return true;
}

std::optional<std::string> CSVDataLineBuffer::GetValueForHeader(std::string_view _columnId) const {
    const auto index = ColumnIndex(_columnId);
    if (!index) return std::nullopt;
    return currentLineBuffer[*index];
}

bool CSVDataLineBuffer::IsLineCompletlyFilled() const {
    return std::all_of(currentLineBuffer.begin(), currentLineBuffer.end(),
                       [](const auto& _value) { return _value.has_value(); });
}

void CSVDataLineBuffer::FillUnsetValuesWith(std::string_view _value) {
    for (auto& value : currentLineBuffer) {
        if (!value) value = std::string(_value);
    }
}

void CSVDataLineBuffer::ClearBuffer() {
    // Only the values go; the slots stay, matching the headers.
    for (auto& value : currentLineBuffer) value.reset();
}

std::vector<std::string> CSVDataLineBuffer::GetCurrentLineBufferForWriting() const {
    if (!IsLineCompletlyFilled()) {
        PlatformLog::Assert(
            "Should not try to write in a csv with fewer elements than headers, the buffer has non "
            "initialized "
            "values : CSVDataLineBuffer");
    }
    std::vector<std::string> values;
    values.reserve(currentLineBuffer.size());
    // Puts an empty text in each unset slot, so later values keep their columns.
    for (const auto& value : currentLineBuffer) values.push_back(value.value_or(std::string()));
    return values;
}

}  // namespace Velmora::Tools::CSV
