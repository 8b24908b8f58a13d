#pragma once

#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::App {

// The step checks of a replayed script: at the end of a step's frame the game must be as the step
// expects, else the replay stops with a line naming the step, what it expected and what it found.
// The checks of "expect" (each all of its values; a string or a list of strings):
//   "main": the game state's main screen        "screen": screens loaded
//   "open": what is open over them (the names of the executable's last line; [] for nothing)
//   "text": texts shown (a part of a text drawn on screen, as it reads: see TextsShown)
//   "hints": the hint rows shown, each as it reads for the device in use ("Return: Select |
//            Esc: Back"; a part of a row: see HintsShown)
//   "hovered": the object under the pointer, or one of its parents, by name
//   "selected": the object the keys and the pad have selected, or one of its parents, by name
//   "objects": objects active in a loaded scene, each "Name", "Name:Type" or ":Type" (carrying an
//              enabled component of the type its layouts name it by)
//   "profile", "run": {JSON pointer: value} of the saved document as it is on disk ("run": null,
//                     no saved run), once the saves under way are written
// A wait's checks are the same, polled at the end of each frame until they hold; a failure's lines
// end with the last input the replay played before it.
class ReplaySteps {
public:
    // Checks the steps' and the waits' checks are known and well formed; every fault goes to
    // `errors` as "<file>: events[i].expect.<check>: <what>" (".wait.<check>" for a wait).
    static bool Validate(const Engine::InputScript& _script, const std::string& _file,
                         std::vector<std::string>& _errors);

    explicit ReplaySteps(std::vector<Engine::InputScriptStep> _steps) : steps(std::move(_steps)) {}

    // Checks the steps of the frame just played (counted from 0, the replay's first frame), then
    // polls the wait `_player` holds its input for, and tells it when the wait held (a line for
    // `_held`). False on the first step that did not match, the wait that timed out or the aimed
    // entry that could not play, its lines written to `_report`.
    bool CheckFrame(std::int64_t _frame, Engine::InputScriptPlayer& _player,
                    std::vector<std::string>& _report, std::vector<std::string>& _held);
    // The lines for the steps and the wait the replay never reached (the game stopped at
    // `_lastFrame`).
    std::vector<std::string> Unreached(std::int64_t _lastFrame,
                                       const Engine::InputScriptPlayer& _player) const;
    bool Failed() const { return failed; }

    // The texts drawn on screen now, as the player reads them (without their markup): every
    // label of the canvases the frame draws that is not transparent (its colour and its canvas
    // groups' alpha), and every active text in the world of a loaded scene that is not.
    static std::vector<std::string> TextsShown();
    // The button hint rows shown now, each as it reads for the device in use (ButtonHints's
    // Describe): the active rows of the loaded scenes that are not faded out.
    static std::vector<std::string> HintsShown();

private:
    std::vector<Engine::InputScriptStep> steps;
    std::size_t next = 0;
    bool failed = false;
};

}  // namespace Velmora::App
