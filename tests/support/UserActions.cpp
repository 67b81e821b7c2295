/*
 * Turns user gestures into events handed straight to the window's juce::ComponentPeer, so that
 * JUCE's own dispatch picks the component that receives them. One shared mouse keeps its window,
 * position, modifiers and time between calls: pointAt aims it, send delivers that state, and the
 * gestures are sequences of the two. A press leaves the button held until releaseMouse, which also
 * clears the modifiers for the next gesture. The gestures end by dispatching messages, so a test
 * can check the result at once.
 */
#include "support/UserActions.h"

namespace orv::test
{
namespace
{
/** The one mouse. It has a clock of its own, so that clicks are double only when they are meant to be. */
struct Mouse
{
    juce::ComponentPeer* window = nullptr;
    juce::Point<float> position;
    juce::ModifierKeys modifiers;
    // Incremented for each event, so time never stands still or runs backwards between two of
    // them.
    juce::int64 timeMs = juce::Time::currentTimeMillis();

    void pointAt (juce::Component& target, Place place)
    {
        // A showing component has a peer, so getPeer below cannot return null.
        if (! target.isShowing())
            throw std::runtime_error ("The component is not in a window");

        window = target.getPeer();
        const auto point = place.value_or (target.getLocalBounds().getCentre()).toFloat();
        // Kept in the window's coordinates, so the mouse stays put if the target moves afterwards.
        position = window->getComponent().getLocalPoint (&target, point);
    }

    void send (juce::ModifierKeys newModifiers)
    {
        // Set before the event goes out, because handlers may ask for the current modifiers
        // instead of the event's.
        juce::ModifierKeys::currentModifiers = modifiers = newModifiers;

        // An earlier event may have closed the window, in which case the event is dropped.
        if (juce::ComponentPeer::isValidPeer (window))
            window->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, modifiers,
                                      juce::MouseInputSource::defaultPressure,
                                      juce::MouseInputSource::defaultOrientation, ++timeMs);
    }

    // Two seconds are more than JUCE allows between the clicks of a double click.
    void pause() { timeMs = std::max (timeMs, juce::Time::currentTimeMillis()) + 2000; }
} mouse;

const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };

void press (juce::Component& target, Place place, juce::ModifierKeys modifiers)
{
    mouse.pause();
    mouse.pointAt (target, place);
    // The pointer arrives without a button first, so that the press happens where it already is.
    mouse.send (modifiers.withoutMouseButtons());
    // Shift alone becomes shift with the left button, while a right button is sent as it is.
    mouse.send (modifiers.isAnyMouseButtonDown() ? modifiers : modifiers.withFlags (leftButton.getRawFlags()));
}
} // namespace

bool isCalled (const juce::Component& component, const juce::String& name)
{
    const auto* button = dynamic_cast<const juce::Button*> (&component);
    const auto* label = dynamic_cast<const juce::Label*> (&component);

    return component.getName() == name || component.getComponentID() == name || component.getTitle() == name
           || (button != nullptr && button->getButtonText() == name) || (label != nullptr && label->getText() == name);
}

void moveMouse (juce::Component& target, Place place)
{
    mouse.pointAt (target, place);
    // Buttons stay as they were: after pressMouse this drags, otherwise it hovers.
    mouse.send (mouse.modifiers);
    dispatchMessages();
}

void pressMouse (juce::Component& target, Place place, juce::ModifierKeys modifiers)
{
    press (target, place, modifiers);
    dispatchMessages();
}

void releaseMouse()
{
    mouse.send (mouse.modifiers.withoutMouseButtons());
    juce::ModifierKeys::currentModifiers = mouse.modifiers = {};
    dispatchMessages();
}

void click (juce::Component& target, Place place, juce::ModifierKeys modifiers)
{
    // No messages in between: one might make a button look for the real pointer, find it elsewhere and let go.
    press (target, place, modifiers);
    releaseMouse();
}

void doubleClick (juce::Component& target, Place place)
{
    click (target, place);
    // There is no pause here, so this press comes 2 ms after the first one and counts as a double
    // click.
    mouse.send (leftButton);
    releaseMouse();
}

void drag (juce::Component& target, juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys modifiers)
{
    // Both ends are fixed first, as the target may move with the mouse.
    mouse.pointAt (target, to);
    const auto end = mouse.position;
    pressMouse (target, from, modifiers);
    const juce::Line<float> path (mouse.position, end);

    // From x = 0 to x = 100 the mouse stops at 25, 50, 75 and 100.
    for (const auto proportion : { 0.25f, 0.5f, 0.75f, 1.0f })
    {
        mouse.position = path.getPointAlongLineProportionally (proportion);
        mouse.send (mouse.modifiers);
    }

    releaseMouse();
}

void turnWheel (juce::Component& target, float deltaY, Place place, juce::ModifierKeys modifiers)
{
    mouse.pause();
    mouse.pointAt (target, place);
    mouse.send (modifiers);
    mouse.window->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, mouse.position, ++mouse.timeMs,
                                    { 0.0f, deltaY, false, false, false });
    releaseMouse();
}

void pressKey (juce::Component& inWindow, const juce::KeyPress& key)
{
    inWindow.getPeer()->handleKeyPress (key);
    dispatchMessages();
}

void type (juce::Label& label, const juce::String& text)
{
    if (label.isEditableOnSingleClick())
        click (label);
    else
        doubleClick (label);

    if (! label.isBeingEdited())
        throw std::runtime_error ("The label cannot be edited");

    auto& window = *label.getPeer();
    // A label opens its editor with the whole text selected, so one delete empties it, even if
    // nothing is typed after.
    window.handleKeyPress (juce::KeyPress::deleteKey, 0);

    for (const auto character : text)
        window.handleKeyPress (static_cast<int> (character), character);

    pressKey (label, juce::KeyPress (juce::KeyPress::returnKey));
}

void type (juce::Slider& slider, const juce::String& text)
{
    type (find<juce::Label> (slider), text);
}

void chooseMenuItem (const juce::String& text)
{
    // A menu follows the real pointer, so its items are pressed the way a screen reader presses them.
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
    {
        for (auto* item : findAll<juce::Component> (*menu))
        {
            if (auto* handler = item->getAccessibilityHandler(); handler != nullptr && handler->getTitle() == text)
            {
                handler->getActions().invoke (juce::AccessibilityActionType::press);
                dispatchMessages();
                // Leaves at once, as the press may have deleted the menu and with it the remaining
                // items.
                return;
            }
        }
    }

    throw std::runtime_error ("No menu offers \"" + text.toStdString() + "\"");
}

juce::Image takePicture (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}
} // namespace orv::test
