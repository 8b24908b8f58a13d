/*
 * Stores the achievement definitions together with one record of special ids and a win count,
 * filled from the database's own fields. SpecialIds::Visit lists the field names:
 * ReadDatabaseField runs it to learn whether a key is known, then hands the record to
 * JsonRecord::FromJson to store the value. The string getters return references into that record
 * and Special() opens it for writing, so a change made there shows through them at once.
 */
#pragma once

#include "1_foundation/definitions/AchievementDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

#include <string>
#include <vector>

namespace Velmora::Achievements {

// The achievements, and which of them the game grants for its special feats (a hard run, the
// first death, the expedition feats, the two faction battleships).
class AchievementDatabase : public GenericDatabase<AchievementDefinition> {
public:
    std::string_view ClassName() const override { return "AchievementDatabase"; }

    const std::string& HardRunAchievement() const { return fields.hardRunAchievementId; }
    const std::string& FirstDeathAchievementId() const { return fields.firstDeathAchievementId; }
    const std::string& WinExpeditionNoMonsterNoloss() const { return fields.winExpeditionNoMonsterNoloss; }
    const std::string& WinExpeditionMonsterNoloss() const { return fields.winExpeditionMonsterNoloss; }
    const std::string& WinExpeditionAllCommandoLoss() const { return fields.winExpeditionAllCommandoLoss; }
    const std::string& SandWorm() const { return fields.sandWorm; }
    const std::string& Robot() const { return fields.robot; }
    const std::string& ZavozadBattleship() const { return fields.zavozadBattleship; }
    int ZavozadWinInARunForUnlock() const { return fields.zavozadWinInARunForUnlock; }
    const std::string& PhalanxBattleship() const { return fields.phalanxBattleship; }

    // Returns false for a key the record does not have, and true for a known one whatever FromJson
    // reports in `_errors`.
    bool ReadDatabaseField(const std::string& _key, const Engine::Json& _value,
                           std::vector<std::string>& _errors) override {
        bool known = false;
        // Only names are compared here; the generic second parameter lets one lambda accept both
        // the string fields and the int.
        auto probe = [&](std::string_view _name, auto&) {
            if (_name == _key) known = true;
        };
        fields.Visit(probe);
        if (!known) return false;
        // The value is wrapped in an object with one key, such as {"sandWorm": value}, so the
        // record reader can take it. Fields come one per call, so this depends on FromJson leaving
        // alone those the object does not name.
        Engine::Json single = Engine::Json::object();
        single[_key] = _value;
        Engine::JsonRecord::FromJson(single, fields, &_errors);
        return true;
    }

    // The special ids as one record (tests and tools set them through it).
    struct SpecialIds {
        std::string hardRunAchievementId;
        std::string firstDeathAchievementId;
        std::string winExpeditionNoMonsterNoloss;
        std::string winExpeditionMonsterNoloss;
        std::string winExpeditionAllCommandoLoss;
        std::string sandWorm;
        std::string robot;
        std::string zavozadBattleship;
        // The count in use until the data or Special() sets another.
        int zavozadWinInARunForUnlock = 3;
        std::string phalanxBattleship;

        template <class V>
        void Visit(V& _v) {
            // These names are the keys ReadDatabaseField recognises; a field left out here would
            // be refused as unknown.
            _v("hardRunAchievementId", hardRunAchievementId);
            _v("firstDeathAchievementId", firstDeathAchievementId);
            _v("winExpeditionNoMonsterNoloss", winExpeditionNoMonsterNoloss);
            _v("winExpeditionMonsterNoloss", winExpeditionMonsterNoloss);
            _v("winExpeditionAllCommandoLoss", winExpeditionAllCommandoLoss);
            _v("sandWorm", sandWorm);
            _v("robot", robot);
            _v("zavozadBattleship", zavozadBattleship);
            _v("zavozadWinInARunForUnlock", zavozadWinInARunForUnlock);
            _v("phalanxBattleship", phalanxBattleship);
        }
    };
    SpecialIds& Special() { return fields; }

private:
    SpecialIds fields;
};

}  // namespace Velmora::Achievements
