#pragma once

#include "1_foundation/core/AbstractSerializableStateBase.h"

#include "1_foundation/engine/Version.h"

#include <string>
#include <string_view>

namespace Velmora::Core {

// One step of a save document's version promotion: it rewrites the JSON tree of a document whose
// version lies in [minUpgradableVersion, targetVersion) into the format of targetVersion. Steps
// are ordered by their target. A step that changes the tree works on a copy and ends by setting
// "saveVersion" to its target.
class AbstractSerializableStatePromoter : public AbstractSerializableStateBase {
public:
    // Compares the target versions: negative, zero or positive.
    virtual int CompareTo(const AbstractSerializableStatePromoter& _other) const;
    // Whether minUpgradableVersion <= version < targetVersion; throws SaveReadError when the text
    // is not a version number.
    virtual bool MatchesVersion(std::string_view _version) const;
    virtual Engine::Json Promote(Engine::Json _tree) = 0;
    // The class name, for the "Applying ..." log line.
    virtual std::string_view Name() const = 0;

    // Sets the tree's "saveVersion" to the target's text.
    void SetToMaxVersion(Engine::Json& _tree) const;

    const Engine::Version& MinUpgradableVersion() const { return minUpgradableVersion; }
    const Engine::Version& TargetVersion() const { return targetVersion; }

    // A version text parsed, or SaveReadError.
    static Engine::Version ParseVersion(std::string_view _text);
    // The tree's "saveVersion", or SaveReadError when it is missing or not a string.
    static std::string TreeVersion(const Engine::Json& _tree);

protected:
    AbstractSerializableStatePromoter(std::string_view _minVersion, std::string_view _targetVersion);

    // A deep copy made by writing the tree to text and parsing it again.
    static Engine::Json CopyTree(const Engine::Json& _tree);
    // Logs "Applying " + Name().
    void LogApplying() const;

    Engine::Version minUpgradableVersion;
    Engine::Version targetVersion;
};

}  // namespace Velmora::Core
