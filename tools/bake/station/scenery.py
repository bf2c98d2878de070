"""The far side of each station: sky, distance and ground, pale and without outlines, drawn out to 1440 by 800."""
import random
from common import fmt

STREET = '/city/kit/street.svg'


def placed(x, y, s, body, fill=None):
    """A drawing made about its own foot, set down at (x, y) and scaled by s, in a fill of its own if given."""
    colour = f' fill="{fill}"' if fill else ''
    return f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"{colour}>{body}</g>'


def sky(gid, top, bottom, horizon=60):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'), \
        f'<rect fill="url(#{gid})" x="-720" y="-400" width="1440" height="{400 + horizon}"/>'


def sun(x, y, r=44):
    return (f'<circle fill="#FFF3B0" opacity=".45" cx="{x}" cy="{y}" r="{r * 1.5}"/>'
            f'<circle fill="#FFEE9C" cx="{x}" cy="{y}" r="{r}"/>')


def moon(x, y, r=36):
    return (f'<circle fill="#FFFBE6" opacity=".25" cx="{x}" cy="{y}" r="{r * 1.6}"/>'
            f'<circle fill="#FFF6CF" cx="{x}" cy="{y}" r="{r}"/><circle fill="#F3E6B0" cx="{x + 10}" cy="{y - 6}" r="{r * 0.2}"/>'
            f'<circle fill="#F3E6B0" cx="{x - 12}" cy="{y + 10}" r="{r * 0.14}"/>')


def stars(seed, count, top=-390, bottom=-60, colour='#FFF6CF'):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y, r = rnd.uniform(-710, 710), rnd.uniform(top, bottom), rnd.uniform(2, 4.5)
        out.append(f'<circle fill="{colour}" cx="{fmt(round(x))}" cy="{fmt(round(y))}" r="{fmt(round(r, 1))}"/>')
    return ''.join(out)


def cloud(x, y, s=1):
    return f'<use href="{STREET}#cloud" transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"/>'


def hills(y, colour, amp=40, seed=1, period=240):
    rnd = random.Random(seed)
    d = f'M-720 {y}'
    x = -720
    while x < 720:
        w = rnd.uniform(period * 0.7, period * 1.3)
        h = rnd.uniform(amp * 0.5, amp)
        d += f'q{fmt(w / 2)} {fmt(-h * 2)} {fmt(w)} 0'
        x += w
    d += 'V400H-720z'
    return f'<path fill="{colour}" d="{d}"/>'


def ground(y, base, light=None):
    out = f'<rect fill="{base}" x="-720" y="{y}" width="1440" height="{400 - y}"/>'
    if light:
        out += f'<rect fill="{light}" x="-720" y="{y}" width="1440" height="8"/>'
    return out


def tufts(y0, y1, seed, count=26, colour='lawn'):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(-700, 700), rnd.uniform(y0, y1)
        out.append(f'<use href="{STREET}#tuft" x="{fmt(round(x))}" y="{fmt(round(y))}"/>')
    return ''.join(out)


def flowers(y0, y1, seed, count=14):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(-700, 700), rnd.uniform(y0, y1)
        out.append(f'<use href="{STREET}#flower" x="{fmt(round(x))}" y="{fmt(round(y))}"/>')
    return ''.join(out)


def tree(x, y, s=1, kind='tree'):
    return f'<use href="{STREET}#{kind}" transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"/>'


def bush(x, y, s=1):
    return f'<use href="{STREET}#bush" transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"/>'


# --- Skylines, each a pale silhouette along y 0 with windows of a lighter tone. ---

def london_skyline(y, fill='#A2CFF0', light='#C2E4F8'):
    parts = [
        # a dome on a drum
        f'<path fill="{fill}" d="M-560 {y}v-90h30v-20q0-60 70-70v-20h10v20q70 10 70 70v20h30v90z"/>',
        # terraces
        f'<path fill="{fill}" d="M-380 {y}v-70l40-30l40 30v-10h60v80z"/>',
        # the tall clock tower
        f'<path fill="{fill}" d="M-170 {y}v-200h-8l38-60l38 60h-8v200z"/>',
        f'<circle fill="{light}" cx="-140" cy="{y - 170}" r="16"/>',
        # a wheel of cabins
        f'<circle fill="none" stroke="{fill}" stroke-width="8" cx="420" cy="{y - 120}" r="100"/>',
        f'<path fill="none" stroke="{fill}" stroke-width="4" d="M420 {y - 220}v200M320 {y - 120}h200M349 {y - 191}l142 142M349 {y - 49}l142-142"/>',
        f'<path fill="{fill}" d="M380 {y}l40-110l40 110z"/>',
        # more roofs
        f'<path fill="{fill}" d="M40 {y}v-80h70v-30h40v110zM170 {y}v-56l50-36l50 36v56zM560 {y}v-70h60v-20h50v90zM-720 {y}v-60h120v60z"/>',
    ]
    wins = ''.join(f'<rect fill="{light}" x="{x}" y="{y - 60}" width="10" height="14" rx="2"/>' for x in (-360, -340, -320, 56, 76, 96, 580, 600, 620))
    return ''.join(parts) + wins


def city_skyline(y, fill='#A6CCEE', light='#C4E0F6'):
    d = (f'M-720 {y}v-120h90v-60h70v80h60v-150h90v110h50v-70h80v130h60v-180h100v160h60v-90h90v60h70v-140h90v100'
         f'h60v-60h80v120h70v-160h100v110h60v-70h80v100z')
    wins = ''.join(f'<rect fill="{light}" x="{x}" y="{y - h}" width="12" height="16" rx="2"/>'
                   for x, h in ((-600, 150), (-580, 150), (-450, 220), (-430, 190), (-220, 110), (-70, 250), (-50, 220),
                                (150, 110), (330, 140), (350, 110), (520, 230), (540, 200)))
    return f'<path fill="{fill}" d="{d}"/>' + wins


def castle(x, y, fill='#BBA0EA', light='#D8C6F7'):
    return (f'<path fill="{fill}" d="M{x - 150} {y}v-100h30v-40h20v40h40v-80l-14 0l34-70l34 70h-14v80h40v-40h20v40h30v100z"/>'
            f'<path fill="{fill}" d="M{x - 134} {y - 140}l14-40l14 40zM{x + 106} {y - 140}l14-40l14 40z"/>'
            f'<rect fill="{light}" x="{x - 10}" y="{y - 150}" width="20" height="28" rx="10"/>'
            f'<path fill="{light}" d="M{x - 24} {y}v-40a24 24 0 0 1 48 0v40z"/>')


def mesas(y, fill='#F2B983', dark='#E6A26A'):
    return (f'<path fill="{fill}" d="M-720 {y}v-90l40-10h120l30 100zM-300 {y}l30-150h60l20-20h120l30 170zM220 {y}l40-120h160l30 120z'
            f'M520 {y}l20-70h160l20 70z"/>'
            f'<path fill="{dark}" d="M-260 {y - 60}h200v14h-200zM250 {y - 50}h180v12h-180zM-700 {y - 40}h120v10h-120z"/>')


def cactus(x, y, s=1, fill='#8CCB72'):
    return placed(x, y, s,
                  '<rect x="-10" y="-90" width="20" height="90" rx="10"/><path d="M-8-46h-18q-6 0-6-6v-20h10v16h14zM8-56h18q6 0 6-6v-16h-10v12h-14z"/>', fill=fill)


def candy_hills(y):
    return (hills(y, '#E06FA5', 50, 7, 300) + hills(y + 40, '#52C093', 40, 9, 260))


def lollipop(x, y, s=1, colour='#FF93BA'):
    return placed(x, y, s,
                  '<rect fill="#FFFFFF" x="-5" y="-110" width="10" height="110" rx="5"/>'
                  f'<circle fill="{colour}" cy="-130" r="40"/><path fill="none" stroke="#FFFFFF" stroke-width="7" opacity=".8" d="M0-130m-26 0a26 26 0 1 1 26 26a14 14 0 0 1-14-14"/>')


def candy_tree(x, y, s=1, crown='#F9B3D1', light='#FDD7E8', trunk='#F3DDB5'):
    """A tree of candy floss on a biscuit stick, pale as the distance is."""
    return placed(x, y, s,
                  f'<rect fill="{trunk}" x="-7" y="-80" width="14" height="80" rx="7"/>'
                  f'<g fill="{crown}"><circle cy="-112" r="38"/><circle cx="-32" cy="-88" r="26"/><circle cx="32" cy="-90" r="26"/></g>'
                  f'<circle fill="{light}" cx="-12" cy="-126" r="15"/><circle fill="{light}" cx="-36" cy="-94" r="8"/>')


def gingerbread(x, y, s=1, wall='#E7BB8C', roof='#F6F1EA', trim='#F7A9C6'):
    """A little gingerbread cottage with an icing roof, far away."""
    return placed(x, y, s,
                  f'<rect fill="{wall}" x="-46" y="-60" width="92" height="60"/>'
                  f'<path fill="{roof}" d="M-58-56l58-46l58 46q-10 10-19 0q-10 10-19 0q-10 10-20 0q-10 10-19 0q-10 10-19 0q-10 10-19 0z"/>'
                  f'<rect fill="{trim}" x="-12" y="-34" width="24" height="34" rx="12"/>'
                  f'<circle fill="{trim}" cx="-28" cy="-36" r="7"/><circle fill="{trim}" cx="28" cy="-36" r="7"/>')


def domes(y, fill='#F3D09A', light='#F8E3BA', gold='#F4CC78'):
    return (f'<path fill="{fill}" d="M-640 {y}v-80h160v80zM-600 {y - 80}q0-70 40-70t40 70z"/>'
            f'<path fill="{fill}" d="M-360 {y}v-60h200v60zM-300 {y - 60}q0-90 40-90t40 90z"/>'
            f'<path fill="{fill}" d="M-120 {y}v-220h30v220zM-114 {y - 220}q10-30 12-40q2 10 12 40z"/>'
            f'<path fill="{fill}" d="M300 {y}v-90h180v90zM340 {y - 90}q0-80 50-80t50 80z"/>'
            f'<path fill="{fill}" d="M560 {y}v-200h30v200zM566 {y - 200}q10-30 12-40q2 10 12 40z"/>'
            f'<circle fill="{gold}" cx="-560" cy="{y - 154}" r="6"/><circle fill="{gold}" cx="-260" cy="{y - 154}" r="6"/>'
            f'<circle fill="{gold}" cx="390" cy="{y - 174}" r="6"/>'
            + ''.join(f'<path fill="{light}" d="M{x} {y - 20}v-24a10 10 0 0 1 20 0v24z"/>' for x in (-620, -580, -540, -340, -300, -260, -220, 320, 360, 400, 440)))


def palm(x, y, s=1, trunk='#D2A676', leaf='#94D07A'):
    return placed(x, y, s,
                  f'<path fill="{trunk}" d="M-6 0q-4-80 10-150h8q-10 70-4 150z"/>'
                  f'<g fill="{leaf}"><path d="M8-150q-50-30-90 0q50-10 90 0z"/><path d="M8-150q50-30 90 0q-50-10-90 0z"/>'
                  f'<path d="M8-150q-30-50-70-40q40 0 70 40z"/><path d="M8-150q30-50 70-40q-40 0-70 40z"/></g>')


def mountains(y, fill='#A7BFE6', snow='#EEF4FB'):
    return (f'<path fill="{fill}" d="M-720 {y}l160-230l110 140l150-250l180 260l120-150l170 230l160-200l200 200v{400 - y}h-1440z"/>'
            f'<path fill="{snow}" d="M-560 {y - 230}l-36 52l24-8l12 14l14-14l20 8zM-300 {y - 340}l-46 66l30-10l16 18l16-18l30 10z'
            f'M210 {y - 200}l-36 50l22-8l14 12l12-12l22 8z"/>')


def fields(y):
    return (f'<path fill="#BDE292" d="M-720 {y}q360-40 720-10t720 10v60h-1440z"/>'
            f'<path fill="#EFD98E" d="M-720 {y + 30}q300-30 640-6t800 6v40h-1440z"/>'
            f'<path fill="none" stroke="#DDC270" stroke-width="3" d="M-700 {y + 44}q300-26 600-4M-300 {y + 56}q300-20 640-4"/>')


def farm(x, y, fill='#F4A892', roof='#E27C68'):
    return (f'<path fill="{fill}" d="M{x - 60} {y}v-60h120v60z"/><path fill="{roof}" d="M{x - 70} {y - 58}l70-46l70 46z"/>'
            f'<rect fill="#FFF1D2" x="{x - 14}" y="{y - 36}" width="28" height="36" rx="4"/>'
            f'<path fill="#E9E4D6" d="M{x + 80} {y}v-80a20 20 0 0 1 40 0v80z"/>')


# --- The near edge: what grows right in front of the viewer, saturated and outlined as what can be touched is. ---

def near_bush(x, y, s=1, hue='leaf', berries='tomato'):
    return placed(x, y, s, f'<ellipse class="shadow" cy="2" rx="52" ry="8"/>'
            f'<g class="{hue} form" data-shade="8"><circle cx="-26" cy="-22" r="24"/><circle cx="4" cy="-38" r="30"/>'
            f'<circle cx="30" cy="-20" r="22"/><rect x="-48" y="-22" width="96" height="22" rx="11"/></g>'
            + ''.join(f'<circle class="{berries}" stroke-width="2" cx="{cx}" cy="{cy}" r="5"/>'
                      for cx, cy in ((-24, -28), (2, -48), (16, -22), (34, -30), (-8, -14))))


def near_flowers(x, y, s=1, petals=('tomato', 'sun', 'plum')):
    out = ''
    for i, (dx, h) in enumerate(((-22, 26), (0, 38), (22, 30))):
        out += (f'<path class="ink-leaf-shade" stroke-width="4" d="M{dx} 0v-{h}"/>'
                f'<path class="leaf form" data-shade="0" d="M{dx} -{h // 2}q14-12 20-2q-10 8-20 2z"/>'
                f'<circle class="{petals[i % len(petals)]} form" data-shade="3" cx="{dx}" cy="-{h}" r="10"/>'
                f'<circle class="sun-light" cx="{dx}" cy="-{h}" r="4"/>')
    return placed(x, y, s, out)


def near_rock(x, y, s=1, hue='steel'):
    return placed(x, y, s, f'<ellipse class="shadow" cy="2" rx="34" ry="6"/>'
            f'<path class="{hue} form" data-shade="6" d="M-30 0q-4-24 14-32q16-10 30 0q20 8 16 32z"/>')


def near_edge(top, seed, ground='leaf', things=None):
    """A deeper strip of ground along the lowest edge of the 16:9 view, its top at `top`, with a few bushes, flowers
    or rocks on it, whole in every view: what makes the near side as rich as the town's streets."""
    rnd = random.Random(seed)
    d = f'M-720 {top}'
    x = -720
    while x < 720:
        w = rnd.uniform(120, 200)
        d += f'q{fmt(w / 2)} {fmt(-rnd.uniform(6, 14))} {fmt(w)} 0'
        x += w
    out = (f'<path class="{ground}-shade" d="{d}V400H-720z"/>'
           f'<path class="ink-{ground}-line" stroke-width="3" fill="none" d="{d}"/>')
    things = things or (lambda x, y, i: near_bush(x, y, 0.8) if i % 2 == 0 else near_flowers(x, y, 0.9))
    for i, x in enumerate((-640, -440, -250, 260, 450, 640)):
        out += things(x + rnd.uniform(-20, 20), min(top + 40, 280), i)
    return out


def near_cactus(x, y, s=1):
    return placed(x, y, s, f'<ellipse class="shadow" cy="2" rx="34" ry="6"/>'
            '<g class="leaf form" data-shade="6"><rect x="-12" y="-74" width="24" height="74" rx="12"/>'
            '<path d="M-10-30h-16q-10 0-10-10v-22a7 7 0 0 1 14 0v16h12zM10-40h16q10 0 10-10v-18a7 7 0 0 1-14 0v12h-12z"/></g>'
            '<circle class="pink form" data-shade="3" cx="0" cy="-76" r="8"/><circle class="sun-light" cx="0" cy="-76" r="3"/>')


# --- The countryside's middle ground, pale as the distance is. ---

def windmill(x, y, s=1, fill='#EADCC4', sails='#F7F1E6', cap='#D98F6E'):
    """A windmill on a hill, its four sails crossed."""
    return placed(x, y, s,
                  f'<path fill="{fill}" d="M-34 0l12-120h44l12 120z"/><path fill="{cap}" d="M-30-118q30-40 60 0z"/>'
                  f'<rect fill="#C9B69A" x="-10" y="-30" width="20" height="30" rx="10"/>'
                  f'<g fill="{sails}"><path d="M0-128l-14-96h28z"/><path d="M0-128l96-14v28z"/>'
                  f'<path d="M0-128l14 96h-28z"/><path d="M0-128l-96 14v-28z"/></g>'
                  f'<circle fill="{cap}" cx="0" cy="-128" r="8"/>')


def bales(x, y, s=1, count=3, fill='#F1CF7A', face='#E4B95A'):
    """Round bales of straw lying in a field, each showing its rolled face."""
    out = ''
    for i in range(count):
        bx = i * 62 - (count - 1) * 31
        out += (f'<rect fill="{fill}" x="{bx - 28}" y="-40" width="56" height="40" rx="8"/>'
                f'<circle fill="{face}" cx="{bx + 14}" cy="-20" r="19"/>'
                f'<path fill="none" stroke="{fill}" stroke-width="3" d="M{bx + 14} -20m-10 0a10 10 0 1 1 10 10"/>')
    return placed(x, y, s, out)


def village(x, y, s=1, wall='#F2E6CF', roof='#E6957A', spire='#A9B9CF'):
    """A village far across the fields: a church with its spire among a few houses."""
    return placed(x, y, s,
                  f'<path fill="{spire}" d="M-24 0v-110l24-80l24 80v110z"/><rect fill="{wall}" x="-80" y="-60" width="80" height="60"/>'
                  f'<path fill="{spire}" d="M-86-58l46-36l46 36z"/><rect fill="#FFFFFF" opacity=".6" x="-8" y="-96" width="16" height="22" rx="8"/>'
                  f'<rect fill="{wall}" x="40" y="-46" width="64" height="46"/><path fill="{roof}" d="M34-44l38-30l38 30z"/>'
                  f'<rect fill="{wall}" x="-150" y="-40" width="56" height="40"/><path fill="{roof}" d="M-156-38l34-26l34 26z"/>'
                  f'<rect fill="#D9CDB5" x="56" y="-30" width="12" height="16" rx="2"/><rect fill="#D9CDB5" x="-134" y="-28" width="12" height="14" rx="2"/>')


def wire_poles(y, xs, height=150, fill='#9E8A74', wire='#7E6E5E'):
    """Telegraph poles along the line, their wires sagging from one to the next."""
    out = ''.join(f'<rect fill="{fill}" x="{x - 4}" y="{y - height}" width="8" height="{height}" rx="3"/>'
                  f'<rect fill="{fill}" x="{x - 26}" y="{y - height + 12}" width="52" height="7" rx="3"/>' for x in xs)
    for a, b in zip(xs, xs[1:]):
        for dx in (-20, 20):
            top = y - height + 12
            out += f'<path fill="none" stroke="{wire}" stroke-width="2" d="M{a + dx} {top}q{(b - a) / 2} 26 {b - a} 0"/>'
    return out
