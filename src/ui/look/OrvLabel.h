#pragma once

#include "ui/look/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** A label whose text stays in its line while it is edited. It is part of the look, which makes every slider's value
    box from it.
*/
class OrvLabel : public juce::Label
{
public:
    /** The component name that marks a label as a slider's value box. */
    static constexpr auto valueBoxName = "s";

    static bool isValueBox (const juce::Label& label) { return label.getName() == valueBoxName; }

    /** Keeps the wheel from the parent. */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

protected:
    juce::TextEditor* createEditorComponent() override
    {
        const auto isValue = isValueBox (*this);
        const auto sideMargin = isValue ? 3 : 0;

        auto* editor = Label::createEditorComponent();
        editor->setBorder ({ 2, sideMargin, 0, sideMargin });
        editor->setIndents (0, isValue ? 3 : 2);
        editor->applyFontToAllText (isValue ? fonts::caption() : fonts::standard());
        return editor;
    }

    void textEditorReturnKeyPressed (juce::TextEditor& editor) override
    {
        keepingKeyboard ([&] { Label::textEditorReturnKeyPressed (editor); });
    }

    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override
    {
        keepingKeyboard ([&] { Label::textEditorEscapeKeyPressed (editor); });
    }

private:
    /** A text editor that closes gives the keyboard to no one, and the list's keys would be dead until the next click.
        This hands it to the nearest parent that takes it.
    */
    void keepingKeyboard (const std::function<void()>& endEdit)
    {
        SafePointer<Component> heir (hasKeyboardFocus (true) ? getParentComponent() : nullptr);

        while (heir != nullptr && ! heir->getWantsKeyboardFocus())
            heir = heir->getParentComponent();

        endEdit();

        if (heir != nullptr && heir->isShowing())
            heir->grabKeyboardFocus();
    }
};
} // namespace orv
