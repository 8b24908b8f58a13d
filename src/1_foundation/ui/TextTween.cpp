/*
 * Builds the in-between texts of a typed or scrambled caption. Type and Scramble both go through
 * Drive, which runs a linear tween from 0 to 1 and hands its progress to a lambda. The lambda asks
 * Step for the text at that progress and, from 1 on, writes the target itself. Step keeps no
 * state, so each text depends on its arguments and the random characters alone.
 */
#include "1_foundation/ui/TextTween.h"

#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velmora::UI {

namespace {

constexpr std::string_view SCRAMBLE_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#%&*+=?";

char RandomCharacter() {
    return SCRAMBLE_CHARACTERS[static_cast<std::size_t>(
        Engine::UnseededRandom::Range(0, static_cast<int>(SCRAMBLE_CHARACTERS.size())))];
}

// The number of visible characters (tags excluded) of a text.
std::size_t VisibleLength(std::string_view _text) {
    // "<b>Hi</b>" gives 2: the brackets and what stands between them are not counted.
    std::size_t count = 0;
    bool inTag = false;
    for (const char c : _text) {
        if (c == '<') inTag = true;
        if (!inTag) ++count;
        if (c == '>') inTag = false;
    }
    return count;
}

Engine::TweenHandle Drive(std::function<void(float)> _step, float _duration) {
    // The value is shared because the getter and the setter are separate closures that both
    // outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    // Writes the starting text at once instead of leaving the old caption up until the tween's
    // first update.
    _step(0.0f);
    return Engine::Tweens::To([progress] { return *progress; },
                              [progress, step = std::move(_step)](float _p) {
                                  *progress = _p;
                                  step(_p);
                              },
                              1.0f, _duration)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace

std::string TextTween::Step(std::string_view _from, std::string_view _to, float _progress,
                            const std::function<char()>& _random) {
    const float p = std::clamp(_progress, 0.0f, 1.0f);
    const std::size_t toLength = VisibleLength(_to);
    const std::size_t fromLength = VisibleLength(_from);
    // The small addend keeps float rounding from holding a character back: a product of 2.99999
    // still settles 3.
    const auto settled = static_cast<std::size_t>(std::floor(p * static_cast<float>(toLength) + 1e-4f));
    // The length moves evenly between the two: from 4 visible characters to 10 at 0.5, `settled`
    // is 5 and `total` is 7, so 5 real characters are followed by 2 random ones.
    const auto total = static_cast<std::size_t>(
        std::lround(static_cast<float>(fromLength) +
                    (static_cast<float>(toLength) - static_cast<float>(fromLength)) * p));
    std::string text;
    text.reserve(_to.size() + total);
    std::size_t visible = 0;
    bool inTag = false;
    for (const char c : _to) {
        // Tags are copied before the settled count is checked, so they use none of it; at progress
        // 0 a leading "<b>" is already written.
        if (c == '<') inTag = true;
        if (inTag) {
            text.push_back(c);
            if (c == '>') inTag = false;
            continue;
        }
        if (visible >= settled) break;
        text.push_back(c);
        ++visible;
    }
    if (_random) {
        for (std::size_t i = visible; i < std::max(total, visible); ++i) {
            const char original = i < toLength && i < _to.size() ? _to[i] : 'x';
            text.push_back(original == ' ' ? ' ' : _random());
        }
    }
    return text;
}

Engine::TweenHandle TextTween::Type(Writer _write, std::string _text, float _duration, bool _scramble) {
    // With `_scramble` the text is its own source, so both lengths agree and `total` stays at the
    // full length throughout.
    return Drive(
        [write = std::move(_write), text = std::move(_text), _scramble](float _p) {
            const std::function<char()> random = _scramble ? std::function<char()>(RandomCharacter) : nullptr;
            // Typing grows from nothing; scrambling shows the whole length at once.
            write(_p >= 1.0f ? text : Step(_scramble ? text : std::string_view(), text, _p, random));
        },
        _duration);
}

Engine::TweenHandle TextTween::Scramble(Writer _write, std::string _from, std::string _to, float _duration) {
    return Drive([write = std::move(_write), from = std::move(_from), to = std::move(_to)](
                     float _p) { write(_p >= 1.0f ? to : Step(from, to, _p, RandomCharacter)); },
                 _duration);
}

}  // namespace Velmora::UI
