// How the fields of the status bar look and behave.

#include "status_fields.hpp"

namespace torvane::inline gui::qt {
namespace {

constexpr int textMargin = 7;
constexpr QChar ellipsis{u'…'};
constexpr int ruleInsetShare = 5; ///< A rule stops this fraction of its line's height short of each edge.

class ByteLimit : public QValidator {
public:
    ByteLimit(int bytes, QObject* parent) : QValidator(parent), limit(bytes) {}
    State validate(QString& text, int&) const override { return text.toUtf8().size() <= limit ? Acceptable : Invalid; }

private:
    int limit;
};

int widthOfPart(const QString& part, const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(part) + 2 * textMargin + 1;
}

int widthOfParts(const QStringList& parts, const QFontMetrics& metrics)
{
    int width = 0;
    for (const QString& part : parts)
        width += widthOfPart(part, metrics);
    return width;
}

/// The sub-fields that fit on one line of this width, the last of them shortened if need be.
QStringList fittedParts(const QStringList& parts, const QFontMetrics& metrics, int width)
{
    QStringList shown;
    int left = 0;
    for (const QString& part : parts) {
        const int room = width - left - textMargin;
        const QString text = metrics.elidedText(part, Qt::ElideRight, room);
        if (room <= 0 || (text.isEmpty() && !part.isEmpty()))
            break;
        shown.append(text);
        left += widthOfPart(part, metrics);
    }
    return shown;
}

/// Draws sub-fields side by side, each after a rule.
void drawParts(QPainter& painter, const QStringList& parts, QRect line, const QBrush& rule)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int inset = line.height() / ruleInsetShare;
    for (const QString& part : parts) {
        painter.fillRect(line.left(), line.top() + inset, 1, line.height() - 2 * inset, rule);
        painter.drawText(line.adjusted(textMargin, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, part);
        line.setLeft(line.left() + widthOfPart(part, metrics));
    }
}

void raiseNotice(int notice)
{
    raiseEvent(GUIgetMainWindow(), EV_COMMAND_FIELD, 0, notice);
}

} // namespace

TextField::TextField(int characters, FieldWidth kind)
    : kind(kind), wantedWidth(widthOfCharacters(font(), characters) + 2 * textMargin)
{
    // A fixed field keeps its width in a narrow window, and a field hidden for a while keeps its place.
    QSizePolicy policy{kind == FieldWidth::fixed ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Preferred};
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void TextField::setBytes(std::string_view text)
{
    bytes = text;
    parts = toQt(text).split("||", Qt::SkipEmptyParts);
    setToolTip(parts.join("   ").trimmed());
    const int needed = widthOfParts(parts, fontMetrics());
    if (kind == FieldWidth::fixed ? needed > wantedWidth : needed != wantedWidth) {
        wantedWidth = needed;
        updateGeometry();
    }
    update();
}

QSize TextField::minimumSizeHint() const
{
    // A bar too short for every field takes from the widest first.
    const int least = kind == FieldWidth::givesWay ? widthOfPart(QString{ellipsis}, fontMetrics()) : wantedWidth;
    return {least, fontMetrics().height()};
}

QStringList TextField::shownParts() const
{
    return fittedParts(parts.isEmpty() ? QStringList{QString{}} : parts, fontMetrics(), width());
}

void TextField::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    drawParts(painter, shownParts(), rect(), palette().mid());
}

CommandField::CommandField(int byteLimit)
{
    setValidator(new ByteLimit{byteLimit, this});
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleName("Command");
    connect(this, &QLineEdit::textEdited, [this] {
        entered = false;
        if (!inKey)
            queueInput([] { raiseNotice(FieldNotice::textChanged); });
    });
}

void CommandField::setBytes(std::string_view text)
{
    entered = false;
    setText(toQt(text));
}

std::string CommandField::bytes() const
{
    return toBytes(text()) + (entered ? "\r\n" : "");
}

void CommandField::type(QKeyEvent& key)
{
    const std::string before = bytes();
    if (key.key() == Qt::Key_Escape) {
        focusWindow(GUIgetMainWindow());
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        entered = true;
    } else {
        const ValueScope typing{inKey, true};
        QLineEdit::keyPressEvent(&key);
    }
    if (bytes() != before)
        raiseNotice(FieldNotice::textChanged);
}

void CommandField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // By its turn, the next command may have begun.
    defer([field = QPointer{this}] {
        if (field && !field->hasFocus())
            raiseNotice(FieldNotice::focusLost);
    });
}

TrafficLight::TrafficLight()
{
    setFixedWidth(fontMetrics().height() + textMargin);
    setLight(Light::green);
}

void TrafficLight::setLight(Light light)
{
    // Green when the picture is whole, amber when it is incomplete, red while it is painting.
    colour = light == Light::green   ? QColor{52, 168, 83}
             : light == Light::amber ? QColor{244, 170, 0}
                                     : QColor{217, 48, 37};
    update();
}

void TrafficLight::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker());
    painter.setBrush(colour);
    const double radius = fontMetrics().height() / 3.0;
    painter.drawEllipse(QRectF{rect()}.center(), radius, radius);
}

} // namespace torvane::inline gui::qt
