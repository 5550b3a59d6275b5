// The display module "ibm": joins the main virtual terminal to a PC text screen and keyboard.
#pragma once

#include "base/types.hpp"

namespace tolvern {

// Opens the console and makes it the main terminal; 0 when the display is ready.
errr init_ibm();

}  // namespace tolvern
