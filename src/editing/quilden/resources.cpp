// The texts and templates of the properties dialogs.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::quilden {
namespace {

using namespace templates;

// One template serves several kinds of item, so the titles are kept apart from the templates. The
// shape dialog, for example, picks its title with titleOf and hands it to runSheet. A kind that
// gets its own title needs an entry here as well as a place in the KindTitles that chooses it.
void declareTitles()
{
    strings({
        {str::connection, "Connection Properties"},
        {str::segment, "Route Segment Properties"},
        {str::connectionsAndSegments, "Connection and Route Properties"},
        {str::copper, "Copper Properties"},
        {str::attribute, "Attribute Properties"},
        {str::via, "Via Properties"},
        {str::text, "Text Properties"},
        {str::area, "Area Properties"},
        {str::board, "Board Outline Properties"},
        {str::block, "Block Properties"},
        {str::blockName, "Block Name Properties"},
        {str::blockTerminal, "Block Terminal Properties"},
        {str::bus, "Bus Properties"},
        {str::busTerminal, "Bus Terminal Properties"},
        {str::figure, "Figure Properties"},
        {str::errorMarker, "Error Marker"},
        {str::group, "Group Properties"},
        {str::dangler, "Dangler Properties"},
        {str::junction, "Junction Properties"},
        {str::pin, "Pin Properties"},
        {str::pinName, "Pin Name Properties"},
        {str::partName, "Part Name Properties"},
        {str::component, "Component Properties"},
        {str::componentPin, "Component Pin Properties"},
        {str::componentCopper, "Component Copper Properties"},
        {str::componentOutline, "Component Outline Properties"},
        {str::componentText, "Component Text Properties"},
        {str::componentOrigin, "Component Origin Properties"},
        {str::componentName, "Component Name Properties"},
        {str::symbol, "Symbol Properties"},
        {str::symbolPin, "Symbol Pin Properties"},
        {str::symbolDetail, "Symbol Detail Properties"},
        {str::symbolOutline, "Symbol Outline Properties"},
        {str::symbolText, "Symbol Text Properties"},
        {str::symbolOrigin, "Symbol Origin Properties"},
        {str::symbolName, "Symbol Name Properties"},
        {str::docSymbol, "Documentation Symbol Properties"},
        {str::docSymbolText, "Documentation Symbol Text Properties"},
        {str::docSymbolOutline, "Documentation Symbol Outline Properties"},
        {str::docSymbolDetail, "Documentation Symbol Detail Properties"},
        {str::testPoint, "Test Point Properties"},
        {str::testPointPin, "Test Point Pin Properties"},
        {str::testPointName, "Test Point Name Properties"},
        {str::testPointText, "Test Point Text Properties"},
        {str::testPointOutline, "Test Point Outline Properties"},
        {str::testPointDetail, "Test Point Detail Properties"},
        {str::signalConnector, "Signal Connector Properties"},
        {str::signalConnectorPin, "Signal Connector Pin Properties"},
        {str::signalConnectorName, "Signal Connector Name Properties"},
        {str::signalConnectorText, "Signal Connector Text Properties"},
        {str::signalConnectorOutline, "Signal Connector Outline Properties"},
        {str::signalConnectorDetail, "Signal Connector Detail Properties"},
        {str::offPageConnector, "Off-Page Connector Properties"},
        {str::offPageConnectorPin, "Off-Page Connector Pin Properties"},
        {str::offPageConnectorName, "Off-Page Connector Name Properties"},
        {str::offPageConnectorText, "Off-Page Connector Text Properties"},
        {str::offPageConnectorOutline, "Off-Page Connector Outline Properties"},
        {str::offPageConnectorDetail, "Off-Page Connector Detail Properties"},
        {str::changeDefinition, "Change Definition"},
    });
}

// These are captions put over a template's own label, entries for lists and nodes, and the
// messages for refused input. The limits in the messages are only words: an area name, for
// instance, is tested by validAreaName, so a new limit has to be changed in both places.
void declareWords()
{
    strings({
        {str::marker, "***"},
        {str::blockTerminalNode, "Block terminal"},
        {str::busTerminalNode, "Bus terminal"},
        {str::copperNode, "Copper"},
        {str::danglerNode, "Dangler"},
        {str::junctionNode, "Junction"},
        {str::viaNode, "Via"},
        {str::terminalNumberLabel, "Terminal number:"},
        {str::terminalCodeLabel, "Terminal code:"},
        {str::copperCodeLabel, "Copper code:"},
        {str::areaNameLabel, "Area name:"},
        {str::footprintLabel, "Footprint:"},
        {str::noElectricalLayer, "(no layer)"},
        {str::noNetClass, "(no class)"},
        {str::noAlternate, "(no alternate)"},
        {str::noSwap, "Keep its layer"},
        {str::useSwapLayer, "Use the swap layer"},
        {str::bothSides, "Both sides"},

        {str::fewerPins, "The new definition has fewer pins. The pins that it lacks will be taken off their nets."},
        {str::keepRoutes, "Routes pass through pins that the new definition lacks. Keep these routes?\n"
                          "If not, they become unrouted connections."},
        {str::deleteEmptyText, "The text is empty, so the selected items will be deleted."},
        {str::partMismatch, "The part uses another definition. Change the part, or empty its field first."},
        {str::badNetName, "Enter a net name of at most 48 characters that no other net has. It may not begin with $ "
                          "or hold any of * ? | \" ~ & [ ] ( ) { } < >."},
        {str::badAreaName, "Enter an area name of at most 50 characters, without wildcards or brackets, that no "
                           "other area has."},
        {str::placementAndKeepOut, "An area cannot be both a placement area and a keep-out area. Clear one of them."},
        {str::pinOutsideShape, "Enter the number of a pin that lies inside the shape, or leave the field empty."},
        {str::badAngle, "Enter the angle as a number of degrees."},
        {str::badX, "Enter an X position that lies within the design area."},
        {str::badY, "Enter a Y position that lies within the design area."},
        {str::badSignalX, "Enter an X position for the signal name that lies within the design area."},
        {str::badSignalY, "Enter a Y position for the signal name that lies within the design area."},
        {str::badPinNumber, "Enter a pin number from 1 to the number of pins."},
        {str::badPinName, "A pin name is a letter followed by letters and digits, at most 10 in all."},
        {str::badGateLetter, "Enter one letter, A to Z, for the gate."},
    });
}

// The third state lets a box stand undecided when the selected items disagree. Boxes that are a
// yes or no for the dialog itself, such as "Change all like this", use a plain checkBox instead.
Node check(ControlId control, std::string_view caption)
{
    return checkBox(control, caption).with(Style::threeState);
}

// The label has no id of its own. Where code must hide it or change its words, the caller adds one
// with numbered, as the shape sheet does for id::codeLabel.
Node choice(std::string_view label, ControlId control)
{
    return labelled(label, combo(control, 24));
}

// The style goes to the edit control and not to the label. Callers use it for upper case,
// read-only and disabled fields.
Node entry(std::string_view label, ControlId control, Flags style = 0)
{
    return labelled(label, edit(control, 14).with(style));
}

Node value(std::string_view label, ControlId control, Flags style = 0)
{
    return labelled(label, field(control, 18).with(style));
}

// The edit and its arrows have separate ids, so code that hides or disables the angle has to name
// both.
Node angle()
{
    return labelled("Angle:", spinEdit(id::angle, id::angleArrows));
}

/// The fields, above what nearly every dialog ends with.
template <class... Nodes>
Node sheet(Nodes... fields)
{
    // All the templates below are built through here, directly or through the three sheets that
    // follow, so each has id::fixed, id::attributes and the same closing buttons. A dialog that
    // has no use for one of them must hide it at run time, as the shape dialog does with id::fixed
    // for pieces of placed symbols.
    return column(std::move(fields)...,
                  row(check(id::fixed, "Fixed"), stretch(), button(id::attributes, "Attributes...")),
                  buttons(ok(), cancel(), helpButton(id::help)));
}

// The caller's nodes come first, above the code, layer and position that all texts share.
template <class... Nodes>
Node textSheet(Nodes... words)
{
    // Code and layer are each there twice, as a list and as a hidden text with its own id. Whoever
    // fills the dialog decides which of the two is seen.
    return sheet(std::move(words)..., choice("Text code:", id::code), value("Text code:", id::codeText, Style::hidden),
                 choice("Layer:", id::layer), value("Layer:", id::layerText, Style::hidden),
                 choice("When mirrored:", id::drawRule), entry("X:", id::x), entry("Y:", id::y), angle(),
                 check(id::mirrored, "Mirrored"));
}

// Unlike the other sheets, this one puts the caller's nodes last, below the angle.
template <class... Nodes>
Node pinSheet(Nodes... more)
{
    // Both labels get ids so that their words can be changed for the kind of pin shown.
    return sheet(entry("Pin number:", id::pinNumber).numbered(id::pinNumberLabel),
                 choice("Pad code:", id::code).numbered(id::codeLabel), entry("X:", id::x), entry("Y:", id::y), angle(),
                 std::move(more)...);
}

// The nodes passed in stand above the position, and there may be none, as for bus terminals.
template <class... Nodes>
Node terminalSheet(Nodes... first)
{
    // The terminal and its signal name have separate positions. The two pairs of fields have their
    // own ids and their own messages, badX and badY for one and badSignalX and badSignalY for the
    // other.
    return sheet(std::move(first)..., entry("X:", id::x), entry("Y:", id::y),
                 group("Signal name", check(id::showSignal, "Shown"), entry("Net name:", id::name),
                       entry("Name at X:", id::signalX), entry("Name at Y:", id::signalY)));
}

// A template is found by its name, as showShapes does with "QUILDEN_SHAPE". The compiler does not
// compare the two strings, so a template must be renamed in both places.
void declareDialogs()
{
    // The two ends are read-only edits and the length is a plain field, so the user can change
    // neither here. The sub-net box has two states because it says how far a rename reaches and is
    // no property of the connection.
    dialog("QUILDEN_CON", "Connection Properties",
           sheet(entry("Net name:", id::name), checkBox(id::subNet, "Rename this sub-net only"),
                 choice("Net class:", id::netClass), entry("From:", id::startNode, Style::readOnly),
                 entry("To:", id::endNode, Style::readOnly), choice("Route code:", id::code),
                 choice("Layer:", id::layer), value("Length:", id::length), check(id::necked, "Necked"),
                 check(id::startTeardrop, "Teardrop at start"), check(id::endTeardrop, "Teardrop at end")));

    // The boxes in the definition group say how a change is carried out, so they have no undecided
    // state. The reference label has an id because its caption can be replaced.
    dialog("QUILDEN_SYMBOL", "Symbol Properties",
           sheet(entry("Name:", id::symbolName, Style::upperCase), entry("Gate:", id::gateLetter),
                 entry("Name shown:", id::nameAttribute, Style::disabled), entry("X:", id::x), entry("Y:", id::y),
                 angle(), choice("Layer:", id::layer), entry("Scale:", id::scale), check(id::mirrored, "Mirrored"),
                 group("Definition", entry("Part:", id::part, Style::upperCase),
                       entry("Reference:", id::reference, Style::upperCase).numbered(id::referenceLabel),
                       choice("Alternate:", id::alternate), checkBox(id::allLikeThis, "Change all like this"),
                       checkBox(id::updateFromLibrary, "Update from library"),
                       row(button(id::subItem, "Selected Piece..."), stretch()))));

    // This holds the controls of every kind of shape, and the dialog hides those that the kind at
    // hand lacks. A board, for example, loses the fill list and the closed box. The area type
    // group has an id of its own, so its six boxes are shown and enabled together. Each box is
    // tied to its bit by its id, so their order here is free.
    dialog("QUILDEN_SHAPE", "Shape Properties",
           sheet(entry("Net name:", id::name).numbered(id::nameLabel), choice("Net class:", id::netClass),
                 choice("Line width:", id::code).numbered(id::codeLabel), value("Code:", id::codeText, Style::hidden),
                 choice("Layer:", id::layer), value("Layer:", id::layerText, Style::hidden),
                 choice("When mirrored:", id::drawRule), entry("Attached to pin:", id::pinNumber),
                 choice("Fill:", id::fill), value("Length:", id::length), check(id::closed, "Closed"),
                 group("Area type", grid(2, check(id::placementArea, "Placement"), check(id::keepOutArea, "Keep out"),
                                         check(id::routingArea, "Routing"), check(id::noTracksArea, "No tracks"),
                                         check(id::profileArea, "Profile"), check(id::noViasArea, "No vias")))
                     .numbered(id::areaType)));

    // Both text templates keep the words under id::text, though here it is an edit of several
    // lines and in the next template one of a single line.
    dialog("QUILDEN_ATTRIBUTE", "Attribute Properties",
           textSheet(choice("Attribute:", id::attributeName),
                     labelled("Text:", multiLineEdit(id::text, 40, 4).with(Style::fixedPitch))));
    dialog("QUILDEN_NAME", "Name Properties", textSheet(entry("Text:", id::text)));

    // The exits are four separate boxes, so a pin may allow several directions. Their group has an
    // id, so that it can be handled as a whole.
    dialog("QUILDEN_PIN", "Pin Properties",
           pinSheet(choice("Side:", id::side),
                    group("Routes may leave to the", row(check(id::exitNorth, "North"), check(id::exitEast, "East"),
                                                         check(id::exitSouth, "South"), check(id::exitWest, "West")))
                        .numbered(id::exits)));
    // Here the net name takes the place that the side and the exits have in the template above.
    dialog("QUILDEN_SCM_PIN", "Pin Properties", pinSheet(entry("Net name:", id::name)));
    // A bus terminal has no terminal code, which is all that sets this template apart from the
    // next one.
    dialog("QUILDEN_BUS_TERMINAL", "Bus Terminal Properties", terminalSheet());
    dialog("QUILDEN_SCM_TERM", "Terminal Properties", terminalSheet(choice("Terminal code:", id::code)));

    // The layer pair is chosen from the list, while both spans are fields that only show layers:
    // those that the pair reaches and those that the routes use.
    dialog("QUILDEN_VIA", "Via Properties",
           sheet(entry("Net name:", id::name), choice("Net class:", id::netClass), choice("Via code:", id::code),
                 choice("Layer pair:", id::layerPair),
                 labelled("Pair spans:", row(field(id::pairFirst), text("to"), field(id::pairSecond))),
                 labelled("Routes span:", row(field(id::lowestConnected), text("to"), field(id::highestConnected))),
                 entry("X:", id::x), entry("Y:", id::y)));
    // Everything but the fixed box is for reading. The layer is a plain field here, although other
    // templates use id::layer for a list, so code that fills such a list does not suit this
    // dialog.
    dialog("QUILDEN_ERROR", "Error Marker",
           sheet(labelled("Rule:", field(id::rule, 30)), value("Layer:", id::layer),
                 labelled("From X, Y:", row(field(id::firstX), field(id::firstY))),
                 labelled("To X, Y:", row(field(id::secondX), field(id::secondY)))));
    // A group has no values of its own to show, so the sentence explains the one box that remains.
    dialog("QUILDEN_GROUP", "Group Properties", sheet(text("Fixing a group fixes all of its members.")));
}

// The object is there for its initialiser, and nothing else in this file refers to it. A new
// declaring function has to be called from this lambda to have any effect.
const Contribution contribution{[] {
    declareTitles();
    declareWords();
    declareDialogs();
}};

} // namespace
} // namespace torvane::quilden
