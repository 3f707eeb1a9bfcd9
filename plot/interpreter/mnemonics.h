// Finding a command by its letters, without a search.
#pragma once

#include <span>

#include "plot/interpreter/command_tables.h"

namespace pq {

// Turns a command table into an array in which the letters themselves give the position, so a
// lookup costs one read. Rows hold the entry's index plus one, which leaves 0 to mean no command.
// A table should hold only pairs or only single letters, since both kinds share the rows: `A` has
// position 65, and so has the pair `CN` (2 * 26 + 13).
class PltMnemonicIndex {
public:
    constexpr explicit PltMnemonicIndex(std::span<const PltMnemonicEntry> table) : m_table(table) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const char* const letters = table[i].mnemonic;
            m_rows[letters[1] ? SlotOf(letters[0], letters[1]) : letters[0]] =
                static_cast<std::uint8_t>(i + 1);
        }
    }

    /// Both give null for what is no command. Pairs are found in either case.
    constexpr const PltMnemonicEntry* Find(std::uint8_t character) const { return At(character); }
    constexpr const PltMnemonicEntry* Find(std::uint8_t first, std::uint8_t second) const {
        // Must be checked before SlotOf: a byte below the letters wraps round to a huge number, so
        // this one comparison catches both sides.
        const bool letters = LetterOf(first) < kLetters && LetterOf(second) < kLetters;
        return letters ? At(SlotOf(first, second)) : nullptr;
    }

private:
    static constexpr std::size_t kLetters = 26;

    // Setting bit 0x20 folds upper case into lower: `P` and `p` both give 15.
    static constexpr std::size_t LetterOf(std::size_t byte) { return (byte | 0x20) - 'a'; }
    static constexpr std::size_t SlotOf(std::size_t first, std::size_t second) {
        return LetterOf(first) * kLetters + LetterOf(second);
    }
    constexpr const PltMnemonicEntry* At(std::size_t slot) const {
        return m_rows[slot] == 0 ? nullptr : &m_table[m_rows[slot] - 1];
    }

    std::span<const PltMnemonicEntry> m_table;
    std::array<std::uint8_t, kLetters * kLetters> m_rows{};  ///< counted from 1
};

inline constexpr PltMnemonicIndex kTwoLetterCommands(PltTwoLetterMnemonics);
inline constexpr PltMnemonicIndex kBangCommands(PltBangMnemonics);
inline constexpr PltMnemonicIndex kSingleLetterCommands(PltSingleLetterMnemonics);

}  // namespace pq
