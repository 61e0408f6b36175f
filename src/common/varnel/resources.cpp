// The texts of the stroke font's errors.
#include "common/varnel/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline varnel {
namespace {

using namespace templates;

// Registers the wording of the font errors. The placeholders must agree in type and order with the
// arguments in `errorText`: the path comes first for a damaged record, but the character comes
// before the path for a missing one.
const Contribution contribution{[] {
    strings({
        {str::badRecord, "The font file %s is damaged at record %d. Install Torvane again to restore it."},
        {str::missingFile, "The font file %s is missing. Install Torvane again to restore it."},
        {str::badHeader, "%s is not a Torvane font file. Install Torvane again to restore it."},
        {str::wrongCharacter,
         "The character '%c' is missing from the font file %s. Install Torvane again to restore it."},
    });
}};

} // namespace
} // namespace torvane::inline varnel
