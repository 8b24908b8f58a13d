#pragma once

#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <string>

namespace Velmora::FrontEnd {

// A starting battleship's completion badge in the chapter selection: one marker for the highest
// difficulty at which that battleship won the shown chapter, its picture (its top view; its
// faction's initial when it has none) lit when it did.
class BattleshipBadgeUI : public Engine::ComponentOf<BattleshipBadgeUI> {
public:
    BattleshipBadgeUI() = default;
    BattleshipBadgeUI(const BattleshipBadgeUI& _other) : ComponentOf(_other) {}
    ~BattleshipBadgeUI() override;

    Engine::Event<bool, BattleshipBadgeUI&> OnHovered;
    Engine::Event<BattleshipBadgeUI&> OnClicked;

    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::UIImage> border;
    Engine::ObjectHandle<Engine::GameObject> completionLevelEasy;
    Engine::ObjectHandle<Engine::GameObject> completionLevelNormal;
    Engine::ObjectHandle<Engine::GameObject> completionLevelHard;
    Engine::ObjectHandle<Engine::UIText> battleshipLogo;
    // The holder of the battleship's picture, faded while the chapter is not won with it.
    Engine::ObjectHandle<Engine::CanvasGroup> battleshipPicture;

    const std::string& BattleshipID() const { return battleshipId; }
    Difficulty Level() const { return level; }
    // A different value refreshes the markers and colours.
    void SetLevel(Difficulty _level);

    void Init(const std::string& _battleshipId, Difficulty _level);
    void Hovered(bool _hovered, bool _sendEvents);
    void Emphasize() { Hovered(true, false); }
    void DeEmphasize() { Hovered(false, false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Refresh();

    std::string battleshipId;
    Difficulty level = Difficulty::None;
    Engine::SequenceHandle hoverSequence;
    Engine::Subscription hover;
    Engine::Subscription click;
};

}  // namespace Velmora::FrontEnd
