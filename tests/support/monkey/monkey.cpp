// The monkey's choices, its stock of antics and its run.

#include "monkey.hpp"

#include "common/help/help.hpp"
#include "platform/gui/dialog_puppet.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace torvane::test {
namespace {

// Offers the start and the middle of each segment: one from 0,0 to 100,40 gives 0,0 and 50,20. The
// last point of a record serves only as an end. For an arc the middle is that of the straight line
// between its points.
template <class Record>
void addOutlinePoints(ItemClass itemClass, std::vector<DsPoint>& points)
{
    Record record;
    for (const Handle item : each(nextItem, itemClass)) {
        getItem(itemClass, item, record);
        // Adding to the index, rather than subtracting from the unsigned size, keeps a record
        // without points from wrapping round to a huge limit.
        for (std::size_t index = 0; index + 1 < record.points.size(); ++index) {
            const DsPoint from = positionOf(record.points[index]);
            const Offset way = positionOf(record.points[index + 1]) - from;
            points.push_back(from);
            points.push_back(from + Offset{way.x / 2, way.y / 2});
        }
    }
}

void dragSomething(Monkey& monkey)
{
    const DsPoint from = monkey.target();
    drag(from, monkey.near(from), monkey.keys());
}

/// On a node a double click begins a new connection, which is given up since it would join nets.
void doubleClickToEdit(DsPoint at)
{
    constexpr HelpContext addConnectionHelp = 6;
    doubleClick(at);
    if (getHelpContext() == addConnectionHelp)
        pressKey("Esc");
}

// Places up to two corners, each near the starting point and not near the corner before. After
// each, LAYER is typed half of the time.
void routeSomething(Monkey& monkey)
{
    const DsPoint from = monkey.target();
    doubleClickToEdit(from);
    for (int corners = monkey.below(3); corners > 0; --corners) {
        click(monkey.near(from));
        if (monkey.below(2))
            typeLine("LAYER");
    }
    doubleClickToEdit(monkey.near(from));
}

/// Unbuffered, so that a run that aborts leaves all that it did.
FILE* traceFile()
{
    // Opened at the first call and kept for the whole process, so all runs share one file and a
    // later change of the variable has no effect. It is null when the variable is unset or empty
    // or the file cannot be opened, and callers must test for that.
    static FILE* const file = [] {
        const char* const name = std::getenv("TORVANE_RANDOM_TRACE");
        FILE* const opened = name && *name != '\0' ? std::fopen(name, "w") : nullptr;
        // The buffering has to be set before anything is written to the stream.
        if (opened)
            std::setvbuf(opened, nullptr, _IONBF, 0);
        return opened;
    }();
    return file;
}

} // namespace

// Every random choice goes through here, which is what makes the trace complete; a new choice
// should too. The count must not be zero, as it is a divisor. A count of 5 gives 0 to 4, and
// choosing 3 is traced as " 5:3".
int Monkey::below(std::size_t count)
{
    const int chosen = static_cast<int>(random() % count);
    if (FILE* const trace = traceFile())
        std::fprintf(trace, " %zu:%d", count, chosen);
    return chosen;
}

// The upper limits are never reached: from 0 to 1000 gives 0 to 999. The playground needs some
// width and height, or the count would be zero. Drawing x in its own statement fixes the order of
// the draws.
DsPoint Monkey::anywhere()
{
    const Length x = playground.xmin + below(playground.xmax - playground.xmin);
    return {x, playground.ymin + below(playground.ymax - playground.ymin)};
}

DsPoint Monkey::target()
{
    std::vector<DsPoint> points;
    addOutlinePoints<Connection>(ItemClass::Connection, points);
    for (const ItemClass shapes : {ItemClass::Copper, ItemClass::Figure})
        addOutlinePoints<Shape>(shapes, points);
    // Each origin goes in three times, to weigh more against the many points of outlines. A via
    // beside a connection of one segment gets three chances to the segment's two.
    for (const ItemClass items : {ItemClass::Component, ItemClass::Via, ItemClass::Text})
        for (const Handle item : each(nextItem, items))
            points.insert(points.end(), 3, getItemOrigin(refTo(items, item)).value());
    // With no points there is no draw for the one chance in eight, so the design's content also
    // decides how many numbers are used up.
    const DsPoint chosen = points.empty() || below(8) == 0 ? anywhere() : points[below(points.size())];
    if (FILE* const trace = traceFile())
        std::fprintf(trace, " at %d,%d", chosen.x, chosen.y);
    return chosen;
}

DsPoint Monkey::near(DsPoint point)
{
    // Each shift runs from -reach to reach - 1. Braces evaluate their parts from left to right,
    // which fixes the order of the two draws.
    constexpr Length reach = 400_thou;
    // The point may lie at the limit of coordinates, as a gentle arc's centre does. The shift across is drawn first.
    const DsPoint moved = point + Offset{below(2 * reach) - reach, below(2 * reach) - reach};
    // A point far outside ends on the border: with xmax at 5000, an x of 9000 becomes 5000.
    return {std::clamp(moved.x, playground.xmin, playground.xmax),
            std::clamp(moved.y, playground.ymin, playground.ymax)};
}

// Each key is held one time in five, independently, so both are held about once in 25. Two numbers
// are drawn in any case.
Keys Monkey::keys()
{
    return {.shift = below(5) == 0, .control = below(5) == 0};
}

// The menu is asked when the antic is performed, not when the list is built. An antic that finds
// its command unavailable does nothing but still counts as a step.
Antic commandAntic(std::string name, EventId command)
{
    return {std::move(name), [command](Monkey&) {
                if (isCommandInMenu(command) && isCommandEnabled(command))
                    chooseCommand(command);
            }};
}

// The line serves as name and as text. The lambda keeps its own copy, since it outlives the
// argument.
Antic typedAntic(std::string line)
{
    return {line, [line](Monkey&) { typeLine(line); }};
}

// The list is a weighted bag, as letLoose picks by position. Five copies of the 8 gestures beside
// 13 menu commands and 11 typed ones make 64 entries, so a gesture comes up five times in eight.
std::vector<Antic> reshapingAntics()
{
    const std::vector<Antic> gestures{
        {"click",
         [](Monkey& monkey) {
             // Drawn in a statement of its own, so that the target comes before the keys; the
             // language leaves the order of arguments open.
             const DsPoint at = monkey.target();
             click(at, monkey.keys());
         }},
        {"click anywhere", [](Monkey& monkey) { click(monkey.anywhere()); }},
        {"double click", [](Monkey& monkey) { doubleClickToEdit(monkey.target()); }},
        {"move", [](Monkey& monkey) { movePointer(monkey.anywhere()); }},
        {"drag", dragSomething},
        {"frame",
         [](Monkey& monkey) {
             const DsPoint from = monkey.anywhere();
             drag(from, monkey.anywhere());
         }},
        {"route", routeSomething},
        {"Esc", [](Monkey&) { pressKey("Esc"); }},
    };
    std::vector<Antic> antics{
        commandAntic("Pointer", ID_POINTER),
        commandAntic("Move", ID_MOVE),
        commandAntic("Rotate", ID_ROTATE),
        commandAntic("Mirror", ID_MIRROR),
        commandAntic("Edit Segment", ID_EDIT_SEGMENT),
        commandAntic("Modify Arc", ID_MODIFY_ARC),
        commandAntic("Arc to Line", ID_ARC_TO_LINE),
        commandAntic("Mitre", ID_MITRE),
        commandAntic("Fillet", ID_FILLET),
        commandAntic("Neck", ID_NECK),
        commandAntic("Group", ID_GROUP),
        commandAntic("Ungroup", ID_UNGROUP),
        commandAntic("Refresh", ID_REFRESH),
    };
    for (const char* line : {"ROTATE", "ROTATE 30", "MIRROR", "LAYER", "VIA", "NECK", "CONNECTION", "ANGLE", "PADS",
                             "OPTIMISE", "DESELECT"})
        antics.push_back(typedAntic(line));
    for (int copies = 0; copies < 5; ++copies)
        antics.insert(antics.end(), gestures.begin(), gestures.end());
    return antics;
}

std::vector<Antic> editingAntics()
{
    std::vector<Antic> antics = reshapingAntics();
    antics.insert(antics.end(), {commandAntic("Delete", ID_DELETE), commandAntic("Cut", ID_CUT),
                                 commandAntic("Copy", ID_COPY), commandAntic("Paste", ID_PASTE)});
    return antics;
}

std::vector<Antic> addingAntics()
{
    std::vector<Antic> antics = editingAntics();
    // Replaces all five copies, found by name, with a double click that does not give up a
    // connection it begins. Renaming the gesture in reshapingAntics would leave the old behaviour
    // here.
    std::ranges::replace_if(
        antics, [](const Antic& antic) { return antic.name == "double click"; },
        Antic{"double click", [](Monkey& monkey) { doubleClick(monkey.target()); }});
    const Antic shapeType{"shape type", [](Monkey& monkey) {
                              using enum ItemClass;
                              putDefaultShapeType(std::array{Figure, CopperShape, AreaShape, Cutout}[monkey.below(4)]);
                          }};
    for (int copies = 0; copies < 2; ++copies)
        antics.insert(antics.end(),
                      {commandAntic("Connection", ID_ADD_CONNECTION), commandAntic("Circle", ID_ADD_CIRCLE),
                       commandAntic("Rectangle", ID_ADD_RECTANGLE), commandAntic("Polygon", ID_ADD_POLYGON),
                       commandAntic("Dimension", ID_ADD_DIMENSION), shapeType});
    return antics;
}

std::vector<Antic> dialogAntics()
{
    std::vector<Antic> antics = addingAntics();
    // Selects with a plain click, may extend or change that with a second one under random keys,
    // then queries. Its 16 copies are among the 108 entries of this list.
    const Antic query{"click and Query", [](Monkey& monkey) {
                          chooseCommand(ID_POINTER);
                          click(monkey.target());
                          click(monkey.target(), monkey.keys());
                          chooseCommand(ID_QUERY);
                      }};
    antics.insert(antics.end(), 16, query);
    for (int copies = 0; copies < 2; ++copies)
        antics.insert(antics.end(),
                      {commandAntic("Component", ID_ADD_COMPONENT), commandAntic("Test Point", ID_ADD_TEST_POINT),
                       commandAntic("Documentation Symbol", ID_ADD_DOC_SYMBOL), commandAntic("Text", ID_ADD_TEXT),
                       commandAntic("Attribute", ID_ADD_ATTRIBUTE), commandAntic("Query", ID_QUERY)});
    return antics;
}

std::vector<Antic> footprintAntics()
{
    std::vector<Antic> antics = dialogAntics();
    for (int copies = 0; copies < 4; ++copies)
        antics.insert(antics.end(), {commandAntic("Pin", ID_ADD_PIN), commandAntic("Origin", ID_ADD_ORIGIN)});
    return antics;
}

void meddleWith(Monkey& monkey, Dialog dialog)
{
    constexpr ControlId firstControl = 100, lastControl = 220;
    constexpr std::string_view words[] = {"", "1", "90", "1500", "2000", "2500", "X1", "CHIP", "-", "***"};
    const DialogUser user{dialog};
    // A click may close the dialog, so every pass asks again. A number is drawn only for controls
    // that exist and are within reach, and about one in four of those is worked.
    for (ControlId control = firstControl; control <= lastControl && user.isOpen(); ++control) {
        if (!hasControl(dialog, control) || !puppet::isWithinReach(dialog, control) || monkey.below(4) > 0)
            continue;
        // Tries the control as a field, then as a list, then as a button. The test for rows also
        // keeps the count given to below from being zero. Help buttons are left alone.
        if (puppet::enterField(dialog, control))
            puppet::typeText(dialog, words[monkey.below(std::size(words))]);
        else if (const int rows = countRows(dialog, control); rows > 0)
            puppet::clickRow(dialog, control, monkey.below(rows));
        else if (!user.text(control).ends_with("Help"))
            puppet::clickButton(dialog, control);
        puppet::deliver(dialog);
    }
    // OK may be refused after such input, so the dialog is asked once more whether it is open and
    // is then cancelled.
    if (user.isOpen() && user.enabled(okButton))
        user.ok();
    if (user.isOpen())
        user.escape();
}

// The monkey is a copy, so the caller's generator does not advance, and passing the same one again
// repeats its numbers.
void letLoose(Monkey monkey, const std::vector<Antic>& antics, int count, const std::function<bool()>& isSound)
{
    constexpr std::size_t remembered = 200;
    std::string history;
    // A command whose library or dialog is not in the program folder only says so, and the run takes another course
    // than the whole program would at the same seed: it fails there.
    std::string incomplete;
    using AnswerHook = decltype(puppet::hooks().answerMessage);
    // Stays empty when no answer hook is set. Declared after `incomplete`, it is destroyed first,
    // while the string its lambda writes to still exists. The lambda calls a copy of the earlier
    // hook; reading the hook anew would make it call itself.
    std::optional<ValueScope<AnswerHook>> noticing;
    if (AnswerHook answer = puppet::hooks().answerMessage)
        noticing.emplace(puppet::hooks().answerMessage,
                         [&, answer](std::string_view text, const std::vector<Answer>& offered) {
                             if (tellsOfAMissingPart(text))
                                 incomplete = text;
                             return answer(text, offered);
                         });
    // Stops after the first failing step, and performs nothing if the test has failed before.
    for (int step = 0; step < count && !Test::HasFailure(); ++step) {
        if (FILE* const trace = traceFile())
            std::fprintf(trace, "\nstep %d", step);
        const Antic& antic = antics[monkey.below(antics.size())];
        if (FILE* const trace = traceFile())
            std::fprintf(trace, " %s", antic.name.c_str());
        // Cuts to the last 200 characters before adding the name: 350 characters lose their first
        // 150. As this precedes the act, the antic at fault ends the list.
        history = history.substr(history.size() - std::min(history.size(), remembered)) + antic.name + "; ";
        antic.act(monkey);
        // The exchange also clears the notice, so each step answers only for its own messages.
        EXPECT_EQ(std::exchange(incomplete, ""), "") << "at step " << step << ", after ..." << history;
        EXPECT_EQ(checkInvariants(), "") << "at step " << step << ", after ..." << history;
        EXPECT_TRUE(isSound()) << "at step " << step << ", after ..." << history;
    }
    chooseCommand(ID_POINTER);
}

} // namespace torvane::test
