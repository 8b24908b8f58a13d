/*
 * Builds and drives the panel of one battleship room: title, docks, support docks, sliding
 * hangars, critical widgets, heat bar and recovery countdowns. Build makes the widget tree once,
 * Init binds it to a battleship's state and its change events, and InitForFight and
 * CleanAfterFight add and drop the fight's events. Magnify and Minify move apparitionPercent
 * between 0 and 1, RefreshApparitionState turns that number into sizes, paddings and tints, and
 * LayoutContent then places the frames from them. Update only keeps the countdowns, the hangar
 * count and the officer hangar's position current while the panel is shown.
 */
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipLifeUI.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"
#include "6_screens/fight/hud/RoomControlUI.h"
#include "6_screens/fight/hud/RoomHeatUI.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/CriticalEffect.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/UINavigationGroup.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;

namespace {

// The factor is clamped, so the result stays between the two ends: Lerp(24, 74, 0.5) gives 49, and
// a factor of 1.2 gives 74, not 84.
float Lerp(float _a, float _b, float _t) {
    return _a + (_b - _a) * std::clamp(_t, 0.0f, 1.0f);
}
// Both axes share the clamped factor, so {64, 32} towards {94, 42} at 0.5 gives {79, 37}.
Engine::Vector2 Lerp(Engine::Vector2 _a, Engine::Vector2 _b, float _t) {
    return {Lerp(_a.x, _b.x, _t), Lerp(_a.y, _b.y, _t)};
}
// Drops the fraction towards zero, so paddings move in whole steps during an animation: Lerp(2, 4,
// 0.75) is 3.5 and becomes 3.
int Int(float _value) {
    return static_cast<int>(_value);
}
// Height of _count stacked cells with the gaps between them and the padding around them. Four rows
// with spacing 4 and padding 4 take four cell heights plus 12 plus 8. A count of 0 would turn the
// gap term into minus one spacing.
float GridBlockHeight(const Engine::GridLayoutGroup& _grid, int _count) {
    return _grid.cellSize.y * static_cast<float>(_count) + _grid.padding.top +
           _grid.spacing.y * static_cast<float>(_count - 1) + _grid.padding.bottom;
}
// The same sum across: three support docks in a row at the minified spacing of 2 and padding of 8
// take three cell widths plus 4 plus 16.
float GridBlockWidth(const Engine::GridLayoutGroup& _grid, int _columns) {
    return _grid.cellSize.x * static_cast<float>(_columns) + _grid.padding.left +
           _grid.spacing.x * static_cast<float>(_columns - 1) + _grid.padding.right;
}
void SetPadding(Engine::GridLayoutGroup& _grid, float _all) {
    _grid.padding = {_all, _all, _all, _all};
}
// The image has to be on the object before this is called, because the button takes it as its
// target graphic at once and does not look for it again here.
Engine::Button& MakeButton(Engine::GameObject& _object) {
    auto& button = _object.AddComponent<Engine::Button>();
    button.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(_object.GetComponent<Engine::UIImage>());
    return button;
}

}  // namespace

// The setters and callbacks of the running sequences hold this or pointers to its canvas groups,
// so they are stopped before the members go. OnDestroy kills the same handles earlier when it
// runs.
RoomManagerUI::~RoomManagerUI() {
    for (Engine::TweenHandle* tween : {&sizeSequence, &alphaSequence, &slidingSequence,
                                       &slidingSequenceOfficer, &delayedMinify, &warningSequence})
        tween->Kill(false);
}

// A non-null container marks the panel as built, so a second call changes nothing, not even the
// room. Grid directions, the critical widgets and the optional holders are chosen here from _room
// and are not chosen again when Init or Show later assigns room. _lifeUI may be null, in which
// case the life bar is left out.
void RoomManagerUI::Build(BattleshipRoom _room, BattleshipLifeUI* _lifeUI) {
    if (container != nullptr) return;
    room = _room;
    lifeUI = _lifeUI;
    Engine::GameObject& root = gameObject();
    container = &root.AddComponent<UI::UIGroupManager>();
    container->fadeDuration = 0.15f;
    Engine::GameObject& content = WidgetKit::Fill(root, "Content");
    // ShowAlpha, HideAlpha and AlphaChange write to this group's alpha, while the state of the
    // outer container decides whether Update does its work.
    roomManagerCanvas = &content.AddComponent<UI::UIGroupManager>();
    roomManagerCanvas->fadeDuration = 0.0f;
    background = &WidgetKit::Image(WidgetKit::Fill(content, "Background"), Palette::PANEL, true);

    titleContainer = &WidgetKit::Rect(content, "Title", {0, 1}, {0, 1}, titleSize, {0, 0}, {0, 1});
    titleBackground = &WidgetKit::Image(*titleContainer, Palette::PANEL);
    titleIcon =
        &WidgetKit::Text(WidgetKit::Rect(*titleContainer, "Icon", {0, 0.5f}, {0, 0.5f}, {24, 24}, {16, 0}),
                         "", 14, Palette::TEXT);
    title = &WidgetKit::Text(WidgetKit::Fill(*titleContainer, "Text", 4.0f), "", 14, Palette::TEXT);
    Engine::GameObject& info =
        WidgetKit::Rect(*titleContainer, "Info", {1, 0.5f}, {1, 0.5f}, {22, 22}, {-14, 0});
    WidgetKit::Image(info, Palette::WithAlpha(Palette::SPACE, 0.45f), true);
    WidgetKit::Text(info, "i", 14, Palette::TEXT);
    infoButton = &info.AddComponent<Engine::CanvasGroup>();
    roomInfoButton = &MakeButton(info);
    initSubscriptions.clear();

    roomHeatUIContainer = &WidgetKit::Rect(content, "Heat", {0, 1}, {0, 1}, {24, 8}, {0, 0}, {0, 1});
    gaugeTarget = &WidgetKit::Fill(*roomHeatUIContainer, "GaugeTarget");
    roomHeatUI = &gaugeTarget->AddComponent<RoomHeatUI>();
    roomHeatUI->Build();

    dockContainer = &WidgetKit::Rect(content, "Docks", {0, 1}, {0, 1}, {58, 38}, {0, 0}, {0, 1});
    dockGrid = &dockContainer->AddComponent<Engine::GridLayoutGroup>();
    dockGrid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    dockGrid->constraintCount = 1;
    supportDockFrame = &WidgetKit::Rect(content, "SupportFrame", {0, 1}, {0, 1}, {68, 42}, {0, 0}, {0, 1});
    // SetContainerActive looks up this group and the layout element below to hide the frame while
    // its object stays active.
    supportDockFrame->AddComponent<Engine::CanvasGroup>();
    supportDockFrame->AddComponent<Engine::LayoutElement>();
    supportDockContainer = &WidgetKit::Fill(*supportDockFrame, "SupportDocks");
    supportDockGrid = &supportDockContainer->AddComponent<Engine::GridLayoutGroup>();
    // The hull room lines its support docks up in one row, the other rooms in one column.
    // LayoutContent and the height computed in RefreshApparitionState measure the grid the same
    // way, so the three have to change together.
    supportDockGrid->constraint = room == BattleshipRoom::Hull
                                      ? Engine::GridLayoutGroup::Constraint::FixedRowCount
                                      : Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    supportDockGrid->constraintCount = 1;

    // The hangar of the room's units and the officer hangar: frames that slide open sideways.
    const auto hangarButtonOf = [&](const char* _name, const char* _label) -> Engine::GameObject& {
        Engine::GameObject& object =
            WidgetKit::Rect(content, _name, {0, 1}, {0, 1}, {68, 24}, {0, 0}, {0, 1});
        // The image sits on the button's own object because two lookups expect it there:
        // MakeButton for the target graphic and RefreshCriticalHoldersAndColors for the tint.
        WidgetKit::Image(object, Palette::WithAlpha(Palette::ACCENT, 0.25f), true);
        WidgetKit::Text(WidgetKit::Fill(object, "Label"), _label, 14, Palette::TEXT);
        return object;
    };
    // This button and the hangar frame are made for the hull room too, where RefreshState keeps
    // them inactive. Code that fades, blocks or tints hangarButton can therefore skip a null
    // check.
    Engine::GameObject& hangarButtonObject =
        hangarButtonOf("HangarButton", room == BattleshipRoom::Weapons ? "WEAPONS" : "SQUADRONS");
    hangarButton = &hangarButtonObject.AddComponent<Engine::CanvasGroup>();
    hangarButtonControl = &MakeButton(hangarButtonObject);
    hangarArrow = &WidgetKit::Rect(hangarButtonObject, "Arrow", {1, 0.5f}, {1, 0.5f}, {12, 12}, {-8, 0});
    WidgetKit::Text(*hangarArrow, ">", 14, Palette::TEXT);
    Engine::GameObject& hangarInfoObject =
        WidgetKit::Rect(hangarButtonObject, "Info", {0, 0.5f}, {0, 0.5f}, {12, 12}, {8, 0});
    WidgetKit::Text(hangarInfoObject, "+", 14, Palette::TEXT);
    hangarButtonInfoCanvasGroup = &hangarInfoObject.AddComponent<Engine::CanvasGroup>();
    hangarButtonInfoCanvasGroup->alpha = 0.0f;
    Engine::GameObject& officerButtonObject = hangarButtonOf("OfficerHangarButton", "OFFICERS");
    hangarOfficerButtonCanvas = &officerButtonObject.AddComponent<Engine::CanvasGroup>();
    hangarOfficerButtonControl = &MakeButton(officerButtonObject);
    hangarOfficerArrow =
        &WidgetKit::Rect(officerButtonObject, "Arrow", {1, 0.5f}, {1, 0.5f}, {12, 12}, {-8, 0});
    WidgetKit::Text(*hangarOfficerArrow, ">", 14, Palette::TEXT);

    // Four slots a column, with the grid's spacing and padding.
    const float hangarHeight = ROW_BY_COL * HANGAR_CELL_HEIGHT + (ROW_BY_COL - 1) * 4.0f + 8.0f;
    hangarFrame = &WidgetKit::Rect(content, "Hangar", {0, 1}, {0, 1}, {0, hangarHeight}, {0, 0}, {0, 1});
    WidgetKit::Image(*hangarFrame, Palette::WithAlpha(Palette::SPACE, 0.85f));
    // The frame starts 0 wide and the mask clips the slots to it, so nothing of the hangar shows
    // until the frame is widened.
    hangarFrame->AddComponent<Engine::RectMask2D>();
    hangar = &WidgetKit::Rect(*hangarFrame, "Slots", {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
    hangarGrid = &hangar->AddComponent<Engine::GridLayoutGroup>();
    hangarGrid->cellSize = {HANGAR_CELL_WIDTH, HANGAR_CELL_HEIGHT};
    hangarGrid->spacing = {4, 4};
    SetPadding(*hangarGrid, 4);
    // Slots fill downwards before they move right: with four rows, slots 0 to 3 make the first
    // column and slot 4 starts the second.
    hangarGrid->startAxis = Engine::GridLayoutGroup::Axis::Vertical;
    hangarGrid->constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    hangarGrid->constraintCount = ROW_BY_COL;
    hangarUINavigationGroup = &hangar->AddComponent<UI::UINavigationGroup>();
    hangarUINavigationGroup->mode = UI::UINavigationGroup::Mode::CardinalSpaceFromCenter;
    hangarUINavigationGroup->updateNavOnEnable = false;
    hangarInputContext = &hangarFrame->AddComponent<UI::InputContext>();
    hangarInputContext->setFirstSelectableOnListening = false;
    hangarInputContext->SetEnabled(false);
    hangar->SetActive(false);

    hangarOfficerFrame =
        &WidgetKit::Rect(content, "OfficerHangar", {0, 1}, {0, 1}, {0, hangarHeight}, {0, 0}, {0, 1});
    WidgetKit::Image(*hangarOfficerFrame, Palette::WithAlpha(Palette::SPACE, 0.85f));
    hangarOfficerFrame->AddComponent<Engine::RectMask2D>();
    officerHangarBackPanel =
        &WidgetKit::Rect(*hangarOfficerFrame, "BackPanel", {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5f, 1});
    WidgetKit::Image(*officerHangarBackPanel, Palette::WithAlpha(Palette::BORDER, 0.6f));
    hangarOfficer = &WidgetKit::Rect(*hangarOfficerFrame, "Slots", {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
    hangarOfficerGrid = &hangarOfficer->AddComponent<Engine::GridLayoutGroup>();
    hangarOfficerGrid->cellSize = MAGNIFIED_SUPPORT_DOCK_SIZE;
    hangarOfficerGrid->spacing = {4, 4};
    SetPadding(*hangarOfficerGrid, 4);
    hangarOfficerGrid->startAxis = Engine::GridLayoutGroup::Axis::Vertical;
    hangarOfficerGrid->constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    hangarOfficerUINavigationGroup = &hangarOfficer->AddComponent<UI::UINavigationGroup>();
    hangarOfficerUINavigationGroup->mode = UI::UINavigationGroup::Mode::CardinalSpaceFromCenter;
    hangarOfficerUINavigationGroup->updateNavOnEnable = false;
    hangarOfficerInputContext = &hangarOfficerFrame->AddComponent<UI::InputContext>();
    hangarOfficerInputContext->setFirstSelectableOnListening = false;
    hangarOfficerInputContext->SetEnabled(false);

    criticalHolder = &WidgetKit::Rect(content, "Criticals", {0, 1}, {0, 1}, {32, 32}, {0, 0}, {0, 1});
    criticalGrid = &criticalHolder->AddComponent<Engine::GridLayoutGroup>();
    // Follows the same split as the support docks: a row beside the hull room's title, a column in
    // the other rooms, where LayoutContent gives the holder the room's height below the title.
    criticalGrid->constraint = room == BattleshipRoom::Hull
                                   ? Engine::GridLayoutGroup::Constraint::FixedRowCount
                                   : Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    criticalGrid->constraintCount = 1;
    // The order matters as well as the content. The loop below takes the first widgetCount
    // entries, so the hull room gets damages and fire and its last entry, breach, is left unused,
    // while the other rooms get all three.
    const std::array<CriticalEffectType, 3> types =
        room == BattleshipRoom::Hull
            ? std::array<CriticalEffectType, 3>{CriticalEffectType::damages, CriticalEffectType::fire,
                                                CriticalEffectType::breach}
            : std::array<CriticalEffectType, 3>{CriticalEffectType::damages, CriticalEffectType::breach,
                                                CriticalEffectType::fire};
    // The hull room has room for two widgets beside its title (a breach strikes only the other rooms).
    const std::size_t widgetCount = room == BattleshipRoom::Hull ? 2 : 3;
    for (std::size_t i = 0; i < widgetCount; ++i) {
        Engine::GameObject& object =
            WidgetKit::Rect(*criticalHolder, "Critical" + std::to_string(i), {0, 1}, {0, 1},
                            {PlayerCriticalEffectUI::SIZE, PlayerCriticalEffectUI::SIZE});
        auto& widget = object.AddComponent<PlayerCriticalEffectUI>();
        widget.Build(types[i], room, false);
        // The click subscription further down dereferences this button without a check, so a
        // widget added to playerCriticalEffectsUI must carry one.
        object.AddComponent<Engine::Button>();
        playerCriticalEffectsUI.push_back(&widget);
    }

    // Returns the holder and hands the text back through _text, so one call fills both members.
    // The holder stays inactive until RefreshCriticalRecoveryHolders finds time left on the room's
    // recovery.
    const auto recoveryOf = [&](const char* _name, Engine::UIText*& _text) -> Engine::GameObject& {
        Engine::GameObject& holder =
            WidgetKit::Rect(content, _name, {0, 1}, {0, 1}, {58, 20}, {0, 0}, {0, 1});
        WidgetKit::Image(holder, Palette::WithAlpha(Palette::Colors().DefaultWarning(), 0.9f));
        _text = &WidgetKit::Text(holder, "", 14, Palette::SPACE);
        holder.SetActive(false);
        return holder;
    };
    officersCriticalRecoveryHolder = &recoveryOf("OfficersRecovery", officersCriticalRecovery);
    // The officers' countdown already follows the hull's recovery timer, so the hull room gets no
    // second holder. Code using this pointer has to test it for null.
    if (room != BattleshipRoom::Hull)
        squadronCriticalRecoveryHolder = &recoveryOf("RoomRecovery", criticalRecovery);

    // The squadron count exists in this kind of room alone, so hangarInfo needs a null check
    // wherever it is sized or placed.
    if (room == BattleshipRoom::Squadrons) {
        hangarInfo = &WidgetKit::Rect(content, "HangarInfo", {0, 1}, {0, 1}, {64, 32}, {0, 0}, {0, 1});
        WidgetKit::Image(*hangarInfo, Palette::WithAlpha(Palette::BORDER, 0.8f));
        hangarInfoCount = &WidgetKit::Text(*hangarInfo, "", 14, Palette::TEXT);
        hangarInfo->SetActive(false);
    }
    Engine::GameObject& warning = WidgetKit::Rect(content, "Warning", {0, 0}, {1, 0}, {0, 20}, {0, 10});
    WidgetKit::Image(warning, Palette::WithAlpha(Palette::Colors().DefaultNegative(), 0.85f));
    WidgetKit::Text(warning, "!", 14, Palette::TEXT);
    warningMessage = &warning.AddComponent<UI::UIGroupManager>();
    warningMessage->fadeDuration = 0.25f;

    minimisedOverlay = &WidgetKit::Fill(content, "MinimisedOverlay");
    WidgetKit::Image(*minimisedOverlay, Palette::WithAlpha(Palette::SPACE, 0.2f));
    // An alias of the title's image, not a widget of its own: tinting darkDefaultBackground
    // recolours the title strip.
    darkDefaultBackground = titleBackground;

    inputContext = &root.AddComponent<UI::InputContext>();
    inputContext->setFirstSelectableOnListening = false;
    // Starts off because the room is built minified. ApparitionAnimation turns it on when the room
    // opens and off when it closes.
    inputContext->SetEnabled(false);
    // Gives each reaction an event of its own and stores the subscription in _keep. The callbacks
    // capture this, so the list they go into must be emptied before the panel dies, which
    // OnDestroy does.
    const auto react = [](UI::InputContext& _context, UI::InputActionName _action, std::function<void()> _do,
                          std::vector<Engine::Subscription>& _keep) {
        UI::InputReaction reaction;
        reaction.actionName = _action;
        reaction.reactionEvent = std::make_shared<Engine::Event<>>();
        _keep.push_back(reaction.reactionEvent->Subscribe(std::move(_do)));
        _context.baseInputReactions.push_back(reaction);
        _context.RefreshReactionsList();
    };
    static std::vector<Engine::Subscription> noKeep;
    // These last as long as the widgets do, unlike initSubscriptions, which Init empties and fills
    // again for the battleship it is given. A handler on one of the panel's own buttons belongs in
    // this list.
    std::vector<Engine::Subscription>& keep = buildSubscriptions;
    react(
        *inputContext, UI::InputActionName::Back, [this] { OnBackFromInput(); }, keep);
    react(
        *inputContext, UI::InputActionName::Action1, [this] { TryUnDeployHoveredFromInput(); }, keep);
    react(
        *inputContext, UI::InputActionName::LeftShoulder1, [this] { OpenPrevRoom(); }, keep);
    react(
        *inputContext, UI::InputActionName::RightShoulder1, [this] { OpenNextRoom(); }, keep);
    react(
        *inputContext, UI::InputActionName::RightShoulder2, [this] { OpenEnemyRoomFromInput(); }, keep);
    // Back and Action1 are repeated on both hangar contexts so that they still answer when a
    // hangar's context is the one in use. The shoulder actions that change room are bound to the
    // room's own context alone.
    for (UI::InputContext* hangarContext : {hangarInputContext, hangarOfficerInputContext}) {
        react(
            *hangarContext, UI::InputActionName::Back, [this] { OnBackFromInput(); }, keep);
        react(
            *hangarContext, UI::InputActionName::Action1, [this] { TryUnDeployHoveredFromInput(); }, keep);
    }
    keep.push_back(roomInfoButton->onClick.Subscribe([this] { ShowRoomInfo(); }));
    keep.push_back(hangarButtonControl->onClick.Subscribe([this] { OnHangarClickedCb(); }));
    keep.push_back(hangarOfficerButtonControl->onClick.Subscribe([this] { OnOfficerHangarClickedCb(); }));
    // The effect is looked up at the moment of the click, not when subscribing, because the
    // widget's criticals change during a fight. It may be null then, which OnCriticalClickedCb
    // allows for.
    for (PlayerCriticalEffectUI* widget : playerCriticalEffectsUI) {
        keep.push_back(widget->gameObject().GetComponent<Engine::Button>()->onClick.Subscribe(
            [this, widget] { OnCriticalClickedCb(widget->FirstCriticalEffect()); }));
    }
    // The life bar moves under the content so that it belongs to this room's tree. Its anchors and
    // pivot go to the top left because RefreshApparitionState positions it by a negative offset
    // from the room's top edge.
    if (lifeUI != nullptr) {
        Engine::RectTransform& rect = WidgetKit::RectOf(lifeUI->gameObject());
        lifeUI->gameObject().SetParent(&content, false);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
    }
    // Has to come last, since it sizes and tints widgets made throughout this method. There may be
    // no battleship state yet: the dock maxima are then 0, and LayoutContent still reserves the
    // room of one dock.
    RefreshApparitionState(0.0f);
}

// --- Set-up -----------------------------------------------------------------------------------

void RoomManagerUI::Init(BattleshipStateUI& _hud, RoomControlUI& _parent, BattleshipRoom _room) {
    if (container == nullptr) Build(_room, _parent.LifeUI());
    // None means keep the room already set, as it does in Show.
    if (_room != BattleshipRoom::None) room = _room;
    roomControlUi = &_parent;
    battleshipStateUI = &_hud;
    container->InstantShow();
    battleshipState = _hud.BattleshipState();
    // Dropped before the test, so a panel that is set up again for an enemy ship no longer answers
    // candidate selections, and one set up again for the player answers them once.
    candidateSelectionSubscription.Reset();
    if (IsPlayer()) {
        candidateSelectionSubscription =
            OnCandidateSelectedForDock.Subscribe([](const Deployable& _unit, DockUI& _dockUI) {
                HudOrders::OnDeployableCandidateSelection(_unit, _dockUI);
            });
    }
    // Empties both dock lists, so the two Populate calls below start from nothing and a repeated
    // Init does not double the docks.
    Reset();
    PopulateDockUI();
    PopulateSupportUI();
    // Cleared before subscribing, so that a repeated Init neither handles an event twice nor keeps
    // listening to the battleship it had before.
    initSubscriptions.clear();
    if (battleshipState) {
        // The whole list is rebuilt rather than one dock appended, which keeps the widgets in step
        // with the battleship's own list.
        initSubscriptions.push_back(battleshipState->OnDockAdded.Subscribe([this](IDock&) {
            ClearDockUIs();
            PopulateDockUI();
        }));
        initSubscriptions.push_back(
            battleshipState->OnSupportDockAdded.Subscribe([this](IDock&, BattleshipRoom) {
                ClearSupportDockUIs();
                PopulateSupportUI();
            }));
        initSubscriptions.push_back(battleshipState->OnOfficerListChanged.Subscribe(
            [this](PlayerStatus::BattleshipState&) { RefreshOfficerHangar(); }));
        initSubscriptions.push_back(
            battleshipState->OnSquadronListChanged.Subscribe([this](PlayerStatus::BattleshipState&) {
                // The candidates are refreshed only in the room that shows them, but the state is
                // refreshed in every room. RefreshState also clears the selection and closes both
                // hangars, so a change to the list folds an open hangar.
                if (room == BattleshipRoom::Squadrons) RefreshHangar(DeployableType::squadron);
                RefreshState();
            }));
        initSubscriptions.push_back(
            battleshipState->OnWeaponListChanged.Subscribe([this](PlayerStatus::BattleshipState&) {
                if (room == BattleshipRoom::Weapons) RefreshHangar(DeployableType::weapon);
                RefreshState();
            }));
        initSubscriptions.push_back(battleshipState->OnCriticalRecoveryStateChanged.Subscribe(
            [this](BattleshipRoom) { OnCriticalRecoveryStateChangedCb(); }));
    }
    RefreshCriticalRecoveryHolders();
    if (Team() == PlayerStatus::Team::enemy) ReverseContainerOrder();
    warningMessage->InstantHide(false, false);
    // The hull room has no hangar of units, so any candidates left there are cleared instead of
    // being refreshed.
    if (room == BattleshipRoom::Weapons)
        RefreshHangar(DeployableType::weapon);
    else if (room == BattleshipRoom::Squadrons)
        RefreshHangar(DeployableType::squadron);
    else
        ClearCandidateUIs();
    RefreshOfficerHangar();
    RefreshState();
    RefreshHeatBarAndCriticsVisibility();
    Refresh();
    // The panel leaves Init deaf to input. Opening it through ApparitionAnimation enables the
    // context at the start and lifts this block when the sequence completes.
    BlockInteraction(true);
    inputContext->SetEnabled(false);
}

// Adds 4 to the title's font size for two languages: RefreshApparitionState then runs it from 16
// to 18 instead of from 12 to 14. The offset is read only here, so a change of language shows
// after the next Init.
void RoomManagerUI::Reset() {
    const std::string language = Tools::Internationalization::i18n::Instance().LanguageKey();
    roomTitleSizeOffset = language == "JA" || language == "ZH" ? 4.0f : 0.0f;
    ClearSupportDockUIs();
    ClearDockUIs();
}

// Returns the panel to a neutral look with nothing selected and, through RefreshState, both
// hangars closed. Show calls it right after changing room, which is why the heat bar and the title
// are bound to the room again here. The heat bar is left alone while there is no battleship state.
void RoomManagerUI::Refresh() {
    displayedObject = nullptr;
    DeselectAllCandidate();
    UnHighlightAllCandidate(nullptr);
    ResetSelectedDockUI();
    if (battleshipState) roomHeatUI->InitWithRoom(room, battleshipState);
    SetTitle();
    RefreshState();
    RefreshCriticalRecoveryHolders();
    RefreshOfficerHangarSize();
    roomManagerCanvas->InstantShow();
    RefreshHeatBarAndCriticsVisibility();
}

void RoomManagerUI::RefreshState() {
    ResetSelectedDockUI();
    currentSelectedDeployable.reset();
    SetInfoForObjectDisplayState(nullptr, false);
    // Hiding comes first, so a room that is none of the three below ends with no docks on screen.
    // The hull room gets back its support docks but not the main ones.
    HideAllContainers();
    DeselectAllCandidate();
    UnHighlightAllCandidate(nullptr);
    if (room == BattleshipRoom::Hull || room == BattleshipRoom::Squadrons ||
        room == BattleshipRoom::Weapons) {
        dockContainer->SetActive(room != BattleshipRoom::Hull);
        SetContainerActive(*supportDockFrame, true);
    }
    // Only the player can deploy, so an enemy panel shows neither hangar. IsPlayer is also false
    // without a battleship state, which hides them then too.
    hangarFrame->SetActive(IsPlayer() && room != BattleshipRoom::Hull);
    hangarButton->gameObject().SetActive(IsPlayer() && room != BattleshipRoom::Hull);
    hangarOfficerFrame->SetActive(IsPlayer());
    hangarOfficerButtonCanvas->gameObject().SetActive(IsPlayer());
    UpdateHangarInfo();
    CloseHangar(true);
    CloseOfficerHangar(true);
    RefreshCriticalHoldersAndColors();
}

// The icon is a fixed "#" shown when the room has an icon name at all; the name itself is not
// drawn. A room without a key here keeps the title it had.
void RoomManagerUI::SetTitle() {
    titleIcon->SetText(PlayerStatus::BattleshipRoomExtensions::GetIcon(room).empty() ? "" : "#");
    const char* key = room == BattleshipRoom::Hull        ? "battleship.hull"
                      : room == BattleshipRoom::Squadrons ? "dock.squadrons"
                      : room == BattleshipRoom::Weapons   ? "dock.weapons"
                                                          : nullptr;
    if (key != nullptr) title->SetText(Tools::Internationalization::i18n::t(key));
}

void RoomManagerUI::HideAllContainers() {
    SetContainerActive(*supportDockFrame, false);
    dockContainer->SetActive(false);
}

// Hides through alpha and raycasts instead of deactivating, so the object and its children stay
// active. ignoreLayout also takes the frame out of its parent's layout, because an invisible frame
// would otherwise still use up space. Either component may be missing.
void RoomManagerUI::SetContainerActive(Engine::GameObject& _frame, bool _active) {
    if (auto* group = _frame.GetComponent<Engine::CanvasGroup>()) {
        group->alpha = _active ? 1.0f : 0.0f;
        group->interactable = _active;
        group->blocksRaycasts = _active;
    }
    if (auto* element = _frame.GetComponent<Engine::LayoutElement>()) element->ignoreLayout = !_active;
}

void RoomManagerUI::Show(BattleshipRoom _room) {
    if (_room != BattleshipRoom::None) room = _room;
    Refresh();
    Magnify(false, ApparitionState::magnified);
}

bool RoomManagerUI::IsPlayer() const {
    return battleshipState && battleshipState->Team() == PlayerStatus::Team::player;
}

PlayerStatus::Team RoomManagerUI::Team() const {
    return battleshipState ? battleshipState->Team() : PlayerStatus::Team::none;
}

// Without a room control there is nothing that could have opened the room, so the answer is false.
bool RoomManagerUI::RoomShown() const {
    return roomControlUi != nullptr && !roomControlUi->IsMinifyingOrMinified();
}

// --- Apparition -------------------------------------------------------------------------------

void RoomManagerUI::Minify(bool _instant, ApparitionState _state,
                           std::function<void(ApparitionState)> _callback) {
    displayedObject = nullptr;
    // The animated call sets state at once, runs the sequence and then calls Minify again with
    // _instant true, so both ways end in the same settling code below. From the first frame on,
    // state names the target while apparitionPercent still says how far the size has come.
    if (!_instant) {
        state = _state;
        RefreshMinimisedOverlay();
        // The callback travels through the second call, so it runs once, after the room has
        // settled. The lambda is mutable because it moves the callback out of its capture.
        ApparitionAnimation(
            0.0f, [this, _state, _callback]() mutable { Minify(true, _state, std::move(_callback)); });
        return;
    }
    SetInfoForObjectDisplayState(nullptr, false);
    // Stops an animation still under way, whose setter would go on writing apparitionPercent over
    // the value set below.
    sizeSequence.Kill(false);
    state = _state;
    apparitionPercent = 0.0f;
    RefreshApparitionState(0.0f);
    SetButtonsAlpha(0.0f);
    // An active panel waits for the end of the frame before measuring itself again, and an earlier
    // wait is stopped so that only one rebuild is pending. An inactive panel rebuilds straight
    // away instead of starting a routine.
    if (gameObject().ActiveInHierarchy()) {
        hangarSizeRoutine.Stop();
        hangarSizeRoutine = StartRoutine(DelayedRefreshOfficerHangarSize());
    } else {
        RefreshAllPositionAndRebuild();
    }
    RefreshMinimisedOverlay();
    DeselectAllCandidate();
    UnHighlightAllCandidate(nullptr);
    CloseHangar(true);
    CloseOfficerHangar(true);
    if (_callback) _callback(_state);
}

void RoomManagerUI::Magnify(bool _instant, ApparitionState _state,
                            std::function<void(ApparitionState)> _callback) {
    // Works like Minify: the animated call comes back here with _instant true once the sequence is
    // done.
    if (!_instant) {
        state = _state;
        RefreshMinimisedOverlay();
        ApparitionAnimation(
            1.0f, [this, _state, _callback]() mutable { Magnify(true, _state, std::move(_callback)); });
        return;
    }
    sizeSequence.Kill(false);
    state = _state;
    apparitionPercent = 1.0f;
    RefreshApparitionState(1.0f);
    SetButtonsAlpha(1.0f);
    // Unlike Minify, an inactive panel skips the rebuild altogether, having already been given its
    // full size by the call above.
    if (gameObject().ActiveInHierarchy()) {
        hangarSizeRoutine.Stop();
        hangarSizeRoutine = StartRoutine(DelayedRefreshOfficerHangarSize());
    }
    RefreshMinimisedOverlay();
    if (_callback) _callback(_state);
}

// Closing and opening overlap their steps differently. Closing fades the buttons from 0 to 0.15 s
// and only then starts to shrink, ending at 0.15 s plus APPARITION_DURATION. Opening grows from 0
// s while the buttons fade in between 0.15 and 0.30 s.
void RoomManagerUI::ApparitionAnimation(float _targetOpacity, std::function<void()> _callback) {
    sizeSequence.Kill(false);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    // Captures by reference because it is used only within this function. The tween lambdas it
    // makes outlive the call, so they copy the group pointer.
    const auto fadeButtons = [&](float _to, float _at) {
        for (Engine::CanvasGroup* group : {hangarOfficerButtonCanvas, hangarButton, infoButton}) {
            sequence.Insert(_at, Engine::Tweens::To([group] { return group->alpha; },
                                                    [group](float _a) { group->alpha = _a; }, _to, 0.15f));
        }
    };
    const bool closing = _targetOpacity <= 0.0f;
    if (closing) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::UI_Exp_Event_Disappear);
        fadeButtons(0.0f, 0.0f);
        // Closing shuts out clicks at the start, so nothing can be opened in a shrinking room.
        // Opening lifts the block only in OnComplete, although its input context is enabled at
        // once.
        BlockInteraction(true);
        CloseHangar(true);
        CloseOfficerHangar(true);
        SetInfoForObjectDisplayState(nullptr, false);
        inputContext->SetEnabled(false);
    } else {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::UI_Exp_ScanResult_Subscan_Completed);
        fadeButtons(1.0f, 0.15f);
        inputContext->SetEnabled(true);
    }
    // The tween starts from the current apparitionPercent, so turning back halfway causes no jump:
    // a room reopened at 0.4 grows from 0.4 to 1, still over the full APPARITION_DURATION.
    sequence.Insert(closing ? 0.15f : 0.0f, Engine::Tweens::To([this] { return apparitionPercent; },
                                                               [this](float _value) {
                                                                   apparitionPercent = _value;
                                                                   RefreshApparitionState(_value);
                                                               },
                                                               _targetOpacity, APPARITION_DURATION));
    sequence.OnUpdate([this] {
        if (roomControlUi != nullptr) roomControlUi->RefreshButtonsPosition();
    });
    // The callback goes first because it settles the final size through Minify or Magnify. The
    // room control's buttons are then placed against that size, and clicks are let in last.
    sequence.OnComplete([this, closing, callback = std::move(_callback)] {
        if (callback) callback();
        if (roomControlUi != nullptr) roomControlUi->RefreshButtonsPosition();
        if (!closing) BlockInteraction(false);
    });
    sizeSequence = sequence;
}

// Settles the three groups that ApparitionAnimation fades, for calls that skip the animation. The
// two lists of groups have to match.
void RoomManagerUI::SetButtonsAlpha(float _alpha) {
    for (Engine::CanvasGroup* group : {hangarOfficerButtonCanvas, hangarButton, infoButton})
        group->alpha = _alpha;
}

// Waits 0.15 s, as long as HideAlpha's fade, so a panel shown while another one hides begins to
// appear when the other is gone and is full after 0.45 s. Clicks are accepted from the start, not
// from the end of the fade. The life bar has a canvas group of its own and fades along only in the
// hull room and when asked for.
void RoomManagerUI::ShowAlpha(bool _withLife) {
    alphaSequence.Kill(false);
    Engine::CanvasGroup& group = roomManagerCanvas->CanvasGroup();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    sequence.Insert(0.15f, Engine::Tweens::To([&group] { return group.alpha; },
                                              [&group](float _a) { group.alpha = _a; }, 1.0f, 0.3f));
    Engine::CanvasGroup* life = roomControlUi != nullptr ? roomControlUi->LifeUICanvasGroup() : nullptr;
    if (room == BattleshipRoom::Hull && _withLife && life != nullptr) {
        sequence.Insert(0.15f, Engine::Tweens::To([life] { return life->alpha; },
                                                  [life](float _a) { life->alpha = _a; }, 1.0f, 0.3f));
    }
    sequence.AppendCallback([this] { RefreshMinimisedOverlay(); });
    alphaSequence = sequence;
    group.blocksRaycasts = true;
    group.interactable = true;
}

// Raycasts and interaction go off before the fade, so a vanishing panel takes no more clicks.
void RoomManagerUI::HideAlpha(bool _withLife, bool _instant) {
    alphaSequence.Kill(false);
    Engine::CanvasGroup& group = roomManagerCanvas->CanvasGroup();
    group.blocksRaycasts = false;
    group.interactable = false;
    Engine::CanvasGroup* life = roomControlUi != nullptr ? roomControlUi->LifeUICanvasGroup() : nullptr;
    const bool withLife = room == BattleshipRoom::Hull && _withLife && life != nullptr;
    if (_instant) {
        group.alpha = 0.0f;
        if (withLife) life->alpha = 0.0f;
        // Has to follow the change of alpha, since the overlay shows only while the alpha is above
        // 0. The animated path defers it to the end of the sequence for the same reason.
        RefreshMinimisedOverlay();
        return;
    }
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    sequence.Insert(0.0f, Engine::Tweens::To([&group] { return group.alpha; },
                                             [&group](float _a) { group.alpha = _a; }, 0.0f, 0.15f));
    if (withLife) {
        sequence.Insert(0.0f, Engine::Tweens::To([life] { return life->alpha; },
                                                 [life](float _a) { life->alpha = _a; }, 0.0f, 0.15f));
    }
    sequence.AppendCallback([this] { RefreshMinimisedOverlay(); });
    alphaSequence = sequence;
}

// Sets the alpha and nothing else: raycasts, a running fade and the minimised overlay stay as they
// are, unlike in HideAlpha.
void RoomManagerUI::AlphaChange(float _alpha) {
    roomManagerCanvas->CanvasGroup().alpha = _alpha;
}

float RoomManagerUI::RoomCanvasAlpha() const {
    return roomManagerCanvas->CanvasGroup().alpha;
}

void RoomManagerUI::BlockInteraction(bool _block) {
    interactionBlocked = _block;
    for (Engine::CanvasGroup* group : {infoButton, hangarButton, hangarOfficerButtonCanvas}) {
        group->interactable = !_block;
        group->blocksRaycasts = !_block;
    }
    // Navigation is worked out again only when the buttons can be used, since blocking has just
    // changed what is interactable.
    if (!_block) UpdateUINavigation();
}

bool RoomManagerUI::InputContextEnabled() const {
    return inputContext->Enabled();
}

// Both conditions count: the overlay goes as soon as a Magnify begins, because state changes
// before the animation, and a minified room faded to 0 does not show it either.
void RoomManagerUI::RefreshMinimisedOverlay() {
    minimisedOverlay->SetActive(state == ApparitionState::minified && RoomCanvasAlpha() > 0.0f);
}

bool RoomManagerUI::MinimisedOverlayShown() const {
    return minimisedOverlay->ActiveSelf();
}

void RoomManagerUI::RefreshHeatBarAndCriticsVisibility() {
    roomHeatUIContainer->SetActive(GameState::IsInFight());
    criticalHolder->SetActive(GameState::IsInFight());
}

// Sizes are taken from state, not from apparitionPercent, so the room lands on the fully open or
// fully closed layout; in any other state the sizes are left alone. The second rebuild is needed
// because RefreshApparitionState changes the sizes the first one worked from.
void RoomManagerUI::RefreshAllPositionAndRebuild() {
    RefreshOfficerHangarSize();
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetKit::RectOf(gameObject()));
    if (state == ApparitionState::magnified)
        RefreshApparitionState(1.0f);
    else if (state == ApparitionState::minified)
        RefreshApparitionState(0.0f);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetKit::RectOf(gameObject()));
    if (roomControlUi != nullptr) roomControlUi->RefreshButtonsPosition();
}

Engine::Routine RoomManagerUI::DelayedRefreshOfficerHangarSize() {
    co_await Engine::WaitForEndOfFrame{};
    RefreshAllPositionAndRebuild();
}

// Each call swaps the two frames, because the index of the docks is read anew. With the docks at 3
// and the support frame at 4, the frame takes 3 and pushes the docks to 4; another call undoes
// that.
void RoomManagerUI::ReverseContainerOrder() {
    // The support docks go to where the main docks stand, so the enemy's order is mirrored.
    const int dockIndex = static_cast<int>(dockContainer->SiblingIndex());
    supportDockFrame->SetSiblingIndex(static_cast<std::size_t>(dockIndex));
}

// Number of docks the room reserves space for, which can exceed those installed. The player's
// comes from the battleship's definition, with 4 as the fallback. The enemy's is worked out from
// its installed docks, and the hull room answers 4 for either side.
int RoomManagerUI::DockUIMaxNumber() const {
    if (!battleshipState) return 0;
    if (IsPlayer()) {
        const BattleshipDefinition* definition = battleshipState->BattleshipDef();
        if (definition == nullptr) return 4;
        if (room == BattleshipRoom::Weapons) return definition->MaxWeaponDockCount();
        if (room == BattleshipRoom::Squadrons) return definition->MaxSquadronDockCount();
        return 4;
    }
    int weapons = static_cast<int>(battleshipState->WeaponDocks().size());
    int squadrons = static_cast<int>(battleshipState->SquadronDocks().size());
    // Weapons and squadrons share eight places, and the free ones go to squadrons first, up to
    // four, then to weapons, up to four. With 2 weapons and 1 squadron, 5 are free: squadrons take
    // 3 and weapons 2, giving 4 and 4. With 6 and 1, the one free place makes squadrons 2. Beyond
    // eight docks free is negative and both counts stay as they are.
    int free = 8 - (weapons + squadrons);
    if (squadrons <= 3) {
        while (squadrons < 4 && free > 0) {
            ++squadrons;
            --free;
        }
    }
    while (weapons < 4 && free > 0) {
        ++weapons;
        --free;
    }
    if (room == BattleshipRoom::Weapons) return weapons;
    if (room == BattleshipRoom::Squadrons) return squadrons;
    return 4;
}

// The player's maximum is again what the definition allows, or 1 without one. The enemy's is just
// the number installed, with no spare places added.
int RoomManagerUI::SupportDockUIMaxNumber() const {
    if (!battleshipState) return 0;
    if (IsPlayer()) {
        const BattleshipDefinition* definition = battleshipState->BattleshipDef();
        return definition != nullptr ? definition->MaxSupportDockCountForRoom(room) : 1;
    }
    return battleshipState->GetSupportDocksCountOfRoom(room);
}

float RoomManagerUI::TitleFontSize() const {
    return titleFontSize;
}

// Derives the whole layout from _t alone, so it can be called at any point of an animation and
// gives the same result for the same value. The steps build on each other: the grids feed the
// paddings and the height, and LayoutContent needs all of them.
void RoomManagerUI::RefreshApparitionState(float _t) {
    const float t = std::clamp(_t, 0.0f, 1.0f);
    // 1-2: the two grids.
    dockGrid->cellSize = Lerp(MINIFIED_DOCK_SIZE, MAGNIFIED_DOCK_SIZE, t);
    dockGrid->spacing = {Lerp(2, 4, t), Lerp(2, 4, t)};
    SetPadding(*dockGrid, static_cast<float>(Int(Lerp(2, 4, t))));
    supportDockGrid->cellSize = Lerp(MINIFIED_SUPPORT_DOCK_SIZE, MAGNIFIED_SUPPORT_DOCK_SIZE, t);
    supportDockGrid->spacing = {Lerp(2, 4, t), Lerp(2, 4, t)};
    SetPadding(*supportDockGrid, static_cast<float>(Int(Lerp(8, 12, t))));
    // 3: the recovery countdowns take the size of the docks they stand for.
    WidgetKit::RectOf(*officersCriticalRecoveryHolder).SetSizeDelta({supportDockGrid->cellSize.x, 20});
    if (squadronCriticalRecoveryHolder != nullptr)
        WidgetKit::RectOf(*squadronCriticalRecoveryHolder).SetSizeDelta({dockGrid->cellSize.x, 20});
    // 4: the bottom padding keeps a short room as tall as four docks once magnified.
    const int m = std::max(DockUIMaxNumber(), SupportDockUIMaxNumber());
    // At t = 0 the branches below all give 24, and rooms with five docks or more keep that. With m
    // = 4 the padding grows to 84. With fewer, it also gains one magnified dock and its spacing
    // for each dock short of MIN_DOCK_MAGNIFIED, plus 40, so short rooms end up as tall as fuller
    // ones.
    float bottom = 24.0f;
    if (room == BattleshipRoom::Hull) {
        bottom = 26.0f;
    } else if (m <= 3) {
        bottom = static_cast<float>(Int((MAGNIFIED_DOCK_SIZE.y + dockGrid->spacing.y) *
                                        static_cast<float>(MIN_DOCK_MAGNIFIED - m) * t) +
                                    Int(40.0f * t) + 24);
    } else if (m == 4) {
        bottom = static_cast<float>(Int(60.0f * t) + 24);
    }
    roomLayoutPadding.bottom = bottom;
    // 5-7: the title, the criticals and (hull room) the hull gauge.
    const float titleHeight = Lerp(32, 48, t);
    const float titleWidth = Lerp(156, 234, t);
    if (room == BattleshipRoom::Squadrons || room == BattleshipRoom::Weapons) {
        roomLayoutPadding.top = static_cast<float>(Int(titleHeight) + 4);
        titleSize = {WidgetKit::RectOf(*titleContainer).SizeDelta().x, titleHeight};
        WidgetKit::RectOf(*titleContainer).SetSizeDelta({titleWidth, titleHeight});
        titleSize = {titleWidth, titleHeight};
        const float cell = Lerp(32, 64, t);
        criticalGrid->cellSize = {cell, cell};
        criticalGrid->spacing = {Lerp(4, 8, t), Lerp(4, 8, t)};
        criticalGrid->padding = {0, 0, static_cast<float>(Int(Lerp(0, 8, t))), 0};
    } else if (room == BattleshipRoom::Hull) {
        titleSize = {titleWidth, titleHeight};
        Engine::RectTransform& titleRect = WidgetKit::RectOf(*titleContainer);
        titleRect.SetSizeDelta(titleSize);
        // The pivot decides which edge stays put while the title widens from 156 to 234: the left
        // one for the player or without a state, the right one for an enemy.
        titleRect.SetPivot(IsPlayer() || !battleshipState ? Engine::Vector2{0, 1} : Engine::Vector2{1, 1});
        const float cell = Lerp(32, 48, t);
        criticalGrid->cellSize = {cell, cell};
        criticalGrid->spacing = {Lerp(4, 8, t), Lerp(4, 8, t)};
        criticalGrid->padding = {static_cast<float>(Int(Lerp(8, 56, t))), 0, 0, 0};
        const float g = Lerp(2, 6, t);
        const float lifeHeight = Lerp(32, 48, t);
        if (lifeUI != nullptr) {
            Engine::RectTransform& lifeRect = WidgetKit::RectOf(lifeUI->gameObject());
            lifeRect.SetAnchoredPosition({0, -static_cast<float>(Int(titleHeight)) - g});
            lifeRect.SetSizeDelta({lifeRect.SizeDelta().x, lifeHeight});
        }
        // Leaves room for the title, the life bar and a gap on either side of the bar: 32 + 4 + 32
        // = 68 minified and 48 + 12 + 48 = 108 magnified. The life bar is placed with the same g,
        // so both have to change together.
        roomLayoutPadding.top = static_cast<float>(Int(titleHeight + 2 * g + lifeHeight));
    }
    // 8: the officer hangar's back panel.
    WidgetKit::RectOf(*officerHangarBackPanel).SetSizeDelta({0, Lerp(0, 60, t)});
    // 9: the room's height.
    if (room == BattleshipRoom::Hull) {
        height = supportDockGrid->cellSize.y + supportDockGrid->padding.top + supportDockGrid->padding.bottom;
    } else {
        // The two kinds of docks stand side by side, so the taller column sets the height. The
        // hull room above has a single row, hence one cell and its padding without any spacing.
        height = std::max(GridBlockHeight(*dockGrid, DockUIMaxNumber()),
                          GridBlockHeight(*supportDockGrid, SupportDockUIMaxNumber()));
    }
    height += roomLayoutPadding.bottom + roomLayoutPadding.top;
    // 10: the heat target, its texts and the title's font.
    const float gaugeWidth = Lerp(24, 74, t);
    WidgetKit::RectOf(*roomHeatUIContainer).SetSizeDelta({gaugeWidth, 8});
    titleFontSize = Lerp(roomTitleSizeOffset + 12, roomTitleSizeOffset + 14, t);
    title->EditSettings().size = titleFontSize;
    // 11: the tints follow the apparition.
    backgroundAlpha = 0.15f + 0.85f * t;
    // Comes after backgroundAlpha is set, because the background tint is made with it: 0.15
    // minified, 0.575 halfway and 1 magnified.
    RefreshCriticalHoldersAndColors();
    // 12: the enemy's count of squadrons.
    if (hangarInfo != nullptr) {
        WidgetKit::RectOf(*hangarInfo)
            .SetSizeDelta(Lerp(Engine::Vector2{64, 32}, Engine::Vector2{94, 42}, t));
        hangarInfoCount->EditSettings().size = Lerp(12, 18, t);
    }
    // 13.
    LayoutContent();
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetKit::RectOf(gameObject()));
}

// Only places what RefreshApparitionState has already sized, so it relies on the grids, titleSize,
// the top padding and height being current. Offsets down the room are negative because the frames
// hang from the top-left corner.
void RoomManagerUI::LayoutContent() {
    // Columns from the left: main docks, support docks (with the hangar buttons below), the
    // critical widgets, then the two hangars.
    const float top = roomLayoutPadding.top;
    float x = 4.0f;
    const auto place = [](Engine::GameObject& _object, Engine::Vector2 _position, Engine::Vector2 _size) {
        Engine::RectTransform& rect = WidgetKit::RectOf(_object);
        rect.SetAnchoredPosition(_position);
        rect.SetSizeDelta(_size);
    };
    // Counts are raised to at least 1, so a room without docks still gets a column of one dock's
    // size instead of a gap of minus one spacing.
    const int docks = std::max(1, DockUIMaxNumber());
    const int supports = std::max(1, SupportDockUIMaxNumber());
    float criticalY = -titleSize.y;
    if (room == BattleshipRoom::Hull) {
        const float supportWidth = GridBlockWidth(*supportDockGrid, supports);
        const float supportHeight = GridBlockHeight(*supportDockGrid, 1);
        place(*supportDockFrame, {x, -top}, {supportWidth, supportHeight});
        place(hangarOfficerButtonCanvas->gameObject(), {x + supportWidth + 4, -top}, {68, 24});
        place(*officersCriticalRecoveryHolder, {x + supportWidth + 4, -top - 28},
              {supportDockGrid->cellSize.x, 20});
        // The 76 covers the 68-wide officer button and a gap of 4 on each side of it.
        x += supportWidth + 76;
        criticalY = 0.0f;
        WidgetKit::RectOf(*criticalHolder).SetAnchoredPosition({titleSize.x, criticalY});
        WidgetKit::RectOf(*roomHeatUIContainer).SetAnchoredPosition({titleSize.x + 120, -4});
    } else {
        const float dockWidth = GridBlockWidth(*dockGrid, 1);
        place(*dockContainer, {x, -top}, {dockWidth, GridBlockHeight(*dockGrid, docks)});
        x += dockWidth;
        const float supportWidth = GridBlockWidth(*supportDockGrid, 1);
        const float supportHeight = GridBlockHeight(*supportDockGrid, supports);
        place(*supportDockFrame, {x, -top}, {supportWidth, supportHeight});
        // From here the stack goes down in steps that leave gaps of 4: the countdown is 20 high
        // and the officer button starts 24 lower, then that button is 24 high and the hangar
        // button starts 28 below it, at 52.
        float y = -top - supportHeight;
        place(*officersCriticalRecoveryHolder, {x + 4, y}, {supportDockGrid->cellSize.x, 20});
        place(hangarOfficerButtonCanvas->gameObject(), {x + 4, y - 24}, {supportWidth - 8, 24});
        place(hangarButton->gameObject(), {x + 4, y - 52}, {supportWidth - 8, 24});
        if (squadronCriticalRecoveryHolder != nullptr)
            place(*squadronCriticalRecoveryHolder, {4, -top - GridBlockHeight(*dockGrid, docks)},
                  {dockGrid->cellSize.x, 20});
        x += supportWidth;
        WidgetKit::RectOf(*criticalHolder).SetAnchoredPosition({x, criticalY});
        // criticalY is minus the title's height, so the column covers the room from below the
        // title to its bottom edge.
        WidgetKit::RectOf(*criticalHolder).SetSizeDelta({criticalGrid->cellSize.x, height + criticalY});
        x += criticalGrid->cellSize.x + 4;
        WidgetKit::RectOf(*roomHeatUIContainer).SetAnchoredPosition({titleSize.x + 4, -4});
        if (hangarInfo != nullptr) WidgetKit::RectOf(*hangarInfo).SetAnchoredPosition({x, -top});
    }
    WidgetKit::RectOf(*hangarFrame).SetAnchoredPosition({x, -top});
    const float hangarWidth = HangarWidth();
    // The officer hangar begins where the unit hangar ends, and Update repeats this each frame
    // while the hangar slides.
    WidgetKit::RectOf(*hangarOfficerFrame).SetAnchoredPosition({x + hangarWidth, -top});
    Engine::RectTransform& rect = WidgetKit::RectOf(gameObject());
    // At this point x is where the hangars begin, so their width is not part of the room's: they
    // open beyond its edge. The title plus 100 sets the smallest width.
    rect.SetSizeDelta({std::max(x, titleSize.x + 100.0f), height});
}

// --- Per frame and teardown -------------------------------------------------------------------

void RoomManagerUI::Update() {
    // Does nothing until the container is fully shown, nor before Build has run.
    if (container == nullptr || container->State() != UI::UIGroupManagerState::shown) return;
    if (Battlefield::Instance() == nullptr) {
        // Without a battlefield the refresh hides both countdowns, so this test fails from the
        // next frame on and the work is done once.
        if (RoomRecoveryShown() || OfficersRecoveryShown()) RefreshCriticalRecoveryHolders();
    } else if (battleshipState) {
        char buffer[16];
        // A countdown's text is made again only when the tenth of a second it shows changes.
        const auto countdown = [&](BattleshipRoom _room, Engine::UIText* _text,
                                   std::array<char, 16>& _shown) {
            if (_text == nullptr) return;
            const float left = battleshipState->GetRoomCriticalRecoveryTimeLeft(_room);
            if (left <= 0.0f) return;
            // snprintf cuts the text to fit buffer, and _shown has the same 16 characters, so the
            // copy below cannot run past its end.
            std::snprintf(buffer, sizeof buffer, "%s", Tools::FloatExtensions::EFixedStr(left, 1).c_str());
            if (std::strcmp(buffer, _shown.data()) == 0) return;
            std::strcpy(_shown.data(), buffer);
            _text->SetText(Tools::Internationalization::i18n::t("velx.global.units.seconds.short",
                                                                {"DURATION", buffer}));
        };
        // The hull's timer drives the officers' countdown whichever room this is. The second call
        // follows the room's own timer and is skipped when no text exists for it.
        countdown(BattleshipRoom::Hull, officersCriticalRecovery, shownOfficersRecovery);
        countdown(room, criticalRecovery, shownRecovery);
    }
    UpdateHangarInfo();
    // The officer hangar follows the width the hangar reached.
    const Engine::Vector2 at = WidgetKit::RectOf(*hangarFrame).AnchoredPosition();
    WidgetKit::RectOf(*hangarOfficerFrame).SetAnchoredPosition({at.x + HangarWidth(), at.y});
}

// The battleship and the fight can outlive the panel, and the handlers capture this, so every
// subscription list is emptied here along with the tweens. A new list of subscriptions has to be
// added to these.
void RoomManagerUI::OnDestroy() {
    ClearCandidateUIs();
    ClearOfficersCandidateUIs();
    for (Engine::TweenHandle* tween : {&sizeSequence, &alphaSequence, &slidingSequence,
                                       &slidingSequenceOfficer, &delayedMinify, &warningSequence})
        tween->Kill(false);
    initSubscriptions.clear();
    dockSubscriptions.clear();
    supportDockSubscriptions.clear();
    fightSubscriptions.clear();
    criticalWidgetSubscriptions.clear();
    candidateSelectionSubscription.Reset();
    buildSubscriptions.clear();
}

// --- Fight criticals and tints ----------------------------------------------------------------

void RoomManagerUI::InitForFight(std::shared_ptr<BattleshipStateForFight> _fight) {
    // A null fight is ignored, leaving the subscriptions and the fight from an earlier call in
    // place.
    if (!_fight) return;
    criticalWidgetSubscriptions.clear();
    for (PlayerCriticalEffectUI* widget : playerCriticalEffectsUI) {
        widget->Init(_fight, _fight->Team());
        criticalWidgetSubscriptions.push_back(widget->OnCriticalClicked.Subscribe(
            [this](CriticalEffect* _effect) { OnCriticalClickedCb(_effect); }));
    }
    // Held once however often the fight is passed down.
    fightSubscriptions.clear();
    fightSubscriptions.push_back(_fight->OnCriticalAdded.Subscribe(
        [this](BattleshipStateForFight&, CriticalEffect&) { RefreshCriticalHoldersAndColors(); }));
    fightSubscriptions.push_back(_fight->OnCriticalRemoved.Subscribe(
        [this](BattleshipStateForFight&, CriticalEffect&) { RefreshCriticalHoldersAndColors(); }));
    // Moved only now, because the widgets and the subscriptions above still use _fight. The
    // refreshes below need the member set to find this room's criticals.
    battleshipStateForFight = std::move(_fight);
    RefreshHeatBarAndCriticsVisibility();
    RefreshCriticalHoldersAndColors();
}

void RoomManagerUI::CleanAfterFight() {
    criticalWidgetSubscriptions.clear();
    fightSubscriptions.clear();
    // Released before the colours are refreshed, so the critical tint cannot be chosen and the
    // room returns to its team's colours.
    battleshipStateForFight.reset();
    // Swaps the two frames again, undoing the swap made in Init.
    if (Team() == PlayerStatus::Team::enemy) ReverseContainerOrder();
    RefreshHeatBarAndCriticsVisibility();
    RefreshCriticalHoldersAndColors();
}

// The same click means two things: in an open room it toggles the info of the effect, if there is
// one, and otherwise it opens the room, where a null effect does not matter.
void RoomManagerUI::OnCriticalClickedCb(CriticalEffect* _effect) {
    if (state == ApparitionState::magnified) {
        if (_effect != nullptr) ToggleInfoForObject(_effect);
    } else if (roomControlUi != nullptr) {
        roomControlUi->Show(room, false);
    }
}

void RoomManagerUI::OnCriticalRecoveryStateChangedCb() {
    RefreshCriticalRecoveryHolders();
    RefreshCriticalHoldersAndColors();
}

void RoomManagerUI::RefreshCriticalRecoveryHolders() {
    // A countdown belongs to a fight under way: once it has ended nothing counts it down any more.
    const bool fighting = Battlefield::Instance() != nullptr;
    const auto recovering = [this, fighting](BattleshipRoom _room) {
        return fighting && battleshipState && battleshipState->GetRoomCriticalRecoveryTimeLeft(_room) > 0.0f;
    };
    if (squadronCriticalRecoveryHolder != nullptr)
        squadronCriticalRecoveryHolder->SetActive(recovering(room));
    // Tied to the hull's recovery in every room, since the officers' countdown appears in all of
    // them.
    officersCriticalRecoveryHolder->SetActive(recovering(BattleshipRoom::Hull));
}

bool RoomManagerUI::RoomRecoveryShown() const {
    return squadronCriticalRecoveryHolder != nullptr && squadronCriticalRecoveryHolder->ActiveSelf();
}

bool RoomManagerUI::OfficersRecoveryShown() const {
    return officersCriticalRecoveryHolder->ActiveSelf();
}

// Null when Build made no such widget, as for a breach in the hull room, so the result needs a
// check.
PlayerCriticalEffectUI* RoomManagerUI::GetCriticalEffectUI(CriticalEffectType _type,
                                                           BattleshipRoom _room) const {
    for (PlayerCriticalEffectUI* widget : playerCriticalEffectsUI) {
        if (widget->CriticalType() == _type && widget->BattleshipRoom() == _room) return widget;
    }
    return nullptr;
}

// Counts the widgets that have something to show, whether or not their holder is active.
int RoomManagerUI::VisibleCriticUICount() const {
    return static_cast<int>(
        std::count_if(playerCriticalEffectsUI.begin(), playerCriticalEffectsUI.end(),
                      [](const PlayerCriticalEffectUI* _w) { return _w->ShouldBeVisible(); }));
}

bool RoomManagerUI::CriticalHolderActive() const {
    return criticalHolder->ActiveSelf();
}

Engine::Color RoomManagerUI::DarkBackgroundColor() const {
    return background->color;
}
Engine::Color RoomManagerUI::DarkDefaultBackgroundColor() const {
    return darkDefaultBackground->color;
}
// Read back from the hangar button's image, so it includes the alpha of 0.3 set by
// RefreshCriticalHoldersAndColors, not the plain team colour.
Engine::Color RoomManagerUI::DefaultBackgroundColor() const {
    return hangarButton->gameObject().GetComponent<Engine::UIImage>()->color;
}

// Starts from the team's colours and replaces all three with the critical ones when the fight
// reports at least one critical in this room. It runs on each step of the apparition as well as
// when criticals come and go, so the tint keeps up with backgroundAlpha.
void RoomManagerUI::RefreshCriticalHoldersAndColors() {
    if (criticalHolder == nullptr) return;
    criticalHolder->SetActive(GameState::IsInFight());
    const PlayerStatus::Team team = Team();
    Engine::Color dark =
        Palette::WithAlpha(PlayerStatus::TeamExtensions::GetTeamDarkBackgroundColor(team), backgroundAlpha);
    Engine::Color darkDefault = PlayerStatus::TeamExtensions::GetTeamDarkColor(team);
    Engine::Color light = PlayerStatus::TeamExtensions::GetTeamColor(team);
    if (battleshipStateForFight &&
        (room == BattleshipRoom::Hull || room == BattleshipRoom::Squadrons ||
         room == BattleshipRoom::Weapons) &&
        battleshipStateForFight->GetCriticalEffectCount(std::nullopt, room) > 0) {
        const ColorsConfiguration& colors = Palette::Colors();
        dark = Palette::WithAlpha(colors.BackgroundCriticalDark(), backgroundAlpha);
        darkDefault = colors.CriticalDarkColor();
        light = colors.DefaultNegative();
    }
    background->color = dark;
    darkDefaultBackground->color = darkDefault;
    // Only these two buttons take the light colour. Its alpha is fixed at 0.3 and, unlike the
    // background's, does not follow the apparition.
    for (Engine::CanvasGroup* group : {hangarButton, hangarOfficerButtonCanvas}) {
        if (auto* image = group->gameObject().GetComponent<Engine::UIImage>())
            image->color = Palette::WithAlpha(light, 0.3f);
    }
}

}  // namespace Velmora::Fight
