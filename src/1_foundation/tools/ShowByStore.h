#pragma once

#include "1_foundation/engine/Component.h"

#include <cstdint>

namespace Velmora::Tools {

// Keeps a scene object only in the store edition it belongs to: on start, the object is switched
// on in its edition and off in the others. The edition is the Nintendo shop on Switch, else the
// build's default store.
class ShowByStore : public Engine::ComponentOf<ShowByStore> {
public:
    enum class StoreType : std::int32_t {
        Steam = 0,
        GOG = 1,
        NoStore = 2,
        EpicGamesStore = 3,
        NintendoEShop = 4
    };
    // RemoveAtBuild objects are dealt with by the build, not by the game.
    enum class Strategy : std::int32_t { DisableAtRuntime = 0, RemoveAtBuild = 1 };

    StoreType storeType = StoreType::NoStore;
    Strategy ineligibilityStrategy = Strategy::DisableAtRuntime;
    StoreType defaultStore = StoreType::Steam;

    bool EligibleForStore() const;
    Strategy IneligibilityStrategy() const { return ineligibilityStrategy; }

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

}  // namespace Velmora::Tools
