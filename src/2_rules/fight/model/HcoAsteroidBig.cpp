/*
 * Gives the big asteroid its fixed flags, its class record and its translated hover texts; it adds
 * no state to the base object.
 */
#include "2_rules/fight/model/HcoAsteroidBig.h"

#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

HcoAsteroidBig::HcoAsteroidBig() : HexCellObject(PlayerStatus::Team::none, "asteroid-big") {
    SetCannotBeAttackedBase();
    isTakingSpace = true;
    isBlocking = true;
}

const FightObjectClass& HcoAsteroidBig::StaticClass() {
    // Built on first use and kept until the program ends, so returned references stay valid.
    static const FightObjectClass asteroidClass{"HcoAsteroidBig", &HexCellObject::StaticClass()};
    return asteroidClass;
}

std::string HcoAsteroidBig::Name() const {
    return Tools::Internationalization::i18n::t("velx.fight.hco.hover.asteroidBig.name");
}

std::string HcoAsteroidBig::Info() const {
    return Tools::Internationalization::i18n::t("velx.fight.hco.hover.asteroidBig.info");
}

}  // namespace Velmora::Fight
