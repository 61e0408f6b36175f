// The colours that a design starts with, chosen for a dark background.
#pragma once

#include "database/stromel/tables/tables.hpp"

namespace torvane::inline stromel::store {

/// Sets the palette, the background, the highlights and the attributes' colours.
void setInitialColours(DisplaySettings& display);
int initialColour(ItemClass itemClass);
/// The colour that tells a class on this layer from the same class on others.
int initialColourOnLayer(ItemClass itemClass, Layer layer);

} // namespace torvane::inline stromel::store
