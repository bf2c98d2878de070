"""Building 6's first twelve stages: the pit in the city square, the tunnel under it, and the platform hall built up
inside, piece by piece, until it is the hall of the last three stages."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, R, P, C, U, track_pieces, ALL_TRACK
from stage import Stage, Part, Gone, Machine, Cargo, Rigging
from generic import Building, layers
import scenery as sc
import jobs

# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive_subway'

M = '/trains_game/station/kit/metro.svg'
KN = 'metro_works'
TUNNEL_RAIL = 120   # the rails in the tunnel
HALL_RAIL = 196     # the rails in the hall's trench, below the platform's edge
HUES = ('.concrete { --light: #E4E9F0; --base: #C3CCD9; --shade: #9DA9BC; --line: #5C6982 } '
        '.earth { --light: #C99A6E; --base: #A8774F; --shade: #8A5E3B; --line: #4F3320 }')


def kit():
    k = Kit(KN, 'The metro being built, drawn in place. Above: the city square and its pit. Below: the earth, the tunnel '
                'and its track at y 120. Inside: the bare hall and what covers it, as the last stages show it finished.',
            TUNNEL_RAIL, HUES)
    track_pieces(k, TUNNEL_RAIL)
    k.pivots = pv = {}
    # --- the square ---
    k.add('square_pit', P('earth-line', 'M-160 130q0-20 20-20h360q20 0 20 20v10h-400z') +
          P('earth-shade', 'M-140 132h320l-20 70h-280z')); pv['square_pit'] = (-160, 130)
    k.add('pit_heap', P('earth form', 'M300 132q30-80 90-80t90 80z', ' data-shade="6"') +
          C('earth-shade', 360, 100, 6) + C('earth-shade', 410, 90, 5)); pv['pit_heap'] = (390, 132)
    k.add('site_fence', ''.join(R('sun form', x, 80, 56, 40, 3) + P('ink-tomato-base', f'M{x + 6} 112l14-26M{x + 26} 112l14-26', ' stroke-width="6"')
                                for x in range(-300, 340, 80)))
    # --- the tunnel ---
    k.add('tunnel_bore', P('earth-line', 'M-720 -40h1440v200h-1440z') + P('concrete-shade', 'M-720 -40h1440v12h-1440zM-720 148h1440v12h-1440z'))
    k.extra_defs.append('<clipPath id="bore_l"><rect x="-720" y="-400" width="720" height="800"/></clipPath>'
                        '<clipPath id="bore_r"><rect x="0" y="-400" width="720" height="800"/></clipPath>')
    k.add('bore_right', f'<g clip-path="url(#bore_r)"><use href="#tunnel_bore"/></g>'); pv['bore_right'] = (720, 60)
    k.add('bore_left', f'<g clip-path="url(#bore_l)"><use href="#tunnel_bore"/></g>'); pv['bore_left'] = (0, 60)
    k.add('rings', ''.join(P('ink-concrete-base', f'M{x} -40v200', ' stroke-width="10"') for x in range(-680, 720, 120)))
    for i, x in enumerate((-380, -160, 160, 380)):
        k.add(f'soil_{i + 1}', P('earth form', f'M{x - 50} {TUNNEL_RAIL}q10-46 50-46t50 46z', ' data-shade="5"')); pv[f'soil_{i + 1}'] = (x, TUNNEL_RAIL)
    # --- the hall: the bare shell, and what comes to it ---
    k.add('shell', R('concrete-shade', -720, -400, 1440, 112) + R('concrete-base', -720, -290, 1440, 354) +
          P('ink-concrete-shade', ''.join(f'M{x} -290v354' for x in range(-660, 720, 120)) + 'M-720 -150h1440', ' stroke-width="4"') +
          U(M + '#trench') + R('concrete-line', -720, 150, 1440, 250) + R('concrete-shade', -720, 146, 1440, 10))
    k.add('hall_rails', U(SITE + '#rails', 0, HALL_RAIL, ' transform="translate(0 0)"'))
    k.add('weld_shine', P('ink-white', f'M-720 {HALL_RAIL - 1}h1440', ' stroke-width="3"') +
          ''.join(C('sun-light', x, HALL_RAIL - 2, 5) for x in range(-660, 720, 120)))
    pv['weld_shine'] = (-720, HALL_RAIL)
    k.extra_defs.append('<clipPath id="hall_l"><rect x="-720" y="-400" width="720" height="800"/></clipPath>'
                        '<clipPath id="hall_r"><rect x="0" y="-400" width="720" height="800"/></clipPath>')
    k.add('tiles_left', f'<g clip-path="url(#hall_l)"><use href="{M}#wall"/><use href="{M}#niches"/></g>'); pv['tiles_left'] = (-360, -290)
    k.add('tiles_right', f'<g clip-path="url(#hall_r)"><use href="{M}#wall"/><use href="{M}#niches"/></g>'); pv['tiles_right'] = (360, -290)
    # the same walls in courses from the floor up, which the tilers lay one after another as the pallet empties
    for side, x0 in (('left', -720), ('right', 0)):
        for i, (top, bottom) in enumerate(wall_courses()):
            k.extra_defs.append(f'<clipPath id="hall_{side[0]}_{i + 1}"><rect x="{x0}" y="{top}" width="720" '
                                f'height="{bottom - top}"/></clipPath>')
            k.add(f'tiles_{side}_{i + 1}', f'<g clip-path="url(#hall_{side[0]}_{i + 1})"><use href="{M}#wall"/>'
                  f'<use href="{M}#niches"/></g>')
            pv[f'tiles_{side}_{i + 1}'] = (x0 + 360, bottom)
    k.add('sand', R('sand form', -720, 170, 1440, 230, 0, ' data-shade="0"') + R('sand-light', -720, 170, 1440, 10)); pv['sand'] = (0, 400)
    k.add('edge', R('white-base', -720, 146, 1440, 16) + P('ink-steel-shade', 'M-720 147h1440', ' stroke-width="3"') +
          R('sun-base', -720, 164, 1440, 14)); pv['edge'] = (0, 160)
    k.add('floor', f'<use href="{M}#platform"/>'); pv['floor'] = (0, 146)
    k.add('pilasters', f'<use href="{M}#pilasters"/>'); pv['pilasters'] = (0, 64)
    k.add('mosaics', f'<use href="{M}#mosaics"/>'); pv['mosaics'] = (0, -100)
    k.add('cords', f'<use href="{M}#lamp_cords"/>'); pv['cords'] = (0, -320)
    for i, x in enumerate((-720, -540, -180, 180, 540, 720)):
        k.add(f'lamp_{i + 1}', U(M + '#dull_lamp', x, -278)); pv[f'lamp_{i + 1}'] = (x, -278)
    k.add('benches', f'<use href="{M}#benches"/>'); pv['benches'] = (0, 262)
    k.add('vault', f'<use href="{M}#vault"/>')
    return k


def wall_courses(foot=64, top=-290, count=6):
    """The courses of a hall's wall, from the floor up, each as its top and its bottom: the lowest reaches down past
    the floor, the highest up past the wall's top."""
    step = (foot - top) / count
    edges = [round(foot - step * i, 2) for i in range(count + 1)]
    # each course reaches a little into the one below, so that no seam shows between them
    return [(-400 if i == count - 1 else edges[i + 1], 400 if i == 0 else edges[i] + 2) for i in range(count)]


def city(defs):
    g, rect = sc.sky('metro_sky', '#62BDF0', '#E8F6FD', 60)
    defs.append(g)
    return (rect + sc.sun(-480, -300) + sc.cloud(200, -300) + sc.city_skyline(60) + sc.cloud(-250, -240, 0.8) +
            '<rect fill="#D9DDE6" x="-720" y="60" width="1440" height="340"/>' +
            '<path fill="none" stroke="#C4C9D4" stroke-width="3" d="' + ''.join(f'M-720 {y}h1440' for y in range(90, 400, 36)) +
            ''.join(f'M{x} 60v340' for x in range(-700, 720, 70)) + '"/>' +
            sc.tree(-620, 70, 0.8) + sc.tree(620, 74, 0.9) + sc.tree(-500, 66, 0.6, 'poplar'))


def underground(defs):
    g, rect = sc.sky('under_sky', '#74CBF7', '#D4F3FF', -260)
    defs.append(g)
    return (rect + sc.city_skyline(-270, '#A6CCEE', '#C4E0F6') + '<rect fill="#D9DDE6" x="-720" y="-270" width="1440" height="26"/>' +
            '<rect fill="#C99A6E" x="-720" y="-244" width="1440" height="160"/><rect fill="#B5865C" x="-720" y="-84" width="1440" height="200"/>'
            '<rect fill="#A07350" x="-720" y="116" width="1440" height="300"/>' +
            ''.join(f'<use href="/trains_game/station/kit/site.svg#stone" transform="translate({x} {y}) scale(.9)"/>' for x, y in
                    ((-600, -160), (-300, -200), (120, -120), (460, -180), (-500, 240), (60, 300), (560, 260), (-200, 330))))


def pallet_on_hook(x, then_x, foot, hue='cream', over=False):
    """A crane's hook with a pallet of tiles on its slings, set down at `x` on the ground at `foot`, and then at
    `then_x` where it is given: where the hook holds it, and how. A pallet set down in front of the track is drawn
    `over` the vehicles."""
    pallet = (R('wood form', x - 60, foot - 16, 120, 16, 3, ' data-shade="4"') +
              ''.join(R('wood-shade', x + dx - 10, foot - 4, 20, 6) for dx in (-40, 0, 40)))
    tiles = ''.join(R(f'{hue} form', x - 52 + 36 * i, foot - 16 - 20 * (j + 1), 32, 20, 2, ' data-shade="3"')
                    for j in range(3) for i in range(3))
    ring = (x, foot - 90)
    slings = Rigging('pallet', ring, [(x - 58, foot - 14), (x + 58, foot - 14)], pallet, ((x, foot - 16), tiles), over)
    if then_x is None:
        return {'at': ring, 'lift': 40, 'rest': 30, 'rigging': slings}
    # the hook's bite, below its block's pivot; the slings' ring rests in it
    return {'at': ring, 'lift': 24, 'ride': 30, 'steepest': 80, 'bite': 104, 'rest': 16, 'rigging': slings, 'then': {'at': (then_x, ring[1]), 'parts': []}}


def backgrounds(k):
    defs = []
    use = lambda ids: ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
    box = ' data-box="-720 -400 1440 800"'
    c, u = city(defs), underground(defs)
    track = ALL_TRACK
    hall = use(['shell', 'hall_rails'])
    body = [f'<g data-export="trains_game/h6/building/decor/p1_s1_bg.png"{box}>{c}{use(["site_fence"])}'
            f'{sc.near_edge(250, 61, things=lambda x, y, i: sc.near_bush(x, y, 0.8) if i % 2 == 0 else sc.near_flowers(x, y, 0.9))}</g>',
            f'<g data-export="trains_game/h6/building/decor/p1_s2_bg.png"{box}>{u}</g>',
            f'<g data-export="trains_game/h6/building/decor/p1_s3_bg.png"{box}>{u}{use(["tunnel_bore", "rings"])}</g>',
            f'<g data-export="trains_game/h6/building/decor/p1_s4_bg.png"{box}>{u}{use(["tunnel_bore", "rings", "graded_earth", "ballast_left", "ballast_right"] + [f"sleeper_{i}" for i in range(1, 25)])}</g>',
            f'<g data-export="trains_game/h6/building/decor/p2_s_bg.png"{box}>{hall}</g>',
            f'<g data-export="trains_game/h6/building/decor/bg_stage2.png"{box}>{hall}{use(["tiles_left", "tiles_right", "sand"])}</g>']
    write_scenes('metro/works_backgrounds.svg', HUES, defs, body,
                 'The metro while it is built: the city square, the earth under it, the tunnel bored and then with its',
                 'sleepers, the bare platform hall, and the hall tiled with its floor filled.')


# The platform's three last stages, drawn by hand: each clip and the vehicle that it plays.
HAND_DRAWN = [('h6/building/p3_stage_1.json', 'g57_locomotive_subway'),
              ('h6/building/p3_stage_2.json', 'g56_underground_carriage'),
              ('h6/building/p3_stage_3.json', FINAL_TRAIN)]


def build():
    b, hr, pv, F = Building.begin('metro', 6, kit(), TUNNEL_RAIL, 'metro')
    k = b.k
    # 0: the pit in the square
    b.add('p1_stage_1', b.stage(f'{F}p1_stage_1.json', 'The grab excavator digs a pit in the city square, where the metro '
                                'will go down, and heaps the earth beside it.', 'g51_grab_excavator', -420, y=150,
                                parts2=[Part('pit', hr('square_pit'), pv['square_pit'], 'grow_x', start=20, end=84)],
                                parts3=[Part('heap', hr('pit_heap'), pv['pit_heap'], 'rise', start=10, end=60)],
                                job2=jobs.grab(6, 90, 3), job3=jobs.grab(0, 60, 2)))
    # 1: the tunnel
    b.add('p1_stage_2', b.stage(f'{F}p1_stage_2.json', 'Deep under the square, the tunnel borer turns its cutter through the '
                                'earth; the tunnel opens behind it.', 'g40_roadheader', 520, y=TUNNEL_RAIL + 40, mirror=True,
                                parts2=[Part('bore_r', hr('bore_right'), pv['bore_right'], 'grow_x', start=6, end=96)],
                                parts3=[Part('bore_l', hr('bore_left'), pv['bore_left'], 'grow_x', start=0, end=70),
                                        Part('rings', hr('rings'), (0, 60), 'fade', start=60, end=90)],
                                job2=jobs.bore(0, 100, 10), job3=jobs.bore(0, 70, 7),
                                travel2=[[0, 0], [100, -520, 'linear']], leave_at=76))
    b.stages[-1][1].machines[0].enter_from = 1450
    # 2: the soil taken out
    soil = [Gone(f'soil_{i}', hr(f'soil_{i}'), pv[f'soil_{i}'], 'take', start=8 + 20 * n, end=36 + 20 * n, to=(-200, TUNNEL_RAIL - 150))
            for n, i in enumerate((3, 4))]
    soil3 = [Gone(f'soil_{i}', hr(f'soil_{i}'), pv[f'soil_{i}'], 'take', start=6 + 20 * n, end=34 + 20 * n, to=(-560, TUNNEL_RAIL - 150))
             for n, i in enumerate((1, 2))]
    b.add('p1_stage_3', b.stage(f'{F}p1_stage_3.json', 'The little shunter pulls two wagons into the tunnel; the heaps of '
                                'earth go into them, and it pulls them out.', 'g52_shunting_locomotive', 230,
                                parts2=soil, parts3=soil3,
                                escorts=[Machine('g13_green_freight_car', -200, TUNNEL_RAIL, bone='wagon_1', layer='machine'),
                                         Machine('g13_green_freight_car', -560, TUNNEL_RAIL, bone='wagon_2', layer='machine')]))
    # 3: the rails in the tunnel
    b.add('p1_stage_4', b.stage(f'{F}p1_stage_4.json', 'The rail crane lowers the rails onto the sleepers in the tunnel.',
                                'g12_rail_crane_without_body', -300, **b.rails_on_hook(TUNNEL_RAIL)))
    # --- the hall ---
    # 4: the lorry crane lowers a pallet of tiles to the foot of each wall, and the wall is tiled up from the floor as
    # the pallet empties; it fetches a full pallet for the right wall, and the tipper fills the floor with sand. A
    # layer each
    foot = 64  # where the walls stand, behind the trench

    def courses(side, start, end):
        """A wall tiled course by course from the floor up, each course whole as it comes."""
        n = len(wall_courses(foot))
        at = [round(start + (end - start) * i / n) for i in range(n + 1)]
        return [Part(f'tiles_{side[0]}_{i + 1}', hr(f'tiles_{side}_{i + 1}'), pv[f'tiles_{side}_{i + 1}'], 'fade',
                     start=at[i], end=at[i + 1]) for i in range(n)]
    st = Stage([f'{F}g53_stage1_.json', f'{F}g2_tipper.json'],
               'In the bare hall, the lorry crane brings pallets of tiles, the walls are tiled with their arches, and the '
               'tipper fills the floor with sand.',
               parts2=courses('left', 50, 72),
               parts3=courses('right', 112, 134) + [Part('sand', hr('sand'), pv['sand'], 'rise', start=40, end=90)],
               machines=[Machine('g53_truck_crane', -300, HALL_RAIL, layer='crane', leave_at=186,
                                 hook_to=pallet_on_hook(-250, 0, foot)),
                         Machine('g2_tipper', 330, HALL_RAIL, bone='tipper', layer='tipper', recolour='wood:sand', enter_from=1450,
                                 job3=jobs.tip(30, 90))],
               layers=layers('crane', 'tipper'), frames={'action_3': 230})
    st.layers['site'] = 'crane'
    b.add('g53_stage1_', st)
    done = ['tiles_left', 'tiles_right', 'sand']
    # 5: the bridge layer lays the platform's edge
    b.add('stage_2', b.stage(f'{F}stage_2.json', 'The bridge layer unfolds its span over the sand and lays the edge of '
                             'the platform, with its yellow line.', 'g54_bridge_layer', -360, y=HALL_RAIL,
                             parts2=[Part('edge', hr('edge'), pv['edge'], 'grow_x', start=30, end=90)],
                             job2=jobs.span(6, 80), job3=None))
    done += ['edge']
    st = b.stage(f'{F}stage_3.json', 'The welding train welds the rails in the trench, sparks flying, until they shine.',
                 'g55_rail_welding_train', -420, y=HALL_RAIL, static=b.pieces(*done),
                 parts3=[Part('weld_shine', hr('weld_shine'), pv['weld_shine'], 'grow_x', start=10, end=70)],
                 job2=jobs.sparks(6, 90), job3=jobs.sparks(0, 60), travel2=[[0, 0], [10, 0], [90, 360, 'in_out']],
                 extra={'action_1': {'vehicle_sparks.alpha': 0}, 'idle_1': {'vehicle_sparks.alpha': 0}, 'idle_2': {'vehicle_sparks.alpha': 0}})
    b.add('stage_3', st)
    done += ['weld_shine']
    platform_zone = ('sand', 'edge', 'floor', 'benches')
    for st in [st for _, st in b.stages[-3:]]:
        st.over = [hr(p) for p in (st.static and []) or []]
    # the tipper's sand, the edge and the floor lie in front of the trench: over the vehicles
    for _, st in b.stages[-3:]:
        for p in st.parts2 + st.parts3:
            if p.bone in ('sand', 'edge'):
                p.over = True
        st.over = [s for s in st.static if any(s.endswith('#' + z) for z in platform_zone)]
        st.static = [s for s in st.static if s not in st.over]
    later = [('p2_stage_4', 'g9_truck_mounted_crane', 'The crane on rails lays the tiled slabs of the platform\'s floor.', ['floor']),
             ('p2_stage_5', 'g10_blue_freight_car', 'The blue box car brings the white pilasters, which stand up between the arches.', ['pilasters']),
             ('p2_stage_6', 'g11_glass_car', 'The glass car\'s bright pictures of little tiles fly into the arches: the sun, a tree, a boat, a rocket.', ['mosaics']),
             ('p2_stage_7', 'g41_assembly_railcar', 'The assembly car\'s basket hangs the cords and the round lamps under the vault.', ['cords'] + [f'lamp_{i}' for i in range(1, 7)]),
             ('p2_stage_8', 'g43_motor_car', 'The motor car brings the benches of the platform.', ['benches'])]
    for file, vname, comment, pieces in later:
        if len(pieces) == 1:
            how = 'grow_x' if pieces[0] == 'floor' else ('toss' if pieces[0] == 'benches' else 'pop')
            parts2 = [Part(pieces[0], hr(pieces[0]), pv[pieces[0]], how, start=30, end=90, frm=(-330, HALL_RAIL - 150), grow=0.4)]
        else:
            parts2 = [Part('cords', hr('cords'), pv['cords'], 'fade', start=20, end=50)] + \
                     [Part(p, hr(p), pv[p], 'pop', start=40 + 8 * i) for i, p in enumerate(pieces[1:])]
        floor = pieces == ['floor']
        if floor:
            # the crane sets a pallet of slabs on the sand in front of the track, and the floor is laid out from the
            # middle as the pallet empties
            parts2[0].start, parts2[0].end = 50, 72
        st = b.stage(f'{F}{file}.json', comment, vname, -330, y=HALL_RAIL,
                     hook_to=pallet_on_hook(40, None, 236, 'white', over=True) if floor else None,
                     static=b.pieces(*[p for p in done if p not in platform_zone]), parts2=parts2,
                     job2=jobs.lift(6, 90, -200, 40) if 'assembly' in vname else (jobs.door(2, 14, -70) if 'blue' in vname else None),
                     job3=jobs.door_close(40, 52, -70) if 'blue' in vname else None,
                     extra={'idle_2': {'vehicle_door.x': -70}} if 'blue' in vname else None)
        st.over = b.pieces(*[p for p in done if p in platform_zone])
        for p in parts2:
            if p.bone in platform_zone:
                p.over = True
        b.add(file, st)
        done += pieces
    return b, k
