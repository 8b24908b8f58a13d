/*
 * Checks how AnomalyIndicator turns an event's tags into a scan result made of a text key and a
 * sound. Each row gives the tags of one event and both expected answers. The loop builds a fresh
 * event from the row and asks for text and sound through separate static calls, so the two must
 * agree on which tag decides. A null event is tried last, for its text alone.
 */
#include "6_screens/exploration/view/AnomalyIndicator.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/tools/Tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Exploration {
namespace {

// The result of a scan comes from the event's first tag of the table, whatever the order the
// event lists its tags in.
TEST(AnomalyIndicatorTest, TheFirstTagOfTheTableDecidesTheResult) {
    struct Case {
        std::vector<std::string> tags;
        const char* text;
        Tools::Audio::WwiseEventLinkNames sound;
    };
    using S = Tools::Audio::WwiseEventLinkNames;
    // The two rows with two tags fix the precedence: story beats a negative outcome listed before
    // it, and a positive outcome beats a local ruler listed before it. The last two rows, an
    // unmatched tag and no tag, share the neutral fallback.
    const Case cases[] = {
        {{"special=story"}, "velx.event.scanning.anomaly.story", S::Anomaly_Signal_Result_Neutral},
        {{"outcome=negative", "special=story"},
         "velx.event.scanning.anomaly.story",
         S::Anomaly_Signal_Result_Neutral},
        {{"outcome=negative"}, "velx.event.scanning.anomaly.negative", S::Anomaly_Signal_Result_Negative},
        {{"local-ruler=police", "outcome=positive"},
         "velx.event.scanning.anomaly.positive",
         S::Anomaly_Signal_Result_Positive},
        {{"local-ruler=police"}, "velx.event.scanning.anomaly.localruler", S::Anomaly_Signal_Result_Negative},
        {{"forced-fight"}, "velx.event.scanning.anomaly.forcedfight", S::Anomaly_Signal_Result_Negative},
        {{"scene=cs002-jail"}, "velx.event.scanning.anomaly.normal", S::Anomaly_Signal_Result_Neutral},
        {{}, "velx.event.scanning.anomaly.normal", S::Anomaly_Signal_Result_Neutral},
    };
    for (const Case& c : cases) {
        std::vector<Tools::Tag> tags;
        for (const std::string& tag : c.tags) tags.emplace_back(tag);
        Events::EventDefinition event;
        event.Init("an-event", tags);
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(AnomalyIndicator::GetTextFromEvent(&event), c.text);
        EXPECT_EQ(AnomalyIndicator::GetSoundFromEvent(&event), c.sound);
    }
    EXPECT_STREQ(AnomalyIndicator::GetTextFromEvent(nullptr), "velx.event.scanning.anomaly.normal");
}

}  // namespace
}  // namespace Velmora::Exploration
