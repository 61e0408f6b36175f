// Fixing items, so that they cannot be moved or edited, and freeing them.

#include "tolvin.hpp"

namespace torvane::tolvin {
namespace {

// Fixes or frees single items and whole selections. The two commands go through setSelectionFixed,
// which passes fixItem or unfixItem as the visitor, and both end in setFixed. A whole symbol takes
// its name and part name labels along, while a reference to one piece changes that piece alone.
bool setFixed(const ItemRef& ref, bool fixed)
{
    fixDsItem(ref, fixed);
    if (classOfArray(ref.itemClass) != ClassFamily::Symbol || ref.sub1 != ItemClass::None)
        return true;
    const auto setLabelFixed = [fixed](const ItemRef& part) {
        if (part.sub1 == ItemClass::SymbolName || part.sub1 == ItemClass::PartName)
            fixDsItem(part, fixed);
        return true;
    };
    return enumWholeItem(ref, setLabelFixed, EnumFlag::SubItems);
}

} // namespace

bool fixItem(const ItemRef& ref)
{
    return setFixed(ref, true);
}

bool unfixItem(const ItemRef& ref)
{
    return setFixed(ref, false);
}

bool findFixedItem(const ItemRef& ref)
{
    // The answer is false for a fixed item, the reverse of what a caller may expect.
    return !isDsItemFixed(ref);
}

void setSelectionFixed(bool fixed)
{
    auto& visit = fixed ? fixItem : unfixItem;
    enumSelection(visit, EnumFlag::Attributes);
    enumSelectedType(visit, ItemClass::Group, EnumFlag::AsSelected);
}

bool fixSelection(EventRecord&)
{
    setSelectionFixed(true);
    return true;
}

bool unfixSelection(EventRecord&)
{
    setSelectionFixed(false);
    return true;
}

bool isFixAllowed(const SelectionOverview& selection)
{
    return selection.itemCount > 0;
}

bool isUnfixAllowed(const SelectionOverview& selection)
{
    // Depends only on something being selected, whether or not it is fixed.
    return isFixAllowed(selection);
}

} // namespace torvane::tolvin
