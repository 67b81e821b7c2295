#pragma once

#include "ui/widgets/OrvArrowButton.h"

#include <memory>
#include <vector>

namespace orv
{
/** The items of a gallery. It is only ever asked about an index below getNumItems(). */
class OrvGalleryModel
{
public:
    virtual ~OrvGalleryModel() = default;

    virtual int getNumItems() const = 0;
    virtual int getItemId (int index) const = 0;
    virtual juce::String getItemName (int index) const = 0;
    virtual juce::String getItemDescription (int) const { return {}; }

    /** The user has chosen the item. */
    virtual void itemSelected (int) {}

    virtual bool hasItemImages() const { return false; }
    virtual juce::Image getItemImage (int) const { return {}; }
};

/** Shows one item of a list between two arrows that step through it, and offers them all in a menu on a click.

    Its height decides what else it shows: nothing but the name, the description as well, or a list of all items below
    that. It knows only which item it shows; the truth is in a parameter, which the model's owner follows.
*/
class OrvGallery : public juce::Component, private juce::ListBoxModel
{
public:
    static constexpr int compactHeight = 30, describedHeight = 68, smallestListHeight = 120;

    /** The tallest form that fits into the space. */
    static int getHeightFor (int space);

    /** Does not call the model yet, so that a subclass can be its own. Call refreshItems() once it can answer. */
    explicit OrvGallery (OrvGalleryModel&);

    /** An index past either end goes round to the other. The model is told at once, and only of a change. */
    void setSelectedItem (int index, juce::NotificationType);
    int getSelectedItem() const { return selected; }

    /** Shows the item without telling the model. An id that no item has chooses the first, as the user would. */
    void setSelectedItemId (int id);

    /** For when the model's items have changed. */
    void refreshItems();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    bool isItem (int index) const { return juce::isPositiveAndBelow (index, model.getNumItems()); }
    std::optional<int> findItem (int id) const;
    juce::Image getImage (int index) const;
    void createList();

    void paintDescription (juce::Graphics&, juce::Rectangle<int> nameArea) const;
    void paintGloss (juce::Graphics&) const;

    int getNumRows() override { return model.getNumItems(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    void selectedRowsChanged (int row) override;

    OrvGalleryModel& model;
    OrvArrowButton leftArrow { OrvArrowButton::Direction::left }, rightArrow { OrvArrowButton::Direction::right };
    int selected = 0;
    std::vector<juce::Image> images;
    std::unique_ptr<juce::ListBox> list; ///< Only while there is room for it.
};
} // namespace orv
