/*
 * Shows what the character has found, killed or tamed, one list per menu choice. Each writer fills
 * a File from the shared game tables, and show_written presents the result under a title. The
 * lists of uniques and kills both walk ordinary_races and judge a unique's death by
 * is_dead_unique, so they agree on who is dead. When the menu closes, the whole screen is redrawn.
 */
#include "play/menu/knowledge.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.hpp"
#include "base/format.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "model/artifact.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/monster_race.hpp"
#include "model/object.hpp"
#include "model/object_flags.hpp"
#include "model/object_kind.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "play/command/pets.hpp"
#include "play/menu/information.hpp"
#include "play/menu/menu.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/plural.hpp"
#include "rules/object/description.hpp"
#include "rules/object/kinds.hpp"
#include "rules/player/mutations.hpp"
#include "term/viewer.hpp"

namespace tolvern {
namespace {

constexpr std::string_view RULE = "----------------------------------------------\n";

// Every race that can appear in the dungeon.
std::span<const monster_race> ordinary_races() {
    // Skips entry 0 and stops before GHOST_R_IDX: if that were 5, the span would hold races 1 to
    // 4.
    return std::span{r_info}.subspan(1, GHOST_R_IDX - 1);
}

bool is_dead_unique(const monster_race& race) {
    return is_unique(race) && race.max_num == 0;
}

// Builds a sample object of the artifact's base kind and marks it with the artifact's number, so
// the usual description code supplies the name. The sample is local, so no real object changes.
// The article is left out because write_artifacts prints its own "The".
std::string artifact_title(int a_idx) {
    const int k_idx = lookup_kind(a_info[a_idx].tval, a_info[a_idx].sval);
    if (k_idx == 0) return "Unknown Artifact";
    object_type object = object_prep(k_idx);
    object.name1 = static_cast<byte_hack>(a_idx);
    return object_desc_store(object, NO_ARTICLE, DESC_NAME);
}

// All that were ever made, except those at hand that the list would give away.
void write_artifacts(const File& file) {
    std::array<bool, MAX_A_IDX> secret{};
    const auto keep_secret = [&](const object_type& object) {
        // Ordinary unidentified objects have name1 0 and only mark slot 0, which the listing loop
        // never reads.
        if (!is_known(object)) secret[object.name1] = true;
    };
    // Both the floor of the level and the carried items must be searched before anything is
    // written, or an unidentified artifact in either place would be named.
    for (const auto [y, x] : level_grids()) {
        for (const object_type& object : objects_at(y, x)) keep_secret(object);
    }
    for (const object_type& object : carried_items()) keep_secret(object);

    for (int a_idx = 1; a_idx < MAX_A_IDX; ++a_idx) {
        // Passes over entries without a name, artifacts that do not currently exist, and those
        // marked secret above.
        if (a_info[a_idx].name == 0 || a_info[a_idx].cur_num == 0 || secret[a_idx]) continue;
        file_format(file, "     The %s\n", artifact_title(a_idx));
    }
}

void write_uniques(const File& file) {
    for (const monster_race& race : ordinary_races()) {
        if (is_dead_unique(race)) file_format(file, "     %s is dead.\n", race_name(race));
    }
    // The blank line separates the dead from the living, so it is written only if some unique has
    // died.
    if (std::ranges::any_of(ordinary_races(), is_dead_unique)) file_write(file, "\n");
    for (const monster_race& race : ordinary_races()) {
        // A living unique is listed only once it has been sighted, unless cheat_know is on.
        if (!is_unique(race) || is_dead_unique(race) || !(cheat_know || race.r_sights != 0)) continue;
        file_format(file, "     %s is still at large.\n", race_name(race));
    }
}

void write_objects(const File& file) {
    for (int k_idx = 1; k_idx < MAX_K_IDX; ++k_idx) {
        const object_kind& kind = k_info[k_idx];
        // Kinds without a flavor are left out even when the character is aware of them.
        if ((kind.flags3 & OBJ_F3_INSTA_ART) || kind.flavor == 0 || !kind.aware) continue;
        file_format(file, "     %s\n", object_desc_store(object_prep(k_idx), NO_ARTICLE, DESC_NAME));
    }
}

// A unique counts once, by its death and not by r_pkills. For other races a negative counter is
// taken as 0, so it cannot lower the total.
int kills_of(const monster_race& race) {
    if (is_unique(race)) return is_dead_unique(race) ? 1 : 0;
    return std::max<int>(race.r_pkills, 0);
}

// Expects a race with at least one kill, which write_kill_count checks: the last line prints 1
// without looking at the counter. Three kills give "3" and the plural, while a single kill of a
// race with "coins" in its name becomes "1 pile of".
std::string kill_line(const monster_race& race) {
    const std::string_view name = race_name(race);
    if (is_unique(race)) return format("     %s\n", name);
    if (race.r_pkills > 1) return format("     %d %s\n", race.r_pkills, plural_aux(name));
    return format(contains(name, "coins") ? "     1 pile of %s\n" : "     1 %s\n", name);
}

void write_kill_count(const File& file) {
    int total = 0;
    // The total needs a pass of its own because the heading comes before the lines. Two dead
    // uniques and three kills of one other race make 5.
    for (const monster_race& race : ordinary_races()) total += kills_of(race);

    if (total == 0) {
        file_write(file, "You have defeated no enemies yet.\n\n");
    } else if (total == 1) {
        file_write(file, "You have defeated one enemy.\n\n");
    } else {
        file_format(file, "You have defeated %lu enemies.\n\n", total);
    }
    for (const monster_race& race : ordinary_races()) {
        if (kills_of(race) > 0) file_write(file, kill_line(race));
    }
    file_write(file, RULE);
    file_format(file, "   Total: %lu creature%s killed.\n", total, total == 1 ? "" : "s");
}

void write_pets(const File& file) {
    // The list is gathered first so that its size can close the report; with no pets, only the
    // rule and a total of 0 are written.
    const std::vector<int> pets = find_pets();
    for (const int m_idx : pets)
        my_fputs(file, monster_desc(m_list[m_idx], MDESC_ASSUME_VISIBLE | MDESC_INDEF_VISIBLE));
    file_write(file, RULE);
    file_format(file, "   Total: %d pet%s.\n", pets.size(), pets.size() == 1 ? "" : "s");
}

void do_cmd_knowledge_artifacts() {
    show_written("Artifacts Seen", write_artifacts);
}

void do_cmd_knowledge_uniques() {
    show_written("Known Uniques", write_uniques);
}

void do_cmd_knowledge_objects() {
    show_written("Known Objects", write_objects);
}

void do_cmd_knowledge_kill_count() {
    show_written("Kill Count", write_kill_count);
}

constexpr MenuChoice knowledge_choices[] = {
    {"1", 4, "(1) Display known artifacts", do_cmd_knowledge_artifacts},
    {"2", 5, "(2) Display known uniques", do_cmd_knowledge_uniques},
    {"3", 6, "(3) Display known objects", do_cmd_knowledge_objects},
    {"4", 7, "(4) Display kill count", do_cmd_knowledge_kill_count},
    {"5", 8, "(5) Display mutations", do_cmd_knowledge_mutations},
    {"6", 9, "(6) Display current pets", do_cmd_knowledge_pets},
};

}  // namespace

// Stands outside the unnamed namespace, unlike the writers, so other source files can call it as
// well as the menu.
void do_cmd_knowledge_pets() {
    show_written("Current Pets", write_pets);
}

void do_cmd_knowledge() {
    run_menu({.heading = "Display current knowledge", .choices = knowledge_choices, .prompt_row = 11});
    // The viewer's saved screen has replaced the menu's.
    do_cmd_redraw();
}

}  // namespace tolvern
