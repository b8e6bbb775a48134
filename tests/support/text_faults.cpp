/*
 * Goes through the active texts of a screen and describes what is wrong with them. Cuts, size and
 * translation are judged for each text that is not disabled, empty or transparent; position is
 * judged only for those that are shown. For these, the rectangle of the letters is estimated,
 * clipped by the ancestors, and compared with the screen and with the texts accepted before it.
 * The result is empty when no fault is found.
 */
#include "support/text_faults.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/localisation/language_file.h"
#include "core/profile/user.h"
#include "engine/base/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "host/script/targets.h"

namespace vrillo {
namespace {

/// In canvas units: 12 pixels in a window of 540 x 960.
constexpr float LEAST_READABLE_SIZE = 24;
/// Of a text's size: the empty room above and below its letters.
constexpr float LEADING = 0.2F;

// A text that has passed the visibility checks, kept for comparison with later ones.
struct Placed {
    Rect ink;
    std::string words;
    /// A list may pass beneath the bars of its screen.
    Handle<ScrollView> list;
};

// A group with no alpha hides all below it, so the search climbs through the parents up to the
// root.
bool isFadedOut(Object object) {
    const auto group = object->get<CanvasGroup>();
    return (group && group->alpha <= 0) || (object->parent() && isFadedOut(object->parent()));
}

/// Where its letters are on the canvas.
Rect inkOf(Text& text) {
    const TextStyle style = text.style();
    const Object object = text.object();
    // Uses the fitted size, not the style's, so that shrunken text is measured as drawn. The extra
    // unit of wrap width keeps rounding from breaking a line that just fits; 0 stands for no
    // wrapping.
    const TextFormat format{.weight = style.weight,
                            .size = text.fittedSize(),
                            .wrapWidth = style.wrap ? object->width() + 1 : 0,
                            .lineHeight = style.lineHeight,
                            .letterSpacing = style.letterSpacing};
    const Vec2 scale(object->worldScale());
    const Vec2 size = measureText(text.text(), format) * scale;
    const Rect frame = object->worldRect();
    // Shares out the spare room by alignment: with a frame 200 wide and text 120 wide, a fraction
    // of 0.5 starts the text 40 from the left edge.
    const Vec2 corner = frame.min + (frame.size() - size) * fractionOf(style.align);
    // At size 50 and scale 1 this takes 10 off the top and 10 off the bottom, so that close lines
    // do not count as overlapping.
    const Vec2 leading(0, LEADING * format.size * scale.y);
    return {corner + leading, corner + size - leading};
}

/// The English texts that the player's language puts differently.
std::set<std::string> englishOnly() {
    std::set<std::string> texts;
    for (const auto& [name, text] : readBuiltinLanguage("EN")) texts.insert(text);
    // Erases by wording, not by name: a word that both languages write alike is no fault. When the
    // player's language is English, the set ends up empty.
    for (const auto& [name, text] : readBuiltinLanguage(User::main().languageCode)) texts.erase(text);
    return texts;
}

}  // namespace

std::vector<std::string> textFaultsOf(Object screen) {
    const std::set<std::string> english = englishOnly();
    const Vec2 half = Screen::canvasSize() / 2.0F;
    std::vector<std::string> faults;
    std::vector<Placed> inView;
    for (const auto& text : screen->getAll<Text>(Search::ActiveOnly)) {
        const Object object = text->object();
        if (!text->enabled() || text->text().empty() || text->color.a <= 0 || isFadedOut(object)) continue;
        const auto report = [&](const std::string& fault) {
            faults.push_back(fmt::format("\"{}\" ({}) {}", text->text(), object->name(), fault));
        };
        if (text->wasCut()) report("is cut");
        if (text->fittedSize() < LEAST_READABLE_SIZE) report(fmt::format("has size {:.1f}", text->fittedSize()));
        if (english.contains(text->text())) report("is not translated");
        // The checks above hold for texts out of view as well; those below need a place on the
        // screen.
        if (!isShown(object)) continue;

        Rect ink = inkOf(*text);
        // Starts at the text's own object. Letters hidden by a clip count neither as off the
        // screen nor as lying over others.
        for (Object above = object; above; above = above->parent()) {
            if (above->get<Clip>()) ink = ink.intersection(above->worldRect());
        }
        if (ink.empty()) continue;
        // The canvas has its origin in the middle: one 1080 wide reaches from -540 to 540. Ink
        // that changes when cut to it sticks out.
        if (ink.intersection({-half, half}) != ink) report("leaves the screen");
        const auto list = object->getInParents<ScrollView>();
        for (const Placed& other : inView) {
            // Compares only texts of the same list, or texts that are both in none. As `inView`
            // holds just the earlier texts, a pair is reported once, under the later one.
            if (other.list != list || ink.intersection(other.ink).empty()) continue;
            report(fmt::format("lies over \"{}\"", other.words));
        }
        inView.push_back({ink, text->text(), list});
    }
    return faults;
}

}  // namespace vrillo
