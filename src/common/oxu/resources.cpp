// The texts of the abort codes and severities, and the progress dialog.
#include "common/oxu/ids.hpp"
#include "common/oxu/oxu.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline oxu {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {AbortCode::tokenTooLong, "The file holds a word or text that is too long, or a text with no closing quote."},
        {AbortCode::badSyntax, "The file is damaged or incomplete: a keyword or value is missing or out of place."},
        {AbortCode::cannotOpen, "The file could not be opened. Check its name and your right to use it."},
        {AbortCode::cannotRead, "The file could not be read."},
        {AbortCode::cannotClose, "The file could not be completed. Check that the disc has room."},
        {AbortCode::cannotWrite, "The file could not be written. Check that the disc has room."},
        {AbortCode::noMemory, "There is not enough memory to finish the operation."},
        {AbortCode::badVersion, "The file is of a version that this program cannot read."},
        {AbortCode::badArgument, "The operation was stopped because it was given a value that it cannot use."},
        {AbortCode::badState, "The operation was stopped because its data is inconsistent."},
        {AbortCode::outOfRange, "The operation was stopped because a value is out of range."},
        {AbortCode::internalError, "The operation was stopped by an internal error."},
        {AbortCode::cancelled, "The operation was cancelled."},
        {str::findingPrefix, "Check: "},
        {str::warningPrefix, "Warning: "},
        {str::errorPrefix, "Error: "},
        {str::fatalPrefix, "Fatal: "},
        {str::notePrefix, "Note: "},
        {str::severePrefix, "Severe: "},
    });
    dialog("OXU_PROGRESS_DIALOG", "Working",
           column(text(progress::stage).sized(48), paintedArea(progress::bar, 48, 1), buttons(cancel())));
}};

} // namespace
} // namespace torvane::inline oxu
