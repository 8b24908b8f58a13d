#pragma once

#include "1_foundation/engine/ControllerMap.h"
#include "1_foundation/engine/InputActionDefinition.h"
#include "1_foundation/engine/InputConfiguration.h"
#include "1_foundation/engine/Json.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// Reads the input configuration (content/input/InputConfiguration.json) and the controller maps
// it names (content/input/maps/). Each fault is reported as "<file>: <place>: <what>", the place
// being the line and column of a syntax error or the path of the faulty entry ("bindings[2]"); a
// faulty entry is skipped and the rest is read. A map file that cannot be read is skipped whole.
class InputConfigurationReader {
public:
    static InputConfiguration Read(std::string_view resourcePath, std::vector<std::string>& errors);
    // From JSON already parsed; map files are still read by resource path.
    static InputConfiguration FromJson(const Json& json, std::string_view fileName,
                                       std::vector<std::string>& errors);
    static std::optional<ControllerMap> ReadMap(std::string_view resourcePath,
                                                std::span<const InputActionDefinition> actions,
                                                std::vector<std::string>& errors);
    static std::optional<ControllerMap> MapFromJson(const Json& json, std::string_view fileName,
                                                    std::span<const InputActionDefinition> actions,
                                                    std::vector<std::string>& errors);
    // A content file's JSON, or nothing with the reason added to `errors`.
    static std::optional<Json> ReadContentJson(std::string_view resourcePath, std::string& fileName,
                                               std::vector<std::string>& errors);
};

}  // namespace Velmora::Engine
