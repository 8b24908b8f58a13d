#pragma once

#include "1_foundation/engine/Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Velmora::Engine {

// A content file read whole and parsed; nullopt, with "cannot read <path>" or the parser's
// problem (named after the file) in `error`, when it cannot be.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string* error);

}  // namespace Velmora::Engine
