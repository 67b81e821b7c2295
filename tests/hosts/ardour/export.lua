-- Exports the reopened project in the given folder, as export.wav in the second one.

AudioEngine:set_backend ("None (Dummy)", "", "")
local export = assert (load_session (arg[1], "reopened")):simple_export ()

export:set_name ("export")
export:set_folder (arg[2])
export:set_range (0, 10 * 48000)
assert (export:set_preset ("75969a1c-3133-4694-864b-a1fa50e43348"), "Ardour has no preset for a plain WAV file")
assert (export:check_outputs () and export:run_export (), "the export fails")

-- Ardour 7.3's tools race with their own threads when they close a project just after an export, and crash or hang on
-- a busy machine. So this one ends itself on the spot; the other scripts show that the plug-in closes cleanly.
os.execute ("echo exported; kill -KILL $PPID")
