"""Buildings 7 and 16: each finished station on a winter evening, dressed for the new year, one stage for each."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, R, P, C, U, ALL_TRACK
from stage import Stage, Part, Gone, Machine, Cargo
from generic import Building, layers
import scenery as sc
import jobs
import london, wizard, western, children, orient

KN = 'winter'


def bulbs(d_points, colours=('tomato', 'sun', 'leaf', 'sky', 'pink')):
    return ''.join(C(f'{colours[i % len(colours)]}-light', x, y, 7, ' stroke="#343C52" stroke-width="2"') for i, (x, y) in enumerate(d_points))


def garland(x0, x1, y, sag=30, n=9):
    pts = []
    for i in range(n):
        t = i / (n - 1)
        pts.append((x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)))
    d = f'M{x0} {y}Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}'
    return P('ink-pine-line', d, ' stroke-width="3" fill="none"') + bulbs(pts)


def kit():
    k = Kit(KN, 'What the stations are dressed with for the new year, each drawn where it goes on its station: fir trees, '
                'baubles, stars, strings of lights, presents, a snowman, a wreath and lanterns.', 160)
    k.pivots = pv = {}
    def tree(pid, x, y, s=1):
        k.add(pid, f'<g transform="translate({x} {y}) scale({s})"><use href="{SITE}#fir_tree"/>'
                   '<path fill="#FFFFFF" d="M-24-150q24-12 48 0l-12-18h-24zM-44-94q44-14 88 0l-16-20h-56zM-66-40q66-16 132 0l-20-22h-92z"/></g>')
        pv[pid] = (x, y)
        k.add(pid + '_baubles', f'<g transform="translate({x} {y}) scale({s})">' +
              bulbs([(-20, -120), (18, -104), (-34, -66), (10, -60), (40, -34), (-50, -24), (-6, -30)], ('tomato', 'sun', 'sky', 'plum')) + '</g>')
        pv[pid + '_baubles'] = (x, y - 80 * s)
        k.add(pid + '_star', f'<path class="sun form" transform="translate({x} {y - 208 * s}) scale({1.5 * s})" d="{wizard.STAR}"/>')
        pv[pid + '_star'] = (x, y - 208 * s)
    tree('tree_london', -120, 88)
    tree('tree_magic', -130, 104, 0.9)
    tree('tree_western', -250, 98, 0.9)
    tree('tree_children', -180, 104, 0.9)
    tree('tree_orient', -100, 104, 0.9)
    # strings of lights along each station's roofs and fronts
    k.add('lights_london', garland(46, 220, -104, 12) + garland(220, 394, -104, 12) + garland(20, 420, 68, 18, 13)); pv['lights_london'] = (220, -90)
    k.add('lights_magic', garland(20, 150, -12, 14) + garland(150, 280, -12, 14) + garland(40, 400, 84, 16, 12)); pv['lights_magic'] = (220, 0)
    k.add('lights_western', garland(50, 390, -30, 20, 12) + garland(-40, 480, -32, 26, 15)); pv['lights_western'] = (220, -20)
    k.add('lights_children', garland(-40, 480, -72, 34, 16)); pv['lights_children'] = (220, -60)
    k.add('lights_orient', garland(30, 430, -76, 18, 13) + garland(140, 320, -76, 40, 8)); pv['lights_orient'] = (230, -60)
    k.add('wreath', C('pine', 220, 20, 26, ' stroke-width="0"') + C('pine-line', 220, 20, 26, ' fill="none" stroke-width="12"') +
          C('pine-base', 220, 20, 26, ' fill="none" stroke-width="8"') + bulbs([(206, 0), (234, 4), (200, 32), (240, 36)]) +
          P('tomato form', 'M210 40l10-10l10 10l-10 16z')); pv['wreath'] = (220, 20)
    # the evening's big star shines over the roof, clear of the crescent on its gable and of the star beside it
    k.add('moon_star', f'<path class="sun form" transform="translate(64 -200) scale(1.6)" d="{wizard.STAR}"/>'); pv['moon_star'] = (64, -200)
    gifts = ''
    for i, (x, hue, w, h) in enumerate(((-90, 'tomato', 56, 44), (-30, 'sky', 44, 56), (30, 'plum', 50, 40), (90, 'leaf', 46, 50))):
        gifts += (R(f'{hue} form', x - w / 2, 104 - h, w, h, 4, ' data-shade="4"') + R('sun-base', x - 5, 104 - h, 10, h) +
                  P('sun', f'M{x} {104 - h}q-16-16-20 0zM{x} {104 - h}q16-16 20 0z', ' stroke-width="2"'))
    k.add('gifts', gifts); pv['gifts'] = (0, 104)
    k.add('snowman', C('white form', 480, 80, 30) + C('white form', 480, 36, 22) + C('tyre', 474, 30, 2.5) + C('tyre', 486, 30, 2.5) +
          P('orange', 'M480 38l16 4l-16 4z', ' stroke-width="1.5"') + R('tomato', 462, 10, 36, 8, 3, ' stroke-width="2.5"') +
          R('tyre form', 468, -10, 24, 22, 3)); pv['snowman'] = (480, 110)
    k.add('lanterns', ''.join(P('ink-slate', f'M{x} -10v20', ' stroke-width="3"') + R('tomato form', x - 12, 10, 24, 30, 10) +
                              R('sun', x - 6, 6, 12, 6, 2, ' stroke-width="2"') for x in (90, 170, 290, 370))); pv['lanterns'] = (230, 10)
    return k


def winter(defs, seed, theme_far):
    g, rect = sc.sky(f'winter_{seed}', '#1F3C82', '#7C9BE0', 60)
    defs.append(g)
    return (rect + sc.stars(seed, 50, bottom=-100) + sc.moon(-520 + seed * 40, -290) + theme_far +
            '<rect fill="#EAF2FB" x="-720" y="60" width="1440" height="340"/><rect fill="#FFFFFF" x="-720" y="60" width="1440" height="10"/>' +
            ''.join(f'<circle fill="#FFFFFF" cx="{(x * 97 + seed * 31) % 1440 - 720}" cy="{(x * 53 + seed * 17) % 700 - 380}" r="{2 + x % 3}"/>' for x in range(60)))


def snowy_fir(x, y, s):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"><ellipse class="shadow" cy="2" rx="70" ry="9"/>'
            f'<use href="{SITE}#fir_tree"/><path class="white" stroke-width="3" d="M-24-150q24-12 48 0l-12-18h-24z'
            'M-44-94q44-14 88 0l-16-20h-56zM-66-40q66-16 132 0l-20-22h-92z"/></g>')


def sled(x, y):
    """A wooden sled with a present on it, its rope trailing in the snow."""
    return (f'<g transform="translate({fmt(x)} {fmt(y)})"><ellipse class="shadow" cy="2" rx="62" ry="7"/>'
            + P('ink-slate', 'M-52-2h96q14 0 16-16', ' stroke-width="6" fill="none"')
            + P('ink-slate', 'M-34-2v-14M30-2v-14', ' stroke-width="5"')
            + R('tomato form', -56, -30, 110, 16, 6, ' data-shade="4"')
            + R('plum form', -30, -64, 40, 34, 4, ' data-shade="4"') + R('sun-base', -14, -64, 8, 34)
            + P('sun', 'M-10-64q-14-14-18 0zM-10-64q14-14 18 0z', ' stroke-width="2"')
            + P('ink-wood-line', 'M-56-22q-40 4-70 16', ' stroke-width="3" fill="none"') + '</g>')


def snowman(x, y, s=1):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"><ellipse class="shadow" cy="2" rx="44" ry="8"/>'
            + C('white form', 0, -30, 32) + C('white form', 0, -82, 24) + C('tyre-base', -8, -88, 3) + C('tyre-base', 8, -88, 3)
            + P('orange', 'M0-80l20 5l-20 6z', ' stroke-width="2"') + R('tomato form', -22, -62, 44, 10, 4)
            + R('tomato form', 8, -60, 10, 26, 4) + R('tyre form', -18, -126, 36, 26, 4) + R('tyre form', -26, -104, 52, 8, 3)
            + C('tyre-base', 0, -36, 3.5) + C('tyre-base', 0, -20, 3.5)
            + P('ink-wood', 'M-26-56l-26-18M26-56l26-20', ' stroke-width="4"') + '</g>')


def lantern_post(x, y):
    """A street lantern with a cap of snow, its light warm on the snow under it."""
    return (f'<g transform="translate({fmt(x)} {fmt(y)})"><ellipse fill="#FFE9A8" opacity=".5" cy="2" rx="46" ry="9"/>'
            + P('ink-slate', 'M0 0v-96', ' stroke-width="8"') + R('slate form', -12, -6, 24, 8, 3)
            + f'<circle fill="#FFE9A8" opacity=".35" cy="-112" r="30"/>'
            + R('sun form', -13, -128, 26, 30, 6, ' data-shade="4"') + R('slate form', -17, -136, 34, 10, 4)
            + P('white', 'M-19-134q19-14 38 0z', ' stroke-width="2"') + '</g>')


def snowy_bench(x, y):
    """A park bench under a cushion of snow."""
    return (f'<g transform="translate({fmt(x)} {fmt(y)})"><ellipse class="shadow" cy="2" rx="56" ry="7"/>'
            + P('ink-slate', 'M-40 0v-30M40 0v-30M-40-30v-30M40-30v-30', ' stroke-width="6"')
            + R('wood form', -52, -36, 104, 12, 4, ' data-shade="3"') + R('wood form', -50, -66, 100, 12, 4, ' data-shade="3"')
            + P('white', 'M-54-36q54-14 108 0zM-52-66q52-12 104 0z', ' stroke-width="2.5"') + '</g>')


def snowballs(x, y):
    """A little heap of snowballs, ready for a game."""
    return (f'<g transform="translate({fmt(x)} {fmt(y)})"><ellipse class="shadow" cy="2" rx="40" ry="6"/>'
            + C('white form', -18, -12, 13) + C('white form', 10, -12, 13) + C('white form', -4, -32, 13) + '</g>')


def prints(points):
    return ''.join(f'<ellipse class="white-shade" cx="{fmt(x)}" cy="{fmt(y)}" rx="6" ry="3"/>' for x, y in points)


def near_snow(seed, rail):
    """The near side of the track: a bank of snow with a fence strung with lights, little snowy firs, a sled and a
    snowman, whole in the lowest view, and further down, on taller screens, a frozen pond with footprints across the
    snow to it, with a bench, a lantern and snowballs round it. Each theme has them the other way round from the theme
    before it."""
    turn = -1 if seed % 2 else 1
    top = rail + 50  # the bank's top, clear of the track's bed
    near = min(top + 52, 270)  # where the things on the bank stand
    path = -40 * turn  # the path down to the pond, through a gap in the fence
    bank = f'M-720 {top}' + ''.join(f'q60 {-10 - 6 * (i % 3)} 120 0' for i in range(12))
    out = (P('white-base', bank + 'V400H-720z') + P('ink-white', bank, ' stroke-width="3" fill="none"') +
           P('white-shade', f'M-720 {near + 24}q200-24 420-6t520 2t500-10V400H-720z'))
    fence = ''
    for a, b in ((-720, path - 110), (path + 110, 720)):
        fence += ''.join(R('wood form', a, y, b - a, 8, 3, ' data-shade="2"') for y in (top + 2, top + 18))
    for x in range(-700, 720, 64):
        if abs(x - path) > 110:
            fence += R('wood form', x - 7, top - 8, 14, 42, 4, ' data-shade="3"') + P('white', f'M{x - 9} {top - 6}q9-12 18 0z', ' stroke-width="2"')
    out += fence + garland(-700, path - 120, top - 4, 14, 14) + garland(path + 120, 700, top - 4, 14, 14)
    out += prints([(path + (-14 if i % 2 else 14), top + 40 + 14 * i) for i in range(8)])
    out += snowy_fir(-470 * turn, near + 2, 0.42) + snowy_fir(-410 * turn, near - 2, 0.3) + snowy_fir(480 * turn, near + 2, 0.4)
    out += sled(-260 * turn, near) + snowman(300 * turn, near + 2, 0.72)
    # the pond, and firs and drifts round it, below the widest screens' lower edge
    out += (f'<ellipse class="sky-light" stroke="#4FB3EC" stroke-width="3" cx="{path}" cy="346" rx="230" ry="28"/>'
            + P('shine', f'M{path - 150} 340q60-12 120-10q-50 6-100 16z')
            + P('shine', f'M{path + 60} 352q50-6 90-4q-40 6-80 10z')
            + snowy_fir(-360 * turn, 380, 0.42) + snowy_fir(-300 * turn, 378, 0.3) + snowy_fir(420 * turn, 380, 0.42)
            + prints([(200 * turn + 30 * i, 320 + 6 * (i % 2)) for i in range(6)])
            # and round it, clear of the pond and of the firs, a bench, a lantern and a heap of snowballs
            + snowy_bench(path + 330 * turn, 368) + lantern_post(476 * turn, 374) + snowballs(-460 * turn, 374))
    return out


THEMES = [
    ('london', 'g20_logger', 'tree_london', ['lights_london', 'wreath'], -380),
    ('magic', 'g9_truck_mounted_crane', 'tree_magic', ['lights_magic', 'moon_star'], -380),
    ('western', 'g14_rail_aerial_platform', 'tree_western', ['lights_western', 'wreath'], -480),
    ('children', 'g43_motor_car', 'tree_children', ['lights_children', 'gifts', 'snowman'], -420),
    ('orient_express', 'g41_assembly_railcar', 'tree_orient', ['lights_orient', 'lanterns'], -380),
]


def station_of(theme):
    """The theme's finished station and its track, as its own kit draws them, and its rail's height."""
    if theme == 'london':
        k = london.kit()
        ids = ALL_TRACK + ['buffer_stop', 'semaphore_post', 'semaphore_arm', 'slab_left', 'slab_right', 'walls_1_left',
                           'walls_1_right', 'steps', 'railings', 'walls_2_left', 'walls_2_right', 'glass_1', 'glass_2', 'door',
                           'roof', 'spire', 'clock', 'flags', 'flower_boxes', 'lamps', 'benches']
        return k, ids, london.RAIL, sc.london_skyline(30, '#3F5FA6', '#5B7BC4')
    if theme == 'magic':
        k = wizard.kit()
        return k, ALL_TRACK + ['walls', 'glass', 'door', 'turret', 'roof', 'cone', 'stars', 'moon', 'lanterns', 'mushrooms'], wizard.RAIL, sc.castle(380, 50, '#4A5FA8', '#6F84C8')
    if theme == 'western':
        b, k, order = western.build()
        return k, ALL_TRACK + [p for p in order if not p.startswith('tower')], western.RAIL, sc.mesas(40, '#5A6FB0', '#4C60A0')
    if theme == 'children':
        k = children.kit()
        return k, ALL_TRACK + ['signal_base', 'signal', 'waffle', 'cane_1', 'cane_2', 'cane_3', 'cane_4', 'icing_roof', 'sweets', 'benches'], children.RAIL, sc.hills(20, '#5D74B8', 40, 7, 300)
    k = orient.kit()
    return k, ['mountain', 'tunnel'] + ALL_TRACK + ['basement', 'towers', 'facade', 'paint', 'windows', 'dome', 'flowers'], orient.RAIL, sc.domes(70, '#5A70B4', '#7A90D0', '#C9B060')


def build():
    w = kit()
    defs = []
    body = []
    stages = []
    for n, (theme, vname, tree, extras, vx) in enumerate(THEMES):
        k, ids, rail, theme_far = station_of(theme)
        use = ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
        paths = ' '.join(f'trains_game/h{b}/building/decor/bg_{theme}.png' for b in (7, 16))
        body.append(f'<g data-export="{paths}" data-box="-720 -400 1440 800">{winter(defs, n + 3, theme_far)}{use}'
                    f'{near_snow(n, rail)}</g>')
        hr = w.href
        pv = w.pivots
        v = VEHICLES[vname]
        load = v.point(v.load, vx, rail)
        parts2 = [Part(tree, hr(tree), pv[tree], 'rise', start=20, end=60),
                  Part(tree + '_baubles', hr(tree + '_baubles'), pv[tree + '_baubles'], 'pop', start=62)]
        parts3 = [Part(tree + '_star', hr(tree + '_star'), pv[tree + '_star'], 'toss', start=6, end=34, frm=load, grow=0.5)] + \
                 [Part(e, hr(e), pv[e], 'pop', start=30 + 14 * i) for i, e in enumerate(extras)]
        st = Stage([f'h{b}/building/p{n + 1}_stage_1.json' for b in (7, 16)][:1],
                   f'The {theme.replace("_", " ")} station on a winter evening: a fir tree stands up beside it and gets its baubles, '
                   'a star goes on top, and the station is dressed with lights.',
                   parts2=parts2, parts3=parts3,
                   machines=[Machine(vname, vx, rail, job2=jobs.lift(6, 80, -100, 30) if 'aerial' in vname or 'assembly' in vname else None)])
        st.skeletons = [f'trains_game/h{b}/building/p{n + 1}_stage_1.json' for b in (7, 16)]
        stages.append((f'p{n + 1}_stage_1', st))
    write_scenes('winter/backgrounds.svg', f'{london.HUES} {wizard.HUES} {western.HUES} {children.HUES} {orient.HUES}', defs, body,
                 'Each finished station on a snowy evening, for the new year\'s stages: the same picture for both of the',
                 'years\' buildings.')
    return w, stages
