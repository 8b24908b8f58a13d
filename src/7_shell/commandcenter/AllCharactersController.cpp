/*
 * Keeps a row of figures in step with a battleship's officer list, and carries hover and selection
 * between figures and officers. LinkTo subscribes to the battleship and runs UpdateOfficerList,
 * which reuses or makes the figure at each officer's index, binds it and listens to both sides.
 * Pointer events on a figure and state changes of an officer end in the same two setters, whose
 * guard flags keep the answering events from nesting. Removal looks the figure up by its officer
 * and takes it out of the row before destroying it.
 */
#include "7_shell/commandcenter/AllCharactersController.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"

#include <algorithm>

namespace Velmora::CommandCenter {

AllCharactersController::~AllCharactersController() = default;

// The callbacks capture this, while the battleship and the officers are only held weakly here and
// may live on, so the subscriptions end with the component.
void AllCharactersController::OnDestroy() {
    officerListChanged = {};
    officerRemoved = {};
    officerLinks.clear();
    figureLinks.clear();
}

// Setting the figure that is already selected does nothing, so OnCharacterSelected is raised for
// real changes only.
void AllCharactersController::SetSelectedCharacter(CommandCenterOfficerVizPrefab* _character) {
    if (selectedCharacter.Get() == _character || changingSelection) return;
    // The figures' own writes to their officers come back here: they are part of this change.
    changingSelection = true;
    // Going from A to B runs A's Deselect, then B's Select, then one event with B; there is no
    // event with null in between.
    if (CommandCenterOfficerVizPrefab* current = selectedCharacter.Get()) current->Deselect();
    selectedCharacter = _character != nullptr
                            ? Engine::ObjectHandle<CommandCenterOfficerVizPrefab>(*_character)
                            : Engine::ObjectHandle<CommandCenterOfficerVizPrefab>();
    if (_character != nullptr) _character->Select();
    changingSelection = false;
    // The flag is down again before the listeners run, so a listener may itself change the
    // selection. Null tells them that nothing is selected now.
    OnCharacterSelected.Raise(_character);
}

// Works as SetSelectedCharacter does, but with a flag of its own, so a hover change that comes
// during a selection change still goes through.
void AllCharactersController::SetHoveredCharacter(CommandCenterOfficerVizPrefab* _character) {
    if (hoveredCharacter.Get() == _character || changingHover) return;
    changingHover = true;
    if (CommandCenterOfficerVizPrefab* current = hoveredCharacter.Get()) current->UnHover();
    hoveredCharacter = _character != nullptr
                           ? Engine::ObjectHandle<CommandCenterOfficerVizPrefab>(*_character)
                           : Engine::ObjectHandle<CommandCenterOfficerVizPrefab>();
    if (_character != nullptr) _character->Hover();
    changingHover = false;
    OnCharacterHovered.Raise(_character);
}

// A null battleship only ends the link: its two subscriptions go, and the figures stay as they
// stand.
void AllCharactersController::LinkTo(const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship) {
    battleshipStateLinked = _battleship;
    officerListChanged = {};
    officerRemoved = {};
    if (!_battleship) return;
    officerListChanged = _battleship->OnOfficerListChanged.Subscribe(
        [this](PlayerStatus::BattleshipState&) { UpdateOfficerList(); });
    officerRemoved = _battleship->OnOfficerRemoved.Subscribe(
        [this](PlayerStatus::OfficerState& _officer) { OnOfficerRemovedCb(_officer); });
    // The subscriptions tell of later changes only, so the officers already aboard are laid out
    // here.
    UpdateOfficerList();
}

// Needs a non-null officer. It runs for each officer on every roster update, so without the erase
// below one hover would be answered once per update made so far.
void AllCharactersController::ListenToOfficer(const std::shared_ptr<PlayerStatus::OfficerState>& _officer) {
    // Held once: an earlier subscription to this officer goes first.
    officerLinks.erase(std::remove_if(officerLinks.begin(), officerLinks.end(),
                                      [&](const OfficerLinks& _links) {
                                          // Links to officers that no longer exist are dropped on
                                          // the same pass.
                                          auto held = _links.officer.lock();
                                          return !held || held == _officer;
                                      }),
                       officerLinks.end());
    OfficerLinks links;
    links.officer = _officer;
    // A shared pointer captured in a callback that the officer's own event holds could keep the
    // officer alive, so the callbacks take the plain one and use it to find the figure.
    PlayerStatus::OfficerState* officer = _officer.get();
    // The figure is looked up when the event comes, not now: on a first update this runs before
    // the officer's figure has been made.
    links.hovered = officer->OnHoveredChanged().Subscribe([this, officer](UI::IHoverable& _hoverable) {
        SetHoveredCharacter(_hoverable.Hovered() ? GetOfficerVizFromState(officer) : nullptr);
    });
    links.selected =
        officer->OnSelectionChanged().Subscribe([this, officer](Fight::ISelectable& _selectable) {
            SetSelectedCharacter(_selectable.Selected() ? GetOfficerVizFromState(officer) : nullptr);
        });
    officerLinks.push_back(std::move(links));
}

// The officer at index i goes with the figure at index i. Figures that exist are bound and placed
// again, and missing ones are made from the template. Without a living battleship nothing changes.
void AllCharactersController::UpdateOfficerList() {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = battleshipStateLinked.lock();
    if (!battleship) return;
    const bool pirate = battleship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorPirate);
    const auto& officers = battleship->Officers();
    for (std::size_t i = 0; i < officers.size(); ++i) {
        const std::shared_ptr<PlayerStatus::OfficerState>& officer = officers[i];
        if (!officer) continue;
        ListenToOfficer(officer);
        CommandCenterOfficerVizPrefab* figure = i < characters.size() ? characters[i].Get() : nullptr;
        // A reused figure keeps the pointer links from when it was made; linking it again would
        // answer each pointer event twice.
        const bool created = figure == nullptr;
        if (created) {
            const CommandCenterOfficerVizPrefab* figureTemplate = officerVizPrefab.Get();
            if (figureTemplate == nullptr) return;
            Engine::GameObject& copy =
                Engine::EngineObject::Instantiate(figureTemplate->gameObject(), &gameObject());
            copy.SetActive(true);
            figure = copy.GetComponent<CommandCenterOfficerVizPrefab>();
            if (figure == nullptr) return;
            // A place whose figure is gone is filled again where it is; otherwise the row grows at
            // its end.
            if (i < characters.size())
                characters[i] = Engine::ObjectHandle<CommandCenterOfficerVizPrefab>(*figure);
            else
                characters.emplace_back(*figure);
        }
        figure->gameObject().SetName("Officer : " + officer->Id());
        // Set ahead of LinkTo, so the connector is in place when the figure is bound to its
        // officer.
        figure->dialogViewConnector = officerDialogViewConnector;
        if (Engine::GameObject* holder = dialogBubbleHolder.Get())
            figure->LinkTo(officer, holder->transform(), dialogController.Get());
        // The third officer, i = 2, stands at 0.35 * 2 = 0.7, or at 0.7 - 0.35 = 0.35 with the
        // pirate mutator, where the first one stands at -0.35.
        const float x = SPACE_BETWEEN_CHARACTER * static_cast<float>(i) +
                        (pirate ? STARTING_CHARACTER_POSITION_PIRATE : 0.0f);
        figure->transform().SetLocalPosition({x, 0.0f, 0.0f});
        if (created) {
            FigureLinks links;
            if (CharacterBehaviour* character = figure->CharacterVisual()) {
                links.entered =
                    character->OnCharacterPointerEntered.Subscribe([this](CharacterBehaviour& _character) {
                        // The figure is found from its character at event time, since places in
                        // the row shift when an officer is removed.
                        SetHoveredCharacter(FigureOfCharacter(_character));
                        if (playPointerSound) playPointerSound(false);
                    });
                links.exited =
                    character->OnCharacterPointerExited.Subscribe([this](CharacterBehaviour& _character) {
                        // Only the figure still hovered may clear the hover. If the pointer goes
                        // from A to B and B's enter arrives before A's exit, the late exit must
                        // leave B hovered.
                        CommandCenterOfficerVizPrefab* hovered = hoveredCharacter.Get();
                        if (hovered != nullptr && hovered == FigureOfCharacter(_character))
                            SetHoveredCharacter(nullptr);
                    });
                links.selected =
                    character->OnCharacterSelected.Subscribe([this](CharacterBehaviour& _character) {
                        SetSelectedCharacter(FigureOfCharacter(_character));
                        if (playPointerSound) playPointerSound(true);
                    });
            }
            // Pushed even when the figure has no character visual and the links are empty, because
            // OnOfficerRemovedCb erases from this list by the figure's index.
            figureLinks.push_back(std::move(links));
            // Raised last, when the figure is named, bound and placed, so listeners get a finished
            // one.
            OnCharacterAdded.Raise(figure);
        }
    }
    // Selection is switched off for the whole row first; the callback after it can then switch it
    // on again, the new figures included.
    DisableOfficerSelection();
    if (refreshOfficerHoverActivation) refreshOfficerHoverActivation();
}

// Finds the figure by the identity of its officer, as the battleship's list may already have
// changed. The figures behind it move down one index but keep their positions until
// UpdateOfficerList runs.
void AllCharactersController::OnOfficerRemovedCb(PlayerStatus::OfficerState& _officer) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        CommandCenterOfficerVizPrefab* figure = characters[i].Get();
        if (figure == nullptr || figure->LinkedOfficerState() != &_officer) continue;
        characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < figureLinks.size()) figureLinks.erase(figureLinks.begin() + static_cast<std::ptrdiff_t>(i));
        // Listeners see the row already without the figure, while the figure itself can still be
        // used; destroying it comes last.
        OnCharacterRemoved.Raise(figure);
        Engine::EngineObject::Destroy(figure->gameObject());
        return;
    }
}

CommandCenterOfficerVizPrefab* AllCharactersController::FigureOfCharacter(
    const CharacterBehaviour& _character) const {
    for (const auto& handle : characters) {
        CommandCenterOfficerVizPrefab* figure = handle.Get();
        if (figure != nullptr && figure->CharacterVisual() == &_character) return figure;
    }
    return nullptr;
}

// Null when the index is past the end, and also when the handle at that place no longer gives a
// figure, so callers that loop up to CharacterCount must still check.
CommandCenterOfficerVizPrefab* AllCharactersController::GetOfficerVizAt(std::size_t _index) const {
    return _index < characters.size() ? characters[_index].Get() : nullptr;
}

CommandCenterOfficerVizPrefab* AllCharactersController::GetOfficerVizFromState(
    const PlayerStatus::OfficerState* _officer) const {
    // Without this check a null officer would match a figure that has no officer linked.
    if (_officer == nullptr) return nullptr;
    for (const auto& handle : characters) {
        CommandCenterOfficerVizPrefab* figure = handle.Get();
        if (figure != nullptr && figure->LinkedOfficerState() == _officer) return figure;
    }
    return nullptr;
}

// Goes through the whole row without stopping at a match, and does nothing when no figure has this
// officer.
void AllCharactersController::HideOfficer(const PlayerStatus::OfficerState* _officer) {
    for (const auto& handle : characters) {
        if (CommandCenterOfficerVizPrefab* figure = handle.Get();
            figure != nullptr && figure->LinkedOfficerState() == _officer)
            figure->HideOfficerVisual();
    }
}

void AllCharactersController::ShowOfficer(const PlayerStatus::OfficerState* _officer) {
    for (const auto& handle : characters) {
        if (CommandCenterOfficerVizPrefab* figure = handle.Get();
            figure != nullptr && figure->LinkedOfficerState() == _officer)
            figure->ShowOfficerVisual();
    }
}

// The candidates keep the order of the row, so the same row and the same draw give the same
// figure.
CommandCenterOfficerVizPrefab* AllCharactersController::GetRandomOfficerVizWithSkill(
    Expedition::OfficerSkill _skill, const std::function<int(int)>& _draw) {
    std::vector<CommandCenterOfficerVizPrefab*> withSkill;
    for (const auto& handle : characters) {
        CommandCenterOfficerVizPrefab* figure = handle.Get();
        const PlayerStatus::OfficerState* officer =
            figure != nullptr ? figure->LinkedOfficerState() : nullptr;
        if (officer != nullptr && officer->HasSkill(_skill, true)) withSkill.push_back(figure);
    }
    // The draw is not called for an empty list, so it never has to give an index below zero
    // candidates.
    if (withSkill.empty() || !_draw) return nullptr;
    const int n = _draw(static_cast<int>(withSkill.size()));
    // With three candidates the draw gets 3 and may answer 0, 1 or 2; a 3 or a -1 gives no figure
    // instead of reading outside the list.
    return n >= 0 && n < static_cast<int>(withSkill.size()) ? withSkill[static_cast<std::size_t>(n)]
                                                            : nullptr;
}

// Reaches only the figures standing now. Figures made later get their setting when the roster
// update calls refreshOfficerHoverActivation.
void AllCharactersController::EnableOfficerSelection(bool _showSelector, bool _isClickable) {
    for (const auto& handle : characters) {
        if (CommandCenterOfficerVizPrefab* figure = handle.Get())
            figure->EnableSelection(_showSelector, _isClickable);
    }
}

void AllCharactersController::DisableOfficerSelection() {
    for (const auto& handle : characters) {
        if (CommandCenterOfficerVizPrefab* figure = handle.Get()) figure->DisableSelection();
    }
    // Silent: the selection ends without OnCharacterSelected.
    CommandCenterOfficerVizPrefab* selected = selectedCharacter.Get();
    // The handle is emptied and the flag raised before Deselect, so the officer's answering event
    // finds nothing to change and raises nothing. The hovered figure is left alone.
    selectedCharacter = {};
    changingSelection = true;
    if (selected != nullptr) selected->Deselect();
    changingSelection = false;
}

}  // namespace Velmora::CommandCenter
