import json, math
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


# ---------------------------------------------------------------------------------------------------------------------
# Vehicles, as the stages were first laid out for them: a size, and a load and a reach from the vehicle's origin, its
# wheels on (0, 0), at scale 1. STOCK below turns each into its own drawing at that size.

class V:
    def __init__(self, name, href, kind='rail', scale=0.9, ground=0, load=(0, -120), crane=None, job=None,
                 half=190, stock=False):
        self.name, self.href, self.kind, self.scale = name, href, kind, scale
        self.ground = ground  # where the wheels touch, in the drawing's own units (stock ones stand lower)
        self.load, self.crane, self.job, self.half, self.stock = load, crane, job, half, stock
        self.rename = {}  # a job's bone, by the name that the vehicle's own drawing gives it
        self.rigged = None  # what it wears in the stations that its own drawing keeps hidden

    def use(self, bone, x, y, mirror=False):
        s = self.scale
        sx = -s if mirror else s
        return (f'<use id="{bone}" href="{self.href}" '
                f'transform="translate({fmt(x)} {fmt(y - self.ground * s)}) scale({fmt(sx)} {fmt(s)})"/>')

    def point(self, at, x, y, mirror=False):
        """A point of the vehicle in the scene, when it stands at (x, y)."""
        s = self.scale
        return (x + (-at[0] if mirror else at[0]) * s, y + at[1] * s)


def fmt(v):
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


VEHICLES = {}


def vehicle(*args, **kw):
    v = V(*args, **kw)
    VEHICLES[v.name] = v
    return v


def own(name):
    """A vehicle's own drawing, among the rolling stock."""
    return f'/trains_game/stock/{name}/vehicle.svg#vehicle'


# Road vehicles
vehicle('g1_grader', own('g1_grader'), 'road', 0.56, ground=167, job='grade', half=400, stock=True)
vehicle('g2_tipper', own('g2_tipper'), 'road', 0.9, load=(-40, -150), job='tip')
vehicle('g3_digger', own('g3_digger'), 'road', 0.85, load=(270, -120), job='dig')
vehicle('g26_old_truck', own('g26_old_truck'), 'road', 0.9, load=(-60, -120))
vehicle('g34_mini_bulldozer', own('g34_mini_bulldozer'), 'road', 0.9, job='push')
vehicle('g40_roadheader', own('g40_roadheader'), 'road', 0.9, load=(200, -108), job='bore')
vehicle('g42_crushing_roller', own('g42_crushing_roller'), 'road', 0.9, job='roll')
vehicle('g49_excavator_destroyer', own('g49_excavator_destroyer'), 'road', 0.85, load=(260, -200), job='wreck')
vehicle('g51_grab_excavator', own('g51_grab_excavator'), 'road', 0.85, load=(230, -150), job='grab')
vehicle('g53_truck_crane', own('g53_truck_crane'), 'road', 0.85, half=230)
vehicle('g54_bridge_layer', own('g54_bridge_layer'), 'road', 0.9, load=(-20, -136), job='span')
# Rail vehicles
vehicle('g4_rail_stacker', own('g4_rail_stacker'), load=(-60, -100), job='stack')
vehicle('g5_trolley', own('g5_trolley'), scale=0.95, load=(-60, -80), half=140)
vehicle('g15_trolley', own('g15_trolley'), scale=0.95, half=140)
vehicle('g6_rail_excavator', own('g6_rail_excavator'), scale=0.85, load=(260, -120), job='dig')
vehicle('g7_rail_concrete_mixer', own('g7_rail_concrete_mixer'), load=(-190, -90), job='mix')
vehicle('g9_truck_mounted_crane', own('g9_truck_mounted_crane'))
vehicle('g10_blue_freight_car', own('g10_blue_freight_car'), load=(-16, -136), job='door')
vehicle('g11_glass_car', own('g11_glass_car'), load=(-20, -150))
vehicle('g12_rail_crane_without_body', own('g12_rail_crane_without_body'), scale=0.85)
vehicle('g13_green_freight_car', own('g13_green_freight_car'), load=(0, -160))
vehicle('g14_rail_aerial_platform', own('g14_rail_aerial_platform'), load=(-20, -200), job='lift')
vehicle('g16_locomotive', own('g16_locomotive'), scale=0.74, ground=170, job='steam', half=370, stock=True)
vehicle('g18_carriage_restaurant', own('g18_carriage_restaurant'), load=(140, -150), job='door')
vehicle('g20_logger', own('g20_logger'), load=(-60, -110), job='log')
vehicle('g21_garbage_truck', own('g21_garbage_truck'), load=(-40, -200), job='garbage')
vehicle('g22_locomotive', own('g22_locomotive'), job='steam')
vehicle('g27_rail_pile_driver', own('g27_rail_pile_driver'), job='pile')
vehicle('g28_platform_with_container', own('g28_platform_with_container'), load=(-20, -150), job='door')
vehicle('g29_technical_car', own('g29_technical_car'), load=(0, -140))
vehicle('g30_locomotive', own('g30_locomotive'), job='steam', half=200)
vehicle('g31_mail_wagon', own('g31_mail_wagon'), load=(-100, -136), job='door')
vehicle('g35_platform_with_container', own('g35_platform_with_container'), load=(-20, -150), job='door')
vehicle('g36_children_locomotive', own('g36_children_locomotive'), job='steam')
vehicle('g41_assembly_railcar', own('g41_assembly_railcar'), load=(-80, -290), job='lift')
vehicle('g43_motor_car', own('g43_motor_car'), load=(-60, -130))
vehicle('g44_locomotive_dark_blue', own('g44_locomotive_dark_blue'), job='horn', half=200)
vehicle('g46_sleeping_car', own('g46_sleeping_car'), load=(124, -140), job='door')
vehicle('g48_rail_grinding_train', own('g48_rail_grinding_train'), job='grind')
vehicle('g50_traction_locomotive', own('g50_traction_locomotive'), job='horn', half=200)
vehicle('g52_shunting_locomotive', own('g52_shunting_locomotive'), job='horn', half=170)
vehicle('g55_rail_welding_train', own('g55_rail_welding_train'), job='weld')
vehicle('g56_underground_carriage', own('g56_underground_carriage'), scale=0.6, ground=168, stock=True, half=310)
vehicle('g57_locomotive_subway', own('g57_locomotive_subway'), scale=0.6, ground=168, stock=True, half=310)


# Every station's vehicle comes as its own drawing among the rolling stock, which is what the child has put together,
# fuelled and washed: at the size that its stages were laid out for, standing on its wheels, its load and reach where
# they were laid out, and the bones that its jobs move under their own names. Two cranes wear here what their drawings
# keep hidden for the stations: the lorry crane its hook block in place of the grab, with its arm unfolded along the
# boom, and the rail crane the second lattice that lengthens its jib.
STOCK = {
    'g2_tipper': (0.51, 166, {'bed': 'tipper'}),
    'g3_digger': (0.606, 184, {'arm': 'backhoe', 'bucket': 'back_bucket'}),
    'g26_old_truck': (0.488, 166, {}),
    'g34_mini_bulldozer': (0.614, 180, {}),
    'g40_roadheader': (0.546, 175, {'arm': 'boom'}),
    'g42_crushing_roller': (0.521, 184, {}),
    'g49_excavator_destroyer': (0.629, 191, {'bucket': 'breaker'}),
    'g51_grab_excavator': (0.59, 188, {'bucket': 'grab', 'grab_left': 'jaw_back', 'grab_right': 'jaw_front'}),
    'g53_truck_crane': (0.629, 155, {'tip': 'hook', 'rope': 'cable', 'hook': 'block'}, ((-67, -182), (279, -285), 67)),
    'g9_truck_mounted_crane': (0.66, 158, {'boom': 'crane_boom', 'tip': 'hook', 'rope': 'cable', 'hook': 'block'},
                               'lorry_crane'),
    'g54_bridge_layer': (0.539, 143, {'span': 'bridge'}),
    'g4_rail_stacker': (0.562, 172, {'arm': 'hoist'}),
    'g5_trolley': (0.684, 166, {}),
    'g6_rail_excavator': (0.565, 173, {}),
    'g7_rail_concrete_mixer': (0.393, 166, {}),
    'g10_blue_freight_car': (0.536, 166, {}),
    'g11_glass_car': (0.465, 166, {}),
    'g12_rail_crane_without_body': (0.6, 172, {'boom': 'jib', 'tip': 'hook', 'rope': 'cable', 'hook': 'block'},
                                    'rail_crane'),
    'g13_green_freight_car': (0.529, 166, {}),
    'g14_rail_aerial_platform': (0.461, 182, {'basket': 'platform'}),
    'g15_trolley': (0.883, 166, {}),
    'g18_carriage_restaurant': (0.541, 132, {}),
    'g20_logger': (0.452, 166, {'arm': 'crane_boom', 'bucket': 'grapple'}),
    'g21_garbage_truck': (0.453, 166, {'arm': 'bin'}),
    'g22_locomotive': (0.545, 188, {}),
    'g27_rail_pile_driver': (0.506, 188, {}),
    'g28_platform_with_container': (0.445, 166, {}),
    'g29_technical_car': (0.473, 166, {}),
    'g30_locomotive': (0.579, 178, {}),
    'g31_mail_wagon': (0.571, 176, {}),
    'g35_platform_with_container': (0.47, 166, {}),
    'g36_children_locomotive': (0.656, 166, {}),
    'g41_assembly_railcar': (0.443, 166, {}),
    'g43_motor_car': (0.528, 166, {}),
    'g44_locomotive_dark_blue': (0.521, 168, {}),
    'g46_sleeping_car': (0.497, 166, {}),
    'g48_rail_grinding_train': (0.452, 146, {'arm': 'grinder'}),
    'g50_traction_locomotive': (0.547, 166, {}),
    'g52_shunting_locomotive': (0.485, 185, {}),
    'g55_rail_welding_train': (0.486, 155, {'arm': 'welder', 'drum': 'spool'}),
}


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


def use_stock(name, scale, ground, rename, crane=None):
    """A crane gives its boom's pivot, the tip that its rope hangs from and the rope's length, in its own drawing, or
    the name of what it wears in the stations."""
    v = VEHICLES[name]
    if isinstance(crane, str):
        v.rigged = globals()[crane](scale, ground)
        crane = v.rigged.crane
    share = v.scale / scale
    v.href = own(name)
    v.load = (v.load[0] * share, v.load[1] * share)
    v.half = v.half * share
    v.scale, v.ground, v.stock, v.rename, v.crane = scale, ground, True, rename, crane


for name, each in STOCK.items():
    use_stock(name, *each)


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
