/*
 * Picks the colour of a projection by chance from a table and combines it with the direction of
 * travel to find a picture. spell_color deals with the settings and types that bypass the table,
 * then tries a type's two flickers in order before its usual colour. bolt_pict adds that colour to
 * the block of pictures for the shape, and reads attribute and character at the same index so that
 * they match.
 */
#include "rules/effect/projection_look.hpp"

#include <algorithm>
#include <iterator>

#include "base/random.hpp"
#include "model/colors.hpp"
#include "model/options.hpp"

namespace tolvern {
namespace {

// A colour that shows `times` out of `out_of`.
struct Flicker {
    // A palette that leaves a flicker out has 0 in both counts, and `shows` is then false as long
    // as Rand_div(0) is not negative.
    int times = 0;
    int out_of = 0;
    int color = ATTR_WHITE;

    bool shows() const { return Rand_div(out_of) < times; }
};

// The second flicker is tried only when the first fails, so its odds apply to the remainder. For
// PT_FIRE yellow shows half the time, red a quarter of the other half, or 1 in 8, and light red
// the remaining 3 in 8.
struct Palette {
    projection_type type = PT_NONE;
    int otherwise = ATTR_WHITE;
    Flicker first{};
    Flicker second{};
};

constexpr Palette palettes[] = {
    {PT_ELEC, ATTR_LIGHT_BLUE, {5, 7, ATTR_WHITE}, {1, 4, ATTR_BLUE}},
    {PT_POIS, ATTR_GREEN, {2, 5, ATTR_LIGHT_GREEN}},
    {PT_ACID, ATTR_LIGHT_GREEN, {2, 5, ATTR_YELLOW}},
    {PT_COLD, ATTR_LIGHT_SLATE, {3, 6, ATTR_WHITE}},
    {PT_FIRE, ATTR_LIGHT_RED, {3, 6, ATTR_YELLOW}, {1, 4, ATTR_RED}},
    {PT_MISSILE, ATTR_SLATE},
    {PT_ARROW, ATTR_LIGHT_UMBER},
    {PT_PLASMA, ATTR_LIGHT_RED, {1, 5, ATTR_RED}},
    {PT_WATER, ATTR_BLUE, {1, 4, ATTR_LIGHT_BLUE}},
    {PT_LITE, ATTR_YELLOW, {1, 4, ATTR_ORANGE}},
    {PT_LITE_WEAK, ATTR_YELLOW, {1, 3, ATTR_ORANGE}},
    {PT_DARK, ATTR_LIGHT_DARK, {1, 4, ATTR_DARK}},
    {PT_DARK_WEAK, ATTR_LIGHT_DARK, {1, 3, ATTR_DARK}},
    {PT_SHARDS, ATTR_SLATE, {2, 5, ATTR_UMBER}},
    {PT_SOUND, ATTR_WHITE, {1, 4, ATTR_VIOLET}},
    {PT_FORCE, ATTR_ORANGE, {2, 5, ATTR_LIGHT_SLATE}},
    {PT_INERTIA, ATTR_LIGHT_SLATE, {2, 5, ATTR_SLATE}},
    {PT_MANA, ATTR_VIOLET, {1, 5, ATTR_LIGHT_BLUE}},
    {PT_METEOR, ATTR_UMBER, {1, 3, ATTR_RED}},
    {PT_ICE, ATTR_WHITE, {1, 4, ATTR_LIGHT_BLUE}},
    {PT_NETHER, ATTR_LIGHT_DARK, {1, 4, ATTR_SLATE}},
    {PT_DISENCHANT, ATTR_LIGHT_BLUE, {1, 5, ATTR_VIOLET}},
    {PT_NEXUS, ATTR_VIOLET, {2, 5, ATTR_LIGHT_RED}},
    {PT_TIME, ATTR_LIGHT_DARK, {1, 2, ATTR_WHITE}},
    {PT_GRAVITY, ATTR_UMBER, {1, 3, ATTR_LIGHT_UMBER}},
    {PT_ROCKET, ATTR_LIGHT_UMBER, {3, 6, ATTR_LIGHT_RED}, {1, 4, ATTR_RED}},
    {PT_DEATH_RAY, ATTR_LIGHT_DARK},
    {PT_HOLY, ATTR_WHITE, {1, 5, ATTR_ORANGE}},
    {PT_HELLFIRE, ATTR_LIGHT_DARK, {1, 6, ATTR_RED}},
    {PT_DISINTEGRATE, ATTR_LIGHT_UMBER, {2, 3, ATTR_LIGHT_DARK}, {1, 2, ATTR_ORANGE}},
    {PT_MIND_BLAST, ATTR_WHITE, {2, 3, ATTR_LIGHT_BLUE}},
    {PT_PSYCHIC_DRAIN, ATTR_WHITE, {2, 3, ATTR_LIGHT_BLUE}},
    {PT_TELEKINETIC, ATTR_WHITE, {2, 3, ATTR_LIGHT_BLUE}},
    {PT_DOMINATION, ATTR_WHITE, {2, 3, ATTR_LIGHT_BLUE}},
};

// The order matters, since mh_attr draws from the front: PT_NUKE gets the first two, PT_CONFUSION
// the first four and PT_CHAOS the full list.
constexpr int many_hues[] = {
    ATTR_RED,         ATTR_GREEN,     ATTR_BLUE,        ATTR_YELLOW,      ATTR_ORANGE,
    ATTR_VIOLET,      ATTR_LIGHT_RED, ATTR_LIGHT_GREEN, ATTR_LIGHT_BLUE,  ATTR_UMBER,
    ATTR_LIGHT_UMBER, ATTR_SLATE,     ATTR_WHITE,       ATTR_LIGHT_SLATE, ATTR_LIGHT_DARK,
};

// One of the first `max` of the many hues.
int mh_attr(int max) {
    // `max` must lie between 1 and the size of the list.
    return many_hues[Rand_div(max)];
}

// The visual tables hold a picture for each shape in each colour.
enum Shape { SHAPE_BURST, SHAPE_VERTICAL, SHAPE_HORIZONTAL, SHAPE_RISING, SHAPE_FALLING };
constexpr int FIRST_PICTURE = 48;
// A colour has to stay below this number, or it would run into the next shape's pictures. The
// shapes' order is fixed by the tables too: SHAPE_HORIZONTAL is 2, so its pictures start at 48 + 2
// * 16 = 80.
constexpr int PICTURES_PER_SHAPE = 16;

// Meant for single steps: (-1, 1) is rising and (1, 1) falling. Anything that is neither straight
// nor on the rising diagonal counts as falling.
Shape shape_of(Grid step) {
    if (step == Grid{}) return SHAPE_BURST;
    if (step.x == 0) return SHAPE_VERTICAL;
    if (step.y == 0) return SHAPE_HORIZONTAL;
    return step.y == -step.x ? SHAPE_RISING : SHAPE_FALLING;
}

}  // namespace

int spell_color(projection_type typ) {
    if (!use_color) return ATTR_WHITE;
    if (typ == PT_NUKE) return mh_attr(2);
    if (typ == PT_CONFUSION) return mh_attr(4);
    if (typ == PT_CHAOS) return mh_attr(std::size(many_hues));

    const auto* palette = std::ranges::find(palettes, typ, &Palette::type);
    if (palette == std::end(palettes)) return ATTR_WHITE;
    if (palette->first.shows()) return palette->first.color;
    if (palette->second.shows()) return palette->second.color;
    return palette->otherwise;
}

Look bolt_pict(Grid from, Grid to, projection_type typ) {
    const int picture = FIRST_PICTURE + PICTURES_PER_SHAPE * shape_of(to - from) + spell_color(typ);
    return {misc_to_attr[picture], misc_to_char[picture]};
}

}  // namespace tolvern
