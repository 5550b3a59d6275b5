/*
 * Encodes and decodes the savefile byte by byte, with both sides keeping the same running XOR and
 * sums so that `finish` can compare them.
 */
#include "save/byte_stream.hpp"

#include <utility>

#include "base/text.hpp"

namespace tolvern {

void require_range(int value, int low, int high) {
    if (value < low || value > high) throw BadSavefile{};
}

// The header bypasses `sf_put`, so it stays plain and outside the sums; `extra` starts the XOR
// chain.
SaveWriter::SaveWriter(SaveVersion version, byte_hack extra) : version_{version}, xor_byte{extra} {
    for (const int byte : {version.major, version.minor, version.patch, int{extra}})
        bytes_ += static_cast<char>(byte);
}

void SaveWriter::string(std::string_view text, int /*buffer_size*/) {
    // Stops at an embedded NUL, where the reader would end the string.
    for (const char ch : text.substr(0, text.find('\0'))) sf_put(ch);
    sf_put(0);
}

void SaveWriter::reserved(int bytes) {
    for (int i = 0; i < bytes; i++) sf_put(0);
}

std::string SaveWriter::finish() {
    // Passed by value, the first sum excludes its own bytes; the second includes them.
    field(v_stamp);
    field(x_stamp);
    return std::move(bytes_);
}

SaveReader::SaveReader(std::string_view bytes) {
    if (bytes.size() < SAVE_HEADER_SIZE) throw BadSavefile{};
    const auto byte = [&](int i) { return static_cast<byte_hack>(bytes[i]); };
    version_ = {byte(0), byte(1), byte(2)};
    if (version_ == BASE_FORMAT_VERSION) version_ = FIRST_RELEASE_VERSION;
    xor_byte = byte(3);
    rest_ = bytes.substr(SAVE_HEADER_SIZE);
}

byte_hack SaveReader::sf_get() {
    if (rest_.empty()) throw BadSavefile{};
    const byte_hack stored = rest_.front();
    rest_.remove_prefix(1);
    // With 5 before it, a stored 7 gives 5 ^ 7 = 2.
    const byte_hack plain = stored ^ std::exchange(xor_byte, stored);
    v_check += plain;
    x_check += stored;
    return plain;
}

void SaveReader::string(std::string& text, int buffer_size) {
    text.clear();
    while (const char ch = read<char>()) {
        // Excess characters are still consumed, so the next field starts in the right place.
        if (text_length(text) < buffer_size - 1) text += ch;
    }
}

void SaveReader::reserved(int bytes) {
    for (int i = 0; i < bytes; i++) sf_get();
}

void SaveReader::finish() {
    // Copied first, because `read` itself changes the sum.
    if (const u32b sum = v_check; read<u32b>() != sum) throw BadSavefile{"Invalid checksum"};
    if (const u32b sum = x_check; read<u32b>() != sum) throw BadSavefile{"Invalid encoded checksum"};
}

}  // namespace tolvern
