"""Building 5: a level crossing in the fields, with the keeper's booth, striped barriers and blinking lamps."""
from common import write_scenes, fmt, SITE, PEOPLE, VEHICLES
from styles import Kit, House, track_pieces, ALL_TRACK, R, P, C, U
from stage import Stage, Part, Gone, Machine, Cargo
from generic import Building, travellers, boarding, waiting, layers
import scenery as sc
import jobs

# The whole train that the puzzle of the last stage assembles, and that the stage plays.
FINAL_TRAIN = 'all_locomotive_rw_crossing'

RAIL = 160
CAR_Y = RAIL + 124  # the waiting car's wheels
B = RAIL - 56
KN = 'crossing'
HUES = '.asphalt { --light: #8E97AB; --base: #6B7489; --shade: #566073; --line: #3A4152 }'
BX = 300  # the booth's middle
LAMP = 226  # how high the lamps' heads stand above the ground behind the track


def kit():
    k = Kit(KN, 'The level crossing, drawn in place: the road from the viewer over the track at x 0, the keeper\'s booth to '
                'the right, the barriers and the lamps either side of the road, and the track at y 160.', RAIL, HUES)
    track_pieces(k, RAIL)
    k.pivots = pv = {}
    k.add('road', P('asphalt-base', f'M-150 400L-70 {RAIL - 60}h140L150 400z') +
          P('ink-white', f'M0 {RAIL - 50}v20M0 {RAIL + 40}v40M0 {RAIL + 140}v60', ' stroke-width="8"'))
    pv['road'] = (0, RAIL)
    k.add('rails_shine', P('ink-white', 'M-720 {0}h1440'.format(RAIL - 1), ' stroke-width="3" opacity=".9"') +
          ''.join(C('white', x, RAIL - 2, 4) for x in range(-680, 720, 120)))
    pv['rails_shine'] = (0, RAIL)
    # the old booth, falling to pieces, and the new one
    old = (R('wood form', BX - 70, B - 110, 140, 110, 4, ' data-shade="8"') + P('ink-wood-shade', ''.join(f'M{BX - 70} {y}h140' for y in range(B - 94, B, 16)), ' stroke-width="2.5"') +
           R('tyre-line', BX - 30, B - 80, 40, 36, 3) + P('ink-wood-line', f'M{BX - 20} {B - 80}l30 36M{BX + 10} {B - 80}l-30 36', ' stroke-width="3"'))
    k.add('old_walls', old); pv['old_walls'] = (BX, B)
    k.add('old_roof', P('wood-shade', f'M{BX - 90} {B - 108}l90-50l90 50z', ' stroke="#784829" stroke-width="3"') +
          P('ink-wood-line', f'M{BX - 40} {B - 130}l20 16', ' stroke-width="3"'))
    pv['old_roof'] = (BX, B - 130)
    for i, (x, kind) in enumerate(((BX - 120, 'crate'), (BX - 40, 'sack'), (BX + 60, 'barrel'), (BX + 130, 'crate'))):
        k.add(f'debris_{i + 1}', U(SITE + '#' + kind, x, B + 2)); pv[f'debris_{i + 1}'] = (x, B)
    k.add('planks', P('wood form', f'M{BX - 80} {B}l100-18l4 12l-100 18z') + P('wood form', f'M{BX + 10} {B - 6}l80 10l-2 12l-80-10z'))
    pv['planks'] = (BX, B)
    new = (R('white form', BX - 72, B - 116, 144, 116, 6, ' data-shade="10"') + R('tomato', BX - 72, B - 40, 144, 12) +
           R('sky-light', BX - 48, B - 96, 44, 40, 6, ' stroke="#6C7F9C" stroke-width="3"') +
           R('tomato form', BX + 14, B - 90, 38, 90, 4) + C('sun', BX + 44, B - 44, 4, ' stroke-width="2"'))
    k.add('booth', new); pv['booth'] = (BX, B)
    k.add('booth_roof', P('tomato form', f'M{BX - 94} {B - 112}l94-56l94 56z', ' data-shade="8"') +
          R('white', BX - 8, B - 180, 16, 30, 4, ' stroke-width="3"'))
    pv['booth_roof'] = (BX, B - 168)
    # barriers: a post with its striped arm, which turns up about the post's top
    for side, x, sign in (('left', -140, 1), ('right', 140, -1)):
        k.add(f'post_{side}', R('slate form', x - 12, B - 70, 24, 76, 4) + R('tomato form', x - 20, B - 6, 40, 14, 4))
        pv[f'post_{side}'] = (x, B)
        arm = ''.join(R('white' if i % 2 else 'tomato', x + (0 if sign > 0 else -220) + 44 * i, B - 72, 44, 16, 0, ' stroke-width="0"') for i in range(5))
        k.add(f'arm_{side}', arm + R('ink-slate', x + (0 if sign > 0 else -220), B - 72, 220, 16, 6, ' fill="none" stroke-width="3"'))
        pv[f'arm_{side}'] = (x, B - 64)
    # the lamps stand tall, their heads well above a passing train's roof and pantographs
    for x in (-230, 230):
        k.add(f'lamps_{"l" if x < 0 else "r"}', R('slate form', x - 14, B - 12, 28, 14, 4) + P('ink-slate', f'M{x} {B - 8}v-{LAMP - 4}', ' stroke-width="8"') +
              P('white', f'M{x - 40} {B - LAMP - 54}l80 40M{x + 40} {B - LAMP - 54}l-80 40', ' stroke="#F4573F" stroke-width="14" stroke-linecap="round"') +
              R('tyre form', x - 34, B - LAMP, 68, 30, 12) + C('tomato-shade', x - 18, B - LAMP + 15, 10) + C('tomato-shade', x + 18, B - LAMP + 15, 10))
        pv[f'lamps_{"l" if x < 0 else "r"}'] = (x, B)
        k.add(f'blink_{"l" if x < 0 else "r"}', C('tomato-light', x - 18, B - LAMP + 15, 10) + f'<circle fill="#FF9A7E" opacity=".5" cx="{x - 18}" cy="{B - LAMP + 15}" r="22"/>')
        pv[f'blink_{"l" if x < 0 else "r"}'] = (x - 18, B - LAMP + 15)
    k.add('zebra', ''.join(P('white-base', f'M{-60 + 30 * i} {RAIL + 44}h18l-3 30h-18z') for i in range(5)))
    pv['zebra'] = (0, RAIL + 59)
    k.add('flowers', U(SITE + '#flower_box', BX - 40, B - 56) + sc.bush(BX + 110, B + 4, 0.8) + sc.bush(BX - 120, B + 4, 0.7))
    pv['flowers'] = (BX, B)
    k.add('car_waiting', car(-40, CAR_Y)); pv['car_waiting'] = (-40, CAR_Y)
    return k


def car(x, y):
    """Small enough to wait between the rails and the lowest edge that every screen shows."""
    return (f'<g transform="translate({x} {y}) scale(.72)">' + '<ellipse class="shadow" cy="4" rx="90" ry="8"/>' +
            P('sky form', 'M-84-20v-30q0-14 14-14h30l20-30h60l24 30h16q14 0 14 14v30z', ' data-shade="6"') +
            R('sky-light', -30, -86, 36, 26, 4, ' stroke="#23679E" stroke-width="3"') + R('sky-light', 14, -86, 34, 26, 4, ' stroke="#23679E" stroke-width="3"') +
            '<use href="/kit/vehicle_parts.svg#wheel" transform="translate(-50 -16) scale(.34)"/>'
            '<use href="/kit/vehicle_parts.svg#wheel" transform="translate(50 -16) scale(.34)"/>' +
            '<use href="/kit/drivers.svg#bear" transform="translate(-10 -78) scale(.3)"/></g>')


def far(defs):
    g, rect = sc.sky('field_sky', '#62BDF0', '#D4F3FF', 60)
    defs.append(g)
    # blue hills far away, a windmill and a village with its church on the green ones, the farm, and the fields with
    # their bales and rows of poplars
    return (rect + sc.sun(-500, -280) + sc.cloud(-200, -300) + sc.cloud(170, -240, 1.1) +
            sc.hills(0, '#96C2E2', 60, 3, 300) + sc.hills(30, '#B0DC92', 26, 8, 320) +
            sc.windmill(-170, 22, 0.8) + sc.village(330, 34, 0.75) + sc.farm(-420, 50) + sc.fields(50) +
            sc.tree(560, 70, 0.8) + sc.tree(640, 76, 0.9, 'poplar') +
            ''.join(sc.tree(x, 62 + (i % 2) * 4, 0.55 + 0.05 * (i % 3), 'poplar') for i, x in enumerate((-620, -560, -300, -250, 60, 110, 160))) +
            sc.bales(-330, 90, 0.6))


def lane():
    """The road going on beyond the track as a lane, narrowing away towards the village, and the telegraph poles
    along the line on either side of the crossing."""
    return (f'<path fill="#9EA7BA" d="M-70 {RAIL - 60}q30-30 150-44l70-8h28l-40 10q-60 14-88 42z"/>'
            f'<path fill="none" stroke="#C9CFDA" stroke-width="3" d="M0 {RAIL - 64}q36-26 120-40"/>' +
            sc.wire_poles(B + 2, (-660, -480, -330)) + sc.wire_poles(B + 2, (470, 660)))


def grounds():
    return (sc.ground(90, '#9BD968', '#B4E28A') + sc.tufts(100, 120, 41, 10) + sc.ground(200, '#7CCB4B') + sc.flowers(210, 390, 42, 14) +
            sc.near_edge(RAIL + 84, 43, things=lambda x, y, i: sc.near_flowers(x, y, 0.9) if i % 2 else sc.near_bush(x, y, 0.8)))


def backgrounds(k):
    defs = []
    f = far(defs)
    g = grounds() + lane()
    use = lambda ids: ''.join(f'<use href="{k.href(i)}"/>' for i in ids)
    box = ' data-box="-720 -400 1440 800"'
    # the road crosses the track bed and the sleepers and rails lie over it
    bed, laid = ALL_TRACK[:3], ALL_TRACK[3:]
    track = use(bed + ['road'] + laid)
    body = [f'<g data-export="trains_game/h5/building/decor/p1_s1_bg.png"{box}>{f}{g}'
            f'{use(["graded_earth", "ballast_left", "ballast_right", "road", "old_walls", "old_roof", "debris_1", "debris_2", "debris_3", "debris_4"])}</g>',
            f'<g data-export="trains_game/h5/building/decor/p2_s_1_2_3_bg.png"{box}>{f}{g}{track}{use(["rails_shine"])}</g>',
            f'<g data-export="trains_game/h5/building/decor/p2_s4_bg.png"{box}>{f}{g}{track}{use(["rails_shine", "booth", "booth_roof", "flowers"])}</g>',
            f'<g data-export="trains_game/h5/building/decor/p3_1_2%20bg.png"{box}>{f}{g}{track}'
            f'{use(["rails_shine", "booth", "booth_roof", "flowers", "post_left", "post_right", "lamps_l", "lamps_r"])}</g>']
    write_scenes('crossing/backgrounds.svg', HUES, defs, body,
                 'The fields by the level crossing: the road across the bed of the track, the track laid over it and polished, the',
                 'new keeper\'s booth, and the crossing finished with its barriers and lamps.')


def build():
    b, hr, pv, F = Building.begin('crossing', 5, kit(), RAIL, 'crossing')
    k = b.k
    # the first stage is laid out nearer the viewer, the logger drawn larger, with its sleepers standing on its deck
    size, lx = 1.3, -290
    on_deck = lambda dx, dy: (lx + dx * size, RAIL + dy * size)
    cargo = [Cargo(f'cargo_sl_{i}', [SITE + '#sleeper'], on_deck(-30 + 22 * i, -100 - 6 * (i % 2)), size, 80, None) for i in range(6)]
    sleepers = lambda rng, s0: [Part(f'sl_{i}', hr(f'sleeper_{i}'), (-690 + 60 * (i - 1), RAIL + 16), 'toss', start=s0 + 5 * n,
                                     end=s0 + 20 + 5 * n, frm=on_deck(-30, -110), by=80, grow=0.8) for n, i in enumerate(rng)]
    b.add('p1_stage_1', b.stage(f'{F}p1_stage_1.json', 'The logger\'s grab lays the wooden sleepers across the road and the '
                                'track bed.', 'g20_logger', lx, parts2=sleepers(range(1, 13), 4), parts3=sleepers(range(13, 25), 4),
                                job2=jobs.arm(4, 70, 12, 3), job3=jobs.arm(4, 70, 12, 3), cargo=cargo, leave_at=76, size=size))
    sl = [f'sleeper_{i}' for i in range(1, 25)]
    # the rail crane comes with the left rails slung under its hook and lays them; it backs away for the right ones
    # and lays those
    b.add('p1_stage_2', b.stage(f'{F}p1_stage_2.json', 'The rail crane lowers the rails onto the sleepers, the left and then '
                                'the right.', 'g12_rail_crane_without_body', -300, static=b.pieces(*sl),
                                **b.rails_on_hook(RAIL)))
    b.add('p1_stage_3', b.stage(f'{F}p1_stage_3.json', 'The grinding car polishes the new rails with sparks flying, until they '
                                'shine.', 'g48_rail_grinding_train', -400, static=b.pieces(*sl, 'rails_left', 'rails_right'),
                                parts2=[], parts3=[Part('rails_shine', hr('rails_shine'), pv['rails_shine'], 'grow_x', start=10, end=70)],
                                job2=jobs.sparks(6, 90), job3=jobs.sparks(0, 70), travel2=[[0, 0], [10, 0], [90, 400, 'in_out']],
                                extra={'action_1': {'vehicle_sparks.alpha': 0}, 'idle_1': {'vehicle_sparks.alpha': 0},
                                       'idle_2': {'vehicle_sparks.alpha': 0}}))
    # the booth
    old = ['old_walls', 'old_roof', 'debris_1', 'debris_2', 'debris_3', 'debris_4']
    b.add('p2_stage_1', b.stage(f'{F}p2_stage_1.json', 'The wrecker\'s claw pulls the roof off the old broken booth, and the '
                                'walls fall down.', 'g49_excavator_destroyer', 0, y=RAIL + 90, static=b.pieces('debris_1', 'debris_2', 'debris_3', 'debris_4'),
                                parts2=[Gone('old_roof', hr('old_roof'), pv['old_roof'], 'take', start=30, end=60, to=(220, -60))],
                                parts3=[Gone('old_walls', hr('old_walls'), pv['old_walls'], 'fall', start=10, end=40),
                                        Part('planks', hr('planks'), pv['planks'], 'pop', start=36)],
                                job2=jobs.arm(6, 70, 16, 2), job3=jobs.arm(0, 40, 20, 2)))
    b.add('p2_stage_2', b.stage(f'{F}p2_stage_2.json', 'The blue box car takes away the junk and the broken planks, and new '
                                'walls for the booth come out of it.', 'g10_blue_freight_car', -330,
                                parts2=[Gone(f'debris_{i}', hr(f'debris_{i}'), pv[f'debris_{i}'], 'take', start=10 + 16 * (i - 1), end=36 + 16 * (i - 1),
                                             to=(-346, RAIL - 130)) for i in range(1, 5)] +
                                       [Gone('planks', hr('planks'), pv['planks'], 'take', start=70, end=94, to=(-346, RAIL - 130))],
                                parts3=[Part('booth', hr('booth'), pv['booth'], 'toss', start=14, end=52, frm=(-346, RAIL - 130), grow=0.4)],
                                job2=jobs.door(2, 12, -70), job3=jobs.door_close(58, 70, -70), extra={'idle_2': {'vehicle_door.x': -70}}))
    b.add('p2_stage_3', b.stage(f'{F}p2_stage_3.json', 'The crane lowers the new red roof onto the keeper\'s booth.',
                                'g9_truck_mounted_crane', 480, static=b.pieces('booth'),
                                parts2=[Part('booth_roof', hr('booth_roof'), pv['booth_roof'], 'drop')],
                                parts3=b.pop_parts(['flowers'], start=14), hook_to={'at': pv['booth_roof'], 'lift': 30}))
    b.stages[-1][1].machines[0].carried = [b.stages[-1][1].parts2[0]]
    b.add('p2_stage_4', b.stage(f'{F}p2_stage_4.json', 'The trolley brings the barriers and the lamps with their crosses; the '
                                'barriers swing up.', 'g5_trolley', -460,
                                parts2=b.toss_parts(['post_left', 'post_right', 'lamps_l', 'lamps_r'], (-520, RAIL - 80), start=8, gap=12, span=30, grow=0.4),
                                parts3=[Part('arm_left', hr('arm_left'), pv['arm_left'], 'pop', start=8), Part('arm_right', hr('arm_right'), pv['arm_right'], 'pop', start=18)],
                                extra={'action_3': {'arm_left.angle': [[20, 0], [50, 80, 'out_back']], 'arm_right.angle': [[30, 0], [60, -80, 'out_back']]}}))
    # the platform: the crossing at work
    arms_up = {'arm_left.angle': 80, 'arm_right.angle': -80}
    blink = lambda s, e: {'blink_l.alpha': [[s, 0]] + [[s + 8 * i, i % 2, 'step'] for i in range(1, (e - s) // 8)] + [[e, 0, 'step']],
                          'blink_r.alpha': [[s, 0]] + [[s + 8 * i, (i + 1) % 2, 'step'] for i in range(1, (e - s) // 8)] + [[e, 0, 'step']]}
    st = b.stage(f'{F}p3_stage_1.json', 'The electric locomotive comes; the lamps blink and the barriers go down for it, the '
                 'road gets its stripes, and up they go as it passes.', 'g50_traction_locomotive', -400,
                 parts2=[Part('zebra', hr('zebra'), pv['zebra'], 'pop', start=50)], leave_at=10)
    b.add('p3_stage_1', st)
    st.static = [f'<g id="arm_left" data-pivot="{pv["arm_left"][0]} {pv["arm_left"][1]}"><use href="{hr("arm_left")}"/></g>',
                 f'<g id="arm_right" data-pivot="{pv["arm_right"][0]} {pv["arm_right"][1]}"><use href="{hr("arm_right")}"/></g>',
                 f'<g id="blink_l" data-pivot="0 0"><use href="{hr("blink_l")}"/></g>', f'<g id="blink_r" data-pivot="0 0"><use href="{hr("blink_r")}"/></g>']
    st.more_bones = ['arm_left', 'arm_right', 'blink_l', 'blink_r']
    st.extra = {'action_1': dict(arms_up, **{'hide': 'zebra blink_l blink_r'}), 'idle_1': dict(arms_up, **{'hide': 'zebra blink_l blink_r'}),
                'action_2': dict({'arm_left.angle': [[0, 80], [30, 0, 'out_bounce']], 'arm_right.angle': [[0, -80], [30, 0, 'out_bounce']]}, **blink(0, 100)),
                'idle_2': dict(blink(0, 40), **{'arm_left.angle': 0, 'arm_right.angle': 0}),
                'action_3': dict({'arm_left.angle': [[0, 0], [80, 0], [110, 80, 'out_back']], 'arm_right.angle': [[0, 0], [80, 0], [110, -80, 'out_back']]}, **blink(0, 80))}
    st.machines[0].leave_at = 14
    for c in ('car_waiting',):
        st.static.append(f'<use href="{hr(c)}"/>')
    trav, tb = travellers([('dog', -430, False), ('pig', 430, True)], RAIL + 118)
    st2 = Stage([f'{F}p3_stage_2.json'], 'The train comes to the crossing; the barriers go down, the travellers wave, and the '
                'train rolls through; then the barriers rise and the car drives on.',
                static=[f'<g id="arm_left" data-pivot="{pv["arm_left"][0]} {pv["arm_left"][1]}"><use href="{hr("arm_left")}"/></g>',
                        f'<g id="arm_right" data-pivot="{pv["arm_right"][0]} {pv["arm_right"][1]}"><use href="{hr("arm_right")}"/></g>',
                        f'<g id="blink_l" data-pivot="0 0"><use href="{hr("blink_l")}"/></g>', f'<g id="blink_r" data-pivot="0 0"><use href="{hr("blink_r")}"/></g>',
                        hr('zebra'), f'<g id="waiting_car" data-pivot="-40 {CAR_Y}"><use href="{hr("car_waiting")}"/></g>'] + trav,
                machines=[Machine('g10_blue_freight_car', -750, RAIL, bone='car', leave_at=14),
                          Machine('g50_traction_locomotive', -380, RAIL, leave_at=14)])
    st2.more_bones = ['arm_left', 'arm_right', 'blink_l', 'blink_r', 'waiting_car'] + tb
    st2.extra = {'action_1': dict({'arm_left.angle': [[0, 80], [30, 0, 'out_bounce']], 'arm_right.angle': [[0, -80], [30, 0, 'out_bounce']]}, **blink(0, 90)),
                 'idle_1': dict(blink(0, 40), **{'arm_left.angle': 0, 'arm_right.angle': 0}),
                 'action_2': dict(blink(0, 100), **{'arm_left.angle': 0, 'arm_right.angle': 0, 'traveller_*.hop': {'by': 20, 'from': 10, 'to': 90, 'times': 3, 'stagger': 0.3},
                                                    'traveller_*_head.rock': {'by': 8, 'from': 10, 'to': 90, 'times': 3}}),
                 'idle_2': dict(blink(0, 40), **{'arm_left.angle': 0, 'arm_right.angle': 0}),
                 'action_3': dict({'arm_left.angle': [[0, 0], [70, 0], [96, 80, 'out_back']], 'arm_right.angle': [[0, 0], [70, 0], [96, -80, 'out_back']],
                                   'waiting_car.drive_off': {'by': 1400, 'from': 96, 'to': 124}, 'waiting_car.alpha': [[124, 1], [125, 0, 'step']]}, **blink(0, 70))}
    b.add('p3_stage_2', st2)
    return b, k
