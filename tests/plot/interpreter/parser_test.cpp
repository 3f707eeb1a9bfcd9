/*
 * Checks how bytes become commands: which of the two languages a stream is in, how numbers, labels
 * and escape sequences are read, when the last command counts as complete, and which errors are
 * recorded. Most tests see the parser only through the strokes that come out, so a wrongly read
 * parameter shows as a missing or shifted line. The error tests read the status left in `state`
 * instead, and the last one feeds the lexer byte by byte.
 */
#include "tests/support/plotter.h"

namespace pq {
namespace {

using namespace std::string_view_literals;

TEST(Language, IsDecidedByTheFirstPair) {
    const auto detect = [](std::string_view text) {
        return PltDetectLanguage(std::vector<std::uint8_t>(text.begin(), text.end()));
    };
    for (const char* text : {"IN;", "in", "\r\nPu", "12SP", "X\x01IN", "D\x1B", "!G", "!g"}) {
        EXPECT_EQ(detect(text), PltLanguage::TwoLetter) << text;
    }
    // Case does not matter, and line breaks or digits before the pair are passed over, but a
    // leading space or semicolon already decides for the single-letter language. So does an empty
    // stream.
    for (const char* text : {"", "D100,100", "123456", ";IN", " IN", "ABIN", "!PG", "I", "P1U"}) {
        EXPECT_EQ(detect(text), PltLanguage::SingleLetter) << text;
    }
}

// Coordinates round halves upwards: 2.5 becomes 3 and -2.5 becomes -2. Integer parameters differ:
// 1.96 becomes 2, -1.5 becomes -2 and 1.45 becomes 1, so (10,10) lands on (20,-20).
TEST(Parser, ReadsNumbers) {
    ExpectStrokes({
        {"PD10,20,30,40,50;", "L10,20 L30,40"},
        {"PD10-20+3 4;", "L10,-20 L3,4"},
        {"PD 10,,20 ,;", "L10,20"},
        {"PD1\n0,2\r0;", "L10,20"},
        {"PD2.5,-2.5,-2.6,.49999999999;", "L3,-2 L-3,0"},
        {"PD12345678,0;", "L12345678,0"},
        {"PD5-PD1,1;", "L1,1"},
        {"PD-,.;", "L0,0"},
        // After an error the command runs without parameters
        {"PD123456789,0;PA1,1;", "L1,1"},
        {"PD1,2,1.2.3,4;PA5,6;", "L1,2 L5,6"},
        {"PD1#,2;", ""},
        // Integers round by their first decimal
        {"IP0,0,1.96,-1.5;SC0,1,0,1.45;PD10,10;", "L20,-20"},
    });
}

// Device control sequences vanish even inside a number: in the row that gives L10,20 the pieces 1,
// 0,2 and 0 join to 10,20.
TEST(Parser, FindsTheCommands) {
    ExpectStrokes({
        {"pd1,1Pu2,2P,D3,3P D4,4;", "L1,1 M2,2 L3,3 L4,4"},
        {"XX10,10;PD1,1;", "L1,1"},
        {"P;D1,1;PD2,2;", "L2,2"},
        {"PD1,1!PG5;!PD2,2;!NRPD3,3;", "L1,1 L3,3"},
        {"PD;EA1,1,9,9PA2,2;", "L1,0 L1,1 L0,1 L0,0 L2,2"},
        {"SP1;VS10,1;LT2,4.5;FT1,2,3;QD5,5;IW0,0,1,1;PD9,9;", "L9,9"},
        {"SMPD5,5;PD1,1;", "L1,1"},
        {"JK&HAD,00255,6566;KL&hFPD1,1;", "L1,1"},
        // Device control
        {"\x1B.(\x1B.I81;;17:PD1\x1B.Y0,2\x1B.N;19:0;", "L10,20"},
        {"\x1BPD1,1;\x1B.CI5;", "L1,1 M6,1 A6,1@1,1:360+ M1,1"},
    });
}

TEST(Parser, SkipsLabelsToTheirTerminator) {
    ExpectStrokes({
        {"PD9,9;LBPD5,5;\x03PD1,1;", "L9,9 L1,1"},
        {"DT$;LB\x03PD5,5;$PD1,1;", "L1,1"},
        {"DT$,1;LBx$PD1,1;", "L1,1"},
        {"DT$;DT;LB$PD5,5;\x03PD1,1;", "L1,1"},
        {"DT$;DF;LB$PD5,5;\x03PD1,1;", "L1,1"},
    });
    EXPECT_EQ(Plotter("LB" + std::string(1000, ';') + "\x03PD1,1;").Strokes(), "L1,1");
}

// Without a closing line break the last number might be cut short, so its pair is not drawn.
// Padding of \x1A and zero bytes after the line break does no harm. The sv suffix keeps the zero
// bytes, at which a plain C string would end.
TEST(Parser, EndsTheLastCommandOnlyAfterALineBreak) {
    ExpectStrokes({
        {"PD1,1,10,20\r\n", "L1,1 L10,20"},
        {"PD10,20\r", "L10,20"},
        {"PD1,1,10,20", "L1,1"},
        {"PD1,1,10,20\r\n\x1A\0\0\x1A\0"sv, "L1,1 L10,20"},
        {"PD1,1\n,10,20\x1A\0\0\0"sv, "L1,1"},
        {"PE\xC1\xC1\xC1", "L1,1"},
        {"PE\xC1\xC1\xC1\n", "L1,1"},
    });
    // The literal is split because a hex escape takes in every hex digit that follows, here the D
    // and the 1.
    ExpectStrokes({{"]5,5,0,900\n", "A-5,5@-5,0:90+"},
                   {"=\xFF\xFF"
                    "D1,2",
                    ""}},
                  PltLanguage::SingleLetter);
}

TEST(Parser, RecordsErrorsAndGoesOn) {
    using enum PltError;
    const std::pair<const char*, PltError> cases[] = {
        {"QU1,1;", Unsupported},   {"IN5;", ParameterCount},   {"SC0,1,0,1,1;", ParameterCount},
        {"EA1;", ParameterCount},  {"AA1,1;", ParameterCount}, {"EW1;", ParameterCount},
        {"RO180;", OutOfRange},    {"CT-1;", OutOfRange},      {"SC0,0,0,1;", OutOfRange},
        {"AA;EA;XX;PA1..;", None}, {"CT2;IN;", None}};
    for (const auto& [stream, error] : cases) {
        EXPECT_EQ(Plotter(stream).state.status.error, error) << stream;
    }
    // CT2 alone leaves the byte at 0; it fills only once IN has run.
    EXPECT_EQ(Plotter("CT2;").state.status.statusByte, 0U);
    EXPECT_EQ(Plotter("IN;IM256;CT2;").state.status.statusByte, 8U + 16 + 32);
    // With mask 1 the later error of CT2 does not replace the one QU has set.
    EXPECT_EQ(Plotter("IN;IM1;QU;CT2;").state.status.maskedError, Unsupported);
}

TEST(Parser, ConvertsCodeValues) {
    // Four digits are two codes: 65 and 66, A and B, come back as lower-case letters with the
    // first in the high byte. Five digits are one code, valid up to 255, so 00256 has no value.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"65", 65}, {"6566", 'a' << 8 | 'b'}, {"00255", 255}, {"00256", {}}, {"&H1aF", 0x1AF}};
    for (const auto& [text, value] : cases) {
        PltCodeValue code;
        for (const std::uint8_t byte : text) {
            EXPECT_EQ(PltLexCodeValue(code, {byte, PltTwoLetterByteClasses[byte]}),
                      PltLexResult::Nothing);
        }
        EXPECT_EQ(PltCodeValueOf(code), value) << text;
    }
}

}  // namespace
}  // namespace pq
