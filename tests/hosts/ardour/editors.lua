-- Makes a project of two tracks, "First" and "Second", with an instance on each, in the given folder. Ardour opens the
-- editors of both as it opens the project, one above the other.

AudioEngine:set_backend ("None (Dummy)", "", "")
local session = assert (create_session (arg[1], "editors", 48000))
local windows = ""

for index, name in ipairs ({ "First", "Second" }) do
    local track = session:new_audio_track (2, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()
    local insert = ARDOUR.LuaAPI.new_plugin (session, "Orvanta 2", ARDOUR.PluginType.VST3, "")
    assert (not insert:isnil (), "Ardour does not find the plug-in")
    assert (track:add_processor_by_index (insert, 0, nil, true) == 0)

    -- Where Ardour keeps which plug-in windows are open, and where.
    windows = windows .. string.format ('<Window name="P-%s-%s" visible="1" x-off="0" y-off="%d" custom-ui="1"/>',
                                        track:to_stateful ():id ():to_s (), insert:to_stateful ():id ():to_s (),
                                        (index - 1) * 900)
end

assert (session:save_state ("", false, false, false, false, false) == 0)
close_session ()

local path = arg[1] .. "/editors.ardour"
local project = assert (io.open (path)):read ("a")
project = project:gsub ("</Session>", "<Extra><UI>" .. windows .. "</UI></Extra></Session>")
assert (io.open (path, "w")):write (project):close ()
