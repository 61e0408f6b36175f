// A plot holds what is displayed, so the display is checked before a run.
#include "geometry/mavrel/appearance.hpp"
#include "output/morvik/driver.hpp"

namespace torvane::morvik {
namespace {

using enum ItemClass;

// Tests the current display before a run and tells the user what would spoil the plot.
// checkPowerPlane needs exactly one visible layer besides documentation layers, stores it with its
// net in the selections, then warns of items that have no colour there. checkTrueSize goes through
// the category table and warns of visible items that are not shown at true size. An error ends the
// check with false, while a warning leaves the decision to the user.
struct Category {
    SymbolKind kind; ///< `None` for what is no part of a symbol.
    ItemClass itemClass;
    StringId name;
};

// clang-format off
constexpr Category plottedCategories[] = {
    {Component, SymbolOutline, str::componentOutlines},
    {Component, SymbolDetail,  str::componentDetails},
    {Component, SymbolName,    str::componentNames},
    {Component, SymbolText,    str::componentTexts},
    {Component, Pin,           str::componentPads},
    {Component, PartName,      str::componentPartNames},
    {TestPoint, SymbolOutline, str::testPointOutlines},
    {TestPoint, SymbolDetail,  str::testPointDetails},
    {TestPoint, SymbolName,    str::testPointNames},
    {TestPoint, SymbolText,    str::testPointTexts},
    {TestPoint, Pin,           str::testPointPads},
    {TestPoint, PartName,      str::testPointPartNames},
    {DocSymbol, SymbolOutline, str::docSymbolOutlines},
    {DocSymbol, SymbolText,    str::docSymbolTexts},
    {None,      Figure,        str::figures},
    {None,      Connection,    str::connections},
    {None,      Route,         str::routes},
    {None,      CopperShape,   str::copper},
    {None,      Via,           str::vias},
    {None,      Board,         str::board},
    {None,      Text,          str::text},
};
// clang-format on

bool isVisibleButThin(const Category& category)
{
    const auto [kind, itemClass, name] = category;
    // A part of a symbol is seen only if both its kind and the class within that kind are visible.
    const bool visible = kind == None ? isDisCategoryVisible(itemClass)
                                      : isDisCategoryVisible(kind) && isDisSymbolVisible(kind, itemClass);
    return visible && !isShownTrueSize({.itemClass = itemClass, .kind = kind});
}

bool confirmHiddenItems(Window owner, stromel::Layer plane)
{
    // Gives the name and a line break for an item without a colour of its own on the plane, and
    // nothing for one that has it. The five texts joined are therefore empty when nothing is
    // hidden.
    const auto ifHidden = [&](SymbolKind kind, ItemClass itemClass, StringId name) {
        return ownColour({itemClass, plane, kind}) ? std::string{} : loadString(name) + '\n';
    };
    const std::string routes = ifHidden(None, Route, str::routes);
    const std::string vias = ifHidden(None, Via, str::vias);
    const std::string pads = ifHidden(Component, Pin, str::pads);
    const std::string testPads = ifHidden(TestPoint, Pin, str::testPointPads);
    const std::string copper = ifHidden(None, CopperShape, str::copper);
    return (routes + vias + pads + testPads + copper).empty() ||
           warningMessageBox(owner, formatString(str::hiddenOnPlane, routes, vias, pads, testPads, copper));
}

} // namespace

bool checkPowerPlane(Window owner, PPselections& selections)
{
    std::vector<stromel::Layer> shown;
    for (const auto layer : each(nextLayerItem))
        if (isDisLayerVisible(layer) && getLayerType(layer) != LayerType::Documentation)
            shown.push_back(layer);
    const auto refuse = [&](const std::string& text) {
        errorMessageBox(owner, text);
        return false;
    };
    // Documentation layers were left out above: one plane and two of them give size 1 and pass,
    // while two planes give size 2 and are refused.
    if (shown.size() != 1)
        return refuse(loadString(str::notOneLayer));
    const std::string name = getLayerName(shown.front());
    if (getLayerType(shown.front()) != LayerType::PowerPlane)
        return refuse(formatString(str::notPlane, name));
    selections.planeLayer = shown.front();
    // The net is looked up by the layer's name, so a plane layer called GND needs a net GND. If
    // there is none, false is returned with planeLayer already set and planeNet left as none.
    selections.planeNet = findNetNameOrNumber(name);
    if (selections.planeNet == none)
        return refuse(formatString(str::noPlaneNet, name));
    return confirmHiddenItems(owner, selections.planeLayer);
}

bool checkTrueSize(Window owner)
{
    // Collects all the names first, so the user answers one warning and not one for each category.
    std::string names;
    for (const Category& category : plottedCategories)
        if (isVisibleButThin(category))
            names += loadString(category.name) + '\n';
    return names.empty() || warningMessageBox(owner, formatString(str::notTrueSize, names));
}

} // namespace torvane::morvik
