#pragma once

#include "ui/instances/InstanceStrip.h"

namespace orv
{
/** One row of the instance list: the instance's strip, with its group at the end of the name field. */
class OrvInstanceListHeaderComponent final : public InstanceStrip
{
public:
    explicit OrvInstanceListHeaderComponent (PluginInstance&);
    ~OrvInstanceListHeaderComponent() override;

    void resized() override;

private:
    /** Lets the row be selected, dragged and scrolled wherever the mouse is on it, its controls included. */
    struct RowMouseListener final : juce::MouseListener
    {
        explicit RowMouseListener (OrvInstanceListHeaderComponent& owner) : row (owner) {}

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

        OrvInstanceListHeaderComponent& row;
    };

    void showGroup();
    void writeGroup();

    juce::ComboBox groupBox;
    RowMouseListener rowMouseListener { *this };
    ParameterWatcher groupWatcher { store, { parameters::groupId }, [this] { showGroup(); } };
};
} // namespace orv
