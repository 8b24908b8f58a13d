#pragma once

#include "1_foundation/tools/CSVDataLineBuffer.h"
#include "1_foundation/tools/CSVSplitDataModel.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::CSV {

// Writes a separated-values table (";" by default) for the translation tools, every value quoted
// so that separators, quotes and line breaks in texts survive: to one file, or split by column
// into several files. Files are written as UTF-8. A file that cannot be opened or written throws
// std::ios_base::failure to the caller, after the writer has closed its files.
class CSVWriter {
public:
    static constexpr char DEFAULT_SEPARATOR = ';';

    // One file. With headers and no line buffer, the writer makes a buffer over the headers; with
    // headers, the header line is written first. Without `_append` the file is emptied first.
    explicit CSVWriter(std::filesystem::path _filePath,
                       std::optional<std::vector<std::string>> _headers = std::nullopt,
                       std::optional<CSVDataLineBuffer> _lineBuffer = std::nullopt,
                       std::string _separator = std::string(1, DEFAULT_SEPARATOR), bool _append = false);
    // One file per split model, each receiving the columns it includes (header line too).
    CSVWriter(std::vector<std::string> _headers, std::vector<CSVSplitDataModel> _splitDataModels,
              std::string _separator = std::string(1, DEFAULT_SEPARATOR), bool _append = false);
    ~CSVWriter();
    CSVWriter(const CSVWriter&) = delete;
    CSVWriter& operator=(const CSVWriter&) = delete;

    bool HasDataLineBuffer() const { return DataLineBuffer.has_value(); }
    // The writer's own line buffer; check HasDataLineBuffer first.
    CSVDataLineBuffer& GetDataLineBuffer() { return *DataLineBuffer; }

    void WriteStringsLine(std::span<const std::string> _values);
    // Writes the buffer (the writer's own when none is given) as one line.
    void WriteLineBuffer(const CSVDataLineBuffer* _lineBuffer = nullptr);
    void WriteAndClearLineBuffer(CSVDataLineBuffer* _lineBuffer = nullptr);
    // Joins already quoted values with the separator and writes them as a line, to the split file
    // at `_path` or, when no path is given, to the single file.
    void WriteCleanedStringsLine(std::span<const std::string> _preparedValues, std::string_view _path = {});
    void WriteStringLine(std::string_view _text, std::string_view _path = {});

    // Each value between double quotes, with every double quote inside doubled.
    static std::vector<std::string> PrepareValuesForSerialization(std::span<const std::string> _values);
    // The values whose column (the header at the same position) the model includes, in column order.
    std::vector<std::string> PrepareSplitData(const CSVSplitDataModel& _model,
                                              std::span<const std::string> _values) const;

    // Closes the files; throws std::ios_base::failure when the last data could not reach one.
    void CloseWriter();

private:
    std::ofstream& OpenFile(std::ofstream& _stream, const std::filesystem::path& _path, bool _append);
    [[noreturn]] void FailWrite(std::string_view _path);
    void CloseQuietly();

    std::filesystem::path filePath;
    std::string separator;
    std::optional<CSVDataLineBuffer> DataLineBuffer;
    std::ofstream currentWriter;
    std::map<std::string, std::ofstream> currentWriters;
    std::optional<std::vector<CSVSplitDataModel>> splitDataModels;
    std::optional<std::vector<std::string>> headers;
};

}  // namespace Velmora::Tools::CSV
