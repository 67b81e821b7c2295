#pragma once

#include "engine/room/StageDimensions.h"
#include "ui/widgets/Sliders.h"

namespace orv
{
/** Four fields, dragged up and down or typed into, for a place on the stage and the way something faces there. */
class PositionControls final : public juce::Component
{
public:
    static constexpr int height = 40;

    PositionControls();

    // None of the setters calls onChange.
    void setRanges (const StageDimensions&);
    void setPosition (Vector3d);
    void setAngle (double degrees);

    /** The fields show their values rounded to a step, but a field that the user has not changed gives back the
        exact value that it was set to: typing one field moves nothing else.
    */
    Vector3d getPosition() const { return position; }

    /** In degrees. Whole degrees, from -179 to 180, once the user has changed the field. */
    double getAngle() const { return degrees; }

    /** The user has changed a field. Writing is up to the owner. */
    std::function<void()> onChange = [] {};

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class Field : public OrvSlider
    {
    public:
        explicit Field (const char* unit);
    };

    /** Either end of its travel lies on the opposite side of the circle. */
    class DirectionSlider final : public Field
    {
    public:
        DirectionSlider();
        double snapValue (double degrees, DragMode) override;
    };

    Field x { "m" }, y { "m" }, z { "m" };
    DirectionSlider angle;
    Vector3d position;
    double degrees = 0.0;
};
} // namespace orv
