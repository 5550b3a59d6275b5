/*
 * Feeds byte sequences to decode_key and checks the key and the number of bytes used. A complete
 * sequence gives a value, a sequence cut short gives none, and an escape that starts nothing known
 * is a key by itself.
 */
#include "platform/keyboard.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

TEST(Keyboard, EachTerminalsSequenceNamesThePcKey) {
    // The last row has a number too large for an int: the sequence is still consumed whole, but it
    // names no key.
    const std::pair<std::string, Keystroke> cases[] = {
        {"\xE9", {0xE9}},
        {"\x7F", {'\b'}},
        {"\x1b[A", {0, SCAN_UP}},
        {"\x1bOA", {0, SCAN_UP}},
        {"\x1b[1;6A", {0, SCAN_UP, HELD_CONTROL | HELD_SHIFT}},
        {"\x1b[6;3~", {0, SCAN_PAGE_DOWN, HELD_ALT}},
        {"\x1b[7^", {0, SCAN_HOME, HELD_CONTROL}},
        {"\x1bO2w", {0, SCAN_HOME, HELD_SHIFT}},
        {"\x1bOu", {0, SCAN_CENTER}},
        {"\x1bOM", {'\r', SCAN_GREY}},
        {"\x1bOP", {0, SCAN_F1}},
        {"\x1b[[E", {0, SCAN_F1 + 4}},
        {"\x1b[24~", {0, SCAN_F12}},
        {"\x1b[99999999999~", {}},
    };
    for (const auto& [bytes, key] : cases) {
        SCOPED_TRACE(bytes.substr(1));
        // The extra x shows that the length covers the sequence alone and not what follows it.
        const DecodedKey decoded = decode_key(bytes + "x").value();
        EXPECT_EQ(decoded.key, key);
        EXPECT_EQ(decoded.length, bytes.size());
        for (std::size_t part = 1; part < bytes.size(); ++part)
            EXPECT_FALSE(decode_key(bytes.substr(0, part)));
    }
}

TEST(Keyboard, EscapeBeforeOrdinaryKeysIsAKeyOfItsOwn) {
    // Forty digits with no final byte must not be waited on for ever.
    const std::string endless = "\x1b[" + std::string(40, '1');
    for (const char* bytes : {"\x1bi", "\x1b\x1b[A", "\x1b[z", "\x1bO\r", endless.c_str()}) {
        const DecodedKey decoded = decode_key(bytes).value();
        EXPECT_EQ(decoded.key, Keystroke{'\x1b'});
        EXPECT_EQ(decoded.length, 1U);
    }
}

}  // namespace
}  // namespace tolvern
