// What the back ends of manufacturing output share: the way they run, the view transform, and figures broken into
// strokes.
#pragma once

#include "output/plotting/figures.hpp"
#include "output/plotting/machine_file.hpp"
#include "output/plotting/run.hpp"
#include "output/plotting/view.hpp"
