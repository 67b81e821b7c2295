/*
 * Writes the artwork into the resources folder given on the command line, one set after another,
 * and stops at the first exception without removing what earlier steps wrote.
 */
#include "artwork/interface/Interface.h"
#include "artwork/rooms/Rooms.h"

#include <iostream>

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: orvanta_artwork <resources folder> <RobotoCondensed-Medium.ttf>\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    // A relative argument is resolved against the working directory, and an absolute one is taken
    // as it is.
    const auto resources = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto font = juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]);

    try
    {
        using namespace orv::artwork;

        writeBackground (resources.getChildFile ("interface"));
        writeControls (resources.getChildFile ("interface"));
        writePreferencesSymbol (resources.getChildFile ("interface"));
        writeTypeface (resources.getChildFile ("typeface"), font);
        writeRooms (resources.getChildFile ("rooms"));
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }

    return 0;
}
