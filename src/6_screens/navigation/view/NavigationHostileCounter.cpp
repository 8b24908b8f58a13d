/*
 * Draws a small counter out of text and ring objects and animates it when the run's alert numbers
 * change. RefreshTurnCounter reads the run state and turns it into two numbers, turns left and
 * turns delayed, which RefreshCounter compares with the last pair it was given. A difference
 * starts one sequence of two blips, and the new texts are written between them. The methods that
 * change the display call Build first, directly or through their caller, so they also work before
 * Awake; the plain text and color getters do not, and need the objects to exist.
 */
#include "6_screens/navigation/view/NavigationHostileCounter.h"

#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

// Without a configuration the palette's accent stands in, so the counter can still be built.
Engine::Color PrimaryColor() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().PrimaryColor() : Palette::ACCENT;
}

Engine::Color CriticalColor() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().CriticalColorDefault()
                                    : StarMapStyle::AlertColor(NavigationAlertLevel::Hostile);
}

// The sector's current turn is subtracted from this number, so with the fallback of 3, turn 1
// leaves 2 turns and turn 3 leaves 0.
int TurnsBeforeHostileAtEntrance() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->NavigationConfiguration().turnsBeforeHostileAtEntrance
                                    : 3;
}

// Overwrites the alpha and keeps the rest of each color. The value is set, not multiplied, so
// dimming to 0.5 twice still gives 0.5.
void ApplyAlpha(Engine::GameObject& _object, float _alpha) {
    std::vector<Engine::Renderer*> renderers;
    _object.GetComponentsInChildren(renderers, true);
    for (Engine::Renderer* renderer : renderers) renderer->color.a = _alpha;
}

// The text beside a count of turns, in its singular or plural form.
void SayTurns(Engine::GameObject* _holder, std::string_view _key, int _turns) {
    if (_holder == nullptr) return;
    if (auto* text = _holder->GetComponent<Engine::TextRenderer>())
        text->SetText(i18n::t(i18n::PluralKey(_key, _turns)));
}

}  // namespace

// Only the base is copied. The pointers, the sequence and the last seen numbers start at their
// defaults, so the copy never drives the other counter's objects and its own Build runs in full.
NavigationHostileCounter::NavigationHostileCounter(const NavigationHostileCounter& _other)
    : ComponentOf(_other) {}

void NavigationHostileCounter::Awake() {
    Build();
}

void NavigationHostileCounter::Build() {
    // The turn text doubles as the mark that everything is built, which makes repeated calls
    // harmless.
    if (globalTurnCounter != nullptr) return;
    Engine::GameObject& self = gameObject();
    // The blip's ring has the same radius as the fixed ring below, so at scale 1 it lies over it
    // and seems to grow out of it. It stays inactive except while a blip plays.
    turnCounterFeedback = &StarMapStyle::Ring(self, "TurnCounterFeedback", 0.24f, 0.03f, Palette::WHITE, 29);
    turnCounterFeedback->gameObject().SetActive(false);
    StarMapStyle::Ring(self, "CounterRing", 0.24f, 0.018f, Palette::BORDER, 29);
    globalTurnCounter = &StarMapStyle::Text(self, "GlobalTurnCounter", {0.0f, 0.0f, 0.0f}, 30.0f,
                                            Palette::TEXT, Engine::TextAlignment::Center, 30);
    // The hostile red is a shade too dark for a 16 px line on the map's night (4.3:1); the line
    // that says the alert is here is drawn a little lighter to keep 4.5:1.
    const Engine::Color alertRed = StarMapStyle::AlertColor(NavigationAlertLevel::Hostile);
    // Moves each channel 15% of the way to white, so 0.6 becomes 0.66. The target carries the
    // red's own alpha, which leaves the opacity unchanged.
    const Engine::Color alert = Engine::Color::Lerp(alertRed, {1.0f, 1.0f, 1.0f, alertRed.a}, 0.15f);
    struct Line {
        const char* name;
        const char* key;
        Engine::Vector3 at;
        float size;
        Engine::Color color;
    };
    // The rows are indexed by Holder and must keep the enum's order. Incoming and There share one
    // position, as do their descriptions, so the two sets are meant to be shown in turn.
    const Line lines[static_cast<int>(Holder::Count)] = {
        {"IncomingHolder", "velx.navigation.counter.incoming", {0.36f, 0.06f, 0.0f}, 16.0f, Palette::TEXT},
        {"IncomingHolderDescription",
         "velx.navigation.counter.incoming.description",
         {0.36f, -0.14f, 0.0f},
         13.0f,
         Palette::SECONDARY},
        {"ThereHolder", "velx.navigation.counter.there", {0.36f, 0.06f, 0.0f}, 16.0f, alert},
        {"ThereHolderDescription",
         "velx.navigation.counter.there.description",
         {0.36f, -0.14f, 0.0f},
         13.0f,
         Palette::SECONDARY},
        {"DelayedHolder", "velx.navigation.counter.delayed", {0.36f, -0.34f, 0.0f}, 13.0f, PrimaryColor()},
    };
    for (int i = 0; i < static_cast<int>(Holder::Count); ++i) {
        Engine::TextRenderer& text = StarMapStyle::Text(self, lines[i].name, lines[i].at, lines[i].size,
                                                        lines[i].color, Engine::TextAlignment::Left, 30);
        text.SetText(i18n::t(lines[i].key));
        holders[i] = &text.gameObject();
    }
    // The icon and the amount are children of the Delayed line, so hiding that holder hides them
    // too.
    Engine::GameObject& delayed = *holders[static_cast<int>(Holder::Delayed)];
    delayedIcon = &StarMapStyle::Text(delayed, "DelayedIcon", {-0.1f, 0.0f, 0.0f}, 13.0f, PrimaryColor(),
                                      Engine::TextAlignment::Right, 30)
                       .gameObject();
    // A clock face the map's fonts all have (an hourglass is in none of them).
    delayedIcon->GetComponent<Engine::TextRenderer>()->SetText("\u25F7");
    delayedAmountText = &StarMapStyle::Text(delayed, "DelayedAmount", {-0.22f, 0.0f, 0.0f}, 13.0f,
                                            PrimaryColor(), Engine::TextAlignment::Right, 30);
    // All lines start hidden; the refreshes decide which ones appear.
    for (Engine::GameObject* holder : holders) holder->SetActive(false);
}

// The holder must already be built, as it is used without a null check.
void NavigationHostileCounter::SetShown(Holder _holder, bool _shown) {
    Engine::GameObject* holder = holders[static_cast<int>(_holder)];
    if (holder->ActiveSelf() != _shown) holder->SetActive(_shown);
}

// The alpha is also remembered, because HolderAlpha answers from this array and not from the
// renderers.
void NavigationHostileCounter::SetHolderAlpha(Holder _holder, float _alpha) {
    holderAlpha[static_cast<int>(_holder)] = _alpha;
    ApplyAlpha(*holders[static_cast<int>(_holder)], _alpha);
}

// Tells the holder's own flag, so it can be true while the whole counter is inactive. Before Build
// it is false.
bool NavigationHostileCounter::IsShown(Holder _holder) const {
    const Engine::GameObject* holder = holders[static_cast<int>(_holder)];
    return holder != nullptr && holder->ActiveSelf();
}

float NavigationHostileCounter::HolderAlpha(Holder _holder) const {
    return holderAlpha[static_cast<int>(_holder)];
}

bool NavigationHostileCounter::DelayedIconShown() const {
    return delayedIcon != nullptr && delayedIcon->ActiveSelf();
}

const std::string& NavigationHostileCounter::CounterText() const {
    return globalTurnCounter->Text();
}

const std::string& NavigationHostileCounter::DelayedAmountText() const {
    return delayedAmountText->Text();
}

Engine::Color NavigationHostileCounter::BlipColor() const {
    return turnCounterFeedback->color;
}

// With no run, or during the story premises, the counter hides itself and calls back at once, so a
// caller waiting on it still goes on.
void NavigationHostileCounter::RefreshTurnCounter(Callback _callback, bool _fromStart) {
    Build();
    RunState* run = GameState::CurrentRunState();
    if (run == nullptr || run->IsInStoryPremises()) {
        // The changes count as seen here too, although no blip is played for them.
        if (run != nullptr) run->alertChangesSeen = true;
        gameObject().SetActive(false);
        if (_callback) _callback();
        return;
    }
    gameObject().SetActive(true);
    // Only a negative register is a delay: -2 gives 2 turns delayed, while 0 or 3 gives 0.
    const int turnDelayed = std::max(0, -run->alertChangesRegistered);
    const NavigationModel* model = run->CurrentSectorNavigationModel();
    const int turnBeforeHostile =
        TurnsBeforeHostileAtEntrance() - (model != nullptr ? model->CurrentTurn() : 0);
    // The turns left are passed on unclamped, so they can be zero or negative once the alert is
    // there.
    RefreshCounter(turnBeforeHostile, turnDelayed, std::move(_callback));
    // RefreshCounter writes the delay only in the middle of its blips, and not at all when nothing
    // changed. From the start, the delay line has to be right immediately.
    if (_fromStart) RefreshDelayed(turnDelayed);
}

void NavigationHostileCounter::RefreshCounter(int _turnBeforeHostile, int _turnDelayed, Callback _callback) {
    Build();
    if (RunState* run = GameState::CurrentRunState()) run->alertChangesSeen = true;
    // The last seen value starts at -1, so the first refresh picks the line to show before any
    // blip plays. With 2 turns left it shows Incoming, with 0 it shows There.
    if (lastTurnBeforeHostileSeen < 0) {
        if (_turnBeforeHostile > 0) {
            SetShown(Holder::There, false);
            SetShown(Holder::ThereDescription, false);
            SetShown(Holder::Incoming, true);
        } else {
            SetShown(Holder::There, true);
            SetShown(Holder::Incoming, false);
            SetShown(Holder::IncomingDescription, false);
        }
    }
    if (_turnBeforeHostile == lastTurnBeforeHostileSeen && _turnDelayed == lastDelaySeen) {
        if (_callback) _callback();
        return;
    }
    // A delay that grew is drawn in the primary color, any other change in the critical one. This
    // must be read before lastDelaySeen is updated below.
    const Engine::Color color = _turnDelayed > lastDelaySeen ? PrimaryColor() : CriticalColor();
    // The running blip finishes first, so its callback still runs.
    if (turnCounterFeedbackSequence.IsActive()) turnCounterFeedbackSequence.Complete();
    Engine::TextRenderer* counter = globalTurnCounter;
    const int turns = _turnBeforeHostile;
    const int delayed = _turnDelayed;
    // A blip of 0.75 s growing to twice its size, the new numbers, then a blip of 1 s growing to three times.
    turnCounterFeedbackSequence = Engine::Tweens::Sequence();
    InsertBlip(turnCounterFeedbackSequence, 0.0f, 0.75f, color, 2.0f);
    // The numbers change at 0.75 s, between the blips. They are captured by value because this
    // runs long after the method has returned.
    turnCounterFeedbackSequence.InsertCallback(0.75f, [this, counter, turns, delayed] {
        counter->SetText(std::to_string(turns));
        SayTurns(holders[static_cast<int>(Holder::Incoming)], "velx.navigation.counter.incoming", turns);
        RefreshDelayed(delayed);
    });
    // The first blip hides the ring at the same 0.75 s at which this one shows it again, so this
    // blip is inserted after it. The sequence lasts 1.75 s in all.
    InsertBlip(turnCounterFeedbackSequence, 0.75f, 1.0f, color, 3.0f);
    // The switch from Incoming to There waits for the blips to end, and comes before the callback
    // so that the caller finds the final lines.
    turnCounterFeedbackSequence.OnComplete([this, turns, callback = std::move(_callback)] {
        if (turns <= 0) {
            SetShown(Holder::There, true);
            SetShown(Holder::Incoming, false);
        }
        if (callback) callback();
    });
    // Recorded when the blips start, not when they end. A second call with the same numbers
    // therefore calls back at once and leaves the running blips alone.
    lastTurnBeforeHostileSeen = _turnBeforeHostile;
    lastDelaySeen = _turnDelayed;
}

// The sequence belongs to the caller: it is not stored here, so IsBlipping does not report it.
Engine::SequenceHandle NavigationHostileCounter::BuildBlipSequence(float _duration, Engine::Color _color,
                                                                   float _scale) {
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    InsertBlip(sequence, 0.0f, _duration, _color, _scale);
    return sequence;
}

void NavigationHostileCounter::InsertBlip(Engine::SequenceHandle& _sequence, float _at, float _duration,
                                          Engine::Color _color, float _scale) {
    Build();
    Engine::VectorShapeRenderer* feedback = turnCounterFeedback;
    Engine::Transform* feedbackTransform = &feedback->gameObject().transform();
    // The tweens below start from the ring's current scale and alpha, so each blip must first
    // bring it back to full opacity and scale 1.
    auto reset = [feedback, feedbackTransform, _color] {
        feedback->gameObject().SetActive(true);
        feedback->color = Palette::WithAlpha(_color, 1.0f);
        feedbackTransform->SetLocalScale(Engine::Vector3::One());
    };
    // A blip at the very start also resets now, so the ring is visible without waiting for the
    // sequence to advance.
    if (_at <= 0.0f) reset();
    _sequence.InsertCallback(_at, reset)
        .Insert(_at, Engine::Tweens::To(
                         [feedbackTransform] { return feedbackTransform->LocalScale(); },
                         [feedbackTransform](Engine::Vector3 _s) { feedbackTransform->SetLocalScale(_s); },
                         Engine::Vector3{_scale, _scale, _scale}, _duration)
                         .SetEase(Engine::Ease::OutQuad))
        .Insert(_at, Engine::Tweens::ToAlpha([feedback] { return feedback->color; },
                                             [feedback](Engine::Color _c) { feedback->color = _c; }, 0.0f,
                                             _duration)
                         .SetEase(Engine::Ease::InQuad))
        .InsertCallback(_at + _duration, [feedback, feedbackTransform] {
            // Leaves the ring opaque, at scale 1 and hidden, ready for the next blip.
            feedback->color.a = 1.0f;
            feedbackTransform->SetLocalScale(Engine::Vector3::One());
            feedback->gameObject().SetActive(false);
        });
}

void NavigationHostileCounter::RefreshDelayed(int _turnDelayed) {
    Build();
    // Below one turn the delay line goes away and the main lines return to full opacity. From one
    // turn up it appears and they are dimmed to half, whichever of them is showing.
    if (_turnDelayed < 1) {
        delayedIcon->SetActive(false);
        SetHolderAlpha(Holder::Incoming, 1.0f);
        SetHolderAlpha(Holder::There, 1.0f);
        SetShown(Holder::Delayed, false);
    } else {
        delayedIcon->SetActive(true);
        SetShown(Holder::Delayed, true);
        SetHolderAlpha(Holder::Incoming, 0.5f);
        SetHolderAlpha(Holder::There, 0.5f);
    }
    // Written even for 0, when the line is hidden, so DelayedAmountText matches the last delay.
    delayedAmountText->SetText(std::to_string(_turnDelayed));
    SayTurns(holders[static_cast<int>(Holder::Delayed)], "velx.navigation.counter.delayed", _turnDelayed);
}

void NavigationHostileCounter::HideDescription() {
    SetShown(Holder::ThereDescription, false);
    SetShown(Holder::IncomingDescription, false);
}

void NavigationHostileCounter::OnDestroy() {
    // The sequence's callbacks hold this component and raw pointers to its ring, so it is brought
    // to its end here and does not run on after them.
    if (turnCounterFeedbackSequence.IsActive()) turnCounterFeedbackSequence.Complete();
}

}  // namespace Velmora::Navigation
