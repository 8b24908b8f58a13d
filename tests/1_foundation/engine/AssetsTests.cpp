/*
 * Checks how assets are loaded, shared, delivered to asynchronous requests and released. The
 * loaded assets, the loaders, the frame clock and the content root are static state, so the
 * fixture resets them around each test. An asynchronous request for something not yet loaded waits
 * until a later frame is begun and ticked, while one for a loaded asset is answered inside the
 * call unless earlier requests are still waiting. Failures reach the caller as null pointers and
 * the log as messages.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Time.h"
#include "FilesTestSupport.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

using Testing::LogCapture;
using Testing::ScratchDir;

class AssetsTest : public ::testing::Test {
protected:
    // Assets and time are reset before as well as after a test, so that neither cached files nor
    // waiting requests from elsewhere can change the results. The root must be set before the
    // first load, since resource paths are resolved below it.
    void SetUp() override {
        Assets::Reset();
        Time::Reset();
        ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/assets");
    }
    void TearDown() override {
        Assets::Reset();
        Time::Reset();
        ContentPaths::Reset();
    }
    // The new frame has to begin before the tick. A tick within the frame of the request delivers
    // nothing, so without the first call the waiting requests would stay where they are.
    static void NextFrame() {
        Time::BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
        Assets::Tick();
    }
};

// What one asynchronous request received, in the order callbacks ran.
struct Completion {
    std::string tag;
    // Null when the load failed. Otherwise the pointer is compared with others to show that
    // several requests share one object.
    std::shared_ptr<const Json> asset;
};

TEST_F(AssetsTest, LoadsJsonAndTextOnceAndSharesThem) {
    const auto root = Assets::LoadJson("scenes/Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->at("name"), "Root");
    // Equal pointers prove that the second call returned the cached object; a file read again
    // would give equal content at another address.
    EXPECT_EQ(Assets::LoadJson("scenes/Root"), root);

    const auto text = Assets::LoadText("texts/Greeting", ".txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Fleet admiral on deck.\n");
    EXPECT_EQ(Assets::LoadText("texts/Greeting", ".txt"), text);
    // The same file as text is its own asset.
    EXPECT_NE(Assets::LoadText("scenes/Root"), nullptr);
}

TEST_F(AssetsTest, AMissingOrBrokenAssetGivesNothingAndALoggedError) {
    struct Case {
        const char* resourcePath;
        const char* logged;
    };
    const Case cases[] = {
        {"scenes/Missing", "Missing asset \"scenes/Missing\""},
        {"scenes/Broken", "scenes/Broken.json:3:16: parse error"},
        {"../secrets", "Invalid asset path \"../secrets\""},
        {"", "Invalid asset path \"\""},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row makes the count below exact: one failed load logs one
        // message. All four texts are allowed every time because any single row produces only one
        // of them.
        LogCapture log;
        log.Allow("Missing asset \"scenes/Missing\"");
        log.Allow("scenes/Broken.json:3:");
        log.Allow("Invalid asset path \"../secrets\"");
        log.Allow("Invalid asset path \"\"");
        EXPECT_EQ(Assets::LoadJson(c.resourcePath), nullptr) << c.resourcePath;
        ASSERT_EQ(log.messages.size(), 1u) << c.resourcePath;
        EXPECT_EQ(log.messages[0].type, LogType::Error);
        EXPECT_NE(log.messages[0].text.find(c.logged), std::string::npos) << log.messages[0].text;
    }
}

TEST_F(AssetsTest, AsyncRequestsCompleteOnALaterFrameInRequestOrder) {
    std::vector<Completion> done;
    auto request = [&](const char* tag) {
        return Assets::LoadAsync(AssetReference("scenes/Root"),
                                 [&done, tag](std::shared_ptr<const Json> asset) {
                                     done.push_back({tag, asset});
                                 });
    };
    Time::BeginFrame(0.016f, 0.016);
    const AssetHandle first = request("first");
    request("second");
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(first.IsDone());
    Assets::Tick();  // the frame of the request
    EXPECT_TRUE(done.empty());
    // This request comes after the tick but still in the same frame, so it joins the two that are
    // waiting and is delivered with them, in third place.
    request("third");

    NextFrame();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].tag, "first");
    EXPECT_EQ(done[1].tag, "second");
    EXPECT_EQ(done[2].tag, "third");
    ASSERT_NE(done[0].asset, nullptr);
    EXPECT_EQ(done[1].asset, done[0].asset);
    EXPECT_EQ(done[2].asset, done[0].asset);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result<Json>(), done[0].asset);
    EXPECT_EQ(first.Result<std::string>(), nullptr);  // not what was asked for

    // Loaded now: served within the call.
    request("fourth");
    // The callback has already run, without a new frame, because nothing was waiting and the asset
    // was loaded.
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[3].asset, done[0].asset);
}

TEST_F(AssetsTest, ARequestMadeInsideACompletionIsServedAtOnce) {
    std::vector<std::string> order;
    Assets::LoadAsync(AssetReference("scenes/Root"), [&](std::shared_ptr<const Json>) {
        order.push_back("outer");
        // By the time the outer callback runs, the asset is loaded. The inner callback therefore
        // runs inside this call, and "inner" lands before "outer end".
        Assets::LoadAsync(AssetReference("scenes/Root"), [&](std::shared_ptr<const Json> asset) {
            order.push_back(asset != nullptr ? "inner" : "inner without asset");
        });
        order.push_back("outer end");
    });
    NextFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer end"}));
}

TEST_F(AssetsTest, ASynchronousLoadDoesNotLetALaterRequestOvertakeAWaitingOne) {
    std::vector<std::string> order;
    Assets::LoadAsync(AssetReference("scenes/Root"),
                      [&](std::shared_ptr<const Json>) { order.push_back("first"); });
    // The direct load puts the asset in the cache while the first request is still waiting. Being
    // cached is then not enough for the second request to be answered at once, as it would
    // overtake the first; both come in order on the next frame.
    ASSERT_NE(Assets::LoadJson("scenes/Root"), nullptr);
    Assets::LoadAsync(AssetReference("scenes/Root"),
                      [&](std::shared_ptr<const Json>) { order.push_back("second"); });
    EXPECT_TRUE(order.empty());
    NextFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AssetsTest, AFailedLoadCallsEveryWaiterWithNothingAndALaterRequestRetries) {
    ScratchDir content;
    // The scratch folder starts out without the prefab, so the first round must fail. The file is
    // added to the same folder later.
    ContentPaths::SetRoot(content.Path());
    LogCapture log;
    log.Expect("Missing asset \"prefabs/Frigate\" (");
    log.Expect("Invalid asset path \"\"");
    std::vector<Completion> done;
    for (const char* tag : {"a", "b"}) {
        Assets::LoadAsync(AssetReference("prefabs/Frigate"), [&done, tag](std::shared_ptr<const Json> asset) {
            done.push_back({tag, asset});
        });
    }
    // A request may come without a callback; its handle still becomes done, with a null result
    // after the failure.
    const AssetHandle handle = Assets::LoadAsync(AssetReference("prefabs/Frigate"), nullptr);
    NextFrame();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].tag, "a");
    EXPECT_EQ(done[0].asset, nullptr);
    EXPECT_EQ(done[1].asset, nullptr);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Result<Json>(), nullptr);
    EXPECT_TRUE(log.Contains("Missing asset \"prefabs/Frigate\""));

    // The failure is not remembered: once the file is there, the next request loads it.
    ASSERT_TRUE(Files::CreateDirectories(content / "prefabs"));
    ASSERT_TRUE(Files::WriteAllText(content / "prefabs" / "Frigate.json", R"({"hull": 3})"));
    Assets::LoadAsync(AssetReference("prefabs/Frigate"), [&done](std::shared_ptr<const Json> asset) {
        done.push_back({"retry", asset});
    });
    // Nothing is cached after a failure, so the retry has to wait for the next frame like a first
    // request, and the count stays at 2 until then.
    EXPECT_EQ(done.size(), 2u);
    NextFrame();
    ASSERT_EQ(done.size(), 3u);
    ASSERT_NE(done[2].asset, nullptr);
    EXPECT_EQ(done[2].asset->at("hull"), 3);

    // An empty reference fails the same way.
    Assets::LoadAsync(AssetReference(), [&done](std::shared_ptr<const Json> asset) {
        done.push_back({"empty", asset});
    });
    NextFrame();
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[3].asset, nullptr);
    const auto invalid = std::count_if(log.messages.begin(), log.messages.end(), [](const LogMessage& m) {
        return m.text.find("Invalid asset path") != std::string::npos;
    });
    EXPECT_EQ(invalid, 1);
}

// Both requests name the same asset but each handle stands for its own callback. Releasing one
// before delivery removes only that callback. Releasing one after delivery gives up its result, so
// it returns null from then on.
TEST_F(AssetsTest, ReleasingAHandleWithdrawsItsRequestOnly) {
    std::vector<std::string> order;
    AssetHandle withdrawn = Assets::LoadAsync(
        AssetReference("scenes/Root"), [&](std::shared_ptr<const Json>) { order.push_back("withdrawn"); });
    AssetHandle kept = Assets::LoadAsync(AssetReference("scenes/Root"),
                                         [&](std::shared_ptr<const Json>) { order.push_back("kept"); });
    withdrawn.Release();
    EXPECT_FALSE(withdrawn.IsValid());
    withdrawn.Release();  // twice is harmless
    NextFrame();
    EXPECT_EQ(order, std::vector<std::string>{"kept"});
    EXPECT_TRUE(kept.IsDone());
    kept.Release();
    EXPECT_FALSE(kept.IsValid());
    EXPECT_EQ(kept.Result<Json>(), nullptr);
    EXPECT_FALSE(AssetHandle().IsValid());
}

TEST_F(AssetsTest, ReleaseUnusedDropsOnlyAssetsNobodyHolds) {
    // The returned shared pointer is gone at the end of this statement, which leaves the cache as
    // the only owner. The weak pointer observes the asset without keeping it alive.
    std::weak_ptr<const Json> dropped = Assets::LoadJson("scenes/Root");
    auto heldText = Assets::LoadText("texts/Greeting", ".txt");
    std::weak_ptr<const std::string> weakText = heldText;
    AssetHandle handle = Assets::LoadAsync(AssetReference("scenes/Root"), nullptr);
    EXPECT_TRUE(handle.IsDone());  // was cached

    Assets::ReleaseUnused();
    EXPECT_FALSE(dropped.expired()) << "the handle holds it";
    EXPECT_EQ(Assets::LoadText("texts/Greeting", ".txt"), heldText);

    handle.Release();
    // With the handle released and this pointer cleared, the cache is the last owner of both
    // assets, so the next call may free them.
    heldText.reset();
    Assets::ReleaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(weakText.expired());
    EXPECT_NE(Assets::LoadJson("scenes/Root"), nullptr);  // and loads again on demand
}

struct Greeting {
    std::string line;
};

TEST_F(AssetsTest, OtherKindsPlugInWithALoader) {
    int loads = 0;
    // The loader keeps a reference to the local counter, so it must be gone before this test
    // returns. The resets further down remove it.
    Assets::RegisterLoader<Greeting>(
        ".txt", [&loads](const std::filesystem::path& file) -> std::shared_ptr<const Greeting> {
            ++loads;
            auto text = Files::ReadAllText(file);
            if (!text) return nullptr;
            // Keeps the text up to the first line break. Without one, the search gives npos and
            // the whole text is kept.
            return std::make_shared<const Greeting>(Greeting{text->substr(0, text->find('\n'))});
        });
    const auto greeting = Assets::Load<Greeting>("texts/Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->line, "Fleet admiral on deck.");

    std::shared_ptr<const Greeting> async;
    Assets::LoadAsync<Greeting>(AssetReference("texts/Greeting"),
                                [&](std::shared_ptr<const Greeting> g) { async = g; });
    EXPECT_EQ(async, greeting);
    // The synchronous and the asynchronous request together ran the loader once; the second was
    // answered from the cache.
    EXPECT_EQ(loads, 1);

    // A loader that throws is a failed load, not a crash.
    Assets::Reset();
    // The reset above also dropped the greeting loaded earlier. Otherwise the load would return
    // that object and never reach the throwing loader.
    Assets::RegisterLoader<Greeting>(".txt",
                                     [](const std::filesystem::path&) -> std::shared_ptr<const Greeting> {
                                         throw std::runtime_error("bad sprite sheet");
                                     });
    LogCapture log;
    log.Expect("Loading");
    log.Expect("No asset loader for Velmora::Engine::(anonymous");
    EXPECT_EQ(Assets::Load<Greeting>("texts/Greeting"), nullptr);
    EXPECT_TRUE(log.Contains("bad sprite sheet"));

    // A reset removes registered loaders along with the assets, so the same load now fails for
    // lack of a loader.
    Assets::Reset();
    EXPECT_EQ(Assets::Load<Greeting>("texts/Greeting"), nullptr);
    EXPECT_TRUE(log.Contains("No asset loader"));
}

}  // namespace
}  // namespace Velmora::Engine
