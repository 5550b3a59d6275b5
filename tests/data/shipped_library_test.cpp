// The files under lib/ against what the code needs of them. The game passes over most gaps in its data
// in silence, so a careless edit would otherwise show only as something that never happens.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/artifact.hpp"
#include "model/colors.hpp"
#include "model/ego_item.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "model/terrain.hpp"
#include "model/vault.hpp"
#include "play/generate/nests.hpp"
#include "play/magic/activation_tables.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/spell_table.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/store_kinds.hpp"
#include "save/score_file.hpp"
#include "support/keyword_names.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "term/random_line.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

using testing::IsEmpty;

// A newline at the very end adds no empty line, and a last line without one still counts.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Gives the bare names without their directory, in the form in which pages link to each other.
std::set<std::string> files_in(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{directory}) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST(ShippedTerrain, EveryFeatureIsDefinedAndTheHiddenOnesLookLikeSomethingElse) {
    const StartedGame game;
    for (int feat = 0; feat < MAX_F_IDX; ++feat) {
        const bool used = feat <= TERRAIN_DOWN_STAIRS || is_store_entrance(feat) ||
                          (feat >= TERRAIN_TRAP_FIRST && feat <= TERRAIN_EXPLOSIVE_RUNE);
        // The comparison works both ways: a feature missing from the used ranges fails, and so
        // does a record filled in between them.
        EXPECT_EQ(f_info[feat].name != 0 && f_info[feat].d_char != 0, used) << feat;
    }
    // The mimic is the feature that is drawn instead. If a hidden one had itself or another here,
    // the map would give it away.
    EXPECT_EQ(Terrain{f_info[TERRAIN_HIDDEN_TRAP].mimic}, Terrain{TERRAIN_FLOOR});
    EXPECT_EQ(Terrain{f_info[TERRAIN_SECRET_DOOR].mimic}, Terrain{TERRAIN_GRANITE});
    EXPECT_EQ(Terrain{f_info[TERRAIN_MAGMA_HIDDEN_TREASURE].mimic}, Terrain{TERRAIN_MAGMA_VEIN});
    EXPECT_EQ(Terrain{f_info[TERRAIN_QUARTZ_HIDDEN_TREASURE].mimic}, Terrain{TERRAIN_QUARTZ_VEIN});
}

TEST(ShippedObjects, EveryKindThatIsStockedOrHandedOutExists) {
    const StartedGame game;
    const auto expect_kinds = [](int tval, const std::vector<int>& svals) {
        // find_kind answers 0 when no kind has this tval and sval.
        for (const int sval : svals) EXPECT_NE(find_kind(tval, sval), 0) << tval << ',' << sval;
    };
    for (int which = 0; which < MAX_STORES; ++which) {
        for (const StockedKind& kind : store_table(which)) {
            // A stocked kind must also have a cost, so adding one with cost 0 to a store's table
            // fails here.
            EXPECT_GT(k_info[find_kind(kind.tval, kind.sval)].cost, 0) << kind.tval << ',' << kind.sval;
        }
    }
    // Counts on the tvals of the books following each other without a gap from life to arcane.
    for (int tval = TVAL_LIFE_BOOK; tval <= TVAL_ARCANE_BOOK; ++tval) expect_kinds(tval, {0, 1, 2, 3});
    // Coins are found by index and not by sval, so their records must stay together, starting at
    // GOLD_KIND_FIRST.
    for (int coin = 0; coin < GOLD_KIND_COUNT; ++coin)
        EXPECT_EQ(k_info[GOLD_KIND_FIRST + coin].tval, TVAL_GOLD);

    // The blades that a patron may give.
    expect_kinds(TVAL_SWORD, {4, 5, 7, 10, 11, 12, 15, 16, 17, 18, 20, 21, 25, 28, SVAL_SWORD_CHAOS_BLADE});
}

TEST(ShippedObjects, EveryKindIsDistinctAndCanBeSeenOnTheMapAndInLists) {
    const Scene scene;
    for (int k_idx = 1; k_idx < MAX_K_IDX; ++k_idx) {
        const object_kind& kind = k_info[k_idx];
        // Unused indices have no name and are passed over.
        if (kind.name == 0) continue;
        SCOPED_TRACE(kind_name(kind));
        // If two records shared a tval and sval, find_kind could return only one index for both,
        // and the other record would fail.
        EXPECT_EQ(find_kind(kind.tval, kind.sval), k_idx);
        EXPECT_NE(tval_to_attr[kind.tval], ATTR_DARK);
        // A flavoured kind is drawn with the symbol of its flavour, so its own symbol is not
        // looked at.
        EXPECT_GT(kind.flavor ? misc_to_char[kind.flavor] : kind.x_char, ' ');
    }
}

// The tests of object making show that the other ego types are exactly those that the code makes.
TEST(ShippedObjects, TheArtifactsAndEgoTypesThatRulesSingleOutExist) {
    const StartedGame game;
    for (const int a_idx :
         {ART_PHIAL, ART_STAR, ART_RING_OF_POWER, ART_GLOWING_ARMOR, ART_SWORD_OF_ARIOCH,
          ART_CROWN_OF_MABELRODE, ART_MASK_OF_MELIADUS, ART_SWORD_OF_XIOMBARG, ART_SCARLET_ROBE,
          ART_STORMBRINGER, ART_SPEAKING_BLADE, ART_HOBBIT_BLADE, ART_VORPAL_BLADE, ART_SWORD_OF_MABELRODE}) {
        EXPECT_NE(a_info[a_idx].name, 0) << a_idx;
    }
    for (const int a_idx : {ART_SPEAKING_BLADE, ART_VORPAL_BLADE}) {
        EXPECT_TRUE(a_info[a_idx].flags1 & OBJ_F1_VORPAL) << a_idx;
    }
    for (const int ego : {EGO_SHATTERED, EGO_BLASTED}) EXPECT_NE(e_info[ego].name, 0) << ego;

    // The loop includes unnamed records, so an activation keyed to an empty place is noticed too.
    for (int a_idx = 1; a_idx < MAX_A_IDX; ++a_idx) {
        const artifact_type& artifact = a_info[a_idx];
        // Compares two yes-or-no answers. The flag without an entry in the activation table fails,
        // and so does an entry for an artifact without the flag.
        EXPECT_EQ((artifact.flags3 & OBJ_F3_ACTIVATE) != 0,
                  std::ranges::count(fixed_artifact_activations(), a_idx, &Activation::key) > 0)
            << a_idx;
        if (artifact.name != 0) {
            // An artifact is built on an ordinary kind, which must exist and have a cost.
            EXPECT_GT(k_info[find_kind(artifact.tval, artifact.sval)].cost, 0) << a_idx;
        }
    }
}

TEST(ShippedRaces, EveryRecordIsFilledAndEveryCasterCasts) {
    const StartedGame game;
    // The ghost's place at the end is left out, because the parser fills it with a stand-by name
    // and not the data file.
    for (int r_idx = 1; r_idx < GHOST_R_IDX; ++r_idx) {
        const monster_race& race = r_info[r_idx];
        SCOPED_TRACE(testing::Message() << "race " << r_idx << ", " << race_name(race));
        EXPECT_TRUE(race.name != 0 && race.text != 0 && race.d_char > ' ');
        EXPECT_TRUE(race.rarity >= 1 && race.rarity <= 100);
        // Zero dice or zero sides would make the product 0, so the lower bound catches a forgotten
        // half of the pair.
        EXPECT_TRUE(race.hdice * race.hside >= 1 && race.hdice * race.hside <= 30000);
        // Safe at the first step, since r_idx starts at 1 and record 0 exists.
        const monster_race& before = r_info[r_idx - 1];
        EXPECT_GE(race.level, before.level) << format(
            "N:%d (%s) is shallower than N:%d (%s) before it, but levels must not fall as the index rises: "
            "random quests draw their races from bands of indices, which stand for bands of depth",
            r_idx, race_name(race), r_idx - 1, race_name(before));
        // A race that has spells but no chance to cast fails, as does one with a chance but
        // nothing to cast.
        EXPECT_EQ(casting_chance(race) == 0, SpellSet::of(race).empty());
    }
}

TEST(ShippedRaces, EveryNameThatARuleLooksForBelongsToARaceThatTheRuleCanReach) {
    // Each row holds parts of names and the flags that the races bearing them must have. A column
    // left out is 0 and asks for nothing, so the last row only requires that the names exist.
    const struct {
        std::vector<std::string_view> name_parts;
        u32b flags1 = 0;
        u32b flags2 = 0;
        u32b flags4 = 0;
    } cases[] = {
        {{"Mabelrode the", "Queen Xiombarg", "Arioch, Duke", "Baron Meliadus", "Duke Nuke"},
         MON_F1_UNIQUE | MON_F1_DROP_CHOSEN,
         MON_F2_CAN_SPEAK},
        {{"Elric of ", "The Karach", "Jagreen Lern,", "Sauron, ", "Saruman of "},
         MON_F1_UNIQUE | MON_F1_DROP_CHOSEN},
        {{"Scruffy looking hobbit"}, MON_F1_DROP_CHOSEN},
        {{"Smeagol", "Lo Wang,"}, 0, MON_F2_CAN_SPEAK},
        {{"Unmaker", "Gas spore", "Ornithopter"}, 0, MON_F2_EXPLOSIVE},
        {{"The Thing With 1000 Tongues"}, 0, MON_F2_KILL_BODY},
        {{"Cockatrice"}, 0, 0, MON_F4_SHRIEK},
        {{"Black Market", "Cyber"}},
    };

    const StartedGame game;
    for (const auto& row : cases) {
        for (const std::string_view part : row.name_parts) {
            SCOPED_TRACE(part);
            // Takes the first race whose name has the part. Flags are checked on that race alone,
            // so a part shared by several names says nothing about the later ones.
            const auto named = std::ranges::find_if(
                r_info, [&](const monster_race& race) { return race_name_has(race, part); });
            // Must be a fatal check, because the lines below dereference the result.
            ASSERT_TRUE(named != r_info.end())
                << "no race's name has \"" << part << "\", which a rule looks for";
            // Masking first allows a race to have further flags; only the wanted ones must all be
            // there.
            EXPECT_EQ(RaceFlags1{named->flags1 & row.flags1}, RaceFlags1{row.flags1});
            EXPECT_EQ(RaceFlags2{named->flags2 & row.flags2}, RaceFlags2{row.flags2});
            EXPECT_EQ(RaceFlags4{named->flags4 & row.flags4}, RaceFlags4{row.flags4});
        }
    }
}

// A unique who kills the character is named alone on the score list, in a field of its own size.
TEST(ShippedRaces, EveryUniqueNameFitsWholeOnTheScoreList) {
    // Taken from the type of the field, so the limit follows when the field changes its size.
    constexpr std::size_t kept = decltype(high_score::how)::longest;
    const StartedGame game;
    for (int r_idx = 1; r_idx < GHOST_R_IDX; ++r_idx) {
        const monster_race& race = r_info[r_idx];
        if (!is_unique(race)) continue;
        EXPECT_LE(race_name(race).size(), kept)
            << format("N:%d (%s) has %d characters, but the score list keeps %d of the killer's name", r_idx,
                      race_name(race), race_name(race).size(), kept);
    }
}

TEST(ShippedRaces, EverySummonsIsAnsweredEvenInTheTown) {
    // By the weakest summoner who may ask.
    const struct {
        int level;
        std::vector<int> types;
    } cases[] = {
        {1, {SUMMON_MONSTER, SUMMON_NO_UNIQUE, SUMMON_ANT, SUMMON_BAT, SUMMON_DEMON, SUMMON_ELEMENTAL}},
        {1, {SUMMON_ANIMAL, SUMMON_NATURE_ANIMAL, SUMMON_MINOR}},
        {14, {SUMMON_SPIDER, SUMMON_MOLD, SUMMON_UNDEAD, SUMMON_UNIQUE}},
        {20, {SUMMON_ANGEL, SUMMON_HYDRA, SUMMON_HOUND, SUMMON_DRAGON, SUMMON_TREASURE, SUMMON_MIMIC}},
        {32, {SUMMON_PHANTOM, SUMMON_WRAITH, SUMMON_VORTEX, SUMMON_QUYLTHULG}},
        {40, {SUMMON_CYBER, SUMMON_HI_UNDEAD, SUMMON_HI_UNDEAD_NO_UNIQUE}},
        {50, {SUMMON_HI_DRAGON, SUMMON_HI_DRAGON_NO_UNIQUE}},
        {100, {SUMMON_DAWN, SUMMON_HELLBLADES, SUMMON_SCUMDOG}},
    };

    Scene scene;
    // The town is depth 0, so apart from the summoner's level nothing here helps a deep race to be
    // chosen.
    dun_level = 0;
    p_ptr->lev = 2;
    for (const auto& row : cases) {
        for (const int type : row.types) {
            EXPECT_TRUE(summon_specific(py, px, row.level, type)) << type;
            // Clears the level after each summons, so that earlier arrivals do not take up the
            // cells around the player.
            wipe_m_list();
        }
    }
    for (const monster_race& race : r_info) {
        // Kin are tested once for each race that has the spell, at that race's own level.
        if (!(race.flags6 & MON_F6_S_KIN)) continue;
        dun_level = race.level;
        // SUMMON_KIN takes the wanted symbol from this global, so it has to be set before the
        // call.
        summon_kin_type = race.d_char;
        EXPECT_TRUE(summon_specific(py, px, race.level, SUMMON_KIN)) << race_name(race);
        wipe_m_list();
    }
}

TEST(ShippedRaces, EveryNestAndPitCanBeFilledAtTheFirstDepthThatAsksForIt) {
    // Each row names a builder, a depth and the themes that must all turn up there. build_type5
    // and build_type6 are called directly, so no level has to be generated around them.
    const struct {
        void (*build)(Grid);
        int depth;
        std::vector<std::string_view> themes;
    } cases[] = {
        {build_type5, 5, {"jelly", "clone"}},
        {build_type5, 25, {"treasure"}},
        {build_type5, 50, {"kennel", "animal"}},
        {build_type5, 65, {"chapel", "undead"}},
        {build_type6, 5, {"orc"}},
        {build_type6, 20, {"troll"}},
        {build_type6, 40, {"air elemental", "earth elemental", "fire elemental", "water elemental"}},
        {build_type6, 50, {"giant"}},
        {build_type6, 60, {"ordered chapel", "ordered clones"}},
        {build_type6,
         70,
         {"acidic dragon", "shocking dragon", "hot dragon", "freezing dragon", "poisonous dragon",
          "sonic dragon", "confusing dragon", "ethereal dragon", "multi-hued dragon"}},
        {build_type6, 80, {"demon"}},
    };

    Scene scene{"###", "#@#"};
    scene.terminal.record_waits = false;
    cheat_room = true;  // A room that could be filled then names its theme.
    for (const auto& row : cases) {
        dun_level = row.depth;
        std::vector<std::string_view> unseen = row.themes;
        // The theme is drawn at random, so rooms are built until all have been seen. The cap turns
        // a theme that cannot be filled into a failure instead of an endless loop.
        for (int rooms = 0; rooms < 10000 && !unseen.empty(); ++rooms) {
            row.build({11, 33});
            for (const std::string& note : scene.messages()) {
                // The brackets are part of the search, so a note with "(ordered chapel)" does not
                // count as "(chapel)".
                std::erase_if(unseen,
                              [&](std::string_view theme) { return contains(note, format("(%s)", theme)); });
            }
        }
        // Themes that did not appear are still in the list, so the failure message names them.
        EXPECT_THAT(unseen, IsEmpty());
    }
}

TEST(ShippedRaces, TheLastFoesKeepToTheirLevelsAndEveryQuestSlotCanBeFilled) {
    Scene scene;
    initialise_quests();
    // The fixed quests stand at the front of the list. Their level is written both there and in
    // the race's record, and the two must agree.
    for (const quest& fixed : std::span{q_list}.first(QUEST_FIXED_COUNT)) {
        const monster_race& race = r_info[fixed.r_idx];
        EXPECT_EQ(race.level, fixed.level);
        EXPECT_TRUE(is_unique(race) && (race.flags1 & MON_F1_FORCE_DEPTH)) << race_name(race);
    }
    // Several births are tried because the races of the other quests are drawn at random.
    for (int birth = 0; birth < 5; ++birth) {
        initialise_quests();
        // Asks for as many quests as the list can hold. The count must come back unchanged, which
        // shows that no slot was given up.
        MAX_Q_IDX = Q_LIST_SIZE;
        player_birth_quests();
        EXPECT_EQ(MAX_Q_IDX, Q_LIST_SIZE);
    }
}

// The cells that nobody could walk or dig to from the first corner. Only permanent wall is in the way.
std::vector<std::string> cut_off_cells(const vault_type& vault) {
    // A copy of the plan, since the search below marks the cells it has visited in it.
    std::string cells{vault_plan(vault)};
    const Rectangle whole{0, 0, vault.hgt - 1, vault.wid - 1};
    // A flood fill that starts at the corner and keeps its open cells on a stack of its own, so
    // that a large plan needs no deep recursion.
    for (std::vector<Grid> pending{{0, 0}}; !pending.empty();) {
        const Grid grid = pending.back();
        pending.pop_back();
        // The bounds are tested first, because the index is valid only inside the plan: with a
        // width of 5, row 2 and column 3 give 2 * 5 + 3 = 13. The exchange reads a cell and marks
        // it in one step. Visited cells and permanent wall then look alike, so both stop the
        // search and it must end.
        if (!whole.contains(grid) || std::exchange(cells[grid.y * vault.wid + grid.x], 'X') == 'X') continue;
        // The rectangle includes the diagonal neighbours, so two cells that touch only at a corner
        // count as connected.
        for (const Grid next : rectangle_around(grid, 1, 1)) pending.push_back(next);
    }

    std::vector<std::string> cut_off;
    for (const Grid grid : whole) {
        // What is neither wall nor visited was not reached. If the corner itself is permanent
        // wall, the fill stops at once and all other open cells are listed.
        if (cells[grid.y * vault.wid + grid.x] != 'X') cut_off.push_back(format("%d,%d", grid.y, grid.x));
    }
    return cut_off;
}

TEST(ShippedVaults, EveryPlanFitsItsSizeAndEveryCellCanBeReached) {
    const StartedGame game;
    // The parser joins the rows, so that a short one and a long one would hide each other.
    const vault_type* current = nullptr;
    for (const std::string& line : lines_of(game.library.read("edit/vault.txt"))) {
        // D lines belong to the N line above them, so the record is remembered from one line to
        // the next.
        if (prefix(line, "N:")) current = &v_info[read_decimal(line.substr(2))];
        if (prefix(line, "D:")) {
            // Two characters are taken off for "D:". Blanks at the end of a row count, so an
            // editor that strips them breaks the plan.
            EXPECT_EQ(line.size() - 2, current->wid) << line;
        }
    }

    std::set<int> types;
    for (const vault_type& vault : v_info) {
        if (vault.name == 0) continue;
        SCOPED_TRACE(vault_name(vault));
        types.insert(vault.typ);
        // A greater vault may be twice as large each way, 44 by 66 instead of 22 by 33.
        const int scale = vault.typ == VAULT_GREATER ? 2 : 1;
        EXPECT_TRUE(vault.hgt <= 22 * scale && vault.wid <= 33 * scale);
        // Lists the symbols that a plan may use, the blank among them.
        EXPECT_EQ(vault_plan(vault).find_first_not_of(" .%#X+^*A&@,98"), std::string_view::npos);
        // Fatal, because cut_off_cells computes its indices from height and width and would run
        // past a plan that is too short.
        ASSERT_EQ(std::ssize(vault_plan(vault)), vault.hgt * vault.wid);
        EXPECT_THAT(cut_off_cells(vault), IsEmpty());
    }
    // A set is sorted and has no repeats, so this asks for at least one vault of each type and for
    // no third type.
    EXPECT_THAT(types, testing::ElementsAre(VAULT_LESSER, VAULT_GREATER));
}

TEST(ShippedTexts, TheHelpMenusLeadToEveryPageAndToNothingElse) {
    // The 0 stands for the key of the entry. A line is compared up to that place, and the page
    // name is read after the full length, so the key must be one character.
    constexpr std::string_view link = "***** [0] ";
    const TempLibrary library;
    std::set<std::string> reached;
    // Two pages are starting points. Other pages count as reached only when a link leads to them.
    for (std::vector<std::string> pending{"help.hlp", "wizcmd.txt"}; !pending.empty();) {
        const std::string page = pending.back();
        pending.pop_back();
        // Menus may link back to each other, so a page already seen is not followed again.
        if (!reached.insert(page).second) continue;
        for (const std::string& line : lines_of(library.read("help/" + page))) {
            // Strictly less, so a line leaves at least one column of the screen free.
            EXPECT_LT(std::ssize(line), TERM_WIDTH) << page << ": " << line;
            if (prefix(line, link.substr(0, link.find('0')))) pending.push_back(line.substr(link.size()));
        }
    }
    // Equality catches a page in the directory that no menu leads to as well as a link to
    // something that is not there.
    EXPECT_EQ(reached, files_in(library.path("help")));
}

TEST(ShippedTexts, EveryRandomLineFileGivesAllItsEntriesAndNothingElse) {
    const StartedGame game;
    for (const char* name :
         {"a_cursed", "a_low",   "a_med",   "a_high",   "w_cursed", "w_low", "w_med", "w_high",
          "elvish",   "rumors",  "error",   "death",    "chainswd", "silly", "crime", "mondeath",
          "bravado",  "monfear", "smeagol", "smeagolr", "wang",     "wangr", "duke",  "duker"}) {
        const std::string file = format("%s.txt", name);
        SCOPED_TRACE(file);
        const std::vector<std::string> lines = lines_of(game.library.read("file/" + file));
        // The first two lines of a file are not entries, so at least one more is needed for there
        // to be anything to draw.
        ASSERT_GT(lines.size(), 2U);

        std::set<std::string> given;
        // If all entries are equally likely, twenty draws for each line miss a given one with a
        // chance of about e to the power of -20, or two in a billion.
        for (std::size_t draws = 0; draws < 20 * lines.size(); ++draws) given.insert(get_rnd_line(file));
        // The draws are gathered in a set, so a file that holds the same line twice fails as well.
        EXPECT_THAT(given, testing::UnorderedElementsAreArray(lines.begin() + 2, lines.end()));
    }
    EXPECT_THAT(lines_of(game.library.read("file/w_high.txt")), testing::Contains("'Stormbringer'"));
}

}  // namespace
}  // namespace tolvern
