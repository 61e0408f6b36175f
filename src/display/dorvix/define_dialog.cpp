// Mixing one of the palette's own colours.

#include "categories.hpp"

namespace torvane::dorvix {
namespace {

// Mixes one palette colour with three sliders. The sliders themselves hold the state: opening sets
// them from the palette, and showMix reads them back whenever one moves or the sample needs
// painting. Accepting the dialog writes the mix into the palette at once.
constexpr int primaries = 3;
constexpr int fullLevel = 255;
constexpr int sampleInset = 3;

/// A bar's position is minus its level, so that up is brighter.
int levelOf(Dialog dialog, int primary)
{
    return -getSliderPosition(dialog, defining::firstBar + primary);
}

PaletteColour mixedColour(Dialog dialog)
{
    return paletteColour(levelOf(dialog, 0), levelOf(dialog, 1), levelOf(dialog, 2));
}

void showMix(Dialog dialog)
{
    for (int primary = 0; primary < primaries; ++primary)
        setNumber(dialog, defining::firstValue + primary, levelOf(dialog, primary));
    const Drawing sample{dialog, defining::sample};
    const Size size = getDeviceSize(sample);
    setBrush(sample, rgbOf(mixedColour(dialog)));
    // The inset is the same on all sides: with a width of 40 the sample runs from 3 to 36.
    drawRectangle(sample, {sampleInset, sampleInset}, {size.width - 1 - sampleInset, size.height - 1 - sampleInset});
}

void open(Dialog dialog, PaletteColour colour)
{
    // The bars have consecutive numbers, in the order of this list. A level of 200 becomes
    // position -200 in the range -255 to 0.
    for (ControlId bar = defining::firstBar; const int level : {redOf(colour), greenOf(colour), blueOf(colour)}) {
        setSliderRange(dialog, bar, -fullLevel, 0);
        setSliderPosition(dialog, bar++, -level);
    }
    showMix(dialog);
}

} // namespace

bool defineColour(Window owner, int colour)
{
    const HelpScope help{HelpTopic::defineColour};
    // The result of putColour ends the dialog, so defineColour reports a change only when that
    // result counts as 1.
    DialogHandler handler{.opened = [&](Dialog dialog) { open(dialog, getColour(colour)); },
                          .accepted = [&](Dialog dialog) { endDialog(dialog, putColour(colour, mixedColour(dialog))); },
                          .on = {{defining::sample, Notice::exposed, showMix}}};
    for (int primary = 0; primary < primaries; ++primary)
        handler.on.push_back(changed(defining::firstBar + primary, showMix));
    return runDialog("DORVIX_DEFINE_COLOUR", owner, handler) == 1;
}

} // namespace torvane::dorvix
