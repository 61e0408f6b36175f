// The queue of what a test expects to be asked, and the answers that it gives.

#include "answers.hpp"

#include "platform/drevak/drevak.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "user.hpp"

#include <chrono>
#include <deque>

namespace torvane::test {
namespace {

using Clock = std::chrono::steady_clock;
// Counted from the first time a dialog is found waiting, so a timer that never stops still ends up
// as a failure.
constexpr std::chrono::seconds longestWork{120};
constexpr int mostSurprises = 50;

struct DialogAnswer {
    std::string templateName;
    std::function<void(DialogUser)> script;
};
struct MessageAnswer {
    Matcher<std::string> text;
    Answer answer;
};
// Empty `paths` stand for a user who cancels, and no `filterIndex` keeps the one that the request
// came with.
struct FileAnswer {
    std::vector<std::string> paths;
    std::optional<int> filterIndex;
};

struct Expectation {
    std::variant<DialogAnswer, MessageAnswer, FileAnswer> answer;
    std::string description;
    int depth = 0; ///< The number of scripts that were running when it was queued.
};

// `expected` stays sorted with the deepest scripts' expectations in front, and only its front is
// ever matched.
struct Answers {
    std::deque<Expectation> expected;
    // Dialogs whose answer has left the queue while its script has not started; those still here
    // at the end fail the test.
    std::map<Dialog, std::string> scriptsNotRun;
    std::map<Dialog, Clock::time_point> waitingSince;
    int depth = 0;
    int surprises = 0;
    bool answering = false;
} answers;

/// What a script expects comes before what was expected after its dialog.
void expect(Expectation expectation)
{
    beginAnswering();
    expectation.depth = answers.depth;
    // Equal depths keep their order. With A and B queued at depth 0, a script at depth 1 that
    // expects X and then Y makes the queue X, Y, A, B.
    const auto later =
        std::ranges::find_if(answers.expected, [](const auto& each) { return each.depth < answers.depth; });
    answers.expected.insert(later, std::move(expectation));
}

/// Takes the next answer, if it is of this kind and fits.
template <class Kind>
std::optional<Kind> take(Callback<bool(const Kind&)> fits)
{
    // An answer further back is never searched for, so questions must come in the order expected.
    // One that does not fit stays queued, and `surprise` can name it.
    const Kind* next = answers.expected.empty() ? nullptr : std::get_if<Kind>(&answers.expected.front().answer);
    if (!next || !fits(*next))
        return {};
    // Copied first, since `next` points into the element that is about to be removed.
    const Kind taken = *next;
    answers.expected.pop_front();
    return taken;
}

template <class Kind>
std::optional<Kind> take()
{
    return take<Kind>([](const Kind&) { return true; });
}

std::optional<DialogAnswer> takeDialog(const std::string& name)
{
    return take<DialogAnswer>([&](const DialogAnswer& next) { return equalsIgnoringCase(next.templateName, name); });
}

// The failure does not stop the test, so each caller must still give some answer to let the
// program go on.
void surprise(const std::string& what)
{
    ADD_FAILURE() << "Unexpected " << what << "\nExpected next: "
                  << (answers.expected.empty() ? "nothing" : answers.expected.front().description);
    // A program that asks again whenever it is refused would never stop.
    if (++answers.surprises == mostSurprises) {
        // `_Exit` flushes no streams, and the failures printed so far would be lost with the
        // buffer.
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
}

// The dialog counts as answered before its script starts, since the script may well end it. The
// raised depth puts whatever the script expects ahead of the rest of the queue.
void runScript(Dialog dialog, const DialogAnswer& answer)
{
    answers.scriptsNotRun.erase(dialog);
    savePicture(dialog, puppet::templateNameOf(dialog));
    const ValueScope deeper{answers.depth, answers.depth + 1};
    answer.script(DialogUser{dialog});
}

// Takes the answer at once but only hands back the script for the caller to run. An empty function
// reports no failure here: a dialog that then waits unanswered comes to `attend`.
std::function<void()> meetDialog(Dialog dialog, const std::string& name)
{
    std::optional<DialogAnswer> answer = takeDialog(name);
    if (!answer)
        return {};
    answers.scriptsNotRun[dialog] = name;
    return [dialog, answer = std::move(*answer)] { runScript(dialog, answer); };
}

bool isStillWorking(Dialog dialog)
{
    // `try_emplace` keeps the time of the first call, so later calls do not start the wait anew.
    const Clock::time_point since = answers.waitingSince.try_emplace(dialog, Clock::now()).first->second;
    return puppet::hasRunningTimer(dialog) && Clock::now() - since < longestWork;
}

/// A dialog waits for the user. Either its work is over, or nobody has ended it.
bool attend(Window window)
{
    const std::string name = puppet::templateNameOf(window);
    if (isStillWorking(window))
        return false;
    // A dialog that does work can use up a further expectation of its own name each time it comes
    // to wait, for instance one script to start the work and another to close it afterwards.
    if (const auto answer = puppet::doesWork(window) ? takeDialog(name) : std::nullopt) {
        runScript(window, *answer);
        return true;
    }
    surprise("dialog " + name + ", or its script left it open");
    // Escape may leave the dialog without a result, and it is then ended by force, so that the
    // test cannot hang on it.
    DialogUser{window}.escape();
    if (!puppet::hasResult(window))
        endDialog(window, 0);
    return true;
}

// `offered` must not be empty: its last answer is the fallback both for an unexpected message and
// for an expected answer that has no button. In the second case the expectation is used up all the
// same.
Answer answerMessage(std::string_view text, const std::vector<Answer>& offered)
{
    const auto next =
        take<MessageAnswer>([&](const MessageAnswer& each) { return each.text.Matches(std::string{text}); });
    if (!next) {
        surprise("message \"" + std::string{text} + '"');
        return offered.back();
    }
    if (std::ranges::find(offered, next->answer) != offered.end())
        return next->answer;
    ADD_FAILURE() << "The message \"" << text << "\" has no button for the answer " << static_cast<int>(next->answer);
    return offered.back();
}

std::optional<FileChoice> chooseFiles(const FileRequest& request)
{
    const auto next = take<FileAnswer>();
    if (!next)
        surprise("file dialog \"" + request.title + '"');
    if (!next || next->paths.empty())
        return {};
    FileChoice choice{.filterIndex = next->filterIndex.value_or(request.filterIndex)};
    for (const std::string& name : next->paths) {
        // A dot anywhere in the file name counts as an extension: "plan" gets the default one,
        // while "plan.v2" stays as it is.
        const bool bare = fileNameOf(name).find('.') == std::string::npos && !request.defaultExtension.empty();
        choice.paths.push_back(getFullFileName(bare ? setFileNameExtension(name, request.defaultExtension) : name));
    }
    return choice;
}

} // namespace

void beginAnswering()
{
    // Each expectation calls this, and only the first call installs the hooks.
    if (std::exchange(answers.answering, true))
        return;
    puppet::hooks() = {meetDialog, answerMessage, chooseFiles};
    puppet::whenWaiting(attend);
}

void finishAnswering()
{
    for (const auto& [dialog, name] : answers.scriptsNotRun)
        ADD_FAILURE() << "The dialog " << name << " ended before it could be answered";
    for (const Expectation& expectation : answers.expected)
        ADD_FAILURE() << "Never asked: " << expectation.description;
    // Emptied so that a second call does not report the same answers again.
    answers.scriptsNotRun.clear();
    answers.expected.clear();
}

void expectDialog(std::string_view templateName, std::function<void(DialogUser)> script)
{
    const std::string name{templateName};
    expect({DialogAnswer{name, std::move(script)}, "dialog " + name});
}

void expectDialog(std::string_view templateName)
{
    expectDialog(templateName, [](DialogUser user) { user.ok(); });
}

void expectMessage(Matcher<std::string> text, Answer answer)
{
    expect({MessageAnswer{text, answer}, "a message that " + DescribeMatcher<std::string>(text)});
}

void expectMessage(StringId text, Answer answer)
{
    // A missing text loads as an empty one, which would match an empty message.
    EXPECT_NE(loadString(text), "") << "There is no string " << text;
    expectMessage(Eq(loadString(text)), answer);
}

void expectFileDialog(std::vector<std::string> paths, std::optional<int> filterIndex)
{
    expect({FileAnswer{std::move(paths), filterIndex}, "a file dialog"});
}

void expectPrinterDialog(bool confirm)
{
    expectDialog("GUI_PRINTER", [confirm](DialogUser user) { user.press(confirm ? okButton : cancelButton); });
}

} // namespace torvane::test
