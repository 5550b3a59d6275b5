// The parsers of the six text data files. They touch no global state and report nothing: a fault is part of
// the result. To parse text in memory, hand them `open_text(text)`.
#pragma once

#include "base/files.hpp"
#include "data/data_file.hpp"
#include "model/artifact.hpp"
#include "model/ego_item.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/terrain.hpp"
#include "model/vault.hpp"

namespace tolvern {

ParsedTable<feature_type> init_f_info_txt(const File& file);
ParsedTable<object_kind> init_k_info_txt(const File& file);
ParsedTable<artifact_type> init_a_info_txt(const File& file);
ParsedTable<ego_item_type> init_e_info_txt(const File& file);
ParsedTable<vault_type> init_v_info_txt(const File& file);

// Also writes the template of a player's ghost into the last record.
ParsedTable<monster_race> init_r_info_txt(const File& file);

}  // namespace tolvern
