// The real playtest program, driven through its standard input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// Gives each test a new folder that serves as the program's store and holds its input and output.
// Runs within one test share that store, so what one run saves the next one finds, but each run
// starts the program from the beginning.
class Playtest : public testing::Test {
protected:
    Playtest() {
        // mkdtemp writes the real name over the X's, so it needs a string that can be changed.
        std::string pattern = testing::TempDir() + "playtest-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~Playtest() override { std::filesystem::remove_all(folder); }

    /// One run on the test's own store. Gives the answers.
    Lines run(const std::string& commands) {
        // The temporary stream closes at the end of this line, so the commands are on disk before
        // the program reads them.
        std::ofstream(folder / "in") << commands;
        const std::string call = "cd '" + folder.string() + "' && '" PLAYTEST "' --store . --size 320x180 <in >out";
        // Bad commands must not change the exit status, as each run expects 0.
        EXPECT_EQ(std::system(call.c_str()), 0);
        Lines answers;
        std::ifstream out(folder / "out");
        for (std::string line; std::getline(out, line);) answers.push_back(line);
        return answers;
    }
    // The added command comes last, so its answer is the last line.
    Json stateAfter(const std::string& commands) { return Json::parse(run(commands + "state\n").back()); }

    static Json clipOf(const Json& state, const std::string& path) {
        for (const Json& clip : state["clips"]) {
            if (clip["path"] == path) return clip;
        }
        // A null value, which the tests take to mean that the clip is not listed.
        return {};
    }
    /// The commands, and then a tap on the point that the state gives for the clip.
    std::string thenTap(const std::string& commands, const std::string& path) {
        // Runs the commands once just to learn the point, and returns them with the tap added but
        // not yet run. Nested calls therefore replay everything so far. A clip that is not listed
        // makes at() throw, which fails the test.
        const Json point = clipOf(stateAfter(commands), path).at("point");
        return commands + "tap " + point.at(0).dump() + " " + point.at(1).dump() + "\n";
    }

    std::filesystem::path folder;
};

TEST_F(Playtest, ItsPointsLeadToALanguageThatIsKeptAndOutOfTheGame) {
    EXPECT_TRUE(stateAfter("")["screen"].is_null());
    const std::string title = "wait 6000\n";
    // Run only for what it leaves in the store; the next run starts afresh and must show the
    // language chosen here.
    run(thenTap(thenTap(title, "combobox"), "langbox.lb5"));

    const Json state = stateAfter(title);
    EXPECT_EQ(state["screen"], "playPage");
    EXPECT_EQ(state["music"], true);
    EXPECT_EQ(clipOf(state, "combobox.txt")["text"], "Deutsche");
    EXPECT_TRUE(clipOf(state, "langbox").is_null());

    // After back the button is still listed, but it has no point to tap.
    EXPECT_TRUE(clipOf(stateAfter(title + "back\n"), "play_btn").at("point").is_null());
    EXPECT_EQ(stateAfter(thenTap(title + "back\n", "gamesClose_mc.yes_btn"))["ended"], true);
}

TEST_F(Playtest, ShowsTheRoomItsFlagsAndItsBar) {
    const std::string entering = thenTap(thenTap("wait 6000\n", "play_btn"), "coml.comlevel.levl1");
    // Taken right after the tap on the level, before the wait that lets the room appear.
    const Json early = stateAfter(entering);
    EXPECT_TRUE(early["view"].is_null());
    EXPECT_EQ(clipOf(early, "cont_mc")["box"], Json({0, 0, 0, 0})) << "a clip that shows nothing is listed too";

    const Json state =
        stateAfter(thenTap(thenTap(entering + "wait 10\n", "cont_mc.level1.hit4"), "cont_mc.level1.book1"));
    EXPECT_EQ(state["view"], "s2");
    EXPECT_EQ(state["flags"]["bk1"], true);
    EXPECT_EQ(state["flags"]["bookcount"], 1);
    EXPECT_EQ(state["bar"], Json::array({1}));
    EXPECT_TRUE(clipOf(state, "cont_mc.level1.book1").is_null());
}

TEST_F(Playtest, AnswersABadCommandWithAnErrorAndGoesOn) {
    const Lines answers = run("jump\n\ntap 1\ntap 1 2 3\ntap nan 2\nwait -5\nshot no/such.png\nshot a picture.png\n");
    // Eight lines, eight answers: the empty line counts as a bad command too.
    ASSERT_EQ(answers.size(), 8U);
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) EXPECT_TRUE(answers[i].starts_with("error: ")) << i;
    // A file name may hold a space, so the last command succeeds, which also shows that the
    // program went on after seven errors.
    EXPECT_EQ(answers.back(), "ok");
    EXPECT_TRUE(std::filesystem::exists(folder / "a picture.png"));
}

}  // namespace
