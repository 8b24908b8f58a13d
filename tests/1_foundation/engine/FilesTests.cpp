/*
 * Checks the file helpers and the lookup of the data folders against the real file system and the
 * process environment. Each file test works in its own scratch folder, and the environment test
 * puts the variables back through a scoped helper. A failing call describes its fault in an
 * optional error string, or in the log when none is passed, so a test either reads the string or
 * announces the expected log line first. The write fault and the directory override are static
 * state, which the tests that set them clear again for the tests that follow.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Files.h"
#include "FilesTestSupport.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace Velmora::Engine {
namespace {

using Testing::LogCapture;
using Testing::ScratchDir;

TEST(Files, WritesAndReadsTextAndBytes) {
    ScratchDir dir;
    // Holds a line break and a two-byte UTF-8 character, which must come back byte for byte.
    const std::string text = "{\"a\": 1}\n\xC3\xA9";
    ASSERT_TRUE(Files::WriteAllText(dir / "doc.json", text));
    EXPECT_EQ(Files::ReadAllText(dir / "doc.json"), text);

    // The zeros would cut the data short if it were handled as a C string, and 10 and 13 would
    // suffer from any line-end translation.
    const std::vector<std::uint8_t> bytes = {0, 255, 10, 0, 13};
    ASSERT_TRUE(Files::WriteAllBytes(dir / "blob", bytes));
    EXPECT_EQ(Files::ReadAllBytes(dir / "blob"), bytes);

    // A shorter write truncates what was there.
    ASSERT_TRUE(Files::WriteAllText(dir / "doc.json", "x"));
    EXPECT_EQ(Files::ReadAllText(dir / "doc.json"), "x");
}

TEST(Files, FailuresReturnNothingAndNameThePath) {
    ScratchDir dir;
    std::string error;
    EXPECT_FALSE(Files::ReadAllText(dir / "missing.json", &error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    EXPECT_FALSE(Files::ReadAllText(dir.Path(), &error).has_value());  // a folder
    // Writing does not create the parent folder; the caller has to do that first.
    EXPECT_FALSE(Files::WriteAllText(dir / "no-such-folder" / "doc", "x", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    EXPECT_FALSE(Files::Copy(dir / "missing", dir / "copy", &error));
    EXPECT_FALSE(Files::Rename(dir / "missing", dir / "moved", &error));

    ASSERT_TRUE(Files::WriteAllText(dir / "file", "x"));
    // A regular file already has this name, so no folder can be made there.
    EXPECT_FALSE(Files::CreateDirectories(dir / "file", &error));

    // Without an error out-parameter the failure goes to the log.
    LogCapture log;
    // The expected text is registered before the failing read, since the capture checks what is
    // logged while it is alive.
    log.Expect("Cannot open");
    EXPECT_FALSE(Files::ReadAllBytes(dir / "gone.bin").has_value());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].type, LogType::Error);
    EXPECT_NE(log.messages[0].text.find("gone.bin"), std::string::npos);
}

TEST(Files, CopyRenameAndDeleteReplaceOrRemove) {
    ScratchDir dir;
    std::string error;
    ASSERT_TRUE(Files::WriteAllText(dir / "a", "new"));
    // The old content is longer than the new, so a copy that failed to truncate would leave a
    // visible tail.
    ASSERT_TRUE(Files::WriteAllText(dir / "b", "old, longer"));

    ASSERT_TRUE(Files::Copy(dir / "a", dir / "b"));
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "new");
    EXPECT_EQ(Files::ReadAllText(dir / "a"), "new");
    ASSERT_TRUE(Files::WriteAllText(dir / "b", "old, longer"));
    ASSERT_TRUE(Files::CopyAtomic(dir / "a", dir / "b"));
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "new");
    EXPECT_FALSE(Files::Exists(dir / "b.tmp"));
    // With no source to copy, the atomic copy fails and must leave the target's content as it was.
    EXPECT_FALSE(Files::CopyAtomic(dir / "missing", dir / "b", &error));
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "new");

    ASSERT_TRUE(Files::WriteAllText(dir / "c", "third"));
    // The target already exists, so this covers a rename that replaces a file: `a` takes the
    // content and `c` is gone.
    ASSERT_TRUE(Files::Rename(dir / "c", dir / "a"));
    EXPECT_FALSE(Files::Exists(dir / "c"));
    EXPECT_EQ(Files::ReadAllText(dir / "a"), "third");

    // A kept copy by link: it holds the old content after the original is replaced by a rename.
    ASSERT_TRUE(Files::WriteAllText(dir / "kept", "older"));
    // `kept` exists with other content, so the call has to replace it, and the next checks confirm
    // that no temporary file stays behind.
    ASSERT_TRUE(Files::LinkOrCopy(dir / "a", dir / "kept"));
    EXPECT_EQ(Files::ReadAllText(dir / "kept"), "third");
    EXPECT_FALSE(Files::Exists(dir / "kept.tmp"));
    ASSERT_TRUE(Files::WriteAllText(dir / "c", "fourth"));
    // The rename gives the name `a` to another file and leaves the old one to `kept`, so they read
    // "fourth" and "third". Writing into `a` in place would change both names if they were linked.
    ASSERT_TRUE(Files::Rename(dir / "c", dir / "a", &error, false));
    EXPECT_TRUE(Files::SyncFolder(dir.Path()));
    EXPECT_EQ(Files::ReadAllText(dir / "a"), "fourth");
    EXPECT_EQ(Files::ReadAllText(dir / "kept"), "third");
    EXPECT_FALSE(Files::LinkOrCopy(dir / "missing", dir / "kept", &error));
    EXPECT_EQ(Files::ReadAllText(dir / "kept"), "third");

    ASSERT_TRUE(Files::Delete(dir / "a"));
    EXPECT_FALSE(Files::Exists(dir / "a"));
    EXPECT_TRUE(Files::Delete(dir / "a"));  // already gone

    ASSERT_TRUE(Files::CreateDirectories(dir / "saves" / "save0" / "backup_1"));
    ASSERT_TRUE(Files::WriteAllText(dir / "saves" / "save0" / "backup_1" / "saved_data", "x"));
    // Plain Delete refuses a folder that has contents and removes nothing below it;
    // DeleteRecursive takes the whole tree and also succeeds when the folder is already gone.
    EXPECT_FALSE(Files::Delete(dir / "saves", &error));  // not empty
    EXPECT_TRUE(Files::Exists(dir / "saves" / "save0" / "backup_1" / "saved_data"));
    ASSERT_TRUE(Files::DeleteRecursive(dir / "saves"));
    EXPECT_FALSE(Files::Exists(dir / "saves"));
    EXPECT_TRUE(Files::DeleteRecursive(dir / "saves"));
}

TEST(Files, ListsFoldersAndFilesApartSortedByName) {
    ScratchDir dir;
    // The names are created out of order, so the sorted result cannot simply be the order of
    // creation.
    for (const char* folder : {"backup_b", "backup_a", "save0"})
        ASSERT_TRUE(Files::CreateDirectories(dir / folder));
    for (const char* file : {"runstate_data", "saved_data", "saved_data_previous"}) {
        ASSERT_TRUE(Files::WriteAllText(dir / file, "x"));
    }
    const std::vector<std::filesystem::path> folders = {dir / "backup_a", dir / "backup_b", dir / "save0"};
    const std::vector<std::filesystem::path> files = {dir / "runstate_data", dir / "saved_data",
                                                      dir / "saved_data_previous"};
    EXPECT_EQ(Files::ListDirectories(dir.Path()), folders);
    EXPECT_EQ(Files::ListFiles(dir.Path()), files);

    std::string error;
    // An absent folder counts as an empty one: the list is empty and the error string stays
    // untouched.
    EXPECT_TRUE(Files::ListFiles(dir / "absent", &error).empty());
    EXPECT_TRUE(error.empty()) << error;
}

TEST(Files, AnInterruptedWriteLeavesAPartialFileButAnAtomicOneKeepsTheOld) {
    ScratchDir dir;
    std::string error;
    // The next write stops after three bytes. A plain write goes straight into the target, so
    // "012" of the ten characters is left there.
    Files::FailNextWriteAfter(3);
    EXPECT_FALSE(Files::WriteAllText(dir / "plain", "0123456789", &error));
    EXPECT_EQ(Files::ReadAllText(dir / "plain"), "012");

    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "settings.json", "{\"old\": 1}"));
    // The atomic write fills settings.json.tmp first, so the stop after four bytes hits that file.
    // The old document stays whole, and the partial temporary file is removed.
    Files::FailNextWriteAfter(4);
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir / "settings.json", "{\"new\": 2}", &error));
    EXPECT_NE(error.find("settings.json.tmp"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAllText(dir / "settings.json"), "{\"old\": 1}");
    EXPECT_FALSE(Files::Exists(dir / "settings.json.tmp"));

    // The seam fires once.
    EXPECT_TRUE(Files::WriteAllTextAtomic(dir / "settings.json", "{\"new\": 2}"));
    EXPECT_EQ(Files::ReadAllText(dir / "settings.json"), "{\"new\": 2}");
    Files::Reset();
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name records the old value; recording again would save the
        // test's own value as the original.
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            // An empty optional stands for a variable that was not set, which differs from one set
            // to an empty string.
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Restores each recorded variable, and unsets those that did not exist before, so that no test
    // value reaches later tests.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataDirectories, FollowTheOverrideThenTheEnvironmentThenXdg) {
    // A null input column means that the source is not set. HOME is /home/p in each case, which
    // gives the fallback /home/p/.local/share/velmora. The override and the environment variable
    // name the data folder itself, so no "velmora" is appended, and the configuration goes into
    // its "config" subfolder.
    struct Case {
        const char* name;
        const char* override;
        const char* velmoraDataDir;
        const char* xdgData;
        const char* xdgConfig;
        const char* expectedData;
        const char* expectedConfig;
    };
    const Case cases[] = {
        {"xdg", nullptr, nullptr, "/xdg/data", "/xdg/config", "/xdg/data/velmora", "/xdg/config/velmora"},
        {"home fallback", nullptr, nullptr, nullptr, nullptr, "/home/p/.local/share/velmora",
         "/home/p/.config/velmora"},
        {"relative xdg ignored", nullptr, nullptr, "rel/data", "rel/config", "/home/p/.local/share/velmora",
         "/home/p/.config/velmora"},
        {"empty xdg ignored", nullptr, nullptr, "", "", "/home/p/.local/share/velmora",
         "/home/p/.config/velmora"},
        {"environment", nullptr, "/tmp/run1", "/xdg/data", "/xdg/config", "/tmp/run1", "/tmp/run1/config"},
        {"override wins", "/cli/dir", "/tmp/run1", "/xdg/data", nullptr, "/cli/dir", "/cli/dir/config"},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so the variables of one case are restored before the next case
        // sets its own.
        ScopedEnvironment env;
        env.Set("HOME", "/home/p");
        env.Set("VELMORA_DATA_DIR", c.velmoraDataDir);
        env.Set("XDG_DATA_HOME", c.xdgData);
        env.Set("XDG_CONFIG_HOME", c.xdgConfig);
        // Drops an override set by an earlier case, which would otherwise win over the environment
        // being tested.
        DataDirectories::Reset();
        if (c.override != nullptr) DataDirectories::SetOverride(c.override);
        EXPECT_EQ(DataDirectories::PersistentDataPath(), c.expectedData) << c.name;
        EXPECT_EQ(DataDirectories::ConfigPath(), c.expectedConfig) << c.name;
    }
    // The last case leaves its override in place, so it is cleared here for the tests that follow.
    DataDirectories::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
