// The preferences, and their place in the profile.
#include "preferences.hpp"

#include "database/stromel/selection.hpp"
#include "geometry/geometry/rects.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::inline settings {

using namespace detail;

namespace {

constexpr std::string_view section = "Preferences";

Preferences preferences;

/// Hands over each preference with its key, and each number with its limits.
void forEachKey(Preferences& all, auto text, auto number)
{
    text("DefaultsDirectory", all.defaultsFolder);
    text("LibraryDirectory", all.libraryFolder);
    number("CompressDesign", all.compressDesign, 0, 1);
    number("DamageRepair", all.damageRepair, 0, 1);
    number("DynamicText", all.dynamicText, 0, 1);
    number("SegmentMode", all.segmentMode, 0, static_cast<int>(SegmentMode::Orthogonal));
    number("RotationStep", all.rotationStep, 1, fullTurn - 1);
    number("RotationDirection", all.rotationDirection, 0, 1);
    number("PickTolerance", all.pickRadius, 1, largestPickRadius);
    number("DirectPickTolerance", all.directPickRadius, 0, largestPickRadius);
    number("ShowPickTolerance", all.showPickRadii, 0, 1);
}

Length lengthOfPixels(int pixels)
{
    constexpr Length pixelWithoutWindow = 5_thou / 2;
    const Window window = GUIgetActiveGraphicsWindow();
    const double worldWidth = window != Window::none ? widthOf(normalised(GUIgetWorldRect(window))) : 0;
    const int width = worldWidth > 0 ? getClientRect(window).width() : 0;
    return width > 0 ? rounded(pixels * worldWidth / width) : pixels * pixelWithoutWindow;
}

/// The folder appears only when it is complete, so that a failed start is made good by the next.
void copyShippedLibraries(const std::string& folder)
{
    const std::string shipped = getProgramPath() + "library/";
    const std::string finished = folder.substr(0, folder.size() - 1);
    const std::string partial = finished + ".new";
    const auto copy = [&](const std::string& name) { return copyFile(shipped + name, partial + '/' + name); };
    if (makeDirectory(partial) && std::ranges::all_of(listDirectory(shipped), copy))
        std::rename(partial.c_str(), finished.c_str());
}

} // namespace

const Preferences& detail::getPreferences()
{
    return preferences;
}

void detail::putPreferences(const Preferences& changed)
{
    preferences = changed;
    forEachKey(
        preferences,
        [](const char* key, const std::string& text) { putTorvaneProfileStringWithSection(section, key, text); },
        [](const char* key, auto value, int, int) {
            putTorvaneProfileIntWithSection(section, key, static_cast<int>(value));
        });
}

std::string detail::asFolder(const std::string& path)
{
    const std::string full = getFullFileName(path);
    return full.ends_with('/') ? full : full + '/';
}

bool initPreferences()
{
    preferences = {};
    forEachKey(
        preferences,
        [](const char* key, std::string& text) { text = getTorvaneProfileStringWithSection(section, key); },
        []<class Value>(const char* key, Value& value, int lowest, int highest) {
            value = static_cast<Value>(
                getTorvaneProfileIntWithSection(section, key, static_cast<int>(value), lowest, highest));
        });
    if (preferences.segmentMode != SegmentMode::AnyAngle && preferences.segmentMode != SegmentMode::Orthogonal)
        preferences.segmentMode = SegmentMode::Diagonal;
    setPickToleranceSource(getPickTolerance, getDirectPickTolerance);
    return true;
}

std::string getDefaultsDirectory()
{
    return preferences.defaultsFolder.empty() ? getProgramPath() + "defaults/" : asFolder(preferences.defaultsFolder);
}

std::string getLibraryDirectory()
{
    if (!preferences.libraryFolder.empty())
        return asFolder(preferences.libraryFolder);
    const std::string own = getUserDataPath() + "library/";
    if (directoryExists(own) == false)
        copyShippedLibraries(own);
    return own;
}

bool isCompressDesign()
{
    return preferences.compressDesign;
}

bool getDamageRepair()
{
    return preferences.damageRepair;
}

bool isDynamicText()
{
    return preferences.dynamicText;
}

SegmentMode getSegmentMode()
{
    return preferences.segmentMode;
}

void putSegmentMode(SegmentMode mode)
{
    Preferences changed = preferences;
    changed.segmentMode = mode;
    putPreferences(changed);
}

SegmentMode nextSegmentMode()
{
    using enum SegmentMode;
    putSegmentMode(getSegmentMode() == AnyAngle ? Diagonal : getSegmentMode() == Diagonal ? Orthogonal : AnyAngle);
    return getSegmentMode();
}

Angle getRotationStep()
{
    return preferences.rotationStep;
}

RotationDirection getRotationDirection()
{
    return preferences.rotationDirection;
}

Length getPickTolerance()
{
    return lengthOfPixels(preferences.pickRadius);
}

Length getDirectPickTolerance()
{
    return lengthOfPixels(preferences.directPickRadius);
}

bool isPickToleranceDisplayed()
{
    return preferences.showPickRadii;
}

} // namespace torvane::inline settings
