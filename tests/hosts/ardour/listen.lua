-- Checks the given export, stereo, 16 bits at 48 kHz: steady noise from the left of the stage from the first moment,
-- until the automation takes it away.

local wave = assert (io.open (arg[1], "rb")):read ("a")
local size, start = string.unpack ("<I4", wave, assert (wave:find ("data", 1, true)) + 4)

local bytesPerFrame, framesPerWindow = 4, 2400
local numWindows = size // (bytesPerFrame * framesPerWindow)
assert (numWindows >= 199, "the export is shorter than ten seconds")

local function getDecibels (window)
    local left, right = 0, 0

    for frame = window * framesPerWindow, (window + 1) * framesPerWindow - 1 do
        local l, r = string.unpack ("<i2i2", wave, start + frame * bytesPerFrame)
        left, right = left + (l / 32768) ^ 2, right + (r / 32768) ^ 2
    end

    return 10 * math.log (left / framesPerWindow, 10), 10 * math.log (right / framesPerWindow, 10)
end

-- The automation turns the gain down at 5 s, and its ramp takes 0.2 s. A bounce runs far faster than the clock, so a
-- change that waited for a timer would be heard seconds late.
local lastBefore, firstAfter = 99, 106
local settled = getDecibels (lastBefore)
assert (settled > -60, "the export is silent")

for window = 0, numWindows - 1 do
    local left, right = getDecibels (window)
    local where = string.format ("at %d ms: left %.1f dB, right %.1f dB; before the automation: left %.1f dB",
                                 window * 50, left, right, settled)

    if window <= lastBefore then
        assert (math.abs (left - settled) < 2 and left > right + 2, where)
    elseif window >= firstAfter then
        assert (left < settled - 40, where)
    end
end
