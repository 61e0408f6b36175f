// What all manufacturing output shares: the intermediate drawing file, the descriptions of devices, the choices of a
// run, a few utilities, and the progress dialog and report.
#pragma once

#include "output/tamblo/devices.hpp"
#include "output/tamblo/drawing_file.hpp"
#include "output/tamblo/progress.hpp"
#include "output/tamblo/selections.hpp"
#include "output/tamblo/utilities.hpp"
