#pragma once

#include <string>

namespace Velmora::Fight {

// The enemy admiral as the fight scene drives it: the configuration to play, its preparation for
// the fight, the opening choices made at once before the fight starts, its per-frame step, and
// the end of its thinking when the fight is over. The enemy AI implements it from above the fight
// flow (FightBuilder::SetEnemyAdmiralMaker).
class IEnemyAdmiral {
public:
    virtual ~IEnemyAdmiral() = default;

    virtual void SetConfigId(std::string _configId) = 0;
    // Whether the run's difficulty scales the pace of its orders (a lesson fight plays at its own).
    virtual void SetPacedByDifficulty(bool _paced) { (void)_paced; }
    virtual void Init() = 0;
    virtual void MakeMultipleActionChoices(int _count) = 0;
    virtual void Update() = 0;
    virtual void StopThinking() = 0;
};

}  // namespace Velmora::Fight
