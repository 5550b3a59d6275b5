// Self-knowledge: everything that is true of the character, sentence by sentence, on a paged screen.
#pragma once

namespace tolvern {

void self_knowledge();

}  // namespace tolvern
