"""Stages as the buildings share them: a vehicle comes, brings its parts in two actions, and goes."""
from common import write, fmt, SITE, PEOPLE, VEHICLES
from styles import ALL_TRACK
from stage import Stage, Part, Gone, Machine, Cargo, Rigging
import jobs

SITE_BONES = []


def layers(*roots):
    return {'site': roots[0], 'roots': list(roots), 'bones': {r: [] for r in roots}}


class Building:
    def __init__(self, folder, number, kit, rail, comment_name):
        self.folder, self.number, self.k, self.rail = folder, number, kit, rail
        self.base = rail - 56
        self.stages = []
        self.name = comment_name

    @classmethod
    def begin(cls, folder, number, kit, rail, comment_name):
        """Starts a building's clips: the building, its kit's pieces by id, their pivots, and the clips' folder."""
        b = cls(folder, number, kit, rail, comment_name)
        return b, b.hr, kit.pivots, f'h{number}/building/'

    def hr(self, pid):
        return self.k.href(pid)

    def pieces(self, *ids):
        return [self.hr(i) for i in ids]

    def add(self, file, stage):
        self.stages.append((file, stage))

    def write(self):
        for file, st in self.stages:
            st.write(self.folder, file)

    # --- recipes ---

    def stage(self, skeleton, comment, vehicle, x, static=(), parts2=(), parts3=(), y=None, extra=None, frames=None,
              cargo=(), job2=None, job3=None, mirror=False, leave_at=None, travel2=0, travel3=None, hook_to=None,
              carried=None, more=(), escorts=(), layers_=None, recolour=None, skeletons=None, size=1):
        y = self.rail if y is None else y
        m = Machine(vehicle, x, y, mirror=mirror, job2=job2, job3=job3, cargo=cargo, leave_at=leave_at, travel2=travel2,
                    travel3=travel3, hook_to=hook_to, layer='machine', recolour=recolour, size=size)
        if carried:
            m.carried = carried
        st = Stage(skeletons or [skeleton], comment, static=static, parts2=parts2, parts3=parts3,
                   machines=[m] + list(escorts), frames=frames, extra=extra, layers=layers_)
        st.more_bones = list(more)
        return st

    def rails_on_hook(self, rail, lift=80):
        """A rail crane's stage that lays the rails in two halves slung under its hook: the left half rides in on the
        hook and is laid in action 2; the crane backs away for the right half and lays it in action 3. A half hangs
        on its slings in front of the crane, which stands on the track where the half goes, so that it is seen going
        in; once it lies on the sleepers a twin of it behind the crane's wheels takes its place."""
        left = Part('rails_l', self.hr('rails_left'), (-360, rail), 'drop')
        right = Part('rails_r', self.hr('rails_right'), (360, rail), 'drop')
        left.over = right.over = True
        # the frames at which each half comes down onto the sleepers: as the crane's hook sets a load from frame 8 of
        # action 2, and from frame 70 of action 3 after it has fetched the second
        laid_l, laid_r, fetched = 8 + 36, 70 + 36, 38 + 1
        twins = [Part('rails_l_laid', self.hr('rails_left'), (-360, rail), 'fade', start=laid_l, end=laid_l + 1),
                 Part('rails_r_laid', self.hr('rails_right'), (360, rail), 'fade', start=laid_r, end=laid_r + 1)]
        ring = (-360, rail - 130)
        slings = Rigging('slings', ring, [(-500, rail - 16), (-220, rail - 16)], over=True)
        gone = {'rails_l.alpha': 0}
        extra = {'action_2': {'rails_l.alpha': [[laid_l, 1], [laid_l + 1, 0, 'step']]}, 'idle_2': gone,
                 'action_3': {**gone, 'rails_r.alpha': [[0, 0], [fetched - 1, 0], [fetched, 1, 'step'], [laid_r, 1],
                                                        [laid_r + 1, 0, 'step']]}}
        return dict(parts2=[left, twins[0]], parts3=[right, twins[1]], carried=[left], frames={'action_3': 230},
                    leave_at=180, extra=extra,
                    hook_to={'at': ring, 'lift': lift, 'rigging': slings, 'then': {'at': (360, ring[1]), 'parts': [right]}})

    def toss_parts(self, ids, frm, start=8, gap=14, span=34, grow=0.6, by=120, pivots=None, vanish=None):
        out = []
        for i, pid in enumerate(ids):
            piv = pivots[i] if pivots else self.pivot_of(pid)
            s = start + gap * i
            out.append(Part(pid, self.hr(pid), piv, 'toss', start=s, end=s + span, frm=frm, grow=grow, by=by,
                            vanish=vanish))
        return out

    def pop_parts(self, ids, start=8, gap=10, pivots=None):
        return [Part(pid, self.hr(pid), pivots[i] if pivots else self.pivot_of(pid), 'pop', start=start + gap * i)
                for i, pid in enumerate(ids)]

    def pivot_of(self, pid):
        return self.k.pivots.get(pid, (220, self.base - 60))


def travellers(kinds_xs, y, prefix='traveller'):
    out = []
    for i, (kind, x, mirror) in enumerate(kinds_xs):
        t = f'translate({x} {y}) scale(-1 1)' if mirror else f'translate({x} {y})'
        out.append(f'<use id="{prefix}_{i + 1}" href="{PEOPLE}#{kind}_traveller" transform="{t}"/>')
    bones = []
    for i in range(len(kinds_xs)):
        bones += [f'{prefix}_{i + 1}', f'{prefix}_{i + 1}_head', f'{prefix}_{i + 1}_eyes']
    return out, bones


def boarding(n, doors, start=8, gap=14, prefix='traveller'):
    return {f'{prefix}_{i + 1}.take': {'at': list(doors[i % len(doors)]), 'by': 80, 'grow': 0.6, 'from': start + gap * i,
                                       'to': start + 32 + gap * i} for i in range(n)}


def waiting(prefix='traveller'):
    return {f'{prefix}_*_head.sway': {'by': 4, 'period': 40, 'stagger': 0.3}}
