#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// First step of both chains: matches every version and rejects a document written by a later
// version of the game with an IncompatibleLaterVersion entry. The tree is never changed.
class IncompatibleLaterVersionPromoter : public AbstractSerializableStatePromoter {
public:
    explicit IncompatibleLaterVersionPromoter(std::string_view _currentVersion);

    bool MatchesVersion(std::string_view _version) const override;
    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "IncompatibleLaterVersionPromoter"; }

    const Engine::Version& CurrentVersion() const { return currentVersion; }

private:
    Engine::Version currentVersion;
};

}  // namespace Velmora::Core
