/*
 * Checks how a state-machine graph is read from JSON, both from asset files under the test data
 * directory and from texts in the code. Faults fall into two groups. One in the structure yields
 * no graph and fills the error string with the file and the place of the fault. An action that
 * cannot be built, or a field that is not known, is only logged, and the rest of the graph still
 * loads. The fixture therefore collects the log messages, and tests compare either the error
 * string or those messages. The last test covers a machine that gets no graph at all.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineGraph.h"

#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

class StateMachineGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Action types are looked up in the registry while a graph is read, so a type left there
        // by another test would change which actions are accepted.
        FsmActionRegistry::Reset();
        logSub_ = PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) { messages_.push_back(m); });
    }
    void TearDown() override {
        // Undoes the SetRoot calls of the tests that load asset files.
        ContentPaths::Reset();
        FsmActionRegistry::Reset();
        PlatformLog::Reset();
    }

    // The text must be valid JSON, since a parse error counts as a test failure here; the faults
    // under test are those of the graph. error must not be null, because it is printed when
    // parsing fails. The name "broken.json" is only the label that messages begin with; no file is
    // read.
    static std::optional<StateMachineGraph> FromText(std::string_view text, std::string* error) {
        auto json = ParseJson(text, "broken.json", error);
        EXPECT_TRUE(json.has_value()) << *error;
        if (!json) return std::nullopt;
        return StateMachineGraph::FromJson(*json, "broken.json", error);
    }

    std::vector<LogMessage> messages_;
    Subscription logSub_;
    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;
};

TEST_F(StateMachineGraphTest, LoadsAGraphAssetInWrittenOrder) {
    // Resource paths such as "fsm/Hatch" are resolved against this directory and are written
    // without the .json ending, which Load adds.
    ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    std::string error;
    const auto graph = StateMachineGraph::Load("fsm/Hatch", &error);
    ASSERT_TRUE(graph.has_value()) << error;
    EXPECT_EQ(graph->Name(), "Hatch");
    // FINISHED comes first in the list, and graphs may use it without declaring it.
    EXPECT_EQ(graph->Events(), (std::vector<std::string>{"FINISHED", "open", "close", "jam"}));
    ASSERT_EQ(graph->States().size(), 3u);
    // StartState is an index into States(), as are the targets of transitions, so a name has to be
    // looked up through the list.
    EXPECT_EQ(graph->States()[graph->StartState()].name, "Closed");

    const FsmStateRecord& opening = graph->States()[1];
    EXPECT_EQ(opening.name, "Opening");
    ASSERT_EQ(opening.actions.size(), 2u);
    EXPECT_EQ(opening.actions[0].type, "Wait");
    EXPECT_EQ(opening.actions[1].type, "SendEvent");
    // The type is held apart from the other fields, so it does not appear in the dump. The fields
    // keep the order of the file; sorted by name, "delay" would come before "event".
    EXPECT_EQ(opening.actions[1].fields.dump(), R"({"event":"close","delay":2,"realTime":true})");
    ASSERT_EQ(opening.transitions.size(), 1u);
    EXPECT_EQ(opening.transitions[0].eventName, "close");
    // The target name was resolved to a position while loading: 0 is the first state of the file.
    EXPECT_EQ(opening.transitions[0].target, 0u);
    ASSERT_EQ(graph->GlobalTransitions().size(), 1u);
    EXPECT_EQ(graph->States()[graph->GlobalTransitions()[0].target].name, "Jammed");
    // Warnings are collected too, so the asset must load without even an unknown field.
    EXPECT_TRUE(messages_.empty());
}

TEST_F(StateMachineGraphTest, UnreadableAssetsFailWithTheFileAndTheFault) {
    ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    std::string error;
    EXPECT_FALSE(StateMachineGraph::Load("fsm/BrokenSyntax", &error).has_value());
    EXPECT_NE(error.find("BrokenSyntax.json:5:3: parse error"), std::string::npos) << error;
    EXPECT_FALSE(StateMachineGraph::Load("fsm/Missing", &error).has_value());
    EXPECT_NE(error.find("Missing.json: cannot read"), std::string::npos) << error;
    // A path that climbs out with ".." is refused as a path, with a different message from the one
    // for a file that cannot be read.
    EXPECT_FALSE(StateMachineGraph::Load("../fsm/Hatch", &error).has_value());
    EXPECT_NE(error.find("not a content resource path"), std::string::npos) << error;
}

TEST_F(StateMachineGraphTest, MalformedGraphsFailWithTheFileAndTheFault) {
    struct Case {
        const char* json;
        // The whole message, compared exactly, so a change of wording in the loader has to be made
        // here as well.
        const char* fault;
    };
    // Places are counted from 0, so the second of two states named "A" is states[1], and a state's
    // name is added once it is known. Some texts hold two faults: with an empty "name" the start
    // state "A" does not exist either. The name is what gets reported, so the states are read
    // before the start state is looked up.
    const Case cases[] = {
        {R"([])", "broken.json: a state-machine graph must be an object"},
        {R"({"startState": "A"})", "broken.json: a state-machine graph needs at least one state"},
        {R"({"startState": "A", "states": {}})", "broken.json: \"states\" must be a list"},
        {R"({"states": [{"name": "A"}]})", "broken.json: missing \"startState\""},
        {R"({"startState": "B", "states": [{"name": "A"}]})",
         "broken.json: start state \"B\" is not a state of the graph"},
        {R"({"startState": "A", "states": [{"name": "A"}, {"name": "A"}]})",
         "broken.json: states[1]: duplicate state name \"A\""},
        {R"({"startState": "A", "states": [{"name": ""}]})",
         "broken.json: states[0]: \"name\" must not be empty"},
        {R"({"startState": "A", "states": [{"name": 3}]})",
         "broken.json: states[0]: \"name\" must be a text"},
        {R"({"startState": "A", "events": ["go"], "states": [{"name": "A", "transitions": [{"event": "go", "to": "Nowhere"}]}]})",
         "broken.json: states[0] \"A\": transitions[0]: unknown target state \"Nowhere\""},
        {R"({"startState": "A", "states": [{"name": "A", "transitions": [{"event": "go", "to": "A"}]}]})",
         "broken.json: states[0] \"A\": transitions[0]: event \"go\" is not declared"},
        {R"({"startState": "A", "events": ["go"], "states": [{"name": "A", "transitions": [{"event": "go", "to": "A"}, {"event": "go", "to": "A"}]}]})",
         "broken.json: states[0] \"A\": transitions[1]: a second transition on \"go\""},
        {R"({"startState": "A", "states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "broken.json: states[0] \"A\": transitions[0]: missing \"event\""},
        {R"({"startState": "A", "events": ["go"], "states": [{"name": "A"}], "globalTransitions": [{"event": "go", "to": "B"}]})",
         "broken.json: globalTransitions[0]: unknown target state \"B\""},
        {R"({"startState": "A", "events": [""], "states": [{"name": "A"}]})",
         "broken.json: events[0]: an event must be a non-empty text"},
        {R"({"startState": "A", "states": [{"name": "A", "actions": [{"seconds": 1}]}]})",
         "broken.json: states[0] \"A\": actions[0]: missing \"type\""},
        {R"({"startState": "A", "states": [{"name": "A", "actions": {}}]})",
         "broken.json: states[0] \"A\": \"actions\" must be a list"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(FromText(c.json, &error).has_value()) << c.json;
        EXPECT_EQ(error, c.fault) << c.json;
    }
}

TEST_F(StateMachineGraphTest, ActionsTheGameCannotRunAreReportedAndLeftOut) {
    // Only the three errors are announced. The two warnings need no entry, because the capture
    // fails a test on error, assertion and exception lines only.
    logCapture_.Expect("unknown action type \"Teleport\"");
    logCapture_.Expect("\"Wait\": \"seconds\" must be a number of seconds");
    logCapture_.Expect("\"SendEvent\": needs a non-empty text");
    std::string error;
    const auto graph = FromText(R"({
      "startState": "A", "events": ["go"],
      "states": [ { "name": "A", "actions": [
        { "type": "Teleport" },
        { "type": "Wait", "seconds": -1 },
        { "type": "Wait", "seconds": 1, "secnds": 2 },
        { "type": "SendEvent" } ],
        "colour": "red" } ]
    })",
                                &error);
    ASSERT_TRUE(graph.has_value()) << error;
    ASSERT_EQ(graph->States()[0].actions.size(), 1u);  // only the Wait with a typo in a field remains
    // The kept action was written third but now has index 0, so positions among the loaded actions
    // differ from those in the file as soon as one is left out.
    EXPECT_EQ(graph->States()[0].actions[0].fields["seconds"], 1);

    std::vector<std::string> reports;
    for (const LogMessage& m : messages_)
        reports.push_back(std::string(PlatformLog::TypeName(m.type)) + " " + m.text);
    // The reports use the positions in the file, which is why the last one says actions[3]
    // although one action remains. The unknown field "colour" is reported before the actions, even
    // though it is written after them. A misspelt field costs a warning and not the action: the
    // wait with "secnds" runs with its valid "seconds".
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  "Warning broken.json: states[0] \"A\": unknown field \"colour\"",
                  "Error broken.json: states[0] \"A\": actions[0]: unknown action type \"Teleport\", action "
                  "left out",
                  "Error broken.json: states[0] \"A\": actions[1]: \"Wait\": \"seconds\" must be a number of "
                  "seconds, not negative, action left out",
                  "Warning broken.json: states[0] \"A\": actions[2]: unknown field \"secnds\" for \"Wait\"",
                  "Error broken.json: states[0] \"A\": actions[3]: \"SendEvent\": needs a non-empty text "
                  "\"event\", action left out",
              }));

    // The machine runs what is left.
    StateMachine machine(std::make_shared<const StateMachineGraph>(*graph));
    machine.Start();
    EXPECT_EQ(machine.ActiveStateName(), "A");
}

TEST_F(StateMachineGraphTest, AMachineWithoutAGraphReportsAndStaysIdle) {
    logCapture_.Expect("was given no graph");
    logCapture_.Expect("has no states to start in");
    StateMachine machine(nullptr, "orphan");
    machine.Start();
    // Sending an event to the idle machine and updating it are quiet: the total stays at two
    // messages after both calls.
    machine.SendEvent("go");
    machine.Update();
    EXPECT_FALSE(machine.IsActive());
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_EQ(messages_.size(), 2u);  // no graph; nothing to start
}

}  // namespace
}  // namespace Velmora::Engine
