/*
 * Checks the room rules, icons and texts that OfficerAbilityExtension gives for officer abilities.
 * Numbers come from a test configuration installed through ConfiguredGame, and wording comes from
 * the shipped language packs. Descriptions are compared as finished text, so a change in tuning
 * value, rounding, number format or pack wording shows up in the same place. Language and culture
 * are static state, which the fixture resets around each test because several tests switch them.
 */
#include "DefinitionsTestSupport.h"
#include "TuningTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/i18n.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::InfoPanels {
namespace {

using PlayerStatus::BattleshipRoom;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Tools::Internationalization::i18n;
using Velmora::TestSupport::LogCapture;

// Officer tuning with numbers that show each number form, over the shipped language packs.
constexpr std::string_view abilityTuningJson = R"({
    "officerConfiguration": {
        "criticalRepairIcon": "icons/critical-repair", "speedUpCriticalRepairIcon": "icons/fast-critical-repair",
        "noAbilityIcon": "icons/no-ability", "copycatIcon": "icons/copycat",
        "supportHullLifePerSeconds": 0.75, "boostSquadronDpsFactor": 1.25, "boostSquadronSpeedFactor": 1.125,
        "supportWeaponFiringSpeedFactor": 1.25, "specialistOfficerCriticalRepairTimeFactor": 0.5,
        "specialistOfficerWeaponHeatFactor": 1.5, "specialistOfficerGoldenBoyPriceFactor": 4,
        "focusLifeToSubstract": 2, "proximityDefenseDPS": 2.5, "specialistOfficerEffectLastingFactor": 1.5,
        "specialistOfficerBattleshipShielderDelay": 14.6, "squadronHealerDelay": 15.04,
        "squadronHealerRegenDuration": 9.96, "mintKillerFirerateBonus": 1.35, "recylerDelay": 12.5,
        "recylerLifePerTier": [20, 30], "recylerCountPerTier": [3, 4],
        "boostStealthSquadronGenericSpeedFactor": 1.1, "boostStealthSquadronSpeedFactor": 1.25,
        "weaponDestroyerDelay": 7.25, "weaponDestroyerDistanceFromEnemiWeaponSystem": 3,
        "sergentInstructorFrigateDamageFactor": 0.8, "sergentInstructorDroneSpeedFactor": 1.15,
        "sergentInstructorFighterFirerateFactor": 1.1, "sergentInstructorBonusDurationSeconds": 5.5,
        "invincibleLoneWolfDelay": 15, "invincibleLoneWolfDuration": 2.25, "hcoAbilitySpeedImproveFactor": 1.3
    },
    "fightConfiguration": {"regenHealthPerSeconds": 1.25}
})";

class OfficerAbilityExtensionTest : public ::testing::Test {
protected:
    // The content root is set before a language is chosen, so that packs are looked up in the
    // shipped content. English is the starting point, and tests that need another language select
    // it themselves.
    void SetUp() override {
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        i18n::Reset();
        Tools::Culture::Reset();
        i18n::SetLang("EN");
    }
    void TearDown() override {
        i18n::Reset();
        Tools::Culture::Reset();
    }

    // As a member, this is built before SetUp and destroyed after TearDown, so the tuning above is
    // in place for the whole test.
    TestSupport::ConfiguredGame game{TestSupport::SharedRecordFromJson<Configuration>(abilityTuningJson)};
};

TEST_F(OfficerAbilityExtensionTest, RoomsBoostedByAbility) {
    struct AbilityRoomCase {
        OfficerAbilityType type;
        BattleshipRoom room;
        bool boosted;
    };
    // goldenBoy belongs to no room, so it matches None and fails for Hull. repairHull is tried
    // with its own room and with a different one, so a rule that answered true for everything
    // would not pass.
    const AbilityRoomCase cases[] = {
        {OfficerAbilityType::copycat, BattleshipRoom::Hull, true},
        {OfficerAbilityType::speedUpCriticalRepair, BattleshipRoom::Weapons, true},
        {OfficerAbilityType::goldenBoy, BattleshipRoom::Hull, false},
        {OfficerAbilityType::goldenBoy, BattleshipRoom::None, true},
        {OfficerAbilityType::repairHull, BattleshipRoom::Hull, true},
        {OfficerAbilityType::repairHull, BattleshipRoom::Squadrons, false},
        {OfficerAbilityType::weaponLongLaster, BattleshipRoom::Weapons, true},
        {OfficerAbilityType::invincibleLoneWolf, BattleshipRoom::Squadrons, true},
    };
    for (const AbilityRoomCase& c : cases) {
        EXPECT_EQ(OfficerAbilityExtension::IsBoostingRoom(c.type, c.room), c.boosted)
            << OfficerAbilityExtension::GetName(c.type) << " " << static_cast<int>(c.room);
    }

    std::vector<OfficerAbilityType> brenvale;
    for (const OfficerAbilityType type : OfficerAbilityExtension::officerAbilities)
        if (OfficerAbilityExtension::IsFromBrenvaleAddon(type)) brenvale.push_back(type);
    // The expected order is that of the officerAbilities list, so reordering that list breaks this
    // check even when the same three abilities belong to the addon.
    EXPECT_THAT(brenvale,
                ElementsAre(OfficerAbilityType::sergentInstructor, OfficerAbilityType::invincibleLoneWolf,
                            OfficerAbilityType::hcoAbilitySpeedImprove));

    // speedUpCriticalRepair has a repair icon of its own, while repairHull gets the common one.
    EXPECT_EQ(OfficerAbilityExtension::GetCriticalRepairIcon(OfficerAbilityType::repairHull),
              "icons/critical-repair");
    EXPECT_EQ(OfficerAbilityExtension::GetCriticalRepairIcon(OfficerAbilityType::speedUpCriticalRepair),
              "icons/fast-critical-repair");
    EXPECT_EQ(OfficerAbilityExtension::GetIcon(OfficerAbilityType::copycat), "icons/copycat");
}

TEST_F(OfficerAbilityExtensionTest, DescriptionsFillTheirNumbersInEachForm) {
    // Most delays are shown with at most one decimal, with halves going to the even digit: 7.25
    // becomes 7.2 and 1.25 life becomes 1.2, while 15.04 and 9.96 become 15 and 10 without a
    // trailing zero. The shielder delay is shown in whole seconds, so 14.6 reads 15, and hull
    // repair keeps both decimals of 0.75. A factor is shown as its distance from 1: 0.8 reads as
    // 20% less and 1.15 as 15% faster. The recycler text uses the first entry of each tier list.
    const std::pair<OfficerAbilityType, std::string> cases[] = {
        {OfficerAbilityType::repairHull,
         "While serving in the hull room, repairs 0.75 hull points per second."},
        // 100 / 0.5: the repair takes twice the usual time.
        {OfficerAbilityType::speedUpCriticalRepair,
         "Rooms recover from critical hits in 200% of the usual time."},
        // a(1 / 1.25): the cooldown shrinks to 0.8.
        {OfficerAbilityType::speedUpWeaponCharge, "Battleship weapons reload faster: cooldowns -20%."},
        {OfficerAbilityType::boostSquadronFire, "Squadrons fire 25% faster."},
        // 112.5 rounds to the even 112.
        {OfficerAbilityType::boostSquadronSpeed, "Squadrons move 12% faster."},
        {OfficerAbilityType::battleshipShielder, "Raises the battleship's shield every 15 s."},
        {OfficerAbilityType::squadronHealer,
         "Every 15 s, repairs squadrons close to the battleship by 1.2 life per second for 10 s."},
        {OfficerAbilityType::squadronRecycler,
         "Every 12.5 s, turns a lost squadron into drones: 3 per mark, with 20 life per mark."},
        {OfficerAbilityType::weaponDestroyer,
         "Every 7.2 s, squadrons within 3 cells of an enemy weapon strike it."},
        {OfficerAbilityType::sergentInstructor,
         "Newly deployed squadrons are drilled for 5.5 s: frigates take 20% less damage, drones move 15% "
         "faster, fighters fire 10% faster."},
        {OfficerAbilityType::advancedDeployment, "Squadrons deploy further ahead."},
    };
    for (const auto& [type, expected] : cases) {
        LogCapture log;
        EXPECT_EQ(OfficerAbilityExtension::GetI18nDescription(type, ""), expected)
            << OfficerAbilityExtension::GetName(type);
    }
    // The second argument selects a variant of the text: an empty one gives the full description,
    // ".effect" the short form. The duration 2.25 again rounds to the even 2.2.
    EXPECT_EQ(OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType::invincibleLoneWolf, ".effect"),
              "Invincible for 2.2 s.");

    // French numbers take the French separator.
    i18n::SetLang("FR");
    // The language selects the wording and the culture the number format, so the two are switched
    // together before each comparison below.
    Tools::Culture::SetCurrent(Tools::SupportedLanguages::FR);
    EXPECT_THAT(OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType::repairHull),
                HasSubstr("répare 0,75 points de coque"));
    // Rounding does not depend on the language: 1.25 still becomes 1.2, now written with a comma.
    EXPECT_THAT(OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType::squadronHealer, ".effect"),
                HasSubstr("1,2 points de vie par seconde pendant 10 s"));
    // And so do German, Russian and Spanish ones.
    i18n::SetLang("DE");
    Tools::Culture::SetCurrent(Tools::SupportedLanguages::DE);
    EXPECT_THAT(OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType::repairHull),
                HasSubstr("0,75 Rumpfpunkte pro Sekunde"));
    i18n::SetLang("RU");
    Tools::Culture::SetCurrent(Tools::SupportedLanguages::RU);
    EXPECT_THAT(OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType::repairHull),
                HasSubstr("чинит 0,75 ед. корпуса в секунду"));
    i18n::SetLang("ES");
    Tools::Culture::SetCurrent(Tools::SupportedLanguages::ES);
    EXPECT_THAT(OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType::repairHull),
                HasSubstr("repara 0,75 puntos de casco por segundo"));
}

TEST_F(OfficerAbilityExtensionTest, EveryAbilityHasItsTextsInEveryLanguage) {
    for (const char* language : {"EN", "FR", "DE", "RU", "ZH", "ES"}) {
        i18n::SetLang(language);
        for (const OfficerAbilityType type : OfficerAbilityExtension::officerAbilities) {
            LogCapture log;
            // Covers the name, the full description and the short effect text, since a pack can
            // have one and lack another.
            for (const std::string& text : {OfficerAbilityExtension::GetI18nName(type),
                                            OfficerAbilityExtension::GetI18nDescription(type, ""),
                                            OfficerAbilityExtension::GetI18nDescription(type, ".effect")}) {
                EXPECT_FALSE(text.empty()) << language << " " << OfficerAbilityExtension::GetName(type);
                // "MT:" stands in front of a key that has no translation, and "{{" further down is
                // a placeholder left unfilled. Either one would otherwise reach the player as
                // text.
                EXPECT_THAT(text, Not(HasSubstr("MT:")))
                    << language << " " << OfficerAbilityExtension::GetName(type);
                EXPECT_THAT(text, Not(HasSubstr("{{"))) << language << " " << text;
            }
        }
    }
}

TEST_F(OfficerAbilityExtensionTest, UnknownAbilitiesReportAndFallBack) {
    // A number outside the known abilities, used to reach the fallback branch of each lookup.
    const auto unknown = static_cast<OfficerAbilityType>(42);
    LogCapture log;
    EXPECT_EQ(OfficerAbilityExtension::GetBoostedRoom(unknown), BattleshipRoom::None);
    EXPECT_EQ(OfficerAbilityExtension::GetIcon(unknown), "icons/no-ability");
    // The key is built from the number itself. As no pack holds it, the result is the marked key
    // rather than an empty text.
    EXPECT_EQ(OfficerAbilityExtension::GetI18nDescription(unknown, ""),
              "MT:velx.officer.ability.42.description");
    EXPECT_FALSE(OfficerAbilityExtension::IsFromBrenvaleAddon(unknown));
    // Four reports come from three calls, in call order: the room, the icon, and two for the
    // description, which reports the unknown ability and then the key it could not translate. The
    // addon check answers false without reporting anything.
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Boost Check for officer ability 42 not implemented",
                                               "Icon for officer ability 42 not implemented",
                                               "Description for officer ability 42 not implemented",
                                               HasSubstr("velx.officer.ability.42.description")));
    EXPECT_EQ(OfficerAbilityExtension::GetName(unknown), "");
}

}  // namespace
}  // namespace Velmora::InfoPanels
