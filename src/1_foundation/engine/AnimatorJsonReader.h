#pragma once

#include "1_foundation/engine/Json.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Reads the animation assets (clips, animator graphs, skeleton data, timelines) field by field.
// The first structural fault is kept as the error, prefixed with the file name; later reads do
// nothing. Unknown fields are logged as warnings naming the file and the record, and the load goes on.
class AnimatorJsonReader {
public:
    explicit AnimatorJsonReader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Reads and parses a whole asset file; nothing and an error naming the file on failure.
    static std::optional<Json> ReadFile(const std::filesystem::path& file, std::string* error);

    // Checks that `json` is an object and warns about fields outside `known`.
    bool Object(const Json& json, std::string_view where, std::initializer_list<std::string_view> known);
    // The array under `name`, or nothing (a fault when it is required or of the wrong kind).
    const Json* Array(const Json& object, std::string_view name, std::string_view where, bool required);
    // Each returns true when the field was read; a missing optional field keeps `value`.
    bool Number(const Json& object, std::string_view name, std::string_view where, float& value,
                bool required = false);
    bool Number(const Json& object, std::string_view name, std::string_view where, double& value,
                bool required = false);
    bool Integer(const Json& object, std::string_view name, std::string_view where, int& value,
                 bool required = false);
    bool Boolean(const Json& object, std::string_view name, std::string_view where, bool& value,
                 bool required = false);
    bool Text(const Json& object, std::string_view name, std::string_view where, std::string& value,
              bool required = false);

    void Fail(std::string_view where, std::string_view message);
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& FileName() const { return fileName_; }

private:
    const Json* Field(const Json& object, std::string_view name, std::string_view where, bool required);

    std::string fileName_;
    std::string error_;
};

}  // namespace Velmora::Engine
