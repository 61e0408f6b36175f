// Writing items back: repainting what changes, keeping routes on their nodes, and renaming.
#pragma once

#include "form.hpp"

namespace torvane::quilden {

/// Passes on the result of a call to the database, and reports a failure.
bool stored(bool succeeded);

/// Has an item or piece painted again, with its attributes.
void repaint(const ItemRef& item);

/// Repaints where an item is now, and where it is when the scope ends.
struct [[nodiscard]] Repainted : Pinned {
    explicit Repainted(const ItemRef& changing) : item(changing) { repaint(item); }
    ~Repainted() { repaint(item); }

    const ItemRef item;
};

template <class Record>
Record recordOf(const ItemRef& item)
{
    SegmentBuffer buffer;
    getDsItem(item, buffer);
    Record* record = std::get_if<Record>(&buffer);
    return record ? std::move(*record) : Record{};
}

/// Writes an item back, if the routine changes its record.
template <class Record>
bool editItem(const ItemRef& item, const auto& change)
{
    const auto before = recordOf<Record>(item);
    Record record = before;
    change(record);
    if (record == before)
        return true;
    const Repainted repainted{item};
    return stored(putDsItem(record));
}

bool applyFixed(const Field<bool>& fixed, const ItemRef& item);

/// Runs a routine that may move these nodes, and then stretches their routes to them so that arcs stay whole.
bool withRoutesFollowing(const std::vector<NodeRef>& nodes, Callback<bool()> move);

/// Records a board's renames for back-annotation, in one work file that is closed when the scope ends.
class RenameLog : Pinned {
public:
    ~RenameLog();
    void component(std::string_view oldName, std::string_view newName);
    void net(std::string_view oldName, std::string_view newName);

private:
    void record(Callback<bool()> write);
    bool open = false;
};

/// The name and class of the items' nets.
struct NetFields {
    Field<Handle> net;
    Field<std::string> name;
    Field<Handle> netClass;

    /// `none` for an item without a net.
    void note(Handle itemNet);
    /// The name can be edited when there is just one, or always with `several`.
    void bindName(Form& form, bool several = false);
    void bindClass(Form& form);
    /// With a node, only the sub-net there is renamed.
    bool apply(Handle itemNet, RenameLog& log, std::optional<NodeRef> subNetAt = {}) const;
};

/// Binds a field to the name of the selected symbols. Only on a board can it be changed, and only to a free one.
void bindSymbolName(Form& form, ControlId control, Field<std::string>& name, SymbolKind kind);

} // namespace torvane::quilden
