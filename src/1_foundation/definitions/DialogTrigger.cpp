/*
 * Answers how a trigger behaves in the dialog flow: whether it stops the dialog, in which phase it
 * runs, and what its data string holds. The data is kept as plain text and split anew on each
 * call, with a separator that depends on the type. Asking for the data of another type reports,
 * then still parses what is there.
 */
#include "1_foundation/definitions/DialogTrigger.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Dialogs {
namespace {

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view _text, char _separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = _text.find(_separator, start);
        parts.emplace_back(
            _text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

bool DialogTrigger::ShouldWait(bool _isLastTrigger) const {
    switch (triggerType) {
        case DialogTriggerType::None:
        case DialogTriggerType::WinFail:
            return false;
        case DialogTriggerType::Seen:
            return _isLastTrigger;
        // A type added to the enum stops the dialog unless it gets its own case above.
        default:
            return true;
    }
}

bool DialogTrigger::NeedsProcessingForPhase(DialogTriggerProcessingPhase _phase) const {
    if (triggerType == DialogTriggerType::Waiting) return false;
    if (triggerType == DialogTriggerType::Custom) {
        // True when both sides agree: "preAttitude:x" runs in Pre and not in Post, "other:x" the
        // reverse.
        return IsPreCustomTrigger(triggerData) == (_phase == DialogTriggerProcessingPhase::Pre);
    }
    return _phase == DialogTriggerProcessingPhase::Post;
}

std::optional<std::string> DialogTrigger::GetWinFailBookmark(bool _win) const {
    if (triggerType != DialogTriggerType::WinFail)
        Engine::PlatformLog::Assert("Event type should be WinFail");
    const std::vector<std::string> parts = Split(triggerData, '|');
    if (parts.size() != 2) {
        Engine::PlatformLog::Assert("Event data for WinFail trigger should match winBookmark|failBookmark");
    }
    const std::size_t index = _win ? 0 : 1;
    // "a" alone gives "a" for a win and nothing for a fail, while "a|" gives an empty string for a
    // fail.
    if (index >= parts.size()) return std::nullopt;
    return parts[index];
}

std::vector<std::string> DialogTrigger::GetOutcomeIds() const {
    if (triggerType != DialogTriggerType::Outcome)
        Engine::PlatformLog::Assert("Event type should be Outcome");
    // Split would turn empty data into one empty id.
    if (triggerData.empty()) return {};
    return Split(triggerData, ',');
}

std::vector<std::string> DialogTrigger::GetFightData() const {
    if (triggerType != DialogTriggerType::Fight) Engine::PlatformLog::Assert("Event type should be Fight");
    if (triggerData.empty()) return {};
    return Split(triggerData, '/');
}

std::string DialogTrigger::ToString() const {
    return std::string(DialogTriggerTypeName(triggerType)) + "|" + triggerData;
}

std::string DialogTrigger::CustomTriggerName(std::string_view _data) {
    // Without a ':' find gives npos, and substr then takes the whole data.
    return std::string(Engine::AsciiText::Trim(_data.substr(0, _data.find(':'))));
}

bool DialogTrigger::IsPreCustomTrigger(std::string_view _data) {
    return CustomTriggerName(_data).starts_with("preAttitude");
}

}  // namespace Velmora::Dialogs
