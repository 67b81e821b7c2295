/*
 * Checks how the interface is drawn by painting into images in memory and judging their pixels,
 * and also how shared images, typefaces and the default look behave as editors come and go. An
 * image comes from paint, for a bare drawing function, or from snapshot, for a whole component;
 * findPixels then reduces it to the bounding box of the pixels that pass a colour test such as
 * isInk or isAmber. Tests on the Look fixture run with our look and feel as the default, so plain
 * framework components take it up as well. The other tests create looks only where they need them,
 * because the images and the typeface are shared between looks rather than owned by one.
 */
#include "core/Resources.h"
#include "support/UserActions.h"
#include "ui/instances/OrvColourPicker.h"
#include "ui/look/OrvLabel.h"
#include "ui/look/OrvLookAndFeel.h"
#include "ui/look/ScopedDefaultLookAndFeel.h"
#include "ui/widgets/OrvArrowButton.h"
#include "ui/widgets/OrvButtons.h"
#include "ui/widgets/Sliders.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace orv::test
{
namespace
{
using Area = juce::Rectangle<int>;

// The image starts fully transparent, so each pixel with some alpha afterwards was put there by
// draw.
juce::Image paint (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    draw (g);
    return image;
}

// The result has the component's own size and coordinates, so a test can name a pixel by its place
// in the component.
juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

/** The smallest area around the pixels whose colour passes the test. */
Area findPixels (const juce::Image& image, const std::function<bool (juce::Colour)>& isWanted)
{
    // An empty rectangle is ignored by getUnion, so the first match replaces this one instead of
    // stretching the area to the origin. Matches at (3, 4) and (7, 5) give x 3, y 4, width 5,
    // height 2. Without a match the area stays empty, which several tests check for.
    Area found;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (isWanted (image.getPixelAt (x, y)))
                found = found.getUnion ({ x, y, 1, 1 });

    return found;
}

// Alpha runs from 0 to 255. The threshold leaves out the faint edge pixels of smoothed shapes,
// which would otherwise widen a measured area by a pixel or so.
bool isInk (juce::Colour colour)
{
    return colour.getAlpha() > 100;
}

// The blue limit keeps white out and the green limit keeps red out, so no colour passes this test
// together with isRed or isWhite.
bool isAmber (juce::Colour colour)
{
    return isInk (colour) && colour.getRed() > 200 && colour.getGreen() > 130 && colour.getBlue() < 130;
}

bool isRed (juce::Colour colour)
{
    return isInk (colour) && colour.getRed() > 200 && colour.getGreen() < 60;
}

// Green is not looked at; a high blue is enough to tell white from the amber and red used here.
bool isWhite (juce::Colour colour)
{
    return isInk (colour) && colour.getRed() > 220 && colour.getBlue() > 220;
}

// The order of the members matters: look is built before asDefault refers to it, and asDefault is
// destroyed first, so the default never points to a look that is gone.
class Look : public testing::Test
{
protected:
    OrvLookAndFeel look;
    ScopedDefaultLookAndFeel asDefault { look };
};
} // namespace

TEST (SharedResources, EveryImageHasTheSizeItIsDrawnFor)
{
    using enum InterfaceImage;

    const std::tuple<InterfaceImage, int, int> sizes[] {
        { background, 1600, 1000 },
        { button, 29, 29 },
        { buttonPressed, 29, 29 },
        { buttonLarge, 70, 29 },
        { onSymbol, 29, 29 },
        { offSymbol, 29, 29 },
        { toggleButtonOff, 16, 16 },
        { toggleButtonOn, 16, 16 },
        { horizontalFaderBackground, 128, 11 },
        { horizontalFaderThumb, 52, 30 },
        { verticalFaderBackground, 10, 152 },
        { verticalFaderThumb, 30, 54 },
        { knob, 60, 60 },
        { knobLight, 60, 60 },
    };

    for (const auto& [name, width, height] : sizes)
    {
        // The enumerator has no printable name, so a failure reports its number instead.
        SCOPED_TRACE (static_cast<int> (name));
        const auto image = OrvLookAndFeel::getImage (name);
        EXPECT_EQ (image.getWidth(), width);
        EXPECT_EQ (image.getHeight(), height);
        // The background alone has to be opaque; the rest must bring an alpha channel.
        EXPECT_EQ (image.hasAlphaChannel(), name != background);
    }

    // The symbol is stored as path data, not as an image. A path that failed to load is empty and
    // contains no point, which the check at (4, 0) catches, while the check at the origin makes
    // sure that the hole in the middle is open.
    const auto bytes = findResource ("preferencesSymbol_path");
    juce::Path gear;
    gear.loadPathFromData (bytes.data(), bytes.size());
    EXPECT_TRUE (gear.contains (4.0f, 0.0f));
    EXPECT_FALSE (gear.contains (0.0f, 0.0f));
}

TEST (SharedResources, TheBackgroundCarriesTheNameWhereEvenTheSmallestEditorShowsIt)
{
    const OrvLookAndFeel look;
    const auto background = OrvLookAndFeel::getImage (InterfaceImage::background);
    const auto letters = findPixels (background, [] (auto colour) { return colour.getPerceivedBrightness() > 0.6f; });
    const auto figure = findPixels (background, isAmber);

    // At 1000 pixels, the narrowest an editor can be, it shows the middle of the picture.
    const Area shownAtTheTop { 300, 0, 1000, 56 };
    // The picture is 1600 pixels wide, so its middle 1000 begin at (1600 - 1000) / 2 = 300. If no
    // pixel matches, the area is empty at the origin, left of 300, and the contains checks fail
    // too.
    EXPECT_GT (letters.getWidth(), 150);
    EXPECT_TRUE (shownAtTheTop.contains (letters)) << letters.toString();
    EXPECT_TRUE (shownAtTheTop.contains (figure)) << figure.toString();
}

TEST (SharedResources, AreDecodedOnceAndKeptUntilReleased)
{
    // The look lives only during the call, so an image that is the same in two calls must have
    // been kept somewhere other than in the look.
    const auto knobOfAnEditor = []
    {
        const OrvLookAndFeel look;
        return OrvLookAndFeel::getImage (InterfaceImage::knob);
    };

    const auto first = knobOfAnEditor();
    const auto typeface = fonts::standard().getTypefacePtr();
    // Comparing two juce images compares the pixel data they refer to, not its contents. A second
    // decoding would give equal pixels and still fail here.
    EXPECT_TRUE (knobOfAnEditor() == first);

    // Resources are released on a thread other than the one that loaded them, and join makes sure
    // that this is over before the count is read. A count of 1 means that only first still holds
    // the pixels.
    std::thread (OrvLookAndFeel::releaseSharedResources).join();
    EXPECT_EQ (first.getReferenceCount(), 1);

    EXPECT_TRUE (knobOfAnEditor().isValid());
    // The old typeface is still held by the variable, so the new one cannot be created at the same
    // address and pass for the old.
    EXPECT_NE (fonts::standard().getTypefacePtr(), typeface);
}

TEST (SharedResources, MayBeReleasedWhileTheNextEditorOpens)
{
    for (int i = 0; i < 3; ++i)
    {
        // The thread is declared before the look and joins in its destructor, at the end of the
        // round, so releasing may fall before, between or after the lines below. The image and the
        // font must be usable in each case.
        const std::jthread lastInstanceGoes (OrvLookAndFeel::releaseSharedResources);
        const OrvLookAndFeel look;
        EXPECT_TRUE (OrvLookAndFeel::getImage (InterfaceImage::knob).isValid());
        EXPECT_GT (fonts::standard().getStringWidth ("ROOM"), 0);
    }
}

TEST (DefaultLook, IsThatOfTheNewestEditorStillOpen)
{
    // Stands for an open editor, with its own look and the scope that makes it the default. As in
    // the fixture, the look has to be declared first.
    struct Editor
    {
        OrvLookAndFeel look;
        ScopedDefaultLookAndFeel asDefault { look };
    };

    const auto current = [] { return &juce::LookAndFeel::getDefaultLookAndFeel(); };
    const auto* const standard = current();
    // The three are built from left to right, which makes third the newest. Building them in place
    // gives each look its final address before asDefault refers to it.
    std::optional<Editor> first (std::in_place), second (std::in_place), third (std::in_place);
    EXPECT_EQ (current(), &third->look);

    // Closing an editor in the middle must not disturb the default. It must also be forgotten, so
    // that closing the third leads back to the first and not to the destroyed second.
    second.reset();
    EXPECT_EQ (current(), &third->look);
    third.reset();
    EXPECT_EQ (current(), &first->look);
    first.reset();
    EXPECT_EQ (current(), standard);
    // With the last editor closed, a plain font must not resolve to our typeface any more.
    EXPECT_NE (juce::Font().getTypefacePtr(), fonts::standard().getTypefacePtr());
}

TEST (Typeface, TheTightestCaptionsFitTheirBoxes)
{
    const std::tuple<const char*, float, int> captions[] {
        { "PRELISTEN", 12, 48 }, { "AUTO-DETECT", 12, 61 },   { "HEIGHT", 12, 33 },
        { "X", 12, 7 },          { "ABSORPTION", 14, 60 },    { "DRY/WET", 14, 42 },
        { "-100.0db", 14, 42 },  { "DIFFUSE", 14, 43 },       { "GROUP", 16, 40 },
        { "Preset", 16, 32 },    { "DIRECT SIGNAL", 16, 88 }, { "ER Position Morphing", 16, 122 },
    };

    // The numbers are the font height and the room in pixels. Widths are rounded before they are
    // compared, so 42.4 fits a box of 42 and 42.6 does not.
    for (const auto& [text, height, room] : captions)
        EXPECT_LE (juce::roundToInt (fonts::ofHeight (height).getStringWidthFloat (text)), room) << text;
}

TEST (Typeface, SmallCapitalsAreEightPixelsTallAndForeignLettersComeFromTheSystem)
{
    // The baseline is at row 14 of 20, which leaves space for capitals above it and for descenders
    // below.
    const auto inkOf = [] (const juce::String& text)
    {
        const auto draw = [&] (juce::Graphics& g)
        {
            g.setFont (fonts::tiny());
            g.drawSingleLineText (text, 2, 14);
        };

        return findPixels (paint (80, 20, draw), isInk);
    };

    EXPECT_EQ (inkOf ("HEIGHT").getHeight(), 8);
    // Letters that left no ink would give an empty area of width 0, so a width above 25 shows that
    // the Cyrillic word was really drawn.
    EXPECT_GT (inkOf (juce::String::fromUTF8 ("Скрипка")).getWidth(), 25);
}

TEST_F (Look, WhatTheFrameworkLettersIsInOurTypeface)
{
    juce::TextEditor editor;
    editor.setText ("Oboe");
    juce::ComboBox box;
    juce::Label label;

    const std::pair<const char*, juce::Font> cases[] {
        { "text editor", editor.getFont() },
        { "tooltip", juce::Font (13.0f, juce::Font::bold) },
        { "serif", juce::Font (juce::Font::getDefaultSerifFontName(), 15.0f, juce::Font::plain) },
        { "monospaced", juce::Font (juce::Font::getDefaultMonospacedFontName(), 15.0f, juce::Font::plain) },
        { "label", label.getFont() },
        { "combo box", look.getComboBoxFont (box) },
        { "menu", look.getPopupMenuFont() },
        { "alert", look.getAlertWindowMessageFont() },
    };

    // Typefaces are compared by identity. Height and style may differ between the cases, yet each
    // font must lead to the same shared typeface object.
    for (const auto& [name, font] : cases)
        EXPECT_EQ (font.getTypefacePtr(), fonts::standard().getTypefacePtr()) << name;

    // The counterpart to the list above: a font that asks for a system typeface by its own name
    // must still get it. The name is found through the platform's default, which does not go
    // through the look and feel.
    const auto system = juce::Font::getDefaultTypefaceForFont (juce::Font());
    EXPECT_NE (juce::Font (system->getName(), 15.0f, juce::Font::plain).getTypefacePtr(),
               fonts::standard().getTypefacePtr());
}

TEST_F (Look, TheColourPickerIsAnOpaquePanelWhereWindowsCannotBeTranslucent)
{
    if (juce::Desktop::canUseSemiTransparentWindows())
        GTEST_SKIP() << "This screen has translucent windows";

    // The colour component needs a listener, but no colour is chosen here, so the callback stays
    // empty.
    struct : ColourListener
    {
        void colourChanged() override {}
    } owner;
    ColourComponent swatch (owner);
    swatch.setBounds (300, 300, 17, 17);
    const TestWindow window (swatch);
    click (swatch);

    // The click has opened the picker as a modal call-out box. The cast to a reference relies on
    // that, since any other modal component, or none, would leave a null pointer.
    auto& box = *dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent());
    const auto picture = takePicture (box);
    EXPECT_TRUE (findPixels (picture, [] (juce::Colour colour) { return ! colour.isOpaque(); }).isEmpty());
    // The pixels are the middle of the top edge and the middle of the left edge, each one pixel
    // inside the box. Equal colours show that the frame runs along both sides.
    EXPECT_EQ (picture.getPixelAt (box.getWidth() / 2, 1), picture.getPixelAt (1, box.getHeight() / 2));

    // The box goes away through the message queue, so messages are dispatched while the swatch and
    // its listener still exist.
    box.dismiss();
    dispatchMessages();
}

TEST_F (Look, AFieldCaptionShowsAllThreeDigits)
{
    const auto inkOf = [] (const char* number)
    {
        const auto draw = [=] (juce::Graphics& g) { OrvLookAndFeel::drawFieldCaption (g, number, { 0, 0, 22, 17 }); };
        return findPixels (paint (30, 20, draw), isInk);
    };

    // A caption that lost its third digit would read "10" and begin at the same column as the real
    // "10". The full number has to begin more than 2 pixels further left.
    EXPECT_LT (inkOf ("100").getX(), inkOf ("10").getX() - 2);
}

TEST_F (Look, OnlyAFileLosesItsExtensionInTheBrowser)
{
    juce::TimeSliceThread thread ("Scan");
    // The list is never given a folder to scan. It exists only because the drawing method asks for
    // a list component.
    juce::DirectoryContentsList contents (nullptr, thread);
    juce::FileListComponent list (contents);

    const auto widthOf = [&] (const juce::String& name, bool isFolder)
    {
        const auto draw = [&] (juce::Graphics& g)
        { look.drawFileBrowserRow (g, 200, 18, {}, name, nullptr, {}, {}, isFolder, false, 0, list); };

        return findPixels (paint (200, 18, draw), isInk).getWidth();
    };

    // Widths stand in for the text that was drawn. A folder keeps what follows its dot, a file
    // loses only the last extension, so "Vol. 2.orv2preset" is as wide as "Vol. 2", and a file
    // without an extension loses nothing.
    EXPECT_GT (widthOf ("Vol. 2", true), widthOf ("Vol", true));
    EXPECT_EQ (widthOf ("Vol. 2.orv2preset", false), widthOf ("Vol. 2", true));
    EXPECT_EQ (widthOf ("Strings", false), widthOf ("Strings", true));
}

TEST_F (Look, ATickedMenuItemIsAmberAndHasNoTick)
{
    const auto item = [&] (bool isTicked)
    {
        return paint (
            100, 20,
            [&] (juce::Graphics& g) {
                look.drawPopupMenuItem (g, { 100, 20 }, false, true, false, isTicked, false, "ORTF", {}, {}, {});
            });
    };

    EXPECT_TRUE (findPixels (item (false), isAmber).isEmpty());
    EXPECT_FALSE (findPixels (item (true), isAmber).isEmpty());
    // A tick beside the text would enlarge the area that holds ink, so equal areas mean that only
    // the colour changes.
    EXPECT_EQ (findPixels (item (true), isInk), findPixels (item (false), isInk));
}

TEST_F (Look, AKnobLightsUpFromItsLowerEndOrFromTheTop)
{
    // Whether its arc is lit at -133, -90, 0 and 90 degrees.
    const std::tuple<double, double, std::string> cases[] {
        { 0, 0, "*..." },    { 0, 60, "***." },     { 0, 100, "****" },
        { -100, 0, "..*." }, { -100, -80, ".**." }, { -100, 80, "..**" },
    };

    // From 0 to 100 the arc grows from the lower left, and 60 lights it past the top but not as
    // far as the right. From -100 to 100 the value 0 stands at the top and the arc grows from
    // there: -80 lights it back over -90 degrees, short of -133.
    for (const auto& [minimum, value, expected] : cases)
    {
        juce::Slider knob (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
        knob.setSize (60, 60);
        knob.setRange (minimum, 100);
        knob.setValue (value, juce::dontSendNotification);

        const auto image = snapshot (knob);
        std::string lit;

        // Lower left, left, top and right, in the order of the angles above and 23 to 24 pixels
        // from the centre at (30, 30).
        for (const auto& [x, y] : { std::pair (12, 45), { 6, 30 }, { 30, 6 }, { 53, 30 } })
            lit += isAmber (image.getPixelAt (x, y)) ? '*' : '.';

        EXPECT_EQ (lit, expected) << value << " from " << minimum;
    }
}

TEST_F (Look, TheLineOnAFaderCapStandsAtTheValue)
{
    OrvHorizontalFader horizontal;
    horizontal.setSize (146, 44);
    juce::Slider vertical (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    vertical.setSize (46, 149);

    for (const auto value : { 0.0, 3.0, 10.0 })
    {
        horizontal.setValue (value, juce::dontSendNotification);
        vertical.setValue (value, juce::dontSendNotification);
        // Truncating a position gives the pixel that contains it: 42.9 lies in pixel 42.
        const auto x = static_cast<int> (horizontal.getPositionOfValue (value));
        const auto y = static_cast<int> (vertical.getPositionOfValue (value));

        EXPECT_TRUE (isWhite (snapshot (horizontal).getPixelAt (x, 11))) << value;
        // Column 23 is the middle of the slider, which is 46 pixels wide.
        EXPECT_TRUE (isWhite (snapshot (vertical).getPixelAt (23, y))) << value;
    }
}

TEST_F (Look, AFaderTakesItsValueFromOurBox)
{
    OrvHorizontalFader fader;
    auto* box = dynamic_cast<juce::Label*> (fader.getChildComponent (0));
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getBounds(), Area (27, 24, 46, 20));
    EXPECT_TRUE (OrvLabel::isValueBox (*box));
    EXPECT_TRUE (box->isEditable());

    // The synchronous notification lets the fader take over the text before setText returns, so
    // its value can be checked at once.
    box->setText ("7.5", juce::sendNotificationSync);
    EXPECT_EQ (fader.getValue(), 7.5);
}

TEST_F (Look, ButtonsShowTheirColourOnlyWhileOnAndAnswerTheMouse)
{
    OrvButton plain;
    OrvMuteButton mute;
    OrvSoloButton solo;
    OrvOnOffButton power;
    OrvToggleButton lamp;
    OrvButtonLarge large;

    // Each button is paired with the colour it shows while on, which is red for mute and amber for
    // the others.
    const std::pair<juce::Button*, bool (*) (juce::Colour)> cases[] {
        { &plain, isAmber }, { &mute, isRed },   { &solo, isAmber },
        { &power, isAmber }, { &lamp, isAmber }, { &large, isAmber },
    };

    for (const auto& [button, isLit] : cases)
    {
        SCOPED_TRACE (typeid (*button).name());
        button->setButtonText ("M");
        const auto atRest = snapshot (*button);
        EXPECT_TRUE (findPixels (atRest, isLit).isEmpty());

        button->setState (juce::Button::buttonOver);
        EXPECT_GT (snapshot (*button).getPixelAt (7, 7).getBrightness(), atRest.getPixelAt (7, 7).getBrightness());

        // The pointer state is undone first, so the colour found next can come only from the
        // button being on.
        button->setState (juce::Button::buttonNormal);
        button->setToggleState (true, juce::dontSendNotification);
        EXPECT_FALSE (findPixels (snapshot (*button), isLit).isEmpty());
    }

    // The loop has left this button switched on, so its amber has to vanish because it is
    // disabled.
    plain.setEnabled (false);
    EXPECT_TRUE (findPixels (snapshot (plain), isAmber).isEmpty());
}

TEST_F (Look, AnArrowPointsItsWay)
{
    using enum OrvArrowButton::Direction;

    // A pixel in a corner of the base, and one beside the tip.
    const std::tuple<OrvArrowButton::Direction, juce::Point<int>, juce::Point<int>> cases[] {
        { up, { 7, 13 }, { 7, 6 } },
        { down, { 7, 6 }, { 7, 13 } },
        { right, { 6, 7 }, { 13, 7 } },
        { left, { 13, 7 }, { 6, 7 } },
    };

    // The arrow fills columns and rows 6 to 13 of the 20 by 20 button. The one pointing up has its
    // base on row 13 and its tip in the middle of row 6, so (7, 13) is inked and (7, 6) is not.
    for (const auto& [direction, base, besideTip] : cases)
    {
        OrvArrowButton button (direction);
        button.setSize (20, 20);
        const auto image = snapshot (button);

        EXPECT_TRUE (isInk (image.getPixelAt (base.x, base.y)));
        EXPECT_FALSE (isInk (image.getPixelAt (besideTip.x, besideTip.y)));
        EXPECT_TRUE (Area (6, 6, 8, 8).contains (findPixels (image, isInk)));
    }
}

TEST_F (Look, FramesStayInsideTheirAreaHoweverSmall)
{
    // The leading argument of drawTextField is fixed here to give it the signature of the others.
    // The plus sign in the list below turns the lambda into a function pointer, because all
    // entries of a braced list must have one type.
    const auto drawField = [] (juce::Graphics& g, Area area) { OrvLookAndFeel::drawTextField (g, true, area); };

    for (const auto draw :
         { OrvLookAndFeel::drawPanelBevel, OrvLookAndFeel::drawModuleBevel, OrvLookAndFeel::drawDeepInset,
           OrvLookAndFeel::drawSmallInset, OrvLookAndFeel::drawHighlightFrame, +drawField })
    {
        for (const auto size : { 0, 1, 6, 20 })
        {
            const Area area (5, 5, size, size);
            const auto image = paint (30, 30, [&] (juce::Graphics& g) { draw (g, area); });
            // Even the faintest pixel counts here, unlike in isInk. The painted area must equal
            // the given one, so a frame may neither spill over nor leave an edge bare, and at size
            // 0 it may paint nothing.
            const auto painted = findPixels (image, [] (juce::Colour colour) { return ! colour.isTransparent(); });
            EXPECT_EQ (painted, size > 0 ? area : Area()) << size;
        }
    }
}
} // namespace orv::test
