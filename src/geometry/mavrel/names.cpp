// The next name in a series.
#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/mavrel.hpp"

namespace torvane::inline mavrel {
namespace {

// Steps names as an odometer does, with a carry that runs from the last character to the left,
// through the trailing digits and, where the name may not grow, on into the letters. The functions
// that need a free name repeat this step until a lookup finds no holder.
constexpr std::size_t fullLength = NameLimit::component;
// Adding one to this character would wrap to a null character, so it carries as Z does and becomes
// A.
constexpr char lastCharacter = '\xFF';

void incrementLetters(std::string& letters)
{
    for (auto at = letters.rbegin(); at != letters.rend(); ++at) {
        if (*at != 'z' && *at != 'Z' && *at != lastCharacter) {
            *at = static_cast<char>(*at + 1);
            return;
        }
        *at = *at == 'z' ? 'a' : 'A';
    }
    // Reached when every letter has carried: ZZ became AA and now grows to AAA, while a name of
    // full length stays as AA and so on.
    if (!letters.empty() && letters.size() < fullLength)
        letters += letters.back();
}

/// Works on the text, so that any run of digits will do.
void incrementDigits(std::string& digits)
{
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return;
        }
        *at = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool isComponentName(std::string_view name)
{
    return findSymbolItem(ItemClass::Component, none, name) != none ||
           findSymbolItem(ItemClass::TestPoint, none, name) != none;
}

} // namespace

void incNameString(std::string& name, std::size_t longest)
{
    const std::size_t length = name.size();
    // For a name of digits alone the search gives npos, and adding 1 wraps to 0, so the letters
    // are empty.
    std::string letters = name.substr(0, name.find_last_not_of("0123456789") + 1);
    std::string digits = name.substr(letters.size());
    if (digits.empty()) {
        incrementLetters(name);
        // Cuts off a letter gained beyond `longest`, but never shortens a name that was longer
        // already.
        name.resize(std::min(name.size(), std::max(length, longest)));
        return;
    }

    incrementDigits(digits);
    if (digits.back() == '0' && (length == fullLength || length == longest)) {
        // Without letters to carry into, dividing the number would lead back to names already passed.
        const std::size_t letterCount = letters.size();
        if (letterCount > 0) {
            incrementLetters(letters);
            // With `longest` 2, U9 has become U and 10, and gives V1. Z9 gains a letter, which
            // costs one more digit, and gives AA.
            digits.resize(digits.size() - 1 - (letters.size() - letterCount) * (digits.size() > 1));
        }
        // Padding first and then cutting from the front keeps the total length; 999 held to three
        // characters becomes 000.
        digits.insert(0, length, '0');
        digits.erase(0, digits.size() - (length - letters.size()));
    }
    name = letters + digits;
}

void incrementName(Text& label, bool unique)
{
    if (unique && label.itemClass == ItemClass::SymbolName && isDesignClassPcb())
        label.text = nextUniqueCompName(label.text);
    else
        incNameString(label.text);
}

std::string nextUniqueCompName(std::string name)
{
    // The step comes before the test, so a free name is still advanced. An empty name cannot be
    // stepped and ends the loop.
    do
        incNameString(name);
    while (!name.empty() && isComponentName(name));
    return name;
}

bool addUniqueAreaName(Handle area)
{
    std::string name = "AREA0";
    while (findAreaItem(name) != none)
        incNameString(name);
    return putAreaName(area, name);
}

} // namespace torvane::inline mavrel
