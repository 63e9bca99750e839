/*
 * Tests the file store on real files in a temporary folder that each test gets for itself. Opening
 * a second store on the folder shows what has reached the disk, while the first one shows what is
 * held in memory, and many checks rest on that difference. Damaged or unusual records are written
 * straight to the store's file before it is opened.
 */
#include "platform/store/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace doors::platform {
namespace {

namespace fs = std::filesystem;
using Value = Store::Value;

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "doors-store-XXXXXX";
        // mkdtemp replaces the X's in the string itself, so the folder is taken from it only
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    FileStore open() const { return {folder, "Orrisk"}; }
    // Sets the value within the flush, so that it belongs to what is written, and tells whether
    // the writing succeeded.
    static bool save(FileStore& store, const std::string& key, const Value& value) {
        return store.flush([&] { store.set(key, value); });
    }
    void write(const std::string& name, const std::string& bytes) const { std::ofstream(folder / name) << bytes; }
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
    }

    fs::path folder;
};

TEST_F(FileStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    FileStore store = open();
    store.flush([&] {
        store.set("strloc", "日本語 \"JA\"");
        store.set("selectCnt", 4.0);
    });
    // Values set outside a flush stay in memory: this store now answers 5, while one opened anew
    // still finds 4.
    store.set("selectCnt", 5.0);
    store.set("loc1", 1.0);

    EXPECT_EQ(store.get("selectCnt"), Value(5.0));
    EXPECT_EQ(open().get("strloc"), Value("日本語 \"JA\""));
    EXPECT_EQ(open().get("selectCnt"), Value(4.0));
    EXPECT_EQ(open().get("loc1"), std::nullopt);
}

TEST_F(FileStoreTest, ValuesOfOtherTypesAreAbsentAndTheRestIsKept) {
    // A hundred thousand nested lists are valid JSON, but a reader that calls itself once per
    // level could run out of stack on them. The key inside c has the same name as the last one and
    // must not be taken for it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    write("Orrisk.json", R"({"a": true, "b": null, "c": {"kept": 1}, "d": )" + deep + R"(, "kept": 7})");
    const FileStore store = open();
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_EQ(store.get(key), std::nullopt) << key;
    EXPECT_EQ(store.get("kept"), Value(7.0));
}

TEST_F(FileStoreTest, AValueOutOfRangeIsAbsentAndTheRestIsKept) {
    // Each is valid JSON, with a number that no double can hold or a text with half a surrogate pair.
    const std::vector<std::string> members{
        R"("a": 1e400)",      R"("a": -1e400)",     R"("a": )" + std::string(400, '9'), R"("a": [1, 1e400])",
        R"("a": "\ud800")",   R"("a": "x\udc00y")", R"("a": "\ud800\ud800")",           R"("a": "\ud800\u0041")",
        R"("a": "\ud800\n")", R"("a\ud800": 1)",
    };
    for (const std::string& member : members) {
        // The kept text begins with an escaped backslash, so the ud800 after it is plain letters
        // and no surrogate. The two escapes that follow form a whole pair and give one character.
        write("Orrisk.json", "{" + member + R"(, "kept": "\\ud800 \ud83d\ude00"})");
        const FileStore store = open();
        EXPECT_EQ(store.get("a"), std::nullopt) << member;
        EXPECT_EQ(store.get("kept"), Value("\\ud800 😀")) << member;
        // One unusable member does not make the whole file bad, so it is not set aside.
        EXPECT_FALSE(fs::exists(folder / "Orrisk.json.bad1")) << member;
    }
}

TEST_F(FileStoreTest, ALinkAtTheDraftsNameIsNeverFollowed) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    write("target", "not the game's");
    // Saving goes through a draft of this name. If the link were followed, the draft would
    // overwrite the file it points to.
    fs::create_symlink(folder / "target", data / "Orrisk.json.new");
    FileStore store(data, "Orrisk");
    save(store, "a", 1.0);
    EXPECT_EQ(read("target"), "not the game's");
    EXPECT_EQ(FileStore(data, "Orrisk").get("a"), Value(1.0));

    // This link leads nowhere, and writing through it would create the missing file. The check
    // uses symlink_status, which itself follows no link.
    fs::create_symlink(folder / "nothing", data / "Orrisk.json.new");
    save(store, "a", 2.0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "nothing")));
    EXPECT_EQ(FileStore(data, "Orrisk").get("a"), Value(2.0));
}

TEST_F(FileStoreTest, EachBadFileIsSetAsideUnderANameOfItsOwn) {
    // The third entry gives its length because it contains a zero byte, at which a plain literal
    // would end. The last is well formed but two million characters long, and it too is refused as
    // a whole.
    const std::vector<std::string> badFiles{
        "",
        R"({"a": 1, "b": )",
        std::string("\xff\0\x01junk", 7),
        "[1, 2]",
        std::string(200'000, '['),
        R"({"a": 1e400, )",
        R"({"a": "\ud800)",
        R"({"a": "\ud80x"})",
        R"({"a": 1, "b": ")" + std::string(2'000'000, 'x') + "\"}",
    };
    for (const std::string& bytes : badFiles) {
        write("Orrisk.json", bytes);
        FileStore store = open();
        EXPECT_EQ(store.get("a"), std::nullopt);
        // Saving must start a new record without losing the bad file. Each round leaves one more,
        // so the ninth entry ends up under the ending bad9 with its bytes unchanged.
        save(store, "a", 2.0);
        EXPECT_EQ(open().get("a"), Value(2.0));
    }
    for (std::size_t i = 0; i < badFiles.size(); ++i) {
        const std::string name = "Orrisk.json.bad" + std::to_string(i + 1);
        EXPECT_TRUE(fs::exists(folder / name) && read(name) == badFiles[i]) << name;
    }
}

TEST_F(FileStoreTest, AFailedFlushSaysWhyAndTheNextTriesAgain) {
    // A plain file stands where a parent folder is needed, so the folder cannot be made until it
    // is removed.
    write("data", "a file where the folder should be");
    FileStore store(folder / "data" / "game", "Orrisk");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save(store, "a", 1.0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Not a directory"), std::string::npos);

    fs::remove(folder / "data");
    // The callback sets nothing. The value from the failed flush is still held in memory and is
    // written now.
    EXPECT_TRUE(store.flush([] {}));
    EXPECT_EQ(FileStore(folder / "data" / "game", "Orrisk").get("a"), Value(1.0));
}

TEST_F(FileStoreTest, ASaveWhileAnotherHoldsTheLockWaitsForTheNext) {
    FileStore store = open();
    // An flock lock belongs to the open file description, so this separate descriptor shuts the
    // store out even within one process.
    const int other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    // The save gives up and returns false instead of blocking until the lock is free. The value
    // stays readable in memory, and no file appears.
    EXPECT_FALSE(save(store, "a", 1.0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("lock"), std::string::npos);
    EXPECT_EQ(store.get("a"), Value(1.0));
    EXPECT_FALSE(fs::exists(folder / "Orrisk.json"));

    ::close(other);
    EXPECT_TRUE(save(store, "b", 2.0));
    EXPECT_EQ(open().get("b"), Value(2.0));
}

TEST_F(FileStoreTest, KilledInMidSaveItLeavesTheOldRecordOrTheNew) {
    // The text depends on the round, so a record that mixed an old number with a new text would be
    // noticed.
    const auto filling = [](double round) { return std::string(8'000, 'x') + std::to_string(round); };
    const auto save = [&](FileStore& store, double round) {
        store.flush([&] {
            store.set("round", round);
            store.set("text", filling(round));
        });
    };
    FileStore store = open();
    // The first round needs an old record to fall back on.
    save(store, 0);

    double before = 0;
    for (int round = 1; round <= 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The alarm's signal kills, at another point of the saving in each round.
            ualarm(static_cast<useconds_t>(round * 15), 0);
            // The child saves the same round over and over until the alarm ends it. The alarm
            // comes 15 microseconds later each round, from 15 up to 3000, and the loop keeps the
            // child from running on into the test's own code.
            for (;;) save(store, round);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM);

        const FileStore found = open();
        // A missing number becomes -1, which equals neither round and so fails the test.
        const double now = std::get<double>(found.get("round").value_or(-1.0));
        ASSERT_TRUE(now == before || now == round) << "round " << round << " left " << now;
        ASSERT_TRUE(found.get("text") == Value(filling(now))) << "round " << round;
        // A child may die before its first save is complete, so the old record of the next round
        // is whichever one was found.
        before = now;
    }
}

}  // namespace
}  // namespace doors::platform
