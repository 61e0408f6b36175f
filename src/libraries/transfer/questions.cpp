// The frame of every question, batches and automatic adding.
#include "questions.hpp"

#include "common/help/help.hpp"
#include "platform/catalogue/catalogue.hpp"

namespace torvane::transfer {
namespace {

StringId titleId = 0;

// One answer for all transfers, so it survives from one to the next until `beginSeries` or one of
// the batch functions resets its parts.
struct AutoAddAnswer {
    bool autoAdd = false;
    bool asked = false;
    bool batch = false;
    bool remembered = false; ///< The answer outlives its series.
    bool forced = false;     ///< It also outlives its batch, which the transfer of a design ends.
    StringId seriesCaption = 0;
} autoAddAnswer;

bool askAutoAdd(Dialog owner)
{
    const auto answer = [](bool yes) {
        return [yes](Dialog dialog) {
            autoAddAnswer.autoAdd = yes;
            endDialog(dialog, true);
        };
    };
    // Set before the dialog runs, so the question counts as asked even after Cancel. Only inside a
    // batch is the answer kept for later series.
    autoAddAnswer.asked = true;
    autoAddAnswer.remembered = autoAddAnswer.batch;
    return runQuestion("TRANSFER_ASK_AUTO_ADD", owner, autoAddAnswer.seriesCaption, HelpTopic::autoAdd,
                       {.on = {clicked(control::yes, answer(true)), clicked(control::no, answer(false))}});
}

Handle chooseExisting(Dialog owner, const Missing& missing)
{
    Handle chosen = none;
    const auto accept = [&](Dialog dialog) {
        chosen = getSelectedData(dialog, control::choices).value_or(none);
        // Accepting without a selection leaves the dialog open.
        if (chosen != none)
            endDialog(dialog, true);
    };
    runQuestion("TRANSFER_USE_EXISTING", owner, missing.caption, HelpTopic::useExisting,
                {.opened = missing.offerExisting, .accepted = accept});
    return chosen;
}

} // namespace

StringId setTransferTitleId(StringId title)
{
    return titleId = title;
}

void setTransferHelpId(HelpContext) {}

void transferBeginBatch()
{
    // The new batch starts without a remembered answer, so its first series asks again unless
    // adding is forced.
    autoAddAnswer.batch = true;
    autoAddAnswer.remembered = false;
}

void transferEndBatch()
{
    autoAddAnswer.batch = false;
}

bool transferForceAutoAdd(bool answer)
{
    // All three take the same value, so false also lifts an earlier forced answer.
    autoAddAnswer.autoAdd = autoAddAnswer.remembered = autoAddAnswer.forced = answer;
    return answer;
}

const std::string& transferTitle()
{
    return loadString(titleId);
}

bool runQuestion(std::string_view templateName, Window owner, StringId caption, HelpContext help, DialogHandler handler)
{
    const HelpScope topic{help};
    // The caller's routine is captured before it is replaced, and runs after the caption is set.
    // Without a title the caption of the template stays.
    handler.opened = [caption, opened = handler.opened](Dialog dialog) {
        if (!transferTitle().empty())
            setCaption(dialog, transferTitle() + " - " + loadString(caption));
        if (opened)
            opened(dialog);
    };
    const auto result = runDialog(templateName, owner, handler);
    // No result gives false and leaves the last error alone. A result of 0 is Cancel and sets
    // `transferCancelled`; anything else is true.
    return result && (*result != 0 || fail(transferCancelled));
}

void beginSeries(StringId caption)
{
    autoAddAnswer.seriesCaption = caption;
    // Outside a batch, a yes given for the layers ends with the layers, and the next series asks
    // again. In a batch it carries over once remembered.
    if (!autoAddAnswer.forced && !(autoAddAnswer.batch && autoAddAnswer.remembered))
        autoAddAnswer.autoAdd = autoAddAnswer.asked = false;
}

bool isAutoAdding()
{
    return autoAddAnswer.autoAdd;
}

void endWithAutoAddQuestion(Dialog question)
{
    // Cancel in the follow-up question also ends this one as cancelled.
    endDialog(question, autoAddAnswer.asked || askAutoAdd(question));
}

Handle askAboutMissing(const Missing& missing)
{
    Handle answer = none;
    const auto add = [&](Dialog dialog) {
        answer = missing.add(dialog);
        // With none the question stays open, so the user can try again or choose an existing one
        // instead.
        if (answer != none)
            endWithAutoAddQuestion(dialog);
    };
    const auto useExisting = [&](Dialog dialog) {
        answer = chooseExisting(dialog, missing);
        if (answer != none)
            endDialog(dialog, true);
    };
    const bool answered = runQuestion(
        missing.templateName, GUIgetMainWindow(), missing.caption, HelpTopic::question,
        {.opened = missing.describe, .on = {clicked(control::add, add), clicked(control::useExisting, useExisting)}});
    // `answer` may already be set when the follow-up question is cancelled, so it counts only if
    // the question itself succeeded.
    return answered ? answer : none;
}

} // namespace torvane::transfer
