"""Building 0: a red-brick station with a clock tower, by a park in a big old city."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, House, track_pieces, sleepers, ALL_TRACK, R, P, C, U
from stage import Stage, Part, Gone, Machine, Cargo
import scenery as sc
import jobs

RAIL = 144
B = RAIL - 56
HUES = ('.brick { --light: #FFB59A; --base: #E8795A; --shade: #C95B43; --line: #7E3324 } '
        '.roofing { --light: #8FA6C9; --base: #5E78A6; --shade: #4A618C; --line: #26365C } '
        '.paving { --light: #FAF1DE; --base: #F0E3C8; --shade: #DCC9A2; --line: #C4AF86 }')
F = 'h0/building/'
# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive'
FRONT = RAIL + 134  # where things stand on the front platform, whole in the lowest view
FRONT_LAMP = 1.3
KN = 'london'


def kit():
    k = Kit(KN, 'The first station, red brick with white trims and a clock tower, built piece by piece. Each piece is '
                'drawn where it belongs; the track runs at y 144 and the station stands on its platform at y 88.',
            RAIL, HUES)
    track_pieces(k, RAIL)
    k.add('buffer_stop', U(SITE + '#buffer_stop', -470, RAIL))
    k.add('semaphore_post', U(SITE + '#semaphore_post', 470, RAIL - 44))
    k.add('semaphore_arm', U(SITE + '#semaphore_arm', 470, RAIL - 44))
    h = House(k, B, 'brick', 'cream-base', 'roofing', 'brick')
    k.house = h
    k.add('pit', h.pit())
    k.add('heap', h.heap(-40))
    k.add('slab_left', f'<g clip-path="url(#slab_l)">{h.slab_piece()}</g>')
    k.add('slab_right', f'<g clip-path="url(#slab_r)">{h.slab_piece()}</g>')
    k.extra_defs.append('<clipPath id="slab_l"><rect x="-100" y="-400" width="320" height="800"/></clipPath>'
                        '<clipPath id="slab_r"><rect x="220" y="-400" width="400" height="800"/></clipPath>')
    k.add('walls_1_left', f'<g clip-path="url(#slab_l)">{h.walls(1)}</g>')
    k.add('walls_1_right', f'<g clip-path="url(#slab_r)">{h.walls(1)}</g>')
    k.add('steps', porch(h))
    k.add('railings', P('ink-slate', f'M{150} {B - 1}l14-20h-16M{290} {B - 1}l-14-20h16', ' stroke-width="5" fill="none"'),
          U(SITE + '#flower_box', 130, B - 2), U(SITE + '#flower_box', 310, B - 2))
    # the clock tower, rising from the ground floor on the left
    tower = (R('brick form', 28, B - 242, 64, 128, 3, ' data-shade="8"') + sq_tex(28, B - 242, 64, 128) +
             R('cream-base', 22, B - 248, 76, 12, 4) + h.arch_hole(60, B - 130, 28, 40))
    k.add('walls_2_left', f'<g clip-path="url(#slab_l)">{h.walls(2)}</g>', tower)
    k.add('walls_2_right', f'<g clip-path="url(#slab_r)">{h.walls(2)}</g>')
    k.add('glass_1', h.glass(1))
    k.add('glass_2', h.glass(2), h.arch_hole(60, B - 130, 20, 34, 'sky-light'))
    k.add('door', h.door_leaf('pine'))
    k.add('roof', h.gable_roof('roofing', 24, 70), h.round_window(220, B - 218, 14))
    k.add('spire', P('roofing form', f'M20 {B - 248}L60 {B - 300}L100 {B - 248}z', ' data-shade="6"'),
          P('ink-sun-base', f'M60 {B - 300}v-16', ' stroke-width="4"'), C('sun', 60, B - 318, 6, ' stroke-width="2"'))
    k.add('clock', h.clock(60, B - 204, 22, 'sun'))
    k.add('flags', h.flag(330, B - 196, 'tomato'), h.flag(110, B - 196, 'sky'))
    k.add('flower_boxes', ''.join(U(SITE + '#flower_box', x, B - 36) for x in (h.win1[0], h.win1[3])))
    # the back platform's lamps stand clear of where a train waits before the station, so that none seems to grow
    # out of its roof: the left one by the buffer stop, whole inside the narrowest view, its head short of the
    # chimney of the locomotive that waits at the buffer stop
    k.add('lamps', U(SITE + '#lamp_post', -478, B + 4), U(SITE + '#lamp_post', 590, B + 4))
    k.add('benches', U(SITE + '#bench', -280, B + 4))
    # things that fly to the building, drawn about their middles
    k.add('brick_stack', ''.join(R('brick form', -30 + 22 * (i % 3) - (11 if i >= 3 else 0), -14 - 12 * (i // 3), 22, 12, 2, ' stroke-width="2.5" data-shade="3"')
                                 for i in range(5)))
    k.add('pane', R('sky-light', -18, -26, 36, 52, 4, ' stroke="#23679E" stroke-width="3"'), P('shine', 'M-12 18l10-38h6l-10 38z'))
    # the front platform, where the travellers wait for the train
    k.add('front_platform', front_platform(RAIL + 44))
    # the front platform's lamp, nearer and so taller than those behind the track, its head above the wheels
    k.add('front_lamp', f'<g transform="scale({FRONT_LAMP})">{U(SITE + "#lamp_post")}</g>')
    k.add('platform_lamps', U(k.href('front_lamp'), -360, FRONT), U(k.href('front_lamp'), 360, FRONT))
    k.add('platform_benches', U(SITE + '#bench', -190, FRONT), U(SITE + '#bench', 190, FRONT))
    return k


def porch(h):
    x = 220
    return (h.steps('steel') +
            R('cream form', x - 58, B - 106, 18, 86, 4, ' data-shade="4"') + R('cream form', x + 40, B - 106, 18, 86, 4, ' data-shade="4"') +
            P('cream form', f'M{x - 72} {B - 104}h144l-72-34z', ' data-shade="5"') + C('sun', x, B - 118, 7, ' stroke-width="2"'))


def sq_tex(x, y, w, h):
    rows = ''.join(f'M{x} {yy}h{w}' for yy in range(y + 14, y + h, 14))
    return P('ink-brick-shade', rows, ' stroke-width="2" fill="none"')


def front_platform(top):
    return (R('steel-light', -720, top, 1440, 180) +
            P('ink-steel', ''.join(f'M{x} {top + 14}l{-20 if x < 0 else 20} 170' for x in range(-700, 720, 90)), ' stroke-width="2"') +
            R('white-base', -720, top - 6, 1440, 18) + R('sun-base', -720, top + 12, 1440, 8) +
            P('ink-steel-shade', f'M-720 {top - 6}h1440', ' stroke-width="3"'))


# The luggage that the dining car hands out onto the front platform, and the travellers take aboard: a case by the
# benches, the cart, and a trunk and a case on the cart.
LUGGAGE = [('suitcase', -440, FRONT), ('luggage_cart', 470, FRONT), ('trunk', 440, FRONT - 28), ('suitcase', 506, FRONT - 28)]


def kitchen_door(x):
    """The middle of the dining car's door, for the car waiting at x and facing left, as every train at the platform
    does."""
    car = VEHICLES['g18_carriage_restaurant']
    return car.point((122, -16 - car.ground), x, RAIL, mirror=True)


def platform_things(hr):
    """The lamps and benches that the platform's first stage sets on the front platform, standing from then on."""
    return [f'<use href="{hr(p)}"/>' for p in ('platform_lamps', 'platform_benches')]


def scenery_far(defs):
    g, rect = sc.sky('london_sky', '#62BDF0', '#E4F5FC', 80)
    defs.append(g)
    return (rect + sc.sun(-470, -290) + sc.london_skyline(30) + sc.cloud(-140, -300, 1.1) + sc.cloud(170, -250) +
            sc.hills(40, '#B9E0A0', 18, 3, 360) +
            sc.tree(-640, 60, 0.9) + sc.tree(-250, 56, 0.8, 'poplar') + sc.tree(560, 60, 0.9) + sc.tree(650, 64, 0.8, 'poplar') +
            sc.bush(-520, 70) + sc.bush(620, 74))


def grounds(track=True):
    out = sc.ground(60, '#9BD968', '#B4E28A') + sc.tufts(70, 100, 5, 18)
    out += sc.ground(190, '#7CCB4B') + sc.tufts(200, 390, 6, 30) + sc.flowers(210, 380, 7, 16)
    return out


def backgrounds(k):
    defs = []
    far = scenery_far(defs)
    track = ''.join(f'<use href="{k.href(p)}"/>' for p in ALL_TRACK + ['buffer_stop', 'semaphore_post', 'semaphore_arm'])
    site = ''.join(f'<use href="{k.href(p)}"/>' for p in ['rough_earth'])
    house = ''.join(f'<use href="{k.href(p)}"/>' for p in (
        'slab_left', 'slab_right', 'walls_1_left', 'walls_1_right', 'steps', 'railings', 'walls_2_left', 'walls_2_right',
        'glass_1', 'glass_2', 'door', 'roof', 'spire', 'clock', 'flags', 'flower_boxes'))
    box = ' data-box="-720 -400 1440 800"'
    plot = R('wood-light', -720, 60, 1440, 56) + P('ink-wood', 'M-720 62h1440', ' stroke-width="3"')
    platform_top = platform_strip()
    body = [
        f'<g data-export="trains_game/{F}decor/stage_1_bg_0.png"{box}>{far}{grounds()}{site}</g>',
        f'<g data-export="trains_game/{F}section_2/stage_1_bg_0.png"{box}>{far}{grounds()}{plot}{track}</g>',
        f'<g data-export="trains_game/{F}decor/bg_sd.png"{box}>{far}{grounds()}{platform_top}{track}{house}'
        f'<use href="{k.href("lamps")}"/><use href="{k.href("benches")}"/>{front_platform(RAIL + 44)}</g>',
        # The platform set: the front path, the track and the platform behind it, as pictures of their own.
        f'<g data-export="trains_game/{F}decor/spr_perron_1.png" data-box="-720 200 1440 122">{perron_front()}</g>',
        f'<g data-export="trains_game/{F}decor/spr_railroad.png" data-box="-720 74 1440 102">{"".join(f"<use href={chr(34)}{k.href(p)}{chr(34)}/>" for p in ALL_TRACK[1:])}</g>',
        f'<g data-export="trains_game/{F}decor/spr_perron_2.png" data-box="-720 58 1440 56">{platform_top}</g>',
        f'<g data-export="trains_game/{F}decor/perron_1_sd.png"{box}>{front_platform(RAIL + 44)}</g>',
        f'<g data-export="trains_game/{F}decor/spr_backyard.png" data-box="-101 -84 560 200">{backyard()}</g>',
        f'<g data-export="trains_game/{F}decor/spr_klumba_1_0.png" data-box="-487 168 220 100">{bed(-377, 238, 0)}</g>',
        f'<g data-export="trains_game/{F}decor/spr_klumba_1_1.png" data-box="-487 169 220 100">{bed(-377, 239, 1)}</g>',
        f'<g data-export="trains_game/{F}decor/spr_klumba_2_0.png" data-box="448 161 220 100">{bed(558, 231, 2)}</g>',
        f'<g data-export="trains_game/{F}decor/spr_klumba_2_1.png" data-box="448 145 220 100">{bed(558, 215, 3)}</g>',
        f'<g data-export="trains_game/{F}decor/spr_klumba_3_0.png" data-box="-160 284 320 80">{bed(0, 344, 4, 1.4)}</g>',
    ]
    write_scenes('london/backgrounds.svg', HUES, defs, body,
                 'The first station\'s scenes behind its clips: the site by the park before the track, the yard with',
                 'the track laid, the finished station for the platform\'s stages, and the pictures that stand about the',
                 'yard: the path, the track and the platform, the backyard garden and the flower beds.')


def platform_strip():
    return (R('paving-base', -720, 62, 1440, 34) + P('ink-paving-shade', ''.join(f'M{x} 64l-6 30' for x in range(-700, 720, 60)), ' stroke-width="2"') +
            R('cream-base', -720, 92, 1440, 12) + P('ink-cream-line', 'M-720 104h1440', ' stroke-width="3"') +
            R('brick-shade', -720, 104, 1440, 10))


def perron_front():
    return (R('paving-base', -720, 212, 1440, 110) + R('paving-shade', -720, 208, 1440, 6) +
            P('ink-paving-shade', ''.join(f'M{x} 214l-10 106' for x in range(-700, 720, 80)) + 'M-720 250h1440M-720 290h1440', ' stroke-width="2"'))


def backyard():
    return (sc.tree(20, 90, 0.9) + sc.tree(380, 84, 1.0) + sc.tree(260, 80, 0.7, 'poplar') +
            P('ink-white-light', ''.join(f'M{x} 110v-30' for x in range(-80, 460, 24)) + 'M-90 92h550', ' stroke-width="5"') +
            sc.bush(120, 106) + sc.bush(300, 108, 0.8))


def bed(x, y, seed, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<ellipse class="soil" stroke-width="3" rx="84" ry="22"/><ellipse class="soil-light" cy="-4" rx="70" ry="14"/>'
            + ''.join(f'<use href="/city/kit/street.svg#flower" x="{dx}" y="{dy}"/>' for dx, dy in
                      [(-50, -4), (-28, 4), (-6, -8), (16, 2), (38, -6), (56, 4), (-40, 10), (28, 10)][: 6 + seed % 3]) +
            '</g>')


def L(*roots_and_prefixes):
    """Layers: each (root, [bone prefixes])."""
    return {'site': roots_and_prefixes[0][0], 'roots': [r for r, _ in roots_and_prefixes],
            'bones': {r: p for r, p in roots_and_prefixes}}


def stages(k):
    h = k.house
    out = []
    hr = k.href
    site = lambda *ids: [hr(i) for i in ids]
    track = site(*ALL_TRACK[1:], 'buffer_stop', 'semaphore_post', 'semaphore_arm')
    two = lambda site_root='site': L((site_root, ['graded', 'lump', 'ballast', 'sleeper', 'rails', 'buffer', 'sema',
                                                  'pit', 'heap', 'slab', 'walls', 'steps', 'rail', 'glass', 'door',
                                                  'roof', 'spire', 'clock', 'flag', 'flower', 'lamp', 'bench', 'lug',
                                                  'traveller', 'bag']),
                                     ('machine', ['vehicle', 'cargo']))

    # 0: the grader scrapes the lumpy earth level as it goes.
    st = Stage([f'{F}stage_1.json', f'{F}g1_grader.json'],
               'The grader comes to the lumpy earth, scrapes it level as it goes, and drives on.',
               static=site('rough_earth'),
               parts2=[Part('graded_l', hr('graded_left'), (-720, RAIL), 'grow_x', start=14, end=88),
                       Gone('lump_2', hr('lump_2'), (-330, RAIL - 8), 'flatten', start=38, end=50),
                       Gone('lump_3', hr('lump_3'), (-110, RAIL - 8), 'flatten', start=62, end=74)],
               parts3=[Part('graded_r', hr('graded_right'), (0, RAIL), 'grow_x', start=20, end=96),
                       Gone('lump_4', hr('lump_4'), (110, RAIL - 8), 'flatten', start=50, end=60),
                       Gone('lump_5', hr('lump_5'), (330, RAIL - 8), 'flatten', start=66, end=74)],
               machines=[Machine('g1_grader', -560, RAIL, layer='machine', job2=jobs.blade(4, 90), job3=jobs.blade(0, 60),
                                 travel2=[[0, 0], [10, 0], [90, 430, 'in_out']], leave_at=6)],
               layers=two())
    out.append(('stage_1', st))

    # 1: the tipper spreads the ballast, half and then the other half.
    st = Stage([f'{F}stage_2.json', f'{F}g2_tipper.json'],
               'The tipper brings grey ballast and tips it along the track bed, the left half and then the right.',
               static=site('graded_earth'),
               parts2=[Part('ballast_l', hr('ballast_left'), (-360, RAIL + 32), 'rise', start=28, end=64)],
               parts3=[Part('ballast_r', hr('ballast_right'), (360, RAIL + 32), 'rise', start=46, end=80)],
               machines=[Machine('g2_tipper', -300, RAIL, layer='machine', recolour='wood:steel', job2=jobs.tip_some(6, 76),
                                 job3=jobs.tip(24, 90), travel3=[[0, 0], [20, 560, 'in_out']],
                                 leave_at=92)],
               frames={'action_3': 150}, layers=two())
    # it drives to the right half before it tips again
    st.extra = {'action_3': {'vehicle.x': [[0, 0], [20, 560, 'in_out']]}}
    out.append(('stage_2', st))

    # 2: the track layer lays the sleepers and the rails.
    sl2 = [Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'pop', start=8 + 5 * (i - 1))
           for i in range(1, 13)]
    sl3 = [Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'pop', start=4 + 5 * (i - 13))
           for i in range(13, 25)]
    st = Stage([f'{F}stage_3.json', f'{F}g4_rail_stacker.json'],
               'The track layer sets down the sleepers one by one and slides the rails onto them.',
               static=site('graded_earth', 'ballast_left', 'ballast_right'),
               parts2=sl2 + [Part('rails_l', hr('rails_left'), (-360, RAIL), 'slide', start=66, end=90, dx=-420)],
               parts3=sl3 + [Part('rails_r', hr('rails_right'), (360, RAIL), 'slide', start=62, end=86, dx=420)],
               machines=[Machine('g4_rail_stacker', -400, RAIL, layer='machine', job2=jobs.panel(4, 70), job3=jobs.panel(0, 60),
                                 leave_at=74)],
               layers=two())
    out.append(('stage_3', st))

    # 3: the trolley brings the buffer stop and the signal.
    st = Stage([f'{F}stage_4.json', f'{F}coal_dolly_.json'],
               'The trolley brings the buffer stop for the end of the line and the signal, and the signal drops its arm.',
               static=site(*ALL_TRACK[1:]),
               parts2=[Part('buffer', hr('buffer_stop'), (-470, RAIL), 'toss', start=14, end=50, by=100, grow=0.6)],
               parts3=[Part('sema_post', hr('semaphore_post'), (470, RAIL - 44), 'toss', start=8, end=44, by=160, grow=0.5),
                       Part('sema_arm', hr('semaphore_arm'), (470, RAIL - 244), 'toss', start=8, end=44, by=160, grow=0.5)],
               machines=[Machine('g5_trolley', -190, RAIL, layer='machine',
                                 cargo=[Cargo('cargo_buffer', hr('buffer_stop'), (-260, RAIL - 72), 0.6, 0, 'buffer', origin=(-470, RAIL)),
                                        ]),],
               layers=two())
    st.extra = {'action_3': {'sema_arm.angle': [[44, -50], [60, 0, 'out_bounce']]}}
    out.append(('stage_4', st))


    section2 = [('slab_left', 'slab_right'), ('walls_1_left', 'walls_1_right'), ('steps', 'railings'),
                ('walls_2_left', 'walls_2_right'), ('glass_1', 'glass_2', 'door'), ('roof', 'spire'),
                ('clock', 'flags', 'flower_boxes', 'lamps', 'benches')]

    def built(upto):
        ids = []
        for group in section2[:upto]:
            ids += list(group)
        return site(*ids)

    # 4: the rail excavator digs the pit for the station's foundation and loads the dump truck.
    st = Stage([f'{F}section_2/stage_1.json', f'{F}section_2/purple_truck_s.json', f'{F}section_2/g6_rail_excavator_s.json'],
               'The rail excavator digs the pit where the station will stand, and fills the blue dump truck with the earth.',
               parts2=[Part('pit_l', hr('pit'), (-6, B), 'grow_x', start=20, end=80),
                       Part('heap', hr('heap'), (-40, B), 'rise', start=40, end=90)],
               parts3=[Part('pit_r', hr('pit'), (220, B), 'grow_x', start=10, end=60)],
               machines=[Machine('g6_rail_excavator', -170, RAIL, layer='digger', job2=jobs.dig(6, 90, 3), job3=jobs.dig(0, 64, 2)),
                         Machine('g2_tipper', 300, RAIL + 96, bone='lorry', layer='lorry', enter_from=1500, job2=None)],
               layers=L(('site', []), ('lorry', []), ('digger', [])))
    st.extra = {'action_1': {'lorry_load.alpha': 0}, 'idle_1': {'lorry_load.alpha': 0},
                'action_2': {'lorry_load.alpha': [[50, 0], [51, 1, 'step']], 'lorry_rocks.scale_y': [[50, 0.2], [70, 1, 'out_back']]},
                'idle_2': {}, 'action_3': {}}
    out.append(('section_2_stage_1', st))

    # 5: the rail mixer pours the foundation, fed with cement by the green wagon.
    st = Stage([f'{F}section_2/stage_2.json', f'{F}section_2/g7_railmixer_stages.json', f'{F}section_2/g13_greencar_stages.json'],
               'The rail mixer pours the concrete of the foundation, the left half and then the right, while the green '
               'wagon tips its sacks of cement into the drum. Its last action is 230 frames long, so that frame 228 shows '
               'the foundation finished, as the next stage holds it.',
               static=site('pit'),
               parts2=[Part('slab_l', hr('slab_left'), (6, B), 'grow_x', start=24, end=90)],
               parts3=[Part('slab_r', hr('slab_right'), (220, B), 'grow_x', start=44, end=110)],
               machines=[Machine('g7_rail_concrete_mixer', 250, RAIL, layer='mixer', job2=jobs.mix(0, 100, 3),
                                 job3=jobs.mix(0, 150, 4), travel3=[[0, 0], [10, 0], [40, 180, 'in_out']], leave_at=170),
                         Machine('g13_green_freight_car', -250, RAIL, bone='wagon', layer='wagon', leave_at=170,
                                 cargo=[Cargo(f'hcargo_{i}', SITE + '#sack', (-310 + 50 * i, RAIL - 106), 0.9, -8 + 8 * i,
                                              taken=('action_2', 8 + 16 * i, 34 + 16 * i, (140, RAIL - 130))) for i in range(3)])],
               frames={'action_3': 230},
               layers=L(('site', []), ('mixer', []), ('wagon', [])))
    out.append(('section_2_stage_2', st))

    # 6: the green wagon brings the bricks of the ground floor.
    bricks = lambda n, act: [Cargo(f'cargo_{act}_{i}', hr('brick_stack'), (-370 + 60 * i, RAIL - 128), 1, 0, f'bricks_{act}_{i}')
                             for i in range(n)]
    st = Stage([f'{F}section_2/stage_3.json', f'{F}section_2/g8_redcar_stages.json'],
               'The green wagon brings bricks, which fly to the foundation, and the walls of the ground floor rise.',
               static=built(1),
               parts2=[Part(f'bricks_a_{i}', hr('brick_stack'), (80 + 60 * i, 40), 'toss', start=8 + 12 * i, end=30 + 12 * i,
                            frm=(-370 + 60 * i, RAIL - 128), vanish=36 + 12 * i, grow=1, place=(80 + 60 * i, 40)) for i in range(2)] +
                      [Part('walls_1_l', hr('walls_1_left'), (220, B - 20), 'rise', start=36, end=92)],
               parts3=[Part(f'bricks_b_{i}', hr('brick_stack'), (280 + 60 * i, 40), 'toss', start=6 + 12 * i, end=28 + 12 * i,
                            frm=(-250 + 60 * i, RAIL - 128), vanish=34 + 12 * i, grow=1, place=(280 + 60 * i, 40)) for i in range(2)] +
                      [Part('walls_1_r', hr('walls_1_right'), (220, B - 20), 'rise', start=30, end=82)],
               machines=[Machine('g13_green_freight_car', -310, RAIL, layer='machine',
                                 cargo=bricks(2, 'a') + [Cargo(f'cargo_b_{i}', hr('brick_stack'), (-250 + 60 * i, RAIL - 128), 1, 0, f'bricks_b_{i}') for i in range(2)])],
               layers=L(('site', []), ('machine', [])))
    out.append(('section_2_stage_3', st))

    # 7: the crane sets the front steps before the door.
    st = Stage([f'{F}section_2/stage_4.json', f'{F}section_2/g9_stages.json'],
               'The crane on rails carries the front steps on its hook and sets them down before the door; the railings follow.',
               static=built(2),
               parts2=[Part('steps', hr('steps'), (220, B - 140), 'drop')],
               parts3=[Part('railings', hr('railings'), (220, B - 20), 'pop', start=6)],
               machines=[Machine('g9_truck_mounted_crane', 300, RAIL, layer='machine',
                                 hook_to={'at': (220, B - 140), 'lift': 50})],
               layers=L(('site', []), ('machine', [])))
    st.machines[0].carried = [st.parts2[0]]
    out.append(('section_2_stage_4', st))

    # 8: the blue wagon brings the bricks of the upper floor and the tower.
    st = Stage([f'{F}section_2/stage_5.json', f'{F}section_2/g10_stages.json'],
               'The blue box car opens its door, and the bricks fly up to build the upper floor and the clock tower.',
               static=built(3),
               parts2=[Part(f'bricks_a_{i}', hr('brick_stack'), (100 + 60 * i, -40), 'toss', start=14 + 12 * i, end=38 + 12 * i,
                            frm=(-316, RAIL - 120), vanish=44 + 12 * i, grow=0.8, place=(100 + 60 * i, -40)) for i in range(2)] +
                      [Part('walls_2_l', hr('walls_2_left'), (220, B - 116), 'rise', start=42, end=94)],
               parts3=[Part(f'bricks_b_{i}', hr('brick_stack'), (260 + 60 * i, -40), 'toss', start=6 + 12 * i, end=30 + 12 * i,
                            frm=(-316, RAIL - 120), vanish=36 + 12 * i, grow=0.8, place=(260 + 60 * i, -40)) for i in range(2)] +
                      [Part('walls_2_r', hr('walls_2_right'), (220, B - 116), 'rise', start=30, end=80)],
               machines=[Machine('g10_blue_freight_car', -300, RAIL, layer='machine', job2=jobs.door(2, 14, -70),
                                 job3=jobs.combine(jobs.door_close(60, 72, -70)))],
               layers=L(('site', []), ('machine', [])))
    st.extra = {'idle_2': {'vehicle_door.x': -70}}
    out.append(('section_2_stage_5', st))

    # 9: the glass car glazes the windows, and the green wagon brings the doors.
    panes = [Cargo(f'cargo_pane_{i}', hr('pane'), (-400 + 30 * i, RAIL - 140), 1, -6 + 4 * i, f'pane_{i}') for i in range(4)]
    st = Stage([f'{F}section_2/stage_6/stage_6.json', f'{F}section_2/stage_6/g11_stages.json',
                f'{F}section_2/stage_6/g13_greencar_stages.json'],
               'The glass car\'s panes fly to the windows, which shine, and the green wagon brings the green doors.',
               static=built(4),
               parts2=[Part(f'pane_{i}', hr('pane'), (x, 20), 'toss', start=6 + 10 * i, end=30 + 10 * i, vanish=34 + 10 * i, grow=1, place=(x, 20))
                       for i, x in enumerate((76, 144, 296, 364))] +
                      [Part('glass_1', hr('glass_1'), (220, 30), 'fade', start=40, end=70),
                       Part('glass_2', hr('glass_2'), (220, -60), 'fade', start=56, end=86)],
               parts3=[Part('door', hr('door'), (220, B - 20), 'toss', start=8, end=44, frm=(-640, RAIL - 130), by=140, grow=0.8)],
               machines=[Machine('g11_glass_car', -220, RAIL, layer='glass_car', cargo=panes),
                         Machine('g13_green_freight_car', -590, RAIL, bone='wagon', layer='wagon',
                                 cargo=[Cargo('hcargo_door', hr('door'), (-640, RAIL - 130), 0.8, 80, 'door', origin=(220, 40))])],
               layers=L(('site', []), ('glass_car', []), ('wagon', [])))
    out.append(('section_2_stage_6', st))

    # 10: the rail crane lifts the roof onto the upper floor. Its clip is the layer behind the other, so it holds the
    # station as well, behind the crane on the track. The roof hangs on the hook in the layer in front until it is set,
    # when the station's own roof takes its place.
    st = Stage([f'{F}section_2/g12_railcrane_stages.json', f'{F}section_2/stage_7_fg.json'],
               'The big rail crane brings the roof on its hook and lowers it onto the upper floor; the tower gets its spire.',
               static=built(5),
               parts2=[Part('roof', hr('roof'), (220, -184), 'fade', start=44, end=45),
                       Part('roof_hung', hr('roof'), (220, -184), 'drop', layer='hook')],
               parts3=[Part('spire', hr('spire'), (60, B - 248), 'pop', start=8)],
               machines=[Machine('g12_rail_crane_without_body', 140, RAIL, layer='crane', hook_to={'at': (220, -184), 'lift': 12, 'ride': 50})],
               layers=L(('crane', []), ('hook', [])))
    st.machines[0].carried = [st.parts2[1]]
    st.extra = {'action_2': {'roof_hung.alpha': [[44, 1], [45, 0, 'step']]}, 'idle_2': {'roof_hung.alpha': 0},
                'action_3': {'roof_hung.alpha': 0}}
    out.append(('section_2_stage_7', st))

    # 11: the lift hangs the clock and dresses the station with flags and flowers.
    st = Stage([f'{F}section_2/stage_8_fg.json', f'{F}section_2/g14_stages.json'],
               "The lift's basket rises to the tower and puts up the clock; then flags, flower boxes, lamps and a bench.",
               static=built(6),
               parts2=[Part('clock', hr('clock'), (60, B - 204), 'pop', start=50)],
               parts3=[Part('flags', hr('flags'), (220, B - 196), 'pop', start=10),
                       Part('flower_boxes', hr('flower_boxes'), (220, B - 36), 'pop', start=22),
                       Part('lamps', hr('lamps'), (-280, B + 4), 'pop', start=34),
                       Part('benches', hr('benches'), (-280, B + 4), 'pop', start=46)],
               machines=[Machine('g14_rail_aerial_platform', 20, RAIL, layer='machine', job2=jobs.lift_high(6, 60, -170),
                                 job3=jobs.lift_down(0, 30, -170))],
               layers=L(('site', []), ('machine', [])))
    st.extra = {'idle_2': {'vehicle_basket.y': -170}}
    out.append(('section_2_stage_8', st))

    # The platform's three stages stand in front of the finished station, which is a picture of its own.
    def traveller(i, kind, x, y=FRONT, mirror=False):
        t = f'translate({x} {y}) scale(-1 1)' if mirror else f'translate({x} {y})'
        return f'<use id="traveller_{i}" href="{PEOPLE}#{kind}_traveller" transform="{t}"/>'

    # 12: the locomotive brings the lamps and benches of the platform.
    # The train comes in from the right towards the buffer stop and goes back the way it came, so that the locomotive
    # waits left of the station and only the low flat wagon, its logs left at home, stands before it.
    wagon_x, loco_x = 182, -220
    cargo = [Cargo('cargo_lamp_1', SITE + '#lamp_post', (wagon_x - 110, RAIL - 60), 0.7, -80, 'lamp_1'),
             Cargo('cargo_lamp_2', SITE + '#lamp_post', (wagon_x - 50, RAIL - 60), 0.7, -80, 'lamp_2'),
             Cargo('cargo_bench_1', SITE + '#bench', (wagon_x + 30, RAIL - 62), 0.7, 0, 'bench_1'),
             Cargo('cargo_bench_2', SITE + '#bench', (wagon_x + 110, RAIL - 62), 0.7, 0, 'bench_2')]
    lamp, bench = k.href('front_lamp'), SITE + '#bench'
    st = Stage([f'{F}section_3/train_s3_stage1.json', f'{F}section_3/stage_1.json'],
               'The locomotive pulls in with a flat wagon, and the lamps and the benches fly onto the platform.',
               parts2=[Part('lamp_1', lamp, (-360, FRONT), 'toss', start=10, end=44, place=(-360, FRONT)),
                       Part('lamp_2', lamp, (360, FRONT), 'toss', start=30, end=70, place=(360, FRONT))],
               parts3=[Part('bench_1', bench, (-190, FRONT), 'toss', start=8, end=40, place=(-190, FRONT)),
                       Part('bench_2', bench, (190, FRONT), 'toss', start=26, end=60, place=(190, FRONT))],
               machines=[Machine('g13_green_freight_car', wagon_x, RAIL, bone='wagon', layer='machine', cargo=cargo,
                                 mirror=True, enter_from=1450),
                         Machine('g16_locomotive', loco_x, RAIL, layer='machine', job2=jobs.steam(0, 100), job3=jobs.steam(0, 80),
                                 mirror=True, enter_from=1450)],
               layers=L(('machine', []), ('site', [])))
    st.extra = {a: {'wagon_logs.alpha': 0} for a in ('action_1', 'idle_1', 'action_2', 'idle_2', 'action_3')}
    st.layers['site'] = 'site'
    st.plays = 'g16_locomotive'
    out.append(('section_3_stage_1', st))

    # 13: the dining car brings the travellers' luggage. Like every train at this platform it comes in from the right
    # towards the buffer stop, and the lamps and benches of the stage before stand in front of it.
    dining_x = -60
    door = kitchen_door(dining_x)
    st = Stage([f'{F}section_3/g18_carriage_restaurant_stages.json'],
               'The dining car stops by the platform and hands out the luggage: a case and a cart to push them on, then '
               'a trunk and a case on the cart.',
               parts2=[Part(f'case_{i}', SITE + '#' + kind, (x, y), 'toss', start=8 + 14 * i, end=40 + 14 * i, place=(x, y),
                            frm=door, by=130, grow=0.6) for i, (kind, x, y) in enumerate(LUGGAGE[:2])],
               parts3=[Part(f'case_{i + 2}', SITE + '#' + kind, (x, y), 'toss', start=6 + 14 * i, end=38 + 14 * i, place=(x, y),
                            frm=door, by=130, grow=0.6) for i, (kind, x, y) in enumerate(LUGGAGE[2:])],
               machines=[Machine('g18_carriage_restaurant', dining_x, RAIL, mirror=True, enter_from=1450)])
    st.over = platform_things(hr)
    st.more_bones = ()
    out.append(('section_3_stage_2', st))

    # 14: the whole train comes, and the travellers get in. The locomotive waits by the buffer stop, left of the
    # station, and only the low dining car stands before it; the travellers and then their luggage go in at its door.
    loco_x = -240
    dining_x = loco_x + 390
    door = kitchen_door(dining_x)
    trav = [('bear', -300, False), ('pig', -90, False), ('rabbit', 90, True), ('cat', 300, True)]
    st = Stage([f'{F}section_3/train_stage_3.json', f'{F}section_3/characters_stage_3.json'],
               'The whole train pulls in. The travellers hop aboard at the dining car\'s door, their luggage after them, '
               'and the train leaves.',
               static=platform_things(hr) + [traveller(i + 1, kind, x, mirror=m) for i, (kind, x, m) in enumerate(trav)] +
                      [f'<g id="lug_{i}" data-pivot="{x} {y}"><use href="{SITE}#{kind}" x="{x}" y="{y}"/></g>' for i, (kind, x, y) in enumerate(LUGGAGE)],
               machines=[Machine('g18_carriage_restaurant', dining_x, RAIL, bone='car', layer='train', mirror=True,
                                 enter_from=1450),
                         Machine('g16_locomotive', loco_x, RAIL, layer='train', job2=jobs.steam(0, 100), job3=jobs.steam(0, 60),
                                 mirror=True, enter_from=1450)],
               layers=L(('train', []), ('site', [])))
    st.layers['site'] = 'site'
    people = [f'traveller_{i}' for i in range(1, 5)]
    bags = [f'lug_{i}' for i in range(len(LUGGAGE))]
    st.more_bones = people + [f'{t}_head' for t in people] + [f'{t}_eyes' for t in people] + bags
    takes = {f'{t}.take': {'at': [round(door[0]), round(door[1])], 'by': 60, 'grow': 0.5, 'from': 8 + 12 * i, 'to': 36 + 12 * i}
             for i, t in enumerate(people)}
    # the cart's load first, then the cart, and the case left beside the benches
    for i, bag in enumerate(['lug_2', 'lug_3', 'lug_1', 'lug_0']):
        takes[f'{bag}.take'] = {'at': [round(door[0]), round(door[1])], 'by': 50, 'grow': 0.5, 'from': 58 + 8 * i,
                                'to': 80 + 8 * i}
    gone = {'hide': ' '.join(people + bags)}
    st.extra = {'action_1': {'traveller_*_head.angle': [[0, 0], [50, -10], [80, 6], [90, 0]]},
                'idle_1': {'traveller_*_head.sway': {'by': 4, 'period': 40, 'stagger': 0.3}},
                'action_2': takes, 'idle_2': gone, 'action_3': gone}
    # the train's clip is layered twice, the first leading
    st.clips = [st.skeletons[0]] + st.skeletons
    out.append(('section_3_stage_3', st))
    return out
