// The design database: open designs with their items, nets, symbols, tables, selection and files, and symbol libraries.
// It draws nothing and sends no events.
#pragma once

#include "database/stromel/codes.hpp"
#include "database/stromel/defaults.hpp"
#include "database/stromel/designs.hpp"
#include "database/stromel/display.hpp"
#include "database/stromel/item_names.hpp"
#include "database/stromel/items.hpp"
#include "database/stromel/layers.hpp"
#include "database/stromel/libraries.hpp"
#include "database/stromel/nets.hpp"
#include "database/stromel/numbers.hpp"
#include "database/stromel/record_geometry.hpp"
#include "database/stromel/records.hpp"
#include "database/stromel/selection.hpp"
#include "database/stromel/symbols.hpp"
#include "database/stromel/units.hpp"
#include "database/stromel/walks.hpp"
