/*
 * Checks that feedback words are kept after their first translation and replaced when the language
 * changes. Both the words and the translations are static state, so the fixture clears them before
 * and after each test.
 */
#include "2_rules/fight/model/FeedbackTexts.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/i18n.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using Tools::Internationalization::i18n;

class FeedbackTextWords : public ::testing::Test {
protected:
    void SetUp() override {
        // The root comes first so that whatever is loaded after the resets is read from the real
        // content folder.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        i18n::Reset();
        FeedbackTexts::Reset();
    }
    void TearDown() override {
        FeedbackTexts::Reset();
        i18n::Reset();
        Engine::ContentPaths::Reset();
    }
};

// The words floated over hit units are translated once, and again when the language changes.
TEST_F(FeedbackTextWords, AreTranslatedOnceAndFollowTheLanguage) {
    Velmora::TestSupport::LogCapture log;
    i18n::SetLang("EN");
    const std::string& resisted = FeedbackTexts::Get("velx.fight.feedback.resist");
    EXPECT_EQ(resisted, "Resisted");
    // Comparing addresses, not text, shows that the second call returns the stored string. After a
    // language change the words are fetched again, since the old reference may no longer hold.
    EXPECT_EQ(&FeedbackTexts::Get("velx.fight.feedback.resist"), &resisted);
    EXPECT_EQ(FeedbackTexts::Get("velx.fight.feedback.resist"), i18n::t("velx.fight.feedback.resist"));
    EXPECT_EQ(FeedbackTexts::Get("velx.fight.feedback.absobed"), i18n::t("velx.fight.feedback.absobed"));
    i18n::SetLang("FR");
    EXPECT_EQ(FeedbackTexts::Get("velx.fight.feedback.resist"), "Résiste");
    i18n::SetLang("EN");
    EXPECT_EQ(FeedbackTexts::Get("velx.fight.feedback.resist"), "Resisted");
}

}  // namespace
}  // namespace Velmora::Fight
