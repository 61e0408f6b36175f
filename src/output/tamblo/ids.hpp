// The string and control numbers of the output utilities.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::tamblo {

namespace str {
enum : StringId {
    cancelled = 75001,
    chooseDescription = 75002,
    descriptionFiles = 75003,
    badLine = 75004,
    unknownDeviceType = 75005,
    wrongDeviceType = 75006,
};
}

namespace working {
enum Control { bar = 101, stage = 102 };
}

/// Gives `OutputError` its texts.
void registerErrorTexts();
/// Fails with `badDescriptionLine`, whose text then names this line.
bool failAtLine(int line);

} // namespace torvane::tamblo
