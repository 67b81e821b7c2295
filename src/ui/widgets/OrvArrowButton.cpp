#include "ui/widgets/OrvArrowButton.h"

#include "ui/look/Theme.h"
#include "ui/widgets/OrvButtons.h"

namespace orv
{
namespace
{
float getDegreesFromDown (OrvArrowButton::Direction direction)
{
    switch (direction)
    {
        case OrvArrowButton::Direction::up: return 180.0f;
        case OrvArrowButton::Direction::right: return -90.0f;
        case OrvArrowButton::Direction::left: return 90.0f;
        case OrvArrowButton::Direction::down: break;
    }

    return 0.0f;
}
} // namespace

OrvArrowButton::OrvArrowButton (Direction direction) : Button ({})
{
    keepOffTheKeyboard (*this);
    arrow.addTriangle (0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 1.0f);
    arrow.applyTransform (juce::AffineTransform::rotation (juce::degreesToRadians (getDegreesFromDown (direction))));
}

void OrvArrowButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    g.fillAll (colours::white (isDown ? 0.3f : isOver ? 0.2f : 0.1f));

    const auto square = getLocalBounds().toFloat().withSizeKeepingCentre (8.0f, 8.0f);
    g.setColour (colours::buttonText);
    g.fillPath (arrow, arrow.getTransformToScaleToFit (square, false));
}
} // namespace orv
