-- A hook in Ardour's windowed program, called on each of its signals: deletes the instance on the track "First" once
-- the file that its arguments name as the request appears.
local request = (...).request

return function ()
    local file = io.open (request, "r")

    if file then
        file:close ()
        os.remove (request)
        local track = Session:route_by_name ("First")
        assert (track:remove_processor (track:nth_plugin (0), nil, true) == 0)
    end
end
