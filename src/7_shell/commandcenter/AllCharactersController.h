#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {
class DialogController;
class DialogViewConnector;
}  // namespace Velmora::Dialogs

namespace Velmora::PlayerStatus {
class BattleshipState;
class OfficerState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::CommandCenter {

class CharacterBehaviour;
class CommandCenterOfficerVizPrefab;

// The officers' figures on the bridge: one per officer of the linked battleship, lined up 0.35
// apart (the line shifted by -0.35 with the pirate mutator), and a single hovered and a single
// selected figure kept in step with the pointer on the figures and the officers' own hover and
// selection. The figure template, the bubble holder and the dialog controller are set by whoever
// lays the bridge out.
class AllCharactersController : public Engine::ComponentOf<AllCharactersController> {
public:
    static constexpr float SPACE_BETWEEN_CHARACTER = 0.35f;
    static constexpr float STARTING_CHARACTER_POSITION_PIRATE = -0.35f;

    Engine::Event<CommandCenterOfficerVizPrefab*> OnCharacterHovered;
    Engine::Event<CommandCenterOfficerVizPrefab*> OnCharacterSelected;
    Engine::Event<CommandCenterOfficerVizPrefab*> OnCharacterAdded;
    Engine::Event<CommandCenterOfficerVizPrefab*> OnCharacterRemoved;

    Engine::ObjectHandle<CommandCenterOfficerVizPrefab> officerVizPrefab;
    Engine::ObjectHandle<Engine::GameObject> dialogBubbleHolder;
    Engine::ObjectHandle<Dialogs::DialogController> dialogController;
    // The connector every figure's dialog view is given; it hides it with its bubble.
    Engine::ObjectHandle<Dialogs::DialogViewConnector> officerDialogViewConnector;
    // Called after each roster update (the hub refreshes whether hovering officers shows their card).
    std::function<void()> refreshOfficerHoverActivation;
    // Plays a named sound of the figures (hover and select on the system view); none by default.
    std::function<void(bool _selected)> playPointerSound;

    AllCharactersController() = default;
    // A copy takes none of the figures or links.
    AllCharactersController(const AllCharactersController& _other) : ComponentOf(_other) {}
    ~AllCharactersController() override;

    void LinkTo(const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship);
    CommandCenterOfficerVizPrefab* SelectedCharacter() const { return selectedCharacter.Get(); }
    void SetSelectedCharacter(CommandCenterOfficerVizPrefab* _character);
    CommandCenterOfficerVizPrefab* HoveredCharacter() const { return hoveredCharacter.Get(); }
    void SetHoveredCharacter(CommandCenterOfficerVizPrefab* _character);
    std::size_t CharacterCount() const { return characters.size(); }
    CommandCenterOfficerVizPrefab* GetOfficerVizAt(std::size_t _index) const;
    CommandCenterOfficerVizPrefab* GetOfficerVizFromState(const PlayerStatus::OfficerState* _officer) const;
    void HideOfficer(const PlayerStatus::OfficerState* _officer);
    void ShowOfficer(const PlayerStatus::OfficerState* _officer);
    // A figure whose officer has the skill (additional skills included), drawn with `_draw(count)`
    // giving an index below count; none when no officer has it.
    CommandCenterOfficerVizPrefab* GetRandomOfficerVizWithSkill(Expedition::OfficerSkill _skill,
                                                                const std::function<int(int)>& _draw);
    void EnableOfficerSelection(bool _showSelector, bool _isClickable);
    void DisableOfficerSelection();
    void DeselectSelectedCharacter() { SetSelectedCharacter(nullptr); }

protected:
    void OnDestroy() override;

private:
    struct OfficerLinks {
        std::weak_ptr<PlayerStatus::OfficerState> officer;
        Engine::Subscription hovered;
        Engine::Subscription selected;
    };
    struct FigureLinks {
        Engine::Subscription entered;
        Engine::Subscription exited;
        Engine::Subscription selected;
    };
    void UpdateOfficerList();
    void OnOfficerRemovedCb(PlayerStatus::OfficerState& _officer);
    CommandCenterOfficerVizPrefab* FigureOfCharacter(const CharacterBehaviour& _character) const;
    void ListenToOfficer(const std::shared_ptr<PlayerStatus::OfficerState>& _officer);

    std::vector<Engine::ObjectHandle<CommandCenterOfficerVizPrefab>> characters;
    std::vector<FigureLinks> figureLinks;
    std::vector<OfficerLinks> officerLinks;
    Engine::ObjectHandle<CommandCenterOfficerVizPrefab> selectedCharacter;
    Engine::ObjectHandle<CommandCenterOfficerVizPrefab> hoveredCharacter;
    std::weak_ptr<PlayerStatus::BattleshipState> battleshipStateLinked;
    Engine::Subscription officerListChanged;
    Engine::Subscription officerRemoved;
    bool changingSelection = false;
    bool changingHover = false;
};

}  // namespace Velmora::CommandCenter
