/*
 * Logs messages in two rings, one of slots and one of texts. message_add first looks for a recent
 * equal text to share; failing that, store_text has make_room clear a stretch at head and copies
 * the text there. Overwriting a text drops its messages and all older ones by moving last forward,
 * so the slots from last up to next lead to whole texts.
 */
#include "term/message_log.hpp"

#include <algorithm>
#include <optional>

#include "base/text.hpp"

namespace tolvern {
namespace {

constexpr int BUFFER_SIZE = MESSAGE_BUFFER_SIZE;
constexpr int MAX_SHARING_SEARCH = 64;

int slot_after(int slot) {
    return (slot + 1) % MAX_MESSAGES;
}

int offset_of(int age) {
    return message_log.slots[(message_log.next - 1 - age + MAX_MESSAGES) % MAX_MESSAGES];
}

// Only a text in the newer half of the buffer is shared: an older one would soon be overwritten,
// and take the new message and all before it along.
std::optional<int> find_recent(std::string_view text) {
    for (int age = 0; age < std::min(message_num() / 4, MAX_SHARING_SEARCH); age++) {
        // The distance back from head, across the wrap: with head 100 and offset 32700 it is 168.
        const int behind = (message_log.head - offset_of(age) + BUFFER_SIZE) % BUFFER_SIZE;
        if (behind <= BUFFER_SIZE / 2 && message_str(age) == text) return offset_of(age);
    }
    return std::nullopt;
}

// Drops the messages whose texts begin in [from, to), and all that are older.
void drop_texts(int from, int to) {
    // The search goes on after a match, since shared texts put the offsets out of order and the
    // newest match decides.
    for (int slot = message_log.last; slot != message_log.next; slot = slot_after(slot)) {
        const int offset = message_log.slots[slot];
        if (offset >= from && offset < to) message_log.last = slot_after(slot);
    }
}

void make_room(int size) {
    // A text is never split over the end of the buffer, so the rest is given up and head returns
    // to 0.
    if (message_log.head + size >= BUFFER_SIZE) {
        drop_texts(message_log.head, BUFFER_SIZE);
        if (message_log.tail >= message_log.head) message_log.tail = 0;
        message_log.head = 0;
    }
    if (message_log.head + size > message_log.tail) {
        // Moving tail on past a zero byte makes it the start of a whole text again.
        message_log.tail = message_log.head + size;
        while (message_log.texts[message_log.tail - 1] != '\0') message_log.tail++;
        drop_texts(message_log.head, message_log.tail);
    }
}

int store_text(std::string_view text) {
    make_room(text_length(text) + 1);
    const int offset = message_log.head;
    *std::ranges::copy(text, &message_log.texts[offset]).out = '\0';
    message_log.head += text_length(text) + 1;
    return offset;
}

}  // namespace

int message_num() {
    return (message_log.next - message_log.last + MAX_MESSAGES) % MAX_MESSAGES;
}

std::string_view message_str(int age) {
    if (age < 0 || age >= message_num()) return {};
    return &message_log.texts[offset_of(age)];
}

void message_add(std::string_view text) {
    if (text_length(text) >= BUFFER_SIZE / 4) return;
    const std::optional<int> shared = find_recent(text);
    const int offset = shared ? *shared : store_text(text);
    message_log.slots[message_log.next] = offset;
    message_log.next = slot_after(message_log.next);
    // One slot stays free, because next == last means an empty log.
    if (message_log.next == message_log.last) message_log.last = slot_after(message_log.last);
}

}  // namespace tolvern
