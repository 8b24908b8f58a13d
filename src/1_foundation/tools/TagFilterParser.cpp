/*
 * Reads a filter text in one pass and builds a tree of operators and leaves from it. Markers and
 * weights set pending state for what follows, and a stack of open groups tells which operator
 * receives the next child. A blank, a closing parenthesis or the end of the text completes a leaf.
 * Problems are reported and reading goes on.
 */
#include "1_foundation/tools/TagFilterParser.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterOperator.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools {

namespace {

// The number between "[" and "]": a plain decimal number such as 2, 0.5 or 1e3.
std::optional<float> ParseWeight(std::string_view _text) {
    while (!_text.empty() && _text.front() == ' ') _text.remove_prefix(1);
    while (!_text.empty() && _text.back() == ' ') _text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
    if (!_text.empty() && _text.front() == '+') _text.remove_prefix(1);
    float value = 0.0f;
    const auto result = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    // The number must use up the whole text, so "2x" is refused although from_chars can read the
    // 2.
    if (_text.empty() || result.ec != std::errc() || result.ptr != _text.data() + _text.size())
        return std::nullopt;
    return value;
}

}  // namespace

bool TagFilterParser::IsValidLeafChar(char _c) {
    return _c != ' ' && _c != '!' && _c != '#' && _c != '@' && _c != '(' && _c != ')';
}

void TagFilterParser::CreateLeaf(std::string_view _text, bool _isExcluded, TagFilterLeafType _type,
                                 float _weight, TagFilterOperator& _parent) {
    if (_text.empty()) {
        Engine::PlatformLog::Assert("Empty Leaf not allowed");
        return;
    }
    _parent.AddFilter(std::make_unique<TagFilterLeaf>(Tag(_text), _isExcluded, _type), _weight);
}

std::unique_ptr<TagFilter> TagFilterParser::Parse(std::string_view _string) {
    auto root = std::make_unique<TagFilterOperator>(TagFilterOperatorType::And);
    if (_string.empty()) return root;

    // Open groups, innermost last, above the root. The pointers own nothing: each group belongs to
    // its parent through a unique_ptr, so its address stays put when the parent gains children.
    std::vector<TagFilterOperator*> stack{root.get()};
    std::string leafText;
    bool excluded = false;
    TagFilterLeafType type = TagFilterLeafType::Tag;
    float weight = -1.0f;

    auto endLeaf = [&]() {
        TagFilterOperator& top = *stack.back();
        CreateLeaf(leafText, excluded, type, weight, top);
        leafText.clear();
        // One child without a weight turns weights off for its whole level.
        if (weight == -1.0f) top.SetDontUseFilterWeights(true);
        excluded = false;
        type = TagFilterLeafType::Tag;
    };

    for (std::size_t i = 0; i < _string.size(); ++i) {
        const char c = _string[i];
        if (c == '!') {
            excluded = true;
        } else if (c == '#') {
            type = TagFilterLeafType::DefinitionId;
        } else if (c == '@') {
            type = TagFilterLeafType::FilterId;
        } else if (c == '(') {
            leafText.clear();
            auto group = std::make_unique<TagFilterOperator>(TagFilterOperatorType::And);
            TagFilterOperator* opened = group.get();
            TagFilterOperator& top = *stack.back();
            // The group takes the pending weight, which is then cleared: in "[2](a || b)" the 2
            // belongs to the group, not to a.
            top.AddFilter(std::move(group), weight);
            if (weight == -1.0f) top.SetDontUseFilterWeights(true);
            stack.push_back(opened);
            excluded = false;
            type = TagFilterLeafType::Tag;
            weight = -1.0f;
        } else if (c == '[') {
            const std::size_t close = _string.find(']', i + 1);
            const std::size_t end = close == std::string_view::npos ? _string.size() : close;
            const std::string_view number = _string.substr(i + 1, end - i - 1);
            if (const auto parsed = ParseWeight(number)) {
                weight = *parsed;
            } else {
                Engine::PlatformLog::Assert("Invalid weight \"" + std::string(number) +
                                            "\" in filter: " + std::string(_string));
            }
            // The loop step then moves past the bracket; without a "]" the rest of the text was
            // the number.
            i = end;
            continue;
        }

        // The leaf is added before the group is popped, or b in "(a || b)" would land in the
        // parent.
        if ((c == ')' || c == ' ') && !leafText.empty()) endLeaf();
        if (c == ')') {
            if (stack.size() > 1) {
                stack.pop_back();
            } else {
                Engine::PlatformLog::Assert("Closing parenthesis without its opening one in filter: " +
                                            std::string(_string));
            }
            continue;
        }
        if (c == ' ' || c == '!' || c == '#' || c == '@') continue;
        if (c == '&' || c == '|') {
            const auto wanted = c == '&' ? TagFilterOperatorType::And : TagFilterOperatorType::Or;
            TagFilterOperator& top = *stack.back();
            // With one child the operator is still open, so "||" may replace the default And. In
            // "a && b || c" the "||" finds two children under And and is reported.
            if (top.Count() != 1 && top.Operator() != wanted) {
                Engine::PlatformLog::Assert("Operator must match in a parenthesis: " + std::string(_string));
            }
            top.SetOperator(wanted);
            continue;
        }
        if (c == '(') continue;
        leafText += c;
    }
    if (!leafText.empty()) endLeaf();
    // A lone leaf is returned without the And root around it.
    return TagFilterOperator::ExtractSimplified(std::move(root));
}

}  // namespace Velmora::Tools
