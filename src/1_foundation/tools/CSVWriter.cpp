/*
 * Quotes values, joins them into lines and writes them to one stream, or to several streams keyed
 * by path when split models are set. WriteStringsLine is where the two modes part: it selects
 * columns per model if needed, and both ways end in WriteStringLine, which finds the stream from
 * the path. Write failures go through FailWrite, which closes the files before throwing. Buffered
 * data may fail only on closing, so CloseWriter checks the streams again.
 */
#include "1_foundation/tools/CSVWriter.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>

namespace Velmora::Tools::CSV {

using Engine::PlatformLog;

namespace {}  // namespace

CSVWriter::CSVWriter(std::filesystem::path _filePath, std::optional<std::vector<std::string>> _headers,
                     std::optional<CSVDataLineBuffer> _lineBuffer, std::string _separator, bool _append)
    : filePath(std::move(_filePath)),
      separator(std::move(_separator)),
      DataLineBuffer(std::move(_lineBuffer)),
      headers(std::move(_headers)) {
    // A buffer handed in takes precedence over one built from the headers. With neither, the
    // writer has no buffer of its own and WriteLineBuffer must be given one.
    if (!DataLineBuffer && headers) DataLineBuffer.emplace(*headers);
    OpenFile(currentWriter, filePath, _append);
    if (headers) WriteStringsLine(*headers);
}

CSVWriter::CSVWriter(std::vector<std::string> _headers, std::vector<CSVSplitDataModel> _splitDataModels,
                     std::string _separator, bool _append)
    : separator(std::move(_separator)),
      splitDataModels(std::move(_splitDataModels)),
      headers(std::move(_headers)) {
    // Reads the member, since the parameter has already been moved from.
    DataLineBuffer.emplace(*headers);
    for (const auto& model : *splitDataModels) {
        // Models with the same path share one stream, because opening a stream that is already
        // open sets its fail bit. Each of those models still writes its own line to the shared
        // file.
        if (currentWriters.contains(model.path)) continue;
        auto& stream = currentWriters[model.path];
        try {
            OpenFile(stream, model.path, _append);
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the files
            // opened so far are closed here before the failure goes on.
            CloseQuietly();
            throw;
        }
    }
    WriteStringsLine(*headers);
}

CSVWriter::~CSVWriter() {
    try {
        // An exception leaving a destructor would end the program, so a failed close is only
        // logged here. A caller that must know whether the data arrived calls CloseWriter first;
        // this second close then finds no open stream.
        CloseWriter();
    } catch (const std::ios_base::failure& failure) {
        PlatformLog::Write(Engine::LogType::Error, failure.what());
    }
}

std::ofstream& CSVWriter::OpenFile(std::ofstream& _stream, const std::filesystem::path& _path, bool _append) {
    // Binary mode keeps the line feed a single byte on every platform.
    _stream.open(_path, std::ios::out | std::ios::binary | (_append ? std::ios::app : std::ios::trunc));
    if (!_stream.is_open()) {
        throw std::ios_base::failure("Could not open " + _path.string() +
                                     " for writing: " + std::strerror(errno));
    }
    return _stream;
}

void CSVWriter::FailWrite(std::string_view _path) {
    CloseQuietly();
    throw std::ios_base::failure("Could not write " + std::string(_path));
}

std::vector<std::string> CSVWriter::PrepareValuesForSerialization(std::span<const std::string> _values) {
    std::vector<std::string> prepared;
    prepared.reserve(_values.size());
    for (const auto& value : _values) {
        std::string quoted = "\"";
        for (char c : value) {
            // The value a"b comes out as "a""b", and an empty value as two quotes, so it still
            // holds its place in the line.
            if (c == '"') quoted += '"';
            quoted += c;
        }
        quoted += '"';
        prepared.push_back(std::move(quoted));
    }
    return prepared;
}

std::vector<std::string> CSVWriter::PrepareSplitData(const CSVSplitDataModel& _model,
                                                     std::span<const std::string> _values) const {
    std::vector<std::string> selected;
    if (!headers) return selected;
    const auto& columns = _model.columnsToInclude;
    // Values are matched to headers by position, and values beyond the last header are dropped.
    // With headers id, en, fr and a model listing fr, id, the values 1, a, b give 1, b: the order
    // of the model's list has no effect.
    for (std::size_t i = 0; i < _values.size() && i < headers->size(); ++i) {
        if (std::find(columns.begin(), columns.end(), (*headers)[i]) != columns.end())
            selected.push_back(_values[i]);
    }
    return selected;
}

void CSVWriter::WriteStringsLine(std::span<const std::string> _values) {
    if (splitDataModels) {
        for (const auto& model : *splitDataModels) {
            // A model that matches no column still writes an empty line, so files with different
            // paths stay aligned row by row.
            WriteCleanedStringsLine(PrepareValuesForSerialization(PrepareSplitData(model, _values)),
                                    model.path);
        }
        return;
    }
    WriteCleanedStringsLine(PrepareValuesForSerialization(_values));
}

void CSVWriter::WriteLineBuffer(const CSVDataLineBuffer* _lineBuffer) {
    const CSVDataLineBuffer* buffer =
        _lineBuffer != nullptr ? _lineBuffer : (DataLineBuffer ? &*DataLineBuffer : nullptr);
    if (buffer == nullptr) {
        PlatformLog::Assert("Should not try to write a line buffer when the writer has none");
        return;
    }
    WriteStringsLine(buffer->GetCurrentLineBufferForWriting());
}

void CSVWriter::WriteAndClearLineBuffer(CSVDataLineBuffer* _lineBuffer) {
    CSVDataLineBuffer* buffer =
        _lineBuffer != nullptr ? _lineBuffer : (DataLineBuffer ? &*DataLineBuffer : nullptr);
    // Clearing comes after the write, so a write that throws leaves the values in the buffer.
    WriteLineBuffer(buffer);
    if (buffer != nullptr) buffer->ClearBuffer();
}

void CSVWriter::WriteCleanedStringsLine(std::span<const std::string> _preparedValues,
                                        std::string_view _path) {
    std::string line;
    for (std::size_t i = 0; i < _preparedValues.size(); ++i) {
        if (i > 0) line += separator;
        line += _preparedValues[i];
    }
    // Trimming cannot reach into prepared values, since their outer quotes shield any blanks at
    // the ends. Unquoted values passed in directly can lose leading or trailing white space.
    WriteStringLine(Engine::AsciiText::Trim(line, Engine::AsciiText::whiteSpace), _path);
}

void CSVWriter::WriteStringLine(std::string_view _text, std::string_view _path) {
    std::ofstream* stream = nullptr;
    // An empty path stands for the single file. In split mode that stream is never opened, so an
    // empty path ends in FailWrite, as does a path that no model named.
    if (_path.empty()) {
        stream = &currentWriter;
    } else {
        const auto found = currentWriters.find(std::string(_path));
        if (found != currentWriters.end()) stream = &found->second;
    }
    if (stream == nullptr || !stream->is_open()) FailWrite(_path.empty() ? filePath.string() : _path);
    stream->write(_text.data(), static_cast<std::streamsize>(_text.size()));
    stream->put('\n');
    // Stream errors persist, so this one test covers both the text and the line feed.
    if (!*stream) FailWrite(_path.empty() ? filePath.string() : _path);
}

void CSVWriter::CloseQuietly() {
    try {
        CloseWriter();
    } catch (const std::ios_base::failure&) {
        // The failure being thrown by the caller is the one that matters.
    }
}

void CSVWriter::CloseWriter() {
    // Every file is closed even when an earlier one failed; the first failure is thrown after.
    std::string failedPath;
    const auto close = [&failedPath](std::ofstream& _stream, const std::string& _path) {
        // Skipping streams that are not open makes repeated calls harmless.
        if (!_stream.is_open()) return;
        _stream.close();
        // Closing flushes what is still buffered, so a full disk may show up only here.
        if (_stream.fail() && failedPath.empty()) failedPath = _path;
    };
    if (splitDataModels) {
        for (auto& [path, stream] : currentWriters) close(stream, path);
    } else {
        close(currentWriter, filePath.string());
    }
    if (!failedPath.empty()) throw std::ios_base::failure("Could not write " + failedPath);
}

}  // namespace Velmora::Tools::CSV
