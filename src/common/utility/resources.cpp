// What the user is told about a name that breaks a rule.
#include "common/utility/ids.hpp"
#include "common/utility/utility.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline utility {
namespace {

using namespace templates;

// Builds the messages for refused names and registers them in one table keyed by string number.
// `tooLong` and `badCharacter` put the kind of name, with its article, at the front of a shared
// sentence, so the wording is the same from kind to kind. The length texts take their figures from
// `NameLength`, the constants that the checks compare against, so a changed limit reaches the
// message by itself. The lists of characters are typed out and have no such link.
std::string tooLong(std::string_view kind, int limit)
{
    return tsprintfNT("%s may have at most %d characters.", kind, limit);
}

// The list repeats `forbidden` from names.cpp by hand, so a change to one needs the same change in
// the other. Part names have a larger set and therefore a text of their own.
std::string badCharacter(std::string_view kind)
{
    return tsprintfNT("%s may not contain any of these characters:\n$ * ? ( ) { } [ ] < > ^ & |", kind);
}

// The entry for the length of a pin name comes out as "A pin name may have at most 10 characters."
// The text for part names must list the same characters as `forbiddenInParts`. Assignment names
// appear to the user as code names, so a search for the message text will not find the identifier.
const Contribution contribution{[] {
    strings({
        {str::empty, "The name is empty. Enter a name."},
        {str::leadingSpace, "A name may not begin with a space."},
        {str::pcbNameCharacter, "A board name may contain only letters and digits."},
        {str::pcbNameStart, "A board name must begin with a letter."},
        {str::pcbNameLength, tooLong("A board name", NameLength::pcb)},
        {str::pinNumberCharacter, "A pin name that begins with a digit may contain only digits."},
        {str::pinNameCharacter, "A pin name may contain only letters and digits."},
        {str::pinNameStart, "A pin name must begin with a letter or a digit."},
        {str::pinNameLength, tooLong("A pin name", NameLength::pin)},
        {str::refNameCharacter, badCharacter("A reference name")},
        {str::refNameStart, "A reference name may not begin with this character."},
        {str::refNameLength, tooLong("A reference name", NameLength::reference)},
        {str::partNameCharacter, "A part name may not contain any of these characters:\n"
                                 "! # $ & ' ( ) * + , : ; < = > ? @ [ \\ ] ^ _ ` { | } ~"},
        {str::partNameLength, tooLong("A part name", NameLength::part)},
        {str::partNumberCharacter, "The part number contains a character that is not allowed."},
        {str::partNumberLength, tooLong("A part number", NameLength::partNumber)},
        {str::partDescCharacter, "The part description contains a character that is not allowed."},
        {str::partDescLength, "The part description is too long."},
        {str::areaNameCharacter, badCharacter("An area name")},
        {str::areaNameLength, tooLong("An area name", NameLength::area)},
        {str::netNameCharacter, badCharacter("A net name")},
        {str::netNameLength, tooLong("A net name", NameLength::net)},
        {str::layerNameCharacter, badCharacter("A layer name")},
        {str::layerNameStart, "A layer name may not begin with this character."},
        {str::layerNameLength, tooLong("A layer name", NameLength::layer)},
        {str::assignmentNameCharacter, badCharacter("A code name")},
        {str::assignmentNameLength, tooLong("A code name", NameLength::assignment)},
        {str::attributeNameCharacter, badCharacter("An attribute name")},
        {str::attributeNameLength, tooLong("An attribute name", NameLength::attribute)},
        {str::gridNameCharacter, badCharacter("A grid name")},
        {str::gridNameLength, tooLong("A grid name", NameLength::grid)},
        {str::viewNameCharacter, badCharacter("A view name")},
        {str::viewNameLength, tooLong("A view name", NameLength::view)},
    });
}};

} // namespace
} // namespace torvane::inline utility
