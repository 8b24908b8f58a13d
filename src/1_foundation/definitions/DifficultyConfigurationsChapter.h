#pragma once

#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GenericDefinition.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The difficulty record of each chapter 1 to 6 for one difficulty setting. Content names the
// records by id; the configuration links them once loaded.
class DifficultyConfigurationsChapter : public GenericDefinition {
public:
    static constexpr int chapterCount = 6;

    std::string_view ClassName() const override { return "DifficultyConfigurationsChapter"; }
    bool ShouldTestDatabasePresence() const override { return false; }

    // The record of `_chapter`; any number outside 1..6 reports and gives chapter 6's. Null until
    // the records are linked.
    const DifficultyConfiguration* GetDifficultyForChapter(int _chapter) const;

    // The id content gives for chapter `_chapter` (1..6); empty outside.
    const std::string& GetDifficultyIdForChapter(int _chapter) const;
    // Links every chapter to the record `_find` gives for its id; returns the ids it could not find.
    std::vector<std::string> LinkDifficulties(
        const std::function<const DifficultyConfiguration*(std::string_view)>& _find);

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("chapter1Difficulty", difficultyIds[0]);
        _v("chapter2Difficulty", difficultyIds[1]);
        _v("chapter3Difficulty", difficultyIds[2]);
        _v("chapter4Difficulty", difficultyIds[3]);
        _v("chapter5Difficulty", difficultyIds[4]);
        _v("chapter6Difficulty", difficultyIds[5]);
    }

private:
    std::array<std::string, chapterCount> difficultyIds;
    std::array<const DifficultyConfiguration*, chapterCount> difficulties{};
};

}  // namespace Velmora
