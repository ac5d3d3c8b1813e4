/*
 * Checks the conversions between UTF-8 and Windows-1252 and between 1252 and the DOS code page.
 * The way from UTF-8 reports loss through a flag and leaves a question mark in the output, while
 * the DOS conversions swap a character without counterpart for a plain ASCII one. Loops over the
 * byte values convert there and back, so a mismatch between two directions shows.
 */
#include "core/codepage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vox;

namespace {
bool undefinedIn1252(int b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}
} // namespace

TEST(Cp1252, EveryDefinedByteRoundTripsThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        if (undefinedIn1252(b)) continue;
        std::string one(1, static_cast<char>(b));
        // Starts as false, so the check proves that the call sets the flag and does not just leave
        // it alone.
        bool lossless = false;
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one), &lossless), one) << "byte " << b;
        EXPECT_TRUE(lossless) << "byte " << b;
    }
}

TEST(Cp1252, KnownCharacters) {
    // The literal is split behind \xDF because a hex escape runs on through following hex digits
    // and would take in the e.
    EXPECT_EQ(cp1252ToUtf8("Stra\xDF"
                           "e \x80 \x84"
                           "x\x93"),
              "Stra\xC3\x9F"
              "e \xE2\x82\xAC \xE2\x80\x9E"
              "x\xE2\x80\x9C");
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xEF\xBF\xBD"); // undefined byte: replacement character
    // The argument is a code point, not a byte: the euro sign U+20AC counts as held because byte
    // 0x80 stands for it.
    EXPECT_TRUE(cp1252CanHold(0x20AC));
    EXPECT_TRUE(cp1252CanHold(0xFF));
    EXPECT_FALSE(cp1252CanHold(0x81));
    EXPECT_FALSE(cp1252CanHold(0x3A9));
}

TEST(Cp1252, RefusesWhatItCannotHoldOrIsNotUtf8) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> refused = {
        {"Greek Omega", "\xCE\xA9"},
        {"CJK", "\xE4\xBD\xA0"},
        {"emoji", "\xF0\x9F\x98\x80"},
        {"truncated sequence", "\xC3"},
        {"lone continuation byte", "\x80"},
        {"overlong /", "\xC0\xAF"},
        {"overlong A", "\xC1\x81"},
        {"overlong NUL", "\xE0\x80\x80"},
        {"surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"byte FF", "\xFF"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        bool lossless = true;
        // The letters around the bad bytes must survive: the truncated \xC3, for one, may not
        // swallow the b behind it.
        std::string out = utf8ToCp1252("a" + c.text + "b", &lossless);
        EXPECT_FALSE(lossless) << cp1252ToUtf8(out);
        EXPECT_EQ(out.front(), 'a');
        EXPECT_EQ(out.back(), 'b');
        EXPECT_NE(out.find('?'), std::string::npos);
    }
}

TEST(DosCodePage, UmlautsAndAccentsConvert) {
    // Equality needs the literals on the right to be compiled as 1252, with one byte per umlaut.
    EXPECT_EQ(oemToAnsi("\x84\x94\x81\x8E\x99\x9A\xE1"), "äöüÄÖÜß");
    EXPECT_EQ(oemToAnsi("\x82l\x8Ave \x9C \xA8\xAD\xA4\xA5 \x87"), "élève £ ¿¡ñÑ ç");
    EXPECT_EQ(ansiToOem("Grüße"), "Gr\x81\xE1"
                                  "e");
}

TEST(DosCodePage, EverySharedCharacterRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        bool shared = b < 0x80 || b >= 0xA0 || b == 0x83; // 0x83: f with hook
        if (shared) {
            EXPECT_EQ(oemToAnsi(ansiToOem(c)), c) << "1252 byte " << b;
        }
        if (b < 0x80) {
            EXPECT_EQ(ansiToOem(c), c);
            EXPECT_EQ(oemToAnsi(c), c);
        }
    }
    // The other way: every DOS character that 1252 has comes back as itself.
    int sharedDos = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        char c = static_cast<char>(b);
        unsigned char a = static_cast<unsigned char>(oemToAnsi(c));
        // An ASCII result means that the DOS byte got a substitute; 128 upper bytes less 31 of
        // these leave the 97 counted below.
        bool plain = a < 0x80;
        if (!plain) {
            ++sharedDos;
            EXPECT_EQ(ansiToOem(static_cast<char>(a)), c) << "DOS byte " << b;
        }
    }
    EXPECT_EQ(sharedDos, 97); // all of Latin-1 plus the f with hook
}

TEST(DosCodePage, CharactersWithoutCounterpartBecomePlain) {
    // Box drawing of a DOS frame.
    EXPECT_EQ(oemToAnsi("\xC9\xCD\xBB\xBA\xB3\xC4\xC5\xDA\xD9"), "+-+||-+++");
    EXPECT_EQ(oemToAnsi("\xB0\xB2\xDB\xFE"), "____");
    EXPECT_EQ(oemToAnsi("\xD5"), "i"); // dotless i
    // Typographic marks of 1252.
    EXPECT_EQ(ansiToOem("\x93Hallo\x94 \x96 \x91x\x92"), "\"Hallo\" - 'x'");
    EXPECT_EQ(ansiToOem("\x81\x8D\x8F\x90\x9D"), "_____");
    for (int b = 0x80; b < 0xA0; ++b) {
        // Byte 0x83 is left out because the DOS page has it too; the other 31 must land between
        // 0x20 and 0x7F.
        if (b == 0x83) continue;
        auto dos = static_cast<unsigned char>(ansiToOem(static_cast<char>(b)));
        EXPECT_LT(dos, 0x80) << "1252 byte " << b << " has no DOS form";
        EXPECT_GE(dos, 0x20) << "1252 byte " << b;
    }
}
