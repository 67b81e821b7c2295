-- Makes a project of three noisy tracks with an instance on each, and saves it in the given folder.

-- Only the left of the stage is heard, and only if both the seats and the mute come back. Halfway through, automation
-- turns every instance down to nothing.
local players = {
    { name = "Violins", x = -6, muted = false },
    { name = "Violas", x = -5, muted = false },
    { name = "Basses", x = 6, muted = true },
}

local function entry (id, value)
    return id:reverse () .. string.pack ("BB", 1, #value) .. value
end

local function makeState (player)
    local seat = string.pack ("<I4 B fff fff i4 fff fff f", 0x1BA4F296, 0, player.x, 3, 1.5, 0, -1, 0,
                              1, 0, 0, 0, 0, 1, 0, 0.25)

    return "\x67\x20\x59\x38" .. string.pack ("<i4", 3)
        .. entry ("PiNa", "\5" .. player.name .. "\0")
        .. entry ("PiMu", player.muted and "\2" or "\3")
        .. entry ("SSSe", "\8" .. seat)
end

-- Ardour keeps a state in the form of a VST3 preset, as base64.
local function makeChunk (player)
    local state, headerSize, path = makeState (player), 48, arg[1] .. "/chunk"
    local file = assert (io.open (path, "wb"))
    file:write (string.pack ("<c4 i4 c32 i8", "VST3", 1, "ABCDEF019182FAEB4B76616E4F727632", headerSize + #state),
                state, string.pack ("<c4 i4 c4 i8 i8", "List", 1, "Comp", headerSize, #state)):close ()

    return "<chunk>" .. io.popen ("base64 -w0 '" .. path .. "'"):read ("a") .. "</chunk>"
end

local sampleRate, outputGainIndex = 48000, 4

-- The gain stays at its default until the given second, then falls to the lowest within 20 ms. (Ardour keeps plug-in
-- automation in beats, where a step any steeper is lost.)
local function turnDownAt (insert, seconds)
    local list, curve, descriptor = ARDOUR.LuaAPI.plugin_automation (insert, outputGainIndex)
    assert (not list:isnil (), "Ardour offers no automation of the gain")

    for _, point in ipairs ({ { 0, descriptor.normal }, { seconds, descriptor.normal }, { seconds + 0.02, 0 } }) do
        curve:add (Temporal.timepos_t (math.floor (point[1] * sampleRate)), point[2], false, false)
    end

    local parameter = Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, outputGainIndex)
    local control = insert:to_insert ():to_automatable ():automation_control (parameter, false)
    control:set_automation_state (ARDOUR.AutoState.Play)
end

AudioEngine:set_backend ("None (Dummy)", "", "")
local session = assert (create_session (arg[1], "project", sampleRate))

for _, player in ipairs (players) do
    local track = session:new_audio_track (2, 2, nil, 1, player.name, ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()
    local insert = ARDOUR.LuaAPI.new_plugin (session, "Orvanta 2", ARDOUR.PluginType.VST3, "")
    assert (not insert:isnil (), "Ardour does not find the plug-in")

    assert (track:add_processor_by_index (ARDOUR.LuaAPI.new_luaproc (session, "ACE Noise"), 0, nil, true) == 0)
    assert (track:add_processor_by_index (insert, 1, nil, true) == 0)
    turnDownAt (insert, 5)
end

assert (session:save_state ("", false, false, false, false, false) == 0)
close_session ()

-- Without the editor, the saved project is the place to name and seat the instances. (Loading a preset would not do:
-- Ardour 7.3 then waits for a lock it holds, as soon as JUCE's wrapper reports the new parameter values.)
local path, count = arg[1] .. "/project.ardour", 0
local project = assert (io.open (path)):read ("a"):gsub ("<chunk>.-</chunk>", function ()
    count = count + 1
    return makeChunk (players[count])
end)

assert (count == #players, "not every instance was saved")

-- An export covers the session range, which a script cannot set either.
local ticksPerSecond = 282240000
project = project:gsub ("<Locations/>", string.format (
    '<Locations><Location id="1000000" name="session" start="a0" end="a%d" flags="IsSessionRange" locked="0"/></Locations>',
    10 * ticksPerSecond))

assert (io.open (path, "w")):write (project):close ()
