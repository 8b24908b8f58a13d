/*
 * Supplies what the promotion steps share: parsing and ordering their version bounds, testing
 * whether a document's version falls inside them, and stamping the target version on a tree.
 */
#include "1_foundation/core/AbstractSerializableStatePromoter.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Core {

// Either text failing to parse throws SaveReadError out of the constructor, so a constructed step
// has two parsed bounds.
AbstractSerializableStatePromoter::AbstractSerializableStatePromoter(std::string_view _minVersion,
                                                                     std::string_view _targetVersion)
    : minUpgradableVersion(ParseVersion(_minVersion)), targetVersion(ParseVersion(_targetVersion)) {
    Reset();
}

int AbstractSerializableStatePromoter::CompareTo(const AbstractSerializableStatePromoter& _other) const {
    if (targetVersion < _other.targetVersion) return -1;
    if (_other.targetVersion < targetVersion) return 1;
    return 0;
}

bool AbstractSerializableStatePromoter::MatchesVersion(std::string_view _version) const {
    const Engine::Version version = ParseVersion(_version);
    // The upper bound is excluded: with bounds 3 and 5, versions 3 and 4 match and 5 does not, so
    // a step does not match a document already at its target.
    return minUpgradableVersion <= version && version < targetVersion;
}

void AbstractSerializableStatePromoter::SetToMaxVersion(Engine::Json& _tree) const {
    _tree["saveVersion"] = targetVersion.ToString();
}

Engine::Version AbstractSerializableStatePromoter::ParseVersion(std::string_view _text) {
    auto version = Engine::Version::Parse(_text);
    if (!version) throw SaveReadError("'" + std::string(_text) + "' is not a version number");
    return *version;
}

std::string AbstractSerializableStatePromoter::TreeVersion(const Engine::Json& _tree) {
    if (!_tree.is_object()) throw SaveReadError("the document is not a JSON object");
    auto it = _tree.find("saveVersion");
    // A numeric saveVersion is refused like a missing one; nothing is converted to text.
    if (it == _tree.end() || !it->is_string()) throw SaveReadError("the document has no text saveVersion");
    return it->get<std::string>();
}

Engine::Json AbstractSerializableStatePromoter::CopyTree(const Engine::Json& _tree) {
    return Engine::Json::parse(_tree.dump());
}

void AbstractSerializableStatePromoter::LogApplying() const {
    Engine::PlatformLog::Write(Engine::LogType::Log, "Applying " + std::string(Name()));
}

}  // namespace Velmora::Core
