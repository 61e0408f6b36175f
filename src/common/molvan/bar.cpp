// Builds the status bar and writes its plain items.
#include "common/molvan/bar.hpp"

#include "common/errors/errors.hpp"
#include "common/molvan/molvan.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline molvan {
namespace {

constexpr int commandLineLimit = 100;

/// A text item and its width in characters.
struct TextItem {
    int item;
    std::string_view text;
    int leastWidth;
    int mostWidth;
};

// clang-format off
constexpr TextItem promptItem{StatusItem::prompt, " ", 20, 30};

/// Beyond the command line, which lies over the prompt while the user types.
constexpr TextItem beyondCommandLine[] = {
    // item                   text  least  most
    {StatusItem::absolute,    " ",    8,   12},
    {StatusItem::relative,    " ",    6,   10},
    {StatusItem::units,       " ",    5,    5},
    {StatusItem::namedFields, "||",  80,   80},
};
// clang-format on

Window bar = Window::none;

bool addText(const TextItem& text)
{
    return GUIaddToolText(bar, text.item, text.text, text.leastWidth, text.mostWidth);
}

bool addItems()
{
    if (!GUIaddToolTrafficLight(bar, StatusItem::light) || !addText(promptItem))
        return false;
    GUIoverlayNextTool(bar);
    return GUIaddToolEdit(bar, StatusItem::commandLine, commandLineLimit) &&
           std::ranges::all_of(beyondCommandLine, addText);
}

Light lightOf(PictureState state)
{
    switch (state) {
    case PictureState::painting: return Light::red;
    case PictureState::incomplete: return Light::amber;
    default: return Light::green;
    }
}

} // namespace

Window statusBar()
{
    return bar;
}

bool showInStatusItem(int item, std::string_view text)
{
    return bar != Window::none && GUIsetToolText(bar, item, text.empty() ? " " : text);
}

bool createStatusBar()
{
    bar = GUIcreateToolBar(BarKind::status, GUIgetMainWindow()).value_or(Window::none);
    if (bar == Window::none || !addItems()) {
        reportLastError();
        return false;
    }
    loadAndStartTN({getUniqueSetId(), getUniqueNetworkId()}, GUIgetMainWindow(), declareStatusNetwork, "StatusBar");
    showToolField(bar, StatusItem::commandLine, false);
    addStandardFields();
    return true;
}

bool drawAbsCoordString(std::string_view text)
{
    return showInStatusItem(StatusItem::absolute, text);
}

bool drawRelCoordString(std::string_view text)
{
    return showInStatusItem(StatusItem::relative, text);
}

bool drawUnitsString(std::string_view text)
{
    return showInStatusItem(StatusItem::units, text);
}

void showPictureState(PictureState state)
{
    if (bar != Window::none)
        setToolLight(bar, StatusItem::light, lightOf(state));
}

} // namespace torvane::inline molvan
