// The prompts and questions of the selection tools.

#include "ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::templates {
namespace {

// Hands the catalogue the English wording behind the str:: ids of the selection tools: prompts,
// refusals, questions, captions and labels. The tools post or send an id, as segment editing does
// with EV_SHOW_PROMPT, and the wording is kept apart from their logic. The object sits in an
// unnamed namespace, so no other source can refer to it by name.
const Contribution contribution{[] {
    using namespace quarn;
    // Two questions spell out what No does, because there No is an outcome of its own and not a
    // cancel; reword them together with the code that acts on the answer.
    strings({
        {str::groupCaption, "Group"},
        {str::fixWholeGroup, "Some of these items are fixed. Fix the whole group? No unfixes all of its items."},
        {str::angleLabel, "Angle: "},
        {str::radiusLabel, "Radius: "},
        {str::ungroupCaption, "Ungroup"},
        {str::unfixMembers, "The group is fixed. Unfix its items as well? No leaves them fixed."},
        {str::itemFixed, "That item is fixed. Unfix it first."},
        {str::editingPrompt, "Click to add a corner, double-click to finish, Esc to cancel"},
        {str::nextSegmentPrompt, "Click the next segment to edit"},
        {str::itemGrouped, "That item is in a group. Ungroup it first."},
        {str::moveCaption, "Move"},
        {str::moveNextMatch, "Go on to the next component that matches the name?"},
        {str::movePrompt, "Click an item to move, or type a component's name"},
        {str::pointerPrompt, "Click or frame items to select them; drag to move"},
        {str::skipFixedMatch, "This component is fixed. Go on to the next that matches the name?"},
        {str::skipGroupedMatch, "This component is in a group. Go on to the next that matches the name?"},
        {str::rotatePrompt, "Select items, then drag one of them to rotate"},
        {str::queryPrompt, "Click an item to see its properties"},
        {str::segmentEditPrompt, "Click a connection, route or shape to edit its segment"},
        {str::frameWindowPrompt, "Draw a frame round the area to zoom to"},
        {str::frameBoxPrompt, "Show the opposite corner of the frame"},
    });
}};

} // namespace
} // namespace torvane::templates
