/*
 * Makes a sound event reference from a name or a JSON value, working out the id from the name
 * once, at construction.
 */
#include "1_foundation/tools/SoundEventReference.h"

#include "1_foundation/engine/SoundEngine.h"

namespace Velmora::Tools::Audio {

// The id reads the member name, initialized first by declaration order, as _name is already moved
// from.
SoundEventReference::SoundEventReference(std::string _name)
    : name(std::move(_name)), id(Engine::SoundEngine::IdFromName(name)) {}

bool SoundEventReference::FromJsonValue(const Engine::Json& _json, SoundEventReference& _out,
                                        std::string& _error) {
    if (_json.is_null()) {
        _out = SoundEventReference();
        return true;
    }
    if (!_json.is_string()) {
        _error = "expected a sound event name, got " + std::string(_json.type_name());
        return false;
    }
    _out = SoundEventReference(_json.get<std::string>());
    return true;
}

}  // namespace Velmora::Tools::Audio
