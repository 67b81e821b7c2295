#pragma once

#include "support/TestWindow.h"

// What a user does, sent through the window as the window system would send it: a click lands on whatever is on top
// at that point, and keys go to whatever has the focus. The component must be in a TestWindow or an OpenEditor.
// Points are the component's own, and default to its centre. Waiting messages are delivered after every action.

namespace orv::test
{
/** Every visible component of a type below the parent, in the order of the children. */
template <typename Type>
std::vector<Type*> findAll (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible())
            continue;

        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** True if that is the component's name, id or title, or the text of a button or a label. */
bool isCalled (const juce::Component&, const juce::String&);

/** The first visible component of a type, or the first that is called so. Throws if there is none. */
template <typename Type>
Type& find (juce::Component& parent, const juce::String& name = {})
{
    for (auto* candidate : findAll<Type> (parent))
        if (name.isEmpty() || isCalled (*candidate, name))
            return *candidate;

    throw std::runtime_error (std::string ("No ") + typeid (Type).name() + " \"" + name.toStdString() + "\" is shown");
}

using Place = std::optional<juce::Point<int>>;

/** The parts of a gesture. Without a mouse button among the modifiers, the left one is pressed. */
void moveMouse (juce::Component&, Place = {});
void pressMouse (juce::Component&, Place = {}, juce::ModifierKeys = {});
void releaseMouse();

void click (juce::Component&, Place = {}, juce::ModifierKeys = {});
void doubleClick (juce::Component&, Place = {});
void drag (juce::Component&, juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys = {});
void turnWheel (juce::Component&, float deltaY, Place = {}, juce::ModifierKeys = {});

/** To the focused component of the window that this one is in. */
void pressKey (juce::Component&, const juce::KeyPress&);

/** Clicks or double-clicks the label until it can be edited, replaces its text and presses return. */
void type (juce::Label&, const juce::String& text);

/** The same with a slider's value box. */
void type (juce::Slider&, const juce::String& text);

/** Picks an item of the popup menu that is open. Throws if there is no such item. */
void chooseMenuItem (const juce::String& text);

/** Paints the component and all of its children. */
juce::Image takePicture (juce::Component&, float scale = 1.0f);
} // namespace orv::test
