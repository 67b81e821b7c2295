/*
 * Puts a plug-in's editor on the desktop and reads it back from the screen, so that a picture
 * holds what was really painted there.
 */
#include "hosting/EditorWindow.h"

namespace orv::hosting
{
EditorWindow::EditorWindow (HostedPlugin& plugin, const PrivateScreen& screenToUse)
    : screen (screenToUse),
      editor (plugin->createEditorIfNeeded())
{
    if (editor == nullptr)
        throw std::runtime_error ("the plug-in has no editor");

    editor->addToDesktop (0);
    editor->setVisible (true);
}

juce::Image EditorWindow::takePicture() const
{
    return screen.takePicture (editor->getScreenBounds());
}

bool EditorWindow::isPainted() const
{
    const auto area = editor->getScreenBounds();
    // One row through the middle will do: a single pixel unlike the leftmost one shows that
    // something was painted.
    const auto row = screen.takePicture (area.withY (area.getCentreY()).withHeight (1));

    for (int x = 1; x < row.getWidth(); ++x)
        if (row.getPixelAt (x, 0) != row.getPixelAt (0, 0))
            return true;

    return false;
}
} // namespace orv::hosting
