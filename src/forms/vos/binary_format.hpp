// The records of the binary space file, which is little-endian.
#pragma once

#include "forms/vos/layout.hpp"

#include <bit>

namespace torvane::vos {

static_assert(std::endian::native == std::endian::little);

inline constexpr std::int32_t binaryVersion = 6;
/// The most coordinates that a packed point can name; a file may hold more than a space would add.
inline constexpr std::size_t packedXLimit = 30719;
inline constexpr std::size_t packedYLimit = 32766;

struct SavedKey {
    std::int32_t hasForms;
    std::int32_t formCapacity;
    std::int32_t formCount;
    std::int32_t firstFree;
    std::int32_t reuse;
    std::int32_t hasPool;
    std::int32_t poolCapacity;
    std::int32_t poolTop;
    std::int32_t firstFreeRun;
};

namespace SavedFlag {
enum : std::uint16_t { free = 1, holdsForms = 2 };
}

struct SavedForm {
    VosEntity owner;
    VosEntity properties;
    std::uint16_t flags;
    std::uint16_t count;
    std::uint32_t word; ///< The one entity, the start of the run, or the next free slot.
};
static_assert(sizeof(SavedForm) == formRecordSize);

struct SavedPoint {
    DsPoint point;
    std::int32_t link;
};
static_assert(sizeof(SavedPoint) == pointRecordSize);

} // namespace torvane::vos
