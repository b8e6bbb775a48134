/*
 * Lays out the credits as a column: the logo, then one card for each group of works. Each place is
 * put below those already there, so the order of the calls is the order on the screen. The two
 * handles returned let a screen move the whole column and fade the logo by itself.
 */
#include "screens/credits/credits_block.h"

#include <initializer_list>

#include "core/ui/kit/kit.h"

namespace vrillo {
namespace {

constexpr float WIDTH = 920;
constexpr float INSET = 32;
constexpr float HEADING_HEIGHT = 86;
constexpr float LINE_HEIGHT = 54;
constexpr float LOGO_HEIGHT = 240;
const Face WORK = Type::DETAIL.colored(Palette::TEXT).left();

struct Credit {
    Caption work;
    /// Left empty, the work has the whole line.
    Caption source = {};
};

/// Below the last section.
Object addPlace(Object sections, const char* name, float height) {
    // Offsets grow downwards as negative numbers. The first place sits one gap below the top;
    // after a logo of 240 the next sits at -240 less two gaps.
    float top = 0;
    for (const Object above : sections->children()) top -= above->height() + Metrics::GAP;
    return sections->addChild(name, Place::at(Align::Top, {0, top - Metrics::GAP}, {WIDTH, height}));
}

void addSection(Object sections, const char* icon, Phrase title, std::initializer_list<Credit> credits) {
    const Object card =
        addPlace(sections, "Section", HEADING_HEIGHT + LINE_HEIGHT * static_cast<float>(credits.size()) + 20);
    card->add<Shape>(Surface::WELL);
    Kit::icon(card, "Icon", icon, Place::at(Align::TopLeft, {INSET, -24}, Vec2(42)), Palette::CYAN);
    Kit::label(card, "Title", title, Type::ROW.sized(38).left().colored(Palette::CYAN),
               Place::at(Align::TopLeft, {INSET + 60, -18}, {WIDTH - 2 * INSET - 60, 54}));
    float top = HEADING_HEIGHT;
    for (const Credit& credit : credits) {
        const Object line = card->addChild("Line", Place::top(LINE_HEIGHT, top, INSET));
        // A source may be plain text or a phrase to translate, so both must be empty before the
        // work may take the whole line.
        const bool alone = credit.source.text.empty() && credit.source.phrase == Phrase();
        Kit::label(line, "Work", credit.work, WORK, Place::fill({.right = alone ? 0.0F : 500.0F}));
        if (!alone) Kit::label(line, "Source", credit.source, Type::DETAIL.right(), Place::fill({.left = 366}));
        top += LINE_HEIGHT;
    }
}

}  // namespace

CreditsBlock CreditsBlock::addTo(Object screen) {
    // The logo and the four cards add up to 1474, and five gaps come on top. Whoever adds a line
    // of 54 has to keep the sum within `PANEL_HEIGHT`.
    const Object sections = screen->addChild("Credits", Place::centre({WIDTH, PANEL_HEIGHT}, PANEL_CENTRE));
    const Object logo = addPlace(sections, "Logo", LOGO_HEIGHT);
    logo->addChild("Wordmark", Place::fill(Padding::all(24)))->add<Image>("logo/wordmark");

    addSection(sections, "music", "credit_melodies"_phrase,
               {{"Ode to Joy", "Ludwig van Beethoven"},
                {"Swan Lake", "Pyotr Tchaikovsky"},
                {"Canon Groove", "Johann Pachelbel"},
                {"Habanera", "Georges Bizet, Sebastián Iradier"},
                {"Mountain King", "Edvard Grieg"},
                {"Turkish Sprint", "Wolfgang Amadeus Mozart"},
                {"Greensleeves", "credit_traditional"_phrase},
                {"Marching Saints", "credit_traditional"_phrase},
                {"credit_own_songs"_phrase}});
    addSection(sections, "sound", "credit_sound_font"_phrase,
               {{"FluidR3 GM", "Frank Wen (MIT)"}, {"abcMIDI · FluidSynth · LAME · SoX"}});
    addSection(sections, "globe", "credit_font"_phrase, {{"Inter", "Rasmus Andersson (OFL)"}});
    addSection(sections, "settings", "credit_libraries"_phrase,
               {{"SDL2 · OpenGL ES · GLM · FreeType · fontconfig · ICU"},
                {"stb · librsvg · mpg123 · FFmpeg · SQLite · libcurl"},
                {"OpenSSL · nlohmann/json · spdlog · fmt · CLI11"}});
    // The group sits on the logo's place, so fading it takes the wordmark along and leaves the
    // cards alone.
    return {sections, logo->add<CanvasGroup>()};
}

}  // namespace vrillo
