// The archive reader, the inverse of pcbqpx. It is loaded by name, so callers use common/dyn/qpxpcb.hpp. What is wrong
// with an archive, and where, goes to the message output, which the caller collects; every failure also sets the last
// error. No call gives the design a file name.
#pragma once

#include "database/stromel/numbers.hpp"
#include "forms/vos/entity.hpp"

#include <string>

namespace torvane::qpxpcb {

inline constexpr int module = 54;

namespace ReadError {
enum : ErrorCode {
    badArchive = moduleError(module, 1),
    cancelled = moduleError(module, 2), ///< Not to be shown.
    tooLarge = moduleError(module, 3),  ///< A section of a sound file has more entries than a form can hold.
};
}

extern "C" {

/// Builds the current, empty design from a tree, which stays the caller's; after a failure the design is empty again.
/// The archive of a single symbol only adds the definition, for the caller to unpack. Without `check` the tree must be
/// known to fit the model.
bool transferQPXintoPCB(vos::VosEntity root, bool check);
/// The same from a file, which is always checked.
bool readQPXintoPCB(const std::string& path);

/// Add an archive to a design that is not empty, matching layers, codes and definitions by name.
bool mergeQPXintoPCB(vos::VosEntity root);
bool importQPX(const std::string& path);

/// Replaces the display settings, or nothing. Layers, route codes and attribute names are matched by name.
bool readQPXcolourFile(const std::string& path);

/// Names a second design, or none, that supplies the definitions that an archive has only as stubs.
bool setSymdefDesignHandle(DesignHandle design);
}

} // namespace torvane::qpxpcb
