// The wording of the reports on the parts libraries.
#include "libraries/brennic/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::brennic {
namespace {

using namespace templates;

// Pairs the string numbers of the reports with their English wording, through a static object
// whose lambda passes the table to strings.
const Contribution contribution{[] {
    // Several texts depend on formats elsewhere. The contents headings start at columns 0, 21, 42
    // and 63, as the fields in listLibrary do, and the duplicates headings at 0, 25 and 40, as in
    // reportDuplicate. Labels are padded to 13 characters, so a longer one would run into its
    // text. The counted words follow a number and a space.
    strings({
        {str::creationTitle, "Parts Index Creation"},
        {str::librariesTitle, "Parts Libraries"},
        {str::partLabel, "Part:"},
        {str::lineLabel, "Line:"},
        {str::libraryLabel, "Library:"},
        {str::errorLabel, "Error:"},
        {str::duplicateLabel, "Duplicate:"},
        {str::noFaults, "No errors were found."},
        {str::libraryMissing, "This library does not exist. Restore it, or take its name out of PARTLIBS.LST."},
        {str::onePart, "part read"},
        {str::manyParts, "parts read"},
        {str::oneRecord, "name written to the index"},
        {str::manyRecords, "names written to the index"},
        {str::oneError, "error"},
        {str::manyErrors, "errors"},
        {str::oneDuplicate, "duplicate name"},
        {str::manyDuplicates, "duplicate names"},
        {str::contentsColumns, "Part                 Component            Part number          Description"},
        {str::contentsRules, "----                 ---------            -----------          -----------"},
        {str::completeContents, "Complete contents"},
        {str::duplicatesTitle, "Duplicate part names"},
        {str::duplicatesColumns, "Part                     Taken from     Passed over in"},
        {str::duplicatesRules, "----                     ----------     --------------"},
    });
}};

} // namespace
} // namespace torvane::brennic
