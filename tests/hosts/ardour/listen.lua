-- Checks the given export, stereo, 16 bits at 48 kHz: steady noise from the left of the stage, first moment to last.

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

local settled = getDecibels (numWindows - 1)
assert (settled > -60, "the export is silent")

for window = 0, numWindows - 1 do
    local left, right = getDecibels (window)

    assert (math.abs (left - settled) < 2 and left > right + 2,
            string.format ("at %d ms: left %.1f dB, right %.1f dB; at the end: left %.1f dB",
                           window * 50, left, right, settled))
end
