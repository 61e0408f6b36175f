// What the reading of parts needs of the open index.
#pragma once

namespace torvane::kelpra {

/// Makes a library of the index the open one.
bool selectLibrary(int library);
/// Closes the open library, since another file is to be read in its place.
void releaseLibrary();

} // namespace torvane::kelpra
