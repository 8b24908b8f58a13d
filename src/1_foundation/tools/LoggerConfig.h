#pragma once

#include "1_foundation/engine/DateTime.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {

// Which tagged messages the logger shows: a list of tag expressions in priority order, each
// matching when all of its tags are on the message. Loaded from "LoggerConfig_<name>"; it also
// keeps, while the game runs, every further tag it has seen and when it saw it last.
class LoggerConfig {
public:
    // Tags that must all be present.
    struct AndExpression {
        std::vector<std::string> tags;

        AndExpression() = default;
        template <class... T>
        explicit AndExpression(T... _tags) : tags{std::string(_tags)...} {}

        template <class V>
        void Visit(V& _v) {
            _v("tags", tags);
        }
    };

    // A tag and the local time it was last seen.
    struct TagOccurence {
        std::string tag;
        Engine::DateTime lastOccured;

        explicit TagOccurence(std::string _tag);
        void Occured();
    };

    LoggerConfig() = default;
    explicit LoggerConfig(std::vector<AndExpression> _allowedTags) : allowedTags(std::move(_allowedTags)) {}

    const std::vector<AndExpression>& AllowedTags() const { return allowedTags; }
    const std::map<std::string, TagOccurence>& EncounteredTags() const { return encounteredTags; }

    void EncounterTags(std::span<const std::string> _tags);
    // Stamps the tag's occurrence now, adding it when it is new.
    void EncounterTag(std::string_view _tag);

    template <class V>
    void Visit(V& _v) {
        _v("allowedTags", allowedTags);
    }

private:
    std::vector<AndExpression> allowedTags;
    std::map<std::string, TagOccurence> encounteredTags;
};

}  // namespace Velmora::Tools
