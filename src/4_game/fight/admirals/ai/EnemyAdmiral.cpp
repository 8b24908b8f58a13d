/*
 * Forwards the fight scene's calls to the one AIController it owns, holding no other state, so the
 * order of calls matters only as far as the controller requires.
 */
#include "4_game/fight/admirals/ai/EnemyAdmiral.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/FightBuilder.h"

namespace Velmora::Fight::AI {

EnemyAdmiral::EnemyAdmiral() : controller(std::make_unique<Fight::AI::AIController>()) {}

// Defined here, where AIController is complete, because the header only forward-declares it and
// unique_ptr needs the full type to delete it.
EnemyAdmiral::~EnemyAdmiral() = default;

void EnemyAdmiral::SetConfigId(std::string _configId) {
    controller->SetConfigId(std::move(_configId));
}

void EnemyAdmiral::SetPacedByDifficulty(bool _paced) {
    controller->SetPacedByDifficulty(_paced);
}

void EnemyAdmiral::Init() {
    controller->Init();
}

void EnemyAdmiral::MakeMultipleActionChoices(int _count) {
    controller->MakeMultipleActionChoices(_count);
}

void EnemyAdmiral::Update() {
    controller->Update();
}

void EnemyAdmiral::StopThinking() {
    controller->StopThinking();
}

void EnemyAdmiral::Register() {
    // The maker builds a new admiral on every call, so no controller state passes from one admiral
    // to the next.
    Fight::FightBuilder::SetEnemyAdmiralMaker([] { return std::make_shared<EnemyAdmiral>(); });
}

}  // namespace Velmora::Fight::AI
