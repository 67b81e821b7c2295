-- Opens the project in the given folder and saves a snapshot, for which Ardour asks every instance for its state.

AudioEngine:set_backend ("None (Dummy)", "", "")
local session = assert (load_session (arg[1], "project"))
assert (session:save_state ("reopened", false, false, false, false, false) == 0)
close_session ()
