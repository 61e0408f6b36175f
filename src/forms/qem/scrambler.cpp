// The character scrambler, which chains each printable character to the one before it and to a cycling step.
#include "forms/qem/engine.hpp"

namespace torvane::qem {
namespace {

constexpr int lowest = 32;
constexpr int highest = 126;
constexpr int modulus = highest - lowest + 1;

struct Descrambler {
    bool on = false;
    File* file = nullptr;
    Scrambler state;
} descrambler;

bool isScrambled(int character)
{
    return character >= lowest && character <= highest;
}

std::optional<Scrambler> stateOf(int seed, int step, int cycle)
{
    if (!isScrambled(seed) || step < 0 || step >= modulus || cycle < 1 || cycle >= modulus)
        return {};
    return Scrambler{seed - lowest, step, cycle};
}

void advance(Scrambler& state, int plainOffset)
{
    state.previous = plainOffset;
    state.step = (state.step + 1) % state.cycle;
}

char plainOf(char scrambled)
{
    Scrambler& state = descrambler.state;
    if (!isScrambled(scrambled))
        return scrambled;
    advance(state, (scrambled - lowest - state.previous - state.step + 2 * modulus) % modulus);
    return static_cast<char>(lowest + state.previous);
}

} // namespace

bool QEMdecryptOn(File& file)
{
    char header[3];
    const auto state = readFile(file, header, sizeof header)
                           ? stateOf(header[0], header[1] - lowest, header[2] - lowest)
                           : std::nullopt;
    descrambler = state ? Descrambler{true, &file, *state} : Descrambler{};
    return descrambler.on;
}

void QEMdecryptOff()
{
    descrambler = {};
}

int readDescrambled()
{
    char scrambled = 0;
    if (!descrambler.file || !readFile(*descrambler.file, &scrambled, 1))
        return -1;
    return static_cast<unsigned char>(plainOf(scrambled));
}

bool descrambling()
{
    return descrambler.on;
}

void descramble(std::string& text)
{
    if (descrambler.on)
        for (char& c : text)
            c = plainOf(c);
}

std::optional<Scrambler> startScrambling(File& file, char seed, int step, int cycle)
{
    const auto state = stateOf(seed, step, cycle);
    if (state &&
        writeFile(file, std::string{seed, static_cast<char>(lowest + step), static_cast<char>(lowest + cycle)}))
        return state;
    return {};
}

bool writeScrambled(File& file, Scrambler& scrambler, char plain)
{
    char scrambled = plain;
    if (isScrambled(plain)) {
        scrambled = static_cast<char>(lowest + (scrambler.previous + scrambler.step + plain - lowest) % modulus);
        advance(scrambler, plain - lowest);
    }
    return writeFile(file, &scrambled, 1);
}

} // namespace torvane::qem
