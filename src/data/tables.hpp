// Loads the six data tables. Each comes from its binary cache, which is rebuilt from the text file when it
// is missing or defective; dates are not compared. A table that cannot be loaded ends the program.
#pragma once

namespace tolvern {

void init_f_info();
void init_k_info();
void init_a_info();
void init_e_info();
void init_r_info();
void init_v_info();

}  // namespace tolvern
