/*
 * Times TagFilter::Pick on a generated list of tagged definitions. The filter text is parsed once
 * up front, and its named reference is resolved through a lookup installed globally for the length
 * of the benchmark.
 */
#include "1_foundation/tools/ITaggable.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterParser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora::Tools;

class Definition : public ITaggable {
public:
    Definition(std::string _id, std::vector<Tag> _tags) : id(std::move(_id)), tags(std::move(_tags)) {}
    const std::string& Id() const override { return id; }
    // The span points into this object's own tags, so it is valid only while the definition lives
    // and its tags are unchanged.
    std::span<const Tag> TagsArray() const override { return tags; }

private:
    std::string id;
    std::vector<Tag> tags;
};

const char* const kFactions[] = {"church",   "houseas", "housekb", "pirate",
                                 "scrapper", "empire",  "zavozad", "phalanx"};

std::vector<Definition> MakeDefinitions(int _count) {
    std::vector<Definition> definitions;
    definitions.reserve(static_cast<std::size_t>(_count));
    for (int i = 0; i < _count; ++i) {
        // Tags follow from the index: i = 35 gives faction 35 % 8 = 3 (pirate), tier 1 + 35 % 4 =
        // 4, the special tag, and weight 1 + 35 % 3 = 3.
        std::vector<Tag> tags{Tag(std::string("faction=") + kFactions[i % 8]),
                              Tag("tier=" + std::to_string(1 + i % 4))};
        if (i % 5 == 0) tags.emplace_back("special=with-ability");
        if (i % 7 == 0) tags.emplace_back("weight=" + std::to_string(1 + i % 3));
        definitions.emplace_back("definition-" + std::to_string(i), std::move(tags));
    }
    return definitions;
}

// Pick over 500 definitions with a nested, weighted filter that also goes through a named filter.
void BM_PickNestedFilter500(benchmark::State& _state) {
    const std::vector<Definition> definitions = MakeDefinitions(500);
    const std::unique_ptr<TagFilter> named = TagFilterParser::Parse("!special || tier=1");
    // Answers any name with the same filter. It captures a local by reference and returns a
    // non-owning pointer, so named must outlive the lookup.
    TagFilterLeaf::SetNamedFilterLookup([&](std::string_view) { return named.get(); });
    const std::unique_ptr<TagFilter> filter = TagFilterParser::Parse(
        "([3](faction=phalanx && tier=2) || [1](faction=pirate && !tier=4)) && @common && !#definition-7");
    // Seeded once, so the sequence of picks is repeatable while the generator advances from pass
    // to pass.
    SeededRandomizer randomizer(1234);
    for (auto _ : _state) benchmark::DoNotOptimize(filter->Pick(definitions, randomizer));
    // Clears the global lookup while the filter it refers to still exists.
    TagFilterLeaf::Reset();
}
BENCHMARK(BM_PickNestedFilter500);

}  // namespace
