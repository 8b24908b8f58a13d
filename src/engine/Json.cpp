/*
 * Parses JSON without letting a syntax error escape as an exception, and turns the parser's byte
 * offset into a line and column for the message.
 */
#include "engine/Json.h"

namespace Velmora::Engine {

std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset) {
    int line = 1;
    int column = 1;
    const std::size_t end = offset < text.size() ? offset : text.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::optional<Json> ParseJson(std::string_view text, std::string_view fileName, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        if (error != nullptr) {
            // nlohmann reports the byte just past the failure, counting from 1.
            const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
            const auto [line, column] = LineAndColumn(text, offset);
            std::string what = e.what();
            // Drops the library's bracketed exception prefix, leaving the readable part of the
            // message.
            const std::size_t cut = what.find("parse error");
            if (cut != std::string::npos) what = what.substr(cut);
            *error = std::string(fileName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
        }
        return std::nullopt;
    }
}

}  // namespace Velmora::Engine
