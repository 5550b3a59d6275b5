// The symbols and colours in which terrain, objects and monsters are drawn.
#pragma once

namespace tolvern {

// Goes back to those of the data files, and then applies the font's or the graphics' preference file.
void reset_visuals();

}  // namespace tolvern
