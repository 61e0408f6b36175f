// Selecting components and test points by a typed name or pattern.

#include "common/utility/utility.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

/// Where the search for the current pattern has got to; it has no class when there is none, or it has ended.
ItemRef lastMatch;

std::optional<NamedSymbol> nextWildcardSymbol()
{
    while (lastMatch.itemClass != ItemClass::None) {
        lastMatch.handle = tolvin::nextWildcardSymbolName(lastMatch.itemClass, lastMatch.handle);
        if (lastMatch.handle != none)
            return NamedSymbol{lastMatch, true};
        lastMatch.itemClass = lastMatch.itemClass == ItemClass::Component ? ItemClass::TestPoint : ItemClass::None;
    }
    return {};
}

enum class Selecting { replace, add, remove };

/// Tells whether anything matched; the selection is replaced only then.
bool selectNamedSymbols(std::string_view text, Selecting how)
{
    std::optional<NamedSymbol> match = findNextNamedSymbol(text);
    if (!match)
        return false;
    if (how == Selecting::replace)
        discardCurrentSelection();
    for (; match; match = findNextNamedSymbol()) {
        dsItemGrouped(match->ref);
        if (how == Selecting::remove)
            deselectItemRef(match->ref, true);
        else
            selectItemRef(match->ref, true);
    }
    return true;
}

} // namespace

std::optional<NamedSymbol> findNextNamedSymbol(std::optional<std::string_view> text)
{
    if (!text)
        return nextWildcardSymbol();
    lastMatch = {};
    if (!isWildcardString(*text)) {
        const std::optional<ItemRef> symbol = tolvin::findNamedSymbol(*text);
        return symbol ? std::optional{NamedSymbol{*symbol}} : std::nullopt;
    }
    if (setupWildcard(*text))
        lastMatch.itemClass = ItemClass::Component;
    return nextWildcardSymbol();
}

bool selectByTypedName(EventRecord& event)
{
    const auto text = argumentOf<std::string>(event);
    const Selecting how = text.starts_with('+')   ? Selecting::add
                          : text.starts_with('-') ? Selecting::remove
                                                  : Selecting::replace;
    if (selectNamedSymbols(std::string_view{text}.substr(how == Selecting::replace ? 0 : 1), how))
        sendEvent(EV_SELECTION_CHANGED);
    return true;
}

bool isSelectSymbolByCommand(EventRecord& event)
{
    return selectNamedSymbols(argumentOf<std::string>(event), Selecting::replace);
}

} // namespace torvane::quarn
