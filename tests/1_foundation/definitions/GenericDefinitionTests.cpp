/*
 * Makes definitions with a few tags and checks the questions asked of those tags: presence, value,
 * first match, equality with another definition, text form and the tier icon chosen from them. Tag
 * comparison ignores case throughout. The icon test also needs a configured game with a prefab
 * database, since the tags yield only a name to be looked up there. The last test sorts filter
 * texts by their leading character and needs no definition.
 */
#include "1_foundation/definitions/GenericDefinition.h"

#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/TagFilterDefinition.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Fight::SquadronDefinition;
using TestSupport::MakeDefinition;

TEST(GenericDefinition, TagQueriesMatchIdsAndGivenValuesIgnoringCase) {
    const auto definition = MakeDefinition<SquadronDefinition>("s", {"Tier=3", "FACTION=Empire", "special"});
    struct Case {
        const char* searched;
        bool has;
    };
    // A searched tag without a value asks only for presence, so tier finds Tier=3. With a value,
    // both parts must agree: tier=4 fails on the value, and special=story fails because the stored
    // tag has none.
    for (const Case& c : {Case{"tier", true}, Case{"tier=3", true}, Case{"tier=4", false},
                          Case{"faction=empire", true}, Case{"faction=church", false},
                          Case{"special=story", false}, Case{"Special", true}, Case{"other", false}}) {
        EXPECT_EQ(definition->HasTag(Tools::Tag(c.searched)), c.has) << c.searched;
    }
    // An empty string means the tag is there without a value, while nullopt means there is no such
    // tag; callers must not merge the two.
    EXPECT_EQ(definition->GetTagValue(Tools::Tag("tier")), "3");
    EXPECT_EQ(definition->GetTagValue(Tools::Tag("special")), "");
    EXPECT_EQ(definition->GetTagValue(Tools::Tag("other")), std::nullopt);
    EXPECT_EQ(definition->CountTag(Tools::Tag("tier")), 1);

    // A failed search gives a blank tag here, so code that has to notice absence needs
    // TryGetFirstTag.
    const Tools::Tag none = definition->GetFirstTag(Tools::Tag("other"));
    EXPECT_EQ(none.Id(), "");
    EXPECT_EQ(none.SpecifiedValue(), "");
    EXPECT_FALSE(definition->TryGetFirstTag(Tools::Tag("other")).has_value());

    const auto multi = MakeDefinition<SquadronDefinition>("m", {"slot=1", "other", "slot=2"});
    // The stale entry shows that filling replaces the old content. The matches keep the order of
    // the definition's tags.
    std::vector<Tools::Tag> found = {Tools::Tag("stale")};
    multi->FillWithTagsMatching(found, Tools::Tag("slot"));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].Value(), "slot=2");
    EXPECT_EQ(multi->GetFirstTag(Tools::Tag("slot")).Value(), "slot=1");
}

TEST(GenericDefinition, MatchingTagsGoBothWays) {
    const auto a = MakeDefinition<SquadronDefinition>("a", {"tier=2", "faction=pirate"});
    const auto same = MakeDefinition<SquadronDefinition>("b", {"faction=PIRATE", "tier=2"});
    const auto more = MakeDefinition<SquadronDefinition>("c", {"tier=2", "faction=pirate", "boss"});
    // Matching means the same set of tags, whatever their order or case. Holding a subset isn't
    // enough: the extra boss tag breaks the match from both sides.
    EXPECT_TRUE(a->HasMatchingTagWith(*same));
    EXPECT_FALSE(a->HasMatchingTagWith(*more));
    EXPECT_FALSE(more->HasMatchingTagWith(*a));
}

TEST(GenericDefinition, TextFormNamesIdTagsAndClass) {
    EXPECT_EQ(MakeDefinition<SquadronDefinition>("")->ToString(),
              "Id:noId  [] (of type SquadronDefinition, at )");
    EXPECT_EQ(MakeDefinition<SquadronDefinition>("x", {"a", "b=c"})->ToString(),
              "Id:x  [a, b=c] (of type SquadronDefinition, at )");
}

TEST(GenericDefinition, TierIconTemplateFollowsTierAndImprovement) {
    TestSupport::ConfiguredGame game;
    // Icons exist for tier 2 only, so the tier=3 case below ends in null for want of a prefab.
    game.Defs().SetDatabase(DatabaseType::Prefabs,
                            TestSupport::MakeDatabase<PrefabDatabase>(
                                {MakeDefinition<PrefabDefinition>("tier-icon-2"),
                                 MakeDefinition<PrefabDefinition>("tier-icon-2-improved")}));
    struct Case {
        std::initializer_list<std::string_view> tags;
        const char* prefab;
    };
    // The tier value builds the name, and either unlockable or improved adds the suffix: tier=2
    // with unlockable gives tier-icon-2-improved. Tier 0, a tier tag without a value and no tags
    // at all give no icon.
    for (const Case& c :
         {Case{{"tier=2"}, "tier-icon-2"}, Case{{"tier=2", "unlockable"}, "tier-icon-2-improved"},
          Case{{"improved", "tier=2"}, "tier-icon-2-improved"}, Case{{"tier=0"}, nullptr},
          Case{{"tier"}, nullptr}, Case{{}, nullptr}, Case{{"tier=3"}, nullptr}}) {
        const auto definition = MakeDefinition<SquadronDefinition>("s", c.tags);
        const PrefabDefinition* prefab = definition->GetTierIconPrefab();
        if (c.prefab == nullptr) {
            EXPECT_EQ(prefab, nullptr) << definition->ToString();
        } else {
            ASSERT_NE(prefab, nullptr) << definition->ToString();
            EXPECT_EQ(prefab->Id(), c.prefab);
        }
    }
}

TEST(TagFilterDefinition, RecognisesIdFormsOfFilterTexts) {
    struct Case {
        const char* text;
        bool target;
        bool filterId;
    };
    // The prefix decides the form, but a space anywhere in these samples cancels it, so "#a b" is
    // read as a plain filter. A lone # still counts as a target, and the empty text as a filter.
    for (const Case& c : {Case{"#abc", true, false}, Case{"#a b", false, false}, Case{"@named", false, true},
                          Case{"@na med", false, false}, Case{"", false, false}, Case{"tier=2", false, false},
                          Case{"#", true, false}}) {
        EXPECT_EQ(TagFilterDefinition::IsTargetDefinitionId(c.text), c.target) << c.text;
        EXPECT_EQ(TagFilterDefinition::IsTagFilterDefinitionId(c.text), c.filterId) << c.text;
        // The three answers exclude one another: a text is a plain filter exactly when it has
        // neither id form.
        EXPECT_EQ(TagFilterDefinition::IsStrTagFilter(c.text), !c.target && !c.filterId) << c.text;
    }
}

}  // namespace
}  // namespace Velmora
