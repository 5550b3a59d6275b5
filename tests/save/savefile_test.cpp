/*
 * Drives the game's saving and loading through a scene and checks what comes back. The game's
 * state is global: save_player() writes it to a file and reload() reads the file into the same
 * globals, so many tests change those globals in between, to show that a value came from the file
 * and was not simply left in memory. Other tests build the bytes themselves with SaveWriter or
 * wr_savefile_new(), to give the loader old layouts, damaged files or values that no game can
 * have. The last tests disturb the saving instead, with a size limit, a leftover draft and a kill.
 */
#include "save/savefile.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "model/chest.hpp"
#include "model/ego_item.hpp"
#include "model/inventory.hpp"
#include "model/magic.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player_tables.hpp"
#include "model/potions.hpp"
#include "model/quest.hpp"
#include "model/store.hpp"
#include "play/generate/generate.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/random_artifact.hpp"
#include "rules/object/store_upkeep.hpp"
#include "save/records.hpp"
#include "save/writer.hpp"
#include "support/props.hpp"
#include "support/saved_game.hpp"
#include "support/scene.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

// A path within the scene's library, for tests that read or replace the file directly. The game
// itself goes by the global savefile, which some tests point elsewhere.
constexpr std::string_view SAVEFILE = "save/Tester";

class Savefile : public testing::Test {
protected:
    // Loading adds to the message log, so only a full, compressed log comes back the same.
    Savefile() {
        compress_savefile = true;
        for (int i = 0; i < 50; i++) message_add(format("Message %d.", i));
    }

    testing::AssertionResult reload() { return reload_game(scene.terminal); }

    // Compares three contents: what the file holds, the game just after saving, and the game after
    // loading. The last two must both equal the first. The game after saving has to be captured
    // before reload(), which overwrites the globals. A failed ASSERT leaves only this helper, so
    // the calling test goes on.
    void expect_the_same_after_loading() {
        died_from = "(alive and well)";
        ASSERT_TRUE(save_player());
        const std::string saved = content_of(scene.library.read(SAVEFILE));
        const std::string kept = game_content();
        const std::vector<GamePart> parts = game_parts();
        ASSERT_TRUE(reload());
        EXPECT_TRUE(character_loaded && character_dungeon);
        EXPECT_TRUE(game_content() == saved)
            << "at depth " << dun_level << ", " << parts_that_differ(parts, game_parts());
        // The game that goes on after saving is the one that a later load takes up.
        EXPECT_TRUE(kept == saved) << "at depth " << dun_level
                                   << ", the game went on from what the file does "
                                   << "not hold: " << parts_that_differ(parts, game_parts());
    }

    // The load must fail with the parse error and must also leave the file byte for byte as it
    // was, so that a refusal never costs the player the file. The expected message names version
    // 2.8.1, so the bytes passed in need an intact header.
    void expect_refused(const std::string& bytes, std::string_view what) {
        scene.library.write(SAVEFILE, bytes);
        EXPECT_FALSE(reload()) << what;
        EXPECT_TRUE(scene.terminal.has_shown("Error (Cannot parse savefile) reading 2.8.1 savefile."))
            << what;
        EXPECT_TRUE(scene.library.read(SAVEFILE) == bytes) << what;
    }

    // Built before the constructor's body runs, so the fifty messages are added to a log that the
    // scene has already set up.
    Scene scene;
};

// Files in the wild depend on these bytes, and the writer and reader would agree on any others too.
TEST_F(Savefile, TheEncodingAndTheSizesOfRecordsAreFixed) {
    SaveWriter out{{2, 3, 0}, 0x10};
    out.fields(u16b{0x0201});
    out.string("A");
    // The first four bytes are the version and the key 0x10, as they are. After that, each byte is
    // XORed with the encoded byte before it: 0x01 gives 0x11, 0x02 gives 0x13, 'A' (0x41) gives
    // 0x52, and the string's closing zero repeats 0x52. Two little-endian sums follow, encoded in
    // the same chain. The first adds the plain bytes, 1 + 2 + 0x41 = 0x44. The second adds the
    // encoded bytes after the header, those of the first sum included: 0xC8 + 4 * 0x16 = 0x120.
    EXPECT_EQ(out.finish(), std::string("\2\3\0\x10\x11\x13\x52\x52\x16\x16\x16\x16\x36\x37\x37\x37", 16));

    // content_of() leaves out the header and the sums, so the size is that of the record alone: a
    // quest in the 2.1.0 layout measures just 4 bytes.
    const auto size_of = [](SaveVersion version, auto write) {
        SaveWriter record{version, 0};
        write(record);
        return content_of(record.finish()).size();
    };
    object_type object;
    monster_type monster;
    std::string no_name;
    // A string takes as much room in the file as its text needs, so the names are set to known
    // values first. Otherwise the sizes of records that hold them would vary with the scene's
    // character.
    player_name = died_from = "";
    EXPECT_EQ(size_of(CURRENT_VERSION, [&](auto& s) { item_record(s, object); }), 47U);
    EXPECT_EQ(size_of({2, 1, 5}, [&](auto& s) { item_record(s, object); }), 46U);
    EXPECT_EQ(size_of(CURRENT_VERSION, [&](auto& s) { monster_record(s, monster); }), 20U);
    EXPECT_EQ(size_of(CURRENT_VERSION, [&](auto& s) { lore_record(s, r_info[1]); }), 48U);
    EXPECT_EQ(size_of(CURRENT_VERSION, [&](auto& s) { ghost_record(s, no_name, r_info[1]); }), 61U);
    EXPECT_EQ(size_of(CURRENT_VERSION, [&](auto& s) { player_record(s, *p_ptr); }), 309U);
    EXPECT_EQ(size_of({2, 0, 6}, [&](auto& s) { player_record(s, *p_ptr); }), 270U);

    // Each version that added to a record reads the record in its new size from its own files on.
    SavedOptions options;
    quest no_quest;
    EXPECT_EQ(size_of({2, 1, 6}, [&](auto& s) { item_record(s, object); }), 47U);
    EXPECT_EQ(size_of({2, 2, 0}, [&](auto& s) { player_record(s, *p_ptr); }), 309U);
    // The player's record shrinks here instead of growing: 310 bytes in 2.1.9, 309 from 2.2.0 on.
    // A later version does not always mean a larger record.
    EXPECT_EQ(size_of({2, 1, 9}, [&](auto& s) { player_record(s, *p_ptr); }), 310U);
    EXPECT_EQ(size_of({2, 0, 6}, [&](auto& s) { monster_record(s, monster); }), 16U);
    EXPECT_EQ(size_of({2, 0, 7}, [&](auto& s) { monster_record(s, monster); }), 20U);
    EXPECT_EQ(size_of({2, 1, 0}, [&](auto& s) { options_record(s, options); }), 152U);
    EXPECT_EQ(size_of({2, 0, 9}, [&](auto& s) { options_record(s, options); }), 148U);
    EXPECT_EQ(size_of({2, 1, 1}, [&](auto& s) { quest_record(s, no_quest); }), 5U);
    EXPECT_EQ(size_of({2, 1, 0}, [&](auto& s) { quest_record(s, no_quest); }), 4U);
}

// The stores, the tried kind and the worn artifact are set up once, before the loop. Each depth
// then starts from the game that the previous load left, so a small loss in one round is carried
// into the next.
TEST_F(Savefile, ALevelOfAnyDepthComesBackTheSame) {
    for (int which = 0; which < MAX_STORES; which++) {
        store_init(which);
        store_maint(which);
    }
    k_info[dagger().k_idx].tried = true;
    object_type artifact = dagger();
    create_artifact(artifact, false);
    // The percent sign would expose a note that is used as a format string on its way through the
    // file.
    artifact.note = quark_add("mine: 100%");
    scene.wear(artifact);

    for (const int depth : {0, 1, 30, 65, 98, 127}) {
        wipe_o_list();
        wipe_m_list();
        dun_level = depth;
        generate_cave();
        expect_the_same_after_loading();
    }
    // art_name is compared as the number that the game keeps, not as text, and has to hold through
    // six rounds of saving and loading.
    EXPECT_EQ(inventory[INVEN_WIELD].art_name, artifact.art_name);
}

TEST_F(Savefile, FullPoolsAndAnOverflowingPackComeBack) {
    const int r_idx = scene.add_race({});
    for (const auto [y, x] : interior_grids()) {
        // Index 0 of both lists stands for nothing, so a full pool holds one entry less than its
        // size: o_cnt stops at MAX_O_IDX - 1 while o_max, one past the last index in use, reaches
        // MAX_O_IDX. Monsters go one to a grid and never onto the player's own.
        if (o_cnt < MAX_O_IDX - 1) add_to_pile(dagger(), y, x);
        if (m_cnt == MAX_M_IDX - 1 || is_player_grid(y, x)) continue;
        cave[y][x].m_idx = m_pop();
        m_list[cave[y][x].m_idx] = {static_cast<s16b>(r_idx), static_cast<byte_hack>(y),
                                    static_cast<byte_hack>(x), 5, 5};
    }
    for (int slot = 0; slot <= INVEN_PACK; slot++) {
        object_type object = dagger();
        // A different bonus for each dagger keeps them from stacking. With INVEN_PACK + 1 unlike
        // items, the pack runs one over, into the slot past its end.
        object.to_h = slot;
        inven_carry(object);
    }
    expect_the_same_after_loading();
    EXPECT_EQ(o_max, MAX_O_IDX);
    EXPECT_EQ(m_max, MAX_M_IDX);
    EXPECT_EQ(inven_cnt, INVEN_PACK + 1);
    EXPECT_EQ(total_weight, inven_cnt * dagger().weight);
}

TEST_F(Savefile, SavingMovesNothingAndCarriedObjectsFindTheirMonster) {
    // This monster takes index 1 and the pet index 2, so deleting it leaves a hole in front of the
    // pet. Saving must leave the running game's indices alone, hence the 2 still on the grid after
    // save_player(). Loading numbers the monsters afresh, and the pet becomes 1.
    const int gone = monster_index(scene.add_monster({2, 2}));
    monster_type& pet = scene.add_monster({3, 3});
    pet.smart = SMART_PET;
    add_to_load(dagger(), monster_index(pet));
    delete_monster_idx(gone);

    ASSERT_TRUE(save_player());
    EXPECT_EQ(cave[3][3].m_idx, 2);
    ASSERT_TRUE(reload());
    ASSERT_EQ(cave[3][3].m_idx, 1);
    EXPECT_TRUE(is_pet(m_list[1]));
    // The link has to hold in both directions under the new number: the monster names its first
    // object, and that object names its holder as 1, not 2.
    EXPECT_EQ(o_list[m_list[1].hold_o_idx].held_m_idx, 1);
}

// A name whose file is not there yet is that of a new character.
TEST_F(Savefile, ANameWithoutAFileStartsANewCharacter) {
    savefile = scene.library.path("save/Newcomer");
    // A missing file is no failure: the load returns true and leaves character_loaded false, which
    // is how a new character is told from a loaded one.
    EXPECT_TRUE(reload());
    EXPECT_FALSE(character_loaded) << "a character was loaded from a file that is not there";
    EXPECT_TRUE(scene.terminal.has_shown("Savefile does not exist."));
    savefile.clear();
    EXPECT_TRUE(reload()) << "a game without a savefile's name";
    EXPECT_FALSE(character_loaded) << "a character was loaded from no savefile";
}

TEST_F(Savefile, ADeadCharacterLeavesHisLoreToTheNext) {
    r_info[1].r_tkills = 7;
    death = true;
    ASSERT_TRUE(save_player());
    // Cleared in memory, so that the 7 kills checked below can only come from the dead character's
    // file.
    r_info[1].r_tkills = 0;

    ASSERT_TRUE(reload());
    EXPECT_FALSE(character_loaded || death);
    EXPECT_EQ(sf_lives, 1);
    EXPECT_EQ(r_info[1].r_tkills, 7);

    // With arg_wizard set, the same file loads the dead character himself, but without a level:
    // character_dungeon stays false.
    arg_wizard = true;
    ASSERT_TRUE(reload());
    EXPECT_TRUE(character_loaded && !character_dungeon);
}

TEST_F(Savefile, OlderVersionsAreConverted) {
    scene.give(dagger());
    scene.add_monster({2, 2});
    p_ptr->au = 1234;
    p_ptr->muta1 = 1;
    autosave_l = true;
    autosave_freq = 5;
    // The layout decides how the records are written and the stamp what version the header claims.
    // They differ in the second case, where a file laid out as 2.0.6 bears 2.8.1 and must still be
    // recognised as a 2.0 file.
    const struct {
        SaveVersion layout;
        SaveVersion stamp;
        std::string_view answers;
        std::string_view message;
    } cases[] = {
        {{2, 1, 5}, {2, 1, 5}, "", "Converted a 2.1.5 savefile."},
        {{2, 0, 6}, {2, 8, 1}, "80\r\x1B", "Converted a 2.0.* savefile."},
    };
    for (const auto& [layout, stamp, answers, message] : cases) {
        SaveWriter out{layout, 0};
        wr_game(out);
        scene.library.write(SAVEFILE, sealed(content_of(out.finish()), stamp));
        // The answers are typed ahead because converting the file asks for them. The check that no
        // keys are left shows that the load consumed exactly these.
        scene.type(answers);
        ASSERT_TRUE(reload());
        EXPECT_TRUE(scene.terminal.has_shown(message));
        EXPECT_FALSE(scene.terminal.has_keys());
        EXPECT_EQ(p_ptr->au, 1234);
        EXPECT_EQ(inven_cnt + m_cnt, 2);
    }
    // The last case used the 2.0.6 layout, which has no place for mutations, so the 1 set above
    // must not survive in memory.
    EXPECT_EQ(p_ptr->muta1, 0U);
    EXPECT_EQ(MAX_Q_IDX, QUEST_FIXED_COUNT);
    EXPECT_FALSE(autosave_l || autosave_freq != 0) << "a file from before the autosave saves none";

    // The first release kept no patron, so a character from it is given one by his age and standing.
    std::set<int> patrons;
    for (const s16b age : {20, 21}) {
        // Only the age differs between the two rounds. The set ends with two patrons only if the
        // age enters into the choice and the same age does not simply give way to a fixed default.
        p_ptr->age = age;
        SaveWriter out{FIRST_RELEASE_VERSION, 0};
        wr_game(out);
        scene.library.write(SAVEFILE, sealed(content_of(out.finish()), BASE_FORMAT_VERSION));
        scene.type("\x1B");
        ASSERT_TRUE(reload());
        patrons.insert(p_ptr->chaos_patron);
    }
    EXPECT_EQ(patrons.size(), 2U) << "two characters from the first release, a year apart, share a patron";
}

TEST_F(Savefile, ACutOrDamagedFileIsRefused) {
    scene.add_monster({2, 2});
    scene.put({3, 3}, dagger());
    const std::string good = wr_savefile_new();
    // The level is at the end, and holds most of what can go wrong.
    for (std::size_t back = 1; back + SAVE_HEADER_SIZE <= good.size(); back += back < 600 ? 13 : 1999) {
        const std::size_t at = good.size() - back;
        expect_refused(good.substr(0, at), format("cut at %d", at));
        std::string flipped = good;
        flipped[at] ^= 0x10;
        expect_refused(flipped, format("flipped at %d", at));
    }
    // Two bytes are less than a header, so no version can be read and the message shows 0.0.0.
    scene.library.write(SAVEFILE, "ab");
    EXPECT_FALSE(reload());
    EXPECT_TRUE(scene.terminal.has_shown("Error (Cannot read savefile) reading 0.0.0 savefile."));
}

TEST_F(Savefile, ImpossibleValuesUnderRightSumsAreRefused) {
    scene.add_monster({2, 2});
    scene.put({3, 3}, dagger());
    const std::string good = wr_savefile_new();
    // wr_savefile_new() computes sums that match the spoiled game, so only a check of the value
    // itself can refuse the file. Many cases use the first value out of range: MAX_RACES, for
    // instance, is one past the last race. The object and the monster added above are the first of
    // their lists, hence index 1.
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"race", [] { p_ptr->prace = MAX_RACES; }},
        {"level", [] { p_ptr->lev = 0; }},
        {"maximum hit points", [] { p_ptr->mhp = 0; }},
        {"hit die", [] { p_ptr->hitdie = 1; }},
        {"experience factor", [] { p_ptr->expfact = 0; }},
        {"turn", [] { turn = -1; }},
        {"turn of the level's start", [] { old_turn = -1; }},
        {"stat", [] { p_ptr->stat_cur[STAT_CON] = -1; }},
        {"spell of no realm", [] { spell_order[0] = 40; }},
        {"owner", [] { store[STORE_TEMPLE].owner = STORE_OWNERS; }},
        {"quest", [] { q_list[0].r_idx = MAX_R_IDX; }},
        {"player's grid", [] { py = 0; }},
        {"panel", [] { max_panel_cols = 9; }},
        {"feature", [] { cave[5][5].feat = MAX_F_IDX; }},
        {"border", [] { cave[0][5].feat = TERRAIN_FLOOR; }},
        {"kind", [] { o_list[1].k_idx = MAX_K_IDX; }},
        {"chest's traps",
         [] {
             // The object must become a chest first, because only for a chest does pval choose an
             // entry of chest_traps. The size of that table is one past its last entry.
             o_list[1].k_idx = Scene::make(TVAL_CHEST, 1).k_idx;
             o_list[1].pval = chest_traps.size();
         }},
        {"object's grid", [] { o_list[1].iy = 200; }},
        {"monster's race", [] { m_list[1].r_idx = MAX_R_IDX; }},
        {"monster's hit points", [] { m_list[1].maxhp = 0; }},
    };
    for (const auto& [what, spoil] : cases) {
        scene.library.write(SAVEFILE, good);
        // Every case starts from the good game again; otherwise the value spoiled by the case
        // before would cause the refusal.
        ASSERT_TRUE(reload());
        spoil();
        expect_refused(wr_savefile_new(), what);
    }

    // No game is saved before its first turn.
    scene.library.write(SAVEFILE, good);
    ASSERT_TRUE(reload());
    // expect_refused() does not fit here, because turn 0 is reported as a broken savefile and not
    // as one that cannot be parsed.
    turn = 0;
    scene.library.write(SAVEFILE, wr_savefile_new());
    EXPECT_FALSE(reload()) << "a file of turn 0";
    EXPECT_TRUE(scene.terminal.has_shown("Error (Broken savefile) reading 2.8.1 savefile."));
}

// The world files may have changed since the save: an item takes from them what they now say of its kind,
// its artifact and its ego, and keeps only what the item itself was made with.
TEST_F(Savefile, AnItemTakesFromTheWorldFilesWhatTheyNowSay) {
    // Makes the item the only one in the pack, sends it through the file and returns it as loaded.
    // Table entries altered by a Scoped in the caller are in force during the load. The checks are
    // EXPECT and not ASSERT because a lambda that returns a value cannot use ASSERT.
    const auto reloaded = [&](const object_type& item) {
        inventory = {};
        inventory[0] = item;
        inven_cnt = 1;
        EXPECT_TRUE(save_player());
        EXPECT_TRUE(reload());
        return inventory[0];
    };
    const auto dice = [](const object_type& item) { return format("%dd%d", item.dd, item.ds); };
    const object_kind& kind = kind_of(dagger());
    const std::string kinds_dice = format("%dd%d", kind.dd, kind.ds);

    object_type reshaped = dagger();
    reshaped.tval = TVAL_POTION;
    reshaped.sval = 99;
    reshaped.weight = kind.weight + 7;
    reshaped.ac = 9;
    reshaped.dd = kind.dd + 2;
    const object_type plain = reloaded(reshaped);
    EXPECT_EQ(plain.tval, TVAL_SWORD) << "the class comes from the kind";
    EXPECT_EQ(plain.sval, 4) << "the subclass comes from the kind";
    EXPECT_EQ(plain.weight, kind.weight) << "a weapon's weight comes from its kind";
    EXPECT_EQ(plain.ac, kind.ac) << "a weapon's armour comes from its kind";
    EXPECT_EQ(dice(plain), kinds_dice) << "a weapon without a name has the dice of its kind";
    EXPECT_FALSE(plain.ident & IDENT_BROKEN) << "a kind of some worth";
    {
        const object_type made_of_worth = dagger();
        const Scoped worthless{k_info[made_of_worth.k_idx].cost, 0};
        EXPECT_TRUE(reloaded(made_of_worth).ident & IDENT_BROKEN)
            << "a kind that is now worth nothing is broken";
    }

    const auto named = [](const auto& table) {
        // Gives the index of the first entry that has a name; a name of 0 marks an entry that is
        // not in use.
        return static_cast<byte_hack>(std::ranges::find_if(table, [](const auto& r) { return r.name != 0; }) -
                                      table.begin());
    };
    const byte_hack ego = named(e_info);
    const byte_hack fixed = named(a_info);
    object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_CLEAR);
    potion.to_h = potion.to_d = potion.to_a = potion.ac = 5;
    potion.name1 = fixed;
    potion.name2 = ego;
    const object_type drink = reloaded(potion);
    EXPECT_EQ(drink.to_h + drink.to_d + drink.to_a + drink.ac, 0) << "what cannot be worn has no bonuses";
    EXPECT_EQ(drink.name1 + drink.name2, 0) << "what cannot be worn is no artifact and has no ego";

    object_type egoed = dagger();
    egoed.name2 = ego;
    egoed.dd = kind.dd + 2;
    EXPECT_EQ(dice(reloaded(egoed)), dice(egoed)) << "an ego keeps the dice that it was made with";
    {
        const Scoped worthless{e_info[ego].cost, 0};
        EXPECT_TRUE(reloaded(egoed).ident & IDENT_BROKEN) << "an ego that is now worth nothing is broken";
    }
    {
        // Without its name the entry counts as gone. The item then loses the ego and, with it, the
        // right to its own dice, so the kind's dice return.
        const Scoped gone{e_info[ego].name, u16b{0}};
        const object_type ordinary = reloaded(egoed);
        EXPECT_EQ(ordinary.name2, 0) << "an ego that the files no longer have";
        EXPECT_EQ(dice(ordinary), kinds_dice) << "an ego that the files no longer have";
    }
    object_type random = egoed;
    random.name2 = 0;
    random.art_name = quark_add("'Mine'");
    EXPECT_EQ(dice(reloaded(random)), dice(random))
        << "a random artifact keeps the dice that it was made with";

    artifact_type& artifact = a_info[fixed];
    // These hold to the end of the test, unlike the ones in inner blocks. The item is an ordinary
    // dagger apart from name1, so 3, 8, 77 and six dice can only come from the artifact's entry.
    // The sides are left as the entry has them.
    const Scoped pval{artifact.pval, s16b{3}};
    const Scoped armour{artifact.ac, s16b{8}};
    const Scoped weight{artifact.weight, s16b{77}};
    const Scoped dd{artifact.dd, byte_hack{6}};
    object_type chosen = dagger();
    chosen.name1 = fixed;
    const object_type found = reloaded(chosen);
    EXPECT_EQ(format("%d %d %d %s", found.pval, found.ac, found.weight, dice(found)),
              format("3 8 77 6d%d", artifact.ds))
        << "an artifact's pval, armour, weight and dice come from the artifact";
    {
        const Scoped worthless{artifact.cost, 0};
        EXPECT_TRUE(reloaded(chosen).ident & IDENT_BROKEN)
            << "an artifact that is now worth nothing is broken";
    }
    const Scoped gone{artifact.name, u16b{0}};
    EXPECT_EQ(reloaded(chosen).name1, 0) << "an artifact that the files no longer have";
}

// What the player learned of a race is only what the race, as the files now tell it, can show.
TEST_F(Savefile, LoreKeepsOnlyTheFlagsThatTheRaceHas) {
    const int r_idx = scene.add_race({});
    monster_race& race = r_info[r_idx];
    u32b monster_race::*const words[][2] = {
        {&monster_race::flags1, &monster_race::r_flags1}, {&monster_race::flags2, &monster_race::r_flags2},
        {&monster_race::flags3, &monster_race::r_flags3}, {&monster_race::flags4, &monster_race::r_flags4},
        {&monster_race::flags5, &monster_race::r_flags5}, {&monster_race::flags6, &monster_race::r_flags6},
    };
    for (int word = 0; const auto& [has, learned] : words) {
        // Gives every word its own pattern, 0x01010101 for the first, 0x02020202 for the second,
        // up to 0x20202020 for the sixth. No two share a bit, so words that were swapped or masked
        // with the wrong flags would fail. All bits are set as learned, and loading must cut them
        // down to the pattern.
        race.*has = 0x01010101U << word++;
        race.*learned = ~0U;
    }
    ASSERT_TRUE(save_player());
    ASSERT_TRUE(reload());
    for (std::size_t word = 0; word < std::size(words); word++) {
        const auto [has, learned] = words[word];
        EXPECT_EQ(race.*learned, race.*has) << "the learned flags of word " << word + 1;
    }
}

// A file of another program may hold a maximum below what it is the maximum of.
TEST_F(Savefile, AMaximumBelowItsFigureIsRaised) {
    p_ptr->lev = 12;
    p_ptr->max_plv = 3;
    p_ptr->max_dlv = -4;
    ASSERT_TRUE(save_player());
    ASSERT_TRUE(reload());
    EXPECT_EQ(p_ptr->max_plv, 12) << "the highest level is at least the level";
    EXPECT_EQ(p_ptr->max_dlv, 1) << "the deepest level reached";
}

// A living unique stays one of a kind: the level's monsters count for their races again.
TEST_F(Savefile, TheCharacterAndTheLevelsUniquesAreTakenUpWhereTheyWere) {
    const int unique = scene.add_race({.name = "Test unique", .flags1 = MON_F1_UNIQUE});
    r_info[unique].max_num = 1;
    ASSERT_TRUE(place_monster_one(5, 5, unique, false, false));
    scene.become(RACE_DWARF, CLASS_MAGE);
    set_player_sex(SEX_FEMALE);
    ASSERT_TRUE(save_player());

    // Another race, class and sex move the table pointers away. Loading must point them back, not
    // just restore the numbers behind them.
    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    set_player_sex(SEX_MALE);
    ASSERT_TRUE(reload());
    EXPECT_EQ(rp_ptr->title, race_info[RACE_DWARF].title) << "the race whose table the game reads";
    EXPECT_EQ(cp_ptr->title, class_info[CLASS_MAGE].title) << "the class whose table the game reads";
    EXPECT_EQ(mp_ptr - magic_info.data(), CLASS_MAGE) << "the class whose spells the game reads";
    EXPECT_EQ(sp_ptr->title, sex_info[SEX_FEMALE].title) << "the sex whose table the game reads";
    EXPECT_FALSE(place_monster_one(7, 7, unique, false, false))
        << "a unique who lives on the level came again";
}

// On a level of a quest its quarry is marked again, since the world files do not say it.
TEST_F(Savefile, TheQuarryOfTheLevelsQuestIsMarkedAgain) {
    const int quarry = scene.add_race({});
    q_list[QUEST_WINNER_SLOT] = {.level = dun_level, .r_idx = static_cast<s16b>(quarry), .max_num = 1};
    ASSERT_TRUE(save_player());
    r_info[quarry].flags1 &= ~MON_F1_QUESTOR;  // as a new run of the program has it
    ASSERT_TRUE(reload());
    EXPECT_TRUE(r_info[quarry].flags1 & MON_F1_QUESTOR)
        << "the quarry of a quest on the level it was saved on";
}

// Options are kept as the player set them, and an option that the saving program did not know keeps
// its value here.
TEST_F(Savefile, OptionsComeBackAsSetButOnlyWhereTheFileKnowsThem) {
    const option_type& option = *std::ranges::find(option_info, &rogue_like_commands, &option_type::o_var);
    u32b& word = option_flag[option.o_set];
    rogue_like_commands = true;
    // Clears the stored bit while the variable is true, so the save has to take the option from
    // its variable and not from a word that lags behind.
    word &= ~option.mask();
    wizard = cheat_peek = true;
    ASSERT_TRUE(save_player());

    word &= ~option.mask();
    wizard = cheat_peek = false;
    ASSERT_TRUE(reload());
    EXPECT_TRUE(word & option.mask()) << "an option that was set when the game was saved";
    EXPECT_TRUE(wizard) << "debug mode, on when the game was saved";
    EXPECT_TRUE(cheat_peek) << "a cheat option, on when the game was saved";

    // Saves with the bit cleared and missing from the mask, as by a program without that option,
    // then restores the mask and sets the bit. Loading must leave the bit set, because the file's
    // mask does not claim it.
    const auto unknown_to_the_file = [&](u32b& flags, u32b& mask, u32b bit) {
        flags &= ~bit;
        const u32b known = std::exchange(mask, mask & ~bit);
        EXPECT_TRUE(save_player());
        mask = known;
        flags |= bit;
        EXPECT_TRUE(reload());
        return (flags & bit) != 0;
    };
    rogue_like_commands = false;  // the file stores the option as off
    EXPECT_TRUE(unknown_to_the_file(word, option_mask[option.o_set], option.mask()))
        << "an option that the file does not know lost its value";
    // The mask ANDed with its own negative keeps only the lowest set bit: 12 (binary 1100) gives 4
    // (binary 0100).
    EXPECT_TRUE(unknown_to_the_file(window_flag[1], window_mask[1], window_mask[1] & -window_mask[1]))
        << "a display's choice that the file does not know was lost";
}

// What another program stored may leave holes in the pack or overfill a store.
TEST_F(Savefile, ThePackClosesItsGapsAndAStoreKeepsWhatFits) {
    for (const int slot : {0, 5, 9}) {
        inventory[slot] = dagger();
        // The bonus records the slot that the dagger came from, so the order can be checked once
        // the gaps are closed.
        inventory[slot].to_h = static_cast<s16b>(slot);
    }
    inven_cnt = 3;
    store_type& shop = store[STORE_GENERAL];
    shop.stock.fill(dagger());
    shop.stock_num = STORE_STOCK_SIZE + 6;
    ASSERT_TRUE(save_player());
    ASSERT_TRUE(reload());
    EXPECT_EQ(format("%d %d %d", inventory[0].to_h, inventory[1].to_h, inventory[2].to_h), "0 5 9")
        << "the pack's items, stored in slots 0, 5 and 9";
    EXPECT_EQ(shop.stock_num, STORE_STOCK_SIZE) << "the stock of a store, stored with 30 items";
}

TEST_F(Savefile, AFailedSaveIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(save_player());
    const std::string old_file = scene.library.read(SAVEFILE);
    character_saved = false;

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 1000 bytes. The hard limit stays, since the process could not
    // otherwise raise the soft one again.
    const rlimit full_disk{1000, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that save_player() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const bool saved = save_player();
    // Lifted before the checks, so that the limit does not also hit files that the test run
    // writes.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(scene.library.read(SAVEFILE) == old_file);

    savefile = scene.library.path("edit");  // a directory cannot be renamed over
    EXPECT_FALSE(save_player());
    EXPECT_FALSE(character_saved);
    EXPECT_FALSE(scene.library.has("save/Tester.new") || scene.library.has("edit.new"));
}

TEST_F(Savefile, ADraftLeftByACrashIsClearedBeforeTheNextSave) {
    scene.library.write("save/Tester.new", "half a save");
    EXPECT_TRUE(save_player()) << "a save over the draft of one that a crash cut short";
    EXPECT_FALSE(scene.library.has("save/Tester.new"));
    EXPECT_TRUE(reload());
}

TEST_F(Savefile, AKillInTheMiddleOfSavingLeavesAFileThatLoads) {
    ASSERT_TRUE(save_player());
    for (int attempt = 1; attempt <= 12; attempt++) {
        const pid_t saver = fork();
        while (saver == 0) save_player();
        // The wait grows from 3.7 to 44.4 milliseconds, so the kills fall at different points of a
        // save. The child never leaves its loop and so never runs the rest of the test.
        usleep(attempt * 3700);
        kill(saver, SIGKILL);
        // Waits until the child is really gone; until then it might still be changing the file
        // that reload() reads.
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(reload());
        ASSERT_TRUE(character_loaded);
    }
    EXPECT_TRUE(save_player());
}

}  // namespace
}  // namespace tolvern
