// A list of sentences shown over the map, twenty to a page.
#pragma once

#include <string_view>
#include <vector>

namespace tolvern {

inline constexpr int ATTRIBUTE_COL = 15;

// Waits for a key after every page. The last page's prompt starts at `prompt_col`.
void show_attributes(std::string_view title, const std::vector<std::string_view>& lines, int prompt_col);

}  // namespace tolvern
