// Renaming the character.
#pragma once

namespace tolvern {

// Edits the name where the character sheet shows it. Escape keeps the old one.
void get_name();

}  // namespace tolvern
