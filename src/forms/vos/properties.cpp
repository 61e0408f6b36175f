// Numbered integers attached to a form, kept as pairs in a form of their own beside its list.
#include "forms/vos/space.hpp"

namespace torvane::vos {
namespace {

VosEntity propertiesOf(VosEntity form)
{
    const FormRecord* record = formRecord(form);
    return record ? record->properties : VosEntity{};
}

Position findPair(VosEntity properties, std::int32_t id)
{
    const auto pairs = VOSformGetPtrEntities(properties);
    for (Position at = 0; at + 1 < std::ssize(pairs); at += 2)
        if (VOSintGetValue(pairs[at]) == id)
            return at;
    return noPosition;
}

} // namespace

std::int32_t VOSformGetProperty(VosEntity form, std::int32_t id)
{
    const VosEntity properties = propertiesOf(form);
    const Position at = findPair(properties, id);
    return at == noPosition ? noInteger : VOSintGetValue(VOSformGetEntity(properties, at + 1));
}

bool VOSformSetProperty(VosEntity form, std::int32_t id, std::int32_t value)
{
    const VosEntity pair[] = {VOSintCreate(id), VOSintCreate(value)};
    if (!formRecord(form) || !pair[0] || !pair[1])
        return false;
    VosEntity properties = propertiesOf(form);
    if (!properties) {
        properties = VOSformCreate(form, propertyKeyword);
        if (!properties)
            return false;
        livingRecord(form)->properties = properties;
    }
    const Position at = findPair(properties, id);
    return at == noPosition ? VOSformAddEntities(properties, atEnd, pair)
                            : VOSformSetEntity(properties, at + 1, pair[1]);
}

bool removeProperty(VosEntity form, std::int32_t id)
{
    const VosEntity properties = propertiesOf(form);
    const Position at = findPair(properties, id);
    return at == noPosition ? !isSlotFree(form) : VOSformDeleteEntities(properties, at, 2);
}

bool clearProperties(VosEntity form)
{
    const VosEntity properties = propertiesOf(form);
    return properties ? VOSformClear(properties) : !isSlotFree(form);
}

} // namespace torvane::vos
