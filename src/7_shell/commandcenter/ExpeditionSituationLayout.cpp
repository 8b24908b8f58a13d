/*
 * Builds the widgets that show an expedition's current situation, its mini-scene, the team's
 * vitals and the leader, then keeps them in step with the controller each frame. The builder makes
 * the objects once on the given canvas, leaves them hidden and stores handles to them in one view
 * component. That component's update reads the controller's situation view and vitals, decides
 * what is shown, and copies texts, colours and sizes across. Texts are compared one by one, while
 * the drawn shapes are guarded by a remembered snapshot. Going on from a situation runs back the
 * other way, from a click or the Validate input to the situation view's finish call.
 */
#include "7_shell/commandcenter/ExpeditionSituationLayout.h"

#include "6_screens/expedition/view/CommandoVitalViz.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSituationViz.h"
#include "6_screens/expedition/view/Saynetes.h"
#include "6_screens/expedition/view/TeamVitalsController.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/DeviceText.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/infopanels/InjuredTagUi.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Expedition::ExpeditionSituationViz;
using Tools::Internationalization::i18n;

// Used both to place the panel and to draw inside it: 16 points of margin on each side leave 320 -
// 32 = 288 points for the title lines.
constexpr Engine::Vector2 PANEL_SIZE{320, 168};
constexpr Engine::Vector2 VITALS_SIZE{248, 312};
// The leader's indicator under the vitals: its figure, its name and injured tag, and its skills
// while hovered.
constexpr Engine::Vector2 LEADER_SIZE{248, 132};
// Both the labels and the marks beside them step by this height, so the two stay level from row to
// row.
constexpr float ROW = 22.0f;
// Sizes the remembered-row arrays as well as the loop that makes the labels, so the labels can
// never outnumber the array slots. Twelve rows end at 36 + 12 * 22 = 300 points, inside the list's
// 312; a thirteenth would end at 322.
constexpr int MAX_ROWS = 12;
// The mini-scene's window is drawn at this scale above the situation panel.
constexpr float MINI_SCENE_SCALE = 0.6f;
// The panel and the mini-scene stand right of the railroad's column (the map's left 280 points
// and a gap), so an expanded railroad item never runs under them.
constexpr float RAILROAD_CLEARANCE = 96.0f;
// The panel's least gap to the screen's right edge.
constexpr float PANEL_MARGIN = 16.0f;

// Positions are given from the parent's top-left corner with y growing downwards, as one reads a
// layout.
Engine::UIText& Label(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                      Engine::Vector2 _size, float _textSize, Engine::Color _color,
                      Engine::TextAlignment _alignment = Engine::TextAlignment::TopLeft) {
    // The sign of y is turned here because anchored positions grow upwards: {48, 12} becomes {48,
    // -12}.
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    return W::BoxText(object, _textSize, _color, _alignment, false);
}

// Text colours keep their hue and lose no legibility: the panel's dimmed lines stay readable.
Engine::Color Readable(Engine::Color _color) {
    // Only an opacity under 0.9 is raised: 0.4 becomes 0.9, while 1 stays 1.
    return Palette::WithAlpha(_color, std::max(_color.a, 0.9f));
}

// Follows the expedition controller's situation view and vitals and draws them.
class ExpeditionSituationScreenView : public Engine::ComponentOf<ExpeditionSituationScreenView> {
public:
    // Held as a handle and looked up again each frame, so that a controller that has gone leads to
    // hidden panels and not to a stale pointer.
    Engine::ObjectHandle<Expedition::ExpeditionSceneController> controller;
    Engine::ObjectHandle<Engine::GameObject> panel, vitalsPanel, continueButton, skillHolder, miniSceneWindow;
    Engine::ObjectHandle<Dialogs::UIShape> header, cross, hitMarks, feedback, outcome, miniSceneFrame;
    Engine::ObjectHandle<Engine::UIText> name, skill, result;
    Engine::ObjectHandle<Engine::UIImage> kindIcon;
    // Filled in pairs by the builder: index i in both lists is the same row, and also the index
    // asked of the vitals and of the remembered rows.
    std::vector<Engine::ObjectHandle<Engine::UIText>> rowNames, rowLives;
    Engine::ObjectHandle<Engine::GameObject> leaderPanel;
    Engine::ObjectHandle<Expedition::ExpeditionIndicatorOfficerUI> leaderIndicator;
    Engine::ObjectHandle<Engine::UIText> leaderName;
    Engine::ObjectHandle<Dialogs::UIShape> rowMarks;
    // Keeps the button's subscription with the component that answers it.
    std::vector<Engine::Subscription> clicks;

    ExpeditionSituationScreenView() = default;
    // Copies only the base part. The handles, the label lists, the subscriptions and the
    // remembered looks of a copy start at their defaults, so it has to be wired to its own objects
    // before it shows anything.
    ExpeditionSituationScreenView(const ExpeditionSituationScreenView& _other) : ComponentOf(_other) {}

    // Answers the button. The check is needed because the button is also visible while it fades:
    // with an opacity of 0.3 and the view not ready to go on, the click does nothing.
    void ContinueFromScreen() {
        if (ExpeditionSituationViz* view = View(); view != nullptr && view->ContinueInteractable())
            view->FinishSituation();
    }

protected:
    // Settles the situation panel first, then the vitals, then the leader, and reads the input
    // last. That order matters, since the input part returns early and would cut off whatever came
    // after it.
    void Update() override {
        Expedition::ExpeditionSceneController* owner = controller.Get();
        const bool inExpedition = GameState::MainScene() == SceneName::Expedition;
        ExpeditionSituationViz* view = View();
        // The null test has to come before the two calls on the view. The last part of the method
        // relies on it too: once this is true, the view can be used without another test.
        const bool panelShown =
            inExpedition && view != nullptr && view->gameObject().ActiveSelf() && view->Visible();
        Shown(panel, panelShown);
        if (panelShown) {
            FollowView(*view);
            RefreshPanel(*view);
        }
        Expedition::TeamVitalsController* vitals = owner != nullptr ? owner->TeamVitals() : nullptr;
        // Needs no situation to be on show, so the vitals can stay up between two stops while the
        // situation panel is hidden.
        const bool vitalsShown = inExpedition && vitals != nullptr && vitals->Shown();
        Shown(vitalsPanel, vitalsShown);
        if (vitalsShown) RefreshVitals(*vitals);
        // The vitals follow the screen's own indicator of the leader.
        Expedition::ExpeditionIndicatorOfficerUI* leader = leaderIndicator.Get();
        // Covers vitals that did not exist yet when the screen was built, or that were given
        // another indicator since. Comparing first means the call is made only when the link is
        // not already in place.
        if (vitals != nullptr && leader != nullptr && vitals->HeroIndicatorViz() != leader)
            vitals->UseHeroIndicator(*leader);
        // The leader never shows without the vitals above it, and the officer's presence is
        // checked here because its name is read through a dereference just below.
        const bool leaderShown = vitalsShown && leader != nullptr && leader->Officer() != nullptr;
        Shown(leaderPanel, leaderShown);
        if (leaderShown) {
            const PlayerStatus::OfficerState& officer = *leader->Officer();
            Write(leaderName, officer.Name(), Palette::TEXT);
        }
        if (!panelShown || !view->ContinueInteractable()) return;
        // The Validate input is ignored while inputs are turned off or the menu is open, so a
        // press meant for the menu does not also end the situation.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        if (UI::InputManager::Pressed("Validate")) view->FinishSituation();
    }

private:
    // Gives null both when the controller is gone and when it has no situation view; callers treat
    // the two alike.
    ExpeditionSituationViz* View() const {
        Expedition::ExpeditionSceneController* owner = controller.Get();
        return owner != nullptr ? owner->SituationViz() : nullptr;
    }
    // Touches the object only when its state really differs, which lets the update call this every
    // frame.
    static void Shown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
        if (Engine::GameObject* object = _object.Get(); object != nullptr && object->ActiveSelf() != _shown)
            object->SetActive(_shown);
    }
    // Compares text and colour separately, so a fade changes the colour each frame without setting
    // the same text again.
    static void Write(const Engine::ObjectHandle<Engine::UIText>& _label, const std::string& _text,
                      Engine::Color _color) {
        Engine::UIText* label = _label.Get();
        if (label == nullptr) return;
        if (label->Text() != _text) label->SetText(_text);
        if (label->color != _color) label->color = _color;
    }

    // Across, the panel stands over the view's place (the next stop, from the canvas's centre),
    // kept right of the railroad's column and inside the screen.
    void FollowView(const ExpeditionSituationViz& _view) {
        Engine::GameObject* shown = panel.Get();
        Engine::GameObject* canvas = shown != nullptr ? shown->Parent() : nullptr;
        if (canvas == nullptr) return;
        const float half = W::RectOf(*canvas).GetRect().width / 2.0f;
        // The maximum keeps the clamp's bounds in order, which std::clamp requires. On a canvas
        // 400 wide the plain limit would be 200 - 160 - 16 = 24, below the lower bound of 96; both
        // bounds then become 96.
        const float right = std::max(RAILROAD_CLEARANCE, half - PANEL_SIZE.x / 2.0f - PANEL_MARGIN);
        const float x = std::clamp(_view.AnchoredPosition().x, RAILROAD_CLEARANCE, right);
        Engine::RectTransform& rect = W::RectOf(*shown);
        // Only x follows the view; the height set by the builder is carried over.
        const Engine::Vector2 at{x, rect.AnchoredPosition().y};
        if (rect.AnchoredPosition() != at) rect.SetAnchoredPosition(at);
    }

    // What the panel's shapes show; they are drawn again only when it changes, so a panel at rest
    // costs nothing per frame.
    struct PanelLook {
        // The starting alpha of -1 lies outside the range of an opacity, so the first snapshot
        // taken differs from this one and the shapes get drawn.
        float alpha = -1, line = 0, titleWidth = 0, titleAlpha = 0, cross = 0, crossScale = 0, outcomeY = 0,
              outcomeAlpha = 0, continueAlpha = 0, miniAlpha = 0, miniWidth = 0, iconScale = 0;
        Engine::Color header, kindColor;
        std::size_t hits = 0;
        bool kind = false, feedback = false, result = false, continueShown = false, mini = false;
        ExpeditionSituationViz::KindSprite kindSprite = ExpeditionSituationViz::KindSprite::None;
        ExpeditionSituationViz::ResultIcon icon = ExpeditionSituationViz::ResultIcon::None;
        // Floats are compared exactly, so during a fade or a line's filling each step counts as a
        // change and redraws.
        bool operator==(const PanelLook&) const = default;
    };
    // The icon of the situation's kind, the flag of the route's end for the final stop.
    static std::string_view KindIcon(ExpeditionSituationViz::KindSprite _kind) {
        switch (_kind) {
            case ExpeditionSituationViz::KindSprite::Treasure:
                return IconPaths::SituationTreasure;
            case ExpeditionSituationViz::KindSprite::Danger:
                return IconPaths::SituationDanger;
            case ExpeditionSituationViz::KindSprite::Artefact:
                return IconPaths::SituationArtefact;
            case ExpeditionSituationViz::KindSprite::Predicament:
                return IconPaths::SituationPredicament;
            case ExpeditionSituationViz::KindSprite::Final:
                return IconPaths::SituationFinal;
            case ExpeditionSituationViz::KindSprite::None:
                break;
        }
        return {};
    }

    // Must only read the view: it runs every frame in which the panel is shown, before it is known
    // whether anything has changed.
    static PanelLook LookOf(const ExpeditionSituationViz& _view) {
        PanelLook look;
        look.alpha = _view.WholeAlpha();
        look.line = _view.LineFill();
        look.titleWidth = _view.TitleSize().x;
        look.titleAlpha = _view.TitleAlpha();
        look.cross = _view.CrossAlpha();
        look.crossScale = _view.CrossScale();
        look.outcomeY = _view.OutcomeIconY();
        look.outcomeAlpha = _view.OutcomeIconAlpha();
        look.continueAlpha = _view.ContinueAlpha();
        look.miniAlpha = _view.MiniSceneAlpha();
        look.miniWidth = _view.MiniSceneSize().x;
        look.iconScale = _view.SkillIconScale();
        look.header = _view.HeaderColor();
        look.kindColor = _view.KindIconColor();
        look.hits = _view.Hits().size();
        look.kind = _view.KindIconShown();
        look.kindSprite = _view.Kind();
        look.feedback = _view.DamageFeedbackShown();
        look.result = _view.ResultShown();
        look.continueShown = _view.ContinueInteractable();
        look.mini = _view.MiniSceneShown();
        look.icon = _view.ShownResultIcon();
        return look;
    }

    // Works in two stages. Texts and the skill icon's parent are handled on every call, as they
    // are not part of the snapshot and have checks of their own; everything after the comparison
    // runs only when the snapshot has changed.
    void RefreshPanel(const ExpeditionSituationViz& _view) {
        const float alpha = _view.WholeAlpha();
        Write(name, _view.NameText(), Palette::WithAlpha(Palette::TEXT, alpha));
        Write(skill, _view.SkillName(), Palette::WithAlpha(Palette::TEXT, alpha));
        Write(result, _view.ResultShown() ? _view.ResultText() : std::string(),
              Readable(_view.ResultColor()));
        // The view supplies the icon's object, so it is adopted here and not in the builder. The
        // parent test makes this happen once for an icon, and again if the view later hands over
        // another one.
        if (Engine::GameObject* icon = _view.SkillIcon();
            icon != nullptr && skillHolder.Get() != nullptr && icon->Parent() != skillHolder.Get()) {
            icon->SetParent(skillHolder.Get(), false);
            // Centres the icon in its holder; an icon with a plain transform has no anchored
            // position and is only moved under the new parent.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&icon->transform()))
                rect->SetAnchoredPosition({0, 0});
        }
        const PanelLook look = LookOf(_view);
        if (look == shownLook) return;
        // Remembered before drawing, so the next frame compares against what is drawn below.
        shownLook = look;
        const Engine::Color tint = Palette::WithAlpha(_view.HeaderColor(), alpha);
        if (Dialogs::UIShape* shape = header.Get()) {
            // Shape coordinates start at the bottom-left corner, unlike those given to Label,
            // hence the subtractions from the panel's height. With a fill of 0.5 the line is 288 *
            // 0.5 = 144 points long.
            shape->Clear();
            // The line fills under the title; the kind's icon sits at its left.
            shape->AddRect({16, PANEL_SIZE.y - 52}, {(PANEL_SIZE.x - 32) * _view.LineFill(), 3}, tint);
            // The underline follows the title's width but stops at 288 points, so a long title
            // cannot push it out of the panel.
            const float width = std::min(_view.TitleSize().x, PANEL_SIZE.x - 32);
            // The tint already carries the whole panel's opacity, so the title's own is multiplied
            // in: 0.5 and 0.5 give 0.25.
            shape->AddRect({16, PANEL_SIZE.y - 46}, {width, 2},
                           Palette::WithAlpha(tint, tint.a * _view.TitleAlpha()));
        }
        if (Engine::UIImage* icon = kindIcon.Get()) {
            const std::string_view path = KindIcon(_view.Kind());
            // Both conditions are needed: the view may hide the icon of a known kind, and a kind
            // without an icon has no path to load.
            const bool shown = _view.KindIconShown() && !path.empty();
            if (icon->gameObject().ActiveSelf() != shown) icon->gameObject().SetActive(shown);
            if (shown) {
                icon->LoadSprite(path);
                icon->color = Palette::WithAlpha(_view.KindIconColor(), alpha);
            }
        }
        if (Engine::GameObject* icon = _view.SkillIcon())
            icon->transform().SetLocalScale({_view.SkillIconScale(), _view.SkillIconScale(), 1});
        if (Dialogs::UIShape* mark = cross.Get()) {
            mark->Clear();
            if (_view.CrossAlpha() > 0.0f) {
                // The arms spread from the middle of a 48-point square, at {24, 24}. A scale of 1
                // draws from 12 to 36, and a scale of 2 reaches the square's edges at 0 and 48.
                const float half = 12.0f * _view.CrossScale();
                const Engine::Color red = Palette::WithAlpha(Palette::ENEMY, _view.CrossAlpha() * alpha);
                mark->AddPolyline({{24 - half, 24 - half}, {24 + half, 24 + half}}, 3, red);
                mark->AddPolyline({{24 - half, 24 + half}, {24 + half, 24 - half}}, 3, red);
            }
        }
        if (Dialogs::UIShape* marks = hitMarks.Get()) {
            marks->Clear();
            float x = 0.0f;
            for (const ExpeditionSituationViz::Hit& hit : _view.Hits()) {
                marks->AddRect(
                    {x, 0}, {8, 8},
                    hit.dead ? Palette::ENEMY : (hit.officer ? Palette::ACCENT : Palette::WARNING));
                x += 11.0f;
                // Stops after thirteen marks. The last starts at 132 and ends at 140, and the next
                // would start at 143; further hits are not drawn, which keeps the row within its
                // 150 points.
                if (x > 140.0f) break;
            }
        }
        if (Dialogs::UIShape* ring = feedback.Get()) {
            ring->Clear();
            // Draws two bars, along the bottom and the top edge, at a fixed opacity of 0.9 that
            // does not follow the panel's fade.
            if (_view.DamageFeedbackShown()) {
                const Engine::Color c = Palette::WithAlpha(_view.DamageFeedbackColor(), 0.9f);
                ring->AddRect({0, 0}, {PANEL_SIZE.x, 2}, c);
                ring->AddRect({0, PANEL_SIZE.y - 2}, {PANEL_SIZE.x, 2}, c);
            }
        }
        if (Dialogs::UIShape* found = outcome.Get()) {
            found->Clear();
            // At most one of the two icons is drawn, and only together with a result. The disc
            // moves by a quarter of the view's offset: an offset of 20 puts its centre at 12 + 5 =
            // 17.
            if (_view.ShownResultIcon() == ExpeditionSituationViz::ResultIcon::Outcome && _view.ResultShown())
                found->AddDisc({12, 12 + _view.OutcomeIconY() * 0.25f}, 9,
                               Palette::WithAlpha(Palette::ALLIED, _view.OutcomeIconAlpha()), 18);
            else if (_view.ShownResultIcon() == ExpeditionSituationViz::ResultIcon::DangerAvoided &&
                     _view.ResultShown())
                found->AddRect({3, 3}, {18, 18}, Palette::WithAlpha(Palette::NEUTRAL, 0.9f));
        }
        // Also true while the button is fading and not yet, or no longer, usable; the click
        // handler and the Validate check test the readiness themselves.
        Shown(continueButton, _view.ContinueInteractable() || _view.ContinueAlpha() > 0.0f);
        Shown(miniSceneWindow, _view.MiniSceneShown());
        if (_view.MiniSceneShown()) {
            // The size is in the window's own units, before its scale of 0.6: a size of 540 by 288
            // appears as 324 by 172.8. The frame below is drawn from the same size, so its edges
            // meet the window's.
            if (Engine::GameObject* window = miniSceneWindow.Get())
                W::RectOf(*window).SetSizeDelta(_view.MiniSceneSize());
            if (Dialogs::UIShape* frame = miniSceneFrame.Get()) {
                frame->Clear();
                const Engine::Vector2 size = _view.MiniSceneSize();
                const Engine::Color line = Palette::WithAlpha(Palette::ACCENT, _view.MiniSceneAlpha());
                frame->AddRect({0, 0}, {size.x, 2}, line);
                frame->AddRect({0, size.y - 2}, {size.x, 2}, line);
                frame->AddRect({0, 0}, {2, size.y}, line);
                frame->AddRect({size.x - 2, 0}, {2, size.y}, line);
            }
        }
    }

    // First finds the rows that changed and rewrites their labels, then redraws the marks of all
    // shown rows together, because they share one shape that can only be cleared as a whole.
    void RefreshVitals(const Expedition::TeamVitalsController& _vitals) {
        bool changed = false;
        for (std::size_t i = 0; i < rowNames.size(); ++i) {
            const Expedition::CommandoVitalViz* line = _vitals.LineAt(i);
            const bool shown = line != nullptr && _vitals.LineShown(*line);
            // The added 1 separates a shown row from a hidden one: a commando at life 0 gives 1,
            // while a hidden row gives 0. Without it, a line hidden at life 0 would look unchanged
            // and keep its text.
            const float look = shown ? line->LastShownLife() + 1.0f : 0.0f;
            // The line itself is compared as well, so that another commando taking the row with
            // the same life still gets its own name written.
            if (shownRows[i] == look && shownLines[i] == line) continue;
            shownRows[i] = look;
            shownLines[i] = line;
            changed = true;
            Write(rowNames[i], shown ? line->TrooperName() : std::string(), Palette::TEXT);
            Write(rowLives[i], shown ? line->LifeText() : std::string(),
                  shown ? line->StatusColor() : Palette::TEXT);
        }
        Dialogs::UIShape* marks = rowMarks.Get();
        // Nothing changed means that the marks already drawn are still right.
        if (!changed || marks == nullptr) return;
        marks->Clear();
        for (std::size_t i = 0; i < rowNames.size(); ++i) {
            const Expedition::CommandoVitalViz* line = _vitals.LineAt(i);
            if (line == nullptr || !_vitals.LineShown(*line)) continue;
            // Lines up with the labels, which count from the top: row 0 has its label from 36 to
            // 58 down, or 276 to 254 up from the bottom, and its mark runs from 268 to 254. Row 1
            // sits 22 lower, at 246.
            const float top = VITALS_SIZE.y - 44.0f - ROW * static_cast<float>(i);
            marks->AddRect({12, top - 14}, {4, 14}, line->StatusColor());
            // The clamp keeps the bar within its 52 points whatever share is reported: 0.5 gives
            // 26, and 1.2 still gives 52, ending at 232 of the panel's 248.
            marks->AddRect({180, top - 10}, {52 * std::clamp(line->LifeBar(), 0.0f, 1.0f), 4},
                           line->StatusColor());
        }
    }

    PanelLook shownLook;
    // Zeroes and null lines stand for hidden rows, which matches the labels as they are built,
    // without text. A row that has no line is therefore skipped from the first frame on.
    std::array<float, MAX_ROWS> shownRows{};
    // Kept for comparison only and never dereferenced, so an entry does no harm once its line is
    // gone.
    std::array<const Expedition::CommandoVitalViz*, MAX_ROWS> shownLines{};
};

}  // namespace

// Passes on to each type's own registration. The screen's view component is not among them, as the
// builder adds it directly in code.
void RegisterExpeditionSituationViews() {
    Expedition::ExpeditionSituationViz::Register();
    Expedition::TeamVitalsController::Register();
    Expedition::SaynetesController::Register();
    Expedition::SayneteViz::Register();
    Expedition::SayneteObjectIdentifier::Register();
}

// Makes the objects, connects them to the view component and leaves the panels inactive; showing
// them is left to the component's update.
void BuildExpeditionSituationScreen(Expedition::ExpeditionSceneController& _controller,
                                    Engine::GameObject& _canvas) {
    // Allows repeated calls on the same canvas. It depends on the name given to the panel below,
    // so the two must change together.
    if (_canvas.FindChild("SituationPanel") != nullptr) return;
    auto& view = _canvas.AddComponent<ExpeditionSituationScreenView>();
    view.controller = Engine::ObjectHandle<Expedition::ExpeditionSceneController>(_controller);
    // The button's callback captures this handle and not the reference, so a click can find out
    // whether the component still exists.
    Engine::ObjectHandle<ExpeditionSituationScreenView> self(view);

    // The situation view's own object goes onto the screen's canvas, hung at its centre (the
    // canvas's pivot), where it is placed over the route's next stop; the panel follows it across.
    if (ExpeditionSituationViz* situation =
            _controller.gameObject().GetComponentInChildren<ExpeditionSituationViz>(true)) {
        Engine::GameObject& placed = situation->gameObject();
        placed.SetParent(&_canvas, false);
        // Anchors belong to a RectTransform, so a plain transform is replaced before they are set.
        if (dynamic_cast<Engine::RectTransform*>(&placed.transform()) == nullptr)
            placed.UseTransform<Engine::RectTransform>();
        Engine::RectTransform& rect = W::RectOf(placed);
        // With both anchors at the middle, the view's anchored position counts from the canvas's
        // centre, which is what FollowView expects.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
    }
    // The situation panel above the map, over the next stop and clear of the railroad's column.
    Engine::GameObject& panel =
        W::Placed(_canvas, "SituationPanel", {0.5f, 0}, {0.5f, 0}, PANEL_SIZE, {RAILROAD_CLEARANCE, 276});
    Engine::GameObject& inside = W::PanelOn(panel);
    Engine::GameObject& header = W::Fill(inside, "Header");
    auto& headerShape = header.AddComponent<Dialogs::UIShape>();
    // The shape covers the whole panel but is only decoration, so it must not catch the pointer in
    // place of the button. The other shapes are set the same way.
    headerShape.raycastTarget = false;
    view.header = Engine::ObjectHandle<Dialogs::UIShape>(headerShape);
    view.name = Engine::ObjectHandle<Engine::UIText>(
        Label(inside, "Name", {48, 12}, {256, 26}, W::BODY_SIZE, Palette::TEXT));
    // Centred at 28 and 22 wide, the icon ends at 39, clear of the name, which starts at 48.
    Engine::GameObject& kind = W::Placed(inside, "KindIcon", {0, 1}, {0.5f, 0.5f}, {22, 22}, {28, -26});
    auto& kindImage = kind.AddComponent<Engine::UIImage>();
    kindImage.raycastTarget = false;
    view.kindIcon = Engine::ObjectHandle<Engine::UIImage>(kindImage);
    kind.SetActive(false);
    Engine::GameObject& skillHolder =
        W::Placed(inside, "SkillHolder", {0, 1}, {0.5f, 0.5f}, {32, 32}, {36, -80});
    view.skillHolder = Engine::ObjectHandle<Engine::GameObject>(skillHolder);
    // Shares the skill holder's centre and is larger, 48 against 32, so the cross lies over the
    // icon and can reach past it.
    Engine::GameObject& cross = W::Placed(inside, "Cross", {0, 1}, {0.5f, 0.5f}, {48, 48}, {36, -80});
    auto& crossShape = cross.AddComponent<Dialogs::UIShape>();
    crossShape.raycastTarget = false;
    view.cross = Engine::ObjectHandle<Dialogs::UIShape>(crossShape);
    view.skill = Engine::ObjectHandle<Engine::UIText>(
        Label(inside, "SkillName", {64, 68}, {240, 24}, W::SMALL_SIZE + 2, Palette::TEXT));
    Engine::GameObject& found = W::Placed(inside, "OutcomeIcon", {0, 1}, {0, 1}, {24, 24}, {24, -100});
    auto& foundShape = found.AddComponent<Dialogs::UIShape>();
    foundShape.raycastTarget = false;
    view.outcome = Engine::ObjectHandle<Dialogs::UIShape>(foundShape);
    view.result = Engine::ObjectHandle<Engine::UIText>(
        Label(inside, "Result", {64, 100}, {240, 24}, W::BODY_SIZE, Palette::TEXT));
    Engine::GameObject& hits = W::Placed(inside, "Hits", {0, 0}, {0, 0}, {150, 8}, {16, 14});
    auto& hitShape = hits.AddComponent<Dialogs::UIShape>();
    hitShape.raycastTarget = false;
    view.hitMarks = Engine::ObjectHandle<Dialogs::UIShape>(hitShape);
    Engine::GameObject& ring = W::Fill(inside, "DamageFeedback");
    auto& ringShape = ring.AddComponent<Dialogs::UIShape>();
    ringShape.raycastTarget = false;
    view.feedback = Engine::ObjectHandle<Dialogs::UIShape>(ringShape);
    Engine::GameObject& keepOn = W::Placed(inside, "Continue", {1, 0}, {1, 0}, {140, 30}, {-12, 8});
    auto& border = keepOn.AddComponent<Engine::UIImage>();
    border.color = Palette::ACCENT;
    Engine::GameObject& fill = W::Fill(keepOn, "Inside");
    // A filling 2 points smaller in each direction leaves a line of 1 point of the accent colour
    // all round. The outer image keeps catching the pointer for the button, while the filling lets
    // it through.
    W::RectOf(fill).SetSizeDelta({-2, -2});
    auto& fillImage = fill.AddComponent<Engine::UIImage>();
    fillImage.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fillImage.raycastTarget = false;
    Engine::GameObject& caption = W::Fill(keepOn, "Caption");
    // Worded for the device in use: the key or the pad's button that goes on.
    Widgets::DeviceText::Attach(
        W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false),
        "velx.expedition.situation.continue");
    auto& button = keepOn.AddComponent<Engine::Button>();
    view.clicks.push_back(button.onClick.Subscribe([self] {
        if (ExpeditionSituationScreenView* owner = self.Get()) owner->ContinueFromScreen();
    }));
    keepOn.SetActive(false);
    view.continueButton = Engine::ObjectHandle<Engine::GameObject>(keepOn);
    panel.SetActive(false);
    view.panel = Engine::ObjectHandle<Engine::GameObject>(panel);

    // The mini-scene's window above the panel; the scene's mini-scenes are drawn inside it.
    Engine::GameObject& window =
        W::Placed(_canvas, "MiniSceneWindow", {0.5f, 0}, {0.5f, 0}, {540, 288}, {RAILROAD_CLEARANCE, 452});
    window.transform().SetLocalScale({MINI_SCENE_SCALE, MINI_SCENE_SCALE, 1});
    Engine::GameObject& back = W::Fill(window, "Backdrop");
    back.AddComponent<Engine::UIImage>().color = Palette::WithAlpha(Palette::SPACE, 0.92f);
    // Moved in after the backdrop and before the frame is made, so the mini-scenes come between
    // the two in the window's order of children.
    if (Expedition::SaynetesController* holder =
            _controller.gameObject().GetComponentInChildren<Expedition::SaynetesController>(true))
        holder->gameObject().SetParent(&window, false);
    Engine::GameObject& frame = W::Fill(window, "Frame");
    auto& frameShape = frame.AddComponent<Dialogs::UIShape>();
    frameShape.raycastTarget = false;
    view.miniSceneFrame = Engine::ObjectHandle<Dialogs::UIShape>(frameShape);
    window.SetActive(false);
    view.miniSceneWindow = Engine::ObjectHandle<Engine::GameObject>(window);

    // The team's vitals at the left: the officer, then the commandos.
    Engine::GameObject& vitals =
        W::Placed(_canvas, "TeamVitalsPanel", {0, 0.5f}, {0, 0.5f}, VITALS_SIZE, {24, 40});
    Engine::GameObject& list = W::PanelOn(vitals);
    Label(list, "Title", {12, 8}, {220, 24}, W::BODY_SIZE, Palette::SECONDARY)
        .SetText(i18n::t("velx.expedition.teamVitals.title"));
    // All rows are made in advance and stay without text until used; the update fills and empties
    // them but never adds any.
    for (int i = 0; i < MAX_ROWS; ++i) {
        const float y = 36.0f + ROW * static_cast<float>(i);
        view.rowNames.push_back(Engine::ObjectHandle<Engine::UIText>(
            Label(list, "Name" + std::to_string(i), {22, y}, {110, ROW}, W::SMALL_SIZE, Palette::TEXT)));
        view.rowLives.push_back(Engine::ObjectHandle<Engine::UIText>(
            Label(list, "Life" + std::to_string(i), {134, y}, {44, ROW}, W::SMALL_SIZE, Palette::TEXT,
                  Engine::TextAlignment::TopRight)));
    }
    // Fills the list, so that positions computed from the vitals' height fall on the rows.
    Engine::GameObject& marks = W::Fill(list, "Marks");
    auto& markShape = marks.AddComponent<Dialogs::UIShape>();
    markShape.raycastTarget = false;
    view.rowMarks = Engine::ObjectHandle<Dialogs::UIShape>(markShape);
    vitals.SetActive(false);
    view.vitalsPanel = Engine::ObjectHandle<Engine::GameObject>(vitals);

    // The leader's indicator under the vitals; hovering it (or holding the pad's shoulder button)
    // lights it and fades its skills in.
    Engine::GameObject& leader = W::Placed(_canvas, "LeaderIndicator", {0, 0.5f}, {0, 1}, LEADER_SIZE,
                                           {24, 40 - VITALS_SIZE.y / 2.0f - 8.0f});
    Engine::GameObject& leaderInside = W::PanelOn(leader);
    auto& indicator = leader.AddComponent<Expedition::ExpeditionIndicatorOfficerUI>();
    Engine::GameObject& light = W::Fill(leaderInside, "HoverLight");
    indicator.backgroundImage =
        Engine::ObjectHandle<Engine::UIImage>(W::Image(light, Palette::Scaled(Palette::ACCENT, 0.55f, 0.0f)));
    // The figure stands at the left, its feet on the panel's floor.
    Engine::GameObject& holder =
        W::Placed(leaderInside, "OfficerVizHolder", {0, 0}, {0, 0}, {96, LEADER_SIZE.y - 8}, {8, 3});
    indicator.officerVizHolder = Engine::ObjectHandle<Engine::GameObject>(holder);
    view.leaderName = Engine::ObjectHandle<Engine::UIText>(
        Label(leaderInside, "Name", {112, 8}, {100, ROW}, W::SMALL_SIZE, Palette::TEXT));
    indicator.injuredTagUi = Engine::ObjectHandle<InfoPanels::InjuredTagUi>(
        InfoPanels::InjuredTagUi::Create(leaderInside, "InjuredTag", {216, 8}, 20));
    InfoPanels::OfficerSkillsGrid& skillGrid =
        InfoPanels::OfficerSkillsGrid::Create(leaderInside, "OtherSkills", {122, 36}, 18);
    // The indicator's own tag stays in sight while the grid is faded out.
    if (InfoPanels::InjuredTagUi* gridTag = skillGrid.injuredTag) {
        // The pointer is cleared right after the tag is destroyed, because the grid would
        // otherwise keep the address of an object that is gone.
        Engine::EngineObject::DestroyImmediate(gridTag->gameObject());
        skillGrid.injuredTag = nullptr;
    }
    indicator.otherSkills = Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid>(skillGrid);
    view.leaderIndicator = Engine::ObjectHandle<Expedition::ExpeditionIndicatorOfficerUI>(indicator);
    // Links the indicator at once if the vitals already exist; if not, the component's update does
    // it on a later frame.
    if (Expedition::TeamVitalsController* teamVitals = _controller.TeamVitals())
        teamVitals->UseHeroIndicator(indicator);
    leader.SetActive(false);
    view.leaderPanel = Engine::ObjectHandle<Engine::GameObject>(leader);
}

}  // namespace Velmora::CommandCenter
