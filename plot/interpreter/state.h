// Everything that the interpreter remembers between two bytes. Each import has its own.
#pragma once

#include "plot/interpreter/command_tables.h"
#include "plot/interpreter/language.h"
#include "plot/interpreter/lexer.h"
#include "plot/interpreter/sink.h"

namespace pq {

enum class PltEscState { Idle, AfterEsc, AfterPoint, InParameters };
enum class PltParserState { Mnemonic, Parameters, AwaitTerminator, Skip };
enum class PltMnemonicState { Empty, Bang, BangAndLetter, Letter };
enum class PltExecute { No, Now, AtTerminator };

struct PltParser {
    PltEscState escState = PltEscState::Idle;
    PltParserState state = PltParserState::Mnemonic;
    PltMnemonicState mnemonicState = PltMnemonicState::Empty;
    std::uint8_t firstLetter = 0;
    bool readAgain = false;  ///< the byte ended one command and begins the next
    const PltSyntaxRow* row = PltSyntaxRows.data();
    PltParamKind kind = PltParamKind::None;
    PltExecute execute = PltExecute::No;
    PltCommandCode command = PltCommandCode::None;
    PltNumber number;
    PltCodeValue codeValue;
    bool afterLineBreak = false;  ///< the bytes so far end in one, padding aside
};

/// The parameters of the command being read. A double holds every kind exactly.
struct PltParameters {
    int count = 0;
    std::array<double, kPltMostParameters> values{};

    void Append(double value) { values[count++] = value; }
    double operator[](int index) const { return values[index]; }
    PQPOINT PointAt(int index) const { return {values[index], values[index + 1]}; }
    double OrZero(int index) const { return index < count ? values[index] : 0; }
};

enum class PltError { None, Unsupported, ParameterCount, OutOfRange };

/// What a plotter would report. None of it stops or changes an import.
struct PltStatus {
    PltError error = PltError::None;
    PltError maskedError = PltError::None;
    unsigned inputMask = 0;  ///< bit n - 1 admits error n to the status byte
    unsigned statusByte = 0;
};

/// How user units become plotter units in the two-letter language. `&` uses `on` and `factor` too.
struct PltScaling {
    bool on = false;
    bool pointsGiven = false;  ///< whether IP has said where P1 and P2 are
    bool rotated = false;      ///< by 90 degrees
    PQPOINT p1{}, p2{};
    PQPOINT min{}, max{};  ///< the user coordinates of P1 and P2
    PQPOINT factor{1, 1};
    PQPOINT offset{};         ///< where the user's origin lies, in plotter units
    PQPOINT roundedOffset{};  ///< x and y exchanged while rotated
};

struct PltSingleLetterSettings {
    PQPOINT ratios{1, 1};  ///< of the last `&`, whether or not they became the factors
    bool rotated = false;
    PQPOINT pivot{};
    PQPOINT rotation{};  ///< cosine and sine
    PQPOINT offset{};    ///< whole plotter units
    std::array<std::uint8_t, 2> terminators{kEtx, kEtx};
};

enum class PltResolutionMode { None, ChordLength, Deviation };
enum class PltSplineStepMode { Default, Fixed, Proportional };

/// How finely curves are drawn.
struct PltCurveSettings {
    bool chordIsDeviation = false;  ///< CT: a command's chord parameter is no angle
    PltResolutionMode resolutionMode = PltResolutionMode::None;
    double resolutionMinChords = 0;  ///< for a full turn
    double resolutionValue = 0;      ///< plotter units
    PltSplineStepMode splineStepMode = PltSplineStepMode::Default;
    double splineStep = 0;
};

struct PltPolylineDecoder {
    enum class State { Idle, FlagOrNumber, X, Y, PenNumber, FractionBits, Error };

    State state = State::Idle;
    bool penDown = true;   ///< for the next pair
    bool relative = true;  ///< for the next pair
    bool base64 = true;
    int fractionBits = 0;
    int digitCount = 0;
    std::uint64_t digits = 0;  ///< of the number being read, summed by weight
    bool savedRelative = false;
};

struct PltState {
    explicit PltState(PltSink& output) : sink(output) {}

    PltSink& sink;
    PltLanguage language = PltLanguage::Undetermined;
    PltParser parser;
    PltStatus status;
    std::uint8_t labelTerminator = kEtx;

    PQPOINT current{};  ///< user units, never rounded
    bool relative = false;
    PltSegment segment;
    bool afterDrawnLine = false;  ///< whether that is what was emitted last
    PltScaling scaling;
    PltSingleLetterSettings singleLetter;
    PltCurveSettings curves;
    PltPolylineDecoder polyline;
    PltParameters parameters;
};

}  // namespace pq
