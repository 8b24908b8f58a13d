/*
 * Runs a whole evaluation of a filter tree and turns the resulting weights into matches and picks.
 * Filter lends the caller's list to the root as its weight list, calls the virtual FilterSelf,
 * which works through the tree, and then calls Clean to give pooled lists back. IsMatching does
 * the same for a single item, but with a list the root reserves for itself. Both mark the root as
 * evaluating meanwhile, so a named filter that leads back to it can be detected. The static
 * helpers supply item weights, normalization and the weighted draw.
 */
#include "1_foundation/tools/TagFilter.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListTools.h"
#include "1_foundation/tools/TagFilterOperator.h"
#include "1_foundation/tools/TagFilterParser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Tools {

namespace {

bool IsWhite(char _c) {
    return _c == ' ' || (_c >= '\t' && _c <= '\r');
}

void TrimWhite(std::string_view& _text) {
    while (!_text.empty() && IsWhite(_text.front())) _text.remove_prefix(1);
    while (!_text.empty() && IsWhite(_text.back())) _text.remove_suffix(1);
}

constexpr std::string_view kCurrency = "\xC2\xA4";  // the invariant currency sign

// Changes the text only on a match, and trims again afterwards so that spaces between the parts,
// as in "- 5", do not stop the next strip.
bool StripPrefix(std::string_view& _text, std::string_view _prefix) {
    if (!_text.starts_with(_prefix)) return false;
    _text.remove_prefix(_prefix.size());
    TrimWhite(_text);
    return true;
}

bool StripSuffix(std::string_view& _text, std::string_view _suffix) {
    if (!_text.ends_with(_suffix)) return false;
    _text.remove_suffix(_suffix.size());
    TrimWhite(_text);
    return true;
}

// A number in the invariant format with every number style allowed: surrounding white space, a
// leading or trailing sign, parentheses for a negative, the currency sign, thousands separators, a
// decimal point and an exponent.
std::optional<float> ParseInvariantNumber(std::string_view _text) {
    TrimWhite(_text);
    bool negative = false;
    // "(5)" reads as -5; the size test keeps a lone parenthesis from counting as a pair.
    if (_text.size() >= 2 && _text.front() == '(' && _text.back() == ')') {
        negative = true;
        _text = _text.substr(1, _text.size() - 2);
        TrimWhite(_text);
    }
    StripPrefix(_text, kCurrency);
    bool signed_ = false;
    if (StripPrefix(_text, "-")) {
        negative = !negative;
        signed_ = true;
    } else if (StripPrefix(_text, "+")) {
        signed_ = true;
    }
    // The currency sign is tried on both sides of the sign, so it may stand before or after a
    // leading minus.
    StripPrefix(_text, kCurrency);
    StripSuffix(_text, kCurrency);
    // A trailing sign is taken only when there was no leading one. In "-5-" the last "-" therefore
    // stays in the text and the end check refuses the number.
    if (!signed_) {
        if (StripSuffix(_text, "-")) {
            negative = !negative;
        } else {
            StripSuffix(_text, "+");
        }
    }
    StripSuffix(_text, kCurrency);

    std::string cleaned;
    std::size_t i = 0;
    bool digits = false;
    // Commas are dropped wherever they stand in the integer part, without checking groups of
    // three: "1,234.5" becomes "1234.5".
    while (i < _text.size() && ((_text[i] >= '0' && _text[i] <= '9') || _text[i] == ',')) {
        if (_text[i] != ',') {
            cleaned += _text[i];
            digits = true;
        }
        ++i;
    }
    if (i < _text.size() && _text[i] == '.') {
        cleaned += '.';
        ++i;
        while (i < _text.size() && _text[i] >= '0' && _text[i] <= '9') {
            cleaned += _text[i++];
            digits = true;
        }
    }
    // At least one digit is needed on either side of the point: ".5" passes, while "." and "," do
    // not.
    if (!digits) return std::nullopt;
    if (i < _text.size() && (_text[i] == 'e' || _text[i] == 'E')) {
        // Always written in lower case, because the range fallback below searches for "e-".
        cleaned += 'e';
        ++i;
        if (i < _text.size() && (_text[i] == '+' || _text[i] == '-')) cleaned += _text[i++];
        bool exponentDigits = false;
        while (i < _text.size() && _text[i] >= '0' && _text[i] <= '9') {
            cleaned += _text[i++];
            exponentDigits = true;
        }
        if (!exponentDigits) return std::nullopt;
    }
    if (i != _text.size()) return std::nullopt;

    float value = 0.0f;
    const char* first = cleaned.data();
    const char* last = first + cleaned.size();
    const auto result = std::from_chars(first, last, value);
    // from_chars leaves the value unchanged here and does not tell too large from too small, so
    // the text is read again as a double and narrowed: 1e-50 becomes 0. Beyond the range of double
    // the exponent's sign decides: 1e-400 gives 0 and 1e400 gives infinity.
    if (result.ec == std::errc::result_out_of_range) {
        double wide = 0.0;
        const auto wideResult = std::from_chars(first, last, wide);
        if (wideResult.ec == std::errc()) {
            value = static_cast<float>(wide);
        } else {
            value = cleaned.find("e-") != std::string::npos ? 0.0f : std::numeric_limits<float>::infinity();
        }
    } else if (result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Lets an evaluation root mark itself, so that a named filter that leads back to it is caught.
struct EvaluationScope {
    // Restores the earlier mark instead of plain false, so a nested scope on the same filter does
    // not end the outer one. It holds a reference, so the filter must outlive the scope.
    explicit EvaluationScope(bool& _flag) : flag(_flag), previous(_flag) { flag = true; }
    ~EvaluationScope() { flag = previous; }
    EvaluationScope(const EvaluationScope&) = delete;
    EvaluationScope& operator=(const EvaluationScope&) = delete;
    bool& flag;
    bool previous;
};

}  // namespace

// itemsWeight may point to a list lent by a caller, so only ownedWeights goes back to the pool.
// The pointer is cleared in both cases, which makes the next EnsureList reserve a new list.
void TagFilter::Clean() {
    if (ownedWeights) PoolList<float>::Free(ownedWeights);
    ownedWeights.reset();
    itemsWeight = nullptr;
}

const Tag& TagFilter::WeightTag() {
    static const Tag weightTag("weight");
    return weightTag;
}

std::unique_ptr<TagFilter> TagFilter::FromString(std::string_view _text) {
    return TagFilterParser::Parse(_text);
}

std::unique_ptr<TagFilterOperator> TagFilter::And(std::vector<std::unique_ptr<TagFilter>> _filters) {
    return std::make_unique<TagFilterOperator>(TagFilterOperatorType::And, std::move(_filters));
}

// Tests itemsWeight rather than ownedWeights, so that a list lent by Filter is used directly.
// Later calls within an evaluation return the same list with its current contents, so callers must
// size or overwrite it.
std::vector<float>& TagFilter::EnsureList() {
    if (itemsWeight == nullptr) {
        ownedWeights = PoolList<float>::Reserve();
        itemsWeight = ownedWeights.get();
    }
    return *itemsWeight;
}

// Scales the list to a sum of 1: {1, 3} becomes {0.25, 0.75}. A sum of 0, as when everything is
// rejected, leaves the list as it is, because dividing would give NaN.
void TagFilter::Normalize(std::vector<float>& _list) {
    float sum = 0.0f;
    for (float w : _list) sum += w;
    if (sum == 0.0f) return;
    for (float& w : _list) w = w / sum;
}

void TagFilter::Filter(const TaggableItems& _items, std::vector<float>* _itemsWeightToFill) {
    if (_itemsWeightToFill == nullptr) {
        Engine::PlatformLog::Assert("Error: Filter called with null _itemsWeightToFill for filter " +
                                    ToString());
        return;
    }
    // Drops any list still held, so that no old weights or links enter this evaluation.
    Clean();
    {
        EvaluationScope scope(evaluating);
        itemsWeight = _itemsWeightToFill;
        FilterSelf(_items);
        itemsWeight = nullptr;
    }
    // The root used the caller's list; this call reaches the lists that the nodes below it
    // reserved.
    Clean();
}

bool TagFilter::IsMatching(const ITaggable* _item) {
    const ITaggable* single[1] = {_item};
    const TaggableItems items(single);
    bool matching = false;
    {
        EvaluationScope scope(evaluating);
        FilterSelf(items);
        // Must be read before Clean, which takes the list away. A single accepted item of weight 5
        // is normalized to 1, while a weight of 0 stays 0 and counts as no match.
        matching = !itemsWeight->empty() && (*itemsWeight)[0] > 0.0f;
    }
    Clean();
    return matching;
}

void TagFilter::InitWeights(const TaggableItems& _items, std::vector<float>& _itemsWeight) {
    _itemsWeight.resize(_items.Count());
    for (std::size_t i = 0; i < _items.Count(); ++i) _itemsWeight[i] = GetItemWeightFactor(_items.At(i));
}

// The loop does not stop at the first hit, so the last "weight" tag decides: "weight=2" followed
// by "weight=3" gives 3, and followed by a bare "weight" gives 1.
float TagFilter::GetItemWeightFactor(const ITaggable* _itemWithTags) {
    if (_itemWithTags == nullptr) return 0.0f;
    const Tag* weightTag = nullptr;
    for (const Tag& tag : _itemWithTags->TagsArray()) {
        if (WeightTag().Matches(tag)) weightTag = &tag;
    }
    if (weightTag == nullptr || weightTag->SpecifiedValue().empty()) return 1.0f;
    return ParseInvariantNumber(weightTag->SpecifiedValue()).value_or(0.0f);
}

// With weights {0.2, 0.3, 0.5} and r = 0.4 the running sums are 0.2 and 0.5, so index 1 is
// returned. The strict comparison means an item of weight 0 is never chosen, as it does not raise
// the sum. The draw is made even when the total is 0, which keeps the random sequence in step.
int TagFilter::PickIndexFrom(std::size_t _count, SeededRandomizer& _randomizer,
                             std::span<const float> _itemsWeight) {
    const std::size_t count = std::min(_count, _itemsWeight.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i) total += _itemsWeight[i];
    const float r = _randomizer.Range(0.0f, total);
    float sum = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        sum += _itemsWeight[i];
        if (r < sum) return static_cast<int>(i);
    }
    return -1;
}

void TagFilter::ReportNothingPickable(const TaggableItems& _items) const {
    std::vector<const ITaggable*> items;
    items.reserve(_items.Count());
    for (std::size_t i = 0; i < _items.Count(); ++i) items.push_back(_items.At(i));
    Engine::PlatformLog::Assert("No item pickable for filter " + ToString() + "\n items were " +
                                ListTools::ToString(items, true, ",", [](const ITaggable* _item) {
                                    return _item == nullptr ? std::string() : _item->Id();
                                }));
}

}  // namespace Velmora::Tools
