// The window layer: all that the system knows of windows, dialogs and drawing. Only this library sees the toolkit.
// Printers, ports and processes have headers of their own.
#pragma once

#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/application.hpp"
#include "platform/gui/bars.hpp"
#include "platform/gui/boxes.hpp"
#include "platform/gui/dialog_controls.hpp"
#include "platform/gui/dialogs.hpp"
#include "platform/gui/drawing.hpp"
#include "platform/gui/pixels.hpp"
#include "platform/gui/windows.hpp"
