// The string numbers of module 20.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline errors {

namespace errorText {
// Numbers the captions and error texts that resources.cpp supplies and that boxes.cpp and
// texts.cpp load. The text browser uses 20027 and 20028 of the same module, in browser_ids.hpp, so
// a new number must avoid those as well as the ones listed here.
enum : StringId {
    general = 20000,
    accessDenied = 20001,
    alreadyExists = 20002,
    cannotMake = 20003,
    discFull = 20004,
    fileNotFound = 20005,
    notReady = 20006,
    errorCaption = 20007,
    invalidName = 20008,
    endOfFile = 20009,
    fileFailure = 20010,
    arithmeticOverflow = 20011,
    badPathName = 20012,
    tooManyOpenFiles = 20013,
    badNetworkPath = 20014,
    pathNotFound = 20015,
    writeProtected = 20016,
    readFault = 20017,
    writeFault = 20018,
    sharingViolation = 20019,
    invalidHandle = 20020,
    resourceNotFound = 20021,
    programIncomplete = 20022,
    invalidParameter = 20023,
    warningCaption = 20024,
    timeOut = 20025,
    outOfMemory = 20026,
    badFormat = 20040,
    onFile = 20041,
};
}

} // namespace torvane::inline errors
