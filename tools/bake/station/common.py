import json, math, re
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
CONTENT = REPO / 'content'
# Where the files are written: a folder laid out as content/, which the bake reads beside content/ itself.
OUT = None
WRITTEN = set()  # what this run has written, below OUT
STATION = Path('art') / 'trains_game' / 'station'
KIT = '/trains_game/station/kit'
SITE = KIT + '/site.svg'
PEOPLE = KIT + '/people.svg'


def write_into(folder):
    global OUT
    OUT = Path(folder).resolve()


def content_file(path):
    """A file below content/: as this run has written it, else as the project has it, else as an earlier run left it."""
    if Path(path) in WRITTEN or not (CONTENT / path).exists():
        return OUT / path
    return CONTENT / path


def write_content(path, text):
    """Writes a file below OUT, unless it holds these bytes already: an unchanged file is not baked again."""
    WRITTEN.add(Path(path))
    path = OUT / path
    if path.is_file() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def remove_unwritten():
    """Removes from OUT what this run did not write, and the folders that this leaves empty."""
    for path in sorted(OUT.rglob('*'), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(OUT) not in WRITTEN:
            path.unlink()


def read(path):
    """A station file, by its path below the stations' folder."""
    return content_file(STATION / path).read_text()


def write(path, text):
    write_content(STATION / path, text)


# Backgrounds that were drawn anew by hand after they were first written here; their export names and boxes are still
# the ones below, but the drawings are left as they are.
REDRAWN = {'london/backgrounds.svg', 'orient/backgrounds.svg', 'western/backgrounds.svg'}


def write_scenes(path, hues, defs, body, *comment):
    """Writes a building's scenes: each <g> of the body exports one picture, drawn from the kit's defs in the hues
    given; the comment's lines head the file."""
    if path in REDRAWN:
        return
    write(path, '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-720 -400 1440 800" width="1440" height="800" stroke-width="3">\n'
          '  <!-- ' + '\n       '.join(comment) + ' -->\n'
          f'  <style>{hues}</style>\n  <defs>' + ''.join(defs) + '</defs>\n  ' + '\n  '.join(body) + '\n</svg>\n')


def jdump(value, indent=0):
    """Compact JSON: one member a line at the top levels, the rest inline."""
    return json.dumps(value, separators=(', ', ': '))


def fmt(v):
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


# ---------------------------------------------------------------------------------------------------------------------
# Vehicles. Every station's vehicle comes as its own drawing among the rolling stock, which is what the child has put
# together, fuelled and washed, and its rig says how it stands in the stations, in its vehicle block's
# "games": {"station": {...}}:
#   scale    the size at which it is drawn
#   ground   where its wheels touch, below its drawing's origin, in the drawing's units
#   load     where a load rides that is tossed to it or taken from it, in a stage's pixels from where its wheels touch
#   bones    the bones that its jobs move, each by the name that its own drawing gives it
#   crane    a crane's boom pivot, the tip that its rope hangs from (in its drawing) and the rope's length, or
#   rigging  what a crane wears in the stations that its drawing keeps hidden, which gives its crane: see RIGGINGS.
#   tall     for a crane, the stretches along its drawing, each [from, to] by name, that stand high enough to hide
#            what stands behind the track, such as its mast and its cab: it keeps them off the places of what it sets.

STOCK_FOLDER = Path('art') / 'trains_game' / 'stock'


def own(name):
    """A vehicle's own drawing, among the rolling stock."""
    return f'/trains_game/stock/{name}/vehicle.svg#vehicle'


def read_json(path):
    """A JSON file that may hold // and /* */ comments, as the baker reads them."""
    text = Path(path).read_text()
    out = re.sub(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', lambda m: m.group(0) if m.group(0)[0] == '"' else ' ', text,
                 flags=re.S)
    return json.loads(out)


class V:
    def __init__(self, name, station):
        self.name, self.href = name, own(name)
        self.scale, self.ground = station['scale'], station['ground']
        load = station['load']
        self.load = (load[0] / self.scale, load[1] / self.scale)
        self.rename = station.get('bones', {})  # a job's bone, by the name that the vehicle's own drawing gives it
        self.rigged = None  # what it wears in the stations that its own drawing keeps hidden
        self.crane = None
        self.half = None  # how far a crane reaches out to either side of its middle, in its drawing's pixels
        self.tall = [tuple(span) for span in station.get('tall', {}).values()]
        if 'rigging' in station:
            self.rigged = RIGGINGS[station['rigging']](self.scale, self.ground)
            self.crane = self.rigged.crane
        elif 'crane' in station:
            c = station['crane']
            self.crane = (tuple(c['pivot']), tuple(c['tip']), c['rope'])
            self.half = c['half']

    def use(self, bone, x, y, mirror=False):
        s = self.scale
        sx = -s if mirror else s
        return (f'<use id="{bone}" href="{self.href}" '
                f'transform="translate({fmt(x)} {fmt(y - self.ground * s)}) scale({fmt(sx)} {fmt(s)})"/>')

    def sized(self, times):
        """The same vehicle drawn `times` as large, where a stage is laid out for it nearer the viewer."""
        import copy
        v = copy.copy(self)
        v.scale = round(self.scale * times, 4)
        return v

    def tall_spans(self, x, mirror=False):
        """The stretches of the scene along the track that its mast and cab cover, when it stands at x."""
        s = -self.scale if mirror else self.scale
        return [tuple(sorted((x + a * s, x + b * s))) for a, b in self.tall]

    def point(self, at, x, y, mirror=False):
        """A point of the vehicle in the scene, when it stands at (x, y)."""
        s = self.scale
        return (x + (-at[0] if mirror else at[0]) * s, y + at[1] * s)


class Vehicles(dict):
    """The stations' vehicles by name, each read from its rig when a stage first asks for it."""

    def __missing__(self, name):
        rig = content_file(STOCK_FOLDER / name / 'vehicle.rig.json')
        try:
            station = read_json(rig)['vehicle']['games']['station']
        except (OSError, KeyError, TypeError) as fault:
            raise SystemExit(f'{rig}: the vehicle "{name}" has no station facts ({fault!r})')
        self[name] = V(name, station)
        return self[name]


VEHICLES = Vehicles()


def turned(point, about, degrees):
    """A point of a drawing turned counter-clockwise about another."""
    a = math.radians(degrees)
    dx, dy = point[0] - about[0], point[1] - about[1]
    return (about[0] + dx * math.cos(a) + dy * math.sin(a), about[1] - dx * math.sin(a) + dy * math.cos(a))


class Rigged:
    """What a crane wears in the stations that its own drawing keeps hidden: the bones shown and hidden, the poses
    held (in its jobs' names), the turn that its rope's tip must undo to hang straight, and the crane that results.
    `at_work` is the pose that it holds where it carries nothing on its hook."""

    def __init__(self, show, hide, held, tip_turn, crane, bite, half, stowed=1, at_work=None):
        self.show, self.hide, self.held, self.tip_turn, self.crane = show, hide, held, tip_turn, crane
        self.half = half  # how far it reaches out to either side of its middle
        self.stowed = stowed  # the share of its rope left hanging as it drives away
        self.bite = bite  # how far below its block's pivot the hook takes hold of a load
        self.at_work = at_work or {}


def lorry_crane(scale, ground):
    # The drawing is moved by (-7, -9); the boom turns about (120, -86), the arm about (-50, -132), the hook hangs
    # from (-172, -70), its block 104 below and the hook's bite 85 below that. Unfolded 40 degrees, the arm goes on
    # nearly straight from the boom. Where it carries nothing, it swings its crane round to reach forward over the
    # cab, its boom raised. It winds its hook up to drive away.
    unfold = -40
    tip = turned((-172, -70), (-50, -132), unfold)
    at = lambda p: (p[0] - 7, p[1] - 9 - ground)
    return Rigged('tip', 'grab', {'crane_arm.angle': unfold}, unfold, (at((120, -86)), at(tip), 104), 85, 312,
                  0.3, {'crane.scale_x': -1, 'boom.angle': -36})


def rail_crane(scale, ground):
    # The drawing is moved by (0, 10); the jib rises 40 degrees from (96, 30), its tip 298 along it, and the second
    # lattice adds 340 more, to whose end the hook is moved along the jib (in the scene's pixels); its block hangs
    # 97 below, and the hook's bite 106 below that.
    reach = 298 + 340
    a = math.radians(40)
    at = lambda p: (p[0], p[1] + 10 - ground)
    tip = (96 + reach * math.cos(a), 30 - reach * math.sin(a))
    return Rigged('fly_jib', '', {'tip.x': round(340 * scale)}, 0, (at((96, 30)), at(tip), 97), 106, 350)


# What a crane may wear in the stations that its own drawing keeps hidden, by the name that its rig gives: the lorry
# crane its hook block in place of the grab, with its arm unfolded along the boom, and the rail crane the second
# lattice that lengthens its jib.
RIGGINGS = {'lorry_crane': lorry_crane, 'rail_crane': rail_crane}


def solve_crane(v, x, y, target, mirror=False):
    """The boom's angle (degrees, counter-clockwise) and the hook's drop below its rest (in the vehicle's units) that
    put the hook on the target, for the vehicle standing at (x, y)."""
    (px, py), (tx, ty), length = v.crane
    s = v.scale
    qx = (target[0] - x) / s * (-1 if mirror else 1)
    qy = (target[1] - y) / s
    vx, vy = tx - px, ty - py
    a = math.hypot(vx, vy)
    c = qx - px
    if abs(c) > a:
        raise ValueError(f'{v.name} cannot reach {target} from {x}')
    phi = math.atan2(vy, vx)
    best = None
    for sign in (1, -1):
        th = phi + sign * math.acos(c / a)
        # rotating v by th (radians, in the picture's turning sense) where the tip ends up
        t = -th
        rx = vx * math.cos(t) - vy * math.sin(t)
        ry = vx * math.sin(t) + vy * math.cos(t)
        tipy = py + ry
        deg = math.degrees(th)
        deg = (deg + 180) % 360 - 180
        if best is None or tipy < best[1]:
            best = (deg, tipy, px + rx)
    deg, tipy, tipx = best
    drop = qy - tipy - length
    return deg, drop
