/*
 * Reads a separated-values file as logical lines and splits them into fields. ReadRawLine joins
 * physical lines until ScanFields finds enough values and no open quote; ReadLineAsList scans the
 * joined text again, and ReadLineAsKeyValue files the result under the headers. The three share
 * one stream position, so a call to one of them moves the others on. Joining depends on the
 * separator and the column count, so the constructor settles both before a logical line is read.
 */
#include "1_foundation/tools/CSVReader.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"

#include <cstring>
#include <ios>

namespace Velmora::Tools::CSV {

using Engine::LogType;
using Engine::PlatformLog;

namespace {

// A logical line that never closes is given up after this many more lines of the file.
constexpr int maxJoinedLines = 100;

std::string Join(const std::vector<std::string>& _values, std::string_view _glue) {
    std::string joined;
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (i > 0) joined += _glue;
        joined += _values[i];
    }
    return joined;
}

}  // namespace

CSVReader::CSVReader(std::filesystem::path _filePath, int _columnQty,
                     std::optional<std::vector<std::string>> _headers, std::string _separator,
                     bool _skipHeaders)
    : filePath(std::move(_filePath)), separator(std::move(_separator)), headers(std::move(_headers)) {
    // An empty separator matches at any position without moving forward, so ScanFields could loop
    // for ever.
    if (separator.empty()) {
        PlatformLog::Assert("A csv separator cannot be empty, using <;>");
        separator = std::string(1, DEFAULT_SEPARATOR);
    }
    // Binary mode leaves line ends untouched on Windows, so carriage returns reach ReadRawLine the
    // same way on each platform.
    currentReader.open(filePath, std::ios::in | std::ios::binary);
    if (!currentReader.is_open()) {
        throw std::ios_base::failure("Could not open " + filePath.string() + ": " + std::strerror(errno));
    }
    if (_skipHeaders) {
        // Read as a physical line, because columnQty is not set yet and the text is only searched
        // for ";".
        const auto headerLine = ReadPhysicalLine();
        if (headerLine && headerLine->find(';') != std::string::npos && separator != ";") {
            PlatformLog::Write(LogType::Warning, "The headers seems to use <;> separator instead of <" +
                                                     separator + "> switching to <;>");
            separator = ";";
        }
    }
    if (headers) {
        columnQty = static_cast<int>(headers->size());
        // A repeated header shares one entry here, though columnQty counts it twice.
        for (const auto& header : *headers) lineValuesByKeysBuffer[header] = std::nullopt;
    } else {
        columnQty = _columnQty;
    }
}

std::optional<std::string> CSVReader::ReadPhysicalLine() {
    // Peeking first keeps a final line feed from producing an extra empty line: "a\n" gives one
    // line, then nothing. The bad() test tells a failed read from a plain end.
    if (!currentReader.is_open() || currentReader.peek() == std::char_traits<char>::eof()) {
        if (currentReader.bad()) throw std::ios_base::failure("Could not read " + filePath.string());
        return std::nullopt;
    }
    std::string line;
    std::getline(currentReader, line);
    if (currentReader.bad()) throw std::ios_base::failure("Could not read " + filePath.string());
    if (atFileStart) {
        // Cleared on the first line, so the same three bytes further down stay part of the text.
        atFileStart = false;
        if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    }
    // A carriage return stays: inside a quoted value it is part of the text, and the logical line
    // is trimmed at the end anyway.
    return line;
}

CSVReader::ScannedLine CSVReader::ScanFields(std::string_view _line, std::string_view _separator) {
    ScannedLine scanned;
    std::size_t pos = 0;
    const std::size_t n = _line.size();
    while (true) {
        std::string value;
        // A quote opens a quoted field only as its first character; later in an unquoted field it
        // is plain text. For example, "a;""b";c gives the two values a;"b and c.
        if (pos < n && _line[pos] == '"') {
            ++pos;
            bool closed = false;
            while (pos < n) {
                if (_line[pos] == '"') {
                    if (pos + 1 < n && _line[pos + 1] == '"') {
                        value += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                value += _line[pos++];
            }
            if (!closed) {
                scanned.values.push_back(std::move(value));
                scanned.openQuote = true;
                return scanned;
            }
        }
        // An unquoted field, or stray text after a closing quote, runs to the next separator.
        while (pos < n && _line.compare(pos, _separator.size(), _separator) != 0) value += _line[pos++];
        scanned.values.push_back(std::move(value));
        if (pos >= n) return scanned;
        // When the separator ends the text, pos equals n and one more turn adds an empty field:
        // a;b; gives three values.
        pos += _separator.size();
    }
}

std::optional<std::string> CSVReader::ReadRawLine() {
    auto first = ReadPhysicalLine();
    if (!first) return std::nullopt;
    std::string text = std::move(*first);
    auto scanned = ScanFields(text, separator);
    int joined = 0;
    // A quoted value left open continues on the next line, after a line feed; a line with too few
    // values is glued to the next one as it stands.
    while (scanned.openQuote || static_cast<int>(scanned.values.size()) < columnQty) {
        if (joined == maxJoinedLines) {
            PlatformLog::Assert("couldn't reach the end of line : " + text);
            break;
        }
        auto next = ReadPhysicalLine();
        // At the end of the file, what was gathered is kept, and a wrong count is reported below.
        if (!next) break;
        // getline dropped the line feed, so it is put back inside a quoted value. Outside one, the
        // pieces join directly: with three columns, "a;b" followed by "c;d" becomes a, bc and d.
        if (scanned.openQuote) {
            text += '\n';
        } else if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        text += *next;
        ++joined;
        // The whole text is scanned again, since the added line can close the quote or lengthen
        // the last value.
        scanned = ScanFields(text, separator);
    }
    const int count = static_cast<int>(scanned.values.size());
    // Too many values also end the joining, so this catches both directions; the line is returned
    // either way.
    if (count != columnQty) {
        PlatformLog::Assert(
            "Each line should have as many values as there are headers or as found in the first line ,found "
            "(" +
            std::to_string(count) + ") expected (" + std::to_string(columnQty) + ") in : " + text + " ");
    }
    return std::string(Engine::AsciiText::Trim(text, Engine::AsciiText::whiteSpace));
}

std::vector<std::string> CSVReader::ReadLineAsList() {
    const auto line = ReadRawLine();
    // An empty list can only mean the end of the file, because ScanFields gives at least one value
    // even for a blank line.
    if (!line) return {};
    auto scanned = ScanFields(*line, separator);
    if (headers && scanned.values.size() != headers->size()) {
        PlatformLog::Assert("Headers and this line should have exactly the same number of items : " + *line);
    }
    // A plain return would copy a member of a local, hence the explicit move.
    return std::move(scanned.values);
}

const std::map<std::string, std::optional<std::string>>& CSVReader::ReadLineAsKeyValue() {
    if (!headers) PlatformLog::Assert("Should not try to read line as KeyValue without headers");
    // Reset before reading, so that a short line or the end of the file shows no values from the
    // previous line.
    for (auto& entry : lineValuesByKeysBuffer) entry.second.reset();
    const auto values = ReadLineAsList();
    if (values.empty() || !headers) return lineValuesByKeysBuffer;
    if (values.size() != headers->size()) {
        PlatformLog::Assert("there should alway be as many values as headers, found " +
                            std::to_string(values.size()) + " expected" + std::to_string(headers->size()) +
                            ", not true for : " + Join(values, ", "));
    }
    // Values beyond the headers are dropped, and headers beyond the values stay unset. For a
    // repeated header, the later value wins.
    for (std::size_t i = 0; i < values.size() && i < headers->size(); ++i) {
        lineValuesByKeysBuffer[(*headers)[i]] = values[i];
    }
    return lineValuesByKeysBuffer;
}

bool CSVReader::HasReachEndOfFile() {
    // Also true once CloseReader has run; ReadPhysicalLine then gives nothing instead of throwing,
    // unless the stream is bad.
    return !currentReader.is_open() || currentReader.peek() == std::char_traits<char>::eof();
}

void CSVReader::CloseReader() {
    if (currentReader.is_open()) currentReader.close();
}

}  // namespace Velmora::Tools::CSV
