#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace orv
{
/** Makes a look the desktop's default, which menus, alerts and call-outs use, for as long as this object lives.

    Editors close in any order: the default is always the look of the newest one that is still open, and JUCE's own
    after the last. Declare it after the look that it lends. Message thread.
*/
class ScopedDefaultLookAndFeel
{
public:
    explicit ScopedDefaultLookAndFeel (juce::LookAndFeel& lookToLend) : look (lookToLend)
    {
        lenders.push_back (this);
        setDefault (&look);
    }

    ~ScopedDefaultLookAndFeel()
    {
        const auto wasDefault = lenders.back() == this;
        std::erase (lenders, this);

        if (wasDefault)
            setDefault (lenders.empty() ? nullptr : &lenders.back()->look);
    }

private:
    /** The default look picks the typeface of every font that names none. Those found so far were the previous
        look's choice.
    */
    static void setDefault (juce::LookAndFeel* newDefault)
    {
        juce::LookAndFeel::setDefaultLookAndFeel (newDefault);
        juce::Typeface::clearTypefaceCache();
    }

    static inline std::vector<const ScopedDefaultLookAndFeel*> lenders; // Oldest first.

    juce::LookAndFeel& look;

    JUCE_DECLARE_NON_COPYABLE (ScopedDefaultLookAndFeel)
};
} // namespace orv
