// Form trees as keyword text.
#pragma once

#include "forms/qem/model.hpp"
#include "platform/drevak/drevak.hpp"

#include <limits>

namespace torvane::qem {

/// Reads the one tree of the rest of a file, or of a text, without checking it against the model. A failure leaves
/// nothing in the store. With `into`, the entities of the text are appended to that form and the first is given,
/// detached when it is a form.
VosEntity QEMformRead(const QemDataModel& model, File& file, VosEntity into = {});
VosEntity QEMformRead(const QemDataModel& model, std::string_view text, VosEntity into = {});

inline constexpr int anyDepth = std::numeric_limits<int>::max();

/// Writes a tree; a write that fails aborts with `AbortCode::cannotWrite`. The caller closes the file and checks that.
/// When indenting, the content of forms deeper than the limit is left out.
bool QEMformWrite(const QemDataModel& model, VosEntity form, File& file, bool indent = true, int depthLimit = anyDepth);
/// The text that `QEMformWrite` writes.
std::string formText(const QemDataModel& model, VosEntity form, bool indent = true);
/// Writes one entity with the switches as they stand, in its own case and without indentation.
bool QEMentityWrite(VosEntity entity, File& file);
bool VOSputCodedString(std::string_view text, File& file);
bool VOSoutputIdentifier(std::string_view text, File& file);

/// Every read and write sets these switches from its model.
void VOSstringCodingOn();
void VOSstringCodingOff();
void VOSidentifierCheckingOn();
void VOSidentifierCheckingOff();

/// True for a valid identifier: a letter or "&", unless `restOnly`, and then letters, digits and "_".
bool QEMidentifierCheck(std::string_view text, bool restOnly = false);

// Scrambled text

/// Takes the three header characters from the file, and descrambles all that is read from now on. False for a header
/// that no scrambler writes.
bool QEMdecryptOn(File& file);
void QEMdecryptOff();
/// The next plain character of the file given to `QEMdecryptOn`, which must still be open, or -1.
int readDescrambled();

struct Scrambler {
    int previous = 0;
    int step = 0;
    int cycle = 1;
};

/// Writes the header. The seed is a printable character, the step 0 to 94 and the cycle 1 to 94.
std::optional<Scrambler> startScrambling(File& file, char seed, int step, int cycle);
bool writeScrambled(File& file, Scrambler& scrambler, char plain);

} // namespace torvane::qem
