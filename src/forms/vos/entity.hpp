// The 32-bit tagged handle by which the form store names every form and value.
#pragma once

#include <compare>
#include <cstdint>

namespace torvane::vos {

/// A form, point, integer, real, string or identifier; false when it is none. Values are interned, so two are equal
/// exactly when their handles are.
struct VosEntity {
    std::uint32_t handle = 0;

    constexpr explicit operator bool() const { return handle != 0; }
    auto operator<=>(const VosEntity&) const = default;
};

/// A keyword's number in the store.
enum class Key : std::uint16_t { none = 4095 };

/// A place in a form's list, from 0.
using Position = int;
/// Appends when inserting, and names the last entity when reading or deleting.
inline constexpr Position atEnd = 0xFFFF;
/// What a search gives when it finds nothing.
inline constexpr Position noPosition = 0xFFFF;
inline constexpr int maxEntities = 65534;
/// The value of an entity that is no integer, and of a property that is not set.
inline constexpr std::int32_t noInteger = 0x7FFFFFFF;

namespace Tag {
enum : std::uint32_t {
    form = 0x80000000,
    point = 0x40000000,
    tablePoint = 0x7C000000,
    largeInteger = 0x08000000,
    negativeInteger = 0x10000000,
    smallInteger = 0x18000000,
    string = 0x20000000,
    identifier = 0x28000000,
    real = 0x30000000,
    mask = 0xF8000000,
    payload = 0x07FFFFFF,
};
}

enum class EntityType : std::uint32_t {
    none = 0,
    integer = 1234,
    string = Tag::string,
    identifier = Tag::identifier,
    real = Tag::real,
    point = Tag::point,
    form = Tag::form,
};

/// False for no entity, and for the other small handles that searches take as wildcards.
constexpr bool isEntity(VosEntity entity)
{
    return entity.handle > Tag::payload;
}

constexpr bool isForm(VosEntity entity)
{
    return (entity.handle & Tag::form) != 0;
}

constexpr EntityType typeOf(VosEntity entity)
{
    if (isForm(entity))
        return EntityType::form;
    if (entity.handle & Tag::point)
        return EntityType::point;
    switch (entity.handle & Tag::mask) {
    case Tag::largeInteger:
    case Tag::negativeInteger:
    case Tag::smallInteger: return EntityType::integer;
    case Tag::string: return EntityType::string;
    case Tag::identifier: return EntityType::identifier;
    case Tag::real: return EntityType::real;
    default: return EntityType::none;
    }
}

/// Whether the entity is a string or an identifier.
constexpr bool isText(VosEntity entity)
{
    return typeOf(entity) == EntityType::string || typeOf(entity) == EntityType::identifier;
}

inline constexpr int slotBits = 19;

constexpr Key keyOf(VosEntity form)
{
    return static_cast<Key>((form.handle & ~Tag::form) >> slotBits);
}

/// A form's place in the table of its key.
constexpr int slotOf(VosEntity form)
{
    return static_cast<int>(form.handle & ((1u << slotBits) - 1));
}

constexpr VosEntity formHandle(Key key, int slot)
{
    return {Tag::form | static_cast<std::uint32_t>(key) << slotBits | static_cast<std::uint32_t>(slot)};
}

constexpr bool hasKey(VosEntity entity, Key key)
{
    return isForm(entity) && keyOf(entity) == key;
}

} // namespace torvane::vos
