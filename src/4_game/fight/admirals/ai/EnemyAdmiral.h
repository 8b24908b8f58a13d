#pragma once

#include "4_game/fight/flow/IEnemyAdmiral.h"

#include <memory>
#include <string>

namespace Velmora::Fight::AI {
class AIController;
}

namespace Velmora::Fight::AI {

// The enemy AI as the fight scene drives it: one AI controller per fight.
class EnemyAdmiral : public Fight::IEnemyAdmiral {
public:
    EnemyAdmiral();
    ~EnemyAdmiral() override;

    void SetConfigId(std::string _configId) override;
    void SetPacedByDifficulty(bool _paced) override;
    void Init() override;
    void MakeMultipleActionChoices(int _count) override;
    void Update() override;
    void StopThinking() override;

    // Makes the fight scene use the enemy AI.
    static void Register();

private:
    std::unique_ptr<Fight::AI::AIController> controller;
};

}  // namespace Velmora::Fight::AI
