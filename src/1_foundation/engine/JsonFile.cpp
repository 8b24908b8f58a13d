/*
 * Loads a whole file in binary mode, so the parser sees its bytes unchanged, and passes them to
 * ParseJson under the bare file name.
 */
#include "1_foundation/engine/JsonFile.h"

#include <fstream>
#include <sstream>

namespace Velmora::Engine {

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), file.filename().string(), error);
}

}  // namespace Velmora::Engine
