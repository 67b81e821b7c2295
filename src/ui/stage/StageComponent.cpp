#include "ui/stage/StageComponent.h"

#include "ui/look/Theme.h"

namespace orv
{
namespace
{
// In pixels per metre. A project may hold a zoom that the wheel cannot reach.
constexpr int smallestWheelZoom = 10, largestWheelZoom = 50, wheelStep = 5;
constexpr int smallestStoredZoom = 1, largestStoredZoom = 100;

const juce::Colour frameColour { 0xff2c2e38 };
constexpr int numVignetteRings = 6;
constexpr float vignetteAlpha = 0.08f, vignetteAlphaStep = 0.015f;
const juce::Rectangle<int> captionArea { 3, 2, 200, 18 };

int snapToWheelSteps (int zoom)
{
    return std::clamp ((zoom + wheelStep / 2) / wheelStep * wheelStep, smallestWheelZoom, largestWheelZoom);
}

int readZoom (const ParameterStore& store)
{
    const auto zoom = store.getInt (parameters::uiZoom);
    return zoom >= smallestStoredZoom && zoom <= largestStoredZoom ? zoom : int (parameters::uiZoom.getDefaultValue());
}

std::optional<juce::Point<int>> readViewPosition (const ParameterStore& store)
{
    const auto value = store.getValue (parameters::uiViewPosition);

    if (! value.isArray() || value.size() != 2)
        return std::nullopt;

    return juce::Point (std::max (0, ParameterStore::toInt (value[0])), std::max (0, ParameterStore::toInt (value[1])));
}
} // namespace

StageComponent::StageComponent (PluginInstanceSelection& selection, UserInterfaceGroupManager& groupManagerToUse)
    : groupManager (groupManagerToUse),
      canvas (selection, groupManager, viewport)
{
    viewport.setViewedComponent (&canvas, false);
    addAndMakeVisible (viewport);

    canvas.layOut (readZoom (*groupStore));
    canvas.onRoomChanged = [this]
    {
        updateCanvasSize (canvas.getScale());

        if (! selectingGroup)
            saveViewState();
    };
    canvas.onPanEnded = [this] { saveViewState(); };

    // After the canvas, so as to be called before it: the view is saved while it still shows the group being left.
    groupManager.addSelectedGroupListener (*this);
}

StageComponent::~StageComponent()
{
    saveViewState();
    groupManager.removeSelectedGroupListener (*this);
}

void StageComponent::resized()
{
    // The first layout shows the origin; later ones keep the middle of the view, as a new zoom or room does.
    const auto middle =
        std::exchange (hasBeenLaidOut, true) ? canvas.pixelToStage (viewport.getViewArea().getCentre()) : Vector3d {};

    viewport.setBounds (getLocalBounds());
    canvas.layOut (canvas.getScale());
    centreViewOn (middle);
    saveViewState();
}

void StageComponent::paintOverChildren (juce::Graphics& g)
{
    g.setColour (frameColour);
    g.drawRect (getLocalBounds());

    for (int ring = 0; ring < numVignetteRings; ++ring)
    {
        g.setColour (colours::atAlpha (colours::glow, vignetteAlpha - vignetteAlphaStep * float (ring)));
        g.drawRect (getLocalBounds().reduced (ring + 1));
    }

    g.setColour (juce::Colours::white);
    g.setFont (fonts::caption());
    g.drawText ("Group: " + juce::String (groupManager.getSelectedGroupId()), captionArea,
                juce::Justification::centredLeft, true);
}

void StageComponent::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;

    const auto from = snapToWheelSteps (canvas.getScale());
    const auto to = snapToWheelSteps (from + (wheel.deltaY > 0.0f ? wheelStep : -wheelStep));

    if (to == from)
        return;

    updateCanvasSize (to);
    saveViewState();
}

void StageComponent::selectedGroupChanged()
{
    saveViewState();
    groupStore = &groupManager.getSelectedGroup().getParameterStore();

    // The position belongs to this group's room, so the room comes first. Taking it clears the stored value, and
    // the view in between is neither this group's nor the last one's.
    const auto zoom = readZoom (*groupStore);
    const auto position = readViewPosition (*groupStore);
    {
        const juce::ScopedValueSetter applying (selectingGroup, true);
        canvas.showRoomAndSeating();
    }
    updateCanvasSize (zoom);

    if (position)
        viewport.setViewPosition (*position);

    saveViewState();
    repaint();
}

void StageComponent::updateCanvasSize (int pixelsPerMetre)
{
    const auto centre = canvas.pixelToStage (viewport.getViewArea().getCentre());
    canvas.layOut (pixelsPerMetre);
    centreViewOn (centre);
}

void StageComponent::centreViewOn (Vector3d point)
{
    viewport.setViewPosition (canvas.stageToPixelRounded (point) - viewport.getLocalBounds().getCentre());
}

void StageComponent::saveViewState()
{
    const auto position = viewport.getViewPosition();
    groupStore->setValue (parameters::uiZoom, canvas.getScale());
    groupStore->setValue (parameters::uiViewPosition, juce::Array<juce::var> { position.x, position.y });
}
} // namespace orv
