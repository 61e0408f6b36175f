// The layers, codes and settings that every shipped design and library starts from.
#pragma once

#include "database/stromel/stromel.hpp"

namespace torvane::technology {

/// Stops the build, saying what the database refused.
void require(bool done, std::string_view what);

/// Loads what the database needs outside the main program.
void startDatabase();

/// Makes a current design of a type, ready for work.
void newStandardDesign(DesignType type);

/// Adds a pad code that leaves the silk screens clear and opens the solder resist.
Code addStandardPad(std::string_view name, const PadCode& pad);

/// The layer or code of that name, which must exist.
Layer layer(std::string_view name);
Code code(AssignmentKind kind, std::string_view name);

} // namespace torvane::technology
