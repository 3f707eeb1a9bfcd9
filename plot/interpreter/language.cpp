/*
 * Tells the two command languages apart by the first two adjacent characters from space to 'z'. A
 * pair found in the command table means two-letter, as does an earlier escape byte; any other
 * pair, or none, means single-letter.
 */
#include "plot/interpreter/language.h"

#include "plot/interpreter/byte_classes.h"
#include "plot/interpreter/mnemonics.h"

namespace pq {

PltLanguage PltDetectLanguage(std::span<const std::uint8_t> probe) {
    std::uint8_t held = 0;
    for (const std::uint8_t byte : probe) {
        if (byte == kEsc) return PltLanguage::TwoLetter;
        if (byte >= '0' && byte <= '9') {
            // A digit straight after a character, as in "M10", marks a single-letter command.
            if (held != 0) break;
        } else if (byte < ' ' || byte > 'z') {
            held = 0;
        } else if (held == 0) {
            held = byte;
        } else {
            const bool known = (held == '!' && (byte == 'G' || byte == 'g')) ||
                               kTwoLetterCommands.Find(held, byte) != nullptr;
            return known ? PltLanguage::TwoLetter : PltLanguage::SingleLetter;
        }
    }
    return PltLanguage::SingleLetter;
}

}  // namespace pq
