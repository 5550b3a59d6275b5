/*
 * Records knowledge in two places: flags and a note on the object itself, and `aware` and `tried`
 * on its kind, which all objects of that kind share.
 */
#include "rules/object/knowledge.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "base/quark.hpp"

namespace tolvern {
namespace {

constexpr std::string_view feelings[] = {"cursed",    "broken",    "good",    "average",
                                         "excellent", "worthless", "special", "terrible"};

bool is_feeling(std::string_view inscription) {
    return std::ranges::find(feelings, inscription) != std::end(feelings);
}

}  // namespace

void forget_impressions(object_type& object) {
    // A note goes only if a feeling was sensed and its text is a feeling, so other inscriptions
    // stay. The flag is read here before the next line clears it.
    if ((object.ident & IDENT_SENSE) && is_feeling(inscription_of(object))) object.note = 0;
    object.ident &= ~(IDENT_SENSE | IDENT_EMPTY);
}

void object_known(object_type& object) {
    forget_impressions(object);
    object.ident |= IDENT_KNOWN;
}

void object_aware(const object_type& object) {
    kind_of(object).aware = true;
}

void object_tried(const object_type& object) {
    kind_of(object).tried = true;
}

std::string_view inscription_of(const object_type& object) {
    return object.note != 0 ? quark_str(object.note) : std::string_view{};
}

}  // namespace tolvern
