// The officers of the run customization screen: the roster kept in the profile, the ready cloned
// officers, the DNA list, the selection rules and the start conditions.
#include "7_shell/frontend/customization/RunCustomizationController.h"

#include "7_shell/frontend/customization/AbilityLegend.h"
#include "7_shell/frontend/customization/OfficerLockableUI.h"

#include "1_foundation/core/RunDefinitionPicks.h"
#include "1_foundation/core/UnlockableOfficers.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockType.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SerializableOfficerState.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <set>

namespace Velmora::Customization {

namespace {

using Tools::Internationalization::i18n;

// Bounds the retries for one slot, so that a filter matching few distinct officers cannot keep
// CreateOfficerRoster drawing forever.
constexpr int DRAWS_PER_SLOT = 15;

// A database definition seen through the shared handle the screen keeps for every officer.
std::shared_ptr<Fight::OfficerDefinition> Unowned(const Fight::OfficerDefinition* _definition) {
    // The aliasing constructor with an empty owner gives a handle that points at the definition
    // but has no control block. Dropping the last copy deletes nothing, and the database must
    // outlive the handle.
    return std::shared_ptr<Fight::OfficerDefinition>(std::shared_ptr<void>(),
                                                     const_cast<Fight::OfficerDefinition*>(_definition));
}

const Fight::OfficerDefinition* OfficerById(std::string_view _id) {
    return GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, _id);
}

int RosterCount() {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration the roster falls back to four officers.
    return configuration != nullptr ? configuration->OfficerConfiguration().OfficerRosterCount() : 4;
}

Engine::TweenHandle TextAlpha(const Engine::ObjectHandle<Engine::UIText>& _text, float _alpha,
                              float _duration) {
    // The handle is copied into both lambdas because the tween runs on after this function
    // returns. Each step resolves it again, so a text that has gone away reads as alpha 0 and is
    // no longer written to.
    Engine::ObjectHandle<Engine::UIText> text = _text;
    return Engine::Tweens::To([text] { return text.Get() != nullptr ? text.Get()->color.a : 0.0f; },
                              [text](float _a) {
                                  if (Engine::UIText* target = text.Get()) target->color.a = _a;
                              },
                              _alpha, _duration);
}

void SetTextAlpha(Engine::UIText* _text, float _alpha) {
    if (_text != nullptr) _text->color.a = _alpha;
}

}  // namespace

// --- Recently unlocked and the rosters -----------------------------------------------------------------

void RunCustomizationController::DealWithRecentlyUnlockedOfficers() {
    SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return;
    // Taken before the loop below empties the profile's list. FillDNAList later looks officers up
    // in `newOfficerIds` to tell each entry whether it is new, so this method has to run before
    // CreateAndFillRosters.
    newOfficerIds = profile->RecentlyUnlockedOfficerIds();
    auto& recent = profile->RecentlyUnlockedOfficerIds();
    while (!recent.empty()) {
        // A copy, not a reference: the erase below would leave a reference to the front element
        // pointing at a removed or shifted string.
        const std::string id = recent.front();
        profile->ForceSpecialOfficerGrowth(id, -1);
        recent.erase(recent.begin());
    }
}

void RunCustomizationController::CreateAndFillRosters() {
    SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return;
    // An empty saved roster means that officers still have to be drawn; otherwise the saved ones
    // are rebuilt. Both paths start by clearing `selectableOfficers`, so the special officers are
    // appended afterwards. The three fill steps then read the finished list.
    if (profile->OfficerStartingRoster().empty())
        CreateOfficerRoster();
    else
        CreateOfficerRosterFromData();
    CreateSpecialOfficerRoster();
    FillOfficerSlots();
    FillSpecialOfficerSlot();
    FillDNAList();
    if (Engine::UIText* counter = unlockableCloneCounter.Get())
        counter->SetText("(" + std::to_string(profile->GetUnlockedOfficerCount()) + "/" +
                         std::to_string(Core::UNLOCKABLE_OFFICERS.size()) + ")");
}

std::string RunCustomizationController::GetGenericSoloOfficerFilter(int _launchCount,
                                                                    Difficulty _difficulty) {
    return RunDefinitionPicks::GetStartingOfficerFilter(_launchCount, _difficulty);
}

std::string RunCustomizationController::GetGenericSoloOfficerFilter() const {
    const SaveState* profile = GameState::CurrentSaveState();
    const RunState* run = GameState::CurrentRunState();
    // Without a profile the launch count is 0, and without a run the difficulty is Normal, so a
    // filter can be asked for at any time.
    return GetGenericSoloOfficerFilter(profile != nullptr ? profile->LaunchCount() : 0,
                                       run != nullptr ? run->CurrentDifficulty() : Difficulty::Normal);
}

// Returns null when there is no run, no randomizer or no match. A procedural pick is a template: a
// new definition is generated from it with a seed taken from the randomizer. Any other pick is the
// database's own definition, handed out without ownership.
std::shared_ptr<Fight::OfficerDefinition> RunCustomizationController::DrawRosterOfficer(
    Tools::TagFilter* _filter) {
    RunState* run = GameState::CurrentRunState();
    if (run == nullptr || !randomizer) return nullptr;
    const Fight::OfficerDefinition* picked =
        run->Picks().GetOfficerDefinitionFromFilter(_filter, *randomizer, true);
    if (picked == nullptr) return nullptr;
    if (!picked->IsProcedural()) return Unowned(picked);
    return picked->CreateRandomOfficerDefinition(randomizer->IntValue());
}

// Draws each slot until an officer repeats neither an ability nor a skill set already on the
// roster. If draws 1 to 14 all clash, draw 15 is accepted as it is. Entries are appended to the
// saved roster without clearing it, so callers must come here with that roster empty.
void RunCustomizationController::CreateOfficerRoster() {
    selectableOfficers.clear();
    SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr || !randomizer) return;
    std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(GetGenericSoloOfficerFilter());
    std::set<int> abilities;
    std::set<int> skillIds;
    const int slots = RosterCount();
    for (int slot = 0; slot < slots; ++slot) {
        std::shared_ptr<Fight::OfficerDefinition> accepted;
        for (int draw = 1; draw <= DRAWS_PER_SLOT; ++draw) {
            std::shared_ptr<Fight::OfficerDefinition> officer = DrawRosterOfficer(filter.get());
            // A null draw still uses up one of the fifteen. If the fifteenth is null too, the slot
            // is skipped and the roster ends up one officer shorter.
            if (officer == nullptr) continue;
            const int ability = static_cast<int>(officer->OfficerAbillity());
            const int skills = officer->GetIdentifierFromSkills();
            // The last draw stands, whatever it repeats.
            if (draw == DRAWS_PER_SLOT || (!abilities.contains(ability) && !skillIds.contains(skills))) {
                accepted = std::move(officer);
                break;
            }
        }
        if (accepted == nullptr) continue;
        abilities.insert(static_cast<int>(accepted->OfficerAbillity()));
        skillIds.insert(accepted->GetIdentifierFromSkills());
        Core::SerializableOfficerState entry;
        entry.officerKey = accepted->Id();
        entry.isInjured = false;
        // CreateOfficerRosterFromData passes this seed back to CreateRandomOfficerDefinition to
        // rebuild a procedural officer from its key.
        entry.seed = accepted->GenericSeed();
        entry.dockIndex = 0;
        entry.dockType = 0;
        entry.growingLevel = 0;
        entry.abilityOverrideIndex = 0;
        profile->OfficerStartingRoster().push_back(entry);
        // The move empties `accepted`, so it has to come after the saved entry and the two sets
        // have been filled from it.
        selectableOfficers.push_back(std::move(accepted));
    }
    // Shuffles the screen's list alone; the profile keeps the order in which the officers were
    // drawn.
    Tools::ListExtensions::EShuffle(selectableOfficers, *randomizer);
}

void RunCustomizationController::CreateOfficerRosterFromData() {
    selectableOfficers.clear();
    SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return;
    const auto& roster = profile->OfficerStartingRoster();
    // The inner max stops a negative configured count from turning into a huge unsigned number.
    // With 6 saved entries and a count of 4, the first 4 are used; with 3 saved, all 3.
    const std::size_t count = std::min(roster.size(), static_cast<std::size_t>(std::max(0, RosterCount())));
    for (std::size_t i = 0; i < count; ++i) {
        const Core::SerializableOfficerState& entry = roster[i];
        const Fight::OfficerDefinition* definition = OfficerById(entry.officerKey);
        // One unknown key discards the whole saved roster and draws a new one. CreateOfficerRoster
        // also clears the officers rebuilt so far. The return is essential, because clearing the
        // roster leaves `entry` and the loop's `count` stale.
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Found unknown officer in starting roster: " + entry.officerKey);
            profile->OfficerStartingRoster().clear();
            CreateOfficerRoster();
            return;
        }
        if (definition->IsProcedural())
            selectableOfficers.push_back(definition->CreateRandomOfficerDefinition(entry.seed));
        else
            selectableOfficers.push_back(Unowned(definition));
    }
}

// Appends to `selectableOfficers` without clearing it, so the regular roster must already be in
// place. An unknown key costs just that one officer here, unlike in the starting roster.
void RunCustomizationController::CreateSpecialOfficerRoster() {
    const SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return;
    const int max = SaveState::MaxSpecialOfficerGrowthLevel();
    for (const Core::SerializableOfficerState& record : const_cast<SaveState*>(profile)->SpecialOfficers()) {
        const Fight::OfficerDefinition* definition = OfficerById(record.officerKey);
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Found unknown officer in specialofficers : " + record.officerKey);
            continue;
        }
        // Officers still below the top growth level stay out of the list, and FillDNAList
        // consequently marks their entries as not ready.
        if (record.growingLevel == max) selectableOfficers.push_back(Unowned(definition));
    }
}

// Connects a button to the selection rules. Its two events lead to the callbacks that maintain
// `selectedOfficers`, and its place in `officersButtons` lets UpdateStartStatus lock or release it
// and the DNA list handlers find it by officer id.
void RunCustomizationController::SubscribeOfficerButton(OfficerSelectionButton& _button) {
    officerButtonSubscriptions.push_back(_button.OnOfficerDeselected.Subscribe(
        [this](const Fight::OfficerDefinition& _definition) { OnOfficerDeselectedCallback(_definition); }));
    officerButtonSubscriptions.push_back(_button.OnOfficerSelected.Subscribe(
        [this](const Fight::OfficerDefinition& _definition) { OnOfficerSelectedCallBack(_definition); }));
    officersButtons.emplace_back(&_button);
}

// Uses the buttons already present under the container, in child order. With 4 regular officers
// and 6 children, children 0 to 3 are filled and the last loop switches off 4 and 5.
void RunCustomizationController::FillOfficerSlots() {
    Engine::GameObject* container = officerButtonContainer.Get();
    if (container == nullptr) return;
    std::size_t slot = 0;
    for (const auto& officer : selectableOfficers) {
        if (officer->IsUnlockable()) continue;
        // The slot advances even when the child turns out to have no button, so one bad child
        // costs one officer and the next officer tries the next child.
        Engine::GameObject* child = container->GetChild(slot++);
        OfficerSelectionButton* button =
            child != nullptr ? child->GetComponent<OfficerSelectionButton>() : nullptr;
        if (button == nullptr) {
            Engine::PlatformLog::Assert("The roster has no button left for " + officer->Id());
            continue;
        }
        button->gameObject().SetActive(true);
        button->Init(officer);
        SubscribeOfficerButton(*button);
    }
    for (; slot < container->ChildCount(); ++slot) container->GetChild(slot)->SetActive(false);
}

void RunCustomizationController::FillSpecialOfficerSlot() {
    Engine::GameObject* container = specialOfficerButtonContainer.Get();
    int created = 0;
    if (container != nullptr) {
        for (const auto& officer : selectableOfficers) {
            if (officer->IsProcedural()) continue;
            OfficerSelectionButton& button =
                OfficerSelectionButton::Create(*container, "Special-" + officer->Id(), {0, 0});
            button.Init(officer);
            SubscribeOfficerButton(button);
            // Special buttons start hidden; OnOfficerLockableClickedCb activates the one whose DNA
            // entry is clicked.
            button.gameObject().SetActive(false);
            ++created;
        }
    }
    const SaveState* profile = GameState::CurrentSaveState();
    const int unlocked = profile != nullptr ? profile->GetUnlockedOfficerCount() : 0;
    // The hints cover three cases. With nothing unlocked, the unlock hint and its mask show. With
    // 2 unlocked but no button created, the "none" hint shows. With at least one of each, the
    // click hint shows. A missing container leaves `created` at 0.
    if (Engine::GameObject* hint = specialOfficerClick.Get()) hint->SetActive(unlocked >= 1 && created > 0);
    if (Engine::GameObject* hint = specialOfficerNone.Get()) hint->SetActive(unlocked >= 1 && created == 0);
    if (Engine::GameObject* hint = specialOfficerNoneUnlock.Get()) hint->SetActive(unlocked == 0);
    if (Engine::GameObject* hint = specialOfficerNoneUnlockMask.Get()) hint->SetActive(unlocked == 0);
}

// Builds a sortable record for each unlockable officer, orders the records, then binds one entry
// to each. It needs `selectableOfficers` and `newOfficerIds` to be filled, since the ready and new
// marks come from them.
void RunCustomizationController::FillDNAList() {
    unlockableOfficers.clear();
    lockableSubscriptions.clear();
    SaveState* profile = GameState::CurrentSaveState();
    Engine::GameObject* container = unlockableOfficersContainer.Get();
    if (profile == nullptr || container == nullptr) return;
    struct DnaKey {
        std::string key;
        std::int64_t unlockedAt;
        bool lateFaction;
        std::string faction;
    };
    std::vector<DnaKey> keys;
    for (std::string_view key : Core::UNLOCKABLE_OFFICERS) {
        // The smallest possible time stands for "not unlocked", which the descending sort places
        // after every real unlock time.
        DnaKey item{std::string(key), std::numeric_limits<std::int64_t>::min(), false, {}};
        Engine::DateTime at;
        if (profile->UnlocksModel().TryGetUnlockAt(key, at)) item.unlockedAt = at.UtcTicks();
        // The keys carry an "officer-" prefix that the database ids lack. Eight characters are cut
        // off without checking them, and substr throws on a shorter key. An officer missing from
        // the database keeps an empty faction but still gets an entry.
        if (const Fight::OfficerDefinition* definition =
                OfficerById(key.substr(std::string_view("officer-").size()))) {
            item.lateFaction = definition->HasTag(Tools::Tag("faction=phalanx")) ||
                               definition->HasTag(Tools::Tag("faction=pragmah"));
            item.faction = definition->GetTagValue(Tools::Tag("faction")).value_or("");
        }
        keys.push_back(std::move(item));
    }
    // Latest unlock first, then officers outside the two late factions, then faction name. Ticks
    // 200, 100 and none come out in that order. Among locked officers a phalanx one follows one of
    // faction "zeta", despite the alphabet. Full ties keep the order of UNLOCKABLE_OFFICERS
    // because the sort is stable.
    std::stable_sort(keys.begin(), keys.end(), [](const DnaKey& _a, const DnaKey& _b) {
        if (_a.unlockedAt != _b.unlockedAt) return _a.unlockedAt > _b.unlockedAt;
        if (_a.lateFaction != _b.lateFaction) return !_a.lateFaction;
        return _a.faction < _b.faction;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string id = keys[i].key.substr(std::string_view("officer-").size());
        const int growth = profile->GetSpecialOfficerGrowth(id);
        // Entries already under the container are reused by position. Missing ones are created on
        // a grid nine wide: index 20 gives column 2 and row 2, so x = 188 and y = 236.
        Engine::GameObject* child = container->GetChild(i);
        OfficerLockableUI* entry = child != nullptr ? child->GetComponent<OfficerLockableUI>() : nullptr;
        if (entry == nullptr) {
            const float x = static_cast<float>(i % 9) * 94.0f;
            const float y = static_cast<float>(i / 9) * 118.0f;
            entry = &OfficerLockableUI::Create(*container, {x, y});
        }
        entry->officerId = id;
        unlockableOfficers.emplace_back(entry);
        entry->Init(growth, std::find(newOfficerIds.begin(), newOfficerIds.end(), id) != newOfficerIds.end());
        // Ready means that the officer is in `selectableOfficers`, so a button for it can be
        // selected.
        const bool ready = std::any_of(selectableOfficers.begin(), selectableOfficers.end(),
                                       [&id](const auto& _officer) { return _officer->Id() == id; });
        entry->SetReady(ready);
        lockableSubscriptions.push_back(entry->OnHovered.Subscribe(
            [this](bool _hovered, const std::string& _message, OfficerLockableUI& _entry) {
                OnOfficerLockableHoveredCb(_hovered, _message, _entry);
            }));
        lockableSubscriptions.push_back(entry->OnClicked.Subscribe(
            [this](OfficerLockableUI& _entry) { OnOfficerLockableClickedCb(_entry); }));
    }
}

// --- Selection
// ---------------------------------------------------------------------------------------------------

void RunCustomizationController::OnOfficerSelectedCallBack(const Fight::OfficerDefinition& _definition) {
    // A special officer is also marked in the DNA list, so that the list agrees with a selection
    // made on the button itself.
    if (_definition.IsUnlockable())
        for (const auto& handle : unlockableOfficers)
            if (OfficerLockableUI* entry = handle.Get();
                entry != nullptr && entry->OfficerId() == _definition.Id())
                entry->Select();
    for (const auto& officer : selectableOfficers) {
        // Matched by address, not by id: the button must report the very object held in
        // `selectableOfficers`. Storing the shared handle keeps a generated definition alive for
        // as long as it is selected. A definition from elsewhere adds nothing.
        if (officer.get() == &_definition) {
            selectedOfficers.push_back(officer);
            break;
        }
    }
    UpdateStartStatus();
    RefreshOfficerUINavigation();
}

void RunCustomizationController::OnOfficerDeselectedCallback(const Fight::OfficerDefinition& _definition) {
    // Clears the mark on every entry without comparing ids, which is enough because the click
    // handler keeps at most one special officer marked.
    if (_definition.IsUnlockable())
        for (const auto& handle : unlockableOfficers)
            if (OfficerLockableUI* entry = handle.Get()) entry->Unselect();
    std::erase_if(selectedOfficers,
                  [&_definition](const auto& _officer) { return _officer.get() == &_definition; });
    UpdateStartStatus();
    RefreshOfficerUINavigation();
}

// Makes the special officers behave like a radio group that can also be switched off. Other
// specials are released first, then the clicked one is toggled, then the marks of the other
// entries are cleared. A locked or unavailable entry just plays the refusal sound.
void RunCustomizationController::OnOfficerLockableClickedCb(OfficerLockableUI& _lockable) {
    if (!_lockable.IsUnlocked() || !_lockable.IsAvailable()) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::UI_Action_Impossible_Gen);
        return;
    }
    // This pass has to finish before the next one. A deselection that reaches
    // OnOfficerDeselectedCallback frees a place, and UpdateStartStatus then turns unselectable
    // buttons selectable again, which the next loop requires before it selects.
    for (const auto& handle : officersButtons) {
        OfficerSelectionButton* button = handle.Get();
        const Fight::OfficerDefinition* officer = button != nullptr ? button->OfficerDefinition() : nullptr;
        if (officer == nullptr || !officer->IsUnlockable() || officer->Id() == _lockable.OfficerId())
            continue;
        if (button->ButtonState() == OfficerSelectionState::selected) button->Deselect(true);
        button->gameObject().SetActive(false);
    }
    for (const auto& handle : officersButtons) {
        OfficerSelectionButton* button = handle.Get();
        const Fight::OfficerDefinition* officer = button != nullptr ? button->OfficerDefinition() : nullptr;
        if (officer == nullptr || officer->Id() != _lockable.OfficerId()) continue;
        // Selected becomes deselected and selectable becomes selected. An unselectable button, as
        // when the team is full of regular officers, changes neither its state nor the entry's
        // mark. In all cases the button is shown.
        if (button->ButtonState() == OfficerSelectionState::selected) {
            button->Deselect(true);
            _lockable.Unselect();
        } else if (button->ButtonState() == OfficerSelectionState::selectable) {
            button->Select(true);
            _lockable.Select();
        }
        button->gameObject().SetActive(true);
        break;
    }
    for (const auto& handle : unlockableOfficers)
        if (OfficerLockableUI* entry = handle.Get(); entry != nullptr && entry != &_lockable)
            entry->Unselect();
    if (Engine::GameObject* hint = specialOfficerClick.Get()) hint->SetActive(false);
}

void RunCustomizationController::CleanOfficerHoverSequence(bool _complete) {
    officerHoverSequence.Kill(_complete);
    // The fresh handle keeps a later call from acting on the sequence that was just killed.
    officerHoverSequence = Engine::SequenceHandle();
}

// Previews a ready special officer's button while its DNA entry is hovered, and restores the
// earlier view on leaving. The previous sequence is killed first, so its fades cannot compete with
// the new ones for the same texts.
void RunCustomizationController::OnOfficerLockableHoveredCb(bool _hovered, const std::string& _message,
                                                            OfficerLockableUI& _lockable) {
    CleanOfficerHoverSequence(false);
    officerHoverSequence = Engine::Tweens::Sequence();
    const bool ready = _lockable.IsUnlocked() && _lockable.IsAvailable();
    if (_hovered) {
        if (Engine::UIText* message = unlockableOfficersMessage.Get()) message->SetText(_message);
        officerHoverSequence.Insert(0.0f, TextAlpha(unlockableOfficersMessage, 1.0f, 0.15f));
        // For an officer that is unlocked but not yet available, the title and counter fade out
        // while the message shows. In the other cases they stay at, or return to, full alpha.
        const float titleAlpha = _lockable.IsUnlocked() && !_lockable.IsAvailable() ? 0.0f : 1.0f;
        officerHoverSequence.Insert(0.0f, TextAlpha(unlockableCloneTitle, titleAlpha, 0.15f));
        officerHoverSequence.Insert(0.0f, TextAlpha(unlockableCloneCounter, titleAlpha, 0.15f));
        if (ready) {
            for (const auto& handle : officersButtons) {
                OfficerSelectionButton* button = handle.Get();
                const Fight::OfficerDefinition* officer =
                    button != nullptr ? button->OfficerDefinition() : nullptr;
                if (officer == nullptr) continue;
                if (officer->Id() == _lockable.OfficerId()) {
                    if (UI::UIGroupManager* hover = button->hoverPanel.Get()) hover->Show(0.0f, 0.15f);
                    if (button->ButtonState() != OfficerSelectionState::selected) button->Show();
                    if (Engine::GameObject* hint = specialOfficerClick.Get()) hint->SetActive(false);
                } else if (officer->IsUnlockable()) {
                    // This also hides a special officer that is currently selected; the leave
                    // branch below shows it again.
                    button->Hide();
                }
            }
        }
    } else {
        if (ready) {
            // Leaving undoes the preview. With A selected and B hovered, A was hidden and B shown;
            // now B is hidden, A is shown again and the click hint stays off. With no special
            // selected, the hint comes back.
            bool anySpecialSelected = false;
            for (const auto& handle : officersButtons) {
                OfficerSelectionButton* button = handle.Get();
                const Fight::OfficerDefinition* officer =
                    button != nullptr ? button->OfficerDefinition() : nullptr;
                if (officer == nullptr) continue;
                const bool selected = button->ButtonState() == OfficerSelectionState::selected;
                if (officer->Id() == _lockable.OfficerId()) {
                    if (!selected) {
                        if (UI::UIGroupManager* hover = button->hoverPanel.Get()) hover->Hide(0.0f, 0.15f);
                        button->Hide();
                    }
                } else if (officer->IsUnlockable() && selected) {
                    button->Show();
                }
                if (officer->IsUnlockable() && selected) anySpecialSelected = true;
            }
            if (Engine::GameObject* hint = specialOfficerClick.Get()) hint->SetActive(!anySpecialSelected);
        }
        // The message disappears at once instead of fading. This holds because the fade-in that
        // might still have been raising its alpha was killed at the top.
        SetTextAlpha(unlockableOfficersMessage.Get(), 0.0f);
        officerHoverSequence.Insert(0.0f, TextAlpha(unlockableCloneTitle, 1.0f, 0.15f));
        officerHoverSequence.Insert(0.0f, TextAlpha(unlockableCloneCounter, 1.0f, 0.15f));
    }
    officerHoverSequence.SetUpdate(true);
}

// --- Start status
// --------------------------------------------------------------------------------------------------

bool RunCustomizationController::StartButtonInteractable() const {
    const UI::GenericButton* start = startGameButton.Get();
    return start != nullptr && start->interactable;
}

void RunCustomizationController::RefreshWarnings(int _remaining) {
    lastWarningCount = _remaining;
    const std::string text = i18n::t("velx.ui.custo.warning", "COUNT", _remaining);
    // The same text goes to three labels, and those that are not present are skipped.
    for (Engine::UIText* label :
         {warningOfficerSelection.Get(), unselectedOfficersMessage.Get(), globalWarningMessage.Get()})
        if (label != nullptr) label->SetText(text);
}

// Brings the whole screen in line with `selectedOfficers`, and runs after each selection or
// deselection. If 3 are needed and 2 are selected, 1 remains, start is disabled and locked buttons
// are released. The third pick brings the remainder to 0, enables start and locks the buttons that
// no longer fit.
void RunCustomizationController::UpdateStartStatus() {
    const int selected = static_cast<int>(selectedOfficers.size());
    const int remaining = numberOfOfficersNeeded - selected;
    RefreshWarnings(remaining);
    const bool full = selected == numberOfOfficersNeeded;
    if (UI::GenericButton* start = startGameButton.Get()) start->interactable = full;
    if (full) {
        const bool noSpecial = std::none_of(selectedOfficers.begin(), selectedOfficers.end(),
                                            [](const auto& _officer) { return _officer->IsUnlockable(); });
        for (const auto& handle : officersButtons) {
            OfficerSelectionButton* button = handle.Get();
            if (button == nullptr || button->ButtonState() != OfficerSelectionState::selectable) continue;
            const Fight::OfficerDefinition* officer = button->OfficerDefinition();
            if (officer == nullptr) continue;
            // Regular officers are locked once the team is full. Special ones are locked only if
            // the team has none: when one is aboard, the others stay selectable, because
            // OnOfficerLockableClickedCb can swap it for another without changing the team's size.
            if (officer->IsProcedural() || (officer->IsUnlockable() && noSpecial)) button->SetUnselectable();
        }
    } else {
        for (const auto& handle : officersButtons)
            if (OfficerSelectionButton* button = handle.Get();
                button != nullptr && button->ButtonState() == OfficerSelectionState::unselectable)
                button->SetSelectable();
    }
    if (Engine::UIImage* background = selectedOfficersBackground.Get()) {
        Engine::Color color = full ? selectedOfficersValidColor : selectedOfficersRemainingColor;
        // Keeps the current alpha, so that the change of colour does not disturb how far the
        // background is faded in.
        color.a = background->color.a;
        background->color = color;
    }
    if (Engine::GameObject* button = changeOfficerButton.Get()) button->SetActive(full);
    if (Engine::GameObject* container = chooseOfficerButtonContainer.Get()) container->SetActive(!full);
    RefreshStartPanelNav();
    // The battleship has to receive its officers before the legends are updated, since
    // UpdateLegends reads them from the battleship state.
    SetOfficersToSelected();
    UpdateLegends();
}

// Replaces the battleship's whole crew with the current selection instead of applying differences,
// so it can be repeated after every change. The special id is cleared first and therefore stays
// empty when no unlockable officer is selected.
void RunCustomizationController::SetOfficersToSelected() {
    PlayerStatus::BattleshipState* battleship = CurrentBattleshipState();
    if (battleship == nullptr) return;
    battleship->initialSpecialOfficerId.clear();
    while (!battleship->Officers().empty()) {
        // The handle is held by value so that the officer stays alive while the list drops it. A
        // refused removal ends the loop, which would otherwise keep meeting the same last officer.
        const std::shared_ptr<PlayerStatus::OfficerState> officer = battleship->Officers().back();
        if (!battleship->TryRemoveOfficerState(*officer)) break;
    }
    for (const auto& officer : selectedOfficers) {
        // A generated definition is made at run time, so the battleship is given its shared handle
        // before the officer is added.
        if (officer->IsProcedural()) battleship->KeepGeneratedDefinition(officer);
        battleship->AddOfficerState(*officer, false, -1, Fight::DockType::supportHull);
        if (officer->IsUnlockable()) battleship->initialSpecialOfficerId = officer->Id();
    }
    RebuildOfficerLines();
}

void RunCustomizationController::UpdateLegends() {
    PlayerStatus::BattleshipState* battleship = CurrentBattleshipState();
    if (battleship == nullptr) return;
    bool warning = false;
    if (AbilityLegend* legend = abilityLegend.Get())
        warning = legend->UpdateFromBattleshipState(*battleship) || warning;
    // The call stands to the left of `||` on purpose: the other way round, a warning from the
    // ability legend would short-circuit and leave the skill legend without its update.
    if (SkillLegend* legend = skillLegend.Get())
        warning = legend->UpdateFromBattleshipState(*battleship) || warning;
    if (Engine::UIImage* mark = abilitySkillButtonWarning.Get()) mark->gameObject().SetActive(warning);
}

void RunCustomizationController::OnStartGameButtonHovered(bool _hovered) {
    // The choose button glows while the pointer is on a start button that cannot be used yet.
    // Leaving passes false and turns the glow off.
    if (UI::GenericButton* choose = chooseOfficerButton.Get())
        choose->SetGlowActive(_hovered && !StartButtonInteractable());
}

// Counts officers, not occurrences: if two of three officers have the skill, the result is 2, even
// if one lists it twice.
int RunCustomizationController::GetSelectedOfficerSkillsCount(Expedition::OfficerSkill _skill) const {
    return static_cast<int>(
        std::count_if(selectedOfficers.begin(), selectedOfficers.end(), [_skill](const auto& _officer) {
            // Kept in a local so that the iterators passed to find come from one and the same
            // container.
            const auto skills = _officer->Skills();
            return std::find(skills.begin(), skills.end(), _skill) != skills.end();
        }));
}

}  // namespace Velmora::Customization
