#pragma once

#include "1_foundation/engine/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// How deep arrays and objects may nest in any file the game reads. The game's own files stay
// under twenty levels; a document nested thousands deep is broken or hostile, and building it
// would recurse once per level.
inline constexpr std::size_t kMaxJsonDepth = 256;

// The largest save document or settings file the game reads. The game writes well under a
// megabyte; a bigger file is an edited or damaged one.
inline constexpr std::size_t kMaxSaveDocumentBytes = std::size_t{8} * 1024 * 1024;

struct JsonLimits {
    std::size_t maxDepth = kMaxJsonDepth;
    std::size_t maxBytes = 0;  // 0: no size limit
};

// The one reading of a JSON text: the text is checked against `limits` (size, nesting, numbers
// a double cannot hold) before it is built, and any failure of the JSON library becomes the
// reader's error. On failure returns nothing and sets `error` to "<fileName>:<line>:<column>:
// <what>" ("<fileName>: <what>" for the size). Never throws.
std::optional<Json> ParseJsonWithin(std::string_view text, std::string_view fileName,
                                    const JsonLimits& limits, std::string* error = nullptr);

// ParseJsonWithin, throwing std::runtime_error with the error text: for readers whose callers
// catch a failed document.
Json ParseJsonOrThrow(std::string_view text, std::string_view fileName, const JsonLimits& limits = {});

}  // namespace Velmora::Engine
