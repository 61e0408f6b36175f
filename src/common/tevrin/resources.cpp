// The texts of the text file reader's errors.
#include "common/tevrin/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline tevrin {
namespace {

using namespace templates;

// Gives the catalogue a text for each string number of the reader when this object is constructed.
// The errorTable in lines.cpp leads from an error code to its number, so a new error needs a
// number, a row there and a text here.
const Contribution contribution{[] {
    strings({
        {str::badParameter, "A value in the file is not of the kind expected there."},
        {str::outOfRange, "A value in the file is out of range."},
        {str::dotCommand, "The file has a command where data was expected."},
        {str::badLine, "A line of the file is not understood."},
        {str::extraParameter, "A line of the file has more values than expected."},
        {str::badFormat, "The file is not in the expected format."},
        {str::noParameter, "A line of the file ends where a value was expected."},
    });
}};

} // namespace
} // namespace torvane::inline tevrin
