// The toolkit's application object, and the passage of handles, texts and colours to and from it.

#include "loop.hpp"
#include "platform/cliven/cliven.hpp"

#include <QtWidgets>
#include <algorithm>
#include <clocale>
#include <cmath>

namespace torvane::inline gui::qt {
namespace {

/// A window's handle is its place here, counted from 1.
std::vector<QPointer<QWidget>>& widgets()
{
    static std::vector<QPointer<QWidget>> all;
    return all;
}

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// How far past its advance the ink of a printable character of the font may reach; the same for every count of them.
double farthestReach(const QFont& font)
{
    struct Reach {
        QFont font;
        double reach;
    };
    static std::vector<Reach> known;
    const auto found = std::ranges::find_if(known, [&](const Reach& r) { return r.font == font; });
    if (found != known.end())
        return found->reach;
    const QFontMetricsF metrics{font};
    double reach = 0;
    for (char16_t character = u' '; character <= u'\xff'; ++character)
        if (QChar{character}.isPrint())
            reach = std::max(reach, -metrics.rightBearing(QChar{character}));
    return known.emplace_back(font, reach).reach;
}

} // namespace

bool startToolkit()
{
    if (qApp)
        return true;
    if (!hasDisplay())
        return false;
    static int count = 1;
    static char name[] = "torvane";
    static char* words[] = {name, nullptr};
    // It lasts as long as the process, since a message box may be wanted at any time.
    new QApplication(count, words);
    QApplication::setQuitOnLastWindowClosed(false);
    // The toolkit has just taken the user's locale, but our files always have a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return true;
}

Window registerWindow(QWidget* widget)
{
    widgets().emplace_back(widget);
    return static_cast<Window>(widgets().size());
}

QWidget* widgetOf(Window window)
{
    const auto index = static_cast<std::size_t>(window) - 1;
    return index < widgets().size() ? widgets()[index].data() : nullptr;
}

QString toQt(std::string_view bytes)
{
    const QByteArrayView view{bytes.data(), static_cast<qsizetype>(bytes.size())};
    return view.isValidUtf8() ? QString::fromUtf8(view) : QString::fromLatin1(view);
}

std::string toBytes(const QString& text)
{
    return text.toStdString();
}

QColor toColour(Rgb colour)
{
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

int widthOfCharacters(const QFont& font, int count)
{
    // Measuring shapes the text, and a dialog is laid out again whenever a run moves its progress bar.
    struct Measured {
        QFont font;
        int count;
        int width;
    };
    static std::vector<Measured> measured;
    count = std::max(count, 0);
    const auto known =
        std::ranges::find_if(measured, [&](const Measured& m) { return m.count == count && m.font == font; });
    if (known != measured.end())
        return known->width;
    // A list measures a row by its ink, rounded up, and the ink of a last character such as W may reach past its
    // advance: the room of the characters holds the farthest such reach.
    const double advance = QFontMetricsF{font}.horizontalAdvance(QString(count, u'0'));
    const double reach = count > 0 ? farthestReach(font) : 0;
    return measured.emplace_back(font, count, static_cast<int>(std::ceil(advance + reach))).width;
}

QIcon loadIcon(std::string_view file)
{
    const QString path = toQt(getProgramPath()) + "icons/" + toQt(file) + (file.ends_with(".svg") ? "" : ".svg");
    return QFile::exists(path) ? QIcon{path} : QIcon{};
}

} // namespace torvane::inline gui::qt
