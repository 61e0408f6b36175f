// What the dialogs of this library share.
#pragma once

#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::assigns {

/// The most that a width or spacing can be.
inline constexpr Length widest = unitsPerInch;

/// Runs a dialog under its help context. One that cannot be opened is reported, and gives 0.
int runWithHelp(std::string_view templateName, HelpContext context, Window owner, const DialogHandler& handler);
/// How the templates for the current design's type end: "PCB", "SCM", "COM", "SYM" or "DOC".
std::string templateSuffix();

/// Shows a message and selects the field, unless the rules are quiet; always false.
bool refuse(Dialog dialog, ControlId field, StringId message, Flags rules = 0);
/// Like the dialog tools' readers, these leave the value alone when the template lacks the field.
bool readAngle(Dialog dialog, ControlId field, Angle& value, Flags rules = 0);
bool readWholeNumber(Dialog dialog, ControlId field, int& value, Flags rules = 0);
/// The data of a list's selected row, or none.
int chosenIn(Dialog dialog, ControlId list);

void showPinNameDefaults(Dialog dialog);
/// Stores both when both are valid; true also when the template lacks them.
bool storePinNameDefaults(Dialog dialog);

/// Turns Cancel into Close, since what was stored stays.
void showClose(Dialog dialog);
/// Asks about the entry that is selected in a list.
bool confirmDeleting(Dialog dialog, ControlId list);
bool confirmRemovingLayer(Dialog dialog);

using NameTest = std::function<bool(const std::string&)>;
std::optional<std::string> askNewName(Dialog dialog, NameTest isTaken);
std::optional<std::string> askOtherName(Dialog dialog, const std::string& oldName, NameTest isTaken);

/// Lets the user choose among the layers of a `LayerSet` that pass a filter; `PseudoLayer::None` for none.
Layer pickLayer(Window owner, const ListFilter& filter, Flags layerSet);
bool carriesCopper(Layer layer);

/// The part of an editor that chooses between a value's own definition and those of single layers.
struct LayerChooser {
    Flags layerSet = LayerSet::NoLayers;
    ListFilter hasDefinition;

    /// Lists the layers that have a definition, and chooses one of them or, for `PseudoLayer::All`, none.
    void fill(Dialog dialog, Layer chosen) const;
    /// Lists them and chooses the first, if there is one.
    void fillAndChooseFirst(Dialog dialog) const;
};
void chooseDefinition(Dialog dialog, bool ofLayer);
/// The layer being edited: `PseudoLayer::All` for the own definition, or none when a layer is wanted but not selected.
Layer editedLayer(Dialog dialog);

} // namespace torvane::assigns
