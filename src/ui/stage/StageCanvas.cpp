/*
 * Composes the stage: a floor of room picture, grid and seating, with child controls for the
 * microphones and for the instances of the selected group. showRoomAndSeating() decides what the
 * floor shows and layOut() at which scale; both clear floorImage, which otherwise keeps the
 * painted floor. Listener callbacks keep the sources in step with group and selection. Dragging
 * the canvas moves the viewport around it.
 */
#include "ui/stage/StageCanvas.h"

#include "engine/room/RoomRegistry.h"
#include "ui/look/Theme.h"

namespace orv
{
namespace
{
constexpr double panSpeed = 1.5; ///< Pixels of stage for each pixel that the pointer moves.
constexpr int largestScaleWithoutGrid = 15;
constexpr float gridAlphaPerScale = 0.005f;

/** Both ends, and every whole metre between them. */
std::vector<float> getGridLines (float from, float to)
{
    std::vector lines { from };

    // Starting one above the floor avoids a double line when the range begins on a whole metre.
    // From -2.5 to 3 the lines are -2.5, -2, -1, 0, 1, 2 and 3.
    for (auto metre = std::floor (from) + 1.0f; metre < to; metre += 1.0f)
        lines.push_back (metre);

    lines.push_back (to);
    return lines;
}
} // namespace

StageCanvas::StageCanvas (PluginInstanceSelection& selectionToUse, UserInterfaceGroupManager& groupManagerToUse,
                          juce::Viewport& viewportToPan)
    : selection (selectionToUse),
      groupManager (groupManagerToUse),
      viewport (viewportToPan)
{
    setOpaque (true);
    addAndMakeVisible (microphones);
    showRoomAndSeating();

    selection.addListener (*this);
    groupManager.addInstancesInSelectedGroupListener (*this);
    // Must follow the registration, or this canvas would not hear what the refresh reports.
    groupManager.refreshInstancesInSelectedGroup();
}

StageCanvas::~StageCanvas()
{
    groupManager.removeInstancesInSelectedGroupListener (*this);
    selection.removeListener (*this);
}

void StageCanvas::showRoomAndSeating()
{
    const auto& room = RoomRegistry::getRoomWithId (getGroupStore().getInt (parameters::roomId));
    const auto& plan = SeatingPlanRegistry::getPlanWithId (getGroupStore().getInt (parameters::seatingPlan));

    // A new seating plan in the same room skips this, and so keeps the picture and the view
    // position.
    if (! roomImage || roomImage->getRoomId() != room.getId())
        takeRoom (room);

    // A plan that the room does not offer leaves the list empty, and no seating is drawn.
    seatingAreas = room.isSeatingPlanAvailable (plan) ? plan.createShapes() : SeatingPlanPreset::Shapes();
    floorImage.clear();
    repaint();
}

void StageCanvas::takeRoom (const OrvRoom& room)
{
    // It counts the pixels of one room's picture, and means nothing in another.
    getGroupStore().setValue (parameters::uiViewPosition, {});

    roomImage = OrvRoomImage::create (room);
    imageArea = room.getImageArea();
    stageDimensions = room.getStageDimensions();
    // Comes after the members above, so that a handler finds the new room's picture and
    // dimensions. The seating areas are still the old ones at this point.
    juce::NullCheckedInvocation::invoke (onRoomChanged);
}

void StageCanvas::layOut (int pixelsPerMetre)
{
    mapping = { imageArea, pixelsPerMetre, viewport.getLocalBounds() };
    setSize (mapping.getCanvasBounds().getWidth(), mapping.getCanvasBounds().getHeight());
    // The kept pixels were painted with the previous mapping.
    floorImage.clear();
    updateControls();
}

void StageCanvas::updateControls()
{
    repaint();
    microphones.refresh();

    for (const auto& source : soundSources)
        source->refresh();
}

void StageCanvas::mouseDrag (const juce::MouseEvent& event)
{
    const auto pan = (event.getOffsetFromDragStart().toDouble() * panSpeed).toInt();
    // The offset counts from the start of the drag, so only the part not yet applied may move the
    // view. Offsets of 10 and then 14 give pans of 15 and 21, and the view moves by 15 and then by
    // 6. This relies on panApplied being zero when a drag begins.
    viewport.setViewPosition (viewport.getViewPosition() - (pan - std::exchange (panApplied, pan)));
}

void StageCanvas::mouseUp (const juce::MouseEvent& event)
{
    if (event.mouseWasDraggedSinceMouseDown())
        juce::NullCheckedInvocation::invoke (onPanEnded);
}

//======================================================================================================================
void StageCanvas::selectedInstanceChanged()
{
    for (const auto& source : soundSources)
        source->setHighlighted (&source->getInstance() == &selection.getSelectedInstance());
}

void StageCanvas::instanceAddedToSelectedGroup (PluginInstance* instance)
{
    constexpr int behindAllOthers = 0;

    auto& source = *soundSources.emplace_back (std::make_unique<SoundSourceComponent> (*this, *instance));
    addAndMakeVisible (source, behindAllOthers);
    // A new source starts at the very back and not highlighted; if its instance is the selected
    // one, this brings it to the front.
    source.setHighlighted (instance == &selection.getSelectedInstance());
}

void StageCanvas::instanceRemovedFromSelectedGroup (PluginInstance* instance)
{
    // Erasing the pointer deletes the component, which thereby also leaves the canvas.
    std::erase_if (soundSources, [=] (const auto& source) { return &source->getInstance() == instance; });
}

//======================================================================================================================
void StageCanvas::paint (juce::Graphics& g)
{
    // Drops the tiles that have scrolled out of view, so that panning across a large canvas does
    // not pile them up.
    floorImage.forgetOutside (viewport.getViewArea());
    floorImage.paint (g);
}

void StageCanvas::drawFloor (juce::Graphics& g)
{
    roomImage->paint (g, mapping);

    if (getScale() > largestScaleWithoutGrid)
        drawMetreGrid (g);

    drawSeatingPlan (g);
}

void StageCanvas::drawMetreGrid (juce::Graphics& g) const
{
    const auto low = stageDimensions.getMinimumCorner(), high = stageDimensions.getMaximumCorner();
    // The rectangle takes two opposite corners in any order, so it does not matter which way the
    // stage's axes run on the screen.
    const auto box = juce::Rectangle (stageToPixelRounded (low), stageToPixelRounded (high)).toFloat();

    // The lines grow stronger with the zoom: an alpha of 0.08 at a scale of 16, and 0.2 at 40.
    g.setColour (colours::white (gridAlphaPerScale * float (getScale())));

    for (const auto x : getGridLines (low.x, high.x))
        g.drawVerticalLine (stageToPixelRounded ({ x, 0, 0 }).x, box.getY(), box.getBottom());

    for (const auto y : getGridLines (low.y, high.y))
        g.drawHorizontalLine (stageToPixelRounded ({ 0, y, 0 }).y, box.getX(), box.getRight());
}

void StageCanvas::drawSeatingPlan (juce::Graphics& g) const
{
    for (const auto& area : seatingAreas)
    {
        // A copy, because the stored shapes must stay in stage coordinates for the next scale.
        auto outline = area.path;
        outline.applyTransform (mapping.getStageToPixelTransform());

        g.setColour (colours::white (0.1f));
        g.fillPath (outline);
        g.setColour (colours::white (0.7f));
        // Stroked after the transform, so the line is one pixel wide at every zoom.
        g.strokePath (outline, juce::PathStrokeType (1.0f));
    }
}
} // namespace orv
