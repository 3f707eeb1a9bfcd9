// PE: coordinates in base 64 or 32, lowest digit first and the sign in the lowest bit, with
// one-character flags between the pairs.
#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

using Stage = PltPolylineDecoder::State;

constexpr int kDigitZero = 63;
// Nine digits of 6 bits make 54, so the largest shift is 48 and the sum stays within 64 bits.
constexpr int kMostDigits = 9;

// Only marks the command; Parse runs it after the byte has been dealt with. There is room for one
// at a time.
void MakeDue(PltState& state, PltCommandCode command) {
    state.parser.command = command;
    state.parser.execute = PltExecute::Now;
}

// Flags are read only between numbers. The pen and absolute flags hold for one pair, since
// TakeNumber resets them; base 32 and the fraction bits last until the polyline ends.
void ReadFlag(PltPolylineDecoder& decoder, int flag) {
    switch (flag) {
    case '7': decoder.base64 = false; break;
    case '<': decoder.penDown = false; break;
    case '=': decoder.relative = false; break;
    case ':': decoder.state = Stage::PenNumber; break;
    case '>':
        // The number that follows is decoded with this setting too, so an old value would scale it
        // down.
        decoder.fractionBits = 0;
        decoder.state = Stage::FractionBits;
        break;
    default: decoder.state = Stage::Error;
    }
}

double PltPolylineEncodedValue(const PltPolylineDecoder& decoder) {
    // With digits of 13, binary 1101, the size is 6 and the low bit makes it negative; one
    // fraction bit turns that into -3.
    const double size = std::ldexp(static_cast<double>(decoder.digits >> 1), -decoder.fractionBits);
    return decoder.digits & 1 ? -size : size;
}

PltCommandCode MoveFor(const PltPolylineDecoder& decoder) {
    using enum PltCommandCode;
    if (decoder.relative) return decoder.penDown ? PeDownRelative : PeUpRelative;
    return decoder.penDown ? PeDownAbsolute : PeUpAbsolute;
}

void TakeNumber(PltState& state, double value) {
    PltPolylineDecoder& decoder = state.polyline;
    switch (std::exchange(decoder.state, Stage::FlagOrNumber)) {
    case Stage::PenNumber: return MakeDue(state, PltCommandCode::SP);
    case Stage::FractionBits:
        // The mask keeps the shift within 0 to 31, even for a negative number: -1 gives 31.
        decoder.fractionBits = static_cast<int>(static_cast<std::int64_t>(value) & 31);
        return;
    case Stage::Y:
        state.parameters.Append(value);
        // The command has to be chosen before the next line puts both flags back to drawing
        // relatively.
        MakeDue(state, MoveFor(decoder));
        decoder.penDown = decoder.relative = true;
        return;
    default: state.parameters.Append(value); decoder.state = Stage::Y;
    }
}

void ReadDigit(PltState& state, int byte) {
    PltPolylineDecoder& decoder = state.polyline;
    // The range of a byte tells whether it is the last digit of its number. In base 64 the bytes
    // 64 and 192 are digits 1 and 1, the second one last: 1 + 64 = 65, which decodes to -32.
    const int lastDigitZero = decoder.base64 ? 191 : 95;
    const int bitsPerDigit = decoder.base64 ? 6 : 5;
    const bool last = byte >= lastDigitZero;
    const std::uint64_t digit = byte - (last ? lastDigitZero : kDigitZero);
    decoder.digits += digit << (bitsPerDigit * decoder.digitCount++);

    // A digit where a flag could stand begins an X. In the other states the number already has its
    // purpose.
    if (decoder.state == Stage::FlagOrNumber) decoder.state = Stage::X;
    if (last) {
        TakeNumber(state, PltPolylineEncodedValue(decoder));
        decoder.digits = 0;
        // Reached only if the ninth digit was not the last one.
        decoder.digitCount = 0;
    } else if (decoder.digitCount == kMostDigits) {
        decoder.state = Stage::Error;
    }
}

void Move(PltState& state, PltPen pen, void (*plot)(PltState&)) {
    PltSetPen(state, pen);
    plot(state);
}

}  // namespace

void PltDecodePolylineEncoded(PltState& state, PltByte byte) {
    PltPolylineDecoder& decoder = state.polyline;
    if (byte.kind == PltByteClass::Terminator) {
        // Still Idle means that no data came, so there was no PeBegin to match. After an error
        // PeEnd does run.
        if (decoder.state != Stage::Idle) MakeDue(state, PltCommandCode::PeEnd);
        decoder.state = Stage::Idle;
        state.parser.state = PltParserState::Mnemonic;
        return;
    }

    const int low = byte.value & 0x7F;  // only digits use the top bit
    // Blanks and control bytes may stand even within a number. After an error everything is
    // ignored up to the terminator.
    if (low <= ' ' || decoder.state == Stage::Error) return;
    if (decoder.state == Stage::Idle) {
        decoder = {.state = Stage::FlagOrNumber};
        MakeDue(state, PltCommandCode::PeBegin);
        // Runs at once, because this same byte may make another command due and would overwrite
        // this one. It also has to follow the decoder's reset, which would wipe the setting that
        // PltPolylineEncodedBegin saves.
        PltCompleteCommand(state);
    }

    if (low >= kDigitZero) {
        ReadDigit(state, byte.value);
    } else if (decoder.state == Stage::FlagOrNumber) {
        ReadFlag(decoder, low);
    } else {
        decoder.state = Stage::Error;
    }
}

void PltPolylineEncodedBegin(PltState& state) { state.polyline.savedRelative = state.relative; }
void PltPolylineEncodedEnd(PltState& state) { state.relative = state.polyline.savedRelative; }

void PltPeMoveUpRelative(PltState& state) { Move(state, PltPen::Up, PltPlotRelative); }
void PltPeMoveDownAbsolute(PltState& state) { Move(state, PltPen::Down, PltPlotAbsolute); }
void PltPeMoveUpAbsolute(PltState& state) { Move(state, PltPen::Up, PltPlotAbsolute); }
void PltPeMoveDownRelative(PltState& state) { Move(state, PltPen::Down, PltPlotRelative); }

}  // namespace pq
