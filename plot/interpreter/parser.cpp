// Cuts the byte stream into commands, and decides when each of them runs.
#include <algorithm>
#include <string_view>

#include "plot/interpreter/handlers.h"
#include "plot/interpreter/interpreter.h"
#include "plot/interpreter/mnemonics.h"

namespace pq {
namespace {

using Class = PltByteClass;
using Stage = PltParserState;

/// Swallows the device-control sequences that begin with ESC and a point.
bool PltSkipEscSequence(PltEscState& state, std::uint8_t byte) {
    using enum PltEscState;
    // Letters of the first set take parameters and keep the sequence open; those of the second
    // complete it at once. A byte in neither set goes on to the parser.
    const auto among = [=](std::string_view set) {
        return set.find(static_cast<char>(byte)) != std::string_view::npos;
    };
    if (state == Idle) [[likely]] {
        if (byte != kEsc) return false;
        state = AfterEsc;
    } else if (state == AfterEsc) {
        state = byte == '.' ? AfterPoint : Idle;
        return byte == '.';
    } else if (state == AfterPoint) {
        state = among("@HIMNPQST") ? InParameters : Idle;
        return state == InParameters || among("()ABEJKLORYZ");
    } else if (byte == ':') {
        // The colon closes the parameters and is itself swallowed.
        state = Idle;
    }
    return true;
}

// Sets up the parser for the command just named. `withoutParameters` is the state that follows a
// command whose row is empty: the two-letter language then waits for a terminator, while the
// single-letter language goes straight to the next mnemonic. With no entry, everything up to the
// next terminator or command letter is skipped.
void BeginCommand(PltParser& parser, const PltMnemonicEntry* entry, Stage withoutParameters) {
    if (!entry) {
        parser.state = Stage::Skip;
        return;
    }
    parser.command = PltCommandCode{entry->code};
    parser.row = &PltSyntaxRows[entry->row];
    parser.kind = parser.row->KindAt(0);
    parser.state = parser.kind == PltParamKind::None ? withoutParameters : Stage::Parameters;
    // Parse looks at this right after the mnemonic is read, so such a command runs on its last
    // letter.
    if (parser.kind == PltParamKind::None) parser.execute = PltExecute::Now;
}

/// Keeps a command character as the start of the next mnemonic.
void Hold(PltParser& parser, std::uint8_t character) {
    // The two-letter reader goes on from the held letter. The single-letter loop uses `readAgain`
    // instead, and passes it the same byte once more.
    parser.mnemonicState = character == '!' ? PltMnemonicState::Bang : PltMnemonicState::Letter;
    parser.firstLetter = character;
    parser.readAgain = character != '!';
}

void PltReadMnemonicTwoLetter(PltParser& parser, PltByte byte) {
    using enum PltMnemonicState;
    // Leaves the held letter in place, so that such a byte may stand between the letters of a
    // mnemonic.
    if (byte.kind == Class::Separator || byte.kind == Class::Control) return;
    // Emptied first, so that each way out starts clean; only the branches that need a further
    // letter set it again. A terminator after one letter therefore just drops that letter.
    const PltMnemonicState held = std::exchange(parser.mnemonicState, Empty);
    if (byte.kind != Class::Command) {
        if (byte.kind != Class::Terminator) parser.state = Stage::Skip;
    } else if (held == Empty) {
        Hold(parser, byte.value);
    } else if (held == Bang) {
        parser.mnemonicState = BangAndLetter;
        parser.firstLetter = byte.value;
    } else {
        // Here the held state is either Letter or BangAndLetter, so a bang command takes three
        // characters: the `!` and its pair.
        const PltMnemonicIndex& commands = held == Letter ? kTwoLetterCommands : kBangCommands;
        const PltMnemonicEntry* const entry = commands.Find(parser.firstLetter, byte.value);
        // A sign left over from earlier input must not reach the first parameter.
        if (entry) parser.number.negative = false;
        BeginCommand(parser, entry, Stage::AwaitTerminator);
    }
}

void PltReadMnemonicSingleLetter(PltParser& parser, PltByte byte) {
    switch (byte.kind) {
    case Class::Command:
        return BeginCommand(parser, kSingleLetterCommands.Find(byte.value), Stage::Mnemonic);
    case Class::Terminator:
    case Class::Separator:
    case Class::Control: return;
    default: parser.state = Stage::Skip;
    }
}

bool HasParameter(PltLexResult result) {
    return result == PltLexResult::Parameter || result == PltLexResult::ParameterAndEnd;
}

bool EndsCommand(PltLexResult result) {
    return result == PltLexResult::End || result == PltLexResult::ParameterAndEnd;
}

// Feeds one byte to the number lexer and stores the number once it is complete. The two languages
// differ in the limit on fraction digits that they hand to the lexer.
PltLexResult ReadNumber(PltState& state, PltByte byte) {
    PltParser& parser = state.parser;
    const int fractionDigits = state.language == PltLanguage::TwoLetter ? 9 : 1;
    const PltLexResult result = PltLexNumber(parser.number, byte, fractionDigits);
    // The letter that ends a number also begins the next mnemonic. In `PA10,20PD` the second `P`
    // is kept here, and the `D` completes the pair.
    if (byte.kind == Class::Command) Hold(parser, byte.value);
    if (HasParameter(result)) {
        state.parameters.Append(parser.kind == PltParamKind::Real ? PltNumberToReal(parser.number)
                                                                  : PltNumberToInt(parser.number));
        // The finished number may have seen the sign of the one after it; that sign is carried
        // over, and all other fields start afresh.
        parser.number = {.negative = parser.number.nextNegative};
    }
    return result;
}

PltLexResult ReadCodeValue(PltState& state, PltByte byte) {
    PltCodeValue& code = state.parser.codeValue;
    const PltLexResult result = PltLexCodeValue(code, byte);
    // Unlike in ReadNumber, the letter is kept only if it ends the command; otherwise it is left
    // to the code value.
    if (byte.kind == Class::Command && EndsCommand(result)) Hold(state.parser, byte.value);
    if (HasParameter(result)) {
        const std::optional<std::uint16_t> value = PltCodeValueOf(code);
        // Leaves before `code` is cleared. PltParseParameter resets its digit count when it sees
        // the error.
        if (!value) return PltLexResult::Error;
        state.parameters.Append(*value);
        code = {};
    }
    return result;
}

PltLexResult ReadParameterByte(PltState& state, PltByte byte) {
    using enum PltLexResult;
    switch (state.parser.kind) {
    case PltParamKind::Integer:
    case PltParamKind::Real: return ReadNumber(state, byte);
    case PltParamKind::CodeValue: return ReadCodeValue(state, byte);
    case PltParamKind::RawByte:
        if (byte.kind == Class::Terminator) return End;
        state.parameters.Append(byte.value);
        return Parameter;
    case PltParamKind::Label:
        // Stored before the comparison, so the label's terminator is among the parameters too. An
        // ordinary terminator does not end a label.
        state.parameters.Append(byte.value);
        return byte.value == state.labelTerminator ? ParameterAndEnd : Parameter;
    // Nothing tells PltParseParameter to keep its hands off: the polyline decoder sets the
    // command, the execution and the parser state by itself.
    default: PltDecodePolylineEncoded(state, byte); return Nothing;
    }
}

// Turns the lexer's result into the next state. The count it compares with the row already
// includes the value that this byte completed.
void PltParseParameter(PltState& state, PltByte byte) {
    PltParser& parser = state.parser;
    const PltLexResult result = ReadParameterByte(state, byte);
    if (result == PltLexResult::Nothing) return;

    // Comes first because ParameterAndEnd belongs here too, however many parameters the row still
    // expects.
    if (EndsCommand(result)) {
        parser.execute = PltExecute::Now;
        parser.state = Stage::Mnemonic;
        parser.number.negative = false;
    } else if (result == PltLexResult::Error) {
        // The command still runs, but without parameters.
        parser.number = {};
        parser.codeValue.digitCount = 0;
        state.parameters.count = 0;
        parser.execute = PltExecute::AtTerminator;
        parser.state = Stage::AwaitTerminator;
    } else if (state.parameters.count < parser.row->count) {
        // With a row of two, the first value leaves the count at 1, so the kind at index 1 is read
        // next.
        parser.kind = parser.row->KindAt(state.parameters.count);
    } else if (parser.row->repeat) {
        // The state stays at Parameters, so that more values can follow, beginning again with the
        // row's first kind.
        parser.execute = PltExecute::Now;
        parser.kind = parser.row->KindAt(0);
    } else {
        // In the two-letter language a surplus digit can still record an error before the command
        // runs; the single-letter language runs it at once and passes over the rest.
        const bool waits = state.language == PltLanguage::TwoLetter;
        parser.execute = waits ? PltExecute::AtTerminator : PltExecute::Now;
        parser.state = Stage::AwaitTerminator;
    }
}

// Serves both skipped input and finished commands. A command letter counts as a terminator here,
// but is also kept for the next mnemonic.
void PltSkipToTerminator(PltParser& parser, PltByte byte) {
    if (byte.kind != Class::Command && byte.kind != Class::Terminator) return;
    if (byte.kind == Class::Command) Hold(parser, byte.value);
    parser.state = Stage::Mnemonic;
    // Only a postponed command becomes due. After an unknown mnemonic nothing is postponed, so
    // nothing runs.
    if (parser.execute == PltExecute::AtTerminator) parser.execute = PltExecute::Now;
}

void PltAwaitTerminator(PltState& state, PltByte byte) {
    // Only a digit means one parameter too many. The postponed command is not cancelled: it runs
    // at the next terminator with the values it has.
    if (byte.kind != Class::Digit) return PltSkipToTerminator(state.parser, byte);
    PltRecordError(state, PltError::ParameterCount);
    state.parser.state = Stage::Skip;
}

// The reader is a template argument, not a function pointer, so that it can be inlined into each
// language's loop.
template <void ReadMnemonic(PltParser&, PltByte)>
void Parse(PltState& state, PltByte byte) {
    switch (state.parser.state) {
    case Stage::Mnemonic: ReadMnemonic(state.parser, byte); break;
    case Stage::Parameters: PltParseParameter(state, byte); break;
    case Stage::AwaitTerminator: PltAwaitTerminator(state, byte); break;
    case Stage::Skip: PltSkipToTerminator(state.parser, byte); break;
    }
    // Tested after the state has moved on, so a command runs within the byte that completed it.
    if (state.parser.execute == PltExecute::Now) PltCompleteCommand(state);
}

void PltFeedByteTwoLetter(PltState& state, std::uint8_t byte) {
    if (PltSkipEscSequence(state.parser.escState, byte)) return;
    Parse<PltReadMnemonicTwoLetter>(state, {byte, PltTwoLetterByteClasses[byte]});
}

// The escape state matters as well: digits inside a device-control sequence are not part of a
// number.
bool ExpectsReal(const PltParser& parser) {
    return parser.state == Stage::Parameters && parser.kind == PltParamKind::Real &&
           parser.escState == PltEscState::Idle;
}

void PltFeedByteSingleLetter(PltState& state, std::uint8_t byte) {
    // Looked up for each byte, because PltSetTerminators can change them in the middle of the
    // stream. They take precedence over the class table.
    const auto [first, second] = state.singleLetter.terminators;
    const bool terminates = byte == first || byte == second;
    const Class kind = terminates ? Class::Terminator : PltSingleLetterByteClasses[byte];
    // A letter that ends one command is read a second time as the mnemonic of the next. The loop
    // stops because the single-letter mnemonic reader never sets `readAgain`.
    do {
        state.parser.readAgain = false;
        Parse<PltReadMnemonicSingleLetter>(state, {byte, kind});
    } while (state.parser.readAgain);
}

void NoteLastByte(PltParser& parser, std::span<const std::uint8_t> bytes) {
    const auto isPadding = [](std::uint8_t byte) { return byte == kSub || byte == 0; };
    const auto last = std::find_if_not(bytes.rbegin(), bytes.rend(), isPadding);
    // A block of nothing but padding leaves the answer from the block before.
    if (last != bytes.rend()) parser.afterLineBreak = *last == '\r' || *last == '\n';
}

}  // namespace

// Every byte of a file passes through here, so the whole parser is inlined into the two loops.
[[gnu::flatten]] void PltFeed(PltState& state, std::span<const std::uint8_t> bytes) {
    NoteLastByte(state.parser, bytes);
    if (state.language == PltLanguage::TwoLetter) {
        while (!bytes.empty()) {
            PltFeedByteTwoLetter(state, bytes.front());
            bytes = bytes.subspan(1);
            // While a real number is expected, its digits can go straight to the lexer, past the
            // escape and state checks.
            if (ExpectsReal(state.parser)) PltLexIntegerDigits(state.parser.number, bytes);
        }
    } else {
        for (const std::uint8_t byte : bytes) PltFeedByteSingleLetter(state, byte);
    }
}

void PltFeedEndOfFile(PltState& state) {
    // A command is completed only if the input stopped after a line break, padding aside; one cut
    // off in mid-line stays unfinished.
    if (!state.parser.afterLineBreak) return;
    const std::uint8_t terminator =
        state.language == PltLanguage::TwoLetter ? ';' : state.singleLetter.terminators[0];
    PltFeed(state, {&terminator, 1});
}

}  // namespace pq
