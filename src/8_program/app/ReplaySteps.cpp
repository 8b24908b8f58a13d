/*
 * Compares the running game with what a replayed script expects and turns each difference into a
 * line of text. Validate goes over the script's checks beforehand, because Check reads their
 * values without testing their types. CheckFrame then takes the steps that are due, and after them
 * the pending wait, and hands their expectations to Check, which asks the screen report, the UI,
 * the event system or the save files and returns the mismatches; an empty list means that all
 * held. Between frames only the next step's index and the failed flag change, and Unreached reads
 * both to tell what was left.
 */
#include "8_program/app/ReplaySteps.h"

#include "8_program/app/ScreenReport.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PointerInputModule.h"
#include "1_foundation/engine/RichText.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Utf8.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SavePaths.h"
#include "5_kit/widgets/ButtonHints.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

namespace Velmora::App {

namespace {

// Validate refuses a check that is not listed here, and Check has one branch for each name. Keep
// the two and the list in Validate's message in step: Check has no final else, so a name added
// here alone would pass validation and then hold on every frame.
constexpr std::array<std::string_view, 11> kChecks{
    "main", "screen", "open", "text", "hints", "hovered", "selected", "profile", "run", "fight", "objects"};

// A check's names: one string or a list of them.
std::vector<std::string> Names(const Engine::Json& _value) {
    // A value that is neither a string nor a list gives no names, as an empty list does. An item
    // of another type would make get throw, so the value must have passed IsNames first.
    std::vector<std::string> names;
    if (_value.is_string()) names.push_back(_value.get<std::string>());
    if (_value.is_array())
        for (const Engine::Json& item : _value) names.push_back(item.get<std::string>());
    return names;
}

// Empty strings are refused because find matches an empty string in any text, so such a text or
// hint check would hold as soon as one text is shown. The empty list needs its own test: all_of is
// true for it, and it has a meaning only where the caller allows it, as "nothing open" or "no
// hints".
bool IsNames(const Engine::Json& _value, bool _emptyListAllowed) {
    if (_value.is_string()) return !_value.get<std::string>().empty();
    if (!_value.is_array() || (_value.empty() && !_emptyListAllowed)) return false;
    return std::all_of(_value.begin(), _value.end(), [](const Engine::Json& _item) {
        return _item.is_string() && !_item.get<std::string>().empty();
    });
}

// Two items "a" and "b" give "a, b". An empty list gives the caller's word for it, so a report
// reads "screens none" rather than breaking off.
std::string Join(const std::vector<std::string>& _items, std::string_view _none) {
    if (_items.empty()) return std::string(_none);
    std::string text;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i > 0) text += ", ";
        text += _items[i];
    }
    return text;
}

// Whole names are compared, with case, unlike the text, hint and fight checks, which look for a
// part.
bool Lists(const std::vector<std::string>& _items, const std::string& _item) {
    return std::find(_items.begin(), _items.end(), _item) != _items.end();
}

// What a label reads on screen: its markup applied (tags gone, capitals where its settings ask
// for them, line breaks as line feeds), inline icons left out.
std::string AsRead(std::string_view _markup, const Engine::TextSettings& _settings) {
    std::string text;
    // An element that is neither text nor a line break adds nothing, so the words on both sides of
    // an icon follow each other with no mark between them. The code points are written as UTF-8,
    // which lets the result be searched byte by byte for a script's string.
    for (const Engine::RichTextElement& element : Engine::RichText::Parse(_markup, {}, _settings.upperCase)) {
        if (element.kind == Engine::RichTextElementKind::Text)
            for (const char32_t c : element.text) Engine::Utf8::Append(text, c);
        if (element.kind == Engine::RichTextElementKind::LineBreak) text += '\n';
    }
    return text;
}

// The UI pass draws the root canvases of the loaded scenes.
bool Drawn(const Engine::Canvas& _canvas) {
    // An object may belong to no scene, so the pointer is tested before the scene is asked whether
    // it is loaded.
    const Engine::Scene* scene = _canvas.gameObject().GetScene();
    return _canvas.IsRootCanvas() && _canvas.IsActiveAndEnabled() && scene != nullptr && scene->IsLoaded();
}

}  // namespace

// Canvas labels come first, then texts in the world. Nothing is merged: a text shown by two labels
// is listed twice and counts as two in the report of a failed check. Texts that read as empty are
// dropped.
std::vector<std::string> ReplaySteps::TextsShown() {
    std::vector<std::string> texts;
    std::vector<Engine::CanvasGraphic> graphics;
    for (Engine::Canvas* canvas : Engine::Canvas::AllCanvases()) {
        if (!Drawn(*canvas)) continue;
        // As the canvas draws them: its groups' alpha folded into each graphic's tint.
        Engine::CanvasGraphics::Collect(*canvas, nullptr, graphics);
        for (const Engine::CanvasGraphic& entry : graphics) {
            // The graphics of a canvas are of several kinds, and the cast gives null for those
            // that are not labels. The alpha tested is the entry's folded tint, not the label's
            // own colour, so a label in a faded-out group is left out even if its own colour is
            // opaque.
            const auto* label = dynamic_cast<const Engine::UIText*>(entry.graphic);
            if (label == nullptr || entry.tint.a <= 0.0f) continue;
            std::string text = AsRead(label->Text(), label->Settings());
            if (!text.empty()) texts.push_back(std::move(text));
        }
    }
    // Texts in the world are not reached through a canvas, so they are looked up from the roots of
    // the loaded scenes. Their own activity and colour alpha decide whether they count; no canvas
    // group is asked here.
    std::vector<Engine::TextRenderer*> worldTexts;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            scene->GetRoot(i)->GetComponentsInChildren(worldTexts);
    }
    for (const Engine::TextRenderer* world : worldTexts) {
        if (!world->IsActiveAndEnabled() || world->color.a <= 0.0f) continue;
        std::string text = AsRead(world->Text(), world->Settings());
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> ReplaySteps::HintsShown() {
    std::vector<std::string> rows;
    std::vector<Widgets::ButtonHints*> found;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            // The rows are read root by root, so the list is emptied before each one; a row left
            // over from the root before would be described twice.
            found.clear();
            scene->GetRoot(i)->GetComponentsInChildren(found);
            for (const Widgets::ButtonHints* row : found) {
                // An active row can still be invisible through a canvas group above it, so the
                // combined alpha is tested as well as the activity.
                if (!row->gameObject().ActiveInHierarchy() ||
                    Engine::CanvasGroup::CombinedAlpha(row->gameObject()) <= 0.0f)
                    continue;
                std::string text = row->Describe();
                if (!text.empty()) rows.push_back(std::move(text));
            }
        }
    }
    return rows;
}

namespace {

// What a text check found instead: the count of texts shown and the first few, shortened.
std::string NotAmong(const std::vector<std::string>& _texts) {
    // At most eight texts of at most 32 bytes each keep the report readable. Two texts give: no
    // such text among the 2 shown ("Play", "Quit"). With ten, eight are quoted and the list ends
    // in an ellipsis.
    constexpr std::size_t kListed = 8;
    constexpr std::size_t kLength = 32;
    std::string found = "no such text among the " + std::to_string(_texts.size()) + " shown";
    for (std::size_t i = 0; i < _texts.size() && i < kListed; ++i) {
        // The cut is in bytes, and a UTF-8 byte of the form 10xxxxxx continues a character. If a
        // two-byte character starts at byte 31, byte 32 is its second one: the cut moves back to
        // 31 and the whole character is left out. A text of exactly 32 bytes is kept whole and
        // gets no ellipsis.
        std::size_t cut = std::min(kLength, _texts[i].size());
        // Not within a character of several bytes.
        while (cut < _texts[i].size() && cut > 0 &&
               (static_cast<unsigned char>(_texts[i][cut]) & 0xC0) == 0x80)
            --cut;
        std::string text = _texts[i].substr(0, cut);
        // Line feeds become spaces so that the mismatch stays on one line of the report.
        std::replace(text.begin(), text.end(), '\n', ' ');
        found += i == 0 ? " (\"" : ", \"";
        found += text + (cut < _texts[i].size() ? "…\"" : "\"");
    }
    if (!_texts.empty()) found += _texts.size() > kListed ? ", …)" : ")";
    return found;
}

// An object and its parents, by name, from the object up; empty for none.
std::vector<std::string> Lineage(const Engine::GameObject* _object) {
    // The object itself is the first name. The hovered and selected checks look through the whole
    // list, so a check for a button also holds when the pointer is over a child of it.
    std::vector<std::string> names;
    for (; _object != nullptr; _object = _object->Parent()) names.push_back(_object->Name());
    return names;
}

// Null when there is no event system, when its current module is not a pointer module, when the
// left mouse button's pointer has no data yet, or when it is over nothing. Lineage turns each of
// these into an empty list, reported as "nothing under the pointer".
const Engine::GameObject* UnderThePointer() {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const auto* module = events != nullptr
                             ? dynamic_cast<const Engine::PointerInputModule*>(events->CurrentInputModule())
                             : nullptr;
    const Engine::PointerEventData* mouse =
        module != nullptr ? module->FindPointerData(Engine::PointerInputModule::kMouseLeftId) : nullptr;
    return mouse != nullptr ? mouse->pointerEnter.Get() : nullptr;
}

const Engine::GameObject* Selected() {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    return events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
}

// Both are phrases that CheckFrame sets into "expected ..., found ...", so they are worded without
// a capital or a full stop.
struct Mismatch {
    std::string expected;
    std::string found;
};

// Whether an active object of a loaded scene is "Name", "Name:Type" or ":Type": of that name, and
// carrying an enabled component of the type layouts name it by (the type's registered name). What
// was found instead goes to `_found`.
bool ObjectBuilt(const std::string& _wanted, std::string& _found) {
    // The first colon divides the two parts: "Door:Image" asks for the name "Door" and the type
    // "Image", ":Image" leaves the name empty and so accepts any, and "Door" has no type and is
    // matched by name alone.
    const std::size_t colon = _wanted.find(':');
    const std::string name = _wanted.substr(0, colon);
    const std::string type = colon == std::string::npos ? std::string() : _wanted.substr(colon + 1);
    // The registry gives a component of the wanted type, which serves only to compare its runtime
    // type with those on the objects. None is created when no type was asked for; a type that
    // gives none ends the search with a reason of its own.
    const std::unique_ptr<Engine::Component> sample =
        type.empty() ? nullptr : Engine::ComponentRegistry::Create(type);
    if (!type.empty() && sample == nullptr) {
        _found = "no component type '" + type + "'";
        return false;
    }
    // Set before the search, so it also stands when an object is found; the caller reads it only
    // on false.
    _found = "none active";
    const auto matches = [&](const Engine::GameObject& _object) {
        if (!name.empty() && _object.Name() != name) return false;
        if (sample == nullptr) return true;
        for (std::size_t i = 0; i < _object.ComponentCount(); ++i) {
            const Engine::Component* component = _object.GetComponentAt(i);
            // The types must be the same: a component of a class derived from the wanted one does
            // not count. A disabled component is passed over, and a later one of the same type on
            // the object can still match.
            if (component->IsActiveAndEnabled() && typeid(*component) == typeid(*sample)) return true;
        }
        return false;
    };
    std::vector<const Engine::GameObject*> pending;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i) pending.push_back(scene->GetRoot(i));
    // A depth-first walk with its own stack. An inactive object, or one being destroyed, is
    // dropped together with everything below it, since its children are pushed only after this
    // test. The first match ends the walk.
    while (!pending.empty()) {
        const Engine::GameObject* object = pending.back();
        pending.pop_back();
        if (!object->ActiveInHierarchy() || object->IsBeingDestroyed()) continue;
        if (matches(*object)) return true;
        for (std::size_t i = 0; i < object->ChildCount(); ++i) pending.push_back(object->GetChild(i));
    }
    return false;
}

// The saved document's values against {pointer: value}; a null check asks that there be none.
void CheckDocument(std::string_view _which, const std::filesystem::path& _file, const Engine::Json& _expect,
                   std::vector<Mismatch>& _out) {
    const std::string label = _which == "run" ? "the saved run" : "the saved profile";
    const bool exists = Engine::Files::Exists(_file);
    // Only the file's presence counts here; its content is not read. Validate lets null through
    // for "run" alone, so the wording need not cover the profile.
    if (_expect.is_null()) {
        if (exists) _out.push_back({"no saved run", "a saved run"});
        return;
    }
    if (!exists) {
        // The first four characters of the label are "the ", so "the saved profile" is reported as
        // "no saved profile".
        _out.push_back({label + " " + _expect.dump(), "no " + label.substr(4)});
        return;
    }
    // Read as the game reads its saves, so a release build's wrapped form is checked too.
    std::optional<std::string> text;
    // A file that cannot be loaded leaves the text unset. It is then reported like one that does
    // not parse, as a mismatch of the step, instead of the exception ending the replay.
    try {
        text = SaveFileContainer::LoadFromDisk(_file);
    } catch (const std::runtime_error&) {
    }
    const auto document = text ? Engine::ParseJson(*text, _file.string()) : std::nullopt;
    if (!document) {
        _out.push_back({label + " " + _expect.dump(), label + " not readable as JSON"});
        return;
    }
    // Each pointer is judged alone, so one check can give several mismatches. Expecting 120 at
    // "/gold" where the file has 80 reports "the saved profile /gold = 120" against "/gold = 80".
    // Presence is tested first because the document is const and reading cannot add a missing
    // value.
    for (const auto& [pointer, value] : _expect.items()) {
        const Engine::Json::json_pointer at(pointer);
        if (!document->contains(at)) {
            _out.push_back({label + " " + pointer + " = " + value.dump(), "no " + pointer});
        } else if ((*document)[at] != value) {
            _out.push_back(
                {label + " " + pointer + " = " + value.dump(), pointer + " = " + (*document)[at].dump()});
        }
    }
}

// Goes on after a mismatch, so a report shows all that differs in the step and not just the first
// check. The values must have passed Validate: get throws on a value of the wrong type.
std::vector<Mismatch> Check(const Engine::Json& _expect) {
    std::vector<Mismatch> mismatches;
    for (const auto& [check, value] : _expect.items()) {
        if (check == "main") {
            const std::string main = MainScreen();
            if (main != value.get<std::string>())
                mismatches.push_back({"main screen " + value.get<std::string>(), "main screen " + main});
        } else if (check == "screen") {
            const std::vector<std::string> screens = LoadedScreens();
            for (const std::string& name : Names(value))
                if (!Lists(screens, name))
                    mismatches.push_back({"screen " + name, "screens " + Join(screens, "none")});
        } else if (check == "open") {
            // Each name asked for must be open, but others may be too: ["question"] also holds
            // while a tooltip is up. Only the empty list rules out everything else.
            const std::vector<std::string> open = OpenOverScreens();
            const std::vector<std::string> names = Names(value);
            if (names.empty() && !open.empty())
                mismatches.push_back({"nothing open", "open: " + Join(open, "nothing")});
            for (const std::string& name : names)
                if (!Lists(open, name))
                    mismatches.push_back({"open: " + name, "open: " + Join(open, "nothing")});
        } else if (check == "text") {
            const std::vector<std::string> texts = ReplaySteps::TextsShown();
            for (const std::string& wanted : Names(value)) {
                const bool shown = std::any_of(texts.begin(), texts.end(), [&](const std::string& _text) {
                    return _text.find(wanted) != std::string::npos;
                });
                if (!shown) mismatches.push_back({"the text \"" + wanted + "\"", NotAmong(texts)});
            }
        } else if (check == "hints") {
            const std::vector<std::string> rows = ReplaySteps::HintsShown();
            if (Names(value).empty() && !rows.empty())
                mismatches.push_back({"no hints", "hints: " + Join(rows, "none")});
            for (const std::string& wanted : Names(value)) {
                const bool shown = std::any_of(rows.begin(), rows.end(), [&](const std::string& _row) {
                    return _row.find(wanted) != std::string::npos;
                });
                if (!shown)
                    mismatches.push_back({"the hints \"" + wanted + "\"", "hints: " + Join(rows, "none")});
            }
        } else if (check == "fight") {
            // The wanted part may stand anywhere in the line that DescribeFight builds, so the
            // wording and punctuation there are part of what scripts rely on. The line is empty
            // outside a fight, and each wanted part is then a mismatch.
            const std::string fight = DescribeFight();
            for (const std::string& wanted : Names(value))
                if (fight.find(wanted) == std::string::npos)
                    mismatches.push_back(
                        {"the fight's \"" + wanted + "\"", fight.empty() ? "no fight" : fight});
        } else if (check == "hovered" || check == "selected") {
            const std::vector<std::string> lineage =
                Lineage(check == "hovered" ? UnderThePointer() : Selected());
            const std::string what = check == "hovered" ? "under the pointer" : "selected";
            for (const std::string& name : Names(value))
                if (!Lists(lineage, name))
                    mismatches.push_back({name + " " + what, Join(lineage, "nothing") + " " + what});
        } else if (check == "objects") {
            std::string found;
            for (const std::string& wanted : Names(value))
                if (!ObjectBuilt(wanted, found)) mismatches.push_back({"the object " + wanted, found});
        } else if (check == "profile" || check == "run") {
            // A save still being written would leave the earlier content on disk, so the file is
            // read only after the wait.
            SaveFiles::WaitForSaves();
            CheckDocument(
                check, check == "run" ? SavePaths::GetRunStateFullPath() : SavePaths::GetSaveStateFullPath(),
                value, mismatches);
        }
    }
    return mismatches;
}

}  // namespace

bool ReplaySteps::Validate(const Engine::InputScript& _script, const std::string& _file,
                           std::vector<std::string>& _errors) {
    // The list may already hold errors from elsewhere; the result tells only whether this call
    // added some.
    const std::size_t before = _errors.size();
    const auto validate = [&](const Engine::Json& _expect, const std::string& _at) {
        for (const auto& [check, value] : _expect.items()) {
            const std::string where = _at + check + ": ";
            if (std::find(kChecks.begin(), kChecks.end(), check) == kChecks.end()) {
                _errors.push_back(where +
                                  "no such check (main, screen, open, text, hints, hovered, selected, "
                                  "profile, run, fight, objects)");
            } else if (check == "main") {
                if (!value.is_string() || value.get<std::string>().empty())
                    _errors.push_back(where + "should be a screen's name");
            } else if (check == "profile" || check == "run") {
                // For the run, null is a check of its own. For the profile it falls through to the
                // error below, as a value that is not an object does.
                if (check == "run" && value.is_null()) continue;
                if (!value.is_object() || value.empty()) {
                    _errors.push_back(where + "should be {\"/json/pointer\": value, ...}" +
                                      (check == "run" ? " or null" : ""));
                    continue;
                }
                for (const auto& [pointer, expected] : value.items()) {
                    // The pointer is built only to see whether it parses, as a malformed one
                    // throws. The empty pointer parses and means the whole document, so it needs a
                    // test of its own.
                    try {
                        const Engine::Json::json_pointer at(pointer);
                        if (pointer.empty())
                            _errors.push_back(where + "a JSON pointer names a value, not the whole document");
                    } catch (const Engine::Json::exception&) {
                        _errors.push_back(where + "\"" + pointer + "\" is not a JSON pointer (\"/a/0/b\")");
                    }
                }
            } else if (!IsNames(value, check == "open" || check == "hints")) {
                _errors.push_back(where + "should be a name or a list of names");
            } else if (check == "objects") {
                // The component types are registered only as the game starts, after this check:
                // an unknown one is a mismatch of its step.
                for (const std::string& name : Names(value))
                    if (name.back() == ':')
                        _errors.push_back(where + "\"" + name + "\" should be Name, Name:Type or :Type");
            }
        }
    };
    // A step or a wait can carry a file of its own, which is then the one named in the error;
    // otherwise it is the script's file.
    for (const Engine::InputScriptStep& step : _script.steps)
        validate(step.expect, (step.file.empty() ? _file : step.file) + ": " + step.where + ".expect.");
    for (const Engine::InputScriptWait& wait : _script.waits)
        validate(wait.expect, (wait.file.empty() ? _file : wait.file) + ": " + wait.where + ".wait.");
    return _errors.size() == before;
}

namespace {

// The line that ends a failure's report: the input played last before it.
std::string LastInputLine(const std::string& _what, const Engine::InputScriptPlayer& _player) {
    const Engine::InputScriptSource* last = _player.LastInput();
    return "Replay " + _what + ": the last input before it was " +
           (last != nullptr ? last->where + " " + last->what : "none");
}

}  // namespace

bool ReplaySteps::CheckFrame(std::int64_t _frame, Engine::InputScriptPlayer& _player,
                             std::vector<std::string>& _report, std::vector<std::string>& _held) {
    // Once failed, later calls add no lines, so the report keeps only the first failure.
    if (failed) return false;
    // The player's own failure comes before the steps: its reason is reported as it stands, and no
    // step of this frame is checked.
    if (_player.Failure()) {
        _report.push_back(*_player.Failure());
        failed = true;
        return false;
    }
    // A step is due at the start of its stretch plus its own frame: with a start of 120 and a
    // frame of 30 it is checked at 150, or at the first later call. The loop stops at the first
    // step that is not due or whose stretch has not started, so the steps must be in the order
    // they fall due. The index moves on before the check, so a step is checked once.
    while (!failed && next < steps.size()) {
        const Engine::InputScriptStep& step = steps[next];
        const std::optional<std::int64_t> start = _player.StretchStart(step.stretch);
        if (!start || *start + step.frame > _frame) break;
        ++next;
        const std::string what =
            "step '" + step.name + "' (frame " + std::to_string(*start + step.frame) + ")";
        for (const Mismatch& mismatch : Check(step.expect)) {
            _report.push_back("Replay " + what + " did not match: expected " + mismatch.expected +
                              ", found " + mismatch.found);
            failed = true;
        }
        if (failed) _report.push_back(LastInputLine(what, _player));
    }
    if (failed) return false;
    const Engine::InputScriptWait* wait = _player.PendingWait(_frame);
    if (wait == nullptr) return true;
    const std::vector<Mismatch> mismatches = Check(wait->expect);
    if (mismatches.empty()) {
        // The line is written before WaitHeld is called, while the wait is still the pending one.
        _held.push_back("velmora: wait '" + wait->name + "' held at frame " + std::to_string(_frame));
        _player.WaitHeld(_frame);
        return true;
    }
    const std::int64_t from = _player.WaitStart().value_or(_frame);
    // The checks were made first, so a wait may still hold on its very last frame. Started at 200
    // with a timeout of 60, it is polled again after each miss up to 259, and a miss at 260 fails
    // the replay.
    if (_frame < from + wait->timeout) return true;
    const std::string what =
        "wait '" + wait->name + "' (frames " + std::to_string(from) + " to " + std::to_string(_frame) + ")";
    for (const Mismatch& mismatch : mismatches)
        _report.push_back("Replay " + what + " did not hold: expected " + mismatch.expected + ", found " +
                          mismatch.found);
    _report.push_back(LastInputLine(what, _player));
    failed = true;
    return false;
}

std::vector<std::string> ReplaySteps::Unreached(std::int64_t _lastFrame,
                                                const Engine::InputScriptPlayer& _player) const {
    std::vector<std::string> lines;
    // CheckFrame has already reported the failure; the steps after it were left out because of it
    // and are not listed one by one.
    if (failed) return lines;
    if (const std::optional<std::int64_t> from = _player.WaitStart();
        from && _player.PendingWait(*from) != nullptr) {
        const std::string what =
            "wait '" + _player.PendingWait(*from)->name + "' (from frame " + std::to_string(*from) + ")";
        lines.push_back("Replay " + what + " did not hold: the replay stopped after frame " +
                        std::to_string(_lastFrame));
        lines.push_back(LastInputLine(what, _player));
    }
    // The steps before this index have been checked. If a stretch never started, its steps have no
    // absolute frame, so the frame is given relative to the wait, as in "frame 30 after a wait".
    for (std::size_t i = next; i < steps.size(); ++i) {
        const std::optional<std::int64_t> start = _player.StretchStart(steps[i].stretch);
        const std::string frame = start ? "frame " + std::to_string(*start + steps[i].frame)
                                        : "frame " + std::to_string(steps[i].frame) + " after a wait";
        lines.push_back("Replay step '" + steps[i].name + "' (" + frame +
                        ") was not reached: the replay stopped after frame " + std::to_string(_lastFrame));
    }
    return lines;
}

}  // namespace Velmora::App
