// The input is a preference file, which can also include itself.
#include "fuzz/fuzz.hpp"

#include "base/text.hpp"
#include "data/preferences.hpp"
#include "support/scene.hpp"
#include "term/messages.hpp"

namespace tolvern {

std::vector<std::string> first_inputs() {
    scene().terminal.record_waits = false;
    return {
        "A:\\e;8\nP:^_x48\\r\nC:0:8\nE:24:0x01\nS:0x80:1/33\nV:1:0:255:255:255\nR:1:1/112\nK:1:2/33\nF:1:1/"
        "46\n",
        "?:[AND [EQU $RACE Human] [NOT [LEQ $CLASS \"Mage\"]] [IOR 0 "
        "$SYS]]\nX:use_color\nY:ring_bell\n?:1\n%:self\n",
    };
}

void fuzz_one(std::string_view input) {
    // An absolute name could include a device that never ends.
    if (contains(input, "/dev") || contains(input, "/proc")) return;
    msg_unattended = true;
    scene().library.write("user/self", input);
    process_pref_file("self");
}

}  // namespace tolvern
