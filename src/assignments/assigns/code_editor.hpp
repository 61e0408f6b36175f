// The one controller behind the editors of all kinds of code. A kind says only what differs.
#pragma once

#include "code_values.hpp"
#include "dialog_parts.hpp"

namespace torvane::assigns {

struct CodeEditorKind {
    AssignmentKind kind;
    std::string templateName;
    HelpContext help;
    /// The fields that hold values; they are emptied when there is nothing to show.
    std::vector<ControlId> fields;
    std::function<void(Dialog, const CodeValue&)> show;
    /// Overwrites the value with the fields, by the `FieldRule`s given.
    std::function<bool(Dialog, CodeValue&, Flags rules)> read;
    /// The classes whose default codes cannot be deleted.
    std::vector<ItemClass> defaultsOf;

    // The rest may be left out.

    /// Only the layered kinds have this: whether two values differ enough to make a layer definition.
    std::function<bool(const CodeValue&, const CodeValue&)> differ;
    DialogRoutine opened;
    /// Enables the kind's own fields.
    DialogRoutine enable;
    /// Which codes the list offers.
    std::function<bool(Dialog, Code)> offers;
    /// The controls that change what it offers.
    std::vector<ControlId> filters;
    /// The value that New adds without reading the fields.
    std::optional<CodeValue> fixedNewValue;
    bool newNeedsValidFields = false;
    /// The layer of a layer definition is only ever chosen in the list: choosing to edit one selects none, another
    /// code keeps that choice, and OK waits until a layer is selected.
    bool layerChosenInList = false;
};

/// The layered kinds give true when anything was stored, and the others when the editor ended with OK.
bool runCodeEditor(Window owner, const CodeEditorKind& kind, const UsedCodeTable& used);

/// Adapts a routine on one kind of record to `show`, `read` or `differ`.
template <class Record>
auto showing(void (*show)(Dialog, const Record&))
{
    return [show](Dialog dialog, const CodeValue& value) { show(dialog, std::get<Record>(value)); };
}

template <class Record>
auto reading(bool (*read)(Dialog, Record&, Flags))
{
    return
        [read](Dialog dialog, CodeValue& value, Flags rules) { return read(dialog, std::get<Record>(value), rules); };
}

template <class Record>
auto comparing(bool (*differ)(const Record&, const Record&))
{
    return
        [differ](const CodeValue& a, const CodeValue& b) { return differ(std::get<Record>(a), std::get<Record>(b)); };
}

// The kinds

CodeEditorKind padCodes();
CodeEditorKind viaCodes();
CodeEditorKind routeCodes();
CodeEditorKind copperCodes();
CodeEditorKind spacingCodes();
CodeEditorKind textCodes();
CodeEditorKind lineWidthCodes();
CodeEditorKind layerPairCodes();
CodeEditorKind crosshatchCodes();

} // namespace torvane::assigns
