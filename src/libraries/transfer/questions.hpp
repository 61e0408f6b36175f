// What the questions of a transfer share: their captions, their cancel, and the answer "add the rest without asking".
#pragma once

#include "ids.hpp"
#include "transfer.hpp"

#include "platform/gui/gui.hpp"

namespace torvane::transfer {

/// The caption that the caller chose; empty when there is none.
const std::string& transferTitle();

/// Runs a question under the title and its own caption. False after Cancel, with `transferCancelled` as the last error.
bool runQuestion(std::string_view templateName, Window owner, StringId caption, HelpContext help,
                 DialogHandler handler);

/// Starts the questions about one kind of thing, which have their own answer unless a batch remembers one.
void beginSeries(StringId caption);
bool isAutoAdding();
/// Ends a question whose Add or Merge has worked, after asking once in a series whether to go on in the same way.
void endWithAutoAddQuestion(Dialog question);

/// A layer or code that the target lacks.
struct Missing {
    std::string_view templateName;
    StringId caption = 0;
    DialogRoutine describe;
    /// Adds it; none when that was declined, or failed and was reported.
    std::function<Handle(Dialog)> add;
    /// Fills the dialog that offers the target's own.
    DialogRoutine offerExisting;
};

/// Gives what the user added or chose in its place; none after Cancel.
Handle askAboutMissing(const Missing& missing);

} // namespace torvane::transfer
