/*
 * Compiles three small terminal descriptions with tic, points TERMINFO at the result, and checks
 * that find_capabilities yields a value for the one that has both abilities.
 */
#include "platform/capabilities.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "support/temp_library.hpp"

namespace tolvern {
namespace {

// Without either, the game could neither draw in place nor start from a black window.
TEST(Capabilities, ATerminalThatCannotPlaceItsCursorOrClearItsWindowIsRefused) {
    const TempLibrary library;
    library.write("types.src",
                  "both|places and clears, cup=\\E[%i%p1%d;%p2%dH, clear=\\E[H\\E[J,\n"
                  "moves|places only, cup=\\E[%i%p1%d;%p2%dH,\n"
                  "clears|clears only, clear=\\E[H\\E[J,\n");
    const std::string compile = format("tic -o '%s' '%s'", library.path("types"), library.path("types.src"));
    // This needs tic on the machine. If it fails, the lookups below would have no descriptions to
    // read.
    ASSERT_EQ(std::system(compile.c_str()), 0);

    setenv("TERMINFO", library.path("types").c_str(), 1);
    // Declared after the library, so it is destroyed first, and TERMINFO is unset before the
    // library goes.
    const OnExit system_types{[] { unsetenv("TERMINFO"); }};
    const std::pair<const char*, bool> cases[] = {{"both", true}, {"moves", false}, {"clears", false}};
    for (const auto& [type, usable] : cases) {
        EXPECT_EQ(find_capabilities(type).has_value(), usable) << "the terminal type " << type;
    }
}

}  // namespace
}  // namespace tolvern
