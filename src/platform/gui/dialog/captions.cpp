// Captions and their mnemonics. Those that a template marks are kept, and the others get a letter that is still free.

#include "dialog_window.hpp"

#include <QtWidgets>
#include <deque>

namespace torvane::inline gui::qt {
namespace {

struct Caption {
    Control* control;
    QString text;
    int mnemonic = none; ///< Its position in the text.
};

/// Takes the marks out: "&&" is an ampersand, and so is one before a blank.
Caption readCaption(Control& control)
{
    Caption caption{&control};
    const QString marked = toQt(control.text);
    for (int at = 0; at < marked.size(); ++at) {
        if (marked[at] == '&' && at + 1 < marked.size() && !marked[at + 1].isSpace() && marked[++at] != '&')
            caption.mnemonic = static_cast<int>(caption.text.size());
        caption.text += marked[at];
    }
    return caption;
}

/// OK and Cancel have Enter and Esc.
bool wantsMnemonic(const Control& control)
{
    if (control.kind == Kind::labelled)
        return control.buddy != nullptr;
    return takesFocus(control) && control.id != okButton && control.id != cancelButton;
}

/// Who holds each letter; null when a template has given it out.
using Letters = QHash<QChar, Caption*>;

/// Gives the caption the letter at `at`, unless another holds it or it is no letter.
bool takeLetterAt(Caption& caption, Letters& letters, int at)
{
    const QChar letter = caption.text[at].toLower();
    if (!letter.isLetterOrNumber() || letters.contains(letter))
        return false;
    letters.insert(letter, &caption);
    caption.mnemonic = at;
    return true;
}

bool takeFreeLetter(Caption& caption, Letters& letters, bool initialsOnly)
{
    for (int at = 0; at < caption.text.size(); ++at) {
        const bool initial = at == 0 || caption.text[at - 1].isSpace();
        if ((initial || !initialsOnly) && takeLetterAt(caption, letters, at))
            return true;
    }
    return false;
}

/// Takes a free letter, or else one whose holder can move to another letter of its own, and so on along the shortest
/// such chain, so that as few controls as can be move.
bool takeLetterByMoving(Caption& caption, Letters& letters)
{
    struct Step {
        Caption* wanter = nullptr; ///< Who takes the letter that the holder gives up,
        int at = none;             ///< found here in the wanter's text.
    };
    QHash<Caption*, Step> reached{{&caption, {}}};
    std::deque<Caption*> waiting{&caption};
    while (!waiting.empty()) {
        Caption* mover = waiting.front();
        waiting.pop_front();
        for (int at = 0; at < mover->text.size(); ++at) {
            const QChar letter = mover->text[at].toLower();
            if (!letter.isLetterOrNumber())
                continue;
            if (!letters.contains(letter)) {
                for (Step step{mover, at}; step.wanter; step = reached.value(step.wanter)) {
                    letters.insert(step.wanter->text[step.at].toLower(), step.wanter);
                    step.wanter->mnemonic = step.at;
                }
                return true;
            }
            if (Caption* holder = letters.value(letter); holder && !reached.contains(holder)) {
                reached.insert(holder, {mover, at});
                waiting.push_back(holder);
            }
        }
    }
    return false;
}

/// A control keeps the letter that it showed while its caption still has it, so that renaming one control moves no
/// other.
bool keepLetter(Caption& caption, Letters& letters)
{
    const QChar kept = caption.control->key;
    if (kept.isNull())
        return false;
    const auto at = caption.text.toLower().indexOf(kept);
    return at >= 0 && takeLetterAt(caption, letters, static_cast<int>(at));
}

/// The letters that the template marks are fixed. The others are given first to the first letter of a word, then to
/// the first free letter, in the order the controls stand; where that leaves a control without a letter, others move
/// along a chain of their own letters to make room, so every control gets one whenever distinct letters can be found.
void chooseMnemonics(std::vector<Caption>& captions, bool keepMnemonics)
{
    Letters letters;
    for (const Caption& caption : captions)
        if (caption.mnemonic != none && caption.control->kind != Kind::group)
            letters.insert(caption.text[caption.mnemonic].toLower(), nullptr);
    const auto lacksOne = [](const Caption& each) { return each.mnemonic == none && wantsMnemonic(*each.control); };
    std::vector<Caption*> chosen;
    for (Caption& caption : captions)
        if (lacksOne(caption))
            chosen.push_back(&caption);
    if (keepMnemonics)
        for (Caption* caption : chosen)
            keepLetter(*caption, letters);
    for (Caption* caption : chosen)
        if (caption->mnemonic == none)
            takeFreeLetter(*caption, letters, true);
    for (Caption* caption : chosen)
        if (caption->mnemonic == none)
            takeLetterByMoving(*caption, letters);
    for (Caption& caption : captions)
        caption.control->key = QChar{};
    for (Caption* caption : chosen)
        if (caption->mnemonic != none)
            caption->control->key = caption->text[caption->mnemonic].toLower();
}

void show(const Caption& caption)
{
    QString marked;
    for (int at = 0; at < caption.text.size(); ++at) {
        if (at == caption.mnemonic || caption.text[at] == '&')
            marked += '&';
        marked += caption.text[at];
    }
    const Control& control = *caption.control;
    if (auto* label = qobject_cast<QLabel*>(control.widget)) {
        label->setBuddy(control.buddy ? control.buddy->widget : nullptr);
        label->setText(control.buddy ? marked : caption.text);
        if (control.buddy)
            control.buddy->widget->setAccessibleName(caption.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
        button->setText(marked);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control.widget)) {
        frame->setTitle(QString{caption.text}.replace("&", "&&"));
    }
}

/// A label leads to the first control behind it that has no caption of its own.
Control* buddyOf(Control& labelled)
{
    Control* first = nullptr;
    forEachControl(labelled, [&](Control& each) {
        if (!first && takesFocus(each))
            first = &each;
    });
    return first && (!qobject_cast<QAbstractButton*>(first->widget) || first->text.empty()) ? first : nullptr;
}

} // namespace

void showCaptions(Control& root, bool keepMnemonics)
{
    std::vector<Caption> captions;
    Control* markedText = nullptr;
    forEachControl(root, [&](Control& control) {
        if (markedText && takesFocus(control))
            std::exchange(markedText, nullptr)->buddy = &control;
        if (control.kind == Kind::labelled)
            control.buddy = buddyOf(control);

        if (control.kind == Kind::text) {
            // A plain text shows names as they are. Only one that its template marks is the next control's label.
            if (!control.rewritten && readCaption(control).mnemonic != none)
                markedText = &control;
            captions.push_back(markedText == &control || control.buddy
                                   ? readCaption(control)
                                   : Caption{&control, toQt(control.text).remove('\r')});
        } else if (control.kind == Kind::labelled || control.kind == Kind::group ||
                   qobject_cast<QAbstractButton*>(control.widget)) {
            captions.push_back(readCaption(control));
        }
    });

    chooseMnemonics(captions, keepMnemonics);
    std::ranges::for_each(captions, show);
}

} // namespace torvane::inline gui::qt
