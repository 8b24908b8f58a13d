/*
 * Parses JSON text under size, depth and number limits, giving errors that name the file.
 * ParseJsonWithin checks the size, scans the text once with CheckStructure, and only then lets
 * nlohmann build the value. Both other parse functions go through it: ParseJson with default
 * limits, ParseJsonOrThrow turning the error text into an exception.
 */
#include "1_foundation/engine/Json.h"

#include "1_foundation/engine/JsonReading.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Velmora::Engine {

namespace {

void SetError(std::string* error, std::string_view text, std::string_view fileName, std::size_t offset,
              std::string_view what) {
    if (error == nullptr) return;
    const auto [line, column] = LineAndColumn(text, offset);
    *error = std::string(fileName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
             std::string(what);
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// True when a number token is one the JSON library would refuse as out of range: a real beyond
// what a double holds. Only tokens with an exponent or hundreds of digits can be.
bool NumberOverflows(std::string_view token) {
    const bool exponent = token.find_first_of("eE") != std::string_view::npos;
    // The largest double is about 1.8e308, which takes 309 digits, so a shorter token without an
    // exponent cannot overflow.
    if (!exponent && token.size() < 300) return false;
    // strtod needs a terminated string, which a view into the text does not give. It returns
    // infinity on overflow; a value too small becomes zero or nearly so and passes.
    const std::string copy(token);
    const double value = std::strtod(copy.c_str(), nullptr);
    return std::isinf(value);
}

// One linear pass over the text before it is built: nesting depth and numbers. Malformed JSON
// is left to the parser, which reports it with its position.
bool CheckStructure(std::string_view text, std::string_view fileName, const JsonLimits& limits,
                    std::string* error) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and brackets
                // after it are not counted as nesting.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With maxDepth 2, "[[" passes and the third "[" is refused at its own position.
                if (++depth > limits.maxDepth) {
                    SetError(error, text, fileName, i,
                             "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
                    return false;
                }
                break;
            case ']':
            case '}':
                // depth is unsigned, so a stray closing bracket must not take it below zero.
                if (depth > 0) --depth;
                break;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) {
                    std::size_t end = i;
                    while (end < text.size() && IsNumberChar(text[end])) ++end;
                    if (NumberOverflows(text.substr(i, end - i))) {
                        SetError(
                            error, text, fileName, i,
                            "number out of range: " + std::string(text.substr(i, end - i).substr(0, 40)));
                        return false;
                    }
                    // Leaves i on the token's last character, as the loop's own step moves past
                    // it: a token at 4 to 6 has end 7, and the scan resumes at 7.
                    i = end - 1;
                }
                break;
        }
    }
    return true;
}

}  // namespace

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

std::optional<Json> ParseJsonWithin(std::string_view text, std::string_view fileName,
                                    const JsonLimits& limits, std::string* error) {
    // A maxBytes of 0 turns the size limit off.
    if (limits.maxBytes > 0 && text.size() > limits.maxBytes) {
        if (error != nullptr) {
            *error = std::string(fileName) + ": " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(limits.maxBytes) + " this file may hold";
        }
        return std::nullopt;
    }
    // Finding an overflowing number here gives it a line and column; the library's own
    // out-of-range exception carries no byte offset.
    if (!CheckStructure(text, fileName, limits, error)) return std::nullopt;
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // nlohmann reports the byte just past the failure, counting from 1.
        std::string what = e.what();
        // Drops the library's bracketed exception id from the front of the message.
        const std::size_t cut = what.find("parse error");
        if (cut != std::string::npos) what = what.substr(cut);
        // Byte 5 becomes offset 4; byte 0 stays 0, since subtracting would wrap around.
        SetError(error, text, fileName, e.byte > 0 ? e.byte - 1 : 0, what);
    } catch (const Json::exception& e) {
        if (error != nullptr) *error = std::string(fileName) + ": " + e.what();
    } catch (const std::exception& e) {
        if (error != nullptr) *error = std::string(fileName) + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view fileName, std::string* error) {
    return ParseJsonWithin(text, fileName, JsonLimits{}, error);
}

Json ParseJsonOrThrow(std::string_view text, std::string_view fileName, const JsonLimits& limits) {
    std::string error;
    std::optional<Json> json = ParseJsonWithin(text, fileName, limits, &error);
    // Every failing path above fills error when given a pointer, so the exception has a message.
    if (!json) throw std::runtime_error(error);
    return std::move(*json);
}

}  // namespace Velmora::Engine
