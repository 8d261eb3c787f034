#!/usr/bin/python3
# The program as a screen reader's user meets it: the real program under a virtual X server with a
# window manager, its accessibility bridge on the AT-SPI bus, read and driven through the AT-SPI
# client a screen reader uses (pyatspi). Run inside `dbus-run-session` under `xvfb-run`; the bus
# address comes from the session that command starts, which the program and this script share.
#
# It checks that no actionable control of the main window, the patient dialog, the report dialog
# and the export dialog is without a name, that the chart and the insight tell their figures as
# text, and that the keyboard alone takes a download of an unknown meter to a saved PDF report:
# filed under a new patient, report opened, saved as PDF.
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

R = pyatspi.Registry

# Controls a user acts on: each needs a name a screen reader can say.
ACTIONABLE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LINK,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_DATE_EDITOR,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE,
}
# Their cells are the data, read through the table; the walk does not go into them.
CONTAINERS_OF_DATA = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE}

XK = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "space": 0x20}
CONTROL = 1 << 2

failures = []


def fail(text):
    print("FAIL: " + text, flush=True)
    failures.append(text)


def wait_for(what, predicate, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:  # the tree changes while it is read: a window closed meanwhile
            value = None
        if value:
            return value
        time.sleep(0.2)
    raise TimeoutError("waited %.0f s for %s" % (seconds, what))


def states(acc):
    return acc.getState()


def visible(acc):
    return states(acc).contains(pyatspi.STATE_VISIBLE)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc, into_data=False):
    """Every visible node under acc, acc first; tables and lists without their cells."""
    stack = [acc]
    while stack:
        node = stack.pop()
        if node is None or not visible(node):
            continue
        yield node
        if node.getRole() in CONTAINERS_OF_DATA and not into_data:
            continue
        stack.extend(reversed(children(node)))


def label(acc):
    return "%s '%s'" % (acc.getRoleName(), acc.name)


def path_of(acc):
    parts = []
    node = acc.parent
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        if node.name:
            parts.append(label(node))
        node = node.parent
    return " < ".join(parts) or "(window)"


def editable_text(acc):
    return acc.getRole() == pyatspi.ROLE_TEXT and states(acc).contains(pyatspi.STATE_EDITABLE)


def check_names(window, where):
    """Each visible actionable control of the window has a name; returns how many were read."""
    count = 0
    for node in walk(window):
        if node.getRole() in ACTIONABLE or editable_text(node):
            count += 1
            if not node.name.strip():
                fail("%s: a %s without a name, in %s" % (where, node.getRoleName(), path_of(node)))
    print("%s: %d actionable controls read" % (where, count), flush=True)
    if count == 0:
        fail("%s: no actionable control found: the window was not read" % where)
    return count


def application(name):
    desktop = R.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == name:
            # read the program afresh every time: a cached tree misses what changed since, as this
            # script listens to no events that would keep it current
            app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
            return app
    return None


def windows(app):
    return [w for w in children(app) if w is not None and visible(w)]


def active_window(app):
    for w in windows(app):
        if states(w).contains(pyatspi.STATE_ACTIVE):
            return w
    return None


def focused(app):
    window = active_window(app)
    if window is None:
        return None
    for node in walk(window, into_data=True):
        if states(node).contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def dialog_titled(app, title):
    def find():
        w = active_window(app)
        return w if w is not None and w.getRole() == pyatspi.ROLE_DIALOG and w.name == title else None

    return wait_for("the active dialog '%s'" % title, find)


def find_in(window, role, name):
    """The visible node of that name (and role, unless None) in the window."""
    for node in walk(window):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def key(name):
    R.generateKeyboardEvent(XK[name], None, pyatspi.KEY_SYM)
    time.sleep(0.15)


def control_key(char):
    R.generateKeyboardEvent(CONTROL, None, pyatspi.KEY_LOCKMODIFIERS)
    R.generateKeyboardEvent(ord(char), None, pyatspi.KEY_SYM)
    R.generateKeyboardEvent(CONTROL, None, pyatspi.KEY_UNLOCKMODIFIERS)
    time.sleep(0.15)


def type_text(text):
    for char in text:
        R.generateKeyboardEvent(ord(char), None, pyatspi.KEY_SYM)
    time.sleep(0.15)


def described(acc, what):
    text = acc.description
    if not any(ch.isdigit() for ch in text):
        fail("%s tells no figures to assistive technology: description %r" % (what, text))
    return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--meter", required=True)
    # another interface language: the list is read in it, named in it (its table by this name)
    parser.add_argument("--language")
    parser.add_argument("--patients-table")
    args = parser.parse_args()
    args.program, args.meter = os.path.abspath(args.program), os.path.abspath(args.meter)

    scratch = tempfile.mkdtemp(prefix="dms-a11y-")
    home = os.path.join(scratch, "home")
    runtime = os.path.join(scratch, "run")
    for folder in (home, runtime):
        os.makedirs(folder, mode=0o700)
    env = dict(os.environ)
    env.update({
        "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "VELTRA_DMS_VIRTUAL_DEVICES": "1", "LANG": args.language or "C.UTF-8", "LC_ALL": args.language or "C.UTF-8",
        "VELTRA_DMS_LOG": os.path.join(scratch, "session.log"),
    })
    # a desktop's window manager gives each new window the keyboard, as a user's desktop does
    # (a window that is mapped before it manages the screen is not activated: the program waits for it)
    ready = os.path.join(scratch, "window-manager-ready")
    wm = subprocess.Popen(["openbox", "--startup", "touch " + ready], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    wait_for("the window manager", lambda: os.path.exists(ready), 30)
    log = open(os.path.join(scratch, "program.log"), "w")
    program = subprocess.Popen([args.program, "--database", os.path.join(scratch, "db.s3db")], env=env,
                               cwd=scratch, stdout=log, stderr=subprocess.STDOUT)
    helpers = []
    try:
        run(args, env, program, helpers)
    except Exception as error:  # a step that never came: the rest cannot be checked
        fail("%s: %s" % (type(error).__name__, error))
    finally:
        for process in helpers + [program, wm]:
            if process is not None and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        log.close()
        if failures:
            for name in ("program.log", "session.log"):
                if os.path.exists(os.path.join(scratch, name)):
                    with open(os.path.join(scratch, name), errors="replace") as text:
                        print("---- %s\n%s" % (name, text.read()[-6000:]))
        shutil.rmtree(scratch, ignore_errors=True)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


def run(args, env, program, helpers):
    app = wait_for("the program on the accessibility bus", lambda: application("veltra-dms"), 60)
    main_window = wait_for("the main window", lambda: active_window(app), 60)
    table = args.patients_table or "Patients"
    wait_for("the patient list, its table named '%s'" % table,
             lambda: find_in(main_window, pyatspi.ROLE_TABLE, table), 30)
    check_names(main_window, "main window, patient list")
    if args.language:
        return  # the flow below finds its windows by their English names

    # an unknown meter downloads; the page of its readings offers to file them
    documents = os.path.join(env["HOME"], "Documents")
    meter = subprocess.Popen([args.meter, "--plug", "--generate", "40", "--repeat", "--pause", "3600"], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    helpers.append(meter)
    try:
        new_patient = wait_for(
            "the download's filing button to take the focus",
            lambda: (lambda f: f if f is not None and f.name == "Create New User" else None)(focused(app)), 90)
    except TimeoutError:
        now, window = focused(app), active_window(app)
        print("focus: %s in %s" % (label(now) if now else None, label(window) if window else None))
        raise
    # the meter rests on its cable after the transfer, as one does until it is unplugged
    check_names(active_window(app), "main window, download of an unknown meter")
    print("focus after the download: " + label(new_patient), flush=True)

    key("space")
    patient = dialog_titled(app, "User Information")
    check_names(patient, "patient dialog")
    type_text("Mirja")
    key("Tab")
    type_text("Lahti")
    key("Return")
    wait_for("the patient's name on the reading page",
             lambda: find_in(active_window(app), pyatspi.ROLE_LABEL, "Mirja Lahti"), 30)
    main_window = active_window(app)
    check_names(main_window, "main window, reading page")
    # the icon-only buttons: named, and their tool tips read as their descriptions
    for name in ("Report", "Export to Excel", "Export to CSV", "Returned to User List", "Home page"):
        button = find_in(main_window, pyatspi.ROLE_PUSH_BUTTON, name)
        if button is None or not button.description.strip():
            fail("the icon-only button '%s' is missing or has no description" % name)
    chart = wait_for("the chart", lambda: find_in(main_window, None, "Glucose chart"), 10)
    print("chart: " + described(chart, "the chart"), flush=True)

    # the report, opened and saved as PDF from the keyboard
    control_key("p")
    report = dialog_titled(app, "Print")
    check_names(report, "report dialog")
    control_key("s")
    saving = wait_for("the save dialog", lambda: (lambda w: w if w is not None and w != report and
                                                  w.getRole() == pyatspi.ROLE_DIALOG else None)(active_window(app)))
    print("save dialog: " + label(saving), flush=True)
    key("Return")
    pdf = wait_for("a saved PDF in " + documents, lambda: [
        name for name in (os.listdir(documents) if os.path.isdir(documents) else [])
        if name.endswith(".pdf") and os.path.getsize(os.path.join(documents, name)) > 1000], 60)
    with open(os.path.join(documents, pdf[0]), "rb") as saved:
        if saved.read(5) != b"%PDF-":
            fail("the saved report %s is no PDF" % pdf[0])
    print("saved report: %s" % pdf[0], flush=True)
    # the note that the report was saved, closed with Enter
    done = wait_for("the note that the report was saved", lambda: (lambda w: w if w is not None and w.name != "Print"
                                                                   and w.getRole() != pyatspi.ROLE_FILLER else None)(
        active_window(app)), 30)
    check_names(done, "saved note")
    key("Return")
    wait_for("the report dialog back in front",
             lambda: active_window(app) is not None and active_window(app).name == "Print", 30)
    key("Escape")
    wait_for("the report dialog closed", lambda: (lambda w: w is not None and w.getRole() != pyatspi.ROLE_DIALOG)(
        active_window(app)), 30)

    # the export dialog, from its shortcut
    control_key("e")
    export = dialog_titled(app, "Export glucose data")
    check_names(export, "export dialog")
    key("Escape")
    wait_for("the export dialog closed", lambda: (lambda w: w is not None and w.getRole() != pyatspi.ROLE_DIALOG)(
        active_window(app)), 30)

    # the insight tab: its figures as text
    main_window = active_window(app)
    tab = find_in(main_window, pyatspi.ROLE_PAGE_TAB, "Ranges and profile")
    if tab is None:
        fail("no tab 'Ranges and profile' on the reading page")
        return
    tab.queryAction().doAction(0)
    insight = wait_for("the insight figures", lambda: find_in(main_window, None,
                                                              "Glucose ranges and figures"), 10)
    text = described(insight, "the insight")
    if "%" not in text:
        fail("the insight's description names no share of readings: %r" % text)
    print("insight: " + text, flush=True)
    if program.poll() is not None:
        fail("the program ended by itself with %d" % program.returncode)


if __name__ == "__main__":
    sys.exit(main())
