// Integers, reals and points.
#include "forms/vos/space.hpp"

#include <cmath>
#include <limits>

namespace torvane::vos {
namespace {

constexpr int coordinateBits = 15;
constexpr std::uint32_t coordinateMask = (1u << coordinateBits) - 1;

VosEntity tableEntity(std::uint32_t tag, std::optional<std::uint32_t> index)
{
    return {index ? tag | *index : 0};
}

VosEntity packedPoint(std::uint32_t x, std::uint32_t y)
{
    return {Tag::point | x << coordinateBits | y};
}

VosEntity orFailure(VosEntity entity, std::string_view routine, StoreError code)
{
    if (!entity)
        storeFailure(routine, code);
    return entity;
}

/// The oldest entry that lies within the tolerance.
std::optional<std::uint32_t> findReal(double value)
{
    const auto& sorted = space().realsByValue;
    std::optional<std::uint32_t> oldest;
    for (auto near = sorted.lower_bound(value - realTolerance);
         near != sorted.end() && near->first <= value + realTolerance; ++near)
        if (std::abs(near->first - value) < realTolerance && (!oldest || near->second < *oldest))
            oldest = near->second;
    return oldest;
}

} // namespace

VosEntity VOSintCreate(std::int32_t value)
{
    constexpr auto largestSmall = static_cast<std::int32_t>(Tag::payload);
    if (value >= 0 && value <= largestSmall)
        return {Tag::smallInteger | static_cast<std::uint32_t>(value)};
    if (value < 0 && value >= -largestSmall)
        return {Tag::negativeInteger | static_cast<std::uint32_t>(-value)};
    return orFailure(tableEntity(Tag::largeInteger, space().largeIntegers.intern(value, maxTableEntries)),
                     "VOSintCreate", StoreError::tooManyIntegers);
}

VosEntity VOSformAddInt(VosEntity form, Position position, std::int32_t value)
{
    return addEntity(form, position, VOSintCreate(value));
}

std::int32_t VOSintGetValue(VosEntity entity)
{
    const std::uint32_t payload = entity.handle & Tag::payload;
    switch (entity.handle & Tag::mask) {
    case Tag::smallInteger: return static_cast<std::int32_t>(payload);
    case Tag::negativeInteger: return -static_cast<std::int32_t>(payload);
    case Tag::largeInteger:
        if (payload < space().largeIntegers.size())
            return space().largeIntegers[payload];
        badArgument("VOSintGetValue", StoreError::badInteger);
    }
    return noInteger;
}

std::uint32_t appendReal(Space& space, double value)
{
    const auto index = static_cast<std::uint32_t>(space.reals.size());
    space.reals.push_back(value);
    if (std::isfinite(value))
        space.realsByValue.emplace(value, index);
    return index;
}

VosEntity VOSrealCreate(double value)
{
    auto index = findReal(value);
    if (!index && space().reals.size() < maxTableEntries)
        index = appendReal(space(), value);
    return orFailure(tableEntity(Tag::real, index), "VOSrealCreate", StoreError::tooManyReals);
}

double VOSrealGetValue(VosEntity entity)
{
    if (const std::uint32_t index = entity.handle & Tag::payload; index < space().reals.size())
        return space().reals[index];
    badArgument("VOSrealGetValue", StoreError::badReal);
    return std::numeric_limits<double>::max();
}

VosEntity VOSpointCreate(DsPoint point)
{
    Space& tables = space();
    const auto x = tables.xCoordinates.intern(point.x, maxXCoordinates);
    const auto y = tables.yCoordinates.intern(point.y, maxYCoordinates);
    if (x && y)
        return packedPoint(*x, *y);
    return orFailure(tableEntity(Tag::tablePoint, tables.points.intern(point, maxTablePoints)), "newpoint",
                     StoreError::tooManyPoints);
}

VosEntity findPoint(DsPoint point)
{
    const auto x = space().xCoordinates.find(point.x);
    const auto y = space().yCoordinates.find(point.y);
    return x && y ? packedPoint(*x, *y) : tableEntity(Tag::tablePoint, space().points.find(point));
}

DsPoint VOSpointGetValue(VosEntity entity)
{
    const Space& tables = space();
    if (typeOf(entity) == EntityType::point) {
        const std::uint32_t x = entity.handle >> coordinateBits & coordinateMask;
        const std::uint32_t y = entity.handle & coordinateMask;
        if (x < tables.xCoordinates.size() && y < tables.yCoordinates.size())
            return {tables.xCoordinates[x], tables.yCoordinates[y]};
        if (const std::uint32_t index = entity.handle ^ Tag::tablePoint; index < tables.points.size())
            return tables.points[index];
    }
    badArgument("VOSpointGetValue", StoreError::badPoint);
    return {};
}

Length VOSpointGetX(VosEntity entity)
{
    return VOSpointGetValue(entity).x;
}

Length VOSpointGetY(VosEntity entity)
{
    return VOSpointGetValue(entity).y;
}

} // namespace torvane::vos
