"""The stations themselves: each building's pieces, drawn in place in the room's frame (0, 0 is the room's middle)."""
from common import fmt, SITE


def R(cls, x, y, w, h, rx=0, extra=''):
    r = f' rx="{fmt(rx)}"' if rx else ''
    return f'<rect class="{cls}" x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}{extra}/>'


def P(cls, d, extra=''):
    return f'<path class="{cls}" d="{d}"{extra}/>'


def C(cls, x, y, r, extra=''):
    return f'<circle class="{cls}" cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}"{extra}/>'


def U(href, x=0, y=0, extra=''):
    xy = (f' x="{fmt(x)}"' if x else '') + (f' y="{fmt(y)}"' if y else '')
    return f'<use href="{href}"{xy}{extra}/>'


class Kit:
    """One building's pieces, each drawn where it belongs. Pieces are added in painting order."""

    def __init__(self, name, comment, rail_y=160, hues=''):
        self.name, self.comment, self.rail_y, self.hues = name, comment, rail_y, hues
        self.pieces = {}
        self.order = []
        self.extra_defs = []

    def add(self, pid, *body, note=None):
        assert pid not in self.pieces, pid
        self.pieces[pid] = (''.join(body), note)
        self.order.append(pid)

    def href(self, pid):
        return f'/trains_game/station/kit/{self.name}.svg#{pid}'

    def svg(self, sheet=None):
        defs = list(self.extra_defs)
        for pid in self.order:
            body, note = self.pieces[pid]
            if note:
                defs.append(f'<!-- {note} -->')
            defs.append(f'<g id="{pid}">{body}</g>')
        style = f'  <style>{self.hues}</style>\n' if self.hues else ''
        shown = ''.join(f'<use href="#{pid}"/>' for pid in (sheet or self.order))
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-720 -400 1440 800" width="1440" height="800" '
                f'stroke-width="3">\n  <!-- {self.comment} -->\n{style}  <defs>\n    ' + '\n    '.join(defs) +
                '\n  </defs>\n  ' + shown + '\n</svg>\n')


HALVES = ('<clipPath id="left_half"><rect x="-720" y="-400" width="720" height="800"/></clipPath>'
          '<clipPath id="right_half"><rect x="0" y="-400" width="720" height="800"/></clipPath>')


def track_pieces(kit, y, sleeper_hue=None, rail_recolour=None):
    """The track in the order it is built: earth, levelled earth, ballast in two halves, sleepers, rails in halves."""
    kit.extra_defs.append(HALVES)
    kit.add('rough_earth', U(SITE + '#rough_earth', 0, y))
    for i, x in enumerate([-560, -330, -110, 110, 330, 560]):
        kit.add(f'lump_{i + 1}', U(SITE + '#lump', x, y - 8))
    kit.add('graded_earth', U(SITE + '#graded_earth', 0, y))
    kit.add('graded_left', f'<g clip-path="url(#left_half)">{U(SITE + "#graded_earth", 0, y)}</g>')
    kit.add('graded_right', f'<g clip-path="url(#right_half)">{U(SITE + "#graded_earth", 0, y)}</g>')
    kit.add('ballast_left', f'<g clip-path="url(#left_half)">{U(SITE + "#ballast", 0, y)}</g>')
    kit.add('ballast_right', f'<g clip-path="url(#right_half)">{U(SITE + "#ballast", 0, y)}</g>')
    rec = f' data-recolour="wood:{sleeper_hue}"' if sleeper_hue else ''
    for i in range(24):
        kit.add(f'sleeper_{i + 1}', U(SITE + '#sleeper', -690 + 60 * i, y, rec))
    rec = f' data-recolour="{rail_recolour}"' if rail_recolour else ''
    kit.add('rails_left', f'<g clip-path="url(#left_half)"{rec}>{U(SITE + "#rails", 0, y)}</g>')
    kit.add('rails_right', f'<g clip-path="url(#right_half)"{rec}>{U(SITE + "#rails", 0, y)}</g>')


def sleepers(a, b):
    return [f'sleeper_{i}' for i in range(a, b + 1)]


ALL_TRACK = ['graded_earth', 'ballast_left', 'ballast_right'] + sleepers(1, 24) + ['rails_left', 'rails_right']


# ---------------------------------------------------------------------------------------------------------------------
# The station house, in one of several manners. Its front wall stands on the platform at `base`, from x0 to x1.

class House:
    def __init__(self, kit, base, wall, trim, roof, texture, x0=20, x1=420, storeys=2):
        self.k, self.base, self.wall, self.trim, self.roof, self.texture = kit, base, wall, trim, roof, texture
        self.x0, self.x1, self.storeys = x0, x1, storeys
        b = base
        self.slab = (x0 - 14, b - 20, x1 - x0 + 28, 20)
        self.g1 = (x0, b - 116, x1 - x0, 96)
        self.g2 = (x0 + 50, b - 192, x1 - x0 - 100, 76)
        self.door = ((x0 + x1) / 2, b - 20, 70, 84)
        mid = (x0 + x1) / 2
        span = x1 - x0
        self.win1 = [x0 + span * 0.14, x0 + span * 0.31, x1 - span * 0.31, x1 - span * 0.14]
        self.win2 = [mid - 96, mid, mid + 96]
        self.top = b - 192 if storeys == 2 else b - 116

    def tex(self, x, y, w, h):
        t = self.texture
        if t == 'brick':
            rows = []
            for i, yy in enumerate(range(int(y) + 14, int(y + h), 14)):
                rows.append(f'M{fmt(x)} {yy}h{fmt(w)}')
                off = 0 if i % 2 else 20
                for xx in range(int(x) + off, int(x + w), 40):
                    rows.append(f'M{xx} {yy}v14')
            return P(f'ink-{self.wall}-shade', ''.join(rows), ' stroke-width="2" fill="none"')
        if t == 'planks':
            rows = ''.join(f'M{fmt(x)} {yy}h{fmt(w)}' for yy in range(int(y) + 16, int(y + h), 16))
            return P(f'ink-{self.wall}-shade', rows, ' stroke-width="2.5" fill="none"')
        if t == 'stone':
            d = []
            for i, yy in enumerate(range(int(y) + 24, int(y + h), 24)):
                d.append(f'M{fmt(x)} {yy}h{fmt(w)}')
                for xx in range(int(x) + (0 if i % 2 else 30), int(x + w), 60):
                    d.append(f'M{xx} {yy}v24')
            return P(f'ink-{self.wall}-shade', ''.join(d), ' stroke-width="2.5" fill="none"')
        if t == 'icing':
            waves = ''.join(f'q10 14 20 0' for _ in range(int(w / 20)))
            return P('white-base', f'M{fmt(x)} {fmt(y)}h{fmt(w)}v10{waves.replace("q10 14 20 0", "q-10 14 -20 0")}z'.replace('h' + fmt(w) + 'v10', 'h' + fmt(w) + 'v10'))
        if t == 'stucco':
            return P(f'ink-{self.wall}-shade', f'M{fmt(x)} {fmt(y + 22)}h{fmt(w)}M{fmt(x)} {fmt(y + h - 18)}h{fmt(w)}', ' stroke-width="3" fill="none"')
        return ''

    # The pieces.
    def pit(self):
        x0, x1, b = self.x0, self.x1, self.base
        return (P('soil-shade', f'M{x0 - 20} {b - 4}q10 26 60 28h{x1 - x0 - 80}q50-2 60-28z')
                + P('soil-line', f'M{x0 + 10} {b}q16 16 50 18h{x1 - x0 - 120}q34-2 50-18z'))

    def heap(self, x):
        b = self.base
        return P('wood form', f'M{x - 80} {b}q20-70 80-70q60 0 80 70z', ' data-shade="6"') + \
            ''.join(C('wood-shade', x + dx, b + dy, 5) for dx, dy in ((-30, -20), (10, -44), (40, -16)))

    def slab_piece(self, hue='steel'):
        x, y, w, h = self.slab
        return R(f'{hue} form', x, y, w, h, 4, ' data-shade="5"') + P(f'ink-{hue}-shade', f'M{fmt(x + 30)} {fmt(y + 8)}h20M{fmt(x + w - 80)} {fmt(y + 12)}h30', ' stroke-width="3"')

    def openings(self, which):
        out = []
        if which == 1:
            dx, dy, dw, dh = self.door
            out.append(self.arch_hole(dx, dy, dw, dh))
            for x in self.win1:
                out.append(self.arch_hole(x, self.base - 36, 40, 52))
        else:
            for x in self.win2:
                out.append(self.arch_hole(x, self.base - 128, 36, 44))
        return ''.join(out)

    def arch_hole(self, cx, bottom, w, h, cls=None):
        cls = cls or f'{self.wall}-line'
        r = w / 2
        return P(cls, f'M{fmt(cx - r)} {fmt(bottom)}v{fmt(-(h - r))}a{fmt(r)} {fmt(r)} 0 0 1 {fmt(w)} 0v{fmt(h - r)}z')

    def walls(self, which):
        x, y, w, h = self.g1 if which == 1 else self.g2
        body = R(f'{self.wall} form', x, y, w, h, 4, ' data-shade="10"') + self.tex(x + 4, y + 2, w - 8, h - 4)
        body += self.openings(which)
        body += R(self.trim, x - 6, y - 8, w + 12, 12, 4)
        return body

    def glass(self, which):
        out = []
        xs, bottom, w, h = (self.win1, self.base - 36, 40, 52) if which == 1 else (self.win2, self.base - 128, 36, 44)
        for x in xs:
            out.append(self.arch_hole(x, bottom, w - 8, h - 6, 'sky-light'))
            out.append(P('ink-white', f'M{fmt(x)} {fmt(bottom)}v{fmt(-h + 10)}M{fmt(x - w / 2 + 4)} {fmt(bottom - h / 2 + 4)}h{fmt(w - 8)}', ' stroke-width="3"'))
            out.append(P('shine', f'M{fmt(x - w / 2 + 8)} {fmt(bottom - 8)}l10-{fmt(h - 24)}h6l-10 {fmt(h - 24)}z'))
        return ''.join(out)

    def door_leaf(self, hue):
        dx, dy, dw, dh = self.door
        leaf = self.arch_hole(dx, dy, dw - 10, dh - 6, f'{hue} form')
        return leaf + P(f'ink-{hue}-shade', f'M{fmt(dx)} {fmt(dy)}v{fmt(-dh + 14)}', ' stroke-width="3"') + \
            C('sun', dx - 10, dy - 40, 4, ' stroke-width="2"') + C('sun', dx + 10, dy - 40, 4, ' stroke-width="2"')

    def steps(self, hue='steel'):
        dx, dy = self.door[0], self.base
        return ''.join(R(f'{hue} form', dx - 50 - 8 * i, dy - 20 + 7 * i, 100 + 16 * i, 8, 2) for i in range(3))

    def gable_roof(self, hue, overhang=24, height=70, over=None):
        x, y, w, h = over or (self.g2 if self.storeys == 2 else self.g1)
        x0, x1 = x - overhang, x + w + overhang
        mid = (x0 + x1) / 2
        top = y - height
        body = P(f'{hue} form', f'M{fmt(x0)} {fmt(y)}L{fmt(mid)} {fmt(top)}L{fmt(x1)} {fmt(y)}z', ' data-shade="10"')
        rows = ''.join(f'M{fmt(x0 + (mid - x0) * t)} {fmt(y - height * t)}H{fmt(x1 - (x1 - mid) * t)}' for t in (0.25, 0.5, 0.75))
        body += P(f'ink-{hue}-shade', rows, ' stroke-width="3"')
        body += P(self.trim.split()[0] + ' tube', f'M{fmt(x0 - 4)} {fmt(y + 2)}L{fmt(mid)} {fmt(top - 6)}L{fmt(x1 + 4)} {fmt(y + 2)}', ' stroke-width="8" fill="none"')
        return body

    def round_window(self, x, y, r):
        return C('white', x, y, r + 6, ' stroke-width="3"') + C('sky-light', x, y, r) + P('ink-white', f'M{fmt(x - r)} {fmt(y)}h{fmt(2 * r)}M{fmt(x)} {fmt(y - r)}v{fmt(2 * r)}', ' stroke-width="3"')

    def clock(self, x, y, r=28, rim='sun'):
        return (C(f'{rim} form', x, y, r + 8, ' data-shade="4"') + C('white', x, y, r, ' stroke-width="3"') +
                P('ink-tyre', f'M{fmt(x)} {fmt(y)}l{fmt(-r * 0.45)} {fmt(-r * 0.25)}', ' stroke-width="5"') +
                P('ink-tyre', f'M{fmt(x)} {fmt(y)}l{fmt(r * 0.15)} {fmt(-r * 0.7)}', ' stroke-width="4"') +
                C('tomato', x, y, 4, ' stroke-width="2"'))

    def flag(self, x, y, hue='tomato'):
        return P('ink-slate', f'M{fmt(x)} {fmt(y)}v-70', ' stroke-width="5"') + \
            P(f'{hue} form', f'M{fmt(x + 2)} {fmt(y - 70)}q24-8 48 4q-4 14 0 26q-24-10-48-4z', ' data-shade="3"')

    def flower_box(self, x, y):
        return U(SITE + '#flower_box', x, y)
