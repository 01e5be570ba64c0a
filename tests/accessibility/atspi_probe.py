#!/usr/bin/python3
"""Reads and works the host's window through the accessibility bus, as a screen reader does.

atspi_probe.py PID COMMAND [ARGUMENT]
  buttons        the names of the push buttons on screen, one per line, in the tree's order
  logo           the name of the panel's logo
  indicator      the name of the toolbar's last label
  checked        the names of the toolbar's checked entries
  windows        role and name of the application's windows
  press NAME     the default action of the push button called NAME
  popup NAME     the entries of the open pop-up menu called NAME, found in the tree
Exits 0 when it found what it was asked for, 1 otherwise, 2 when the host is not on the bus.
"""

import sys

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def descendants(node, depth=0):
    """Every node below node, depth first; a window's tree is a few levels deep only."""
    if node is None or depth > 20:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child, depth + 1)


def by_role(node, role):
    return [item for item in descendants(node) if item.getRole() == role]


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    argument = sys.argv[3] if len(sys.argv) > 3 else None
    app = application(pid)
    if app is None:
        return 2
    if command == "buttons":
        # The pages of the modules not in view have buttons too.
        for button in by_role(app, pyatspi.ROLE_PUSH_BUTTON):
            if button.getState().contains(pyatspi.STATE_SHOWING):
                print(button.name)
        return 0
    if command == "logo":
        labels = [label for label in by_role(app, pyatspi.ROLE_LABEL) if label.description]
        for label in labels:
            print(label.name)
        return 0 if labels else 1
    if command in ("indicator", "checked"):
        toolbars = by_role(app, pyatspi.ROLE_TOOL_BAR)
        if not toolbars:
            return 1
        if command == "indicator":
            labels = by_role(toolbars[0], pyatspi.ROLE_LABEL)
            if not labels:
                return 1
            print(labels[-1].name)
            return 0
        for item in descendants(toolbars[0]):
            if item.getState().contains(pyatspi.STATE_CHECKED):
                print(item.name)
        return 0
    if command == "windows":
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None:
                print("%s\t%s" % (window.getRoleName(), window.name))
        return 0
    if command == "press":
        for button in by_role(app, pyatspi.ROLE_PUSH_BUTTON):
            if button.name == argument:
                action = button.queryAction()
                for index in range(action.nActions):
                    if action.getName(index) in ("Press", "press", "click"):
                        return 0 if action.doAction(index) else 1
                return 0 if action.nActions and action.doAction(0) else 1
        return 1
    if command == "popup":
        for menu in by_role(app, pyatspi.ROLE_POPUP_MENU):
            if menu.name == argument and menu.getState().contains(pyatspi.STATE_SHOWING):
                for item in descendants(menu):
                    if item.getRole() == pyatspi.ROLE_MENU_ITEM:
                        print(item.name)
                return 0
        return 1
    print("unknown command " + command, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
