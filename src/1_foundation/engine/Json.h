#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// The game's JSON value: keys keep their written order, integers and reals stay apart.
using Json = nlohmann::ordered_json;

// Parses `text`; on failure returns nothing and sets `error` to "<fileName>:<line>:<column>: <what>".
std::optional<Json> ParseJson(std::string_view text, std::string_view fileName, std::string* error = nullptr);

// Line and column (both from 1) of a byte offset in `text`.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset);

}  // namespace Velmora::Engine
