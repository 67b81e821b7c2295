/*
 * Gives JUCE's widgets the editor's fonts, colours and images. The constructor sets up the
 * fallback font and a table of colours; after that JUCE calls the overrides whenever it lays out
 * or paints a widget. Some of them depend on each other: a slider's value box gets its name in
 * createSliderTextBox(), and drawLabel() knows it by that name, while combo boxes are laid out and
 * drawn by the same size test. Where JUCE's own file chooser, menus and wide combo boxes need only
 * small changes, the base class does the work.
 */
#include "ui/look/OrvLookAndFeel.h"

#include "ui/look/OrvLabel.h"

namespace orv
{
namespace
{
/** Our own combo boxes are the size of a button. A wide one is JUCE's, in the file chooser that it shows where the
    system has none, and has to keep room for its text.
*/
bool isButtonSized (const juce::ComboBox& box)
{
    // A box of 44 by 28 passes, as 44 is at most 56; one of 200 by 24 does not. Both
    // positionComboBoxText() and drawComboBox() ask this, so that the text and the arrows keep
    // clear of each other.
    return box.getWidth() <= 2 * box.getHeight();
}

// A knob's angles, in radians clockwise from twelve o'clock.
constexpr float knobEndAngle = juce::degreesToRadians (135.0f);
// The least that is lit, so that a knob at its resting point still shows some light.
constexpr float smallestLitAngle = juce::degreesToRadians (5.0f);

void drawKnobPointer (juce::Graphics& g, float angle)
{
    const juce::Colour core (0xfffbff43), halo (0xfff4802a);
    // Turns about the point (30, 30). The pointer is built upright above it, from 6 to 14 pixels
    // away, and so an angle of 0 points to twelve o'clock.
    const auto rotation = juce::AffineTransform::rotation (angle, 30.0f, 30.0f);

    juce::Path inner, outer;
    inner.addRoundedRectangle (29.5f, 16.0f, 1.0f, 8.0f, 0.5f);
    // Half a pixel larger than the core on every side, so that the halo's stroke runs around the
    // core and not over it.
    outer.addRoundedRectangle (29.0f, 15.5f, 2.0f, 9.0f, 1.0f);

    g.setColour (core);
    g.fillPath (inner, rotation);
    g.setColour (colours::atAlpha (halo, 0.5f));
    g.strokePath (outer, juce::PathStrokeType (0.6f), rotation);
}

/** A knob whose range is symmetric lights up from the top, any other from its lower end. */
juce::Range<float> getLitAngles (const juce::Slider& knob, float angle)
{
    // For a range of -12 to 12, the value 0 gives angle 0 and lights -2.5 to 2.5 degrees. An angle
    // of 90 lights -2.5 to 90, and one of -90 lights -90 to 2.5.
    if (knob.getMinimum() == -knob.getMaximum())
        return { std::min (angle, -smallestLitAngle / 2), std::max (angle, smallestLitAngle / 2) };

    // At the lower end the angle is -135 degrees and the light goes from there to -130. Beyond
    // that it ends at the pointer.
    return { -knobEndAngle, std::max (angle, smallestLitAngle - knobEndAngle) };
}
} // namespace

OrvLookAndFeel::OrvLookAndFeel()
{
    using namespace juce;

    loadSharedResources();

    // Letters that our typeface lacks are taken from the fallback font. Named as JUCE names it by default, that
    // would now be our typeface again, so it gets the name of the system's own.
    if (Font::getFallbackFontName().isEmpty())
        if (const auto system = Font::getDefaultTypefaceForFont (Font()); system != nullptr)
            Font::setFallbackFontName (system->getName());

    // A Colour made without a value is fully transparent, so an id that is given none has nothing
    // visible painted for it.
    const Colour none, buttonFace (0xff1a1a1b), field (0xff222223), fieldOutline (0xff888877);

    // Colour ids are plain integers, which lets one table hold those of many classes.
    const std::pair<int, Colour> scheme[] {
        { buttonFaceColourId, buttonFace },
        { ListBox::backgroundColourId, none },
        { ListBox::outlineColourId, none },
        { ListBox::textColourId, colours::text },
        { Label::backgroundColourId, none },
        { Label::textColourId, colours::text },
        { Label::outlineColourId, none },
        { TextEditor::textColourId, colours::text },
        { TextEditor::highlightedTextColourId, colours::text },
        { TextEditor::highlightColourId, fieldOutline },
        { TextEditor::focusedOutlineColourId, none },
        { CaretComponent::caretColourId, colours::text },
        { ToggleButton::textColourId, colours::text },
        { TextButton::buttonColourId, buttonFace },
        { TextButton::buttonOnColourId, Colour (0xffffc600) },
        { TextButton::textColourOnId, colours::text },
        { TextButton::textColourOffId, colours::text },
        { Slider::trackColourId, none },
        { Slider::thumbColourId, none },
        { Slider::rotarySliderFillColourId, none },
        { Slider::textBoxTextColourId, Colour (0xff555555) },
        { Slider::textBoxBackgroundColourId, field },
        { Slider::textBoxOutlineColourId, fieldOutline },
        { Slider::textBoxHighlightColourId, Colour (0xff333230) },
        { AlertWindow::backgroundColourId, colours::overlay },
        { AlertWindow::textColourId, colours::caption },
        { ComboBox::backgroundColourId, field },
        { ComboBox::outlineColourId, fieldOutline },
        { ComboBox::textColourId, colours::text },
        { PopupMenu::backgroundColourId, colours::white (0.3f) },
        { PopupMenu::textColourId, colours::text },
        { PopupMenu::headerTextColourId, colours::text },
        { PopupMenu::highlightedBackgroundColourId, colours::atAlpha (colours::accent, 0.1f) },
        { PopupMenu::highlightedTextColourId, colours::accent },

        // JUCE makes these for a light window, where ours would not show.
        { ScrollBar::thumbColourId, colours::white (0.2f) },
        { FileBrowserComponent::currentPathBoxBackgroundColourId, field },
        { FileBrowserComponent::currentPathBoxTextColourId, colours::text },
        { FileBrowserComponent::currentPathBoxArrowColourId, colours::text },
        { FileBrowserComponent::filenameBoxTextColourId, colours::text },
        { FileChooserDialogBox::titleTextColourId, colours::caption },
    };

    // These are defaults for the whole look. A component on which setColour() was called for an id
    // keeps its own, as the value boxes do.
    for (const auto& [id, colour] : scheme)
        setColour (id, colour);
}

juce::Typeface::Ptr OrvLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    using juce::Font;

    // These three names are JUCE's placeholders for a font that was given no typeface by name. All
    // of them lead to the one typeface here, so asking for the default monospaced font gives no
    // monospaced letters. A font with a real name goes on to the base class.
    for (const auto& unnamed :
         { Font::getDefaultSansSerifFontName(), Font::getDefaultSerifFontName(), Font::getDefaultMonospacedFontName() })
        if (font.getTypefaceName() == unnamed)
            return fonts::standard().getTypefacePtr();

    return LookAndFeel_V3::getTypefaceForFont (font);
}

// The same font member serves the combo boxes, so a change to it shows in both.
juce::Font OrvLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return buttonFont;
}

void OrvLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // Ours open in a label, on a field that is there already. Those in JUCE's file chooser would be invisible.
    if (editor.findParentComponentOfClass<juce::TopLevelWindow>() != nullptr
        && editor.findParentComponentOfClass<juce::Label>() == nullptr)
        drawTextField (g, true, { width, height });
}

// Paints nothing, but the corner component is still there and can be dragged.
void OrvLookAndFeel::drawCornerResizer (juce::Graphics&, int, int, bool, bool) {}

void OrvLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                         const juce::String& fileName, juce::Image*, const juce::String&,
                                         const juce::String&, bool isDirectory, bool isSelected, int,
                                         juce::DirectoryContentsDisplayComponent&)
{
    g.setColour (isSelected ? colours::accent : colours::text);
    g.setFont (fonts::caption());
    // Only the last extension is cut off: "a.b.xml" is shown as "a.b", and a name without a dot
    // stays whole. A directory keeps its full name, since a dot in it starts no extension.
    g.drawText (isDirectory ? fileName : fileName.upToLastOccurrenceOf (".", false, false),
                juce::Rectangle (5, 2, width - 11, height - 2), juce::Justification::centredLeft, true);
}

void OrvLookAndFeel::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                                 juce::DirectoryContentsDisplayComponent* files,
                                                 juce::FilePreviewComponent* preview, juce::ComboBox* currentPathBox,
                                                 juce::TextEditor* filenameBox, juce::Button* goUpButton)
{
    // The base class does the whole layout first; only the font of the name box is changed after
    // it.
    LookAndFeel_V3::layoutFileBrowserComponent (browser, files, preview, currentPathBox, filenameBox, goUpButton);

    // A name is typed at the height of the names in the editor's own fields, beside its caption.
    filenameBox->setFont (fonts::standard());
    // setFont() alone affects text that is inserted later, so a name that is already in the box
    // needs this call too.
    filenameBox->applyFontToAllText (fonts::standard());
}

juce::Button* OrvLookAndFeel::createFileBrowserGoUpButton()
{
    auto* button = LookAndFeel_V3::createFileBrowserGoUpButton();

    // The arrow is recoloured in place, inside the button that the base class made. If either cast
    // fails, the button is returned with the colour it had.
    if (auto* arrowButton = dynamic_cast<juce::DrawableButton*> (button))
        if (auto* arrow = dynamic_cast<juce::DrawableShape*> (arrowButton->getNormalImage()))
            arrow->setFill (colours::text);

    // As with the base class's version, the caller takes ownership of the button.
    return button;
}

juce::AttributedString OrvLookAndFeel::createFileChooserHeaderText (const juce::String& title, const juce::String&)
{
    // Holds the title alone; the instructions that JUCE passes as the second argument are not
    // shown.
    juce::AttributedString header;
    header.setJustification (juce::Justification::centred);
    header.append (title, fonts::title(), colours::caption);
    return header;
}

void OrvLookAndFeel::drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path& outline,
                                               juce::Image&)
{
    // A window that cannot be translucent shows black wherever nothing is painted, around the bubble and in its
    // shadow. There the box is a plain panel, as a menu is.
    if (! juce::Desktop::canUseSemiTransparentWindows())
    {
        g.fillAll (colours::overlay);
        g.setColour (colours::overlayOutline);
        g.drawRect (box.getLocalBounds());
        return;
    }

    // The shadow goes first, so that the body covers the part of it that falls inside the outline.
    juce::DropShadow (colours::black (0.7f), 8, { 0, 2 }).drawForPath (g, outline);
    g.setColour (colours::overlay);
    g.fillPath (outline);
    g.setColour (colours::overlayOutline);
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

int OrvLookAndFeel::getCallOutBoxBorderSize (const juce::CallOutBox& box)
{
    // The plain panel has no shadow to make room for, and takes the least border that JUCE allows, the arrow's. It
    // then stands beside the swatch instead of over its edge.
    return juce::Desktop::canUseSemiTransparentWindows() ? LookAndFeel_V3::getCallOutBoxBorderSize (box) : 0;
}

// JUCE would ask for the message's font in bold, and get a system font, since our typeface has one weight.
juce::Font OrvLookAndFeel::getAlertWindowTitleFont()
{
    return fonts::title();
}

juce::Font OrvLookAndFeel::getAlertWindowMessageFont()
{
    return fonts::standard();
}

juce::Font OrvLookAndFeel::getAlertWindowFont()
{
    return fonts::tiny();
}

juce::Font OrvLookAndFeel::getPopupMenuFont()
{
    return fonts::caption();
}

void OrvLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Where windows cannot be translucent, JUCE has painted the menu white, and that would show through.
    g.setColour (colours::atAlpha (colours::overlay, juce::Desktop::canUseSemiTransparentWindows() ? 0.8f : 1.0f));
    g.fillRect (0, 0, width, height);
    // Drawn after the fill, which covers the same rectangle and would hide the outline.
    g.setColour (colours::overlayOutline);
    g.drawRect (0, 0, width, height);
}

void OrvLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                        bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                        const juce::String& text, const juce::String& shortcutText,
                                        const juce::Drawable* icon, const juce::Colour* textColour)
{
    // The base class is told that no item is ticked, so it draws no tick mark. A ticked item is
    // shown by the accent colour instead, which also takes the place of any colour the item has of
    // its own.
    LookAndFeel_V3::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, false, hasSubMenu, text,
                                       shortcutText, icon, isTicked ? &colours::accent : textColour);
}

juce::Font OrvLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return buttonFont;
}

void OrvLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // In a wide box the text leaves a square at the right end for the arrow. At 200 by 24 it
    // starts at 6 and is 170 wide, which leaves the last 24 pixels free.
    label.setBounds (isButtonSized (box) ? juce::Rectangle (6, 5, 20, 18)
                                         : box.getLocalBounds().withTrimmedLeft (6).withTrimmedRight (box.getHeight()));
    label.setFont (buttonFont);
}

void OrvLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isDown, int buttonX, int buttonY,
                                   int buttonWidth, int buttonHeight, juce::ComboBox& box)
{
    // For a box of button size nothing but the arrows is painted below, so whatever lies behind it
    // shows through.
    if (! isButtonSized (box))
    {
        LookAndFeel_V3::drawComboBox (g, width, height, isDown, buttonX, buttonY, buttonWidth, buttonHeight, box);
        return;
    }

    // Two triangles in a unit square, one pointing up and one down, which the transform below
    // stretches to the area.
    juce::Path arrows;
    arrows.addTriangle (0.5f, 0.25f, 0.7f, 0.45f, 0.3f, 0.45f);
    arrows.addTriangle (0.5f, 0.75f, 0.7f, 0.55f, 0.3f, 0.55f);

    // For a box of 44 by 28 this is 27 by 22 at (12, 2), and the upper arrow's tip comes to (25.5,
    // 7.5).
    const auto area = juce::Rectangle (12, 2, box.getWidth() - 17, box.getHeight() - 6).toFloat();
    g.setColour (colours::text);
    g.fillPath (arrows,
                juce::AffineTransform::scale (area.getWidth(), area.getHeight()).translated (area.getPosition()));
}

juce::Font OrvLookAndFeel::getLabelFont (juce::Label&)
{
    return fonts::standard();
}

void OrvLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto isValueBox = OrvLabel::isValueBox (label);

    // Has to come before the return below, because the field is also the background of the editor
    // while a value is typed.
    if (isValueBox)
        drawTextField (g, true, label.getLocalBounds());

    // The open editor shows the text itself; drawn here as well, it would appear twice.
    if (label.isBeingEdited())
        return;

    g.setFont (isValueBox ? fonts::caption() : fonts::standard());
    g.setColour (label.findColour (juce::Label::textColourId));
    // withY() moves the rectangle down by 2 without making it shorter, so vertically centred text
    // sits 2 pixels lower. OrvLabel gives its editor a top border of 2 as well.
    g.drawText (label.getText(), label.getLocalBounds().withY (2), label.getJustificationType(), false);
}

// JUCE shortens the travel by this much at both ends, so that the cap stays inside the slider. A
// horizontal one whose track area is 200 wide has positions from 25 to 175.
int OrvLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    return slider.getSliderStyle() == juce::Slider::LinearHorizontal ? 25 : 22;
}

juce::Label* OrvLookAndFeel::createSliderTextBox (juce::Slider&)
{
    auto box = std::make_unique<OrvLabel>();
    // The name is what drawLabel() and OrvLabel's editor go by. Without it the box would have no
    // field and the wrong font.
    box->setName (OrvLabel::valueBoxName);
    // A label passes the colours set on it to the editor it opens, so the two TextEditor ids take
    // effect during typing and the Label id at other times.
    box->setColour (juce::TextEditor::textColourId, colours::valueText);
    box->setColour (juce::TextEditor::highlightedTextColourId, colours::valueText);
    box->setColour (juce::Label::textColourId, colours::valueText);
    box->setJustificationType (juce::Justification::centred);
    // Editing starts with a double click, not a single one, and a click elsewhere keeps what was
    // typed.
    box->setEditable (false, true, false);
    // The slider that asked for the box becomes its owner.
    return box.release();
}

void OrvLookAndFeel::drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height, float, float,
                                                 float, juce::Slider::SliderStyle style, juce::Slider&)
{
    // Other styles, such as bars and sliders with two or three values, get no track, and
    // drawLinearSliderThumb() gives them no cap.
    if (style != juce::Slider::LinearHorizontal && style != juce::Slider::LinearVertical)
        return;

    const auto track = style == juce::Slider::LinearHorizontal ? InterfaceImage::horizontalFaderBackground
                                                               : InterfaceImage::verticalFaderBackground;
    const auto size = getImage (track).getBounds();
    // Centres the image at its own size, without stretching it. With x at 10, a width of 200 and
    // an image 160 wide, the left edge is (20 + 200 - 160) / 2 = 30.
    drawImage (g, track, { (2 * x + width - size.getWidth()) / 2, (2 * y + height - size.getHeight()) / 2 });
}

// The position is an x for a horizontal slider and a y for a vertical one. The fixed offsets
// belong to the images: a vertical cap at position 100 has its image's top edge at 76. New images
// need new offsets.
void OrvLookAndFeel::drawLinearSliderThumb (juce::Graphics& g, int, int y, int width, int height, float position, float,
                                            float, juce::Slider::SliderStyle style, juce::Slider&)
{
    // A cap is not in the middle of its image, which leaves room for its shadow.
    if (style == juce::Slider::LinearHorizontal)
        drawImage (g, InterfaceImage::horizontalFaderThumb, { static_cast<int> (position - 22), y + height / 2 - 11 });
    else if (style == juce::Slider::LinearVertical)
        drawImage (g, InterfaceImage::verticalFaderThumb, { width / 2 - 12, static_cast<int> (position - 24) });
}

void OrvLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion, float,
                                       float, juce::Slider& slider)
{
    // Proportions of 0, 0.5 and 1 give -135, 0 and 135 degrees. The start and end angles that JUCE
    // passes are left unnamed and unused, so setRotaryParameters() on a slider does not change the
    // picture.
    const auto angle = juce::jmap (proportion, -knobEndAngle, knobEndAngle);
    drawImage (g, InterfaceImage::knob);
    drawKnobPointer (g, angle);

    const auto lit = getLitAngles (slider, angle);
    juce::Path sector;
    // Path angles also run clockwise from twelve o'clock, so the lit range fits as it is. The
    // final 0 makes a full wedge down to the centre and not a ring.
    sector.addPieSegment (juce::Rectangle (x, y, width, height).toFloat(), lit.getStart(), lit.getEnd(), 0.0f);

    // Restores the clip region at the end of the method, so that the wedge does not limit later
    // drawing.
    const juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (sector);
    // The image is drawn whole and the clip lets only the wedge through. It comes last, on top of
    // the knob and its pointer.
    drawImage (g, InterfaceImage::knobLight);
}
} // namespace orv
