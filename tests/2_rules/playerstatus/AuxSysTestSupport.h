/*
 * Gives the auxiliary system tests their shared helpers: a plain fight wrapper, a system that
 * records its hooks, and a fixture that serves the shipped content. The content is kept in a
 * static pointer after loading, while the game around it is built and dropped for each test.
 * Wrapper and recording system hold references, so the battleship and the journal must outlive
 * them.
 */
#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus::TestSupport {

// The fight-side wrapper of a battleship, as the fight flow will provide it.
class FakeBattleshipStateForFight : public IBattleshipStateForFight {
public:
    explicit FakeBattleshipStateForFight(PlayerStatus::BattleshipState& _battleshipState)
        : battleshipState(_battleshipState) {}

    PlayerStatus::BattleshipState& BattleshipState() const override { return battleshipState; }
    PlayerStatus::Team Team() const override { return battleshipState.Team(); }

private:
    PlayerStatus::BattleshipState& battleshipState;
};

// A system that writes every hook it receives into a shared journal ("Boomer#1 Activate").
class JournalSystem : public AuxiliarySystem {
public:
    JournalSystem(AuxiliarySystemType _type, PlayerStatus::BattleshipState& _battleshipState,
                  std::string _name, std::vector<std::string>& _journal)
        : AuxiliarySystem(_type, _battleshipState, false), name(std::move(_name)), journal(_journal) {}

    void Activate() override { Write("Activate"); }
    void Deactivate() override { Write("Deactivate"); }
    void Update(float) override {
        Write("Update");
        if (onUpdate) onUpdate();
    }
    // Addresses are compared, so an entry without (other) proves that the wrapper leads to this
    // system's own battleship.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _fight) override {
        Write(&_fight->BattleshipState() == &BattleshipState() ? "InitForFight" : "InitForFight(other)");
    }
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _fight) override {
        Write(&_fight->BattleshipState() == &BattleshipState() ? "CleanAfterFight"
                                                               : "CleanAfterFight(other)");
    }

    // Optional step that runs inside Update, after the entry is written; it lets a test change the
    // list while the list is being stepped.
    std::function<void()> onUpdate;

private:
    void Write(const std::string& _what) { journal.push_back(name + " " + _what); }

    std::string name;
    std::vector<std::string>& journal;
};

// The shipped content pack, loaded once for the whole test binary, served through GameConfig with
// its English texts.
class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Each suite built on this fixture comes through here, and returns once a load has
        // succeeded. A failed load leaves null, which SetUp turns into a test failure.
        if (Pack() != nullptr) return;
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        Velmora::TestSupport::LogCapture log;
        Pack() = ConfigurationLoader::Load("Configuration", &errors);
    }

    void SetUp() override {
        ASSERT_NE(Pack(), nullptr);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Tools::Internationalization::i18n::Reset();
        Tools::Culture::Reset();
        game = std::make_unique<Velmora::TestSupport::ConfiguredGame>(Pack());
    }

    void TearDown() override {
        game.reset();
        Tools::Internationalization::i18n::Reset();
        // The flag is global, so a test that left it on would affect the next one.
        GameConfig::SetIsUsingTestConfiguration(false);
    }

    // The function-local static is one object for the whole program, even though several test
    // files include this header. Returning a reference lets SetUpTestSuite assign it.
    static std::shared_ptr<Configuration>& Pack() {
        static std::shared_ptr<Configuration> pack;
        return pack;
    }

    std::unique_ptr<Velmora::TestSupport::ConfiguredGame> game;
};

}  // namespace Velmora::PlayerStatus::TestSupport
