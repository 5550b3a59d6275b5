// Where the library tree is. The root ends in a '/'; the subdirectories do not.
#pragma once

#include <string>

namespace tolvern {

inline std::string KESSRIN_DIR;
inline std::string KESSRIN_DIR_APEX;  // the high-score file
inline std::string KESSRIN_DIR_BONE;  // bones files
inline std::string KESSRIN_DIR_DATA;  // binary caches of the data tables
inline std::string KESSRIN_DIR_EDIT;  // the text data files
inline std::string KESSRIN_DIR_FILE;  // title screen, tombstone, random-line files
inline std::string KESSRIN_DIR_HELP;  // the manual
inline std::string KESSRIN_DIR_INFO;  // spoiler files
inline std::string KESSRIN_DIR_SAVE;  // savefiles
inline std::string KESSRIN_DIR_USER;  // preference files and dumps
inline std::string KESSRIN_DIR_XTRA;  // the screen font

// The display module in use, which selects the system's own preference files.
inline std::string KESSRIN_SYS = "xxx";

}  // namespace tolvern
