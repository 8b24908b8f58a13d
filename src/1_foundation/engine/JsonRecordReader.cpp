/*
 * Supplies the paths and wording of the reports that the reader's templates gather in errors_ as
 * they walk a document.
 */
#include "1_foundation/engine/JsonRecordReader.h"

namespace Velmora::Engine {

// The root record has an empty path, so a message about it stands without a prefix.
void JsonRecordReader::Report(const std::string& path, const std::string& message) {
    errors_.push_back(path.empty() ? message : path + ": " + message);
}

// The dot goes only between names: "officers[2]" and "seed" give "officers[2].seed", while a
// top-level "seed" stays bare.
std::string JsonRecordReader::Join(const std::string& path, std::string_view name) {
    std::string joined = path;
    if (!joined.empty()) joined += '.';
    joined += name;
    return joined;
}

std::string JsonRecordReader::KindName(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a real";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "nothing";
}

}  // namespace Velmora::Engine
