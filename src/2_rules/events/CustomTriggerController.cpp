/*
 * Turns the text of a custom trigger into an action and sees to it that the suspended dialog
 * resumes. The model's event leads to ExecuteCustomTrigger, which splits the text into a name and
 * parameters and picks a branch by exact name. A branch either resumes through one of the Continue
 * helpers or hands a callback to the effect it starts. Those callbacks hold an object handle
 * instead of a bare pointer, because an effect can end after this component is gone. Init must run
 * first: without a controller the Continue helpers do nothing.
 */
#include "2_rules/events/CustomTriggerController.h"

#include "2_rules/events/OfficerFigureHost.h"

#include "1_foundation/definitions/DialogTriggerType.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogHost.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/events/OfficerFigureHost.h"
#include "2_rules/events/SpaceSceneHost.h"

#include <charconv>
#include <cmath>

namespace Velmora::Dialogs {

namespace {

std::string_view Trim(std::string_view _text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!_text.empty() && space(_text.front())) _text.remove_prefix(1);
    while (!_text.empty() && space(_text.back())) _text.remove_suffix(1);
    return _text;
}

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one empty piece. The result
// therefore has at least one element, which ParseCustomTrigger relies on when it takes the front.
std::vector<std::string> Split(std::string_view _text, char _separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = _text.find(_separator, start);
        pieces.emplace_back(
            _text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// Changes only A to Z, whatever the locale; other bytes pass through untouched.
std::string Lower(std::string _text) {
    for (char& c : _text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return _text;
}

std::string Count(std::size_t _n) {
    return std::to_string(_n);
}

}  // namespace

void CustomTriggerController::Init(DialogModel& _model, DialogController& _controller) {
    dialogController = Engine::ObjectHandle<DialogController>(_controller);
    // The callback captures this, so the subscription has to be dropped when the component is
    // destroyed; OnDestroy does that. Holding it as a member ties a second Init to replacing the
    // first subscription.
    subscription =
        _model.OnCustomTrigger.Subscribe([this](const std::string& _data) { OnCustomTriggerCb(_data); });
}

void CustomTriggerController::OnCustomTriggerCb(const std::string& _data) {
    ExecuteCustomTrigger(_data);
}

std::string CustomTriggerController::ParseCustomTrigger(std::string_view _data,
                                                        std::vector<std::string>& _parameters) {
    _parameters.clear();
    const std::vector<std::string> pieces = Split(_data, ':');
    // "sound: door,2" gives the name "sound" and the parameters " door" and "2", the space kept.
    // "sound:" gives one empty parameter while "sound" gives none, a difference the parameter
    // counts further down depend on. Anything after a second ':' is dropped.
    if (pieces.size() >= 2) _parameters = Split(pieces[1], ',');
    return std::string(Trim(pieces.front()));
}

bool CustomTriggerController::NeedProcessingForPhase(std::string_view _data,
                                                     DialogTriggerProcessingPhase _phase) {
    std::vector<std::string> parameters;
    // The prefix also covers preAttitudeBlocking. A trigger with any other name answers true for
    // every phase except Pre.
    const bool pre = ParseCustomTrigger(_data, parameters).starts_with("preAttitude");
    return pre == (_phase == DialogTriggerProcessingPhase::Pre);
}

bool CustomTriggerController::ContainsTrigger(std::span<const DialogTrigger> _triggers,
                                              std::string_view _name) {
    std::vector<std::string> parameters;
    for (const DialogTrigger& trigger : _triggers) {
        // The type is tested first, so the data of other kinds of trigger is never parsed as a
        // custom one. The name must match exactly, case included.
        if (trigger.TriggerType() == DialogTriggerType::Custom &&
            ParseCustomTrigger(trigger.TriggerData(), parameters) == _name)
            return true;
    }
    return false;
}

std::optional<float> CustomTriggerController::ParseNumber(std::string_view _text) {
    _text = Trim(_text);
    // from_chars does not accept a leading plus sign, so it is taken off here.
    if (!_text.empty() && _text.front() == '+') _text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    // The whole text must be used up, so "1.5s" is no number. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (_text.empty() || error != std::errc() || end != _text.data() + _text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Hands the condition back so that checks can be chained with &&; the first failure then ends the
// chain and is the only one reported.
bool CustomTriggerController::Check(bool _condition, const std::string& _message) {
    if (!_condition) Engine::PlatformLog::Assert(_message);
    return _condition;
}

// Each branch has to return once it has arranged how the dialog goes on. One that fell through
// would reach the warning for unknown names and resume the dialog a second time.
void CustomTriggerController::ExecuteCustomTrigger(const std::string& _data) {
    using Tools::Audio::WwiseEventLinks;
    std::vector<std::string> parameters;
    const std::string name = ParseCustomTrigger(_data, parameters);
    DialogController* controller = dialogController.Get();
    // Empty when there are no parameters, so the branches can use it without testing the count.
    const std::string first = parameters.empty() ? std::string() : parameters.front();

    if (name == "sound" || name == "soundNonBlocking") {
        // A sound without a link is reported, but the timing below stays the same, so the dialog
        // still goes on.
        const auto link = WwiseEventLinks::GetDialogTriggeredSoundKeyFromString(first);
        if (link) {
            WwiseEventLinks::TriggerNamedLink(*link);
        } else {
            Engine::PlatformLog::Assert("No audio link for the dialog sound \"" + first + "\"");
        }
        if (name == "soundNonBlocking") {
            ContinueNow();
            return;
        }
        // "sound:door,2.5" holds the dialog for 2.5 seconds; "sound:door" or an unreadable second
        // parameter holds it for the default of 1 second. The time comes from the data, not from
        // the length of the sound.
        const std::optional<float> seconds =
            parameters.size() >= 2 ? ParseNumber(parameters[1]) : std::optional<float>();
        ContinueAfter(seconds.value_or(DEFAUT_SOUND_WAITING_TIME));
        return;
    }
    if (name == "preSound" || name == "preEffect") {
        Engine::PlatformLog::Assert("** NOT IMPLEMENTED ** Should trigger Effect named : " + first);
        ContinueAtEndOfFrame();
        return;
    }
    if (name == "effect") {
        // The officers' figures that leave and come back stand on the command centre's bridge: the
        // dialog goes on once its fade has ended.
        if (first == EFFECT_HERO_AWAY_ID || first == EFFECT_HERO_BACK_ID ||
            first == EFFECT_HERO_BACK_ALL_ID) {
            if (IOfficerFigureHost* host = OfficerFigureHost::Get()) {
                Engine::ObjectHandle<CustomTriggerController> self(*this);
                // A true answer means the host took the effect and will call back, so this returns
                // without resuming. A false answer falls through to the report and the
                // end-of-frame resume; resuming in both cases would advance the dialog twice.
                if (host->PlayOfficerEffect(first, [self] {
                        if (CustomTriggerController* triggers = self.Get()) triggers->ContinueNow();
                    }))
                    return;
            }
        }
        Engine::PlatformLog::Assert(first == EFFECT_HERO_AWAY_ID || first == EFFECT_HERO_BACK_ID ||
                                            first == EFFECT_HERO_BACK_ALL_ID
                                        ? "No officer figure can play the effect " + first + " on this screen"
                                        : "** NOT IMPLEMENTED ** Should trigger Effect named : " + first);
        ContinueAtEndOfFrame();
        return;
    }
    // The non-blocking form: the animation is only started, so whether anybody plays it makes no
    // difference to the dialog going on.
    if (name == "preAttitude" || name == "postAttitude") {
        if (first.empty())
            Engine::PlatformLog::Assert("An attitude trigger needs the attitude: " + _data);
        else if (controller != nullptr)
            controller->SendAnimTrigger(first, false);
        ContinueAtEndOfFrame();
        return;
    }
    if (name == "preAttitudeBlocking" || name == "postAttitudeBlocking") {
        if (controller == nullptr || first.empty()) {
            if (first.empty())
                Engine::PlatformLog::Assert("An attitude trigger needs the attitude: " + _data);
            ContinueAtEndOfFrame();
            return;
        }
        controller->ClearDialogBubbles();
        // Nobody plays it: nothing will report its end, so the dialog goes on at once.
        if (!controller->SendAnimTrigger(first, true)) ContinueNow();
        return;
    }
    if (name == "fadeToBlack" || name == "fadeFromBlack" || name == "fadeEllipsis") {
        Fade(name, parameters);
        return;
    }
    if (name == "fadeInObject" || name == "fadeOutObject") {
        // fadeInObject takes a layer and an object, fadeOutObject only the layer. This check is
        // also what makes reading parameters[1] below valid.
        const std::size_t wanted = name == "fadeInObject" ? 2 : 1;
        if (!Check(parameters.size() == wanted,
                   "Wrong params number for " +
                       std::string(name == "fadeInObject" ? "FadeInObject" : "FadeOutObject") +
                       " Custom Trigger :" + Count(parameters.size()) + " instead of " + Count(wanted))) {
            ContinueAtEndOfFrame();
            return;
        }
        // Parameters are not trimmed, so " bg" with a space after the colon is unknown.
        const bool known = first == "fg" || first == "mg" || first == "bg";
        if (!known) {
            Engine::PlatformLog::Assert(name == "fadeOutObject"
                                            ? "Unknown param for custom trigger \"FadeOut\": " + first
                                            : "Unknown param for custom trigger \"FadeIn\": " + first);
        } else if (ISpaceSceneHost* space = SpaceSceneHost::Get()) {
            // The dialog goes on at the end of the frame the layer reports its fade done.
            Engine::ObjectHandle<CustomTriggerController> self(*this);
            auto done = [self] {
                if (CustomTriggerController* trigger = self.Get()) trigger->ContinueAtEndOfFrame();
            };
            if (name == "fadeInObject")
                space->FadeInObject(first, parameters[1], done);
            else
                space->FadeOutObject(first, done);
            return;
        } else {
            Engine::PlatformLog::Assert("No space scene shows the " + first + " layer on this screen");
        }
        ContinueAtEndOfFrame();
        return;
    }
    if (name == "closePersistantView") {
        if (controller != nullptr) controller->ClosePersistantWindow();
        return;
    }
    if (name == "addQuest" || name == "achievement") {
        if (first.empty()) {
            Engine::PlatformLog::Assert("The trigger " + name + " needs an id");
        } else if (IDialogHost* host = DialogHost::Get()) {
            // A quest id is passed on as written, an achievement id in lower case. Without a host
            // the request is dropped and the dialog still goes on.
            if (name == "addQuest")
                host->AddQuest(first);
            else
                host->Achieve(Lower(first));
        }
        ContinueAtEndOfFrame();
        return;
    }
    if (name == "chapterFourSpecialEnding") {
        ChapterFourSpecialEnding();
        return;
    }
    if (name == "folderOpen" || name == "folderEnter" || name == "folderReset" ||
        name == "destroyBattleship") {
        // The dialog views are reset before the scene effect starts; folderReset alone leaves them
        // as they are. This happens even if it then turns out that no space scene can play the
        // effect.
        if (controller != nullptr && name != "folderReset") controller->ResetViews(false);
        ISpaceSceneHost* space = SpaceSceneHost::Get();
        if (space == nullptr) {
            Engine::PlatformLog::Assert("The space scene effect " + name + " cannot play on this screen");
            ContinueAtEndOfFrame();
            return;
        }
        Engine::ObjectHandle<CustomTriggerController> self(*this);
        // Two ways to resume: folderOpen and folderEnter go on as soon as the scene calls back,
        // destroyBattleship only at the end of that frame.
        auto now = [self] {
            if (CustomTriggerController* trigger = self.Get()) trigger->ContinueNow();
        };
        auto later = [self] {
            if (CustomTriggerController* trigger = self.Get()) trigger->ContinueAtEndOfFrame();
        };
        if (name == "folderOpen") {
            space->FolderOpen(now);
        } else if (name == "folderEnter") {
            space->FolderEnter(now);
        } else if (name == "folderReset") {
            // FolderReset takes no callback, so the dialog is resumed here directly.
            space->FolderReset();
            ContinueNow();
        } else {
            space->DestroyBattleship(later);
        }
        return;
    }
    // An unknown name must still resume the dialog, which would otherwise stay suspended.
    Engine::PlatformLog::Write(Engine::LogType::Warning, "Unkown action from Custom Trigger : " + name);
    ContinueAtEndOfFrame();
}

// All checks run before any effect is touched, so bad data never leaves a fade half started. Each
// check runs only while the earlier ones passed, which keeps the report to the first problem.
void CustomTriggerController::Fade(const std::string& _name, const std::vector<std::string>& _parameters) {
    const std::vector<IDialogFadeEffect*>& effects = DialogFadeEffects::All();
    const bool ellipsis = _name == "fadeEllipsis";
    // "fadeToBlack:0.5" has one duration; "fadeEllipsis:0.5,1,0.5" has the first fade, the wait
    // and the last fade, in that order.
    const std::size_t wanted = ellipsis ? 3 : 1;
    const std::string what = ellipsis                 ? "ellipsis"
                             : _name == "fadeToBlack" ? "Fade To Black"
                                                      : "Fade From Black";
    bool ok = Check(_parameters.size() == wanted, "Wrong params number for " + what +
                                                      " Custom Trigger :" + Count(_parameters.size()) +
                                                      " instead of " + Count(wanted));
    // Answers nothing for an index past the end, so a short parameter list cannot be read out of
    // range.
    const auto number = [&](std::size_t i) {
        return i < _parameters.size() ? ParseNumber(_parameters[i]) : std::optional<float>();
    };
    float first = 0.0f, wait = 0.0f, last = 0.0f;
    if (ok) {
        ok = Check(number(0).has_value() && (!ellipsis || number(2).has_value()),
                   "Parameter for Fade duration should be a float number");
        if (ok && ellipsis)
            ok = Check(number(1).has_value(), "Parameter for Waiting duration should be a float number");
    }
    if (ok) {
        first = *number(0);
        if (ellipsis) {
            wait = *number(1);
            last = *number(2);
            // A fade must last longer than 0, but the wait may be 0: "fadeEllipsis:0.5,0,0.5"
            // passes and "fadeToBlack:0" is refused.
            ok = Check(first > 0.0f && last > 0.0f, "Fade Duration should be positive") &&
                 Check(wait >= 0.0f, "Wait Duration cannot be negative");
        } else {
            ok = Check(first > 0.0f, "Fade duration needs to be positive");
        }
    }
    // With no effect there would be no callback to resume the dialog, so an empty list counts as a
    // failure.
    if (ok) ok = Check(!effects.empty(), "There should be at least one fading ImageEffect On Scene(s)");
    if (!ok) {
        ContinueAtEndOfFrame();
        return;
    }
    // Every effect fades; the first one's end moves the dialog on.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // With three effects, each one that uses these callbacks runs its own copies, but only
        // those of the first act. Without the flag the dialog would be resumed three times.
        const bool lead = i == 0;
        Engine::ObjectHandle<CustomTriggerController> self(*this);
        const auto hideViews = [self, lead] {
            if (!lead) return;
            if (auto* me = self.Get(); me != nullptr && me->dialogController)
                me->dialogController->ResetViews(false);
        };
        const auto goOn = [self, lead] {
            if (auto* me = self.Get(); me != nullptr && lead) me->ContinueNow();
        };
        if (_name == "fadeToBlack") {
            // The views are reset before the dialog resumes; the other way round, the reset would
            // hit views that the resumed dialog may just have shown.
            effects[i]->FadeToBlack(first, [hideViews, goOn] {
                hideViews();
                goOn();
            });
        } else if (_name == "fadeFromBlack") {
            effects[i]->FadeFromBlack(first, goOn);
        } else {
            // The ellipsis gets the two steps as separate callbacks, so resetting the views and
            // resuming the dialog need not fall at the same moment.
            effects[i]->FadeEllipsis(first, wait, last, hideViews, goOn);
        }
    }
}

void CustomTriggerController::ChapterFourSpecialEnding() {
    IDialogHost* host = DialogHost::Get();
    // The flag is raised first, so it is set whether or not an effect can fade.
    if (host != nullptr) host->SetFromChapterFour();
    const std::vector<IDialogFadeEffect*> effects = DialogFadeEffects::All();
    if (effects.empty()) {
        Engine::PlatformLog::Assert("There should be at least one fading ImageEffect On Scene(s)");
        ContinueAtEndOfFrame();
        // The chapter ends even without an effect, at once instead of after a fade.
        if (host != nullptr) host->EndCurrentChapter();
        return;
    }
    // Every effect fades to black over 1 s, the views left as they are; the first one's end moves
    // the dialog on, then the chapter ends.
    Engine::ObjectHandle<CustomTriggerController> self(*this);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The other effects get an empty callback, so the dialog and the chapter are moved on
        // once, not once per effect.
        if (i != 0) {
            effects[i]->FadeToBlack(1.0f, {});
            continue;
        }
        effects[i]->FadeToBlack(1.0f, [self] {
            if (CustomTriggerController* me = self.Get()) me->ContinueNow();
            // Outside the handle test, so the chapter ends even if this component has gone by
            // then. The host is asked for again because the one found before the fade may no
            // longer be current.
            if (IDialogHost* ending = DialogHost::Get()) ending->EndCurrentChapter();
        });
    }
}

void CustomTriggerController::ContinueNow() {
    if (DialogController* controller = dialogController.Get()) controller->Continue(true);
}

// Defers the resume until the trigger's own call has returned. A component that is not active
// resumes at once instead of starting a routine, so the dialog does not hang on it.
void CustomTriggerController::ContinueAtEndOfFrame() {
    if (IsActiveAndEnabled()) {
        StartRoutine(EndOfFrameRoutine());
    } else {
        ContinueNow();
    }
}

// On an inactive component the delay is skipped altogether.
void CustomTriggerController::ContinueAfter(float _seconds) {
    if (IsActiveAndEnabled()) {
        StartRoutine(AfterRoutine(_seconds));
    } else {
        ContinueNow();
    }
}

Engine::Routine CustomTriggerController::EndOfFrameRoutine() {
    co_await Engine::WaitForEndOfFrame();
    ContinueNow();
}

Engine::Routine CustomTriggerController::AfterRoutine(float _seconds) {
    co_await Engine::WaitForSeconds(_seconds);
    ContinueNow();
}

}  // namespace Velmora::Dialogs
