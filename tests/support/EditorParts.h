/*
 * Gives tests direct references to the parts of an open editor and to whatever is modal in front
 * of it. A missing row or modal component throws, so that the test fails with a message instead of
 * using a null pointer.
 */
#pragma once

#include "support/UserActions.h"
#include "ui/instances/InstanceIdentity.h"
#include "ui/instances/OrvInstanceListHeaderComponent.h"

namespace orv::test
{
using Row = OrvInstanceListHeaderComponent;

inline juce::Button& button (juce::Component& parent, const juce::String& name)
{
    return find<juce::Button> (parent, name);
}

inline juce::Label& label (juce::Component& parent, const juce::String& name)
{
    return find<juce::Label> (parent, name);
}

inline OrvInstanceHeaderComponent& header (const OpenEditor& editor)
{
    return find<OrvInstanceHeaderComponent> (*editor);
}

inline OrvInstanceListComponent& list (const OpenEditor& editor)
{
    return find<OrvInstanceListComponent> (*editor);
}

/** Counted from 0. */
inline Row& row (const OpenEditor& editor, int index)
{
    // A row without a component and a component of another type both end up as null here, and so
    // throw.
    if (auto* component = dynamic_cast<Row*> (list (editor).getComponentForRowNumber (index)))
        return *component;

    throw std::runtime_error ("Row " + std::to_string (index) + " is not shown");
}

/** The menu, alert, call-out box or dialog that is in front. */
template <typename Type = juce::Component>
Type& modal()
{
    if (auto* component = dynamic_cast<Type*> (juce::Component::getCurrentlyModalComponent()))
        return *component;

    throw std::runtime_error (std::string ("No ") + typeid (Type).name() + " is open");
}

inline bool isAnythingModal()
{
    return juce::Component::getCurrentlyModalComponent() != nullptr;
}

/** Clicks a button of the alert that is open, and returns its title and message. */
inline std::string answerAlert (const juce::String& answer = "OK")
{
    // The text is copied before the click, because the alert may be gone once the messages have
    // been dispatched. The reference must not be used after that.
    auto& alert = modal<juce::AlertWindow>();
    const auto text = alert.getDescription();
    alert.triggerButtonClick (answer);
    dispatchMessages();
    return text.toStdString();
}
} // namespace orv::test
