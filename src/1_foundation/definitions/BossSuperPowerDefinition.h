#pragma once

#include "1_foundation/definitions/BossSuperPowerType.h"
#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/IDefinitionI18n.h"

#include <string>

namespace Velmora {
class BossSuperPowerConfiguration;
class DifficultyConfiguration;
}  // namespace Velmora

namespace Velmora::Fight {

// A boss battleship's super power: which one, how long it charges, how long the warning after each
// strike lasts, and whether the charge runs with the fight's time or only when something pushes it.
class BossSuperPowerDefinition : public GenericDefinitionWithIcon, public IDefinitionI18n {
public:
    std::string_view ClassName() const override { return "BossSuperPowerDefinition"; }

    BossSuperPowerType BossSuperWeaponType() const { return bossSuperWeaponType; }
    float TimerDuration() const { return timerDuration; }
    float WarnDuration() const { return warnDuration; }
    bool TimerUpdating() const { return timerUpdating; }
    float EffectTimeInterval() const { return timerDuration; }
    const std::string& Id() const override { return GenericDefinition::Id(); }
    std::string I18nNameKey() const override { return "velx.fight.boss-super-power." + Id() + ".name"; }
    std::string I18nName() const override;
    std::string I18nDescriptionKey() const { return "velx.fight.boss-super-power." + Id() + ".description"; }
    // The description with the charge time, then the strike's own figure from the fight's tuning
    // and the run's difficulty.
    std::string I18nDescription(const Velmora::BossSuperPowerConfiguration& _configuration,
                                const Velmora::DifficultyConfiguration& _difficulty) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("bossSuperWeaponType", bossSuperWeaponType);
        _v("timerDuration", timerDuration);
        _v("warnDuration", warnDuration);
        _v("timerUpdating", timerUpdating);
    }

private:
    BossSuperPowerType bossSuperWeaponType = BossSuperPowerType::None;
    float timerDuration = 0.0f;
    float warnDuration = 5.0f;
    bool timerUpdating = true;
};

}  // namespace Velmora::Fight
