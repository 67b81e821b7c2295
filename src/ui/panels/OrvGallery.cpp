/*
 * Keeps one selected index and shows its item in a header, with a list below when there is room.
 * Arrows, menu and list rows all end in setSelectedItem(), which wraps the index, brings the list
 * into line and tells the model of a change. resized() creates or discards the list according to
 * the height. The model is asked for names and descriptions at each painting, while its images are
 * fetched by refreshItems() and kept.
 */
#include "ui/panels/OrvGallery.h"

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
constexpr int galleryMargin = 4, arrowWidth = 14, scrollBarWidth = 13;
constexpr int textRowHeight = 16, imageRowHeight = 40;
const juce::Colour selectedRowOutline { 0xff3d414e };
} // namespace

int OrvGallery::getHeightFor (int space)
{
    // From 120 pixels on, all of the space is used. 119 gives 68 and 67 gives 30, which is also
    // the answer for less than 30, so the result can exceed the space.
    if (space >= smallestListHeight)
        return space;

    return space >= describedHeight ? describedHeight : compactHeight;
}

OrvGallery::OrvGallery (OrvGalleryModel& modelToUse) : model (modelToUse)
{
    leftArrow.setName ("Previous");
    // May ask for -1 at the first item, just as the right arrow may ask for one past the last;
    // setSelectedItem() wraps both.
    leftArrow.onClick = [this] { setSelectedItem (selected - 1, juce::sendNotification); };
    addAndMakeVisible (leftArrow);

    rightArrow.setName ("Next");
    rightArrow.onClick = [this] { setSelectedItem (selected + 1, juce::sendNotification); };
    addAndMakeVisible (rightArrow);
}

void OrvGallery::setSelectedItem (int index, juce::NotificationType notification)
{
    // With five items, -1 becomes 4 and 5 becomes 0. In an empty model the result is still no
    // item, which is why the index is tested again before the model is told.
    if (! isItem (index))
        index = index < 0 ? model.getNumItems() - 1 : 0;

    // Before the list hears of it: the list reports back, and must find nothing left to do.
    const auto changed = std::exchange (selected, index) != index;

    // Done even if the selection is unchanged, because the list may show another row. selectRow()
    // calls selectedRowsChanged(), which comes back here and ends at the test below.
    if (list != nullptr && list->getSelectedRow() != index)
        list->selectRow (index);

    if (! changed)
        return;

    repaint();

    if (notification != juce::dontSendNotification && isItem (index))
        model.itemSelected (index);
}

void OrvGallery::setSelectedItemId (int id)
{
    const auto index = findItem (id);
    setSelectedItem (index.value_or (0), index ? juce::dontSendNotification : juce::sendNotification);
}

void OrvGallery::refreshItems()
{
    // Fetches the images on the first call and again when the number of items differs from what is
    // held.
    if (model.hasItemImages() && std::ssize (images) != model.getNumItems())
    {
        images.clear();

        for (int index = 0; index < model.getNumItems(); ++index)
            images.push_back (model.getItemImage (index));
    }

    // The items may have become fewer. The first one then takes over without the model being told.
    if (! isItem (selected))
        setSelectedItem (0, juce::dontSendNotification);

    if (list != nullptr)
        list->updateContent();

    repaint();
}

std::optional<int> OrvGallery::findItem (int id) const
{
    for (int index = 0; index < model.getNumItems(); ++index)
        if (model.getItemId (index) == id)
            return index;

    return std::nullopt;
}

// An invalid image stands for a missing one, and drawing it does nothing, so callers need no test.
juce::Image OrvGallery::getImage (int index) const
{
    return juce::isPositiveAndBelow (index, images.size()) ? images[size_t (index)] : juce::Image();
}

void OrvGallery::mouseDown (const juce::MouseEvent&)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());

    for (int index = 0; index < model.getNumItems(); ++index)
    {
        // By id, because the items can change while the menu is open.
        const auto choose = [gallery = SafePointer (this), id = model.getItemId (index)]
        {
            // The menu is asynchronous, so the gallery may be gone by the time of the choice, or
            // the item may be; either way the choice is ignored.
            if (const auto item = gallery != nullptr ? gallery->findItem (id) : std::nullopt)
                gallery->setSelectedItem (*item, juce::sendNotification);
        };

        // Item IDs start at 1 because a popup menu reserves 0 for being dismissed.
        menu.addItem (juce::PopupMenu::Item (model.getItemName (index)).setID (index + 1).setAction (choose));
    }

    // The target component lends the menu the scale that the host has given the editor.
    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (this).withMousePosition().withStandardItemHeight (
            textRowHeight));
}

void OrvGallery::resized()
{
    auto area = getLocalBounds();
    auto header = area.removeFromTop (describedHeight).reduced (galleryMargin);
    leftArrow.setBounds (header.removeFromLeft (arrowWidth));
    rightArrow.setBounds (header.removeFromRight (arrowWidth));

    // A gallery no taller than the header leaves nothing over, and the list goes. At a height of
    // 120 there are 52 pixels left, 48 after the margin: three text rows.
    if (area.isEmpty())
    {
        list.reset();
        return;
    }

    if (list == nullptr)
        createList();

    // Bounds before scrolling, since which rows are visible depends on the list's height.
    // Selecting the row also serves a list that has just been created.
    list->setBounds (area.withTrimmedBottom (galleryMargin).reduced (galleryMargin, 0));
    list->selectRow (selected);
    list->scrollToEnsureRowIsOnscreen (selected);
}

void OrvGallery::createList()
{
    // The cast has to happen here: the list model is a private base, so make_unique could not
    // convert the pointer itself.
    list = std::make_unique<juce::ListBox> (juce::String(), static_cast<juce::ListBoxModel*> (this));
    list->setRowHeight (model.hasItemImages() ? imageRowHeight : textRowHeight);
    list->getViewport()->setScrollBarsShown (true, false);
    list->getViewport()->setScrollBarThickness (scrollBarWidth);
    addAndMakeVisible (*list);
}

void OrvGallery::selectedRowsChanged (int row)
{
    // The list reports -1 when it loses its selection. Passed on, that would wrap round to the
    // last item.
    if (isItem (row))
        setSelectedItem (row, juce::sendNotification);
}

//======================================================================================================================
void OrvGallery::paint (juce::Graphics& g)
{
    const auto nameArea =
        getLocalBounds().removeFromTop (describedHeight).reduced (galleryMargin + arrowWidth + 3, galleryMargin);

    OrvLookAndFeel::drawTextField (g, false, getLocalBounds());
    g.setColour (colours::white (0.02f));
    g.fillRect (nameArea);
    OrvLookAndFeel::drawHighlightFrame (g, nameArea);

    if (isItem (selected))
    {
        g.setColour (colours::accent);
        g.setFont (fonts::standard());
        g.drawText (model.getItemName (selected), nameArea.translated (6, 6), juce::Justification::topLeft, true);

        if (getHeight() >= describedHeight)
            paintDescription (g, nameArea);
    }

    if (list != nullptr)
        OrvLookAndFeel::drawHighlightFrame (g, list->getBounds());

    // Over the header's text but under the arrows and the list, which are children and painted
    // later.
    paintGloss (g);
}

void OrvGallery::paintDescription (juce::Graphics& g, juce::Rectangle<int> nameArea) const
{
    constexpr int ruleY = 22, top = 25, imageX = 24, textXBesideImage = 66, maximumLines = 3;

    g.setColour (colours::atAlpha (colours::glow, 0.2f));
    g.fillRect (nameArea.reduced (4, 0).withY (ruleY).withHeight (1));

    auto area = nameArea.withTop (top + 1).reduced (6, 0);

    if (model.hasItemImages())
    {
        area.setLeft (textXBesideImage);
        // Images are drawn with the opacity of the current colour, which the rule above has left
        // at 0.2.
        g.setOpacity (1.0f);
        g.drawImageAt (getImage (selected), imageX, top);
    }

    g.setColour (colours::white (0.5f));
    g.setFont (fonts::tiny());
    g.drawFittedText (model.getItemDescription (selected), area, juce::Justification::topLeft, maximumLines);
}

void OrvGallery::paintGloss (juce::Graphics& g) const
{
    const auto glass = getLocalBounds().reduced (1);

    if (getHeight() < describedHeight)
    {
        g.setColour (colours::white (0.04f));
        g.fillRect (glass.withHeight (getHeight() * 55 / 100));
        return;
    }

    // A band along the top, which sweeps down at its left end.
    const auto width = float (glass.getWidth());
    juce::Path band;
    band.startNewSubPath (0, 0);
    band.lineTo (width, 0);
    band.lineTo (width, 14);
    band.lineTo (80, 14);
    band.quadraticTo (0, 14, 0, 34);
    band.closeSubPath();

    // Restores the origin, which is moved so that the path can count from the corner of the glass.
    const juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (glass.getPosition());
    g.setGradientFill ({ colours::white (0.01f), 0, 24, colours::white (0.04f), 60, 0, false });
    g.fillPath (band);
}

void OrvGallery::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    // A list box may ask for rows past the end to fill its height, and the model must not be asked
    // about those.
    if (! isItem (row))
        return;

    const juce::Rectangle area (width, height);

    if (isSelected)
    {
        g.setColour (selectedRowOutline);
        g.drawRect (area);
    }

    g.setColour (isSelected ? colours::accent : colours::text);
    g.drawImageAt (getImage (row), 2, 2);
    g.setFont (fonts::caption());
    // Starts further right when there are images, to clear the one drawn at the left.
    g.drawText (model.getItemName (row), area.withLeft (images.empty() ? 5 : 47).withTrimmedRight (5).withTop (4),
                juce::Justification::topLeft, true);
}
} // namespace orv
