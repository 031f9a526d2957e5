"""The real program as a screen-reader user meets it: X input from outside
(xdotool), everything read back through the accessibility bus (AT-SPI).

Run by scripts/accessibility-check.sh, one scenario per program start:

    accessibility_check.py SCENARIO CLI [SCREEN_WIDTHxHEIGHT SCALE]

Scenarios: tools (the picture's menu, the analysis window's tables against
quenlor-cli, "Use" against a session script, the main window unchanged by
the analysis), buttons (device buttons and End under left, right and
middle presses), keys (which keys run the pass), end-e, end-shift-e,
end-caps-e, end-caps-shift-e (End's access key), small-screen (End and the message
window reached on a screen smaller than the window). Prints one line per
check and exits 1 when any fails.
"""

import json
import re
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

MAIN_TITLE = 'RIV320o Quenlor - English Version'
ANALYSIS_TITLE = 'Design analysis - RIV320o Quenlor'
# The window's default analysis settings, as quenlor-cli options.
WINDOW_DEFAULTS = ['--vin-range', '6:20', '--rsense-tol', '1', '--l-tol', '20', '--grid', '5',
                   '--current-accuracy', '5']

failures = 0


def check(ok, what):
    global failures
    print(('ok    ' if ok else 'FAIL  ') + what, flush=True)
    failures += not ok


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def wait_for(predicate, seconds=10):
    for _ in range(seconds * 10):
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def program_ended():
    gone = lambda: all(app is None or app.name != 'RIV320o Quenlor' for app in pyatspi.Registry.getDesktop(0))
    return wait_for(gone, 5) is not None


def application():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == 'RIV320o Quenlor':
                return app
    return wait_for(find, 20)


def top_window(app, title):
    for window in app:
        if window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
            return window


def xdo(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True)
    time.sleep(0.4)


class Screen:
    """Extents in device pixels: Qt's bridge reports them in its own
    device-independent pixels, so they are scaled back."""

    def __init__(self, width=0, height=0, scale=1.0):
        self.width, self.height, self.scale = width, height, scale

    def extents(self, node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return tuple(round(v * self.scale) for v in (e.x, e.y, e.width, e.height))

    def inside(self, node):
        x, y, w, h = self.extents(node)
        return x >= 0 and y >= 0 and x + w <= self.width and y + h <= self.height

    def click(self, node, button=1, from_right=None):
        x, y, w, h = self.extents(node)
        xdo('mousemove', x + (w // 2 if from_right is None else w - from_right), y + h // 2)
        xdo('click', button)


class MainWindow:
    def __init__(self, app):
        self.app = app
        self.window = wait_for(lambda: top_window(app, MAIN_TITLE))

    def node(self, role, name):
        return next(n for n in walk(self.window) if n.getRoleName() == role and n.name == name)

    def field(self, name):
        return self.node('text', name).queryText().getText(0, -1)

    def state(self):
        """Every text, caption, result and device choice a reader gets."""
        out = {}
        for n in walk(self.window):
            role = n.getRoleName()
            if role == 'text':
                out['text ' + n.name] = n.queryText().getText(0, -1)
            elif role == 'label':
                out.setdefault('labels', []).append(n.name)
            elif role == 'radio button':
                out['checked ' + n.name.split()[0]] = n.getState().contains(pyatspi.STATE_CHECKED)
        return out

    def result(self, caption):
        return next(n.name for n in walk(self.window) if n.getRoleName() == 'label' and n.name.startswith(caption + ': '))

    def focused(self):
        return next((n.name for n in walk(self.window) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def cli_json(cli, *args, script=None):
    run = subprocess.run([cli, *args], input=script, capture_output=True, text=True, check=True)
    return json.loads(run.stdout)


def table(window, name):
    node = next(n for n in walk(window) if n.getRoleName() == 'table' and n.name == name)
    t = node.queryTable()
    columns = [t.getColumnDescription(c) for c in range(t.nColumns)]
    rows = {t.getRowDescription(r): [t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)}
    return columns, rows


def number(cell):
    return float(re.match(r'-?[\d,]*\.?\d+(E-?\d+)?', cell.replace('\u2212', '-')).group(0).replace(',', ''))


def significant_digits(cell):
    digits = re.sub(r'\D', '', cell.split(' ')[0].split('E')[0])
    return len(digits) if set(digits) == {'0'} else len(digits.lstrip('0'))


def menu_entries(screen, main):
    """The names a reader hears while walking the picture's menu with Down."""
    heard = []

    def listen(event):
        source = event.source
        if event.detail1 and source.getRoleName() in ('menu item', 'popup menu'):
            heard.append(source.name)

    pyatspi.Registry.registerEventListener(listen, 'object:state-changed:focused', 'object:state-changed:showing')

    def drive():
        time.sleep(0.5)
        screen.click(main.node('label', 'V_in:'), button=3)
        for _ in range(3):
            xdo('key', 'Down')
        xdo('key', 'Escape')
        time.sleep(0.5)
        GLib.idle_add(pyatspi.Registry.stop)

    threading.Thread(target=drive, daemon=True).start()
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, 'object:state-changed:focused', 'object:state-changed:showing')
    return heard


def scenario_tools(cli, screen):
    app = application()
    main = MainWindow(app)
    start = main.state()
    heard = menu_entries(screen, main)
    check(heard == ['Design tools', 'Design analysis...', 'Copy design summary', 'Save design report...'],
          'the picture\'s menu read by name: %s' % heard)
    check(main.state() == start and main.focused() == 'V_led_total', 'the menu left the main window as it was')
    again = menu_entries(screen, main)
    check(again == heard, 'the picture\'s menu read by name on its second opening: %s' % again)

    xdo('key', 'F9')
    window = wait_for(lambda: top_window(app, ANALYSIS_TITLE))
    check(window is not None, 'F9 opens the analysis window')
    time.sleep(2)
    reference = cli_json(cli, 'analyse', *WINDOW_DEFAULTS, '--json')
    columns, rows = table(window, 'Worst case')
    # A row is headed by the result's display name, its identifier the last word.
    rows = {name.split(' ')[-1]: cells for name, cells in rows.items()}
    check(columns[:3] == ['nominal', 'minimum', 'maximum'], '"Worst case" columns %s' % columns)
    check(list(rows) == list(reference['results']), '"Worst case" rows are the results of analyse --json')
    wrong = []
    for name, cells in rows.items():
        for cell, key in zip(cells, ('nominal', 'min', 'max')):
            want = reference['results'][name][key]
            if significant_digits(cell) < 4 or abs(number(cell) - want) > 5e-4 * abs(want):
                wrong.append('%s %s %r against %r' % (name, key, cell, want))
    check(not wrong, '"Worst case" cells equal analyse --json to four digits %s' % wrong[:3])
    _, parts = table(window, 'Parts to buy')
    # The design's own part is a checked button (Qt names the role 'check box').
    uses = [n.name for n in walk(window)
            if n.getRoleName() in ('push button', 'check box') and n.name.startswith('Use ')]
    check(len(parts) == len(uses) and 'Use 0.27' in uses, '"Parts to buy": %d rows, buttons %s' % (len(parts), uses))
    pressed = [n.name for n in walk(window) if n.getRoleName() == 'check box'
               and n.getState().contains(pyatspi.STATE_CHECKED)]
    check(pressed == ['Use 0.28'], 'the design\'s own sense resistor is marked: %s' % pressed)

    xdo('key', 'Escape')
    check(wait_for(lambda: top_window(app, ANALYSIS_TITLE) is None), 'Escape closes the analysis window')
    check(main.state() == start, 'the main window is unchanged by opening and closing the analysis')

    xdo('key', 'F9')
    window = wait_for(lambda: top_window(app, ANALYSIS_TITLE))
    time.sleep(2)
    button = next(n for n in walk(window) if n.getRoleName() == 'push button' and n.name == 'Use 0.27')
    button.queryAction().doAction(0)
    time.sleep(1.5)
    session = cli_json(cli, '--json', '--script', '-', script='paste r_sense 0.27\nleave r_sense\n')
    names = {'u_in': 'V_in', 'u_led': 'V_led_total', 'u_f': 'V_f', 'i_led': 'I_led', 'r_sense': 'R_sense', 'Lin': 'L'}
    check(all(main.field(names[k]) == v['text'] for k, v in session['entries'].items()),
          '"Use 0.27" leaves the fields as paste + leave do')
    labels = main.state()['labels']
    missing = [v['text'] for v in session['labels'].values() if not any(l.endswith(': ' + v['text']) for l in labels)]
    check(not missing, '"Use 0.27" leaves the results as paste + leave do %s' % missing)
    after = cli_json(cli, 'analyse', '--rsense', '0.27', *WINDOW_DEFAULTS, '--json')
    _, rows = table(window, 'Worst case')
    rows = {name.split(' ')[-1]: cells for name, cells in rows.items()}
    check(abs(number(rows['f_sw'][0]) - after['results']['f_sw']['nominal']) < 0.1,
          'the analysis follows the pass: f_sw %s' % rows['f_sw'][0])
    window.queryComponent().grabFocus()
    time.sleep(0.5)
    xdo('key', 'ctrl+w')
    check(wait_for(lambda: top_window(app, ANALYSIS_TITLE) is None), 'Ctrl+W closes the analysis window')


def scenario_beside(cli, screen):
    """On a wide screen the analysis window opens beside the main window."""
    app = application()
    main = MainWindow(app)
    xdo('key', 'F9')
    window = wait_for(lambda: top_window(app, ANALYSIS_TITLE))
    check(window is not None, 'F9 opens the analysis window')
    time.sleep(1.5)
    ax, ay, aw, ah = screen.extents(main.window)
    bx, by, bw, bh = screen.extents(window)
    apart = ax + aw <= bx or bx + bw <= ax or ay + ah <= by or by + bh <= ay
    check(apart, 'the analysis window %s beside the main window %s' % ((bx, by, bw, bh), (ax, ay, aw, ah)))


def scenario_buttons(cli, screen):
    main = MainWindow(application())
    radios = [n for n in walk(main.window) if n.getRoleName() == 'radio button']
    screen.click(radios[1], from_right=3)
    check(main.state()['checked DUZ3202'], 'a click 3 px inside the right end of DUZ3202 selects it')
    screen.click(radios[0], from_right=8)
    check(main.state()['checked REV3201'], 'a click 8 px inside the right end of REV3201 selects it')
    screen.click(main.node('text', 'V_in'))
    xdo('key', 'ctrl+a')
    xdo('type', '25')
    before = main.state()
    for node, button in ((radios[2], 3), (radios[2], 2), (main.node('push button', 'End'), 3)):
        screen.click(node, button=button)
        check(main.state() == before and main.focused() == 'V_in',
              'button %d on %s moves no focus and runs no pass' % (button, node.name.split()[0]))
    xdo('key', 'Tab')
    check(main.field('V_in') == '20.00', 'leaving V_in with Tab then limits it: %s' % main.field('V_in'))


def scenario_keys(cli, screen):
    main = MainWindow(application())
    frequency = lambda: main.result('f_riv320o')
    screen.click(main.node('text', 'V_in'))
    keys = (('ctrl+Return', False), ('alt+Return', False), ('ctrl+shift+Return', False), ('Return', True),
            ('KP_Enter', True), ('shift+Return', True), ('ctrl+m', True), ('ctrl+shift+m', True))
    for i, (key, runs) in enumerate(keys):
        # A supply other than the last pass's, so that a pass shows.
        xdo('key', 'ctrl+a')
        xdo('type', ('9', '15')[i % 2])
        before = frequency()
        xdo('key', key)
        check((frequency() != before) == runs, '%s %s the pass' % (key, 'runs' if runs else 'does not run'))
        if not runs:
            xdo('key', 'Return')


def scenario_end(cli, screen, keys):
    main = MainWindow(application())
    screen.click(next(n for n in walk(main.window) if n.getRoleName() == 'radio button'))
    for key in keys:
        xdo('key', key)
    check(program_ended(), 'with the focus on a device button, %s ends the program' % ' then '.join(keys))
    if 'Caps_Lock' in keys:
        xdo('key', 'Caps_Lock')


def scenario_small_screen(cli, screen):
    main = MainWindow(application())
    end, memo = main.node('push button', 'End'), main.node('text', 'Message window')
    check(screen.inside(main.window), 'the window %s lies on the %dx%d screen' % (screen.extents(main.window),
                                                                                 screen.width, screen.height))
    if not (screen.inside(end) and screen.inside(memo)):
        x, y, w, h = screen.extents(main.window)
        xdo('mousemove', x + w // 2, y + h // 2)
        for _ in range(15):
            xdo('click', 5)
    check(screen.inside(end) and screen.inside(memo), 'the wheel brings End and the message window on screen')
    screen.click(memo)
    check(main.focused() == 'Message window', 'a click reaches the message window')
    screen.click(end)
    check(program_ended(), 'a click on End ends the program')


def main():
    scenario, cli = sys.argv[1], sys.argv[2]
    screen = Screen(*map(int, sys.argv[3].split('x')), float(sys.argv[4])) if len(sys.argv) > 4 else Screen()
    runs = {
        'tools': scenario_tools,
        'buttons': scenario_buttons,
        'beside': scenario_beside,
        'keys': scenario_keys,
        'end-e': lambda c, s: scenario_end(c, s, ['e']),
        'end-shift-e': lambda c, s: scenario_end(c, s, ['shift+e']),
        'end-caps-e': lambda c, s: scenario_end(c, s, ['Caps_Lock', 'e']),
        'end-caps-shift-e': lambda c, s: scenario_end(c, s, ['Caps_Lock', 'shift+e']),
        'small-screen': scenario_small_screen,
    }
    runs[scenario](cli, screen)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
