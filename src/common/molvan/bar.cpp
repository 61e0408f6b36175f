// Builds the status bar and writes its plain items.
#include "common/molvan/bar.hpp"

#include "common/errors/errors.hpp"
#include "common/molvan/molvan.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline molvan {
namespace {

constexpr int commandLineLimit = 100;

Window bar = Window::none;

bool addItems()
{
    if (!GUIaddToolTrafficLight(bar, StatusItem::light) || !GUIaddToolText(bar, StatusItem::prompt, " ", 20, 30))
        return false;
    GUIoverlayNextTool(bar);
    return GUIaddToolEdit(bar, StatusItem::commandLine, commandLineLimit) &&
           GUIaddToolText(bar, StatusItem::absolute, " ", 8, 12) &&
           GUIaddToolText(bar, StatusItem::relative, " ", 6, 10) && GUIaddToolText(bar, StatusItem::units, " ", 5, 5) &&
           GUIaddToolText(bar, StatusItem::namedFields, "||", 80, 80);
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
