/*
 * Checks how a language table is searched, what appears when a key is absent, and how the language
 * list takes a choice and keeps it over a restart.
 */
#include "shell/languages.h"

#include "shell_test.h"

namespace doors::shell {
namespace {

TEST(LanguageTable, GivesTheFirstWholeLineOfAKey) {
    // The byte order mark must not hide the first key, and a key behind slashes does not count. Of
    // the two lines for level 1 the first wins, with its spaces and second equals sign kept, while
    // a bar ends the value. The equals sign in the searched key keeps LEVEL_1 from matching
    // LEVEL_10.
    const LanguageTable table(
        "\xEF\xBB\xBFIDS_TR_LEVEL_10=ten\n// IDS_TR_NO=no\n\nIDS_TR_LEVEL_1= a = b "
        "\nIDS_TR_LEVEL_1=again\nIDS_TR_YES=yes|note");
    EXPECT_EQ(table.find("IDS_TR_LEVEL_10="), "ten");
    EXPECT_EQ(table.find("IDS_TR_LEVEL_1="), " a = b ");
    EXPECT_EQ(table.find("IDS_TR_YES="), "yes");
    EXPECT_EQ(table.find("IDS_TR_NO="), std::nullopt);
}

TEST_F(Shell, AKeyThatATableLacksShowsTheEnglishValueOrNothing) {
    const Languages languages(game->device());
    constexpr int slovak = 31;
    EXPECT_EQ(languages.getLanguage(slovak, "IDS_TR_STAGE_11="), "stage 11");
    EXPECT_EQ(languages.getLanguage(slovak, "IDS_TR_LEVELCOM_11="), "");
}

TEST_F(Shell, AChosenLanguageShowsAtOnceAndIsStillThereAfterARestart) {
    EXPECT_EQ(label("combobox"), "english");
    EXPECT_EQ(label("title1"), "Thirteen Doors");
    const Languages languages(game->device());
    // Run twice, right after the choice and again after a restart, so both must show the same.
    const auto expectGerman = [&] {
        EXPECT_EQ(label("combobox"), "Deutsche");
        EXPECT_EQ(clip("combobox.flag").label(), "rm");
        EXPECT_EQ(clip("Rate_mc.Rate").frame(), 5);
        EXPECT_EQ(label("play_btn"), languages.getLanguage(5, "IDS_TR_PLAY="));
        EXPECT_EQ(label("title1"), languages.getLanguage(5, "IDS_TR_Title="));
        EXPECT_EQ(label("gamesClose_mc.yes_btn"), "Ja");
        EXPECT_FALSE(clip("langbox").shown());
    };
    chooseLanguage(5);
    expectGerman();
    restart();
    expectGerman();
}

TEST_F(Shell, ATouchOnAFlagOrBesideTheListChoosesNothing) {
    game->tap("combobox");
    game->tap(clip("langbox.lb5.flag").box().centre());
    EXPECT_TRUE(clip("langbox").shown());
    game->tap(Point{10, 10});
    EXPECT_FALSE(clip("langbox").shown());
    EXPECT_EQ(label("combobox"), "english");
    // Neither touch may write anything to the store.
    EXPECT_TRUE(store->flushed().empty());
}

TEST_F(Shell, AMouseGetsFromTheBoxIntoTheListWithoutLosingIt) {
    // Moves down one unit at a time, so a gap between box and list that closed the list would be
    // met.
    for (Point at = clip("combobox").box().centre(); at.y < 300; ++at.y) {
        game->stage().pointerMove(at);
        ASSERT_TRUE(clip("langbox").shown()) << at.y;
    }
}

}  // namespace
}  // namespace doors::shell
