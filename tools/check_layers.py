#!/usr/bin/env python3
"""Fails when a source file reaches a layer it must not know.

Five rules, read off the folders under src/:
  1. A subsystem includes only itself, the platform and the subsystems it builds on.
  2. A folder without Qt Widgets (the platform, models, data units, protocols, file formats)
     includes no Qt Widgets or Qt Print Support header, and no header of a folder with widgets.
  3. An include names its header from the root of src/: a path that climbs with ".." would
     reach past the include roots the build gives each library, so the build cannot refuse it.
  4. Inside a library the folders stand on floors: a lower folder never includes a higher one
     (a touch widget never opens a dialog or a pick list, a data unit never uses the system
     helpers above it).
  5. A form's generated header (ui_X.h, from X.ui) is included only by a unit in the form's own
     folder: the form's controls are its own, and its parts reach them through what it offers.

Usage: check_layers.py [SRC_ROOT]   (default: the src/ folder beside tools/)
"""
import os
import re
import sys

# What each subsystem builds on (the order of building). The program block sees everything.
BUILDS_ON = {
    "platform": set(),
    "core": {"platform"},
    "sales": {"platform", "core"},
    "payments": {"platform", "core", "sales"},
    "einvoice": {"platform", "core", "sales"},
    "tables": {"platform", "core", "sales", "payments"},
    "headoffice": {"platform", "core", "sales", "einvoice"},
}

# Folders whose code runs without Qt Widgets. Any folder of these names inside a subsystem
# counts, so later subsystems follow the same rule by choosing the same names.
NO_WIDGETS_FOLDERS = {"data", "net", "system", "model", "protocol", "files", "xml", "db"}

# Inside one library: the folders a folder never includes, because they stand on it. A file
# directly in a subsystem's folder (the platform's stand-ins) is its own room, "platform".
FLOORS = {
    "platform": {"platform/db", "platform/report"},
    "platform/db": {"platform/report"},
    "core/data": {"core/system", "core/net"},
    "core/widgets": {"core/dialogs", "core/lists", "core/startup"},
    "core/dialogs": {"core/lists", "core/startup"},
    "core/lists": {"core/startup"},
    "einvoice/xml": {"einvoice/model", "einvoice/forms"},
    "einvoice/model": {"einvoice/forms"},
}

GENERATED_FORM = re.compile(r"^ui_(\w+)\.h$")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def widgets_headers():
    """Class headers of Qt Widgets and Qt Print Support (QWidget, QDialog, QPrinter ...)."""
    names = set()
    for base in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/qt6", "/usr/include/aarch64-linux-gnu/qt6"):
        for module in ("QtWidgets", "QtPrintSupport"):
            folder = os.path.join(base, module)
            if os.path.isdir(folder):
                names.update(n for n in os.listdir(folder) if not n.endswith(".h"))
                names.add(module)
    return names


def is_no_widgets(rel_path):
    parts = rel_path.split("/")
    if parts[0] == "platform":
        return True
    return len(parts) > 2 and parts[1] in NO_WIDGETS_FOLDERS


def room(rel_path):
    """The folder a file or header lives in, as FLOORS names it: subsystem/folder, or the
    subsystem alone for a file at its top. Deeper folders belong to their room."""
    parts = rel_path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def form_folders(src_root):
    """The folder (relative to src/) of each Designer form, by the form's name."""
    folders = {}
    for folder, _, files in os.walk(src_root):
        for name in files:
            if name.endswith(".ui"):
                rel = os.path.relpath(folder, src_root).replace(os.sep, "/")
                folders[name[: -len(".ui")]] = rel
    return folders


def check(src_root, widget_names):
    problems = []
    forms = form_folders(src_root)
    for folder, _, files in os.walk(src_root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src_root).replace(os.sep, "/")
            subsystem = rel.split("/")[0]
            if subsystem not in BUILDS_ON:
                continue
            allowed = BUILDS_ON[subsystem] | {subsystem}
            no_widgets = is_no_widgets(rel)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            below = FLOORS.get(room(rel), set())
            for kind, target in INCLUDE.findall(text):
                head = target.split("/")[0]
                generated = GENERATED_FORM.match(target)
                if generated and generated.group(1) in forms and forms[generated.group(1)] != os.path.dirname(rel):
                    problems.append(f"{rel}: includes {target}, the controls of a form in {forms[generated.group(1)]}")
                    continue
                if ".." in target.split("/"):
                    problems.append(f"{rel}: includes {target}, a path that climbs out with ..")
                    continue
                if kind == '"' and room(target) in below:
                    problems.append(f"{rel}: includes {target}, but {room(target)} stands above {room(rel)}")
                if kind == '"' and head in BUILDS_ON and head not in allowed:
                    problems.append(f"{rel}: includes {target} of a later subsystem")
                if not no_widgets:
                    continue
                if kind == "<" and (target.split("/")[-1] in widget_names or head in ("QtWidgets", "QtPrintSupport")):
                    problems.append(f"{rel}: includes the Qt Widgets header <{target}>")
                if kind == '"' and head in BUILDS_ON and not is_no_widgets(target):
                    problems.append(f"{rel}: includes {target}, a header of a folder with widgets")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src_root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    names = widgets_headers()
    if not names:
        print("check_layers: Qt Widgets headers not found; cannot check", file=sys.stderr)
        return 2
    problems = check(src_root, names)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
