#!/usr/bin/python3
# A GTK 3 window for desktop tests: a text field holding a selection and a password
# field. gtk-window.py TITLE TEXT FIELD, where FIELD ("text" or "password") takes the
# focus; FIELD "textview" shows TEXT in a multi-line view instead, for texts too long
# for a field; FIELD "unselected" focuses the text field with nothing selected; FIELD
# "button" focuses a button, leaving every selection, PRIMARY's too, as it was. TEXT
# "@PATH" is read from the file PATH. Prints "ready" once the window is shown and the
# field focused. Further arguments: "maximized" fills the screen with the window;
# "keyboard" also prints "focus in" and "focus out" when the window gets and loses the
# keyboard, and "key NAME" for each key pressed in it (GDK's key names: "Escape").
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

title, text, focused = sys.argv[1], sys.argv[2], sys.argv[3]
if text.startswith("@"):
    with open(text[1:], encoding="utf-8") as source:
        text = source.read()

window = Gtk.Window(title=title)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
if focused == "textview":
    field = Gtk.TextView()
    field.get_buffer().set_text(text)
    # In a scrolled window of its own size the view lays out the lines it shows, not the
    # whole text before the window can appear.
    shown = Gtk.ScrolledWindow()
    shown.set_size_request(400, 200)
    shown.add(field)
else:
    field = shown = Gtk.Entry(text=text)
password = Gtk.Entry(text="hunter2 secret", visibility=False)
button = Gtk.Button(label="Button")
box.pack_start(shown, False, False, 0)
box.pack_start(password, False, False, 0)
box.pack_start(button, False, False, 0)
window.add(box)
window.connect("destroy", Gtk.main_quit)
options = sys.argv[4:]
if "keyboard" in options:
    window.connect("focus-out-event", lambda *_: print("focus out", flush=True) and False)
    window.connect("key-press-event",
                   lambda _, event: print("key " + Gdk.keyval_name(event.keyval), flush=True) and False)
if "maximized" in options:
    window.maximize()
if focused == "button":
    # Shown without a focus, GTK would focus the text field first, which selects its text.
    window.set_focus(button)
window.show_all()


def select():
    target = {"password": password, "button": button}.get(focused, field)
    target.grab_focus()
    if isinstance(target, Gtk.TextView):
        buffer = target.get_buffer()
        buffer.select_range(buffer.get_start_iter(), buffer.get_end_iter())
    elif isinstance(target, Gtk.Entry):
        target.select_region(0, 0 if focused == "unselected" else -1)


def focus():
    select()
    print("ready", flush=True)
    return False


def focused_in(*_):
    # A text field keeps its selection only while it owns PRIMARY, which Wayland grants
    # a window that has the keyboard: where the window gets it only later (KWin does not
    # focus new windows), the lost selection is made again then.
    if focused == "text" and not field.get_selection_bounds():
        select()
    if "keyboard" in options:
        print("focus in", flush=True)
    return False


window.connect("focus-in-event", focused_in)
GLib.idle_add(focus)
Gtk.main()
