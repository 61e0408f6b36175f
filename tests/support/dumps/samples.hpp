// Files of the earlier product.
#pragma once

#include "archive/keldds/keldds.hpp"

namespace torvane::test {

namespace ds = keldds;

/// Fills the store with a layout that has every kind of record.
void storeSampleLayout();
/// The same as a dump in the test's folder; gives its path.
std::string writeSampleLayout(std::string_view name = "old.qdo");
/// Item 7 has two pads of the sample's surface code, and item 9 one of its drilled code.
std::string sampleLibraryBytes();
std::string bytesOf(const ds::Words& words);

} // namespace torvane::test
