/*
 * Exercises the path search on small hand-built graphs and checks the route, its cost and the
 * reported errors together. The fixture owns the graph, the output path and a list of captured
 * assert messages, and each test adds nodes, links them and then calls Pathfinder::FillWithPath.
 * The search sees the nodes only through IPathItem, so entry weights and neighbour order come
 * straight from the test data. Later tests also watch the shared list pool and run a 400-node
 * grid.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Pathfinder.h"
#include "1_foundation/tools/PoolList.h"

#include <cmath>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

// A star-map-like graph: named nodes with an entry cost and an ordered list of neighbours.
class Node : public IPathItem {
public:
    Node(std::string name_, float weight_) : name(std::move(name_)), weight(weight_) {}

    float Weight() const override { return weight; }
    // Appends without clearing, and keeps the order of links. That order matters to the tests: it
    // decides which of two equally cheap routes is recorded first.
    void FillWithNeighbours(std::vector<IPathItem*>& list) const override {
        list.insert(list.end(), links.begin(), links.end());
    }
    std::string ToString() const override { return name; }

    std::string name;
    float weight;
    // Non-owning pointers to nodes held by the Graph, so they are valid only while that Graph
    // lives.
    std::vector<IPathItem*> links;
};

class Graph {
public:
    // Returns a reference that stays valid as more nodes are added, because a deque never moves
    // existing elements when it grows at the end. Tests keep these references and links stores
    // their addresses; a std::vector would leave both dangling after a reallocation.
    Node& Add(const std::string& name, float weight) { return nodes.emplace_back(name, weight); }
    // Joins both nodes in each direction, so one call is enough per edge. Neighbour order is
    // therefore the order of the Link calls; tests that need one-way edges assign links directly
    // instead.
    static void Link(Node& a, Node& b) {
        a.links.push_back(&b);
        b.links.push_back(&a);
    }

private:
    std::deque<Node> nodes;
};

// Turns a path into names so that a failed comparison prints readable routes instead of addresses.
std::vector<std::string> Names(const std::vector<IPathItem*>& path) {
    std::vector<std::string> names;
    for (IPathItem* item : path) names.push_back(item->ToString());
    return names;
}

class PathfinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlatformLog::SetEcho(false);
        // Keeps only messages of type Assert, so that other log output cannot disturb the exact
        // comparisons on asserts.
        subscription = Engine::PlatformLog::OnMessage().Subscribe([this](const Engine::LogMessage& m) {
            if (m.type == Engine::LogType::Assert) asserts.push_back(m.text);
        });
    }
    void TearDown() override { Engine::PlatformLog::SetEcho(true); }

    Graph graph;
    std::vector<IPathItem*> path;
    std::vector<std::string> asserts;
    // Declared last, so it is destroyed first: the handler writes to asserts through this, and the
    // list has to outlive the subscription.
    Engine::Subscription subscription;
};

TEST_F(PathfinderTest, FindsTheCheapestRouteAndCountsTheStartButNotTheEnd) {
    // a - b - d is two steps but b is expensive; a - c - e - d is cheaper.
    Node& a = graph.Add("a", 1);
    Node& b = graph.Add("b", 10);
    Node& c = graph.Add("c", 2);
    Node& d = graph.Add("d", 100);
    Node& e = graph.Add("e", 3);
    Graph::Link(a, b);
    Graph::Link(b, d);
    Graph::Link(a, c);
    Graph::Link(c, e);
    Graph::Link(e, d);

    // The route through b costs 1 + 10 = 11, the one through c and e costs 1 + 2 + 3 = 6, so the
    // longer route wins. The weight 100 of d would be added to both and is left out.
    const float cost = Pathfinder::FillWithPath(path, &a, &d, 10);
    EXPECT_EQ(Names(path), (std::vector<std::string>{"a", "c", "e", "d"}));
    EXPECT_EQ(cost, 1.0f + 2.0f + 3.0f);  // a, c and e; not d

    // Backwards, a is first recorded through b and corrected when reached through c.
    path.push_back(&b);  // stale content is cleared
    // The start now contributes its 100: d, e and c give 105, against 110 for d and b. Since b was
    // linked to d before e, the dearer route to a is found first and has to be replaced.
    EXPECT_EQ(Pathfinder::FillWithPath(path, &d, &a, 10), 100.0f + 3.0f + 2.0f);
    EXPECT_EQ(Names(path), (std::vector<std::string>{"d", "e", "c", "a"}));

    // When start and end are the same item the path holds it once and the cost is 0, although c
    // weighs 2. This is a success, so nothing is reported.
    EXPECT_EQ(Pathfinder::FillWithPath(path, &c, &c, 10), 0.0f);
    EXPECT_EQ(Names(path), std::vector<std::string>{"c"});
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PathfinderTest, EqualCostsKeepTheRouteRecordedFirst) {
    Node& start = graph.Add("start", 0);
    Node& left = graph.Add("left", 1);
    Node& right = graph.Add("right", 1);
    Node& end = graph.Add("end", 1);
    // Assigns one-way links to fix the neighbour order. Both routes cost 0 + 1 = 1, so only that
    // order can separate them.
    start.links = {&left, &right};
    left.links = {&end};
    right.links = {&end};
    Pathfinder::FillWithPath(path, &start, &end, 5);
    EXPECT_EQ(Names(path), (std::vector<std::string>{"start", "left", "end"}));

    // Swapping the neighbours flips the winner, which shows that a later route of equal cost does
    // not replace the recorded one.
    start.links = {&right, &left};
    Pathfinder::FillWithPath(path, &start, &end, 5);
    EXPECT_EQ(Names(path), (std::vector<std::string>{"start", "right", "end"}));
}

TEST_F(PathfinderTest, MaxLengthLimitsHowFarItemsAreExpanded) {
    // A chain n0 - n1 - n2 - n3.
    Node* chain[4];
    for (int i = 0; i < 4; ++i) chain[i] = &graph.Add("n" + std::to_string(i), 1);
    for (int i = 0; i < 3; ++i) Graph::Link(*chain[i], *chain[i + 1]);

    // With 0 only the start is expanded: its neighbours are reached, nothing further.
    EXPECT_EQ(Pathfinder::FillWithPath(path, chain[0], chain[1], 0), 1.0f);
    EXPECT_EQ(path.size(), 2u);
    // With 1, n0 and n1 are expanded, so n2 is reached but its neighbours are not looked at. n3 is
    // never recorded, and the result is infinity with an empty path.
    EXPECT_EQ(Pathfinder::FillWithPath(path, chain[0], chain[3], 1), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(path.empty());
    // Items at maxLength are still expanded: maxLength + 1 steps away is reachable.
    EXPECT_EQ(Pathfinder::FillWithPath(path, chain[0], chain[3], 2), 3.0f);
    EXPECT_EQ(path.size(), 4u);
    // Exactly one message is expected for the three searches, since only the one limited to 1
    // failed.
    EXPECT_EQ(asserts,
              std::vector<std::string>{"PATHFINDER ERROR: PathItem \"n3\" not found in PathItem dictionary"});
}

TEST_F(PathfinderTest, UnreachableEndReportsAndGivesItsPooledListsBack) {
    Node& a = graph.Add("a", 1);
    Node& island = graph.Add("island", 1);
    // Searches once before the counts are read, so that lists created by a first search do not
    // show up as a difference later.
    Pathfinder::FillWithPath(path, &a, &a, 1);  // warm the pools
    const int available = PoolList<IPathItem*>::Instance()->AvailableCount();
    const int reserved = PoolList<IPathItem*>::Instance()->ReservedCount();
    const int created = PoolList<IPathItem*>::Instance()->TotalAllocatedCount();

    EXPECT_TRUE(std::isinf(Pathfinder::FillWithPath(path, &a, &island, 5)));
    EXPECT_TRUE(path.empty());
    // A null end is treated like an unreachable one: it gives infinity and is reported under the
    // name "null".
    EXPECT_EQ(Pathfinder::FillWithPath(path, &a, nullptr, 5), std::numeric_limits<float>::infinity());
    // With a null start the message names the end item, "a", because the end is what was not
    // found.
    EXPECT_EQ(Pathfinder::FillWithPath(path, nullptr, &a, 5), std::numeric_limits<float>::infinity());
    EXPECT_EQ(asserts, (std::vector<std::string>{
                           "PATHFINDER ERROR: PathItem \"island\" not found in PathItem dictionary",
                           "PATHFINDER ERROR: PathItem \"null\" not found in PathItem dictionary",
                           "PATHFINDER ERROR: PathItem \"a\" not found in PathItem dictionary",
                       }));
    // The three failed searches must leave all counts as they were: every list taken has been
    // returned, and no additional one was allocated.
    EXPECT_EQ(PoolList<IPathItem*>::Instance()->AvailableCount(), available);
    EXPECT_EQ(PoolList<IPathItem*>::Instance()->ReservedCount(), reserved);
    EXPECT_EQ(PoolList<IPathItem*>::Instance()->TotalAllocatedCount(), created);
}

TEST_F(PathfinderTest, LargeGraphsGrowTheRecordTable) {
    // A 20 × 20 grid of unit weights: the corner-to-corner cost is the 38 steps' entry weights.
    std::vector<Node*> cells;
    // Each name is the cell's index, y * 20 + x, so the check at the end can turn a path item back
    // into a grid position.
    for (int i = 0; i < 400; ++i) cells.push_back(&graph.Add(std::to_string(i), 1));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Linking only right and down covers every edge once, as Link adds the way back. The
            // bounds tests keep the last column from joining the next row, such as 19 to 20.
            if (x + 1 < 20) Graph::Link(*cells[y * 20 + x], *cells[y * 20 + x + 1]);
            if (y + 1 < 20) Graph::Link(*cells[y * 20 + x], *cells[(y + 1) * 20 + x]);
        }
    }
    // The shortest way is 19 steps right and 19 down, which visits 39 cells; leaving out the end
    // gives 38. The limit of 1000 is far beyond that and does not shape the result.
    EXPECT_EQ(Pathfinder::FillWithPath(path, cells.front(), cells.back(), 1000), 38.0f);
    EXPECT_EQ(path.size(), 39u);
    // Moving left (-1) or up (-20) would lengthen the route, so each step of a cheapest path has
    // to add 1 or 20.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int from = std::stoi(path[i - 1]->ToString());
        const int to = std::stoi(path[i]->ToString());
        EXPECT_TRUE(to - from == 1 || to - from == 20) << from << " to " << to;
    }
}

}  // namespace
}  // namespace Velmora::Tools
