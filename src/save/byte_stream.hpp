// The savefile's encoding, with no knowledge of what is saved. Four plain bytes (a version and a
// random byte) are followed by little-endian integers and NUL-ended strings, each byte stored XORed
// with the stored byte before it, and at the end by the sums of the plain and of the stored bytes.
//
// The writer and the reader answer to the same calls, so that one list of fields serves both.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/types.hpp"

namespace tolvern {

struct SaveVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 in the generated comparison
    auto operator<=>(const SaveVersion&) const = default;
};

inline constexpr std::size_t SAVE_HEADER_SIZE = 4;

// Thrown by whatever finds that a file cannot be a savefile.
struct BadSavefile {
    std::string reason;  // for the player; may be empty
};

// Throws `BadSavefile` unless `value` is in low..high.
void require_range(int value, int low, int high);

class SaveWriter {
public:
    SaveWriter(SaveVersion version, byte_hack extra);

    [[nodiscard]] SaveVersion version() const { return version_; }

    // The bytes written so far, the version's four included.
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

    // Each in the width of its own type.
    template <typename... Fields>
    void fields(const Fields&... values) {
        (field(values), ...);
    }

    // A value that is stored in another width than it is held in.
    template <std::integral Stored, typename Held>
    void field_as(const Held& value) {
        field(static_cast<Stored>(value));
    }

    void string(std::string_view text, int buffer_size = 0);
    void reserved(int bytes);

    // Adds the sums and gives the whole file.
    std::string finish();

private:
    template <std::integral T>
    void field(T value) {
        for (std::size_t i = 0; i < sizeof(T); i++) sf_put(static_cast<u32b>(value) >> (8 * i));
    }

    template <typename T, std::size_t N>
    void field(const std::array<T, N>& values) {
        for (const T& value : values) field(value);
    }

    void sf_put(byte_hack plain) {
        xor_byte ^= plain;
        bytes_ += static_cast<char>(xor_byte);
        v_stamp += plain;
        x_stamp += xor_byte;
    }

    SaveVersion version_;
    std::string bytes_;
    byte_hack xor_byte;
    u32b v_stamp = 0;
    u32b x_stamp = 0;
};

// Every call throws `BadSavefile` on running past the end of the file.
class SaveReader {
public:
    // `bytes` must outlive the reader.
    explicit SaveReader(std::string_view bytes);

    [[nodiscard]] SaveVersion version() const { return version_; }
    [[nodiscard]] std::size_t bytes_left() const { return rest_.size(); }

    template <std::integral T>
    T read() {
        u32b value = 0;
        for (std::size_t i = 0; i < sizeof(T); i++) value |= u32b{sf_get()} << (8 * i);
        return static_cast<T>(value);
    }

    template <typename... Fields>
    void fields(Fields&... values) {
        (field(values), ...);
    }

    template <std::integral Stored, typename Held>
    void field_as(Held& value) {
        value = read<Stored>();
    }

    // Reads the whole string and keeps what fits a buffer of that size with its NUL.
    void string(std::string& text, int buffer_size);
    void reserved(int bytes);

    // Checks the sums.
    void finish();

private:
    template <std::integral T>
    void field(T& value) {
        value = read<T>();
    }

    template <typename T, std::size_t N>
    void field(std::array<T, N>& values) {
        for (T& value : values) field(value);
    }

    byte_hack sf_get();

    SaveVersion version_;
    std::string_view rest_;
    byte_hack xor_byte = 0;
    u32b v_check = 0;
    u32b x_check = 0;
};

// The first release stamped its files with the version of the base format in place of its own.
inline constexpr SaveVersion BASE_FORMAT_VERSION{2, 8, 1};
inline constexpr SaveVersion FIRST_RELEASE_VERSION{2, 0, 6};

}  // namespace tolvern
