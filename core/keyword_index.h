#pragma once

#include <cstddef>
#include <cstdint>

// A lexer's keywords grouped by length, built at compile time from its
// keyword table: a word is compared with the few keywords of its own length
// only, and most words are turned away by their length, first or last byte without
// any comparison. It answers as a lookup of the word in a hash map of the
// same keywords does, without hashing the word.
template <std::size_t Count, std::size_t Longest>
class KeywordIndex {
public:
    // `keywords`: the table, in its order; none longer than `Longest` bytes.
    constexpr explicit KeywordIndex(const char* const (&keywords)[Count]) : words() {
        std::uint8_t lengths[Count] = {};
        for (std::size_t k = 0; k < Count; ++k) {
            words[k] = keywords[k];
            std::size_t n = 0;
            while (keywords[k][n] != '\0') {
                ++n;
            }
            lengths[k] = static_cast<std::uint8_t>(n);
            firstByte[static_cast<unsigned char>(keywords[k][0])] = true;
            lastByte[static_cast<unsigned char>(keywords[k][n - 1])] = true;
        }
        std::size_t next = 0;
        for (std::size_t n = 0; n <= Longest; ++n) {
            groupStart[n] = static_cast<std::uint8_t>(next);
            for (std::size_t k = 0; k < Count; ++k) {
                if (lengths[k] == n) {
                    order[next++] = static_cast<std::uint8_t>(k);
                }
            }
        }
        groupStart[Longest + 1] = static_cast<std::uint8_t>(next);
        complete = next == Count;
    }

    // True when every keyword found its group (none is longer than Longest).
    constexpr bool isComplete() const { return complete; }

    // The position of the word in the keyword table, or -1 if it is none.
    int find(const char* word, std::size_t length) const {
        if (length == 0 || length > Longest || !firstByte[static_cast<unsigned char>(word[0])] ||
            !lastByte[static_cast<unsigned char>(word[length - 1])]) {
            return -1;
        }
        for (std::size_t i = groupStart[length]; i < groupStart[length + 1]; ++i) {
            const char* const keyword = words[order[i]];
            std::size_t same = 0;
            while (same < length && keyword[same] == word[same]) {
                ++same;
            }
            if (same == length) {
                return order[i];
            }
        }
        return -1;
    }

private:
    const char* words[Count];
    std::uint8_t order[Count] = {};               // table positions, grouped by length
    std::uint8_t groupStart[Longest + 2] = {};    // group of length n: [groupStart[n], groupStart[n + 1])
    bool firstByte[256] = {};
    bool lastByte[256] = {};
    bool complete = false;
};
