#!/usr/bin/python3
# Reads a desktop entry as a GLib desktop does and prints its main group's keys as one
# JSON object, the string values unescaped by GLib's key file; with --launch it then
# starts the entry through Gio, as a session starts an autostart entry (Gio refuses an
# entry whose program it cannot find).
#
#   launch-desktop-entry.py FILE [--launch]
#
# An entry GLib cannot read ends with status 1 and GLib's reason on standard error.
import json
import sys

import gi

gi.require_version("GLib", "2.0")
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

path = sys.argv[1]
entry = GLib.KeyFile()
try:
    entry.load_from_file(path, GLib.KeyFileFlags.NONE)
    keys, _ = entry.get_keys("Desktop Entry")
    values = {key: entry.get_string("Desktop Entry", key) for key in keys}
except GLib.Error as error:
    sys.exit(error.message)

if "--launch" in sys.argv[2:]:
    application = Gio.DesktopAppInfo.new_from_filename(path)
    if application is None:
        sys.exit("Gio refuses the entry")
    try:
        application.launch([], None)
    except GLib.Error as error:
        sys.exit(error.message)
print(json.dumps(values))
