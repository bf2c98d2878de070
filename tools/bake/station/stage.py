"""A stage's drawing and rig: what stands already, what each action brings, and the vehicles that bring it."""
import json
import math
from common import VEHICLES, write, fmt, KIT

MOTIONS = '/trains_game/station/kit/motions.json'

A1, IDLE, A2, A3 = 90, 40, 100, 130

# The highest that a crane's rope may hang from: the top of the view at 16:9, with room for the boom's head above.
VIEW_TOP = -288 + 10


class Part:
    """A piece that arrives in an action. `how` is toss, pop, rise, fade, drop (from a crane), slide, grow_x."""

    def __init__(self, bone, href, pivot, how='toss', start=None, end=None, frm=None, by=120, grow=0.7, tilt=0,
                 dx=0, front=False, vanish=None, cargo=None, place=None, layer=None):
        self.vanish, self.cargo, self.place = vanish, cargo, place
        self.layer = layer  # the root that it is drawn in, where a stage has several layers: else the site's
        self.bone, self.href, self.pivot, self.how = bone, href, pivot, how
        self.start, self.end, self.frm, self.by, self.grow, self.tilt, self.dx = start, end, frm, by, grow, tilt, dx
        self.front = front

    def markup(self):
        hrefs = self.href if isinstance(self.href, list) else [self.href]
        place = getattr(self, 'place', None)
        xy = f' x="{fmt(place[0])}" y="{fmt(place[1])}"' if place else ''
        inner = ''.join(f'<use href="{h}"{xy}/>' for h in hrefs)
        return f'<g id="{self.bone}" data-pivot="{fmt(self.pivot[0])} {fmt(self.pivot[1])}">{inner}</g>'


class Gone:
    """A piece that stands at first and goes in an action: taken to a point, flattened, or faded out."""

    front = False
    layer = None

    def __init__(self, bone, href, pivot, how='take', start=None, end=None, to=None, by=100, grow=0.6):
        self.bone, self.href, self.pivot, self.how = bone, href, pivot, how
        self.start, self.end, self.to, self.by, self.grow = start, end, to, by, grow

    markup = Part.markup


class Cargo:
    """Something that rides on a vehicle until its counterpart flies off to its place, or until the vehicle goes."""

    def __init__(self, bone, href, pos, scale=1.0, rot=0, becomes=None, taken=None, origin=(0, 0), recolour=None):
        self.bone, self.href, self.pos, self.scale, self.rot = bone, href, pos, scale, rot
        self.recolour = recolour  # as the part that it becomes is recoloured
        self.origin = origin  # the point of the drawing that rides at `pos`
        self.becomes = becomes  # the part that flies from here
        self.taken = taken      # or a point where it is taken to, in an action, as (action, start, end, to)

    def markup(self):
        x, y = self.pos
        t = f'translate({fmt(x)} {fmt(y)})' + (f' rotate({fmt(self.rot)})' if self.rot else '') + \
            (f' scale({fmt(self.scale)})' if self.scale != 1 else '') + \
            (f' translate({fmt(-self.origin[0])} {fmt(-self.origin[1])})' if self.origin != (0, 0) else '')
        hrefs = self.href if isinstance(self.href, list) else [self.href]
        rec = f' data-recolour="{self.recolour}"' if self.recolour else ''
        return (f'<g id="{self.bone}" data-pivot="{fmt(x)} {fmt(y)}"><g transform="{t}">' +
                ''.join(f'<use href="{h}"{rec}/>' for h in hrefs) + '</g></g>')


class Rigging:
    """What a crane's hook holds its load by: a ring in the hook's bite and the slings from it down to the points of
    the load that they hold. It hangs from the hook from the first frame to the last, and holds each load that the
    crane carries, as the loads are alike."""

    def __init__(self, bone, ring, holds, carries='', stack=None, over=False):
        self.bone, self.ring, self.holds, self.over = bone, ring, holds, over
        self.carries = carries  # what it carries itself, drawn behind its slings: a pallet
        self.stack = stack  # and what is stacked on that, with the point that it shrinks to, as it is used up

    @property
    def slackens(self):
        """Slings that hold the load alone go slack while nothing hangs on them; a pallet keeps them taut."""
        return not self.carries

    @property
    def bones(self):
        return ([self.bone] + ([f'{self.bone}_stack'] if self.stack else []) +
                ([f'{self.bone}_taut', f'{self.bone}_slack'] if self.slackens else []))

    def slack_slings(self):
        """The slings as they hang from the ring with nothing on them, each a little to its own side."""
        x, y = self.ring
        paths, ends = [], []
        for hx, hy in self.holds:
            length = math.hypot(hx - x, hy - y)
            side = 1 if hx >= x else -1
            # it dangles nearly straight down with a soft wave in it, its end well above where it held the load
            ex, ey = x + side * length * 0.12, y + length * 0.55
            paths.append(f'M{fmt(x)} {fmt(y)}C{fmt(x + side * length * 0.02)} {fmt(y + length * 0.2)} '
                         f'{fmt(x + side * length * 0.2)} {fmt(y + length * 0.34)} {fmt(ex)} {fmt(ey)}')
            ends.append((ex, ey))
        return ''.join(paths), ends

    def markup(self):
        x, y = self.ring
        slings = ''.join(f'M{fmt(x)} {fmt(y)}L{fmt(hx)} {fmt(hy)}' for hx, hy in self.holds)
        ring = f'<circle class="steel" stroke-width="3" fill="none" cx="{fmt(x)}" cy="{fmt(y)}" r="8"/>'

        def drawn(path, ends):
            return (f'<path class="ink-slate" stroke-width="4" fill="none" d="{path}"/>' +
                    ''.join(f'<circle class="steel" stroke-width="2" cx="{fmt(hx)}" cy="{fmt(hy)}" r="4"/>'
                            for hx, hy in ends))
        stack = ''
        if self.stack:
            (sx, sy), drawing = self.stack
            stack = f'<g id="{self.bone}_stack" data-pivot="{fmt(sx)} {fmt(sy)}">{drawing}</g>'
        if not self.slackens:
            return f'<g id="{self.bone}" data-pivot="{fmt(x)} {fmt(y)}">{self.carries}{stack}{drawn(slings, self.holds)}{ring}</g>'
        pivot = f'data-pivot="{fmt(x)} {fmt(y)}"'
        return (f'<g id="{self.bone}" {pivot}>{stack}<g id="{self.bone}_taut" {pivot}>{drawn(slings, self.holds)}</g>'
                f'<g id="{self.bone}_slack" {pivot}>{drawn(*self.slack_slings())}</g>{ring}</g>')

    def keys(self, changes, frames):
        """Keys, over an animation of that many frames, that show the slings taut while they hold a load and slack while they do not; `changes` is the
        first state, then each frame from which it holds a load (True) or lets it go (False). A sling let go swings
        a little as it falls slack."""
        if not self.slackens:
            return {}
        (first, *rest) = changes
        taut = [[0, 1 if first else 0]]
        swings = []
        now = first
        for frame, loaded in rest:
            if loaded == now:
                continue
            taut += [[frame - 1, 1 if now else 0], [frame, 1 if loaded else 0, 'step']]
            if not loaded:
                swings.append({'by': 7, 'from': frame, 'to': min(frame + 50, frames), 'times': 2, 'settle': True})
            now = loaded
        k = {f'{self.bone}_taut.alpha': taut if len(taut) > 1 else taut[0][1],
             f'{self.bone}_slack.alpha': [[f, 1 - a] + e for f, a, *e in taut] if len(taut) > 1 else 1 - taut[0][1]}
        if swings:
            k[f'{self.bone}_slack.rock'] = swings if len(swings) > 1 else swings[0]
        return k


class Machine:
    """A vehicle of the stage, where it works, and what it does in each action."""

    def __init__(self, name, x, y, bone='vehicle', mirror=False, arrive=True, leave=True, job2=None, job3=None,
                 hook_to=None, carried=None, leave_at=None, enter_from=-1450, travel2=0, travel3=None, layer=None,
                 cargo=(), recolour=None, size=1):
        self.cargo, self.recolour = list(cargo), recolour
        self.v = VEHICLES[name] if size == 1 else VEHICLES[name].sized(size)
        self.name, self.x, self.y, self.bone, self.mirror = name, x, y, bone, mirror
        self.arrive, self.leave, self.job2, self.job3 = arrive, leave, job2, job3
        self.hook_to, self.carried, self.leave_at, self.enter_from = hook_to, carried, leave_at, enter_from
        self.travel2, self.travel3 = travel2, travel3
        self.layer = layer

    def load_point(self):
        return self.v.point(self.v.load, self.x, self.y, self.mirror)

    def markup(self):
        use = self.v.use(self.bone, self.x, self.y, self.mirror)
        if self.recolour:
            use = use.replace('<use ', f'<use data-recolour="{self.recolour}" ', 1)
        return ''.join(c.markup() for c in self.cargo) + use


def keys_x(bone, keys):
    return {f'{bone}.x': keys}


class Stage:
    # What the game plays, where the drawing alone does not say it: the vehicle of the stage where it is not the first
    # that works in it, another in the games of some rooms by the room's name, and the clip's skeletons as they are
    # layered where that is not once each.
    plays = None
    plays_in = None
    clips = None

    def __init__(self, skeletons, comment, static=(), parts2=(), parts3=(), machines=(), frames=None, front_static=(),
                 extra=None, layers=None):
        """`skeletons`: the asset path of each skeleton; with several, `layers` says which root goes into which."""
        self.skeletons = [p if p.startswith('trains_game/') else 'trains_game/' + p for p in skeletons]
        self.comment = comment
        self.static, self.front_static = list(static), list(front_static)
        self.parts2, self.parts3, self.machines = list(parts2), list(parts3), list(machines)
        self.frames = frames or {}
        self.extra = extra or {}
        self.layers = layers

    def f(self, name):
        return self.frames.get(name, {'action_1': A1, 'idle': IDLE, 'action_2': A2, 'action_3': A3}[name])

    # --- Drawing ---

    def svg(self):
        groups = {}
        def put(layer, text):
            groups.setdefault(layer, []).append(text)
        site = self.layers['site'] if self.layers else None
        for s in self.static:
            if isinstance(s, tuple):
                put(s[0], s[1])
                continue
            put(site, s if s.startswith('<') else f'<use href="{s}"/>')
        for p in self.parts2 + self.parts3:
            if not p.front and not getattr(p, 'over', False):
                put(p.layer or site, p.markup())
        for r in self.riggings():
            if not r.over:
                put(site, r.markup())
        for s in self.front_static:
            put(site, s if s.startswith('<') else f'<use href="{s}"/>')
        for p in self.parts2 + self.parts3:
            if p.front:
                put(site, p.markup())
        for m in self.machines:
            put(m.layer if self.layers else None, m.markup())
        for s in getattr(self, 'over', ()):
            put(site, s if s.startswith('<') else f'<use href="{s}"/>')
        for p in self.parts2 + self.parts3:
            if getattr(p, 'over', False):
                put(site, p.markup())
        for r in self.riggings():
            if r.over:
                put(site, r.markup())
        body = []
        for layer, items in groups.items():
            if layer is None:
                body.extend(items)
            else:
                body.append(f'<g id="{layer}">' + ''.join(items) + '</g>')
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-720 -400 1440 800" width="1440" height="800">\n'
                f'  <!-- {self.comment} -->\n  ' + '\n  '.join(body) + '\n</svg>\n')

    # --- Motion ---

    def machine_keys(self, m, action):
        v, b = m.v, m.bone
        k = {}
        f1, f2, f3 = self.f('action_1'), self.f('action_2'), self.f('action_3')
        wheels = f'{b}*wheel*'
        k[f'{b}_side_rod.crank'] = {'with': f'{b}_wheel_*'}
        if action == 'action_1':
            if m.arrive:
                stop = f1 - 12
                k[f'{b}.x'] = [[0, m.enter_from], [stop, 0, 'out']]
                k[f'{wheels}.roll'] = {}
                k[f'{b}_body.y'] = [[0, 0], [stop, 0], [stop + 4, 3], [stop + 8, -1.5], [f1, 0]]
                if not m.hook_to:  # a crane with a load on its hook stops without rocking, its rope straight
                    k[f'{b}_body.angle'] = [[0, 0], [stop, 0], [stop + 4, -1], [stop + 9, 0.4], [f1, 0]]
                k[f'{b}_smoke_*.puff'] = {'x': -40, 'period': 15}
            else:
                k[f'{b}_body.bob'] = {'by': 0.8, 'period': 10}
            k[f'{b}_driver_head.angle'] = [[0, 0], [30, 6], [f1 - 10, -6], [f1, 0]]
            k[f'{b}_driver_eyes.blink'] = {'at': [24, f1 - 20]}
        elif action.startswith('idle'):
            if action == 'idle_2' and m.travel2:
                k[f'{b}.x'] = m.travel2[-1][1]
            k[f'{b}_body.bob'] = {'by': 0.8, 'period': 10}
            k[f'{b}_driver_head.sway'] = {'by': 3, 'period': 40}
            k[f'{b}_driver_eyes.blink'] = {'at': 24}
            k[f'{b}_smoke_*.puff'] = {'x': -30, 'period': 20}
        else:
            frames = f2 if action == 'action_2' else f3
            k[f'{b}_driver_head.angle'] = [[0, 0], [20, 8], [50, -6], [80, 4], [frames, 0]]
            k[f'{b}_driver_eyes.blink'] = {'at': [14, 60]}
            travel = m.travel2 if action == 'action_2' else (m.travel3 or 0)
            if action == 'action_3' and m.travel2 and not m.travel3:
                k[f'{b}.x'] = m.travel2[-1][1]
            if action == 'action_3' and m.leave:
                go = m.leave_at or (f3 - 56)
                k[f'{b}.drive_off'] = {'by': 2400, 'from': go, 'to': f3 - 6}
                k[f'{b}.alpha'] = [[f3 - 6, 1], [f3 - 5, 0, 'step']]
                k[f'{wheels}.roll'] = {}
                k[f'{b}_body.y'] = [[go, 0], [go + 4, 3], [go + 10, -1], [go + 16, 0]]
                k[f'{b}_smoke_*.puff'] = {'x': -60, 'from': go, 'period': 12}
            elif travel:
                k[f'{b}.x'] = travel
                k[f'{wheels}.roll'] = {}
        return k

    @staticmethod
    def span(item, start_default, end_default):
        """The frames in which a part comes or goes: its own, or the action's."""
        return (item.start if item.start is not None else start_default,
                item.end if item.end is not None else end_default)

    @staticmethod
    def aim(point, item, mach):
        """Where a part is tossed from or taken to: as given, else the machine's load, else high above the part."""
        return point or (mach.load_point() if mach else (item.pivot[0], item.pivot[1] - 300))

    def part_keys(self, p, start_default, end_default, mach):
        k = {}
        s, e = self.span(p, start_default, end_default)
        b = p.bone
        if p.how == 'toss':
            at = self.aim(p.frm, p, mach)
            k[f'{b}.toss'] = {'at': [round(at[0]), round(at[1])], 'by': p.by, 'grow': p.grow, 'from': s, 'to': e}
            if p.tilt:
                k[f'{b}.toss']['tilt'] = p.tilt
        elif p.how == 'pop':
            k[f'{b}.alpha'] = [[s, 0], [s + 1, 1, 'step']]
            k[f'{b}.scale'] = [[s, 0.01], [s + 14, 1, 'out_back']]
        elif p.how == 'rise':
            k[f'{b}.alpha'] = [[s, 0], [s + 1, 1, 'step']]
            k[f'{b}.scale_y'] = [[s, 0.01], [e, 1, 'out']]
        elif p.how == 'grow_x':
            k[f'{b}.alpha'] = [[s, 0], [s + 1, 1, 'step']]
            k[f'{b}.scale_x'] = [[s, 0.01], [e, 1, 'in_out']]
        elif p.how == 'fade':
            k[f'{b}.alpha'] = [[s, 0], [e, 1]]
        elif p.how == 'slide':
            k[f'{b}.alpha'] = [[s, 0], [s + 1, 1, 'step']]
            k[f'{b}.x'] = [[s, p.dx], [e, 0, 'out']]
        elif p.how == 'fall':
            k[f'{b}.alpha'] = [[s, 0], [s + 1, 1, 'step']]
            k[f'{b}.y'] = [[s, -p.by], [e, 0, 'out_bounce']]
        elif p.how == 'drop':
            pass  # the crane's keys move it
        if p.vanish:
            k[f'{b}.alpha'] = [[p.vanish - 1, 1], [p.vanish + 5, 0]]
        return k

    def gone_keys(self, g, start_default, end_default, mach):
        k = {}
        s, e = self.span(g, start_default, end_default)
        b = g.bone
        if g.how == 'take':
            to = self.aim(g.to, g, mach)
            k[f'{b}.take'] = {'at': [round(to[0]), round(to[1])], 'by': g.by, 'grow': g.grow, 'from': s, 'to': e}
        elif g.how == 'flatten':
            k[f'{b}.scale_y'] = [[s, 1], [e, 0.01, 'in']]
            k[f'{b}.alpha'] = [[e - 1, 1], [e, 0, 'step']]
        elif g.how == 'fade':
            k[f'{b}.alpha'] = [[s, 1], [e, 0]]
        elif g.how == 'fall':
            k[f'{b}.angle'] = [[s, 0], [e, -80, 'in']]
            k[f'{b}.y'] = [[s, 0], [e, 40, 'in']]
            k[f'{b}.alpha'] = [[e - 2, 1], [e, 0]]
        return k

    def crane_fit(self, m, at, lift, x0=None, reach=400):
        """How far along the track from `x0` (its place) the crane of `m` moves, as little as it takes for a rope long
        enough to carry a load at `at` and lower it: a rope of a good length, else a short one, with all of the crane
        inside the narrowest view where it can, and, where its hook says what to keep `clear` (stretches along the
        track where the stage's pieces stand), with its mast and cab off them."""
        from common import solve_crane
        v = m.v
        s = v.scale
        _, _, length = v.crane
        x0 = m.x if x0 is None else x0
        half = (v.rigged.half if v.rigged else v.half) * s

        clear = m.hook_to.get('clear', ())

        def fits(dx, rope_needed, seen):
            if seen and (v.rigged or m.hook_to.get('then')) and abs(x0 + dx) + half > 512:
                return False
            if any(a < d and c < b for a, b in v.tall_spans(x0 + dx, m.mirror) for c, d in clear):
                return False
            try:
                theta, drop = solve_crane(v, x0 + dx, m.y, at, m.mirror)
            except ValueError:
                return False
            # the tip that the rope hangs from, which the boom's angle leaves where it is
            tip = at[1] - (length + drop) * s
            if seen and tip < VIEW_TOP:
                return False
            steepest = m.hook_to.get('steepest', 165)  # where the hook must hang clear of the boom
            return length + drop - lift / s >= rope_needed and 15 <= boom_rise(v, theta, m.mirror) <= steepest
        shifts = [0] + [d * sign for d in range(10, reach, 10) for sign in (1, -1)]
        tries = ((90, True), (48, True), (16, True), (8, True), (48, False), (16, False))
        dx = next((dx for needed, seen in tries for dx in shifts if fits(dx, needed, seen)), None)
        if dx is None:
            raise ValueError(f'{m.name} cannot carry to {at}')
        if not fits(dx, 8, True):
            print(f'{self.comment[:40]}: {m.name} reaches out of the view')
        return dx

    def crane_keys(self, m, parts, action, start, end):
        """The crane of `m`, its boom raised, carries the parts on its hook and sets them in their places in action 2.
        A load rides `lift` above its place and is lowered onto it; or, with `ride`, that far below its place (on a
        longer rope, where the place is high), and is hoisted to `lift` above it first. In action 3 the crane folds its
        boom; or, where it has a second load (`then` of its hook), it first backs out of the view, comes back with
        that load on its hook and sets it in its place the same way. A rigging on the hook holds each load by its
        slings and stays on the hook."""
        from common import solve_crane
        v, b = m.v, m.bone
        s = v.scale
        _, _, length = v.crane
        lift = m.hook_to.get('lift', 110)
        ride = m.hook_to.get('ride', -lift)
        # the load hangs from the hook's bite, that far below the block's pivot
        bite = m.hook_to.get('bite', v.rigged.bite if v.rigged else 0) * s
        at = (m.hook_to['at'][0], m.hook_to['at'][1] - bite)
        then = m.hook_to.get('then')
        if not getattr(m, 'crane_checked', False):
            m.x += self.crane_fit(m, at, lift)
            if then:
                at2 = (then['at'][0], then['at'][1] - bite)
                m.then_dx = self.crane_fit(m, at2, lift, reach=800)
            m.crane_checked = True
        theta, drop = solve_crane(v, m.x, m.y, at, m.mirror)
        carry = drop + ride / s
        if length + drop - lift / s < 8:
            raise ValueError(f'{m.name}: the rope would be too short, {length + drop - lift / s}')

        def rope(off):
            share = round((length + off) / length, 4)
            return int(share) if share == int(share) else share

        def hook(off):  # the rope's length is the vehicle's; the hook moves in the scene's pixels
            return round(off * s, 2) or 0

        def setting(t0, drop, dy=0):
            """The hook's offsets, the load's y and the rigging's y, as keys, for a load set in its place from frame
            t0; and the frame at which the hook is back where the load rode. `dy` is the place's height from the
            first load's, for the rigging."""
            hi, rode = round(drop - lift / s, 2), round(drop + ride / s, 2)
            if ride <= -lift:
                down = t0 + 36
                hold = down + m.hook_to.get('rest', 10)
                back = hold + 26
                hooks = [[t0, rode], [down, drop, 'in_out'], [hold, drop], [back, rode, 'in_out']]
                load = [[t0, ride], [down, 0, 'in_out']]
            else:
                up, down = t0 + 30, t0 + 50
                hold = down + m.hook_to.get('rest', 8)
                back = hold + 24
                hooks = [[t0, rode], [up, hi, 'in_out'], [down, drop, 'in_out'], [hold, drop], [back, rode, 'in_out']]
                load = [[t0, ride], [up, -lift, 'in_out'], [down, 0, 'in_out']]
            rigs = [[f, round(y + dy, 2)] + e for f, y, *e in load] + [[hold, dy], [back, ride + dy, 'in_out']]
            angle = [[0, 0], [t0, 0], [t0 + 14, 2], [down - 6, -1.5], [down, 0, 'out']]
            return hooks, load, rigs, angle, hold, back

        theta, drop, carry = round(theta, 2), round(drop, 2), round(carry, 2)
        rig = m.hook_to.get('rigging')
        k = {}
        if action in ('carry', 'idle_1', 'action_1', 'idle_2'):
            k[f'{b}_boom.angle'] = theta
            k[f'{b}_tip.angle'] = -theta
            k[f'{b}_hook.y'] = hook(carry)
            k[f'{b}_rope.scale_y'] = rope(carry)
            if rig:
                k.update(rig.keys([action != 'idle_2'], 1))
                k[f'{rig.bone}.y'] = ride
                if rig.stack and action == 'idle_2':
                    k[f'{rig.bone}_stack.scale_y'] = 0.05  # the pallet comes back empty
                if action == 'action_1':
                    k[f'{rig.bone}.x'] = [[0, m.enter_from], [self.f('action_1') - 12, 0, 'out']]
                else:
                    k[f'{rig.bone}.rock'] = {'by': 1.5, 'period': 40}
            return k
        if action == 'action_2':
            hooks, load, rigs, angle, hold, back = setting(start, drop)
            k[f'{b}_boom.angle'] = theta
            k[f'{b}_tip.angle'] = -theta
            k[f'{b}_hook.y'] = [[0, hook(carry)]] + [[f, hook(o)] + e for f, o, *e in hooks]
            k[f'{b}_rope.scale_y'] = [[0, rope(carry)]] + [[f, rope(o)] + e for f, o, *e in hooks]
            k[f'{b}_hook.rock'] = {'by': 3, 'from': hold, 'to': back, 'settle': True}
            for p in parts:
                k[f'{p.bone}.y'] = [[0, ride]] + load
                k[f'{p.bone}.angle'] = angle
            if rig:
                k.update(rig.keys([True, (hold, False)], self.f('action_2')))
                k[f'{rig.bone}.y'] = [[0, ride]] + rigs
                if rig.stack:
                    k[f'{rig.bone}_stack.scale_y'] = [[0, 1], [hold - 24, 1], [hold - 2, 0.05]]
            return k
        # action 3: the boom comes down before the crane drives away, and the hook is wound up as far as it rides
        stowed = (v.rigged.stowed - 1) * length if v.rigged else 0
        pose = (theta, carry)
        if then:
            # it backs out of the view with its hook empty and comes back with the second load, where its boom
            # reaches that load's place
            out, back, arrive = 32, 38, 66
            at2 = (then['at'][0], then['at'][1] - bite)
            theta2, drop2 = solve_crane(v, m.x + m.then_dx, m.y, at2, m.mirror)
            theta2, drop2 = round(theta2, 2), round(drop2, 2)
            carry2 = round(drop2 + ride / s, 2)
            dy = then['at'][1] - m.hook_to['at'][1]
            hooks, load, rigs, angle, hold, start = setting(arrive + 4, drop2, dy)
            end = start + 26
            gone, dx = m.enter_from, round(m.then_dx, 2)
            k[f'{b}.x'] = [[0, 0], [6, 0], [out, gone, 'in'], [back + 6, gone], [arrive, dx, 'out']]
            boom = [[0, theta], [back, theta], [back + 1, theta2, 'step'], [start, theta2]]
            hook_keys = [[0, carry], [back, carry], [back + 1, carry2, 'step']] + hooks
            shift = then['at'][0] - m.hook_to['at'][0] - dx  # the second load's place from the first's, less the crane's
            for p in then['parts']:
                k[f'{p.bone}.alpha'] = [[0, 0], [back, 0], [back + 1, 1, 'step']]
                k[f'{p.bone}.x'] = [[0, gone - dx], [back + 6, gone - dx], [arrive, 0, 'out']]
                k[f'{p.bone}.y'] = [[0, ride]] + load
                k[f'{p.bone}.angle'] = angle
            k[f'{b}_hook.rock'] = {'by': 3, 'from': hold, 'to': start, 'settle': True}
            if rig:
                k.update(rig.keys([False, (back + 1, True), (hold, False)], self.f('action_3')))
                k[f'{rig.bone}.x'] = [[0, 0], [6, 0], [out, gone, 'in'], [back, gone], [back + 1, gone + shift, 'step'],
                                      [back + 6, gone + shift], [arrive, dx + shift, 'out']]
                k[f'{rig.bone}.y'] = [[0, ride], [back, ride], [back + 1, ride + dy, 'step']] + rigs
                if rig.stack:
                    k[f'{rig.bone}_stack.scale_y'] = [[0, 0.05], [back, 0.05], [back + 1, 1, 'step'], [hold - 24, 1],
                                                      [hold - 2, 0.05]]
            pose = (theta2, carry2)
        else:
            boom = [[0, theta], [start, theta]]
            hook_keys = [[0, carry], [start, carry]]
            if rig:
                k.update(rig.keys([False], 1))
            if rig and rig.stack:
                k[f'{rig.bone}_stack.scale_y'] = 0.05
        if rig:
            # the boom folds and the hook winds up in steps, so that the rigging keeps to the hook's bite
            x_at = k[f'{b}.x'][-1][1] if then else 0
            (theta0, off0), steps = pose, 6
            ring0 = hook_point(v, m.x + x_at, m.y, theta0, off0, bite, m.mirror)
            ox = k[f'{rig.bone}.x'][-1][1] if then else 0
            oy = k[f'{rig.bone}.y'][-1][1] if then else ride
            xs, ys = k.setdefault(f'{rig.bone}.x', [[0, ox]]), k.setdefault(f'{rig.bone}.y', [[0, oy]])
            xs.append([start, ox])
            ys.append([start, oy])
            for i in range(1, steps + 1):
                t = ease(i / steps)
                f = round(start + (end - start) * i / steps)
                th, off = round(theta0 * (1 - t), 2) or 0, round(off0 + (stowed - off0) * t, 2) or 0
                boom.append([f, th, 'linear'])
                hook_keys.append([f, off, 'linear'])
                ring = hook_point(v, m.x + x_at, m.y, th, off, bite, m.mirror)
                xs.append([f, round(ox + ring[0] - ring0[0], 2), 'linear'])
                ys.append([f, round(oy + ring[1] - ring0[1], 2), 'linear'])
            f3 = self.f('action_3')
            go = m.leave_at or (f3 - 56)
            k[f'{rig.bone}.drive_off'] = {'by': 2400, 'from': go, 'to': f3 - 6}
            k[f'{rig.bone}.alpha'] = [[f3 - 6, 1], [f3 - 5, 0, 'step']]
        else:
            boom.append([end, 0, 'in_out'])
            hook_keys.append([end, stowed, 'in_out'])
        k[f'{b}_boom.angle'] = boom
        k[f'{b}_tip.angle'] = [[f, -a] + e for f, a, *e in boom]
        k[f'{b}_hook.y'] = [[f, hook(o)] + e for f, o, *e in hook_keys]
        k[f'{b}_rope.scale_y'] = [[f, rope(o)] + e for f, o, *e in hook_keys]
        return k

    def rig(self):
        anims = {}
        parts2 = [p for p in self.parts2 if isinstance(p, Part)]
        parts3 = [p for p in self.parts3 if isinstance(p, Part)]
        gone2 = [g for g in self.parts2 if isinstance(g, Gone)]
        gone3 = [g for g in self.parts3 if isinstance(g, Gone)]
        mach = self.machines[0] if self.machines else None
        carried = [p for m in self.machines for p in (m.carried or [])]
        for name in ('action_1', 'idle_1', 'action_2', 'idle_2', 'action_3'):
            key = 'idle' if name.startswith('idle') else name
            a = {'frames': self.f(key)}
            later = {'action_1': parts2 + parts3, 'idle_1': parts2 + parts3, 'action_2': parts3, 'idle_2': parts3,
                     'action_3': []}[name]
            gone = {'action_1': [], 'idle_1': [], 'action_2': [], 'idle_2': gone2, 'action_3': gone2}[name]
            hide = [p.bone for p in later if not (name in ('action_1', 'idle_1') and p in carried)]
            hide += [g.bone for g in gone]
            for m in self.machines:
                a.update(self.machine_keys(m, name))
                if m.hook_to:
                    parts = m.carried or []
                    if name in ('action_1', 'idle_1'):
                        a.update(self.crane_keys(m, parts, name, 0, 0))
                        lift = m.hook_to.get('lift', 110)
                        for p in parts:
                            if name == 'action_1':
                                a[f'{p.bone}.x'] = [[0, m.enter_from], [self.f('action_1') - 12, 0, 'out']]
                            a[f'{p.bone}.y'] = m.hook_to.get('ride', -lift)
                            a[f'{p.bone}.rock'] = {'by': 1.5, 'period': 40}
                    elif name == 'action_2':
                        a.update(self.crane_keys(m, parts, name, 8, 80))
                    elif name == 'idle_2':
                        a.update(self.crane_keys(m, parts, name, 0, 0))
                    else:
                        a.update(self.crane_keys(m, parts, name, 8, 52))
            if name in ('action_2', 'action_3'):
                parts = self.parts2 if name == 'action_2' else self.parts3
                for p in parts:
                    if isinstance(p, Part):
                        a.update(self.part_keys(p, 10, 60, mach))
                    else:
                        a.update(self.gone_keys(p, 10, 60, mach))
                for m in self.machines:
                    job = m.job2 if name == 'action_2' else m.job3
                    if job:
                        a.update(job(m.bone))
            for m in self.machines:
                self.cargo_keys(m, name, a, hide)
            if hide:
                a['hide'] = ' '.join(dict.fromkeys(hide))
            extra = self.extra.get(name)
            if extra:
                a.update(extra)
            for m in self.machines:
                self.wear(m, a)
            anims[name] = a
        return anims

    @staticmethod
    def wear(m, a):
        """What the vehicle wears in the stations, held through the animation; a crane's rope hangs straight down
        however its boom turns."""
        r, b = m.v.rigged, m.bone
        if r and not m.hook_to:
            for key, value in r.at_work.items():
                if key.endswith('.angle'):
                    value = shifted(a.get(f'{b}_{key}', 0), 1, value)
                a[f'{b}_{key}'] = value
        tip, boom = f'{b}_tip.angle', f'{b}_boom.angle'
        if m.v.crane and tip not in a and (r or boom in a):
            a[tip] = shifted(a.get(boom, 0), -1, 0)
        if not r:
            return
        a[tip] = shifted(a[tip], 1, -r.tip_turn)
        for key, value in r.held.items():
            a[f'{b}_{key}'] = value
        for field, names in (('show', r.show), ('hide', r.hide)):
            names = ' '.join(f'{b}_{n}' for n in names.split())
            if names:
                a[field] = ' '.join(filter(None, [a.get(field), names]))

    def cargo_keys(self, m, name, a, hide):
        parts = {p.bone: (p, act) for act, ps in (('action_2', self.parts2), ('action_3', self.parts3)) for p in ps}
        order = ['action_1', 'idle_1', 'action_2', 'idle_2', 'action_3']
        f1, f3 = self.f('action_1'), self.f('action_3')
        for c in m.cargo:
            if c.becomes:
                p, act = parts[c.becomes]
                start = p.start if p.start is not None else 10
            elif c.taken:
                act, start = c.taken[0], c.taken[1]
            else:
                act, start = None, None
            if act and order.index(name) > order.index(act):
                hide.append(c.bone)
                continue
            keys = {}
            if name == 'action_1' and m.arrive:
                keys[f'{c.bone}.x'] = [[0, m.enter_from], [f1 - 12, 0, 'out']]
                keys[f'{c.bone}.y'] = [[0, 0], [f1 - 12, 0], [f1 - 8, 3], [f1 - 4, -1.5], [f1, 0]]
            if name in ('idle_2', 'action_3') and m.travel2:
                keys[f'{c.bone}.x'] = m.travel2[-1][1]
            if name == 'action_2' and m.travel2:
                keys[f'{c.bone}.x'] = m.travel2
            if act == name:
                if c.taken:
                    _, s0, e0, to = c.taken
                    keys[f'{c.bone}.take'] = {'at': [round(to[0]), round(to[1])], 'by': 80, 'grow': 0.5, 'from': s0, 'to': e0}
                else:
                    keys[f'{c.bone}.alpha'] = [[start, 1], [start + 1, 0, 'step']]
            elif name == 'action_3' and m.leave:
                go = m.leave_at or (f3 - 56)
                keys[f'{c.bone}.drive_off'] = {'by': 2400, 'from': go, 'to': f3 - 6}
                keys[f'{c.bone}.alpha'] = [[f3 - 6, 1], [f3 - 5, 0, 'step']]
            a.update(keys)

    def riggings(self):
        return [m.hook_to['rigging'] for m in self.machines if m.hook_to and m.hook_to.get('rigging')]

    def known_bones(self):
        from bones import vehicle_bones
        names = [p.bone for p in self.parts2 + self.parts3] + [b for r in self.riggings() for b in r.bones]
        for m in self.machines:
            names += vehicle_bones(m.v.href, m.bone) + [c.bone for c in m.cargo]
        return names + list(self.more_bones)

    more_bones = ()

    def renamed(self, names):
        """The bones that a job names, as the vehicles' own drawings name them."""
        def one(word):
            for m in self.machines:
                for old, new in m.v.rename.items():
                    before = f'{m.bone}_{old}'
                    if word == before or word.startswith(before + '_'):
                        return f'{m.bone}_{new}' + word[len(before):]
            return word
        return ' '.join(one(word) for word in names.split())

    def filtered(self, anims):
        from bones import keep
        known = self.known_bones()
        out = {}
        for an, members in anims.items():
            m = {}
            for key, value in members.items():
                if key == 'frames':
                    m[key] = value
                elif key in ('hide', 'show'):
                    kept = keep(self.renamed(value), known)
                    if kept:
                        m[key] = kept
                else:
                    bones, channel = key.rsplit('.', 1)
                    kept = keep(self.renamed(bones), known)
                    if kept:
                        m[f'{kept}.{channel}'] = value
            out[an] = m
        return out

    def write(self, folder, name):
        anims = self.filtered(self.rig())  # first: it may move a crane to where it can reach
        write(f'{folder}/{name}.svg', self.svg())
        if not self.layers:
            rigs = {'skeleton': self.skeletons[0] if len(self.skeletons) == 1 else self.skeletons, 'animations': anims}
        else:
            rigs = []
            from bones import vehicle_bones
            member = {}
            for p in self.parts2 + self.parts3:
                member[p.bone] = p.layer or self.layers['site']
            for b in list(self.more_bones) + [b for r in self.riggings() for b in r.bones]:
                member[b] = self.layers['site']
            member.update(self.layers.get('member_extra', {}))
            for m in self.machines:
                for b in vehicle_bones(m.v.href, m.bone) + [c.bone for c in m.cargo]:
                    member[b] = m.layer
            import fnmatch
            def layer_of(pattern):
                return {member[b] for b in member if fnmatch.fnmatchcase(b, pattern)}
            for root, skeleton in zip(self.layers['roots'], self.skeletons):
                mine = {}
                for an, members in anims.items():
                    m = {}
                    for key, value in members.items():
                        if key == 'frames':
                            m[key] = value
                            continue
                        if key in ('hide', 'show'):
                            names = [n for n in value.split() if root in layer_of(n)]
                            if names:
                                m[key] = ' '.join(names)
                            continue
                        bones, channel = key.rsplit('.', 1)
                        mine_bones = [bb for bb in bones.split() if root in layer_of(bb)]
                        if mine_bones:
                            m[' '.join(mine_bones) + '.' + channel] = value
                    mine[an] = m
                rigs.append({'skeleton': skeleton, 'root': root, 'animations': mine})
        write(f'{folder}/{name}.rig.json', rig_text(rigs))


def rig_text(rigs):
    """One animation a line."""
    def one(rig):
        lines = ['{']
        lines.append(f'  "skeleton": {json.dumps(rig["skeleton"])},')
        if 'root' in rig:
            lines.append(f'  "root": {json.dumps(rig["root"])},')
        lines.append('  "animations": {')
        items = list(rig['animations'].items())
        for i, (name, a) in enumerate(items):
            comma = ',' if i + 1 < len(items) else ''
            lines.append(f'    {json.dumps(name)}: {json.dumps(a, separators=(", ", ": "))}{comma}')
        lines.append('  }')
        lines.append('}')
        return '\n'.join(lines)
    if isinstance(rigs, list):
        return '[\n' + ',\n'.join(one(r) for r in rigs) + '\n]\n'
    return one(rigs) + '\n'


def ease(t):
    """Slow at both ends, as a key's in_out is."""
    return t * t * (3 - 2 * t)


def hook_point(v, x, y, theta, off, bite, mirror=False):
    """Where the hook's bite is in the scene, for the crane standing at (x, y) with its boom turned by theta (degrees,
    counter-clockwise) and its hook `off` below its rest (in the vehicle's units); `bite` is in the scene's pixels."""
    import math
    (px, py), (tx, ty), length = v.crane
    t = -math.radians(theta)
    vx, vy = tx - px, ty - py
    bx = px + vx * math.cos(t) - vy * math.sin(t)
    by = py + vx * math.sin(t) + vy * math.cos(t) + length + off
    return (x + (-bx if mirror else bx) * v.scale, y + by * v.scale + bite)


def boom_rise(v, theta, mirror=False):
    """How many degrees above the ground behind the vehicle its crane's boom points once turned by theta: 90 is
    straight up."""
    import math
    (px, py), (tx, ty), _ = v.crane
    rise = math.degrees(math.atan2(py - ty, tx - px)) + theta
    return 180 - rise if mirror else rise


def shifted(value, times, by):
    """A track's constant or keys, each value times a factor plus an offset."""
    if isinstance(value, list):
        return [[k[0], round(k[1] * times + by, 2)] + list(k[2:]) for k in value]
    return round(value * times + by, 2)


def drive_off_offset(frame, start, end, by=2400):
    """How far drive_off has taken a vehicle by that frame."""
    import math
    t = min(max((frame - start) / (end - start), 0), 1)
    back = 0.012 * math.sin(math.pi * min(t / 0.3, 1)) ** 2
    away = max(0.0, (t - 0.15) / 0.85) ** 2.2
    return by * (away - back)


def frame_reaching(distance, start, end, by=2400):
    for f in range(start, end + 1):
        if drive_off_offset(f, start, end, by) >= distance:
            return f
    return end
