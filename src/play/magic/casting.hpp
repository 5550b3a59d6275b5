// The commands that use spell books.
#pragma once

namespace tolvern {

struct SpellBook;

void do_cmd_browse();
void do_cmd_study();
void do_cmd_cast();

// What the failure of a spell from the book lets loose, beyond the words that it failed.
void miscast(int spell, const SpellBook& book);

}  // namespace tolvern
