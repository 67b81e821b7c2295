/*
 * Puts the editor together, lays out its panels and paints the background, side strips and stage
 * frame around them. The panels share one selection and one group manager, which are built before
 * them. The size travels in a circle: restoreSize() takes it from group one's parameter store,
 * setting it leads to resized(), and resized() writes it back, so the next editor opens with the
 * last size used. The corner's constrainer and restoreSize() apply the same limits.
 */
#include "ui/OrvUserInterface.h"

namespace orv
{
namespace
{
constexpr int minWidth = 1000, maxWidth = 1600, defaultWidth = 1350;
constexpr int minHeight = 700, maxHeight = 1000, defaultHeight = 800;
constexpr int sizeStep = 50;

constexpr int sideStripWidth = 20;
constexpr int nameplateHeight = 56;
constexpr int toolbarHeight = 26;
constexpr int listWidth = 290;
constexpr int globalControlsWidth = 240;
constexpr int instanceControlsHeight = 258;
constexpr int stageMargin = 5;
constexpr int cornerSize = 10;

juce::Rectangle<int> withSizeLimited (juce::Rectangle<int> bounds)
{
    return bounds.withSize (std::clamp (bounds.getWidth(), minWidth, maxWidth),
                            std::clamp (bounds.getHeight(), minHeight, maxHeight));
}
} // namespace

OrvUserInterface::OrvUserInterface (juce::AudioProcessor& owner, PluginInstance& ownInstance,
                                    OrvGlobalProcessor& global)
    : AudioProcessorEditor (owner),
      instances (global.getRegistry()),
      selection (instances, ownInstance),
      groupManager (selection, global.getInstanceGroups()),
      groupOne (*global.getInstanceGroups().getGroup (1)),
      preferences (global.getGlobalSettings())
{
    setName ("OrvUserInterface");
    setOpaque (true);

    addAndMakeVisible (toolbar);
    addAndMakeVisible (list);
    addAndMakeVisible (globalControls);
    addAndMakeVisible (instanceControls);
    addAndMakeVisible (stage);
    addAndMakeVisible (corner);
    // Hidden until toggled, and added last so that it lies in front of the panels.
    addChildComponent (preferences);

    setWantsKeyboardFocus (true);
    addKeyListener (&list);

    setLookAndFeel (&lookAndFeel);
    // Comes after the children are added and the look is set, as it leads to resized(), which lays
    // them out.
    restoreSize();
}

OrvUserInterface::~OrvUserInterface()
{
    // A text that is being typed is taken, and menus and alerts close, while their owners are still there.
    if (auto* label = dynamic_cast<juce::Label*> (getCurrentlyModalComponent()))
        label->hideEditor (false);

    unfocusAllComponents();
    juce::PopupMenu::dismissAllActiveMenus();

    // Once each, not until none is left: off the message thread they only close later.
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    removeKeyListener (&list);
    // The base class outlives lookAndFeel, a member, so the pointer to it has to go first.
    setLookAndFeel (nullptr);
}

OrvUserInterface* OrvUserInterface::findEditor (const juce::Component& component)
{
    return component.findParentComponentOfClass<OrvUserInterface>();
}

void OrvUserInterface::restoreSize()
{
    // Only the size is taken: where the editor stands in its window is the host's business.
    const auto stored = juce::Rectangle<int>::fromString (groupOne.getParameterStore().getString (parameters::uiSize));

    // A size without width or height means there is nothing usable to restore. Otherwise the size
    // is brought within the limits: 1700 x 650 becomes 1600 x 700.
    if (stored.getWidth() == 0 || stored.getHeight() == 0)
        setSize (defaultWidth, defaultHeight);
    else
        setBounds (withSizeLimited (stored).withPosition (getPosition()));
}

void OrvUserInterface::resized()
{
    // At 1350 x 800 the strips, nameplate and toolbar leave 1310 x 718 at (20, 82). The list and
    // the global controls take the full height of that, then the instance controls take the bottom
    // of what lies between, which leaves a stage area of 780 x 460 at (310, 82).
    auto area = getLocalBounds().reduced (sideStripWidth, 0).withTrimmedTop (nameplateHeight);

    toolbar.setBounds (area.removeFromTop (toolbarHeight));
    list.setBounds (area.removeFromLeft (listWidth));
    globalControls.setBounds (area.removeFromRight (globalControlsWidth));
    instanceControls.setBounds (area.removeFromBottom (instanceControlsHeight));
    stageArea = area;
    stage.setBounds (stageArea.reduced (stageMargin));

    corner.setBounds (getLocalBounds().removeFromBottom (cornerSize).removeFromRight (cornerSize));
    preferences.setCentrePosition (getLocalBounds().getCentre());

    groupOne.getParameterStore().setValue (parameters::uiSize, getBounds().toString());
    repaint();
}

void OrvUserInterface::paint (juce::Graphics& g)
{
    const auto background = OrvLookAndFeel::getImage (InterfaceImage::background);

    // A host may force a window on us that is larger than the picture.
    if (getWidth() > background.getWidth() || getHeight() > background.getHeight())
        g.fillAll (colours::overlay);

    // Centred across and aligned at the top; when the editor is narrower than the picture, x is
    // negative and both sides are cut off alike.
    OrvLookAndFeel::drawImage (g, InterfaceImage::background, { (getWidth() - background.getWidth()) / 2, 0 });
    OrvLookAndFeel::drawSideStrip (g, getLocalBounds().removeFromLeft (sideStripWidth));
    OrvLookAndFeel::drawSideStrip (g, getLocalBounds().removeFromRight (sideStripWidth));
    OrvLookAndFeel::drawPanelBevel (g, stageArea);
    OrvLookAndFeel::drawStageFrame (g, stageArea);
}

void OrvUserInterface::paintOverChildren (juce::Graphics& g)
{
    // The gloss is the stage's glass, and overlays lie in front of that.
    for (auto* child : getChildren())
        if (child->isVisible() && dynamic_cast<Overlay*> (child) != nullptr)
            g.excludeClipRegion (child->getBounds());

    OrvLookAndFeel::drawStageGloss (g, stageArea);
}

void OrvUserInterface::OrvUserInterfaceBoundsConstrainer::checkBounds (juce::Rectangle<int>& bounds,
                                                                       const juce::Rectangle<int>&,
                                                                       const juce::Rectangle<int>&, bool, bool, bool,
                                                                       bool)
{
    // Rounds down to the step first and limits afterwards: 1234 x 777 becomes 1200 x 750, and a
    // width of 980 becomes 950 and then 1000. The limits are multiples of the step themselves, so
    // the result stays on it.
    bounds.setSize (bounds.getWidth() / sizeStep * sizeStep, bounds.getHeight() / sizeStep * sizeStep);
    bounds = withSizeLimited (bounds);
}
} // namespace orv
