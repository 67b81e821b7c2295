#pragma once

#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRegistry.h"
#include "ui/instances/SelectedGroupWatcher.h"
#include "ui/panels/OrvGallery.h"

namespace orv
{
/** A gallery of entries from one of the catalogues, all of which have an id and a name. */
template <typename Entry>
class CatalogueChooser : public OrvGalleryModel, public OrvGallery
{
public:
    int getNumItems() const override { return int (entries.size()); }
    int getItemId (int index) const override { return getEntry (index).getId(); }
    juce::String getItemName (int index) const override { return getEntry (index).getName(); }

protected:
    CatalogueChooser() : OrvGallery (static_cast<OrvGalleryModel&> (*this)) {}

    const Entry& getEntry (int index) const { return *entries[size_t (index)]; }

    void offer (std::span<const Entry* const> newEntries)
    {
        entries.assign (newEntries.begin(), newEntries.end());
        refreshItems();
    }

private:
    std::vector<const Entry*> entries;
};

/** The selected group's room. */
class RoomChooser final : public CatalogueChooser<OrvRoom>
{
public:
    explicit RoomChooser (UserInterfaceGroupManager&);

private:
    void show();

    juce::String getItemDescription (int index) const override { return getEntry (index).getDescription(); }
    bool hasItemImages() const override { return true; }
    juce::Image getItemImage (int index) const override { return getEntry (index).getIcon(); }
    void itemSelected (int index) override;

    SelectedGroupWatcher group;
};

/** The selected group's seating plan, from those that its room allows. Any other plan shows as "None" but stays
    stored, and is back once the room allows it again.
*/
class SeatingPlanChooser final : public CatalogueChooser<SeatingPlanPreset>
{
public:
    explicit SeatingPlanChooser (UserInterfaceGroupManager&);

private:
    void show();
    void itemSelected (int index) override;

    SelectedGroupWatcher group;
};

/** The microphone setups on offer. It leaves reading and writing to its owner. */
class MicrophoneChooser final : public CatalogueChooser<MicrophoneSetup>
{
public:
    MicrophoneChooser();

    /** Calls onChange only where a setup that is not on offer makes the chooser go back to its first. */
    void setSelectedSetupId (int id) { setSelectedItemId (MicrophoneSetup::getSetupWithId (id).getId()); }
    int getSelectedSetupId() const { return getItemId (getSelectedItem()); }

    std::function<void()> onChange = [] {};

private:
    juce::String getItemDescription (int index) const override { return getEntry (index).getDescription(); }
    void itemSelected (int) override { onChange(); }
};
} // namespace orv
