// The named texts that share the last item of the status bar.
#include "common/molvan/bar.hpp"
#include "common/molvan/molvan.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline molvan {
namespace {

constexpr std::size_t mostFields = 19;

struct Field {
    std::string name;
    std::string text;
};

struct NamedFields {
    std::vector<Field> fields;
    bool locked = false;
} named;

using Place = std::vector<Field>::iterator;

Place findField(std::string_view name)
{
    return std::ranges::find_if(named.fields, [&](const Field& field) { return equalsIgnoringCase(field.name, name); });
}

void refresh()
{
    if (named.locked || statusBar() == Window::none)
        return;
    std::string joined;
    for (const Field& field : named.fields)
        if (!field.text.empty())
            joined += (joined.empty() ? "" : "||") + field.text;
    GUIsetToolText(statusBar(), StatusItem::namedFields, joined);
}

void setOrInsert(std::string_view name, std::string_view text, Place placeIfNew)
{
    if (const Place field = findField(name); field != named.fields.end())
        field->text = text;
    else if (named.fields.size() < mostFields)
        named.fields.insert(placeIfNew, {std::string{name}, std::string{text}});
    refresh();
}

} // namespace

void addStandardFields()
{
    using namespace StatusField;
    for (const std::string_view name :
         {grid, shapeType, compName, layer, width, startNode, endNode, netName, neckState, viaCode})
        sbAddField(name, {});
}

void sbSetText(std::string_view name, std::string_view text)
{
    setOrInsert(name, text, named.fields.end());
}

void sbInsertField(std::string_view name, std::string_view text, std::string_view after)
{
    const Place before = findField(after);
    setOrInsert(name, text, before == named.fields.end() ? named.fields.begin() : before + 1);
}

void sbDelField(std::string_view name)
{
    if (const Place field = findField(name); field != named.fields.end()) {
        named.fields.erase(field);
        refresh();
    }
}

void sbLock()
{
    named.locked = true;
}

void sbUnlock()
{
    named.locked = false;
    refresh();
}

} // namespace torvane::inline molvan
