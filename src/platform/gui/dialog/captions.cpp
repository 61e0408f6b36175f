// Captions and their mnemonics. Those that a template marks are kept, and the others get a letter that is still free.

#include "dialog_window.hpp"

#include <QtWidgets>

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

bool takeFreeLetter(Caption& caption, Letters& letters, bool initialsOnly)
{
    for (int at = 0; at < caption.text.size(); ++at) {
        const QChar letter = caption.text[at].toLower();
        const bool initial = at == 0 || caption.text[at - 1].isSpace();
        if (letter.isLetterOrNumber() && (initial || !initialsOnly) && !letters.contains(letter)) {
            letters.insert(letter, &caption);
            caption.mnemonic = at;
            return true;
        }
    }
    return false;
}

/// Takes a free letter, or else one whose holder can move to another.
bool takeAnyLetter(Caption& caption, Letters& letters, QSet<QChar>& tried)
{
    if (takeFreeLetter(caption, letters, false))
        return true;
    for (int at = 0; at < caption.text.size(); ++at) {
        const QChar letter = caption.text[at].toLower();
        Caption* holder = letters.value(letter);
        if (!holder || holder == &caption || tried.contains(letter))
            continue;
        tried.insert(letter);
        if (takeAnyLetter(*holder, letters, tried)) {
            letters.insert(letter, &caption);
            caption.mnemonic = at;
            return true;
        }
    }
    return false;
}

void chooseMnemonics(std::vector<Caption>& captions)
{
    Letters letters;
    for (const Caption& caption : captions)
        if (caption.mnemonic != none && caption.control->kind != Kind::group)
            letters.insert(caption.text[caption.mnemonic].toLower(), nullptr);
    const auto lacksOne = [](const Caption& each) { return each.mnemonic == none && wantsMnemonic(*each.control); };
    for (Caption& caption : captions)
        if (lacksOne(caption))
            takeFreeLetter(caption, letters, true);
    for (Caption& caption : captions)
        if (QSet<QChar> tried; lacksOne(caption))
            takeAnyLetter(caption, letters, tried);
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

void showCaptions(Control& root)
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

    chooseMnemonics(captions);
    std::ranges::for_each(captions, show);
}

} // namespace torvane::inline gui::qt
