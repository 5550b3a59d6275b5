#include "term/message_log.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "base/text.hpp"
#include "base/types.hpp"

namespace tolvern {
namespace {

constexpr int MAX_MESSAGES = 2048;
constexpr int BUFFER_SIZE = 32768;
constexpr int MAX_SHARING_SEARCH = 64;

// Two rings: the slots, each with the offset of its text, and the texts, each ended by a zero byte.
// A message that repeats a recent one shares its text.
std::array<u16b, MAX_MESSAGES> message__ptr{};
std::array<char, BUFFER_SIZE> message__buf{};
int message__next = 0;            // the slot of the next message
int message__last = 0;            // the slot of the oldest
int message__head = 0;            // where the next text goes
int message__tail = BUFFER_SIZE;  // the oldest text that must not be overwritten

int slot_after(int slot) {
    return (slot + 1) % MAX_MESSAGES;
}

int offset_of(int age) {
    return message__ptr[(message__next - 1 - age + MAX_MESSAGES) % MAX_MESSAGES];
}

// Only a text in the newer half of the buffer is shared: an older one would soon be overwritten,
// and take the new message and all before it along.
std::optional<int> find_recent(std::string_view text) {
    for (int age = 0; age < std::min(message_num() / 4, MAX_SHARING_SEARCH); age++) {
        const int behind = (message__head - offset_of(age) + BUFFER_SIZE) % BUFFER_SIZE;
        if (behind <= BUFFER_SIZE / 2 && message_str(age) == text) return offset_of(age);
    }
    return std::nullopt;
}

// Drops the messages whose texts begin in [from, to), and all that are older.
void drop_texts(int from, int to) {
    for (int slot = message__last; slot != message__next; slot = slot_after(slot)) {
        if (message__ptr[slot] >= from && message__ptr[slot] < to) message__last = slot_after(slot);
    }
}

void make_room(int size) {
    if (message__head + size >= BUFFER_SIZE) {
        drop_texts(message__head, BUFFER_SIZE);
        if (message__tail >= message__head) message__tail = 0;
        message__head = 0;
    }
    if (message__head + size > message__tail) {
        message__tail = message__head + size;
        while (message__buf[message__tail - 1] != '\0') message__tail++;
        drop_texts(message__head, message__tail);
    }
}

int store_text(std::string_view text) {
    make_room(text_length(text) + 1);
    const int offset = message__head;
    *std::ranges::copy(text, &message__buf[offset]).out = '\0';
    message__head += text_length(text) + 1;
    return offset;
}

}  // namespace

int message_num() {
    return (message__next - message__last + MAX_MESSAGES) % MAX_MESSAGES;
}

std::string_view message_str(int age) {
    if (age < 0 || age >= message_num()) return {};
    return &message__buf[offset_of(age)];
}

void message_add(std::string_view text) {
    if (text_length(text) >= BUFFER_SIZE / 4) return;
    const std::optional<int> shared = find_recent(text);
    const int offset = shared ? *shared : store_text(text);
    message__ptr[message__next] = offset;
    message__next = slot_after(message__next);
    if (message__next == message__last) message__last = slot_after(message__last);
}

}  // namespace tolvern
