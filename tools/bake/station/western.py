"""Building 2: a wooden station of the wild west, on piles, with a false front, a water tower and a bell."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, House, track_pieces, ALL_TRACK, R, P, C, U
from stage import Stage, Part, Gone, Machine, Cargo
from generic import Building, travellers, boarding, waiting, layers
import scenery as sc
import jobs

# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive_western'

RAIL = 184
B = RAIL - 56
D = B - 30  # the deck's top
KN = 'western'
HUES = ('.plank { --light: #F2C98F; --base: #D99A5B; --shade: #B87940; --line: #7A4A23 } '
        '.weathered { --light: #E9D2B0; --base: #CDAE84; --shade: #A98B62; --line: #6E5536 }')


def kit():
    k = Kit(KN, 'The western station, of planks on piles: its track at y 184, its deck at y 98, a false front with a '
                'sign, a water tower and a bell. Each piece is drawn where it belongs.', RAIL, HUES)
    track_pieces(k, RAIL, sleeper_hue='wood')
    k.pivots = {}
    pv = k.pivots
    k.add('buffer_stop', U(SITE + '#buffer_stop', -470, RAIL)); pv['buffer_stop'] = (-470, RAIL)
    k.add('semaphore_post', U(SITE + '#semaphore_post', -390, RAIL - 44)); pv['semaphore_post'] = (-390, RAIL - 44)
    k.add('semaphore_arm', U(SITE + '#semaphore_arm', -390, RAIL - 44)); pv['semaphore_arm'] = (-390, RAIL - 244)
    xs = [-40, 60, 160, 280, 380, 470]
    for i, x in enumerate(xs):
        k.add(f'pile_{i + 1}', R('plank form', x - 9, D - 4, 18, B - D + 30, 3, ' data-shade="4"'),
              P('ink-plank-shade', f'M{x - 3} {D + 8}v20', ' stroke-width="2"'))
        pv[f'pile_{i + 1}'] = (x, D)
    deck = (R('plank form', -70, D - 6, 560, 18, 3, ' data-shade="4"') +
            P('ink-plank-shade', ''.join(f'M{x} {D - 4}v14' for x in range(-50, 490, 36)), ' stroke-width="2.5"'))
    k.extra_defs.append('<clipPath id="deck_l"><rect x="-100" y="-400" width="310" height="800"/></clipPath>'
                        '<clipPath id="deck_r"><rect x="210" y="-400" width="400" height="800"/></clipPath>')
    k.add('deck_left', f'<g clip-path="url(#deck_l)">{deck}</g>'); pv['deck_left'] = (-70, D)
    k.add('deck_right', f'<g clip-path="url(#deck_r)">{deck}</g>'); pv['deck_right'] = (210, D)
    # the timber frame of the house, from the deck up
    top = D - 120
    frame = ''.join(R('weathered form', x - 7, top, 14, 120, 2, ' data-shade="3"') for x in (30, 120, 220, 320, 410))
    frame += R('weathered form', 20, top - 8, 400, 14, 3, ' data-shade="3"') + R('weathered form', 20, D - 64, 400, 10, 2)
    k.add('frame', frame); pv['frame'] = (220, D)
    # the false front, with its door, two windows and the stepped top that carries the sign
    ftop = D - 200
    facade = (P('plank form', f'M20 {D}V{top}h30v-30h60v-30h60v-20h100v20h60v30h60v30h30V{D}z', ' data-shade="10"') +
              P('ink-plank-shade', ''.join(f'M24 {y}h392' for y in range(top + 16, D, 16)), ' stroke-width="2.5"') +
              R('plank-line', 188, D - 86, 64, 86, 4) + R('plank-line', 70, D - 88, 60, 54, 4) + R('plank-line', 310, D - 88, 60, 54, 4) +
              R('cream form', 140, ftop + 36, 160, 52, 8, ' data-shade="4"'))
    sign = (R('tomato form', 158, ftop + 44, 52, 34, 8) + C('white', 170, ftop + 80, 5, ' stroke-width="2"') +
            C('white', 198, ftop + 80, 5, ' stroke-width="2"') +
            P('ink-tomato-line', f'M230 {ftop + 62}h48M266 {ftop + 50}l12 12l-12 12', ' stroke-width="6" fill="none"'))
    k.add('facade', facade, sign); pv['facade'] = (220, ftop + 36)
    k.add('mansard', P('tomato form', f'M-10 {top + 20}l40-60h380l40 60z', ' data-shade="8"'),
          P('ink-tomato-shade', f'M14 {top}h412M40 {top - 24}h360', ' stroke-width="3"'))
    pv['mansard'] = (220, top - 40)
    k.add('glass', R('sky-light', 76, D - 82, 48, 42, 3) + R('sky-light', 316, D - 82, 48, 42, 3) +
          P('ink-white', f'M100 {D - 82}v42M76 {D - 61}h48M340 {D - 82}v42M316 {D - 61}h48', ' stroke-width="3"') +
          P('shine', f'M82 {D - 46}l10-30h6l-10 30zM322 {D - 46}l10-30h6l-10 30z'), note='the windows\' glass')
    pv['glass'] = (220, D - 60)
    k.add('door', R('wood form', 194, D - 80, 52, 80, 3, ' data-shade="4"') + C('sun', 236, D - 40, 4, ' stroke-width="2"'))
    pv['door'] = (220, D)
    k.add('porch', R('weathered form', -40, D - 130, 520, 14, 3) +
          ''.join(R('weathered form', x - 6, D - 118, 12, 118, 2) for x in (-30, 460)), note='the porch over the deck')
    pv['porch'] = (220, D - 130)
    k.add('clock', C('sun form', 220, ftop + 8, 30, ' data-shade="4"') + C('white', 220, ftop + 8, 22, ' stroke-width="3"') +
          P('ink-tyre', f'M220 {ftop + 8}l-10-8M220 {ftop + 8}l4-15', ' stroke-width="4"'))
    pv['clock'] = (220, ftop + 8)
    k.add('bell', P('ink-wood-line', f'M-20 {D}v-150h40v150', ' stroke-width="7" fill="none"') +
          U('/trains_game/kit/stock.svg#bell', 0, D - 150 + 30, ' transform="scale(1)"'))
    pv['bell'] = (0, D)
    k.add('barrels', U(SITE + '#barrel', 330, D) + U(SITE + '#barrel', 380, D) + U(SITE + '#crate', 440, D))
    pv['barrels'] = (380, D)
    k.add('bench', U(SITE + '#bench', 100, D)); pv['bench'] = (100, D)
    k.add('hitching_rail', P('ink-wood-line', f'M-60 {B + 10}v-40h110v40M-60 {B - 16}h110', ' stroke-width="8" fill="none"'))
    pv['hitching_rail'] = (0, B)
    k.add('cactus_pots', cactus_pot(-10, D) + cactus_pot(460, D)); pv['cactus_pots'] = (220, D)
    k.add('lantern', U('/trains_game/kit/stock.svg#lantern', 150, D - 140) + U('/trains_game/kit/stock.svg#lantern', 290, D - 140))
    pv['lantern'] = (220, D - 140)
    # the water tower, on the left
    wt = (''.join(R('plank form', x - 6, B - 170, 12, 170, 2, ' data-shade="3"') for x in (-460, -380)) +
          P('ink-plank-shade', f'M-460 {B - 20}l80-60M-380 {B - 20}l-80-60M-460 {B - 90}l80-60M-380 {B - 90}l-80-60', ' stroke-width="4"'))
    tank = (R('plank form', -480, B - 260, 120, 92, 10, ' data-shade="8"') + P('ink-slate', f'M-480 {B - 236}h120M-480 {B - 192}h120', ' stroke-width="5"') +
            P('weathered form', f'M-490 {B - 258}l70-40l70 40z') + P('ink-slate', f'M-372 {B - 200}h30v40', ' stroke-width="8" fill="none"'))
    # it stands between the signal and the mail bags, clear of both
    shift = 260
    k.add('tower_legs', f'<g transform="translate({shift} 0)">{wt}</g>'); pv['tower_legs'] = (-420 + shift, B)
    k.add('tower_tank', f'<g transform="translate({shift} 0)">{tank}</g>'); pv['tower_tank'] = (-420 + shift, B - 300)
    k.add('mail_box', R('tomato form', 470, D - 70, 34, 46, 6) + P('ink-slate', f'M487 {D - 24}v24', ' stroke-width="6"') +
          R('tyre', 476, D - 56, 22, 5, 2))
    pv['mail_box'] = (487, D)
    k.add('mail_bags', U(SITE + '#mail_bag', -80, D) + U(SITE + '#mail_bag', -40, D) + U(SITE + '#sack', -120, D))
    pv['mail_bags'] = (-80, D)
    k.add('rocks', ''.join(U(SITE + '#stone', x, RAIL + 6, f' transform="scale({s})"') for x, s in ((-320, 1), (-250, 1.2), (180, 1), (420, 1.3))))
    return k


def hammer(blows):
    """A pile driver's hammer that rises as each pile starts down at the frames given, and comes down on it as it
    reaches the ground."""
    keys = [[0, 0]]
    for f in blows:
        keys += [[f - 4, 0], [f + 2, -60, 'out'], [f + 7, 0, 'in']]
    return keys


def boardwalk():
    y = RAIL + 70
    return (R('plank form', -720, y, 1440, 24, 0, ' data-shade="5"') + R('plank-shade', -720, y + 24, 1440, 160) +
            P('ink-plank-shade', ''.join(f'M{x} {y + 2}v20' for x in range(-700, 720, 48)), ' stroke-width="2.5"') +
            P('ink-plank-line', ''.join(f'M-720 {yy}h1440' for yy in range(y + 50, y + 184, 34)), ' stroke-width="2"'))


def cactus_pot(x, y):
    return (R('tomato form', x - 18, y - 26, 36, 26, 6) +
            f'<g transform="translate({x} {y - 24}) scale(.5)"><rect class="leaf" stroke-width="4" x="-10" y="-90" width="20" height="90" rx="10"/>'
            '<path class="leaf" stroke-width="4" d="M-8-46h-18q-6 0-6-6v-20h10v16h14zM8-56h18q6 0 6-6v-16h-10v12h-14z"/></g>')


def far(defs):
    g, rect = sc.sky('west_sky', '#62BDF0', '#FFEFD2', 60)
    defs.append(g)
    return (rect + sc.sun(250, -250, 56) + sc.mesas(40) + sc.cloud(-360, -290, 0.9) +
            sc.cactus(-620, 70, 1.1) + sc.cactus(560, 72, 0.9) + sc.cactus(-200, 60, 0.7))


def grounds():
    return (sc.ground(40, '#F4CC78', '#FFE9AE') +
            '<path fill="#E6B254" d="M-720 230q360-20 720 0t720 0v170h-1440z"/>' +
            ''.join(f'<use href="/trains_game/station/kit/site.svg#stone" transform="translate({x} {y}) scale(.8)"/>' for x, y in
                    ((-600, 300), (-300, 340), (100, 310), (450, 360), (640, 290))) +
            sc.cactus(-480, 330, 0.8) + sc.cactus(300, 380, 0.9))


def backgrounds(k, order):
    defs = []
    f = far(defs)
    g = grounds()
    use = lambda ids: ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
    box = ' data-box="-720 -400 1440 800"'
    track = use(ALL_TRACK + ['buffer_stop', 'semaphore_post', 'semaphore_arm'])
    house = use([p for p in order if not p.startswith('tower')]) + boardwalk()
    body = [f'<g data-export="trains_game/h2/building/decor/stage_1_bg_0.png"{box}>{f}{g}{use(["rough_earth"])}</g>',
            f'<g data-export="trains_game/h2/building/decor/stage_2_bg_0.png"{box}>{f}{g}{track}</g>',
            f'<g data-export="trains_game/h2/building/decor/stage_3_bg_0.png"{box}>{f}{g}{track}{house}</g>']
    write_scenes('western/backgrounds.svg', HUES, defs, body,
                 'The western station\'s three scenes: the desert before the track, with the track laid, and with the',
                 'station finished.')


def build():
    b, hr, pv, F = Building.begin('western', 2, kit(), RAIL, 'western')
    k = b.k
    sl = [f'sleeper_{i}' for i in range(1, 25)]

    # --- the track ---
    b.add('p1_stage_1', b.stage(f'{F}p1_stage_1.json', 'The tipper spreads the rubble of the track bed across the desert, '
                                'the left half and then the right.', 'g2_tipper', -300,
                                static=b.pieces('graded_earth'),
                                parts2=[Part('ballast_l', hr('ballast_left'), (-360, RAIL + 32), 'rise', start=28, end=64)],
                                parts3=[Part('ballast_r', hr('ballast_right'), (360, RAIL + 32), 'rise', start=46, end=80)],
                                recolour='wood:steel', job2=jobs.tip_some(6, 76), job3=jobs.tip(24, 90), leave_at=92,
                                frames={'action_3': 150}, extra={'action_3': {'vehicle.x': [[0, 0], [20, 560, 'in_out']]}}))
    cargo = [Cargo(f'cargo_sl_{i}', SITE + '#sleeper', (-330 + 22 * i, RAIL - 152 - 6 * (i % 2)), 1, 80, None) for i in range(6)]
    b.add('p1_stage_2', b.stage(f'{F}p1_stage_2.json', 'The old lorry brings the wooden sleepers, which hop off one by one '
                                'onto the rubble.', 'g26_old_truck', -300, y=RAIL + 60,
                                static=b.pieces('graded_earth', 'ballast_left', 'ballast_right'),
                                parts2=[Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'toss', start=4 + 5 * (i - 1),
                                             end=24 + 5 * (i - 1), frm=(-300, RAIL - 100), by=80, grow=0.8) for i in range(1, 13)],
                                parts3=[Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'toss', start=4 + 5 * (i - 13),
                                             end=24 + 5 * (i - 13), frm=(-300, RAIL - 100), by=80, grow=0.8) for i in range(13, 25)],
                                cargo=cargo, leave_at=76))
    b.add('p1_stage_3', b.stage(f'{F}p1_stage_3.json', 'The trolley brings the rails onto the sleepers, the left and then the '
                                'right.', 'g15_trolley', -420,
                                static=b.pieces('graded_earth', 'ballast_left', 'ballast_right', *sl),
                                parts2=[Part('rails_l', hr('rails_left'), (-360, RAIL), 'slide', start=30, end=70, dx=-420)],
                                parts3=[Part('rails_r', hr('rails_right'), (360, RAIL), 'slide', start=20, end=60, dx=420)],
                                extra={'action_2': {'vehicle_boom.rock': {'by': 6, 'from': 6, 'to': 80, 'times': 2}},
                                       'action_3': {'vehicle_boom.rock': {'by': 6, 'from': 0, 'to': 60, 'times': 2}}}))
    # the little trolley's puzzle and wash stand for the big one that lays the rails
    b.stages[-1][1].plays_in = {'rm_game_puzzle': 'g5_trolley', 'rm_game_wash': 'g5_trolley'}
    b.add('p1_stage_4', b.stage(f'{F}p1_stage_4.json', 'The trolley brings the buffer stop and the semaphore, whose arm '
                                'drops with a clatter.', 'g15_trolley', -240,
                                static=b.pieces(*ALL_TRACK[1:]),
                                parts2=[Part('buffer', hr('buffer_stop'), pv['buffer_stop'], 'toss', start=14, end=50, by=100, grow=0.6,
                                             frm=(-280, RAIL - 80))],
                                parts3=[Part('sema_post', hr('semaphore_post'), pv['semaphore_post'], 'toss', start=8, end=44, by=160,
                                             grow=0.5, frm=(-280, RAIL - 80)),
                                        Part('sema_arm', hr('semaphore_arm'), pv['semaphore_arm'], 'toss', start=8, end=44, by=160,
                                             grow=0.5, frm=(-280, RAIL - 280))],
                                cargo=[Cargo('cargo_buffer', hr('buffer_stop'), (-290, RAIL - 74), 0.6, 0, 'buffer', origin=pv['buffer_stop'])],
                                extra={'action_3': {'sema_arm.angle': [[44, -50], [60, 0, 'out_bounce']]}}))

    # --- the house ---
    order = ['pile_1', 'pile_2', 'pile_3', 'pile_4', 'pile_5', 'pile_6', 'deck_left', 'deck_right', 'frame', 'mansard',
             'facade', 'glass', 'door', 'porch', 'clock', 'bell', 'barrels', 'bench', 'hitching_rail', 'cactus_pots',
             'lantern', 'tower_legs', 'tower_tank', 'mail_box']
    done = lambda *upto: b.pieces(*[p for p in order if p in upto])
    piles = [f'pile_{i}' for i in range(1, 7)]
    # The pile driver stops with its mast, at its front, over each pile's place, and its hammer knocks the pile down
    # into the ground there; it starts at the far right and backs from pile to pile, so that those it has driven stand
    # in front of it: three in each action.
    mast = 142  # how far right of where it stands its mast stands
    driver_x = pv['pile_6'][0] - mast
    drive = lambda i, s: Part(f'pile_{i}', hr(f'pile_{i}'), pv[f'pile_{i}'], 'fall', start=s, end=s + 16, by=70)

    def rounds(piles, first, gap, roll, start=0):
        """The driver's track from `start`, and the frame at which each pile goes down: it rolls for `roll` frames to
        each pile's place and then knocks it in."""
        keys, at = [[0, start]], []
        for n, i in enumerate(piles):
            f = first + gap * n
            x = pv[f'pile_{i}'][0] - mast - driver_x
            if x != keys[-1][1]:
                keys += [[f - roll - 2, keys[-1][1]], [f - 2, x, 'in_out']]
            at.append(f)
        return keys, at

    travel2, at2 = rounds((6, 5, 4), 14, 30, 16)
    travel3, at3 = rounds((3, 2, 1), 20, 22, 14, travel2[-1][1])
    st = b.stage(f'{F}p2_stage_1.json', 'The pile driver backs from pile to pile and its hammer knocks each wooden pile into '
                 'the ground, one after another.', 'g27_rail_pile_driver', driver_x,
                 parts2=[drive(i, f) for i, f in zip((6, 5, 4), at2)],
                 parts3=[drive(i, f) for i, f in zip((3, 2, 1), at3)],
                 job2=lambda bone: {f'{bone}_hammer.y': hammer(at2)}, job3=lambda bone: {f'{bone}_hammer.y': hammer(at3)},
                 travel2=travel2, leave_at=at3[-1] + 22)
    st.extra = {'action_3': {'vehicle.x': travel3}}
    b.add('p2_stage_1', st)
    boards = [Cargo(f'cargo_board_{i}', hr('deck_left'), (-330 + 10 * i, RAIL - 170 - 8 * i), 0.3, 0, None, origin=(210, D)) for i in range(2)]
    b.add('p2_stage_2', b.stage(f'{F}p2_stage_2.json', 'The blue box car brings the planks of the platform, which fly onto '
                                'the piles, the left half and then the right.', 'g10_blue_freight_car', -330,
                                static=b.pieces(*piles),
                                parts2=[Part('deck_l', hr('deck_left'), pv['deck_left'], 'toss', start=20, end=56, frm=(-346, RAIL - 130), grow=0.3, by=100)],
                                parts3=[Part('deck_r', hr('deck_right'), pv['deck_right'], 'toss', start=10, end=46, frm=(-346, RAIL - 130), grow=0.3, by=100)],
                                job2=jobs.door(2, 14, -70), job3=jobs.door_close(56, 68, -70), extra={'idle_2': {'vehicle_door.x': -70}}))
    b.add('p2_stage_3', b.stage(f'{F}p2_stage_3.json', 'The green wagon brings beams, and the timber frame of the house '
                                'stands up on the platform.', 'g13_green_freight_car', -330,
                                static=done(*piles, 'deck_left', 'deck_right'),
                                parts2=[Part('frame', hr('frame'), pv['frame'], 'rise', start=24, end=84)],
                                parts3=b.pop_parts(['porch'], start=14),
                                cargo=[Cargo('cargo_beams', hr('frame'), (-330, RAIL - 150), 0.3, 90, 'frame', origin=(220, D - 60))]))
    b.add('p2_stage_4', b.stage(f'{F}p2_stage_4.json', 'The crane brings the false front on its hook and sets it before the '
                                'frame; its sign shows a train.', 'g9_truck_mounted_crane', 330,
                                static=done(*piles, 'deck_left', 'deck_right', 'frame', 'porch'),
                                parts2=[Part('facade', hr('facade'), pv['facade'], 'drop')],
                                parts3=b.pop_parts(['hitching_rail'], start=12),
                                hook_to={'at': pv['facade'], 'lift': 20, 'ride': 50}))
    b.stages[-1][1].machines[0].carried = [b.stages[-1][1].parts2[0]]
    b.add('p2_stage_5', b.stage(f'{F}p2_stage_5.json', 'The big rail crane lowers the roof behind the false front.',
                                'g12_rail_crane_without_body', -40,
                                static=done(*piles, 'deck_left', 'deck_right', 'frame', 'porch', 'facade', 'hitching_rail'),
                                parts2=[Part('mansard', hr('mansard'), pv['mansard'], 'drop')],
                                hook_to={'at': pv['mansard'], 'lift': 60}))
    b.stages[-1][1].machines[0].carried = [b.stages[-1][1].parts2[0]]
    # the roof is behind the false front: draw it first
    b.stages[-1][1].static = done(*piles, 'deck_left', 'deck_right', 'frame', 'porch')
    b.stages[-1][1].front_static = done('facade', 'hitching_rail')
    cont = Cargo
    built6 = done(*piles, 'deck_left', 'deck_right', 'frame', 'mansard', 'porch', 'facade', 'hitching_rail')
    b.add('p2_stage_6', b.stage(f'{F}p2_stage_6.json', 'The container car opens and out fly barrels, a bench, the pots of '
                                'cactus, the lanterns and the bell.', 'g28_platform_with_container', -330,
                                static=built6,
                                parts2=b.toss_parts(['barrels', 'bench', 'cactus_pots'], (-300, RAIL - 150), start=14, gap=16),
                                parts3=b.toss_parts(['lantern', 'bell'], (-300, RAIL - 150), start=8, gap=18),
                                job2=jobs.door(2, 12, 40), job3=jobs.door_close(56, 66, 40), extra={'idle_2': {'vehicle_door.x': 40}}))
    built7 = built6 + done('barrels', 'bench', 'cactus_pots', 'lantern', 'bell')
    b.add('p2_stage_7', b.stage(f'{F}p2_stage_7.json', 'The glass car\'s panes fly into the windows, and the door is hung.',
                                'g11_glass_car', -330, static=built7,
                                parts2=[Part('glass', hr('glass'), pv['glass'], 'toss', start=14, end=50, frm=(-350, RAIL - 170), grow=0.5)],
                                parts3=[Part('door', hr('door'), pv['door'], 'toss', start=10, end=46, frm=(-350, RAIL - 170), grow=0.5)]))
    built8 = built7 + done('glass', 'door')
    b.add('p2_stage_8', b.stage(f'{F}p2_stage_8.json', 'The technical car\'s aerial lifts the clock onto the false front, and '
                                'fixes the mailbox.', 'g29_technical_car', -330, static=built8,
                                parts2=[Part('clock', hr('clock'), pv['clock'], 'toss', start=14, end=52, frm=(-330, RAIL - 200), by=160, grow=0.5)],
                                parts3=[Part('mail_box', hr('mail_box'), pv['mail_box'], 'toss', start=10, end=44, frm=(-330, RAIL - 200), grow=0.5)]))

    # --- the platform: the finished station is the background ---
    b.add('p3_stage_1', b.stage(f'{F}p3_stage_1.json', 'The steam locomotive brings the water tower on a wagon; the tank goes '
                                'up onto its legs, and the locomotive takes a drink.', 'g30_locomotive', 100,
                                parts2=[Part('tower_legs', hr('tower_legs'), pv['tower_legs'], 'rise', start=14, end=50)],
                                parts3=[Part('tower_tank', hr('tower_tank'), pv['tower_tank'], 'toss', start=6, end=40, frm=(-190, RAIL - 140), grow=0.6)],
                                escorts=[Machine('g13_green_freight_car', -250, RAIL, bone='wagon', layer='machine')],
                                job2=jobs.steam(0, 100), job3=jobs.steam(0, 80)))
    b.add('p3_stage_2', b.stage(f'{F}p3_stage_2.json', 'The mail van brings the sacks of letters, and the bags fly out onto '
                                'the platform.', 'g31_mail_wagon', -280,
                                static=b.pieces('tower_legs', 'tower_tank'),
                                parts2=[Part('mail_bags', hr('mail_bags'), pv['mail_bags'], 'toss', start=20, end=56, frm=(-380, RAIL - 140), grow=0.5)],
                                job2=jobs.door(2, 14, 50), job3=jobs.door_close(40, 52, 50), extra={'idle_2': {'vehicle_door.x': 50}}))
    # the travellers wait on the boardwalk in front of the track, their feet inside the shortest view
    trav, tb = travellers([('bear', -200, False), ('fox', -60, False), ('dog', 140, True), ('frog', 270, True)], RAIL + 96)
    st = Stage([f'{F}p3_stage_3.json'], 'The train comes in; the travellers on the boardwalk hop aboard, and away it goes.',
               static=b.pieces('tower_legs', 'tower_tank', 'mail_bags'),
               machines=[Machine('g31_mail_wagon', -340, RAIL, bone='car', layer='machine'),
                         Machine('g30_locomotive', 120, RAIL, layer='machine', job2=jobs.steam(0, 100), job3=jobs.steam(0, 60))])
    st.more_bones = tb
    st.over = trav  # in front of the train
    st.extra = {'idle_1': waiting(), 'action_2': boarding(4, [(-330, RAIL - 100), (60, RAIL - 100)]),
                'idle_2': {'hide': 'traveller_1 traveller_2 traveller_3 traveller_4'},
                'action_3': {'hide': 'traveller_1 traveller_2 traveller_3 traveller_4'}}
    b.add('p3_stage_3', st)
    return b, k, order
