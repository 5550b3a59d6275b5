/*
 * Turns raw 28-bit draws into bounded, normal and dice results. A draw advances either the table
 * in `Rand_state` or the single word `Rand_value`, whichever `Rand_quick` selects at that moment.
 * Both generators are deterministic, so adding, dropping or reordering a draw changes what follows
 * from the same state.
 */
#include "base/random.hpp"

#include <algorithm>

namespace tolvern {
namespace {

// Draws use the top 28 bits of a step; the low bits of both generators are weak.
constexpr int DRAW_RANGE = 1 << 28;
constexpr int DISCARDED_BITS = 4;

// Entry k: the chance, of 32768, that a normal variable lies within (k + 0.5) / 64 deviations.
constexpr int STEPS_PER_DEVIATION = 64;
// `randnor` searches this by bisection, so the entries must stay in ascending order. The last one
// equals the largest roll, 32767, so the search cannot run off the end.
constexpr std::array<s16b, 256> randnor_table{
    206,   613,   1022,  1430,  1838,  2245,  2652,  3058,  3463,  3867,  4271,  4673,  5075,  5475,  5874,
    6271,  6667,  7061,  7454,  7845,  8234,  8621,  9006,  9389,  9769,  10148, 10524, 10898, 11269, 11638,
    12004, 12367, 12728, 13085, 13440, 13792, 14141, 14486, 14829, 15168, 15504, 15837, 16166, 16492, 16815,
    17134, 17449, 17761, 18069, 18374, 18675, 18973, 19266, 19556, 19842, 20125, 20403, 20678, 20949, 21216,
    21479, 21739, 21994, 22246, 22493, 22738, 22978, 23214, 23446, 23675, 23899, 24120, 24337, 24550, 24760,
    24965, 25167, 25365, 25559, 25750, 25937, 26121, 26300, 26477, 26649, 26818, 26984, 27146, 27305, 27460,
    27612, 27761, 27906, 28048, 28187, 28323, 28456, 28585, 28712, 28835, 28956, 29073, 29188, 29300, 29409,
    29515, 29619, 29720, 29818, 29914, 30007, 30098, 30187, 30273, 30356, 30437, 30516, 30593, 30668, 30740,
    30811, 30879, 30946, 31010, 31073, 31133, 31192, 31249, 31304, 31358, 31410, 31460, 31509, 31556, 31602,
    31646, 31689, 31730, 31770, 31809, 31846, 31882, 31917, 31950, 31983, 32014, 32045, 32074, 32102, 32129,
    32155, 32181, 32205, 32228, 32251, 32273, 32294, 32314, 32333, 32352, 32370, 32387, 32404, 32420, 32435,
    32450, 32464, 32477, 32491, 32503, 32515, 32527, 32538, 32548, 32558, 32568, 32577, 32586, 32595, 32603,
    32611, 32618, 32625, 32632, 32639, 32645, 32651, 32657, 32662, 32667, 32672, 32677, 32682, 32686, 32690,
    32694, 32698, 32702, 32705, 32708, 32711, 32714, 32717, 32720, 32722, 32725, 32727, 32729, 32731, 32733,
    32735, 32737, 32739, 32740, 32742, 32743, 32744, 32746, 32747, 32748, 32749, 32750, 32751, 32752, 32753,
    32754, 32755, 32756, 32756, 32757, 32758, 32758, 32759, 32759, 32760, 32760, 32761, 32761, 32762, 32762,
    32762, 32763, 32763, 32763, 32764, 32764, 32764, 32764, 32765, 32765, 32765, 32766, 32766, 32766, 32766,
    32767,
};

constexpr u32b next_congruential(u32b value) {
    return value * 1103515245U + 12345U;
}

// Adds the current word to the next one, wrapping at 32 bits, and moves on to it; slot 0 follows
// the last slot.
u32b table_step() {
    const u16b next = Rand_place + 1 == RAND_TABLE_SIZE ? 0 : Rand_place + 1;
    Rand_state[next] += Rand_state[Rand_place];
    Rand_place = next;
    return Rand_state[next];
}

u32b draw() {
    if (!Rand_quick) return table_step() >> DISCARDED_BITS;
    Rand_value = next_congruential(Rand_value);
    return Rand_value >> DISCARDED_BITS;
}

}  // namespace

void Rand_state_init(u32b seed) {
    for (u32b& word : Rand_state) {
        word = seed;
        seed = next_congruential(seed);
    }
    // Until these ten passes the words are a plain congruential sequence.
    for (int i = 0; i < 10 * RAND_TABLE_SIZE; i++) table_step();
}

int Rand_div(int m) {
    if (m <= 1) return 0;
    // Without this cap, an m above 2^28 would make the share 0.
    const u32b limit = std::min(m, DRAW_RANGE);
    // With m = 100 a share is 2684354, and 100 shares cover 268435400 draws. The 56 draws above
    // them would give 100, so they are rejected and drawn again, which keeps the results equally
    // likely.
    const u32b share = DRAW_RANGE / limit;
    while (true) {
        const u32b result = draw() / share;
        if (result < limit) return static_cast<int>(result);
    }
}

int Rand_mod(int m) {
    return m <= 1 ? 0 : static_cast<int>(draw() % m);
}

int randnor(int mean, int stand) {
    if (stand <= 0) return mean;
    const int roll = Rand_div(32768);
    // With `stand` 10, a roll of 22300 stops at entry 64 (22493), and the offset is 10 * 64 / 64 =
    // 10, one deviation. A second draw picks the side.
    const auto steps = std::ranges::lower_bound(randnor_table, roll) - randnor_table.begin();
    const auto offset = stand * steps / STEPS_PER_DEVIATION;
    return static_cast<s16b>(percent_chance(50) ? mean - offset : mean + offset);
}

int damroll(int num, int sides) {
    int sum = 0;
    for (int i = 0; i < num; i++) sum += randint1(sides);
    return static_cast<s16b>(sum);
}

}  // namespace tolvern
