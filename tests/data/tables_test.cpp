/*
 * Checks how the raw caches under data/ and the text files under edit/ turn into the game's
 * tables, and how init_alloc fills the allocation tables. The cache tests start a game, remove or
 * alter files in its private library, call one loader again and then look at the tables, the
 * terminal and the files. Where a load must fail, quits_with turns the end of the program into an
 * exception. The TestStage case lets a child process really exit instead.
 */
#include "data/tables.hpp"

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "base/quit.hpp"
#include "data/allocation_tables.hpp"
#include "data/cache.hpp"
#include "model/allocation.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using ::testing::ElementsAre;
using ::testing::ExitedWithCode;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Lets a test see what happened before the program would have ended.
auto quits_with(const std::string& text) {
    // The hook is set while the matcher is being built, and ThrowsMessage calls the tested
    // function only when it matches, so the hook is in place before the loader runs. StrEq
    // compares the whole reason, not a part of it.
    quit_aux = [](std::string_view reason) { throw std::runtime_error{std::string{reason}}; };
    return ThrowsMessage<std::runtime_error>(StrEq(text));
}

TEST(Caches, ASoundCacheIsUsedWithoutItsTextFile) {
    StartedGame game;
    // Copied into a string of its own, because the tables it is read from are emptied below.
    const std::string plan{vault_plan(v_info[1])};
    game.library.remove("edit");
    v_info = {};
    v_text.clear();

    init_v_info();
    EXPECT_EQ(vault_plan(v_info[1]), plan);
    EXPECT_THAT(game.terminal.waits, IsEmpty());
}

TEST(Caches, ADamagedCacheIsReportedAndRebuiltByteForByte) {
    using Damage = std::function<void(std::string&)>;
    // Overwrites a single byte and leaves the size alone, so the loader has to notice the content
    // and not the length.
    const auto spoil = [](std::size_t offset) -> Damage {
        return [offset](std::string& bytes) { bytes[offset] = '\xF0'; };
    };
    const auto cut_to = [](std::size_t size) -> Damage {
        return [size](std::string& bytes) { bytes.resize(size); };
    };
    // The records follow the header, so this plus a field's offset is a place inside the first
    // record.
    constexpr std::size_t records = sizeof(header);
    const struct {
        std::string file;
        void (*load)();
        Damage damage;
    } cases[] = {
        {"f_info.raw", init_f_info, spoil(offsetof(header, v_patch))},
        {"f_info.raw", init_f_info, spoil(records + offsetof(feature_type, mimic))},
        {"f_info.raw", init_f_info, spoil(records + offsetof(feature_type, name) + 1)},
        {"k_info.raw", init_k_info, spoil(records + offsetof(object_kind, aware))},
        {"a_info.raw", init_a_info, cut_to(0)},
        {"e_info.raw", init_e_info, cut_to(records + 100)},
        {"r_info.raw", init_r_info, spoil(offsetof(header, text_size) + 3)},
        {"r_info.raw", init_r_info, spoil(records + offsetof(monster_race, text) + 2)},
        {"r_info.raw", init_r_info, spoil(records + offsetof(monster_race, blow))},
        {"v_info.raw", init_v_info, [](std::string& bytes) { bytes.pop_back(); }},
        {"v_info.raw", init_v_info, [](std::string& bytes) { bytes.back() = 'x'; }},
    };

    StartedGame game;
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Rows that name the same file run on what the row before had rebuilt, so this copy is
        // taken afresh for each row.
        const std::string sound = game.library.read("data/" + row.file);
        std::string damaged = sound;
        row.damage(damaged);
        game.library.write("data/" + row.file, damaged);

        game.terminal.waits.clear();
        row.load();
        EXPECT_TRUE(game.terminal.has_shown("Ignoring obsolete/defective '" + row.file + "' file."));
        // Comparing inside EXPECT_TRUE keeps the raw bytes of both files out of a failure message.
        EXPECT_TRUE(game.library.read("data/" + row.file) == sound);
    }
}

TEST(Caches, AFaultyTextFileEndsTheProgramAndLeavesNoCache) {
    StartedGame game;
    game.library.remove("data/e_info.raw");
    game.library.write("edit/ego_item.txt", "V:2.8.1\nN:4:of Rust\nF:RUSTY\n");

    EXPECT_THAT(init_e_info, quits_with("Error in 'ego_item.txt' file."));
    for (const char* message :
         {"Unknown ego-item flag 'RUSTY'.", "Error 5 at line 2 of 'ego_item.txt'.",
          "Record 4 contains a 'invalid flag specification' error.", "Parsing 'F:RUSTY'."}) {
        EXPECT_TRUE(game.terminal.has_shown(message)) << message;
    }
    EXPECT_FALSE(game.library.has("data/e_info.raw"));
}

TEST(Caches, MissingDirectoriesEndTheProgram) {
    StartedGame game;
    game.library.remove("data");
    // The text files are still there, so the failure names the cache. Once edit is gone too, the
    // text file is what fails first.
    EXPECT_THAT(init_f_info, quits_with("Cannot load 'f_info.raw' file."));
    game.library.remove("edit");
    EXPECT_THAT(init_f_info, quits_with("Cannot open 'terrain.txt' file."));
}

// The game's own report says only what failed, and its quit skips the destructors of the test's scope.
TEST(TestStage, AWorldThatDoesNotLoadEndsATestWithWhereAndWhyAndLeavesNoLibrary) {
    const TempLibrary scratch;
    const std::string temp_folder = scratch.path("tmp");
    std::filesystem::create_directory(temp_folder);
    // The child inherits TMPDIR, so temporary files it makes there and leaves behind show up in a
    // folder that began empty.
    setenv("TMPDIR", temp_folder.c_str(), 1);

    EXPECT_EXIT(
        {
            StartedGame game;
            game.library.remove("data/e_info.raw");
            game.library.write("edit/ego_item.txt", "V:2.8.1\nN:4:of Rust\nF:RUSTY\n");
            init_e_info();
        },
        ExitedWithCode(255),
        "Error 5 at line 2 of 'ego_item.txt'\\..*"
        "Record 4 contains a 'invalid flag specification' error\\..*Parsing 'F:RUSTY'\\..*"
        "Error in 'ego_item.txt' file\\.");
    EXPECT_TRUE(std::filesystem::is_empty(temp_folder)) << "the library of the test that quit is left behind";
}

TEST(AllocationTables, EntriesRiseByLevelAndTheTownMustHaveSome) {
    // Each pair of locale and chance gives an entry with probability 100 / chance in whole
    // numbers: 3 gives 33 and 150 gives 0, yet that entry stays in the table. A chance of 0 gives
    // no entry. Among equal levels the order is by object and then by pair, hence 100, 33, 50 at
    // level 5.
    k_info[1].locale = {200, 5, 5, 0};
    k_info[1].chance = {150, 1, 3, 0};
    k_info[2].locale = {5, 0};
    k_info[2].chance = {2, 4};
    r_info[GHOST_R_IDX].rarity = 1;
    EXPECT_THAT(init_alloc, quits_with("No town monsters!"));

    // The ghost race alone did not count as a town monster and stays out of the table. Race 7 at
    // level 0 does count, with 100 / 2 = 50.
    r_info[7].rarity = 2;
    init_alloc();
    EXPECT_THAT(alloc_kind_table, ElementsAre(FieldsAre(2, 0, 25, 25, 25), FieldsAre(1, 5, 100, 100, 100),
                                              FieldsAre(1, 5, 33, 33, 33), FieldsAre(2, 5, 50, 50, 50),
                                              FieldsAre(1, 200, 0, 0, 0)));
    EXPECT_THAT(alloc_race_table, ElementsAre(FieldsAre(7, 0, 50, 50, 50)));
}

}  // namespace
}  // namespace tolvern
