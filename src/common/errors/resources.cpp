// The texts of the system's and the file layer's errors.

#include "ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::templates {
namespace {

// Supplies the captions of the error and warning boxes and the wording of the general errors to
// the string catalogue. An error code reaches its text in two steps: the table in texts.cpp turns
// the code into one of these string numbers, and the catalogue turns the number into the text.
// Several codes can therefore share one wording. A new error needs a number in ids.hpp, a text
// here and a row in that table.
const Contribution contribution{[] {
    // Two texts depend on the code that completes them. The general one has no full stop, because
    // numbers are appended to it, as in "unexpected error 1234". The onFile one takes the error's
    // text first and the file's name second, in the order in which reportLastError passes them. No
    // text may be left empty, since getErrorString takes an empty one for a missing one.
    strings({
        {errorText::errorCaption, "Torvane Error"},
        {errorText::warningCaption, "Torvane Warning"},
        {errorText::general, "The operation failed with an unexpected error"},
        {errorText::accessDenied, "Access was denied. Check the permissions of the file and its folder."},
        {errorText::alreadyExists, "A file or folder of that name already exists. Choose another name."},
        {errorText::cannotMake, "The file or folder cannot be created. Choose another name or folder."},
        {errorText::discFull, "The disc is full. Free some space or choose another disc, then try again."},
        {errorText::fileNotFound, "The file was not found. Check its name and folder."},
        {errorText::notReady, "The device is not ready. Check that it is connected and switched on."},
        {errorText::invalidName, "The file name is not valid, or is too long. Choose another name."},
        {errorText::endOfFile, "The file ends too soon. It may be damaged or incomplete."},
        {errorText::fileFailure, "The file could not be read or written. Check the disc or device."},
        {errorText::arithmeticOverflow, "A number is too large to be worked with."},
        {errorText::badPathName, "The path is not valid. Check the names of its folders."},
        {errorText::tooManyOpenFiles, "Too many files are open. Close other programs and try again."},
        {errorText::badNetworkPath, "The network folder cannot be reached. Check the connection."},
        {errorText::pathNotFound, "The folder was not found. Check its name."},
        {errorText::writeProtected, "The disc is write-protected. Choose another disc."},
        {errorText::onFile, "%s\nFile: %s"},
        {errorText::badFormat, "The file is damaged, or is not in the expected format."},
        {errorText::readFault, "Reading failed. Check the disc or device."},
        {errorText::writeFault, "Writing failed. Check the disc or device."},
        {errorText::sharingViolation, "The file or port is in use by another program. Close it there and try again."},
        {errorText::invalidHandle, "The file or window is not open."},
        {errorText::resourceNotFound, "A menu, dialog or picture of the program is missing. Install Torvane again."},
        {errorText::programIncomplete,
         "The part of Torvane that does this is missing or damaged. Install Torvane again."},
        {errorText::invalidParameter, "A value is not valid for this operation."},
        {errorText::timeOut, "The device did not answer in time. Check its cable and settings."},
        {errorText::outOfMemory, "There is not enough memory. Save your work and close other programs."},
    });
}};

} // namespace
} // namespace torvane::templates
