// What the painter makes of the screens.
#include "platform/pictures/painter.h"
#include "platform/pictures/text_fit.h"
#include "shell_test.h"

namespace doors::shell {
namespace {

/// The least that is still read with ease on a phone, in stage units.
constexpr double smallestText = 18;

// Walks the tree of clips and checks that visible text is not empty, not too small and drawn
// without missing glyphs. An invisible clip, or one named cont_mc, is passed over with everything
// inside it. The tests below run this on each sight of the tour in each language, and also check
// that the painter repaints only where something moved.
void expectReadable(const Clip& clip, const std::string& where) {
    if (!clip.visible() || clip.name() == "cont_mc") return;
    if (clip.field()) {
        SCOPED_TRACE(where + ", " + clip.path() + ": " + clip.text());
        const platform::TextFit fit = platform::fitOf(*clip.field());
        EXPECT_FALSE(clip.text().empty());
        EXPECT_GE(fit.size, smallestText);
        EXPECT_EQ(fit.missingGlyphs, 0);
    }
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) expectReadable(*layer.clip, where);
    }
}

TEST_F(Shell, EveryTextIsReadableInEveryLanguage) {
    for (int number = 1; number <= languageCount; ++number) {
        // An empty record clears the language chosen in the round before.
        restart({});
        chooseLanguage(number);
        ASSERT_EQ(label("combobox"), language(number).shownName);
        tour([&](const std::string& sight) {
            expectReadable(game->stage().root(), std::string(language(number).table) + ", " + sight);
        });
    }
}

TEST_F(Shell, WhileNothingMovesNothingIsPainted) {
    platform::Painter painter(320, 180);
    tour([&](const std::string& sight) {
        EXPECT_FALSE(painter.paint(game->stage()).empty()) << sight;
        // The first paint must report something. After 1400 ms of stillness the second must report
        // nothing, except on compage, where the arrows keep moving.
        game->wait(1400ms);
        const bool arrowsPulse = game->screen() == "compage";
        EXPECT_EQ(painter.paint(game->stage()).empty(), !arrowsPulse) << sight;
    });
}

}  // namespace
}  // namespace doors::shell
