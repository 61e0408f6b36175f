// Renumbering the pins of a component or symbol. After every click they are numbered from 1 without a gap.

#include "tools.hpp"

#include "display/vistrel/vistrel.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <map>

namespace torvane::fendry {
namespace {

// Each click on a pin adds its handle to `clicked`, and renumber then works out the whole order
// afresh from that list, so the numbering is complete even if the user stops early. The mode ends
// by itself once as many pins are clicked as the design has. Entering it empties the list, so that
// every session starts again at pin 1.
struct Mode {
    Network network;
    std::vector<Handle> clicked;
};
Mode mode;

void askForNextPin()
{
    sendEvent(EV_SHOW_PROMPT_TEXT, loadString(str::pickPin) + std::to_string(mode.clicked.size() + 1) + ".");
}

/// The clicked pins come first, and the others keep their order. Gives the number of pins.
std::size_t renumber()
{
    std::vector<Pin> pins;
    for (const Handle pin : each(nextPinItem))
        getPinItem(pin, pins.emplace_back());
    // Pins not clicked all get the same first key, the length of the list, and so follow the
    // clicked ones by their old number.
    std::ranges::stable_sort(pins, {}, [](const Pin& pin) {
        return std::pair{std::ranges::find(mode.clicked, pin.handle) - mode.clicked.begin(), pin.number};
    });

    std::map<int, int> newIndexes;
    for (int index = 0; Pin & pin : pins) {
        // Keys are old indexes from 0, values the new ones. If pin 3 is clicked first, this stores
        // 2 -> 0, and the symbol details of index 2 are pointed to index 0 below.
        newIndexes.emplace(pin.number - 1, index);
        pin.index = index++;
        // The index has already been stepped, so it equals the new number, counted from 1. Pins
        // whose number stays are not written.
        if (std::exchange(pin.number, index) != index)
            putPinItem(pin);
    }
    for (const Handle detail : each(nextSymDetailItem))
        if (const auto moved = newIndexes.find(getSymDetailPin(detail));
            moved != newIndexes.end() && moved->first != moved->second)
            putSymDetailPin(detail, moved->second);
    return pins.size();
}

bool takePin(EventRecord& event)
{
    setPickEnabled(PickGroup::Everything, false);
    setPickEnabled(ItemClass::Pin, true);
    const auto picked = pickAtPoint(event.pointer);
    // Restores the pick mask before any return, so that a missed click does not leave picking
    // limited to pins.
    quarn::setPointerPickMask();
    if (!picked || std::ranges::count(mode.clicked, picked->handle) > 0)
        return false;
    if (isDsItemFixed(*picked))
        return refuse(str::itemFixed);

    mode.clicked.push_back(picked->handle);
    vistrel::redrawPicture();
    if (renumber() <= mode.clicked.size())
        return quarn::endTool(event);
    askForNextPin();
    return true;
}

void enter()
{
    sendEvent(EV_TOOL_RELEASED);
    enterMode(str::blank, HelpTopic::renumber);
    mode.clicked.clear();
    askForNextPin();
}

} // namespace

void initRenumberPinsModeTN(Window window)
{
    mode.network = loadTool(window, declareClickMode<enter, takePin>, "RenumberPinsMode");
}

bool renumberPinsMode(EventRecord&)
{
    return startMode(mode.network);
}

bool isRenumberPinsAllowed(const SelectionOverview& selection)
{
    return selection.itemCount == 0 &&
           (getDesignType() == DesignType::Component || getDesignType() == DesignType::Symbol);
}

} // namespace torvane::fendry
