// Saved runs keep only a procedural squadron's template id and seed, so the abilities rolled from
// every shipped template for seeds 1 to 100 are fixed here. A change to the draw order fails this
// test; set VELMORA_UPDATE_GOLDEN=1 to rewrite the file on purpose.

#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora::Fight {
namespace {

const std::filesystem::path kGoldenFile =
    std::filesystem::path(VELMORA_TEST_DATA_DIR) / "golden" / "procedural-squadrons.txt";

int AbilityOf(const std::shared_ptr<SquadronDefinition>& _clone) {
    return _clone->Abilities().empty() ? -1 : static_cast<int>(_clone->Abilities().front());
}

// One line per template and seed: the ability of the current roll, of the current roll with a
// vanguard already aboard, and of the roll of saves older than 3.0.0.
std::string RollEveryTemplate(const SquadronDatabase& _squadrons) {
    std::ostringstream out;
    out << "# template seed current vanguardAboard preV300\n";
    for (const auto& squadron : _squadrons.Entries()) {
        if (squadron == nullptr || !squadron->IsProcedural()) continue;
        for (int seed = 1; seed <= 100; ++seed) {
            out << squadron->Id() << ' ' << seed << ' '
                << AbilityOf(squadron->CreateRandomSquadronDefinition(seed, false)) << ' '
                << AbilityOf(squadron->CreateRandomSquadronDefinition(seed, true)) << ' '
                << AbilityOf(squadron->CreateRandomSquadronDefinition_PreV300(seed)) << '\n';
        }
    }
    return out.str();
}

TEST(ProceduralSquadronGolden, RollsOfEveryShippedTemplateStayTheSame) {
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    std::vector<std::string> errors;
    std::shared_ptr<Configuration> configuration;
    {
        TestSupport::LogCapture log;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
    }
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
    ASSERT_NE(configuration, nullptr);
    const SquadronDatabase* squadrons = configuration->GameDefinitions().Squadrons();
    ASSERT_NE(squadrons, nullptr);

    const std::string rolled = RollEveryTemplate(*squadrons);
    EXPECT_GT(std::count(rolled.begin(), rolled.end(), '\n'), 100);
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(kGoldenFile, std::ios::binary) << rolled;
        GTEST_SKIP() << "rewrote " << kGoldenFile;
    }
    std::ifstream file(kGoldenFile, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << kGoldenFile;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(rolled, golden.str());
}

}  // namespace
}  // namespace Velmora::Fight
