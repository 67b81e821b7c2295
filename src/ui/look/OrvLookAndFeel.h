#pragma once

#include "ui/look/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** The pictures in resources/interface, which tools/artwork draws. */
enum class InterfaceImage
{
    background,
    button,
    buttonPressed,
    buttonLarge,
    onSymbol,
    offSymbol,
    toggleButtonOff,
    toggleButtonOn,
    horizontalFaderBackground,
    horizontalFaderThumb,
    verticalFaderBackground,
    verticalFaderThumb,
    knob,
    knobLight
};

/** The look of the editor: a dark console, lit from above.

    An editor owns one, sets it on itself and lends it to the desktop with a ScopedDefaultLookAndFeel. Panels paint
    their titles, fields and edges with the static functions here, and take colours and fonts from Theme.h.
    Message thread, unless a function says otherwise.
*/
class OrvLookAndFeel : public juce::LookAndFeel_V3
{
public:
    enum ColourIds
    {
        buttonFaceColourId = 0xdf0001
    };

    OrvLookAndFeel();

    // The images and the typeface, which all editors share. Any thread. Whatever is asked for after a release is
    // loaded again, and an image or font that is still held stays valid.
    static void loadSharedResources();
    static void loadEmbeddedTypeface();
    static void releaseSharedResources();
    static juce::Image getImage (InterfaceImage);
    static juce::Font getDefaultFont();

    /** Unscaled and at full opacity. */
    static void drawImage (juce::Graphics&, InterfaceImage, juce::Point<int> topLeft = {});

    /** The square inside the face of a small button. */
    static juce::Rectangle<int> getButtonSymbolArea() { return { 3, 3, 21, 21 }; }

    // Lettering.
    static void drawPanelTitle (juce::Graphics&, const juce::String&, juce::Rectangle<int>, bool leaveRoomForSwitch);
    static void drawOverlayTitle (juce::Graphics&, const juce::String&, int x, int y, int width);
    static void drawFieldCaption (juce::Graphics&, const juce::String&, juce::Rectangle<int>);

    // Fields and frames.
    static void drawTextField (juce::Graphics&, bool withGloss, juce::Rectangle<int>);
    static void drawHighlightFrame (juce::Graphics&, juce::Rectangle<int>);
    static void drawStageFrame (juce::Graphics&, juce::Rectangle<int>);
    static void drawStageGloss (juce::Graphics&, juce::Rectangle<int>);
    static void drawSideStrip (juce::Graphics&, juce::Rectangle<int>);

    /** Along the bottom of an area that is taken to start at x = 0. */
    static void drawGroove (juce::Graphics&, juce::Rectangle<int>);

    // Sunken and raised edges, just inside the area.
    static void drawSmallInset (juce::Graphics&, juce::Rectangle<int>);
    static void drawDeepInset (juce::Graphics&, juce::Rectangle<int>);
    static void drawModuleBevel (juce::Graphics&, juce::Rectangle<int>);
    static void drawPanelBevel (juce::Graphics&, juce::Rectangle<int>);

    /** Our typeface for every font that names none, which is how JUCE's own components ask for one: text editors,
        tooltips, file choosers. Foreign letters still come from the system's typeface. Any thread.
    */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawCornerResizer (juce::Graphics&, int width, int height, bool isMouseOver, bool isDragging) override;

    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File&, const juce::String& fileName,
                             juce::Image* icon, const juce::String& sizeText, const juce::String& timeText,
                             bool isDirectory, bool isSelected, int index,
                             juce::DirectoryContentsDisplayComponent&) override;

    void layoutFileBrowserComponent (juce::FileBrowserComponent&, juce::DirectoryContentsDisplayComponent*,
                                     juce::FilePreviewComponent*, juce::ComboBox* currentPathBox,
                                     juce::TextEditor* filenameBox, juce::Button* goUpButton) override;
    juce::Button* createFileBrowserGoUpButton() override;
    juce::AttributedString createFileChooserHeaderText (const juce::String& title, const juce::String&) override;

    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&, juce::Image&) override;
    int getCallOutBoxBorderSize (const juce::CallOutBox&) override;

    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isDown, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;

    juce::Font getLabelFont (juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;

    int getSliderThumbRadius (juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float position,
                                     float minPosition, float maxPosition, juce::Slider::SliderStyle,
                                     juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                                float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float proportion, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    juce::Font buttonFont { fonts::tiny() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvLookAndFeel)
};
} // namespace orv
