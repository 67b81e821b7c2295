/*
 * Edits a position in metres and a direction in degrees through four draggable number fields. The
 * exact values live in position and degrees, while the fields show them rounded and within their
 * ranges. The setters update both without notifying; a user's edit copies one field into its value
 * and then calls onChange. The owner should set the ranges before the position, because the fields
 * limit what they are given.
 */
#include "ui/panels/PositionControls.h"

#include "ui/panels/Captions.h"

namespace orv
{
namespace
{
constexpr double stepMetres = 0.1;
constexpr int rowHeight = PositionControls::height / 2;
constexpr int letterColumn = 10, wordColumn = 36; // The room for the captions before the fields.
} // namespace

PositionControls::Field::Field (const char* unit) : OrvSlider (LinearBarVertical, TextBoxLeft)
{
    setTextValueSuffix (unit);
    // Otherwise turning the wheel with the mouse over a field would change its value.
    setScrollWheelEnabled (false);

    // Otherwise the whole stage would lie within the height of one line of text.
    setSliderSnapsToMousePosition (false);
}

PositionControls::DirectionSlider::DirectionSlider() : Field ("deg")
{
    // Reaches one step past each end of the results of snapValue(), so that the direction can go
    // round: 181 becomes -179, and -180 becomes 180.
    setRange (-180, 181, 1);
}

double PositionControls::DirectionSlider::snapValue (double degrees, DragMode)
{
    // Input that is not a finite number keeps the present angle.
    if (! std::isfinite (degrees))
        return getValue();

    // remainder() yields -180 to 180: 270 becomes -90 and 360 becomes 0. The two ends are the same
    // direction, so -180 is replaced and each direction has one number.
    const auto wrapped = std::remainder (std::round (degrees), 360.0);
    return wrapped > -180 ? wrapped : 180;
}

//======================================================================================================================
PositionControls::PositionControls()
{
    addNamedChildren (*this, { { x, "X" }, { y, "Y" }, { z, "HEIGHT" }, { angle, "ANGLE" } });

    // A field that the user changes takes its own value, and only that one.
    const auto edited = [this] (auto take)
    {
        return [this, take]
        {
            take();
            onChange();
        };
    };

    x.onValueChange = edited ([this] { position.x = float (x.getValue()); });
    y.onValueChange = edited ([this] { position.y = float (y.getValue()); });
    z.onValueChange = edited ([this] { position.z = float (z.getValue()); });
    angle.onValueChange = edited ([this] { degrees = angle.getValue(); });
    // Gives the fields the ranges of a default stage until the owner supplies a real one.
    setRanges ({});
}

void PositionControls::setRanges (const StageDimensions& stage)
{
    // The origin is on the floor, midway across the width and frontOffset behind the near end of
    // the depth range. With a width of 10, a depth of 8 and an offset of 2, x runs from -5 to 5
    // and y from -2 to 6.
    x.setRange (-stage.width / 2, stage.width / 2, stepMetres);
    y.setRange (-stage.frontOffset, stage.depth - stage.frontOffset, stepMetres);
    z.setRange (0, stage.height, stepMetres);
}

void PositionControls::setPosition (Vector3d newPosition)
{
    // Kept unrounded: an x of 1.23 is shown as 1.2, but stays 1.23 while the user edits another
    // field.
    position = newPosition;
    x.setValue (position.x, juce::dontSendNotification);
    y.setValue (position.y, juce::dontSendNotification);
    z.setValue (position.z, juce::dontSendNotification);
}

void PositionControls::setAngle (double newDegrees)
{
    degrees = newDegrees;
    // setValue() does not call snapValue(), so it is done here. 270 is shown as -90, while degrees
    // stays at 270.
    angle.setValue (angle.snapValue (degrees, juce::Slider::notDragging), juce::dontSendNotification);
}

void PositionControls::resized()
{
    // Two equal columns, each with its caption space in front. At a width of 246 the fields are
    // 100 wide and start at 10 and 146.
    const auto fieldWidth = (getWidth() - letterColumn - wordColumn) / 2;

    x.setBounds (letterColumn, 0, fieldWidth, rowHeight);
    y.setBounds (x.getBounds().translated (0, rowHeight));
    z.setBounds (x.getBounds().withX (x.getRight() + wordColumn));
    angle.setBounds (z.getBounds().translated (0, rowHeight));
}

void PositionControls::paint (juce::Graphics& g)
{
    for (const auto* field : getChildren())
        drawCaption (g, *field, fonts::tiny(), { 0, field->getY() + 6, field->getX() - 3, 12 },
                     juce::Justification::centredRight);
}
} // namespace orv
