// What the editors of route, copper, spacing, line-width and text codes add to the common one.

#include "code_editor.hpp"

namespace torvane::assigns {
namespace {

// Supplies the parts in which the code editors differ: for each kind of code, a function that
// shows its fields, one that reads and checks them, and a descriptor that ties these to a
// template, a help topic and the item classes whose defaults use the code. The common editor
// receives the descriptor and calls back through it. The readers write into the code they are
// given, field by field, and stop at the first field that fails, so a false result can leave the
// code partly updated.
constexpr Length largestLetter = 4 * unitsPerInch;
constexpr Length widestStroke = unitsPerInch / 2;

// A line-width code is nothing but its width, so this function and readWidth serve lineWidthCodes
// directly as well as being steps for other kinds.
void showWidth(Dialog dialog, const Length& width)
{
    setDlgCoord(dialog, editor::width, width);
}

bool readWidth(Dialog dialog, Length& width, Flags rules)
{
    return getDlgCoordMinMax(dialog, editor::width, width, 0, widest, rules);
}

void showRoute(Dialog dialog, const RouteCode& code)
{
    showWidth(dialog, code.width);
    setDlgCoord(dialog, route::neckWidth, code.neckWidth);
}

bool readRoute(Dialog dialog, RouteCode& code, Flags rules)
{
    // The neck is compared last because both values must have been read by then. A neck equal to
    // the width passes; width 10 with neck 12 is refused at the neck field.
    return readWidth(dialog, code.width, rules) &&
           getDlgCoordMinMax(dialog, route::neckWidth, code.neckWidth, 0, widest, rules) &&
           (code.neckWidth <= code.width || refuse(dialog, route::neckWidth, str::neckTooWide, rules));
}

void showCopper(Dialog dialog, const CopperCode& code)
{
    showWidth(dialog, code.width);
}

bool readCopper(Dialog dialog, CopperCode& code, Flags rules)
{
    return readWidth(dialog, code.width, rules);
}

void showSpacing(Dialog dialog, const SpacingValue& code)
{
    setDlgCoord(dialog, spacing::value, code.spacing);
}

bool readSpacing(Dialog dialog, SpacingValue& code, Flags rules)
{
    return getDlgCoordMinMax(dialog, spacing::value, code.spacing, 0, widest, rules);
}

void showText(Dialog dialog, const TextCode& code)
{
    setDlgCoord(dialog, lettering::height, code.height);
    showWidth(dialog, code.width);
    setDlgCoord(dialog, lettering::lineWidth, code.lineWidth);
}

bool readText(Dialog dialog, TextCode& code, Flags rules)
{
    // Here the width is that of a letter and not of a line, so it shares the height's limit of 4
    // inches instead of going through readWidth. The line width may reach half an inch.
    return getDlgCoordMinMax(dialog, lettering::height, code.height, 0, largestLetter, rules) &&
           getDlgCoordMinMax(dialog, editor::width, code.width, 0, largestLetter, rules) &&
           getDlgCoordMinMax(dialog, lettering::lineWidth, code.lineWidth, 0, widestStroke, rules);
}

} // namespace

CodeEditorKind routeCodes()
{
    // The template and the fixed new value depend on the open design, so the descriptor has to be
    // built anew for each use and not kept across designs. In a schematic a new code gets the
    // values of a default RouteCode.
    return {.kind = AssignmentKind::Route,
            .templateName = isDesignClassPcb() ? "ASSIGNS_ROUASS_PCB" : "ASSIGNS_ROUASS_SCM",
            .help = HelpTopic::routes,
            .fields = {editor::width, route::neckWidth},
            .show = showing(showRoute),
            .read = reading(readRoute),
            .defaultsOf = {ItemClass::Route},
            .differ = std::not_equal_to{},
            .fixedNewValue =
                getDesignType() == DesignType::Schematic ? std::optional<CodeValue>{RouteCode{}} : std::nullopt,
            .newNeedsValidFields = true};
}

CodeEditorKind copperCodes()
{
    return {.kind = AssignmentKind::Copper,
            .templateName = "ASSIGNS_COPASS",
            .help = HelpTopic::copper,
            .fields = {editor::width},
            .show = showing(showCopper),
            .read = reading(readCopper),
            .defaultsOf = {ItemClass::CopperShape, ItemClass::SymbolDetail},
            .differ = std::not_equal_to{}};
}

CodeEditorKind spacingCodes()
{
    // The two filters split the codes into separate lists: with the rules box checked, as it is on
    // opening, just the spacing rules are offered, and with it unchecked just the other codes.
    return {.kind = AssignmentKind::Spacing,
            .templateName = "ASSIGNS_SPCASS",
            .help = HelpTopic::spacings,
            .fields = {spacing::value},
            .show = showing(showSpacing),
            .read = reading(readSpacing),
            .differ = std::not_equal_to{},
            .opened = [](Dialog dialog) { setChecked(dialog, spacing::rules, true); },
            .offers = [](Dialog dialog,
                         Code code) { return isAssSpcSpacingRule(code) == isChecked(dialog, spacing::rules); },
            .filters = {spacing::rules, spacing::others},
            .layerChosenInList = true};
}

CodeEditorKind lineWidthCodes()
{
    return {.kind = AssignmentKind::LineWidth,
            .templateName = "ASSIGNS_LWIDASS",
            .help = HelpTopic::lineWidths,
            .fields = {editor::width},
            .show = showing(showWidth),
            .read = reading(readWidth),
            .defaultsOf = {ItemClass::Figure, ItemClass::AreaShape, ItemClass::Board, ItemClass::SymbolOutline}};
}

CodeEditorKind textCodes()
{
    return {.kind = AssignmentKind::Text,
            .templateName = "ASSIGNS_TEXASS",
            .help = HelpTopic::texts,
            .fields = {lettering::height, editor::width, lettering::lineWidth},
            .show = showing(showText),
            .read = reading(readText),
            .defaultsOf = {ItemClass::Text, ItemClass::SymbolText, ItemClass::Origin}};
}

} // namespace torvane::assigns
